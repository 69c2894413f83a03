#include "editor/sparande.h"
#include "editor/textregler.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>

using namespace editor;

TEST(Textregler, Citattecken)
{
    struct Fall {
        const char* text;
        int markör;
        const char* ut;
        int ny_markör;
    };
    const Fall fall[] = {
        {"A\"", 2, "A'", 2},
        {"\"a\"b\"c", 7, "'a'b'c", 5},   // pasted: the caret ends after the last one
        {"A\"B", 0, "A\"B", 0},          // set by the program: caret at 0
        {"", 3, "", 3},
        {"inget", 5, "inget", 5},
    };
    for (const Fall& f : fall) {
        QString t = QString::fromUtf8(f.text);
        int m = f.markör;
        ersätt_citattecken(t, m);
        EXPECT_EQ(t, QString::fromUtf8(f.ut)) << f.text;
        EXPECT_EQ(m, f.ny_markör) << f.text;
    }
    EXPECT_EQ(utan_citattecken(QStringLiteral("\"x\"")), QStringLiteral("'x'"));
}

TEST(Textregler, VersalerKostnadNyckelord)
{
    const std::pair<const char*, const char*> versaler[] = {
        {"nya FILMEN", "Nya Filmen"}, {"the long night", "The Long Night"}, {"USA", "Usa"},
        {"jean-luc o'neil (x)", "Jean-luc O'neil (x)"}, {"a\tb\nc", "A\tB\nC"}, {"åsa öberg", "Åsa Öberg"},
    };
    for (auto [in, ut] : versaler)
        EXPECT_EQ(inledande_versaler(QString::fromUtf8(in)), QString::fromUtf8(ut));
    QString t = QStringLiteral("usa");
    EXPECT_FALSE(inled_med_versal(t, 3, false));
    EXPECT_FALSE(inled_med_versal(t, 0, true));
    EXPECT_TRUE(inled_med_versal(t, 3, true));
    EXPECT_EQ(t, QStringLiteral("Usa"));

    // Digits and the first decimal separator: a decimal cost keeps its value
    // when a digit is added or a character pasted.
    const std::pair<const char*, const char*> kostnad[] = {
        {"12,50 kr", "12,50"}, {"99.501", "99.501"}, {"99.5,0", "99.50"}, {"99,5.0", "99,50"},
        {"1.2.3", "1.23"},     {"-5", "5"},          {"abc", ""},         {"1 000", "1000"},
        {",5", ",5"},          {"", ""},
    };
    for (auto [in, ut] : kostnad)
        EXPECT_EQ(kostnadsfilter(QString::fromUtf8(in)), QString::fromUtf8(ut)) << in;
    EXPECT_EQ(lägg_till_nyckelord(QStringLiteral("Krig"), QStringLiteral("Drama")), QStringLiteral("Krig, Drama"));
    EXPECT_EQ(lägg_till_nyckelord(QStringLiteral("Krig, Drama"), QStringLiteral("Drama")),
              QStringLiteral("Krig, Drama, Drama"));
    EXPECT_EQ(lägg_till_nyckelord(QString(), QStringLiteral("Drama")), QStringLiteral("Drama"));
}

namespace {
volympost med_titlar(int antal, std::initializer_list<int> titlade)
{
    volympost v;
    Module1::töm_volympost(v);
    v.filmantal = qint16(antal);
    for (int k : titlade)
        v.film[k - 1].filmtitel = QStringLiteral("T");
    return v;
}
} // namespace

TEST(Sparkontroller, Filmantal)
{
    struct Fall {
        volympost v;
        Filmantalsbeslut beslut;
        int ifyllda;
    };
    const Fall fall[] = {
        {med_titlar(5, {1, 2, 3}), Filmantalsbeslut::Fråga, 3},
        {med_titlar(2, {1, 3}), Filmantalsbeslut::Höjs, 3},      // the last titled film, not the count of titles
        {med_titlar(2, {}), Filmantalsbeslut::Oförändrat, 0},
        {med_titlar(3, {1, 3}), Filmantalsbeslut::Oförändrat, 3},
        {med_titlar(1, {20}), Filmantalsbeslut::Höjs, 20},
    };
    for (const Fall& f : fall) {
        const Filmantalskontroll k = kontrollera_filmantal(f.v);
        EXPECT_EQ(k.beslut, f.beslut);
        EXPECT_EQ(k.ifyllda, f.ifyllda);
    }
}

TEST(Sparkontroller, ÖverskrivningBehövs)
{
    const QString a = QStringLiteral("/p/Filmer/A/"), b = QStringLiteral("/p/Filmer/B/");
    // new, opened number, number, from the main list, target, shown, asks
    struct Fall {
        Sparmål m;
        bool fråga;
    };
    const Fall fall[] = {
        {{false, 12, 12, true, a, a}, false},  // the volume's own file
        {{true, 1, 1, true, a, a}, true},      // a new volume, also number 1 of a list that looked empty
        {{false, 12, 13, true, a, a}, true},   // another number
        {{false, 12, 12, true, b, a}, true},   // another film list than the one shown
        {{false, 12, 12, false, b, a}, false}, // a search hit in its own film list
    };
    for (const Fall& f : fall)
        EXPECT_EQ(kan_skriva_över_annan_volym(f.m), f.fråga);
}

class Ändringsräknare : public Testmiljo {};

TEST_F(Ändringsräknare, RäknarUppTillTak)
{
    const QString mapp = sökväg("Filmer/A/");
    QDir().mkpath(mapp);
    öka_ändringsräknare(mapp);
    EXPECT_EQ(läs_fil("Filmer/A/backup_info.ini"), QByteArray("1\r\n"));
    skriv_fil("Filmer/A/backup_info.ini", " 9 \r\n");
    öka_ändringsräknare(mapp);
    EXPECT_EQ(läs_ändringsräknare(mapp), 10);
    skriv_fil("Filmer/A/backup_info.ini", "32767\r\n");
    öka_ändringsräknare(mapp);
    EXPECT_EQ(läs_fil("Filmer/A/backup_info.ini"), QByteArray("32767\r\n"));
    skriv_fil("Filmer/A/backup_info.ini", "x\r\n");
    öka_ändringsräknare(mapp);
    EXPECT_EQ(läs_ändringsräknare(mapp), 1);
    // A film list folder that is gone: nothing is written, nothing thrown.
    öka_ändringsräknare(sökväg("Filmer/Borta/"));
    EXPECT_FALSE(QFile::exists(sökväg("Filmer/Borta/backup_info.ini")));
}
