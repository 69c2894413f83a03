/*
 * Asks for confirmation and deletes one volume, or every volume in the shown list, with their
 * pictures if ticked. Form_Load() reads the selected volume into the lists, and
 * chkallakassetter_Click() swaps which of the two delete buttons is visible. Both deletions
 * prepare a Volymradering, ask about the pictures that utanför() reports, run it and then bring
 * the main list up to date. m_kör is set during a run and stops the dialog from closing; whether
 * cmdavbryt is enabled tells reject() if Esc may ask for a cancel.
 */
#include "frmradera_kassett.h"
#include "gemensamt.h"

#include "maintenance/volymoperationer.h"

#include "core/app.h"
#include "listview/ui/laddning.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/meddelanden.h"
#include "core/timglas.h"
#include "core/ui/bildruta.h"
#include "core/ui/fonster.h"
#include "core/ui/helbild.h"
#include "core/ui/openfile.h"
#include "listview/ui/filmlistvy.h"
#include "settings/raknare.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace volymoperationer;

namespace {


const QString k_avancerat_visa = QStringLiteral("Avancerat >>>");
const QString k_avancerat_dölj = QStringLiteral("Avancerat <<<");

// A picture value's file: a name in the picture folder, or a full path.
QString bildens_fil(const QString& värde)
{
    // A value with a backslash, such as "D:\bilder\x.jpg", or with a leading slash counts as a
    // full path. Anything else, "x.jpg" as well as "a/x.jpg", is looked up from the picture
    // folder.
    return värde.contains(u'\\') || värde.startsWith(u'/') ? bildmapp::filmbild(värde)
                                                           : bildmapp::bildsökväg(värde, app().filmbildmapp);
}

} // namespace

