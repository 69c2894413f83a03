/*
 * Builds the modal settings hub, whose buttons each open another window. One table gives number,
 * place and texts of the nine picture buttons; the constructor turns it into grid cells, files
 * each button in Command under its number, connects the clicks and ends with Form_Load, which
 * needs those buttons and the pixmap of Image1. Three of the windows are reached through
 * registered commands, the others by direct calls.
 */
#include "frmsetup_alla.h"

#include "frmsetuptab.h"

#include "core/app.h"
#include "core/kommandon.h"
#include "core/ui/filmlista_egenskaper.h"
#include "core/ui/frmfilmlista.h"
#include "core/ui/kommandoknapp.h"
#include "import_fonster.h"
#include "inforuta_setup.h"
#include "kolumnfonster.h"
#include "core/ui/fonster.h"
#include "platform/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>


namespace {
using twips::tw;

// One picture button. The number ties a row to its Command entry, its object name and its click
// handler, so the rows may stand in any order.
struct Knapp {
    int nr;
    // In twips, and used only to work out the grid cell: vänster is 120 for the left column, and
    // topp runs from 600 in steps of 720.
    int vänster, topp;
    const char* titel;
    const char* beskrivning;
};

const Knapp k_knappar[9] = {
    {9, 120, 600, "Ändra/Lägg till filmlista", "Här lägger du till flera filmlistor."},
    {1, 120, 1320, "Generella programinställningar", "Här ställer du in funtioner för programmet, utseende, visningslägen och annat."},
    {2, 120, 2040, "Redigera datafält", "Här väljer du vilka datafält du vill använda, samt väljer titlar på dessa."},
    {3, 120, 2760, "Redigera listor", "Här fyller du programets datafält-listor med innehåll som passar för din lista."},
    {4, 120, 3480, "Redigera kolumner", "Här väljer du vilka kolumner du vill se i huvudfönstrets filmlista."},
    {5, 4560, 600, "Redigera inforutan", "Här väljer du vilken filminfo du vill visa i fältet under filmlistan i huvudfönstret."},
    {6, 4560, 1320, "Egenskaper för filmlista/personlista", "Här ställer du in sökvägar till bildmappar för film- och personlistorna."},
    {7, 4560, 2040, "Special", "Här hittar du special-funktioner som inte passar in någon annan stans."},
    {8, 4560, 2760, "Importera inställningar", "Här kan du importera inställningar från dina andra filmlistor."},
};

// The command of a button whose window comes from a part built on the settings;
// empty for the windows the settings and the core have themselves.
QString kommandot(int nr)
{
    // These numbers must agree with the click handlers that run a command. A number left out here
    // gets an empty text, and Form_Load then does not tie its button to a command.
    switch (nr) {
    case 2: return kommando::visa_datafältfönster.namnet();
    case 3: return kommando::visa_listfönster.namnet();
    case 7: return kommando::visa_specialfönster.namnet();
    }
    return QString();
}
} // namespace

