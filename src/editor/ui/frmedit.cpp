// The editor window: construction, the pages' state, closing, the window
// position and the menus.
#include "frmedit.h"

#include "bildflik.h"
#include "filmsida.h"
#include "lankflik.h"
#include "personflik.h"
#include "utlaningsflik.h"
#include "volymsida.h"

#include "core/installningar.h"
#include "core/installningspost.h"
#include "core/app.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/kommandon.h"
#include "core/postfil.h"
#include "core/textfil.h"
#include "core/ui/fonster.h"
#include "core/ui/kommandoknapp.h"
#include "core/ui/openfile.h"
#include "editor/bandtid.h"
#include "editor/redigerartext.h"
#include "editor/textregler.h"
#include "editor/volymnummer.h"
#include "listview/ui/frmkassettnr.h"
#include "core/meddelanden.h"
#include "platform/twips.h"
#include "valuelists/datafalt.h"
#include "valuelists/ui/frmsetup_datafalt.h"
#include "valuelists/vardelistor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Two whole numbers in twips, the window's top and then its left, in the program's folder.
const QString k_positionsfil = QStringLiteral("edit_position.ini");

} // namespace

// The order of the steps counts: the controls must exist before the binding, the tool bar and the
// menus refer to them, and the lists get their entries before koppla_fält() and the extensions
// hook in.
frmedit::frmedit() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmedit"));
    setModal(true);
    bygg_kontroller();
    // The binding asks for the film index through a function at each use, so it follows
    // aktuell_film as the user turns pages.
    m_bindning = new Postbindning(
        this, [this] { return aktuell_film; }, [this] { markera_volym(); }, [this] { markera_film(); });
    bygg_verktygsrad();
    bygg_menyer();

    // Commands whose windows come with later parts of the program: they stay
    // disabled until those parts wire them.
    for (QObject* o : std::initializer_list<QObject*>{
             m_film->Command3, m_personer->Command19, m_personer->cmdläggtillnamn, m_personer->cmdläggtillnamn_auto,
             m_personer->cmdpersbilder, m_film->cmdfilmlänk, m_film->cmdfilmlänkedit, m_film->cmdfilmlänkradera,
             m_bilder->cmdhämtabild[0], m_bilder->cmdhämtabild[1], m_bilder->cmdhämtabild[2], m_bilder->Command8,
             m_bilder->cmdvisabilder, m_länkar->cmdlänkar_läggtill, m_länkar->cmdlänkar_öppna,
             m_länkar->cmdlänk_ändra, m_länkar->cmdlänk_tabort, m_länkar->cmdlänk_hämta, m_sidval->cmdtabort,
             m_menyer.mnukopieraspecial, m_menyer.mnuklistrainspecial, m_menyer.mnutabortluckor,
             m_menyer.mnufilmordning, m_menyer.mnutabort})
        m_väntande.insert(o);
    // Disabled directly, because sätt_aktiv() leaves anything in m_väntande alone. The set holds
    // plain QObjects, as some of its members are buttons and some menu actions.
    for (QObject* o : std::as_const(m_väntande)) {
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(false);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(false);
    }
    m_anteckningar = {m_volym->txtfilmövrigt, m_film->txtövrigt, m_film->txtövrigt2};

    m_utlåning->ladda_lånare();

    // Today's date in both forms, taken once.
    const QDate idag = QDate::currentDate();
    // The two forms of 5 March 2024 would be 2024-03-05 and 2024.03.05.
    for (QComboBox* c : {m_film->txtköpdatum, m_film->txtseddatum})
        c->addItems({idag.toString(QStringLiteral("yyyy-MM-dd")), idag.toString(QStringLiteral("yyyy.MM.dd"))});
    // Adding entries to an empty box puts the first one in its edit field; without this a film
    // would seem bought and seen today.
    for (QComboBox* c : {m_film->txtköpdatum, m_film->txtseddatum})
        c->setEditText(QString());

    // Entry i stands at index i - 1, so index 0 below means one film.
    for (int i = 1; i <= k_max_filmer; ++i)
        m_volym->combofilmantal->addItem(QString::number(i));
    m_volym->combofilmantal->setCurrentIndex(0);
    // Tab 5 is "Handling" in the order Filmsida adds its tabs.
    m_film->SSTab_film->setCurrentIndex(5);
    // The empty entry must stay at index 2, the number Filmsida::bind() takes for no speed.
    m_film->combohastighet->addItems({QStringLiteral("SP"), QStringLiteral("LP"), QString()});
    m_film->combohastighet->setCurrentIndex(-1);
    // The general page is entry 0, so the film entries below get an index equal to their film
    // number; välj_sida() uses the same numbers.
    m_sidval->combofilmnr->addItem(editor::k_generell_info);
    for (int n = 1; n <= k_max_filmer; ++n)
        m_sidval->combofilmnr->addItem(QString::number(n) + QStringLiteral(" - "));
    m_sidval->combofilmnr->setCurrentIndex(0);
    update_kategorier();
    m_film->combobetyg->setCurrentIndex(-1);
    tillämpa_datafält();

    // The boxes above are filled by now, so filling them cannot reach a handler connected here.
    koppla_fält();
    koppla_tangenter();
    koppla_tillägg();
    bygg_imdbmeny();

    // The data-field settings and the value lists in effect follow at once.
    Datafalt& d = app().del<Datafalt>();
    // With the window as context, these connections end when it is destroyed, though the settings
    // live on.
    connect(&d, &Datafalt::titel_andrad, this, [this](int n) { datafält_titel(n); });
    connect(&d, &Datafalt::faltflagga_andrad, this, [this](int k) { datafält_fältflagga(k); });
    connect(&d, &Datafalt::elementflagga_andrad, this, [this](int k) { datafält_elementflagga(k); });
    connect(&värdelistor(), &Vardelistor::listor_andrade, this, [this] { update_kategorier(); });

    // Size comes before place: centring needs the final size. ladda_fönsterposition() then moves
    // the window to its stored place if there is one.
    adjustSize();
    Module1::centrera_fönster(this);
    ladda_fönsterposition();
    setWindowTitle(QString());
    // The value-list keys, completion, links, film order and copies hook in here.
    app().kommandon().kör(kommando::koppla_redigerartillägg, static_cast<QObject*>(this));
}