// Form_Load() is called last, since it fills widgets created here, and it runs once for each
// dialog object.
frmradera_kassett::frmradera_kassett(QWidget* förälder)
    : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmradera_kassett"));
    setWindowTitle(QStringLiteral("Ta bort..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    lblinfo = new QLabel;
    lblinfo->setObjectName(QStringLiteral("lblinfo"));
    QFont fet = lblinfo->font();
    fet.setBold(true);
    lblinfo->setFont(fet);
    chkbildradera = new QCheckBox(QStringLiteral("Ta bort länkade bilder"));
    chkbildradera->setObjectName(QStringLiteral("chkbildradera"));
    chkbildradera_lokala = new QCheckBox(QStringLiteral("Ta bort lokala bilder"));
    chkbildradera_lokala->setObjectName(QStringLiteral("chkbildradera_lokala"));
    chkallakassetter = new QCheckBox(QStringLiteral("Ta bort alla volymer i filmlistan"));
    chkallakassetter->setObjectName(QStringLiteral("chkallakassetter"));
    cmdradera_kassett = new QPushButton(QStringLiteral("Ta bort"));
    cmdradera_kassett->setObjectName(QStringLiteral("cmdradera_kassett"));
    cmdradera_allt = new QPushButton(QStringLiteral("Ta bort alla..."));
    cmdradera_allt->setObjectName(QStringLiteral("cmdradera_allt"));
    cmdradera_allt->hide();
    cmdexit = new QPushButton(QStringLiteral("&Avbryt"));
    cmdexit->setObjectName(QStringLiteral("cmdexit"));
    cmdexit->setFont(fet);
    // Reached only by Esc while every volume is being deleted (reject()).
    cmdavbryt = new QPushButton(QStringLiteral("avbryt"), this);
    cmdavbryt->setObjectName(QStringLiteral("cmdavbryt"));
    // The enabled state doubles as a flag: reject() offers a cancel only while this hidden button
    // is enabled, which cmdradera_allt_Click() sees to.
    cmdavbryt->setEnabled(false);
    cmdavbryt->hide();
    cmdavancerat = new QPushButton(k_avancerat_visa);
    cmdavancerat->setObjectName(QStringLiteral("cmdavancerat"));
    cmdhelp = new QToolButton;
    // Keeps Enter from pressing any of these buttons by default, so a stray key press does not
    // start a deletion.
    for (QPushButton* b : {cmdradera_kassett, cmdradera_allt, cmdexit, cmdavancerat})
        b->setAutoDefault(false);

    list_kassett = new QPlainTextEdit;
    list_kassett->setObjectName(QStringLiteral("list_kassett"));
    list_kassett->setReadOnly(true);
    list_kassett->setLineWrapMode(QPlainTextEdit::NoWrap);
    bildlista = new QListWidget;
    bildlista->setObjectName(QStringLiteral("bildlista"));
    Picture1 = new Bildruta;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->kant = true;
    Picture1->setMinimumSize(120, 120);

    detaljer = new QWidget;
    auto* bilddel = new QVBoxLayout;
    bilddel->addWidget(new QLabel(QStringLiteral("Följande bilder hör till volymen:")));
    bilddel->addWidget(bildlista, 1);
    auto* bildrad = new QHBoxLayout;
    bildrad->addLayout(bilddel, 1);
    bildrad->addWidget(Picture1, 1);
    auto* detaljlayout = new QVBoxLayout(detaljer);
    detaljlayout->setContentsMargins(0, 0, 0, 0);
    detaljlayout->addWidget(list_kassett, 1);
    detaljlayout->addLayout(bildrad, 1);
    detaljer->hide();

    auto* rutor = new QVBoxLayout;
    rutor->addWidget(lblinfo);
    rutor->addWidget(chkbildradera);
    rutor->addWidget(chkbildradera_lokala);
    rutor->addWidget(chkallakassetter);
    auto* knappar = new QVBoxLayout;
    knappar->addWidget(cmdradera_kassett);
    knappar->addWidget(cmdradera_allt);
    knappar->addWidget(cmdexit);
    knappar->addStretch();
    auto* överst = new QHBoxLayout;
    överst->addLayout(rutor, 1);
    överst->addLayout(knappar);
    auto* nederst = new QHBoxLayout;
    nederst->addWidget(cmdavancerat);
    nederst->addStretch();
    lägg_till_hjälp(*nederst, cmdhelp);
    auto* allt = new QVBoxLayout(this);
    allt->addLayout(överst);
    allt->addLayout(nederst);
    allt->addWidget(detaljer, 1);
    // The dialog follows its size hint, so it grows and shrinks by itself when
    // cmdavancerat_Click() shows or hides detaljer.
    allt->setSizeConstraint(QLayout::SetFixedSize);

    // clicked is sent for the user's own clicks and not for setChecked(), so code can change the
    // box without running the handler.
    connect(chkallakassetter, &QCheckBox::clicked, this, [this] { chkallakassetter_Click(); });
    connect(cmdavancerat, &QPushButton::clicked, this, [this] { cmdavancerat_Click(); });
    connect(bildlista, &QListWidget::itemClicked, this, [this] { bildlista_Click(); });
    // Covers moving through the list with the keyboard, while itemClicked covers a click on the
    // row that is already current.
    connect(bildlista, &QListWidget::currentRowChanged, this, [this] { bildlista_Click(); });
    connect(Picture1, &Bildruta::musnedtryck, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers t) { Picture1_MouseDown(t); });
    connect(cmdradera_kassett, &QPushButton::clicked, this, [this] { cmdradera_kassett_Click(); });
    connect(cmdradera_allt, &QPushButton::clicked, this, [this] { cmdradera_allt_Click(); });
    connect(cmdavbryt, &QPushButton::clicked, this, [this] { cmdavbryt_Click(); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });

    detaljer->setFixedSize(420, 250);
    Form_Load();
}

