/*
 * Drives the manual backup window: compiling film lists into backup files, restoring a list from
 * such a file, and copying the files to and from a folder that stands in for the diskette. The
 * path in txtpath is turned into lblpath, where the commands read the backup folder. The file
 * boxes hold names without extension; a path is lblpath, name and k_filändelse joined. The long
 * commands bracket their work with visa_körning, which sets m_kör, and their progress callbacks
 * also decide whether to go on. visa fills the lists, runs the window modally and reloads the main
 * list after a restore.
 */
#include "frmbackup.h"
#include "huvudlistan.h"

#include "backup_restore/sakerhetskopiefil.h"
#include "core/app.h"
#include "core/backup.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/meddelanden.h"
#include "core/skrivbord.h"
#include "core/textfil.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace säkerhetskopiering;

namespace {

const QString k_antal = QStringLiteral("Antal volymer: ");
// Two lines in the program folder: the path as typed (empty for the standard folder), then "1" or
// "0" for adding the date. load_savepath and cmdsparabackupmapp_Click must agree on this order.
const QString k_inställningsfil = QStringLiteral("backup-mapp.ini");

QString programfil(const QString& namn) { return app().programmapp + namn; }

using backupram::text;
using backupram::utrop;
void info(const QString& text) { app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Information); }

// A numbered step of a page: the digit large and bold, its controls beside it.
QWidget* steg(const QString& siffra, QLayout* innehåll)
{
    // `innehåll` must be a layout without a parent: the row takes it over, and w then owns the
    // layout and the controls in it. The digit is kept at the top so that it stands beside the
    // first line when the controls are taller.
    auto* w = new QWidget;
    auto* rad = new QHBoxLayout(w);
    rad->setContentsMargins(0, 0, 0, 0);
    auto* nr = backupram::stegsiffra(siffra);
    nr->setAlignment(Qt::AlignTop);
    rad->addWidget(nr);
    rad->addLayout(innehåll, 1);
    return w;
}

