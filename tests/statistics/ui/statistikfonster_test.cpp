// The statistics window, the film tip and the report window driven through
// their controls, with message boxes answered from a script.
#include "core/installningar.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/textfil.h"
#include "core/ui/bildruta.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "mainwindow/rapporter.h"
#include "pdfsvar.h"
#include "platform/skal.h"
#include "statistics/ui/frmdubletter.h"
#include "statistics/ui/frmfilmtips.h"
#include "statistics/ui/frmstatistik.h"
#include "statistics/statistik.h"
#include "statistics/ui/koppla.h"
#include "valuelists/vardelistor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace {

// Saves what a window shows, for a look at it after the run.
void ta_bild(QWidget& w, const char* namn)
{
    QDir().mkpath(QStringLiteral("/tmp/kv_statistik"));
    w.grab().save(QStringLiteral("/tmp/kv_statistik/%1.png").arg(QString::fromUtf8(namn)));
}

QStringList kolumn(const QTreeWidget* vy, int k)
{
    QStringList ut;
    for (int i = 0; i < vy->topLevelItemCount(); ++i)
        ut << vy->topLevelItem(i)->text(k);
    return ut;
}

} // namespace

class Statistikfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        statistics::koppla();
        skal::sätt_öppnare([this](const QUrl& u) {
            öppnade << u.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        skal::sätt_öppnare({});
        Filmlistmiljo::TearDown();
    }
    void volymer()
    {
        volympost v = testvolym({QStringLiteral("Alien <&>"), QStringLiteral("Brazil")});
        v.bandtid = QStringLiteral("240");
        v.film[0].filmtid = QStringLiteral("117");
        v.film[0].kategori = QStringLiteral("Action");
        v.film[0].betyg = 5;
        v.film[0].år = QStringLiteral("1979");
        v.film[1].filmtid = QStringLiteral("132");
        v.film[1].betyg = 3;
        v.film[1].slogan = QStringLiteral("Där allt är möjligt");
        v.film[1].övrigt = QStringLiteral("Handling");
        skriv_volym(1, v);
        volympost w = testvolym({QStringLiteral("Casablanca")});
        w.film[0].filmtid = QStringLiteral("102");
        w.film[0].kategori = QStringLiteral("Drama");
        w.film[0].betyg = -1;
        skriv_volym(2, w);
    }
    // Lets the window's timer and events run until the count has ended.
    static void vänta_på_räkning(frmstatistik& f)
    {
        QElapsedTimer t;
        t.start();
        while ((f.Timer1->isActive() || f.Command7->isVisible() || f.lblstat_info->text() == u"Senast utfört:") &&
               t.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
    QStringList öppnade;
};

TEST_F(Statistikfonster, CommandsAreRegisteredAndRefuseAnEmptyList)
{
    for (const char* namn : {"visa_statistik", "visa_filmtips", "visa_rapportfönster"})
        EXPECT_FALSE(app().kommandon().väntande().contains(QString::fromUtf8(namn))) << namn;
    app().kommandon().kör(kommando::visa_statistik);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Filmkatalogen är tom. Kan inte visa statistik!"));
    app().kommandon().kör(kommando::visa_filmtips);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Filmkatalogen är tom. Kan inte ge filmtips!"));
}

TEST_F(Statistikfonster, FirstOpeningCountsThenOutputs)
{
    volymer();
    bool visad = false;
    svar().hantera([&](QDialog& d) {
        visad = true;
        auto& f = static_cast<frmstatistik&>(d);
        d.resize(760, 520);
        d.show();
        vänta_på_räkning(f);
        EXPECT_EQ(kolumn(f.listview_allmänt, 1).mid(0, 2), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
        EXPECT_TRUE(f.lblstat_info->text().endsWith(QStringLiteral(", i filmlistan ''Standard''.")));
        EXPECT_FALSE(f.Command7->isVisible());
        EXPECT_FALSE(f.ProgressBar1->isVisible());
        EXPECT_TRUE(f.Command1->isEnabled());
        // 240 minutes of tape hold 249 minutes of film: nine minutes short.
        const QStringList etiketter = kolumn(f.listview_allmänt, 0), värden = kolumn(f.listview_allmänt, 1);
        EXPECT_EQ(värden.value(etiketter.indexOf(QStringLiteral("Total ledig tid"))), QStringLiteral("-0:09"));
        EXPECT_EQ(värden.value(etiketter.indexOf(QStringLiteral("Total filmtid"))), QStringLiteral("05:51"));
        ta_bild(d, "frmstatistik_allmant");
        f.SSTab1->setCurrentIndex(1);
        EXPECT_TRUE(kolumn(f.listview_kategorier, 0).contains(QStringLiteral("KATEGORI")));
        ta_bild(d, "frmstatistik_kategorier");
        f.SSTab1->setCurrentIndex(2);
        QCoreApplication::processEvents();
        // The first ticked category is drawn at once.
        EXPECT_EQ(f.listdiagram->currentRow(), 0);
        f.cmddiagram_Click();
        EXPECT_FALSE(f.picdiagram->staplar.isEmpty());
        EXPECT_TRUE(f.lblhögsta->text().startsWith(QStringLiteral("Högsta antal: ")));
        ta_bild(d, "frmstatistik_diagram");
        f.optdiagramtyp[1]->setChecked(true);
        EXPECT_FALSE(f.chkliggande->isEnabled());
        ta_bild(d, "frmstatistik_diagram_procent");
        f.optdiagramtyp[0]->setChecked(true);
        f.chkliggande->setChecked(false);
        ta_bild(d, "frmstatistik_diagram_staende");
        f.SSTab1->setCurrentIndex(3);
        ta_bild(d, "frmstatistik_spara");

        // Text output: the settings are stored first, the file opened after.
        f.Command3->click();
        const QByteArray text = läs_fil(QStringLiteral("statistik.txt"));
        EXPECT_TRUE(text.startsWith("KINOVALVET - STATISTIK\r\n"));
        EXPECT_TRUE(text.contains("\r\nTotal ledig tid            -0:09\r\nTotal volymtid             04:00\r\n"));
        EXPECT_EQ(läs_fil(QStringLiteral("html_setup_stat.ini")), QByteArray("\r\nstatistik.txt\r\n1\r\n\r\nstatistik.html\r\n1\r\n"));
        // HTML: the title from the data escaped, every letter beyond ASCII as a
        // numeric reference, the file opened.
        f.cmdhtml[0]->click();
        const QByteArray html = läs_fil(QStringLiteral("statistik.html"));
        EXPECT_FALSE(html.contains("<&>"));
        EXPECT_TRUE(html.contains("Alien &lt;&amp;&gt;"));
        EXPECT_TRUE(html.contains("<font size=-1>L&#228;ngsta film</font>"));
        EXPECT_TRUE(html.contains("Senast utf&#246;rt kl."));
        EXPECT_TRUE(std::all_of(html.begin(), html.end(), [](char c) { return uchar(c) < 0x80; }));
        EXPECT_TRUE(html.endsWith("</html>\r\n"));
        EXPECT_EQ(öppnade, (QStringList{sökväg(QStringLiteral("statistik.txt")), sökväg(QStringLiteral("statistik.html"))}));

        // Row choice stored per film list.
        f.SSTab1->setCurrentIndex(4);
        ta_bild(d, "frmstatistik_installningar");
        f.cmdlist1markera[1]->click();
        f.cmdlist2markera[1]->click();
        f.cmd_savelistval->click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Inställningarna sparade för \"Standard\"!"));
        EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/setup_statistik_listval.ini")),
                  (QStringList(16, QStringLiteral("False")).join(u'~') + QStringLiteral("\r\n") +
                   QStringList(14, QStringLiteral("False")).join(u'~') + QStringLiteral("\r\n"))
                      .toLatin1());
        // "Uppdatera" counts again with nothing chosen: both lists hold only separators.
        f.Command1->click();
        vänta_på_räkning(f);
        QElapsedTimer t;
        t.start();
        while (f.Timer1->isActive() && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        vänta_på_räkning(f);
        EXPECT_EQ(kolumn(f.listview_allmänt, 0), QStringList(4, QString()));
        EXPECT_EQ(f.listview_kategorier->topLevelItemCount(), 0);
    });
    app().kommandon().kör(kommando::visa_statistik);
    EXPECT_TRUE(visad);
}

// A print that cannot be written is told in the common error box and leaves
// no file; the page itself stays written.
TEST_F(Statistikfonster, AFailedPrintIsToldAndLeavesNoFile)
{
    volymer();
    skriv_fil(QStringLiteral("vanlig.txt"), "x");
    const QString pdf = sökväg(QStringLiteral("vanlig.txt/statistik.pdf"));
    bool visad = false;
    svar().hantera([&](QDialog& d) {
        visad = true;
        auto& f = static_cast<frmstatistik&>(d);
        d.show();
        vänta_på_räkning(f);
        svar().svara(ui::Svar::Ja);  // "Vill du skriva ut nu?"
        svar().hantera(pdf_svar(pdf));
        f.cmdhtml[1]->click();
        EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Felmeddelande"));
        EXPECT_EQ(svar().sista_text(), "[76] - Utskriften kunde inte sparas i " + QDir::toNativeSeparators(pdf)
                                           + ": Sökvägen hittades inte\n\nEtt fel uppstod!\n\nPlats: Statistik, html");
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(f.cmdhtml[1]->isEnabled());
        d.reject();
    });
    app().kommandon().kör(kommando::visa_statistik);
    EXPECT_TRUE(visad);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(läs_fil(QStringLiteral("statistik.html")).endsWith("</html>\r\n"));
}

TEST_F(Statistikfonster, DiagramTabShowsTheWholeDiagramInItsSpace)
{
    // 5, 6 and 8 films of three categories; the count runs while the first
    // tab is in front, as when the window opens.
    värdelistor().listor[0].sätt({QStringLiteral("Action"), QStringLiteral("Drama"), QStringLiteral("Komedi")});
    värdelistor().allalistor = true;
    const struct { int nr, antal; const char* kategori; } volymer[] = {{1, 5, "Action"}, {2, 6, "Drama"}, {3, 8, "Komedi"}};
    for (const auto& vol : volymer) {
        volympost v = testvolym(QStringList(vol.antal, QStringLiteral("Film")));
        for (int i = 0; i < vol.antal; ++i)
            v.film[i].kategori = QString::fromUtf8(vol.kategori);
        skriv_volym(vol.nr, v);
    }
    bool visad = false;
    svar().hantera([&](QDialog& d) {
        visad = true;
        auto& f = static_cast<frmstatistik&>(d);
        d.resize(760, 520);
        d.show();
        vänta_på_räkning(f);
        ASSERT_EQ(f.SSTab1->currentIndex(), 0);
        f.SSTab1->setCurrentIndex(2);
        QCoreApplication::processEvents();
        ta_bild(d, "frmstatistik_diagramflik");
        auto prova = [&](const char* när) {
            const Diagramvy& vy = *f.picdiagram;
            ASSERT_EQ(vy.staplar.size(), 3) << när;
            // Every bar and its text inside the area; the longest fills its width,
            // the others in proportion.
            for (const statistik::Stapel& s : vy.staplar)
                EXPECT_TRUE(QRectF(vy.rect()).contains(s.ruta)) << när << " " << s.text.toStdString();
            EXPECT_DOUBLE_EQ(vy.staplar[2].ruta.width(), vy.width()) << när;
            EXPECT_DOUBLE_EQ(vy.staplar[0].ruta.width(), vy.width() * 5.0 / 8) << när;
            EXPECT_DOUBLE_EQ(vy.staplar[1].ruta.width(), vy.width() * 6.0 / 8) << när;
            EXPECT_EQ(vy.staplar[2].text, QStringLiteral("8 st, 42.11 % Komedi")) << när;
            // What is painted: the shortest bar ends where its share of the
            // width ends, the longest reaches the right edge.
            const QImage bild = const_cast<Diagramvy&>(vy).grab().toImage();
            const int y0 = int(vy.staplar[0].ruta.center().y()), y2 = int(vy.staplar[2].ruta.center().y());
            const QColor färg0 = QColor::fromRgb(vy.staplar[0].färg), färg2 = QColor::fromRgb(vy.staplar[2].färg);
            EXPECT_EQ(bild.pixelColor(int(vy.staplar[0].ruta.right()) - 4, y0), färg0) << när;
            EXPECT_NE(bild.pixelColor(int(vy.staplar[0].ruta.right()) + 4, y0), färg0) << när;
            EXPECT_EQ(bild.pixelColor(vy.width() - 4, y2), färg2) << när;
        };
        prova("flik");
        // A larger window gives the diagram more room, and it fills it.
        const int bredd = f.picdiagram->width();
        d.resize(1000, 700);
        QCoreApplication::processEvents();
        EXPECT_GT(f.picdiagram->width(), bredd);
        prova("större");
        ta_bild(d, "frmstatistik_diagramflik_stor");
        // A click shows the same diagram over the whole window; a click on it returns.
        f.picdiagram->klick();
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.picdiagram2->isVisible());
        EXPECT_EQ(f.picdiagram2->size(), d.size());
        ASSERT_EQ(f.picdiagram2->staplar.size(), 3);
        EXPECT_DOUBLE_EQ(f.picdiagram2->staplar[2].ruta.width(), f.picdiagram2->width());
        EXPECT_EQ(f.lblhögsta->text(), QStringLiteral("Högsta värde: 8"));
        ta_bild(d, "frmstatistik_diagram_helfonster");
        f.picdiagram2->klick();
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.picdiagram2->isVisible());
    });
    app().kommandon().kör(kommando::visa_statistik);
    EXPECT_TRUE(visad);
}

