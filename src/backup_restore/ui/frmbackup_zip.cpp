/*
 * Runs the ZIP backup window: it builds the three tabs, checks what a job needs, hands the packing
 * or unpacking to a Zipjobb and shows how it went. A compile or restore goes through starta, which
 * locks the buttons. The job's klart signal then leads to jobb_klart, which unlocks them and
 * reports. Jobs and copies take their folder from lblpath, the resolved backup folder, and not
 * from the text typed in txtpath. Copying to or from another medium is done directly, without a
 * job.
 */
#include "frmbackup_zip.h"
#include "huvudlistan.h"

#include "core/app.h"
#include "core/felruta.h"
#include "core/meddelanden.h"
#include "core/textfil.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zipbackup;

namespace {

using backupram::text;
using backupram::utrop;

// Three numbered steps, each a text and a control.
QWidget* stegsida(std::initializer_list<std::pair<QWidget*, QWidget*>> steg)
{
    auto* sida = new QWidget;
    auto* g = new QGridLayout(sida);
    int rad = 0;
    for (const auto& [beskrivning, kontroll] : steg) {
        g->addWidget(backupram::stegsiffra(QString::number(rad + 1)), rad, 0, Qt::AlignTop);
        g->addWidget(beskrivning, rad, 1);
        g->addWidget(kontroll, rad, 2, Qt::AlignTop);
        ++rad;
    }
    g->setColumnStretch(1, 1);
    // After the loop rad equals the number of steps, so with three steps row 3 is an empty row
    // below them. It takes all spare height and keeps the steps together at the top.
    g->setRowStretch(rad, 1);
    return sida;
}

} // namespace

