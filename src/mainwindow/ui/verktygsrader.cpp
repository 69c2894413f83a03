// The main window's toolbars, the row of drop-downs under them and "Urval".
#include "verktygsrader.h"
#include "fonsterstod.h"
#include "frmmain.h"
#include "huvudmenyer.h"
#include "uppslagsmenyer.h"

#include "core/installningar.h"
#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/ui/fonster.h"
#include "core/ui/ikoner.h"
#include "core/ui/kommandoknapp.h"
#include "listview/ui/filmlistvy.h"
#include "settings/knapprad.h"
#include "settings/kolumner.h"
#include "settings/programinstallningar.h"
#include "settings/ui/listutseende_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QToolBar>
#include <functional>
#include <memory>

using fonsterstod::tyst;

// Makes the empty toolbars and drop-downs, with yta as their Qt parent. The button arrays hold
// null until koppla() has run bygg_knappar(). The two optional drop-downs start hidden, while
// combofilmlista stays visible to match the initial "full" tag.
Verktygsrader::Verktygsrader(frmmain& f, QWidget* yta) : m_f(f)
{
    // The names are read as UTF-8 because some of them hold letters such as ö.
    auto namnge = [](QObject* o, const char* namn) { o->setObjectName(QString::fromUtf8(namn)); };

    Toolbar1 = new QToolBar(yta);
    namnge(Toolbar1, "Toolbar1");
    Toolbar1->setIconSize(QSize(20, 20));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);

    Toolbar2 = new QToolBar(yta);
    namnge(Toolbar2, "Toolbar2");
    Toolbar2->setOrientation(Qt::Vertical);
    Toolbar2->setIconSize(QSize(24, 24));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonIconOnly);

    combofilmlista = new QComboBox(yta);
    namnge(combofilmlista, "combofilmlista");
    combofilmlista->setToolTip(QStringLiteral("Växla filmlista"));
    comboladda_sökning = new QComboBox(yta);
    namnge(comboladda_sökning, "comboladda_sökning");
    comboladda_sökning->setToolTip(QStringLiteral("Sparade sökningar"));
    comboladda_sökning->hide();
    combokolumnval = new QComboBox(yta);
    namnge(combokolumnval, "combokolumnval");
    combokolumnval->setToolTip(QStringLiteral("Kolumninställningar"));
    combokolumnval->hide();
}

// chkurval is null until this has run, and koppla() connects to it, so this call must come first.
void Verktygsrader::bygg_urval(QWidget* yta)
{
    chkurval = new QCheckBox(QStringLiteral("Urval"), yta);
    chkurval->setObjectName(QStringLiteral("chkurval"));
    chkurval->setToolTip(QStringLiteral("Visa sökresultat"));
    chkurval->hide();
}

