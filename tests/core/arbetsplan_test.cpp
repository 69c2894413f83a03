// Plans of operations over many files: written into every folder they work in,
// read back from any of them (also after the program folder was moved), and
// the temporary volume names no plan accounts for.
#include "core/arbetsplan.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>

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
