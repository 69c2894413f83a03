/*
 * Runs the deletion, picture listing and copying of search hits, and the creation of film lists,
 * against files on disk, then checks the closing messages built from hand-made results. The tests
 * of hits write volumes and pictures first, hand the rows to a Radering, Bildlistning or
 * Kopiering, call kör() and compare its Resultat, mostly along with what is left in the folders.
 * Order matters in the set-up: filmlista() makes a list and turns mapp and the volume writers
 * towards it, so the source folder has to be used or saved before the target is made.
 */
#include "core/filmlistor.h"
#include "core/skrivbord.h"
#include "filmlistmiljo.h"
#include "lastskrivbord.h"
#include "search_window/traffoperationer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace träffoperationer;

namespace {

// Builds a selection row of 24 characters, the four-digit volume number and twenty nines. Radering
// and Bildlistning take such rows, while Kopiering takes the bare number.
QString hel(const QString& nr) { return nr + QString(20, u'9'); }

} // namespace

// Adds picture files to the film-list environment. A reference by bare name counts as local, one
// with the full path under extern_mapp() as linked.
class Traffoperationer : public Filmlistmiljo {
protected:
    // The folder is fixed, so pictures still go to Standard after filmlista() has moved mapp to
    // another list.
    void bild(const QString& namn) const { skriv_fil(QStringLiteral("Filmer/Standard/") + namn, "bild"); }
    bool finns(const QString& sökväg) const { return QFileInfo::exists(sökväg); }
    // Only builds the path; a test has to create the folder with mkpath() first, since
    // QFile::open() makes no folders.
    QString extern_mapp() const { return m_tmp.path() + QStringLiteral("/extern/"); }
};

TEST_F(Traffoperationer, RaderaTräffarMedDeladeBilder)
{
    QDir().mkpath(extern_mapp());
    QFile(extern_mapp() + QStringLiteral("utanför.jpg")).open(QIODevice::WriteOnly);
    // Volume 1: two films share one local picture; one film has a linked
    // picture outside the film list. Volume 2 uses the shared picture too, a
    // note that is no picture and a picture that is missing.
    volympost v1 = testvolym({"Alien", "Aliens"});
    v1.film[0].bildsökväg1 = QStringLiteral("delad.jpg");
    v1.film[0].bildsökväg3 = extern_mapp() + QStringLiteral("utanför.jpg");
    v1.film[1].bildsökväg1 = QStringLiteral("delad.jpg");
    v1.film[1].bildsökväg2 = QStringLiteral("egen.jpg");
    volympost v2 = testvolym({"Brazil"});
    v2.film[0].bildsökväg1 = QStringLiteral("delad.jpg");
    v2.film[0].bildsökväg2 = QStringLiteral("anteckning.txt");
    v2.film[0].bildsökväg3 = QStringLiteral("saknas.jpg");
    volympost v3 = testvolym({"Casablanca"});
    v3.film[0].bildsökväg1 = QStringLiteral("egen3.jpg");
    skriv_volym(1, v1);
    skriv_volym(2, v2);
    skriv_volym(3, v3);
    for (const char* b : {"delad.jpg", "egen.jpg", "anteckning.txt", "egen3.jpg"})
        bild(QString::fromUtf8(b));

    // Volume 5 of the selection has no file: it is passed over.
    Radering r({mapp, mapp, {hel("0001"), hel("0002"), hel("0005")}, true, true});
    // förbered() comes before utanför() and fråga(), as the outside pictures have to be known
    // before the question can name them. kör() can also be called without it, as other tests here
    // do.
    ASSERT_TRUE(r.förbered());
    EXPECT_EQ(r.utanför(), QStringList({extern_mapp() + "utanför.jpg"}));
    // The question counts rows, not files: three rows give 3 st although volume 5 has no file, and
    // the run then reports 2 volumes.
    EXPECT_EQ(r.fråga().text, "Detta kommer att radera alla volymer i sökresultatet (3 st).\n\n"
                         "Dessa bilder ligger utanför filmlistans bildmapp och raderas också:\n"
                             + extern_mapp() + "utanför.jpg\n\nVill du göra detta?");

    const Radering::Resultat res = r.kör();
    EXPECT_FALSE(res.avbruten);
    EXPECT_EQ(res.volymer, 2);
    EXPECT_EQ(res.lokala, 2);
    EXPECT_EQ(res.länkade, 1);
    EXPECT_FALSE(finns(mapp + "0001.flm"));
    EXPECT_FALSE(finns(mapp + "0002.flm"));
    EXPECT_TRUE(finns(mapp + "0003.flm"));
    EXPECT_FALSE(finns(mapp + "delad.jpg"));
    EXPECT_FALSE(finns(mapp + "egen.jpg"));
    EXPECT_TRUE(finns(mapp + "egen3.jpg"));
    EXPECT_FALSE(finns(extern_mapp() + "utanför.jpg"));
    // The shared picture is deleted once; its later references are not
    // deleted again. The note is no picture and stays, and says so.
    EXPECT_TRUE(finns(mapp + "anteckning.txt"));
    // One entry for each reference that led to no deletion. delad.jpg is named three times and
    // deleted once, so it appears twice; saknas.jpg is listed too, but a picture already missing
    // adds nothing to fel.
    EXPECT_EQ(res.ej_lokala, QStringList({"delad.jpg", "delad.jpg", "anteckning.txt", "saknas.jpg"}));
    EXPECT_TRUE(res.ej_länkade.isEmpty());
    ASSERT_EQ(res.fel.size(), 1);
    EXPECT_TRUE(res.fel[0].startsWith(mapp + "anteckning.txt: ")) << res.fel[0].toStdString();
}

