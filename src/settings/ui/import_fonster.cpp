/*
 * Copies chosen groups of settings from another film list into the current one and puts them in
 * force at once. The constructor builds and fills the dialog, and valda() turns the ticked rows
 * into an Importval by position. cmdimport_Click checks the choices, has the files copied and
 * passes the same Importval to Module2::ladda_om_importerade, which reloads what was ticked. The
 * row order, the indexes of Importval and the tests in that function must therefore agree.
 */
#include "import_fonster.h"
#include "kolumnvy.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "settings/programinstallningar.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/meddelanden.h"
#include "settings/inforuta.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The fixed width gives the three step numbers a common column, so the controls beside them line
// up. The size is scaled from the label's own font: 9 points become 16.2.
QLabel* steg(const QString& nr, QWidget* ägare)
{
    auto* l = new QLabel(nr, ägare);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.8);
    l->setFont(f);
    l->setFixedWidth(30);
    return l;
}

void visa_huvudlista(bool synlig) { programinställningar().visa_huvudlista(synlig); }

} // namespace

frmsetup_import::frmsetup_import(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmsetup_import"));
    setWindowTitle(QStringLiteral("Importera inställningar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* yta = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Här kan du ladda in inställningar från andra filmlistor. Dina aktuella "
                                       "inställningar för denna filmlista kommer att ersättas med de nya "
                                       "inställningarna!"),
                        this);
    Label1->setWordWrap(true);
    yta->addWidget(Label1);

    auto* rad1 = new QHBoxLayout;
    rad1->addWidget(steg(QStringLiteral("1"), this));
    auto* kol1 = new QVBoxLayout;
    kol1->addWidget(new QLabel(QStringLiteral("Välj filmlista att hämta inställningar från:"), this));
    combofilmlista = new QComboBox(this);
    combofilmlista->setEditable(false);
    kol1->addWidget(combofilmlista);
    rad1->addLayout(kol1);
    yta->addLayout(rad1);

    auto* rad2 = new QHBoxLayout;
    rad2->addWidget(steg(QStringLiteral("2"), this), 0, Qt::AlignTop);
    auto* kol2 = new QVBoxLayout;
    kol2->addWidget(new QLabel(QStringLiteral("Välj vilka inställningar du vill importera:"), this));
    list_setup = new QListWidget(this);
    list_setup->setMinimumHeight(170);
    kol2->addWidget(list_setup);
    rad2->addLayout(kol2);
    yta->addLayout(rad2);

    auto* rad3 = new QHBoxLayout;
    rad3->addWidget(steg(QStringLiteral("3"), this));
    cmdimport = new QPushButton(QStringLiteral("Ladda in nu"), this);
    rad3->addWidget(cmdimport);
    rad3->addStretch();
    yta->addLayout(rad3);

    auto* nederst = new QHBoxLayout;
    cmdhelp = new QToolButton(this);
    lägg_till_hjälp(*nederst, cmdhelp, true);
    QFont fet = font();
    fet.setBold(true);
    nederst->addStretch();
    cmdstäng = new QPushButton(QStringLiteral("&Stäng"), this);
    cmdstäng->setFont(fet);
    // Keeps Enter from closing the window; cmdimport stays auto-default.
    cmdstäng->setAutoDefault(false);
    nederst->addWidget(cmdstäng);
    yta->addLayout(nederst);

    connect(cmdimport, &QPushButton::clicked, this, &frmsetup_import::cmdimport_Click);
    connect(cmdhelp, &QToolButton::clicked, this, &frmsetup_import::cmdhelp_Click);
    connect(cmdstäng, &QPushButton::clicked, this, &frmsetup_import::cmdstäng_Click);

    // Must come last: it fills combofilmlista and list_setup, and then sizes the window to the
    // finished layout.
    Form_Load();
}

