/*
 * Builds the column window and moves data between its widgets and the shared column state
 * Kolumnval. A tick by the user goes straight into urval, while visa_tillstånd() and visa_ticks()
 * carry the state back to the widgets after a change. Because filling the widgets raises the same
 * signals as a user's choice, m_fyller is true during a fill and the handlers then do nothing.
 * Presets are chosen, stored and removed by procedures in Module2, and the main list takes on the
 * ticks when verkställ() runs.
 */
#include "kolumnfonster.h"
#include "kolumnvy.h"

#include "core/app.h"
#include "core/felruta.h"
#include "settings/programinstallningar.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/meddelanden.h"
#include "core/namnregler.h"
#include "platform/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// Hides or shows the main list through the program settings object, so this window needs no
// pointer to the main window. verkställ() calls it in a pair around its work.
void visa_huvudlista(bool synlig) { programinställningar().visa_huvudlista(synlig); }

} // namespace

// Creates the widgets from the outer layout inwards, connects the signals and ends with
// Form_Load(), which needs all the widgets in place.
frmsetup_kolumner::frmsetup_kolumner(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmsetup_kolumner"));
    setWindowTitle(QStringLiteral("Redigera kolumner"));
    // The flags are given in full, so the title bar has just a title and a close button, and the
    // frame cannot be dragged to another size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The controls keep the places of the window's design: the column list at the
    // left, the buttons and tips at the right, the presets at the bottom right.
    // Layouts let them grow with the desktop's font so no text is cut off.
    auto* yttre = new QVBoxLayout(this);
    Label25 = new QLabel(QStringLiteral("I detaljerat läge kan filmlistan bli lite väl stökig. Välj bort de kolumner "
                                        "du inte vill ha med i detaljerat läge. Du kan spara dina inställningar i "
                                        "listan nedan, och snabbt välja inställning från huvudfönstret."),
                         this);
    Label25->setWordWrap(true);
    yttre->addWidget(Label25);
    Label24 = new QFrame(this);
    Label24->setFrameShape(QFrame::Box);
    Label24->setAutoFillBackground(true);
    Label24->setPalette(QPalette(QApplication::palette().color(QPalette::Highlight)));
    // 75 twips are 5 pixels at 96 dpi; qMax keeps the strip at least that high whatever the
    // conversion gives.
    Label24->setFixedHeight(qMax(5, twips::till_pixlar(75)));
    yttre->addWidget(Label24);

    auto* mitten = new QHBoxLayout;
    yttre->addLayout(mitten, 1);
    listkolumn = new QListWidget(this);
    listkolumn->setMinimumSize(twips::till_pixlar(3015), twips::till_pixlar(5010));
    // The stretch factor 1 gives spare width to the column list; the part to the right has none
    // and stays near its own size.
    mitten->addWidget(listkolumn, 1);

    auto* höger = new QVBoxLayout;
    mitten->addLayout(höger);
    auto* övre = new QHBoxLayout;
    höger->addLayout(övre);

    auto* knappar = new QVBoxLayout;
    cmdkolumn_markeraalla = new QPushButton(QStringLiteral("Markera alla"), this);
    cmdkolumn_avmarkeraalla = new QPushButton(QStringLiteral("Avmarkera alla"), this);
    cmdverkställ = new QPushButton(QStringLiteral("Verkställ"), this);
    for (auto* b : {cmdkolumn_markeraalla, cmdkolumn_avmarkeraalla, cmdverkställ})
        b->setMinimumWidth(twips::till_pixlar(1335));
    knappar->addWidget(cmdkolumn_markeraalla);
    knappar->addWidget(cmdkolumn_avmarkeraalla);
    knappar->addSpacing(twips::till_pixlar(120));
    knappar->addWidget(cmdverkställ);
    knappar->addStretch();
    övre->addLayout(knappar);

    auto* stängdel = new QVBoxLayout;
    cmdstäng = new QPushButton(QStringLiteral("&Stäng"), this);
    // The bold font is copied from the button's own font and used again for the help label further
    // down.
    QFont fet = cmdstäng->font();
    fet.setBold(true);
    cmdstäng->setFont(fet);
    cmdstäng->setMinimumSize(twips::till_pixlar(1335), twips::till_pixlar(375));
    stängdel->addWidget(cmdstäng);

    auto* hjälpruta = new QFrame(this);
    hjälpruta->setAutoFillBackground(true);
    hjälpruta->setPalette(QPalette(QColor(0x00, 0xC0, 0xC0)));
    auto* hjälprad = new QHBoxLayout(hjälpruta);
    hjälprad->setContentsMargins(4, 2, 2, 2);
    Label4 = new QLabel(QStringLiteral("Hjälp ->"), hjälpruta);
    Label4->setFont(fet);
    Label4->setStyleSheet(QStringLiteral("color: #0000C0;"));
    cmdhelp = new QToolButton(hjälpruta);
    cmdhelp->setIcon(hjälpbild());
    cmdhelp->setToolTip(QStringLiteral("Hjälp"));
    hjälprad->addWidget(Label4, 1);
    hjälprad->addWidget(cmdhelp);
    stängdel->addWidget(hjälpruta);

    auto* tipsram = new QGroupBox(this);
    auto* tipsrad = new QVBoxLayout(tipsram);
    Label1 = new QLabel(QStringLiteral("Tips: Kolumn inställningarna är unika för varje filmlista."), tipsram);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipsrad->addWidget(Label1);
    stängdel->addWidget(tipsram);
    stängdel->addStretch();
    övre->addLayout(stängdel);
    höger->addStretch();

    Label2 = new QFrame(this);
    Label2->setFrameShape(QFrame::HLine);
    Label2->setFrameShadow(QFrame::Sunken);
    höger->addWidget(Label2);
    auto* förval = new QHBoxLayout;
    cmdkolumn_spara1 = new QPushButton(QStringLiteral("Spara"), this);
    cmdkolumn_spara = new QPushButton(QStringLiteral("Spara som..."), this);
    cmdkolumn_radera = new QPushButton(QStringLiteral("Ta bort..."), this);
    förval->addWidget(cmdkolumn_spara1);
    förval->addWidget(cmdkolumn_spara);
    förval->addWidget(cmdkolumn_radera);
    höger->addLayout(förval);
    combokolumner = new QComboBox(this);
    combokolumner->setEditable(false);
    höger->addWidget(combokolumner);

    auto* tipsram2 = new QGroupBox(this);
    auto* tipsrad2 = new QVBoxLayout(tipsram2);
    Label3 = new QLabel(tipsram2);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipsrad2->addWidget(Label3);
    höger->addWidget(tipsram2);

    // In a dialog, push buttons are auto-default from the start, and Enter would then press one of
    // them. The loop must come after the last button is created, since findChildren() finds just
    // those that exist.
    for (auto* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    connect(cmdkolumn_markeraalla, &QPushButton::clicked, this, &frmsetup_kolumner::cmdkolumn_markeraalla_Click);
    connect(cmdkolumn_avmarkeraalla, &QPushButton::clicked, this, &frmsetup_kolumner::cmdkolumn_avmarkeraalla_Click);
    connect(cmdverkställ, &QPushButton::clicked, this, &frmsetup_kolumner::cmdverkställ_Click);
    connect(cmdstäng, &QPushButton::clicked, this, &frmsetup_kolumner::cmdstäng_Click);
    connect(cmdhelp, &QToolButton::clicked, this, &frmsetup_kolumner::cmdhelp_Click);
    connect(cmdkolumn_spara1, &QPushButton::clicked, this, &frmsetup_kolumner::cmdkolumn_spara1_Click);
    connect(cmdkolumn_spara, &QPushButton::clicked, this, &frmsetup_kolumner::cmdkolumn_spara_Click);
    connect(cmdkolumn_radera, &QPushButton::clicked, this, &frmsetup_kolumner::cmdkolumn_radera_Click);
    // The signal also fires when clear(), addItems() and setCurrentIndex() change the index, so
    // the flag is tested here. Picking the entry that is already current raises no signal and does
    // not load the preset again.
    connect(combokolumner, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_fyller)
            combokolumner_Click();
    });
    // itemChanged covers text changes as well as ticks, which is why fixa_datafält() also sets the
    // flag.
    connect(listkolumn, &QListWidget::itemChanged, this, &frmsetup_kolumner::listkolumn_itemChanged);

    Form_Load();
}

