/*
 * A modal window that prints or saves one volume, one of its films or its labels. The constructor
 * reads the volume into m_volym and fills List1, where row 0 is the whole volume, the last row the
 * labels and the rows between the films; List1_Click and cmdhtml_Click both steer by that
 * numbering. Pages are first written to the file in lblsparafil and then opened or offered for
 * print by avsluta_sida, while labels are drawn straight to the printer. During a whole-volume job
 * events keep running, so the cancel button can set utskrift_avbruten, which the progress callback
 * reads. visa is the way in.
 */
#include "frmedit_print.h"
#include "sparsteg.h"
#include "frmedit_printform.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/installningspost.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/textfil.h"
#include "core/timglas.h"
#include "core/volymvandring.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/ui/talfalt.h"
#include "exchange/etiketter.h"
#include "listview/ui/filmlistvy.h"
#include "valuelists/datafalt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace exchange;

namespace {

const QString k_plats = QStringLiteral("edit_print, html");

QString inställningsfil() { return programmapp() + k_utskriftsinställningar; }

QWidget* huvudfönster() { return app().kommandon().kör(kommando::huvudfönstret); }

// Asks for the size without decoding the picture, which matters when a page has many. A file that
// cannot be read gives an invalid size, not an error.
QSize bildstorlek(const QString& fil)
{
    QImageReader läsare(fil);
    läsare.setAutoTransform(true);
    return läsare.size();
}

} // namespace