TEST_F(Statistikfonster, CancelAsksAndShowsWhatWasCounted)
{
    volymer();
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmstatistik&>(d);
        vänta_på_räkning(f);
        // The cancel flag set before the pass: asked, answered Yes, lists cleared.
        svar().svara(ui::Svar::Ja);
        f.Command7_Click();
        f.cmdstatistik_Click();
        EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Vill du avbryta sammanställning av statistik?")));
        // Stopped before the first volume: the lists show what was counted, no film.
        EXPECT_EQ(kolumn(f.listview_allmänt, 1).mid(0, 2), (QStringList{QStringLiteral("2"), QStringLiteral("0")}));
        EXPECT_FALSE(app().avbryt_begärt);
        EXPECT_TRUE(f.Command1->isEnabled());
    });
    app().kommandon().kör(kommando::visa_statistik);
}

TEST_F(Statistikfonster, RunAllSumsEveryFilmList)
{
    volymer();
    filmlista(QStringLiteral("Andra"));
    skriv_titlar(7, {"Dune"});
    filmlista(QStringLiteral("Standard"));
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmstatistik&>(d);
        vänta_på_räkning(f);
        ASSERT_EQ(f.combofilmlista->count(), 2);
        f.cmdköralla->click();
        EXPECT_EQ(kolumn(f.listview_allmänt, 1).mid(0, 2), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
        EXPECT_TRUE(f.lblstat_info->text().endsWith(QStringLiteral(", i samtliga filmlistor, (2 st).")));
        EXPECT_TRUE(f.chknollställ->isChecked());
        // A later count of the list shown ("Standard") starts from zero again.
        f.Command1->click();
        QElapsedTimer t;
        t.start();
        while (f.listview_allmänt->topLevelItemCount() == 0 && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(kolumn(f.listview_allmänt, 1).mid(0, 1), QStringList{QStringLiteral("2")});
    });
    app().kommandon().kör(kommando::visa_statistik);
}

