// The main window's menu table and the menus built from it.
#include "huvudmenyer.h"
#include "frmmain.h"
#include "huvudlayout.h"
#include "huvudrapporter.h"
#include "personramsdel.h"
#include "verktygsrader.h"

#include "core/installningspost.h"
#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/ui/eliderande.h"
#include "core/ui/kommandoknapp.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/volymkommandon_ui.h"
#include "valuelists/datafalt.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <type_traits>

namespace {

using Slag = Menypost::Slag;
using Handler = void (*)(frmmain&);
using Kommandot = const Kommando<void()>*;
using Sedan = const Kommando<void(int)>*;

// A handler of the part that declares it: hos<&Del::handler>.
template <class T> struct delen_av;
// Takes the class out of a member-function pointer type. It matches only handlers of the form void
// f(), so one that takes arguments, returns a value or is const does not compile in the table.
template <class Del> struct delen_av<void (Del::*)()> { using typ = Del; };
// The handler is a template argument, not a captured value, so each hos<...> is a plain function
// that converts to Handler and can stand in a static table. Nothing about the window is stored: f
// arrives with the click, and the part is looked up then. The table can therefore be built before
// any window exists.
template <auto handler> void hos(frmmain& f)
{
    using Del = typename delen_av<decltype(handler)>::typ;
    // The window's own handlers, such as mnuavsluta_Click, are called on f directly; those of
    // other classes go through del<Del>(). With if constexpr the branch not taken is discarded, so
    // del<frmmain>() is never instantiated.
    if constexpr (std::is_same_v<Del, frmmain>)
        (f.*handler)();
    else
        (f.del<Del>().*handler)();
}

// These helpers give the table its nesting. A Meny or Popup row starts a new top level and needs
// no closing row, while an Undermeny row stays open until slut().
Menypost huvudmeny(const char* n, const char* t) { return {Slag::Meny, n, t}; }
Menypost undermeny(const char* n, const char* t) { return {Slag::Undermeny, n, t}; }
Menypost popup(const char* n, const char* t) { return {Slag::Popup, n, t}; }
Menypost slut() { return {Slag::Slut, ""}; }
// The text "-" is what makes lägg_till create a separator. The row still has a name of its own, so
// the separator can be looked up like an entry.
Menypost linje(const char* n) { return {Slag::Linje, n, "-"}; }
// An entry whose work another part of the window connects (or the tick alone).
Menypost post(const char* n, const char* t) { return {Slag::Post, n, t}; }
// An entry run by a window part's handler. Its command pointer stays null, so koppla connects it
// and koppla_registrets_kommandon skips it.
Menypost post(const char* n, const char* t, Handler h, const char* tangent = "")
{
    return {Slag::Post, n, t, tangent, false, false, h};
}
// An entry run by a registered command. The handler is null here, which leaves the row to
// koppla_registrets_kommandon. The command in sedan is not run by the click; its name is only
// added to those the action follows.
Menypost post(const char* n, const char* t, Kommandot k, const char* tangent = "", Sedan sedan = nullptr)
{
    return {Slag::Post, n, t, tangent, false, false, nullptr, k, sedan};
}
// A checkable entry. The value of bockad is only the tick it is built with; läs_menyval later
// replaces it for the entries it covers, so "mnufilmlista_enkel2" starts ticked but then follows
// the list mode setting.
Menypost bock(const char* n, const char* t, Handler h, bool bockad = false)
{
    return {Slag::Post, n, t, "", true, bockad, h};
}

} // namespace