// Makes the actions from two tables whose row number is the button number used throughout the
// class. Row 0 is a filler that the loops skip. Moving a row also means changing the click
// switches, the pairs in följ_kommandon() and the fixed numbers 18, 20 and 25 of the main toolbar.
void Verktygsrader::bygg_knappar()
{
    struct Knapp { const char* nyckel; const char* tips; };
    // A null key marks a separator, which takes a number like a button does: 4, 8, 11, 17, 21 and
    // 24.
    static const Knapp knappar1[26] = {
        {"", ""},
        {"öppnafilmlista", "Ändra/Lägg till filmlista"},
        {"backup", "Säkerhetskopiera"},
        {"print", "Spara/Skriv ut"},
        {nullptr, nullptr},
        {"uppdatera", "Uppdatera filmlista"},
        {"statistik", "Statistik"},
        {"kolumnväxla", "Spara kolumnordning"},
        {nullptr, nullptr},
        {"personlista", "Personlista"},
        {"personbilder", "Visa personbilder och meriter"},
        {nullptr, nullptr},
        {"bildbläddra", "Visa/Bläddra bilder..."},
        {"notes", "Anteckningar"},
        {"slumpfilm", "Ge filmtips"},
        {"hoppafilm", "Hoppa till film"},
        {"hoppafilmnästa", "Hoppa till nästa film"},
        {nullptr, nullptr},
        {"visabild", "Visa bild"},
        {"utlåning", "Utlåning"},
        {"imdb", "Sök upp filmen på Internet"},
        {nullptr, nullptr},
        {"tips", "Tips"},
        {"om", "Om Kinovalvet"},
        {nullptr, nullptr},
        {"piluppner", "Öka/Minska knapprad"},
    };
    for (int i = 1; i <= 25; ++i) {
        QAction* a = nullptr;
        if (!knappar1[i].nyckel) {
            a = Toolbar1->addSeparator();
        } else {
            // One key serves as icon name, object name and lookup key for knapp().
            const QString nyckel = QString::fromUtf8(knappar1[i].nyckel);
            a = Toolbar1->addAction(frmikoner::bild(nyckel), QString());
            a->setObjectName(nyckel);
            a->setToolTip(QString::fromUtf8(knappar1[i].tips));
            connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
            m_knappar.insert(nyckel, a);
        }
        // Separators are stored as well, so slots 1 to 25 are all non-null and the loops over them
        // need no null test.
        Toolbar1_knappar[i] = a;
    }

    // The columns are the key, the caption and the tool tip.
    static const char* knappar2[6][3] = {
        {"", "", ""},
        {"ny", "Ny", "Ny volym"},
        {"editera", "Öppna", "Öppna volym"},
        {"sök", "Sök", "Sök"},
        {"urval", "Urval", "Visa urval (söklista)"},
        {"radera", "Radera", "Ta bort volym"},
    };
    for (int i = 1; i <= 5; ++i) {
        const QString nyckel = QString::fromUtf8(knappar2[i][0]);
        QAction* a = Toolbar2->addAction(frmikoner::bild(nyckel), QString());
        a->setObjectName(nyckel);
        a->setData(QString::fromUtf8(knappar2[i][1]));  // the Tag: the label text
        a->setToolTip(QString::fromUtf8(knappar2[i][2]));
        // Qt flips a checkable action before it emits triggered, so Toolbar2_ButtonClick(4)
        // already reads the new state.
        if (i == 4)
            a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { Toolbar2_ButtonClick(i); });
        // The prefix keeps the two toolbars' keys apart in the shared table: the search button is
        // found as "Toolbar2.sök".
        m_knappar.insert(QStringLiteral("Toolbar2.") + nyckel, a);
        Toolbar2_knappar[i] = a;
    }
}

// Must run once, after bygg_urval() and when the menus exist. The buttons are made first, because
// the connections and följ_kommandon() use the arrays.
void Verktygsrader::koppla()
{
    bygg_knappar();
    // clicked comes from the user only. följ_urvalet() can therefore set the box from the list
    // data without starting another switch.
    connect(chkurval, &QCheckBox::clicked, this, &Verktygsrader::chkurval_Click);
    connect(combokolumnval, &QComboBox::activated, this, [](int index) { filmlistvy().combokolumnval_Click(index); });
    // Unlike activated above, this signal also fires when code changes the index. That is why the
    // places that fill or trim this drop-down block its signals first.
    connect(comboladda_sökning, &QComboBox::currentIndexChanged, this,
            [this](int index) { filmlistvy().comboladda_sökning_Click(index, comboladda_sökning->currentText()); });
    följ_kommandon();
    följ_sparade_sökningar();

    auto& d = app().del<Filmlistdata>();
    connect(&d, &Filmlistdata::statusrad_andrad, this, &Verktygsrader::följ_urvalet);
    // While the list data is busy, both toolbars and the three drop-downs are disabled together,
    // so no new command starts from them.
    connect(&d, &Filmlistdata::upptagen_andrad, this, [this](bool upptagen) {
        Toolbar1->setEnabled(!upptagen);
        Toolbar2->setEnabled(!upptagen);
        for (QComboBox* c : {combofilmlista, comboladda_sökning, combokolumnval})
            c->setEnabled(!upptagen);
    });
    connect(&d, &Filmlistdata::bilder_andrade, this, [this](bool bilder) {
        if (auto* a = Toolbar1_knappar[18])
            a->setIcon(frmikoner::bild(bilder ? QStringLiteral("visabild2") : QStringLiteral("visabild")));
    });
    connect(&d, &Filmlistdata::filmlistmeny_andrad, this, [this](const QStringList& namn, int index) {
        // The names are replaced as a whole; blocking hides the passing states from listeners,
        // such as the index -1 after clear().
        const QSignalBlocker b(combofilmlista);
        combofilmlista->clear();
        combofilmlista->addItems(namn);
        combofilmlista->setCurrentIndex(index);
    });
    connect(&app().del<Kolumnval>(), &Kolumnval::forinstallningar_andrade, this,
            [this](const QStringList& namn, int valt) {
                const QSignalBlocker b(combokolumnval);
                combokolumnval->clear();
                combokolumnval->addItems(namn);
                combokolumnval->setCurrentIndex(valt);
            });
    Programinstallningar& p = programinställningar();
    connect(&p, &Programinstallningar::knapp_visas, this, [this](int nr, bool synlig) {
        // Slot 0 is null and the array ends at 25, so any other number is ignored.
        if (nr >= 1 && nr <= 25)
            Toolbar1_knappar[nr]->setVisible(synlig);
    });
    connect(&p, &Programinstallningar::listhojd_andrad, this, [this](int höjd) {
        // combosortering belongs to the main window but gets the same list height as the two
        // drop-downs here.
        for (QComboBox* c : {combofilmlista, m_f.combosortering, comboladda_sökning})
            Module2::sätt_listhöjd(c, höjd);
    });
    // The settings window lists the toolbar's buttons by their tool tips.
    app().kommandon().registrera(
        kommando::knapprad_tips,
        [this] {
            QStringList tips;
            // Separators give an empty text instead of being left out, so that the list has 25
            // entries and entry i - 1 always belongs to button i.
            for (int i = 1; i <= 25; ++i)
                tips << (Toolbar1_knappar[i]->isSeparator() ? QString() : Toolbar1_knappar[i]->toolTip());
            return tips;
        },
        this);
    connect(combofilmlista, &QComboBox::activated, this, [](int index) { filmlistor::välj_filmlista(index); });
}

