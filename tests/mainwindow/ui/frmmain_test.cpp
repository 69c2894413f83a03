#include "mainwindow/start.h"
#include "mainwindow/ui/frmmain.h"
#include "mainwindow/ui/frmstart.h"
#include "mainwindow/ui/huvudlayout.h"
#include "mainwindow/ui/huvudmenyer.h"
#include "mainwindow/ui/inforamar.h"
#include "mainwindow/ui/personramsdel.h"
#include "mainwindow/ui/startsekvens.h"
#include "mainwindow/ui/statusrad.h"
#include "mainwindow/ui/verktygsrader.h"
#include "mainwindow/uppstart.h"
#include "filmlistmiljo.h"

#include "core/filmlistdata.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "core/ui/kommandoknapp.h"
#include "core/ui/openfile.h"
#include "platform/hjalpvisare.h"
#include "platform/skal.h"
#include "settings/programinstallningar.h"
#include "valuelists/datafalt.h"
#include "listview/ui/filmlistvy.h"
#include "settings/setupfil.h"
#include "platform/twips.h"
#include <functional>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QProgressBar>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include "settings/ui/inforuta_vy.h"
#include "core/ui/ikoner.h"
#include "core/installningar.h"

#include <QLabel>
#include <QFrame>
#include <QComboBox>
#include <QHeaderView>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <memory>
#include <new>
#include <stdexcept>

namespace {
const QString k_titel = QStringLiteral("Kinovalvet v6.00");
}

class FrmmainTest : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        qputenv("KV_DATA_DIR", KV_DATA_SOURCE);
        koppla_alla();
        // The chooser (frmfilmlista, modal) is recorded; unscripted it chooses nothing.
    }
    void TearDown() override
    {
        m_fönster.reset();
        Testmiljo::TearDown();
    }
    frmmain& starta(const QString& argument = QString())
    {
        // As in the program: the old main window is gone before a new one is built.
        m_fönster.reset();
        m_fönster = std::make_unique<frmmain>();
        m_resultat = m_fönster->Form_Load(argument);
        return *m_fönster;
    }
    void skriv_inställningar(int uppstart, const QString& startlista)
    {
        inställningspost p;
        p.uppstart = qint16(uppstart);
        p.uppstart_lista = startlista;
        skriv_fil("setup.ini", textfil_bytes(setupfil::innehåll(p)));
    }
    static QByteArray textfil_bytes(const QString& s) { return s.toLatin1(); }
    bool visad(const QString& text) const
    {
        for (const auto& m : m_svar->visade)
            if (m.text == text)
                return true;
        return false;
    }
    int rader() const { return m_fönster->filmlista2->model()->rowCount(); }
    // setup.ini's values, value n at index n - 1.
    QStringList inställningsvärden() const
    {
        return QString::fromLatin1(läs_fil("setup.ini")).split(QStringLiteral("\r\n"));
    }
    // A settings file with these lines (1-based value numbers) written raw.
    void skriv_inställningar_med(const QList<QPair<int, QString>>& värden)
    {
        QStringList rader = setupfil::innehåll(inställningspost{}).split(QStringLiteral("\r\n"));
        for (const auto& [nr, text] : värden)
            rader[nr - 1] = text;
        skriv_fil("setup.ini", rader.join(QStringLiteral("\r\n")).toLatin1());
    }
    // One volume per title in Standard, film 1 carrying the title.
    void skriv_volymer(std::initializer_list<const char*> titlar)
    {
        int nr = 1;
        for (const char* titel : titlar)
            skriv_volymfil(sökväg("Filmer/Standard/" + volymfilnamn(nr++)), testvolym({QString::fromUtf8(titel)}));
    }
    // The exit as the user makes it, and a start of the program anew on the same
    // folder: the old window is gone before the new one is built.
    frmmain& avsluta_och_starta_om()
    {
        m_fönster->mnuavsluta_Click();
        m_fönster.reset();
        inställningar().ersätt(inställningspost{});
        return starta();
    }
    QStringList titlar_i_listan() const
    {
        QStringList t;
        const auto* m = filmlistvy().modell;
        for (int r = 0; r < m->radantal(); ++r)
            t << m->rad(r).kolumntext(3);
        return t;
    }

    std::unique_ptr<frmmain> m_fönster;
    Startresultat m_resultat = Startresultat::Klar;
    // How often the film list chooser was shown.
    int väljare() const { return int(m_svar->modala.count(QStringLiteral("frmfilmlista"))); }
};

TEST_F(FrmmainTest, FörstaStartenPåTomProgrammapp)
{
    frmmain& f = starta();
    EXPECT_EQ(m_resultat, Startresultat::Klar);
    EXPECT_TRUE(QDir(sökväg("Filmer/Standard")).exists());
    EXPECT_TRUE(QDir(sökväg("Pers")).exists());
    EXPECT_TRUE(QFileInfo(sökväg("Filmer/Standard/0001.flm")).isFile());
    EXPECT_TRUE(QFileInfo(sökväg("Filmer/Standard/0010.flm")).isFile());
    EXPECT_FALSE(QFileInfo::exists(sökväg("0001.flm")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("0002.flm")));
    EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Standard/"));
    EXPECT_TRUE(visad(QStringLiteral("Detta verkar vara första gången du kör Kinovalvet. Du bör gå över "
                                     "inställningarna (se Inställningar-menyn) och starta om programmet innan du "
                                     "börjar jobba med det.")));
    // Without a settings file: Standard in detailed mode, the caption the title.
    EXPECT_EQ(f.windowTitle(), k_titel);
    EXPECT_TRUE(f.meny(QStringLiteral("mnufilmlista_detaljerad"))->isChecked());
    EXPECT_EQ(rader(), 2);
    EXPECT_EQ(väljare(), 0);
    EXPECT_TRUE(app().inställningar.visa_tips_vid_start);
}

TEST_F(FrmmainTest, InställningarnasStartlistaÖppnas)
{
    QDir().mkpath(sökväg("Filmer/Standard"));
    QDir().mkpath(sökväg("Filmer/Mina filmer"));
    skriv_inställningar(1, QStringLiteral("Mina filmer"));
    frmmain& f = starta();
    EXPECT_EQ(f.windowTitle(), k_titel + QStringLiteral(" - Mina filmer"));
    EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Mina filmer/"));
    EXPECT_EQ(väljare(), 0);
    EXPECT_TRUE(m_svar->visade.isEmpty());
}

TEST_F(FrmmainTest, KommandoradensListaGällerIBådaLägena)
{
    for (int uppstart : {0, 1}) {
        QDir().mkpath(sökväg("Filmer/Standard"));
        QDir().mkpath(sökväg("Filmer/Arkiv"));
        skriv_inställningar(uppstart, QStringLiteral("Standard"));
        m_svar->modala.clear();
        frmmain& f = starta(QStringLiteral("Arkiv"));
        EXPECT_EQ(f.windowTitle(), k_titel + QStringLiteral(" - Arkiv")) << uppstart;
        EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Arkiv/"));
        EXPECT_EQ(väljare(), 0);
        EXPECT_TRUE(f.del<Startsekvens>().kommandorad.isEmpty());
        // The argument's list is also the start list written at exit.
        EXPECT_EQ(app().inställningar.uppstart_lista, QStringLiteral("Arkiv"));
    }
}