frmedit::~frmedit()
{
    // The filter sits on the whole application, so it is taken off there before the window is
    // gone.
    if (m_filter_installerat)
        qApp->removeEventFilter(this);
}

// The window owns no record of its own: each call gives the application's current one.
volympost& frmedit::post() const { return app().aktuell_volympost; }

// An index outside the films is brought to the nearest valid one, so the write stays within the
// array. Any value but 0 counts as changed in ändrad().
void frmedit::markera_film() { film_ändrad[size_t(qBound(0, aktuell_film, k_max_filmer - 1))] = -1; }

bool frmedit::ändrad() const
{
    if (volym_ändrad != 0)
        return true;
    for (int f : film_ändrad)
        if (f != 0)
            return true;
    return false;
}

void frmedit::rensa_ändringar()
{
    volym_ändrad = 0;
    film_ändrad.fill(0);
}

// The source is kept in the controls themselves: från_huvudlistan() and filmlistmapp() read it
// back from the radio button and the label.
void frmedit::sätt_källa(bool från_huvudlistan, const QString& filmlistmapp)
{
    (från_huvudlistan ? optmain : optsök)->setChecked(true);
    lblsök_sökväg->setText(filmlistmapp);
}

bool frmedit::från_huvudlistan() const { return optmain->isChecked(); }

QString frmedit::filmlistmapp() const { return lblsök_sökväg->text(); }

// A label without a number in it gives 0.
int frmedit::öppnat_nummer() const { return lblkassettnr->text().toInt(); }

int frmedit::visad_sida() const { return m_sidval->combofilmnr->currentIndex(); }

void frmedit::släpp_väntande(QObject* o)
{
    // Taken out of the set first, so that sätt_aktiv() works on it from now on.
    m_väntande.remove(o);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(true);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(true);
}

void frmedit::visa_posten_igen()
{
    {
        // Renaming the entry now shown can signal a changed text. The blocker ends with this
        // block, so välj_sida() below runs with signals on.
        const QSignalBlocker tyst(m_sidval->combofilmnr);
        // Entry n belongs to film[n - 1]; entry 0, the general page, keeps its text.
        for (int n = 1; n <= k_max_filmer && n < m_sidval->combofilmnr->count(); ++n)
            m_sidval->combofilmnr->setItemText(n, editor::sidtext_vid_öppning(n, post().film[size_t(n - 1)]));
    }
    visa_filmknappar();
    välj_sida(m_sidval->combofilmnr->currentIndex());
}

void frmedit::sätt_aktiv(QWidget* w, bool på)
{
    // A waiting command stays disabled whatever is asked, until släpp_väntande() lets it go.
    if (w && !m_väntande.contains(w))
        w->setEnabled(på);
}

void frmedit::sätt_aktiv(QAction* a, bool på)
{
    if (a && !m_väntande.contains(a))
        a->setEnabled(på);
}

// ---------------------------------------------------------------------------
// Closing

void frmedit::stäng()
{
    aktiverad = false;
    // The marks are cleared before done(), so a close event that comes after it finds nothing
    // changed and asks no question.
    rensa_ändringar();
    setWindowTitle(QString());
    done(QDialog::Rejected);
}

// Leaves without asking; unsaved changes are dropped. The question belongs to closeEvent().
void frmedit::mnuavbryt_Click() { stäng(); }

// QDialog calls this for the Esc key, which therefore does the same as the cancel command.
void frmedit::reject() { mnuavbryt_Click(); }