QFrame* linje()
{
    auto* l = new QFrame;
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

// Builds the pages, lays out the frame, connects the signals and loads the settings last.
// Form_Load needs the finished controls, since reading the settings fills txtpath and ticks
// chkbackupdatum. The film lists are not read here; they come with Form_Activate when the window
// is shown.
frmbackup::frmbackup()
    : Backupram(QStringLiteral("Säkerhetskopiera"), QStringLiteral("Säkerhetskopiera"))
{
    // "Säkerhetskopiera"
    chkbackup_alla = new QCheckBox(QStringLiteral("Säkerhetskopiera alla listor"));
    combo1filmlista = new QComboBox;
    lblcombo1 = new QLabel(QStringLiteral("Antal kassetter:"));
    Command7 = new QPushButton(QStringLiteral("Sammanställ fil"));
    combo1filtilldiskett = new QComboBox;
    lbl1antalkassetter = new QLabel(QStringLiteral("Antal kassetter:"));
    Command8 = new QPushButton(QStringLiteral("Kopiera fil till diskett"));
    {
        auto* sida = new QWidget;
        auto* v = new QVBoxLayout(sida);
        auto* s1 = new QVBoxLayout;
        s1->addWidget(text(QStringLiteral("Välj vilken filmlista du vill säkerhetskopiera.")));
        s1->addWidget(chkbackup_alla);
        auto* r1 = new QHBoxLayout;
        r1->addWidget(combo1filmlista, 1);
        r1->addWidget(lblcombo1, 1);
        s1->addLayout(r1);
        v->addWidget(steg(QStringLiteral("1"), s1));
        v->addWidget(linje());
        auto* s2 = new QVBoxLayout;
        s2->addWidget(text(QStringLiteral(
            "För att göra en sammanställning av dina filmfiler, klickar du på \"Sammanställ fil\".")));
        s2->addWidget(Command7, 0, Qt::AlignLeft);
        v->addWidget(steg(QStringLiteral("2"), s2));
        v->addWidget(linje());
        auto* s3 = new QVBoxLayout;
        s3->addWidget(text(QStringLiteral("När du har sammanställt filen, kan du kopiera den till diskett. Gör "
                                          "detta genom att klicka på \"Kopiera till diskett\".")));
        auto* r3 = new QHBoxLayout;
        r3->addWidget(combo1filtilldiskett, 1);
        r3->addWidget(lbl1antalkassetter, 1);
        s3->addLayout(r3);
        s3->addWidget(Command8, 0, Qt::AlignLeft);
        v->addWidget(steg(QStringLiteral("3"), s3));
        v->addStretch();
        SSTab1->addTab(sida, QStringLiteral("Säkerhetskopiera"));
    }

    // "Återställ"
    combo2filmlista = new QComboBox;
    lblcombo2 = new QLabel(QStringLiteral("Antal kassetter:"));
    cmdupdate2 = new QToolButton;
    cmdupdate2->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    cmdupdate2->setToolTip(QStringLiteral("Uppdatera innehållet på disketten"));
    combo2filfråndiskett = new QComboBox;
    Command5 = new QPushButton(QStringLiteral("Kopiera fil från diskett"));
    combo2återställfil = new QComboBox;
    lbl2antalkassetter = new QLabel(QStringLiteral("Antal kassetter:"));
    Command6 = new QPushButton(QStringLiteral("Återställ från fil"));
    {
        auto* sida = new QWidget;
        auto* v = new QVBoxLayout(sida);
        auto* s1 = new QVBoxLayout;
        s1->addWidget(text(QStringLiteral("Välj vilken filmlista du vill återställa till.")));
        auto* r1 = new QHBoxLayout;
        r1->addWidget(combo2filmlista, 1);
        r1->addWidget(lblcombo2, 1);
        s1->addLayout(r1);
        v->addWidget(steg(QStringLiteral("1"), s1));
        v->addWidget(linje());
        auto* s2 = new QVBoxLayout;
        s2->addWidget(text(QStringLiteral(
            "Sätt i disketten med din sparade säkerhetskopia, och klicka \"Kopiera fil från diskett\".")));
        auto* r2 = new QHBoxLayout;
        r2->addWidget(cmdupdate2);
        r2->addWidget(combo2filfråndiskett, 1);
        r2->addWidget(Command5);
        s2->addLayout(r2);
        v->addWidget(steg(QStringLiteral("2"), s2));
        v->addWidget(linje());
        auto* s3 = new QVBoxLayout;
        s3->addWidget(text(QStringLiteral("När du kopierat över filen, kan du återställa dina filmfiler genom att "
                                          "klicka på \"Återställ från fil\".")));
        auto* r3 = new QHBoxLayout;
        r3->addWidget(combo2återställfil, 1);
        r3->addWidget(lbl2antalkassetter, 1);
        s3->addLayout(r3);
        s3->addWidget(Command6, 0, Qt::AlignLeft);
        v->addWidget(steg(QStringLiteral("3"), s3));
        v->addStretch();
        SSTab1->addTab(sida, QStringLiteral("Återställ"));
    }

    // "Inställningar"
    chkbackupdatum = new QCheckBox(
        QStringLiteral("Lägg till dagens datum till backupfil (skapar unika filer för varje backup)"));
    cmdsparabackupmapp = new QPushButton(QStringLiteral("Spara"));
    {
        auto* sida = new QWidget;
        auto* v = new QVBoxLayout(sida);
        v->addWidget(text(QStringLiteral("Här väljer du sökvägen till den mapp där du vill att säkerhetskopiorna "
                                         "ska sparas.\n\nLämnar du fältet tomt sparas de i programmets undermapp "
                                         "\"Backup\".")));
        v->addWidget(new QLabel(QStringLiteral("Mapp för säkerhetskopior")));
        v->addLayout(mapprad());
        v->addWidget(chkbackupdatum);
        v->addWidget(cmdsparabackupmapp, 0, Qt::AlignLeft);
        v->addStretch();
        SSTab1->addTab(sida, QStringLiteral("Inställningar"));
    }

    // The frame's cancel button under this window's own name: one widget, not two. Its click is
    // already connected in Backupram.
    Command4 = m_avbryt;
    ProgressBar1 = new QProgressBar;
    ProgressBar1->hide();
    lägg_ut(true, ProgressBar1);

    // `activated` comes only when the user picks an entry, not from setCurrentIndex. Code that
    // selects an entry therefore calls the matching _Click method itself to bring the count up to
    // date.
    connect(combo1filmlista, &QComboBox::activated, this, [this] { combo1filmlista_Click(); });
    connect(combo2filmlista, &QComboBox::activated, this, [this] { combo2filmlista_Click(); });
    connect(combo1filtilldiskett, &QComboBox::activated, this, [this] { combo1filtilldiskett_Click(); });
    connect(combo2återställfil, &QComboBox::activated, this, [this] { combo2återställfil_Click(); });
    connect(chkbackup_alla, &QCheckBox::toggled, this, [this] { chkbackup_alla_Click(); });
    connect(cmdsparabackupmapp, &QPushButton::clicked, this, [this] { cmdsparabackupmapp_Click(); });
    connect(cmdupdate2, &QToolButton::clicked, this, [this] { cmdupdate2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (!m_kör)
            reject();
    });

    resize(640, 440);
    Form_Load();
}

void frmbackup::keyPressEvent(QKeyEvent* e)
{
    // Esc with or without a modifier closes the window when nothing runs.
    if (e->key() == Qt::Key_Escape && !m_kör) {
        reject();
        return;
    }
    Backupram::keyPressEvent(e);
}

void frmbackup::Form_Load()
{
    // förbered goes first: it sets lblpath to the standard folder, and load_savepath then replaces
    // that only if a path was saved. An empty saved line leaves txtpath unchanged, so no change
    // signal comes and the standard folder stays.
    förbered({QStringLiteral("backup.flm")});
    SSTab1->setCurrentIndex(0);
    load_savepath();
}

void frmbackup::load_savepath()
{
    try {
        const QStringList rader = textfil::läs_rader(programfil(k_inställningsfil));
        if (rader.isEmpty())
            return;
        txtpath->setText(rader[0]);
        // The second line may be missing, which leaves the box as it was; text that is not a
        // number reads as 0 and unticks it.
        if (rader.size() > 1)
            chkbackupdatum->setChecked(rader[1].trimmed().toInt() != 0);
    } catch (const Fel&) {
        // A missing or unreadable file keeps the defaults.
    }
}

void frmbackup::Form_Activate()
{
    const QStringList namn = filmlistor::filmlistnamn();
    // -1 when the current list is not among the names; the boxes then stand without a choice,
    // their text is empty and the two _Click calls below leave the labels alone.
    const int aktuell = namn.indexOf(filmlistor::aktuellt_namn());
    for (QComboBox* box : {combo1filmlista, combo2filmlista}) {
        box->clear();
        box->addItems(namn);
        box->setCurrentIndex(aktuell);
    }
    combo1filmlista_Click();
    combo2filmlista_Click();
    fyll_backupfiler();
}

void frmbackup::fyll_backupfiler()
{
    const QStringList filer = backupfiler(lblpath->text());
    for (QComboBox* box : {combo1filtilldiskett, combo2återställfil}) {
        box->clear();
        box->addItems(filer);
        // Filling an empty box selects its first entry, so the choice is removed again: the user
        // has to pick a file before it is restored or copied.
        box->setCurrentIndex(-1);
    }
}

void frmbackup::combo1filmlista_Click()
{
    const QString n = combo1filmlista->currentText();
    if (!n.isEmpty())
        lblcombo1->setText(k_antal + QString::number(filmlistor::volymfiler(filmlistor::filmlistmapp(n)).size()));
}

void frmbackup::combo2filmlista_Click()
{
    const QString n = combo2filmlista->currentText();
    if (!n.isEmpty())
        lblcombo2->setText(k_antal + QString::number(filmlistor::volymfiler(filmlistor::filmlistmapp(n)).size()));
}

namespace {
QString antalstext(const QString& fil)
{
    // When läs_antal returns no number the label ends in "?", so a file that cannot be counted is
    // not shown as having 0 volumes.
    const auto n = läs_antal(fil);
    return k_antal + (n ? QString::number(*n) : QStringLiteral("?"));
}
} // namespace

void frmbackup::combo1filtilldiskett_Click()
{
    if (combo1filtilldiskett->currentIndex() >= 0)
        lbl1antalkassetter->setText(antalstext(lblpath->text() + combo1filtilldiskett->currentText() + k_filändelse));
}

void frmbackup::combo2återställfil_Click()
{
    if (combo2återställfil->currentIndex() >= 0)
        lbl2antalkassetter->setText(antalstext(lblpath->text() + combo2återställfil->currentText() + k_filändelse));
}

void frmbackup::chkbackup_alla_Click() { combo1filmlista->setEnabled(!chkbackup_alla->isChecked()); }

// Keeps lblpath usable as a prefix for file names: empty becomes the standard folder, "D:/Kopior"
// becomes "D:/Kopior/", and "D:/Kopior/" stays. It runs at each change of the text, so while the
// user types lblpath can name a folder that does not exist; txtpath_LostFocus tests for that, and
// Command7_Click tests again before a run.
void frmbackup::txtpath_Change()
{
    QString t = txtpath->text();
    if (t.isEmpty())
        t = standardmapp();
    else if (!t.endsWith(u'/'))
        t += u'/';
    lblpath->setText(t);
}

void frmbackup::txtpath_LostFocus()
{
    const QString t = txtpath->text();
    if (!t.isEmpty() && !QFileInfo(t).isDir()) {
        app().meddelanden().msgbox(QStringLiteral("Den angivna mappen finns inte. Välj en befintlig mapp."));
        // Clearing the field runs txtpath_Change, which puts lblpath back to the standard folder
        // before the file lists are read from it below.
        txtpath->clear();
    }
    fyll_backupfiler();
}

void frmbackup::cmdmapp_Click()
{
    // A folder the settings file cannot hold is refused and the field stays.
    const auto mapp = openfile::välj_mapp_att_spara(QStringLiteral("Välj Mapp"), namnregler::Lagring::Rad);
    if (!mapp)
        return;
    // The lists have to be refilled after this line, since setText is what moves lblpath to the
    // new folder. Form_Activate also sets both film list boxes back to the current list.
    txtpath->setText(*mapp);
    Form_Activate();
}

void frmbackup::cmdsparabackupmapp_Click()
{
    const QString fil = programfil(k_inställningsfil);
    if (!openfile::sökväg_kan_sparas(txtpath->text(), namnregler::Lagring::Rad))
        return;
    try {
        textfil::skriv_rader(fil, {txtpath->text(), chkbackupdatum->isChecked() ? QStringLiteral("1")
                                                                                  : QStringLiteral("0")});
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"),
                                    QStringLiteral("Backup1, spara backupmapp"));
        return;
    }
    app().meddelanden().msgbox(QStringLiteral("Inställningarna sparade."));
    // Reached only when the file was written, so a failed save is not passed on to the backup.
    Module1::kopiera_till_backup(fil);
}

