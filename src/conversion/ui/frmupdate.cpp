/*
 * Shows the update window and runs the conversion of the film list's folder from it. The
 * constructor builds the widgets and ends with Form_Load, which fills them and takes the list of
 * files. Command1_Click confirms the choices, runs Filuppdatering on that list, reports the
 * result, notes the files that failed and then reloads the main list. visa() wraps all this in one
 * modal call and passes on whether the reload took place.
 */
#include "frmupdate.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/meddelanden.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/ikoner.h"
#include "core/ui/openfile.h"
#include "listview/filmlistladdning.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace konvertering;

namespace {

// Scales both the bar's maximum and its value: with 20 files the maximum is 220, and 5 finished
// files give 55, a quarter.
constexpr int k_steg_per_fil = 11;

// The label has no parent yet; the caller must put it in a layout that ends up in a window.
QLabel* ruta(const QString& text = QString(), bool vit = true)
{
    auto* l = new QLabel(text);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Sunken);
    // A label does not fill its own background by default. Text and ground colours are set
    // together, so the text stays readable under a dark theme.
    if (vit) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The main list after a run, as after a restore: "Urval" off and the list
// loaded anew when the film list holds volume files. True when it was loaded.
bool ladda_om_huvudlistan()
{
    // With an empty film list nothing is reloaded, and the false travels through m_laddade_om to
    // the caller of visa().
    Filmlistdata& d = app().del<Filmlistdata>();
    if (d.fillista.antal() == 0)
        return false;
    if (d.urval_på())
        d.stäng_av_urval();
    Module1::ladda_om_från_mappen();
    return true;
}

} // namespace

frmupdate::frmupdate()
{
    setWindowTitle(QStringLiteral("Filuppdatering"));
    // Qt::CustomizeWindowHint turns off the default title bar buttons, so just the title and the
    // close button are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Image1 = new QLabel;
    Label1 = new QLabel(QStringLiteral(
        "Programmet hittade gamla filmfiler, skapade med en tidigare version av Kinovalvet. För att kunna läsa "
        "filerna i denna version, måste du uppdatera filmfilerna. Gör detta genom att klicka på \"Uppdatera\"."));
    Label1->setWordWrap(true);
    lblsökväg = ruta();
    lblsökväg->setWordWrap(true);
    lblantal = ruta();
    chkkopia = new QCheckBox(QStringLiteral("Flytta originalfilerna till undermappen ") + k_oldmapp);
    auto* Label3 = new QLabel(
        QStringLiteral("Om du skulle få problem, eller ångrar dig, kan det vara bra att ha originalfilerna kvar."));
    Label3->setWordWrap(true);
    // Two lines at the window's width; a frame does not pass a wrapped text's height on.
    Label3->setMinimumHeight(2 * Label3->fontMetrics().lineSpacing() + 2);
    lblupdate_version = ruta(QString(), false);
    Command1 = new QPushButton(QStringLiteral("&Uppdatera"));
    Command2 = new QPushButton(QStringLiteral("&Avbryt"));
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);
    cmdhelp = new QToolButton;
    lbl = new QLabel;
    ProgressBar = new QProgressBar;
    ProgressBar->setTextVisible(false);

    auto* topp = new QHBoxLayout;
    topp->addWidget(Image1, 0, Qt::AlignTop);
    topp->addWidget(Label1, 1);

    auto* uppgifter = new QGridLayout;
    uppgifter->addWidget(new QLabel(QStringLiteral("Sökväg:")), 0, 0);
    uppgifter->addWidget(lblsökväg, 0, 1);
    uppgifter->addWidget(new QLabel(QStringLiteral("Filer att uppdatera:")), 1, 0);
    uppgifter->addWidget(lblantal, 1, 1);
    uppgifter->setColumnStretch(1, 1);

    auto* Frame1 = new QGroupBox(QStringLiteral("Alternativ"));
    auto* ram = new QVBoxLayout(Frame1);
    ram->addWidget(chkkopia);
    ram->addWidget(Label3);
    auto* version = new QHBoxLayout;
    version->addWidget(new QLabel(QStringLiteral("Uppdatera till:")));
    version->addWidget(lblupdate_version, 1);
    ram->addLayout(version);

    // The help box: "Hjälp ->" and the help button on a blue-green ground.
    auto* Picture1 = new QWidget;
    Picture1->setAutoFillBackground(true);
    QPalette p = Picture1->palette();
    p.setColor(QPalette::Window, QColor(0, 192, 192));
    Picture1->setPalette(p);
    auto* hjälp = new QHBoxLayout(Picture1);
    hjälp->setContentsMargins(4, 2, 4, 2);
    lägg_till_hjälp(*hjälp, cmdhelp);

    auto* knappar = new QHBoxLayout;
    knappar->addWidget(Picture1);
    knappar->addStretch();
    knappar->addWidget(Command1);
    knappar->addWidget(Command2);

    // This layout belongs to the window. Adding the others to it makes the widgets created above
    // children of the window, which then deletes them.
    auto* allt = new QVBoxLayout(this);
    allt->addLayout(topp);
    allt->addLayout(uppgifter);
    allt->addWidget(Frame1);
    allt->addWidget(lbl);
    allt->addStretch();
    allt->addLayout(knappar);
    allt->addWidget(ProgressBar);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // No run has been made on this path, so laddade_om() stays false.
    connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });

    // 5775 x 4890 twips at the least; taller when the texts need it.
    const int bredd = 400;
    // The wrapped labels grow taller as the window gets narrower, so the height is asked for at
    // the final width.
    const int höjd = allt->hasHeightForWidth() ? allt->totalHeightForWidth(bredd) : allt->totalSizeHint().height();
    // A layout height of 310 gives 326, one of 350 gives 350.
    setFixedSize(bredd, qMax(326, höjd));
    // Comes last: it uses the widgets made above and centres the window, whose size must be
    // settled by then.
    Form_Load();
}