// A list setup.ini cannot name (a double quote would come back as an
// apostrophe) opens from the command line but does not become the start list,
// which would name another list at the next start.
TEST_F(FrmmainTest, KommandoradensListaSomInställningenInteKanHållaBlirInteStartlista)
{
    QDir().mkpath(sökväg("Filmer/Standard"));
    QDir().mkpath(sökväg("Filmer/Ut\"ifrån"));
    skriv_inställningar(1, QStringLiteral("Standard"));
    frmmain& f = starta(QStringLiteral("Ut\"ifrån"));
    EXPECT_EQ(f.windowTitle(), k_titel + QStringLiteral(" - Ut\"ifrån"));
    EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Ut\"ifrån/"));
    EXPECT_EQ(app().inställningar.uppstart_lista, QStringLiteral("Standard"));
    // Said, not silent.
    ASSERT_EQ(m_svar->visade.size(), 1);
    EXPECT_TRUE(m_svar->visade[0].text.startsWith(QStringLiteral("Filmlistan ''Ut\"ifrån'' kan inte sparas")))
        << m_svar->visade[0].text.toStdString();
    EXPECT_TRUE(m_svar->visade[0].text.contains(QStringLiteral("kan inte vara startlista")));
}

TEST_F(FrmmainTest, SaknadListaGerMeddelandeOchVäljare)
{
    struct Fall { int uppstart; const char* lista; const char* argument; const char* namn; };
    const Fall fall[] = {
        {1, "Borta", "", "Borta"},
        {1, "Standard", "Finns inte", "Finns inte"},
        {0, "Standard", "../Standard", "../Standard"},
        {1, "Standard", "\"Standard\"", "\"Standard\""},
    };
    for (const Fall& c : fall) {
        QDir().mkpath(sökväg("Filmer/Standard"));
        skriv_inställningar(c.uppstart, QString::fromUtf8(c.lista));
        m_svar->visade.clear();
        m_svar->modala.clear();
        starta(QString::fromUtf8(c.argument));
        EXPECT_TRUE(visad(QStringLiteral("Den valda filmlistan ''") + QString::fromUtf8(c.namn)
                          + QStringLiteral("'' finns inte.\nDu kommer att få välja en annan filmlista att ladda "
                                           "istället!")))
            << c.argument;
        EXPECT_EQ(väljare(), 1) << c.argument;
        // The chooser chose nothing: Standard, where the start-up put it, stays.
        EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Standard/"));
    }
}

namespace {

// Boxes answered from the script, noting at each box and each modal window
// whether the start-up splash was on the screen when it asked.
class Splashvakt : public ui::Skriptmeddelanden {
public:
    ui::Svar visa(const ui::Meddelande& m) override
    {
        notera(m.text);
        return Skriptmeddelanden::visa(m);
    }
    int kör_modalt(QDialog& d) override
    {
        notera(QString::fromLatin1(d.metaObject()->className()));
        return Skriptmeddelanden::kör_modalt(d);
    }
    QStringList bakom_splash;  // what asked while the splash was shown

private:
    void notera(const QString& vad)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmstart*>(w) && w->isVisible())
                bakom_splash << vad;
    }
};

} // namespace

// The missing start list's warning and the chooser after it are asked with the
// splash gone, in both start modes and with a list named on the command line.
TEST_F(FrmmainTest, SplashTäckerIngetSomFrågar)
{
    struct Fall { int uppstart; const char* lista; const char* argument; };
    const Fall fall[] = {{1, "Borta", ""}, {1, "Standard", "Finns inte"}, {0, "Standard", "Finns inte"}, {0, "Borta", ""}};
    for (const Fall& c : fall) {
        QDir().mkpath(sökväg("Filmer/Standard"));
        skriv_inställningar(c.uppstart, QString::fromUtf8(c.lista));
        auto vakt = std::make_unique<Splashvakt>();
        Splashvakt* v = vakt.get();
        m_svar = v;
        app().sätt_meddelanden(std::move(vakt));
        starta(QString::fromUtf8(c.argument));
        EXPECT_GE(väljare(), 1) << c.lista << c.argument;
        EXPECT_EQ(v->bakom_splash, QStringList()) << c.uppstart << c.lista << c.argument;
    }
}

// A box that the load of the start list asks for (here: a volume file left
// under a temporary name) closes the splash too, not only the start-up's own.
TEST_F(FrmmainTest, SplashTäckerInteLaddningensMeddelande)
{
    skriv_volymer({"Alien"});
    skriv_fil("Filmer/Standard/0005.tmp", QByteArray("kvar"));
    skriv_inställningar(1, QStringLiteral("Standard"));
    auto vakt = std::make_unique<Splashvakt>();
    Splashvakt* v = vakt.get();
    m_svar = v;
    app().sätt_meddelanden(std::move(vakt));
    starta();
    bool sagt = false;
    for (const auto& m : v->visade)
        sagt = sagt || m.text.contains(QStringLiteral("0005.tmp"));
    EXPECT_TRUE(sagt);
    EXPECT_EQ(v->bakom_splash, QStringList());
    // The start-up's boxes are the ones in force again.
    EXPECT_EQ(&app().meddelanden(), v);
}

TEST_F(FrmmainTest, FrågelägetVisarVäljarenFörst)
{
    QDir().mkpath(sökväg("Filmer/Standard"));
    skriv_inställningar(0, QStringLiteral("Standard"));
    frmmain& f = starta();
    EXPECT_EQ(väljare(), 1);
    EXPECT_TRUE(m_svar->visade.isEmpty());
    EXPECT_EQ(f.windowTitle(), k_titel);
}

TEST_F(FrmmainTest, RotmappenVägrasUtanAttNågotSkapas)
{
    Applikation::ny_instans(QStringLiteral("/"));
    auto s = std::make_unique<ui::Skriptmeddelanden>();
    auto* svar = s.get();
    app().sätt_meddelanden(std::move(s));
    frmmain f;
    EXPECT_EQ(f.Form_Load(), Startresultat::Avslutas);
    ASSERT_EQ(svar->visade.size(), 1);
    EXPECT_EQ(svar->visade[0].text,
              QStringLiteral("Programmet måste ligga i en egen underkatalog till /.\nProgrammet kommer att avslutas!"));
    EXPECT_EQ(svar->visade[0].titel, QStringLiteral("Felmeddelande"));
    EXPECT_EQ(svar->visade[0].ikon, ui::Ikon::Utrop);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Filmer")));
}

