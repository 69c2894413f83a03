/*
 * Searches the main list for what the user types and moves its selection there. Command1_Click
 * does the work: it takes the text as a volume number or as a piece of a title, marks a lone hit
 * through markera and closes. Several titles go into List1 with their rows in List2, and the
 * window grows to show them. From then on the shared index of those two lists ties a clicked title
 * to its row, so they must be filled and cleared together.
 */
#include "frmhoppa.h"
#include "filmlistvy.h"

#include "listview/hoppa.h"

#include "core/app.h"
#include "core/ui/fonster.h"
#include "core/meddelanden.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace listview;

namespace {

// The window's height with the hit list hidden and shown, in twips (frame and
// caption included).
constexpr double k_höjd_utan_lista = 2745;
// Less k_ram this leaves 4920 twips for the contents, against 2235 without the list.
constexpr double k_höjd_med_lista = 5430;
// What the frame and caption take of those heights.
constexpr double k_ram = 510;

// Makes a row of the main list the current, selected row and scrolls to it; the
// information box follows the selection.
void markera(qint32 rad)
{
    Filmlistvy& vy = filmlistvy();
    vy.välj_rad(rad);
    vy.visa_rad(rad);
}

} // namespace

frmhoppa::frmhoppa(QWidget* förälder) : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmhoppa"));
    setWindowTitle(QStringLiteral("Hoppa till film..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label3 = new QLabel(QStringLiteral("Använd denna funktion för att snabbt hoppa bland dina filmer i listan."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setMargin(6);
    Label3->setAutoFillBackground(true);
    Label3->setStyleSheet(QStringLiteral("background-color: black; color: yellow;"));

    Frame1 = new QGroupBox(this);
    Label1 = new QLabel(QStringLiteral("Volymnr eller filmtitel att markera:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtfilmnr = new QLineEdit(Frame1);
    txtfilmnr->setObjectName(QStringLiteral("txtfilmnr"));
    Command1 = new QPushButton(QStringLiteral("&Sök"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Off for both buttons: Enter in a dialog also presses an auto-default button, which would run
    // the search a second time after returnPressed.
    Command1->setAutoDefault(false);
    auto* sökrad = new QHBoxLayout;
    sökrad->addWidget(txtfilmnr, 1);
    sökrad->addWidget(Command1);
    auto* ram = new QVBoxLayout(Frame1);
    ram->addWidget(Label1);
    ram->addLayout(sökrad);

    Command2 = new QPushButton(QStringLiteral("&Stäng"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);
    Command2->setAutoDefault(false);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("Dubbelklicka för att hoppa till kassett"));
    List1->hide();

    auto* knapprad = new QHBoxLayout;
    knapprad->addStretch();
    knapprad->addWidget(Command2);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label3);
    allt->addWidget(Frame1);
    allt->addLayout(knapprad);
    allt->addWidget(List1, 1);
    // The layout must not force a size on the window, since visa_träfflistan sets its height.
    allt->setSizeConstraint(QLayout::SetNoConstraint);

    connect(Command1, &QPushButton::clicked, this, &frmhoppa::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmhoppa::Command2_Click);
    connect(txtfilmnr, &QLineEdit::returnPressed, this, [this] { txtfilmnr_KeyPress(13); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    // Only the width counts here; the next call replaces the zero height and keeps the width. Both
    // come first so that the window has its size when it is centred.
    resize(std::max(twips::till_pixlar(5200), sizeHint().width()), 0);
    visa_träfflistan(false);
    Module1::centrera_fönster(this);
    txtfilmnr->setFocus();
}

void frmhoppa::visa_träfflistan(bool synlig)
{
    // Done before measuring, because a layout leaves hidden widgets out of its size hint;
    // activate() then makes it recalculate at once.
    List1->setVisible(synlig);
    const double höjd = (synlig ? k_höjd_med_lista : k_höjd_utan_lista) - k_ram;
    // Never lower than the controls need with the font in use.
    if (QLayout* l = layout())
        l->activate();
    resize(width(), std::max(twips::till_pixlar(höjd), sizeHint().height()));
}

void frmhoppa::Command1_Click()
{
    const QString t = txtfilmnr->text();
    if (t.isEmpty()) {
        close();
        return;
    }
    List1->clear();
    List2.clear();
    Filmlistvy& vy = filmlistvy();
    const Listmodell& m = *vy.modell;

    if (hoppsökningens_art(t) == Hoppsökning::Nummer) {
        // A negative row means no such volume: the list scrolls to its current row, nothing new is
        // selected, and the window closes either way.
        const qint32 rad = hitta_volymrad(m, hoppnummer(t));
        if (rad >= 0)
            markera(rad);
        else
            vy.visa_rad(vy.aktuell_rad());
        close();
        return;
    }

    const QList<Hoppträff> träffar = hitta_titlar(m, t);
    for (const Hoppträff& h : träffar) {
        List1->addItem(h.titel);
        List2.append(h.rad);
    }
    // One hit needs no choice and is marked at once; none closes the window without a message; two
    // or more keep it open.
    if (träffar.size() == 1) {
        markera(träffar.front().rad);
        close();
    } else if (träffar.isEmpty()) {
        close();
    } else {
        visa_träfflistan(true);
    }
}

void frmhoppa::txtfilmnr_KeyPress(int tecken)
{
    if (tecken == 13)
        Command1_Click();
}

void frmhoppa::List1_Click()
{
    const int i = List1->currentRow();
    // currentRow() is -1 when nothing is current, so the index is checked before it is used on
    // List2.
    if (i < 0 || i >= List2.size())
        return;
    markera(List2[i]);
}

void frmhoppa::List1_DblClick()
{
    List1_Click();
    close();
}

void frmhoppa::Command2_Click() { close(); }

void frmhoppa::visa()
{
    frmhoppa f(QApplication::activeWindow());
    app().meddelanden().kör_modalt(f);
}
