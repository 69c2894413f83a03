// What the editor gains from this part: the value-list keys and completion of
// its list fields, the "Tips!" message and the film dialog's commands.
#include "frmedit_lank.h"
#include "frmedit_tabort.h"
#include "bildplatser_ui.h"
#include "personnamn_ui.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "editor/ui/filmsida.h"
#include "editor/ui/frmedit.h"
#include "editor/ui/lankflik.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "editor_extras/komplettering.h"
#include "editor_extras/lankar.h"
#include "editor_extras/listvarden.h"
#include "core/meddelanden.h"

#include <QHash>
#include <QKeyEvent>

namespace {

// One row of the key table in Listtangenter. With komplettering false a typed key is not offered
// to completion; with enter_stoppas true Enter counts as handled even when completion left it
// alone.
struct Listfält {
    int värdelista = -1;
    bool komplettering = true;
    bool enter_stoppas = false;
};

// The editor's list fields, by the value list each shows: whether typing
// completes from the list, and whether Enter stays in the field. The tape
// length (list 5) takes a number, which is kept as typed: "1" never becomes a
// listed "180".
class Listtangenter : public QObject {
public:
    explicit Listtangenter(frmedit& f) : QObject(&f), m_f(f)
    {
        // Each row reads list number, completion, Enter stopped. So {3, true, false} completes but
        // lets Enter through, while {10, false, true} keeps Enter without completing anything.
        const Listfält fält[] = {{0, true, true},   {1, true, true},   {2, true, true},   {3, true, false},
                                 {4, true, true},   {5, false, false},  {6, true, true},   {7, true, true},
                                 {8, true, true},   {9, true, true},   {10, false, true}, {11, true, true},
                                 {12, true, true},  {13, true, true},  {14, true, true},  {15, true, true},
                                 {16, true, false}, {17, true, false}, {18, true, false}, {19, true, false}};
        // Keyed by list number, which is also the number the callback below passes in; a field
        // without a row here is left entirely to the editor.
        for (const Listfält& l : fält)
            m_fält.insert(l.värdelista, l);
        // The callback holds this object, which lives as long as its parent, the editor window.
        f.följ_listtangenter([this](int nr, const QKeyEvent& k) { return tangent(nr, k); });
    }

private:
    // Returns true when the key has been dealt with here and false when the field should treat it
    // as usual. The order matters: Insert is tried first, then Tab is let go, then completion, and
    // last the Enter rule.
    bool tangent(int nr, const QKeyEvent& k)
    {
        if (!m_fält.contains(nr))
            return false;
        const Listfält l = m_fält.value(nr);
        // Other modifier bits, such as the one Qt sets for the numeric keypad, are masked away, so
        // Insert there compares equal to NoModifier as well.
        const Qt::KeyboardModifiers mod = k.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const QString text = m_f.listfältsläge(nr).text;
        // Insert alone adds the field's text to the list and Shift+Insert removes it. With an
        // empty field, or a list that takes no such keys, the key falls through to the rules
        // below.
        if (k.key() == Qt::Key_Insert && editor_extras::tar_listtangenter(l.värdelista) && !text.isEmpty() &&
            (mod == Qt::NoModifier || mod == Qt::ShiftModifier)) {
            // The key counts as handled whatever the user answers or the storing gives.
            listtangent(text, l.värdelista, mod == Qt::ShiftModifier);
            return true;
        }
        // Tab leaves a list field as it leaves every other field.
        if (k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab)
            return false;
        const bool enter = k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
        // Completion works on character codes. The editing keys get fixed codes, so they do not
        // depend on what text the key event carries; a key without text, such as an arrow, stays
        // at -1 and skips completion.
        int tecken = -1;
        if (k.key() == Qt::Key_Backspace)
            tecken = 8;
        else if (enter)
            tecken = 13;
        else if (k.key() == Qt::Key_Escape)
            tecken = 27;
        else if (!k.text().isEmpty())
            tecken = k.text().at(0).unicode();
        if (tecken >= 0 && l.komplettering && app().inställningar.autocomplete == 1) {
            const frmedit::Listfältsläge läge = m_f.listfältsläge(nr);
            const editor_extras::Komplettering r =
                editor_extras::autokomplettera(läge.text, läge.start, läge.längd, läge.poster, tecken);
            // A returned code of 0 means completion used up the key: its text and selection are
            // shown, and the field must not insert the character again.
            if (r.tecken == 0) {
                m_f.visa_komplettering(nr, r.text, r.markering, r.längd);
                return true;
            }
            m_f.listfält_markör_sist(nr);
        }
        // Reached when completion was off or left the key alone. Enter then gives true in list 0
        // but false in list 3; other keys give false.
        return enter && l.enter_stoppas;
    }