// The one table behind the menus. The constructor builds the actions from it, the two koppla
// methods go through it again to connect them, and menyns_kommando searches it. They find each
// other's entries by the name in the first column, so a name has to be unique and must be changed
// everywhere it is looked up.
const std::vector<Menypost>& menyposter()
{
    using namespace kommando;
    using m = Huvudmenyer;
    using l = Huvudlayout;
    using v = Verktygsrader;
    // Built once, at the first call, and shared from then on. Row order is menu order, and the
    // indentation is only for the reader: slut() is what ends a sub-menu. In the texts "&" marks
    // the access key and "&&" shows a single ampersand. radera_volym stands in two menus but has
    // "Del" in only one, because Qt treats a key shared by two active actions as ambiguous and
    // triggers neither.
    static const std::vector<Menypost> lista = {
        huvudmeny("mnuarkiv", "&Arkiv"),
        post("mnuny", "Ny", &ny_volym, "Ctrl+N"),
        post("mnuedit", "Öppna", &redigera_volym, "Ctrl+E"),
        post("mnuradera", "Ta bort...", &radera_volym, "Del"),
        linje("mnuarkivlinje3"),
        post("mnuändrafilmlista", "Ändra/Lägg till filmlista...", hos<&m::mnuändrafilmlista_Click>),
        linje("mnuarkivlinje1"),
        post("mnuexport", "Spara/Skriv ut lista...", &visa_export, "Ctrl+P"),
        post("mnuexport_markerad", "Spara/Skriv ut markerad...", &skriv_ut_markerad_volym),
        post("mnuexport_textenkel", "Spara lista som enkel textfil...", &visa_textexport),
        post("mnuexport_excel", "Exportera till MS Excel...", &visa_kalkylbladsexport),
        linje("exportlinje"),
        undermeny("mnubackup_meny", "Säkerhetskopiera"),
            post("mnubackup", "Säkerhetskopiera typ 1...", &visa_säkerhetskopiering),
            post("mnubackup_zip", "Säkerhetskopiera typ 2 - ZIP...", &visa_zip_säkerhetskopiering),
        slut(),
        post("mnuspecialimport", "Import/snabbinmatning...", &visa_import),
        linje("mnuarkivlinje2"),
        post("mnunyinstans", "Starta ny instans", hos<&m::mnunyinstans_Click>),
        linje("mnuarkivlinje4"),
        post("mnuavsluta", "&Avsluta", hos<&frmmain::mnuavsluta_Click>),

        huvudmeny("mnuredigera", "&Redigera"),
        post("mnuhoppatillfilm", "Hoppa till film", &hoppa_till_film, "F2"),
        post("mnuhoppatillfilm_nästa", "Hoppa till nästa film på volymen", &hoppa_till_nästa_film, "F4"),
        post("mnuledigtkassettnr", "Hitta ledigt volymnr...", &visa_lediga_volymnummer),
        post("mnuutlånade_filmer", "Hitta utlånade filmer...", &visa_utlånade_volymer),
        post("mnudubletter", "Hitta dubletter (titel)...", &visa_dubbletter, "", &visa_rapportfönster),
        post("mnusök", "Sök...", &visa_sökfönstret, "F3"),
        linje("mnuredigeralinje1"),
        post("mnulänkar_redigera", "Öppna länklista...", hos<&m::mnulänkar_redigera_Click>),
        linje("mnuredigeralinje2"),
        post("mnuupdate", "Uppdatera", hos<&m::mnuupdate_Click>, "F5"),

        huvudmeny("mnuinfo", "&Information"),
        post("mnupersoner", "Personer", &visa_personfönstret),
        post("mnunotes", "Anteckningar", &visa_anteckningar),
        linje("mnuinfolinje1"),
        post("mnutaglines", "Visa alla slogans", &visa_sloganlistan, "", &visa_rapportfönster),
        post("mnufilmtips", "Ge filmtips", &visa_filmtips),
        linje("mnuinfolinje2"),
        post("mnustatistik", "Statistik", &visa_statistik, "F8"),
        post("mnusumma_filmlistor", "Sammanställning av samtliga filmlistor...", &visa_sammanställning),
        linje("mnuinfolinje3"),
        post("mnuimdb", "Sök på Internet...", &visa_internetsökning),

        huvudmeny("mnuvisa", "&Visa"),
        bock("mnufilmlista_enkel2", "Lista - Enkel", hos<&m::mnufilmlista_enkel2_Click>, true),
        bock("mnufilmlista_detaljerad", "Lista - Detaljerad", hos<&m::mnufilmlista_detaljerad_Click>),
        linje("mnufilmlista_linje11"),
        post("mnuvisabildlista", "Visa/Bläddra bilder...", &visa_bildbläddraren),
        linje("mnufilmlista_linje22"),
        bock("mnufilmlista_gridlines", "Tabell-linjer", hos<&m::mnufilmlista_gridlines_Click>),
        bock("mnufilmlista_trackselect", "Markering följer markör", hos<&m::mnufilmlista_trackselect_Click>),
        bock("mnuensurevisible", "Visa alltid markerad", hos<&m::mnuensurevisible_Click>),
        linje("mnufilmlista_linje24"),
        bock("mnutoolbarcaption", "Visa textetiketter på knapprad", hos<&v::mnutoolbarcaption_Click>),
        undermeny("mnubildram", "Bildram"),
            bock("mnuvisabildram", "Visa bildram", hos<&l::mnuvisabildram_Click>),
            linje("mnuvisabildramlinje"),
            bock("mnuvisabildram_bredvid", "Bredvid filmlistan", hos<&l::mnuvisabildram_bredvid_Click>),
            bock("mnuvisabildram_under", "Under filmlistan", hos<&l::mnuvisabildram_under_Click>, true),
        slut(),
        bock("mnuvisapersonram", "Visa personram", hos<&l::mnuvisapersonram_Click>),
        bock("mnuinforuta", "Visa inforuta", hos<&l::mnuinforuta_Click>, true),
        bock("mnuvisa_sökfält", "Visa fält för sparade sökningar", hos<&v::mnuvisa_sökfält_Click>),
        bock("mnuvisa_kolumnval", "Visa fält för kolumnval", hos<&v::mnuvisa_kolumnval_Click>),

        huvudmeny("mnufilmlista_setup", "&Kolumner"),
        post("mnukolumnordning_spara", "Spara kolumnordning", hos<&m::mnukolumnordning_spara_Click>, "F11"),
        post("mnukolumnordning_laddain", "Ladda in kolumnordning", hos<&m::mnukolumnordning_laddain_Click>),
        post("mnukolumnordning_standard", "Standardordning...", hos<&m::mnukolumnordning_standard_Click>),
        linje("mnufilmlista_linje102"),
        post("mnukolumnbredd_spara", "Spara kolumnbredd", hos<&m::mnukolumnbredd_spara_Click>, "F12"),
        post("mnukolumnbredd_laddain", "Ladda in kolumnbredd", hos<&m::mnukolumnbredd_laddain_Click>),

        huvudmeny("mnumarkerad", "&Markerad"),
        post("mnulånautkassett", "Låna ut volym...", &låna_ut_volym),
        post("mnuvisabilder", "Visa bilder", &visa_volymens_bilder),
        post("mnuvisabilderperson", "Visa personbilder && meriter", &ladda_personbilder),
        linje("mnumarkeradlinje0"),
        post("mnuändrakassettnummer", "Ändra volymnummer...", &ändra_volymnummer),
        post("mnucopy_kassett", "Kopiera volym till filmlista...", &kopiera_volym),
        post("mnucopy_kassett2", "Flytta volym till filmlista...", &flytta_volym),
        post("mnuklonakassett", "Klona volym...", &klona_volym),
        linje("mnumarkeradlinje1"),
        post("mnumarkerad_tabort", "Ta bort...", &radera_volym),

        huvudmeny("mnusetup", "In&ställningar"),
        post("mnuinställningar_visaalla", "Visa alla inställningar...", hos<&m::mnuinställningar_visaalla_Click>),
        linje("mnusetuplinje0"),
        post("mnusetup_import", "Importera inställningar...", hos<&m::mnusetup_import_Click>),
        post("mnuspecial", "Special...", &visa_specialfönster),
        linje("mnusetuplinje1"),
        post("mnukolumner", "Redigera kolumner...", hos<&m::mnukolumner_Click>),
        post("mnuredigeralistor", "Redigera listor...", hos<&m::mnuredigeralistor_Click>),
        post("mnuinställningar_datafält", "Redigera datafält...", hos<&m::mnuinställningar_datafält_Click>),
        post("mnuredigerainforuta", "Redigera inforutan...", hos<&m::mnuredigerainforuta_Click>),
        linje("mnuinställningar_linje"),
        post("mnufilmlista_egenskaper", "Egenskaper för filmlista/personlista...", hos<&m::mnufilmlista_egenskaper_Click>),
        linje("mnuinställningar_linje2"),
        post("mnuinställningar", "Programinställningar...", hos<&m::mnuinställningar_Click>),

        huvudmeny("mnuhelp", "&Hjälp"),
        post("mnuhelp_innehåll", "Innehåll", hos<&m::mnuhelp_innehåll_Click>),
        post("mnuhelp_index", "Index", hos<&m::mnuhelp_index_Click>),
        post("mnuhelp_sök", "Sök", hos<&m::mnuhelp_sök_Click>),
        linje("mnuhelp_linje"),
        post("mnuhjälp", "Hjälp", hos<&m::mnuhjälp_Click>, "F1"),
        post("mnutips", "Tips", &visa_dagens_tips),
        post("mnufaq", "Frågor && svar", hos<&m::mnufaq_Click>),
        post("mnunyheter", "Nyheter i Kinovalvet", hos<&m::mnunyheter_Click>),
        undermeny("mnuinternet", "Internet"),
            post("mnuuppdatera_version", "Sök Kinovalvet-uppdateringar...", &visa_versionskontroll),
            linje("mnuinternetlinje"),
            post("mnubesökhemsida", "Besök hemsidan", hos<&m::mnubesökhemsida_Click>),
            post("mnuskickaepost", "Skicka ett e-brev", hos<&m::mnuskickaepost_Click>),
        slut(),
        linje("mnuhelplinje1"),
        post("mnuom", "&Om...", &visa_om),

        // The popup-only menus, never part of the menu bar; the internet lookups
        // add their entries.
        popup("mnuimdbmeny", "imdb"),
        post("mnuimdbfönster", "Öppna ''Sök på Internet''-fönstret", &visa_internetsökning),
        linje("mnuimdbfönsterlinje"),
        popup("mnulänkmeny", "länkar"),
        popup("mnulänkar_pers", "länkar_pers"),
        post("mnuimdb_perslänk", "Internet-direktlänk"),
    };
    return lista;
}