void frmradera_kassett::Form_Load()
{
    // The number is fixed when the dialog is made. The texts and the deletion of a single volume
    // use this copy and do not ask the main list again.
    m_nr = volymfönster::vald_volym();
    list_kassett->setPlainText(QStringLiteral("Volymen du kommer att ta bort innehåller följande titlar:\n---- Volymnummer ")
                               + m_nr + QStringLiteral(" ----\n"));
    sätt_info_en();
    // The volume is read into a record of its own; a file of another format
    // lists no titles and no pictures.
    QString titlar;
    QStringList bilder;
    const Vandringsresultat läst = Volymvandring::urval(app().aktuell_filmlistmapp, {m_nr + QString(k_max_filmer, u'9')})
        .kör([&](const Volymplats&, const volympost& v, Volymstatus) {
            // The film count comes from the file, so it is bounded before it is used as an index:
            // -1 gives no turns in the loop, and a count that is too high stops at k_max_filmer.
            const int n = qBound(0, int(v.filmantal), k_max_filmer);
            for (int k = 0; k < n; ++k) {
                const filmpost& f = v.film[size_t(k)];
                // Each film has up to three pictures, and only those whose file exists are listed.
                // The value is stored as the record has it, not as a resolved path, so
                // bildlista_Click() resolves it again. A picture shared by two films gets two
                // rows.
                for (const QString* r : {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3})
                    if (!r->isEmpty() && QFileInfo::exists(bildens_fil(*r)))
                        bilder << *r;
                // Films without a title are left out but still counted: if only the first and the
                // third have one, the lines begin with [1] and [3].
                if (!f.filmtitel.isEmpty())
                    titlar += u'[' + QString::number(k + 1) + QStringLiteral("] - ") + f.filmtitel + u'\n';
            }
            return true;
        });
    list_kassett->setPlainText(list_kassett->toPlainText() + titlar);
    bildlista->addItems(bilder);
    // Only the first error is shown; the titles and pictures gathered so far are already in place
    // by then.
    if (!läst.fel.isEmpty()) {
        // The dialog opens with what could be read; "Ta bort" names a missing file.
        const Vandringsfel& f = läst.fel.first();
        Module1::visa_felmeddelande(Fel(f.nummer, f.text), QStringLiteral("Ett fel uppstod."),
                                    QStringLiteral("Radera volym, load"));
    }
    // Without pictures there is nothing for the box to apply to. chkallakassetter_Click() can open
    // it again for the whole list.
    if (bildlista->count() == 0) {
        chkbildradera->setChecked(false);
        chkbildradera->setEnabled(false);
    }
    Module1::centrera_fönster(this);
}

void frmradera_kassett::sätt_info_en() { lblinfo->setText(QStringLiteral("Ta bort volym nummer ") + m_nr + u'?'); }

// Called at the start of a run. Events may be handled while it goes on, and a second click must
// not start another deletion. cmdavbryt is not among the controls, as Esc depends on its state.
void frmradera_kassett::objekt_lås()
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkbildradera, chkbildradera_lokala, chkallakassetter,
                                                      cmdavancerat, cmdradera_allt, cmdradera_kassett, cmdexit, cmdhelp})
        w->setEnabled(false);
}

void frmradera_kassett::objekt_öppna()
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkbildradera_lokala, chkallakassetter, cmdavancerat,
                                                      cmdradera_allt, cmdradera_kassett, cmdexit, cmdhelp})
        w->setEnabled(true);
    // The linked-pictures box stays off for a single volume without pictures.
    chkbildradera->setEnabled(chkallakassetter->isChecked() || bildlista->count() > 0);
}

void frmradera_kassett::chkallakassetter_Click()
{
    bildlista->setEnabled(true);
    list_kassett->setEnabled(true);
    // This comes before the branch below, which may enable the box again. With no pictures and all
    // volumes ticked the box ends up unticked but open, since other volumes may have pictures.
    // Unticking all volumes locks it again.
    if (bildlista->count() == 0) {
        chkbildradera->setChecked(false);
        chkbildradera->setEnabled(false);
    }
    if (chkallakassetter->isChecked()) {
        cmdradera_allt->show();
        cmdradera_kassett->hide();
        bildlista->setEnabled(false);
        list_kassett->setEnabled(false);
        chkbildradera->setEnabled(true);
        // The wording follows whether a search selection is on, because cmdradera_allt_Click()
        // takes its volumes from the rows then shown.
        lblinfo->setText(app().del<Filmlistdata>().urval_på() ? QStringLiteral("Ta bort alla volymer i söklistan?")
                                                              : QStringLiteral("Ta bort alla volymer i filmlistan?"));
    } else {
        cmdradera_allt->hide();
        cmdradera_kassett->show();
        sätt_info_en();
    }
}

void frmradera_kassett::cmdavancerat_Click()
{
    // The button's caption is the state itself, so both captions have to stay different and be set
    // here together.
    const bool visa = cmdavancerat->text() == k_avancerat_visa;
    cmdavancerat->setText(visa ? k_avancerat_dölj : k_avancerat_visa);
    detaljer->setVisible(visa);
}

void frmradera_kassett::bildlista_Click()
{
    QListWidgetItem* i = bildlista->currentItem();
    if (!i)
        return;
    Timglas timglas;
    const QString sökväg = bildens_fil(i->text());
    // Emptied first, so that a failed load does not leave the previous picture standing.
    Picture1->töm();
    // The tooltip is also the store for the path: Picture1_MouseDown() reads it to open the
    // picture in full size.
    Picture1->setToolTip(sökväg);
    // A missing file and a file that cannot be read as a picture both end in the text "Fel!".
    if (QFileInfo(sökväg).isFile() && Picture1->läs_in(sökväg)) {
        Module2::skala_bild(*Picture1, true);
    } else {
        Picture1->ritfont = QFont(QStringLiteral("Arial"), 10);
        Picture1->rita_text(QStringLiteral("Fel!"), QPoint(10, 10));
    }
}