void frmedit::closeEvent(QCloseEvent* e)
{
    // A window that is already hidden has no place to store and nothing to ask.
    if (!isVisible()) {
        e->accept();
        return;
    }
    // Stored before the question, so the place is kept even when a failed save holds the window
    // open.
    spara_fönsterposition();
    if (ändrad()) {
        const ui::Svar svar = app().meddelanden().msgbox(
            QStringLiteral("Informationen på volymen är ändrad.\nVill du spara nu?"), ui::Knappar::JaNej,
            ui::Ikon::Fråga, QStringLiteral("Spara ändringar?"));
        // A save that did not write keeps the editor open with its changes.
        if (svar == ui::Svar::Ja && !mnuspara_Click()) {
            e->ignore();
            return;
        }
    }
    // Reached with no changes, after a save that wrote, or on a no, where the changes are dropped.
    stäng();
    e->accept();
}

// ---------------------------------------------------------------------------
// Window position

void frmedit::ladda_fönsterposition()
{
    const QString fil = app().programmapp + k_positionsfil;
    if (!QFileInfo::exists(fil)) {
        Module1::centrera_fönster(this);
        return;
    }
    try {
        Postläsare in = Postläsare::från_fil(fil);
        // Read as wide as written: a window left on a second screen lies beyond
        // what 16 bits of twips can hold, and must open there again; a place no
        // screen has any more is brought onto the nearest one.
        const qint32 topp = in.läs_int32();
        // Must come after topp, in the file's order. As separate statements the two reads keep
        // that order, which arguments of one call would not.
        const qint32 vänster = in.läs_int32();
        Module1::placera_fönster(this, QPoint(twips::till_pixlar(vänster), twips::till_pixlar(topp)));
    } catch (const Fel&) {
        // A file too short or unreadable ends here, and the window opens centred as if there were
        // none.
        Module1::centrera_fönster(this);
    }
}

void frmedit::spara_fönsterposition()
{
    const QString fil = app().programmapp + k_positionsfil;
    try {
        Postskrivare ut;
        // Top first, then left, as ladda_fönsterposition() reads them. At 15 twips to the pixel, a
        // top of 100 is written as 1500.
        ut.heltal(qRound(twips::från_pixlar(pos().y()))).heltal(qRound(twips::från_pixlar(pos().x())));
        ut.spara(fil);
        // Runs only when spara() did not throw, so a failed write is not copied over the backup.
        Module1::kopiera_till_backup(fil);
    } catch (const Fel&) {
        // The previous file stays.
    }
}

// ---------------------------------------------------------------------------
// Menus

void frmedit::Toolbar1_ButtonClick(int position)
{
    // The numbers are places on the tool bar. Those without a case, such as 3, 6 and 8, do
    // nothing, and moving a button means changing its number here.
    switch (position) {
    case 1: mnugenerellt_Click(); break;
    case 2: mnufilminfo_Click(); break;
    case 4: mnusparastäng_Click(); break;
    case 5: mnuavbryt_Click(); break;
    case 7: mnuspara_Click(); break;
    case 9: föregående_nästa(0); break;
    case 10: föregående_nästa(1); break;
    default: break;
    }
}

void frmedit::mnugenerellt_Click() { välj_sida(0); }

void frmedit::mnufilminfo_Click()
{
    // Page 0 is the general page, so 0 stands for no film page visited yet, and film 1 is shown.
    if (senaste_filmsida == 0)
        senaste_filmsida = 1;
    välj_sida(senaste_filmsida);
}

void frmedit::mnudatafält_Click()
{
    // A reference to the shared settings: the switch below takes effect for the whole program, not
    // just this window.
    Datafalt& d = app().del<Datafalt>();
    d.på = !d.på;
    m_menyer.mnudatafält->setChecked(d.på);
    // Comes last, so the fields are loaded with the new state of the switch.
    valuelists::ladda_datafält();
}

void frmedit::mnuredigera_datafält_Click() { valuelists::visa_datafältfönstret(); }

void frmedit::mnuhjälp2_Click() { openfile::visa_hjälp(QStringLiteral("Filmfönstret - Generellt")); }

namespace {
// Turns one setting over, chosen by pointer to member so that all the menu entries below share it.
// Only 1 counts as on: 1 becomes 0, while 0 or any other value becomes 1.
void växla(qint16 inställningspost::*inställning, QAction* meny)
{
    const qint16 ny = app().inställningar.*inställning == 1 ? 0 : 1;
    inställningar().sätt(inställning, ny);
    // The tick is set from the new value and not turned over, so menu and setting agree even if
    // the action has already changed its own tick.
    meny->setChecked(ny == 1);
}
} // namespace

void frmedit::mnuinledversal_Click() { växla(&inställningspost::inledande_versal, m_menyer.mnuinledversal); }
void frmedit::mnustorbokstav_Click() { växla(&inställningspost::storbokstav, m_menyer.mnustorbokstav); }
void frmedit::mnuautocomplete_Click() { växla(&inställningspost::autocomplete, m_menyer.mnuautocomplete); }
void frmedit::mnuautosparanamn_Click() { växla(&inställningspost::edit_autosparanamn, m_menyer.mnuautosparanamn); }
void frmedit::mnuautouppdateranamn_Click()
{
    växla(&inställningspost::edit_autouppdateranamn, m_menyer.mnuautouppdateranamn);
}
