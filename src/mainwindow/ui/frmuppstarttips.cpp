/*
 * Shows tips from a list whose entry 0 is a placeholder, so that a tip's number is also its index.
 * The constructor loads the list, counts the tips and picks one at random; the buttons then step
 * from lbltipsnr and redraw through visa_tips. Both ways of opening build the window first and
 * look at antal_tips afterwards, dropping the window when there is nothing to show. An opened
 * window is held in one shared Tipsfönster, which both ways consult before they make a new one.
 */
#include "frmuppstarttips.h"
#include "fonsterstod.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/felruta.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "mainwindow/dagenstips.h"
#include "core/meddelanden.h"
#include "platform/system.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The one window open at a time; destroyed with the program at the latest.
struct Tipsfönster {
    // The QPointer becomes null when the window is destroyed, also when it deletes itself after
    // closing. Deleting through it is therefore harmless when no window is left.
    QPointer<frmuppstarttips> f;
    ~Tipsfönster() { delete f.data(); }
};
} // namespace

frmuppstarttips::frmuppstarttips(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmuppstarttips"));
    setWindowTitle(QStringLiteral("Dagens tips"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // The tip on white beside a small picture.
    auto* ram = new QFrame(this);
    ram->setObjectName(QStringLiteral("tipsram"));
    ram->setFrameShape(QFrame::StyledPanel);
    ram->setAutoFillBackground(true);
    QPalette p = ram->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    ram->setPalette(p);
    auto* bild = new QLabel(ram);
    bild->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    bild->setAlignment(Qt::AlignTop);
    lblrubrik = new QLabel(QStringLiteral("Visste du att..."), ram);
    QFont f = lblrubrik->font();
    f.setBold(true);
    f.setPointSizeF(9.75);
    lblrubrik->setFont(f);
    lblTipText = new QLabel(ram);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setToolTip(QStringLiteral("Dubbelklicka för att kopiera text"));
    lblTipText->setMinimumSize(330, 120);
    // The label has no signal for a double click, so eventFilter watches for it and copies the
    // tip.
    lblTipText->installEventFilter(this);
    auto* ramlayout = new QHBoxLayout(ram);
    ramlayout->addWidget(bild, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->addWidget(lblrubrik);
    text->addWidget(lblTipText, 1);
    ramlayout->addLayout(text, 1);

    chkvisaviduppstart = new QCheckBox(QStringLiteral("Visa tips vid uppstart"), this);
    chkvisaviduppstart->setObjectName(QStringLiteral("chkvisaviduppstart"));
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont fet = Command1->font();
    fet.setBold(true);
    Command1->setFont(fet);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Nästa >"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("< Föregående"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("Visa alla tips"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    // Push buttons in a QDialog are auto-default and would take over Enter when they have the
    // focus. With that turned off, Enter stays with OK.
    for (QPushButton* k : {Command2, Command3, Command4})
        k->setAutoDefault(false);

    auto* knappar = new QVBoxLayout;
    knappar->addWidget(Command1);
    knappar->addWidget(Command2);
    knappar->addWidget(Command3);
    knappar->addWidget(Command4);
    knappar->addStretch();
    auto* övre = new QHBoxLayout;
    övre->addWidget(ram, 1);
    övre->addLayout(knappar);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(övre);
    layout->addWidget(chkvisaviduppstart);

    connect(Command1, &QPushButton::clicked, this, &frmuppstarttips::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmuppstarttips::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmuppstarttips::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmuppstarttips::Command4_Click);

    // Creation; its errors are ignored.
    try {
        // fyll_tipslista reports a Fel itself and leaves the placeholder list. Should something
        // else be thrown here, antal_tips keeps its initial 0, which the callers take as no tip.
        fyll_tipslista();
        // The placeholder is not counted: a list of 13 entries gives 12 tips, numbered 1 to 12.
        antal_tips = int(List1.size()) - 1;
        // generateDouble() gives a value from 0 up to but not including 1, which slumpa turns into
        // a tip number with the help of the count.
        visa_tips(dagenstips::slumpa(antal_tips, QRandomGenerator::global()->generateDouble()));
        chkvisaviduppstart->setChecked(app().inställningar.visa_tips_vid_start);
    } catch (...) {
    }
    adjustSize();
    Module1::centrera_fönster(this);
}

frmuppstarttips::~frmuppstarttips() = default;

// Null when no window is open, since the QPointer follows the window's destruction.
frmuppstarttips* frmuppstarttips::öppet() { return app().del<Tipsfönster>().f.data(); }

void frmuppstarttips::visa_vid_start(QWidget* ägare)
{
    auto& innehav = app().del<Tipsfönster>();
    delete innehav.f.data();
    auto* f = new frmuppstarttips;
    if (f->antal_tips < 1) {
        // No tip to show: no window at all rather than an empty one.
        delete f;
        return;
    }
    // show() returns at once and nobody waits for the window, so it has to delete itself on
    // closing. The modal window lacks this attribute, because visa_modalt deletes it after the
    // run.
    f->setAttribute(Qt::WA_DeleteOnClose);
    innehav.f = f;
    fonsterstod::sätt_ägare(f, ägare);
    f->show();
}

void frmuppstarttips::visa_modalt()
{
    auto& innehav = app().del<Tipsfönster>();
    // A visible window is reused, which keeps its current tip. One that exists but is hidden is
    // deleted below and replaced.
    if (frmuppstarttips* öppen = innehav.f.data(); öppen && öppen->isVisible()) {
        öppen->raise();
        öppen->activateWindow();
        return;
    }
    delete innehav.f.data();
    auto* f = new frmuppstarttips;
    if (f->antal_tips < 1) {
        delete f;
        app().meddelanden().msgbox(k_inga_tips, ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Dagens tips"));
        return;
    }
    // Registered before the modal run, so öppet() finds the window while it is up.
    innehav.f = f;
    fonsterstod::sätt_ägare(f, fonsterstod::huvudfönstret());
    app().meddelanden().kör_modalt(*f);
    // Deleting through the holder instead of f is harmless if the window has already been
    // destroyed during the run.
    delete innehav.f.data();
}

void frmuppstarttips::fyll_tipslista()
{
    // The placeholder is set first, so a failed read still leaves a valid list with a tip count of
    // 0.
    List1 = QStringList{QStringLiteral("---")};
    try {
        List1 = dagenstips::läs_tips(dagenstips::tipsfil());
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under inladdning av tipsfil."),
                                    QStringLiteral("Dagens tips, fyll tipslista"));
    }
}

void frmuppstarttips::visa_tips(int nr)
{
    // The number is stored even when it lies outside the list; the text is then empty instead of
    // an invalid index being read.
    lbltipsnr = nr;
    lblTipText->setText(nr >= 0 && nr < List1.size() ? List1[nr] : QString());
}

void frmuppstarttips::Command1_Click()
{
    // The check box is stored before close(), which ends the modal run or sets off the deletion of
    // the start-up window.
    inställningar().sätt_visa_tips_vid_start(chkvisaviduppstart->isChecked());
    close();
}

void frmuppstarttips::Command2_Click() { visa_tips(dagenstips::nästa(lbltipsnr, antal_tips)); }

void frmuppstarttips::Command3_Click() { visa_tips(dagenstips::föregående(lbltipsnr, antal_tips)); }

void frmuppstarttips::Command4_Click() { openfile::visa_hjälp(QStringLiteral("Tips & Tricks")); }

void frmuppstarttips::lblTipText_DblClick()
{
    try {
        systemtjanst::sätt_urklipp_text(lblTipText->text());
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då texten kopierades till klippboken!"),
                                    QStringLiteral("Dagens tips, klippbordet"));
    }
}

void frmuppstarttips::Form_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers tangenter)
{
    // Only Shift: the user opens the tip file to edit it.
    const Qt::KeyboardModifiers relevanta = tangenter & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Masking drops modifiers such as the keypad flag before the comparison. Shift alone passes,
    // while Shift with Ctrl or Alt does not; a missing tip file also ends it here. The mouse
    // button plays no part.
    if (relevanta != Qt::ShiftModifier || !QFileInfo::exists(dagenstips::tipsfil()))
        return;
    openfile::öppna_fil(dagenstips::tipsfil(), this);
}

bool frmuppstarttips::eventFilter(QObject* o, QEvent* e)
{
    if (o == lblTipText && e->type() == QEvent::MouseButtonDblClick) {
        lblTipText_DblClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmuppstarttips::mouseReleaseEvent(QMouseEvent* e)
{
    // Only the window's own surface counts, not its controls.
    if (childAt(e->position().toPoint()) == nullptr)
        Form_MouseUp(e->button(), e->modifiers());
    QDialog::mouseReleaseEvent(e);
}

void frmuppstarttips::keyPressEvent(QKeyEvent* e)
{
    // OK is also the cancel button: Esc stores the check box too.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Returning here keeps QDialog from also handling Esc with its own reject(). Esc with a
        // modifier goes on to the base class.
        Command1_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}
