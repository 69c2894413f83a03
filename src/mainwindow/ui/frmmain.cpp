#include "frmmain.h"
#include "settings/ui/inforuta_vy.h"
#include "core/ui/bildruta.h"
#include "core/ui/ikoner.h"
#include "mainwindow/avslut.h"
#include "mainwindow/uppstart.h"

#include "core/app.h"
#include "core/installningspost.h"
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
#include "core/meddelanden.h"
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

namespace {

using Slag = Menypost::Slag;
using Handler = void (frmmain::*)();
using Kommandot = const Kommando<void()>*;
using Sedan = const Kommando<void(int)>*;

Menypost huvudmeny(const char* n, const char* t) { return {Slag::Meny, n, t}; }
Menypost undermeny(const char* n, const char* t) { return {Slag::Undermeny, n, t}; }
Menypost popup(const char* n, const char* t) { return {Slag::Popup, n, t}; }
Menypost slut() { return {Slag::Slut, ""}; }
Menypost linje(const char* n) { return {Slag::Linje, n, "-"}; }
// An entry whose work another part of the window connects (or the tick alone).
Menypost post(const char* n, const char* t) { return {Slag::Post, n, t}; }
Menypost post(const char* n, const char* t, Handler h, const char* tangent = "")
{
    return {Slag::Post, n, t, tangent, false, false, h};
}
Menypost post(const char* n, const char* t, Kommandot k, const char* tangent = "", Sedan sedan = nullptr)
{
    return {Slag::Post, n, t, tangent, false, false, nullptr, k, sedan};
}
Menypost bock(const char* n, const char* t, Handler h, bool bockad = false)
{
    return {Slag::Post, n, t, "", true, bockad, h};
}

} // namespace