// A program folder that cannot be made ends the start with one message that
// names it and says why; nothing else is tried.
TEST_F(FrmmainTest, ProgrammappSomInteKanSkapasAvslutar)
{
    skriv_fil("fil", "en vanlig fil");
    const QString mapp = sökväg("fil/Kinovalvet/");
    Applikation::ny_instans(mapp);
    auto s = std::make_unique<ui::Skriptmeddelanden>();
    auto* svar = s.get();
    app().sätt_meddelanden(std::move(s));
    frmmain f;
    EXPECT_EQ(f.Form_Load(), Startresultat::Avslutas);
    ASSERT_EQ(svar->visade.size(), 1);
    EXPECT_EQ(svar->visade[0].text, QStringLiteral("Programmappen kunde inte skapas:\n") + sökväg("fil/Kinovalvet")
                                        + QStringLiteral(": Inte en mapp\nProgrammet kommer att avslutas!"));
    EXPECT_EQ(svar->visade[0].titel, QStringLiteral("Felmeddelande"));
}

// A first-run folder that cannot be made is named in one message, and the
// start goes on.
TEST_F(FrmmainTest, MappSomInteKanSkapasNämnsVidStarten)
{
    skriv_fil("Pers", "en vanlig fil");
    starta();
    EXPECT_EQ(m_resultat, Startresultat::Klar);
    EXPECT_TRUE(visad(QStringLiteral("Dessa mappar i programmappen kunde inte skapas:\n") + sökväg("Pers")
                      + QStringLiteral(": Inte en mapp\n\nFilmlistor och personer kan inte sparas där förrän mapparna "
                                       "finns.")));
    EXPECT_TRUE(QDir(sökväg("Filmer/Standard")).exists());
    EXPECT_EQ(rader(), 2);
}

// A failing step's exception is said in the program's words, never in the
// library's English.
TEST_F(FrmmainTest, UndantagIEttStegSägsPåSvenska)
{
    for (const bool minne : {false, true}) {
        SCOPED_TRACE(minne);
        m_svar->visade.clear();
        QObject ägare;
        app().kommandon().registrera(
            kommando::skapa_redigerare,
            [minne] {
                if (minne)
                    throw std::bad_alloc();
                throw std::runtime_error("Something went wrong");
            },
            &ägare);
        starta();
        const QString väntat = QStringLiteral("[%1] - %2\n\nEtt fel uppstod under uppstarten.\n\nPlats: Main, load")
                                   .arg(minne ? 7 : 5)
                                   .arg(minne ? QStringLiteral("Slut på minne")
                                              : QStringLiteral("Ogiltigt proceduranrop eller argument"));
        EXPECT_TRUE(visad(väntat)) << m_svar->texter_visade().join(u'|').toStdString();
    }
}

TEST_F(FrmmainTest, AvslutSkriverInställningarOchPåminner)
{
    QDir().mkpath(sökväg("Filmer/Standard"));
    skriv_fil("Filmer/Arkiv/backup_info.ini", "12\r\n");
    skriv_fil("Filmer/Standard/backup_info.ini", "9\r\n");
    skriv_fil("Filmer/Video/backup_info.ini", "25\r\n");
    skriv_inställningar(1, QStringLiteral("Standard"));
    frmmain& f = starta();
    m_svar->visade.clear();
    m_svar->svara(ui::Svar::Nej);
    f.mnuavsluta_Click();
    EXPECT_TRUE(f.avslutad());
    ASSERT_EQ(m_svar->visade.size(), 1);
    EXPECT_EQ(m_svar->visade[0].text,
              QStringLiteral("Följande filmlistor bör säkerhetskopieras nu:\n\nArkiv (*12)\nVideo (*25)\n\n"
                             "[* = antal ändringar]\n\nVill du köra säkerhetskopieringen nu?\n"
                             "(du väljer själv vilka listor du vill säkerhetskopiera)"));
    EXPECT_EQ(m_svar->visade[0].titel, QStringLiteral("Påminnelse om säkerhetskopiering"));
    EXPECT_EQ(m_svar->visade[0].knappar, ui::Knappar::JaNej);
    // The settings file is written at exit.
    inställningspost läst;
    ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), läst));
    EXPECT_EQ(läst.uppstart_lista, QStringLiteral("Standard"));
    EXPECT_EQ(läst.listläge, 2);
}

// The main list's sort at exit is the sort of the next start, ascending or
// descending.
TEST_F(FrmmainTest, SorteringenSparasVidAvslutOchGällerNästaStart)
{
    struct Fall { int klick; const char* ordning; const char* etikett; QStringList titlar; };
    const Fall fall[] = {
        {1, "0", " - stigande", {"Alfa", "Beta", "Gamma"}},
        {2, "1", " - fallande", {"Gamma", "Beta", "Alfa"}},
    };
    for (const Fall& c : fall) {
        skriv_volymer({"Beta", "Gamma", "Alfa"});
        skriv_inställningar(1, QStringLiteral("Standard"));
        starta();
        const QString rubrik = filmlistvy().modell->rubriker()[3];
        for (int i = 0; i < c.klick; ++i)
            filmlistvy().filmlista2_ColumnClick(3);
        ASSERT_EQ(titlar_i_listan(), c.titlar) << c.klick;

        avsluta_och_starta_om();
        const QStringList värden = inställningsvärden();
        EXPECT_EQ(värden.value(29), QString::fromUtf8(c.ordning)) << c.klick;
        EXPECT_EQ(värden.value(30), QStringLiteral("3")) << c.klick;
        EXPECT_EQ(filmlistvy().modell->sorteringsnyckel(), 3);
        EXPECT_EQ(titlar_i_listan(), c.titlar) << c.klick;
        EXPECT_EQ(app().del<Filmlistdata>().lblsortering,
                  QStringLiteral("Sortering: ") + rubrik + QString::fromUtf8(c.etikett));
        m_fönster.reset();
    }
}

TEST_F(FrmmainTest, InomYtanFlyttarOchKaparSåLiteSomMöjligt)
{
    const QRect yta(0, 0, 800, 600);
    const struct { QRect ram, väntad; } fall[] = {
        {{100, 50, 400, 300}, {100, 50, 400, 300}},       // inside: unchanged
        {{700, 500, 400, 300}, {400, 300, 400, 300}},     // over the right and bottom edges
        {{-500, -20, 400, 300}, {0, 0, 400, 300}},        // over the left and top edges
        {{5000, 9000, 4000, 3000}, {0, 0, 800, 600}},     // larger than the area, far away
        {{100, 100, 800, 200}, {0, 100, 800, 200}},       // exactly as wide
    };
    for (const auto& f : fall)
        EXPECT_EQ(inom_ytan(f.ram, yta), f.väntad) << f.ram.x() << "," << f.ram.y();
    // An area that does not start at the origin (a second screen, a panel).
    EXPECT_EQ(inom_ytan(QRect(0, 0, 300, 200), QRect(1280, 30, 1024, 738)), QRect(1280, 30, 300, 200));
}