// Command4 is left out, because it has to stay usable while a run goes on. knappar_true must name
// the same buttons; one missing there would stay disabled after the first run.
void frmbackup::knappar_false()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Command3, Command5, Command6, Command7, Command8, cmdhelp,
                                                      cmdopenbackupmapp})
        w->setEnabled(false);
}

void frmbackup::knappar_true()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Command3, Command5, Command6, Command7, Command8, cmdhelp,
                                                      cmdopenbackupmapp})
        w->setEnabled(true);
}

// Switches the window between idle and running. A call with true must be followed by one with
// false on each way out, the error path too, or the window stays locked with m_kör set and
// "&Stäng" does nothing.
void frmbackup::visa_körning(bool på, int max)
{
    m_kör = på;
    SSTab1->setEnabled(!på);  // a running command takes its inputs from these
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar, so the maximum
    // is kept at 1 or more.
    ProgressBar1->setMaximum(qMax(1, max));
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(på);
    Command4->setVisible(på);
    if (på)
        knappar_false();
    else
        knappar_true();
    app().skrivbord().timglas(på);
}

// Ignoring case keeps a name from appearing twice when its file is written again: with "Standard"
// in the box, "standard" selects that entry and keeps its spelling. A new name goes first in the
// box. No `activated` comes from this, so callers update the count themselves.
void frmbackup::välj_eller_lägg_till(QComboBox* box, const QString& namn)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).compare(namn, Qt::CaseInsensitive) == 0) {
            box->setCurrentIndex(i);
            return;
        }
    }
    box->insertItem(0, namn);
    box->setCurrentIndex(0);
}

