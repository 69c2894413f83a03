/*
 * Writes a film list picked in a combo box to a text file, with a progress bar and a way to stop.
 * cmdsparatextfil_Click() drives the run: it stores the naming choice, works out lblsparafil,
 * collects the writer's inputs in a Textlistval, locks the window and calls skriv_textlista().
 * That call blocks until the writer is done, and its progress callback lets Qt handle waiting
 * events, so the stop button can be clicked meanwhile. The button sets app().avbryt_begärt, which
 * the callback passes back to the writer. The window closes after the run, whatever the outcome.
 */
#include "frmexport_textfil.h"
#include "sparsteg.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/installningspost.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/skrivbord.h"
#include "core/textfil.h"
#include "core/ui/fonster.h"
#include "core/ui/ikoner.h"
#include "core/ui/openfile.h"
#include "exchange/exportval.h"
#include "settings/inforuta.h"
#include "settings/kolumntitlar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

using namespace exchange;

namespace {

QString inställningsfil() { return programmapp() + k_textlista_inställningsfil; }

} // namespace

frmexport_textfil::frmexport_textfil(QWidget* förälder)
    : Upptagetfonster(förälder)
{
    setObjectName(QStringLiteral("frmexport_textfil"));
    setWindowTitle(QStringLiteral("Spara som textfil"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    Label1 = namngiven(new QLabel(QStringLiteral("Här kan du spara din filmlista i en textfil.")), "Label1");
    Label1->setWordWrap(true);
    Label1->setFrameShape(QFrame::Box);
    Label1->setStyleSheet(QStringLiteral("background-color: black; color: yellow; padding: 6px;"));
    Image1 = namngiven(new QLabel, "Image1");
    Image1->setPixmap(frmikoner::bild(QStringLiteral("filmremsa")).pixmap(32, 32));
    Image1->setStyleSheet(QStringLiteral("background-color: black; padding: 6px;"));
    auto* banderoll = new QHBoxLayout;
    banderoll->setSpacing(0);
    banderoll->addWidget(Image1);
    banderoll->addWidget(Label1, 1);

    combofilmlista = namngiven(new QComboBox, "combofilmlista");
    lblfilminfo = namngiven(new QLabel(QStringLiteral("(0 kassetter i listan)")), "lblfilminfo");
    chkskiljelinje = namngiven(new QCheckBox(QStringLiteral("Skiljelinje mellan volymerna")), "chkskiljelinje");

    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    auto* ram = namngiven(new QGroupBox(QStringLiteral("Sökväg && filnamn")), "Frame1");
    txtsökvägtext = namngiven(new QLineEdit, "txtsökvägtext");
    cmdsökvägtext = namngiven(new QToolButton, "cmdsökvägtext");
    cmdsökvägtext->setText(QStringLiteral("..."));
    cmdsökvägtext->setToolTip(QStringLiteral("Välj mapp"));
    txtfilnamntext = namngiven(new QLineEdit, "txtfilnamntext");
    chkautonamn = namngiven(new QCheckBox(QStringLiteral("Sätt filnamn till samma som filmlistans namn")), "chkautonamn");
    {
        auto* l = new QGridLayout(ram);
        l->addWidget(new QLabel(QStringLiteral("Sökväg")), 0, 0);
        l->addWidget(txtsökvägtext, 0, 1);
        l->addWidget(cmdsökvägtext, 0, 2);
        l->addWidget(new QLabel(QStringLiteral("Filnamn")), 1, 0);
        l->addWidget(txtfilnamntext, 1, 1, 1, 2);
        l->addWidget(chkautonamn, 2, 0, 1, 3);
    }

    cmdsparatextfil = namngiven(new QPushButton(QStringLiteral("Spara textfil")), "cmdsparatextfil");
    cmdstäng = namngiven(new QPushButton(QStringLiteral("&Avbryt")), "cmdstäng");
    {
        QFont f = cmdstäng->font();
        f.setBold(true);
        cmdstäng->setFont(f);
    }
    // cmdavbryt stops a running save, while cmdstäng closes the window. upptagen_på() shows the
    // first and disables the second, and upptagen_av() reverses that.
    cmdavbryt = namngiven(new QPushButton(QStringLiteral("Avbryt")), "cmdavbryt");
    cmdavbryt->hide();
    cmdhelp = new QToolButton;
    ProgressBar = namngiven(new QProgressBar, "ProgressBar");
    ProgressBar->setTextVisible(false);
    ProgressBar->setValue(0);
    for (QPushButton* b : {cmdsparatextfil, cmdstäng, cmdavbryt})
        b->setAutoDefault(false);

    auto* listrad = new QHBoxLayout;
    listrad->addWidget(combofilmlista, 1);
    listrad->addWidget(lblfilminfo);
    auto* knappar = new QHBoxLayout;
    lägg_till_hjälp(*knappar, cmdhelp);
    knappar->addStretch();
    knappar->addWidget(cmdavbryt);
    knappar->addWidget(cmdsparatextfil);
    knappar->addWidget(cmdstäng);

    auto* huvud = new QVBoxLayout(this);
    huvud->addLayout(banderoll);
    huvud->addWidget(new QLabel(QStringLiteral("Filmlista att spara")));
    huvud->addLayout(listrad);
    huvud->addWidget(chkskiljelinje);
    huvud->addWidget(ram);
    huvud->addLayout(knappar);
    huvud->addWidget(ProgressBar);
    resize(460, sizeHint().height());

    // activated fires only when the user picks an entry, not on setCurrentIndex(), so the opening
    // code below has to call the handler itself. toggled on the next line does fire on
    // setChecked().
    connect(combofilmlista, &QComboBox::activated, this, [this] { combofilmlista_Click(); });
    connect(chkautonamn, &QCheckBox::toggled, this, [this] { chkautonamn_Click(); });
    connect(cmdsökvägtext, &QToolButton::clicked, this, [this] { cmdsökvägtext_Click(); });
    connect(cmdsparatextfil, &QPushButton::clicked, this, [this] { cmdsparatextfil_Click(); });
    connect(cmdavbryt, &QPushButton::clicked, this, [this] { cmdavbryt_Click(); });
    connect(cmdstäng, &QPushButton::clicked, this, [this] { cmdstäng_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });

    // Opening.
    Module1::centrera_fönster(this);
    // Has to come after the connections: if the stored choice ticks chkautonamn, the toggled
    // signal then runs chkautonamn_Click() just as a click would.
    setup_load();
    const Filmlistor& listor = filmlistor::mängd();
    combofilmlista->addItems(listor.namn);
    const int vald = listor.index_för(filmlistor::aktuellt_namn());
    // A negative index means that the current list was not found among the names, and the first
    // one is then chosen. With an empty combo box nothing is selected, and cmdsparatextfil_Click()
    // returns at once.
    if (combofilmlista->count() > 0) {
        combofilmlista->setCurrentIndex(vald >= 0 ? vald : 0);
        combofilmlista_Click();
    }
}

QString frmexport_textfil::vald_mapp() const { return filmlistor::filmlistmapp(combofilmlista->currentText()); }

// ---- Handlers --------------------------------------------------------------------

void frmexport_textfil::combofilmlista_Click()
{
    const QString namn = combofilmlista->currentText();
    if (!filmlistor::är_filmlista(namn)) {
        Module1::visa_felmeddelande(Fel(Fel::SokvagSaknas), QStringLiteral("Ett fel uppstod"),
                                    QStringLiteral("Exportera textfil, combo"));
        return;
    }
    lblfilminfo->setText(QStringLiteral("(") + QString::number(filmlistor::volymfiler(vald_mapp()).size())
                         + QStringLiteral(" volymer i listan)"));
}

void frmexport_textfil::chkautonamn_Click()
{
    autonamn_ändrat(chkautonamn, {txtfilnamntext});
}

void frmexport_textfil::cmdsökvägtext_Click()
{
    // No value means that no folder was chosen, and the path typed so far stays.
    if (const auto mapp = välj_sparmapp())
        txtsökvägtext->setText(*mapp);
}

void frmexport_textfil::cmdavbryt_Click()
{
    // Runs inside the writer's callback, through processEvents(), so the writer waits while the
    // question is open. The answer only sets a flag; the writer learns of it when the callback
    // returns.
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        app().avbryt_begärt = true;
}

void frmexport_textfil::cmdstäng_Click() { reject(); }

void frmexport_textfil::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Spara lista som enkel textfil")); }

// ---- Settings --------------------------------------------------------------------

void frmexport_textfil::setup_load()
{
    // An unreadable file leaves the box unticked.
    ladda_inställningsfil(inställningsfil(),
                          [this](const QStringList& rader) { chkautonamn->setChecked(textlista_autonamn(rader)); });
}

void frmexport_textfil::setup_save()
{
    spara_inställningsfil(inställningsfil(), textlista_inställningsrader(chkautonamn->isChecked()),
                          QStringLiteral("Exportera textfil, spara inställningar"));
}

// ---- Saving ----------------------------------------------------------------------

void frmexport_textfil::fixa_sparasökväg_text()
{
    Exportval v;
    v.sökvägtext = txtsökvägtext->text();
    v.filnamntext = txtfilnamntext->text();
    v.autonamn = chkautonamn->isChecked() ? 1 : 0;
    // The automatic name is that of the film list the main window shows.
    lblsparafil =
        godkänd_sparasökväg(sparasökväg(v, Filtyp::Text, Listslag::Filmlista, programmapp(), filmlistor::aktuellt_namn()));
}

void frmexport_textfil::upptagen_på(int max)
{
    m_upptagen = true;
    // A stop asked for earlier must not end this run at its first callback.
    app().avbryt_begärt = false;
    // The run takes its inputs at its start; nothing may change them under it.
    for (QWidget* w : std::initializer_list<QWidget*>{combofilmlista, chkskiljelinje, txtsökvägtext, cmdsökvägtext,
                                                      txtfilnamntext, chkautonamn, cmdsparatextfil, cmdstäng, cmdhelp})
        w->setEnabled(false);
    // A QProgressBar with the range 0 to 0 shows an endless busy animation, so an empty list gets
    // 0 to 1.
    ProgressBar->setRange(0, qMax(1, max));
    ProgressBar->setValue(0);
    ProgressBar->show();
    cmdavbryt->show();
}

void frmexport_textfil::upptagen_av()
{
    // The same widgets as in upptagen_på() except txtfilnamntext, which may be typed in only while
    // automatic naming is off. A widget added to one list belongs in the other too. The element
    // type is written out because the pointers are of different classes and it could not be
    // deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{combofilmlista, chkskiljelinje, txtsökvägtext, cmdsökvägtext,
                                                      chkautonamn, cmdsparatextfil, cmdstäng, cmdhelp})
        w->setEnabled(true);
    txtfilnamntext->setEnabled(!chkautonamn->isChecked());
    cmdavbryt->hide();
    app().avbryt_begärt = false;
    m_upptagen = false;
}

