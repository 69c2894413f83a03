/*
 * Runs the window where the user keeps lists of persons, each list a folder and each person a file
 * in it. Choosing a list sets aktuell_personlistmapp and goes through hämta_namn to fyll_listan,
 * which fills the rows and ends in editera_namn, where the marked row's file is read into the
 * fields. Saving goes from mnusave_Click to skriv_person, by way of the shared aktuell_personpost.
 * The flag person_ändrad tells of unsaved changes, which autospara settles before another person
 * or list takes the fields. The m_visad members name the person shown, who need not be the marked
 * one.
 */
#include "frmpersoner.h"
#include "frmpersoner_add.h"
#include "core/listtext.h"
#include "core/kommandon.h"
#include "core/ui/eliderande.h"
#include "core/ui/kommandoknapp.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/skrivbord.h"
#include "core/text.h"
#include "core/timglas.h"
#include "core/ui/bildruta.h"
#include "core/ui/filmlista_egenskaper.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "editor/ui/frmedit.h"
#include "editor/ui/personflik.h"
#include "persons/bildanvandning.h"
#include "persons/personfalt.h"
#include "persons/personpost.h"
#include "core/meddelanden.h"
#include "core/namnregler.h"
#include "settings/ui/listutseende_ui.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

using namespace persons;

namespace {

const QString k_rubrik = QStringLiteral("Personer");
// Timer1_Timer both looks for this text in the title and appends it, so the two must use the same
// constant.
const QString k_ändrad = QStringLiteral("(ändrad)");
// The plain tab titles. markera_flikar builds a marked title from these and not from the tab's
// present text, so the stars do not pile up.
const std::array<QString, 3> k_flikar = {QStringLiteral("Anteckningar"), QStringLiteral("Länkar"), QStringLiteral("Meriter")};
const QString k_klicka_för_bild = QStringLiteral("Klicka för att hämta bild");
const QString k_länk_citat = QStringLiteral("Länken får inte innehålla citattecken!");

// The editor credit fields the send menu serves, by data-field number, in menu order.
struct Skickapost { const char* namn; int datafält; };
constexpr Skickapost k_skicka[] = {
    {"mnusend_medverkande", 16}, {"mnusend_regissör", 17}, {"mnusend_manus", 18},  {"mnusend_musik", 19},
    {"mnusend_producent", 40},   {"mnusend_historia", 51}, {"mnusend_klippare", 52}};

// The one record of which window exists. A QPointer turns null by itself when its object is
// destroyed, so instans() and skapad() do not see a dangling pointer.
QPointer<frmpersoner>& fönstret()
{
    static QPointer<frmpersoner> f;
    return f;
}

// The person window is one of the program's kept windows; the application object
// owns it so that the end of the run destroys it with the others.
struct Personfönster {
    std::unique_ptr<frmpersoner> f;
};

void meddela_fel(const Fel& fel, const QString& meddelande, const QString& plats)
{
    Module1::visa_felmeddelande(fel, meddelande, plats);
}

} // namespace

// ---------------------------------------------------------------------------
// Life

frmpersoner& frmpersoner::instans()
{
    // The constructor registers the window in fönstret(), so the pointer is set once make_unique
    // returns and can be dereferenced below. A window that has been destroyed leaves it null, and
    // the next call makes a new one.
    if (!fönstret()) {
        auto& ägare = app().del<Personfönster>();
        ägare.f = std::make_unique<frmpersoner>();
    }
    return *fönstret();
}

// Null while no window exists. Unlike instans() it creates nothing, so a caller can ask about the
// window without bringing it to life.
frmpersoner* frmpersoner::skapad() { return fönstret().data(); }

frmpersoner::frmpersoner(QWidget* parent) : QDialog(parent)
{
    // Registered before anything else, so that a call to instans() made while the controls are
    // being built finds this object and does not start on a second window.
    fönstret() = this;
    setObjectName(QStringLiteral("frmpersoner"));
    setWindowTitle(k_rubrik);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QApplication::windowIcon());
    // The order matters: bind_kommandon looks up menu entries and toolbar buttons that must exist
    // by then, and Form_Load fills the controls and may already show a person.
    bygg_kontroller();
    bygg_menyer();
    bind_kommandon();
    Form_Load();
}

frmpersoner::~frmpersoner()
{
    // Only the registered window clears the record, so the end of some other instance leaves it
    // alone. Doing it here, before the base classes are torn down, keeps skapad() from handing out
    // a half-destroyed window.
    if (fönstret() == this)
        fönstret() = nullptr;
}

void frmpersoner::visa(QWidget* ägare)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An owner without a native window has no handle to be transient for, and is then passed over.
    if (ägare && ägare->window()->windowHandle()) {
        // A top-level widget has no windowHandle() until its native window exists. Asking for
        // winId() creates that window, so the next line also works before the first show().
        winId();
        windowHandle()->setTransientParent(ägare->window()->windowHandle());
    }
    show();
    raise();
    activateWindow();
    // Called directly as well as from changeEvent, because a window that is already active gets no
    // activation event and would otherwise skip the check for new files.
    Form_Activate();
    QApplication::restoreOverrideCursor();
}

void frmpersoner::visa_med_skickapanel(QWidget* ägare)
{
    if (ägare && ägare->window()->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(ägare->window()->windowHandle());
    }
    // An enabled box is also what eventFilter tests before it opens the send menu on a right
    // click. Form_Unload clears and disables the box again, so the panel lasts for one showing.
    chkskickanamn->setEnabled(true);
    chkskickanamn->setChecked(true);
    chkskickanamn_Click();
    Form_Activate();
    app().meddelanden().kör_modalt(*this);
}

