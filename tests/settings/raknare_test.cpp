#include "core/kopplingar.h"
#include "core/volympost.h"
#include "settings/raknare.h"
#include "filmlistmiljo.h"


class Räknare : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        kopplingar().urval_visas = [this] { return urval; };
        kopplingar().urvalsrader = [this] { return rader; };
        kopplingar().visa_antal = [this](const QString& v, const QString& f, const QString& t) {
            volymer = v;
            filmer = f;
            text = t;
        };
    }
    void volym(int nr, int filmantal)
    {
        QStringList titlar;
        for (int k = 0; k < filmantal; ++k)
            titlar << QStringLiteral("Film %1").arg(k + 1);
        volympost v = testvolym(titlar);
        v.filmantal = qint16(filmantal);
        skriv_volym(nr, v);
    }
    bool urval = false;
    QStringList rader;
    QString volymer, filmer, text;
};

TEST_F(Räknare, HelaFilmlistan)
{
    Module2::räkna_volymer_och_filmer();
    EXPECT_EQ(text, "0 volymer med totalt 0 filmer.");
    EXPECT_EQ(volymer, "0");

    volym(1, 3);
    volym(2, 20);
    volym(5, 0);
    skriv_annat_format(3);                                          // older format
    skriv_fil("Filmer/Standard/0004.flm", crlf({"\"Kinovalvet600\""}));  // cut short
    const Volymräkning r = Module2::räkna_volymer_och_filmer();
    EXPECT_EQ(r.volymer, 3);
    EXPECT_EQ(r.filmer, 23);
    EXPECT_EQ(volymer, "3");
    EXPECT_EQ(filmer, "23");
    EXPECT_EQ(text, "3 volymer med totalt 23 filmer.");
}

TEST_F(Räknare, Urvalet)
{
    volym(1, 6);
    volym(2, 4);
    volym(3, 2);
    urval = true;
    Module2::räkna_volymer_och_filmer();
    EXPECT_EQ(text, "Sökning: 0 volymer med 0 filmer.");

    rader = {
        "0001" + QString(20, u'9'),                  // the whole volume: 6
        "0002" + QStringLiteral("01001000000000000000"),  // slots 2 and 5 of 4 films: 1
        "0003" + QStringLiteral("11111111111111111111"),  // flags beyond the film count: 2
        "0009" + QString(20, u'9'),                  // missing file
    };
    const Volymräkning r = Module2::räkna_volymer_och_filmer();
    EXPECT_EQ(r.volymer, 3);
    EXPECT_EQ(r.filmer, 9);
    EXPECT_EQ(text, "Sökning: 3 volymer med 9 filmer.");
    EXPECT_EQ(Module2::valda_filmer("0002" + QStringLiteral("01001000000000000000"), 6), 2);
}

TEST_F(Räknare, RäknarÖver32767FilmerOchRörInteVolymposten)
{
    for (int nr = 1; nr <= 3; ++nr)
        volym(nr, 20);
    QStringList filer;
    for (int i = 0; i < 1700; ++i)
        filer << volymfilnamn(1 + i % 3);
    kopplingar().volymfiler = [&] { return filer; };
    app().aktuell_volympost.arkivnr = "oförändrad";
    const Volymräkning r = Module2::räkna_volymer_och_filmer();
    EXPECT_EQ(r.volymer, 1700);
    EXPECT_EQ(r.filmer, 34000);
    EXPECT_EQ(filmer, "34000");
    EXPECT_EQ(app().aktuell_volympost.arkivnr, "oförändrad");
}

TEST_F(Räknare, AvbrytSparasOchÅterställs)
{
    for (int nr = 1; nr <= 5; ++nr)
        volym(nr, 1);
    int anrop = 0;
    kopplingar().volymfiler = [&] {
        QStringList f;
        for (int nr = 1; nr <= 5; ++nr)
            f << volymfilnamn(nr);
        return f;
    };
    // The cancel flag is set while the third file is being counted (checked before the next).
    kopplingar().urval_visas = [&] {
        if (++anrop == 4)
            app().avbryt_begärt = true;
        return false;
    };
    const Volymräkning r = Module2::räkna_volymer_och_filmer();
    EXPECT_EQ(r.volymer, 3);
    EXPECT_EQ(text, "3 volymer med totalt 3 filmer.");
    EXPECT_FALSE(app().avbryt_begärt);
}