// A place off every screen and sizes larger than any screen from setup.ini put
// the window on the screen's free area, and the exit writes whole twips back.
TEST_F(FrmmainTest, FönstretHamnarPåSkärmenOchHeltalSkrivsTillbaka)
{
    const QRect yta = QGuiApplication::primaryScreen()->availableGeometry();
    const double tpp = twips::twips_per_pixel();
    const QStringList fall[] = {
        {"1E+09", "1E+09", "1E+07", "1E+07"},   // huge, far to the right and below
        {"9000", "12000", "-90000", "-90000"},  // a place left of and above every screen
        {"6000", "9000", "15000", "400000"},     // a usual size, below the screen
    };
    for (const QStringList& värden : fall) {
        skriv_inställningar_med({{6, värden[0]}, {7, värden[1]}, {8, värden[2]}, {9, värden[3]}});
        frmmain& f = starta();
        QCoreApplication::processEvents();
        const QRect ram = f.frameGeometry();
        EXPECT_TRUE(yta.contains(ram)) << värden.join(u',').toStdString() << ": " << ram.x() << "," << ram.y()
                                       << " " << ram.width() << "x" << ram.height() << " yta " << yta.width() << "x" << yta.height();
        f.mnuavsluta_Click();
        const QStringList skrivna = inställningsvärden().mid(5, 4);
        static const QRegularExpression heltal(QStringLiteral("^-?\\d+$"));
        for (const QString& v : skrivna)
            EXPECT_TRUE(heltal.match(v).hasMatch()) << v.toStdString();
        EXPECT_LE(skrivna.value(0).toDouble(), yta.height() * tpp + 1);
        EXPECT_LE(skrivna.value(1).toDouble(), yta.width() * tpp + 1);
        m_fönster.reset();
    }
}

TEST_F(FrmmainTest, AvslutUtanPåminnelseNärDenÄrAv)
{
    skriv_fil("Filmer/Arkiv/backup_info.ini", "50\r\n");
    frmmain& f = starta();
    inställningar().sätt_backuppåminnelse(0);
    m_svar->visade.clear();
    f.mnuavsluta_Click();
    for (const auto& m : m_svar->visade)
        EXPECT_NE(m.titel, QStringLiteral("Påminnelse om säkerhetskopiering")) << m.text.toStdString();
    EXPECT_TRUE(QFileInfo(sökväg("setup.ini")).isFile());
}

TEST_F(FrmmainTest, AvslutGörIngentingNärFönstretÄrUpptaget)
{
    frmmain& f = starta();
    f.ProgressBar->show();
    f.mnuavsluta_Click();
    EXPECT_FALSE(f.avslutad());
    EXPECT_FALSE(QFileInfo::exists(sökväg("setup.ini")));
    f.ProgressBar->hide();
}

TEST_F(FrmmainTest, MenykommandonNårSinaFönster)
{
    frmmain& f = starta();
    struct Fall { const char* meny; const char* fönster; };
    const Fall fall[] = {
        {"mnuändrafilmlista", "frmfilmlista"},
        {"mnuinställningar", "frmsetupTab"},
        {"mnuinställningar_visaalla", "frmsetup_alla"},
        {"mnusetup_import", "frmsetup_import"},
        {"mnukolumner", "frmsetup_kolumner"},
        {"mnuredigeralistor", "frmsetup_listor"},
        {"mnuinställningar_datafält", "frmsetup_datafält"},
        {"mnuredigerainforuta", "frmsetup_inforuta"},
        {"mnufilmlista_egenskaper", "frmfilmlista_egenskaper"},
    };
    for (const Fall& c : fall) {
        m_svar->modala.clear();
        QAction* a = f.meny(QString::fromUtf8(c.meny));
        ASSERT_TRUE(a) << c.meny;
        EXPECT_TRUE(a->isEnabled()) << c.meny;
        a->trigger();
        EXPECT_TRUE(m_svar->modala.contains(QString::fromUtf8(c.fönster))) << c.meny << " got " << m_svar->modala.join(u',').toStdString();
    }
    // The toolbar button runs the same command as its menu entry.
    m_svar->modala.clear();
    f.del<Verktygsrader>().Toolbar1_ButtonClick(1);
    EXPECT_TRUE(m_svar->modala.contains(QStringLiteral("frmfilmlista")));
}

TEST_F(FrmmainTest, VäntandeKommandonÄrInaktiva)
{
    frmmain& f = starta();
    // Enabled exactly while the command is registered: the list view's own
    // windows are there, the others wait.
    for (const Menypost& v : menyposter()) {
        if (!v.kommando)
            continue;
        QAction* a = f.meny(QString::fromUtf8(v.meny));
        ASSERT_TRUE(a) << v.meny;
        const bool klar = app().kommandon().finns(*v.kommando) && (!v.sedan || app().kommandon().finns(*v.sedan));
        EXPECT_EQ(a->isEnabled(), klar) << v.meny;
    }
    for (const char* namn : {"mnuhoppatillfilm", "mnuhoppatillfilm_nästa", "mnuledigtkassettnr", "mnusumma_filmlistor",
                             "mnunotes", "mnuimdb", "mnutips", "mnuuppdatera_version"})
        EXPECT_TRUE(f.meny(QString::fromUtf8(namn))->isEnabled()) << namn;
    for (const char* namn : {"mnuny", "mnuradera", "mnustatistik", "mnusök"})
        EXPECT_FALSE(f.meny(QString::fromUtf8(namn))->isEnabled()) << namn;
    // The two reports end in the report window: they wait for it as well.
    QObject rapportfönster;
    for (const char* namn : {"mnutaglines", "mnudubletter"})
        EXPECT_FALSE(f.meny(QString::fromUtf8(namn))->isEnabled()) << namn;
    app().kommandon().registrera(kommando::visa_rapportfönster, [](int) {}, &rapportfönster);
    for (const char* namn : {"mnutaglines", "mnudubletter"})
        EXPECT_TRUE(f.meny(QString::fromUtf8(namn))->isEnabled()) << namn;
    for (const char* namn : {"mnunyinstans", "mnuavsluta", "mnuupdate", "mnuhjälp", "mnuom"})
        EXPECT_TRUE(f.meny(QString::fromUtf8(namn))->isEnabled()) << namn;
}

TEST_F(FrmmainTest, ForsprangSaknasGerMeddelande)
{
    frmmain& f = starta();
    EXPECT_FALSE(f.meny(QStringLiteral("mnulänkar_redigera"))->isVisible());
    m_svar->visade.clear();
    f.del<Huvudmenyer>().mnulänkar_redigera_Click();
    ASSERT_EQ(m_svar->visade.size(), 1);
    EXPECT_EQ(m_svar->visade[0].text, QStringLiteral("Kunde inte hitta programmet ''Forsprang.exe'' i programmappen!"));
}

// "Besök hemsidan" and "Skicka ett e-brev" tell the user when the desktop cannot
// open the address.
TEST_F(FrmmainTest, HemsidaOchEpostSomInteÖppnasMeddelas)
{
    frmmain& f = starta();
    QList<QUrl> öppnade;
    skal::sätt_öppnare([&](const QUrl& u) { öppnade << u; return false; });
    for (const char* meny : {"mnubesökhemsida", "mnuskickaepost"}) {
        öppnade.clear();
        m_svar->visade.clear();
        f.meny(QString::fromUtf8(meny))->trigger();
        ASSERT_EQ(öppnade.size(), 1) << meny;
        ASSERT_EQ(m_svar->visade.size(), 1) << meny;
        EXPECT_EQ(m_svar->visade[0].text, QStringLiteral("Kunde inte öppna ''") + öppnade[0].toString() +
                                              QStringLiteral("''!\nKontrollera att det finns ett program som kan öppna "
                                                             "den här typen av fil eller adress."))
            << meny;
    }
    skal::sätt_öppnare([](const QUrl&) { return false; });
}

