/*
 * Gathers the choices for copying or moving volumes of the current film list into another one, and
 * hands them to Volymkopiering. visa() sets the method and resets the fields,
 * combofilmlista_Click() works out the target folders, and Command1_Click() branches on the number
 * of entries in listnr: two or more go through kopiera_multi(), fewer through kopiera_en(). Both
 * check the target, run kör_kopiering() and report through avsluta(), or keep the window open for
 * another try. While a run lasts förlopp is set, and reject(), done() and closeEvent() read it to
 * refuse closing.
 */
#include "frmkopierakassett.h"
#include "gemensamt.h"

#include "maintenance/volymoperationer.h"

#include "core/app.h"
#include "listview/ui/laddning.h"
#include "core/bildmapp.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/meddelanden.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/forloppsruta.h"
#include "core/ui/openfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QCloseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace volymoperationer;

namespace {

const QString k_kopiera_bilder = QStringLiteral("Kopiera länkade bilder");
const QString k_flytta_bilder = QStringLiteral("Flytta länkade bilder");
const QString k_multi = QStringLiteral("[multi]");

void utrop(const QString& text, const QString& titel = QString())
{
    app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop, titel);
}

void utrop(const ui::Listtext& text) { app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop); }

// A click on a label.
class Klick : public QObject {
public:
    // The watched widget is also the parent, so the filter is deleted together with it and the
    // caller needs to keep no pointer.
    Klick(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            m_f();
        // Returning false lets the widget handle the release as usual.
        return false;
    }

private:
    std::function<void()> m_f;
};

// The picture folder a film list's films look in: its egenskaper.ini's folder
// when that exists, else the list's own folder (the lookup's rule, without its
// warning).
QString bildmapp_för_mål(const QString& listmapp)
{
    const QString lagrad = bildmapp::läs_egenskaper(listmapp);
    // An empty setting and a folder that is gone both fall back to the list's own folder, handed
    // back just as it came in. A stored folder gets a closing slash when it lacks one:
    // "/film/bilder" becomes "/film/bilder/".
    if (lagrad.isEmpty() || !QFileInfo(lagrad).isDir())
        return listmapp;
    return lagrad.endsWith(u'/') ? lagrad : lagrad + u'/';
}

// Moves the selected entries of one sorted list into another.
void flytta_valda(QListWidget* från, QListWidget* till)
{
    if (!från->currentItem())
        return;
    // selectedItems() returns a list of its own, so taking items out of från does not disturb the
    // loop. takeItem() gives up ownership of the item and addItem() hands it to till, so no entry
    // is copied or leaked.
    const QList<QListWidgetItem*> valda = från->selectedItems();
    for (QListWidgetItem* i : valda)
        till->addItem(från->takeItem(från->row(i)));
    till->sortItems();
}

} // namespace

