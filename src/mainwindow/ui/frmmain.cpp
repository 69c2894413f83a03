#include "frmmain.h"
#include "settings/ui/inforuta_vy.h"
#include "core/ui/bildruta.h"
#include "frmstart.h"
#include "mainwindow/avslut.h"
#include "mainwindow/uppstart.h"

#include "core/app.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/ui/kommandoknapp.h"
#include "settings/kolumner.h"
#include "settings/programinstallningar.h"
#include "core/ui/fonster.h"
#include "core/ui/openfile.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/volymkommandon_ui.h"
#include "core/filmlistor.h"
#include "core/ui/filmlista_egenskaper.h"
#include "core/ui/frmfilmlista.h"
#include "settings/ui/kolumnvy.h"
#include "settings/ui/listutseende_ui.h"
#include "valuelists/datafalt.h"
#include "valuelists/ui/frmsetup_datafalt.h"
#include "valuelists/ui/frmsetup_listor.h"
#include "platform/meddelanden.h"
#include "platform/system.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenuBar>
#include <QLineEdit>
#include <QToolButton>
#include <QTableView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

namespace {

// Heights and places of the window's design, in twips.
constexpr double k_toolbar_höjd = 420;
constexpr double k_rad2_topp = 480;
constexpr double k_lista_topp_full = 840;
constexpr double k_lista_topp_halv = 480;
constexpr double k_toolbar2_bredd = 615;
constexpr double k_combo_bredd = 2415;
constexpr double k_combo_höjd = 315;
constexpr double k_söktext_bredd = 2175;
constexpr double k_söknästa_bredd = 375;
// The layout counts in the window's outer size; the client area below the menu
// bar is that size less the frame, title and menu bar (and the status bar below).
constexpr double k_ram_bredd = 120;
constexpr double k_ram_höjd = 1120;
constexpr double k_min_bredd = 6400;
constexpr double k_min_höjd = 5200;

Filmlistdata& lista_data() { return app().del<Filmlistdata>(); }

frmmain* g_fönstret = nullptr;

} // namespace

frmmain* frmmain::fönstret() { return g_fönstret; }

// The menu entries and toolbar keys that run a command of the registry
// (core/kommandon.h), in menu order. Each is enabled exactly while its command is
// registered: the part of the program that provides the window registers it.
const std::vector<Menykommando>& menykommandon()
{
    using namespace kommando;
    static const std::vector<Menykommando> lista = {
        {"mnuny", &ny_volym},
        {"mnuedit", &redigera_volym},
        {"mnuradera", &radera_volym},
        {"mnuexport", &visa_export},
        {"mnuexport_markerad", &skriv_ut_markerad_volym},
        {"mnuexport_textenkel", &visa_textexport},
        {"mnuexport_excel", &visa_kalkylbladsexport},
        {"mnubackup", &visa_säkerhetskopiering},
        {"mnubackup_zip", &visa_zip_säkerhetskopiering},
        {"mnuspecialimport", &visa_import},
        {"mnuhoppatillfilm", &hoppa_till_film},
        {"mnuhoppatillfilm_nästa", &hoppa_till_nästa_film},
        {"mnuledigtkassettnr", &visa_lediga_volymnummer},
        {"mnuutlånade_filmer", &visa_utlånade_volymer},
        {"mnudubletter", &visa_dubbletter, &visa_rapportfönster},
        {"mnusök", &visa_sökfönstret},
        {"mnupersoner", &visa_personfönstret},
        {"mnunotes", &visa_anteckningar},
        {"mnutaglines", &visa_sloganlistan, &visa_rapportfönster},
        {"mnufilmtips", &visa_filmtips},
        {"mnustatistik", &visa_statistik},
        {"mnusumma_filmlistor", &visa_sammanställning},
        {"mnuimdb", &visa_internetsökning},
        {"mnuvisabildlista", &visa_bildbläddraren},
        {"mnulånautkassett", &låna_ut_volym},
        {"mnuvisabilder", &visa_volymens_bilder},
        {"mnuvisabilderperson", &ladda_personbilder},
        {"mnuändrakassettnummer", &ändra_volymnummer},
        {"mnucopy_kassett", &kopiera_volym},
        {"mnucopy_kassett2", &flytta_volym},
        {"mnuklonakassett", &klona_volym},
        {"mnumarkerad_tabort", &radera_volym},
        {"mnuspecial", &visa_specialfönster},
        {"mnutips", &visa_dagens_tips},
        {"mnuuppdatera_version", &visa_versionskontroll},
        {"mnuom", &visa_om},
        {"mnuimdbfönster", &visa_internetsökning},
    };
    return lista;
}

// ---------------------------------------------------------------------------
// Construction

