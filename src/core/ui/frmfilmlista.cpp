/*
 * Builds the dialog for managing film lists and passes nearly every command on to functions in
 * filmlistor. The names and the selected row live in the shared set from filmlistor::mängd(). A
 * row change in the widget is written to the set by List1_rad, and a change in the set comes back
 * through its signal andrad to följ_mängden. Both then let List1_Click show the information and
 * description of the selected name, but only while the window is visible; showEvent does it for
 * each showing. A panel for a quick look at titles covers the window when needed and changes what
 * Enter and Esc do. The end of the file connects core's desktop interface to Qt and openfile.
 */
#include "frmfilmlista.h"
#include "filmlista_egenskaper.h"
#include "fonster.h"
#include "openfile.h"
#include "core/app.h"
#include "core/filmlistor.h"
#include "core/skrivbord.h"
#include "core/meddelanden.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Creates the widgets first, then the layouts and connections, and fills the list last. No
// description is read here, because the window is not yet visible; showEvent sees to that.
frmfilmlista::frmfilmlista(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmfilmlista"));
    setWindowTitle(QStringLiteral("Ändra/Lägg till filmlista"));
    // setWindowFlags replaces the whole set of flags, so each wanted part of the title bar is
    // named. The fixed-size hint goes with setFixedSize further down.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QApplication::windowIcon());

    Label1 = new QLabel(QStringLiteral("Här kan flera olika filmlistor skapas. Kan vara bra om man t ex är flera "
                                       "användare på samma program."),
                        this);
    Label1->setWordWrap(true);
    Label1->setMargin(6);
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet(QStringLiteral("background-color: black; color: yellow;"));

    Frame1 = new QGroupBox(QStringLiteral("Befintliga filmlistor:"), this);
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    cmduppdatera = new QToolButton(Frame1);
    cmduppdatera->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    cmduppdatera->setToolTip(QStringLiteral("Uppdatera"));
    Command9 = new QToolButton(Frame1);
    Command9->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    Command9->setToolTip(QStringLiteral("Lås upp filmlista"));
    Label3 = new QLabel(QStringLiteral("Info:"), Frame1);
    lblInfo = new QLabel(Frame1);
    Label4 = new QLabel(QStringLiteral("Beskrivning:"), Frame1);
    // Created without a parent, since setWidget below makes the scroll area its owner.
    lblinfo2 = new QLabel;
    lblinfo2->setWordWrap(true);
    lblinfo2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblinfo2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long description keeps to a few lines and scrolls there, so the list
    // above keeps its rows whatever the description holds.
    beskrivningsyta = new QScrollArea(Frame1);
    beskrivningsyta->setObjectName(QStringLiteral("beskrivningsyta"));
    beskrivningsyta->setWidget(lblinfo2);
    // The label takes the width of the viewport, which makes its word wrap work, and may grow
    // taller than the viewport, which brings out the vertical scroll bar.
    beskrivningsyta->setWidgetResizable(true);
    beskrivningsyta->setFrameShape(QFrame::NoFrame);
    beskrivningsyta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    beskrivningsyta->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    beskrivningsyta->viewport()->setAutoFillBackground(false);
    // Must come after setWidget, which turns background filling on for the widget it is given.
    // With both fills off, the group box shows through.
    lblinfo2->setAutoFillBackground(false);
    // Room for three lines: with a line spacing of 16 and both margin and frame width 0, the
    // height is 48 pixels.
    beskrivningsyta->setFixedHeight(3 * lblinfo2->fontMetrics().lineSpacing() + 2 * lblinfo2->margin()
                                    + 2 * beskrivningsyta->frameWidth());
    cmdbytbeskrivning = new QPushButton(QStringLiteral("..."), Frame1);
    cmdbytbeskrivning->setToolTip(QStringLiteral("Byt beskrivning"));
    cmdbytbeskrivning->setFixedWidth(30);

    Command1 = new QPushButton(QStringLiteral("&Ny..."), this);
    cmdbytnamn = new QPushButton(QStringLiteral("Byt namn..."), this);
    Command2 = new QPushButton(QStringLiteral("&Radera..."), this);
    cmdegenskaper = new QPushButton(QStringLiteral("Egenskaper..."), this);
    cmdinnehåll = new QPushButton(QStringLiteral("Snabbtitt på innehåll"), this);
    Command7 = new QPushButton(QStringLiteral("Fixa gamla listor"), this);
    cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdavbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    QFont fet = cmdavbryt->font();
    fet.setBold(true);
    cmdavbryt->setFont(fet);
    Label11 = new QLabel(QStringLiteral("Hjälp ->"), this);
    cmdhelp = new QToolButton(this);
    cmdhelp->setIcon(hjälpbild());
    cmdhelp->setToolTip(QStringLiteral("Hjälp"));

    // Layout: the list with its tools and information on the left, the commands on
    // the right.
    auto* verktyg = new QVBoxLayout;
    verktyg->addWidget(cmduppdatera);
    verktyg->addWidget(Command9);
    verktyg->addStretch();
    auto* listrad = new QHBoxLayout;
    listrad->addWidget(List1, 1);
    listrad->addLayout(verktyg);
    auto* inforad = new QHBoxLayout;
    inforad->addWidget(Label3);
    inforad->addWidget(lblInfo, 1);
    auto* beskrivningsrad = new QHBoxLayout;
    beskrivningsrad->addWidget(Label4, 0, Qt::AlignTop);
    beskrivningsrad->addWidget(beskrivningsyta, 1);
    beskrivningsrad->addWidget(cmdbytbeskrivning, 0, Qt::AlignTop);
    auto* ram = new QVBoxLayout(Frame1);
    ram->addLayout(listrad, 1);
    ram->addLayout(inforad);
    ram->addLayout(beskrivningsrad);

    auto* knappar = new QVBoxLayout;
    for (QPushButton* b : {Command1, cmdbytnamn, Command2, cmdegenskaper, cmdinnehåll, Command7})
        knappar->addWidget(b);
    knappar->addStretch();
    knappar->addWidget(cmdok);
    knappar->addWidget(cmdavbryt);
    auto* hjälprad = new QHBoxLayout;
    hjälprad->addStretch();
    hjälprad->addWidget(Label11);
    hjälprad->addWidget(cmdhelp);
    knappar->addLayout(hjälprad);

    auto* mitt = new QHBoxLayout;
    mitt->addWidget(Frame1, 1);
    mitt->addLayout(knappar);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label1);
    allt->addLayout(mitt, 1);

    // The quick look lies hidden over the whole window.
    Frame3 = new QFrame(this);
    // Frame3 is in no layout, so nothing places it automatically; resizeEvent and visa_panel give
    // it the window's full area.
    Frame3->setFrameShape(QFrame::StyledPanel);
    Frame3->setAutoFillBackground(true);
    Label8 = new QLabel(QStringLiteral("Sök titel"), Frame3);
    txtsök = new QLineEdit(Frame3);
    List2 = new QListWidget(Frame3);
    Command10 = new QPushButton(QStringLiteral("Stäng"), Frame3);
    cmdsparatextfil = new QPushButton(QStringLiteral("Spara i textfil"), Frame3);
    auto* sökrad = new QHBoxLayout;
    sökrad->addWidget(Label8);
    sökrad->addWidget(txtsök, 1);
    auto* panelknappar = new QHBoxLayout;
    panelknappar->addStretch();
    panelknappar->addWidget(cmdsparatextfil);
    panelknappar->addWidget(Command10);
    auto* panel = new QVBoxLayout(Frame3);
    panel->addLayout(sökrad);
    panel->addWidget(List2, 1);
    panel->addLayout(panelknappar);
    Frame3->hide();

    cmdok->setDefault(true);
    resize(560, 380);
    setFixedSize(size());

    connect(List1, &QListWidget::currentRowChanged, this, &frmfilmlista::List1_rad);
    // The lambda drops the item argument. The first click of the double-click has already made the
    // row current, so cmdok_Click works on that entry.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { cmdok_Click(); });
    connect(cmdok, &QPushButton::clicked, this, &frmfilmlista::cmdok_Click);
    connect(cmdavbryt, &QPushButton::clicked, this, &frmfilmlista::cmdavbryt_Click);
    connect(Command1, &QPushButton::clicked, this, &frmfilmlista::Command1_Click);
    connect(cmdbytnamn, &QPushButton::clicked, this, &frmfilmlista::cmdbytnamn_Click);
    connect(Command2, &QPushButton::clicked, this, &frmfilmlista::Command2_Click);
    connect(cmdbytbeskrivning, &QPushButton::clicked, this, &frmfilmlista::cmdbytbeskrivning_Click);
    connect(cmduppdatera, &QToolButton::clicked, this, &frmfilmlista::cmduppdatera_Click);
    connect(cmdegenskaper, &QPushButton::clicked, this, &frmfilmlista::cmdegenskaper_Click);
    connect(cmdhelp, &QToolButton::clicked, this, &frmfilmlista::cmdhelp_Click);
    connect(Command9, &QToolButton::clicked, this, &frmfilmlista::Command9_Click);
    connect(cmdinnehåll, &QPushButton::clicked, this, &frmfilmlista::cmdinnehåll_Click);
    connect(txtsök, &QLineEdit::textChanged, this, &frmfilmlista::txtsök_Change);
    connect(cmdsparatextfil, &QPushButton::clicked, this, &frmfilmlista::cmdsparatextfil_Click);
    connect(Command10, &QPushButton::clicked, this, &frmfilmlista::Command10_Click);
    connect(Command7, &QPushButton::clicked, this, &frmfilmlista::Command7_Click);

    // First use: the set is read, its entry for the current list selected and the
    // main window's drop-down filled; the conversion button only when the old index
    // lies in the program folder.
    Filmlistor& m = filmlistor::mängd();
    // The set is shared and not owned by the window. With this as receiver, Qt breaks the
    // connection when the window is destroyed.
    connect(&m, &Filmlistor::andrad, this, &frmfilmlista::följ_mängden);
    följ_mängden();
    m.update_mainmeny();
    Command7->setVisible(QFileInfo(app().programmapp + filmlistor::k_gamla_listor).isFile());
    Module1::centrera_fönster(this);
}