// Builds the pages first, connects the buttons next and calls Form_Load last, because that call
// writes into fields created here. The tab order matters: the handlers switch to index 2 to show
// "Inställningar".
frmbackup_zip::frmbackup_zip()
    : Backupram(QStringLiteral("Säkerhetskopiera - ZIP"), QStringLiteral("Säkerhetskopiera - ZIP"))
{
    auto* ram = new QGroupBox(QStringLiteral("Säkerhetskopiera"));
    optallalistor = new QRadioButton(QStringLiteral("Alla filmlistor i samma fil"));
    optallalistor->setChecked(true);
    (new QVBoxLayout(ram))->addWidget(optallalistor);
    cmdsammanställ = new QPushButton(QStringLiteral("Sammanställ fil"));
    cmdtilldiskett = new QPushButton(QStringLiteral("Kopiera fil till diskett"));
    SSTab1->addTab(stegsida({{text(QStringLiteral("Alla filmlistor sparas i en och samma zipfil.")), ram},
                             {text(QStringLiteral("Klicka på \"Sammanställ fil\" för att skapa zipfilen.")),
                              cmdsammanställ},
                             {text(QStringLiteral("Kopiera zipfilen till en mapp på ett annat medium, till "
                                                  "exempel ett USB-minne.")),
                              cmdtilldiskett}}),
                   QStringLiteral("Säkerhetskopiera"));

    chkskrivöver = new QCheckBox(QStringLiteral("Skriv över befintliga filer"));
    chkskrivöver->setChecked(true);
    // Ticked and disabled, so it only tells the user that a restore overwrites. No code here reads
    // its state.
    chkskrivöver->setEnabled(false);
    cmdfråndiskett = new QPushButton(QStringLiteral("Kopiera fil från diskett"));
    cmdåterställ = new QPushButton(QStringLiteral("Återställ från fil"));
    SSTab1->addTab(stegsida({{text(QStringLiteral("Vid återställning skrivs befintliga filer i mappen Filmer "
                                                  "över.")),
                              chkskrivöver},
                             {text(QStringLiteral("Hämta zipfilen från mappen där du sparat kopian, om den "
                                                  "inte redan ligger i backup-mappen.")),
                              cmdfråndiskett},
                             {text(QStringLiteral("Klicka på \"Återställ från fil\" för att återställa dina "
                                                  "filmlistor från zipfilen.")),
                              cmdåterställ}}),
                   QStringLiteral("Återställ"));

    txtwzzip = new QLineEdit;
    txtwzunzip = new QLineEdit;
    Command4 = new QPushButton(QStringLiteral("..."));
    Command5 = new QPushButton(QStringLiteral("..."));
    for (QPushButton* b : {Command4, Command5})
        b->setFixedWidth(32);
    lblfilerfunna = new QLabel;
    Command8 = new QPushButton(QStringLiteral("Kontrollera om dessa filer finns"));
    Command2 = new QPushButton(QStringLiteral("Spara dessa inställningar"));
    {
        auto* sida = new QWidget;
        auto* v = new QVBoxLayout(sida);
        auto* verktyg = new QGroupBox(QStringLiteral("Zip-program"));
        auto* g = new QGridLayout(verktyg);
        g->addWidget(new QLabel(QStringLiteral("Sökväg till zip")), 0, 0, 1, 2);
        g->addWidget(txtwzzip, 1, 0);
        g->addWidget(Command4, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Sökväg till unzip")), 2, 0, 1, 2);
        g->addWidget(txtwzunzip, 3, 0);
        g->addWidget(Command5, 3, 1);
        g->addWidget(lblfilerfunna, 4, 0);
        g->addWidget(Command8, 5, 0, 1, 2, Qt::AlignLeft);
        v->addWidget(verktyg);
        v->addWidget(new QLabel(QStringLiteral("Mapp för säkerhetskopior (lämna tomt för standardmappen Backup)")));
        v->addLayout(mapprad());
        v->addWidget(Command2, 0, Qt::AlignLeft);
        v->addStretch();
        SSTab1->addTab(sida, QStringLiteral("Inställningar"));
    }

    cmdavbryt = m_avbryt;
    Timer1 = new QTimer(this);
    // One tick every half second, which gives about two new dots a second in the status line.
    Timer1->setInterval(500);
    lägg_ut(false);

    // Both "..." buttons share one handler, since a single folder choice fills in both tool paths.
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdsammanställ, &QPushButton::clicked, this, [this] { cmdsammanställ_Click(); });
    connect(cmdåterställ, &QPushButton::clicked, this, [this] { cmdåterställ_Click(); });
    connect(cmdtilldiskett, &QPushButton::clicked, this, [this] { cmdtilldiskett_Click(); });
    connect(cmdfråndiskett, &QPushButton::clicked, this, [this] { cmdfråndiskett_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    resize(600, 380);
    Form_Load();
}

frmbackup_zip::~frmbackup_zip() = default;

// Called once, by the constructor. The window is reused between showings, so edits that were not
// saved remain in the fields until the program ends.
void frmbackup_zip::Form_Load()
{
    förbered({k_arkiv, k_gammalt_arkiv});
    const Inställningar in = läs_inställningar();
    txtwzzip->setText(in.zip);
    txtwzunzip->setText(in.unzip);
    txtpath->setText(in.mapp);
    // Called directly because setText reports no change when the stored folder is empty and the
    // field already is. Without it lblpath could be left without a folder.
    txtpath_Change();
}

void frmbackup_zip::txtpath_Change() { lblpath->setText(backupmapp(txtpath->text())); }

// Adds the closing slash that later joins with a file name depend on: "/media/kopior" becomes
// "/media/kopior/". An empty field is left alone, since it means the standard folder and a lone
// "/" would mean the root.
void frmbackup_zip::txtpath_LostFocus()
{
    const QString t = txtpath->text();
    if (!t.isEmpty() && !t.endsWith(u'/'))
        txtpath->setText(t + u'/');
}

void frmbackup_zip::cmdmapp_Click()
{
    // A folder the settings file cannot hold is refused and the field stays.
    if (const auto mapp = openfile::välj_mapp_att_spara(QStringLiteral("Välj Mapp"), namnregler::Lagring::Post))
        txtpath->setText(*mapp);
}

void frmbackup_zip::Command4_Click()
{
    // The folder that holds both tools.
    const auto vald =
        openfile::välj_mapp_att_spara(QStringLiteral("Välj mappen med zip och unzip"), namnregler::Lagring::Post);
    // Covers both a cancelled choice and an empty answer; the old paths are then kept.
    if (!vald || vald->isEmpty())
        return;
    const QString m = *vald;
    // The names are appended directly, so the chosen folder has to end with a slash. The paths are
    // filled in below even when the answer is NEJ, and they reach the settings file only through
    // Command2_Click.
    const bool båda = verktyg_finns(m + QStringLiteral("zip")) && verktyg_finns(m + QStringLiteral("unzip"));
    lblfilerfunna->setText(båda ? QStringLiteral("Filer funna: JA") : QStringLiteral("Filer funna: NEJ"));
    txtwzzip->setText(m + QStringLiteral("zip"));
    txtwzunzip->setText(m + QStringLiteral("unzip"));
}

void frmbackup_zip::Command8_Click()
{
    // Each path is tested on its own, so the message can name the one that is missing, or both.
    const QString z = verktyg_finns(txtwzzip->text()) ? QString()
                                                       : QStringLiteral("zip hittades inte på den angivna sökvägen!");
    const QString u = verktyg_finns(txtwzunzip->text())
                          ? QString()
                          : QStringLiteral("unzip hittades inte på den angivna sökvägen!");
    if (!z.isEmpty() || !u.isEmpty())
        utrop(z + u'\n' + u);
    else
        app().meddelanden().msgbox(QStringLiteral("Båda filerna hittades på den angivna sökvägen."), ui::Knappar::OK,
                                   ui::Ikon::Information);
}

// All three values are tested before anything is written, so one refused path leaves the stored
// settings as they were.
void frmbackup_zip::Command2_Click()
{
    // Paths the settings file would give back as others are not stored.
    for (const QString& sökväg : {txtwzzip->text(), txtwzunzip->text(), txtpath->text()})
        if (!openfile::sökväg_kan_sparas(sökväg, namnregler::Lagring::Post))
            return;
    try {
        spara_inställningar({txtwzzip->text(), txtwzunzip->text(), txtpath->text()});
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod."),
                                    QStringLiteral("Backup2, spara inställningar"));
    }
}

// m_jobb is null until the first start and again after a failed one; a finished job stays there
// until the next start replaces it.
bool frmbackup_zip::kör() const { return m_jobb && m_jobb->kör(); }

// Switches the window between idle and running. The status text is cleared in both directions: at
// the start so that the first tick writes the opening text, at the end so that no dots linger.
void frmbackup_zip::låst(bool på)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdsammanställ, cmdtilldiskett, cmdfråndiskett, cmdåterställ,
                                                      Command3, Command2})
        w->setEnabled(!på);
    cmdavbryt->setVisible(på);
    if (på) {
        lbltext->clear();
        Timer1->start();
    } else {
        Timer1->stop();
        lbltext->clear();
    }
}