// Stops nothing itself: it leaves a request in app(). Command7_Click and Command6_Click clear the
// request before they start, so an answer left from earlier cannot end a new run.
void frmbackup::Command4_Click()
{
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        app().avbryt_begärt = true;
}

void frmbackup::Command7_Click()
{
    const bool alla = chkbackup_alla->isChecked();
    QStringList listor;
    if (alla) {
        for (int i = 0; i < combo1filmlista->count(); ++i)
            listor.append(combo1filmlista->itemText(i));
    } else if (!combo1filmlista->currentText().isEmpty()) {
        listor.append(combo1filmlista->currentText());
    }
    if (listor.isEmpty())
        return;
    const QString backupmapp = lblpath->text();
    if (!QFileInfo(backupmapp).isDir()) {
        utrop(felmeddelande(Fel(Fel::SokvagSaknas)));
        return;
    }

    app().avbryt_begärt = false;
    // The total is not known yet, so the bar starts with 1 as its maximum and the callback sets
    // the real one at each call.
    visa_körning(true, 1);
    // The callback moves the bar and then passes the numbers on to `vanlig`, whose answer it
    // returns; that answer is what tells the run whether to go on.
    const Volymvandring::Framsteg vanlig = avbryt_vid_begäran();
    // The date is taken once for the whole run, so lists compiled across midnight get the same
    // one; an unticked box gives a null QDate.
    const auto res = Sammanställning({listor, backupmapp, chkbackupdatum->isChecked() ? QDate::currentDate()
                                                                                        : QDate()})
                         .kör([&](qint32 klara, qint32 totalt) {
                             ProgressBar1->setMaximum(qMax(1, int(totalt)));
                             ProgressBar1->setValue(klara);
                             return vanlig(klara, totalt);
                         });
    visa_körning(false, 1);
    app().avbryt_begärt = false;

    // Lists that were not written are passed over. completeBaseName cuts only at the last dot, so
    // "Film.2020.flm" gives "Film.2020". With several lists the last one written ends up selected
    // in both boxes.
    for (const Sammanställning::Lista& l : res.listor) {
        if (!l.skriven)
            continue;
        const QString namn = QFileInfo(l.sökväg).completeBaseName();
        välj_eller_lägg_till(combo1filtilldiskett, namn);
        combo1filtilldiskett_Click();
        välj_eller_lägg_till(combo2återställfil, namn);
        combo2återställfil_Click();
    }
    combo1filmlista_Click();

    const Slutmeddelande m = sammanställningens_meddelande(res, alla, listor.size());
    if (!m.isEmpty())
        app().meddelanden().msgbox(m, ui::Knappar::OK, m.varning ? ui::Ikon::Utrop : ui::Ikon::Information);
}