void Verktygsrader::följ_kommandon()
{
    // A toolbar button that runs one of the menus' commands follows it too.
    const std::pair<int, const char*> knapp_meny1[] = {
        {3, "mnuexport"},     {6, "mnustatistik"},      {9, "mnupersoner"},  {10, "mnuvisabilderperson"},
        {12, "mnuvisabildlista"}, {13, "mnunotes"},     {14, "mnufilmtips"}, {15, "mnuhoppatillfilm"},
        {16, "mnuhoppatillfilm_nästa"}, {18, "mnuvisabilder"}, {19, "mnulånautkassett"}, {20, "mnuimdb"},
        {22, "mnutips"},      {23, "mnuom"}};
    const std::pair<int, const char*> knapp_meny2[] = {{1, "mnuny"}, {2, "mnuedit"}, {3, "mnusök"}, {5, "mnuradera"}};
    // Buttons 1, 5, 7 and 25 have no pair and follow no command; button 2 is tied separately
    // below.
    for (auto [nr, meny] : knapp_meny1)
        kommandoknapp::följ_kommando(Toolbar1_knappar[nr], menyns_kommando(meny));
    // Button 4 is missing from the pairs because it switches the selection and runs no menu entry.
    for (auto [nr, meny] : knapp_meny2)
        kommandoknapp::följ_kommando(Toolbar2_knappar[nr], menyns_kommando(meny));
    // The backup button opens the backup menu; it waits with the menu's first entry.
    kommandoknapp::följ_kommando(Toolbar1_knappar[2], kommando::visa_säkerhetskopiering.namnet());
}

// ---------------------------------------------------------------------------
// Clicks

void Verktygsrader::Toolbar1_ButtonClick(int knapp)
{
    // Goes through the menu action, so a toolbar click does what the menu entry does. An entry
    // that is missing or disabled makes the click do nothing.
    auto kör = [this](const char* namn) {
        QAction* a = m_f.meny(QString::fromUtf8(namn));
        if (a && a->isEnabled())
            tyst([a] { a->trigger(); });
    };
    Huvudmenyer& menyer = m_f.del<Huvudmenyer>();
    switch (knapp) {
    case 1: kör("mnuändrafilmlista"); break;
    case 2: tyst([&menyer] { menyer.visa_backupmenyn(); }); break;
    case 3: kör("mnuexport"); break;
    case 5: tyst([&menyer] { menyer.mnuupdate_Click(); }); break;
    case 6: kör("mnustatistik"); break;
    case 7: tyst([&menyer] { menyer.mnukolumnordning_spara_Click(); }); break;
    case 9: kör("mnupersoner"); break;
    case 10: kör("mnuvisabilderperson"); break;
    case 12: kör("mnuvisabildlista"); break;
    case 13: kör("mnunotes"); break;
    case 14: kör("mnufilmtips"); break;
    case 15: kör("mnuhoppatillfilm"); break;
    case 16: kör("mnuhoppatillfilm_nästa"); break;
    case 18: kör("mnuvisabilder"); break;
    case 19: kör("mnulånautkassett"); break;
    case 20:
        // The lookup popup of the selected film, or the search window.
        if (Toolbar1_knappar[20]->isEnabled())
            tyst([this, &menyer] {
                // The popup is built for the row's film, so it is used only when the detailed film
                // list is ticked; otherwise the search window opens directly.
                if (menyer.bocka(QStringLiteral("mnufilmlista_detaljerad")))
                    m_f.del<Uppslagsmenyer>().imdb_länkmeny();
                else
                    m_f.del<Uppslagsmenyer>().mnuimdb_Click();
            });
        break;
    case 22: kör("mnutips"); break;
    case 23: kör("mnuom"); break;
    case 25:
        tyst([this, &menyer] {
            // The second row of controls under the toolbar, shown or hidden. The
            // row's drop-downs are shown before the layout places the quick
            // search, so that it keeps clear of the rightmost one; in the half
            // state the layout hides the quick search itself.
            const bool full = Toolbar1_knapp25_tag == u"halv";
            Toolbar1_knapp25_tag = full ? QStringLiteral("full") : QStringLiteral("halv");
            combofilmlista->setVisible(full);
            // The optional drop-downs come back only if their menu entries are ticked, so a choice
            // made in the half state takes effect here.
            comboladda_sökning->setVisible(full && menyer.bocka(QStringLiteral("mnuvisa_sökfält")));
            combokolumnval->setVisible(full && menyer.bocka(QStringLiteral("mnuvisa_kolumnval")));
            Q_EMIT knapprad_vaxlad(full);
            Toolbar1_knappar[25]->setIcon(frmikoner::bild(full ? QStringLiteral("piluppner") : QStringLiteral("pilnerner")));
        });
        break;
    default: break;  // separators
    }
}