// "Spara som html" stopped with "Avbryt" writes nothing: the page written
// before stays as it was, nothing is opened, and the cancel is said.
TEST_F(Statistikfonster, ACancelledPageWritesNothingAndSaysSo)
{
    volymer();
    skriv_fil(QStringLiteral("statistik.html"), "förra sidan");
    bool visad = false;
    svar().hantera([&](QDialog& d) {
        visad = true;
        auto& f = static_cast<frmstatistik&>(d);
        d.show();
        vänta_på_räkning(f);
        öppnade.clear();
        svar().visade.clear();
        for (int index : {0, 1}) {
            // "Avbryt" is clicked as soon as the page's events run.
            QTimer::singleShot(0, &f, [&f] { f.Command7->click(); });
            f.cmdhtml[index]->click();
            EXPECT_EQ(läs_fil(QStringLiteral("statistik.html")), QByteArray("förra sidan")) << index;
            EXPECT_EQ(svar().sista_text(), statistik::html_avbruten(sökväg(QStringLiteral("statistik.html")), index == 1))
                << index;
            EXPECT_FALSE(f.Command7->isVisible());
            EXPECT_TRUE(f.cmdhtml[index]->isEnabled());
            EXPECT_FALSE(app().avbryt_begärt);
        }
        // No print question, nothing opened.
        EXPECT_EQ(svar().visade.size(), 2);
        EXPECT_TRUE(öppnade.isEmpty());
        d.reject();
    });
    app().kommandon().kör(kommando::visa_statistik);
    EXPECT_TRUE(visad);
}

