#include "listview/sammanstallning.h"
#include "filmlistmiljo.h"

#include "core/app.h"

using namespace listview;

class Sammanstallning : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        filmlista("Arkiv");
        skriv_titlar(1, {"Alien", "Aliens"});
        skriv_titlar(3, {"Heat"});
        filmlista("Barn");  // no volumes
        filmlista("Standard");
        skriv_titlar(2, {"Predator"});
        skriv_titlar(7, {"Ronin", "Tenet", "Up"});
    }
    static Radinställningar detaljerad()
    {
        Radinställningar r;
        r.listläge = 2;
        return r;
    }
    static QStringList kolumn(const Sammanställning& s, int k)
    {
        QStringList ut;
        for (const Listrad& r : s.rader)
            ut << r.kolumntext(k);
        return ut;
    }
};

TEST_F(Sammanstallning, ListornaIOrdningOchAntal)
{
    const Sammanställning s = ladda_sammanställning({"Arkiv", "Barn", "Standard"}, detaljerad());
    EXPECT_EQ(kolumn(s, 0), QStringList({"0001", "0001", "0003", "0002", "0007", "0007", "0007"}));
    EXPECT_EQ(kolumn(s, 3), QStringList({"Alien", "Aliens", "Heat", "Predator", "Ronin", "Tenet", "Up"}));
    EXPECT_EQ(kolumn(s, 28),
              QStringList({"Arkiv", "Arkiv", "Arkiv", "Standard", "Standard", "Standard", "Standard"}));
    EXPECT_EQ(s.volymer, 4);
    EXPECT_EQ(s.filmer, 7);
    EXPECT_EQ(s.antalsrad(), "4 volymer med totalt 7 filmer.");
    EXPECT_TRUE(s.fel.isEmpty());
    EXPECT_FALSE(s.avbruten);

    Radinställningar enkel;
    enkel.listläge = 1;
    const Sammanställning e = ladda_sammanställning({"Arkiv", "Barn", "Standard"}, enkel);
    EXPECT_EQ(kolumn(e, 3), QStringList({"[1] Alien... [2] Aliens", "Heat", "Predator", "[1] Ronin... [2] Tenet... [3] Up"}));
    EXPECT_EQ(kolumn(e, 7), QStringList({"Arkiv", "Arkiv", "Standard", "Standard"}));
}

TEST_F(Sammanstallning, OlasbaraOchAldreFilerRapporteras)
{
    filmlista("Arkiv");
    // An older format and a file cut short: no rows, and never the volume read
    // before them.
    skriv_annat_format(4);
    skriv_fil("Filmer/Arkiv/0005.flm", "\"Kinovalvet600\",\"A-5\"");
    // A tape length that is not a number: its rows show, with "---" as free time.
    volympost v = testvolym({"Sista"});
    v.bandtid = "E-180";
    v.ledigtid = "20";
    skriv_volym(6, v);

    const Sammanställning s = ladda_sammanställning({"Arkiv", "Standard"}, detaljerad());
    EXPECT_EQ(kolumn(s, 3), QStringList({"Alien", "Aliens", "Heat", "Sista", "Predator", "Ronin", "Tenet", "Up"}));
    EXPECT_EQ(s.rader[3].kolumntext(7), "---");
    // Every file begun counts; films only from volumes read in the current format.
    EXPECT_EQ(s.volymer, 7);
    EXPECT_EQ(s.filmer, 8);
    ASSERT_EQ(s.fel.size(), 3);
    EXPECT_TRUE(s.fel.filter("Arkiv/0004.flm").size() == 1 && s.fel.filter("äldre filformat").size() == 1)
        << s.fel.join('\n').toStdString();
    EXPECT_EQ(s.fel.filter("Arkiv/0005.flm").size(), 1);
    EXPECT_EQ(s.fel.filter("Arkiv/0006.flm: [13]").size(), 1);
    // A film list whose folder is gone adds nothing but its line.
    const Sammanställning saknas = ladda_sammanställning({"Finns inte"}, detaljerad());
    EXPECT_TRUE(saknas.rader.empty());
    EXPECT_EQ(saknas.volymer, 0);
    EXPECT_EQ(saknas.fel, QStringList({"Finns inte: [76] - Sökvägen hittades inte"}));
    // A name with a percent sign stands in the line as it is.
    EXPECT_EQ(ladda_sammanställning({"50%1 %2"}, detaljerad()).fel,
              QStringList({"50%1 %2: [76] - Sökvägen hittades inte"}));
}

TEST_F(Sammanstallning, AvbrytStopparFöreNästaFil)
{
    int anrop = 0;
    // Cancelled before the second volume of "Arkiv": no further film list is begun.
    const Sammanställning s = ladda_sammanställning({"Arkiv", "Barn", "Standard"}, detaljerad(),
                                                    [&](const QString& lista, qint32 klara, qint32) {
                                                        ++anrop;
                                                        return !(lista == "Arkiv" && klara == 1);
                                                    });
    EXPECT_TRUE(s.avbruten);
    EXPECT_EQ(kolumn(s, 3), QStringList({"Alien", "Aliens"}));
    EXPECT_EQ(s.volymer, 2);  // both files of the list begun
    EXPECT_EQ(s.filmer, 2);
    EXPECT_GT(anrop, 0);
}

// The overview builds its rows on the walk's readers when it has several: the
// same rows, counts and failures as on one thread.
TEST_F(Sammanstallning, FleraTrådarGerSammaSomEn)
{
    for (int nr = 10; nr <= 60; ++nr) {
        if (nr % 9 == 0)
            skriv_fil("Filmer/Standard/" + volymfilnamn(nr), "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n");
        else if (nr % 7 == 0)
            skriv_annat_format(nr);
        else
            skriv_volym(nr, värdevolym({{"Drama", "hav"}, {"Komedi", ""}}, nr % 8 ? "240" : "x"));
    }
    auto ladda = [&](int trådar) {
        Vandringstrådar t(trådar);
        const Sammanställning s = ladda_sammanställning({"Arkiv", "Barn", "Standard"}, detaljerad());
        QList<QStringList> rader;
        for (const Listrad& r : s.rader)
            rader << r.kolumner();
        return std::tuple(rader, s.fel, s.volymer, s.filmer);
    };
    const auto en = ladda(1);
    EXPECT_GT(std::get<0>(en).size(), 60);
    EXPECT_FALSE(std::get<1>(en).isEmpty());
    EXPECT_EQ(ladda(4), en);
}
