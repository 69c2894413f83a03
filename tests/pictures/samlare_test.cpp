#include "pictures/samlare.h"

#include "filmlistmiljo.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"

#include <QDir>

using namespace bilder;

namespace {

// A film list whose pictures lie in its own folder, and one picture elsewhere.
class Samlare : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        for (const char* f : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
            skriv_fil(QStringLiteral("Filmer/Standard/") + QString::fromUtf8(f), "x");
        skriv_fil("Annat/full.gif", "x");
        full = sökväg("Annat/full.gif");

        // 0001: film 1 with a local picture, a full path and a missing one; film 2
        // with picture 3 only.
        volympost v = testvolym({"Ett", "Två"});
        v.film[0].bildsökväg1 = "a.jpg";
        v.film[0].bildsökväg2 = full;
        v.film[0].bildsökväg3 = "saknas.jpg";
        v.film[1].bildsökväg3 = "b.jpg";
        skriv_volym(1, v);
        // 0002: another format, never collected.
        volympost äldre = testvolym({"Gammal"});
        äldre.film[0].bildsökväg1 = "c.jpg";
        skriv_volym(2, äldre, QStringLiteral("Kinovalvet500"));
        // 0007: a film count of 2; the third slot of the file is not in use.
        volympost sju = testvolym({"Sju ett", "Sju två", "Sju tre"});
        sju.filmantal = 2;
        sju.film[0].bildsökväg1 = "d.jpg";
        sju.film[1].bildsökväg1 = "e.jpg";
        sju.film[2].bildsökväg1 = "c.jpg";
        skriv_volym(7, sju);
    }
    QString bild(const char* namn) const { return mapp + QString::fromUtf8(namn); }
    QString full;
};

} // namespace

TEST_F(Samlare, Filmlista)
{
    QList<Bildpost> ut;
    Samlingsresultat r = samla_filmlista(mapp, mapp, {true, true, true}, ut);
    EXPECT_TRUE(r.fel.isEmpty());
    EXPECT_FALSE(r.avbruten);
    EXPECT_EQ(ut, (QList<Bildpost>{{bild("a.jpg"), "Ett", "0001*1"},
                                    {full, "Ett", "0001*1"},
                                    {bild("b.jpg"), "Två", "0001*2"},
                                    {bild("d.jpg"), "Sju ett", "0007*1"},
                                    {bild("e.jpg"), "Sju två", "0007*2"}}));
    // Only picture 3 of each film.
    ut.clear();
    samla_filmlista(mapp, mapp, {false, false, true}, ut);
    EXPECT_EQ(ut, (QList<Bildpost>{{bild("b.jpg"), "Två", "0001*2"}}));
}

TEST_F(Samlare, TrasigFilRapporterasOchHoppasÖver)
{
    skriv_fil("Filmer/Standard/0003.flm", "\"Kinovalvet600\"\r\n\"bara början\"\r\n");
    QList<Bildpost> ut;
    const Samlingsresultat r = samla_filmlista(mapp, mapp, {true, false, false}, ut);
    ASSERT_EQ(r.fel.size(), 1);
    EXPECT_EQ(r.fel[0].sökväg, mapp + "0003.flm");
    // Nothing of the failed file, nothing of the volume read before it.
    EXPECT_EQ(ut.size(), 3);
    EXPECT_EQ(ut.back().filmref, "0007*2");
}

TEST_F(Samlare, AvbrytBehållerDetSamlade)
{
    QList<Bildpost> ut;
    QList<int> procent;
    const Samlingsresultat r = samla_filmlista(mapp, mapp, {true, true, true}, ut, [&](int p) {
        procent << p;
        return procent.size() < 2;
    });
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(procent, (QList<int>{0, 33}));
    EXPECT_EQ(ut.size(), 3);  // volume 1 only
}

TEST_F(Samlare, Huvudlistan)
{
    QList<Bildpost> ut;
    // A detailed row of volume 7 film 2, a simple row of volume 1, a row of the
    // older volume, and the same volume again.
    const Samlingsresultat r = samla_huvudlistan(
        mapp, mapp, {true, true, true}, {{"0007", 2}, {"0001", 0}, {"0002", 0}, {"0007", 1}}, ut);
    EXPECT_TRUE(r.fel.isEmpty());
    EXPECT_EQ(ut, (QList<Bildpost>{{bild("e.jpg"), "Sju två", "0007*2"},
                                    {bild("a.jpg"), "Ett", "0001*1"},
                                    {full, "Ett", "0001*1"},
                                    {bild("b.jpg"), "Två", "0001*2"},
                                    {bild("d.jpg"), "Sju ett", "0007*1"}}));
    // A row of a volume whose file is gone is reported.
    ut.clear();
    const Samlingsresultat saknas = samla_huvudlistan(mapp, mapp, {true, false, false}, {{"0009", 0}}, ut);
    ASSERT_EQ(saknas.fel.size(), 1);
    EXPECT_TRUE(ut.isEmpty());
}

TEST_F(Samlare, Personlista)
{
    const QString lista = persons::personlistmapp("Standard");
    QDir().mkpath(lista);
    skriv_fil("Pers/Standard/p1.jpg", "x");
    skriv_fil("Pers/Standard/p2.jpg", "x");
    personpost anna;
    anna.namn = "Anna";
    anna.bildsökväg = {"p1.jpg", "saknas.jpg", "p2.jpg"};
    ASSERT_TRUE(Module4::spara_personfil(anna, lista + "anna.skd"));
    personpost bo;
    bo.namn = "Bo";
    bo.bildsökväg = {full, "", ""};
    ASSERT_TRUE(Module4::spara_personfil(bo, lista + "bo.skd"));
    // Another marker: nothing, also when its pictures exist.
    skriv_fil("Pers/Standard/cecilia.skd", "\"Kinovalvet2\"\r\n\"Cecilia\"\r\n\"\"\r\n\"p1.jpg\"\r\n");
    QList<Bildpost> ut;
    samla_personlista(lista, lista, {true, true, true}, ut);
    EXPECT_EQ(ut, (QList<Bildpost>{{lista + "p1.jpg", "Anna", ""}, {lista + "p2.jpg", "Anna", ""}, {full, "Bo", ""}}));
    ut.clear();
    samla_personlista(sökväg("Pers/Tom/"), lista, {true, true, true}, ut);
    EXPECT_TRUE(ut.isEmpty());
}