// The order matters: all widgets exist before setup_load sets them, and the volume is read before
// the list and the range boxes are filled from it. A failed read is told here and leaves m_laddad
// false; the constructor still runs to its end.
frmedit_print::frmedit_print(const QString& volymnummer, QWidget* förälder)
    : Upptagetfonster(förälder)
{
    setObjectName(QStringLiteral("frmedit_print"));
    setWindowTitle(QStringLiteral("Spara/Skriv ut"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // "Typ av utskrift".
    Frame1 = namngiven(new QGroupBox(QStringLiteral("Typ av utskrift")), "Frame1");
    List1 = namngiven(new QListWidget, "List1");
    {
        auto* l = new QVBoxLayout(Frame1);
        auto* rubrik = new QLabel(QStringLiteral("Välj i listan, vad du vill få med i utskriften:"));
        rubrik->setWordWrap(true);
        l->addWidget(rubrik);
        l->addWidget(List1, 1);
    }

    // Page options.
    Frame3 = namngiven(new QGroupBox, "Frame3");
    chkautonamn = namngiven(new QCheckBox(QStringLiteral("Sätt filnamn till samma som filmlistans namn")), "chkautonamn");
    Command3 = namngiven(new QToolButton, "Command3");
    Command3->setText(QStringLiteral("..."));
    Command3->setToolTip(QStringLiteral("Välj mapp"));
    txtfilnamn = namngiven(new QLineEdit, "txtfilnamn");
    txtsökväg = namngiven(new QLineEdit, "txtsökväg");
    chkimdb = namngiven(new QCheckBox(QStringLiteral("Länka titel till IMDb")), "chkimdb");
    txtkolumn1bredd = namngiven(new QLineEdit(QStringLiteral("30")), "txtkolumn1bredd");
    // Two characters hold the width to 99 percent at most.
    högst_tecken(txtkolumn1bredd, 2);
    txtkolumn1bredd->setFixedWidth(36);
    chkanvändbilder = namngiven(new QCheckBox(QStringLiteral("Använd bilder")), "chkanvändbilder");
    chkanvändbilder->setChecked(true);
    combofilm_från = namngiven(new QComboBox, "combofilm_från");
    combofilm_till = namngiven(new QComboBox, "combofilm_till");
    chkhelafilmlistan = namngiven(new QCheckBox(QStringLiteral("Hela filmlistan")), "chkhelafilmlistan");
    {
        auto* l = new QGridLayout(Frame3);
        l->addWidget(new QLabel(QStringLiteral("Sökväg")), 0, 0);
        l->addWidget(txtsökväg, 0, 1, 1, 3);
        l->addWidget(Command3, 0, 4);
        l->addWidget(new QLabel(QStringLiteral("Filnamn")), 1, 0);
        l->addWidget(txtfilnamn, 1, 1, 1, 3);
        l->addWidget(chkautonamn, 2, 0, 1, 5);
        l->addWidget(chkimdb, 3, 0, 1, 2);
        l->addWidget(chkanvändbilder, 3, 2, 1, 3);
        auto* bredd = new QHBoxLayout;
        bredd->addWidget(new QLabel(QStringLiteral("Kolumn #1 - bredd")));
        bredd->addWidget(txtkolumn1bredd);
        bredd->addWidget(new QLabel(QStringLiteral("%")));
        bredd->addStretch();
        l->addLayout(bredd, 4, 0, 1, 5);
        auto* intervall = new QHBoxLayout;
        intervall->addWidget(new QLabel(QStringLiteral("Spara/skriv ut film:")));
        intervall->addWidget(combofilm_från);
        intervall->addWidget(new QLabel(QStringLiteral("  -")));
        intervall->addWidget(combofilm_till);
        intervall->addStretch();
        l->addLayout(intervall, 5, 0, 1, 5);
        l->addWidget(chkhelafilmlistan, 6, 0, 1, 5);
        l->setColumnStretch(1, 1);
    }

    // Label options, in the same place.
    frame_etikett = namngiven(new QGroupBox, "frame_etikett");
    chketikett_bild1 = namngiven(new QCheckBox(QStringLiteral("Bild")), "chketikett_bild1");
    chketikett_ledigtid = namngiven(new QCheckBox(QStringLiteral("Ledig tid på kassett")), "chketikett_ledigtid");
    chketikett_speltid = namngiven(new QCheckBox(QStringLiteral("Speltid för varje film")), "chketikett_speltid");
    for (QCheckBox* c : {chketikett_bild1, chketikett_ledigtid, chketikett_speltid})
        c->setChecked(true);
    {
        auto* l = new QVBoxLayout(frame_etikett);
        l->addWidget(new QLabel(QStringLiteral("Välj vad du vill få med på etiketterna:")));
        l->addWidget(chketikett_speltid);
        l->addWidget(chketikett_ledigtid);
        l->addWidget(chketikett_bild1);
        l->addStretch();
    }
    // The two frames share one place in the window; List1_Click decides which is seen.
    ramar = namngiven(new QStackedWidget, "ramar");
    ramar->addWidget(Frame3);
    ramar->addWidget(frame_etikett);

    // The buttons.
    cmdhtml[0] = namngiven(new QPushButton(QStringLiteral("Skriv ut")), "cmdhtml0");
    cmdhtml[1] = namngiven(new QPushButton(QStringLiteral("Spara som html")), "cmdhtml1");
    chkhtmlstart = namngiven(new QCheckBox(QStringLiteral("Starta med webbläsaren")), "chkhtmlstart");
    chkhtmlstart->setChecked(true);
    Command2 = namngiven(new QPushButton(QStringLiteral("&Avbryt")), "Command2");
    {
        QFont f = Command2->font();
        f.setBold(true);
        Command2->setFont(f);
    }
    cmdhelp = new QToolButton;
    cmdavbryt = namngiven(new QPushButton(QStringLiteral("Avbryt")), "cmdavbryt");
    // Two buttons say "Avbryt": Command2 closes the window, while this one stops a running job and
    // is shown only between upptagen_på and upptagen_av.
    cmdavbryt->hide();
    ProgressBar1 = namngiven(new QProgressBar, "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    // In a dialog, Enter in a text field would otherwise press one of these buttons and could
    // start a print by mistake.
    for (QPushButton* b : {cmdhtml[0], cmdhtml[1], Command2, cmdavbryt})
        b->setAutoDefault(false);

    auto* höger = new QVBoxLayout;
    höger->addWidget(cmdhtml[0]);
    höger->addWidget(cmdhtml[1]);
    höger->addWidget(chkhtmlstart);
    höger->addStretch();
    höger->addWidget(cmdavbryt);
    höger->addWidget(Command2);
    {
        auto* r = new QHBoxLayout;
        lägg_till_hjälp(*r, cmdhelp, false);
        r->addStretch();
        höger->addLayout(r);
    }
    auto* vänster = new QVBoxLayout;
    vänster->addWidget(Frame1, 1);
    vänster->addWidget(ramar);
    auto* mitt = new QHBoxLayout;
    mitt->addLayout(vänster, 1);
    mitt->addLayout(höger);
    auto* huvud = new QVBoxLayout(this);
    huvud->addLayout(mitt, 1);
    huvud->addWidget(ProgressBar1);
    resize(560, 460);

    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(cmdhtml[0], &QPushButton::clicked, this, [this] { cmdhtml_Click(0); });
    connect(cmdhtml[1], &QPushButton::clicked, this, [this] { cmdhtml_Click(1); });
    connect(cmdavbryt, &QPushButton::clicked, this, [this] { cmdavbryt_Click(); });
    connect(chkautonamn, &QCheckBox::toggled, this, [this] { chkautonamn_Click(); });
    connect(chkhelafilmlistan, &QCheckBox::toggled, this, [this] { chkhelafilmlistan_Click(); });
    connect(Command3, &QToolButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });

    // Opening.
    Module1::centrera_fönster(this);
    setup_load();
    lblfilnamn = volymnummer;
    try {
        // Emptied first, so a refused number leaves the code below with an empty record to work
        // on.
        Module1::töm_volympost(m_volym);
        // The number becomes part of a file name, so its form is checked before the path is built.
        if (!Volymvandring::är_volymnummer(volymnummer))
            throw Fel(Fel::FelaktigtFilnamn);
        if (Module3::läs_volymfil(m_volym, app().aktuell_filmlistmapp + volymnummer + QStringLiteral(".flm"))
            != Volymstatus::Aktuell)
            throw Fel(Fel::TypFel, QStringLiteral("Volymfilen har ett äldre format"));
        // Set only after a full read in the current format; visa() asks for it before showing the
        // window.
        m_laddad = true;
    } catch (const Fel& f) {
        Module1::visa_felmeddelande(f, QStringLiteral("Ett fel uppstod!"), QStringLiteral("edit_print, ladda"));
    }
    const int filmer = qBound(0, int(m_volym.filmantal), k_max_filmer);
    // List1_Click compares the row with etikettindex(), which counts the rows. A signal while the
    // list is half filled would take a film row for the label row.
    List1->blockSignals(true);
    List1->addItem(QStringLiteral("Hela volymen"));
    // Films are numbered from 1 for the user but from 0 in m_volym.film, so row k stands for film
    // k - 1.
    for (int k = 1; k <= filmer; ++k)
        List1->addItem(QStringLiteral("[nr ") + QString::number(k) + QStringLiteral("] ") + m_volym.film[size_t(k - 1)].filmtitel);
    // Must be added last, since etikettindex() takes the last row to be the labels.
    List1->addItem(QStringLiteral("Skriv ut etikett"));
    List1->blockSignals(false);
    for (int k = 1; k <= filmer; ++k) {
        combofilm_från->addItem(QString::number(k));
        combofilm_till->addItem(QString::number(k));
    }
    combofilm_från->setCurrentIndex(0);
    // The range starts as first to last film. With no films the index is -1, nothing chosen, and
    // that value goes on to the range check in cmdhtml_Click.
    combofilm_till->setCurrentIndex(combofilm_till->count() - 1);
    List1->setCurrentRow(0);
    // Called directly as well, because setCurrentRow gives no signal if the row is already
    // current. Running the handler twice leaves the same state.
    List1_Click();
    // The wording follows urval_på(), the same condition print_kassett uses to choose between the
    // selection and the whole list.
    chkhelafilmlistan->setText(app().del<Filmlistdata>().urval_på() ? QStringLiteral("Hela söklistan")
                                                                     : QStringLiteral("Hela filmlistan"));
}

// ---- Choices -------------------------------------------------------------------

Utskriftsval frmedit_print::val() const
{
    // The counterpart of sätt_val: a new choice has to be added in both, or it is lost between two
    // openings of the window.
    Utskriftsval v;
    v.använd_bilder = chkanvändbilder->isChecked() ? 1 : 0;
    v.imdb = chkimdb->isChecked() ? 1 : 0;
    v.hela_filmlistan = chkhelafilmlistan->isChecked() ? 1 : 0;
    v.kolumnbredd = txtkolumn1bredd->text();
    v.sökväg = txtsökväg->text();
    v.filnamn = txtfilnamn->text();
    v.autonamn = chkautonamn->isChecked() ? 1 : 0;
    v.etikett_speltid = chketikett_speltid->isChecked() ? 1 : 0;
    v.etikett_ledigtid = chketikett_ledigtid->isChecked() ? 1 : 0;
    v.etikett_bild = chketikett_bild1->isChecked() ? 1 : 0;
    return v;
}

void frmedit_print::sätt_val(const Utskriftsval& v)
{
    chkanvändbilder->setChecked(v.använd_bilder != 0);
    chkimdb->setChecked(v.imdb != 0);
    chkhelafilmlistan->setChecked(v.hela_filmlistan != 0);
    txtkolumn1bredd->setText(v.kolumnbredd);
    txtsökväg->setText(v.sökväg);
    txtfilnamn->setText(v.filnamn);
    chkautonamn->setChecked(v.autonamn != 0);
    chketikett_speltid->setChecked(v.etikett_speltid != 0);
    chketikett_ledigtid->setChecked(v.etikett_ledigtid != 0);
    chketikett_bild1->setChecked(v.etikett_bild != 0);
    // toggled is sent only when a box changes. A stored value equal to the current one would leave
    // the dependent fields as they were, so both handlers are called by hand.
    chkautonamn_Click();
    chkhelafilmlistan_Click();
}

Sidval frmedit_print::sidval() const
{
    Sidval s;
    s.imdb = chkimdb->isChecked();
    s.bilder = chkanvändbilder->isChecked();
    s.kolumnbredd = kolumnbredd_värde(txtkolumn1bredd->text());
    // The setting asks for minutes and the page for hours and minutes, hence the negation.
    s.ttmm = !app().inställningar.tidformat_min;
    return s;
}

// With three films the rows are 0 to 4 and the labels are row 4; with none they are row 1.
int frmedit_print::etikettindex() const { return List1->count() - 1; }

// ---- Handlers --------------------------------------------------------------------

void frmedit_print::List1_Click()
{
    const int rad = List1->currentRow();
    if (rad < 0)
        return;
    // Everything is enabled first and each branch turns off only what its choice lacks, so nothing
    // lingers from the row chosen before. The column width goes the other way: off unless the
    // whole volume is chosen.
    combofilm_från->setEnabled(true);
    combofilm_till->setEnabled(true);
    chkhelafilmlistan->setEnabled(true);
    cmdhtml[1]->setEnabled(true);
    txtkolumn1bredd->setEnabled(false);
    // The label row is also greater than 0, so it has to be tested before the film rows.
    if (rad == etikettindex()) {
        ramar->setCurrentWidget(frame_etikett);
        // Labels are only printed, never saved as a page.
        cmdhtml[1]->setEnabled(false);
    } else if (rad > 0) {
        ramar->setCurrentWidget(Frame3);
        // A single film has neither a range nor a whole-list form.
        combofilm_från->setEnabled(false);
        combofilm_till->setEnabled(false);
        chkhelafilmlistan->setEnabled(false);
    } else {
        ramar->setCurrentWidget(Frame3);
        // Coming back to the whole volume resets the range to all its films; an earlier narrower
        // choice is not kept.
        combofilm_från->setCurrentIndex(0);
        combofilm_till->setCurrentIndex(combofilm_till->count() - 1);
        txtkolumn1bredd->setEnabled(true);
        // The range follows "Hela filmlistan" here too: a whole-list page takes
        // every film whatever the range shows.
        chkhelafilmlistan_Click();
    }
}

void frmedit_print::chkautonamn_Click()
{
    autonamn_ändrat(chkautonamn, {txtfilnamn});
}

void frmedit_print::chkhelafilmlistan_Click()
{
    // The box is disabled while a single film is chosen. Going on would enable the range boxes
    // that List1_Click has just turned off.
    if (!chkhelafilmlistan->isEnabled())
        return;
    const bool på = !chkhelafilmlistan->isChecked();
    combofilm_från->setEnabled(på);
    combofilm_till->setEnabled(på);
}

void frmedit_print::Command3_Click()
{
    // Without a chosen folder the field keeps its text.
    if (const auto mapp = välj_sparmapp())
        txtsökväg->setText(*mapp);
}

void frmedit_print::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Spara/Skriv ut markerad")); }

void frmedit_print::cmdavbryt_Click()
{
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        utskrift_avbruten = 1;
}

// ---- Settings --------------------------------------------------------------------

void frmedit_print::setup_load()
{
    // An unreadable settings file leaves the window's first choices.
    ladda_inställningsfil(inställningsfil(), [this](const QStringList& rader) {
        // Starts from the window's present choices, so whatever the file's lines do not set stays
        // as it is.
        Utskriftsval v = val();
        tillämpa_utskriftsrader(rader, v);
        sätt_val(v);
    });
}

void frmedit_print::setup_save()
{
    spara_inställningsfil(inställningsfil(), utskriftsrader(val()), QStringLiteral("edit_print, setup_save"));
}

void frmedit_print::fixa_sparasökväg_html()
{
    // Settled once per command, so the page writer and avsluta_sida work on the same file.
    lblsparafil = godkänd_sparasökväg(utskriftssökväg(val(), programmapp(), filmlistor::aktuellt_namn()));
}

// ---- Commands --------------------------------------------------------------------

void frmedit_print::cmdhtml_Click(int index)
{
    // Events are handled during a job, and choosing a row in List1 can enable the save button
    // again meanwhile. This check keeps a second job from starting inside the first.
    if (m_upptagen)
        return;
    fixa_sparasökväg_html();
    const int rad = List1->currentRow();
    if (rad == etikettindex()) {
        // The result is not used: the window stays open after labels, printed or not.
        print_etiketter(index);
        return;
    }
    bool klar = false;
    {
        // The block ends the hourglass before the window is closed below.
        Timglas timglas;
        if (rad == 0) {
            bool ok = true;
            // Both checks are made before the first message is shown, and each refusal is told, so
            // the user can correct range and width in one go. An empty text means accepted.
            for (const QString& nej :
                 {filmintervall_vägran(combofilm_från->currentIndex(), combofilm_till->currentIndex(),
                                       combofilm_från->currentText(), combofilm_till->currentText()),
                  kolumnbredd_vägran(txtkolumn1bredd->text())}) {
                if (nej.isEmpty())
                    continue;
                // The wait cursor must be gone while the user has a message to answer.
                timglas.släpp();
                app().meddelanden().msgbox(nej, ui::Knappar::OK, ui::Ikon::Utrop);
                ok = false;
            }
            // A refused range or width never reaches the page writer.
            klar = ok && print_kassett(index);
        } else if (rad > 0) {
            klar = print_film(index);
        }
    }
    // After a page (also a cancelled one) the window closes; after a refusal or
    // an error it stays open for another try.
    if (klar)
        accept();
}

void frmedit_print::upptagen_på(int max)
{
    // Tested by cmdhtml_Click; disabling the buttons alone is not enough, as List1 stays usable.
    m_upptagen = true;
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, cmdhelp, Frame3, cmdhtml[0], cmdhtml[1]})
        w->setEnabled(false);
    // An empty list gives max 0, and a range of 0 to 0 would make the bar show endless activity
    // instead of progress.
    ProgressBar1->setRange(0, qMax(1, max));
    ProgressBar1->setValue(0);
    cmdavbryt->show();
}