// Gives the name of the command behind a menu entry. For "mnudubletter" that is the name of
// visa_dubbletter, without the follow-up command. An unknown name, a separator or an entry with a
// handler gives an empty string.
QString menyns_kommando(const char* meny)
{
    for (const Menypost& m : menyposter())
        if (m.kommando && qstrcmp(m.meny, meny) == 0)
            return m.kommando->namnet();
    return QString();
}

// ---------------------------------------------------------------------------
// Construction

Huvudmenyer::Huvudmenyer(frmmain& f) : m_f(f)
{
    QMenu* huvud = nullptr;   // the menu bar's menu (or popup) being filled
    QMenu* aktuell = nullptr; // where the next entry goes: it, or its sub-menu
    // A single pass over the table with two pointers as its state. For "mnubackup_meny", aktuell
    // moves to the sub-menu, the two backup entries land there, and slut() moves it back to
    // "&Arkiv", where "mnuspecialimport" is added. The first row must be a Meny or a Popup, since
    // both pointers are null until then.
    for (const Menypost& m : menyposter()) {
        const QString namn = QString::fromUtf8(m.meny);
        const QString text = QString::fromUtf8(m.text);
        QMenu* ny = nullptr;
        switch (m.slag) {
        case Menypost::Slag::Meny:
            ny = f.menuBar()->addMenu(text);
            huvud = aktuell = ny;
            break;
        case Menypost::Slag::Popup:
            // Created with the window as parent, which owns and deletes it, and never added to the
            // menu bar. It is reached only by its name.
            ny = new QMenu(text, &f);
            huvud = aktuell = ny;
            break;
        case Menypost::Slag::Undermeny:
            // Added to huvud, not to aktuell, so sub-menus go one level deep: a second Undermeny
            // row before slut() would become a sibling of the first, not its child.
            ny = huvud->addMenu(text);
            aktuell = ny;
            break;
        case Menypost::Slag::Slut:
            aktuell = huvud;
            // This continues the loop over the rows, past the lines after the switch, which are
            // for rows that created a menu; ny is still null here.
            continue;
        case Menypost::Slag::Linje:
        case Menypost::Slag::Post: {
            QAction* a = lägg_till(aktuell, namn, text, QKeySequence(QString::fromUtf8(m.tangent)));
            // Checkable comes before the tick, as Qt only reports a tick on a checkable action.
            a->setCheckable(m.bock);
            a->setChecked(m.bockad);
            continue;
        }
        }
        ny->setObjectName(namn);
        // A menu is stored as its menuAction(), so menus and entries share one lookup by name, and
        // undermeny() gets the menu back through the action.
        m_meny.insert(namn, ny->menuAction());
    }
    // Looked up after the loop, when the names are in place. The two popup methods use these
    // pointers without a null check, so both names must remain sub-menus in the table.
    m_backupmeny = undermeny(QStringLiteral("mnubackup_meny"));
    m_bildrammeny = undermeny(QStringLiteral("mnubildram"));
}