// Restores the chosen file into the chosen film list. The checks come in the order of what they
// need: the choice, the list, the file on disk, then what granska reads from it; the user's
// consent to replacing volumes comes last. Until then this method has started no restore, so each
// early return leaves the list as it was.
void frmbackup::Command6_Click()
{
    if (combo2återställfil->currentText().isEmpty() || combo2återställfil->currentIndex() < 0) {
        utrop(QStringLiteral("Du måste välja i listan vilken fil du vill återställa ifrån!"));
        return;
    }
    const QString lista = combo2filmlista->currentText();
    if (!filmlistor::är_filmlista(lista))
        return;
    const QString målmapp = filmlistor::filmlistmapp(lista);
    const QString namn = combo2återställfil->currentText();
    const QString fil = lblpath->text() + namn + k_filändelse;
    if (!QFileInfo(fil).isFile()) {
        utrop(QStringLiteral("Filen ''") + namn + QStringLiteral(".flm'' kunde inte hittas!"),
              QStringLiteral("Återställ"));
        return;
    }
    Återställning::Granskning g;
    try {
        g = Återställning::granska(fil);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under återställningen!"),
                                    QStringLiteral("Backup1, återställning"));
        return;
    }
    if (g.antal <= 0) {
        utrop(QStringLiteral("Det finns inget att återställa!\nFilen innehåller noll (0) volymer."));
        return;
    }
    if (g.äldre_version) {
        const QString tillägg = app().programmapp + QStringLiteral("Backup/backup.exe");
        const QString inledning = QStringLiteral(
            "Du har en gammal säkerhetskopia som måste laddas in med tilläggsprogrammet ''Backup.exe''.");
        if (QFileInfo(tillägg).isFile()) {
            info(inledning + QStringLiteral("\n\nKlicka OK för att starta det."));
            openfile::öppna_fil(tillägg, this);
        } else {
            utrop(inledning + QStringLiteral("\nProgrammet kunde inte hittas på följande sökväg: ")
                  + QDir::toNativeSeparators(tillägg) + QStringLiteral("\nDu kan ladda hem programmet från min hemsida!"));
        }
        return;
    }
    if (!g.vägran.isEmpty()) {
        utrop(g.vägran, QStringLiteral("Återställ"));
        return;
    }
    const QStringList befintliga = Återställning::befintliga(g, målmapp);
    if (!befintliga.isEmpty()
        && app().meddelanden().msgbox(
               QString::number(befintliga.size()) + QStringLiteral(" av säkerhetskopians ")
                   + QString::number(g.antal) + QStringLiteral(" volymer finns redan i filmlistan ''") + lista
                   + QStringLiteral("'' och ersätts av dem i säkerhetskopian. Vill du fortsätta?"),
               ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Återställ"), 2)
               != ui::Svar::Ja)
        return;

    app().avbryt_begärt = false;
    // Set before the run and not after it, since a run that fails or is cancelled can already have
    // written volumes that the main list must pick up. visa acts on it when the window closes.
    if (målmapp == app().aktuell_filmlistmapp)
        chkåterställning = true;
    visa_körning(true, g.antal);
    const Volymvandring::Framsteg vanlig = avbryt_vid_begäran();
    Återställning::Resultat r;
    try {
        r = Återställning::kör(fil, målmapp, [&](qint32 klara, qint32 totalt) {
            ProgressBar1->setValue(klara);
            return vanlig(klara, totalt);
        });
    } catch (const Fel& fel) {
        visa_körning(false, 1);
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under återställningen!"),
                                    QStringLiteral("Backup1, återställning"));
        return;
    }
    visa_körning(false, 1);
    app().avbryt_begärt = false;
    // The restore can have added volumes, so the count of the list is taken again.
    combo2filmlista_Click();
    rapportera_speglingar(r);
    const Slutmeddelande m = återställningens_meddelande(r, lista);
    backupram::slutmeddelande(m, m.varning);
}