// The widgets are created without a parent and get one when the layouts are installed. Form_Load()
// has to come last, since it fills the widgets made here.
frmkopierakassett::frmkopierakassett()
    : QDialog(volymfönster::huvudfönster())
{
    setObjectName(QStringLiteral("frmkopierakassett"));
    setWindowTitle(QStringLiteral("Kopiera kassett till annan filmlista..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // The main frame.
    auto* huvudram = new QWidget;
    Label1 = new QLabel(QStringLiteral("Välj i listan, vilken filmlista du vill flytta/kopiera denna volym till:"));
    Label1->setWordWrap(true);
    combometod = new QComboBox;
    combometod->setObjectName(QStringLiteral("combometod"));
    Label7 = new QLabel(QStringLiteral("Till"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setToolTip(QStringLiteral("Klicka för att läsa in filmlistorna igen"));
    combofilmlista = new QComboBox;
    combofilmlista->setObjectName(QStringLiteral("combofilmlista"));
    Label2 = new QLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4 = new QPushButton;
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setToolTip(QStringLiteral("Klicka för att lägga till flera"));
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then open
    // the panel instead of pressing "OK".
    Label4->setAutoDefault(false);
    txtkassettnr = volymfönster::nytt_nummerval(QStringLiteral("txtkassettnr"));
    chkbilder = new QCheckBox(k_kopiera_bilder);
    chkbilder->setObjectName(QStringLiteral("chkbilder"));
    chkbilder->setChecked(true);

    auto* rutnät = new QGridLayout;
    rutnät->addWidget(new QLabel(QStringLiteral("Metod")), 0, 0);
    rutnät->addWidget(combometod, 0, 1);
    rutnät->addWidget(Label7, 1, 0);
    rutnät->addWidget(combofilmlista, 1, 1);
    rutnät->addWidget(Label2, 2, 1);
    rutnät->addWidget(new QLabel(QStringLiteral("Volym att flytta/kopiera:")), 3, 0);
    rutnät->addWidget(Label4, 3, 1);
    rutnät->addWidget(new QLabel(QStringLiteral("Volymnummer:")), 4, 0);
    rutnät->addWidget(txtkassettnr, 4, 1);
    rutnät->addWidget(chkbilder, 5, 1);
    rutnät->setColumnStretch(1, 1);
    auto* huvud = new QVBoxLayout(huvudram);
    huvud->setContentsMargins(0, 0, 0, 0);
    huvud->addWidget(Label1);
    huvud->addLayout(rutnät);
    huvud->addStretch();

    // The several-volumes panel.
    Frame2 = new QWidget;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    combonummer = new QListWidget;
    combonummer->setObjectName(QStringLiteral("combonummer"));
    combonummer->setSortingEnabled(true);
    combonummer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listnr = new QListWidget;
    listnr->setObjectName(QStringLiteral("listnr"));
    listnr->setSortingEnabled(true);
    listnr->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdläggtillnummer = new QPushButton(QStringLiteral("-->"));
    cmdtabortnummer = new QPushButton(QStringLiteral("<--"));
    cmdokej = new QPushButton(QStringLiteral("OK"));
    for (QPushButton* b : {cmdläggtillnummer, cmdtabortnummer, cmdokej})
        b->setAutoDefault(false);
    auto* vänster = new QVBoxLayout;
    vänster->addWidget(new QLabel(QStringLiteral("Hela listan")));
    vänster->addWidget(combonummer);
    auto* mitten = new QVBoxLayout;
    mitten->addStretch();
    mitten->addWidget(cmdläggtillnummer);
    mitten->addWidget(cmdtabortnummer);
    mitten->addStretch();
    mitten->addWidget(cmdokej);
    auto* höger = new QVBoxLayout;
    höger->addWidget(new QLabel(QStringLiteral("Kassetter att flytta/kopiera")));
    höger->addWidget(listnr);
    auto* panel = new QHBoxLayout(Frame2);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(vänster, 1);
    panel->addLayout(mitten);
    panel->addLayout(höger, 1);

    // The page order matters: Form_Load() and cmdokej_Click() return to the main frame by index 0.
    ramar = new QStackedWidget;
    ramar->addWidget(huvudram);
    ramar->addWidget(Frame2);

    Command1 = new QPushButton(QStringLiteral("&OK"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Avbryt"));
    Command2->setObjectName(QStringLiteral("Command2"));
    cmdhelp = new QToolButton;
    QHBoxLayout* knappar = volymfönster::knapprad(this, cmdhelp, Command1, Command2);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(ramar, 1);
    allt->addLayout(knappar);

    connect(combometod, &QComboBox::currentIndexChanged, this, [this] { combometod_Click(); });
    // activated comes from a choice by the user, not from setCurrentIndex(). Filling the box or
    // clearing its choice in code therefore reads no target folder, and Label7_Click() has to call
    // the handler itself.
    connect(combofilmlista, &QComboBox::activated, this, [this] { combofilmlista_Click(); });
    new Klick(Label7, [this] { Label7_Click(); });
    connect(Label4, &QPushButton::clicked, this, [this] { Label4_Click(); });
    connect(cmdläggtillnummer, &QPushButton::clicked, this, [this] { cmdläggtillnummer_Click(); });
    connect(cmdtabortnummer, &QPushButton::clicked, this, [this] { cmdtabortnummer_Click(); });
    connect(cmdokej, &QPushButton::clicked, this, [this] { cmdokej_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });
    // The field gets a function instead of a text, so that it can read what Label4 shows at the
    // time of the call.
    volymfönster::gör_nummerfält(txtkassettnr->lineEdit(), [this] { return Label4->text(); });

    resize(460, 300);
    Form_Load();
}

void frmkopierakassett::Form_Load()
{
    Module1::centrera_fönster(this);
    {
        // Adding the first entries makes the box choose one, which would set off
        // combometod_Click() while the window is still being filled.
        const QSignalBlocker b(combometod);
        combometod->addItems({QStringLiteral("Kopiera"), QStringLiteral("Flytta")});
        combometod->setCurrentIndex(0);
    }
    ramar->setCurrentIndex(0);
    combofilmlista->addItems(filmlistor::mängd().namn);
    // Adding entries to an empty box chooses the first of them. Clearing that choice forces the
    // user to pick a target: målmapp is still empty here, and mål_godtas() refuses an index below
    // 0.
    combofilmlista->setCurrentIndex(-1);
    const QString nr = volymfönster::vald_volym();
    Label4->setText(nr);
    txtkassettnr->setEditText(nr);
}

// Run by visa() before each showing, because the window outlives its use and the main list's
// selection may have changed. The chosen target, målmapp, målbildmapp and the picture box are left
// alone.
void frmkopierakassett::Form_Activate()
{
    Label2->clear();
    const QString nr = volymfönster::vald_volym();
    Label4->setText(nr);
    txtkassettnr->setEditText(nr);
    combonummer->clear();
    // Command1_Click() goes by the number of entries here, so leftovers from the last use would
    // turn a single copy into a run of several.
    listnr->clear();
    txtkassettnr->setEnabled(true);
}

void frmkopierakassett::combometod_Click()
{
    // Index 1 is "Flytta", by the order in which Form_Load() adds the entries; visa() and the run
    // itself count on the same order.
    chkbilder->setText(combometod->currentIndex() == 1 ? k_flytta_bilder : k_kopiera_bilder);
}

void frmkopierakassett::combofilmlista_Click()
{
    // Label7_Click() can get here without a choice. målmapp then keeps its earlier value, which
    // does no harm as mål_godtas() looks at the index before the folder.
    if (combofilmlista->currentIndex() < 0)
        return;
    Timglas timglas;
    målmapp = filmlistor::filmlistmapp(combofilmlista->currentText());
    const QStringList filer = filmlistor::volymfiler(målmapp);
    const QString vald = volymfönster::vald_volym();
    volymfönster::föreslå_nummer(txtkassettnr, målmapp, true, {vald});
    txtkassettnr->setCurrentIndex(0);
    // The text is set after the index, because choosing an entry writes that entry into the edit
    // field. The volume's own number is thus what stands there at first.
    txtkassettnr->setEditText(vald);
    timglas.släpp();
    Label2->setText(QStringLiteral("Filmlistan innehåller ") + QString::number(filer.size())
                    + QStringLiteral(" st volymer"));
    // Worked out together with målmapp, so that kör_kopiering() gets two folders belonging to the
    // same list.
    målbildmapp = bildmapp_för_mål(målmapp);
}

void frmkopierakassett::Label7_Click()
{
    const Filmlistor& listor = filmlistor::mängd();
    combofilmlista->clear();
    combofilmlista->addItems(listor.namn);
    combofilmlista->setCurrentIndex(listor.valt);
    // Called by hand to bring målmapp, the proposals and the count in step with the reloaded box.
    combofilmlista_Click();
}

bool frmkopierakassett::panel_visas() const { return ramar->currentWidget() == Frame2; }

void frmkopierakassett::Label4_Click()
{
    ramar->setCurrentWidget(Frame2);
    // A list that still has entries is left as it is, so volumes already moved over to listnr do
    // not come back when the panel is opened again.
    if (combonummer->count() == 0) {
        Timglas timglas;
        // The first four characters of the file name are the volume number: "0012.flm" gives
        // "0012".
        for (const QString& fil : app().del<Filmlistdata>().volymfiler())
            combonummer->addItem(fil.left(4));
        // NoUpdate makes the first row current without selecting it. The current item satisfies
        // the check in flytta_valda(), but nothing moves until the user has selected something.
        if (combonummer->count() > 0)
            combonummer->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
}

void frmkopierakassett::cmdläggtillnummer_Click() { flytta_valda(combonummer, listnr); }

void frmkopierakassett::cmdtabortnummer_Click() { flytta_valda(listnr, combonummer); }

void frmkopierakassett::cmdokej_Click()
{
    // With "0003" and "0007" in listnr the button shows "[multi]" and the number field is locked,
    // since kopiera_multi() gives no new numbers. With "0007" alone the button shows "0007", which
    // is where kopiera_en() reads its source. With none, the main list's selection applies again.
    if (listnr->count() >= 2) {
        if (txtkassettnr->count() > 0)
            txtkassettnr->setCurrentIndex(0);
        txtkassettnr->setEnabled(false);
        Label4->setText(k_multi);
    } else if (listnr->count() == 1) {
        Label4->setText(listnr->item(0)->text());
        txtkassettnr->setEnabled(true);
    } else {
        const QString nr = volymfönster::vald_volym();
        Label4->setText(nr);
        txtkassettnr->setEditText(nr);
        txtkassettnr->setEnabled(true);
    }
    ramar->setCurrentIndex(0);
}

void frmkopierakassett::Command1_Click()
{
    if (listnr->count() >= 2)
        kopiera_multi();
    else
        kopiera_en();
}

namespace {

// The target checks both modes share; true when the copy may go on.
bool mål_godtas(const QComboBox* combofilmlista, const QString& målmapp)
{
    // The index is checked first, because without a choice målmapp is empty or left from an
    // earlier one.
    if (combofilmlista->currentIndex() < 0) {
        utrop(QStringLiteral("Du måste välja vilken filmlista du vill flytta/kopiera till..."));
        return false;
    }
    // cleanPath() makes "/film/a/" and "/film/a" compare equal. The name is compared as well, so
    // either match is enough to refuse.
    if (QDir::cleanPath(målmapp) == QDir::cleanPath(app().aktuell_filmlistmapp)
        || combofilmlista->currentText() == filmlistor::aktuellt_namn()) {
        utrop(QStringLiteral("Du kan inte flytta/kopiera från och till samma filmlista!"), QStringLiteral("Fel filmlista"));
        return false;
    }
    return true;
}

// The place of a volume of the current film list, checked as a selection
// entry is: a number that is not four digits names no file.
Volymplats källplats(const QString& nr)
{
    // The entry is the volume number followed by k_max_filmer nines, the form a selection entry
    // has: "0012" and then the nines.
    const QList<Volymplats> p =
        Volymvandring::urval(app().aktuell_filmlistmapp, {nr + QString(k_max_filmer, u'9')}).platserna();
    // value(0) gives a default Volymplats when the selection found nothing, where an index into
    // the empty list would be out of range.
    Volymplats plats = p.value(0);
    plats.filmlista = filmlistor::aktuellt_namn();
    return plats;
}

// The pictures the target holds another file for, named after a copy.
void visa_bilder_finns(const Volymkopiering::Resultat& r)
{
    if (const ui::Listtext text = kopieringens_bilder_finns(r); !text.isEmpty())
        app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Information);
}

} // namespace

// Each check leaves before anything is written, and the question about overwriting comes last,
// when number and target are known to be valid.
void frmkopierakassett::kopiera_en()
{
    const QString text = txtkassettnr->currentText();
    if (text.isEmpty()) {
        utrop(QStringLiteral("Du måste välja ett volymnummer för denna volym!"));
        return;
    }
    if (!mål_godtas(combofilmlista, målmapp))
        return;
    const std::optional<int> nr = volymnummer(text);
    if (!nr) {
        utrop(ogiltigt_nummer(text));
        return;
    }
    const QString målfil = volymfilnamn(*nr);
    // The question is put just when the file exists, and any answer but Ja leaves. That is why the
    // run below may be given Befintlig::Ersätt.
    if (volym_finns(målmapp, målfil)
        && app().meddelanden().msgbox(QStringLiteral("Volymnumret finns redan i den valda filmlistan.\nVill du skriva "
                                                     "över den?"),
                                      ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Volym finns redan"))
               != ui::Svar::Ja)
        return;

    const bool flytta = combometod->currentIndex() == 1;
    const Volymkopiering::Resultat r =
        kör_kopiering({{källplats(Label4->text()), målfil}}, Volymkopiering::Befintlig::Ersätt);
    // A cancelled run goes on to avsluta() even when nothing was copied, so that the user is told
    // how it ended.
    if (r.kopierade.isEmpty() && !r.avbruten) {
        // Nothing came over: the window stays open.
        utrop(ingenting_kopierat(r.fel + r.hoppade));
        return;
    }
    avsluta(r, flytta);
}

void frmkopierakassett::lås(bool på)
{
    // Disabling ramar disables all the controls inside it. Command2 is left out on purpose: it is
    // the way to stop the run.
    for (QWidget* w : std::initializer_list<QWidget*>{ramar, Command1, cmdhelp})
        w->setEnabled(!på);
}

// Expects mål_godtas() to have passed, since målmapp and målbildmapp are used as they stand.
Volymkopiering::Resultat frmkopierakassett::kör_kopiering(const QList<Volymkopiering::Volym>& volymer,
                                                          Volymkopiering::Befintlig befintlig)
{
    const bool flytta = combometod->currentIndex() == 1;
    Volymkopiering::Indata in;
    in.volymer = volymer;
    in.målmapp = målmapp;
    in.målbildmapp = målbildmapp;
    in.bilder = chkbilder->isChecked();
    in.flytta = flytta;
    in.befintlig = befintlig;
    // The argument can be ignored: källplats() takes every source from the current film list, so
    // they share one picture folder.
    in.bildmapp = [](const QString&) { return app().filmbildmapp; };
    Volymkopiering::Resultat r;
    {
        Förloppsruta ruta(this, flytta ? QStringLiteral("Flyttar volymer...") : QStringLiteral("Kopierar volymer..."));
        förlopp = &ruta;
        lås(true);
        // Locals are destroyed in reverse order, so this guard clears förlopp and unlocks the
        // window before ruta goes away. förlopp therefore does not point at a dead box, and the
        // cleanup also happens if the run throws.
        const auto slut = qScopeGuard([this] {
            förlopp = nullptr;
            lås(false);
        });
        Timglas timglas;
        r = Volymkopiering(std::move(in)).kör(ruta.framsteg());
    }
    // Runs after the block, with the progress box gone. A cancelled move counts too if it got some
    // volumes across, while a plain copy leaves the main list unchanged.
    if (flytta && !r.kopierade.isEmpty())
        Module1::ladda_om_från_mappen();
    return r;
}

void frmkopierakassett::reject()
{
    // While a run goes on, "Avbryt" and Esc stop it, as the progress box's
    // own "Avbryt" does; the window stays until the run has ended.
    if (förlopp) {
        app().avbryt_begärt = true;
        return;
    }
    QDialog::reject();
}

// QDialog's accept() and reject() both end up here, which makes this the last stop against closing
// during a run. Unlike reject() it asks for no cancel.
void frmkopierakassett::done(int r)
{
    if (förlopp)
        return;
    QDialog::done(r);
}

void frmkopierakassett::closeEvent(QCloseEvent* e)
{
    if (förlopp) {
        app().avbryt_begärt = true;
        // An unhandled close event is accepted by default; ignoring it keeps the window up while
        // the run winds down.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmkopierakassett::avsluta(const volymoperationer::Volymkopiering::Resultat& r, bool flytta)
{
    if (r.avbruten) {
        // A stopped run gets the warning icon if something failed or an original was left behind,
        // otherwise the information icon.
        const bool fel = !r.fel.isEmpty() || !r.originalet_kvar.isEmpty();
        app().meddelanden().msgbox(kopieringens_avbrott(r, flytta), ui::Knappar::OK,
                                   fel ? ui::Ikon::Utrop : ui::Ikon::Information);
    } else {
        if (const ui::Listtext text = kopieringens_fel(r); !text.isEmpty())
            utrop(text);
        visa_bilder_finns(r);
    }
    if (flytta)
        efter_flytt();
    else
        accept();
}

void frmkopierakassett::kopiera_multi()
{
    if (!mål_godtas(combofilmlista, målmapp))
        return;
    const bool flytta = combometod->currentIndex() == 1;
    QList<Volymkopiering::Volym> volymer;
    // The empty target name means that the volume keeps its number.
    for (int i = 0; i < listnr->count(); ++i)
        volymer.append({källplats(listnr->item(i)->text()), QString()});
    // Volumes whose number is taken in the target are skipped and named afterwards, instead of a
    // question for each one.
    const Volymkopiering::Resultat r = kör_kopiering(volymer, Volymkopiering::Befintlig::Hoppa);
    // Comes before the messages below, because avsluta() tells about a stopped run in a single
    // message.
    if (r.avbruten) {
        avsluta(r, flytta);
        return;
    }
    if (const ui::Listtext text = kopieringens_hoppade(r); !text.isEmpty())
        app().meddelanden().msgbox(text);
    // Only failures keep the window open. If three volumes are chosen and all three are skipped,
    // fel is empty and the window closes through avsluta().
    if (r.kopierade.isEmpty() && !r.fel.isEmpty()) {
        // Nothing came over: the window stays open.
        utrop(ingenting_kopierat(r.fel));
        return;
    }
    avsluta(r, flytta);
}

void frmkopierakassett::efter_flytt()
{
    // Only a mark: visa() does the unloading after the modal run, as deleting the window here
    // would pull it away under its own running method.
    m_avlasta = true;
    accept();
}

void frmkopierakassett::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Menyval - Markerad")); }

void frmkopierakassett::visa(int metod)
{
    frmkopierakassett& f = app().del<frmkopierakassett>();
    f.combometod->setCurrentIndex(metod);
    // setCurrentIndex() emits nothing when the index is unchanged, so the caption of the picture
    // box is set by a direct call.
    f.combometod_Click();
    f.Form_Activate();
    app().meddelanden().kör_modalt(f);
    // The instance is compared before m_avlasta is read, since f would be a dangling reference if
    // the window had been released during the modal run. After the release the next call starts
    // with a new window and no chosen target.
    if (app().finns<frmkopierakassett>() == &f && f.m_avlasta)
        app().släpp<frmkopierakassett>();
}