// Creates the action in the given menu, which owns it, and registers it under its name. An empty
// key sequence sets no shortcut.
QAction* Huvudmenyer::lägg_till(QMenu* meny, const QString& namn, const QString& text, const QKeySequence& tangent)
{
    QAction* a = nullptr;
    if (text == u"-") {
        a = meny->addSeparator();
    } else {
        a = meny->addAction(text);
        if (!tangent.isEmpty())
            a->setShortcut(tangent);
    }
    a->setObjectName(namn);
    m_meny.insert(namn, a);
    return a;
}

// Connects what the constructor built, and is meant to run once per window: a second call would
// connect everything again, and a click would then run its handler twice.
void Huvudmenyer::koppla()
{
    for (const Menypost& m : menyposter()) {
        QAction* a = m.handler ? meny(QString::fromUtf8(m.meny)) : nullptr;
        if (!a)
            continue;
        // For example, with the picture frame shown "mnuvisabildram" is ticked. The click clears
        // the tick, the lambda sets it again, and the handler sees a ticked entry and hides the
        // frame. Without the reset it would take the frame for hidden and show it. Calling
        // setChecked does not emit triggered, so this cannot loop.
        if (a->isCheckable()) {
            // A menu tick is the handler's: it inverts or sets the tick itself, so
            // the tick the menu has just toggled is put back first.
            connect(a, &QAction::triggered, this, [this, a, handler = m.handler] {
                a->setChecked(!a->isChecked());
                handler(m_f);
            });
        } else {
            connect(a, &QAction::triggered, this, [this, handler = m.handler] { handler(m_f); });
        }
    }
    // The list's right click opens "&Markerad" at the pointer.
    connect(&filmlistvy(), &Filmlistvy::markerad_meny_begard, this, [this](const QPoint& punkt) {
        if (QAction* a = meny(QStringLiteral("mnumarkerad")); a && a->menu() && a->isEnabled())
            a->menu()->popup(punkt);
    });
    connect(&filmlistvy(), &Filmlistvy::menyval_andrade, this, &Huvudmenyer::läs_menyval);
    connect(&app().del<Filmlistdata>(), &Filmlistdata::upptagen_andrad, this,
            [this](bool upptagen) { m_f.menuBar()->setEnabled(!upptagen); });
    // The slogan list's menu entry is named by the slogan field's title.
    connect(&app().del<Datafalt>(), &Datafalt::titel_andrad, this, [this](int n) {
        // The signal comes for any field's title, but only field 54 names this entry.
        if (QAction* a = meny(QStringLiteral("mnutaglines")); a && n == 54)
            elidering::sätt_titelpost(a, QStringLiteral("Visa alla "), fälttitel(54));
    });
    // Entries with a command have no handler, so the loop above has passed them by.
    koppla_registrets_kommandon();
}