frmupdate::~frmupdate() = default;

void frmupdate::Form_Load()
{
    cmdhelp->setIcon(hjälpbild());
    Image1->setPixmap(frmikoner::bild(QStringLiteral("konvertera")).pixmap(32, 32));
    Module1::centrera_fönster(this);
    // Hidden only after the constructor has measured the layout, so the fixed height already has
    // room for the bar.
    ProgressBar->hide();
    chkkopia->setChecked(true);
    lblsökväg->setText(QDir::toNativeSeparators(app().aktuell_filmlistmapp));
    chkkopia->setToolTip(app().aktuell_filmlistmapp + k_oldmapp);
    // The list is taken once, here; the count shown and the later run both use it.
    fillista = Filuppdatering::volymfiler(app().aktuell_filmlistmapp);
    lblantal->setText(QString::number(fillista.size()) + QStringLiteral(" st."));
    lblupdate_version->setText(QStringLiteral("Kinovalvet v6.0"));
}

void frmupdate::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Filuppdatering")); }

void frmupdate::Command1_Click()
{
    ui::Meddelanden& m = app().meddelanden();
    // The window stays open after this message, and nothing has been changed.
    if (fillista.isEmpty()) {
        m.msgbox(QStringLiteral("Det finns inga filer i den aktuella katalogen att uppdatera!"), ui::Knappar::OK,
                 ui::Ikon::Utrop, QStringLiteral("Uppdatering"));
        return;
    }
    if (!chkkopia->isChecked()) {
        const ui::Svar s = m.msgbox(
            QStringLiteral("Du har valt att inte säkerhetskopiera filmfilerna till undermappen ")
                + app().aktuell_filmlistmapp + k_oldmapp
                + QStringLiteral(".\n"
                           "Är du säker på att du inte vill ta en kopia på filerna? (för säkerhets skull)\n\n"
                           "Klicka JA om du vill fortsätta, NEJ om du vill välja att kopiera filerna."),
            ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Säkerhetskopiera"));
        // Answering no does not stop the run. It ticks the box again, and the run below reads the
        // box, so the originals are kept after all.
        if (s == ui::Svar::Nej)
            chkkopia->setChecked(true);
    }
    ProgressBar->setValue(0);
    ProgressBar->show();
    if (m.msgbox(QStringLiteral("Detta kommer att uppdatera de filer som finns i den valda katalogen.\n\n"
                                "Vill du fortsätta?"),
                 ui::Knappar::JaNej, ui::Ikon::Information, QStringLiteral("Uppdatering")) == ui::Svar::Nej)
        return;

    {
        // The block ends the life of timglas before the report is shown, also if the run throws.
        Timglas timglas;
        ProgressBar->setMaximum(k_steg_per_fil * int(fillista.size()));
        Konverteringsval val;
        val.kopiera_till_old = chkkopia->isChecked();
        // The run takes no other events: only the bar is drawn, a few times a second.
        QElapsedTimer ritad;
        ritad.start();
        m_resultat = Filuppdatering(app().aktuell_filmlistmapp, fillista, val).kör([&](qint32 klara, qint32) {
            // At least 40 ms pass between two drawings, so at most about 25 a second, however
            // small the files are.
            if (ritad.elapsed() >= 40) {
                ProgressBar->setValue(k_steg_per_fil * klara);
                // repaint() draws at once; update() would wait for the event loop, which does not
                // run here.
                ProgressBar->repaint();
                ritad.restart();
            }
            return true;
        });
        // The last calls may have fallen inside the 40 ms pause, so the bar is filled explicitly.
        ProgressBar->setValue(ProgressBar->maximum());
    }
    ProgressBar->hide();
    app().del<Filmlistdata>().laddning_uppskjuten = 0;
    lbl->setText(QStringLiteral("Uppdatering klar!"));

    const Konverteringsresultat& r = *m_resultat;
    m.msgbox(r.meddelande(lblupdate_version->text()), ui::Knappar::OK, r.fel.isEmpty() ? ui::Ikon::Information : ui::Ikon::Utrop,
             QStringLiteral("Uppdatering klar"));
    // The files named here are passed over by the reload that follows. Those
    // whose content could not be converted are not offered again while they
    // stay as they are; those that could not be written are offered again at
    // the next load, when the user may have made the folder writable.
    listview::Konverteringsminne& misslyckade = app().del<listview::Konverteringsminne>();
    // The memory is kept by the application object and so outlives this window. It has to be
    // filled before the reload further down.
    for (const konvertering::Konverteringsfel& f : r.fel) {
        if (f.i_innehållet)
            misslyckade.minns(f.sökväg);
        else
            misslyckade.minns_till_nästa_laddning(f.sökväg);
    }
    hide();
    // Stored before accept() ends the modal call, since visa() reads it as soon as that call
    // returns.
    m_laddade_om = ladda_om_huvudlistan();
    accept();
}

bool frmupdate::visa()
{
    frmupdate f;
    // The dialog's result code is not used; a window that was cancelled, or never really shown,
    // simply reports no reload.
    app().meddelanden().kör_modalt(f);
    return f.laddade_om();
}