frmfilmlista::~frmfilmlista() = default;

int frmfilmlista::visa()
{
    return app().meddelanden().kör_modalt(app().del<frmfilmlista>());
}

// The list follows the set: its names and its selected entry.
void frmfilmlista::följ_mängden()
{
    const Filmlistor& m = filmlistor::mängd();
    QStringList visade;
    for (int i = 0; i < List1->count(); ++i)
        visade << List1->item(i)->text();
    {
        // Without the blocker, clear() would report row -1 to List1_rad, which would write -1 to
        // m.valt before it is read below; a selected row 2 would be lost.
        const QSignalBlocker stopp(List1);
        // The entries are rebuilt only when the names or their order differ. If just the selection
        // changed, the existing items stay.
        if (visade != m.namn) {
            List1->clear();
            List1->addItems(m.namn);
        }
        List1->setCurrentRow(m.valt);
        // Row -1 means no current entry; the selection is cleared as well so that no row stays
        // highlighted.
        if (m.valt < 0)
            List1->clearSelection();
    }
    // The blocked signals kept List1_rad from running, so the information is refreshed here.
    if (isVisible())
        List1_Click();
}

// The user's way from list to set; rad is -1 when no row is current. The set must be updated
// first, because List1_Click takes the name from the set and not from the widget.
void frmfilmlista::List1_rad(int rad)
{
    Filmlistor& m = filmlistor::mängd();
    m.valt = rad;
    if (isVisible())
        List1_Click();
}