// A picture that cannot be deleted does not save its volume, but a volume that cannot be deleted
// keeps its pictures.
TEST_F(Traffoperationer, RaderingSomMisslyckasRäknasInte)
{
    auto skrivbord = std::make_unique<LåstSkrivbord>();
    // The names must be set before the move into app(), since the local pointer is empty
    // afterwards. Deleting a file with one of these names fails with [70].
    skrivbord->låsta = {QStringLiteral("låst.jpg"), QStringLiteral("0002.flm")};
    app().sätt_skrivbord(std::move(skrivbord));
    volympost v1 = testvolym({"Alien"});
    v1.film[0].bildsökväg1 = QStringLiteral("låst.jpg");
    v1.film[0].bildsökväg2 = QStringLiteral("fri.jpg");
    volympost v2 = testvolym({"Brazil"});
    v2.film[0].bildsökväg1 = QStringLiteral("kvar.jpg");
    skriv_volym(1, v1);
    skriv_volym(2, v2);
    // Volume 4 cannot be read: with its pictures to go, it is left whole.
    skriv_fil(QStringLiteral("Filmer/Standard/0004.flm"), crlf({"\"Kinovalvet600\"", "\"1\"", "0", "inget tal"}));
    for (const char* b : {"låst.jpg", "fri.jpg", "kvar.jpg"})
        bild(QString::fromUtf8(b));

    // The last two flags choose local and linked pictures, in that order.
    Radering r({mapp, mapp, {hel("0001"), hel("0002"), hel("0004")}, true, false});
    const Radering::Resultat res = r.kör();
    // Volume 1 counts as deleted although låst.jpg stayed; fri.jpg is the 1 in lokala. kvar.jpg is
    // not listed as kept, because its volume was not deleted.
    EXPECT_EQ(res.volymer, 1);
    EXPECT_EQ(res.lokala, 1);
    EXPECT_EQ(res.ej_lokala, QStringList({"låst.jpg"}));
    // Volume 2 could not be deleted: it and its picture stay.
    EXPECT_TRUE(finns(mapp + "0002.flm"));
    EXPECT_TRUE(finns(mapp + "kvar.jpg"));
    EXPECT_TRUE(finns(mapp + "0004.flm"));
    ASSERT_EQ(res.fel.size(), 3);
    EXPECT_TRUE(res.fel[0].startsWith(mapp + "låst.jpg: [70]"));
    EXPECT_TRUE(res.fel[1].startsWith(mapp + "0002.flm: [70]"));
    EXPECT_TRUE(res.fel[2].startsWith(mapp + "0004.flm: [13]"));
}