// The marker in the program folder opens "Börja här" in the help viewer and is
// deleted, so that the next start opens nothing.
TEST_F(FrmmainTest, StartmarkörenÖppnarHjälpenEnGång)
{
    ASSERT_FALSE(hjalp::hjälpmapp().isEmpty());
    starta();
    EXPECT_EQ(app().finns<Hjalpvisare>(), nullptr);

    skriv_fil("start.001", "");
    starta();
    EXPECT_FALSE(QFileInfo::exists(sökväg("start.001")));
    QPointer<Hjalpvisare> visare = app().finns<Hjalpvisare>();
    ASSERT_FALSE(visare.isNull());
    EXPECT_TRUE(visare->isVisible());
    EXPECT_EQ(visare->visat_ämne(), QStringLiteral("Börja här"));
    EXPECT_TRUE(visare->text()->toPlainText().contains(QStringLiteral("Börja här")));

    // The user goes to another topic and closes the viewer: the next start
    // neither shows it again nor turns it back to "Börja här".
    visare->visa_ämne(QStringLiteral("Fildialog"));
    visare->close();
    starta();
    ASSERT_FALSE(visare.isNull());
    EXPECT_FALSE(visare->isVisible());
    EXPECT_EQ(visare->visat_ämne(), QStringLiteral("Fildialog"));
}

// What the user sees of the layout: every visible control lies inside the window
// and inside the control that holds it, and no two visible neighbours overlap,
// whatever the window's size and wherever the picture frame stands.
namespace {

QString namn_på(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
}

// The visible controls directly inside `behållare` (a widget's own inner parts,
// such as a list's scroll bars, belong to it and are not counted).
QList<QWidget*> synliga_barn(QWidget* behållare)
{
    QList<QWidget*> barn;
    for (QWidget* w : behållare->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && w->isVisible() && !w->geometry().isEmpty())
            barn << w;
    return barn;
}

// Every fault found, one line each.
QStringList layoutfel(frmmain& f, const QList<QWidget*>& behållare)
{
    QStringList fel;
    for (QWidget* b : behållare) {
        if (!b->isVisible())
            continue;
        const QList<QWidget*> barn = synliga_barn(b);
        for (QWidget* w : barn) {
            const QRect iFönstret(w->mapTo(&f, QPoint(0, 0)), w->size());
            if (!f.rect().contains(iFönstret))
                fel << namn_på(w) + QStringLiteral(" lämnar fönstret");
            if (!b->rect().contains(w->geometry()))
                fel << namn_på(w) + QStringLiteral(" lämnar ") + namn_på(b);
        }
        for (int i = 0; i < barn.size(); ++i)
            for (int j = i + 1; j < barn.size(); ++j)
                if (barn[i]->geometry().intersects(barn[j]->geometry()))
                    fel << namn_på(barn[i]) + QStringLiteral(" överlappar ") + namn_på(barn[j]);
    }
    return fel;
}

} // namespace

TEST_F(FrmmainTest, LayoutenHållerSigInomFönstretUtanÖverlapp)
{
    frmmain& f = starta();
    f.show();
    // Everything the window can show at once: information box, picture frame,
    // person frame and both optional drop-downs beside the quick search.
    for (const char* namn : {"mnuinforuta", "mnuvisabildram", "mnuvisapersonram", "mnuvisa_sökfält", "mnuvisa_kolumnval"})
        if (!f.meny(QString::fromUtf8(namn))->isChecked())
            f.meny(QString::fromUtf8(namn))->trigger();
    // The smallest is below the minimum, which the window keeps to.
    const QSize storlekar[] = {QSize(1, 1), QSize(808, 479), QSize(1000, 700), QSize(1600, 1100)};
    for (const char* placering : {"mnuvisabildram_bredvid", "mnuvisabildram_under"}) {
        f.meny(QString::fromUtf8(placering))->trigger();
        for (const QSize& storlek : storlekar) {
            f.resize(storlek);
            QCoreApplication::processEvents();
            const QList<QWidget*> behållare{&f, f.centralWidget(), f.del<Inforamar>().bildframe, f.del<Personramsdel>().persframe, f.del<Statusrad>().StatusBar1};
            const QStringList fel = layoutfel(f, behållare);
            EXPECT_TRUE(fel.isEmpty()) << placering << " " << f.width() << "x" << f.height() << ": "
                                       << fel.join(QStringLiteral("; ")).toStdString();
            // The parts the user asked for are all there.
            for (QWidget* w : {static_cast<QWidget*>(f.filmlista2), static_cast<QWidget*>(f.del<Inforamar>().lblInfo),
                               static_cast<QWidget*>(f.del<Inforamar>().bildframe), static_cast<QWidget*>(f.del<Personramsdel>().persframe)})
                EXPECT_TRUE(w->isVisible() && w->width() > 0 && w->height() > 0) << namn_på(w).toStdString();
        }
    }
}

// The same after what the user can change inside the window: captions on the
// volume toolbar, a higher information box, bigger or smaller thumbnails, the
// second row of the toolbar hidden and the drop-downs switched then.
TEST_F(FrmmainTest, LayoutenHållerSigEfterAnvändarensÄndringar)
{
    frmmain& f = starta();
    f.show();
    for (const char* namn : {"mnuinforuta", "mnuvisabildram", "mnuvisapersonram"})
        if (!f.meny(QString::fromUtf8(namn))->isChecked())
            f.meny(QString::fromUtf8(namn))->trigger();
    struct Steg { const char* namn; std::function<void(frmmain&)> gör; };
    const Steg steg[] = {
        {"textetiketter", [](frmmain& f) { f.meny(QStringLiteral("mnutoolbarcaption"))->trigger(); }},
        {"högre inforuta", [](frmmain& f) { for (int i = 0; i < 15; ++i) f.del<Huvudlayout>().lblinfo_KeyUp(107); }},
        {"större bilder", [](frmmain& f) { for (int i = 0; i < 10; ++i) f.del<Huvudlayout>().labelx_MouseDown(Qt::RightButton); }},
        {"mindre bilder", [](frmmain& f) { for (int i = 0; i < 20; ++i) f.del<Huvudlayout>().labelx_MouseDown(Qt::LeftButton); }},
        {"lägre inforuta", [](frmmain& f) { for (int i = 0; i < 20; ++i) f.del<Huvudlayout>().lblinfo_KeyUp(109); }},
        {"halv knapprad", [](frmmain& f) { f.del<Verktygsrader>().Toolbar1_ButtonClick(25); }},
        {"sökfält i halv knapprad", [](frmmain& f) { f.meny(QStringLiteral("mnuvisa_sökfält"))->trigger(); }},
        {"hel knapprad", [](frmmain& f) { f.del<Verktygsrader>().Toolbar1_ButtonClick(25); }},
    };
    for (const char* placering : {"mnuvisabildram_bredvid", "mnuvisabildram_under"}) {
        f.meny(QString::fromUtf8(placering))->trigger();
        for (const Steg& st : steg) {
            st.gör(f);
            for (const QSize& storlek : {QSize(1, 1), QSize(1000, 700)}) {
                f.resize(storlek);
                QCoreApplication::processEvents();
                const QStringList fel =
                    layoutfel(f, {&f, f.centralWidget(), f.del<Inforamar>().bildframe, f.del<Personramsdel>().persframe, f.del<Statusrad>().StatusBar1});
                EXPECT_TRUE(fel.isEmpty()) << placering << ", " << st.namn << " " << f.width() << "x" << f.height()
                                           << ": " << fel.join(QStringLiteral("; ")).toStdString();
            }
        }
    }
}