// "Kör alla" names what it could not count in one message at its end, each
// file with its film list; a confirmed cancel ends the whole run.
TEST_F(Statistikfonster, RunAllNamesFailuresOnceAndStopsAtACancel)
{
    volymer();
    skriv_fil(QStringLiteral("Filmer/Standard/0003.flm"), "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n");
    filmlista(QStringLiteral("Andra"));
    skriv_titlar(7, {"Dune"});
    skriv_fil(QStringLiteral("Filmer/Andra/0008.flm"), "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n");
    filmlista(QStringLiteral("Standard"));
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmstatistik&>(d);
        vänta_på_räkning(f);
        ASSERT_EQ(f.combofilmlista->count(), 2);
        svar().visade.clear();
        f.cmdköralla->click();
        ASSERT_EQ(svar().visade.size(), 1);
        const QString andra = QStringLiteral("Andra/0008.flm: [62] - Indata efter filslut");
        const QString standard = QStringLiteral("Standard/0003.flm: [62] - Indata efter filslut");
        const bool andra_först = f.combofilmlista->itemText(0) == QStringLiteral("Andra");
        EXPECT_EQ(svar().sista_text(), "Följande volymer kunde inte räknas fullt ut:\n"
                                           + (andra_först ? andra + u'\n' + standard : standard + u'\n' + andra));
        EXPECT_EQ(kolumn(f.listview_allmänt, 1).mid(0, 2), (QStringList{QStringLiteral("5"), QStringLiteral("4")}));

        // "Avbryt" during the first list's pass, answered Ja: the second list is
        // not counted, and the status line says where the run stopped.
        const QString första = f.combofilmlista->itemText(0);
        svar().visade.clear();
        svar().svara(ui::Svar::Ja);
        QTimer::singleShot(0, &f, [&f] { f.Command7->click(); });
        f.cmdköralla->click();
        // Stopped before the first volume: nothing failed, no second question.
        ASSERT_EQ(svar().visade.size(), 1);
        EXPECT_TRUE(svar().visade[0].text.endsWith(QStringLiteral("Vill du avbryta sammanställning av statistik?")));
        EXPECT_TRUE(f.lblstat_info->text().endsWith(", avbrutet i filmlistan ''" + första + "'' (1 av 2 st)."))
            << f.lblstat_info->text().toStdString();
        // Only the first list's files were counted.
        EXPECT_EQ(kolumn(f.listview_allmänt, 1).value(0), första == QStringLiteral("Andra") ? "2" : "3");
        EXPECT_TRUE(f.chknollställ->isChecked());
        EXPECT_TRUE(f.Command1->isEnabled());
    });
    app().kommandon().kör(kommando::visa_statistik);
}