// With both picture flags off no references are needed, so even a file that is no volume is
// deleted and counted. With pictures to go, an unreadable volume stays, like 0004.flm in the test
// above.
TEST_F(Traffoperationer, RaderaUtanBilderLäserIngetOchAvbryts)
{
    skriv_fil(QStringLiteral("Filmer/Standard/0001.flm"), "ingen volymfil");
    skriv_titlar(2, {"Brazil"});
    bild("b.jpg");
    Radering utan({mapp, mapp, {hel("0001"), hel("0002")}, false, false});
    const Radering::Resultat res = utan.kör();
    EXPECT_EQ(res.volymer, 2);
    EXPECT_EQ(res.lokala + res.länkade, 0);
    EXPECT_TRUE(res.ej_lokala.isEmpty() && res.ej_länkade.isEmpty() && res.fel.isEmpty());
    // Without outside pictures there is a single line break before the closing question, not the
    // blank lines around a list of files.
    EXPECT_EQ(utan.fråga().text, "Detta kommer att radera alla volymer i sökresultatet (2 st).\nVill du göra detta?");

    skriv_titlar(3, {"Casablanca"});
    Radering avbruten({mapp, mapp, {hel("0003")}, false, false});
    // The callback is asked before the first volume, so an immediate false leaves the file in
    // place and sets avbruten.
    const Radering::Resultat a = avbruten.kör([](qint32, qint32) { return false; });
    EXPECT_TRUE(a.avbruten);
    EXPECT_TRUE(finns(mapp + "0003.flm"));
}

// The hit deletion asks and deletes as the volume deletion does: the question
// names only pictures outside the picture folder that would really go, and a
// volume of an older format keeps its pictures and itself.
TEST_F(Traffoperationer, RaderingFrågarOmBaraBilderSomFinns)
{
    QDir().mkpath(extern_mapp());
    QFile(extern_mapp() + QStringLiteral("finns.jpg")).open(QIODevice::WriteOnly);
    volympost v = testvolym({"Alien"});
    v.film[0].bildsökväg1 = extern_mapp() + QStringLiteral("finns.jpg");
    v.film[0].bildsökväg2 = extern_mapp() + QStringLiteral("borta.jpg");
    skriv_volym(1, v);
    skriv_annat_format(2);

    Radering r({mapp, mapp, {hel("0001"), hel("0002")}, false, true});
    ASSERT_TRUE(r.förbered());
    // borta.jpg has no file and is left out of the question, yet the run lists it in ej_länkade
    // because the volume names it.
    EXPECT_EQ(r.utanför(), QStringList({extern_mapp() + "finns.jpg"}));
    const Radering::Resultat res = r.kör();
    EXPECT_EQ(res.volymer, 1);
    EXPECT_EQ(res.länkade, 1);
    EXPECT_EQ(res.ej_länkade, QStringList({extern_mapp() + "borta.jpg"}));
    EXPECT_TRUE(finns(mapp + "0002.flm"));
    ASSERT_EQ(res.fel.size(), 1);
    EXPECT_TRUE(res.fel[0].startsWith(mapp + "0002.flm: volymfilen har ett annat format")) << res.fel[0].toStdString();
}

