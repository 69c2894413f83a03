/*
 * Shows the export dialog and writes the film list or a person list as an HTML page or a text
 * file. val() gathers the controls into an Exportval and sätt_val puts one back; loading, saving
 * and exporting all go through that pair. An export first settles lblsparafil, then collects its
 * data from the ticked columns, locks the window with upptagen_på, lets a writer in exchange do
 * the work and unlocks with upptagen_av before it tells the result. During the run the writer
 * calls framsteg's function, which keeps the window alive and passes on app().avbryt_begärt.
 */
#include "frmexport.h"
#include "sparsteg.h"

#include "core/installningspost.h"
#include "core/app.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/textfil.h"
#include "core/timglas.h"
#include "core/ui/fonster.h"
#include "core/ui/ikoner.h"
#include "core/ui/openfile.h"
#include "listview/ui/filmlistvy.h"
#include "persons/personlistor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

using namespace exchange;

namespace {

const QString k_titel_fel = QStringLiteral("Felmeddelande");
const QString k_fel_personlista = QStringLiteral("Ett fel uppstod.");
const QString k_plats_personlista = QStringLiteral("Export, skapa html");

// Loading, saving and deleting take the path from here, so the three work on the same file. The
// two parts are joined as they stand, without a separator being added.
QString inställningsfil() { return programmapp() + k_inställningsfil; }

QString dagens_datum() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

// "Ett fel uppstod: ", the description, a line break, "Felkod: " and the number.
void visa_skrivfel(const Fel& f)
{
    app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + f.beskrivning + QStringLiteral("\nFelkod: ")
                                   + QString::number(f.nummer),
                               ui::Knappar::OK, ui::Ikon::Utrop, k_titel_fel);
}

QWidget* huvudfönster() { return app().kommandon().kör(kommando::huvudfönstret); }