// Gives every showing the same start: panel hidden, OK as default button, and information read
// afresh for the selected entry.
void frmfilmlista::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    visa_panel(false);
    Form_Activate();
}

// Qt holds back resize events for a hidden window until it is shown, so Frame3 exists by the time
// this runs, despite the resize call in the constructor.
void frmfilmlista::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Frame3->setGeometry(rect());
}

// Records the selected name in the set. List1_rad does not touch that record: if row 0 is selected
// at showing and the user then picks row 2, valt is 2 while lblvaldfilmlista still holds the name
// of row 0.
void frmfilmlista::Form_Activate()
{
    Filmlistor& m = filmlistor::mängd();
    m.lblvaldfilmlista = m.valt_namn();
    List1_Click();
}

// With nothing selected the name is empty; the description is then cleared without any attempt to
// read one.
void frmfilmlista::List1_Click()
{
    const QString namn = filmlistor::mängd().valt_namn();
    lblInfo->setText(filmlistor::info_text(namn));
    visa_beskrivning(namn.isEmpty() ? QString() : filmlistor::läs_beskrivning(namn));
}

void frmfilmlista::visa_beskrivning(const QString& text)
{
    // The file holds CR LF where the description breaks a line; the field a
    // plain line break.
    QString visad = text;
    // The pairs must go before the lone CRs, or each pair would become two line breaks.
    // "a\r\nb\rc" becomes "a\nb\nc".
    visad.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    visad.replace(u'\r', u'\n');
    lblinfo2->setText(visad);
    // Otherwise a new description could open at the scroll position of the previous one.
    beskrivningsyta->verticalScrollBar()->setValue(0);
}