// Runs once, from the constructor: fills the list with start labels, fixes the window's size and
// shows the state.
void frmsetup_kolumner::Form_Load()
{
    setWindowIcon(QApplication::windowIcon());
    Label3->setText(QStringLiteral("Tips: Namnge den inställning du vill ska laddas vid uppstart, så att den hamnar "
                                   "först i listan (bokstavsordning).\nT.ex. ''1. Min standardinställning''"));
    // Each row is in the list before its check state is set, so itemChanged fires here. Without
    // the flag the handler would write these empty ticks over the live column choice.
    m_fyller = true;
    listkolumn->clear();
    for (int k = 0; k < k_antal_kolumner; ++k) {
        // Rows are added in column order, so row k stands for column k. The rest of the window
        // relies on this when it uses the row as an index into urval.
        auto* rad = new QListWidgetItem(Module2::kolumnetikett_vid_start(k), listkolumn);
        rad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        rad->setCheckState(Qt::Unchecked);
    }
    m_fyller = false;
    // All 28 rows in view; the design size, or more when the desktop's font
    // needs it.
    listkolumn->setMinimumHeight(qMax(listkolumn->minimumHeight(),
                                      listkolumn->sizeHintForRow(0) * listkolumn->count() + 2 * listkolumn->frameWidth() + 4));
    // Comes after the label texts and the list height are set, because both count in sizeHint().
    // The size does not follow later changes of the column labels.
    setFixedSize(sizeHint().expandedTo(QSize(twips::till_pixlar(6330), twips::till_pixlar(6090))));
    Module1::centrera_fönster(this);
    // The state starts with the default choice; the presets are read per film list.
    visa_tillstånd();
}