void frmbackup_zip::starta(Zipjobb::Slag slag, const QString& verktyg, const Granskning& g)
{
    // Kept for Timer1_Timer and jobb_klart, which choose their texts by the kind of job.
    m_slag = slag;
    m_jobb = std::make_unique<Zipjobb>(slag, verktyg, lblpath->text());
    m_jobb->sätt_granskning(g);
    // Connected before the start, so that an early end is not missed. The error text is copied to
    // a local, which keeps jobb_klart independent of how long the job object lives.
    connect(m_jobb.get(), &Zipjobb::klart, this, [this](bool ok) {
        const ui::Listtext fel = m_jobb->felText();
        jobb_klart(ok, fel);
    });
    if (!m_jobb->starta()) {
        // The text is fetched before reset destroys the job that holds it. Returning here skips
        // låst(true), so the buttons remain usable after a failed start.
        const QString fel = m_jobb->felText().text;
        m_jobb.reset();
        Module1::visa_felmeddelande(Fel(Fel::FilenSaknas, fel), QStringLiteral("Ett fel uppstod."),
                                    slag == Zipjobb::Slag::Zip ? QStringLiteral("Backup2, sammanställ")
                                                               : QStringLiteral("Backup2, återställ"));
        return;
    }
    låst(true);
}

void frmbackup_zip::cmdsammanställ_Click()
{
    if (!verktyg_finns(txtwzzip->text())) {
        utrop(QStringLiteral("Fel sökväg till zip!"));
        SSTab1->setCurrentIndex(2);
        return;
    }
    // Begins with the heading alone. It is emptied when zipvägran finds no obstacle, so a
    // non-empty text below means refusal. The inner block ends the hourglass before the message
    // box opens.
    ui::Listtext vägran(QStringLiteral("Zipfilen kan inte skapas.\n"));
    {
        Timglas t;
        const ui::Listtext hinder = zipvägran(lblpath->text());
        if (hinder.isEmpty())
            vägran = {};
        else
            vägran += hinder;
    }
    if (!vägran.isEmpty()) {
        utrop(vägran);
        return;
    }
    starta(Zipjobb::Slag::Zip, txtwzzip->text());
}

// The first tick writes the text and later ones add a dot each: two seconds into a restore, four
// ticks have given "Återställer filer. ...".
void frmbackup_zip::Timer1_Timer()
{
    if (lbltext->text().isEmpty())
        lbltext->setText(m_slag == Zipjobb::Slag::Zip ? QStringLiteral("Kontrollerar om fil skapats. ")
                                                      : QStringLiteral("Återställer filer. "));
    else
        lbltext->setText(lbltext->text() + u'.');
}

// Only asks the job to stop. The buttons stay locked until the job reports its end and jobb_klart
// runs.
void frmbackup_zip::cmdavbryt_Click()
{
    if (m_jobb)
        m_jobb->avbryt();
}