// A hit volume's picture that another volume names stays until that volume
// is gone too: in the same run, or never when the run stops before it or it
// cannot be deleted.
TEST_F(Traffoperationer, RaderingLämnarBilderSomAndraVolymerNämner)
{
    struct Fall {
        const char* vad;
        // Order counts, since a shared picture can go only with the last volume that names it.
        QStringList träffar;
        bool avbryt_efter_första = false;
        bool klonen_låst = false;
        bool kvar = true;  // bild1.jpg and the linked picture stay
    };
    // kvar defaults to true, so only the two cases where both volumes go set it to false.
    const Fall fall[] = {
        {"the volume alone", {"0001"}},
        {"the volume and its clone", {"0001", "0013"}, false, false, false},
        {"the clone first", {"0013", "0001"}, false, false, false},
        {"cancelled before the clone", {"0001", "0013"}, true},
        {"the clone cannot be deleted", {"0001", "0013"}, false, true},
    };
    const QString länkad = extern_mapp() + QStringLiteral("delad.jpg");
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.vad);
        auto skrivbord = std::make_unique<LåstSkrivbord>();
        if (f.klonen_låst)
            skrivbord->låsta = {QStringLiteral("0013.flm")};
        // Desktop, folder and files are set up anew in each round: a lock must not reach the next
        // case, and the round before deleted some of the files.
        app().sätt_skrivbord(std::move(skrivbord));
        QDir().mkpath(extern_mapp());
        QFile(länkad).open(QIODevice::WriteOnly);
        volympost v = testvolym({"Alien"});
        v.film[0].bildsökväg1 = QStringLiteral("bild1.jpg");
        v.film[0].bildsökväg2 = länkad;
        // Volume 13 is written before egen.jpg is added to v, which leaves that picture to volume
        // 1 alone.
        skriv_volym(13, v);
        v.film[0].bildsökväg3 = QStringLiteral("egen.jpg");
        skriv_volym(1, v);
        bild("bild1.jpg");
        bild("egen.jpg");

        QStringList rader;
        for (const QString& nr : f.träffar)
            rader << hel(nr);
        Radering r({mapp, mapp, rader, true, true});
        ASSERT_TRUE(r.förbered());
        // The question names the picture outside the folder only when it goes.
        EXPECT_EQ(r.utanför(), f.träffar.size() == 1 ? QStringList() : QStringList({länkad}));
        // klara is 0 before the first volume and 1 before the second. In the cancelled case 0 < 1
        // goes on and 1 < 1 stops, so volume 1 goes and volume 13 stays.
        const Radering::Resultat res =
            r.kör([&](qint32 klara, qint32) { return !f.avbryt_efter_första || klara < 1; });
        EXPECT_EQ(finns(mapp + "bild1.jpg"), f.kvar);
        EXPECT_EQ(finns(länkad), f.kvar);
        EXPECT_EQ(finns(mapp + "egen.jpg"), !f.träffar.contains("0001"));
        // egen.jpg alone makes 1; with bild1.jpg it is 2.
        EXPECT_EQ(res.lokala, f.kvar ? 1 : 2);
        EXPECT_EQ(res.länkade, f.kvar ? 0 : 1);
        if (f.kvar) {
            EXPECT_EQ(res.ej_lokala, QStringList({"bild1.jpg"}));
            EXPECT_EQ(res.ej_länkade, QStringList({länkad}));
        }
    }
}

