// Plans of operations over many files: written into every folder they work in,
// read back from any of them (also after the program folder was moved), and
// the temporary volume names no plan accounts for.
#include "core/arbetsplan.h"
#include "core/bildmapp.h"
#include "testmiljo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

using namespace arbetsplan;

class Arbetsplan : public Testmiljo {
protected:
    QString mapp(const QString& rot, const QString& lista) const
    {
        const QString m = m_programmapp + rot + QStringLiteral("/Filmer/") + lista + u'/';
        QDir().mkpath(m);
        return m;
    }
};

TEST_F(Arbetsplan, AMoveLiesInEveryFolderItWorksInAndReadsBackAfterTheProgramFolderMoved)
{
    const QString a = mapp("gammal", "Standard"), b = mapp("gammal", "Mål"), bilder = mapp("gammal", "Bilder");
    Plan p;
    p.slag = Slag::Flytt;
    p.mål = b;
    p.målbilder = bilder;
    p.ersätt = true;
    p.steg = {{a + "0001.flm", b + "0007.flm", a}, {a + "0002.flm", b + "0002.flm", a}};
    skriv(p);
    ASSERT_TRUE(p.namn.endsWith(k_ändelse));
    EXPECT_EQ(QDir(a).entryList({"*.flm"}, QDir::Files), QStringList());
    for (const QString& m : {a, b})
        EXPECT_TRUE(QFile::exists(m + p.namn)) << m.toStdString();

    ASSERT_TRUE(QDir(m_programmapp).rename("gammal", "ny"));
    auto flyttad = [&](QString s) { return s.replace("/gammal/", "/ny/"); };
    for (const QString& m : {a, b}) {
        const Fynd f = hitta(flyttad(m));
        ASSERT_EQ(f.planer.size(), 1);
        const Plan& läst = f.planer.first();
        EXPECT_EQ(läst.slag, Slag::Flytt);
        EXPECT_EQ(läst.mål, flyttad(b));
        EXPECT_EQ(läst.målbilder, flyttad(bilder));
        EXPECT_TRUE(läst.ersätt);
        ASSERT_EQ(läst.steg.size(), 2);
        EXPECT_EQ(läst.steg[0].från, flyttad(a + "0001.flm"));
        EXPECT_EQ(läst.steg[0].till, flyttad(b + "0007.flm"));
        EXPECT_EQ(läst.steg[0].bildmapp, flyttad(a));
        EXPECT_EQ(läst.namn, p.namn);
    }
    ta_bort(hitta(flyttad(a)).planer.first());
    for (const QString& m : {a, b})
        EXPECT_EQ(QDir(flyttad(m)).entryList({"*" + k_ändelse}, QDir::Files), QStringList());
}

TEST_F(Arbetsplan, AFileThatIsNoPlanIsNamedAndLeft)
{
    const QString m = mapp("p", "Standard");
    skriv_fil("p/Filmer/Standard/plan-trasig.kvplan", "inget av det\r\n");
    skriv_fil("p/Filmer/Standard/plan-halv.kvplan", "Kinovalvet plan 1\r\nslag=omnumrering\r\nsteg=0001.flm\r\n");
    const Fynd f = hitta(m);
    EXPECT_TRUE(f.planer.isEmpty());
    ASSERT_EQ(f.fel.size(), 2);
    EXPECT_TRUE(f.fel[0].startsWith(m + "plan-halv.kvplan: [13]")) << f.fel[0].toStdString();
    EXPECT_TRUE(QFile::exists(m + "plan-trasig.kvplan"));
}

TEST_F(Arbetsplan, OnlyTemporaryVolumeNamesNoPlanWillRenameAreLoose)
{
    const QString m = mapp("p", "Standard");
    for (const char* namn : {"0003.tmp", "0004.tmp", "0012.tmp", "anteckning.tmp", "12345.tmp", "0001.flm"})
        skriv_fil(QStringLiteral("p/Filmer/Standard/") + QString::fromLatin1(namn), "x");
    Plan p;
    p.steg = {{m + "0001.flm", m + "0004.flm", {}}};
    skriv(p);
    EXPECT_EQ(lösa_tillfälliga(m), QStringList({"0003.tmp", "0012.tmp"}));
}