void frmsetup_kolumner::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

// Brings the labels up to date first and then the presets and ticks. It runs at each show event,
// and visa_kolumnfönstret() calls it before the window opens.
void frmsetup_kolumner::Form_Activate()
{
    try {
        fixa_datafält();
    } catch (const Fel& fel) {
        // An error inside fixa_datafält() leaves the flag true. It is cleared here, or later ticks
        // by the user would be ignored.
        m_fyller = false;
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då fält uppdaterades baserat på datafältinställningarna!"),
                                    QStringLiteral("Kolumner, datafält"));
    }
    visa_tillstånd();
}

// Replaces the start labels with the present ones; check states are left alone.
void frmsetup_kolumner::fixa_datafält()
{
    m_fyller = true;
    for (int k = 0; k < k_antal_kolumner && k < listkolumn->count(); ++k)
        listkolumn->item(k)->setText(Module2::kolumnetikett(k));
    m_fyller = false;
}

// Copies urval to the check boxes without touching the preset list. It clears m_fyller at its end,
// so a caller cannot keep the flag set across this call.
void frmsetup_kolumner::visa_ticks()
{
    const auto& s = app().del<Kolumnval>();
    m_fyller = true;
    for (int k = 0; k < k_antal_kolumner && k < listkolumn->count(); ++k)
        listkolumn->item(k)->setCheckState(s.urval[k] ? Qt::Checked : Qt::Unchecked);
    // Row -1 means no current row, so no line stays marked after a redraw.
    listkolumn->setCurrentRow(-1);
    m_fyller = false;
}

// Refills the preset list and then the ticks. visa_ticks() is called after the flag is cleared,
// since each of the two sets and clears it for itself.
void frmsetup_kolumner::visa_tillstånd()
{
    const auto& s = app().del<Kolumnval>();
    // Without the flag, addItems() on the emptied list would make its first entry current and so
    // call combokolumner_Click(), which loads that preset and comes back here.
    m_fyller = true;
    combokolumner->clear();
    combokolumner->addItems(s.namn);
    // An index of -1 leaves the list with no preset chosen.
    combokolumner->setCurrentIndex(s.valt);
    m_fyller = false;
    visa_ticks();
}

void frmsetup_kolumner::update_mainlista() { app().del<Kolumnval>().meddela_förinställningar(); }

// Writes the user's tick to the live choice at once. Nothing is saved and the main list is not
// changed here; that is left to verkställ().
void frmsetup_kolumner::listkolumn_itemChanged(QListWidgetItem* rad)
{
    if (m_fyller)
        return;
    const int k = listkolumn->row(rad);
    if (k >= 0 && k < k_antal_kolumner)
        app().del<Kolumnval>().urval[k] = rad->checkState() == Qt::Checked;
}