void frmexport_textfil::cmdsparatextfil_Click()
{
    // m_upptagen keeps a second run from starting while the callback handles events in the middle
    // of the first. Index -1 means that no list is chosen.
    if (m_upptagen || combofilmlista->currentIndex() < 0)
        return;
    // The choice is stored before the save, so it is remembered even if the save fails or is
    // stopped.
    setup_save();
    fixa_sparasökväg_text();

    const inforutepost& info = app().del<Inforuteval>().post;
    // All input is gathered before upptagen_på() and before events are handled again. The date is
    // written as year, month and day: 9 March 2024 becomes 2024-03-09.
    Textlistval val;
    val.filmlistnamn = combofilmlista->currentText();
    val.mapp = vald_mapp();
    val.datum = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    val.skiljelinje = chkskiljelinje->isChecked();
    val.volymuppgifter = info.volymuppgifter;
    val.filmuppgifter = info.filmuppgifter;
    val.titel_bandlängd = Module2::datafältstitel(1);
    val.titel_köpfilm = Module2::datafältstitel(4);
    val.titel_färg = Module2::datafältstitel(14);
    val.titel_betyg = Module2::datafältstitel(22);
    val.ignorera_ledig_tid = app().inställningar.ignorera_ledig_tid != 0;
    val.talformat = QLocale();

    upptagen_på(int(filmlistor::volymfiler(val.mapp).size()));
    // Pending events (a click on "Avbryt", repaints) run a few dozen times a
    // second and before the first file.
    auto klocka = std::make_shared<QElapsedTimer>();
    // The clock is held by a shared_ptr because the lambda is not mutable: a QElapsedTimer
    // captured by value could not be restarted in it. Copies of the callback also share the one
    // clock this way.
    klocka->start();
    const Framsteg framsteg = [this, klocka](qint32 klara, qint32 totalt) {
        // Between the first and the last call the bar is updated at most once in 30 ms, about 33
        // times a second. With 5 ms per file that is roughly every sixth file. The flag is
        // returned on each call, but a click can change it only when processEvents() runs.
        if (klara == 0 || klara >= totalt || klocka->elapsed() >= 30) {
            ProgressBar->setValue(klara);
            QCoreApplication::processEvents();
            klocka->restart();
        }
        return !app().avbryt_begärt;
    };
    const Textlistresultat r = skriv_textlista(val, lblsparafil, framsteg);
    upptagen_av();
    lblfilmlistainfo = QString::number(r.volymer) + QStringLiteral(" volymer med totalt ") + QString::number(r.filmer)
        + QStringLiteral(" filmer.");

    // An error in the compilation does not by itself mean that no file was written, so r.klar() is
    // tested on its own afterwards. The user may see this message and still get the file opened.
    if (r.sammanställningsfel) {
        ProgressBar->hide();
        // The box names the volume file the compilation stopped at.
        Fel f = *r.sammanställningsfel;
        // Only the file name goes in, not the folder: a felfil ending in /vol7.txt adds "
        // (vol7.txt)".
        if (!r.felfil.isEmpty())
            f.beskrivning += QStringLiteral(" (") + QFileInfo(r.felfil).fileName() + u')';
        Module1::visa_felmeddelande(f, QStringLiteral("Ett fel uppstod vid detaljerad sammanställning."), QString());
    }
    if (!r.klar()) {
        // Nothing was written: nothing is opened, and what stood there stays.
        ProgressBar->hide();
        app().meddelanden().msgbox(textlistans_felmeddelande(r, lblsparafil), ui::Knappar::OK, ui::Ikon::Ingen);
    } else {
        app().skrivbord().öppna_fil(lblsparafil);
    }
    // The window closes after a failure too; a new try starts from visa().
    accept();
}

// ---- Entry -----------------------------------------------------------------------

void frmexport_textfil::visa()
{
    // f lives on the stack for the length of the modal run, so typed paths and ticks end with it;
    // only what setup_save() wrote can come back.
    frmexport_textfil f(app().kommandon().kör(kommando::huvudfönstret));
    app().meddelanden().kör_modalt(f);
}
