#include "core/app.h"
#include "core/volympost.h"
#include "core/fel.h"
#include "core/filmlistor.h"
#include "core/volymvandring.h"
#include "core/textfil.h"
#include "filmlistmiljo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

// What a walk did, in a form a table can state: each visit as
// "<film list>/<volume text>:<first title>" (or ":annat <marker>"), each failure
// as "<name> <number>".
struct Spår {
    QStringList besök;
    QStringList fel;
    Vandringsresultat resultat;
};

Spår kör(const Volymvandring& v)
{
    Spår s;
    s.resultat = v.kör([&](const Volymplats& p, const volympost& post, Volymstatus status) {
        s.besök << p.filmlista + u'/' + p.volymtext() + u':'
                       + (status == Volymstatus::Aktuell ? post.film[0].filmtitel
                                                         : QStringLiteral("annat ") + post.versionsmärke);
        return true;
    });
    for (const Vandringsfel& f : s.resultat.fel)
        s.fel << f.namn() + u' ' + QString::number(f.nummer);
    return s;
}

// Waits, letting other threads run, until `klart` holds. The bound only keeps
// a broken walk from hanging the test program; what a test checks is whether
// `klart` came to hold, never how long it took.
bool vänta_tills(const std::function<bool()>& klart)
{
    const auto gräns = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!klart()) {
        if (std::chrono::steady_clock::now() > gräns)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

class Volymvandring_ : public Filmlistmiljo {
protected:
    // A film list of many volumes with every kind of file a walk meets: whole
    // volumes (more than the readers' ring holds), files cut short, a film
    // count out of range, older formats, and files a listing names that are
    // missing. Returns the files in listing order.
    QStringList blandad_filmlista()
    {
        QStringList filer;
        for (int nr = 1; nr <= 90; ++nr) {
            filer << volymfilnamn(nr);
            const QString fil = "Filmer/Standard/" + volymfilnamn(nr);
            if (nr % 17 == 0) {
                skriv_fil(fil, "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n3\r\n");  // cut short
            } else if (nr % 23 == 0) {
                skriv_fil(fil, "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n25\r\n");  // too many films
            } else if (nr % 19 == 0) {
                skriv_annat_format(nr);
            } else if (nr % 29 != 0) {  // the 29th is missing: named by the listing only
                QStringList titlar;
                for (int k = 0; k <= nr % 5; ++k)
                    titlar << QStringLiteral("Film %1.%2").arg(nr).arg(k + 1);
                volympost v = testvolym(titlar);
                v.arkivnr = QStringLiteral("A-%1").arg(nr);
                v.anteckningar = nr % 3 ? QString() : QStringLiteral("Anteckning %1").arg(nr);
                skriv_volym(nr, v);
            }
        }
        return filer;
    }
};

TEST_F(Volymvandring_, Källorna)
{
    skriv_titlar(2, {"Två"});
    skriv_titlar(1, {"Ett"});
    skriv_volym("0010.flm", testvolym({"Tio"}));
    skriv_fil("Filmer/Standard/anteckning.txt", "inte en volym");
    skriv_annat_format(3);
    filmlista("Barn");
    skriv_titlar(1, {"Barnfilm"});
    filmlista("Ärlig");
    skriv_titlar(5, {"Ärlig film"});
    filmlista("annat");
    // A film list that is a link to a folder outside Filmer is not walked.
    QTemporaryDir ute;
    ASSERT_TRUE(ute.isValid());
    skriv_volymfil(ute.path() + "/0001.flm", testvolym({"Utanför"}));
    ASSERT_TRUE(QFile::link(ute.path(), sökväg("Filmer/Länk")));
    const QString standard = filmlistor::filmlistmapp("Standard");

    struct Fall {
        const char* namn;
        std::function<Volymvandring()> källa;
        QStringList besök;
        QStringList fel;
    };
    const QList<Fall> fall = {
        {"en filmlista i namnordning",
         [&] { return Volymvandring::filmlista(standard); },
         {"Standard/0001:Ett", "Standard/0002:Två", "Standard/0010:Tio"},
         {}},
        {"givna filer i given ordning",
         [&] { return Volymvandring::filer(standard, {"0010.flm", "0001.flm", "0009.flm"}); },
         {"Standard/0010:Tio", "Standard/0001:Ett"},
         {"0009.flm 53"}},
        {"urvalet i radernas ordning",
         [&] {
             return Volymvandring::urval(standard, {"0002" + QString(20, u'9'), "0002x", "0009" + QString(20, u'9'),
                                                    "0001" + QString(20, u'0'), "١٢٣٤" + QString(20, u'9')});
         },
         {"Standard/0002:Två", "Standard/0001:Ett"},
         {"Felaktig urvalsrad ''0002x'' 13", "0009.flm 53",
          QStringLiteral("Felaktig urvalsrad ''١٢٣٤%1'' 13").arg(QString(20, u'9'))}},
        {"alla filmlistor i programmets ordning",
         [] { return Volymvandring::alla_filmlistor(); },
         {"Barn/0001:Barnfilm", "Standard/0001:Ett", "Standard/0002:Två", "Standard/0010:Tio", "Ärlig/0005:Ärlig film"},
         {}},
        {"bestämda platser",
         [&] { return Volymvandring::platser({{"Egen", standard, "0002.flm", {}}}); },
         {"Egen/0002:Två"},
         {}},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const Spår s = kör(f.källa());
        EXPECT_EQ(s.besök, f.besök);
        EXPECT_EQ(s.fel, f.fel);
        EXPECT_EQ(s.resultat.lästa, f.besök.size());
    }
    // The older file of Standard is counted wherever Standard is walked whole.
    EXPECT_EQ(kör(Volymvandring::filmlista(standard)).resultat.äldre_format, 1);
    EXPECT_EQ(kör(Volymvandring::alla_filmlistor()).resultat.äldre_format, 1);
    // The number from the file name; a name without one gives 0.
    const auto platser = Volymvandring::filer(standard, {"0010.flm", "abc.flm"}).platserna();
    EXPECT_EQ(platser[0].volymnr(), 10);
    EXPECT_EQ(platser[0].volymtext(), "0010");
    EXPECT_EQ(platser[1].volymnr(), 0);
    // Every entry counts as a step of the walk, also one that names no file.
    EXPECT_EQ(Volymvandring::urval(standard, {"x", "0001" + QString(20, u'9')}).antal(), 2);
}

TEST_F(Volymvandring_, FelaktigaFilerNämnsMedNummerOchText)
{
    skriv_titlar(1, {"Före"});
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n");
    skriv_fil("Filmer/Standard/0003.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\nx\r\n");
    skriv_fil("Filmer/Standard/0004.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n40000\r\n");
    volympost många = testvolym({"Många"});
    många.filmantal = 21;
    skriv_volym(5, många);
    skriv_titlar(6, {"Efter"});

    const Spår s = kör(Volymvandring::filmlista(mapp));
    EXPECT_EQ(s.besök, QStringList({"Standard/0001:Före", "Standard/0006:Efter"}));
    ASSERT_EQ(s.resultat.fel.size(), 4);
    EXPECT_EQ(s.resultat.fel[0].sökväg, mapp + "0002.flm");
    EXPECT_EQ(s.resultat.felrapport(), "0002.flm: [62] - Indata efter filslut\n"
                                       "0003.flm: [13] - Typerna stämmer inte överens\n"
                                       "0004.flm: [6] - Spill\n"
                                       "0005.flm: [9] - Index utanför intervallet");
    // A caller that stops at the first failure gets that one.
    EXPECT_EQ(kör(Volymvandring::filmlista(mapp).stanna_vid_fel()).fel, QStringList({"0002.flm 62"}));
    EXPECT_TRUE(Vandringsresultat().felrapport().isEmpty());
}

TEST(Felrapport, FilnamnMedProcentteckenStårSomDeHeter)
{
    Vandringsresultat r;
    r.fel << Vandringsfel{QStringLiteral("/x/100%1 %2.flm"), 53, QStringLiteral("Filen hittades inte"), {}}
          << Vandringsfel{{}, 13, QStringLiteral("Typerna stämmer inte överens"), QStringLiteral("%3")};
    EXPECT_EQ(r.felrapport(), "100%1 %2.flm: [53] - Filen hittades inte\n"
                              "Felaktig urvalsrad ''%3'': [13] - Typerna stämmer inte överens");
}

TEST_F(Volymvandring_, ÄldreFormatHoppasÖverEllerLämnas)
{
    skriv_titlar(1, {"Ett"});
    skriv_annat_format(2);
    skriv_annat_format(3, "");
    const Spår hoppa = kör(Volymvandring::filmlista(mapp));
    EXPECT_EQ(hoppa.besök, QStringList({"Standard/0001:Ett"}));
    EXPECT_EQ(hoppa.resultat.äldre_format, 2);
    EXPECT_EQ(hoppa.resultat.lästa, 1);

    // Handed over, the record holds the marker and nothing of the volume before.
    QList<volympost> poster;
    const Vandringsresultat r = Volymvandring::filmlista(mapp)
                                    .äldre_format(Volymvandring::Äldre::Lämna)
                                    .kör([&](const Volymplats&, const volympost& v, Volymstatus) {
                                        poster << v;
                                        return true;
                                    });
    ASSERT_EQ(poster.size(), 3);
    EXPECT_EQ(r.äldre_format, 2);
    EXPECT_EQ(r.lästa, 3);
    volympost tom;
    Module1::töm_volympost(tom);
    tom.versionsmärke = "Kinovalvet500";
    EXPECT_EQ(poster[1], tom);
    tom.versionsmärke = "";
    EXPECT_EQ(poster[2], tom);
}

TEST_F(Volymvandring_, AvbrytOchStopp)
{
    for (int nr = 1; nr <= 5; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    const Volymvandring v = Volymvandring::filmlista(mapp);

    // The progress comes before each file; false there reads nothing more.
    QList<qint32> steg;
    int besökta = 0;
    Vandringsresultat r = v.kör([&](const Volymplats&, const volympost&, Volymstatus) { return ++besökta, true; },
                                [&](qint32 klara, qint32 totalt) {
                                    steg << klara << totalt;
                                    return klara < 2;
                                });
    EXPECT_EQ(steg, QList<qint32>({0, 5, 1, 5, 2, 5}));
    EXPECT_EQ(besökta, 2);
    EXPECT_TRUE(r.avbruten);
    EXPECT_FALSE(r.stoppad);
    EXPECT_EQ(r.lästa, 2);

    // The visitor ends the walk at the volume it returns false for.
    QStringList filer;
    r = v.kör([&](const Volymplats& p, const volympost&, Volymstatus) {
        filer << p.fil;
        return p.fil != "0003.flm";
    });
    EXPECT_EQ(filer, QStringList({"0001.flm", "0002.flm", "0003.flm"}));
    EXPECT_TRUE(r.stoppad);
    EXPECT_FALSE(r.avbruten);

    // The program's cancel: the flag set while events run stops the walk and is
    // reset.
    app().avbryt_begärt = true;
    besökta = 0;
    r = v.kör([&](const Volymplats&, const volympost&, Volymstatus) { return ++besökta, true; },
              avbryt_vid_begäran());
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(besökta, 0);
    EXPECT_FALSE(app().avbryt_begärt);
    r = v.kör([&](const Volymplats&, const volympost&, Volymstatus) { return ++besökta, true; },
              avbryt_vid_begäran());
    EXPECT_FALSE(r.avbruten);
    EXPECT_EQ(besökta, 5);
}

// The program's usual progress lets events run during a walk (at its start,
// and again once its interval has passed, however long each volume takes), so
// a click on the cancel button is heard and ends the walk before its last
// volume. How often events run is a matter of time and belongs to the
// benchmark; here only what the walk does is checked.
TEST_F(Volymvandring_, HändelserKörsUnderVandringenOchAvbrottAvslutarDen)
{
    for (int nr = 1; nr <= 80; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    const Volymvandring v = Volymvandring::filmlista(mapp);

    // An event waiting when the walk starts runs before the first volume.
    int besökta = 0;
    int körd_vid = -1;
    QMetaObject::invokeMethod(qApp, [&] { körd_vid = besökta; }, Qt::QueuedConnection);
    Vandringsresultat r = v.kör([&](const Volymplats&, const volympost&, Volymstatus) { return ++besökta, true; },
                                avbryt_vid_begäran());
    EXPECT_EQ(r.lästa, 80);
    EXPECT_FALSE(r.avbruten);
    EXPECT_EQ(körd_vid, 0);

    // A click posted at the tenth volume, as the cancel button gets it: the
    // walk runs it while it goes on (each volume from there takes longer than
    // the interval, so the interval has passed at the next volume whatever the
    // machine's speed) and stops before the last volume.
    besökta = 0;
    körd_vid = -1;
    r = v.kör(
        [&](const Volymplats&, const volympost&, Volymstatus) {
            if (++besökta == 10)
                QMetaObject::invokeMethod(
                    qApp,
                    [&] {
                        körd_vid = besökta;
                        app().avbryt_begärt = true;
                    },
                    Qt::QueuedConnection);
            if (besökta >= 10)
                std::this_thread::sleep_for(händelseintervall() + std::chrono::milliseconds(1));
            return true;
        },
        avbryt_vid_begäran());
    EXPECT_TRUE(r.avbruten);
    EXPECT_GE(körd_vid, 10);  // run during the walk, after it was posted
    EXPECT_LT(besökta, 80);
    EXPECT_LT(r.lästa, 80);
    EXPECT_FALSE(app().avbryt_begärt);  // the walk took the request
}

TEST_F(Volymvandring_, EgenPostUtanLäckorMellanVolymer)
{
    volympost full = testvolym({"A", "B", "C"});
    full.anteckningar = "Anteckning";
    full.utlånad_återlämning = "2024-01-01";
    full.film[2].nyckelord = "kvar?";
    skriv_volym(1, full);
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n3\r\n");  // cut short after its head
    const volympost liten = testvolym({"Ensam"});
    skriv_volym(3, liten);

    app().aktuell_volympost.arkivnr = "redigeras";
    const volympost delad = app().aktuell_volympost;
    QList<volympost> lästa;
    const Vandringsresultat r = Volymvandring::filmlista(mapp).kör(
        [&](const Volymplats&, const volympost& v, Volymstatus) {
            EXPECT_NE(&v, &app().aktuell_volympost);
            lästa << v;
            return true;
        });
    EXPECT_EQ(r.fel.size(), 1);
    ASSERT_EQ(lästa.size(), 2);
    EXPECT_EQ(lästa[0], full);
    // Exactly the small volume: no slot, note or date of the volume before.
    EXPECT_EQ(lästa[1], liten);
    EXPECT_EQ(app().aktuell_volympost, delad);

    // The same record read again and again (one thread): a full volume, a
    // smaller one, another format (handed over with the marker only), a full
    // one and a failure, the small one: each visit holds its own volume alone.
    for (int nr = 1; nr <= 6; ++nr)
        QFile::remove(mapp + volymfilnamn(nr));
    skriv_volym(1, full);
    skriv_volym(2, liten);
    skriv_annat_format(3);
    skriv_volym(4, full);
    skriv_fil("Filmer/Standard/0005.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n3\r\n\"x\"\r\n");
    skriv_volym(6, liten);
    volympost annat;
    Module1::töm_volympost(annat);
    annat.versionsmärke = QStringLiteral("Kinovalvet500");
    lästa.clear();
    const Vandringsresultat igen = Volymvandring::filmlista(mapp).trådar(1).äldre_format(Volymvandring::Äldre::Lämna).kör(
        [&](const Volymplats&, const volympost& v, Volymstatus) { return lästa << v, true; });
    EXPECT_EQ(igen.fel.size(), 1);
    ASSERT_EQ(lästa.size(), 5);
    EXPECT_EQ(lästa[0], full);
    EXPECT_EQ(lästa[1], liten);
    EXPECT_EQ(lästa[2], annat);
    EXPECT_EQ(lästa[3], full);
    EXPECT_EQ(lästa[4], liten);
}

TEST_F(Volymvandring_, BaraHuvudet)
{
    volympost v = testvolym({"A", "B"});
    v.arkivnr = "X-1";
    v.köpfilm = Värde::tal(-1);
    v.anteckningar = "läses inte";
    skriv_volym(1, v);
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n21\r\n");
    skriv_fil("Filmer/Standard/0003.flm", "\"Kinovalvet600\"\r\n\"B\"\r\n0\r\n4\r\n");  // films never read

    QList<volympost> lästa;
    const Vandringsresultat r = Volymvandring::filmlista(mapp)
                                    .läsning(Volymvandring::Läsning::Huvud)
                                    .kör([&](const Volymplats&, const volympost& p, Volymstatus) {
                                        lästa << p;
                                        return true;
                                    });
    ASSERT_EQ(lästa.size(), 2);
    volympost huvud;
    Module1::töm_volympost(huvud);
    huvud.versionsmärke = k_volymmärke;
    huvud.arkivnr = "X-1";
    huvud.köpfilm = Värde::tal(-1);
    huvud.filmantal = 2;
    EXPECT_EQ(lästa[0], huvud);
    EXPECT_EQ(lästa[1].filmantal, 4);
    EXPECT_TRUE(lästa[1].film[0].filmtitel.isEmpty());
    ASSERT_EQ(r.fel.size(), 1);
    EXPECT_EQ(r.fel[0].nummer, Fel::IndexUtanfor);
}

// Counting reads the head, loading the whole file: for one bad file both name
// the same error, and a file the whole read takes has the same head in both.
TEST_F(Volymvandring_, HuvudOchHelLäsningFelarLika)
{
    volympost tre = testvolym({"A", "B", "C"});
    tre.arkivnr = "X-1";
    QByteArray hel;
    {
        skriv_volym(99, tre);
        hel = läs_fil("Filmer/Standard/0099.flm");
        QFile::remove(sökväg("Filmer/Standard/0099.flm"));
    }
    const QByteArray huvud = "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n";
    // 0 for a file read without failure.
    const struct { QByteArray bytes; int fel_huvud; int fel_hel; } fall[] = {
        {"Kinovalvet600\n\r\r-1", 9, 9},
        {"\"Kinovalvet600\"\r\r\r25", 9, 9},
        {huvud + "21\r\n\"0\"\r\nx\r\n", 9, 9},
        {huvud + "-2\r\n", 9, 9},
        {huvud + "x\r\n", 13, 13},
        {huvud + "40000\r\n", 6, 6},
        {huvud, 62, 62},
        {"", 62, 62},
        {"\"Kinovalvet600\"", 62, 62},
        {huvud + "3\r\n\"0\"\r\n", 0, 62},  // the fault lies past the head
        {hel, 0, 0},
        {hel.left(hel.indexOf("\"B\"")), 0, 62},  // ends before film 2
    };
    QStringList filer;
    for (int i = 0; i < int(std::size(fall)); ++i) {
        const QString fil = volymfilnamn(i + 1);
        skriv_fil("Filmer/Standard/" + fil, fall[i].bytes);
        filer << fil;
    }
    auto utfall = [&](Volymvandring::Läsning läsning) {
        QMap<QString, int> fel;
        QMap<QString, volympost> huvuden;
        const Vandringsresultat r = Volymvandring::filer(mapp, filer).läsning(läsning).kör(
            [&](const Volymplats& p, const volympost& v, Volymstatus) {
                volympost h;
                Module1::töm_volympost(h);
                h.versionsmärke = v.versionsmärke;
                h.arkivnr = v.arkivnr;
                h.köpfilm = v.köpfilm;
                h.filmantal = v.filmantal;
                huvuden[p.fil] = h;
                return true;
            });
        for (const Vandringsfel& f : r.fel)
            fel[QFileInfo(f.sökväg).fileName()] = f.nummer;
        return std::pair(fel, huvuden);
    };
    const auto [fel_huvud, huvuden_huvud] = utfall(Volymvandring::Läsning::Huvud);
    const auto [fel_hel, huvuden_hel] = utfall(Volymvandring::Läsning::Hel);
    for (int i = 0; i < int(std::size(fall)); ++i) {
        const QString fil = filer[i];
        EXPECT_EQ(fel_huvud.value(fil), fall[i].fel_huvud) << fall[i].bytes.left(60).constData();
        EXPECT_EQ(fel_hel.value(fil), fall[i].fel_hel) << fall[i].bytes.left(60).constData();
        if (fall[i].fel_hel == 0) {
            ASSERT_TRUE(huvuden_hel.contains(fil));
            EXPECT_EQ(huvuden_huvud.value(fil), huvuden_hel.value(fil));
        }
    }
    EXPECT_EQ(huvuden_hel.value(volymfilnamn(11)).arkivnr, "X-1");
    EXPECT_EQ(huvuden_hel.value(volymfilnamn(11)).filmantal, 3);

    // The one head reader on its own: the minimal file that once failed
    // differently when counted and when loaded.
    volympost v;
    v.filmantal = 5;
    try { Module3::läs_volymhuvud(v, mapp + volymfilnamn(1)); ADD_FAILURE(); } catch (const Fel& e) { EXPECT_EQ(e.nummer, 9); }
    EXPECT_EQ(v.filmantal, 0);
}

// Hit rows name volumes by film list and number: only a well-formed row names a
// file, and a walk that reads nothing still checks every row.
TEST_F(Volymvandring_, NamngivnaVolymerMedRadkontroll)
{
    skriv_titlar(1, {"Ett"});
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet600\"\r\n");
    filmlista("Barn");
    skriv_titlar(7, {"Barnfilm"});
    const QList<Volymnamn> namn = {
        {"Standard", "0001"}, {"Barn", "0007"}, {"Standard", "0002"}, {"Barn", "0009"},
        {"Standard", "12"}, {"Standard", "0x12"}, {"Standard", "١٢٣٤"}, {"Standard", "00012"},
        {"..", "0001"}, {"", "0001"}, {"Standard/..", "0001"}, {".dold", "0001"},
    };
    const QStringList felaktiga = {
        "Felaktig urvalsrad ''Standard/12'' 13", "Felaktig urvalsrad ''Standard/0x12'' 13",
        "Felaktig urvalsrad ''Standard/١٢٣٤'' 13", "Felaktig urvalsrad ''Standard/00012'' 13",
        "Felaktig urvalsrad ''../0001'' 13", "Felaktig urvalsrad ''/0001'' 13",
        "Felaktig urvalsrad ''Standard/../0001'' 13", "Felaktig urvalsrad ''.dold/0001'' 13",
    };

    const Spår läst = kör(Volymvandring::volymer(namn));
    EXPECT_EQ(läst.besök, QStringList({"Standard/0001:Ett", "Barn/0007:Barnfilm"}));
    EXPECT_EQ(läst.fel, QStringList({"0002.flm 62", "0009.flm 53"}) + felaktiga);

    // Reading nothing: every well-formed row is visited, its file there or not,
    // with an empty record; the malformed rows fail as before.
    QStringList platser;
    const Vandringsresultat r = Volymvandring::volymer(namn).läsning(Volymvandring::Läsning::Ingen).kör(
        [&](const Volymplats& p, const volympost& v, Volymstatus s) {
            EXPECT_EQ(s, Volymstatus::Aktuell);
            EXPECT_TRUE(v.film[0].filmtitel.isEmpty());
            platser << p.sökväg().mid(m_programmapp.size());
            return true;
        });
    EXPECT_EQ(platser, QStringList({"Filmer/Standard/0001.flm", "Filmer/Barn/0007.flm", "Filmer/Standard/0002.flm",
                                    "Filmer/Barn/0009.flm"}));
    QStringList fel;
    for (const Vandringsfel& f : r.fel)
        fel << f.namn() + u' ' + QString::number(f.nummer);
    EXPECT_EQ(fel, felaktiga);
    EXPECT_EQ(r.lästa, 4);

    // The walk's progress and cancel hold for it too.
    int steg = 0;
    const Vandringsresultat avbruten = Volymvandring::volymer(namn).läsning(Volymvandring::Läsning::Ingen).kör(
        [&](const Volymplats&, const volympost&, Volymstatus) { return true; },
        [&](qint32 klara, qint32 totalt) {
            EXPECT_EQ(totalt, namn.size());
            return ++steg <= 2 && klara < 2;
        });
    EXPECT_TRUE(avbruten.avbruten);
    EXPECT_EQ(avbruten.lästa, 2);
}

namespace {

// A walk traced completely: every volume visited (its place and its whole
// record), every failure, and the counts.
struct Helspår {
    QStringList besök;
    QList<volympost> poster;
    QStringList fel;
    qint32 lästa = 0, äldre = 0;
    bool avbruten = false, stoppad = false;
    bool operator==(const Helspår&) const = default;
};

Helspår helspår(const Volymvandring& v, int stanna_efter = -1)
{
    Helspår s;
    const Vandringsresultat r = v.kör([&](const Volymplats& p, const volympost& post, Volymstatus status) {
        s.besök << p.filmlista + u'/' + p.fil + u' ' + p.urvalsrad + u' ' + QString::number(int(status));
        s.poster << post;
        return stanna_efter < 0 || s.besök.size() < stanna_efter;
    });
    for (const Vandringsfel& f : r.fel)
        s.fel << f.namn() + u' ' + QString::number(f.nummer) + u' ' + f.text;
    s.lästa = r.lästa;
    s.äldre = r.äldre_format;
    s.avbruten = r.avbruten;
    s.stoppad = r.stoppad;
    return s;
}

} // namespace

// Whatever is walked and however, several threads give what one gives: the
// same visits in the same order with the same records, the same failures.
TEST_F(Volymvandring_, FleraTrådarGerSammaSomEn)
{
    const QStringList filer = blandad_filmlista();
    QStringList urval;
    for (int nr = 90; nr >= 1; nr -= 3)
        urval << volymnummer_text(nr) + (nr % 2 ? QString(20, u'9') : "1" + QString(19, u'0'));
    urval.insert(5, "12x");
    filmlista("Barn");
    skriv_titlar(1, {"Barnfilm"});
    const QString standard = filmlistor::filmlistmapp("Standard");

    const struct {
        const char* namn;
        std::function<Volymvandring()> källa;
    } källor[] = {
        {"filmlista", [&] { return Volymvandring::filmlista(standard); }},
        {"givna filer", [&] { return Volymvandring::filer(standard, filer); }},
        {"urval", [&] { return Volymvandring::urval(standard, urval); }},
        {"alla filmlistor", [] { return Volymvandring::alla_filmlistor(); }},
    };
    for (const auto& k : källor) {
        for (const auto läsning : {Volymvandring::Läsning::Hel, Volymvandring::Läsning::Huvud}) {
            for (const auto äldre : {Volymvandring::Äldre::Hoppa, Volymvandring::Äldre::Lämna}) {
                for (const bool stanna : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1, läsning %2, äldre %3, stanna %4")
                                     .arg(k.namn)
                                     .arg(int(läsning))
                                     .arg(int(äldre))
                                     .arg(stanna)
                                     .toStdString());
                    auto vandring = [&](int trådar) {
                        Volymvandring v = k.källa();
                        v.läsning(läsning).äldre_format(äldre).stanna_vid_fel(stanna).trådar(trådar);
                        return v;
                    };
                    const Helspår en = helspår(vandring(1));
                    ASSERT_GT(en.lästa, stanna ? 0 : 20);
                    EXPECT_EQ(helspår(vandring(4)), en);
                    EXPECT_EQ(helspår(vandring(3)), en);
                    // Stopped by the visitor part way.
                    EXPECT_EQ(helspår(vandring(4), 7), helspår(vandring(1), 7));
                }
            }
        }
    }
}

// The step runs on the readers' threads, its result reaches the visitor with
// its own volume, and the visitor stays on the calling thread.
TEST_F(Volymvandring_, StegetKörsDärVolymenLästesOchFöljerMedDen)
{
    for (int nr = 1; nr <= 60; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    skriv_fil("Filmer/Standard/0030.flm", "\"Kinovalvet600\"\r\n");
    const auto anroparen = std::this_thread::get_id();
    for (const int trådar : {1, 4}) {
        SCOPED_TRACE(trådar);
        std::atomic<int> steg_på_anroparen{0}, steg_på_andra{0};
        QStringList besök;
        const Vandringsresultat r = Volymvandring::filmlista(mapp).trådar(trådar).kör_med_steg(
            [&](const Volymplats& p, const volympost& v, Volymstatus) {
                (std::this_thread::get_id() == anroparen ? steg_på_anroparen : steg_på_andra)++;
                return p.fil + u':' + v.film[0].filmtitel;
            },
            [&](const Volymplats& p, const volympost& v, Volymstatus, QString steget) {
                EXPECT_EQ(std::this_thread::get_id(), anroparen);
                // With several threads the readers take volumes meanwhile.
                if (p.volymnr() == 1 && trådar > 1)
                    EXPECT_TRUE(vänta_tills([&] { return steg_på_andra > 0; }));
                EXPECT_EQ(steget, p.fil + u':' + v.film[0].filmtitel);
                besök << steget;
                return true;
            });
        ASSERT_EQ(besök.size(), 59);
        EXPECT_EQ(besök.front(), "0001.flm:Film 1");
        EXPECT_EQ(besök.back(), "0060.flm:Film 60");
        EXPECT_EQ(r.fel.size(), 1);
        // Every volume's step ran. A reader that has not finished its volume
        // when the visitor needs it has that volume read and stepped again on
        // the calling thread, so on several threads a step may run twice for
        // one volume; the visitor still sees each volume once (above).
        if (trådar == 1)
            EXPECT_EQ(steg_på_anroparen + steg_på_andra, 59);
        else
            EXPECT_GE(steg_på_anroparen + steg_på_andra, 59);
        // One thread does everything itself; with several the readers do the
        // work (the calling thread takes a volume only while it would wait).
        if (trådar == 1)
            EXPECT_EQ(steg_på_andra.load(), 0);
        else
            EXPECT_GT(steg_på_andra.load(), 0);
    }
}

// The readers run ahead of the visitor by a bounded number of volumes, so a
// slow visitor never has the whole list in memory.
TEST_F(Volymvandring_, LäsarnaLiggerHögstEnRingFöre)
{
    for (int nr = 1; nr <= 120; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    std::atomic<int> ute{0}, mest{0};
    // A place counts once from its first read to its visit: the calling thread
    // may read a place again into its spare slot while the reader that took it
    // is kept from running, and that second read is no place further ahead.
    std::vector<std::atomic<int>> läge(121);  // 0 unread, 1 read, 2 visited
    const Vandringsresultat r = Volymvandring::filmlista(mapp).trådar(4).kör_med_steg(
        [&](const Volymplats& p, const volympost&, Volymstatus) {
            int oläst = 0;
            if (!läge[size_t(p.volymnr())].compare_exchange_strong(oläst, 1))
                return 0;
            const int n = ++ute;
            for (int m = mest; n > m && !mest.compare_exchange_weak(m, n);) {
            }
            return 0;
        },
        [&](const Volymplats& p, const volympost&, Volymstatus, int) {
            // A slow visitor: the readers go ahead while it waits. The pause
            // after they have begun only gives them the chance to run too far;
            // the bound below holds however long it is.
            if (p.volymnr() % 40 == 1) {
                EXPECT_TRUE(vänta_tills([&] { return ute > 1; }));
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            läge[size_t(p.volymnr())] = 2;
            --ute;
            return true;
        });
    EXPECT_EQ(r.lästa, 120);
    EXPECT_GT(mest.load(), 1);   // they did read ahead
    EXPECT_LE(mest.load(), 32);  // eight volumes a thread at most
}

// A cancel from the progress callback, an exception from the visitor or from the
// step: with several threads each ends the walk where one thread would, and the
// next walk runs as usual.
TEST_F(Volymvandring_, AvbrottOchUndantagMedFleraTrådar)
{
    for (int nr = 1; nr <= 80; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    const Volymvandring v = Volymvandring::filmlista(mapp).trådar(4);

    QStringList besökta;
    auto besök = [&](const Volymplats& p, const volympost&, Volymstatus) { return besökta << p.fil, true; };
    Vandringsresultat r = v.kör(besök, [](qint32 klara, qint32) { return klara < 37; });
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(r.lästa, 37);
    ASSERT_EQ(besökta.size(), 37);
    EXPECT_EQ(besökta.back(), "0037.flm");

    besökta.clear();
    EXPECT_THROW(v.kör([&](const Volymplats& p, const volympost& post, Volymstatus s) {
                     if (p.fil == "0050.flm")
                         throw Fel(Fel::IOFel);
                     return besök(p, post, s);
                 }),
                 Fel);
    EXPECT_EQ(besökta.size(), 49);

    besökta.clear();
    EXPECT_THROW(v.kör_med_steg(
                     [](const Volymplats& p, const volympost&, Volymstatus) {
                         if (p.fil == "0020.flm")
                             throw Fel(Fel::SlutPaMinne);
                         return 1;
                     },
                     [&](const Volymplats& p, const volympost& post, Volymstatus s, int) { return besök(p, post, s); }),
                 Fel);
    EXPECT_EQ(besökta.size(), 19);

    besökta.clear();
    r = v.kör(besök);
    EXPECT_EQ(r.lästa, 80);
    EXPECT_EQ(besökta.size(), 80);
}

TEST(Vandringstrådar, FöljerMaskinenEllerInställningen)
{
    const int maskinen = Volymvandring::tillgängliga_kärnor();
    const struct { const char* värde; int trådar; } fall[] = {{"3", 3}, {"1", 1}, {"0", maskinen}, {"x", maskinen},
                                                             {"-2", maskinen}, {"", maskinen}};
    for (const auto& f : fall) {
        Vandringstrådar t(1);
        qputenv("KINOVALVET_THREADS", f.värde);
        EXPECT_EQ(Volymvandring::standard_trådar(), f.trådar) << f.värde;
    }
    Vandringstrådar t(3);
    EXPECT_EQ(Volymvandring::filmlista("/x").trådantal(), 3);
    EXPECT_EQ(Volymvandring::filmlista("/x").trådar(2).trådantal(), 2);
}

// The walk's threads follow the cores the process may run on, as taskset
// limits them, not the machine's count; the setting still wins.
TEST(Vandringstrådar, FöljerKärnornaProcessenFårKöraPå)
{
    cpu_set_t förut;
    ASSERT_EQ(sched_getaffinity(0, sizeof förut, &förut), 0);
    if (CPU_COUNT(&förut) < 2)
        GTEST_SKIP() << "one core";
    // Two of the cores this thread may run on.
    cpu_set_t två;
    CPU_ZERO(&två);
    for (int c = 0, n = 0; c < CPU_SETSIZE && n < 2; ++c)
        if (CPU_ISSET(c, &förut))
            CPU_SET(c, &två), ++n;
    ASSERT_EQ(sched_setaffinity(0, sizeof två, &två), 0);
    const int kärnor = Volymvandring::tillgängliga_kärnor();
    Vandringstrådar ingen(1);
    qunsetenv("KINOVALVET_THREADS");
    const int standard = Volymvandring::standard_trådar();
    qputenv("KINOVALVET_THREADS", "5");
    const int satt = Volymvandring::standard_trådar();
    ASSERT_EQ(sched_setaffinity(0, sizeof förut, &förut), 0);
    EXPECT_EQ(kärnor, 2);
    EXPECT_EQ(standard, 2);
    EXPECT_EQ(satt, 5);
    EXPECT_EQ(Volymvandring::tillgängliga_kärnor(), CPU_COUNT(&förut));
}

// A step that writes a file for its volume: with one thread and with several,
// every file written is reported to the visitor in walk order, also when the
// walk is cancelled or stopped part way, and what stands on disk is what the
// visits say.
TEST_F(Volymvandring_, SkrivstegetRapporterarAlltDetSkrev)
{
    constexpr int k_antal = 100;
    for (int nr = 1; nr <= k_antal; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    const struct {
        const char* namn;
        int avbryt_vid;  // the progress cancels before this place; -1 never
        int stanna_vid;  // the visitor ends the walk at this volume; -1 never
    } fall[] = {{"hela", -1, -1}, {"avbruten", 37, -1}, {"stoppad", -1, 50}, {"avbruten genast", 0, -1}};
    for (const auto& f : fall) {
        for (const int trådar : {1, 4}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 trådar").arg(f.namn).arg(trådar).toStdString());
            QStringList rapporterade;
            const Vandringsresultat r = Volymvandring::filmlista(mapp).trådar(trådar).kör_med_skrivsteg(
                [](const Volymplats& p, const volympost& v, Volymstatus) {
                    QFile ut(p.sökväg() + QStringLiteral(".ny"));
                    if (!ut.open(QIODevice::WriteOnly) || ut.write(textfil::koda(v.film[0].filmtitel)) < 0)
                        throw Fel(Fel::IOFel);
                    return p.fil;
                },
                [&](const Volymplats& p, const volympost&, Volymstatus, QString skriven) {
                    EXPECT_EQ(skriven, p.fil);
                    rapporterade << skriven;
                    return p.volymnr() != f.stanna_vid;
                },
                [&](qint32 klara, qint32) { return klara != f.avbryt_vid; });
            QStringList på_disken;
            for (int nr = 1; nr <= k_antal; ++nr)
                if (QFile::remove(mapp + volymfilnamn(nr) + QStringLiteral(".ny")))
                    på_disken << volymfilnamn(nr);
            EXPECT_EQ(rapporterade, på_disken);
            EXPECT_EQ(r.lästa, rapporterade.size());
            EXPECT_EQ(r.avbruten, f.avbryt_vid >= 0);
            EXPECT_EQ(r.stoppad, f.stanna_vid >= 0);
            if (f.avbryt_vid < 0 && f.stanna_vid < 0) {
                EXPECT_EQ(rapporterade.size(), k_antal);
            } else if (trådar == 1) {
                EXPECT_EQ(rapporterade.size(), f.avbryt_vid >= 0 ? f.avbryt_vid : f.stanna_vid);
            } else {
                EXPECT_LT(rapporterade.size(), k_antal);
            }
            if (f.stanna_vid >= 0) {
                EXPECT_GE(rapporterade.size(), f.stanna_vid);
            }
        }
    }
}

// While a writing step is slow on another thread, the calling thread still
// asks the progress callback, so the program's cancel is heard while that
// volume is still being worked on; the walk returns once the slow volume is
// done, having handed over nothing after the cancel but what was written.
// The slow step lasts until the cancel is heard: a walk that only asked
// between volumes would never hear it in time.
TEST_F(Volymvandring_, AvbrottHörsMedanEnAnnanTrådLäser)
{
    // More volumes than the ring holds past the slow one (eight a thread), so
    // the readers cannot have taken the last before the cancel is heard.
    constexpr int k_volymer = 120;
    for (int nr = 1; nr <= k_volymer; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    const auto anroparen = std::this_thread::get_id();
    std::atomic<bool> hört{false};
    bool hört_under_steget = false;
    int besökta = 0;
    // The first volume from the third on that a reader (not the calling
    // thread) takes is slow: it asks for the cancel, as a click on the
    // button does, and lasts until the walk has heard it.
    std::atomic<int> långsam{0};
    const Vandringsresultat r = Volymvandring::filmlista(mapp).trådar(4).kör_med_skrivsteg(
        [&](const Volymplats& p, const volympost&, Volymstatus) {
            int ingen = 0;
            if (std::this_thread::get_id() == anroparen) {
                // On a busy machine the calling thread may take the whole ring
                // before a reader runs, and the readers then wait for the
                // visitor, which waits for the slow volume: its steps wait
                // instead until a reader has taken one.
                EXPECT_TRUE(vänta_tills([&] { return långsam > 0; }));
            } else if (p.volymnr() >= 3 && långsam.compare_exchange_strong(ingen, p.volymnr())) {
                QMetaObject::invokeMethod(qApp, [] { app().avbryt_begärt = true; }, Qt::QueuedConnection);
                hört_under_steget = vänta_tills([&] { return hört.load(); });
            }
            return 0;
        },
        [&](const Volymplats& p, const volympost&, Volymstatus, int) {
            if (p.volymnr() == 1)
                EXPECT_TRUE(vänta_tills([&] { return långsam > 0; }));
            return ++besökta, true;
        },
        [&, avbryt = avbryt_vid_begäran()](qint32 klara, qint32 totalt) {
            const bool vidare = avbryt(klara, totalt);
            if (!vidare)
                hört = true;
            return vidare;
        });
    EXPECT_TRUE(r.avbruten);
    ASSERT_GT(långsam.load(), 0);
    EXPECT_TRUE(hört_under_steget);
    // The volumes before the slow one, and those the readers took ahead of
    // the cancel: all handed over, the slow one among them.
    EXPECT_GE(besökta, långsam.load());
    EXPECT_LT(besökta, k_volymer);
    EXPECT_FALSE(app().avbryt_begärt);
}

// A walk whose step changes nothing does not wait for a reader the machine
// keeps from running: the calling thread reads that volume again itself and
// goes on, and every volume still comes once, in order, with its own record.
// (A walk that writes never reads a volume twice.) The slow reader here
// finishes only once the last volume has been visited: a walk that waited
// for it would never get there.
TEST_F(Volymvandring_, EnLångsamLäsareHållerInteUppVandringen)
{
    // Fewer volumes than the ring holds (four threads, 32): a reader that
    // falls behind keeps its slot until it is done, so the walk goes on past
    // it by up to a ring.
    for (int nr = 1; nr <= 30; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    const auto anroparen = std::this_thread::get_id();
    std::atomic<int> långsam{0};
    std::atomic<bool> sista_besökt{false};
    bool förbigången = false;
    QStringList besök;
    const Vandringsresultat r = Volymvandring::filmlista(mapp).trådar(4).kör_med_steg(
        [&](const Volymplats& p, const volympost& v, Volymstatus) {
            int ingen = 0;
            if (p.volymnr() >= 3 && std::this_thread::get_id() != anroparen
                && långsam.compare_exchange_strong(ingen, p.volymnr()))
                förbigången = vänta_tills([&] { return sista_besökt.load(); });
            return v.film[0].filmtitel;
        },
        [&](const Volymplats& p, const volympost& v, Volymstatus, QString titel) {
            if (p.volymnr() == 1)
                EXPECT_TRUE(vänta_tills([&] { return långsam > 0; }));
            EXPECT_EQ(titel, v.film[0].filmtitel);
            besök << p.fil + u':' + titel;
            if (p.volymnr() == 30)
                sista_besökt = true;
            return true;
        });
    ASSERT_GT(långsam.load(), 0);
    ASSERT_EQ(r.lästa, 30);
    for (int nr = 1; nr <= 30; ++nr)
        EXPECT_EQ(besök.value(nr - 1), volymfilnamn(nr) + QStringLiteral(":Film %1").arg(nr));
    // The last volume was visited while the slow reader still held its own
    // (the walk's end still waited for it to finish).
    EXPECT_TRUE(förbigången);
}