frmsetup_alla::frmsetup_alla(QWidget* ägare) : QDialog(ägare)
{
    setObjectName(QStringLiteral("frmsetup_alla"));
    setWindowTitle(QStringLiteral("Inställningar"));
    // With CustomizeWindowHint the title bar gets only the parts named here, the title and the
    // close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);

    // The places of the two columns of buttons follow the window's design; the
    // rows grow with the text they hold.
    auto* yttre = new QVBoxLayout(this);
    Label17 = new QLabel(QStringLiteral("Här kommer du åt alla programinställningar på ett ställe."));
    yttre->addWidget(Label17);
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    // Never shown: the label only holds the pixmap that Form_Load puts on all nine buttons.
    Image1->hide();
    auto* rutnät = new QGridLayout;
    rutnät->setHorizontalSpacing(tw(240));
    yttre->addLayout(rutnät);

    // Makes indexes 0 to 10 exist first, because the table starts with button 9 and the loop below
    // assigns by number instead of appending.
    for (int i = 0; i <= 10; ++i) Command << nullptr;
    for (const Knapp& k : k_knappar) {
        auto* knapp = new QPushButton;
        knapp->setObjectName(QStringLiteral("Command%1").arg(k.nr));
        knapp->setFixedSize(tw(735), tw(615));
        // In a dialog push buttons are auto-default, so Enter would click one of them; this is
        // turned off here and for "Stäng".
        knapp->setAutoDefault(false);
        Command[k.nr] = knapp;
        auto* titel = new QLabel(QString::fromUtf8(k.titel));
        QFont fet = titel->font();
        fet.setBold(true);
        titel->setFont(fet);
        auto* text = new QLabel(QString::fromUtf8(k.beskrivning));
        text->setWordWrap(true);
        text->setFixedWidth(tw(3495));
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* textdel = new QVBoxLayout;
        textdel->setSpacing(0);
        textdel->addWidget(titel);
        textdel->addWidget(text);
        textdel->addStretch();
        auto* cell = new QHBoxLayout;
        cell->addWidget(knapp, 0, Qt::AlignTop);
        cell->addLayout(textdel);
        // Turns the design position into a grid row: topp 600 gives 0, 2040 gives (2040 - 600) /
        // 720 = 2, and 3480 gives 4. The division is whole, so a topp between two steps lands in
        // the upper row.
        const int rad = (k.topp - 600) / 720;
        rutnät->addLayout(cell, rad, k.vänster == 120 ? 0 : 1);
    }
    auto* stäng = new QPushButton(QStringLiteral("Stäng"));
    stäng->setObjectName(QStringLiteral("Command10"));
    QFont fet = stäng->font();
    fet.setBold(true);
    stäng->setFont(fet);
    stäng->setMinimumSize(tw(1335), tw(375));
    stäng->setAutoDefault(false);
    Command[10] = stäng;
    // Row 4 of the right column is free, as that column's four buttons end at row 3; a fifth one
    // there would share the cell with "Stäng".
    rutnät->addWidget(stäng, 4, 1, Qt::AlignRight | Qt::AlignBottom);
    // Comes after all widgets are in the layout, since sizeHint() depends on them. The design size
    // is the least size, and longer texts or larger fonts make the window bigger.
    setFixedSize(sizeHint().expandedTo(QSize(tw(9240), tw(4305))));

    connect(Command[1], &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command[2], &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command[3], &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command[4], &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command[5], &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command[6], &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command[7], &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command[8], &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command[9], &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command[10], &QPushButton::clicked, this, [this] { Command10_Click(); });
    Form_Load();
}

void frmsetup_alla::Form_Load()
{
    // The dialog is not shown yet, so the active window is another one, or none, in which case the
    // icon is left alone.
    if (QWidget* huvud = QApplication::activeWindow()) setWindowIcon(huvud->windowIcon());
    Module1::centrera_fönster(this);
    for (int nr = 1; nr <= 9; ++nr) {
        Command[nr]->setIcon(QIcon(Image1->pixmap()));
        Command[nr]->setIconSize(QSize(32, 32));
        // A window that is not in the program yet cannot be opened; its button
        // enables itself when the window's part registers it.
        if (const QString k = kommandot(nr); !k.isEmpty())
            kommandoknapp::följ_kommando(Command[nr], k);
    }
}

void frmsetup_alla::Command1_Click() { settings::visa_programinställningar(); }
// Runs the window by its command, so this code needs no header of the part that supplies it;
// kommandot() must name the same command for the button to follow it.
void frmsetup_alla::Command2_Click() { app().kommandon().kör(kommando::visa_datafältfönster); }
void frmsetup_alla::Command3_Click() { app().kommandon().kör(kommando::visa_listfönster); }
void frmsetup_alla::Command4_Click() { Module2::visa_kolumnfönstret(); }
void frmsetup_alla::Command5_Click() { Module2::visa_inforutefönstret(); }
void frmsetup_alla::Command6_Click() { frmfilmlista_egenskaper::visa(this); }
void frmsetup_alla::Command7_Click() { app().kommandon().kör(kommando::visa_specialfönster); }
void frmsetup_alla::Command8_Click() { Module2::visa_importfönstret(); }
void frmsetup_alla::Command9_Click() { frmfilmlista::visa(); }
// Closes with the result Rejected, the same as Esc; the hub has nothing of its own to save.
void frmsetup_alla::Command10_Click() { reject(); }