// The information box grows and shrinks by the keypad's plus and minus, within
// its bounds.
TEST_F(FrmmainTest, InforutanStegasMedPlusOchMinus)
{
    frmmain& f = starta();
    f.show();
    f.resize(900, 600);
    QCoreApplication::processEvents();
    if (f.del<Inforamar>().lblInfo->isHidden())
        f.del<Huvudlayout>().mnuinforuta_Click();
    const double h0 = f.del<Huvudlayout>().ruta(f.del<Inforamar>().lblInfo).height;
    f.del<Huvudlayout>().lblinfo_KeyUp(107);
    EXPECT_DOUBLE_EQ(f.del<Huvudlayout>().ruta(f.del<Inforamar>().lblInfo).height, h0 + 195);
    f.del<Huvudlayout>().lblinfo_KeyUp(109);
    f.del<Huvudlayout>().lblinfo_KeyUp(109);
    EXPECT_DOUBLE_EQ(f.del<Huvudlayout>().ruta(f.del<Inforamar>().lblInfo).height, h0 - 195);
}

TEST_F(FrmmainTest, AvslutTömmerHuvudlistan)
{
    frmmain& f = starta();
    ASSERT_EQ(rader(), 2);
    f.mnuavsluta_Click();
    EXPECT_TRUE(f.avslutad());
    EXPECT_EQ(rader(), 0);
}

TEST_F(FrmmainTest, FrågelägetMedSaknadListaTarVäljarensListaSomStartlista)
{
    QDir().mkpath(sökväg("Filmer/Standard"));
    QDir().mkpath(sökväg("Filmer/Arkiv"));
    skriv_inställningar(0, QStringLiteral("Borta"));
    // The chooser chooses Arkiv each time it is shown.
    for (int i = 0; i < 2; ++i)
        m_svar->hantera([this](QDialog& d) {
            app().aktuell_filmlistmapp = sökväg("Filmer/Arkiv/");
            d.accept();
        });
    starta();
    EXPECT_EQ(väljare(), 2);
    EXPECT_TRUE(visad(QStringLiteral("Den valda filmlistan ''Borta'' finns inte.\nDu kommer att få välja en annan "
                                     "filmlista att ladda istället!")));
    EXPECT_EQ(app().inställningar.uppstart_lista, QStringLiteral("Arkiv"));
    EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Arkiv/"));
}

// The view entries are toggles whose handlers set their own tick: choosing one
// from the menu switches its part on, choosing it again switches it off.
TEST_F(FrmmainTest, VisamenynsValSlårPåOchAv)
{
    frmmain& f = starta();
    struct Fall { const char* meny; std::function<bool(frmmain&)> synlig; };
    const Fall fall[] = {
        {"mnuinforuta", [](frmmain& f) { return !f.del<Inforamar>().lblInfo->isHidden(); }},
        {"mnuvisabildram", [](frmmain& f) { return !f.del<Inforamar>().bildframe->isHidden(); }},
        {"mnuvisapersonram", [](frmmain& f) { return !f.del<Personramsdel>().persframe->isHidden(); }},
        {"mnuvisa_sökfält", [](frmmain& f) { return !f.del<Verktygsrader>().comboladda_sökning->isHidden(); }},
        {"mnuvisa_kolumnval", [](frmmain& f) { return !f.del<Verktygsrader>().combokolumnval->isHidden(); }},
        {"mnutoolbarcaption", [](frmmain& f) { return f.knapp2(1)->text() == u"Ny"; }},
    };
    for (const Fall& c : fall) {
        QAction* a = f.meny(QString::fromUtf8(c.meny));
        ASSERT_TRUE(a) << c.meny;
        const bool före = c.synlig(f);
        EXPECT_EQ(a->isChecked(), före) << c.meny;
        a->trigger();
        EXPECT_EQ(c.synlig(f), !före) << c.meny;
        EXPECT_EQ(a->isChecked(), !före) << c.meny;
        a->trigger();
        EXPECT_EQ(c.synlig(f), före) << c.meny;
        EXPECT_EQ(a->isChecked(), före) << c.meny;
    }
}

TEST_F(FrmmainTest, RadikonernaFöljerMarkörvalet)
{
    QDir().mkpath(sökväg("Filmer/Standard"));
    const QString bilder[] = {QStringLiteral("bildikonval0"), QStringLiteral("bildikonval1"),
                              QStringLiteral("filmremsa"), QStringLiteral("bildikon2")};
    for (int typ = 0; typ < 4; ++typ) {
        inställningspost p;
        p.bildikontyp = qint16(typ);
        skriv_fil("setup.ini", textfil_bytes(setupfil::innehåll(p)));
        starta();
        const auto& ikoner = filmlistvy().modell->ikoner;
        const qint64 tom = frmikoner::bild(QStringLiteral("bildikon2")).cacheKey();
        EXPECT_EQ(ikoner[0].cacheKey(), frmikoner::bild(bilder[typ]).cacheKey()) << typ;
        EXPECT_EQ(ikoner[1].cacheKey(), tom) << typ;
        // "Ingen ikon" leaves even a lent volume without a picture.
        EXPECT_EQ(ikoner[2].cacheKey(),
                  typ == 3 ? tom : frmikoner::bild(QStringLiteral("imgperson")).cacheKey())
            << typ;
    }
}