void frmbackup::cmdupdate2_Click()
{
    // No diskette drive here: the copy lives in a folder the user chooses.
    const QString m = openfile::välj_fil(QString(), false, true, QStringLiteral("Välj mapp för kopian"));
    if (m.isEmpty())
        return;
    // Shared by both copying commands: Command5_Click reads from this folder, and Command8_Click
    // writes to it without asking again. File names are joined straight onto it, so it has to end
    // with "/".
    diskettmapp = m;
    const QStringList filer = backupfiler(diskettmapp);
    combo2filfråndiskett->clear();
    combo2filfråndiskett->addItems(filer);
    if (!filer.isEmpty())
        combo2filfråndiskett->setCurrentIndex(0);
    else
        info(QStringLiteral("Inga återställningsfiler hittades i mappen!"));
    combo2filfråndiskett->setFocus();
}

void frmbackup::Command5_Click()
{
    if (combo2filfråndiskett->currentText().isEmpty() || combo2filfråndiskett->currentIndex() < 0
        || diskettmapp.isEmpty()) {
        utrop(QStringLiteral("Du måste välja vilken fil du vill kopiera från disketten!"));
        return;
    }
    const QString namn = combo2filfråndiskett->currentText();
    lbltext->setText(QStringLiteral("Hämtar kopia från diskett..."));
    // The copy below holds up the event loop, so without an immediate repaint the status text
    // would be painted only when the copy was over.
    lbltext->repaint();
    Timglas t;
    try {
        textfil::kopiera_atomiskt(diskettmapp + namn + k_filändelse, lblpath->text() + namn + k_filändelse);
    } catch (const Fel& fel) {
        lbltext->clear();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då filen skulle kopieras från diskett!"),
                                    QStringLiteral("Backup1, kopiera från diskett"));
        return;
    }
    lbltext->clear();
    välj_eller_lägg_till(combo2återställfil, namn);
    combo2återställfil_Click();
}