void Verktygsrader::Toolbar2_ButtonClick(int knapp)
{
    auto kör = [this](const char* namn) {
        if (QAction* a = m_f.meny(QString::fromUtf8(namn)); a && a->isEnabled())
            a->trigger();
    };
    switch (knapp) {
    case 1: kör("mnuny"); break;
    case 2: kör("mnuedit"); break;
    case 3: kör("mnusök"); break;
    case 4:
        // The selection switch: the list view turns it and reloads; the button
        // and the status bar follow the switch.
        filmlistvy().urval_växla(Toolbar2_knappar[4]->isChecked());
        break;
    case 5: kör("mnuradera"); break;
    default: break;
    }
}

void Verktygsrader::chkurval_Click()
{
    // The button takes over the box's state first, because case 4 reads the button. setChecked()
    // does not emit triggered, so the switch runs once.
    Toolbar2_knappar[4]->setChecked(chkurval->isChecked());
    Toolbar2_ButtonClick(4);
}

// Runs on each status bar change from the list data and overwrites both controls with the stored
// switch. setChecked() emits neither clicked nor triggered, so nothing is sent back to the list
// view from here.
void Verktygsrader::följ_urvalet()
{
    const auto& d = app().del<Filmlistdata>();
    chkurval->setChecked(d.chkurval != 0);
    Toolbar2_knappar[4]->setChecked(d.chkurval != 0);
    // The selection off: no saved search is chosen any more.
    if (d.chkurval == 0 && comboladda_sökning->currentIndex() != -1)
        comboladda_sökning->setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------
// The menus' switches of the toolbars

void Verktygsrader::mnutoolbarcaption_Click()
{
    Huvudmenyer& menyer = m_f.del<Huvudmenyer>();
    menyer.sätt_bock(QStringLiteral("mnutoolbarcaption"), !menyer.bocka(QStringLiteral("mnutoolbarcaption")));
    inställningar().sätt_toolbarcaption(menyer.bocka(QStringLiteral("mnutoolbarcaption")));
    bool text = false;
    for (int i = 1; i <= 5; ++i) {
        QAction* a = Toolbar2_knappar[i];
        // The caption is kept in the action's data, so it survives while the text is empty. "Ny"
        // goes to empty, and the next call finds it here again.
        const QString tag = a->data().toString();
        // The caption is the icon text (an action's text falls back on it when empty).
        const QString rubrik = a->iconText() == tag ? QString() : tag;
        a->setText(rubrik);
        a->setIconText(rubrik);
        // One button with a caption is enough to give the whole toolbar the text style.
        text = text || !rubrik.isEmpty();
    }
    Toolbar2->setToolButtonStyle(text ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // Sent after the style has changed, so that a listener measuring the toolbar gets its new
    // size.
    Q_EMIT volymknappar_andrade();
}

void Verktygsrader::följ_sparade_sökningar()
{
    // Hands the owner of the saved searches two callbacks: one replaces the whole list, the other
    // removes a single row.
    auto följ = [this] {
        app().kommandon().kör(
            kommando::följ_sparade_sökningar, this,
            [this](const QStringList& namn) {
                const QSignalBlocker b(comboladda_sökning);
                comboladda_sökning->clear();
                // With the names A and B the drop-down holds an empty entry at 0, A at 1 and B at
                // 2. Without names it stays entirely empty.
                if (!namn.isEmpty()) {
                    comboladda_sökning->addItem(QString());
                    comboladda_sökning->addItems(namn);
                }
                comboladda_sökning->setCurrentIndex(-1);
            },
            [this](int rad) {
                // Behind the empty entry.
                const int index = rad + 1;
                // Also covers a row the drop-down does not hold. With two names count() is 3, so
                // rad 1 removes index 2 and rad 2 is ignored.
                if (rad < 0 || index >= comboladda_sökning->count())
                    return;
                // Removing the chosen entry moves the current index, which would otherwise start a
                // search.
                const QSignalBlocker b(comboladda_sökning);
                comboladda_sökning->removeItem(index);
            });
    };
    Kommandon& k = app().kommandon();
    // The owner may register before or after this toolbar is connected. If it is there already, it
    // is followed at once; otherwise the registration signal is awaited.
    if (k.finns(kommando::följ_sparade_sökningar)) {
        följ();
        return;
    }
    // Followed once: a second connection would remove a deleted entry twice.
    auto väntan = std::make_shared<QMetaObject::Connection>();
    *väntan = connect(&k, &Kommandon::registrerat, this, [följ, väntan](const QString& namn) {
        if (namn != kommando::följ_sparade_sökningar.namnet())
            return;
        QObject::disconnect(*väntan);
        följ();
    });
}

void Verktygsrader::mnuvisa_sökfält_Click()
{
    // The saved searches fill the drop-down the first time it is shown.
    if (comboladda_sökning->count() == 0 && app().kommandon().finns(kommando::sparade_sökningar)) {
        // The layout is the same as in följ_sparade_sökningar(), with the empty entry first,
        // because removal there counts on rad + 1. Blocking keeps the fill from starting a search.
        const QSignalBlocker b(comboladda_sökning);
        comboladda_sökning->addItem(QString());
        comboladda_sökning->addItems(app().kommandon().kör(kommando::sparade_sökningar));
        comboladda_sökning->setCurrentIndex(-1);
    }
    Huvudmenyer& menyer = m_f.del<Huvudmenyer>();
    // på is the new state, the opposite of the present tick; the tick, the saved setting and the
    // drop-down all take it.
    const bool på = !menyer.bocka(QStringLiteral("mnuvisa_sökfält"));
    menyer.sätt_bock(QStringLiteral("mnuvisa_sökfält"), på);
    inställningar().sätt_visa_sökfält(på);
    // The row under the toolbar shows it; in the half state it waits there.
    comboladda_sökning->setVisible(på && hel());
    Q_EMIT faltrad_andrad();
}

void Verktygsrader::mnuvisa_kolumnval_Click()
{
    Huvudmenyer& menyer = m_f.del<Huvudmenyer>();
    const bool på = !menyer.bocka(QStringLiteral("mnuvisa_kolumnval"));
    menyer.sätt_bock(QStringLiteral("mnuvisa_kolumnval"), på);
    inställningar().sätt_visa_kolumnval(på);
    // In the half state only the tick and the setting change. Button 25 reads the tick when the
    // row is shown again.
    combokolumnval->setVisible(på && hel());
    Q_EMIT faltrad_andrad();
}

void Verktygsrader::tillämpa_knapprad(const QString& flaggor)
{
    const auto delar = knapprad::delar(flaggor);
    for (int i = 1; i <= 25; ++i) {
        bool synlig = true;
        // Flag i - 1 belongs to button i, separators included. A button is hidden only by a flag
        // that is present and false: with the three flags 1, 1, 0, button 3 is hidden and 4 to 25
        // stay visible.
        if (i - 1 < delar.size() && delar[i - 1].has_value())
            synlig = *delar[i - 1];
        Toolbar1_knappar[i]->setVisible(synlig);
    }
}

void Verktygsrader::fyll_combofilmlista()
{
    auto& m = filmlistor::mängd();
    // Filling the box must not look like a choice of another list, so its signals are held back
    // until the current list is selected.
    const QSignalBlocker b(combofilmlista);
    combofilmlista->clear();
    combofilmlista->addItems(m.namn);
    combofilmlista->setCurrentIndex(m.index_för(filmlistor::aktuellt_namn()));
}

// Reads the drop-down itself, so the names and their order are those of its last fill.
QStringList Verktygsrader::filmlistor() const
{
    QStringList listor;
    for (int i = 0; i < combofilmlista->count(); ++i)
        listor << combofilmlista->itemText(i);
    return listor;
}
