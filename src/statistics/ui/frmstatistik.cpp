/*
 * Counts statistics over a film list's volume files and shows them as two tables, a bar diagram
 * and text or html output. Choosing a list sets fillista_mapp and fillista; Timer1 then leads to
 * cmdstatistik_Click, which runs a Statistikpass into the shared räknare. fyll_vyer turns räknare
 * into table rows, and listdiagram_Click turns it into diagramrader, which the small and the
 * window-filling Diagramvy both draw. The exports read their rows back from the tables, so a count
 * must come first. Long work calls processEvents, so upptagen and m_kör guard against re-entry,
 * and app().avbryt_begärt carries the wish to cancel.
 */
#include "frmstatistik.h"

#include "core/ui/eliderande.h"
#include "core/installningspost.h"
#include "core/app.h"
#include "core/backup.h"
#include "core/fel.h"
#include "core/felruta.h"
#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/textfil.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/ui/valj_fil.h"
#include "settings/ui/listutseende_ui.h"
#include "valuelists/datafalt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QWindow>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace statistik;

// ---- Diagramvy ----

Diagramvy::Diagramvy(double marginal, bool helfönster, QWidget* förälder)
    : QWidget(förälder)
    , m_marginal(marginal)
    , m_helfönster(helfönster)
{
    // The widget fills its own background with the palette's Base colour, so paintEvent needs to
    // draw nothing but the bars.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
}

// Keeps its own copy of the rows and the mode, because placera has to lay the bars out again at a
// later resize, without the caller.
void Diagramvy::rita(const QList<Diagramrad>& rader, Diagramläge läge)
{
    m_rader = rader;
    m_läge = läge;
    placera();
}

// Works out the bar rectangles for the present size and stores them in staplar, which painting,
// hit testing and tooltips all read. Call it whenever the rows, the mode or the size changes, or
// those three would use old positions.
void Diagramvy::placera()
{
    // m_marginal is in 1/1440 inch. At 96 dpi the small view's 20 becomes about 1.3 pixels and the
    // large view's 500 about 33.3.
    const double marginal = m_marginal * logicalDpiY() / 1440.0;
    // The last argument is a real height for the window-filling view alone; the small view passes
    // -1 instead. The lambda measures captions in this widget's own font.
    staplar = statistik::staplar(m_rader, m_läge, width(), height(),
                                 [this](const QString& t) { return textbredd(t); }, marginal,
                                 m_helfönster ? height() - marginal : -1);
    update();
}

// The bars are held in pixels, so a new size needs a new layout and not just a repaint.
void Diagramvy::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placera();
}

double Diagramvy::textbredd(const QString& text) const
{
    // The caption's width plus the single border on both sides.
    return fontMetrics().horizontalAdvance(text) + 4;
}

// Gives the index of the bar under p, or -1 when there is none.
int Diagramvy::stapel_vid(const QPointF& p) const
{
    // Searches backwards because paintEvent draws forwards: where bars overlap, the one drawn last
    // lies on top and must be the one found.
    for (qsizetype i = staplar.size() - 1; i >= 0; --i)
        if (staplar[i].ruta.contains(p))
            return int(i);
    return -1;
}

void Diagramvy::paintEvent(QPaintEvent*)
{
    QPainter m(this);
    for (const Stapel& s : staplar) {
        const QRectF r = s.ruta;
        m.fillRect(r, QColor::fromRgb(s.färg));
        // The outline is drawn one pixel smaller, since a one-pixel pen otherwise lands outside
        // the right and bottom edges. Bars under one pixel wide or high get no outline, as the
        // shrunken rectangle would have a negative size.
        m.setPen(Qt::black);
        if (r.width() >= 1 && r.height() >= 1)
            m.drawRect(r.adjusted(0, 0, -1, -1));
        // A caption marked utanför gets the space from the bar's right edge to the edge of the
        // view; otherwise it must fit inside the bar.
        const QRectF textruta = s.utanför ? QRectF(r.right(), r.top(), width() - r.right(), r.height()) : r;
        // The clip cuts a caption that is too long. Without save and restore it would still be in
        // force for the next bar's fill and outline.
        m.save();
        m.setClipRect(textruta);
        m.setPen(palette().color(QPalette::WindowText));
        m.drawText(textruta.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s.text);
        m.restore();
    }
}

// klick may be unset, in which case a press does nothing. Accepting the event keeps it from
// travelling on to the parent widget.
void Diagramvy::mousePressEvent(QMouseEvent* e)
{
    if (klick)
        klick();
    e->accept();
}

// Tooltips are handled here because the bars are not widgets and have no tooltips of their own.
// Leaving the bars hides the tip, and returning true stops QWidget from handling the event as
// well.
bool Diagramvy::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int i = stapel_vid(h->pos());
        if (i >= 0)
            QToolTip::showText(h->globalPos(), staplar[i].tips, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

// ---- frmstatistik ----

namespace {

// Returns bare file names without the folder, sorted by name. A missing or empty folder gives an
// empty list, which cmdstatistik_Click takes as nothing to count.
QStringList volymfiler_i(const QString& mapp)
{
    return QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name);
}

// Makes a flat three-column list for label, value and percent, the order that fyll_vyer writes and
// rader reads back. It has no parent until the tab widget takes it over.
QTreeWidget* ny_listvy()
{
    auto* v = new QTreeWidget;
    v->setColumnCount(3);
    v->setHeaderHidden(true);
    v->setRootIsDecorated(false);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setUniformRowHeights(true);
    return v;
}

QPushButton* knapp(const QString& text, const char* namn)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromUtf8(namn));
    return b;
}

// Ticks or unticks all rows, then drops the current row so that none is left highlighted.
void markera(QListWidget* lista, bool på)
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(på ? Qt::Checked : Qt::Unchecked);
    lista->setCurrentRow(-1);
}

} // namespace