void frmedit_print::upptagen_av()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, cmdhelp, Frame3, cmdhtml[0], cmdhtml[1]})
        w->setEnabled(true);
    cmdavbryt->hide();
    m_upptagen = false;
}

// After a whole page: open it (index 1) or offer to print it (index 0). A print
// that failed is told, and the window stays open for another try.
bool frmedit_print::avsluta_sida(int index)
{
    // index is the number of the pressed button: 0 "Skriv ut", 1 "Spara som html".
    const std::optional<Fel> fel = efter_sidan(index == 1 ? Efter_sidan::Öppna : Efter_sidan::Erbjud_utskrift,
                                               chkhtmlstart->isChecked(), lblsparafil, this);
    if (fel)
        Module1::visa_felmeddelande(*fel, QStringLiteral("Ett fel uppstod!"), k_plats);
    return !fel;
}

bool frmedit_print::print_kassett(int index)
{
    const Filmlistdata& d = app().del<Filmlistdata>();
    Volymsidunderlag u;
    // The window's fields are read into u before the job starts, so the page does not depend on
    // what the user changes while events are handled.
    u.vald = m_volym;
    u.valt_nummer = lblfilnamn;
    // Positions in the range boxes, counted from 0: films 1 to 3 are from 0 to 2.
    u.från = combofilm_från->currentIndex();
    u.till = combofilm_till->currentIndex();
    u.hela_listan = chkhelafilmlistan->isChecked();
    u.filmlistmapp = app().aktuell_filmlistmapp;
    u.urval = d.urval_på();
    u.urvalsrader = d.fillista_urval;
    u.volymfiler = d.fillista.poster;
    u.bilder = {app().filmbildmapp, bildstorlek};

    // One step per volume: the selection's rows or all volume files for a whole-list page,
    // otherwise just this volume.
    upptagen_på(u.hela_listan ? int(u.urval ? u.urvalsrader.size() : u.volymfiler.size()) : 1);
    // Pending events (the cancel button, repaints) run a few dozen times a
    // second, and at each volume.
    QElapsedTimer klocka;
    klocka.start();
    // No count of rows done is -1, so the first call always updates the bar and lets events
    // through.
    qint32 förra = -1;
    const Framsteg framsteg = [&](qint32 klara, qint32 totalt) {
        if (klara != förra || klocka.elapsed() >= 30) {
            // The total the writer reports replaces the estimate given to upptagen_på.
            ProgressBar1->setMaximum(qMax(1, int(totalt)));
            ProgressBar1->setValue(int(klara));
            QCoreApplication::processEvents();
            klocka.restart();
            förra = klara;
        }
        // Read after processEvents, so a cancel answered in this very call already stops the job.
        return utskrift_avbruten == 0;
    };
    const Utskriftsresultat r = exchange::print_kassett(u, sidval(), lblsparafil, framsteg);
    // Comes before the result is examined, so the window is usable again after success and failure
    // alike.
    upptagen_av();
    if (!r.klar()) {
        Module1::visa_felmeddelande(*r.fel, QStringLiteral("Ett fel uppstod!"), k_plats);
        return false;
    }
    return avsluta_sida(index);
}