void frmradera_kassett::Picture1_MouseDown(Qt::KeyboardModifiers tangenter)
{
    // Empty until a row in bildlista has been chosen, and then there is nothing to enlarge.
    if (!Picture1->toolTip().isEmpty())
        Module2::visa_helbild_vid_klick(Picture1->toolTip(), QString(), tangenter);
}

// Works in three stages: checks and questions that can still leave without deleting, the run
// itself, and then the update of the main list in place, without reading the folder again.
void frmradera_kassett::cmdradera_kassett_Click()
{
    Filmlistdata& d = app().del<Filmlistdata>();
    // Read before the run, since the rows are gone when a new position is to be chosen.
    const int position = volymfönster::vald_position();
    const QString nr = m_nr;
    const QString fil = app().aktuell_filmlistmapp + nr + QStringLiteral(".flm");
    // The number is tested as well as the file, so a text that is no volume number is turned away
    // even if a file of that name exists.
    if (!Volymvandring::är_volymnummer(nr) || !QFileInfo(fil).isFile()) {
        app().meddelanden().msgbox(QStringLiteral("Filen finns inte:\n") + fil, ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Kan inte hitta filen"));
        return;
    }
    Volymradering radering({app().aktuell_filmlistmapp, app().filmbildmapp, {nr}, chkbildradera_lokala->isChecked(),
                            chkbildradera->isChecked()});
    // Comes before utanför(), whose answer is needed before the run starts. Any answer but Ja
    // leaves here, ahead of kör().
    radering.förbered();
    if (const QStringList utanför = radering.utanför(); !utanför.isEmpty()
        && app().meddelanden().msgbox(fråga_utanför(utanför), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                      QStringLiteral("Ta bort bilder?"), 2)
               != ui::Svar::Ja)
        return;

    // From here until it is cleared, reject() and closeEvent() refuse to close. cmdavbryt stays
    // disabled, so Esc has no effect during the deletion of a single volume.
    m_kör = true;
    Timglas timglas;
    objekt_lås();
    const Volymradering::Resultat r = radering.kör();
    // Released before the messages below, so that they are not shown under an hourglass.
    timglas.släpp();
    objekt_öppna();
    m_kör = false;
    if (r.raderade.isEmpty() && r.avbruten)
        return;  // ended at the trash question: nothing changed, the dialog stays
    if (r.raderade.isEmpty()) {
        // Nothing was deleted: the list, the selection and the counts stay. Each
        // line names its file with its own error.
        app().meddelanden().msgbox(raderingens_meddelande(r, true), ui::Knappar::OK, ui::Ikon::Utrop,
                                   QStringLiteral("Felmeddelande"));
        return;
    }

    // The volume's rows (all of its films in detailed mode) and its selection entries.
    if (Filmlistvy* vy = finns_filmlistvy()) {
        // Goes from the end because removing a row moves the later ones up. If rows 5 and 6 both
        // belong to the volume, removing 5 first would turn 6 into 5, and a loop counting upwards
        // would step past it.
        for (int rad = vy->modell->radantal() - 1; rad >= 0; --rad)
            if (vy->modell->rad(rad).kolumntext(0) == nr)
                vy->modell->ta_bort_rader(rad, 1);
    }
    for (qsizetype i = d.fillista_urval.size() - 1; i >= 0; --i)
        if (d.fillista_urval[i].left(4) == nr.left(4))
            d.fillista_urval.removeAt(i);
    d.fillista.uppdatera();
    // Selects the row above the deleted one: 4 gives 3, and 0 stays 0. A negative position means
    // that nothing was selected, and then nothing is.
    if (position >= 0)
        volymfönster::välj_position(position > 0 ? position - 1 : 0);
    // Has to follow the removal of the rows and entries, so that the counts are made on what is
    // left.
    Module2::räkna_volymer_och_filmer();
    if (const ui::Listtext text = raderingens_meddelande(r, false); !text.isEmpty())
        app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop);
    accept();
}