    // Asks first and changes the value list only on a yes. Here nr is the number of the value list
    // and text is what the field held when the key was pressed.
    static void listtangent(const QString& text, int nr, bool ta_bort)
    {
        ui::Meddelanden& m = app().meddelanden();
        const QString fråga = ta_bort ? QStringLiteral("Vill du ta bort ") + text + QStringLiteral(" från listan?")
                                      : QStringLiteral("Vill du lägga till ") + text +
                                            QStringLiteral(" till listan?\nIngen dublett-kontroll kommer att göras!");
        if (m.msgbox(fråga, ui::Knappar::JaNej, ui::Ikon::Fråga) != ui::Svar::Ja)
            return;
        // The call comes from key handling, and Qt does not support exceptions passing through its
        // event delivery, so a failed save has to end here as a message.
        try {
            if (ta_bort)
                editor_extras::ta_bort_värde(nr, text);
            else
                editor_extras::lägg_till_värde(nr, text);
        } catch (const Fel& fel) {
            Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då listorna skulle sparas!"),
                                        QStringLiteral("Listor, spara listor"));
        }
    }

    frmedit& m_f;
    QHash<int, Listfält> m_fält;
};

// The links tab: the film's value carries the links; every change of it refills
// the list (the editor stores it into the film and marks it).
class Länkar : public QObject {
public:
    Länkar(frmedit& f, Lankflik& s) : QObject(&f), m_f(f), m_s(s)
    {
        s.ta_emot_länkar();
        connect(&s, &Lankflik::varde_andrat, this, [this] { lbllänkar_Change(); });
        connect(&s, &Lankflik::laggtill_begard, this, [this] { cmdlänkar_läggtill_Click(); });
        connect(&s, &Lankflik::hamta_fil_begard, this, [this] {
            // The chosen file only fills the field for a new link; the list changes when adding is
            // asked for.
            m_s.sätt_ny_länk(openfile::välj_fil(QStringLiteral("*.*"), false, false, QStringLiteral("Hämta fil")));
        });
        connect(&s, &Lankflik::andra_begard, this, [this] { cmdlänk_ändra_Click(); });
        connect(&s, &Lankflik::tabort_begard, this, [this] { cmdlänk_tabort_Click(); });
        connect(&s, &Lankflik::oppna_begard, this, [this] { öppna(); });
        f.tillägg_kopplat(frmedit::Tillägg::Länkar);
        // A value that was there before the connections were made has sent no signal to this
        // object, so the list is filled once by hand.
        lbllänkar_Change();
    }

