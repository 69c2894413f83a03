#include "filmlistmiljo.h"
#include "valuelists/listkontroll.h"
#include "valuelists/vardelistor.h"

#include <QDir>
#include <QFile>

class Listkontroll : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        auto& v = app().del<Vardelistor>();
        v.skapad = true;
        v.allalistor = true;
        kategorier = sökväg("setup_filmkategorier.ini");
        nyckelord = sökväg("setup_nyckelord.ini");
    }
    // Three volumes: two in the current format and one of an older format whose
    // values must never be taken for those of the volume read before it.
    void små_filmlistan()
    {
        skriv_volym(1, värdevolym({{"Drama", "rymd, robot"}, {"komedi", "rymd"}}));
        skriv_volym(2, värdevolym({{"Western", ""}, {"Drama ", "robot,katt"}}, QStringLiteral("240")));
        skriv_volym(3, värdevolym({{"Skräck", "spöke"}}), QStringLiteral("Kinovalvet500"));
    }
    QString kategorier, nyckelord;
};

TEST_F(Listkontroll, SaknadeVärden)
{
    små_filmlistan();
    skriv_fil("setup_filmkategorier.ini", crlf({"\"4.3\"", "\"drama\"", "\"Komedi\""}));
    const auto r = valuelists::saknade_värden(0, kategorier);
    // Case is ignored, a trailing blank is not; the older volume is skipped and counted.
    EXPECT_EQ(r.värden, utf8_lista({"Western", "Drama "}));
    EXPECT_EQ(r.skanning.överhoppade, 1);

    skriv_fil("setup_nyckelord.ini", crlf({"\"4.3\"", "\"Rymd\""}));
    EXPECT_EQ(valuelists::saknade_värden(10, nyckelord).värden, utf8_lista({"robot", "robot,katt"}));

    // A volume without tape length reads as "0".
    skriv_fil("setup_bandlangd.ini", crlf({"\"4.3\"", "\"240\""}));
    EXPECT_EQ(valuelists::saknade_värden(5, sökväg("setup_bandlangd.ini")).värden, utf8_lista({"0"}));
}

TEST_F(Listkontroll, OanvändaVärden)
{
    små_filmlistan();
    skriv_fil("setup_filmkategorier.ini",
              crlf({"\"4.3\"", "\"DRAMA\"", "\"drama\"", "\"Komedi\"", "\"Skräck\"", "\"Western\""}));
    const auto r = valuelists::oanvända_värden(0, kategorier);
    // One "Drama" in the data takes the first of the two; "Drama " matches nothing.
    EXPECT_EQ(r.värden, utf8_lista({"drama", "Skräck"}));

    // Without volumes every value is offered.
    filmlista("Tom");
    EXPECT_EQ(valuelists::oanvända_värden(0, kategorier).värden.size(), 5);
    EXPECT_TRUE(valuelists::saknade_värden(0, kategorier).värden.isEmpty());
}

TEST_F(Listkontroll, SkanningenKanAvbrytas)
{
    små_filmlistan();
    skriv_fil("setup_filmkategorier.ini", crlf({"\"4.3\""}));
    QList<int> steg;
    const auto r = valuelists::saknade_värden(0, kategorier, [&](int gjorda, int totalt) {
        steg << gjorda << totalt;
        app().avbryt_begärt = true;
    });
    EXPECT_TRUE(r.skanning.avbruten);
    EXPECT_FALSE(app().avbryt_begärt);
    EXPECT_EQ(steg, (QList<int>{1, 3}));
    EXPECT_EQ(r.värden, utf8_lista({"Drama", "komedi"}));
}

TEST_F(Listkontroll, EnOläsbarVolymAvslutarSkanningen)
{
    små_filmlistan();
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n");
    skriv_fil("setup_filmkategorier.ini", crlf({"\"4.3\""}));
    int steg = 0;
    try {
        valuelists::saknade_värden(0, kategorier, [&](int, int) { ++steg; });
        ADD_FAILURE();
    } catch (const Fel& f) {
        // The error names the file; the scan went no further than it.
        EXPECT_EQ(f.nummer, Fel::EfterFilslut);
        EXPECT_EQ(f.beskrivning, "0002.flm: Indata efter filslut");
    }
    EXPECT_EQ(steg, 1);
}