void frmsetup_import::Form_Load()
{
    setWindowIcon(QApplication::windowIcon());
    combofilmlista->addItems(filmlistor::mängd().namn);
    // Adding items to an empty combo box selects the first one. Clearing that forces a deliberate
    // choice of source, and cmdimport_Click recognises a missing choice by the negative index.
    combofilmlista->setCurrentIndex(-1);
    // Row i stands for item i of importposter(). Sorting or filtering the rows would make valda()
    // report the wrong items.
    for (const Importpost& p : importposter()) {
        auto* rad = new QListWidgetItem(p.namn, list_setup);
        rad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        rad->setCheckState(Qt::Checked);
    }
    adjustSize();
    Module1::centrera_fönster(this);
}

// The entries start as false, and the double limit keeps the loop inside both the array and the
// list, so an entry without a row counts as not chosen.
Importval frmsetup_import::valda() const
{
    Importval val{};
    for (int i = 0; i < k_importposter && i < list_setup->count(); ++i)
        val[i] = list_setup->item(i)->checkState() == Qt::Checked;
    return val;
}

// The three checks run before any file is touched, and each one that fails leaves the window open
// with the choices intact.
void frmsetup_import::cmdimport_Click()
{
    auto& m = app().meddelanden();
    if (combofilmlista->currentIndex() < 0) {
        m.msgbox(QStringLiteral("Du måste välja en filmlista att importera inställningarna ifrån."), ui::Knappar::OK,
                 ui::Ikon::Utrop);
        return;
    }
    const QString källa = combofilmlista->currentText();
    // The current list as its own source would mean copying its files onto themselves.
    if (källa == filmlistor::aktuellt_namn()) {
        m.msgbox(QStringLiteral("Du kan inte importera från ''") + källa + QStringLiteral("'' till ") + källa +
                     QStringLiteral("'' eftersom det är samma lista!"),
                 ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    const Importval val = valda();
    if (std::none_of(val.begin(), val.end(), [](bool b) { return b; })) {
        m.msgbox(QStringLiteral("Du har inte valt att importera några inställningar!"), ui::Knappar::OK,
                 ui::Ikon::Utrop, QStringLiteral("Inga inställningar valda"));
        return;
    }
    try {
        const QStringList kopierade =
            Module2::kopiera_inställningar(filmlistor::filmlistmapp(källa), app().aktuell_filmlistmapp, val);
        // Nothing copied leaves every setting as it was: nothing to reload.
        if (!kopierade.isEmpty()) {
            // The main list is hidden while its columns and data are replaced, and shown again
            // before the result message appears.
            visa_huvudlista(false);
            Module2::ladda_om_importerade(val);
            visa_huvudlista(true);
        }
        m.msgbox(importens_meddelande(val, kopierade, källa), ui::Knappar::OK,
                 kopierade.isEmpty() ? ui::Ikon::Utrop : ui::Ikon::Information);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under import av inställningar!"), QString());
        // The error may have come between hiding and showing, so the main list is brought back
        // here too; otherwise it would stay hidden.
        visa_huvudlista(true);
    }
}

void frmsetup_import::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Importera inställningar")); }

void frmsetup_import::cmdstäng_Click() { reject(); }

namespace Module2 {

void ladda_om_importerade(const Importval& val)
{
    // These three items share one reload, so ticking only item 1 still runs both calls. The
    // presets are loaded before the column set is put in order.
    if (val[0] || val[1] || val[2]) {
        ladda_kolumnval();
        fixa_valda_kolumner();
    }
    if (val[3])
        app().kommandon().kör(kommando::ladda_datafält);
    if (val[4])
        app().kommandon().kör(kommando::ladda_filmlistans_listor);
    if (val[5])
        hämta_bildmapp();
    if (val[7])
        ladda_inforuta();
}

void visa_importfönstret()
{
    // The dialog lives on the stack for one modal run, so each opening starts with no source
    // chosen and every item ticked.
    frmsetup_import f(QApplication::activeWindow());
    app().meddelanden().kör_modalt(f);
}

} // namespace Module2