    void lbllänkar_Change() { m_s.visa_länkar(editor_extras::länkrader(m_s.värde())); }
    // Stores the rows as the film's value, refills the list from that value and then selects a
    // row. Selecting comes last because the refill replaces the rows; markera may be -1 when no
    // row is left.
    void spara(const QStringList& r, int markera)
    {
        m_s.sätt_värde(editor_extras::länkvärde(r));
        lbllänkar_Change();  // also when the value did not change (a cleaned value)
        m_s.välj_länk(markera);
    }
    void cmdlänkar_läggtill_Click()
    {
        QStringList r = m_s.länkar();
        const int förut = int(r.size());
        // Works on a copy of the rows: an error text comes back when the link is refused, and the
        // shown list and typed fields then stay as they were.
        const QString fel = editor_extras::lägg_till_länk(r, m_s.ny_länk(), m_s.ny_beskrivning());
        if (!fel.isEmpty()) {
            app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        if (r.size() == förut)
            return;  // nothing typed
        m_s.töm_ny_länk();
        // The new link is last and becomes selected: with two links before, the third gets index
        // 2.
        spara(r, int(r.size()) - 1);
    }
    void cmdlänk_ändra_Click()
    {
        const int i = m_s.vald_länk();
        if (i < 0)
            return;
        QStringList r = m_s.länkar();
        const QString svar =
            app().meddelanden().inputbox(QStringLiteral("Här kan du ändra länken."), QStringLiteral("Ändra länk"), r[i]);
        // The rows are read again after the input box has closed, so the change is made to the
        // current list and not to the copy taken before the question.
        r = m_s.länkar();
        const QStringList före = r;
        const QString fel = editor_extras::ändra_länk(r, i, svar);
        if (!fel.isEmpty())
            app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
        else if (r != före)
            spara(r, i);
    }
    void cmdlänk_tabort_Click()
    {
        const int i = m_s.vald_länk();
        if (i < 0)
            return;
        QStringList r = m_s.länkar();
        r.removeAt(i);
        // The selection stays at the same position or moves to the new last row. Removing index 2
        // of three links gives qMin(2, 1) = 1; removing the only link gives -1.
        spara(r, qMin(i, int(r.size()) - 1));
    }
    void öppna()
    {
        const int i = m_s.vald_länk();
        if (i >= 0)
            openfile::öppna_fil(editor_extras::länk_att_öppna(m_s.länkar()[i]), &m_f);
    }

private:
    frmedit& m_f;
    Lankflik& m_s;
};

// Film-to-film links of the shown film: the film's value carries them ("0007 -
// 3 - Title|" per entry), the drop-down shows its entries.
class Filmlänkar : public QObject {
public:
    explicit Filmlänkar(frmedit& f) : QObject(&f), m_f(f), m_s(f.film())
    {
        connect(&m_s, &Filmsida::filmlankvarde_andrat, this, [this] { lblfilmlänk_Change(); });
        connect(&m_s, &Filmsida::filmlankar_tom_begard, this, [this] { cmdfilmlänkradera_Click(); });
        connect(&m_s, &Filmsida::filmlank_folj_begard, this, [this] { cmdfilmlänk_Click(); });
        connect(&m_s, &Filmsida::filmlankar_redigera_begard, this, [this] { frmedit_lank::cmdfilmlänkedit_Click(m_f); });
        f.tillägg_kopplat(frmedit::Tillägg::Filmlänkar);
        lblfilmlänk_Change();
    }