// The listing collects references without looking for the files: no picture is created here, yet
// they are listed. The absolute path sorts b.jpg under länkade.
TEST_F(Traffoperationer, ListaBilder)
{
    volympost v = testvolym({"Alien", "Aliens"});
    v.film[0].bildsökväg1 = QStringLiteral("a.jpg");
    v.film[1].bildsökväg1 = QStringLiteral("a.jpg");
    v.film[1].bildsökväg2 = QStringLiteral("/bilder/b.jpg");
    skriv_volym(1, v);
    skriv_titlar(2, {"Brazil"});
    Bildlistning::Resultat r = Bildlistning(mapp, {hel("0001"), hel("0002")}).kör();
    // The first element is a heading with the count. A name used by two films is kept twice, hence
    // 2 st.
    EXPECT_EQ(r.lokala, QStringList({"-LOKALA, 2 st-", "a.jpg", "a.jpg"}));
    EXPECT_EQ(r.länkade, QStringList({"-LÄNKADE, 1 st-", "/bilder/b.jpg"}));
    EXPECT_TRUE(r.fel.isEmpty());
    // A missing volume is named.
    r = Bildlistning(mapp, {hel("0007")}).kör();
    EXPECT_EQ(r.lokala, QStringList({"-LOKALA, 0 st-"}));
    // value(0) gives an empty string on an empty list, so a missing error fails the check instead
    // of stopping the program.
    EXPECT_TRUE(r.fel.value(0).startsWith("0007.flm"));
}

TEST_F(Traffoperationer, KopieraSkriverAldrigÖver)
{
    const QString källa = mapp;
    volympost v1 = testvolym({"Alien"});
    v1.film[0].bildsökväg1 = QStringLiteral("a.jpg");
    v1.film[0].bildsökväg2 = QStringLiteral("/bilder/länkad.jpg");
    // A reference that names a volume file is no picture: never copied as one.
    v1.film[0].bildsökväg3 = QStringLiteral("0007.flm");
    skriv_volym(1, v1);
    skriv_titlar(2, {"Brazil"});
    // The file exists in the source, so it is its name, not its absence, that keeps it from being
    // copied as a picture.
    skriv_titlar(7, {"Dune"});
    bild("a.jpg");
    const QString mål = filmlista(QStringLiteral("Mål"));
    // Written to Mål, the list made last: another volume under a number the source also has. Its
    // bytes are kept to show that the copy leaves it alone.
    skriv_titlar(2, {"Annan"});
    const QByteArray mål2 = läs_fil(QStringLiteral("Filmer/Mål/0002.flm"));

    Kopiering::Indata in;
    in.rader = {{"Standard", "0001"}, {"Standard", "0001"}, {"Standard", "0002"}, {"Standard", "0009"}};
    in.målmapp = mål;
    in.bilder = true;
    in.bildmapp = [&](const QString&) { return källa; };
    Kopiering::Resultat r = Kopiering(in).kör();
    // Four rows give 1 volume: the repeated 0001 is dropped without being named, 0002 is held by
    // the target and 0009 has no file. The picture with an absolute path is neither copied nor
    // reported.
    EXPECT_EQ(r.volymer, 1);
    EXPECT_EQ(r.bilder, 1);
    EXPECT_TRUE(finns(mål + "0001.flm"));
    EXPECT_TRUE(finns(mål + "a.jpg"));
    EXPECT_FALSE(finns(mål + "0007.flm"));
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Mål/0002.flm")), mål2);
    // The volume file named as a picture (once: the two rows of volume 1 are
    // one volume) and the missing volume.
    ASSERT_EQ(r.fel.size(), 2) << r.fel.join('\n').toStdString();
    EXPECT_TRUE(r.fel[0].startsWith(källa + "0007.flm: "));
    EXPECT_TRUE(r.fel[1].startsWith(källa + "0009.flm: [53]"));
    // The volume the target already held is named.
    EXPECT_EQ(r.hoppade, QStringList({"Standard/0002.flm"}));

    // Twice into the same target, and into the film list the hits came from.
    r = Kopiering(in).kör();
    EXPECT_EQ(r.volymer, 0);
    EXPECT_EQ(r.bilder, 0);
    EXPECT_EQ(r.hoppade, QStringList({"Standard/0001.flm", "Standard/0002.flm"}));
    // Source and target are now one folder, so both volumes find themselves there. fel stays empty
    // although volume 1 still names 0007.flm as a picture: the pictures of a skipped volume are
    // not tried.
    in.målmapp = källa;
    in.rader = {{"Standard", "0001"}, {"Standard", "0002"}};
    r = Kopiering(in).kör();
    EXPECT_EQ(r.volymer, 0);
    EXPECT_EQ(r.bilder, 0);
    EXPECT_TRUE(r.fel.isEmpty());
    EXPECT_EQ(r.hoppade, QStringList({"Standard/0001.flm", "Standard/0002.flm"}));
}

