/*
 * Builds a small dialog that fetches a version text from the program's web site and compares it
 * with the running version. A click on the button shows the waiting text, downloads to a temporary
 * file, reads the value from it and writes the outcome in lblnyversion; a newer version also
 * brings out the link label. The click handler waits for the download to return, so the waiting
 * text has to be painted before it starts.
 */
#include "frmuppdatera_version.h"
#include "fonsterstod.h"
#include "core/ui/ikoner.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/felruta.h"
#include "core/textfil.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "mainwindow/versionskontroll.h"
#include "core/meddelanden.h"
#include "platform/system.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

frmuppdatera_version::frmuppdatera_version(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmuppdatera_version"));
    setWindowTitle(QStringLiteral("Uppdatera"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    cmdsökuppdatering = new QPushButton(frmikoner::bild(QStringLiteral("webb")), QStringLiteral("Sök efter nyare version"), this);
    cmdsökuppdatering->setObjectName(QStringLiteral("cmdsökuppdatering"));
    cmdsökuppdatering->setIconSize(QSize(24, 24));
    cmdsökuppdatering->setMinimumHeight(40);

    ram = new QGroupBox(this);
    lblversion = new QLabel(ram);
    lblversion->setObjectName(QStringLiteral("lblversion"));
    lblnyversion = new QLabel(QStringLiteral("Ny version:"), ram);
    lblnyversion->setObjectName(QStringLiteral("lblnyversion"));
    // Two lines of text and 4 spare pixels: a font 13 pixels high gives 2 * 13 + 4 = 30. A
    // one-line result then leaves the height unchanged.
    lblnyversion->setMinimumHeight(2 * fontMetrics().height() + 4);
    // Room for the longest result, so the window keeps its size after a check.
    for (const QString& rad : versionskontroll::misslyckad_text().split(u'\n'))
        lblnyversion->setMinimumWidth(std::max(lblnyversion->minimumWidth(), fontMetrics().horizontalAdvance(rad) + 12));
    lblnyversion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblvänta = new QLabel(QStringLiteral("Vänligen vänta..."), ram);
    lblvänta->setObjectName(QStringLiteral("lblvänta"));
    lblvänta->setAlignment(Qt::AlignCenter);
    Label5 = new QLabel(QStringLiteral("Gå till hemsidan"), ram);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setToolTip(QStringLiteral("Hemsida"));
    QFont f = Label5->font();
    f.setUnderline(true);
    Label5->setFont(f);
    Label5->setStyleSheet(QStringLiteral("color: blue;"));
    // A QLabel has no clicked signal, so its mouse events are caught in eventFilter and turned
    // into Label5_Click.
    Label5->installEventFilter(this);

    auto* ramlayout = new QVBoxLayout(ram);
    ramlayout->addWidget(lblversion);
    ramlayout->addWidget(lblnyversion);
    ramlayout->addWidget(lblvänta);
    ramlayout->addWidget(Label5);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(cmdsökuppdatering);
    layout->addWidget(ram);
    setMinimumWidth(300);

    connect(cmdsökuppdatering, &QPushButton::clicked, this, &frmuppdatera_version::cmdsökuppdatering_Click);

    // Window start. The waiting text keeps its place while hidden, so the
    // window's size does not change under the user's pointer.
    lblversion->setText(versionskontroll::aktuell_text(programversion::major(), programversion::minor(),
                                                       programversion::revision()));
    Label5->setCursor(Qt::PointingHandCursor);
    // A layout normally gives a hidden widget no room. sizePolicy() returns a copy, so the changed
    // policy must be handed back to the label to take effect.
    QSizePolicy behåll = lblvänta->sizePolicy();
    behåll.setRetainSizeWhenHidden(true);
    lblvänta->setSizePolicy(behåll);
    lblvänta->hide();
    Label5->hide();
    adjustSize();
    Module1::centrera_fönster(this);
}

// The dialog lives on the stack for one modal run, so the next opening starts without the earlier
// result. Its owner is set before the run begins.
void frmuppdatera_version::visa()
{
    frmuppdatera_version f;
    fonsterstod::sätt_ägare(&f, fonsterstod::huvudfönstret());
    app().meddelanden().kör_modalt(f);
}

bool frmuppdatera_version::DownloadFile(const QString& adress, const QString& fil)
{
    return systemtjanst::ladda_ner(adress, fil);
}

void frmuppdatera_version::cmdsökuppdatering_Click()
{
    // show() alone leaves the painting to the event loop, which does not run again until this
    // handler returns. The forced repaint and the round of events bring the text out before the
    // download. User input is held back in that round, so a second click cannot start another
    // check inside this one.
    lblvänta->show();
    lblvänta->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // An old version text never stands in for a download that fails.
    const QString tmp = versionskontroll::tmpfil();
    QFile::remove(tmp);
    const bool hämtad = DownloadFile(versionskontroll::versionsfil_adress(app().inställningar.webbplats), tmp);
    // A reported success is not enough: a regular file must also lie at the path before it is
    // read. Otherwise any remnant is removed and the failure text shown.
    if (!hämtad || !QFileInfo(tmp).isFile()) {
        QFile::remove(tmp);
        lblnyversion->setText(versionskontroll::misslyckad_text());
        lblvänta->hide();
        return;
    }
    try {
        const QString värde = versionskontroll::läs_värde(textfil::läs(tmp));
        const QString aktuell = programversion::versionstext(programversion::major(), programversion::minor(),
                                                            programversion::revision());
        const bool nyare = versionskontroll::är_nyare(värde, aktuell);
        lblnyversion->setText(versionskontroll::resultattext(värde, nyare));
        if (nyare)
            Label5->show();
        QFile::remove(tmp);
    } catch (const Fel& fel) {
        // The waiting text goes away before the error box opens, so it does not stand there while
        // the user reads the message.
        lblvänta->hide();
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QStringLiteral("Uppdatera version, sök"));
        return;
    }
    lblvänta->hide();
}

void frmuppdatera_version::Label5_Click()
{
    openfile::öppna_fil(versionskontroll::infosida_adress(app().inställningar.webbplats), this);
}

bool frmuppdatera_version::eventFilter(QObject* o, QEvent* e)
{
    // A left-button release on the link is consumed here; other events go on to QDialog, so the
    // tooltip and the painting work as usual.
    if (o == Label5 && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Label5_Click();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