void frmsetup_kolumner::cmdkolumn_markeraalla_Click()
{
    app().del<Kolumnval>().urval.fill(true);
    visa_ticks();
}

void frmsetup_kolumner::cmdkolumn_avmarkeraalla_Click()
{
    auto& u = app().del<Kolumnval>().urval;
    u.fill(false);
    // The film title column stays on even when everything else is cleared, the same rule that
    // Module2::fixa_valda_kolumner() enforces.
    u[k_kolumn_filmtitel] = true;
    visa_ticks();
}

// Loads the chosen preset by its place in the list and redraws, so the ticks show what that preset
// holds.
void frmsetup_kolumner::combokolumner_Click()
{
    Module2::välj_kolumnval(combokolumner->currentIndex());
    visa_tillstånd();
}

void frmsetup_kolumner::cmdkolumn_spara1_Click()
{
    Module2::spara_kolumnval();
    visa_ticks();
}

void frmsetup_kolumner::cmdkolumn_spara_Click()
{
    // The title column is ticked before the name is asked for, and it stays ticked if the user
    // then gives no name.
    app().del<Kolumnval>().urval[k_kolumn_filmtitel] = true;
    visa_ticks();
    const QString namn = app().meddelanden().inputbox(QStringLiteral("Skriv in ett namn för den nya inställningen"),
                                                      QStringLiteral("Ny inställning"));
    if (namn.isEmpty())
        return;
    try {
        // An invalid or taken name gives a message and leaves the window as it is. The other two
        // outcomes go on to the redraw at the end, as does an error after its message.
        switch (Module2::spara_kolumnval_som(namn)) {
        case Module2::Nytt_kolumnval::Ogiltigt:
            app().meddelanden().msgbox(namnregler::namnfel(namnregler::Namnslag::Kolumnval, namn), ui::Knappar::OK,
                                       ui::Ikon::Utrop);
            return;
        case Module2::Nytt_kolumnval::Finns:
            app().meddelanden().msgbox(QStringLiteral("Namnet ''") + namn +
                                           QStringLiteral("'' finns redan i listan. Välj ett annat namn."),
                                       ui::Knappar::OK, ui::Ikon::Utrop);
            return;
        case Module2::Nytt_kolumnval::Tomt:
        case Module2::Nytt_kolumnval::Sparat:
            break;
        }
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QString());
    }
    visa_tillstånd();
}

void frmsetup_kolumner::cmdkolumn_radera_Click()
{
    // The name is read before anything is removed; the list cannot be edited, so the text is one
    // of its entries or empty.
    const QString namn = combokolumner->currentText();
    if (app().meddelanden().msgbox(QStringLiteral("Vill du ta bort inställningen ''") + namn + QStringLiteral("''?"),
                                   ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Ta bort inställning")) !=
        ui::Svar::Ja)
        return;
    try {
        Module2::ta_bort_kolumnval(namn);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod"), QString());
    }
    // Redraws after an error too, so the window shows what the state holds now.
    visa_tillstånd();
}

// Saves the choice and then applies it to the main list, which is hidden meanwhile so the column
// changes are not seen one by one. A failed save, reported by false, does not stop the columns
// from being applied.
bool frmsetup_kolumner::verkställ()
{
    visa_huvudlista(false);
    const bool sparat = Module2::spara_kolumnval();
    Module2::fixa_valda_kolumner();
    visa_huvudlista(true);
    // fixa_valda_kolumner() may have switched the title column on, so the ticks are read back.
    visa_ticks();
    return sparat;
}

void frmsetup_kolumner::cmdverkställ_Click() { verkställ(); }

// Applies and saves before closing. The close button in the title bar does not pass here: it
// rejects the dialog, and the ticks stay in the state without being saved or applied.
void frmsetup_kolumner::cmdstäng_Click()
{
    // A choice that could not be saved keeps the window open.
    if (!verkställ())
        return;
    accept();
    hide();
}

void frmsetup_kolumner::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Redigera Kolumner")); }

namespace Module2 {
void visa_kolumnfönstret()
{
    auto& f = app().del<frmsetup_kolumner>();
    f.Form_Activate();
    app().meddelanden().kör_modalt(f);
}
} // namespace Module2