// In a low window the picture frame beside the list keeps its links and its size
// handle above the status bar; the person frame ends where the list ends.
TEST_F(FrmmainTest, RamarnaStannarInomFönstret)
{
    frmmain& f = starta();
    f.show();
    f.resize(f.minimumSize());
    QCoreApplication::processEvents();
    f.meny(QStringLiteral("mnuvisabildram_bredvid"))->trigger();
    f.meny(QStringLiteral("mnuvisabildram"))->trigger();
    f.meny(QStringLiteral("mnuvisapersonram"))->trigger();
    ASSERT_FALSE(f.del<Inforamar>().bildframe->isHidden());
    const double botten = twips::från_pixlar(f.centralWidget()->height());
    const auto ram = f.del<Huvudlayout>().ruta(f.del<Inforamar>().bildframe);
    EXPECT_LE(ram.top + ram.height, botten);
    const auto handtag = f.del<Huvudlayout>().ruta(f.del<Inforamar>().labelx);
    EXPECT_LE(handtag.top + handtag.height, ram.height);
    EXPECT_LE(f.del<Huvudlayout>().ruta(f.del<Inforamar>().cmdpersonbilder).top + f.del<Huvudlayout>().ruta(f.del<Inforamar>().cmdpersonbilder).height, ram.height);
    EXPECT_DOUBLE_EQ(ram.top, f.del<Huvudlayout>().ruta(f.filmlista2).top);
    // Growing the thumbnails past the window's bottom is refused.
    const double bredd = ram.width;
    for (int i = 0; i < 40; ++i)
        f.del<Huvudlayout>().labelx_MouseDown(Qt::LeftButton);
    const auto efter = f.del<Huvudlayout>().ruta(f.del<Inforamar>().bildframe);
    EXPECT_GE(efter.width, bredd);
    EXPECT_LE(efter.top + efter.height, botten);
    // Under the list the person frame is as high as the list.
    f.meny(QStringLiteral("mnuvisabildram_under"))->trigger();
    EXPECT_DOUBLE_EQ(f.del<Huvudlayout>().ruta(f.del<Personramsdel>().persframe).height, f.del<Huvudlayout>().ruta(f.filmlista2).height);
}

// ---- Windows built and destroyed in the program's order ----------------------

class Huvudfönsterordning : public FrmmainTest {
protected:
    void SetUp() override
    {
        FrmmainTest::SetUp();
        QDir().mkpath(sökväg("Filmer/Standard"));
        QDir().mkpath(sökväg("Filmer/Arkiv"));
        skriv_inställningar(1, QStringLiteral("Standard"));
        volym("Standard", 1, 3);
        volym("Arkiv", 7, 2);
    }
    void volym(const char* lista, int nr, int filmer)
    {
        QStringList titlar;
        for (int i = 0; i < filmer; ++i)
            titlar << QStringLiteral("Film %1").arg(i + 1);
        skriv_volymfil(sökväg(QStringLiteral("Filmer/%1/").arg(QString::fromUtf8(lista)) + volymfilnamn(nr)),
                       testvolym(titlar));
    }
    // The count labels, the status text, the rows, the caption and the drop-down
    // of film lists all tell the same.
    void stämmer(const frmmain& f, const QString& lista, int volymer, int filmer, const char* när)
    {
        const Filmlistdata& d = app().del<Filmlistdata>();
        EXPECT_EQ(d.lblantalkassett, volymer) << när;
        EXPECT_EQ(d.lblantalfilm, filmer) << när;
        EXPECT_EQ(f.del<Statusrad>().panel[1]->text(), QStringLiteral("%1 volymer med totalt %2 filmer.").arg(volymer).arg(filmer)) << när;
        EXPECT_EQ(rader(), filmer) << när;  // detailed mode: one row per film
        EXPECT_EQ(f.windowTitle(), k_titel + QStringLiteral(" - ") + lista) << när;
        EXPECT_EQ(f.del<Verktygsrader>().combofilmlista->currentText(), lista) << när;
    }
    void växla(frmmain& f, const QString& lista)
    {
        Q_EMIT f.del<Verktygsrader>().combofilmlista->activated(f.del<Verktygsrader>().combofilmlista->findText(lista));
    }
    void räkna_om(frmmain& f)
    {
        m_svar->svara(ui::Svar::Ja);
        f.del<Statusrad>().StatusBar1_PanelClick(1);
    }
};

TEST_F(Huvudfönsterordning, RäkningVäxlingOchOmladdningStämmerIVarjeNyttHuvudfönster)
{
    // The second round runs in a main window built after the first one is gone:
    // it gets every notification, and the first one's end took nothing with it.
    for (int omgång = 0; omgång < 2; ++omgång) {
        frmmain& f = starta();
        const int standard = omgång == 0 ? 1 : 2;
        stämmer(f, QStringLiteral("Standard"), standard, 3 * standard, "start");

        // A volume added behind the list's back: the recount finds it.
        volym("Standard", 2, 3);
        räkna_om(f);
        const Filmlistdata& d = app().del<Filmlistdata>();
        EXPECT_EQ(d.lblantalkassett, 2) << omgång;
        EXPECT_EQ(d.lblantalfilm, 6) << omgång;
        EXPECT_EQ(f.del<Statusrad>().panel[1]->text(), QStringLiteral("2 volymer med totalt 6 filmer.")) << omgång;

        växla(f, QStringLiteral("Arkiv"));
        stämmer(f, QStringLiteral("Arkiv"), 1, 2, "växling");
        volym("Arkiv", 8, 1);
        f.del<Huvudmenyer>().mnuupdate_Click();
        stämmer(f, QStringLiteral("Arkiv"), 2, 3, "omladdning");
        växla(f, QStringLiteral("Standard"));
        stämmer(f, QStringLiteral("Standard"), 2, 6, "tillbaka");
        QFile::remove(sökväg("Filmer/Arkiv/0008.flm"));
    }
}

TEST_F(Huvudfönsterordning, EttNyttHuvudfönsterFöljerSignalernaOchRegistret)
{
    starta();
    m_fönster.reset();
    // Without a main window the notifications reach nobody, and nothing breaks.
    inställningar().sätt_knapprad_setup(QStringLiteral("1-1-0"));
    app().del<Filmlistdata>().sätt_markerad_har_bilder(true);
    EXPECT_FALSE(app().kommandon().finns(kommando::knapprad_tips));

    frmmain& f = starta();
    ASSERT_TRUE(app().kommandon().finns(kommando::knapprad_tips));
    EXPECT_EQ(app().kommandon().kör(kommando::knapprad_tips).size(), 25);
    inställningar().sätt_knapprad_setup(QStringLiteral("1-1-1-0"));
    EXPECT_FALSE(f.knapp1(4)->isVisible());
    programinställningar().visa_statuspaneler(false, true);
    EXPECT_TRUE(f.del<Statusrad>().panel[4]->isHidden());
    // The list look reaches the new window's list once.
    inställningar().sätt_fettext(1);
    programinställningar().ta_listutseende(false);
    EXPECT_TRUE(f.filmlista2->font().bold());
    programinställningar().visa_huvudlista(false);
    EXPECT_TRUE(f.filmlista2->isHidden());
    programinställningar().visa_huvudlista(true);
    EXPECT_FALSE(f.filmlista2->isHidden());
}