void Huvudmenyer::koppla_registrets_kommandon()
{
    Kommandon& k = app().kommandon();
    for (const Menypost& m : menyposter()) {
        QAction* a = m.kommando ? meny(QString::fromUtf8(m.meny)) : nullptr;
        if (!a)
            continue;
        // One name, or two where the row has a follow-up command: "mnudubletter" follows both
        // visa_dubbletter and visa_rapportfönster.
        QStringList namn{m.kommando->namnet()};
        if (m.sedan)
            namn << m.sedan->namnet();
        kommandoknapp::följ_kommandon(a, namn);
        // The commands on the selected volume check the list first.
        connect(a, &QAction::triggered, this,
                [&k, kommandot = m.kommando, vakt = volymkommandon::vakt_för_meny(m.meny)] {
                    if (vakt)
                        vakt();
                    else
                        k.kör(*kommandot);
                });
    }
}

// Null both for an unknown name and for an ordinary entry, whose action has no menu.
QMenu* Huvudmenyer::undermeny(const QString& namn) const
{
    QAction* a = meny(namn);
    return a ? a->menu() : nullptr;
}

// An unknown name counts as not ticked.
bool Huvudmenyer::bocka(const QString& namn) const
{
    QAction* a = meny(namn);
    return a && a->isChecked();
}

// Changes the tick without running the entry's handler, since setChecked does not emit triggered.
// An unknown name is ignored.
void Huvudmenyer::sätt_bock(const QString& namn, bool på)
{
    if (QAction* a = meny(namn))
        a->setChecked(på);
}

// Copies the list's settings to the ticks, also each time the list reports a change. The two list
// modes are kept exclusive here: 1 ticks the simple list, and any other value ticks the detailed
// one.
void Huvudmenyer::läs_menyval()
{
    const auto& s = app().inställningar;
    sätt_bock(QStringLiteral("mnufilmlista_enkel2"), s.listläge == 1);
    sätt_bock(QStringLiteral("mnufilmlista_detaljerad"), s.listläge != 1);
    sätt_bock(QStringLiteral("mnufilmlista_gridlines"), s.filmlista_gridlines);
    sätt_bock(QStringLiteral("mnufilmlista_trackselect"), s.filmlista_trackselect);
    sätt_bock(QStringLiteral("mnuensurevisible"), s.ensurevisible);
}

void Huvudmenyer::visa_bildrammenyn() { m_bildrammeny->popup(QCursor::pos()); }
void Huvudmenyer::visa_backupmenyn() { m_backupmeny->popup(QCursor::pos()); }