TEST_F(Traffoperationer, KopieradeBilderHamnarDärMållistanSöker)
{
    // Hits of two film lists with one volume number, pictures in the source
    // list's folder; the target keeps its pictures in a folder of its own.
    volympost v = testvolym({"Alien"});
    v.film[0].bildsökväg1 = QStringLiteral("a.jpg");
    v.film[0].bildsökväg2 = QStringLiteral("under/b.jpg");
    skriv_volym(1, v);
    bild("a.jpg");
    QDir().mkpath(mapp + "under");
    bild("under/b.jpg");
    const QString arkiv = filmlista(QStringLiteral("Arkiv"));
    skriv_titlar(1, {"Annan etta"});
    const QString mål = filmlista(QStringLiteral("Mål"));
    // Not created here, so the copy has to make this folder and under inside it.
    const QString målbilder = m_tmp.path() + QStringLiteral("/målbilder/");

    Kopiering::Indata in;
    // Both rows lead to 0001.flm in the target. The first one takes the name, so Arkiv's volume is
    // skipped, and the byte comparison at the end shows whose volume it is.
    in.rader = {{"Standard", "0001"}, {"Arkiv", "0001"}};
    in.målmapp = mål;
    in.målbildmapp = målbilder;
    in.bilder = true;
    in.bildmapp = [](const QString& lista) { return filmlistor::filmlistmapp(lista); };
    const Kopiering::Resultat r = Kopiering(in).kör();
    EXPECT_EQ(r.volymer, 1);
    EXPECT_EQ(r.bilder, 2);
    EXPECT_TRUE(finns(målbilder + "a.jpg"));
    EXPECT_TRUE(finns(målbilder + "under/b.jpg"));
    EXPECT_FALSE(finns(mål + "a.jpg"));
    EXPECT_FALSE(finns(mål + "under"));
    // Arkiv's volume 1 found Standard's in the target, and is named.
    EXPECT_EQ(r.hoppade, QStringList({"Arkiv/0001.flm"}));
    EXPECT_TRUE(r.fel.isEmpty()) << r.fel.join('\n').toStdString();
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Mål/0001.flm")), läs_fil(QStringLiteral("Filmer/Standard/0001.flm")));
}