// Every file below the program folder with its bytes.
QMap<QString, QByteArray> alla_filer(const QString& rot)
{
    QMap<QString, QByteArray> ut;
    QDirIterator it(rot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fil = it.next();
        QFile f(fil);
        ut.insert(fil.mid(rot.size()), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return ut;
}

TEST_F(Arbetsplan, APlanReachingOutsideTheFilmListsIsUnreadableAndTouchesNothing)
{
    const QString lista = mapp("p", "Lista");
    mapp("p", "Andra");
    mapp("p", "Tredje");
    for (const char* fil : {"p/Filmer/Lista/0001.flm", "p/Filmer/Andra/0002.flm", "p/utanför/0001.flm",
                            "p/utanför/bilder/a.jpg", "p/Filmer/Lista/a.jpg"})
        skriv_fil(QString::fromUtf8(fil), QByteArray("bytes of ") + fil);
    const QString utanför = sökväg("p/utanför/");
    struct Fall {
        const char* vad;
        QString plan;
    };
    const Fall fall[] = {
        {"a renumbering taking a file from outside", "slag=omnumrering\nsteg=../../utanför/0001.flm\t0005.flm"},
        {"a renumbering giving a volume a name outside", "slag=omnumrering\nsteg=0001.flm\t../../utanför/0009.flm"},
        {"a renumbering in another list", "slag=omnumrering\nsteg=../Andra/0002.flm\t../Andra/0007.flm"},
        {"a renumbering of a file that is no volume", "slag=omnumrering\nsteg=a.jpg\t0003.flm"},
        {"a move from an absolute path elsewhere",
         "slag=flytt\nmål=.\nsteg=" + utanför + "0001.flm\t0004.flm"},
        {"a move into a folder outside", "slag=flytt\nmål=../../utanför\nsteg=0001.flm\t../../utanför/0001.flm"},
        {"a move into the film lists' folder itself", "slag=flytt\nmål=..\nsteg=0001.flm\t../0001.flm"},
        {"a move whose target is not its target list", "slag=flytt\nmål=../Andra\nsteg=0001.flm\t../Tredje/0001.flm"},
        {"a move bringing pictures outside",
         "slag=flytt\nmål=../Andra\nmålbilder=../../utanför/bilder\nsteg=0001.flm\t../Andra/0001.flm\t."},
        {"a move taking pictures from outside",
         "slag=flytt\nmål=../Andra\nsteg=0001.flm\t../Andra/0001.flm\t../../utanför/bilder"},
        {"a move of a volume onto itself", "slag=flytt\nmål=.\nsteg=0001.flm\t0001.flm"},
        {"a move of two volumes onto one file",
         "slag=flytt\nmål=.\nsteg=../Andra/0002.flm\t0003.flm\nsteg=0001.flm\t0003.flm"},
        {"a move between two other lists", "slag=flytt\nmål=../Tredje\nsteg=../Andra/0002.flm\t../Tredje/0002.flm"},
        {"a move to a name holding a NUL",
         "slag=flytt\nmål=../Andra\nsteg=0001.flm\t../Andra/0001" + QString(QChar(0)) + "x.flm\t."},
        {"a restore writing outside", "slag=aterstallning\nmål=../../backup.kvb\nsteg=../../backup.kvb\t../../utanför/0001.flm"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.vad);
        skriv_fil("p/Filmer/Lista/plan-1.kvplan", "Kinovalvet plan 1\r\n" + f.plan.toUtf8().replace("\n", "\r\n") + "\r\n");
        const QMap<QString, QByteArray> före = alla_filer(sökväg("p/"));
        const Mappslutförande s = slutför_i(lista);
        EXPECT_EQ(alla_filer(sökväg("p/")), före);
        EXPECT_TRUE(s.slutförda.isEmpty());
        EXPECT_TRUE(s.återställningar.isEmpty());
        EXPECT_EQ(s.oläsbara.size(), 1);
        if (s.oläsbara.size() == 1)
            EXPECT_TRUE(s.oläsbara[0].startsWith(lista + "plan-1.kvplan: [13] - planen ")) << s.oläsbara[0].toStdString();
        EXPECT_TRUE(s.meddelande().startsWith("Följande planer för avbrutna åtgärder kunde inte läsas:\n" + lista
                                              + "plan-1.kvplan"));
    }
}

TEST_F(Arbetsplan, AMoveIntoAListWhosePictureFolderLiesElsewhereIsStillFinished)
{
    const QString lista = mapp("p", "Lista"), andra = mapp("p", "Andra");
    const QString bilder = sökväg("bilder/");
    QDir().mkpath(bilder);
    bildmapp::skriv_egenskaper(andra, bilder);
    skriv_fil("p/Filmer/Lista/0001.flm", "volym");
    Plan p;
    p.slag = Slag::Flytt;
    p.mål = andra;
    p.målbilder = bilder;
    p.steg = {{lista + "0001.flm", andra + "0001.flm", lista}};
    skriv(p);
    const Mappslutförande s = slutför_i(lista);
    EXPECT_TRUE(s.oläsbara.isEmpty()) << s.meddelande().toStdString();
    ASSERT_EQ(s.slutförda.size(), 1);
    EXPECT_EQ(s.slutförda[0].klara, QStringList{"0001.flm"});
    EXPECT_EQ(läs_fil("p/Filmer/Andra/0001.flm"), "volym");
    EXPECT_FALSE(QFile::exists(lista + "0001.flm"));
}

TEST_F(Arbetsplan, ANameBeginningWithAColonIsAFileOfTheFolder)
{
    const QString lista = mapp("p", "Lista");
    skriv_fil("p/Filmer/Lista/:1.flm", "volym");
    skriv_fil("p/Filmer/Lista/plan-1.kvplan", "Kinovalvet plan 1\r\nslag=omnumrering\r\nsteg=:1.flm\t0002.flm\t:\r\n");
    const Fynd f = hitta(lista);
    ASSERT_EQ(f.planer.size(), 1) << f.fel.join('\n').toStdString();
    Plan p = f.planer.first();
    EXPECT_EQ(p.steg[0].från, lista + ":1.flm");
    EXPECT_EQ(p.steg[0].bildmapp, lista + ":/");
    skriv(p);
    const Fynd igen = hitta(lista);
    ASSERT_EQ(igen.planer.size(), 1);
    EXPECT_EQ(igen.planer[0].steg[0].från, p.steg[0].från);
    EXPECT_EQ(igen.planer[0].steg[0].bildmapp, p.steg[0].bildmapp);

    const Mappslutförande s = slutför_i(lista);
    ASSERT_EQ(s.slutförda.size(), 1);
    EXPECT_EQ(s.slutförda[0].klara, QStringList{":1 --> 0002"});
    EXPECT_EQ(läs_fil("p/Filmer/Lista/0002.flm"), "volym");
}

// A plan without a step could never be removed (it names no folder), and would
// be reported as finished at every load.
TEST_F(Arbetsplan, APlanWithoutStepsIsUnreadableNotFinishedAgainAndAgain)
{
    const QString lista = mapp("p", "Lista");
    for (const char* slag : {"omnumrering", "flytt", "aterstallning"}) {
        SCOPED_TRACE(slag);
        skriv_fil("p/Filmer/Lista/plan-1.kvplan", QByteArray("Kinovalvet plan 1\r\nslag=") + slag + "\r\nmål=.\r\n");
        const Mappslutförande s = slutför_i(lista);
        EXPECT_TRUE(s.slutförda.isEmpty());
        EXPECT_TRUE(s.återställningar.isEmpty());
        EXPECT_EQ(s.oläsbara, QStringList{lista + "plan-1.kvplan: [13] - planen saknar steg"});
    }
}