TEST_F(Statistikfonster, FilmTipShowsADrawnFilm)
{
    volymer();
    bool visad = false;
    svar().hantera([&](QDialog& d) {
        visad = true;
        auto& f = static_cast<frmfilmtips&>(d);
        EXPECT_TRUE(f.lblnummer->text().startsWith(QStringLiteral("Volymnummer: 000")));
        EXPECT_FALSE(f.txtfilmtitel->text().isEmpty());
        // Volume 1, film 2 on demand.
        QList<double> tal = {0.0, 0.9};
        f.slump = [&] { return tal.isEmpty() ? 0.0 : tal.takeFirst(); };
        f.Command2->click();
        EXPECT_EQ(f.txtfilmtitel->text(), QStringLiteral("Brazil"));
        EXPECT_EQ(f.txtövrigt->toPlainText(), QStringLiteral("Slogan: Där allt är möjligt\n\nHandling"));
        EXPECT_TRUE(f.txtpersoner->toPlainText().contains(QStringLiteral("Betyg: 3")));
        EXPECT_FALSE(f.Picture1[0]->isVisible());
        d.show();
        ta_bild(d, "frmfilmtips");
    });
    app().kommandon().kör(kommando::visa_filmtips);
    EXPECT_TRUE(visad);
}

TEST_F(Statistikfonster, ReportWindowFollowsARowAndSaves)
{
    volymer();
    inställningar().sätt_listläge(2);
    filmlistvy().välj_listläge(2);
    textfil::skriv_rader(rapporter::rapportfil(),
                         {QStringLiteral("0001, 02 - Brazil"), QStringLiteral("0002, 01 - Casablanca"), QString(), QString()});
    app().kommandon().kör(kommando::visa_rapportfönster, 0);
    frmdubletter* f = frmdubletter::öppet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->list_dublett->count(), 4);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dubletter"));
    f->list_dublett->setCurrentRow(0);
    const int rad = filmlistvy().vald_rad();
    ASSERT_GE(rad, 0);
    EXPECT_EQ(filmlistvy().modell->rad(rad).kolumntext(0), QStringLiteral("0001"));
    f->list_dublett->setCurrentRow(2);  // a separator: nothing
    EXPECT_EQ(filmlistvy().vald_rad(), rad);
    ta_bild(*f, "frmdubletter");
    f->cmdtextfil->click();
    EXPECT_TRUE(läs_fil(QStringLiteral("dublett-check.txt")).startsWith("F\xF6ljande filmtitlar f\xF6rekommer flera g\xE5nger.\r\n"));

    // The slogan list: its file is named after the field title.
    textfil::skriv_rader(rapporter::rapportfil(), {QStringLiteral("Där allt är möjligt (Brazil)")});
    app().kommandon().kör(kommando::visa_rapportfönster, 1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Slogan"));
    EXPECT_EQ(f->Text1->toPlainText(), QStringLiteral("Där allt är möjligt (Brazil)\n"));
    ta_bild(*f, "frmdubletter_slogans");
    f->cmdtextfil->click();
    EXPECT_TRUE(läs_fil(QStringLiteral("Slogan.txt")).startsWith("D\xE4r allt \xE4r m\xF6jligt (Brazil)\r\n"));
    f->close();
}