TEST_F(Listkontroll, FiloperationerSkriverHelaFilerMedRenaVärden)
{
    skriv_fil("setup_filmkategorier.ini", "\"4.3\"\r\n\"Drama\"");  // last line without its end
    valuelists::lägg_till_i_listfil(kategorier, {QStringLiteral("Sci \"Fi\""), QStringLiteral("två\r\nrader")});
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"),
              crlf({"\"4.3\"", "\"Drama\"", "\"Sci 'Fi'\"", "\"två rader\""}).replace("två", "tv\xE5"));

    skriv_fil("setup_filmkategorier.ini", crlf({"\"4.3\"", "\"Drama\"", "\"drama\"", "\"Action\"", "\"Drama\""}));
    valuelists::ta_bort_ur_listfil(kategorier, {QStringLiteral("Drama")});
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"drama\"", "\"Action\""}));
    EXPECT_FALSE(QFile::exists(kategorier + QStringLiteral("temp")));

    // Removing from a missing file is an error and creates nothing.
    EXPECT_THROW(valuelists::ta_bort_ur_listfil(sökväg("setup_studio.ini"), {QStringLiteral("x")}), Fel);
    EXPECT_FALSE(QFile::exists(sökväg("setup_studio.ini")));

    // Pasting appends the source's values behind its marker; an empty source is an error.
    skriv_fil("setup_land.ini", crlf({"\"4.3\"", "\"Norge\"", "\"Norge\""}));
    valuelists::klistra_in_listfil(sökväg("setup_land.ini"), kategorier);
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"drama\"", "\"Action\"", "\"Norge\"", "\"Norge\""}));
    skriv_fil("setup_studio.ini", "");
    try {
        valuelists::klistra_in_listfil(sökväg("setup_studio.ini"), kategorier);
        ADD_FAILURE();
    } catch (const Fel& f) {
        EXPECT_EQ(f.nummer, Fel::EfterFilslut);
    }
}

TEST_F(Listkontroll, LäggTillOchTaBortBehållerVarjeAnnatVärde)
{
    // Each case: the file as found, the values added or removed, and the values
    // the file must hold afterwards, read as the check and the store read them.
    struct Fall {
        const char* namn;
        QByteArray fil;
        bool lägg_till;
        QStringList ändrade;
        QStringList väntat;
    };
    const QList<Fall> fall = {
        {"ends inside a quote", "\"4.3\"\r\n\"Action", true, {"Nytt värde", "Andra"}, {"Action", "Nytt värde", "Andra"}},
        {"ends inside a quote after a line end", "\"4.3\"\r\n\"Action\r\n", true, {"Andra"}, {"Action\r\n", "Andra"}},
        {"empty file", "", true, {"Nytt värde", "Andra"}, {"Nytt värde", "Andra"}},
        {"empty first line, remove", "\r\n\"Drama\"\r\n\"Action\"\r\n", false, {"Action"}, {"Drama"}},
        {"empty first line, add", "\"\"\r\n\"Drama\"\r\n", true, {"Action"}, {"Drama", "Action"}},
        {"bare values with a quote and a comma", "\"4.3\"\r\nab\"c\r\nx,y\r\n", false, {"y"}, {"ab\"c", "x"}},
        {"line break inside a quoted value", "\"4.3\"\r\n\"två\r\nrader\"\r\n\"B\"\r\n", false, {"B"}, {"två\r\nrader"}},
        {"empty values stay", "\"4.3\"\r\n\"\"\r\n\r\n\"C\"", true, {"D"}, {"", "", "C", "D"}},
    };
    for (const Fall& f : fall) {
        skriv_fil("setup_filmkategorier.ini", f.fil);
        if (f.lägg_till)
            valuelists::lägg_till_i_listfil(kategorier, f.ändrade);
        else
            valuelists::ta_bort_ur_listfil(kategorier, f.ändrade);
        EXPECT_EQ(valuelists::listfilens_värden(kategorier), f.väntat) << f.namn;
        bool finns = false, giltig = false;
        EXPECT_EQ(valuelists::läs_listfil(kategorier, &finns, &giltig), f.väntat) << f.namn;
        EXPECT_TRUE(giltig) << f.namn;
    }

    // A marker of another kind stays, so the store goes on ignoring the file.
    skriv_fil("setup_filmkategorier.ini", crlf({"\"4.0\"", "\"Drama\""}));
    valuelists::lägg_till_i_listfil(kategorier, {QStringLiteral("Action")});
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.0\"", "\"Drama\"", "\"Action\""}));
}

TEST_F(Listkontroll, EditornsÄndringarNårListfilen)
{
    auto& kat = app().del<Vardelistor>().listor[0];
    kat.sätt({QStringLiteral("Drama")});
    // No file yet: it is written whole, marker first, so it can be read back.
    valuelists::lägg_till_från_editorn(0, QStringLiteral("Action \"B\""));
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"Action 'B'\"", "\"Drama\""}));
    valuelists::lägg_till_från_editorn(0, QStringLiteral("Noir"));
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"Action 'B'\"", "\"Drama\"", "\"Noir\""}));
    valuelists::ta_bort_från_editorn(0, QStringLiteral("Drama"));
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"Action 'B'\"", "\"Noir\""}));
    EXPECT_EQ(kat.värden(), utf8_lista({"Action 'B'", "Noir"}));
    // The value named by the list itself: the file loses that value, not the
    // one that moves into its place in the list.
    valuelists::lägg_till_från_editorn(0, QStringLiteral("Western"));
    valuelists::ta_bort_från_editorn(0, kat.värde(1));
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"Action 'B'\"", "\"Western\""}));
    EXPECT_EQ(kat.värden(), utf8_lista({"Action 'B'", "Western"}));
}
