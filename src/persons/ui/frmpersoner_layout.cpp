// The person window's controls, menus and toolbars.
#include "frmpersoner.h"

#include "core/ui/bildruta.h"
#include "core/ui/enradsfalt.h"
#include "core/ui/ikoner.h"
#include "platform/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

// Makes a framed button with a picture and no text, so the tip is the only wording the user gets.
// The parent owns the button; callers keep a plain pointer and do not delete it.
QToolButton* bildknapp(QWidget* förälder, const QIcon& ikon, const QString& tips)
{
    auto* b = new QToolButton(förälder);
    b->setIcon(ikon);
    b->setToolTip(tips);
    b->setAutoRaise(false);
    return b;
}

} // namespace

// Creates the widgets, puts them in layouts and connects most of their signals last. It has to run
// before bygg_menyer, which hangs the menu bar on the layout made here.
void frmpersoner::bygg_kontroller()
{
    QStyle* s = style();

    // Top bar: the person toolbar, then the list toolbar and the chooser at the right.
    Toolbar1 = new QToolBar(this);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The buttons 1 to 14 in order, each with its tip, its picture and what it
    // runs; a row without a tip is a line.
    const QIcon bild = frmikoner::bild(QStringLiteral("visabild2"));
    // Each row holds its own icon and function, and the tips are UTF-8 text. The order of the rows
    // decides both the place on the toolbar and the index in Toolbar1_knappar, so a row put in the
    // middle renumbers those after it.
    const struct { const char* tips; QIcon ikon; std::function<void()> klick; } knappar[] = {
        {"Lägg till person", frmikoner::bild(QStringLiteral("imgperson")), [this] { mnunyperson_Click(); }},
        {"Ta bort person", s->standardIcon(QStyle::SP_TrashIcon), [this] { mnuraderapers_Click(); }},
        {"Spara personinfo", s->standardIcon(QStyle::SP_DialogSaveButton), [this] { mnusave_Click(); }},
        {nullptr, {}, {}},
        {"Ladda in bild 1", bild, [this] { mnuhämtabild_Click(0); }},
        {"Ladda in bild 2", bild, [this] { mnuhämtabild_Click(1); }},
        {"Ladda in bild 3", bild, [this] { mnuhämtabild_Click(2); }},
        {"Bildegenskaper", s->standardIcon(QStyle::SP_FileDialogDetailedView), [this] { mnuhämtabild_Click(4); }},
        {nullptr, {}, {}},
        {"Uppdatera personlista", s->standardIcon(QStyle::SP_BrowserReload), [this] { mnuupdatelista_Click(); }},
        {"Visa/Bläddra bilder...", frmikoner::bild(QStringLiteral("bildbläddra")),
         [this] { mnubläddrabilder_Click(); }},
        {"Meritlista", frmikoner::bild(QStringLiteral("filmremsa")), [this] { mnusökmeritlista_Click(); }},
        {"Importera namn från filmlistan", frmikoner::bild(QStringLiteral("personlista")),
         [this] { mnu_namnimport_Click(); }},
        {"Sök på Internet", frmikoner::bild(QStringLiteral("imdb")), [this] { imdb_meny(); }},
    };
    // Toolbar1_knappar counts from 1, hence i + 1: row 0 becomes button 1 and row 13 button 14.
    // The lines use up numbers too, here 4 and 9, so the first picture button is number 5.
    for (size_t i = 0; i < std::size(knappar); ++i) {
        if (!knappar[i].tips) {
            Toolbar1_knappar[i + 1] = Toolbar1->addSeparator();
            continue;
        }
        QAction* a = Toolbar1->addAction(knappar[i].ikon, QString());
        a->setToolTip(QString::fromUtf8(knappar[i].tips));
        // connect keeps its own copy of the function, so it outlives the local table. Rows without
        // a function never get here, because they have no tip and were skipped above.
        connect(a, &QAction::triggered, this, knappar[i].klick);
        Toolbar1_knappar[i + 1] = a;
    }
    Toolbar2 = new QToolBar(this);
    Toolbar2->setIconSize(QSize(16, 16));
    // These two also count from 1. Their signals are connected further down, with the other
    // events.
    Toolbar2_knappar[1] = Toolbar2->addAction(s->standardIcon(QStyle::SP_FileDialogNewFolder), QString());
    Toolbar2_knappar[1]->setToolTip(QStringLiteral("Lägg till personlista"));
    Toolbar2_knappar[2] = Toolbar2->addAction(s->standardIcon(QStyle::SP_DialogDiscardButton), QString());
    Toolbar2_knappar[2]->setToolTip(QStringLiteral("Ta bort personlista"));
    combopersonlista = new QComboBox(this);
    combopersonlista->setObjectName(QStringLiteral("combopersonlista"));
    combopersonlista->setMinimumWidth(130);

    // Left: quick find, the persons, the send panel, stepping.
    txtpersonfält = new QLineEdit(this);
    txtpersonfält->setMaxLength(250);
    txtpersonfält->setToolTip(QStringLiteral("Skriv för att söka, Enter för att lägga till"));
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({QStringLiteral("nummer"), QStringLiteral("namn")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one row and use that height for all, which keeps long lists quick. It
    // holds only as long as every row really is equally high.
    ListView1->setUniformRowHeights(true);
    ListView1->header()->setStretchLastSection(true);
    // The number column is hidden, not removed. Code that reads or fills a row must still count
    // nummer as column 0 and namn as column 1.
    ListView1->setColumnHidden(0, true);
    chkskickanamn = new QCheckBox(QStringLiteral("Skicka namn till Filmfönstret"), this);
    // The check box starts hidden and disabled, and the rest of the send panel is hidden just
    // below. Hidden widgets take no room in the layout, so the person list gets the height until
    // the panel is shown.
    chkskickanamn->hide();
    chkskickanamn->setEnabled(false);
    txtskickanamn = new QPlainTextEdit(this);
    txtskickanamn->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtskickanamn->setFixedHeight(twips::till_pixlar(900));
    cmdläggtillnamn = new QPushButton(QStringLiteral("Lägg till markerad"), this);
    cmdtöm = new QPushButton(QStringLiteral("Töm"), this);
    cmdskickanamn = new QPushButton(QStringLiteral("Skicka dessa..."), this);
    // The element type is written out because the list mixes a text box and buttons, and the
    // compiler cannot find a common type for it by itself.
    for (QWidget* w : std::initializer_list<QWidget*>{txtskickanamn, cmdläggtillnamn, cmdtöm, cmdskickanamn})
        w->hide();
    // Mind the numbers: Command16 is the step back and Command15 the step forward.
    Command16 = bildknapp(this, s->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Föregående person"));
    Command15 = bildknapp(this, s->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Nästa person"));
    chkautospara = new QCheckBox(QStringLiteral("Spara ändringar automatiskt"), this);

    // Right: three pictures, the fields, the tabs.
    for (int i = 0; i < 3; ++i) {
        auto* b = new Bildruta(this);
        b->setObjectName(QStringLiteral("picPersonbild%1").arg(i));
        b->kant = true;
        b->setCursor(Qt::PointingHandCursor);
        // There are 1440 twips to an inch, so the width of 1470 twips is 98 pixels at 96 dots per
        // inch. The size is fixed, so a picture box does not grow with its content.
        b->setFixedSize(twips::till_pixlar(1470), twips::till_pixlar(1840));
        b->setToolTip(QStringLiteral("Klicka för att hämta bild"));
        // Qt delivers drag and drop events only to a widget that accepts drops. The event filter
        // installed on each box further down then sees them before the box does.
        b->setAcceptDrops(true);
        picPersonbild[i] = b;
    }
    txtnamn = new QLineEdit(this);
    filnamnsfält(txtnamn);  // the person file's name, which the name rules judge
    txtalias = new QLineEdit(this);
    txtland = new QComboBox(this);
    txtland->setEditable(true);
    // A country typed by hand stays in the edit field; Enter does not add it to the choices in the
    // box.
    txtland->setInsertPolicy(QComboBox::NoInsert);
    txtepost = new QLineEdit(this);
    Command4 = bildknapp(this, s->standardIcon(QStyle::SP_CommandLink), QStringLiteral("Skicka epost"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setDocumentMode(true);
    // Created without a parent because addTab places the page in the tab widget, which then owns
    // it. The same goes for länksida and txtmeritlista.
    txtkommentarer = new QPlainTextEdit;
    SSTab1->addTab(txtkommentarer, QStringLiteral("Anteckningar"));
    auto* länksida = new QWidget;
    txtwww = new QLineEdit(länksida);
    listlänkar = new QListWidget(länksida);
    using F = frmpersoner;
    // Each row names a member pointer to fill and the member function its button runs. The first
    // row, for example, creates cmdlänkadd and connects it to cmdlänkadd_Click. The loop must come
    // before the layouts below, which use the five pointers.
    const struct { QToolButton* F::*knapp; QStyle::StandardPixmap bild; const char* tips; void (F::*klick)(); }
        länkrader[] = {
            {&F::cmdlänkadd, QStyle::SP_FileDialogNewFolder, "Lägg till länk", &F::cmdlänkadd_Click},
            {&F::cmdtabortlänk, QStyle::SP_DialogDiscardButton, "Ta bort markerad länk", &F::cmdtabortlänk_Click},
            {&F::cmdhämtalänk, QStyle::SP_DirOpenIcon, "Hämta fil...", &F::cmdhämtalänk_Click},
            {&F::cmdlänk_ändra, QStyle::SP_FileDialogContentsView, "Ändra markerad länk", &F::cmdlänk_ändra_Click},
            {&F::cmdöppnalänk, QStyle::SP_ArrowRight, "Öppna länken", &F::cmdöppnalänk_Click},
        };
    for (const auto& k : länkrader) {
        this->*k.knapp = bildknapp(länksida, s->standardIcon(k.bild), QString::fromUtf8(k.tips));
        connect(this->*k.knapp, &QToolButton::clicked, this, k.klick);
    }
    auto* länkrad = new QHBoxLayout;
    länkrad->addWidget(txtwww, 1);
    länkrad->addWidget(cmdlänkadd);
    länkrad->addWidget(cmdhämtalänk);
    auto* länkknappar = new QVBoxLayout;
    länkknappar->addWidget(cmdöppnalänk);
    länkknappar->addWidget(cmdlänk_ändra);
    länkknappar->addWidget(cmdtabortlänk);
    länkknappar->addStretch();
    auto* länklista = new QHBoxLayout;
    länklista->addWidget(listlänkar, 1);
    länklista->addLayout(länkknappar);
    auto* länkar = new QVBoxLayout(länksida);
    länkar->setContentsMargins(4, 4, 4, 4);
    länkar->addLayout(länkrad);
    länkar->addLayout(länklista, 1);
    SSTab1->addTab(länksida, QStringLiteral("Länkar"));
    txtmeritlista = new QPlainTextEdit;
    txtmeritlista->setReadOnly(true);
    {
        // Gives the read-only text the colours of a button, so it does not look like a field to
        // type in. Background and text are changed as a pair, so the text stays readable in a dark
        // theme too.
        QPalette p = txtmeritlista->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        p.setColor(QPalette::Text, p.color(QPalette::ButtonText));
        txtmeritlista->setPalette(p);
    }
    SSTab1->addTab(txtmeritlista, QStringLiteral("Meriter"));

    Timer1 = new QTimer(this);
    // Only the interval, one second, is set here; the timer is not started by this function.
    Timer1->setInterval(1000);

    // Layout.
    auto* toppen = new QHBoxLayout;
    toppen->setSpacing(2);
    toppen->addWidget(Toolbar1);
    toppen->addStretch();
    toppen->addWidget(Toolbar2);
    toppen->addWidget(combopersonlista);

    auto* stegrad = new QHBoxLayout;
    stegrad->addWidget(Command16);
    stegrad->addWidget(Command15);
    stegrad->addStretch();
    auto* skickaknappar = new QHBoxLayout;
    skickaknappar->addWidget(cmdläggtillnamn);
    skickaknappar->addWidget(cmdtöm);
    auto* vänster = new QVBoxLayout;
    vänster->addWidget(txtpersonfält);
    vänster->addWidget(ListView1, 1);
    vänster->addWidget(txtskickanamn);
    vänster->addLayout(skickaknappar);
    vänster->addWidget(cmdskickanamn);
    vänster->addLayout(stegrad);

    auto* bilder = new QHBoxLayout;
    bilder->setSpacing(6);
    for (Bildruta* b : picPersonbild)
        bilder->addWidget(b);
    bilder->addStretch();
    auto* fält = new QGridLayout;
    fält->addWidget(new QLabel(QStringLiteral("Namn"), this), 0, 0);
    // The upper fields span columns 1 and 2. The e-mail field keeps to column 1 and leaves column
    // 2 for its button, so the right edges still line up.
    fält->addWidget(txtnamn, 0, 1, 1, 2);
    fält->addWidget(new QLabel(QStringLiteral("Alias"), this), 1, 0);
    fält->addWidget(txtalias, 1, 1, 1, 2);
    fält->addWidget(new QLabel(QStringLiteral("Land"), this), 2, 0);
    fält->addWidget(txtland, 2, 1, 1, 2);
    fält->addWidget(new QLabel(QStringLiteral("E-post"), this), 3, 0);
    fält->addWidget(txtepost, 3, 1);
    fält->addWidget(Command4, 3, 2);
    fält->setColumnStretch(1, 1);
    auto* höger = new QVBoxLayout;
    höger->addLayout(bilder);
    höger->addLayout(fält);
    höger->addWidget(SSTab1, 1);
    höger->addWidget(chkautospara);

    auto* mitten = new QHBoxLayout;
    // Spare width is shared 4 to 5 between the person list and the person's details.
    mitten->addLayout(vänster, 4);
    mitten->addLayout(höger, 5);
    // Setting the layout on the window itself is what makes layout() return something in
    // bygg_menyer.
    auto* allt = new QVBoxLayout(this);
    allt->setContentsMargins(6, 2, 6, 6);
    allt->addLayout(toppen);
    allt->addLayout(mitten, 1);

    // Events.
    connect(combopersonlista, &QComboBox::currentIndexChanged, this, [this] { combopersonlista_Click(); });
    connect(Toolbar2_knappar[1], &QAction::triggered, this, &frmpersoner::mnunypersonlista_Click);
    connect(Toolbar2_knappar[2], &QAction::triggered, this, &frmpersoner::mnuraderapersonlista_Click);

    connect(txtpersonfält, &QLineEdit::textChanged, this, [this] { txtpersonfält_Change(); });
    txtpersonfält->installEventFilter(this);
    // Mouse events in a list arrive at its viewport and key events at the list itself, so the
    // filter is needed on both. listlänkar below gets the same pair.
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);
    // itemClicked comes from the mouse only. Moving in the list with the arrow keys or setting the
    // current row from code does not run ListView1_Click this way.
    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
    connect(Command15, &QToolButton::clicked, this, &frmpersoner::Command15_Click);
    connect(Command16, &QToolButton::clicked, this, &frmpersoner::Command16_Click);
    connect(chkskickanamn, &QCheckBox::clicked, this, &frmpersoner::chkskickanamn_Click);
    connect(cmdläggtillnamn, &QPushButton::clicked, this, &frmpersoner::cmdläggtillnamn_Click);
    connect(cmdtöm, &QPushButton::clicked, this, &frmpersoner::cmdtöm_Click);
    connect(cmdskickanamn, &QPushButton::clicked, this, &frmpersoner::cmdskickanamn_Click);

    // The name is a file's name: the name rules refuse a line break in it. The
    // other lines take one as a space.
    for (QLineEdit* f : {txtalias, txtepost, txtwww})
        enradsfält(f);
    enradsfält(txtland);
    // f is captured by value, since the loop variable is gone when the signal arrives. textChanged
    // fires for setText as well as for typing, so filling the fields from code also reaches
    // fält_ändrat.
    for (QLineEdit* f : {txtnamn, txtalias, txtepost}) {
        connect(f, &QLineEdit::textChanged, this, [this, f] { fält_ändrat(f); });
        f->installEventFilter(this);
    }
    // The combo box has an inner line edit only because it was made editable above; otherwise
    // lineEdit() would be null. That edit reports both typed text and a country chosen from the
    // list.
    connect(txtland->lineEdit(), &QLineEdit::textChanged, this, [this] { fält_ändrat(txtland->lineEdit()); });
    txtland->lineEdit()->installEventFilter(this);
    // Any change of the text marks the person as changed, also one made by code. Code that loads a
    // person's notes must therefore clear person_ändrad after filling the box, or block its
    // signals.
    connect(txtkommentarer, &QPlainTextEdit::textChanged, this, [this] { person_ändrad = 1; });
    txtkommentarer->installEventFilter(this);
    txtmeritlista->installEventFilter(this);
    for (int i = 0; i < 3; ++i) {
        // The mouse button is dropped, so picPersonbild_MouseDown cannot tell left from right. It
        // gets the number of the box, 0 to 2, and the modifier keys.
        connect(picPersonbild[i], &Bildruta::musnedtryck, this,
                [this, i](Qt::MouseButton, Qt::KeyboardModifiers m) { picPersonbild_MouseDown(i, m); });
        picPersonbild[i]->installEventFilter(this);
    }
    // Runs on every change, so pasted text is handled in the same way as typed text.
    connect(txtwww, &QLineEdit::textChanged, this, [this] { ersätt_citattecken(txtwww); });
    txtwww->installEventFilter(this);
    connect(listlänkar, &QListWidget::itemDoubleClicked, this, [this] { cmdöppnalänk_Click(); });
    listlänkar->installEventFilter(this);
    listlänkar->viewport()->installEventFilter(this);
    connect(Command4, &QToolButton::clicked, this, &frmpersoner::Command4_Click);
    connect(Timer1, &QTimer::timeout, this, &frmpersoner::Timer1_Timer);
}

// Builds the menu bar, the two pop-up menus and finally the window size. Every action is made by
// lägg and its signal is connected at the call.
void frmpersoner::bygg_menyer()
{
    meny = new QMenuBar(this);
    // Needs the layout from bygg_kontroller, as layout() is null without one. The layout then
    // reserves room for the bar above the contents.
    layout()->setMenuBar(meny);
    // Creates an action and files it in m_meny under its object name, so it can be found by that
    // name later. A name should be used once only, because it is the key. The caller connects the
    // returned action.
    auto lägg = [this](QMenu* m, const char* namn, const QString& text, const QKeySequence& tangent = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromUtf8(namn));
        if (!tangent.isEmpty()) {
            a->setShortcut(tangent);
            // The key works wherever the focus is in the window, not just when the menu is open.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        m_meny.insert(QString::fromUtf8(namn), a);
        return a;
    };
    QMenu* arkiv = meny->addMenu(QStringLiteral("&Arkiv"));
    connect(lägg(arkiv, "mnunyperson", QStringLiteral("Ny person")), &QAction::triggered, this, &frmpersoner::mnunyperson_Click);
    connect(lägg(arkiv, "mnusave", QStringLiteral("Spara person"), QKeySequence(Qt::Key_F2)), &QAction::triggered, this,
            [this] { mnusave_Click(); });
    // Del in the list deletes through the list's own key handling; the menu shows the key.
    QAction* radera = lägg(arkiv, "mnuraderapers", QStringLiteral("Ta bort person") + u'\t' + QStringLiteral("Del"));
    connect(radera, &QAction::triggered, this, &frmpersoner::mnuraderapers_Click);
    arkiv->addSeparator();
    connect(lägg(arkiv, "mnusparaskrivut", QStringLiteral("Spara/Skriv ut...")), &QAction::triggered, this,
            &frmpersoner::mnusparaskrivut_Click);
    connect(lägg(arkiv, "mnuupdatelista", QStringLiteral("Uppdatera listan"), QKeySequence(Qt::Key_F5)), &QAction::triggered,
            this, &frmpersoner::mnuupdatelista_Click);
    arkiv->addSeparator();
    // Goes through close(), so the window's close event is run just as for the button in the title
    // bar.
    connect(lägg(arkiv, "mnustäng", QStringLiteral("Stäng")), &QAction::triggered, this, [this] { close(); });

    QMenu* lista = meny->addMenu(QStringLiteral("&Personlista"));
    connect(lägg(lista, "mnunypersonlista", QStringLiteral("Lägg till personlista...")), &QAction::triggered, this,
            &frmpersoner::mnunypersonlista_Click);
    connect(lägg(lista, "mnuraderapersonlista", QStringLiteral("Ta bort personlista...")), &QAction::triggered, this,
            &frmpersoner::mnuraderapersonlista_Click);
    connect(lägg(lista, "mnubytnamnpersonlista", QStringLiteral("Byt namn på aktuell personlista...")), &QAction::triggered,
            this, &frmpersoner::mnubytnamnpersonlista_Click);
    lista->addSeparator();
    connect(lägg(lista, "mnuperslista_egenskaper", QStringLiteral("Egenskaper för personlista...")), &QAction::triggered,
            this, &frmpersoner::mnuperslista_egenskaper_Click);

    QMenu* funktioner = meny->addMenu(QStringLiteral("&Funktioner"));
    connect(lägg(funktioner, "mnu_namnimport", QStringLiteral("Importera namn från filmlistan...")), &QAction::triggered,
            this, &frmpersoner::mnu_namnimport_Click);
    connect(lägg(funktioner, "mnusökmeritlista", QStringLiteral("Sök \"meritlista\" för markerad person...")),
            &QAction::triggered, this, &frmpersoner::mnusökmeritlista_Click);
    connect(lägg(funktioner, "mnuimdb", QStringLiteral("Sök markerad person på Internet...")), &QAction::triggered, this,
            &frmpersoner::mnuimdb_Click);
    funktioner->addSeparator();
    connect(lägg(funktioner, "mnuraderameritlista", QStringLiteral("Töm meritlistan...")), &QAction::triggered, this,
            &frmpersoner::mnuraderameritlista_Click);
    connect(lägg(funktioner, "mnuredigerameritlista", QStringLiteral("Redigera meritlistan...")), &QAction::triggered, this,
            &frmpersoner::mnuredigerameritlista_Click);

    QMenu* visa = meny->addMenu(QStringLiteral("&Visa"));
    // An action group is exclusive by default: ticking one of the three choices clears the others.
    auto* grupp = new QActionGroup(this);
    const QString sortera[] = {QStringLiteral("Visa alla"), QStringLiteral("Visa endast personer med bilder"),
                               QStringLiteral("Visa endast personer utan bilder")};
    for (int i = 0; i < 3; ++i) {
        // The temporary UTF-8 text lives until the whole call is done, and lägg makes its own
        // strings from it. The names become mnusortera0 to mnusortera2.
        QAction* a = lägg(visa, QStringLiteral("mnusortera%1").arg(i).toUtf8().constData(), sortera[i]);
        a->setCheckable(true);
        // "Visa alla" is ticked from the start. setChecked does not emit triggered, so
        // mnusortera_Click is not run while the menu is built.
        a->setChecked(i == 0);
        grupp->addAction(a);
        m_sortera[i] = a;
        connect(a, &QAction::triggered, this, [this, i] { mnusortera_Click(i); });
    }
    visa->addSeparator();
    connect(lägg(visa, "mnubläddrabilder", QStringLiteral("Visa/Bläddra bilder...")), &QAction::triggered, this,
            &frmpersoner::mnubläddrabilder_Click);
    connect(lägg(visa, "mnuvisafilnamn", QStringLiteral("Visa filnamn i personlistan")), &QAction::triggered, this,
            &frmpersoner::mnuvisafilnamn_Click);

    QMenu* bilder = meny->addMenu(QStringLiteral("&Bilder"));
    // The text counts from 1 and the handler from 0: "Hämta bild #1..." calls
    // mnuhämtabild_Click(0).
    for (int i = 0; i < 3; ++i)
        connect(lägg(bilder, QStringLiteral("mnuhämtabild%1").arg(i).toUtf8().constData(),
                     QStringLiteral("Hämta bild #%1...").arg(i + 1)),
                &QAction::triggered, this, [this, i] { mnuhämtabild_Click(i); });
    bilder->addSeparator();
    // Index 4 asks the same handler for the picture properties, as the toolbar button does. The
    // indexes 0 to 2 are the three pictures.
    connect(lägg(bilder, "mnuhämtabild4", QStringLiteral("Bildegenskaper...")), &QAction::triggered, this,
            [this] { mnuhämtabild_Click(4); });

    QMenu* hjälp = meny->addMenu(QStringLiteral("&Hjälp"));
    connect(lägg(hjälp, "mnuhjälpa", QStringLiteral("Hjälp"), QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
            &frmpersoner::mnuhjälpa_Click);

    // The two pop-up menus, not in the menu bar.
    popmeny = new QMenu(this);
    // skicka and fält belong together row by row, and the loop counts to 7. A new entry needs a
    // row in both and a higher count. For i = 2 the action mnusend_manus calls mnusend_Click(18).
    static constexpr const char* skicka[] = {"mnusend_medverkande", "mnusend_regissör", "mnusend_manus",
                                             "mnusend_musik",       "mnusend_producent", "mnusend_historia",
                                             "mnusend_klippare"};
    static constexpr int fält[] = {16, 17, 18, 19, 40, 51, 52};
    for (int i = 0; i < 7; ++i) {
        const int f = fält[i];
        // The actions are created without text, so their wording has to be set before the menu is
        // of use. m_meny gives access to them by name.
        connect(lägg(popmeny, skicka[i], QString()), &QAction::triggered, this, [this, f] { mnusend_Click(f); });
    }
    mnuimdbmeny = new QMenu(this);
    connect(lägg(mnuimdbmeny, "mnuimdbfönster", QStringLiteral("Öppna ''Sök på Internet''-fönstret")), &QAction::triggered,
            this, &frmpersoner::mnuimdb_Click);
    mnuimdbmeny->addSeparator();
    // Kept in a member as well, since this entry is also created without text.
    m_imdb_person = lägg(mnuimdbmeny, "mnuimdb1", QString());
    connect(m_imdb_person, &QAction::triggered, this, &frmpersoner::mnuimdb1_Click);

    // The window's design size, 8280 by 7950 twips, or what its contents need.
    const QSize design(twips::till_pixlar(8280), twips::till_pixlar(7950));
    // Comes last because sizeHint must include the menu bar and all contents. expandedTo takes the
    // larger value in each direction. At 96 dots per inch the design is 552 by 530 pixels, so a
    // hint of 600 by 500 would give 600 by 530.
    setFixedSize(design.expandedTo(sizeHint()));
}