bool frmedit_print::print_film(int index)
{
    QStringList titlar;
    // Collects the field titles in number order, so the position in the list is the field's
    // number.
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        titlar << fälttitel(n);
    // Row 1 is film 0, hence the subtraction. cmdhtml_Click calls this only for film rows, so the
    // index is not negative.
    const Utskriftsresultat r = exchange::print_film(m_volym, lblfilnamn, List1->currentRow() - 1, sidval(), titlar,
                                                     {app().filmbildmapp, bildstorlek}, lblsparafil);
    if (!r.klar()) {
        Module1::visa_felmeddelande(*r.fel, QStringLiteral("Ett fel uppstod!"), k_plats);
        return false;
    }
    return avsluta_sida(index);
}

// The button number is not needed, since labels have no saved form. False covers a no, an error
// and an unfinished print.
bool frmedit_print::print_etiketter(int)
{
    frmedit_printform& mall = app().del<frmedit_printform>();
    if (app().meddelanden().msgbox(QStringLiteral("Vill du skriva ut etiketter för denna volym?"), ui::Knappar::JaNej,
                                   ui::Ikon::Fråga, QStringLiteral("Skriv ut?"))
        != ui::Svar::Ja)
        return false;
    Etikettval ev;
    ev.speltid = chketikett_speltid->isChecked();
    ev.ledigtid = chketikett_ledigtid->isChecked();
    ev.bild = chketikett_bild1->isChecked();
    // A picture that is missing or no picture leaves the labels without one;
    // the user is told which after the print.
    QImage bild;
    QString saknad;
    // The labels carry the first film's first picture; the count is checked first because a volume
    // may have no films.
    const QString ref = m_volym.filmantal > 0 ? m_volym.film[0].bildsökväg1 : QString();
    if (ev.bild && !ref.isEmpty()) {
        const QString fil = bildmapp::bildsökväg(ref, app().filmbildmapp);
        QImageReader läsare(fil);
        läsare.setAutoTransform(true);
        // The tests go from cheap to costly, and the picture is decoded only when the file exists.
        // If no path could be made, the stored reference is what the user is shown.
        if (fil.isEmpty() || !QFileInfo(fil).isFile() || !läsare.read(&bild))
            saknad = fil.isEmpty() ? ref : fil;
    }
    mall.frame_printetikett->setFrameShape(QFrame::NoFrame);
    // The form must be filled before skriv_ut below, which draws what it then holds.
    mall.fyll(etikettext(m_volym, ev), bild);

    const skrivare::Utskrift utskrift =
        openfile::skriv_ut([&mall](QPagedPaintDevice& enhet) { mall.skriv_ut(enhet); }, this);
    if (utskrift.fel) {
        Module1::visa_felmeddelande(*utskrift.fel, QStringLiteral("Ett fel uppstod!"), k_plats);
        return false;
    }
    // No error but not finished either: nothing is told, and the notice about a missing picture is
    // skipped because no labels came out.
    if (!utskrift.klar())
        return false;
    if (!saknad.isEmpty())
        app().meddelanden().msgbox(QStringLiteral("Etiketterna skrevs ut utan bild. Bilden saknas eller kan inte läsas:\n")
                                       + QDir::toNativeSeparators(saknad),
                                   ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Skriv ut etiketter"));
    return true;
}

// ---- Closing ---------------------------------------------------------------------

void frmedit_print::före_stängning()
{
    // Saves the settings once per window, however often this is called. The flag is set first, so
    // a call arriving during the save does nothing.
    if (!m_sparad) {
        m_sparad = true;
        setup_save();
    }
}

// ---- Entry -------------------------------------------------------------------------

void frmedit_print::visa()
{
    // The marked row's text is used as the volume number. With no list view open it is empty,
    // which gives the same message as no marked row.
    const QString nr = finns_filmlistvy() ? filmlistvy().markerad_rad_text() : QString();
    if (nr.isEmpty()) {
        app().meddelanden().msgbox(QStringLiteral("Ingen volym markerad.\nDu måste markera en volym först!"),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    frmedit_print f(nr, huvudfönster());
    // The constructor has already shown why the volume could not be read, so nothing more is said
    // here.
    if (!f.laddad())
        return;
    app().meddelanden().kör_modalt(f);
}
