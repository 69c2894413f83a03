/*
 * Runs bulk tools over a film list from one dialog with a page per tool, where the row in the tool
 * list and the page in the stack share one index. A button handler settles which volumes to work
 * on, refuses an empty list and hands the tool a progress callback from starta_körning, which also
 * locks the window; låsupp_knappar opens it again before or after the closing message. The lock
 * m_låst and the application's avbryt_begärt tie the run, the cancel button, Esc and closing
 * together. Renumbering differs: it works on the main window's list, finishes any interrupted
 * renumbering first, and cannot be cancelled. Choosing a list here also redirects the program's
 * picture folders, which done() turns back.
 */
#include "frmspecial1.h"
#include "bildsidor.h"
#include "gemensamt.h"

#include "maintenance/volymoperationer.h"
#include "persons/personlistor.h"
#include "persons/ui/specialsidor.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

#include "core/app.h"
#include "core/bildmapp.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/timglas.h"
#include "core/ui/eliderande.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/ui/talfalt.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace specialverktyg;

namespace {

// The handlers that call their tool themselves show this text for an empty list; kör_verktyg shows
// the other one.
const QString k_tom_funktion = QStringLiteral("Filmlistan är tom. Kan inte köra denna funktion!");
const QString k_tom_procedur = QStringLiteral("Filmlistan är tom.\nDu kan inte köra denna procedur!");

QLabel* textrad(const QString& text, QWidget* förälder)
{
    auto* l = new QLabel(text, förälder);
    l->setWordWrap(true);
    return l;
}

QFrame* linje(QWidget* förälder)
{
    auto* f = new QFrame(förälder);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QPushButton* knapp(const QString& text, const char* namn, QWidget* förälder)
{
    auto* b = new QPushButton(text, förälder);
    b->setObjectName(QString::fromUtf8(namn));
    // In a dialog a push button is auto-default unless told otherwise, so Enter in one of the text
    // fields could press a button and start a tool.
    b->setAutoDefault(false);
    return b;
}

// A button at the right of its own row.
QHBoxLayout* till_höger(QWidget* w)
{
    auto* r = new QHBoxLayout;
    r->addStretch();
    r->addWidget(w);
    return r;
}

ui::Meddelanden& m() { return app().meddelanden(); }

// The numeric value of a typed number ("0014" is 14; no leading number 0).
int talvärde(const QString& text)
{
    // Reads digits from the left and stops at the first other character, so "12 B" gives 12 and a
    // text without leading digits gives 0.
    int n = 0;
    for (QChar c : text.trimmed()) {
        if (c < u'0' || c > u'9')
            break;
        // The cap keeps a long run of digits from overflowing: n is at most 99999 before the
        // multiplication, so the product stays below one million. "1234567" ends as 99999.
        n = qMin(n * 10 + (c.unicode() - u'0'), 99999);
    }
    return n;
}

// The number in a volume-number field, 1 to 9999; anything else is refused
// with the range message, naming the text as typed.
std::optional<int> giltigt_nummer(const QLineEdit* fält)
{
    // The text is normalised before it is checked, but the message below quotes the field's own
    // text, so the user recognises what was typed.
    const std::optional<int> nr = volymoperationer::volymnummer(volymoperationer::nummer_vid_lämnat(fält->text()));
    if (!nr)
        m().msgbox(volymoperationer::ogiltigt_nummer(fält->text()), ui::Knappar::OK, ui::Ikon::Utrop);
    return nr;
}

} // namespace

frmspecial1::frmspecial1(QWidget* förälder) : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmspecial1"));
    setWindowTitle(QStringLiteral("Special"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label3 = new QLabel(
        QStringLiteral("Här hittar du lite kul (och en del avancerade) funktioner som inte passar in någon annanstans."),
        this);
    Label3->setStyleSheet(QStringLiteral("background: black; color: yellow; border: 1px solid gray; padding: 4px;"));
    combofunktion = new QListWidget(this);
    combofunktion->setObjectName(QStringLiteral("combofunktion"));
    Frame = new QStackedWidget(this);
    combofilmlista = new QComboBox(this);
    combofilmlista->setObjectName(QStringLiteral("combofilmlista"));
    combopersonlista = new QComboBox(this);
    combopersonlista->setObjectName(QStringLiteral("combopersonlista"));
    chkurval = new QCheckBox(QStringLiteral("Kör i Urval-listan"), this);
    chkurval->setObjectName(QStringLiteral("chkurval"));
    Command3 = knapp(QStringLiteral("Avbryt (Esc)"), "Command3", this);
    Command3->hide();
    Command2 = knapp(QStringLiteral("&Stäng"), "Command2", this);
    QFont fet = Command2->font();
    fet.setBold(true);
    Command2->setFont(fet);
    cmdlänkfix = knapp(QStringLiteral("Länkfix"), "cmdlänkfix", this);
    cmdlänkfix->setToolTip(QStringLiteral("Tömmer länkfält som bara innehåller avskiljare (||) i vald filmlista."));
    cmdhelp = new QToolButton(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();

    // Must run after Frame and the shared controls exist and before sätt_sida, the sorting label
    // and the first click handlers, since those use pages and fields created in it.
    bygg_sidor();

    auto* val = new QGridLayout;
    val->addWidget(new QLabel(QStringLiteral("Kör i filmlista:"), this), 0, 0);
    val->addWidget(combofilmlista, 1, 0);
    val->addWidget(new QLabel(QStringLiteral("Kör i personlista:"), this), 0, 1);
    val->addWidget(combopersonlista, 1, 1);
    val->addWidget(Command3, 1, 2);
    val->addWidget(chkurval, 0, 3, 1, 2);
    auto* hjälp = new QHBoxLayout;
    lägg_till_hjälp(*hjälp, cmdhelp, true);
    val->addLayout(hjälp, 1, 3);
    val->addWidget(Command2, 1, 4);
    val->setColumnStretch(2, 1);
    combofilmlista->setMinimumWidth(twips::tw(1935));
    combopersonlista->setMinimumWidth(twips::tw(1935));

    auto* vänster = new QVBoxLayout;
    vänster->addWidget(new QLabel(QStringLiteral("Välj funktion:"), this));
    vänster->addWidget(combofunktion, 1);
    vänster->addWidget(cmdlänkfix);
    auto* mitt = new QHBoxLayout;
    mitt->addLayout(vänster);
    mitt->addWidget(Frame, 1);
    auto* allt = new QVBoxLayout(this);
    allt->addWidget(Label3);
    allt->addLayout(mitt, 1);
    allt->addLayout(val);
    allt->addWidget(ProgressBar1);

    // Loading: each step stands alone.
    static const char* const funktioner[k_sidor] = {
        "Fixa årtal/Ledig tid", "Start-stopptider",   "Namnimport",         "Synkronisera meritlistor",
        "Finn oanvända bilder", "Sök och Ersätt",     "Verifiera bilder",   "Organisera volymnr",
        "Radera bilder",        "Växla textfält",     "Skapa lucka"};
    // The row an entry gets is the index of its page, so the order of the names has to match the
    // order in which bygg_sidor adds pages and the page constants used below.
    for (const char* f : funktioner)
        combofunktion->addItem(QString::fromUtf8(f));
    // The picture tools' pages come with those tools; until then their entries
    // cannot be chosen.
    for (int i : {OanvandaBilder, VerifieraBilder, RaderaBilder})
        combofunktion->item(i)->setFlags(combofunktion->item(i)->flags() & ~Qt::ItemIsEnabled);
    // Each call replaces an empty placeholder page and, through sätt_sida, makes the entry
    // selectable again after the loop above disabled it.
    sätt_sida(OanvandaBilder, new oanvanda_bilder_sida(*this, Frame));
    sätt_sida(VerifieraBilder, new verifiera_bilder_sida(*this, Frame));
    sätt_sida(RaderaBilder, new radera_bilder_sida(*this, Frame));
    combofunktion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wide enough for the longest entry plus the frame on both sides and 8 pixels of air, but at
    // least 1815 twips. The horizontal scroll bar is off, so a narrower list would cut names.
    combofunktion->setFixedWidth(qMax(twips::tw(1815), combofunktion->sizeHintForColumn(0) + 2 * combofunktion->frameWidth() + 8));
    lblsortering->setText(app().del<Filmlistdata>().lblsortering);
    const QStringList personlistor = persons::personlistnamn();
    for (const QString& p : personlistor)
        if (!p.isEmpty())
            combopersonlista->addItem(p);
    const QString öppen = app().kommandon().kör(kommando::öppen_personlista);
    // The person list open elsewhere is preselected only on an exact, case-sensitive match.
    // Without one the combo box keeps the first entry that filling it selected.
    if (!öppen.isEmpty() && combopersonlista->findText(öppen, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        combopersonlista->setCurrentIndex(combopersonlista->findText(öppen, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    combofilmlista->addItems(filmlistor::filmlistnamn());
    // findText gives -1 when the current list is not among the names; qMax turns that into the
    // first entry.
    combofilmlista->setCurrentIndex(qMax(0, combofilmlista->findText(filmlistor::aktuellt_namn())));

    // Connected after the lists are filled, so filling them does not run the handlers, which would
    // look up folders for entries that are about to be replaced.
    connect(combofunktion, &QListWidget::currentRowChanged, this, [this] { combofunktion_Click(); });
    connect(combofilmlista, &QComboBox::currentIndexChanged, this, [this] { combofilmlista_Click(); });
    connect(combopersonlista, &QComboBox::currentIndexChanged, this, [this] { combopersonlista_Click(); });
    // clicked, unlike toggled, is not emitted when code sets the tick, so the handler answers only
    // to the user.
    connect(chkurval, &QCheckBox::clicked, this, [this] { chkurval_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdhelp, &QToolButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(cmdlänkfix, &QPushButton::clicked, this, [this] { cmdlänkfix_Click(); });

    combofunktion->setCurrentRow(0);
    // These direct calls bring the page, the list folders and the picture folders in line with
    // selections made before the signals were connected. Running combofunktion_Click twice does no
    // harm, as it only derives state from the current row.
    combofunktion_Click();
    combofilmlista_Click();
    combopersonlista_Click();
    m_laddad = true;
    resize(qMax(twips::tw(8490), sizeHint().width()), qMax(twips::tw(5640), sizeHint().height()));
    Module1::centrera_fönster(this);
}

void frmspecial1::bygg_sidor()
{
    // Adds the page at the end of the stack, so a page's index is decided by when it is created.
    // The blocks below must stay in numeric order, and the placeholders for 4, 6 and 8 must be
    // kept to hold their places.
    auto ny_sida = [this](const char* namn) {
        auto* s = new QWidget(Frame);
        s->setObjectName(QString::fromUtf8(namn));
        Frame->addWidget(s);
        return s;
    };

    // 0: the date fix and the free-time recompute.
    {
        QWidget* s = ny_sida("Frame0");
        Command1 = knapp(QStringLiteral("OK, kör!"), "Command1", s);
        cmdledigtid = knapp(QStringLiteral("OK, kör!"), "cmdledigtid", s);
        auto* l = new QVBoxLayout(s);
        l->addWidget(textrad(QStringLiteral("För alla filmer där \"senast sedd datum\" eller \"köpt/inspelad datum\" "
                                            "endast innehåller 2 siffror för årtal. Efter denna procedur kommer de ha "
                                            "4 siffror, t.ex 2000-01-10"),
                             s));
        l->addLayout(till_höger(Command1));
        l->addWidget(linje(s));
        l->addWidget(textrad(QStringLiteral("Denna funktion räknar om ledig tid för samtliga volymer. Detta görs "
                                            "normalt sett varje gång du sparar filmer, men kan ändå göras härifrån om "
                                            "du misstänker att ledig tid är felräknad på någon volym."),
                             s));
        l->addLayout(till_höger(cmdledigtid));
        l->addStretch();
        connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
        connect(cmdledigtid, &QPushButton::clicked, this, [this] { cmdledigtid_Click(); });
    }
    // 1: start and stop times.
    {
        QWidget* s = ny_sida("Frame1");
        chkändrabefintligastartstopptider =
            new QCheckBox(QStringLiteral("Ändra även befintliga start- och stopptider"), s);
        chkändrabefintligastartstopptider->setObjectName(QStringLiteral("chkändrabefintligastartstopptider"));
        // Ticked from the start, so a run replaces times already entered unless the user clears
        // the box first.
        chkändrabefintligastartstopptider->setChecked(true);
        Command4 = knapp(QStringLiteral("OK, kör!!"), "Command4", s);
        auto* l = new QVBoxLayout(s);
        l->addWidget(textrad(QStringLiteral("Programmet kan själv räkna fram start- och stopptiderna för varje film, "
                                            "baserat på de angivna filmlängderna. Efter denna procedur kommer alla "
                                            "filmer ha beräknade start- och stopptider."),
                             s));
        l->addWidget(chkändrabefintligastartstopptider);
        l->addLayout(till_höger(Command4));
        l->addStretch();
        connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    }
    // 2 and 3: the person lists' tools, locked and shown through this window.
    {
        // The two person pages reach this window only through these functions. They capture this
        // and read the controls when called, so a page sees the lists as they are chosen at that
        // moment.
        Specialvärd värd;
        värd.filmlista = [this] { return combofilmlista->currentText(); };
        värd.filmlistor = [this] {
            QStringList l;
            for (int i = 0; i < combofilmlista->count(); ++i)
                l << combofilmlista->itemText(i);
            return l;
        };
        värd.personlista = [this] { return combopersonlista->currentText(); };
        // lås_knappar alone leaves the cancel button hidden. Showing it here gives these tools a
        // visible cancel button and lets Esc ask about cancelling, since keyPressEvent tests its
        // visibility.
        värd.lås_knappar = [this] {
            lås_knappar();
            Command3->show();
        };
        värd.låsupp_knappar = [this] { låsupp_knappar(); };
        värd.förlopp = [this] { return ProgressBar1; };
        namninsamling = new namninsamling_sida(värd, Frame);
        meritsynk = new meritsynk_sida(värd, Frame);
        Frame->addWidget(namninsamling);
        Frame->addWidget(meritsynk);
    }
    // 4: filled by the picture tools.
    ny_sida("Frame4");
    // 5: search and replace; title capitals.
    {
        QWidget* s = ny_sida("Frame5");
        combovärde1 = new QComboBox(s);
        combovärde1->setObjectName(QStringLiteral("combovärde1"));
        combovärde1->setMaxVisibleItems(20);
        // The row number is the index into ersättningsfält(). combovärde1_Click and
        // cmdändrafleravärden_Click both rely on that, so the rows must not be sorted or filtered.
        for (int i = 0; i < ersättningsfält().size(); ++i)
            combovärde1->addItem(ersättningsfältets_namn(i));
        // Filling the box selected its first row. Clearing that makes the user pick a field
        // instead of changing the first one by oversight.
        combovärde1->setCurrentIndex(-1);
        combovärde2 = new QComboBox(s);
        combovärde2->setObjectName(QStringLiteral("combovärde2"));
        combovärde2->setEditable(true);
        // Text typed and confirmed with Enter is not added to the drop-down, which holds proposals
        // only.
        combovärde2->setInsertPolicy(QComboBox::NoInsert);
        // The fields by their data-field titles and the values the user has
        // entered keep the drop-downs' width whatever their length.
        elidering::håll_bredden(combovärde1, 20);
        elidering::håll_bredden(combovärde2, 20);
        // The old value is searched for as typed: "1" is never filled out to
        // a proposed "180".
        utan_komplettering(combovärde2);
        combovärde3 = new QLineEdit(s);
        combovärde3->setObjectName(QStringLiteral("combovärde3"));
        chkvärde_ändraalla = new QCheckBox(QStringLiteral("Ändra alla värden"), s);
        chkvärde_ändraalla->setObjectName(QStringLiteral("chkvärde_ändraalla"));
        chkmatcha_hela_ord = new QCheckBox(QStringLiteral("Matcha hela ord"), s);
        chkmatcha_hela_ord->setObjectName(QStringLiteral("chkmatcha_hela_ord"));
        chkmatcha_hela_ord->setChecked(true);
        cmdändrafleravärden = knapp(QStringLiteral("OK, kör!!"), "cmdändrafleravärden", s);
        cmdändrafilmtitlar_versal = knapp(QStringLiteral("OK, kör!!"), "cmdändrafilmtitlar_versal", s);
        auto* tips = textrad(QStringLiteral("Tips! Avmarkera \"Matcha hela ord\" om du vill byta ut enstaka ord "
                                            "eller tecken i värdena."),
                             s);
        tips->setStyleSheet(QStringLiteral("color: blue;"));

        auto* g = new QGridLayout;
        g->addWidget(new QLabel(QStringLiteral("Värde att ändra:"), s), 0, 0);
        g->addWidget(combovärde1, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Om värdet är..."), s), 1, 0);
        g->addWidget(combovärde2, 1, 1);
        g->addWidget(chkvärde_ändraalla, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("...ändra till:"), s), 2, 0);
        g->addWidget(combovärde3, 2, 1);
        g->addWidget(chkmatcha_hela_ord, 2, 2);
        g->setColumnStretch(1, 1);
        auto* tipsrad = new QHBoxLayout;
        tipsrad->addWidget(tips, 1);
        tipsrad->addWidget(cmdändrafleravärden);
        auto* titlar = new QHBoxLayout;
        titlar->addWidget(textrad(QStringLiteral("Här kan du välja att ordna till dina filmtitlar, så att de får "
                                                 "inledande versal på alla ord i filmtiteln. Gäller både Filmtitel och "
                                                 "Originaltitel."),
                                  s),
                          1);
        titlar->addWidget(cmdändrafilmtitlar_versal);
        auto* l = new QVBoxLayout(s);
        l->addWidget(textrad(QStringLiteral("Här kan du snabbt ändra ett värde på alla filmer i den aktuella "
                                            "filmlistan. Välj värde att ändra i listan, och skriv in det nya värdet "
                                            "och klicka OK."),
                             s));
        l->addLayout(g);
        l->addLayout(tipsrad);
        l->addWidget(linje(s));
        l->addLayout(titlar);
        l->addStretch();
        // activated is emitted for a choice by the user, even of the row already chosen, and not
        // for setCurrentIndex in code. Choosing the same field again therefore refills the
        // proposals and empties the old value.
        connect(combovärde1, &QComboBox::activated, this, [this] { combovärde1_Click(); });
        connect(chkvärde_ändraalla, &QCheckBox::clicked, this, [this] { chkvärde_ändraalla_Click(); });
        connect(cmdändrafleravärden, &QPushButton::clicked, this, [this] { cmdändrafleravärden_Click(); });
        connect(cmdändrafilmtitlar_versal, &QPushButton::clicked, this, [this] { cmdändrafilmtitlar_versal_Click(); });
        // A stored value may never hold a double quote.
        auto citat = [](QLineEdit* e) {
            // textEdited is not emitted by setText, so the replacement below does not call this
            // function again.
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                if (t.contains(u'"')) {
                    const int pos = e->cursorPosition();
                    // One character replaces one character, so the saved cursor position is still
                    // right afterwards: 12" becomes 12' with the cursor after the mark. Without
                    // restoring it, setText would move the cursor to the end.
                    e->setText(QString(t).replace(u'"', u'\''));
                    e->setCursorPosition(pos);
                }
            });
        };
        citat(combovärde2->lineEdit());
        citat(combovärde3);
    }
    // 6: filled by the picture tools.
    ny_sida("Frame6");
    // 7: organise volume numbers.
    {
        QWidget* s = ny_sida("Frame7");
        lblsortering = new QLabel(s);
        lblsortering->setObjectName(QStringLiteral("lblsortering"));
        chkhindralucka = new QCheckBox(QStringLiteral("Förhindra luckor bland volymnumren"), s);
        chkhindralucka->setObjectName(QStringLiteral("chkhindralucka"));
        chkstarta1 = new QCheckBox(QStringLiteral("Starta med nr"), s);
        chkstarta1->setObjectName(QStringLiteral("chkstarta1"));
        // A start number can be given only together with the option against gaps;
        // chkhindralucka_Click opens this box and chkstarta1_Click then opens the number field.
        chkstarta1->setEnabled(false);
        txtstartnr = new QLineEdit(QStringLiteral("0001"), s);
        txtstartnr->setObjectName(QStringLiteral("txtstartnr"));
        txtstartnr->setEnabled(false);
        txtstartnr->setMaximumWidth(twips::tw(735));
        // The index is what cmdändrakassettnr_Click receives: 0 only shows the plan, 1 also
        // carries it out.
        cmdändrakassettnr[0] = knapp(QStringLiteral("Kör test"), "cmdändrakassettnr0", s);
        cmdändrakassettnr[1] = knapp(QStringLiteral("OK, kör!"), "cmdändrakassettnr1", s);
        liständrakassettnr = new QListWidget(s);
        liständrakassettnr->setObjectName(QStringLiteral("liständrakassettnr"));
        auto* start = new QHBoxLayout;
        start->addWidget(chkstarta1);
        start->addWidget(txtstartnr);
        start->addStretch();
        auto* knappar = new QVBoxLayout;
        knappar->addWidget(chkhindralucka);
        knappar->addLayout(start);
        knappar->addWidget(cmdändrakassettnr[0]);
        knappar->addWidget(cmdändrakassettnr[1]);
        knappar->addStretch();
        auto* resultat = new QVBoxLayout;
        resultat->addWidget(new QLabel(QStringLiteral("Resultat:"), s));
        resultat->addWidget(liständrakassettnr, 1);
        auto* rad = new QHBoxLayout;
        rad->addLayout(knappar);
        rad->addLayout(resultat, 1);
        auto* l = new QVBoxLayout(s);
        l->addWidget(textrad(QStringLiteral("Här kan du ändra volymnumren i listan så att de följer den aktuella "
                                            "sorteringen:"),
                             s));
        l->addWidget(lblsortering);
        l->addLayout(rad, 1);
        connect(chkhindralucka, &QCheckBox::clicked, this, [this] { chkhindralucka_Click(); });
        connect(chkstarta1, &QCheckBox::clicked, this, [this] { chkstarta1_Click(); });
        volymfönster::gör_nummerfält(txtstartnr);
        // i is captured by value, because the loop variable is gone when the button is pressed.
        for (int i = 0; i < 2; ++i)
            connect(cmdändrakassettnr[i], &QPushButton::clicked, this, [this, i] { cmdändrakassettnr_Click(i); });
    }
    // 8: filled by the picture tools.
    ny_sida("Frame8");
    // 9: swap text fields.
    {
        QWidget* s = ny_sida("Frame9");
        list_växlatextfält1 = new QListWidget(s);
        list_växlatextfält1->setObjectName(QStringLiteral("list_växlatextfält1"));
        list_växlatextfält2 = new QListWidget(s);
        list_växlatextfält2->setObjectName(QStringLiteral("list_växlatextfält2"));
        // Both lists have the same row order, so equal row numbers mean the same field. The last
        // row is the exception: it holds the two large text fields, one on each side, and the
        // handlers single it out as k_växlingsfält - 1.
        for (int i = 0; i < k_växlingsfält; ++i) {
            list_växlatextfält1->addItem(fälttitel(växlingstitel(i, false)));
            list_växlatextfält2->addItem(fälttitel(växlingstitel(i, true)));
        }
        cmdväxlatextfält = knapp(QStringLiteral("OK, kör!!"), "cmdväxlatextfält", s);
        auto* listor = new QHBoxLayout;
        listor->addWidget(list_växlatextfält1);
        listor->addWidget(list_växlatextfält2);
        auto* l = new QVBoxLayout(s);
        l->addWidget(textrad(QStringLiteral("Här kan du låta programmet växla information mellan olika textfält. Välj "
                                            "nedan vilka fält som ska byta innehåll."),
                             s));
        l->addLayout(listor, 1);
        l->addLayout(till_höger(cmdväxlatextfält));
        // itemClicked comes from the mouse only. A row reached with the keyboard skips the pairing
        // in list_växlatextfält_Click, which is why the run button checks the pair again.
        connect(list_växlatextfält1, &QListWidget::itemClicked, this, [this] { list_växlatextfält_Click(false); });
        connect(list_växlatextfält2, &QListWidget::itemClicked, this, [this] { list_växlatextfält_Click(true); });
        connect(cmdväxlatextfält, &QPushButton::clicked, this, [this] { cmdväxlatextfält_Click(); });
    }
    // 10: a number gap.
    {
        QWidget* s = ny_sida("Frame10");
        txtskapalucka = new QLineEdit(QStringLiteral("1"), s);
        txtskapalucka->setObjectName(QStringLiteral("txtskapalucka"));
        volymfönster::gör_nummerfält(txtskapalucka);
        txtskapalucka->setMaximumWidth(twips::tw(735));
        cmdskapa_nummerlucka = knapp(QStringLiteral("OK, kör!"), "cmdskapa_nummerlucka", s);
        auto* rad = new QHBoxLayout;
        rad->addWidget(new QLabel(QStringLiteral("Skapa lucka (ledigt nummer):"), s));
        rad->addWidget(txtskapalucka);
        rad->addStretch();
        auto* l = new QVBoxLayout(s);
        l->addWidget(textrad(QStringLiteral("Här kan du välja att skapa en lucka bland dina volymnummer. Exempelvis, om "
                                            "du har nummer mellan 1 - 50 i listan, och vill \"pressa in\" en volym som "
                                            "nummer 14, kan du skapa en lucka för nummer 14 här."),
                             s));
        l->addLayout(rad);
        l->addWidget(textrad(QStringLiteral("Efterföljande nummer kommer att förskjutas ett steg uppåt."), s));
        l->addLayout(till_höger(cmdskapa_nummerlucka));
        l->addStretch();
        connect(cmdskapa_nummerlucka, &QPushButton::clicked, this, [this] { cmdskapa_nummerlucka_Click(); });
    }
}

void frmspecial1::visa(int sida)
{
    // The dialog lives on the stack and is gone when visa returns, so pointers to it or its pages
    // must not be kept past the modal run.
    frmspecial1 f(volymfönster::huvudfönster());
    // Row 0 is already chosen by the constructor. Any other valid row goes through
    // currentRowChanged, which shows its page; an index out of range leaves the first page open.
    if (sida > 0 && sida < k_sidor)
        f.combofunktion->setCurrentRow(sida);
    app().meddelanden().kör_modalt(f);
}

// Swaps a page without disturbing the other indices. With index 4, the new page goes in at 4, the
// old one moves to 5 and the later ones move up; removing the old page brings them all back. A
// null page or an index without a page changes nothing. The stack takes over the new page, and the
// old one is deleted.
void frmspecial1::sätt_sida(int index, QWidget* sida)
{
    QWidget* gammal = Frame->widget(index);
    if (!gammal || !sida)
        return;
    // Must be read before the swap, because inserting and removing pages move the stack's current
    // index.
    const bool synlig = Frame->currentIndex() == index;
    Frame->insertWidget(index, sida);
    Frame->removeWidget(gammal);
    // removeWidget takes the page out of the stack without deleting it. Deletion waits for the
    // event loop, so events still under way for the old page do not meet a destroyed object.
    gammal->deleteLater();
    if (QListWidgetItem* post = combofunktion->item(index))
        post->setFlags(post->flags() | Qt::ItemIsEnabled);
    if (synlig)
        Frame->setCurrentIndex(index);
}

// Gives null for an index without a page. The stack keeps ownership.
QWidget* frmspecial1::sida(int index) const { return Frame->widget(index); }

// ---- The window -------------------------------------------------------------------------

void frmspecial1::lås_knappar()
{
    // A cancel request left from an earlier run would otherwise stop the new one at its first
    // progress report.
    app().avbryt_begärt = false;
    m_låst = true;
    // Disabling Frame disables every control on the tool pages as well. Command3 is a child of the
    // dialog and is not in this list, so it can still be clicked during a run.
    for (QWidget* w : std::initializer_list<QWidget*>{combofunktion, combofilmlista, combopersonlista, Command2,
                                                      Frame, cmdlänkfix})
        w->setEnabled(false);
}

void frmspecial1::låsupp_knappar()
{
    app().avbryt_begärt = false;
    m_låst = false;
    for (QWidget* w : std::initializer_list<QWidget*>{combofunktion, combofilmlista, combopersonlista, Command2,
                                                      Frame, cmdlänkfix})
        w->setEnabled(true);
    // The progress bar and the cancel button are hidden here whatever kind of run showed them, so
    // a caller needs no cleanup of its own.
    ProgressBar1->hide();
    Command3->hide();
}

void frmspecial1::combofunktion_Click()
{
    const int i = combofunktion->currentRow();
    if (i < 0)
        return;
    Frame->setCurrentIndex(i);
    // Only these three pages can work on the selection, and only while the main window has one. A
    // tick may remain when the box is disabled; källa() therefore asks for both enabled and
    // ticked.
    const bool urval = (i == Tider || i == SokErsatt || i == Vaxla) && app().del<Filmlistdata>().urval_på();
    chkurval->setEnabled(urval);
    chkurval->setText(urval ? QStringLiteral("Kör i Urval-listan") : QStringLiteral("Kör i Urval-listan (ej tillgängligt)"));
}

void frmspecial1::combofilmlista_Click()
{
    QString namn = combofilmlista->currentText();
    // An empty name keeps the earlier folder, whereas combopersonlista_Click clears its folder in
    // the same case.
    if (namn.isEmpty())
        return;
    vald_filmlistmapp = filmlistor::filmlistmapp(namn);
    // Points the program's picture folder at the list chosen here, not the main window's; done()
    // sets it back when the dialog closes.
    Module2::hämta_bildmapp(namn);
}

void frmspecial1::combopersonlista_Click()
{
    QString namn = combopersonlista->currentText();
    if (namn.isEmpty()) {
        // Without a person list the folder must be empty, or a tool could go on working in the one
        // chosen before.
        vald_personlistmapp.clear();
        return;
    }
    vald_personlistmapp = persons::personlistmapp(namn);
    Module2::hämta_personbildmapp(namn);
}

void frmspecial1::chkurval_Click()
{
    // The selection always lies in the main window's film list.
    if (!m_låst)
        combofilmlista->setEnabled(!chkurval->isChecked());
}

void frmspecial1::Command3_Click()
{
    // Nothing is stopped here. The answer only raises a flag, and the tool ends when its progress
    // callback returns false.
    if (m().msgbox(QStringLiteral("Vill du avbryta?"), ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Avbryta?"))
        == ui::Svar::Ja)
        app().avbryt_begärt = true;
}

void frmspecial1::cmdhelp_Click() { openfile::visa_hjälp(QStringLiteral("Special")); }

void frmspecial1::keyPressEvent(QKeyEvent* e)
{
    // Esc is taken here because QDialog would answer it with reject(). While a run is on, it asks
    // about cancelling if the cancel button is showing and otherwise does nothing, as during a
    // renumbering.
    if (e->key() == Qt::Key_Escape) {
        if (m_låst) {
            if (Command3->isVisible())
                Command3_Click();
        } else {
            reject();
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmspecial1::closeEvent(QCloseEvent* e)
{
    // Covers the title bar's close button while a tool runs; the same test in done() covers
    // reject() and other ways of ending the dialog.
    if (m_låst) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmspecial1::done(int r)
{
    // Returns before the folders are reset, because the running tool may still depend on the lists
    // chosen in this window.
    if (m_låst)
        return;
    // The picture folders follow the main window's and the person window's lists again.
    Module2::hämta_bildmapp();
    QString person = app().kommandon().kör(kommando::öppen_personlista);
    if (!person.isEmpty())
        Module2::hämta_personbildmapp(person);
    QDialog::done(r);
}

// ---- Running a tool -------------------------------------------------------------------------

Källa frmspecial1::källa() const
{
    Källa k;
    if (chkurval->isEnabled() && chkurval->isChecked()) {
        k.urval = true;
        // Row numbers in the selection refer to the main window's list, so its folder must go with
        // them and not the one chosen here.
        k.mapp = app().aktuell_filmlistmapp;
        k.urvalsrader = app().del<Filmlistdata>().fillista_urval;
    } else {
        k.mapp = vald_filmlistmapp;
    }
    return k;
}

// Locks the window and returns the function the tool calls with work done and total; a false
// answer asks the tool to stop. The function captures this, so it must not outlive the dialog.
// Every call must be followed by låsupp_knappar, or the window can neither be used nor closed.
Framsteg frmspecial1::starta_körning(qint32 antal, bool avbrytbar)
{
    lås_knappar();
    // A range of 0 to 0 would turn the bar into a busy indicator, hence at least 1.
    ProgressBar1->setRange(0, qMax(1, int(antal)));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    if (avbrytbar)
        Command3->show();
    const Framsteg avbryt = avbryt_vid_begäran();
    return [this, avbryt, avbrytbar](qint32 klara, qint32 totalt) {
        // The range is set at each report, so a tool may count in another unit than the number
        // given at the start.
        ProgressBar1->setRange(0, qMax(1, int(totalt)));
        ProgressBar1->setValue(int(klara));
        // When the run cannot be cancelled the answer is true whatever avbryt_begärt says, so the
        // work goes on to its end.
        return avbrytbar ? avbryt(klara, totalt) : true;
    };
}

void frmspecial1::slutmeddelande(const ui::Listtext& text, const Resultat& r, ui::Ikon ikon)
{
    // An error in the result overrides the icon the caller asked for.
    m().msgbox(text, ui::Knappar::OK, r.fel.isEmpty() ? ikon : ui::Ikon::Utrop);
}

// Common course for tools that need no question first: refuse an empty list, lock, run, unlock,
// report. The tool is called before this returns, so callers may let their lambdas capture locals
// by reference.
void frmspecial1::kör_verktyg(qint32 antal, const std::function<Resultat(const Framsteg&)>& verktyg, Verktyg v)
{
    // Refused before anything is locked, so there is nothing to undo on this path.
    if (antal == 0) {
        m().msgbox(k_tom_procedur, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    Resultat r;
    {
        // The inner block ends the hourglass before the message box opens.
        Timglas timglas;
        r = verktyg(starta_körning(antal, true));
    }
    låsupp_knappar();
    // The date, free-time and start/stop tools report with the information icon; the others that
    // come this way show none, unless there was an error.
    const bool information = v == Verktyg::Årtal || v == Verktyg::LedigTid || v == Verktyg::Tider;
    slutmeddelande(verktygets_meddelande(v, r), r, information ? ui::Ikon::Information : ui::Ikon::Ingen);
}

void frmspecial1::Command1_Click()
{
    // Works on the whole list chosen here. The selection box is not consulted, as it does not
    // apply to this page.
    kör_verktyg(
        Volymvandring::filmlista(vald_filmlistmapp).antal(), [&](const Framsteg& f) { return årtalsfix(vald_filmlistmapp, f); },
        Verktyg::Årtal);
}

void frmspecial1::cmdledigtid_Click()
{
    kör_verktyg(
        Volymvandring::filmlista(vald_filmlistmapp).antal(), [&](const Framsteg& f) { return ledigtid(vald_filmlistmapp, f); },
        Verktyg::LedigTid);
}

void frmspecial1::Command4_Click()
{
    // Taken once, so the number given to the progress bar and the volumes worked on come from the
    // same source.
    const Källa k = källa();
    kör_verktyg(
        k.antal(), [&](const Framsteg& f) { return start_stopptider(k, chkändrabefintligastartstopptider->isChecked(), f); },
        Verktyg::Tider);
}

// Refills the proposals for the old value when a field is chosen. They are the field's fixed
// proposals followed by the values of its value list, where it has one; either part may be
// missing, and free text can still be typed.
void frmspecial1::combovärde1_Click()
{
    combovärde2->clear();
    combovärde2->clearEditText();
    const int i = combovärde1->currentIndex();
    if (i < 0 || i >= ersättningsfält().size())
        return;
    const Ersättningsfält& f = ersättningsfält()[i];
    if (!f.förslag.isEmpty())
        combovärde2->addItems(f.förslag);
    if (f.värdelista) {
        // The field names its value list by the description's listruta text. The position n found
        // there is also the index into värdelistor().listor, so the two must keep the same order.
        const auto& b = värdelistbeskrivningar();
        for (size_t n = 0; n < b.size(); ++n)
            if (qstrcmp(b[n].listruta, f.värdelista) == 0)
                combovärde2->addItems(värdelistor().listor[n].värden());
    }
    // Adding items to an empty combo box selects the first one and puts it in the edit field.
    // Clearing both keeps a proposal from passing as the user's old value.
    combovärde2->setCurrentIndex(-1);
    combovärde2->clearEditText();
}

void frmspecial1::chkvärde_ändraalla_Click()
{
    const bool alla = chkvärde_ändraalla->isChecked();
    // When every value is replaced, the old value and the word matching have no part in it. They
    // are reset as well as disabled, so what is shown agrees with what is run. Unticking opens the
    // fields again but does not bring the old text back.
    if (alla) {
        combovärde2->setCurrentIndex(-1);
        combovärde2->clearEditText();
        chkmatcha_hela_ord->setChecked(true);
    }
    combovärde2->setEnabled(!alla);
    chkmatcha_hela_ord->setEnabled(!alla);
}

// Runs search and replace. It does not use kör_verktyg, because the refusal and the confirming
// question must come between the count and the run. Nothing is locked until the user has answered
// yes, so the earlier returns need no unlocking.
void frmspecial1::cmdändrafleravärden_Click()
{
    Källa k = källa();
    if (!k.urval)
        k.mapp = vald_filmlistmapp;
    const qint32 antal = k.antal();
    if (antal == 0) {
        m().msgbox(k_tom_funktion, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    Ersättning e;
    // This is -1 when no field has been chosen; the index is passed on as it is, and vägran() is
    // asked before anything runs.
    e.fält = combovärde1->currentIndex();
    e.gammalt = combovärde2->currentText();
    e.nytt = combovärde3->text();
    e.ändra_alla = chkvärde_ändraalla->isChecked();
    e.hela_ord = chkmatcha_hela_ord->isChecked();
    if (e.ändra_alla)
        e.gammalt.clear();
    const Sökersätt körning(k, e);
    // An empty text means the replacement may run. A refusal is shown before the question, so the
    // user is not asked to confirm something that cannot be done.
    if (const QString nej = körning.vägran(); !nej.isEmpty()) {
        m().msgbox(nej, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    const QString fält = combovärde1->currentText();
    // The wording follows the mode. For field X, old value 1 and new value 2, whole-word matching
    // asks "Vill du ändra alla X från 1 till 2?", partial matching asks "Vill du ändra alla
    // förekomster av 1 till 2 för X?", and changing all leaves the old value out.
    QString fråga;
    if (e.ändra_alla)
        fråga = QStringLiteral("Vill du ändra alla ") + fält + QStringLiteral(" till ") + e.nytt + u'?';
    else if (e.hela_ord)
        fråga = QStringLiteral("Vill du ändra alla ") + fält + QStringLiteral(" från ") + e.gammalt
                + QStringLiteral(" till ") + e.nytt + u'?';
    else
        fråga = QStringLiteral("Vill du ändra alla förekomster av ") + e.gammalt + QStringLiteral(" till ") + e.nytt
                + QStringLiteral(" för ") + fält + u'?';
    if (m().msgbox(fråga, ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Ändra värden")) != ui::Svar::Ja)
        return;
    Resultat r;
    {
        Timglas timglas;
        r = körning.kör(starta_körning(antal, true));
    }
    låsupp_knappar();
    slutmeddelande(sökersätt_meddelande(r), r);
}

void frmspecial1::cmdändrafilmtitlar_versal_Click()
{
    // Shares its page with search and replace and so follows the same selection box.
    const Källa k = källa();
    kör_verktyg(
        k.antal(), [&](const Framsteg& f) { return versala_titlar(k, f); },
        Verktyg::Titlar);
}

// Keeps the large text fields paired: a click on the last row in one list selects the last row in
// the other. Clicking a different row afterwards leaves the other list where it is, and the check
// at the run button then catches the mismatch. setCurrentRow emits no itemClicked, so the lists do
// not call each other back.
void frmspecial1::list_växlatextfält_Click(bool andra)
{
    // The plot and the notes are exchanged only with each other.
    QListWidget* klickad = andra ? list_växlatextfält2 : list_växlatextfält1;
    QListWidget* andra_listan = andra ? list_växlatextfält1 : list_växlatextfält2;
    if (klickad->currentRow() == k_växlingsfält - 1)
        andra_listan->setCurrentRow(k_växlingsfält - 1);
}

// Checks the two choices from the general to the particular, then asks and runs. The rows are used
// as indices only after the test for -1, since item(-1) is null and reading its text would crash.
void frmspecial1::cmdväxlatextfält_Click()
{
    const Källa k = källa();
    const qint32 antal = k.antal();
    if (antal == 0) {
        m().msgbox(k_tom_funktion, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    const int a = list_växlatextfält1->currentRow();
    const int b = list_växlatextfält2->currentRow();
    const int sista = k_växlingsfält - 1;
    if (a < 0 || b < 0) {
        // With one side missing nothing could be exchanged without losing a value.
        m().msgbox(QStringLiteral("Du måste välja ett fält i båda listorna!"), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    const QString text1 = list_växlatextfält1->item(a)->text();
    const QString text2 = list_växlatextfält2->item(b)->text();
    // True when exactly one side is on the last row. With a last row of 9, the pair 9 and 3 is
    // refused, while 9 and 9 goes on.
    if ((a == sista || b == sista) && a != b) {
        m().msgbox(QStringLiteral("De stora textfälten kan bara flyttas mellan varandra, dvs mellan ")
                       + list_växlatextfält1->item(sista)->text() + QStringLiteral(" och ")
                       + list_växlatextfält2->item(sista)->text(),
                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    // The same row on both sides is one and the same field, so there is nothing to exchange. The
    // last row is exempt because its two sides are different fields.
    if (a == b && a != sista) {
        m().msgbox(QStringLiteral("Du kan inte ändra värdet från ''") + text1 + QStringLiteral("'' till ''") + text2
                       + QStringLiteral("'' då det är samma värde!"),
                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (m().msgbox(QStringLiteral("Vill du växla informationen i textfälten ") + text1 + QStringLiteral(" och ")
                       + text2 + u'?',
                   ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Växla textfält"))
        != ui::Svar::Ja)
        return;
    Resultat r;
    {
        Timglas timglas;
        // The row numbers themselves name the fields to the tool, so it depends on the row order
        // built in bygg_sidor.
        r = växla_textfält(k, a, b, starta_körning(antal, true));
    }
    låsupp_knappar();
    slutmeddelande(verktygets_meddelande(Verktyg::Växla, r), r);
}

void frmspecial1::cmdlänkfix_Click()
{
    // Works on the list chosen in this dialog even when the selection box is ticked, since the
    // button stands outside the tool pages.
    const qint32 antal = Volymvandring::filmlista(vald_filmlistmapp).antal();
    if (antal == 0) {
        m().msgbox(k_tom_funktion, ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    Resultat r;
    {
        Timglas timglas;
        r = länkfix(vald_filmlistmapp, starta_körning(antal, true));
    }
    låsupp_knappar();
    slutmeddelande(länkfix_meddelande(r), r);
}

// ---- Renumbering ----------------------------------------------------------------------

bool frmspecial1::huvudlistans_filmlista()
{
    if (vald_filmlistmapp == app().aktuell_filmlistmapp)
        return true;
    return m().msgbox(QStringLiteral("Denna funktion kan bara köras på den i huvudfönstret laddade filmlistan (")
                          + filmlistor::aktuellt_namn() + QStringLiteral(").\nVill du fortsätta?"),
                      ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Meddelande"))
           == ui::Svar::Ja;
}

void frmspecial1::slutför_avbruten_omnumrering()
{
    // A renumbering left half done is finished before another is planned, and
    // the main list shows the numbers it gave.
    if (Module1::slutför_avbrutna_åtgärder())
        Module1::ladda_om_från_mappen();
}

void frmspecial1::cmdskapa_nummerlucka_Click()
{
    if (!huvudlistans_filmlista())
        return;
    // Has to come before the volume numbers are read, or the plan would be built on numbers that
    // finishing the earlier renumbering then changes.
    slutför_avbruten_omnumrering();
    const std::optional<int> nr = giltigt_nummer(txtskapalucka);
    if (!nr)
        return;
    const int n = *nr;
    // Shows the number as it was understood, so "014" becomes 14 in the field.
    txtskapalucka->setText(QString::number(n));
    const QString mapp = app().aktuell_filmlistmapp;
    const specialverktyg::Lucka plan = planera_lucka(volymnummer_i(mapp), n);
    // A number that is already free needs no work, so the message is information and not a warning
    // as for the other refusal below.
    if (plan.vägran == specialverktyg::Lucka::Vägran::Ledigt) {
        m().msgbox(plan.vägrans_text(n), ui::Knappar::OK, ui::Ikon::Information);
        return;
    }
    if (plan.vägran == specialverktyg::Lucka::Vägran::Fullt) {
        m().msgbox(plan.vägrans_text(n), ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    byt_nummer(plan.plan, QStringLiteral("Klar. Nummer ") + QString::number(n)
                              + QStringLiteral(" är nu ledigt. Du måste uppdatera innehållet i filmlistan för att se de "
                                               "nya volymnumren!"));
}

// Carries out a renumbering plan and reports it; klar is shown only if everything succeeded. Both
// the gap tool and the reorganising end here. The window is unlocked last, so it stays locked
// behind the message until the user has answered.
void frmspecial1::byt_nummer(const QList<QPair<int, int>>& plan, const QString& klar)
{
    Omdöpning::Resultat r;
    {
        Timglas timglas;
        // The bar starts with two steps for each pair in the plan, so 37 pairs give a range of 74.
        // The false keeps the cancel button hidden and makes the callback answer true each time,
        // because a renumbering stopped halfway would leave the list with a mixture of old and new
        // numbers.
        r = Omdöpning(app().aktuell_filmlistmapp, plan).kör(starta_körning(qint32(plan.size()) * 2, false));
    }
    // Done whatever the outcome, since a failed run may already have changed some numbers.
    app().del<Filmlistdata>().fillista.uppdatera();
    if (r.klar())
        m().msgbox(klar, ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Klar"));
    else
        m().msgbox(Omdöpning::felmeddelande(r), ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
    låsupp_knappar();
}

void frmspecial1::chkhindralucka_Click()
{
    // Each click starts the dependent choices over, so an earlier start number does not remain in
    // force unseen. Unticking in code emits no clicked, so the number field must be disabled here
    // too.
    chkstarta1->setChecked(false);
    chkstarta1->setEnabled(false);
    txtstartnr->setEnabled(false);
    if (chkhindralucka->isChecked())
        chkstarta1->setEnabled(true);
}

void frmspecial1::chkstarta1_Click() { txtstartnr->setEnabled(chkstarta1->isChecked()); }

// Builds the plan for both the test and the real run and shows it in the result list. An empty
// return means that the user declined, the start number was not valid or the plan was refused; in
// each case the user has already seen a message or a question.
std::optional<Organisering> frmspecial1::planera()
{
    if (!huvudlistans_filmlista())
        return std::nullopt;
    slutför_avbruten_omnumrering();
    // Left empty when the box is not ticked, which differs from a start number of 1.
    std::optional<int> start;
    if (chkstarta1->isChecked()) {
        start = giltigt_nummer(txtstartnr);
        if (!start)
            return std::nullopt;
        // The field is rewritten in the form used for volume numbers, so that it shows what the
        // plan will use.
        txtstartnr->setText(volymnummer_text(*start));
    }
    // Cleared only once the input has been accepted, so declining the question or mistyping the
    // number leaves the previous result in view.
    liständrakassettnr->clear();
    QList<int> rader;
    Organisering o;
    {
        Timglas timglas;
        // The new order is the order of the rows in the main window, read from the first column.
        // Without a film list view rader stays empty and is passed on like that.
        if (Filmlistvy* vy = finns_filmlistvy())
            for (int i = 0; i < vy->modell->radantal(); ++i)
                rader << talvärde(vy->modell->rad(i).kolumntext(0));
        const QString mapp = app().aktuell_filmlistmapp;
        // The plan gets both the numbers on display and those found in the folder, so it can
        // compare the two.
        o = planera_organisering(rader, volymnummer_i(mapp), chkhindralucka->isChecked(), start);
        // The rows are listed before the refusals are tested, so what the plan has to show is in
        // the list when the message appears.
        liständrakassettnr->addItems(o.rader());
    }
    if (o.vägran == Organisering::Vägran::Antal) {
        m().msgbox(o.vägrans_text(), ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Ett fel uppstod!"));
        return std::nullopt;
    }
    if (o.vägran == Organisering::Vägran::Över9999) {
        m().msgbox(o.vägrans_text(), ui::Knappar::OK, ui::Ikon::Utrop);
        return std::nullopt;
    }
    return o;
}

void frmspecial1::cmdändrakassettnr_Click(int index)
{
    const std::optional<Organisering> o = planera();
    // The test stops here, as planera() has already filled the result list. The real run has made
    // its own fresh plan, so it does not depend on an earlier test that may be out of date.
    if (!o || index == 0)
        return;
    byt_nummer(o->plan, QStringLiteral("Klar. Du måste uppdatera innehållet i filmlistan för att se de nya volymnumren!"));
}