// Builds the whole window, connects it and loads the output settings. Widgets made without a
// parent get one when their layout or tab is placed. The film lists are not loaded here but in
// Form_Activate.
frmstatistik::frmstatistik(QWidget* förälder)
    : QDialog(förälder)
{
    setObjectName(QStringLiteral("frmstatistik"));
    setWindowTitle(QStringLiteral("Statistik"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // Top frame.
    Frame3 = new QWidget;
    combofilmlista = new QComboBox;
    combofilmlista->setObjectName(QStringLiteral("combofilmlista"));
    chknollställ = new QCheckBox(QStringLiteral("Nollställ"));
    chknollställ->setObjectName(QStringLiteral("chknollställ"));
    chknollställ->setChecked(true);
    cmdköralla = knapp(QStringLiteral("Kör alla..."), "cmdköralla");
    auto* topp = new QHBoxLayout(Frame3);
    topp->setContentsMargins(0, 0, 0, 0);
    topp->addWidget(new QLabel(QStringLiteral("Filmlista:")));
    topp->addWidget(combofilmlista, 1);
    topp->addWidget(chknollställ);
    topp->addWidget(cmdköralla);
    // Names the film list: a long name is cut rather than widening the window.
    lblstat_info = new Eliderandeetikett(QStringLiteral("Senast utfört:"));
    lblstat_info->setObjectName(QStringLiteral("lblstat_info"));
    {
        QFont f = lblstat_info->font();
        f.setBold(true);
        lblstat_info->setFont(f);
        QPalette p = lblstat_info->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        lblstat_info->setPalette(p);
    }

    // Tabs.
    SSTab1 = new QTabWidget;
    listview_allmänt = ny_listvy();
    listview_allmänt->setObjectName(QStringLiteral("listview_allmänt"));
    listview_kategorier = ny_listvy();
    listview_kategorier->setObjectName(QStringLiteral("listview_kategorier"));
    // Read once, so a change of the setting does not reach a window that is already built.
    if (app().inställningar.filmlista_gridlines) {
        const QString rutnät = QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }");
        listview_allmänt->setStyleSheet(rutnät);
        listview_kategorier->setStyleSheet(rutnät);
    }
    SSTab1->addTab(listview_allmänt, QStringLiteral("Allmänt  "));
    SSTab1->addTab(listview_kategorier, QStringLiteral("Kategorier  "));

    auto* diagramsida = new QWidget;
    listdiagram = new QListWidget;
    listdiagram->setObjectName(QStringLiteral("listdiagram"));
    picdiagram = new Diagramvy(20, false);
    picdiagram->setObjectName(QStringLiteral("picdiagram"));
    picdiagram->setMinimumSize(280, 200);
    optdiagramtyp[0] = new QRadioButton(QStringLiteral("Värde"));
    optdiagramtyp[1] = new QRadioButton(QStringLiteral("Procent"));
    optdiagramtyp[0]->setChecked(true);
    chkliggande = new QCheckBox(QStringLiteral("Liggande"));
    chkliggande->setChecked(true);
    chkejangett = new QCheckBox(QStringLiteral("Ta med \"Ej angett\""));
    lblhögsta = new QLabel(QStringLiteral("100"));
    lblhögsta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label9 = new QLabel(QStringLiteral("Tips: Klicka på diagrammet för att visa helskärm"));
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* vänster = new QVBoxLayout;
    vänster->addWidget(listdiagram, 1);
    vänster->addWidget(optdiagramtyp[0]);
    auto* indrag = new QHBoxLayout;
    indrag->addSpacing(12);
    indrag->addWidget(chkliggande);
    vänster->addLayout(indrag);
    vänster->addWidget(optdiagramtyp[1]);
    vänster->addWidget(chkejangett);
    auto* höger = new QVBoxLayout;
    höger->addWidget(picdiagram, 1);
    höger->addWidget(lblhögsta);
    höger->addWidget(Label9);
    auto* dl = new QHBoxLayout(diagramsida);
    dl->addLayout(vänster);
    dl->addLayout(höger, 1);
    SSTab1->addTab(diagramsida, QStringLiteral("Diagram  "));

    auto* utsida = new QWidget;
    auto fet_ram = [](const QString& titel) {
        auto* g = new QGroupBox(titel);
        QFont f = g->font();
        f.setBold(true);
        g->setFont(f);
        return g;
    };
    auto* ramtext = fet_ram(QStringLiteral("Spara som text"));
    txtsökväg_textfil = new QLineEdit;
    txtsökväg_textfil->setObjectName(QStringLiteral("txtsökväg_textfil"));
    cmdmapp1 = knapp(QStringLiteral("..."), "cmdmapp1");
    txtfilnamn_text = new QLineEdit(QStringLiteral("statistik.txt"));
    txtfilnamn_text->setObjectName(QStringLiteral("txtfilnamn_text"));
    chkstart_txt = new QCheckBox(QStringLiteral("Starta textfilen när den är klar"));
    chkstart_txt->setChecked(true);
    Command3 = knapp(QStringLiteral("Spara som text"), "Command3");
    auto* lt = new QGridLayout(ramtext);
    lt->addWidget(new QLabel(QStringLiteral("Sökväg till textfil (lämna tomt för att spara i programmets mapp):")), 0, 0, 1, 2);
    lt->addWidget(txtsökväg_textfil, 1, 0);
    lt->addWidget(cmdmapp1, 1, 1);
    lt->addWidget(new QLabel(QStringLiteral("Filnamn:")), 2, 0, 1, 2);
    lt->addWidget(txtfilnamn_text, 3, 0);
    lt->addWidget(chkstart_txt, 4, 0);
    lt->addWidget(Command3, 4, 1);
    auto* ramhtml = fet_ram(QStringLiteral("Spara som html / skriv ut"));
    txtsökväg_html = new QLineEdit;
    txtsökväg_html->setObjectName(QStringLiteral("txtsökväg_html"));
    cmdmapp2 = knapp(QStringLiteral("..."), "cmdmapp2");
    txtfilnamn_html = new QLineEdit(QStringLiteral("statistik.html"));
    txtfilnamn_html->setObjectName(QStringLiteral("txtfilnamn_html"));
    chkstart_html = new QCheckBox(QStringLiteral("Starta html-filen när den är klar"));
    chkstart_html->setChecked(true);
    cmdhtml[0] = knapp(QStringLiteral("Spara som html"), "cmdhtml0");
    cmdhtml[1] = knapp(QStringLiteral("Skriv ut..."), "cmdhtml1");
    auto* lh = new QGridLayout(ramhtml);
    lh->addWidget(new QLabel(QStringLiteral("Sökväg till html-fil (lämna tomt för att spara i programmets mapp):")), 0, 0, 1, 3);
    lh->addWidget(txtsökväg_html, 1, 0, 1, 2);
    lh->addWidget(cmdmapp2, 1, 2);
    lh->addWidget(new QLabel(QStringLiteral("Filnamn:")), 2, 0, 1, 3);
    lh->addWidget(txtfilnamn_html, 3, 0, 1, 2);
    lh->addWidget(chkstart_html, 4, 0);
    lh->addWidget(cmdhtml[0], 4, 1);
    lh->addWidget(cmdhtml[1], 4, 2);
    // The children inherit the bold font of their group box, so it is taken off them one by one
    // and just the box titles stay bold.
    for (QGroupBox* g : {ramtext, ramhtml})
        for (QWidget* w : g->findChildren<QWidget*>()) {
            QFont f = w->font();
            f.setBold(false);
            w->setFont(f);
        }
    auto* ul = new QVBoxLayout(utsida);
    ul->addWidget(ramtext);
    ul->addWidget(ramhtml);
    ul->addStretch();
    SSTab1->addTab(utsida, QStringLiteral("Spara/Skriv ut  "));

    auto* inställningssida = new QWidget;
    listsetup1 = new QListWidget;
    listsetup1->setObjectName(QStringLiteral("listsetup1"));
    listsetup2 = new QListWidget;
    listsetup2->setObjectName(QStringLiteral("listsetup2"));
    cmdlist1markera = {knapp(QStringLiteral("Markera alla"), "cmdlist1markera0"),
                       knapp(QStringLiteral("Avmarkera alla"), "cmdlist1markera1")};
    cmdlist2markera = {knapp(QStringLiteral("Markera alla"), "cmdlist2markera0"),
                       knapp(QStringLiteral("Avmarkera alla"), "cmdlist2markera1")};
    cmd_savelistval = knapp(QStringLiteral("Spara inställningarna"), "cmd_savelistval");
    auto* il = new QGridLayout(inställningssida);
    il->addWidget(new QLabel(QStringLiteral("Välj de fält du vill ha statistik på:")), 0, 0, 1, 4);
    il->addWidget(new QLabel(QStringLiteral("Allmänt:")), 1, 0, 1, 2);
    il->addWidget(new QLabel(QStringLiteral("Kategorier:")), 1, 2, 1, 2);
    il->addWidget(listsetup1, 2, 0, 1, 2);
    il->addWidget(listsetup2, 2, 2, 1, 2);
    il->addWidget(cmdlist1markera[0], 3, 0);
    il->addWidget(cmdlist1markera[1], 3, 1);
    il->addWidget(cmdlist2markera[0], 3, 2);
    il->addWidget(cmdlist2markera[1], 3, 3);
    il->addWidget(cmd_savelistval, 4, 3);
    SSTab1->addTab(inställningssida, QStringLiteral("Inställningar  "));

    // Right-hand column.
    Command1 = knapp(QStringLiteral("&Uppdatera"), "Command1");
    Command2 = knapp(QStringLiteral("&Stäng"), "Command2");
    {
        QFont f = Command2->font();
        f.setBold(true);
        Command2->setFont(f);
    }
    // The caption on two lines, so the column stays narrow.
    cmdsparaprint = knapp(QStringLiteral("Spara textfil, html-fil\neller skriv ut..."), "cmdsparaprint");
    cmdsparaprint->setToolTip(QStringLiteral("Spara textfil, html-fil eller skriv ut..."));
    cmdhelp = new QToolButton;
    lbltid = new QLabel;
    lbltid->setObjectName(QStringLiteral("lbltid"));
    lbltid->setWordWrap(true);
    Command7 = knapp(QStringLiteral("Avbryt"), "Command7");
    auto* kolumn = new QVBoxLayout;
    kolumn->addWidget(Command1);
    kolumn->addWidget(Command2);
    kolumn->addWidget(cmdsparaprint);
    auto* hjälprad = new QHBoxLayout;
    hjälprad->addStretch();
    lägg_till_hjälp(*hjälprad, cmdhelp);
    kolumn->addLayout(hjälprad);
    kolumn->addStretch();
    kolumn->addWidget(lbltid);
    kolumn->addWidget(Command7);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);

    auto* mitt = new QHBoxLayout;
    auto* vänsterdel = new QVBoxLayout;
    vänsterdel->addWidget(Frame3);
    vänsterdel->addWidget(lblstat_info);
    vänsterdel->addWidget(SSTab1, 1);
    mitt->addLayout(vänsterdel, 1);
    mitt->addLayout(kolumn);
    auto* allt = new QVBoxLayout(this);
    allt->addLayout(mitt, 1);
    allt->addWidget(ProgressBar1);

    // Lies in no layout: it is a direct child of the dialog, placed by hand over the other widgets
    // by maximera_diagram and resizeEvent.
    picdiagram2 = new Diagramvy(500, true, this);
    picdiagram2->setObjectName(QStringLiteral("picdiagram2"));
    picdiagram2->hide();

    // Single shot: each start gives one count. The delay lets the event loop draw the window
    // before the counting begins.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);

    // activated comes from the user's choice and not from setCurrentIndex, so code that changes
    // the list must call combofilmlista_Click itself, as Form_Activate and cmdköralla_Click do.
    connect(combofilmlista, &QComboBox::activated, this, [this] { combofilmlista_Click(); });
    connect(cmdköralla, &QPushButton::clicked, this, [this] { cmdköralla_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { hide(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    // Index 3 is the save and print tab, counted from 0 in the order of the addTab calls above.
    // Inserting a tab before it means changing this number.
    connect(cmdsparaprint, &QPushButton::clicked, this, [this] { SSTab1->setCurrentIndex(3); });
    connect(cmdhelp, &QToolButton::clicked, this, [] { openfile::visa_hjälp(QStringLiteral("Statistik")); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(cmdhtml[0], &QPushButton::clicked, this, [this] { cmdhtml_Click(0); });
    connect(cmdhtml[1], &QPushButton::clicked, this, [this] { cmdhtml_Click(1); });
    connect(cmdmapp1, &QPushButton::clicked, this, [this] { cmdmapp_Click(0); });
    connect(cmdmapp2, &QPushButton::clicked, this, [this] { cmdmapp_Click(1); });
    connect(cmd_savelistval, &QPushButton::clicked, this, [this] { cmd_savelistval_Click(); });
    // Button 0 of each pair ticks all and button 1 unticks all, hence i == 0.
    for (int i = 0; i < 2; ++i) {
        connect(cmdlist1markera[i], &QPushButton::clicked, this, [this, i] { markera(listsetup1, i == 0); });
        connect(cmdlist2markera[i], &QPushButton::clicked, this, [this, i] { markera(listsetup2, i == 0); });
    }
    // Row -1 means that no row is current, as after a clear, and there is then no table to draw.
    connect(listdiagram, &QListWidget::currentRowChanged, this, [this](int rad) {
        if (rad >= 0)
            listdiagram_Click();
    });
    // This choice changes which rows are collected, so they are fetched anew. The orientation and
    // type choices below change just the drawing and reuse diagramrader.
    connect(chkejangett, &QCheckBox::toggled, this, [this] {
        if (listdiagram->currentRow() >= 0)
            listdiagram_Click();
    });
    connect(chkliggande, &QCheckBox::toggled, this, [this] {
        if (listdiagram->currentRow() >= 0)
            cmddiagram_Click();
    });
    for (QRadioButton* b : optdiagramtyp)
        connect(b, &QRadioButton::toggled, this, [this](bool på) {
            // One change of type emits toggled from both buttons, off for one and on for the
            // other. Acting on the "on" alone draws the diagram once.
            if (!på)
                return;
            // Orientation applies to the value diagram alone; läge_av ignores it for percent.
            chkliggande->setEnabled(optdiagramtyp[0]->isChecked());
            if (listdiagram->currentRow() >= 0)
                cmddiagram_Click();
        });
    // Maximising may not be finished when maximera_diagram reads the window size, so resizeEvent
    // corrects the geometry afterwards.
    picdiagram->klick = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        maximera_diagram();
    };
    picdiagram2->klick = [this] { picdiagram2_Click(); };
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    resize(760, 520);
    Module1::centrera_fönster(this);
    fillista_mapp = app().aktuell_filmlistmapp;
    // Must come after the output fields are created, since it both reads and fills them.
    stat_setup_open();
    setup_visalista_fyll_lista();
    // Starts the first count by itself. It finds files if Form_Activate has run before the timer
    // fires, as in visa; with fillista still empty, cmdstatistik_Click just returns.
    Timer1->start();
}

// Shows the shared window modally. The lists are refreshed before it appears, and the window keeps
// its counts from one opening to the next if del hands back the same object.
void frmstatistik::visa()
{
    frmstatistik& f = app().del<frmstatistik>();
    if (QWidget* h = app().kommandon().kör(kommando::huvudfönstret)) {
        // winId forces the native window into being. Before that windowHandle is null and the main
        // window could not be set as transient parent.
        f.winId();
        if (f.windowHandle())
            f.windowHandle()->setTransientParent(h->windowHandle());
    }
    f.Form_Activate();
    app().meddelanden().kör_modalt(f);
}

void frmstatistik::reject()
{
    // Esc is "Avbryt" while a count runs; otherwise the window is hidden.
    if (Command7->isVisible()) {
        // Command7 is also visible while an html page is built, but m_kör is false then. Esc is
        // swallowed in that case, and the page is cancelled with the button.
        if (m_kör)
            Command7_Click();
        return;
    }
    QDialog::reject();
}

// Keeps picdiagram2 tied to the maximised state: restoring the window by any means hides it, and a
// resize while maximised stretches it to the new size.
void frmstatistik::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (!(windowState() & Qt::WindowMaximized))
        picdiagram2->hide();
    else if (picdiagram2->isVisible())
        picdiagram2->setGeometry(0, 0, width(), height());  // maximising may end after the click
}

void frmstatistik::Timer1_Timer()
{
    Timer1->stop();
    cmdstatistik_Click();
}

// Brings the window in step with the current film lists and any selection of films. The field
// ticks start as all on, then combofilmlista_Click loads the saved ones if chknollställ is ticked.
// Also run after a folder has been picked in cmdmapp_Click.
void frmstatistik::Form_Activate()
{
    setup_visalista_fyll_lista();
    listutseende::ge_lista(listview_allmänt);
    listutseende::ge_lista(listview_kategorier);
    // With a selection active the choice of list is locked and the counters must start from zero,
    // so the box is ticked before it is disabled.
    const bool urval = app().del<Filmlistdata>().chkurval != 0;
    cmdköralla->setEnabled(!urval);
    combofilmlista->setEnabled(!urval);
    if (urval)
        chknollställ->setChecked(true);
    chknollställ->setEnabled(!urval);
    const Filmlistor& listor = filmlistor::mängd();
    combofilmlista->clear();
    combofilmlista->addItems(listor.namn);
    combofilmlista->setCurrentIndex(listor.valt);
    combofilmlista_Click();
}

// Makes the chosen list the one to count, but starts no count. On a missing folder fillista_mapp
// and fillista keep their former values, so they still belong together.
void frmstatistik::combofilmlista_Click()
{
    if (combofilmlista->currentIndex() < 0)
        return;
    const QString mapp = filmlistor::filmlistmapp(combofilmlista->currentText());
    if (!QFileInfo(mapp).isDir()) {
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + Fel::standardtext(Fel::SokvagSaknas) +
                                   QStringLiteral("\nFelkod: ") + QString::number(Fel::SokvagSaknas));
        return;
    }
    fillista_mapp = mapp;
    fillista = volymfiler_i(mapp);
    // When counts are added up over several lists the ticks are left alone, so that one choice of
    // fields holds for the whole sum.
    if (chknollställ->isChecked())
        setup_visalista();
}

// Starts a recount through the timer instead of directly, so that the cleared lists can be drawn
// first. The folder is read again, which picks up files added or removed since the list was
// chosen.
void frmstatistik::Command1_Click()
{
    listview_allmänt->clear();
    listview_kategorier->clear();
    fillista = volymfiler_i(fillista_mapp);
    app().avbryt_begärt = false;
    Timer1->start(100);
}

// Just raises the flag. The running count or html build sees it at its next progress callback.
void frmstatistik::Command7_Click() { app().avbryt_begärt = true; }

// Calls must come in pairs: the override cursor is a stack, so a missing upptagen(false) leaves
// the wait cursor on. Each way out of a job has to reach it.
void frmstatistik::upptagen(bool på, int maximum)
{
    // Events are processed during the work, so the controls that would start another job, change
    // the list or hide the window are switched off.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, cmdhtml[0], cmdhtml[1], cmdhelp, Frame3})
        w->setEnabled(!på);
    ProgressBar1->setVisible(på);
    Command7->setVisible(på);
    if (på) {
        // At least 1, because a range of 0 to 0 turns a QProgressBar into an endless busy bar.
        ProgressBar1->setRange(0, std::max(maximum, 1));
        ProgressBar1->setValue(0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else
        QApplication::restoreOverrideCursor();
}

QList<bool> frmstatistik::val(const QListWidget* lista) const
{
    QList<bool> ut;
    for (int i = 0; i < lista->count(); ++i)
        ut << (lista->item(i)->checkState() == Qt::Checked);
    return ut;
}

// Runs one counting pass and refreshes tables, diagram choice and status line. The views must be
// empty beforehand, since fyll_vyer appends. Called by Timer1 for a single list and directly by
// cmdköralla_Click for each list in turn.
void frmstatistik::cmdstatistik_Click()
{
    // The progress callback processes events, so Timer1 could fire in the middle of a pass; m_kör
    // turns such a second call away.
    if (fillista.isEmpty() || m_kör)
        return;
    m_kör = true;
    m_klocka = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    const QString klocka = m_klocka;
    const Filmlistdata& data = app().del<Filmlistdata>();
    Statistikpass pass;
    pass.mapp = fillista_mapp;
    pass.filer = fillista;
    // With a selection active the pass is given the selected rows as well as the files.
    pass.urvalsläge = data.chkurval != 0;
    pass.urvalsrader = data.fillista_urval;
    pass.värden = aktuella_kategorivärden();
    upptagen(true, pass.antal());
    // Without the tick räknare is left as it is and this pass adds to the earlier ones. The start
    // time is then left alone too.
    if (chknollställ->isChecked()) {
        m_start_ms = QDateTime::currentMSecsSinceEpoch();
        räknare.nollställ();
    }
    bool avbruten = false;
    m_avbruten = false;
    // The callback returns true to go on and false to stop. processEvents is what lets a click on
    // Command7 or Esc reach the flag tested right after it.
    const Vandringsresultat res = pass.kör(räknare, [this, &avbruten](qint32 klara, qint32) {
        ProgressBar1->setValue(klara);
        QCoreApplication::processEvents();
        if (!app().avbryt_begärt)
            return true;
        const ui::Svar svar = app().meddelanden().msgbox(
            QStringLiteral("Om du avbryter, kommer listorna att innehålla den information som programmet\r"
                           "hunnit med att samla in. Listorna kommer därför inte att vara korrekta.\r\r"
                           "Vill du avbryta sammanställning av statistik?"),
            ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Avbryta?"));
        // Cleared whatever the answer, or a "no" would bring the same question back at the next
        // step.
        app().avbryt_begärt = false;
        if (svar == ui::Svar::Ja) {
            avbruten = true;
            return false;
        }
        return true;
    });
    // Cancelling throws nothing away in räknare: the views are emptied here and fyll_vyer below
    // shows what was counted so far, as the question said.
    if (avbruten) {
        listview_allmänt->clear();
        listview_kategorier->clear();
    }
    // Kept as a member so that cmdköralla_Click can see the outcome after the call.
    m_avbruten = avbruten;
    upptagen(false);
    m_kör = false;
    lblstat_info->setText(QStringLiteral("Senast utfört kl.") + klocka + QStringLiteral(", i filmlistan ''") +
                          combofilmlista->currentText() + QStringLiteral("''."));
    // The diagram choice, then both lists.
    listdiagram->blockSignals(true);
    // Signals are blocked while the list is rebuilt, then setCurrentRow(0) runs with them on, so
    // the diagram is drawn once, from the new counts.
    listdiagram->clear();
    for (int i = 0; i < listsetup2->count(); ++i)
        if (listsetup2->item(i)->checkState() == Qt::Checked)
            listdiagram->addItem(listsetup2->item(i)->text());
    listdiagram->blockSignals(false);
    if (listdiagram->count() > 0)
        listdiagram->setCurrentRow(0);
    fyll_vyer();
    // Has the same value as at the start of the pass, since Frame3 is disabled in between, so
    // m_start_ms belongs to this pass. 1234 ms is shown as 1.234.
    if (chknollställ->isChecked())
        lbltid->setText(QStringLiteral("Tidsåtgång: ") +
                        QString::number((QDateTime::currentMSecsSinceEpoch() - m_start_ms) / 1000.0, 'f', 3) +
                        QStringLiteral(" sek."));
    // What could not be counted is named, not silently left out; "Kör alla"
    // names it once for all its film lists.
    if (m_köralla_problem) {
        *m_köralla_problem << ofullständiga_rader(res, räknare.okänd_bandtid, combofilmlista->currentText());
        // räknare lives on into the next pass of the same run, so names already reported are
        // removed or they would be reported again.
        räknare.okänd_bandtid.clear();
        return;
    }
    const ui::Listtext problem = ofullständiga_volymer(res, räknare.okänd_bandtid);
    räknare.okänd_bandtid.clear();
    if (!problem.isEmpty())
        app().meddelanden().msgbox(problem, ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Statistik"));
}

// Appends rows for the ticked fields to both lists and clears nothing, so the caller must have
// emptied them. Works from räknare alone and can be called without a new count, as
// cmdköralla_Click does after a cancel.
void frmstatistik::fyll_vyer()
{
    std::array<bool, k_allmänna_rader> v1{};
    std::array<bool, k_tabeller> v2{};
    const QList<bool> a = val(listsetup1), b = val(listsetup2);
    // The tick lists come from the widgets and the arrays have fixed sizes. A position without a
    // row counts as not ticked.
    for (int i = 0; i < k_allmänna_rader; ++i)
        v1[i] = i < a.size() && a[i];
    for (int i = 0; i < k_tabeller; ++i)
        v2[i] = i < b.size() && b[i];
    auto fyll = [](QTreeWidget* vy, const QList<Rad>& rader) {
        for (const Rad& r : rader)
            vy->addTopLevelItem(new QTreeWidgetItem(QStringList{r.etikett, r.värde, r.procent}));
        for (int k = 0; k < 3; ++k)
            vy->resizeColumnToContents(k);
    };
    // The last argument is true for a single count and for the last list of "Kör alla", and false
    // for the lists before it, where köralla_tag is still set.
    fyll(listview_allmänt, allmänna_rader(räknare, v1, fälttitel(4), köralla_tag.isEmpty()));
    fyll(listview_kategorier,
         kategorirader(räknare, v2, tabelltitlar(), aktuella_kategorivärden(), app().inställningar.nummerbetyg));
}

// Counts all film lists into one sum by running the ordinary pass once per list. The counters are
// zeroed once here, and m_köralla_problem gathers the problems so that no pass stops the run with
// a message of its own.
void frmstatistik::cmdköralla_Click()
{
    // Must be off before the loop: otherwise each pass would zero the counters, and each list
    // would load its own saved ticks.
    chknollställ->setChecked(false);
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    räknare.nollställ();
    köralla_tag = QStringLiteral("1");
    // Its being set is what tells cmdstatistik_Click to collect problems instead of showing them.
    m_köralla_problem.emplace();
    const int n = combofilmlista->count();
    QString avbruten_i;
    int klara = 0;
    for (int i = 0; i < n; ++i) {
        combofilmlista->setCurrentIndex(i);
        const QString namn = combofilmlista->currentText();
        // A film list whose folder has gone is named at the end; its pass
        // would count the list before it again.
        if (!QFileInfo(filmlistor::filmlistmapp(namn)).isDir()) {
            *m_köralla_problem << Fel::felrad(namn, Fel::SokvagSaknas, Fel::standardtext(Fel::SokvagSaknas));
            ++klara;
            continue;
        }
        combofilmlista_Click();
        listview_allmänt->clear();
        listview_kategorier->clear();
        app().avbryt_begärt = false;
        // Cleared before the last pass, not after it, because fyll_vyer reads it during the pass.
        if (i == n - 1)
            köralla_tag.clear();
        cmdstatistik_Click();
        // Counts lists dealt with, including missing ones and the one cancelled. With three lists
        // and a cancel in the second, klara ends as 2.
        ++klara;
        // A confirmed cancel ends the whole run, not only this film list.
        if (m_avbruten) {
            avbruten_i = namn;
            break;
        }
    }
    // If the cancel came in the last list the tag was already empty and the views are right;
    // otherwise the rows were made with the tag set and are built again.
    if (!avbruten_i.isEmpty() && !köralla_tag.isEmpty()) {
        // The views show the totals so far as a last pass would.
        köralla_tag.clear();
        listview_allmänt->clear();
        listview_kategorier->clear();
        fyll_vyer();
    }
    köralla_tag.clear();
    // Copied before the reset, which destroys the list. The reset also returns cmdstatistik_Click
    // to showing its own messages.
    const QStringList problem = *m_köralla_problem;
    m_köralla_problem.reset();
    lblstat_info->setText(köralla_statusrad(m_klocka, n, avbruten_i, klara));
    // Ends up ticked whatever it was before the run, so the next count starts from zero.
    chknollställ->setChecked(true);
    lbltid->setText(QStringLiteral("Tidsåtgång: ") +
                    QString::number((QDateTime::currentMSecsSinceEpoch() - start) / 1000.0, 'f', 3) + QStringLiteral(" sek."));
    if (const ui::Listtext text = ofullständiga_volymer(problem); !text.isEmpty())
        app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Statistik"));
}

// Rebuilds both field lists with everything ticked. The order of the rows matters: a row's number
// is the index used by fyll_vyer, by the saved choice and by listdiagram_Click.
void frmstatistik::setup_visalista_fyll_lista()
{
    listsetup1->clear();
    listsetup2->clear();
    for (const QString& t : allmänna_valtexter(fälttitel(4)))
        listsetup1->addItem(t);
    for (const QString& t : tabelltitlar())
        listsetup2->addItem(t);
    markera(listsetup1, true);
    markera(listsetup2, true);
}

// Each film list has its own file of ticks, in its own folder. The parts are joined without a
// separator, so one of them has to supply it.
QString frmstatistik::listvalsökväg() const
{
    return filmlistor::filmlistmapp(combofilmlista->currentText()) + k_listvalfil;
}

// Loads the ticks saved for the chosen film list, or ticks everything when läs_listval returns
// false.
void frmstatistik::setup_visalista()
{
    // The present ticks go in as starting values, which also gives a and b the lengths of the two
    // lists. The loops below index rows by those lengths, so reading must not make them longer.
    QList<bool> a = val(listsetup1), b = val(listsetup2);
    if (!läs_listval(listvalsökväg(), a, b)) {
        setup_visalista_fyll_lista();
        return;
    }
    for (int i = 0; i < a.size(); ++i)
        listsetup1->item(i)->setCheckState(a[i] ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < b.size(); ++i)
        listsetup2->item(i)->setCheckState(b[i] ? Qt::Checked : Qt::Unchecked);
}

// Saves the ticks for the film list shown in the box. The backup copy and the confirmation come
// after a successful write; a failure shows the error and leaves the method.
void frmstatistik::cmd_savelistval_Click()
{
    const QString sökväg = listvalsökväg();
    try {
        skriv_listval(sökväg, val(listsetup1), val(listsetup2));
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då statistik-inställningarna skulle sparas."),
                                    QStringLiteral("Statistik, spara listval"));
        return;
    }
    Module1::kopiera_till_backup(sökväg);
    app().meddelanden().msgbox(QStringLiteral("Inställningarna sparade för \"") + combofilmlista->currentText() +
                               QStringLiteral("\"!"));
}

// Filled by position, so the order here must follow the order of the fields in
// Utdatainställningar.
Utdatainställningar frmstatistik::utdatainställningar() const
{
    return {txtsökväg_textfil->text(), txtfilnamn_text->text(), chkstart_txt->isChecked(),
            txtsökväg_html->text(),    txtfilnamn_html->text(), chkstart_html->isChecked()};
}

void frmstatistik::stat_setup_open()
{
    // Starts from what the fields already hold, so a value that the reading leaves untouched keeps
    // its default, such as statistik.txt.
    Utdatainställningar u = utdatainställningar();
    läs_utdatainställningar(u, app().programmapp + k_utdatafil);
    txtsökväg_textfil->setText(u.mapp_text);
    txtfilnamn_text->setText(u.filnamn_text);
    chkstart_txt->setChecked(u.start_text);
    txtsökväg_html->setText(u.mapp_html);
    txtfilnamn_html->setText(u.filnamn_html);
    chkstart_html->setChecked(u.start_html);
}

// Lets a Fel from the writing pass to the caller, and the backup copy is then not made.
void frmstatistik::stat_setup_save()
{
    const QString sökväg = app().programmapp + k_utdatafil;
    skriv_utdatainställningar(utdatainställningar(), sökväg);
    Module1::kopiera_till_backup(sökväg);
}

// Reads the rows back as shown, so an export holds what the user sees, with the fields and the
// sums of the last count, even if ticks have been changed since.
QList<Rad> frmstatistik::rader(const QTreeWidget* vy) const
{
    QList<Rad> ut;
    for (int i = 0; i < vy->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = vy->topLevelItem(i);
        ut.append({it->text(0), it->text(1), it->text(2)});
    }
    return ut;
}

namespace {

QString urvalstext()
{
    const Filmlistdata& d = app().del<Filmlistdata>();
    return d.chkurval != 0 ? d.lblurval : QString();
}

// Warns when the given folder is missing but still returns a path, so the caller goes on and
// writes to the replacement folder.
QString sökväg_med_varning(const QString& mapp, const QString& namn, const QString& standard)
{
    bool saknas = false;
    const QString s = utdatasökväg(mapp, namn, standard, &saknas);
    if (saknas)
        app().meddelanden().msgbox(QStringLiteral("Angiven mapp saknas. Filen sparas i programmets mapp."),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
    return s;
}

} // namespace

// Saves the output settings first and writes no statistics if that fails. The backup copy and the
// opening of the file need a finished file, so they come after the write.
void frmstatistik::Command3_Click()
{
    try {
        stat_setup_save();
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då inställningarna skulle sparas."),
                                    QStringLiteral("Statistik, text"));
        return;
    }
    const QString sökväg =
        sökväg_med_varning(txtsökväg_textfil->text(), txtfilnamn_text->text(), QStringLiteral("statistik.txt"));
    try {
        textfil::skriv_rader(sökväg, textrader(lblstat_info->text(),
                                               app().del<Filmlistdata>().chkurval != 0 ? urvalstext() : QString(),
                                               rader(listview_allmänt), rader(listview_kategorier)));
    } catch (const Fel& fel) {
        app().meddelanden().msgbox(QStringLiteral("Ett fel uppstod: ") + fel.beskrivning + QStringLiteral("\nFelkod: ") +
                                       QString::number(fel.nummer),
                                   ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
        return;
    }
    Module1::kopiera_till_backup(sökväg);
    if (chkstart_txt->isChecked())
        openfile::öppna_fil(sökväg, this);
}

// Index 0 saves the page and may open it; index 1 saves it and offers to print it.
void frmstatistik::cmdhtml_Click(int index)
{
    // The rows are taken before any events are processed, so the page is built from one fixed set
    // of rows.
    const QList<Rad> allmänt = rader(listview_allmänt), kategorier = rader(listview_kategorier);
    app().avbryt_begärt = false;
    upptagen(true, int(allmänt.size()));
    const QString sökväg =
        sökväg_med_varning(txtsökväg_html->text(), txtfilnamn_html->text(), QStringLiteral("statistik.html"));
    QCoreApplication::processEvents();
    const bool urval = app().del<Filmlistdata>().chkurval != 0;
    // The document is built whole, then written in one replacement: a failed
    // write leaves no half file to open or print.
    const std::optional<QStringList> html = htmlrader(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
                                       lblstat_info->text(), urval ? urvalstext() : QString(), allmänt, kategorier,
                                       [this](int i, int antal, bool) {
                                           ProgressBar1->setMaximum(std::max(antal, 1));
                                           ProgressBar1->setValue(i);
                                           QCoreApplication::processEvents();
                                           // Here true means stop, the opposite of the counting
                                           // callback in cmdstatistik_Click.
                                           return app().avbryt_begärt;
                                       });
    if (!html) {
        // Cancelled: no page is written, an earlier one stays, nothing opens.
        upptagen(false);
        app().avbryt_begärt = false;
        app().meddelanden().msgbox(html_avbruten(sökväg, index == 1), ui::Knappar::OK, ui::Ikon::Information,
                                   QStringLiteral("Statistik"));
        return;
    }
    // On a failed write the controls and the cursor are restored before the error box opens, so
    // the user does not meet it under a wait cursor. Nothing is then copied, opened or printed.
    bool skrivet = true;
    try {
        textfil::skriv_rader(sökväg, *html);
    } catch (const Fel& fel) {
        skrivet = false;
        upptagen(false);
        app().avbryt_begärt = false;
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Statistik, html"));
    }
    if (!skrivet)
        return;
    Module1::kopiera_till_backup(sökväg);
    upptagen(false);
    app().avbryt_begärt = false;
    // The page is already saved at this point, so answering no to the printing still leaves the
    // file. chkstart_html has no effect when printing.
    if (index == 1) {
        if (app().meddelanden().msgbox(QStringLiteral("Vill du skriva ut nu?"), ui::Knappar::JaNej, ui::Ikon::Fråga,
                                       QStringLiteral("Utskrift")) != ui::Svar::Ja)
            return;
        if (const std::optional<Fel> fel = openfile::skriv_ut_fil(sökväg, this).fel)
            Module1::visa_felmeddelande(*fel, QStringLiteral("Ett fel uppstod!"), QStringLiteral("Statistik, html"));
    } else if (chkstart_html->isChecked())
        openfile::öppna_fil(sökväg, this);
}

// Index 0 fills the folder field for text and index 1 the one for html. An empty result leaves the
// field alone.
void frmstatistik::cmdmapp_Click(int index)
{
    // A folder the settings file cannot hold is refused and the field stays.
    const auto mapp = openfile::välj_mapp_att_spara(QStringLiteral("Välj Mapp"), namnregler::Lagring::Rad);
    if (!mapp)
        return;
    (index == 0 ? txtsökväg_textfil : txtsökväg_html)->setText(*mapp);
    Form_Activate();
}

// ---- Diagrams ----

void frmstatistik::listdiagram_Click()
{
    // Emptied first, so that without a current row no rows from an earlier table remain.
    diagramrader.clear();
    const QListWidgetItem* vald = listdiagram->currentItem();
    if (!vald)
        return;
    // listdiagram holds just the tables that were ticked at the count, so its row number is not
    // the table number. With tables 0, 2 and 5 ticked, row 1 is table 2. The title is looked up in
    // the full list instead, where the first match gives the number.
    int p = 0;
    for (int i = 0; i < listsetup2->count(); ++i)
        if (listsetup2->item(i)->text() == vald->text()) {
            p = i;
            break;
        }
    diagramrader = statistik::diagramrader(räknare, p, aktuella_kategorivärden(), chkejangett->isChecked(),
                                           app().inställningar.nummerbetyg);
    cmddiagram_Click();
}

namespace {

// Percent goes before orientation, so a tick left in the disabled orientation box has no effect.
Diagramläge läge_av(const std::array<QRadioButton*, 2>& typ, const QCheckBox* liggande)
{
    if (typ[1]->isChecked())
        return Diagramläge::Procent;
    return liggande->isChecked() ? Diagramläge::Liggande : Diagramläge::Stående;
}

} // namespace

// Redraws from the rows already in diagramrader without touching the counters, which is enough
// when just the type or the orientation changes. With no rows the label is left blank and the view
// is drawn empty.
void frmstatistik::cmddiagram_Click()
{
    lblhögsta->clear();
    if (!diagramrader.isEmpty())
        lblhögsta->setText(QStringLiteral("Högsta antal: ") + taltext(högsta_värde(diagramrader), QLocale::c()));
    picdiagram->rita(diagramrader, läge_av(optdiagramtyp, chkliggande));
}

// Lays the large view over the whole window and draws the same rows in the same mode as the small
// one. It is raised because it shares the dialog with the other widgets and has to cover them.
void frmstatistik::maximera_diagram()
{
    picdiagram2->setGeometry(0, 0, width(), height());
    picdiagram2->show();
    picdiagram2->raise();
    if (!diagramrader.isEmpty())
        lblhögsta->setText(QStringLiteral("Högsta värde: ") + taltext(högsta_värde(diagramrader), QLocale::c()));
    picdiagram2->rita(diagramrader, läge_av(optdiagramtyp, chkliggande));
}

// Hides the view directly as well as restoring the window, so it does not depend on a resize event
// arriving.
void frmstatistik::picdiagram2_Click()
{
    setWindowState(windowState() & ~Qt::WindowMaximized);
    picdiagram2->hide();
}