// The label is created without a parent; the layout it is added to gives it one. Word wrap keeps a
// long text from widening the window.
QLabel* rubrik(const QString& text)
{
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The signals are connected before the opening steps at the end, so filling comboteckensize there
// already sets the size of the sample text. The settings come last, on top of the defaults.
frmexport::frmexport(QWidget* förälder)
    : Upptagetfonster(förälder)
{
    Timglas timglas;
    setObjectName(QStringLiteral("frmexport"));
    setWindowTitle(QStringLiteral("Spara/Skriv ut..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // The banner.
    auto* banderoll = new QLabel(QStringLiteral("Här kan du skriva ut dina filmlistor och personlistor på skrivare, "
                                                "spara som en textfil, eller som ett html-dokument."));
    banderoll->setObjectName(QStringLiteral("lblbanderoll"));
    banderoll->setWordWrap(true);
    banderoll->setAutoFillBackground(true);
    banderoll->setStyleSheet(QStringLiteral("background-color: black; color: yellow; padding: 6px;"));
    auto* skrivarbild = new QLabel;
    skrivarbild->setPixmap(frmikoner::bild(QStringLiteral("print")).pixmap(32, 32));
    skrivarbild->setStyleSheet(QStringLiteral("background-color: black; padding: 6px;"));
    auto* banderollrad = new QHBoxLayout;
    banderollrad->setSpacing(0);
    banderollrad->addWidget(skrivarbild);
    banderollrad->addWidget(banderoll, 1);

    // "Val av lista".
    auto* ramlista = namngiven(new QGroupBox(QStringLiteral("Val av lista")), "Frame_lista");
    optlista[0] = namngiven(new QRadioButton(QStringLiteral("Aktuell filmlista")), "optlista0");
    optlista[1] = namngiven(new QRadioButton(QStringLiteral("Personlista")), "optlista1");
    combopersonlista = namngiven(new QComboBox, "combopersonlista");
    // Stays disabled until optlista_Click(1) enables and fills it, so a film list export never
    // depends on it.
    combopersonlista->setEnabled(false);
    auto* rl = new QHBoxLayout(ramlista);
    // With Frame_lista as their common parent the two radio buttons exclude each other. personläge
    // relies on that, since it looks at optlista[1] alone.
    rl->addWidget(optlista[0]);
    rl->addWidget(optlista[1]);
    rl->addWidget(combopersonlista, 1);

    // Page 0 "Innehåll".
    auto* sida0 = new QWidget;
    enkel_lista = namngiven(new QListWidget, "enkel_lista");
    Command5 = namngiven(new QPushButton(QStringLiteral("Markera alla")), "Command5");
    Command7 = namngiven(new QPushButton(QStringLiteral("Avmarkera alla")), "Command7");
    {
        auto* l = new QVBoxLayout(sida0);
        l->addWidget(rubrik(QStringLiteral("Här väljer du vilka kolumner som ska finnas med.")));
        l->addWidget(enkel_lista, 1);
        auto* k = new QHBoxLayout;
        k->addWidget(Command5);
        k->addWidget(Command7);
        k->addStretch();
        l->addLayout(k);
    }
    // Page 1 "Stil".
    auto* sida1 = new QWidget;
    chkrubrikfet = namngiven(new QCheckBox(QStringLiteral("Rubrik med fet stil")), "chkrubrikfet");
    chkkolumn_likabredd = namngiven(new QCheckBox(QStringLiteral("Alla kolumner lika breda")), "chkkolumn_likabredd");
    chkkantlinje = namngiven(new QCheckBox(QStringLiteral("Använd kantlinjer")), "chkkantlinje");
    chkimdb = namngiven(new QCheckBox(QStringLiteral("Länka titel till IMDb")), "chkimdb");
    comboteckensize = namngiven(new QComboBox, "comboteckensize");
    combotypsnitt = namngiven(new QComboBox, "combotypsnitt");
    // Being editable, the box can hold a font name from the settings before the list of installed
    // fonts has been read, which happens at the first visit to the tab "Stil".
    combotypsnitt->setEditable(true);
    // Text typed by the user must not become a list entry: SSTab1_Click takes a non-empty list as
    // the sign that the fonts are already loaded.
    combotypsnitt->setInsertPolicy(QComboBox::NoInsert);
    lblexempel = namngiven(new QLabel(QStringLiteral("Exempel")), "lblexempel");
    lblexempel->setFrameShape(QFrame::Box);
    lblexempel->setMinimumHeight(60);
    lblexempel->setAlignment(Qt::AlignCenter);
    {
        auto* l = new QGridLayout(sida1);
        l->addWidget(rubrik(QStringLiteral("Här ställer du in typsnitt och stil.")), 0, 0, 1, 2);
        l->addWidget(chkrubrikfet, 1, 0);
        l->addWidget(chkkolumn_likabredd, 2, 0);
        l->addWidget(chkkantlinje, 3, 0);
        l->addWidget(chkimdb, 4, 0);
        l->addWidget(new QLabel(QStringLiteral("Teckenstorlek:")), 1, 1);
        l->addWidget(comboteckensize, 2, 1);
        l->addWidget(new QLabel(QStringLiteral("Typsnitt:")), 3, 1);
        l->addWidget(combotypsnitt, 4, 1);
        l->addWidget(lblexempel, 5, 0, 1, 2);
        l->setRowStretch(6, 1);
    }
    // Page 2 "Färger".
    auto* sida2 = new QWidget;
    {
        auto* l = new QGridLayout(sida2);
        l->addWidget(rubrik(QStringLiteral("Välj önskade färger för innehållet:")), 0, 0, 1, 3);
        const char* texter[] = {"Bakgrundsfärg på rubriker:", "Färg på rubriktext:", "Färg på övrig text:",
                                "Bakgrundsfärg i tabell:"};
        // The same i ties together the text, the combo box, the colour sample and
        // Exportval::färg[i]. Row 0 holds the heading, so colour i sits on row i + 1.
        for (int i = 0; i < 4; ++i) {
            combofärg[size_t(i)] = new QComboBox;
            combofärg[size_t(i)]->setObjectName(QStringLiteral("combofärg%1").arg(i));
            lblfärg[size_t(i)] = new QLabel;
            lblfärg[size_t(i)]->setObjectName(QStringLiteral("lblfärg%1").arg(i));
            lblfärg[size_t(i)]->setFrameShape(QFrame::Box);
            lblfärg[size_t(i)]->setFixedSize(40, 20);
            l->addWidget(new QLabel(QString::fromUtf8(texter[i])), i + 1, 0);
            l->addWidget(combofärg[size_t(i)], i + 1, 1);
            l->addWidget(lblfärg[size_t(i)], i + 1, 2);
        }
        l->setRowStretch(5, 1);
    }
    // Page 3 "Valfri text".
    auto* sida3 = new QWidget;
    cmdtips = namngiven(new QPushButton(QStringLiteral("?")), "cmdtips");
    cmdtips->setFixedWidth(30);
    txtegentext = namngiven(new QPlainTextEdit, "txtegentext");
    txtegentext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        auto* l = new QVBoxLayout(sida3);
        auto* r = new QHBoxLayout;
        r->addWidget(rubrik(QStringLiteral("Här kan du fylla i egen text. (extra HTML-kod kan också fyllas i här)")), 1);
        r->addWidget(cmdtips);
        l->addLayout(r);
        l->addWidget(txtegentext, 1);
    }
    // Page 4 "Filsökväg".
    auto* sida4 = new QWidget;
    txtsökvägtext = namngiven(new QLineEdit, "txtsökvägtext");
    cmdsökvägtext = namngiven(new QToolButton, "cmdsökvägtext");
    txtfilnamntext = namngiven(new QLineEdit, "txtfilnamntext");
    txtsökväghtml = namngiven(new QLineEdit, "txtsökväghtml");
    cmdsökväghtml = namngiven(new QToolButton, "cmdsökväghtml");
    txtfilnamnhtml = namngiven(new QLineEdit, "txtfilnamnhtml");
    chkautonamn = namngiven(new QCheckBox(QStringLiteral("Sätt filnamn till samma som filmlistans namn")), "chkautonamn");
    for (QToolButton* b : {cmdsökvägtext, cmdsökväghtml}) {
        b->setText(QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Välj mapp"));
    }
    {
        auto* l = new QGridLayout(sida4);
        l->addWidget(rubrik(QStringLiteral("Här kan du välja var filerna ska sparas. Lämna blankt för att spara i "
                                           "programmets mapp.")), 0, 0, 1, 3);
        auto fet = [](const QString& t) {
            auto* lb = new QLabel(t);
            QFont f = lb->font();
            f.setBold(true);
            lb->setFont(f);
            return lb;
        };
        l->addWidget(fet(QStringLiteral("Textfil")), 1, 0);
        l->addWidget(new QLabel(QStringLiteral("Sökväg")), 2, 0);
        l->addWidget(txtsökvägtext, 2, 1);
        l->addWidget(cmdsökvägtext, 2, 2);
        l->addWidget(new QLabel(QStringLiteral("Filnamn")), 3, 0);
        l->addWidget(txtfilnamntext, 3, 1);
        l->addWidget(fet(QStringLiteral("HTML-fil")), 4, 0);
        l->addWidget(new QLabel(QStringLiteral("Sökväg")), 5, 0);
        l->addWidget(txtsökväghtml, 5, 1);
        l->addWidget(cmdsökväghtml, 5, 2);
        l->addWidget(new QLabel(QStringLiteral("Filnamn")), 6, 0);
        l->addWidget(txtfilnamnhtml, 6, 1);
        l->addWidget(chkautonamn, 7, 0, 1, 3);
        l->setRowStretch(8, 1);
    }
    // Page 5 "Spara".
    auto* sida5 = new QWidget;
    cmdsetup_spara = namngiven(new QPushButton(QStringLiteral("Spara")), "cmdsetup_spara");
    cmdsetup_radera = namngiven(new QPushButton(QStringLiteral("Ta bort")), "cmdsetup_radera");
    cmdsetup_ladda = namngiven(new QPushButton(QStringLiteral("Ladda")), "cmdsetup_ladda");
    chkautosparasetup = namngiven(new QCheckBox(QStringLiteral("Spara ändringar automatiskt")), "chkautosparasetup");
    {
        auto* l = new QVBoxLayout(sida5);
        l->addWidget(rubrik(QStringLiteral("Här sparar du de inställningar du gjort.")));
        l->addWidget(rubrik(QStringLiteral("Om du sparar dina inställningar kommer de att laddas nästa gång du öppnar "
                                           "detta fönster. Välj \"Ta bort\" om du vill radera alla tidigare "
                                           "inställningar och låta programmet sköta inställningarna.")));
        l->addWidget(rubrik(QStringLiteral("Valen under fliken \"Innehåll\" kommer inte att sparas!")));
        auto* k = new QHBoxLayout;
        k->addWidget(cmdsetup_spara);
        k->addWidget(cmdsetup_radera);
        k->addWidget(cmdsetup_ladda);
        k->addStretch();
        l->addLayout(k);
        l->addWidget(chkautosparasetup);
        l->addStretch();
    }
    SSTab1 = namngiven(new QTabWidget, "SSTab1");
    SSTab1->addTab(sida0, QStringLiteral("Innehåll"));
    SSTab1->addTab(sida1, QStringLiteral("Stil"));
    SSTab1->addTab(sida2, QStringLiteral("Färger"));
    SSTab1->addTab(sida3, QStringLiteral("Valfri text"));
    SSTab1->addTab(sida4, QStringLiteral("Filsökväg"));
    SSTab1->addTab(sida5, QStringLiteral("Spara"));

    // The right-hand column.
    Command4 = namngiven(new QPushButton(QStringLiteral("Skriv ut")), "Command4");
    Command6 = namngiven(new QPushButton(QStringLiteral("Spara som html")), "Command6");
    chkhtmlstart = namngiven(new QCheckBox(QStringLiteral("Starta med webbläsaren")), "chkhtmlstart");
    Command1 = namngiven(new QPushButton(QStringLiteral("Spara som textfil")), "Command1");
    txtskiljetecken = namngiven(new QLineEdit, "txtskiljetecken");
    // The limit holds for setText too, so a longer separator from a settings file is cut to its
    // first character. An empty field is still possible.
    txtskiljetecken->setMaxLength(1);
    txtskiljetecken->setFixedWidth(30);
    Command2 = namngiven(new QPushButton(QStringLiteral("&Avbryt")), "Command2");
    {
        QFont f = Command2->font();
        f.setBold(true);
        Command2->setFont(f);
    }
    cmdhelp = new QToolButton;
    cmdavbryt = namngiven(new QPushButton(QStringLiteral("Avbryt")), "cmdavbryt");
    // An explicit hide also keeps the button away when the dialog itself is shown. upptagen_på
    // brings it out for the length of a run, and the same goes for the progress bar.
    cmdavbryt->hide();
    ProgressBar = namngiven(new QProgressBar, "ProgressBar");
    ProgressBar->hide();
    // Push buttons in a QDialog are auto-default, so Enter in one of the text fields could
    // otherwise press one of them and, for instance, start an export.
    for (QPushButton* b : {Command4, Command6, Command1, Command2, cmdavbryt, Command5, Command7, cmdtips,
                           cmdsetup_spara, cmdsetup_radera, cmdsetup_ladda})
        b->setAutoDefault(false);

    auto* höger = new QVBoxLayout;
    höger->addWidget(Command4);
    höger->addWidget(Command6);
    höger->addWidget(chkhtmlstart);
    höger->addSpacing(8);
    höger->addWidget(Command1);
    {
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(QStringLiteral("Skiljetecken:")));
        r->addWidget(txtskiljetecken);
        r->addStretch();
        höger->addLayout(r);
    }
    höger->addStretch();
    höger->addWidget(Command2);
    {
        auto* r = new QHBoxLayout;
        lägg_till_hjälp(*r, cmdhelp, true);
        r->addStretch();
        höger->addLayout(r);
    }
    höger->addWidget(cmdavbryt);

    auto* mitt = new QHBoxLayout;
    mitt->addWidget(SSTab1, 1);
    mitt->addLayout(höger);
    auto* huvud = new QVBoxLayout(this);
    huvud->addLayout(banderollrad);
    huvud->addWidget(ramlista);
    huvud->addLayout(mitt, 1);
    huvud->addWidget(ProgressBar);
    resize(640, 430);

    // Connections.
    connect(optlista[0], &QRadioButton::clicked, this, [this] { optlista_Click(0); });
    connect(optlista[1], &QRadioButton::clicked, this, [this] { optlista_Click(1); });
    // activated follows a choice by the user and not setCurrentIndex, which is why optlista_Click
    // calls the handler itself after choosing a row.
    connect(combopersonlista, &QComboBox::activated, this, [this] { combopersonlista_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { stäng(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(cmdavbryt, &QPushButton::clicked, this, [this] { cmdavbryt_Click(); });
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(cmdtips, &QPushButton::clicked, this, [this] { cmdtips_Click(); });
    connect(cmdsökväghtml, &QToolButton::clicked, this, [this] { cmdsökväghtml_Click(); });
    connect(cmdsökvägtext, &QToolButton::clicked, this, [this] { cmdsökvägtext_Click(); });
    connect(chkautonamn, &QCheckBox::clicked, this, [this] { chkautonamn_Click(); });
    // textChanged is also sent when the code replaces the text, so the handler needs the flag
    // m_ändrar_text to avoid answering its own change.
    connect(txtegentext, &QPlainTextEdit::textChanged, this, [this] { txtegentext_Change(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    connect(cmdsetup_spara, &QPushButton::clicked, this, [this] { cmdsetup_spara_Click(); });
    connect(cmdsetup_radera, &QPushButton::clicked, this, [this] { cmdsetup_radera_Click(); });
    connect(cmdsetup_ladda, &QPushButton::clicked, this, [this] { cmdsetup_ladda_Click(); });
    // QPlainTextEdit has no signal for losing focus; eventFilter catches the event and calls
    // txtegentext_LostFocus.
    txtegentext->installEventFilter(this);
    connect(comboteckensize, &QComboBox::currentIndexChanged, this, [this](int i) {
        QFont f = lblexempel->font();
        // The index is -1 when nothing is chosen, and there is no size to look up then; the sample
        // keeps the one it has.
        if (i >= 0)
            f.setPointSize(teckenstorlekar().at(i).toInt());
        lblexempel->setFont(f);
    });
    connect(combotypsnitt, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        QFont f = lblexempel->font();
        f.setFamily(t);
        lblexempel->setFont(f);
    });

    // Opening.
    Module1::centrera_fönster(this);
    SSTab1->setCurrentIndex(0);
    comboteckensize->addItems(teckenstorlekar());
    // The names go in before the signal is connected, because the first one added becomes the
    // current choice at once. The samples get their colours from sätt_val further down, which
    // calls sätt_färg itself.
    for (int i = 0; i < 4; ++i) {
        for (const Färg& f : färgtabell())
            combofärg[size_t(i)]->addItem(QString::fromUtf16(f.namn));
        connect(combofärg[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { sätt_färg(i); });
    }
    optlista[0]->setChecked(true);
    // The defaults have to be in the controls before ladda_inställningar runs, since it starts
    // from val(). They are also what remains when the settings file cannot be read.
    sätt_val(Exportval{});
    bygg_kolumnval_film();
    ladda_inställningar();
}

// ---- Choices -------------------------------------------------------------------

bool frmexport::personläge() const { return optlista[1]->isChecked(); }

// Check boxes become 0 or 1, while type size and colours are returned as row numbers in their
// combo boxes, so the order of teckenstorlekar() and färgtabell() is part of what the values mean.
// The column choice is not included; filmunderlag and personunderlag read it from enkel_lista.
Exportval frmexport::val() const
{
    Exportval v;
    v.rubrikfet = chkrubrikfet->isChecked() ? 1 : 0;
    v.kolumn_likabredd = chkkolumn_likabredd->isChecked() ? 1 : 0;
    v.kantlinje = chkkantlinje->isChecked() ? 1 : 0;
    v.teckensize = comboteckensize->currentIndex();
    v.typsnitt = combotypsnitt->currentText();
    for (size_t i = 0; i < 4; ++i)
        v.färg[i] = combofärg[i]->currentIndex();
    // Breaks are replaced on the way out as well, so the result does not depend on whether the
    // text box has already been tidied. The box itself is left as it is.
    v.egentext = utan_radbrytningar(txtegentext->toPlainText());
    v.imdb = chkimdb->isChecked() ? 1 : 0;
    v.htmlstart = chkhtmlstart->isChecked() ? 1 : 0;
    v.autosparasetup = chkautosparasetup->isChecked() ? 1 : 0;
    v.autonamn = chkautonamn->isChecked() ? 1 : 0;
    v.sökvägtext = txtsökvägtext->text();
    v.filnamntext = txtfilnamntext->text();
    v.sökväghtml = txtsökväghtml->text();
    v.filnamnhtml = txtfilnamnhtml->text();
    v.skiljetecken = txtskiljetecken->text();
    return v;
}

// The counterpart of val(). Setting a check box from code does not send clicked, so the side
// effects of the click handlers have to be carried out here by hand.
void frmexport::sätt_val(const Exportval& v)
{
    chkrubrikfet->setChecked(v.rubrikfet != 0);
    chkkolumn_likabredd->setChecked(v.kolumn_likabredd != 0);
    chkkantlinje->setChecked(v.kantlinje != 0);
    comboteckensize->setCurrentIndex(v.teckensize);
    combotypsnitt->setCurrentText(v.typsnitt);
    for (size_t i = 0; i < 4; ++i) {
        combofärg[i]->setCurrentIndex(v.färg[i]);
        // Called directly because setCurrentIndex sends no signal when the row is the one already
        // chosen, and the sample would then stay uncoloured at the opening.
        sätt_färg(int(i));
    }
    // Replacing the text moves the caret to the start and empties the undo history, so an equal
    // text is left alone.
    if (txtegentext->toPlainText() != v.egentext)
        txtegentext->setPlainText(v.egentext);
    chkimdb->setChecked(v.imdb != 0);
    chkhtmlstart->setChecked(v.htmlstart != 0);
    chkautosparasetup->setChecked(v.autosparasetup != 0);
    chkautonamn->setChecked(v.autonamn != 0);
    // Both name fields are locked while the name is taken from the list. This has to agree with
    // what chkautonamn_Click does when the user ticks the box.
    txtfilnamntext->setEnabled(!v.autonamn);
    txtfilnamnhtml->setEnabled(!v.autonamn);
    txtsökvägtext->setText(v.sökvägtext);
    txtfilnamntext->setText(v.filnamntext);
    txtsökväghtml->setText(v.sökväghtml);
    txtfilnamnhtml->setText(v.filnamnhtml);
    txtskiljetecken->setText(v.skiljetecken);
}

// i tells which of the four colour choices is meant, while index is the row in färgtabell(), in
// whose order the combo boxes were filled. Without a chosen row the sample keeps its colour.
void frmexport::sätt_färg(int i)
{
    const int index = combofärg[size_t(i)]->currentIndex();
    if (index < 0)
        return;
    const Färg& f = färgtabell()[size_t(index)];
    const QString rgb = QStringLiteral("rgb(%1,%2,%3)").arg(f.r).arg(f.g).arg(f.b);
    // Both places marked %1 get the same colour, so the text set on the next line cannot be seen
    // against its background: the label looks like a plain sample yet carries the colour's value.
    lblfärg[size_t(i)]->setStyleSheet(QStringLiteral("background-color: %1; color: %1; border: 1px solid black;").arg(rgb));
    lblfärg[size_t(i)]->setText(färgvärde(index));
}

// Lists the columns in the order the user sees them in the main list. m_kolumner gets one entry
// per row, the model's number for that column, and filmunderlag pairs the two by position, so they
// must be filled and emptied together. Without a main list both stay empty.
void frmexport::bygg_kolumnval_film()
{
    enkel_lista->clear();
    m_kolumner.clear();
    if (!finns_filmlistvy())
        return;
    const Filmlistvy& vy = filmlistvy();
    const QHeaderView* h = vy.filmlista2->horizontalHeader();
    const QStringList& rubriker = vy.modell->rubriker();
    for (int i = 0; i < rubriker.size(); ++i) {
        // Turns a place on the screen into a column of the model. If the user has dragged column 2
        // to the front of three, m_kolumner becomes 2, 0, 1. A place the header does not know
        // gives -1, and i itself is used instead.
        const int k = h->logicalIndex(i) >= 0 ? h->logicalIndex(i) : i;
        m_kolumner << k;
        auto* post = new QListWidgetItem(rubriker.at(k), enkel_lista);
        // A column dragged to no width counts as hidden, so the ticks start out matching what is
        // visible in the main list.
        const bool synlig = !vy.filmlista2->isColumnHidden(k) && vy.filmlista2->columnWidth(k) > 0;
        post->setFlags(post->flags() | Qt::ItemIsUserCheckable);
        post->setCheckState(synlig ? Qt::Checked : Qt::Unchecked);
    }
    if (enkel_lista->count() > 0)
        enkel_lista->setCurrentRow(0);
}

// m_kolumner is left empty here, because personunderlag uses the row number itself: row i of
// personkolumner() is place i in its array of choices.
void frmexport::bygg_kolumnval_person()
{
    enkel_lista->clear();
    m_kolumner.clear();
    for (const QString& k : personkolumner()) {
        auto* post = new QListWidgetItem(k, enkel_lista);
        post->setFlags(post->flags() | Qt::ItemIsUserCheckable);
        post->setCheckState(k == u"Namn" || k == u"Land" ? Qt::Checked : Qt::Unchecked);
    }
    enkel_lista->setCurrentRow(0);
}

// ---- Handlers --------------------------------------------------------------------

void frmexport::optlista_Click(int index)
{
    // After a click the button is already checked. The line is needed by visa_personlista, which
    // calls this method directly, and without it personläge would still answer that films are
    // chosen.
    optlista[size_t(index)]->setChecked(true);
    if (index == 0) {
        bygg_kolumnval_film();
        return;
    }
    combopersonlista->setEnabled(true);
    const QString vald = bildmapp::aktuell_personlista();
    combopersonlista->clear();
    combopersonlista->addItems(persons::personlistnamn());
    if (combopersonlista->count() > 0) {
        const int i = combopersonlista->findText(vald);
        // findText gives -1 when the current person list is not among the names, and the first one
        // is then chosen.
        combopersonlista->setCurrentIndex(i >= 0 ? i : 0);
        combopersonlista_Click();
    }
    // Done even when there are no person lists, so the rows never show film columns while persons
    // are chosen.
    bygg_kolumnval_person();
}

void frmexport::combopersonlista_Click()
{
    QString namn = combopersonlista->currentText();
    // The name is empty when the box has no entries, and there is no picture folder to look up
    // then.
    if (!namn.isEmpty())
        Module2::hämta_personbildmapp(namn);
}

// Serves films and persons alike, as both fill the same list. Hidden film columns are ticked too,
// since they have rows of their own here.
void frmexport::Command5_Click()
{
    for (int i = 0; i < enkel_lista->count(); ++i)
        enkel_lista->item(i)->setCheckState(Qt::Checked);
    enkel_lista->setCurrentRow(0);
}

// The ticks go but the rows stay, so m_kolumner still matches the list row by row.
void frmexport::Command7_Click()
{
    for (int i = 0; i < enkel_lista->count(); ++i)
        enkel_lista->item(i)->setCheckState(Qt::Unchecked);
    enkel_lista->setCurrentRow(0);
}

// Reached in the middle of a run, through the processEvents call in framsteg, so the writer stands
// still while the question is open. A yes just sets the flag; the writer learns of it when
// framsteg's function returns false.
void frmexport::cmdavbryt_Click()
{
    if (app().meddelanden().msgbox(QStringLiteral("Vill du avbryta?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                   QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        app().avbryt_begärt = true;
}

void frmexport::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Spara/Skriv ut lista")); }

void frmexport::cmdtips_Click()
{
    app().meddelanden().msgbox(
        QStringLiteral("Fältet kan användas som ett fält för extra, valfri HTML-kod, eller som ren text. Radbrytning "
                       "fungerar inte i fältet, utan kommer automatiskt att ersättas med HTML-koden ''<br>''.\n\n"
                       "Epost-länkar skrivs så här: <a href=''mailto:namn@exempel.se''>Min epost</a>\n"
                       "Internet-länkar skrivs så här: <a href=''https://www.exempel.se''>Min länk</a>"),
        ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Extra text/HTML"));
}

void frmexport::cmdsökväghtml_Click()
{
    // When no folder comes back, the field keeps its path.
    if (const auto mapp = välj_sparmapp())
        txtsökväghtml->setText(*mapp);
}
void frmexport::cmdsökvägtext_Click()
{
    if (const auto mapp = välj_sparmapp())
        txtsökvägtext->setText(*mapp);
}

void frmexport::chkautonamn_Click()
{
    autonamn_ändrat(chkautonamn, {txtfilnamntext, txtfilnamnhtml});
}

void frmexport::txtegentext_Change()
{
    // The setPlainText calls here and in txtegentext_LostFocus send textChanged again; the flag
    // makes that inner call return at once.
    if (m_ändrar_text)
        return;
    const QString t = txtegentext->toPlainText();
    if (!t.contains(u'\n') && !t.contains(u'\r'))
        return;
    // Each typed or pasted line break becomes " <br> " with the caret behind it.
    const int före = txtegentext->textCursor().position();
    // Breaks behind the caret do not move it, so just those in front of it are counted.
    const int brytningar_före = int(t.left(före).count(u'\n'));
    m_ändrar_text = true;
    txtegentext->setPlainText(utan_radbrytningar(t));
    QTextCursor c = txtegentext->textCursor();
    // A break is one character and " <br> " is six, so the caret moves five further for each break
    // before it. With "ab", a break and "cd", and the caret at 3, the new place is 3 + 5 = 8,
    // right before "c". qMin keeps it inside the text, as setPosition does not accept a place
    // beyond the end.
    c.setPosition(qMin(före + brytningar_före * 5, int(txtegentext->toPlainText().size())));
    txtegentext->setTextCursor(c);
    m_ändrar_text = false;
}

// Writes back when the text really differs and not otherwise, so merely leaving the field does not
// cost the user the caret position and the undo history.
void frmexport::txtegentext_LostFocus()
{
    const QString t = txtegentext->toPlainText();
    const QString ny = utan_radbrytningar(t);
    if (ny != t) {
        m_ändrar_text = true;
        txtegentext->setPlainText(ny);
        m_ändrar_text = false;
    }
}

void frmexport::SSTab1_Click()
{
    // The installed fonts are read at the first visit to tab 1, "Stil", and not when the window
    // opens. A filled list means it has been done.
    if (SSTab1->currentIndex() != 1 || combotypsnitt->count() > 0)
        return;
    Timglas timglas;
    // The name has to be saved first, because the first entry added to an empty combo box becomes
    // current and overwrites the text in the field. Without a name, Arial is put there.
    const QString text = combotypsnitt->currentText();
    QStringList namn = QFontDatabase::families();
    namn.sort(Qt::CaseInsensitive);
    combotypsnitt->addItems(namn);
    combotypsnitt->setCurrentText(text.isEmpty() ? QStringLiteral("Arial") : text);
}

// ---- Settings --------------------------------------------------------------------

void frmexport::ladda_inställningar()
{
    // An unreadable settings file leaves the window's choices as they are.
    ladda_inställningsfil(inställningsfil(), [this](const QStringList& rader) {
        // The rows are laid over the current choices and not over a fresh Exportval. That holds
        // for the button "Ladda" too, where the user may have changed things since the opening.
        Exportval v = val();
        tillämpa_rader(rader, v);
        sätt_val(v);
    });
}

// Writes all that val() returns. Besides the button, före_stängning calls this when automatic
// saving is on, so the messages can also appear as the window closes.
void frmexport::cmdsetup_spara_Click()
{
    const QString fil = inställningsfil();
    try {
        textfil::skriv_rader(fil, inställningsrader(val()));
    } catch (const Fel& f) {
        Module1::visa_felmeddelande(f, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Export, spara inställningar"));
        return;
    }
    app().meddelanden().msgbox(QStringLiteral("Inställningarna sparade!"), ui::Knappar::OK, ui::Ikon::Information,
                               QStringLiteral("Spara inställningar"));
    // Comes after the return for a failed write, so a save that went wrong is not copied to the
    // backup.
    Module1::kopiera_till_backup(fil);
}

// Removes the file and nothing else: the controls keep their values, and closing with
// chkautosparasetup ticked writes a new file from them.
void frmexport::cmdsetup_radera_Click()
{
    const QString fil = inställningsfil();
    const QString titel = QStringLiteral("Ta bort inställningar");
    if (!QFileInfo(fil).isFile()) {
        app().meddelanden().msgbox(QStringLiteral("Inställningsfil saknas, och kan därför inte raderas!"),
                                   ui::Knappar::OK, ui::Ikon::Information, titel);
        return;
    }
    if (!QFile::remove(fil)) {
        // QFile::remove answers just true or false, so a fixed error, Fel::SokvagsAtkomst, stands
        // in for the cause in the message.
        Module1::visa_felmeddelande(Fel(Fel::SokvagsAtkomst), QStringLiteral("Ett fel uppstod!"),
                                    QStringLiteral("Export, radera inställningar"));
        return;
    }
    app().meddelanden().msgbox(QStringLiteral("Inställningarna raderade!"), ui::Knappar::OK, ui::Ikon::Information,
                               titel);
}

void frmexport::cmdsetup_ladda_Click() { ladda_inställningar(); }

// ---- Save path ------------------------------------------------------------------

namespace {
// Settles the path for both file types and leaves it in lblsparafil, where the writers and the
// follow-up read it. An empty path from godkänd_sparasökväg gives false, and the callers then skip
// the export.
bool fixa(frmexport& f, Filtyp typ)
{
    const bool person = f.personläge();
    const QString listnamn = person ? f.combopersonlista->currentText() : filmlistor::aktuellt_namn();
    f.lblsparafil = godkänd_sparasökväg(
        sparasökväg(f.val(), typ, person ? Listslag::Personlista : Listslag::Filmlista, programmapp(), listnamn));
    return !f.lblsparafil.isEmpty();
}
} // namespace

bool frmexport::fixa_sparasökväg_html() { return fixa(*this, Filtyp::Html); }
bool frmexport::fixa_sparasökväg_text() { return fixa(*this, Filtyp::Text); }

// ---- Runs ------------------------------------------------------------------------

void frmexport::upptagen_på(int max)
{
    // Makes stäng refuse until upptagen_av has run. It is needed because events are handled during
    // the run, so a request to close can arrive halfway through.
    m_upptagen = true;
    // A flag left standing from an earlier cancel would make framsteg's function return false on
    // its first call and stop the new run at once.
    app().avbryt_begärt = false;
    // Clicks get through while the writer works, so the buttons that would start a second export
    // or close the window are switched off.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command6, Command4, cmdhelp})
        w->setEnabled(false);
    // A range from 0 to 0 turns a QProgressBar into a moving busy sign, so an empty list gets the
    // maximum 1.
    ProgressBar->setRange(0, qMax(1, max));
    ProgressBar->setValue(0);
    ProgressBar->show();
    cmdavbryt->show();
    setCursor(Qt::WaitCursor);
}

// Undoes upptagen_på step by step. The runs call it as soon as the writer has returned and before
// any message or follow-up, so the window is usable again when those appear. The outcome is read
// from the writer's result, which is why the cancel flag can be cleared here.
void frmexport::upptagen_av()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command6, Command4, cmdhelp})
        w->setEnabled(true);
    unsetCursor();
    ProgressBar->hide();
    cmdavbryt->hide();
    app().avbryt_begärt = false;
    m_upptagen = false;
}

Framsteg frmexport::framsteg()
{
    // Pending events (a click on "Avbryt", repaints) run a few dozen times a
    // second, not once per row: a large list then costs no more than its rows.
    auto klocka = std::make_shared<QElapsedTimer>();
    // The clock is held by a shared pointer because the function returned below lives on after
    // this method, and copies of it must measure from the same start.
    klocka->start();
    return [this, klocka](qint32 klara, qint32 totalt) {
        // The first and the last call go through whatever the time. Between them at least 30 ms
        // must pass, which makes about 33 updates a second at most, however many rows are written.
        if (klara == 0 || klara >= totalt || klocka->elapsed() >= 30) {
            ProgressBar->setValue(klara);
            // Without this call a click on "Avbryt" would not be delivered until the writer had
            // finished, and the bar would not be redrawn.
            QCoreApplication::processEvents();
            klocka->restart();
        }
        // The flag is tested on each call, also on those that skip the update; false asks the
        // writer to stop.
        return !app().avbryt_begärt;
    };
}

// Gathers the heading texts and the ticked columns with their rows. Without a main list the
// heading part alone is returned, with no columns and no rows.
Listunderlag frmexport::filmunderlag() const
{
    Listunderlag u;
    const Filmlistdata& d = app().del<Filmlistdata>();
    u.huvud.filmlistnamn = filmlistor::aktuellt_namn();
    u.huvud.datum = dagens_datum();
    u.huvud.urval = d.urval_på();
    u.huvud.urvalstext = d.lblurval;
    u.huvud.antalstext = d.lblfilmlistainfo;
    u.huvud.sorteringstext = d.lblsortering;
    if (!finns_filmlistvy())
        return u;
    const listview::Listmodell& m = *filmlistvy().modell;
    // The title is recognised by the heading of the model's column 3, whatever place the user has
    // dragged it to. value() gives an empty text if there are fewer columns, and no title column
    // is then set.
    const QString titelrubrik = m.rubriker().value(3);
    QList<int> valda;
    // Both lengths are tested because a row without a partner in m_kolumner has no column to read
    // from.
    for (int i = 0; i < enkel_lista->count() && i < m_kolumner.size(); ++i) {
        if (enkel_lista->item(i)->checkState() != Qt::Checked)
            continue;
        const QString rubriktext = enkel_lista->item(i)->text();
        // titelkolumn counts among the chosen columns, not among all of them, so it is taken
        // before the column is added to valda. If rows 0 and 2 are ticked and row 2 is the title,
        // valda holds one entry at that point and titelkolumn becomes 1.
        if (u.titelkolumn < 0 && !titelrubrik.isEmpty() && rubriktext == titelrubrik)
            u.titelkolumn = int(valda.size());
        valda << m_kolumner.at(i);
        u.rubriker << rubriktext;
    }
    // Read in place: the main list does not change while the window is open
    // (it is modal, or the exit command runs it to its end).
    rader_ur_listan(u, m, valda);
    return u;
}

// Gathers file names and choices, not the contents of the person files. The number of files is
// also what the runs give the progress bar as its length.
Personunderlag frmexport::personunderlag() const
{
    Personunderlag u;
    u.listnamn = combopersonlista->currentText();
    u.listmapp = persons::personlistmapp(u.listnamn);
    u.bildmapp = app().personbildmapp;
    // An empty list name gives an empty list of files, so the folder that would belong to a
    // missing name is not searched.
    u.filer = u.listnamn.isEmpty() ? QStringList() : persons::personfiler(u.listmapp);
    u.datum = dagens_datum();
    // valda has nine places, one for each row in the order of personkolumner(); the limit keeps
    // further rows from being written outside it.
    for (int i = 0; i < enkel_lista->count() && i < 9; ++i)
        u.valda[size_t(i)] = enkel_lista->item(i)->checkState() == Qt::Checked;
    // Handed over as a function so that a picture is measured when the writer asks for it, not for
    // the whole list in advance. A file that cannot be read gives an invalid size.
    u.bildstorlek = [](const QString& fil) {
        QImageReader läsare(fil);
        läsare.setAutoTransform(true);
        return läsare.size();
    };
    return u;
}

namespace {
// After a whole HTML file: open it (läge 0), offer to print it (läge 1). Returns
// why the print failed.
std::optional<Fel> uppföljning_html(frmexport& f, int läge)
{
    // spara_vid_avslut passes 2: the page is then just saved, neither opened nor offered for
    // printing.
    if (läge != 0 && läge != 1)
        return std::nullopt;
    return efter_sidan(läge == 0 ? Efter_sidan::Öppna : Efter_sidan::Erbjud_utskrift, f.chkhtmlstart->isChecked(),
                       f.lblsparafil, &f);
}
} // namespace

// The data is collected before the window is locked, because its row count sets the length of the
// progress bar. The three results keep a page that was not written apart from one that was written
// but not printed; Command4_Click needs that difference.
frmexport::Körning frmexport::skapa_htmlfil(int läge)
{
    const Listunderlag u = filmunderlag();
    upptagen_på(int(u.radantal()));
    const Exportresultat r = exchange::skapa_htmlfil(u, val(), app().inställningar.hemsida, lblsparafil, framsteg());
    upptagen_av();
    if (!r.klar()) {
        // fel is read without a test, so a result that is not klar() has to carry an error.
        visa_skrivfel(*r.fel);
        return Körning::Ej_skriven;
    }
    if (const std::optional<Fel> fel = uppföljning_html(*this, läge)) {
        visa_skrivfel(*fel);
        return Körning::Ej_utskriven;
    }
    return Körning::Klar;
}

bool frmexport::text_enkel2()
{
    const Listunderlag u = filmunderlag();
    upptagen_på(int(u.radantal()));
    // The writer runs while the argument is worked out, so the file is finished, or has failed,
    // before öppna_textfil starts and unlocks the window.
    return öppna_textfil(exchange::text_enkel2(u, val(), lblsparafil, framsteg()));
}

// Follows the same steps as skapa_htmlfil, but progress is counted in person files and errors are
// shown with the place they arose, through visa_felmeddelande.
frmexport::Körning frmexport::skapa_htmlfil_pers(int läge)
{
    const Personunderlag u = personunderlag();
    upptagen_på(int(u.filer.size()));
    const Personexportresultat r =
        exchange::skapa_htmlfil_pers(u, val(), app().inställningar.hemsida, lblsparafil, framsteg());
    upptagen_av();
    if (!r.klar()) {
        Module1::visa_felmeddelande(*r.fel, k_fel_personlista, k_plats_personlista);
        return Körning::Ej_skriven;
    }
    if (const std::optional<Fel> fel = uppföljning_html(*this, läge)) {
        Module1::visa_felmeddelande(*fel, k_fel_personlista, k_plats_personlista);
        return Körning::Ej_utskriven;
    }
    return Körning::Klar;
}

bool frmexport::text_enkel2_pers()
{
    const Personunderlag u = personunderlag();
    upptagen_på(int(u.filer.size()));
    return öppna_textfil(exchange::text_enkel2_pers(u, val(), lblsparafil, framsteg()));
}

// The common ending of both text exports. It must unlock the window first, since upptagen_på was
// called by the method that passed the result in. lblsparafil still holds the path the writer
// used, and a file is opened just when it was written whole.
bool frmexport::öppna_textfil(const Exportresultat& r)
{
    upptagen_av();
    if (!r.klar()) {
        visa_skrivfel(*r.fel);
        return false;
    }
    openfile::öppna_fil(lblsparafil, this);
    return true;
}

void frmexport::Command6_Click()
{
    // Mode 0 opens the finished page according to chkhtmlstart. The returned value is not needed,
    // as any error has already been shown and the window closes in each case.
    if (fixa_sparasökväg_html())
        personläge() ? skapa_htmlfil_pers(0) : skapa_htmlfil(0);
    stäng();
}

void frmexport::Command4_Click()
{
    // The window stays open in one case: the page was written but the printing failed. The choices
    // are then still there for another attempt. A refused path or a failed write closes it, like
    // success.
    if (fixa_sparasökväg_html()
        && (personläge() ? skapa_htmlfil_pers(1) : skapa_htmlfil(1)) == Körning::Ej_utskriven)
        return;
    stäng();
}

void frmexport::Command1_Click()
{
    if (fixa_sparasökväg_text())
        personläge() ? text_enkel2_pers() : text_enkel2();
    stäng();
}

// ---- Closing ---------------------------------------------------------------------

void frmexport::stäng()
{
    // The test covers calls that arrive while a writer is at work; the request is dropped, not
    // saved for later.
    if (!m_upptagen)
        reject();
}

void frmexport::före_stängning()
{
    // The box is read at the moment of closing, so ticking it is enough to have the present
    // choices saved, and clearing it leaves an existing file untouched.
    if (chkautosparasetup->isChecked())
        cmdsetup_spara_Click();
}

bool frmexport::eventFilter(QObject* o, QEvent* e)
{
    // The event is noticed but not consumed: it goes on to the base class, and the text box still
    // gets it and can hide its caret.
    if (o == txtegentext && e->type() == QEvent::FocusOut)
        txtegentext_LostFocus();
    return QDialog::eventFilter(o, e);
}

// ---- Entries -----------------------------------------------------------------------

void frmexport::visa()
{
    // The overview of all film lists copies its rows into the main list, which
    // then has rows to export even when the current film list has no volumes.
    const bool rader = finns_filmlistvy() && filmlistvy().modell->radantal() > 0;
    // Both sources must be empty before the user is turned away. With no main list at all, rader
    // is false and the number of volumes decides alone.
    if (app().del<Filmlistdata>().fillista.antal() == 0 && !rader) {
        app().meddelanden().msgbox(QStringLiteral("Filmkatalogen är tom. Inget att skriva ut!"), ui::Knappar::OK,
                                   ui::Ikon::Utrop);
        return;
    }
    // The window lives on the stack for this one opening, so each opening starts from the defaults
    // and the settings file, with the ticks taken afresh from the main list.
    frmexport f(huvudfönster());
    app().meddelanden().kör_modalt(f);
}

void frmexport::visa_personlista()
{
    frmexport f(huvudfönster());
    // The constructor has already chosen films and listed their columns; this call replaces them
    // with the person lists and columns before the window is shown.
    f.optlista_Click(1);
    app().meddelanden().kör_modalt(f);
}

// Saves the film list as HTML without waiting for the user. The constructor chooses films, and the
// settings hold no choice of list, so a person list cannot come out of this.
void frmexport::spara_vid_avslut()
{
    frmexport f(huvudfönster());
    // Shown with show() and not run modally, since a modal run would wait for the user to close
    // it. The window is up so that the progress bar and "Avbryt" can be used during the export.
    f.show();
    if (f.fixa_sparasökväg_html())
        f.skapa_htmlfil(2);
    f.close();
}