frmmain::frmmain(QWidget* parent) : QMainWindow(parent)
{
    g_fönstret = this;
    setObjectName(QStringLiteral("frmmain"));
    m_yta = new QWidget(this);
    m_yta->setObjectName(QStringLiteral("yta"));
    m_yta->installEventFilter(this);
    setCentralWidget(m_yta);
    bygg_kontroller();
    bygg_menyer();
    bygg_verktygsrader();
    koppla_kommandon();
    koppla_registrets_kommandon();
    koppla_skalets_kommandon();
    följ_sparade_sökningar();
    // Design size 12120 x 7185 twips, outer size.
    resize(twips::till_pixlar(inställningspost::k_designbredd) - 16,
           twips::till_pixlar(inställningspost::k_designhöjd) - 60);
    m_designminimum = QSize(twips::till_pixlar(k_min_bredd) - 16, twips::till_pixlar(k_min_höjd) - 60);
    setMinimumSize(m_designminimum);

    auto& d = lista_data();
    connect(&d, &Filmlistdata::statusrad_andrad, this, &frmmain::uppdatera_statusrad);
    connect(&d, &Filmlistdata::upptagen_andrad, this, &frmmain::sätt_upptagen);

    // The state this window shows: it follows the owners' signals, and the
    // connections end with the window.
    connect(&d, &Filmlistdata::bilder_andrade, this, [this](bool bilder) {
        if (auto* a = Toolbar1_knappar[18])
            a->setIcon(frmikoner::bild(bilder ? QStringLiteral("visabild2") : QStringLiteral("visabild")));
    });
    connect(&d, &Filmlistdata::filmlistmeny_andrad, this, [this](const QStringList& namn, int index) {
        const QSignalBlocker b(combofilmlista);
        combofilmlista->clear();
        combofilmlista->addItems(namn);
        combofilmlista->setCurrentIndex(index);
    });
    connect(&d, &Filmlistdata::filmlista_vald, this, [this](const QString& namn) { sätt_titel(namn); });
    connect(&app().del<Kolumnval>(), &Kolumnval::forinstallningar_andrade, this,
            [this](const QStringList& namn, int valt) {
                const QSignalBlocker b(combokolumnval);
                combokolumnval->clear();
                combokolumnval->addItems(namn);
                combokolumnval->setCurrentIndex(valt);
            });
    // The slogan list's menu entry is named by the slogan field's title.
    connect(&app().del<Datafalt>(), &Datafalt::titel_andrad, this, [this](int n) {
        if (QAction* a = m_meny.value(QStringLiteral("mnutaglines")); a && n == 54)
            a->setText(QStringLiteral("Visa alla ") + fälttitel(54));
    });
    Programinstallningar& p = programinställningar();
    connect(&p, &Programinstallningar::knapp_visas, this, [this](int nr, bool synlig) {
        if (nr >= 1 && nr <= 25)
            Toolbar1_knappar[nr]->setVisible(synlig);
    });
    connect(&p, &Programinstallningar::statuspaneler_andrade, this, [this](bool datum, bool tid) {
        panel[4]->setVisible(datum);
        panel[5]->setVisible(tid);
    });
    connect(&p, &Programinstallningar::listhojd_andrad, this, [this](int höjd) {
        for (QComboBox* c : {combofilmlista, combosortering, comboladda_sökning})
            Module2::sätt_listhöjd(c, höjd);
    });
    // The settings window lists the toolbar's buttons by their tool tips.
    app().kommandon().registrera(
        kommando::knapprad_tips,
        [this] {
            QStringList tips;
            for (int i = 1; i <= 25; ++i)
                tips << (Toolbar1_knappar[i]->isSeparator() ? QString() : Toolbar1_knappar[i]->toolTip());
            return tips;
        },
        this);
    app().kommandon().registrera(
        kommando::huvudfönstret, [this]() -> QWidget* { return isVisible() ? this : nullptr; }, this);
    Module2::registrera_inforuta(lblInfo, bildframe);
    connect(combofilmlista, &QComboBox::activated, this, [](int index) { filmlistor::välj_filmlista(index); });

    auto* klocka = new QTimer(this);
    connect(klocka, &QTimer::timeout, this, [this] {
        panel[4]->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        panel[5]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    });
    klocka->start(1000);
    panel[4]->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    panel[5]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

frmmain::~frmmain()
{
    // The information box and picture frame are this window's: forgotten with it.
    if (Module2::inforutan() == lblInfo)
        Module2::registrera_inforuta(nullptr, nullptr);
    if (g_fönstret == this)
        g_fönstret = nullptr;
}

void frmmain::bygg_kontroller()
{
    auto namnge = [](QObject* o, const char* namn) { o->setObjectName(QString::fromUtf8(namn)); };

    Toolbar1 = new QToolBar(m_yta);
    namnge(Toolbar1, "Toolbar1");
    Toolbar1->setIconSize(QSize(20, 20));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->installEventFilter(this);

    Toolbar2 = new QToolBar(m_yta);
    namnge(Toolbar2, "Toolbar2");
    Toolbar2->setOrientation(Qt::Vertical);
    Toolbar2->setIconSize(QSize(24, 24));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonIconOnly);

    combofilmlista = new QComboBox(m_yta);
    namnge(combofilmlista, "combofilmlista");
    combofilmlista->setToolTip(QStringLiteral("Växla filmlista"));
    comboladda_sökning = new QComboBox(m_yta);
    namnge(comboladda_sökning, "comboladda_sökning");
    comboladda_sökning->setToolTip(QStringLiteral("Sparade sökningar"));
    comboladda_sökning->hide();
    combokolumnval = new QComboBox(m_yta);
    namnge(combokolumnval, "combokolumnval");
    combokolumnval->setToolTip(QStringLiteral("Kolumninställningar"));
    combokolumnval->hide();
    // The main list with its quick search, progress bar, cancel button and sort
    // drop-down come from the list view; the main window places them. The view
    // itself stays hidden inside the window and is destroyed before its controls.
    Filmlistvy& vy = filmlistvy();
    vy.setParent(m_yta);
    vy.hide();
    filmlista2 = vy.filmlista2;
    filmlista2->setParent(m_yta);
    txtsök = vy.txtsök;
    txtsök->setParent(m_yta);
    cmdsöknästa = vy.cmdsöknästa;
    cmdsöknästa->setParent(m_yta);
    ProgressBar = vy.ProgressBar;
    ProgressBar->setParent(this);
    ProgressBar->hide();
    cmdavbryt = vy.cmdavbryt;
    cmdavbryt->setParent(m_yta);
    cmdavbryt->hide();
    combosortering = vy.combosortering;
    combosortering->setParent(m_yta);
    combosortering->hide();
    connect(&vy, &Filmlistvy::menyval_andrade, this, &frmmain::läs_menyval);

    // The information box and the picture frame come from the info-box part;
    // the main window places them and adds the "Personbilder" link and the size
    // handle to the frame.
    lblInfo = new Inforuta(m_yta);
    namnge(lblInfo, "lblInfo");
    lblInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblInfo->setPlainText(QStringLiteral("[ingen info laddad]"));
    lblInfo->installEventFilter(this);
    lblInfo->hide();

    bildframe = new Bildram(m_yta);
    namnge(bildframe, "bildframe");
    bildframe->setFrameShape(QFrame::NoFrame);
    if (bildframe->layout())
        bildframe->layout()->setEnabled(false);  // placed here, in twips
    for (int i = 0; i < 3; ++i) {
        bildpic[i] = bildframe->bildpic[i];
        bildpic[i]->setMinimumSize(0, 0);
        bildpic[i]->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        bildpic[i]->setCursor(Qt::PointingHandCursor);
    }
    lbllänkar = bildframe->lbllänkar;
    namnge(lbllänkar, "lbllänkar");
    lbllänkar->hide();
    cmdpersonbilder = new QLabel(QStringLiteral("<a href=\"#\">Personbilder</a>"), bildframe);
    namnge(cmdpersonbilder, "cmdpersonbilder");
    cmdpersonbilder->setCursor(Qt::PointingHandCursor);
    cmdpersonbilder->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    labelx = new QLabel(QString(QChar(0x2022)), bildframe);
    namnge(labelx, "labelx");
    labelx->setFont(QFont(QStringLiteral("Arial"), 14));
    labelx->setAlignment(Qt::AlignCenter);
    labelx->setToolTip(QStringLiteral("Högerklick = större, vänsterklick = mindre"));
    labelx->installEventFilter(this);
    bildframe->hide();

    persframe = new QFrame(m_yta);
    namnge(persframe, "persframe");
    list_personer = new QListWidget(persframe);
    namnge(list_personer, "list_personer");
    list_personer->setSortingEnabled(true);
    txtmerit = new QPlainTextEdit(persframe);
    namnge(txtmerit, "txtmerit");
    txtmerit->setReadOnly(true);
    pic_person = new QLabel(persframe);
    namnge(pic_person, "pic_person");
    pic_person->setFrameShape(QFrame::Box);
    pic_person->setAlignment(Qt::AlignCenter);
    persframe->hide();

    // Hidden controls.
    chkurval = new QCheckBox(QStringLiteral("Urval"), m_yta);
    namnge(chkurval, "chkurval");
    chkurval->setToolTip(QStringLiteral("Visa sökresultat"));
    chkurval->hide();
    framefilmlistainfo = new QFrame(m_yta);
    namnge(framefilmlistainfo, "framefilmlistainfo");
    framefilmlistainfo->hide();

    StatusBar1 = new QStatusBar(this);
    namnge(StatusBar1, "StatusBar1");
    setStatusBar(StatusBar1);
    StatusBar1->setSizeGripEnabled(true);
    const char* tips[] = {"", "Filminfo (klicka för att uppdatera)", "Aktuell sortering", "Sökresultat",
                          "Dagens datum", "Aktuell tid", ""};
    for (int i = 1; i <= 6; ++i) {
        panel[i] = new QLabel(StatusBar1);
        panel[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        panel[i]->setToolTip(QString::fromUtf8(tips[i]));
        panel[i]->setFrameShape(QFrame::StyledPanel);
        panel[i]->setFrameShadow(QFrame::Sunken);
        panel[i]->setContentsMargins(4, 0, 4, 0);
        panel[i]->installEventFilter(this);
        // A long count, sort or reminder text is cut at the panel's edge rather
        // than widening the window.
        if (i <= 3 || i == 6)
            panel[i]->setMinimumWidth(1);
        if (i <= 3)
            StatusBar1->addWidget(panel[i], i == 1 ? 2 : 1);
        else
            StatusBar1->addPermanentWidget(panel[i]);
    }
    panel[1]->setText(QStringLiteral("Filminfo"));
    panel[2]->setText(QStringLiteral("Sortering: Nr"));
    panel[3]->hide();
    panel[6]->hide();


    // Design places, in twips.
    placera(Toolbar1, 0, 0, 12000, k_toolbar_höjd);
    placera(combofilmlista, 20, k_rad2_topp, k_combo_bredd, k_combo_höjd);
    placera(comboladda_sökning, 2640, k_rad2_topp, k_combo_bredd, k_combo_höjd);
    placera(combokolumnval, 5280, k_rad2_topp, k_combo_bredd, k_combo_höjd);
    placera(txtsök, 8000, k_rad2_topp, k_söktext_bredd, k_combo_höjd);
    placera(cmdsöknästa, 10175, k_rad2_topp, k_söknästa_bredd, k_combo_höjd);
    placera(Toolbar2, 11400, k_lista_topp_full, k_toolbar2_bredd, 3300);
    placera(chkurval, 11400, k_lista_topp_full + 3350, k_toolbar2_bredd, 255);
    placera(filmlista2, 0, k_lista_topp_full, 11000, 4000);
    placera(lblInfo, 0, 4840, 11000, app().inställningar.inforuta_höjd);
    placera(bildframe, 0, 4840, 3600, 975);
    for (int i = 0; i < 3; ++i)
        placera(bildpic[i], 1095 * i, 0, 1095, 975);
    placera(lbllänkar, 3300, 60, 900, 255);
    placera(cmdpersonbilder, 3300, 360, 1200, 255);
    placera(labelx, 3400, 700, 200, 255);
    placera(persframe, 9000, k_lista_topp_full, 1815, 5175);
    placera(list_personer, 0, 0, 1815, 2200);
    placera(txtmerit, 0, 2230, 1815, 1200);
    placera(pic_person, 0, 3460, 1815, 1700);
    placera(cmdavbryt, 0, 0, 1000, 375);
}

QAction* frmmain::lägg_till(QMenu* meny, const QString& namn, const QString& text, const QKeySequence& tangent)
{
    QAction* a = nullptr;
    if (text == u"-") {
        a = meny->addSeparator();
    } else {
        a = meny->addAction(text);
        if (!tangent.isEmpty())
            a->setShortcut(tangent);
    }
    a->setObjectName(namn);
    m_meny.insert(namn, a);
    return a;
}

void frmmain::bygg_menyer()
{
    QMenuBar* mb = menuBar();
    auto huvud = [&](const char* namn, const QString& text) {
        QMenu* m = mb->addMenu(text);
        m->setObjectName(QString::fromUtf8(namn));
        m_meny.insert(m->objectName(), m->menuAction());
        return m;
    };
    auto L = [](const char* s) { return QString::fromUtf8(s); };
    auto K = [](const char* s) { return QKeySequence(QString::fromUtf8(s)); };

    QMenu* m = huvud("mnuarkiv", L("&Arkiv"));
    lägg_till(m, L("mnuny"), L("Ny"), K("Ctrl+N"));
    lägg_till(m, L("mnuedit"), L("Öppna"), K("Ctrl+E"));
    lägg_till(m, L("mnuradera"), L("Ta bort..."), QKeySequence(Qt::Key_Delete));
    lägg_till(m, L("mnuarkivlinje3"), L("-"));
    lägg_till(m, L("mnuändrafilmlista"), L("Ändra/Lägg till filmlista..."));
    lägg_till(m, L("mnuarkivlinje1"), L("-"));
    lägg_till(m, L("mnuexport"), L("Spara/Skriv ut lista..."), K("Ctrl+P"));
    lägg_till(m, L("mnuexport_markerad"), L("Spara/Skriv ut markerad..."));
    lägg_till(m, L("mnuexport_textenkel"), L("Spara lista som enkel textfil..."));
    lägg_till(m, L("mnuexport_excel"), L("Exportera till MS Excel..."));
    lägg_till(m, L("exportlinje"), L("-"));
    m_backupmeny = m->addMenu(L("Säkerhetskopiera"));
    m_backupmeny->setObjectName(L("mnubackup_meny"));
    m_meny.insert(L("mnubackup_meny"), m_backupmeny->menuAction());
    lägg_till(m_backupmeny, L("mnubackup"), L("Säkerhetskopiera typ 1..."));
    lägg_till(m_backupmeny, L("mnubackup_zip"), L("Säkerhetskopiera typ 2 - ZIP..."));
    lägg_till(m, L("mnuspecialimport"), L("Import/snabbinmatning..."));
    lägg_till(m, L("mnuarkivlinje2"), L("-"));
    lägg_till(m, L("mnunyinstans"), L("Starta ny instans"));
    lägg_till(m, L("mnuarkivlinje4"), L("-"));
    lägg_till(m, L("mnuavsluta"), L("&Avsluta"));

    m = huvud("mnuredigera", L("&Redigera"));
    lägg_till(m, L("mnuhoppatillfilm"), L("Hoppa till film"), QKeySequence(Qt::Key_F2));
    lägg_till(m, L("mnuhoppatillfilm_nästa"), L("Hoppa till nästa film på volymen"), QKeySequence(Qt::Key_F4));
    lägg_till(m, L("mnuledigtkassettnr"), L("Hitta ledigt volymnr..."));
    lägg_till(m, L("mnuutlånade_filmer"), L("Hitta utlånade filmer..."));
    lägg_till(m, L("mnudubletter"), L("Hitta dubletter (titel)..."));
    lägg_till(m, L("mnusök"), L("Sök..."), QKeySequence(Qt::Key_F3));
    lägg_till(m, L("mnuredigeralinje1"), L("-"));
    lägg_till(m, L("mnulänkar_redigera"), L("Öppna länklista..."));
    lägg_till(m, L("mnuredigeralinje2"), L("-"));
    lägg_till(m, L("mnuupdate"), L("Uppdatera"), QKeySequence(Qt::Key_F5));

    m = huvud("mnuinfo", L("&Information"));
    lägg_till(m, L("mnupersoner"), L("Personer"));
    lägg_till(m, L("mnunotes"), L("Anteckningar"));
    lägg_till(m, L("mnuinfolinje1"), L("-"));
    lägg_till(m, L("mnutaglines"), L("Visa alla slogans"));
    lägg_till(m, L("mnufilmtips"), L("Ge filmtips"));
    lägg_till(m, L("mnuinfolinje2"), L("-"));
    lägg_till(m, L("mnustatistik"), L("Statistik"), QKeySequence(Qt::Key_F8));
    lägg_till(m, L("mnusumma_filmlistor"), L("Sammanställning av samtliga filmlistor..."));
    lägg_till(m, L("mnuinfolinje3"), L("-"));
    lägg_till(m, L("mnuimdb"), L("Sök på Internet..."));

    m = huvud("mnuvisa", L("&Visa"));
    lägg_till(m, L("mnufilmlista_enkel2"), L("Lista - Enkel"));
    lägg_till(m, L("mnufilmlista_detaljerad"), L("Lista - Detaljerad"));
    lägg_till(m, L("mnufilmlista_linje11"), L("-"));
    lägg_till(m, L("mnuvisabildlista"), L("Visa/Bläddra bilder..."));
    lägg_till(m, L("mnufilmlista_linje22"), L("-"));
    lägg_till(m, L("mnufilmlista_gridlines"), L("Tabell-linjer"));
    lägg_till(m, L("mnufilmlista_trackselect"), L("Markering följer markör"));
    lägg_till(m, L("mnuensurevisible"), L("Visa alltid markerad"));
    lägg_till(m, L("mnufilmlista_linje24"), L("-"));
    lägg_till(m, L("mnutoolbarcaption"), L("Visa textetiketter på knapprad"));
    m_bildrammeny = m->addMenu(L("Bildram"));
    m_bildrammeny->setObjectName(L("mnubildram"));
    m_meny.insert(L("mnubildram"), m_bildrammeny->menuAction());
    lägg_till(m_bildrammeny, L("mnuvisabildram"), L("Visa bildram"));
    lägg_till(m_bildrammeny, L("mnuvisabildramlinje"), L("-"));
    lägg_till(m_bildrammeny, L("mnuvisabildram_bredvid"), L("Bredvid filmlistan"));
    lägg_till(m_bildrammeny, L("mnuvisabildram_under"), L("Under filmlistan"));
    lägg_till(m, L("mnuvisapersonram"), L("Visa personram"));
    lägg_till(m, L("mnuinforuta"), L("Visa inforuta"));
    lägg_till(m, L("mnuvisa_sökfält"), L("Visa fält för sparade sökningar"));
    lägg_till(m, L("mnuvisa_kolumnval"), L("Visa fält för kolumnval"));

    m = huvud("mnufilmlista_setup", L("&Kolumner"));
    lägg_till(m, L("mnukolumnordning_spara"), L("Spara kolumnordning"), QKeySequence(Qt::Key_F11));
    lägg_till(m, L("mnukolumnordning_laddain"), L("Ladda in kolumnordning"));
    lägg_till(m, L("mnukolumnordning_standard"), L("Standardordning..."));
    lägg_till(m, L("mnufilmlista_linje102"), L("-"));
    lägg_till(m, L("mnukolumnbredd_spara"), L("Spara kolumnbredd"), QKeySequence(Qt::Key_F12));
    lägg_till(m, L("mnukolumnbredd_laddain"), L("Ladda in kolumnbredd"));

    m = huvud("mnumarkerad", L("&Markerad"));
    lägg_till(m, L("mnulånautkassett"), L("Låna ut volym..."));
    lägg_till(m, L("mnuvisabilder"), L("Visa bilder"));
    lägg_till(m, L("mnuvisabilderperson"), L("Visa personbilder && meriter"));
    lägg_till(m, L("mnumarkeradlinje0"), L("-"));
    lägg_till(m, L("mnuändrakassettnummer"), L("Ändra volymnummer..."));
    lägg_till(m, L("mnucopy_kassett"), L("Kopiera volym till filmlista..."));
    lägg_till(m, L("mnucopy_kassett2"), L("Flytta volym till filmlista..."));
    lägg_till(m, L("mnuklonakassett"), L("Klona volym..."));
    lägg_till(m, L("mnumarkeradlinje1"), L("-"));
    lägg_till(m, L("mnumarkerad_tabort"), L("Ta bort..."));

    m = huvud("mnusetup", L("In&ställningar"));
    lägg_till(m, L("mnuinställningar_visaalla"), L("Visa alla inställningar..."));
    lägg_till(m, L("mnusetuplinje0"), L("-"));
    lägg_till(m, L("mnusetup_import"), L("Importera inställningar..."));
    lägg_till(m, L("mnuspecial"), L("Special..."));
    lägg_till(m, L("mnusetuplinje1"), L("-"));
    lägg_till(m, L("mnukolumner"), L("Redigera kolumner..."));
    lägg_till(m, L("mnuredigeralistor"), L("Redigera listor..."));
    lägg_till(m, L("mnuinställningar_datafält"), L("Redigera datafält..."));
    lägg_till(m, L("mnuredigerainforuta"), L("Redigera inforutan..."));
    lägg_till(m, L("mnuinställningar_linje"), L("-"));
    lägg_till(m, L("mnufilmlista_egenskaper"), L("Egenskaper för filmlista/personlista..."));
    lägg_till(m, L("mnuinställningar_linje2"), L("-"));
    lägg_till(m, L("mnuinställningar"), L("Programinställningar..."));

    m = huvud("mnuhelp", L("&Hjälp"));
    lägg_till(m, L("mnuhelp_innehåll"), L("Innehåll"));
    lägg_till(m, L("mnuhelp_index"), L("Index"));
    lägg_till(m, L("mnuhelp_sök"), L("Sök"));
    lägg_till(m, L("mnuhelp_linje"), L("-"));
    lägg_till(m, L("mnuhjälp"), L("Hjälp"), QKeySequence(Qt::Key_F1));
    lägg_till(m, L("mnutips"), L("Tips"));
    lägg_till(m, L("mnufaq"), L("Frågor && svar"));
    lägg_till(m, L("mnunyheter"), L("Nyheter i Kinovalvet"));
    QMenu* internet = m->addMenu(L("Internet"));
    internet->setObjectName(L("mnuinternet"));
    m_meny.insert(L("mnuinternet"), internet->menuAction());
    lägg_till(internet, L("mnuuppdatera_version"), L("Sök Kinovalvet-uppdateringar..."));
    lägg_till(internet, L("mnuinternetlinje"), L("-"));
    lägg_till(internet, L("mnubesökhemsida"), L("Besök hemsidan"));
    lägg_till(internet, L("mnuskickaepost"), L("Skicka ett e-brev"));
    lägg_till(m, L("mnuhelplinje1"), L("-"));
    lägg_till(m, L("mnuom"), L("&Om..."));

    // The popup-only menus: built here, never part of the menu bar (their items
    // come with the internet lookups).
    QMenu* popup[3] = {};
    int nr = 0;
    for (auto [namn, text] : {std::pair{"mnuimdbmeny", "imdb"}, std::pair{"mnulänkmeny", "länkar"},
                              std::pair{"mnulänkar_pers", "länkar_pers"}}) {
        popup[nr] = new QMenu(L(text), this);
        popup[nr]->setObjectName(L(namn));
        m_meny.insert(popup[nr]->objectName(), popup[nr]->menuAction());
        ++nr;
    }
    lägg_till(popup[0], L("mnuimdbfönster"), L("Öppna ''Sök på Internet''-fönstret"));
    lägg_till(popup[0], L("mnuimdbfönsterlinje"), L("-"));
    lägg_till(popup[2], L("mnuimdb_perslänk"), L("Internet-direktlänk"));

    for (const char* namn : {"mnufilmlista_enkel2", "mnufilmlista_detaljerad", "mnufilmlista_gridlines",
                             "mnufilmlista_trackselect", "mnuensurevisible", "mnutoolbarcaption",
                             "mnuvisabildram", "mnuvisabildram_bredvid", "mnuvisabildram_under",
                             "mnuvisapersonram", "mnuinforuta", "mnuvisa_sökfält", "mnuvisa_kolumnval"})
        m_meny.value(L(namn))->setCheckable(true);
    sätt_bock(L("mnufilmlista_enkel2"), true);
    sätt_bock(L("mnuvisabildram_under"), true);
    sätt_bock(L("mnuinforuta"), true);
}

void frmmain::bygg_verktygsrader()
{
    struct Knapp { const char* nyckel; const char* tips; };
    static const Knapp knappar1[26] = {
        {"", ""},
        {"öppnafilmlista", "Ändra/Lägg till filmlista"},
        {"backup", "Säkerhetskopiera"},
        {"print", "Spara/Skriv ut"},
        {nullptr, nullptr},
        {"uppdatera", "Uppdatera filmlista"},
        {"statistik", "Statistik"},
        {"kolumnväxla", "Spara kolumnordning"},
        {nullptr, nullptr},
        {"personlista", "Personlista"},
        {"personbilder", "Visa personbilder och meriter"},
        {nullptr, nullptr},
        {"bildbläddra", "Visa/Bläddra bilder..."},
        {"notes", "Anteckningar"},
        {"slumpfilm", "Ge filmtips"},
        {"hoppafilm", "Hoppa till film"},
        {"hoppafilmnästa", "Hoppa till nästa film"},
        {nullptr, nullptr},
        {"visabild", "Visa bild"},
        {"utlåning", "Utlåning"},
        {"imdb", "Sök upp filmen på Internet"},
        {nullptr, nullptr},
        {"tips", "Tips"},
        {"om", "Om Kinovalvet"},
        {nullptr, nullptr},
        {"piluppner", "Öka/Minska knapprad"},
    };
    for (int i = 1; i <= 25; ++i) {
        QAction* a = nullptr;
        if (!knappar1[i].nyckel) {
            a = Toolbar1->addSeparator();
        } else {
            const QString nyckel = QString::fromUtf8(knappar1[i].nyckel);
            a = Toolbar1->addAction(frmikoner::bild(nyckel), QString());
            a->setObjectName(nyckel);
            a->setToolTip(QString::fromUtf8(knappar1[i].tips));
            connect(a, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
            m_meny.insert(nyckel, a);
        }
        Toolbar1_knappar[i] = a;
    }

    static const char* knappar2[6][3] = {
        {"", "", ""},
        {"ny", "Ny", "Ny volym"},
        {"editera", "Öppna", "Öppna volym"},
        {"sök", "Sök", "Sök"},
        {"urval", "Urval", "Visa urval (söklista)"},
        {"radera", "Radera", "Ta bort volym"},
    };
    for (int i = 1; i <= 5; ++i) {
        const QString nyckel = QString::fromUtf8(knappar2[i][0]);
        QAction* a = Toolbar2->addAction(frmikoner::bild(nyckel), QString());
        a->setObjectName(nyckel);
        a->setData(QString::fromUtf8(knappar2[i][1]));  // the Tag: the label text
        a->setToolTip(QString::fromUtf8(knappar2[i][2]));
        if (i == 4)
            a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { Toolbar2_ButtonClick(i); });
        m_meny.insert(QStringLiteral("Toolbar2.") + nyckel, a);
        Toolbar2_knappar[i] = a;
    }
}

void frmmain::koppla(const QString& namn, void (frmmain::*handler)())
{
    QAction* a = m_meny.value(namn);
    if (!a)
        return;
    if (a->isCheckable()) {
        // A menu tick is the handler's: it inverts or sets the tick itself, so the
        // tick the menu has just toggled is put back first.
        connect(a, &QAction::triggered, this, [this, a, handler] {
            a->setChecked(!a->isChecked());
            (this->*handler)();
        });
    } else {
        connect(a, &QAction::triggered, this, handler);
    }
}

void frmmain::koppla_kommandon()
{
    koppla(QStringLiteral("mnuändrafilmlista"), &frmmain::mnuändrafilmlista_Click);
    koppla(QStringLiteral("mnunyinstans"), &frmmain::mnunyinstans_Click);
    koppla(QStringLiteral("mnuavsluta"), &frmmain::mnuavsluta_Click);
    koppla(QStringLiteral("mnulänkar_redigera"), &frmmain::mnulänkar_redigera_Click);
    koppla(QStringLiteral("mnuupdate"), &frmmain::mnuupdate_Click);
    koppla(QStringLiteral("mnufilmlista_enkel2"), &frmmain::mnufilmlista_enkel2_Click);
    koppla(QStringLiteral("mnufilmlista_detaljerad"), &frmmain::mnufilmlista_detaljerad_Click);
    koppla(QStringLiteral("mnufilmlista_gridlines"), &frmmain::mnufilmlista_gridlines_Click);
    koppla(QStringLiteral("mnufilmlista_trackselect"), &frmmain::mnufilmlista_trackselect_Click);
    koppla(QStringLiteral("mnuensurevisible"), &frmmain::mnuensurevisible_Click);
    koppla(QStringLiteral("mnutoolbarcaption"), &frmmain::mnutoolbarcaption_Click);
    koppla(QStringLiteral("mnuvisabildram"), &frmmain::mnuvisabildram_Click);
    koppla(QStringLiteral("mnuvisabildram_bredvid"), &frmmain::mnuvisabildram_bredvid_Click);
    koppla(QStringLiteral("mnuvisabildram_under"), &frmmain::mnuvisabildram_under_Click);
    koppla(QStringLiteral("mnuvisapersonram"), &frmmain::mnuvisapersonram_Click);
    koppla(QStringLiteral("mnuinforuta"), &frmmain::mnuinforuta_Click);
    koppla(QStringLiteral("mnuvisa_sökfält"), &frmmain::mnuvisa_sökfält_Click);
    koppla(QStringLiteral("mnuvisa_kolumnval"), &frmmain::mnuvisa_kolumnval_Click);
    koppla(QStringLiteral("mnukolumnordning_spara"), &frmmain::mnukolumnordning_spara_Click);
    koppla(QStringLiteral("mnukolumner"), &frmmain::mnukolumner_Click);
    koppla(QStringLiteral("mnuredigeralistor"), &frmmain::mnuredigeralistor_Click);
    koppla(QStringLiteral("mnuinställningar_datafält"), &frmmain::mnuinställningar_datafält_Click);
    koppla(QStringLiteral("mnuredigerainforuta"), &frmmain::mnuredigerainforuta_Click);
    koppla(QStringLiteral("mnuinställningar"), &frmmain::mnuinställningar_Click);
    koppla(QStringLiteral("mnuinställningar_visaalla"), &frmmain::mnuinställningar_visaalla_Click);
    koppla(QStringLiteral("mnusetup_import"), &frmmain::mnusetup_import_Click);
    koppla(QStringLiteral("mnufilmlista_egenskaper"), &frmmain::mnufilmlista_egenskaper_Click);
    koppla(QStringLiteral("mnukolumnordning_laddain"), &frmmain::mnukolumnordning_laddain_Click);
    koppla(QStringLiteral("mnukolumnordning_standard"), &frmmain::mnukolumnordning_standard_Click);
    koppla(QStringLiteral("mnukolumnbredd_spara"), &frmmain::mnukolumnbredd_spara_Click);
    koppla(QStringLiteral("mnukolumnbredd_laddain"), &frmmain::mnukolumnbredd_laddain_Click);
    koppla(QStringLiteral("mnuhelp_innehåll"), &frmmain::mnuhelp_innehåll_Click);
    koppla(QStringLiteral("mnuhelp_index"), &frmmain::mnuhelp_index_Click);
    koppla(QStringLiteral("mnuhelp_sök"), &frmmain::mnuhelp_sök_Click);
    koppla(QStringLiteral("mnuhjälp"), &frmmain::mnuhjälp_Click);
    koppla(QStringLiteral("mnufaq"), &frmmain::mnufaq_Click);
    koppla(QStringLiteral("mnunyheter"), &frmmain::mnunyheter_Click);
    koppla(QStringLiteral("mnubesökhemsida"), &frmmain::mnubesökhemsida_Click);
    koppla(QStringLiteral("mnuskickaepost"), &frmmain::mnuskickaepost_Click);
    connect(chkurval, &QCheckBox::clicked, this, &frmmain::chkurval_Click);
    // The list's right click opens "&Markerad" at the pointer.
    connect(&filmlistvy(), &Filmlistvy::markerad_meny_begard, this, [this](const QPoint& punkt) {
        if (QAction* a = m_meny.value(QStringLiteral("mnumarkerad")); a && a->menu() && a->isEnabled())
            a->menu()->popup(punkt);
    });
    connect(combokolumnval, &QComboBox::activated, this, [](int index) { filmlistvy().combokolumnval_Click(index); });
    connect(comboladda_sökning, &QComboBox::currentIndexChanged, this,
            [this](int index) { filmlistvy().comboladda_sökning_Click(index, comboladda_sökning->currentText()); });
}

void frmmain::koppla_registrets_kommandon()
{
    Kommandon& k = app().kommandon();
    for (const Menykommando& m : menykommandon()) {
        QAction* a = m_meny.value(QString::fromUtf8(m.meny));
        if (!a)
            continue;
        QStringList namn{m.kommando->namnet()};
        if (m.sedan)
            namn << m.sedan->namnet();
        kommandoknapp::följ_kommandon(a, namn);
        // The commands on the selected volume check the list first.
        connect(a, &QAction::triggered, this,
                [&k, kommandot = m.kommando, vakt = volymkommandon::vakt_för_meny(m.meny)] {
                    if (vakt)
                        vakt();
                    else
                        k.kör(*kommandot);
                });
    }
    // A toolbar button that runs one of these commands follows it too.
    const std::pair<int, const char*> knapp_meny1[] = {
        {3, "mnuexport"},     {6, "mnustatistik"},      {9, "mnupersoner"},  {10, "mnuvisabilderperson"},
        {12, "mnuvisabildlista"}, {13, "mnunotes"},     {14, "mnufilmtips"}, {15, "mnuhoppatillfilm"},
        {16, "mnuhoppatillfilm_nästa"}, {18, "mnuvisabilder"}, {19, "mnulånautkassett"}, {20, "mnuimdb"},
        {22, "mnutips"},      {23, "mnuom"}};
    const std::pair<int, const char*> knapp_meny2[] = {{1, "mnuny"}, {2, "mnuedit"}, {3, "mnusök"}, {5, "mnuradera"}};
    auto kommandot = [](const char* meny) {
        for (const Menykommando& m : menykommandon())
            if (qstrcmp(m.meny, meny) == 0)
                return m.kommando->namnet();
        return QString();
    };
    for (auto [nr, meny] : knapp_meny1)
        kommandoknapp::följ_kommando(Toolbar1_knappar[nr], kommandot(meny));
    for (auto [nr, meny] : knapp_meny2)
        kommandoknapp::följ_kommando(Toolbar2_knappar[nr], kommandot(meny));
    // The backup button opens the backup menu; it waits with the menu's first entry.
    kommandoknapp::följ_kommando(Toolbar1_knappar[2], kommando::visa_säkerhetskopiering.namnet());
}

bool frmmain::bocka(const QString& namn) const
{
    QAction* a = m_meny.value(namn);
    return a && a->isChecked();
}

void frmmain::sätt_bock(const QString& namn, bool på)
{
    if (QAction* a = m_meny.value(namn))
        a->setChecked(på);
}

// ---------------------------------------------------------------------------
// Twips geometry

void frmmain::placera(QWidget* w, double left, double top, double width, double height)
{
    m_rutor[w] = {left, top, width, height};
    w->setGeometry(twips::rektangel(left, top, width, height));
}

void frmmain::sätt_left(QWidget* w, double v) { Ruta r = m_rutor.value(w); placera(w, v, r.top, r.width, r.height); }
void frmmain::sätt_top(QWidget* w, double v) { Ruta r = m_rutor.value(w); placera(w, r.left, v, r.width, r.height); }
void frmmain::sätt_width(QWidget* w, double v) { Ruta r = m_rutor.value(w); placera(w, r.left, r.top, v, r.height); }
void frmmain::sätt_height(QWidget* w, double v) { Ruta r = m_rutor.value(w); placera(w, r.left, r.top, r.width, v); }

double frmmain::W() const { return twips::från_pixlar(m_yta->width()) + k_ram_bredd; }
double frmmain::H() const { return twips::från_pixlar(m_yta->height()) + k_ram_höjd; }