// Does nothing while the quick look covers the window. Otherwise filmlistor::ok() decides, and
// false leaves the window open.
void frmfilmlista::cmdok_Click()
{
    if (Frame3->isVisible())
        return;
    if (filmlistor::ok())
        QDialog::accept();
}

// The base class must be named: a plain reject() would call this class's own, which calls this
// method again without end.
void frmfilmlista::cmdavbryt_Click()
{
    if (filmlistor::avbryt())
        QDialog::reject();
}

// QDialog ignores a close request if the window is still visible after this call. A first attempt
// may therefore close only the panel, and a false from filmlistor::avbryt() keeps the window open.
void frmfilmlista::reject()
{
    // Esc and closing the window: the quick look closes first; the window itself
    // closes as Avbryt does.
    if (Frame3->isVisible())
        Command10_Click();
    else
        cmdavbryt_Click();
}

void frmfilmlista::Command1_Click() { filmlistor::ny(); }

void frmfilmlista::cmdbytnamn_Click() { filmlistor::byt_namn(); }

void frmfilmlista::Command2_Click() { filmlistor::radera(); }

// The text handed over is the one shown, with the plain line breaks visa_beskrivning put in. An
// empty result leaves the field as it is.
void frmfilmlista::cmdbytbeskrivning_Click()
{
    if (const auto ny = filmlistor::byt_beskrivning(lblinfo2->text()))
        visa_beskrivning(*ny);
}

void frmfilmlista::cmduppdatera_Click() { filmlistor::uppdatera(); }

void frmfilmlista::cmdegenskaper_Click()
{
    frmfilmlista_egenskaper::visa(this);
    // Coming back from the properties window activates this window again.
    Form_Activate();
}

void frmfilmlista::cmdhelp_Click() { openfile::visa_hjälp(k_hjälp_filmlista); }

void frmfilmlista::Command9_Click() { filmlistor::lås_upp(); }

// No result at all hides the panel, whereas a result with zero titles still opens it, with an
// empty list.
void frmfilmlista::cmdinnehåll_Click()
{
    List2->clear();
    const auto titlar = filmlistor::innehåll();
    if (!titlar) {
        visa_panel(false);
        return;
    }
    List2->addItems(*titlar);
    visa_panel(true);
}

// The titles are collected in row order, so the index found is also the row in List2. Row 0 is a
// valid hit; a negative answer leaves the current row where it was.
void frmfilmlista::txtsök_Change()
{
    QStringList titlar;
    for (int i = 0; i < List2->count(); ++i)
        titlar << List2->item(i)->text();
    const int rad = filmlistor::sök_titel(titlar, txtsök->text());
    if (rad >= 0)
        List2->setCurrentRow(rad);
}

// Saves every title in List2, whatever has been searched for, since a search only moves the
// current row and filters nothing.
void frmfilmlista::cmdsparatextfil_Click()
{
    QStringList titlar;
    for (int i = 0; i < List2->count(); ++i)
        titlar << List2->item(i)->text();
    filmlistor::spara_textfil(titlar);
}

// The search field disappears with the panel, so the focus is given to a button that remains
// visible.
void frmfilmlista::Command10_Click()
{
    visa_panel(false);
    cmdavbryt->setFocus();
}

void frmfilmlista::Command7_Click() { filmlistor::fixa_gamla_listor(); }

void frmfilmlista::visa_panel(bool synlig)
{
    // While the panel is shown, Enter does not confirm the window and Esc closes
    // the panel (see reject()).
    cmdok->setDefault(!synlig);
    if (synlig) {
        Frame3->setGeometry(rect());
        Frame3->show();
        Frame3->raise();
        txtsök->setFocus();
    } else {
        Frame3->hide();
    }
}

namespace core {

namespace {
// The desktop's services: the override pointer, the trash and the shell.
class Skrivbordet : public Skrivbord {
public:
    // Qt keeps override cursors on a stack, so each call with true needs its own call with false;
    // after two with true, one with false still leaves the wait cursor.
    void timglas(bool på) override
    {
        if (på)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    // The qualification openfile:: is needed here and below, because the bare name would find the
    // method itself and recurse.
    void radera_fil(const QString& sökväg) override { openfile::radera_fil(sökväg); }
    void öppna_fil(const QString& adress) override { openfile::öppna_fil(adress); }
};
} // namespace

// Skrivbordet is hidden in an unnamed namespace, so this function is how the application gets it.
// The unique_ptr hands over ownership.
void koppla() { app().sätt_skrivbord(std::make_unique<Skrivbordet>()); }

} // namespace core