void frmbackup_zip::jobb_klart(bool ok, const ui::Listtext& fel)
{
    // Unlocks before the message box, so the timer is not adding dots behind it.
    låst(false);
    const ui::Listtext text = jobbets_meddelande(m_slag, ok, fel, lblpath->text());
    if (text.isEmpty())
        return;
    if (ok)
        app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Information,
                                   m_slag == Zipjobb::Slag::Zip ? QStringLiteral("Zipfil skapad") : QString());
    else
        utrop(text);
}

// Tool, archive and archive content are checked in that order, and the user is asked last, so
// nothing is unpacked before every check has passed.
void frmbackup_zip::cmdåterställ_Click()
{
    if (!verktyg_finns(txtwzunzip->text())) {
        utrop(QStringLiteral("Fel sökväg till unzip!"));
        SSTab1->setCurrentIndex(2);
        return;
    }
    const QString arkiv = lblpath->text() + k_arkiv;
    if (!QFileInfo(arkiv).isFile()) {
        utrop(QStringLiteral("Det finns ingen fil att återställa från.\nSökväg: ") + arkiv);
        return;
    }
    Granskning g;
    try {
        Timglas t;
        g = granska(txtwzunzip->text(), arkiv);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Backup2, återställ"));
        return;
    }
    if (!g.vägran.isEmpty()) {
        utrop(g.vägran);
        return;
    }
    // Asked only when files would be replaced; any answer but Ja ends here with nothing changed.
    if (!g.befintliga.isEmpty()
        && app().meddelanden().msgbox(QString::number(g.befintliga.size())
                                          + QStringLiteral(" befintliga filer i mappen Filmer ersätts av dem i "
                                                           "zipfilen. Vill du fortsätta?"),
                                      ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Återställ"), 2)
               != ui::Svar::Ja)
        return;
    // Set before the run and not on success, so a restore that fails or is cancelled part-way also
    // makes visa reload the list.
    chkåterställning = true;
    starta(Zipjobb::Slag::Unzip, txtwzunzip->text(), g);
}

void frmbackup_zip::cmdtilldiskett_Click()
{
    const QString arkiv = lblpath->text() + k_arkiv;
    if (!QFileInfo(arkiv).isFile()) {
        utrop(QStringLiteral("Det finns ingen fil att kopiera till diskett.\nSökväg: ") + arkiv);
        return;
    }
    const QString m = openfile::välj_fil(QString(), false, true, QStringLiteral("Välj mapp för kopian"));
    if (m.isEmpty())
        return;
    diskettmapp = m;
    lbltext->setText(QStringLiteral("Kopierar fil till diskett..."));
    // Draws the text at once; the copy below keeps the event loop from doing it until the work is
    // over.
    lbltext->repaint();
    Timglas t;
    try {
        textfil::kopiera_atomiskt(arkiv, diskettmapp + k_arkiv);
    } catch (const Fel& fel) {
        lbltext->clear();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Backup2, till diskett"));
        return;
    }
    lbltext->clear();
}

// Puts the archive where cmdåterställ_Click looks for it. Nothing is unpacked; the restore is a
// separate step.
void frmbackup_zip::cmdfråndiskett_Click()
{
    const QString m = openfile::välj_fil(QString(), false, true, QStringLiteral("Välj mappen med kopian"));
    if (m.isEmpty())
        return;
    diskettmapp = m;
    const QString kopia = diskettmapp + k_arkiv;
    if (!QFileInfo(kopia).isFile()) {
        utrop(QStringLiteral("Det finns ingen fil att återställa från.\nSökväg: ") + kopia);
        return;
    }
    lbltext->setText(QStringLiteral("Hämtar kopia från diskett..."));
    lbltext->repaint();
    Timglas t;
    try {
        textfil::kopiera_atomiskt(kopia, lblpath->text() + k_arkiv);
    } catch (const Fel& fel) {
        lbltext->clear();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Backup2, från diskett"));
        return;
    }
    lbltext->clear();
}

// The order of the tests matters: no reload is tried while a tool runs, and the flag is cleared
// only after a reload that succeeded. Otherwise it stays set, and the next closing of the window
// tries again.
void frmbackup_zip::visa()
{
    frmbackup_zip& f = app().del<frmbackup_zip>();
    app().meddelanden().kör_modalt(f);
    // A tool still running goes on; its end reports itself.
    if (f.chkåterställning && !f.kör() && backup_restore::ladda_om_efter_återställning())
        f.chkåterställning = false;
}