// Rows and entries that are not of the volume-number form name no file: the
// walk reports them, and nothing outside the film list is touched.
TEST_F(Traffoperationer, FelaktigaRaderNämnerIngenFil)
{
    skriv_titlar(2, {"Brazil"});
    skriv_titlar(3, {"Casablanca"});
    // "../0" names Filmer/0.flm, beside the film lists.
    skriv_fil(QStringLiteral("Filmer/0.flm"), "utanför listan");
    const QString utanför = filmlistor::filmermapp() + "0.flm";
    ASSERT_TRUE(finns(utanför));
    // Three bad rows before a good one: four characters that are no number, a row without the
    // twenty digits, and one of the right length, 4 + 19 + 1 = 24, whose last character is no
    // digit.
    const QStringList rader = {QStringLiteral("../0") + QString(20, u'9'), QStringLiteral("0002"),
                               QStringLiteral("0003") + QString(19, u'9') + u'x', hel("0003")};
    // Run without and with pictures, as only the latter reads the volumes; the rows have to be
    // checked either way.
    for (bool bilder : {false, true}) {
        SCOPED_TRACE(bilder);
        skriv_titlar(3, {"Casablanca"});
        Radering r({mapp, mapp, rader, bilder, false});
        // Malformed rows do not make the preparation fail. They come out as errors of the run,
        // which still handles the valid row after them.
        ASSERT_TRUE(r.förbered());
        const Radering::Resultat res = r.kör();
        EXPECT_EQ(res.volymer, 1);
        EXPECT_TRUE(finns(utanför));
        EXPECT_TRUE(finns(mapp + "0002.flm"));
        EXPECT_FALSE(finns(mapp + "0003.flm"));
        ASSERT_EQ(res.fel.size(), 3) << res.fel.join('\n').toStdString();
        EXPECT_EQ(res.fel[0], "Felaktig urvalsrad ''../099999999999999999999'': [13] - Typerna stämmer inte överens");
        EXPECT_TRUE(res.fel[1].startsWith("Felaktig urvalsrad ''0002'': [13]"));
        EXPECT_TRUE(res.fel[2].startsWith("Felaktig urvalsrad ''0003" + QString(19, u'9') + "x'': [13]"));
    }

    // Has to stay below the loop, which needs mapp to be Standard's folder.
    const QString mål = filmlista(QStringLiteral("Mål"));
    Kopiering::Indata in;
    // Kopiering wants exactly four digits: ../0 has the length but not the digits, 02 the digits
    // but not the length.
    in.rader = {{"Standard", "../0"}, {"Standard", "0002"}, {"Standard", "02"}};
    in.målmapp = mål;
    const Kopiering::Resultat k = Kopiering(in).kör();
    EXPECT_EQ(k.volymer, 1);
    EXPECT_TRUE(finns(utanför));
    EXPECT_EQ(QDir(mål).entryList(QDir::Files), QStringList({"0002.flm"}));
    ASSERT_EQ(k.fel.size(), 2) << k.fel.join('\n').toStdString();
    EXPECT_TRUE(k.fel[0].startsWith("Felaktig urvalsrad ''../0'': [13]"));
    EXPECT_TRUE(k.fel[1].startsWith("Felaktig urvalsrad ''02'': [13]"));
}