void frmradera_kassett::cmdradera_allt_Click()
{
    Filmlistdata& d = app().del<Filmlistdata>();
    const bool urval = d.urval_på();
    const QString fråga =
        (urval ? QStringLiteral("Detta kommer att ta bort samtliga volymer i söklistan. Om en film som inte finns med i "
                                "söklistan tillhör en volym som finns med i söklistan, kommer den också att tas bort!")
               : QStringLiteral("Detta kommer att ta bort samtliga volymer i filmlistan."))
        + QStringLiteral("\nDu kan avbryta raderingen med Escape-tangenten. Vill du fortsätta?");
    if (app().meddelanden().msgbox(fråga, ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Ta bort alla"))
        != ui::Svar::Ja)
        return;

    QStringList nummer;
    // Takes the number from each row as shown, so a volume with several film rows is named several
    // times. Without a list view nummer stays empty.
    if (Filmlistvy* vy = finns_filmlistvy())
        for (int rad = 0; rad < vy->modell->radantal(); ++rad)
            nummer << vy->modell->rad(rad).kolumntext(0);
    Volymradering radering({app().aktuell_filmlistmapp, app().filmbildmapp, nummer, chkbildradera_lokala->isChecked(),
                            chkbildradera->isChecked()});

    m_kör = true;
    // Cleared before the work starts, as a request left from something earlier would otherwise
    // stop this run at once.
    app().avbryt_begärt = false;
    // Makes Esc lead to the cancel question from now on, through reject().
    cmdavbryt->setEnabled(true);
    objekt_lås();
    // Undoes the state set above. It is an ordinary function and not a scope guard, so each way
    // out of the method below this point has to call it, a new return included.
    auto slut = [&] {
        app().avbryt_begärt = false;
        cmdavbryt->setEnabled(false);
        objekt_öppna();
        m_kör = false;
    };
    {
        // The inner block ends the hourglass before the question about pictures is shown.
        Timglas timglas;
        // False means that the preparation was broken off. The dialog then stays open, and the
        // list is not reloaded because kör() has not been called.
        if (!radering.förbered(avbryt_vid_begäran())) {
            slut();
            return;
        }
    }
    if (const QStringList utanför = radering.utanför(); !utanför.isEmpty()
        && app().meddelanden().msgbox(fråga_utanför(utanför), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                      QStringLiteral("Ta bort bilder?"), 2)
               != ui::Svar::Ja) {
        slut();
        return;
    }
    Timglas timglas;
    // Events run before every volume, so an Esc pressed while one is deleted
    // is heard before the next.
    const Volymradering::Resultat r = radering.kör(avbryt_före_varje_steg());
    // The run is over: from here Esc asks nothing, and a cancel asked for
    // late cannot reach the reload below and leave the list half loaded.
    app().avbryt_begärt = false;
    cmdavbryt->setEnabled(false);
    // Run to the end or cancelled (by Esc or at the trash question): the main
    // list shows what is left in the folder, and the counts are its own.
    d.stäng_av_urval();
    d.töm_urval();
    Module1::ladda_om_från_mappen();
    Module2::räkna_volymer_och_filmer();
    timglas.släpp();
    // m_kör stays true until here, so the dialog can be closed neither during the run nor during
    // the reload.
    slut();
    if (const ui::Listtext text = raderingens_meddelande(r, false); !text.isEmpty())
        app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop);
    accept();
}

void frmradera_kassett::cmdavbryt_Click()
{
    // Shown while the run is waiting in its event handling. A Ja only raises the flag; the run
    // stops when it next looks at it, so the volume in hand is finished first.
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        app().avbryt_begärt = true;
}

void frmradera_kassett::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Ta bort volym")); }

void frmradera_kassett::reject()
{
    // Esc during a run of every volume asks to cancel; otherwise a run refuses
    // to close.
    if (m_kör) {
        // Enabled only in cmdradera_allt_Click(), up to the end of its run. After that, and when a
        // single volume is deleted, Esc is swallowed without a question.
        if (cmdavbryt->isEnabled())
            cmdavbryt_Click();
        return;
    }
    QDialog::reject();
}

void frmradera_kassett::closeEvent(QCloseEvent* e)
{
    if (m_kör) {
        // The window's close button is refused without a question, unlike Esc. cmdexit also closes
        // through this event, but it is locked during a run.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmradera_kassett::visa()
{
    // A new dialog is made on the stack for each call, so Form_Load() reads the volume selected at
    // that moment and no ticks remain from the last time.
    frmradera_kassett f(volymfönster::huvudfönster());
    app().meddelanden().kör_modalt(f);
}