void frmpersoner::Form_Load()
{
    try {
        Module1::centrera_fönster(this);
        SSTab1->setCurrentIndex(2);
        skapa_persmapp();
        // Files lying directly in the top folder belong to no list. They are moved into a folder
        // of their own before ladda_personlistor runs, so that the new folder is among the lists
        // it reads.
        if (!QDir(persmapp()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
            flytta_standardmapp();
        ladda_personlistor();
        // ladda_personlistor leaves the index at -1 and its signal blocker has ended, so going to
        // 0 is a real change that is signalled and opens the first list.
        if (combopersonlista->count() > 0)
            combopersonlista->setCurrentIndex(0);
    } catch (const Fel& fel) {
        meddela_fel(fel, QStringLiteral("Ett fel uppstod under inladdning av personfönstret."),
                    QStringLiteral("Personfönstret, load"));
        return;
    }
    // Filling the country list is no change of the person shown.
    const int ändrad = person_ändrad;
    try {
        const auto& beskrivningar = värdelistbeskrivningar();
        for (int i = 0; i < k_antal_värdelistor; ++i)
            if (qstrcmp(beskrivningar[i].listruta, "listland") == 0) {
                const QSignalBlocker tyst(txtland);
                // Clearing the box empties its edit text too, so the text is carried over. It may
                // be a country that is not among the values of the list.
                const QString text = txtland->currentText();
                txtland->clear();
                txtland->addItems(värdelistor().listor[i].värden());
                txtland->setEditText(text);
            }
    } catch (...) {
    }
    person_ändrad = ändrad;
    listview_bakgrund();
}

// Reached from activation events, from both ways of showing the window and from the delayed call
// in autospara, so everything here must bear being repeated. Exceptions stop here, since an event
// handler must not let them out into Qt.
void frmpersoner::Form_Activate()
{
    // A question asked here gives the focus back to the window when it closes;
    // that activation does not run this again.
    if (m_aktiveras)
        return;
    const QScopedValueRollback vakt(m_aktiveras, true);
    try {
        // Ticks once a second while the window is in use, to keep the change mark in the title
        // current. Starting a running timer only restarts it, and Form_Unload stops it.
        Timer1->start(1000);
        anpassa_kolumner();
        if (combopersonlista->currentIndex() < 0 && combopersonlista->count() > 0)
            combopersonlista->setCurrentIndex(0);
        // Persons added meanwhile by other windows appear. The rows of a fill
        // under way are not yet the folder's: they are compared once it has ended.
        m_fyllning.efteråt([this] { fyll_om_filerna_ändrats(); });
        for (const Skickapost& s : k_skicka)
            elidering::sätt_titelpost(menypost(QString::fromUtf8(s.namn)), QStringLiteral("Skicka till "),
                                      fälttitel(s.datafält), QStringLiteral("-fältet"));
    } catch (...) {
    }
}

void frmpersoner::fyll_om_filerna_ändrats()
{
    // The person shown is offered for saving first, and stays when it cannot be
    // saved.
    try {
        // Row and file counts are compared, not names: 12 files against 11 rows means a refill.
        // That holds only in the view of all persons, as the other views may leave files out.
        // autospara stands last so that its question is asked only when a refill is really needed.
        if (!aktuell_personlistmapp.isEmpty() && m_visning == Visning::Alla
            && personfiler(aktuell_personlistmapp).size() != ListView1->topLevelItemCount() && autospara())
            hämta_namn();
    } catch (...) {
    }
}

void frmpersoner::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The same event type also comes when the window loses activation, which must not set off the
    // check.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmpersoner::closeEvent(QCloseEvent* e)
{
    // A hidden window has nothing to save or put away, so Qt may close it in its own way, for
    // instance when the program ends.
    if (!isVisible()) {
        QDialog::closeEvent(e);
        return;
    }
    // The close is refused and Form_Unload hides the window in its place. The object lives on and
    // is shown again by the next visa().
    e->ignore();
    Form_Unload();
}

void frmpersoner::reject()
{
    // Esc closes the window as its close box does: it hides.
    if (isVisible())
        Form_Unload();
}

void frmpersoner::Form_Unload()
{
    if (person_ändrad == 1)
        autospara();
    Timer1->stop();
    // Modality is read before it is reset below. A modal showing must end through done(), which
    // leaves the modal loop and hides the window; plain hiding is enough for a modeless one.
    const bool modal = isModal();
    if (modal)
        done(QDialog::Rejected);
    else
        hide();
    // Reset so that the next visa() shows the window modeless even if this showing was modal.
    setModal(false);
    Module4::töm_personpost();
    // Unchecking alone is not relied on to hide the panel; the handler is called right after, as
    // in visa_med_skickapanel.
    chkskickanamn->setChecked(false);
    chkskickanamn_Click();
    chkskickanamn->setEnabled(false);
    // The window it was shown over gets the focus back.
    if (QWindow* ägare = windowHandle() ? windowHandle()->transientParent() : nullptr)
        ägare->requestActivate();
}

// ---------------------------------------------------------------------------
// Person lists

void frmpersoner::ladda_personlistor()
{
    // The list is filled in silence, because every index change on the way would otherwise count
    // as the user choosing a list.
    const QSignalBlocker tyst(combopersonlista);
    combopersonlista->clear();
    combopersonlista->setCurrentIndex(-1);
    try {
        combopersonlista->addItems(personlistnamn());
        // Qt makes the first item added to an empty box the current one. Going back to -1 makes a
        // later setCurrentIndex(0) a change that gives a signal.
        combopersonlista->setCurrentIndex(-1);
    } catch (...) {
    }
    // With no list at all a standard list is made. Its name is added even when the folder could
    // not be created, so the box has at least one entry after this method.
    if (combopersonlista->count() == 0) {
        try {
            skapa_standardlista();
        } catch (...) {
        }
        combopersonlista->addItem(k_standardlista);
        combopersonlista->setCurrentIndex(-1);
    }
}

void frmpersoner::flytta_standardmapp()
{
    try {
        // The qualification is needed: without it the member function would call itself. A failure
        // is reported here and not passed on, so Form_Load still goes on to read the lists.
        persons::flytta_standardmapp();
    } catch (const Fel& fel) {
        meddela_fel(fel,
                    QStringLiteral("Ett fel uppstod då filerna i Standard skulle flyttas till en egen undermapp i "
                                   "''Pers''-mappen.\nDu kan själv flytta på filerna om detta problem upprepas, genom "
                                   "att leta upp programmets mapp (")
                        + app().programmapp
                        + QStringLiteral("), öppna undermappen ''Pers'' och flytta filerna i denna mapp till en "
                                         "egen, ny, undermapp med valfritt namn."),
                    QStringLiteral("Personfönstret, flytta standardmapp"));
    }
}

void frmpersoner::combopersonlista_Click()
{
    if (combopersonlista->currentIndex() < 0)
        return;
    // The box already shows the new list here, while aktuell_personlistmapp still holds the old
    // folder. The save below therefore writes the person where it belongs, and the folder may
    // change only after it.
    const QString namn = combopersonlista->currentText();
    if (!autospara()) {
        // The person could not be saved: stay on its list.
        const QSignalBlocker tyst(combopersonlista);
        // m_öppnad_lista is the list whose persons are in the rows. The box goes back to it in
        // silence, or the way back would start this handler again.
        combopersonlista->setCurrentIndex(combopersonlista->findText(m_öppnad_lista));
        return;
    }
    try {
        töm_personfält();
        // Must be set before hämta_namn, since fyll_listan takes its folder from here.
        // m_öppnad_lista goes with it, as the name to fall back on when a later change of list is
        // refused.
        aktuell_personlistmapp = personlistmapp(namn);
        m_öppnad_lista = namn;
        hämta_namn();
    } catch (const Fel& fel) {
        meddela_fel(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Personfönstret, personlista"));
    }
}

void frmpersoner::mnunypersonlista_Click()
{
    if (!autospara())
        return;
    const QString namn = app().meddelanden().inputbox(
        QStringLiteral("Skriv in namnet på den nya personlistan du vill lägga till:"), QStringLiteral("Ny personlista"));
    // A cancelled box and an empty answer are treated alike: nothing is created.
    if (namn.isEmpty())
        return;
    try {
        switch (ny_personlista(namn)) {
        case Listresultat::Finns:
            app().meddelanden().msgbox(QStringLiteral("Finns redan. Välj annat namn."), ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        case Listresultat::OgiltigtNamn:
            app().meddelanden().msgbox(pröva_namn(namn), ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        case Listresultat::Klar:
            break;
        }
        const QSignalBlocker tyst(combopersonlista);
        // Adding the entry must not switch lists. The choice is read first and put back under the
        // blocker, so the new list opens only when the user picks it.
        const int valt = combopersonlista->currentIndex();
        combopersonlista->addItem(namn);
        combopersonlista->setCurrentIndex(valt);
    } catch (const Fel& fel) {
        meddela_fel(fel, QStringLiteral("Ett fel upstod när personlistan skulle läggas till!"),
                    QStringLiteral("Personfönstret, ny personlista"));
    }
}

void frmpersoner::mnubytnamnpersonlista_Click()
{
    const int index = combopersonlista->currentIndex();
    if (index < 0) {
        app().meddelanden().msgbox(QStringLiteral("Du måste först markera en personlista!"), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // Settled before the rename, while aktuell_personlistmapp still points at a folder that
    // exists. After the rename a save to the old path would have nowhere to go.
    if (!autospara())
        return;
    const QString gammalt = combopersonlista->currentText();
    const QString nytt = app().meddelanden().inputbox(QStringLiteral("Ange det nya namnet för denna personlista."),
                                                      QStringLiteral("Nytt namn"), gammalt);
    if (nytt.isEmpty() || nytt == gammalt)
        return;
    try {
        switch (byt_namn_personlista(gammalt, nytt)) {
        case Listresultat::Finns:
            app().meddelanden().msgbox(QStringLiteral("Det finns redan en personlista med detta namn!"), ui::Knappar::OK,
                                       ui::Ikon::Utrop);
            return;
        case Listresultat::OgiltigtNamn:
            app().meddelanden().msgbox(pröva_namn(nytt), ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        case Listresultat::Klar:
            break;
        }
        {
            const QSignalBlocker tyst(combopersonlista);
            combopersonlista->setItemText(index, nytt);
            // Setting the index it already has would be no change and give no signal. Going to -1
            // in silence and back outside the blocker lets combopersonlista_Click run and take up
            // the path of the renamed folder.
            combopersonlista->setCurrentIndex(-1);
        }
        combopersonlista->setCurrentIndex(index);
    } catch (const Fel& fel) {
        meddela_fel(fel, QStringLiteral("Ett fel uppstod."), QStringLiteral("Personfönstret, byt namn personlista"));
    }
}

void frmpersoner::mnuraderapersonlista_Click()
{
    auto& m = app().meddelanden();
    const int index = combopersonlista->currentIndex();
    if (index < 0) {
        m.msgbox(QStringLiteral("Du måste välja en personlista att radera"), ui::Knappar::OK, ui::Ikon::Utrop,
                 QStringLiteral("Ingen personlista vald"));
        return;
    }
    // One list must remain, and the end of this method leans on that: index 0 still exists after
    // the removal.
    if (combopersonlista->count() <= 1) {
        m.msgbox(QStringLiteral("Du måste alltid ha minst en personlista kvar!"), ui::Knappar::OK, ui::Ikon::Utrop,
                 QStringLiteral("Kan inte radera personlista"));
        return;
    }
    const QString namn = combopersonlista->currentText();
    if (m.msgbox(QStringLiteral("Detta kommer att radera samtliga filer i denna lista, samt radera personlistan:\n\n")
                     + namn + QStringLiteral("\n\nVill du göra detta?"),
                 ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Radera"))
        != ui::Svar::Ja)
        return;
    Timglas t;
    // One run: the trash question may be answered for the rest, or end it.
    const Skrivbord::Omgång omgång;
    // A removal that stops part-way leaves the list showing persons that are
    // gone: it is read again from what is left.
    bool raderat = false;
    // Reads the rows again only if at least one file is gone. When the first removal fails or is
    // declined, the rows and the person shown are still right and stay as they are.
    auto visa_det_som_är_kvar = [&] {
        if (raderat)
            hämta_namn();
    };
    try {
        // The callback is run for the files to remove, and raderat is set after the deletion, so a
        // throw from the first file leaves it false.
        radera_personlista(namn, [&](const QString& fil) {
            openfile::radera_fil(fil);
            raderat = true;
        });
    } catch (const Raderingen_avbruten&) {
        // The hourglass is let go before any message, here and in the branch below, so that it
        // does not hang over a box waiting for an answer.
        t.släpp();
        visa_det_som_är_kvar();
        m.msgbox(QStringLiteral("Raderingen avbröts. Personlistan ''") + namn
                     + QStringLiteral("'' finns kvar med de filer som inte raderades."),
                 ui::Knappar::OK, ui::Ikon::Information);
        return;
    } catch (const Fel& fel) {
        t.släpp();
        visa_det_som_är_kvar();
        const QString nr = QStringLiteral("[") + QString::number(fel.nummer) + QStringLiteral("] - ") + fel.beskrivning;
        if (fel.nummer == Fel::SokvagsAtkomst)
            m.msgbox(QStringLiteral("Radering misslyckades! Kan bero på att mappen du försöker radera innehåller en undermapp.\n"
                                    "Starta Utforskaren och titta efter. Du kan radera mappen manuellt.\n\n")
                         + nr,
                     ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
        else
            m.msgbox(QStringLiteral("Radering misslyckades!\n\n") + nr, ui::Knappar::OK, ui::Ikon::Utrop,
                     QStringLiteral("Felmeddelande"));
        return;
    }
    {
        const QSignalBlocker tyst(combopersonlista);
        combopersonlista->removeItem(index);
        combopersonlista->setCurrentIndex(-1);
    }
    // The deleted person's unsaved changes go with the list.
    töm_personfält();
    aktuell_personlistmapp.clear();
    // The index goes from -1 to 0, which is signalled and opens the first list left. With two
    // lists, one remains at index 0. töm_personfält has set person_ändrad to 0, so autospara in
    // that handler asks nothing about the deleted person.
    combopersonlista->setCurrentIndex(0);
}

void frmpersoner::mnuperslista_egenskaper_Click() { frmfilmlista_egenskaper::visa(this, true); }

void frmpersoner::mnusparaskrivut_Click() { app().kommandon().kör(kommando::exportera_personlista); }

void frmpersoner::mnuhjälpa_Click() { openfile::visa_hjälp(QStringLiteral("Personlistan")); }

// ---------------------------------------------------------------------------
// The list of persons

QString frmpersoner::markerad_fil() const
{
    // Column 0 of a row holds the file name and column 1 the person's name. Column 0 is normally
    // hidden, but its text can still be read. An empty string means that no row is marked.
    const QTreeWidgetItem* r = ListView1->currentItem();
    return r ? r->text(0) : QString();
}

QString frmpersoner::markerat_namn() const
{
    const QTreeWidgetItem* r = ListView1->currentItem();
    return r ? r->text(1) : QString();
}

QTreeWidgetItem* frmpersoner::rad_för_fil(const QString& filnamn) const
{
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->text(0) == filnamn)
            return ListView1->topLevelItem(i);
    return nullptr;
}

QStringList frmpersoner::radnamn() const
{
    // Entry number i belongs to row number i. txtpersonfält_KeyUp depends on this when it uses the
    // position found by snabbsök as a row number.
    QStringList namn;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        namn << ListView1->topLevelItem(i)->text(1);
    return namn;
}

void frmpersoner::välj_rad(QTreeWidgetItem* rad)
{
    // Moves the mark and nothing more; a caller that also wants the person in the fields calls
    // editera_namn afterwards. Null takes the mark away.
    ListView1->setCurrentItem(rad);
    if (rad)
        ListView1->scrollToItem(rad);
}

void frmpersoner::sortera_rader()
{
    // takeChildren detaches the items without destroying them, so pointers to rows stay valid
    // through the sort, but the mark is lost and must be set again. The order goes by file name,
    // not by the name shown, and the stable sort keeps equal rows in their order.
    QList<QTreeWidgetItem*> rader = ListView1->invisibleRootItem()->takeChildren();
    std::stable_sort(rader.begin(), rader.end(),
                     [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return före(a->text(0), b->text(0)); });
    ListView1->addTopLevelItems(rader);
}

void frmpersoner::anpassa_kolumner()
{
    ListView1->resizeColumnToContents(1);
    // Hides the file names each time, so a column shown by mnuvisafilnamn_Click lasts until the
    // next fill or activation.
    ListView1->setColumnHidden(0, true);
}

void frmpersoner::sätt_rubrik()
{
    // Writes the whole title, for example "Personer - 12 st.", and so drops the change mark as
    // well. If the person is still changed, Timer1_Timer puts the mark back at its next tick.
    setWindowTitle(k_rubrik + QStringLiteral(" - ") + QString::number(ListView1->topLevelItemCount()) + QStringLiteral(" st."));
}

void frmpersoner::hämta_namn()
{
    // The fill empties the fields without asking, so callers settle unsaved changes with autospara
    // first, unless the person is being deleted anyway. It goes through m_fyllning because events
    // run during a fill and may ask for another.
    m_fyllning.fyll([this] { fyll_listan(); });
}

void frmpersoner::fyll_listan()
{
    // The folder as it is when the fill starts: a list opened while it reads
    // (events run between the files) is filled after it, from its own folder.
    const QString mapp = aktuell_personlistmapp;
    // A reload of the same list keeps the person shown; only when that person is
    // gone does the first row take its place.
    const QString förra_fil = m_visad_mapp == mapp ? m_visad_fil : QString();
    töm_personfält();
    Module4::töm_personpost();
    QString lista = combopersonlista->currentText();
    Module2::hämta_personbildmapp(lista);
    ListView1->hide();
    ListView1->clear();
    Timglas t;
    // Filled by reference, one file at a time. If reading stops with an error, the rows read so
    // far are kept here, and visa_rader shows them in the error branch too.
    QList<Personrad> rader;
    auto visa_rader = [&] {
        QList<QTreeWidgetItem*> poster;
        poster.reserve(rader.size());
        for (const Personrad& r : rader)
            poster << new QTreeWidgetItem(QStringList{r.filnamn, r.namn});
        ListView1->addTopLevelItems(poster);
    };
    try {
        // Events run between the files so that the window repaints, but clicks and keys are held
        // back, so the user cannot start an action on a half-filled list. Activations and timers
        // still get through.
        hämta_personrader(mapp, m_visning, rader,
                          [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    } catch (const Fel& fel) {
        visa_rader();
        t.släpp();
        ListView1->show();
        meddela_fel(fel, QStringLiteral("Ett fel uppstod under inladdning av personlistan."),
                    QStringLiteral("Personfönstret, hämta namn"));
        return;
    }
    visa_rader();
    anpassa_kolumner();
    t.släpp();
    // The mark goes back to the person shown before. If that file is gone, or another list was
    // opened, the first row is taken; in an empty folder there is no row, and editera_namn then
    // just leaves the fields empty.
    QTreeWidgetItem* rad = förra_fil.isEmpty() ? nullptr : rad_för_fil(förra_fil);
    if (!rad && ListView1->topLevelItemCount() > 0)
        rad = ListView1->topLevelItem(0);
    if (rad)
        välj_rad(rad);
    ListView1->show();
    sätt_rubrik();
    editera_namn();
    // Another person now fills the fields: keys meant for the one before must not
    // land in this one's record, so the focus leaves the fields for the list.
    if (!förra_fil.isEmpty() && m_visad_fil != förra_fil && personfält_har_fokus())
        ListView1->setFocus();
}

bool frmpersoner::personfält_har_fokus() const
{
    // Asks for the window's own focus widget, which is known even while another window is active.
    // Keys go to that widget once the window is active again, and that is the case to catch.
    const QWidget* fokus = focusWidget();
    if (!fokus)
        return false;
    // A field may hold the focus through a part inside it, as the country box does with its line
    // edit, so descendants count too.
    for (const QWidget* fält : std::initializer_list<const QWidget*>{txtnamn, txtalias, txtland, txtepost,
                                                                      txtkommentarer, txtwww, listlänkar, txtmeritlista})
        if (fokus == fält || fält->isAncestorOf(fokus))
            return true;
    return false;
}

void frmpersoner::editera_namn()
{
    töm_personfält();
    Module4::töm_personpost();
    for (int i = 0; i < 3; ++i)
        SSTab1->setTabText(i, k_flikar[i]);
    // Forgotten first and set again only when a person has been read. If no row is marked or the
    // file lacks the right mark, m_visad_fil stays empty, and mnusave_Click then takes it that
    // there is nothing to save.
    m_visad_fil.clear();
    m_visad_namn.clear();
    m_visad_mapp.clear();
    if (ListView1->topLevelItemCount() == 0 || !ListView1->currentItem())
        return;
    const QString fil = markerad_fil();
    personpost& p = aktuell_personpost();
    // Folder and file name are joined without a separator, here and wherever else a path is made,
    // so aktuell_personlistmapp must end with one.
    Module4::läs_personfil(p, aktuell_personlistmapp + fil);
    if (p.versionsmärke == k_personmärke) {
        txtnamn->setText(p.namn);
        for (int i = 0; i < 3; ++i)
            sätt_bildsökväg(i, p.bildsökväg[i]);
        txtalias->setText(p.alias);
        txtland->setEditText(p.hemland);
        txtepost->setText(p.epostadress);
        sätt_lbllänkar(p.länkar);
        txtkommentarer->setPlainText(Module2::utan_crlf(p.kommentarer));
        sätt_lblmeritlista(p.meritlista);
        RitaBilder();
        m_visad_fil = fil;
        m_visad_namn = p.namn;
        m_visad_mapp = aktuell_personlistmapp;
        // Comes after the fields are filled, since the stars are worked out from what the fields
        // hold.
        markera_flikar();
    }
    Module4::töm_personpost();
    // Filling the fields runs setters such as sätt_bildsökväg that mark the person as changed. The
    // flag must therefore be cleared last, or every person looked at would bring up the question
    // about saving.
    person_ändrad = 0;
}

void frmpersoner::markera_flikar()
{
    // The stars tell which tabs have content without opening them: a person with links but no
    // notes gets "Anteckningar" and "*Länkar".
    const bool fyllda[3] = {!txtkommentarer->toPlainText().isEmpty(), listlänkar->count() > 0,
                            !txtmeritlista->toPlainText().isEmpty()};
    for (int i = 0; i < 3; ++i)
        SSTab1->setTabText(i, (fyllda[i] ? QStringLiteral("*") : QString()) + k_flikar[i]);
}

void frmpersoner::töm_personfält()
{
    // Leaves the m_visad members alone, because combopersonlista_Click empties the fields before
    // fyll_listan compares against them. They are reset in editera_namn.
    for (Bildruta* b : picPersonbild) {
        b->töm();
        b->setToolTip(QString());
    }
    txtnamn->clear();
    txtalias->clear();
    txtland->setEditText(QString());
    txtepost->clear();
    txtwww->clear();
    // Must be emptied together with the list below. sätt_lbllänkar does nothing for a value equal
    // to this one, so a leftover would keep the same links from being shown again.
    m_lbllänkar.clear();
    listlänkar->clear();
    txtkommentarer->clear();
    sätt_lblmeritlista(QString());
    m_bildsökväg = {};
    // Last, so that a change handler set off by the clearing above cannot leave an empty set of
    // fields marked as changed.
    person_ändrad = 0;
}

bool frmpersoner::spara_person(const QString& filnamn)
{
    try {
        skriv_person(filnamn);
    } catch (const Fel& fel) {
        // One box: what failed, and that nothing typed is lost.
        Module1::visa_felmeddelande(fel,
                                    Module1::skrivfel_text(fel, aktuell_personlistmapp + filnamn)
                                        + QStringLiteral("\n\nPersonen ''") + txtnamn->text()
                                        + QStringLiteral("'' sparades inte. Ändringarna finns kvar i fönstret."),
                                    QStringLiteral("Module4, spara hel person"));
        return false;
    }
    return true;
}

void frmpersoner::skriv_person(const QString& filnamn)
{
    // Links are gathered from the list box, where they are edited; m_lbllänkar only remembers the
    // last value loaded. Pictures and merits come from members, because their controls show
    // something derived: a drawn picture and a sorted text.
    personpost& p = aktuell_personpost();
    QStringList länkar;
    for (int i = 0; i < listlänkar->count(); ++i)
        länkar << listlänkar->item(i)->text();
    p.länkar = foga_länkar(länkar);
    p.namn = txtnamn->text();
    p.bildsökväg = m_bildsökväg;
    p.alias = txtalias->text();
    p.hemland = txtland->currentText();
    p.epostadress = txtepost->text();
    // The counterpart of the conversion in editera_namn. The text box hands out lines parted by a
    // bare line feed, so text must pass one conversion on the way in and the other on the way out.
    p.kommentarer = Module2::med_crlf(txtkommentarer->toPlainText());
    p.meritlista = m_lblmeritlista;
    skriv_personfil(p, aktuell_personlistmapp + filnamn);
    // Reached only if the writing did not throw. After a failure the flag stays at 1, so autospara
    // will bring the matter up again.
    person_ändrad = 0;
}

bool frmpersoner::mnusave_Click()
{
    if (m_visad_fil.isEmpty())
        return true;  // nobody shown, nothing to save
    // A double quote typed into the comments becomes an apostrophe.
    if (const QString k = txtkommentarer->toPlainText(); k.contains(u'"')) {
        QString ny = k;
        txtkommentarer->setPlainText(ny.replace(u'"', u'\''));
    }
    const QString namn = txtnamn->text();
    // The name is tested before anything is written, as the file name is made from it. False tells
    // autospara's caller to stay with this person.
    if (const QString fel = pröva_namn(namn); !fel.isEmpty()) {
        app().meddelanden().msgbox(fel, ui::Knappar::OK, ui::Ikon::Utrop);
        return false;
    }
    const QString gammal_fil = m_visad_fil;
    const QString ny_fil = personfilnamn(namn);
    // Compared without regard to case. Changing "anna" to "Anna" saves the new spelling in the
    // record but renames no file and leaves the row as it is.
    const bool nytt_namn = m_visad_namn.toLower() != namn.toLower();
    // Two different names may give the same file name. The file found is then the person's own, so
    // the name is refused only when the file names differ as well.
    if (nytt_namn && ny_fil.compare(gammal_fil, Qt::CaseInsensitive) != 0 && finns_fil(aktuell_personlistmapp, ny_fil)) {
        app().meddelanden().msgbox(QStringLiteral("Namnet finns redan. Välj ett annat namn."), ui::Knappar::OK,
                                   ui::Ikon::Utrop);
        return false;
    }
    // The contents go into the old file first and the file is renamed after. If the rename fails,
    // what was typed is already on disk under the old name.
    if (!spara_person(gammal_fil))
        return false;
    if (nytt_namn) {
        switch (byt_namn_personfil(aktuell_personlistmapp, gammal_fil, ny_fil)) {
        case Namnbyte::Klar:
            // The row is looked up by file name and not taken from the mark, which a quick find
            // may have moved to someone else since the person was loaded.
            if (QTreeWidgetItem* rad = rad_för_fil(gammal_fil)) {
                rad->setText(0, ny_fil);
                rad->setText(1, namn);
            }
            m_visad_fil = ny_fil;
            m_visad_namn = namn;
            break;
        // The file can have come into being after the test above, so the answer of the rename is
        // checked too.
        case Namnbyte::Finns:
            app().meddelanden().msgbox(QStringLiteral("Namnet finns redan. Välj ett annat namn."), ui::Knappar::OK,
                                       ui::Ikon::Utrop);
            break;
        case Namnbyte::Misslyckades:
            meddela_fel(Fel(Fel::SokvagsAtkomst), QStringLiteral("Ett fel uppstod."),
                        QStringLiteral("Personfönstret, sparameny"));
            break;
        }
    }
    ListView1->setFocus();
    // True even when the rename did not succeed, because the contents are saved and the caller may
    // go on.
    return true;
}

bool frmpersoner::autospara()
{
    // True from this method means that the caller may go on: nothing was changed, the person was
    // saved, or the user declined. False means that the caller must leave the fields and the list
    // as they are.
    if (person_ändrad != 1)
        return true;
    // One question at a time. The window is activated again while the question
    // closes; an action asked for then (the reload on activation) is refused
    // rather than asking a second time, and the activation's check runs once the
    // answer has been acted on.
    if (m_frågar) {
        m_aktivera_efter_fråga = true;
        return false;
    }
    const QScopedValueRollback vakt(m_frågar, true);
    bool sparad = true;
    if (chkautospara->isChecked()) {
        sparad = mnusave_Click();
    } else if (app().meddelanden().msgbox(QStringLiteral("Innehållet är ändrat. Vill du spara?"), ui::Knappar::JaNej,
                                          ui::Ikon::Fråga)
               == ui::Svar::Ja) {
        sparad = mnusave_Click();
    }
    // Declining counts as settled too: the flag is cleared so that the next action does not ask
    // the same thing again.
    if (sparad)
        person_ändrad = 0;
    if (m_aktivera_efter_fråga) {
        m_aktivera_efter_fråga = false;
        // A zero timer fires when control is back in the event loop, after the caller has finished
        // its change of person or list. The window may have been hidden by then, hence the test.
        // With this as context, the call is dropped if the window is destroyed.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                Form_Activate();
        });
    }
    return sparad;
}

void frmpersoner::mnuupdatelista_Click()
{
    if (autospara())
        hämta_namn();
}

void frmpersoner::mnusortera_Click(int index)
{
    if (!autospara()) {
        // The click may already have moved the check mark, so it is put back on the view still in
        // force. The values of Visning serve as positions in m_sortera and must match the order of
        // its entries.
        m_sortera[int(m_visning)]->setChecked(true);
        return;
    }
    for (int i = 0; i < 3; ++i)
        m_sortera[i]->setChecked(i == index);
    m_visning = Visning(index);
    hämta_namn();
}

void frmpersoner::mnuvisafilnamn_Click()
{
    ListView1->setColumnHidden(0, false);
    ListView1->setColumnWidth(0, ListView1->width() / 2);
}

void frmpersoner::stega(int steg)
{
    if (!autospara())
        return;
    Timglas t;
    const int rad = ListView1->indexOfTopLevelItem(ListView1->currentItem());
    // With no row marked rad is -1, and a step forward would give 0 and jump to the first row; the
    // test on rad stops that. With three rows, a step on from row 2 gives 3 and is refused.
    const int ny = rad + steg;
    if (rad < 0 || ny < 0 || ny >= ListView1->topLevelItemCount())
        return;
    välj_rad(ListView1->topLevelItem(ny));
    editera_namn();
}

void frmpersoner::Command15_Click() { stega(1); }
void frmpersoner::Command16_Click() { stega(-1); }

void frmpersoner::ListView1_Click()
{
    // No question about saving is asked here: eventFilter ran autospara at the mouse press and
    // swallowed the press if the person had to stay.
    Timglas t;
    editera_namn();
}

void frmpersoner::Timer1_Timer()
{
    // The title is touched only when mark and flag disagree, not at every tick. Code that sets
    // person_ändrad thus need not think of the title, which follows within about a second.
    const bool märkt = windowTitle().contains(k_ändrad);
    if (!märkt && person_ändrad == 1)
        setWindowTitle(windowTitle() + u' ' + k_ändrad);
    else if (märkt && person_ändrad == 0)
        sätt_rubrik();
}

// ---------------------------------------------------------------------------
// Quick find

void frmpersoner::txtpersonfält_Change()
{
    // Set while this method puts back its own cleaned text, whose change signal would otherwise
    // bring it in here again.
    if (m_i_snabbsök)
        return;
    autospara();
    // Characters a person's name cannot hold are removed, however many a pasted
    // text holds, and named in one message.
    const QString text = txtpersonfält->text();
    const QString otillåtna = otillåtna_tecken(text);
    if (otillåtna.isEmpty())
        return;
    QString kvar;
    int först = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (otillåtna.contains(text[i])) {
            // The position is counted in the cleaned text, where the cursor is to stand. If ":"
            // and "?" are refused, "A:B?C" becomes "ABC" and the position is 1, right after the A.
            if (först < 0)
                först = int(kvar.size());
            continue;
        }
        kvar += text[i];
    }
    {
        const QScopedValueRollback vakt(m_i_snabbsök, true);
        txtpersonfält->setText(kvar);
        txtpersonfält->setCursorPosition(först);
    }
    app().meddelanden().msgbox(otillåtna_tecken_text(otillåtna), ui::Knappar::OK, ui::Ikon::Ingen);
}

void frmpersoner::txtpersonfält_KeyUp(int tangent)
{
    // Without the test for backspace, each deletion would make the mark jump to a match for the
    // shorter text. The other two keys add no character.
    if (tangent == Qt::Key_Backspace || tangent == Qt::Key_Shift || tangent == Qt::Key_CapsLock)
        return;
    // Runs on key release, when the box already holds the new character. Only the mark moves; the
    // fields keep their person until Enter is pressed.
    const int rad = snabbsök(radnamn(), txtpersonfält->text());
    if (rad >= 0)
        välj_rad(ListView1->topLevelItem(rad));
}

void frmpersoner::txtpersonfält_KeyPress(int tangent)
{
    autospara();
    if (tangent != Qt::Key_Return && tangent != Qt::Key_Enter)
        return;
    // Enter opens the marked person when the name agrees apart from case. Any other text is taken
    // as a person to add, and goes to mnunyperson_Click.
    if (ListView1->topLevelItemCount() > 0 && markerat_namn().compare(txtpersonfält->text(), Qt::CaseInsensitive) == 0) {
        editera_namn();
        ListView1->setFocus();
        return;
    }
    mnunyperson_Click();
}

// ---------------------------------------------------------------------------
// Adding and removing persons

void frmpersoner::mnunyperson_Click()
{
    // Settled before the dialog opens, since a person created there takes over the fields.
    if (!autospara())
        return;
    frmpersoner_add dialog(this);
    dialog.txtperson->setText(txtpersonfält->text());
    dialog.txtpersoner->setPlainText(txtpersonfält->text());
    if (app().meddelanden().kör_modalt(dialog) != QDialog::Accepted)
        return;
    const QStringList rader = dialog.namn();
    Timglas t;
    Nyapersoner r;
    try {
        r = skapa_personer(aktuell_personlistmapp, rader);
    } catch (const Fel& fel) {
        t.släpp();
        meddela_fel(fel, QStringLiteral("Ett fel uppstod då namnet sparades."), QStringLiteral("Personfönstret, ny person"));
        return;
    }
    // The quick-find box holds the last name tried that did not exist.
    for (qsizetype i = rader.size() - r.ej_prövade - 1; i >= 0; --i)
        if (!r.finns_redan.contains(rader[i])) {
            // The search starts before the names that were not tried: of five names with two
            // untried it begins at index 2 and goes backwards. The blocker keeps
            // txtpersonfält_Change from reacting to a text set by code.
            const QSignalBlocker tyst(txtpersonfält);
            txtpersonfält->setText(rader[i]);
            break;
        }
    if (!r.skapade.isEmpty()) {
        ListView1->hide();
        QTreeWidgetItem* senaste = nullptr;
        for (const QString& namn : r.skapade) {
            senaste = new QTreeWidgetItem(QStringList{personfilnamn(namn), namn});
            ListView1->addTopLevelItem(senaste);
        }
        // senaste survives the sort, as the items are only taken out and put back. The mark does
        // not, so välj_rad has to come after it.
        sortera_rader();
        anpassa_kolumner();
        välj_rad(senaste);
        ListView1->show();
        editera_namn();
        ListView1->setFocus();
    }
    sätt_rubrik();
    t.släpp();
    // Every name not created is named in one message, whatever kept it out.
    if (const ui::Listtext text = nya_personers_meddelande(r); !text.isEmpty())
        app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop);
}

void frmpersoner::mnuraderapers_Click()
{
    auto& m = app().meddelanden();
    if (ListView1->topLevelItemCount() == 0 || !ListView1->currentItem()) {
        m.msgbox(QStringLiteral("Det finns ingen i listan att ta bort."), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    QTreeWidgetItem* rad = ListView1->currentItem();
    const QString fil = rad->text(0);
    const QString namn = rad->text(1);
    if (m.msgbox(QStringLiteral("Vill du radera ") + namn + QStringLiteral(" ?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                 QStringLiteral("Radera"))
        != ui::Svar::Ja)
        return;
    // The row pointer taken above must stay good until the end, so the list accepts no input while
    // questions are open. Each way out from here has to enable it again.
    ListView1->setEnabled(false);
    // The pictures and the person's file are one run: the trash question may
    // be answered for the rest, or end it with the person left in the list.
    const Skrivbord::Omgång omgång;
    try {
        // The pictures of the person being deleted: the shown fields when that is
        // the person shown, else its own file.
        std::array<QString, 3> värden = m_bildsökväg;
        if (fil != m_visad_fil) {
            personpost p;
            Module4::läs_personfil(p, aktuell_personlistmapp + fil);
            // A file without the right mark gives no picture names, so no picture is deleted on
            // its word. It was read into a local record to leave the shared one undisturbed.
            värden = p.versionsmärke == k_personmärke ? p.bildsökväg : std::array<QString, 3>{};
        }
        Bildradering bilder = bilder_att_radera(värden, app().personbildmapp);
        // A picture another person, or a volume of a film list sharing the
        // folder, still names is kept; the person being deleted does not count.
        const QStringList används = bildanvändning::namngivna(
            bilder.radera, {true, aktuell_personlistmapp, app().personbildmapp}, {aktuell_personlistmapp + fil});
        bilder.radera.removeIf([&](const QString& bild) { return används.contains(bild); });
        // Stays true when there is no picture to ask about, so that the message on pictures kept
        // because they are in use still appears. After a refusal that message is left out.
        bool raderas = true;
        if (!bilder.radera.isEmpty()) {
            ui::Listtext text;
            if (!bilder.andra.isEmpty()) {
                text.lista(QStringLiteral("Dessa filer raderas inte, eftersom de inte är bilder i personlistans bildmapp:\n"),
                           bilder.andra);
                text += QStringLiteral("\n\n");
            }
            text.lista(QStringLiteral("Vill du även radera bilden/bilderna som är associerad till namnet?\n"), bilder.radera);
            raderas = m.msgbox(text, ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Radera bild?"), 2)
                      == ui::Svar::Ja;
            if (raderas)
                for (const QString& bild : bilder.radera)
                    if (QFileInfo(bild).isFile())
                        openfile::radera_fil(bild);
        }
        // The person's file goes last. If the run is ended at one of the pictures, the exception
        // skips this line and the person is still there to be shown.
        openfile::radera_fil(aktuell_personlistmapp + fil);
        if (raderas && !används.isEmpty())
            m.msgbox(ui::listtext(QStringLiteral("Dessa bilder används av en film eller en person och raderades inte:\n"),
                                  används),
                     ui::Knappar::OK, ui::Ikon::Information);
    } catch (const Raderingen_avbruten&) {
        ListView1->setEnabled(true);
        return;
    } catch (const Fel& fel) {
        ListView1->setEnabled(true);
        meddela_fel(fel, QStringLiteral("Ett fel uppstod under raderingen."), QStringLiteral("Personfönstret, radera person"));
        return;
    }
    töm_personfält();
    const int index = ListView1->indexOfTopLevelItem(rad);
    // Taking the row out hands it over to the caller, so it is deleted here. Its index had to be
    // read before that.
    delete ListView1->takeTopLevelItem(index);
    const int antal = ListView1->topLevelItemCount();
    // The mark goes to the row that moved up, or to the last one when the end was deleted. Of five
    // rows, deleting index 1 marks 1, and deleting index 4 marks min(4, 3), which is 3.
    if (antal > 0)
        välj_rad(ListView1->topLevelItem(std::min(index, antal - 1)));
    else
        ListView1->setCurrentItem(nullptr);
    ListView1->setEnabled(true);
    ListView1->setFocus();
    // Loads the newly marked person. With no rows left it clears the m_visad members, so the
    // deleted person cannot be saved again.
    editera_namn();
    sätt_rubrik();
}

// ---------------------------------------------------------------------------
// Fields

void frmpersoner::ersätt_citattecken(QLineEdit* fält)
{
    if (!fält || fält->text().isEmpty() || !fält->text().contains(u'"'))
        return;
    // setText moves the cursor to the end. One character replaces one, so the old position still
    // fits, and typing goes on where it was.
    const int pos = fält->cursorPosition();
    QString text = fält->text();
    // Stops the replacement from being signalled as a new change while the first one is still
    // being handled.
    const QSignalBlocker tyst(fält);
    fält->setText(text.replace(u'"', u'\''));
    fält->setCursorPosition(pos);
}

void frmpersoner::fält_ändrat(QLineEdit* fält)
{
    // The field may be null, in which case nothing is replaced and the person is only marked as
    // changed.
    ersätt_citattecken(fält);
    person_ändrad = 1;
}

void frmpersoner::sätt_bildsökväg(int i, const QString& värde)
{
    m_bildsökväg[i] = värde;
    person_ändrad = 1;
}

// ---------------------------------------------------------------------------
// Pictures

void frmpersoner::RitaBilder()
{
    // All three slots are emptied before any file is read, so that no picture of the person before
    // stands beside those of the new one while loading goes on.
    for (int i = 0; i < 3; ++i) {
        Bildruta* b = picPersonbild[i];
        b->töm();
        b->setToolTip(m_bildsökväg[i].isEmpty() ? k_klicka_för_bild : m_bildsökväg[i]);
        b->ritfärg = Qt::black;
        b->ritfont = QFont(QStringLiteral("Arial"), 10);
    }
    for (int i = 0; i < 3; ++i) {
        if (m_bildsökväg[i].isEmpty())
            continue;
        // Each picture has its own try block, so one that cannot be read does not keep the slots
        // after it from being drawn.
        try {
            Bildruta* b = picPersonbild[i];
            const QString fil = bildmapp::personbild(m_bildsökväg[i]);
            if (!QFileInfo(fil).isFile()) {
                b->rita_text(QStringLiteral("Fil saknas!"), QPoint(1, 30));
                continue;
            }
            if (b->läs_in(fil))
                Module2::skala_bild(*b, true);
            else
                b->rita_text(QStringLiteral("Ogiltig bild!"), QPoint(1, 30));
        } catch (...) {
        }
    }
}

void frmpersoner::öppna_bilddialog(int index)
{
    // Choosing a file would lead nowhere if no part of the program handles the command, so the
    // file dialog is not opened then.
    if (!app().kommandon().finns(kommando::visa_personbild))
        return;
    const QString fil = openfile::välj_fil(QString(), true, false, QString());
    if (fil.isEmpty())
        return;
    app().kommandon().kör(kommando::visa_personbild, index, fil);
}

void frmpersoner::picPersonbild_MouseDown(int index, Qt::KeyboardModifiers tangenter)
{
    try {
        if (m_bildsökväg[index].isEmpty()) {
            öppna_bilddialog(index);
            return;
        }
        Module2::visa_helbild_vid_klick(bildmapp::personbild(m_bildsökväg[index]), txtnamn->text(), tangenter);
    } catch (const Fel& fel) {
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ")
                                       + QString::number(fel.nummer),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
    }
}

void frmpersoner::mnuhämtabild_Click(int index)
{
    // 0 to 2 are the picture slots and 4 is the entry for picture properties. Other numbers, such
    // as 3, do nothing.
    if (index >= 0 && index <= 2)
        öppna_bilddialog(index);
    else if (index == 4)
        app().kommandon().kör(kommando::visa_personbildegenskaper,
                              QStringList{m_bildsökväg[0], m_bildsökväg[1], m_bildsökväg[2]});
}

void frmpersoner::mnubläddrabilder_Click()
{
    app().kommandon().kör(kommando::bläddra_personbilder, combopersonlista->currentIndex());
}

// ---------------------------------------------------------------------------
// Links

void frmpersoner::sätt_lbllänkar(const QString& värde)
{
    if (värde == m_lbllänkar)
        return;
    m_lbllänkar = värde;
    QStringList poster;
    // A copy of the list box that gets the same insertions. The position found in it is then right
    // for the box too, also after the first new link has shifted the rest.
    for (int i = 0; i < listlänkar->count(); ++i)
        poster << listlänkar->item(i)->text();
    for (const QString& l : dela_länkar(värde)) {
        const int plats = sorterad_plats(poster, l);
        poster.insert(plats, l);
        listlänkar->insertItem(plats, l);
    }
}

void frmpersoner::cmdlänkadd_Click()
{
    const QString text = txtwww->text();
    if (text.isEmpty())
        return;
    if (text.contains(u'"')) {
        app().meddelanden().msgbox(k_länk_citat, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    QStringList poster;
    for (int i = 0; i < listlänkar->count(); ++i)
        poster << listlänkar->item(i)->text();
    if (länk_finns(poster, text)) {
        app().meddelanden().msgbox(QStringLiteral("Länken finns redan i listan."), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // The position comes from the same texts as the box holds, so its order is kept. After a
    // refusal above, the typed link stays in its field to be corrected.
    listlänkar->insertItem(sorterad_plats(poster, text), text);
    person_ändrad = 1;
    txtwww->clear();
}

void frmpersoner::cmdhämtalänk_Click()
{
    txtwww->setText(openfile::välj_fil(QStringLiteral("*.*"), false, false, QStringLiteral("Hämta fil")));
}

void frmpersoner::cmdlänk_ändra_Click()
{
    QListWidgetItem* post = listlänkar->currentItem();
    if (!post)
        return;
    // A link is one line of the list: a line break pasted into the box is a space.
    const QString svar = namnregler::en_rad(
        app().meddelanden().inputbox(QStringLiteral("Här kan du ändra länken."), QStringLiteral("Ändra länk"), post->text()));
    if (svar.isEmpty() || svar == post->text())
        return;
    if (svar.contains(u'"')) {
        app().meddelanden().msgbox(k_länk_citat, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // The changed link stays in its row even if it would now sort elsewhere. It finds its place
    // when the person is loaded again, as sätt_lbllänkar sorts in each link.
    post->setText(svar);
    person_ändrad = 1;
}

void frmpersoner::cmdtabortlänk_Click()
{
    const int rad = listlänkar->currentRow();
    // A list can have a current row that is not selected. Both are asked for, so that a link the
    // user does not see marked is not deleted.
    if (rad < 0 || !listlänkar->currentItem()->isSelected())
        return;
    delete listlänkar->takeItem(rad);
    person_ändrad = 1;
    // The link that moved up is marked, so pressing Delete again goes on down the list. After the
    // last link has been deleted the row number is out of range, and Qt's own choice stands.
    if (rad < listlänkar->count())
        listlänkar->setCurrentRow(rad);
}

void frmpersoner::cmdöppnalänk_Click()
{
    const QListWidgetItem* post = listlänkar->currentItem();
    if (!post)
        return;
    openfile::öppna_fil(länkmål(post->text()), this);
}

void frmpersoner::Command4_Click()
{
    auto& m = app().meddelanden();
    if (txtepost->text().isEmpty()) {
        m.msgbox(QStringLiteral("Fältet för epost innehåller ingen text.\nDu kan inte skicka epost."), ui::Knappar::OK,
                 ui::Ikon::Utrop);
        return;
    }
    // No value means that the text could not be made into a mail address; the message here differs
    // from the one for an empty field.
    const std::optional<QString> adress = mailto(txtepost->text());
    if (!adress) {
        m.msgbox(QStringLiteral("Fältet för epost innehåller ingen giltig adress.\nDu kan inte skicka epost."),
                 ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (m.msgbox(QStringLiteral("Vill du skriva ett e-brev till denna adress?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                 QStringLiteral("Epost"))
        == ui::Svar::Ja)
        openfile::öppna_fil(*adress, this);
}

// ---------------------------------------------------------------------------
// Web lookups

void frmpersoner::imdb_meny()
{
    // The menu entry carries the name itself, and mnuimdb1_Click reads it back from there. The
    // search therefore concerns the person named when the menu opened. With nobody marked the
    // entry is hidden.
    m_imdb_person->setText(markerat_namn());
    m_imdb_person->setVisible(!markerat_namn().isEmpty());
    mnuimdbmeny->popup(QCursor::pos());
}

void frmpersoner::mnuimdb_Click() { app().kommandon().kör(kommando::visa_internetsökning_person, markerat_namn()); }

void frmpersoner::mnuimdb1_Click() { app().kommandon().kör(kommando::internetsök_person, m_imdb_person->text()); }

// ---------------------------------------------------------------------------
// Merit list and name sending

void frmpersoner::sätt_lblmeritlista(const QString& värde)
{
    // The merits are held in three forms: this raw text, which is what gets saved, the sorted list
    // handed to the merit editor, and the text on show. They are changed together here so that
    // they cannot drift apart.
    m_lblmeritlista = värde;
    m_listmeritlista.clear();
    txtmeritlista->clear();
    if (värde.isEmpty())
        return;
    m_listmeritlista = sorterade(dela_meriter(värde));
    txtmeritlista->setPlainText(merittext(m_listmeritlista));
    person_ändrad = 1;
}

void frmpersoner::mnuraderameritlista_Click()
{
    if (app().meddelanden().msgbox(QStringLiteral("Vill du radera meritlistan?"), ui::Knappar::OKAvbryt, ui::Ikon::Fråga,
                                   QStringLiteral("Radera meritlista?"))
        != ui::Svar::OK)
        return;
    sätt_lblmeritlista(QString());
    // Needed here because sätt_lblmeritlista returns before setting the flag when it is given an
    // empty text.
    person_ändrad = 1;
}

void frmpersoner::mnuredigerameritlista_Click()
{
    app().kommandon().kör(kommando::redigera_meritlista, markerat_namn(), m_listmeritlista);
}

void frmpersoner::mnusökmeritlista_Click() { app().kommandon().kör(kommando::sök_meritlista); }

void frmpersoner::mnu_namnimport_Click() { app().kommandon().kör(kommando::visa_namninsamling); }

void frmpersoner::chkskickanamn_Click()
{
    // The single place that shows or hides the send panel, always after the state of the box. Code
    // that sets the box itself calls this method afterwards.
    const bool på = chkskickanamn->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdläggtillnamn, cmdskickanamn, cmdtöm, txtskickanamn})
        w->setVisible(på);
}

void frmpersoner::cmdläggtillnamn_Click()
{
    const QString namn = markerat_namn();
    if (namn.isEmpty())
        return;
    // The names gather in the text box over several picks. mnusend_Click later joins the result to
    // the credit field with the same function.
    txtskickanamn->setPlainText(lägg_till_namn(txtskickanamn->toPlainText(), namn));
}

void frmpersoner::cmdtöm_Click() { txtskickanamn->clear(); }

void frmpersoner::cmdskickanamn_Click() { popmeny->popup(QCursor::pos()); }

void frmpersoner::mnusend_Click(int datafält)
{
    // Only into a volume the editor holds: its fields store into the shared record.
    if (!editor::upptagen())
        return;
    Personflik& e = editor::redigerare().personer();
    // No value means that the tab has no credit under this number, and then nothing is written.
    // Otherwise the names are added to those already there and replace nothing.
    if (const std::optional<QString> nu = e.kredit(datafält))
        e.sätt_kredit(datafält, lägg_till_namn(*nu, txtskickanamn->toPlainText()));
}

// ---------------------------------------------------------------------------
// Commands of other windows

void frmpersoner::bind_kommandon()
{
    using kommandoknapp::följ_kommando;
    // The numbers into Toolbar1_knappar below are positions: 5 to 7 are the picture slots 0 to 2,
    // and 8 the picture properties. A button added or moved in the toolbar means changing them
    // here too.
    const QString bild = kommando::visa_personbild.namnet();
    for (int i : {0, 1, 2}) {
        följ_kommando(menypost(QStringLiteral("mnuhämtabild%1").arg(i)), bild);
        följ_kommando(Toolbar1_knappar[5 + i], bild);
    }
    följ_kommando(menypost(QStringLiteral("mnuhämtabild4")), kommando::visa_personbildegenskaper.namnet());
    följ_kommando(Toolbar1_knappar[8], kommando::visa_personbildegenskaper.namnet());
    följ_kommando(menypost(QStringLiteral("mnubläddrabilder")), kommando::bläddra_personbilder.namnet());
    följ_kommando(Toolbar1_knappar[11], kommando::bläddra_personbilder.namnet());
    följ_kommando(menypost(QStringLiteral("mnusökmeritlista")), kommando::sök_meritlista.namnet());
    följ_kommando(Toolbar1_knappar[12], kommando::sök_meritlista.namnet());
    följ_kommando(menypost(QStringLiteral("mnuredigerameritlista")), kommando::redigera_meritlista.namnet());
    följ_kommando(menypost(QStringLiteral("mnu_namnimport")), kommando::visa_namninsamling.namnet());
    följ_kommando(Toolbar1_knappar[13], kommando::visa_namninsamling.namnet());
    följ_kommando(menypost(QStringLiteral("mnuimdb")), kommando::visa_internetsökning_person.namnet());
    följ_kommando(menypost(QStringLiteral("mnuimdbfönster")), kommando::visa_internetsökning_person.namnet());
    följ_kommando(m_imdb_person, kommando::internetsök_person.namnet());
    följ_kommando(Toolbar1_knappar[14], kommando::visa_internetsökning_person.namnet());
    följ_kommando(menypost(QStringLiteral("mnusparaskrivut")), kommando::exportera_personlista.namnet());
}

// A name that is not in the map gives null, so a misspelt name shows up only when the program
// runs.
QAction* frmpersoner::menypost(const QString& namn) const { return m_meny.value(namn); }

// ---------------------------------------------------------------------------
// Events

bool frmpersoner::eventFilter(QObject* o, QEvent* e)
{
    // Mouse events in a list go to its viewport and keys to the list itself, which is why the two
    // are tested as different objects.
    if (o == ListView1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // Swallowing the press keeps the mark on the person who could not be saved, so that row
        // and fields still agree.
        if (!autospara())
            return true;
        if (me->button() == Qt::RightButton) {
            if (QTreeWidgetItem* rad = ListView1->itemAt(me->position().toPoint())) {
                ListView1->setCurrentItem(rad);
                if (chkskickanamn->isEnabled())
                    popmeny->popup(me->globalPosition().toPoint());
            }
            // A right click marks the row for the send menu but loads nobody, so the press is not
            // passed on to the list.
            return true;
        }
        return false;
    }
    if (o == ListView1 && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            if (autospara())
                editera_namn();
            return true;
        }
        if (ke->key() == Qt::Key_Delete) {
            mnuraderapers_Click();
            return true;
        }
        return false;
    }
    if (o == txtpersonfält && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        txtpersonfält_KeyPress(ke->key());
        // Enter is kept from the dialog, which would otherwise press its default button. Other
        // keys go on to the box to be typed.
        return ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    }
    if (o == txtpersonfält && e->type() == QEvent::KeyRelease) {
        txtpersonfält_KeyUp(static_cast<QKeyEvent*>(e)->key());
        return false;
    }
    if (o == txtkommentarer && e->type() == QEvent::FocusOut) {
        if (const QString k = txtkommentarer->toPlainText(); k.contains(u'"')) {
            QString ny = k;
            txtkommentarer->setPlainText(ny.replace(u'"', u'\''));
        }
        person_ändrad = 1;
        return false;
    }
    if (o == txtmeritlista && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Only the minus on the numeric keypad deletes the merit list. The ordinary one has the
        // same key code and is told apart by the modifier.
        if (ke->key() == Qt::Key_Minus && (ke->modifiers() & Qt::KeypadModifier)) {
            mnuraderameritlista_Click();
            return true;
        }
        return false;
    }
    if (o == txtwww && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            cmdlänkadd_Click();
            return true;
        }
        return false;
    }
    if (o == listlänkar && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Delete) {
            cmdtabortlänk_Click();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            cmdöppnalänk_Click();
            return true;
        }
        return false;
    }
    if (o == listlänkar->viewport() && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        cmdlänk_ändra_Click();
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        if (o != picPersonbild[i])
            continue;
        if (e->type() == QEvent::DragEnter) {
            auto* de = static_cast<QDragEnterEvent*>(e);
            // The drag is accepted only when something can take the picture. The event counts as
            // handled either way, so the slot's own handling does not come into play.
            if (de->mimeData()->hasUrls() && app().kommandon().finns(kommando::visa_personbild))
                de->acceptProposedAction();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* de = static_cast<QDropEvent*>(e);
            const QList<QUrl> filer = de->mimeData()->urls();
            // Only the first of several dropped files is used, and only if it lies on a disk: an
            // address dragged from a web browser has no local path to hand over.
            if (!filer.isEmpty() && filer.first().isLocalFile())
                app().kommandon().kör(kommando::visa_personbild, i, filer.first().toLocalFile());
            de->acceptProposedAction();
            return true;
        }
    }
    // Keys typed into the name, alias and country fields: Enter moves on.
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == txtnamn) { txtalias->setFocus(); return true; }
            if (o == txtalias) { txtland->setFocus(); return true; }
            // The country box is editable, so keys normally arrive at its inner line edit; both
            // objects are tested. In the mail field Enter goes nowhere but is still consumed, so
            // that it cannot set off a default button.
            if (o == txtland || o == txtland->lineEdit()) { txtepost->setFocus(); return true; }
            if (o == txtepost) return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Look

void frmpersoner::listview_bakgrund()
{
    try {
        listutseende::ge_lista(ListView1);
    } catch (...) {
    }
}