const std::vector<Menypost>& menyposter()
{
    using namespace kommando;
    using f = frmmain;
    static const std::vector<Menypost> lista = {
        huvudmeny("mnuarkiv", "&Arkiv"),
        post("mnuny", "Ny", &ny_volym, "Ctrl+N"),
        post("mnuedit", "Öppna", &redigera_volym, "Ctrl+E"),
        post("mnuradera", "Ta bort...", &radera_volym, "Del"),
        linje("mnuarkivlinje3"),
        post("mnuändrafilmlista", "Ändra/Lägg till filmlista...", &f::mnuändrafilmlista_Click),
        linje("mnuarkivlinje1"),
        post("mnuexport", "Spara/Skriv ut lista...", &visa_export, "Ctrl+P"),
        post("mnuexport_markerad", "Spara/Skriv ut markerad...", &skriv_ut_markerad_volym),
        post("mnuexport_textenkel", "Spara lista som enkel textfil...", &visa_textexport),
        post("mnuexport_excel", "Exportera till MS Excel...", &visa_kalkylbladsexport),
        linje("exportlinje"),
        undermeny("mnubackup_meny", "Säkerhetskopiera"),
            post("mnubackup", "Säkerhetskopiera typ 1...", &visa_säkerhetskopiering),
            post("mnubackup_zip", "Säkerhetskopiera typ 2 - ZIP...", &visa_zip_säkerhetskopiering),
        slut(),
        post("mnuspecialimport", "Import/snabbinmatning...", &visa_import),
        linje("mnuarkivlinje2"),
        post("mnunyinstans", "Starta ny instans", &f::mnunyinstans_Click),
        linje("mnuarkivlinje4"),
        post("mnuavsluta", "&Avsluta", &f::mnuavsluta_Click),

        huvudmeny("mnuredigera", "&Redigera"),
        post("mnuhoppatillfilm", "Hoppa till film", &hoppa_till_film, "F2"),
        post("mnuhoppatillfilm_nästa", "Hoppa till nästa film på volymen", &hoppa_till_nästa_film, "F4"),
        post("mnuledigtkassettnr", "Hitta ledigt volymnr...", &visa_lediga_volymnummer),
        post("mnuutlånade_filmer", "Hitta utlånade filmer...", &visa_utlånade_volymer),
        post("mnudubletter", "Hitta dubletter (titel)...", &visa_dubbletter, "", &visa_rapportfönster),
        post("mnusök", "Sök...", &visa_sökfönstret, "F3"),
        linje("mnuredigeralinje1"),
        post("mnulänkar_redigera", "Öppna länklista...", &f::mnulänkar_redigera_Click),
        linje("mnuredigeralinje2"),
        post("mnuupdate", "Uppdatera", &f::mnuupdate_Click, "F5"),

        huvudmeny("mnuinfo", "&Information"),
        post("mnupersoner", "Personer", &visa_personfönstret),
        post("mnunotes", "Anteckningar", &visa_anteckningar),
        linje("mnuinfolinje1"),
        post("mnutaglines", "Visa alla slogans", &visa_sloganlistan, "", &visa_rapportfönster),
        post("mnufilmtips", "Ge filmtips", &visa_filmtips),
        linje("mnuinfolinje2"),
        post("mnustatistik", "Statistik", &visa_statistik, "F8"),
        post("mnusumma_filmlistor", "Sammanställning av samtliga filmlistor...", &visa_sammanställning),
        linje("mnuinfolinje3"),
        post("mnuimdb", "Sök på Internet...", &visa_internetsökning),

        huvudmeny("mnuvisa", "&Visa"),
        bock("mnufilmlista_enkel2", "Lista - Enkel", &f::mnufilmlista_enkel2_Click, true),
        bock("mnufilmlista_detaljerad", "Lista - Detaljerad", &f::mnufilmlista_detaljerad_Click),
        linje("mnufilmlista_linje11"),
        post("mnuvisabildlista", "Visa/Bläddra bilder...", &visa_bildbläddraren),
        linje("mnufilmlista_linje22"),
        bock("mnufilmlista_gridlines", "Tabell-linjer", &f::mnufilmlista_gridlines_Click),
        bock("mnufilmlista_trackselect", "Markering följer markör", &f::mnufilmlista_trackselect_Click),
        bock("mnuensurevisible", "Visa alltid markerad", &f::mnuensurevisible_Click),
        linje("mnufilmlista_linje24"),
        bock("mnutoolbarcaption", "Visa textetiketter på knapprad", &f::mnutoolbarcaption_Click),
        undermeny("mnubildram", "Bildram"),
            bock("mnuvisabildram", "Visa bildram", &f::mnuvisabildram_Click),
            linje("mnuvisabildramlinje"),
            bock("mnuvisabildram_bredvid", "Bredvid filmlistan", &f::mnuvisabildram_bredvid_Click),
            bock("mnuvisabildram_under", "Under filmlistan", &f::mnuvisabildram_under_Click, true),
        slut(),
        bock("mnuvisapersonram", "Visa personram", &f::mnuvisapersonram_Click),
        bock("mnuinforuta", "Visa inforuta", &f::mnuinforuta_Click, true),
        bock("mnuvisa_sökfält", "Visa fält för sparade sökningar", &f::mnuvisa_sökfält_Click),
        bock("mnuvisa_kolumnval", "Visa fält för kolumnval", &f::mnuvisa_kolumnval_Click),

        huvudmeny("mnufilmlista_setup", "&Kolumner"),
        post("mnukolumnordning_spara", "Spara kolumnordning", &f::mnukolumnordning_spara_Click, "F11"),
        post("mnukolumnordning_laddain", "Ladda in kolumnordning", &f::mnukolumnordning_laddain_Click),
        post("mnukolumnordning_standard", "Standardordning...", &f::mnukolumnordning_standard_Click),
        linje("mnufilmlista_linje102"),
        post("mnukolumnbredd_spara", "Spara kolumnbredd", &f::mnukolumnbredd_spara_Click, "F12"),
        post("mnukolumnbredd_laddain", "Ladda in kolumnbredd", &f::mnukolumnbredd_laddain_Click),

        huvudmeny("mnumarkerad", "&Markerad"),
        post("mnulånautkassett", "Låna ut volym...", &låna_ut_volym),
        post("mnuvisabilder", "Visa bilder", &visa_volymens_bilder),
        post("mnuvisabilderperson", "Visa personbilder && meriter", &ladda_personbilder),
        linje("mnumarkeradlinje0"),
        post("mnuändrakassettnummer", "Ändra volymnummer...", &ändra_volymnummer),
        post("mnucopy_kassett", "Kopiera volym till filmlista...", &kopiera_volym),
        post("mnucopy_kassett2", "Flytta volym till filmlista...", &flytta_volym),
        post("mnuklonakassett", "Klona volym...", &klona_volym),
        linje("mnumarkeradlinje1"),
        post("mnumarkerad_tabort", "Ta bort...", &radera_volym),

        huvudmeny("mnusetup", "In&ställningar"),
        post("mnuinställningar_visaalla", "Visa alla inställningar...", &f::mnuinställningar_visaalla_Click),
        linje("mnusetuplinje0"),
        post("mnusetup_import", "Importera inställningar...", &f::mnusetup_import_Click),
        post("mnuspecial", "Special...", &visa_specialfönster),
        linje("mnusetuplinje1"),
        post("mnukolumner", "Redigera kolumner...", &f::mnukolumner_Click),
        post("mnuredigeralistor", "Redigera listor...", &f::mnuredigeralistor_Click),
        post("mnuinställningar_datafält", "Redigera datafält...", &f::mnuinställningar_datafält_Click),
        post("mnuredigerainforuta", "Redigera inforutan...", &f::mnuredigerainforuta_Click),
        linje("mnuinställningar_linje"),
        post("mnufilmlista_egenskaper", "Egenskaper för filmlista/personlista...", &f::mnufilmlista_egenskaper_Click),
        linje("mnuinställningar_linje2"),
        post("mnuinställningar", "Programinställningar...", &f::mnuinställningar_Click),

        huvudmeny("mnuhelp", "&Hjälp"),
        post("mnuhelp_innehåll", "Innehåll", &f::mnuhelp_innehåll_Click),
        post("mnuhelp_index", "Index", &f::mnuhelp_index_Click),
        post("mnuhelp_sök", "Sök", &f::mnuhelp_sök_Click),
        linje("mnuhelp_linje"),
        post("mnuhjälp", "Hjälp", &f::mnuhjälp_Click, "F1"),
        post("mnutips", "Tips", &visa_dagens_tips),
        post("mnufaq", "Frågor && svar", &f::mnufaq_Click),
        post("mnunyheter", "Nyheter i Kinovalvet", &f::mnunyheter_Click),
        undermeny("mnuinternet", "Internet"),
            post("mnuuppdatera_version", "Sök Kinovalvet-uppdateringar...", &visa_versionskontroll),
            linje("mnuinternetlinje"),
            post("mnubesökhemsida", "Besök hemsidan", &f::mnubesökhemsida_Click),
            post("mnuskickaepost", "Skicka ett e-brev", &f::mnuskickaepost_Click),
        slut(),
        linje("mnuhelplinje1"),
        post("mnuom", "&Om...", &visa_om),

        // The popup-only menus, never part of the menu bar; the internet lookups
        // add their entries.
        popup("mnuimdbmeny", "imdb"),
        post("mnuimdbfönster", "Öppna ''Sök på Internet''-fönstret", &visa_internetsökning),
        linje("mnuimdbfönsterlinje"),
        popup("mnulänkmeny", "länkar"),
        popup("mnulänkar_pers", "länkar_pers"),
        post("mnuimdb_perslänk", "Internet-direktlänk"),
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
    QMenu* huvud = nullptr;   // the menu bar's menu (or popup) being filled
    QMenu* aktuell = nullptr; // where the next entry goes: it, or its sub-menu
    for (const Menypost& m : menyposter()) {
        const QString namn = QString::fromUtf8(m.meny);
        const QString text = QString::fromUtf8(m.text);
        QMenu* ny = nullptr;
        switch (m.slag) {
        case Menypost::Slag::Meny:
            ny = menuBar()->addMenu(text);
            huvud = aktuell = ny;
            break;
        case Menypost::Slag::Popup:
            ny = new QMenu(text, this);
            huvud = aktuell = ny;
            break;
        case Menypost::Slag::Undermeny:
            ny = huvud->addMenu(text);
            aktuell = ny;
            break;
        case Menypost::Slag::Slut:
            aktuell = huvud;
            continue;
        case Menypost::Slag::Linje:
        case Menypost::Slag::Post: {
            QAction* a = lägg_till(aktuell, namn, text, QKeySequence(QString::fromUtf8(m.tangent)));
            a->setCheckable(m.bock);
            a->setChecked(m.bockad);
            continue;
        }
        }
        ny->setObjectName(namn);
        m_meny.insert(namn, ny->menuAction());
    }
    m_backupmeny = m_meny.value(QStringLiteral("mnubackup_meny"))->menu();
    m_bildrammeny = m_meny.value(QStringLiteral("mnubildram"))->menu();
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
    for (const Menypost& m : menyposter())
        if (m.handler)
            koppla(QString::fromUtf8(m.meny), m.handler);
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
    for (const Menypost& m : menyposter()) {
        QAction* a = m.kommando ? m_meny.value(QString::fromUtf8(m.meny)) : nullptr;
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
        for (const Menypost& m : menyposter())
            if (m.kommando && qstrcmp(m.meny, meny) == 0)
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