    void lblfilmlänk_Change() { m_s.visa_filmlänkar(editor_extras::filmlänkrader(m_s.filmlänkvärde())); }
    void cmdfilmlänkradera_Click()
    {
        if (app().meddelanden().msgbox(QStringLiteral("Vill du tömma listan med filmlänkar?"), ui::Knappar::JaNej,
                                       ui::Ikon::Fråga, QStringLiteral("Töm länklistan?")) == ui::Svar::Nej)
            return;
        // There is no refill here, unlike in Länkar::spara: the drop-down follows through
        // filmlankvarde_andrat.
        m_s.sätt_filmlänkvärde(QString());
    }
    // Follows the chosen link in steps that can each stop it: nothing chosen, wrong film list, a
    // refused save, an unreadable link. The jump comes last, since it takes the editor to another
    // film.
    void cmdfilmlänk_Click()
    {
        const QString vald = m_s.vald_filmlänk();
        if (vald.isEmpty())
            return;
        ui::Meddelanden& m = app().meddelanden();
        // An editor opened from the main list skips the folder comparison; any other must be
        // working in the current film list's folder.
        if (!m_f.från_huvudlistan() && m_f.filmlistmapp() != app().aktuell_filmlistmapp) {
            m.msgbox(QStringLiteral("Du kan inte använda länkar för filmer som inte finns i den aktuella filmlistan!"),
                     ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        }
        const editor_extras::Filmlänk l = editor_extras::tolka_filmlänk(vald);
        // A save that was refused keeps the editor on this volume with its changes.
        if (m_f.ändrad() &&
            m.msgbox(QStringLiteral("Informationen på volymen är ändrad.\nVill du spara nu?"), ui::Knappar::JaNej,
                     ui::Ikon::Fråga, QStringLiteral("Spara ändringar?")) == ui::Svar::Ja &&
            !m_f.mnuspara_Click())
            return;
        if (!l.giltig) {
            // No exception is thrown for an unreadable link; the message is built with the
            // standard text and number of a type error.
            m.msgbox(QStringLiteral("Ett fel uppstod: ") + Fel::standardtext(Fel::TypFel) + QStringLiteral("\nFelkod: ")
                         + QString::number(Fel::TypFel),
                     ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
            return;
        }
        m_f.öppna_länkad_film(l.volym, l.film);
    }

private:
    frmedit& m_f;
    Filmsida& m_s;
};

// The dialog is a local object and is destroyed on return, so kör_modalt must not return before
// the dialog is finished, and nothing may keep a pointer to it.
void öppna_dialog(frmedit& f, frmedit_tabort::Läge läge)
{
    frmedit_tabort d(f, läge);
    app().meddelanden().kör_modalt(d);
}

// Runs once for each editor window; a second run on the same window would connect everything
// twice. The objects made with new are kept nowhere because the window, as their parent, deletes
// them.
void koppla_in(frmedit& f)
{
    new Listtangenter(f);
    new Länkar(f, f.länkar());
    new Filmlänkar(f);
    editor_extras::koppla_bildplatser(f);
    editor_extras::koppla_personnamn(f);
    f.tillägg_kopplat(frmedit::Tillägg::Listtips);
    QObject::connect(&f.film(), &Filmsida::listtips_begarda, &f, [] {
        app().meddelanden().msgbox(
            QStringLiteral("Innehållet i flera av dessa fält kan du själv redigera, genom att välja menyn "
                           "Inställningar || Redigera listor från huvudfönstret.\n\nFör att snabbt lägga till eller "
                           "ta bort från listorna, välj eller skriv in ny kategori och tryck <Insert> för att lägga "
                           "till, och <Shift + Insert> för att ta bort från listorna."),
            ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Tips"));
    });
    // Each film command opens the same dialog class with its own panel; a command added to the
    // enum does nothing until it gets a case here.
    QObject::connect(&f, &frmedit::filmkommando_valt, &f, [&f](frmedit::Filmkommando k) {
        switch (k) {
        case frmedit::Filmkommando::TaBort: öppna_dialog(f, frmedit_tabort::optfilm); break;
        case frmedit::Filmkommando::TaBortLuckor: öppna_dialog(f, frmedit_tabort::optlucka); break;
        case frmedit::Filmkommando::Ordning: öppna_dialog(f, frmedit_tabort::optordning); break;
        case frmedit::Filmkommando::KopieraSpecial: öppna_dialog(f, frmedit_tabort::optkopiera_special); break;
        case frmedit::Filmkommando::KlistraInSpecial: öppna_dialog(f, frmedit_tabort::optklistrain_special); break;
        }
    });
    f.tillägg_kopplat(frmedit::Tillägg::Filmkommandon);
}

} // namespace

namespace editor_extras {

// Only registers commands, so app() must be usable and this must run before the first editor that
// is to get the additions.
void koppla()
{
    registrera_personnamn();
    app().kommandon().registrera(kommando::koppla_redigerartillägg, [](QObject* o) {
        // An object that is not an editor window, or a null pointer, gives null from the cast and
        // is passed over.
        if (auto* f = qobject_cast<frmedit*>(o))
            koppla_in(*f);
    });
}

} // namespace editor_extras