// A refusal comes back as text in vägran with fel unset; on success vägran is empty and namn holds
// the cleaned name.
TEST_F(Traffoperationer, NyFilmlista)
{
    struct Fall {
        const char* typat;
        QString vägran;
    };
    const QString ogiltigt = QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte innehålla / "
                                            "eller \\, inte börja med en punkt och inte innehålla styrtecken.");
    const QString tomt =
        QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte bestå av bara blanksteg och punkter.");
    // A name of only blanks and dots has its own text, so two dots give tomt although they also
    // start with a dot. The clash check ignores letter case and trailing dots and blanks, which
    // makes "Standard. " the same as Standard.
    const Fall fall[] = {
        {"a/b", ogiltigt},
        {"..", tomt},
        {"...\\x", ogiltigt},
        {"standard", QStringLiteral("Namnet används redan av en annan filmlista!")},
        {"Standard. ", QStringLiteral("Namnet används redan av en annan filmlista!")},
    };
    for (const Fall& f : fall) {
        const NyFilmlista n = skapa_filmlista(QString::fromUtf8(f.typat));
        EXPECT_EQ(n.vägran, f.vägran) << f.typat;
        EXPECT_FALSE(n.fel);
    }
    EXPECT_EQ(QDir(filmlistor::filmermapp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Standard"}));
    const NyFilmlista n = skapa_filmlista(QStringLiteral("Västern ."));
    EXPECT_TRUE(n.vägran.isEmpty());
    EXPECT_EQ(n.namn, "Västern");
    EXPECT_TRUE(QFileInfo(filmlistor::filmermapp() + "Västern").isDir());
}

// The closing messages of the deletion and the copy of hits, from their results.
TEST(Traffmeddelanden, Radering)
{
    const QString antal = QStringLiteral("3 volymer raderade\n2 lokala bilder raderade\n1 länkade bilder raderade\n\n");
    // Filled by position: volumes, local pictures, linked pictures, three lists and avbruten.
    // Reordering the fields of Resultat would shift these values.
    Radering::Resultat klar{3, 2, 1, {}, {}, {}, false};
    Radering::Resultat fel = klar;
    fel.fel = {QStringLiteral("/lista/0004.flm: [70] - Åtkomst nekad"), QStringLiteral("a.jpg: [70] - Åtkomst nekad")};
    // An empty fel gives the success heading; entries change the heading and add the list.
    // avbruten, tested last, decides the heading ahead of fel.
    EXPECT_EQ(Radering::meddelande(klar).text, "Raderingen gick fint:\n" + antal);
    EXPECT_EQ(Radering::meddelande(fel).text, "Allt kunde inte raderas:\n" + antal
                                             + "Följande raderades inte:\n/lista/0004.flm: [70] - Åtkomst nekad\n"
                                               "a.jpg: [70] - Åtkomst nekad");
    // A cancelled run says so, with what went and what failed before it.
    Radering::Resultat avbruten = fel;
    avbruten.avbruten = true;
    EXPECT_EQ(Radering::meddelande(avbruten).text,
              "Raderingen avbröts; volymerna som inte hann raderas finns kvar i sökresultatet:\n" + antal
                  + "Följande raderades inte:\n/lista/0004.flm: [70] - Åtkomst nekad\na.jpg: [70] - Åtkomst nekad");
}

// The parts come in a fixed order: heading, counts, skipped volumes, skipped pictures, errors.
TEST(Traffmeddelanden, Kopiering)
{
    const QString antal = QStringLiteral("\nKopierade volymer: 2\nKopierade bilder: 1");
    const QString hoppade = QStringLiteral("\n\nFöljande volymer kopierades inte, eftersom ''Mål'' redan har en volym med "
                                           "samma nummer:\nStandard/0001.flm\nAndra/0003.flm");
    const QString bilder = QStringLiteral("\n\nFöljande bilder kopierades inte, eftersom ''Mål'' redan har en annan bild "
                                          "med samma namn:\n/mål/a.jpg");
    const QString fel = QStringLiteral("\n\nFöljande kopierades inte:\nStandard/0007.flm: [62] - Läsning efter filslut");
    struct Fall {
        bool hoppade, bilder, fel;
        QString text;
        bool avbruten = false;
    };
    const QString avbruten = QStringLiteral("Kopieringen till ''Mål'' avbröts innan alla volymer hann kopieras:");
    // Errors or a cancel change the heading. Skipped volumes and pictures leave it at gick fint,
    // as the second and third case show.
    const Fall fall[] = {
        {false, false, false, "Kopieringen till ''Mål'' gick fint:" + antal},
        {true, false, false, "Kopieringen till ''Mål'' gick fint:" + antal + hoppade},
        {true, true, false, "Kopieringen till ''Mål'' gick fint:" + antal + hoppade + bilder},
        {false, false, true, "Kopieringen till ''Mål'' är klar, men allt kunde inte kopieras:" + antal + fel},
        {true, true, true,
         "Kopieringen till ''Mål'' är klar, men allt kunde inte kopieras:" + antal + hoppade + bilder + fel},
        // A cancelled run says so first, whatever else it met.
        {false, false, false, avbruten + antal, true},
        {true, true, true, avbruten + antal + hoppade + bilder + fel, true},
    };
    for (const Fall& f : fall) {
        Kopiering::Resultat r;
        r.avbruten = f.avbruten;
        r.volymer = 2;
        r.bilder = 1;
        if (f.hoppade)
            r.hoppade = {QStringLiteral("Standard/0001.flm"), QStringLiteral("Andra/0003.flm")};
        if (f.bilder)
            r.bilder_finns = {QStringLiteral("/mål/a.jpg")};
        if (f.fel)
            r.fel = {QStringLiteral("Standard/0007.flm: [62] - Läsning efter filslut")};
        EXPECT_EQ(Kopiering::meddelande(r, QStringLiteral("Mål")).text, f.text);
    }
}
