/*
 * Shows a modal about box with version text and two labels that act as links. visa() fetches the
 * instance kept by the application, gives it an owner and runs it modally. Each show event
 * rebuilds the version text through Form_Activate(). Clicks on the links arrive through
 * eventFilter(), which passes them to Label5_Click() or Label4_Click(). Closing hides the window
 * and ends in reject(), unless the program is shutting down.
 */
#include "frmom.h"
#include "fonsterstod.h"
#include "core/ui/ikoner.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "mainwindow/versionskontroll.h"
#include "core/meddelanden.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Gives a plain QLabel the look of a link only. QLabel has no clicked signal, so the caller must
// also install the event filter for it to react.
QLabel* länk(const QString& text, QWidget* förälder)
{
    auto* l = new QLabel(text, förälder);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: blue;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}
} // namespace

frmom::frmom(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmom"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    Image3 = new QLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    // windowIcon() falls back to the application's icon when the window has none of its own.
    Image3->setPixmap(windowIcon().pixmap(32, 32));
    Label2 = new QLabel(QStringLiteral("Kinovalvet"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(QFont(QStringLiteral("Arial"), 24, QFont::Bold));
    lbltext = new QLabel(this);
    lbltext->setObjectName(QStringLiteral("lbltext"));
    Image1 = new QLabel(this);
    Image1->setPixmap(frmikoner::bild(QStringLiteral("webb")).pixmap(16, 16));
    Label5 = länk(QStringLiteral("Hemsida"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    // The tooltip is set once, at construction, while Label5_Click() reads the setting at each
    // click.
    Label5->setToolTip(app().inställningar.hemsida);
    Image2 = new QLabel(this);
    Image2->setPixmap(frmikoner::bild(QStringLiteral("epost")).pixmap(16, 16));
    Label4 = länk(QStringLiteral("E-post"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setToolTip(app().inställningar.epost);
    Label1 = new QLabel(QStringLiteral("En katalog över din egen filmsamling."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QFrame(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFrameShape(QFrame::Box);
    Label3->setFixedHeight(5);
    Label3->setStyleSheet(QStringLiteral("background-color: darkcyan;"));
    Command1 = new QPushButton(QStringLiteral("&Stäng"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont fet = Command1->font();
    fet.setBold(true);
    Command1->setFont(fet);
    // Enter closes the box through this button, and Esc reaches reject() through QDialog.
    Command1->setDefault(true);

    // Another link label needs both a place in this list and a branch in eventFilter().
    for (QLabel* l : {Label4, Label5})
        l->installEventFilter(this);

    auto* rubrik = new QGridLayout;
    rubrik->addWidget(Image3, 0, 0, 2, 1, Qt::AlignTop);
    rubrik->addWidget(Label2, 0, 1);
    rubrik->addWidget(lbltext, 1, 1);
    rubrik->setColumnStretch(1, 1);
    auto* länkar = new QHBoxLayout;
    länkar->addWidget(Image1);
    länkar->addWidget(Label5);
    länkar->addStretch();
    länkar->addWidget(Image2);
    länkar->addWidget(Label4);
    auto* botten = new QHBoxLayout;
    botten->addStretch();
    botten->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(rubrik);
    layout->addSpacing(8);
    layout->addLayout(länkar);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addLayout(botten);
    setMinimumWidth(340);

    connect(Command1, &QPushButton::clicked, this, &frmom::Command1_Click);
    setWindowTitle(QStringLiteral("Om Kinovalvet"));
    adjustSize();
    Module1::centrera_fönster(this);
}

void frmom::visa()
{
    frmom& f = app().del<frmom>();
    fonsterstod::sätt_ägare(&f, fonsterstod::huvudfönstret());
    app().meddelanden().kör_modalt(f);
}

// Called by showEvent(), not by an activation event, so the text is built once per showing and not
// each time the window regains focus.
void frmom::Form_Activate()
{
    lbltext->setText(programversion::om_text(programversion::major(), programversion::minor(),
                                             programversion::revision(), programversion::utgivningsdatum()));
}

void frmom::showEvent(QShowEvent* e)
{
    // Runs before the base class handler, so lbltext has its text when the rest of the show
    // handling starts.
    Form_Activate();
    QDialog::showEvent(e);
}

void frmom::Label5_Click() { openfile::öppna_fil(app().inställningar.hemsida, this); }

// The setting holds the bare address; the mailto: prefix turns it into a URI that opens as a new
// message.
void frmom::Label4_Click() { openfile::öppna_fil(QStringLiteral("mailto:") + app().inställningar.epost, this); }

// Ends the modal run with the Rejected result; nothing in the box needs saving, so there is no
// accepting path.
void frmom::Command1_Click() { reject(); }

void frmom::closeEvent(QCloseEvent* e)
{
    // The close box hides the kept window; at the program's end it closes.
    if (isVisible() && !fonsterstod::programmet_avslutas()) {
        e->ignore();
        // Hiding comes before reject(), so a close event raised during reject() finds the window
        // invisible and goes to the base class instead of entering this branch again.
        hide();
        reject();
        return;
    }
    QDialog::closeEvent(e);
}

bool frmom::eventFilter(QObject* o, QEvent* e)
{
    // The type test must stand first, since the cast to QMouseEvent is valid only for mouse
    // events. Other buttons and event types fall through to the base class.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == Label5) {
            Label5_Click();
            // Returning true consumes the release, so the label does not handle it as well.
            return true;
        }
        if (o == Label4) {
            Label4_Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