void frmbackup::Command8_Click()
{
    if (combo1filtilldiskett->currentText().isEmpty() || combo1filtilldiskett->currentIndex() < 0) {
        utrop(QStringLiteral("Du måste välja i listan vilken fil du vill kopiera till diskett!"));
        return;
    }
    // Asked for once: the folder is kept for the next copies until cmdupdate2_Click changes it. A
    // cancelled dialog leaves it empty, so the next click asks again.
    if (diskettmapp.isEmpty()) {
        diskettmapp = openfile::välj_fil(QString(), false, true, QStringLiteral("Välj mapp för kopian"));
        if (diskettmapp.isEmpty())
            return;
    }
    const QString namn = combo1filtilldiskett->currentText();
    lbltext->setText(QStringLiteral("Kopierar fil till diskett..."));
    lbltext->repaint();
    Timglas t;
    try {
        textfil::kopiera_atomiskt(lblpath->text() + namn + k_filändelse, diskettmapp + namn + k_filändelse);
    } catch (const Fel& fel) {
        lbltext->clear();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då filen skulle kopieras till diskett!"),
                                    QStringLiteral("Backup1, kopiera till diskett"));
        return;
    }
    lbltext->clear();
    välj_eller_lägg_till(combo2filfråndiskett, namn);
}

void frmbackup::visa()
{
    frmbackup& f = app().del<frmbackup>();
    // The lists are read at each showing, since film lists and backup files can have changed while
    // the window was closed.
    f.Form_Activate();
    app().meddelanden().kör_modalt(f);
    if (f.chkåterställning)
        backup_restore::ladda_om_efter_återställning();
    // Cleared after the reload, otherwise showing the same window again would reload the main list
    // without a restore.
    f.chkåterställning = false;
}