TEST_F(Huvudfönsterordning, MenykommandonAktiverasNärDerasDelRegistrerar)
{
    frmmain& f = starta();
    // What the parts built so far provide; every other declared command waits.
    QStringList registrerade = kommando::deklarerade();
    for (const QString& n : app().kommandon().väntande())
        registrerade.removeAll(n);
    EXPECT_EQ(registrerade, (QStringList{"visa_datafältfönster", "visa_listfönster", "fälttitel", "ladda_datafält",
                                         "ladda_filmlistans_listor", "uppdatera_filmlista", "knapprad_tips", "huvudfönstret",
                                         "ladda_personbilder", "töm_personram", "begär_personfönster", "internetsök_person",
                                         "visa_internetsökning_person", "visa_lediga_volymnummer",
                                         "hoppa_till_film", "hoppa_till_nästa_film", "visa_dubbletter",
                                         "visa_sloganlistan", "visa_sammanställning", "visa_anteckningar",
                                         "visa_internetsökning", "internetsök_titel",
                                         "visa_internetsökning_för_film", "visa_personlänkar",
                                         "visa_dagens_tips", "visa_versionskontroll", "visa_om"}));
    QAction* statistik = f.meny(QStringLiteral("mnustatistik"));
    ASSERT_TRUE(statistik);
    EXPECT_FALSE(statistik->isEnabled());
    EXPECT_FALSE(f.knapp1(6)->isEnabled());
    EXPECT_TRUE(app().kommandon().väntande().contains(QStringLiteral("visa_statistik")));

    int körda = 0;
    auto del = std::make_unique<QObject>();
    app().kommandon().registrera(kommando::visa_statistik, [&] { ++körda; }, del.get());
    EXPECT_TRUE(statistik->isEnabled());
    EXPECT_TRUE(f.knapp1(6)->isEnabled());
    statistik->trigger();
    f.del<Verktygsrader>().Toolbar1_ButtonClick(6);
    EXPECT_EQ(körda, 2);
    del.reset();
    EXPECT_FALSE(statistik->isEnabled());
}

// The drop-down of saved searches follows their owner, whether the owner
// registers before the window is built or after it (then once: a second
// registration must not remove a deleted entry twice). A new list puts an empty
// entry (no search) first and chooses nothing; a deleted row leaves, and the
// choice stays on the search it was on.
TEST_F(FrmmainTest, SparadeSökningarFöljerSinÄgare)
{
    auto texter = [](const QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    };
    for (const bool efteråt : {false, true}) {
        SCOPED_TRACE(efteråt ? "owner registers after the window" : "owner registers first");
        std::function<void(QStringList)> ny_lista;
        std::function<void(int)> borttagen;
        int följda = 0;
        auto ägare = std::make_unique<QObject>();
        auto registrera = [&] {
            app().kommandon().registrera(
                kommando::följ_sparade_sökningar,
                [&](QObject*, std::function<void(QStringList)> l, std::function<void(int)> b) {
                    ++följda;
                    ny_lista = std::move(l);
                    borttagen = std::move(b);
                },
                ägare.get());
        };
        if (!efteråt)
            registrera();
        frmmain& f = starta();
        if (efteråt)
            registrera();
        ASSERT_EQ(följda, 1);
        QComboBox* c = f.del<Verktygsrader>().comboladda_sökning;

        ny_lista({"Västern", "Drama", "Komedi"});
        EXPECT_EQ(texter(c), (QStringList{"", "Västern", "Drama", "Komedi"}));
        EXPECT_EQ(c->currentIndex(), -1);
        {
            const QSignalBlocker b(c);
            c->setCurrentIndex(3);
        }
        borttagen(1);
        EXPECT_EQ(texter(c), (QStringList{"", "Västern", "Komedi"}));
        EXPECT_EQ(c->currentText(), "Komedi");
        for (int utanför : {-1, 2})
            borttagen(utanför);
        EXPECT_EQ(texter(c), (QStringList{"", "Västern", "Komedi"}));
        // No saved searches: not even the empty entry.
        ny_lista({});
        EXPECT_EQ(c->count(), 0);

        ägare = std::make_unique<QObject>();
        registrera();
        EXPECT_EQ(följda, 1) << "a window that follows does not follow again";
        ägare.reset();
    }
}

// Other parts open their windows over the main window through the registry; it
// answers only while it is shown.
TEST_F(FrmmainTest, HuvudfönstretSvararMedanDetVisas)
{
    frmmain& f = starta();
    f.show();
    EXPECT_EQ(app().kommandon().kör(kommando::huvudfönstret), &f);
    f.hide();
    EXPECT_EQ(app().kommandon().kör(kommando::huvudfönstret), nullptr);
    f.show();
    m_fönster.reset();
    EXPECT_EQ(app().kommandon().kör(kommando::huvudfönstret), nullptr);
    EXPECT_FALSE(app().kommandon().finns(kommando::huvudfönstret));
}

TEST_F(FrmmainTest, SloganlistansMenyFöljerFältetsTitel)
{
    frmmain& f = starta();
    app().del<Datafalt>().sätt_titel(54, QStringLiteral("Tagline"));
    EXPECT_EQ(f.meny(QStringLiteral("mnutaglines"))->text(), QStringLiteral("Visa alla Tagline"));
}

TEST_F(FrmmainTest, StandardordningFragarForst)
{
    skriv_volymer({"Alien", "Heat"});
    frmmain& f = starta();
    QHeaderView* h = f.filmlista2->horizontalHeader();
    h->moveSection(h->visualIndex(0), 3);
    m_svar->svara(ui::Svar::Nej);
    f.del<Huvudmenyer>().mnukolumnordning_standard_Click();
    EXPECT_EQ(m_svar->sista_text(), "Detta ställer om ordningen på kolumnerna i filmlistan, som de var från början.\n"
                                    "(ordningen sparas inte)\n\nVill du göra detta?");
    EXPECT_EQ(h->visualIndex(0), 3);
    m_svar->svara(ui::Svar::Ja);
    f.del<Huvudmenyer>().mnukolumnordning_standard_Click();
    for (int k = 0; k < h->count(); ++k)
        EXPECT_EQ(h->visualIndex(k), k);
}

TEST_F(FrmmainTest, UrvalsknappenFoljerUrvalet)
{
    skriv_volymer({"Alien", "Heat"});
    frmmain& f = starta();
    auto& d = app().del<Filmlistdata>();
    // An empty selection: the question, and the switch stays off.
    m_svar->svara(ui::Svar::Nej);
    f.knapp2(4)->trigger();
    EXPECT_EQ(m_svar->visade.back().titel, "Inga urval");
    EXPECT_FALSE(f.knapp2(4)->isChecked());
    EXPECT_TRUE(f.del<Statusrad>().panel[3]->isHidden());
    EXPECT_EQ(rader(), 2);
    // With a selection the button stays down and panel 3 shows; off again, the
    // saved-search drop-down has no choice.
    d.fillista_urval = {"0002" + QString(20, '9')};
    f.del<Verktygsrader>().comboladda_sökning->addItems({QString(), "Västern"});
    f.knapp2(4)->trigger();
    EXPECT_TRUE(f.knapp2(4)->isChecked());
    EXPECT_FALSE(f.del<Statusrad>().panel[3]->isHidden());
    EXPECT_EQ(rader(), 1);
    {
        const QSignalBlocker b(f.del<Verktygsrader>().comboladda_sökning);
        f.del<Verktygsrader>().comboladda_sökning->setCurrentIndex(1);
    }
    f.knapp2(4)->trigger();
    EXPECT_FALSE(f.knapp2(4)->isChecked());
    EXPECT_TRUE(f.del<Statusrad>().panel[3]->isHidden());
    EXPECT_EQ(f.del<Verktygsrader>().comboladda_sökning->currentIndex(), -1);
    EXPECT_EQ(rader(), 2);
}
