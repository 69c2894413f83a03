#include "listview/hoppa.h"
#include "testmiljo.h"

using namespace listview;

namespace {

// A model of rows "<nummer>", with the title in column 3.
void fyll(Listmodell& m, const QList<QPair<const char*, const char*>>& rader)
{
    m.sätt_rubriker({"Nr", "Arkivnr", "Utlånad", "Filmtitel"});
    std::vector<Listrad> r;
    for (const auto& [nr, titel] : rader)
        r.emplace_back(QStringList{QString::fromUtf8(nr), QString(), QString(), QString::fromUtf8(titel)});
    m.lägg_till(std::move(r));
}

} // namespace

TEST(Hoppa, Sokningensart)
{
    struct Fall { const char* text; Hoppsökning art; const char* nummer; };
    const Fall fall[] = {
        {"7", Hoppsökning::Nummer, "0007"},     {"12", Hoppsökning::Nummer, "0012"},
        {"1984", Hoppsökning::Nummer, "1984"},  {"9999", Hoppsökning::Nummer, "9999"},
        {"1", Hoppsökning::Nummer, "0001"},
        // Compared as text, "1a" lies between "1" and "9999": a volume that cannot exist.
        {"1a", Hoppsökning::Nummer, "1a"},
        // Leading zeros, brackets and blanks sort below "1": titles.
        {"0012", Hoppsökning::Titel, nullptr},  {"(500)", Hoppsökning::Titel, nullptr},
        {"[12]", Hoppsökning::Titel, nullptr},  {" 12", Hoppsökning::Titel, nullptr},
        {"0", Hoppsökning::Titel, nullptr},
        // Words and long texts.
        {"Heat", Hoppsökning::Titel, nullptr},  {"alien", Hoppsökning::Titel, nullptr},
        {"9a", Hoppsökning::Titel, nullptr},    {"12345", Hoppsökning::Titel, nullptr},
        {"10000", Hoppsökning::Titel, nullptr},
    };
    for (const Fall& f : fall) {
        const QString t = QString::fromUtf8(f.text);
        EXPECT_EQ(hoppsökningens_art(t), f.art) << f.text;
        if (f.nummer) {
            EXPECT_EQ(hoppnummer(t), QString::fromUtf8(f.nummer)) << f.text;
        }
    }
}

TEST(Hoppa, NummerOchTitlar)
{
    Listmodell m;
    fyll(m, {{"0003", "Predator"}, {"0012", "Alien"}, {"0012", "Heat"}, {"0020", "Aliens"}});
    EXPECT_EQ(hitta_volymrad(m, hoppnummer("12")), 1);  // the first row of the volume
    EXPECT_EQ(hitta_volymrad(m, hoppnummer("13")), -1);
    EXPECT_EQ(hitta_volymrad(m, hoppnummer("1a")), -1);

    const QList<Hoppträff> t = hitta_titlar(m, "ALIEN");
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].titel, "Alien");
    EXPECT_EQ(t[0].rad, 1);
    EXPECT_EQ(t[1].titel, "Aliens");
    EXPECT_EQ(t[1].rad, 3);
    EXPECT_TRUE(hitta_titlar(m, "0012").isEmpty());  // the volume number is not a title
}

TEST(Hoppa, NastaFilmPaVolymen)
{
    Listmodell m;
    fyll(m, {{"0001", "A"}, {"0002", "B"}, {"0001", "C"}, {"0003", "D"}, {"0001", "E"}});
    EXPECT_EQ(nästa_rad_för_volym(m, 0), 2);
    EXPECT_EQ(nästa_rad_för_volym(m, 2), 4);
    EXPECT_EQ(nästa_rad_för_volym(m, 4), -1);  // the end: the caller asks to start over
    EXPECT_EQ(första_rad_för_volym(m, 4), 0);
    EXPECT_EQ(nästa_rad_för_volym(m, 3), -1);
    EXPECT_EQ(första_rad_för_volym(m, 3), 3);  // the only row of its volume
    EXPECT_EQ(nästa_rad_för_volym(m, 9), -1);
}

TEST(Hoppa, TraffarBortomRad9999)
{
    // A detailed list of 12,000 rows: positions beyond 9,999 are kept whole.
    Listmodell m;
    m.sätt_rubriker({"Nr", "Arkivnr", "Utlånad", "Filmtitel"});
    std::vector<Listrad> r;
    for (int i = 0; i < 12000; ++i)
        r.emplace_back(QStringList{QStringLiteral("%1").arg(i / 4 + 1, 4, 10, QLatin1Char('0')), QString(), QString(),
                                   i == 11000 || i == 11999 ? QStringLiteral("Sista natten") : QStringLiteral("Film")});
    m.lägg_till(std::move(r));
    const QList<Hoppträff> t = hitta_titlar(m, "sista");
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].rad, 11000);
    EXPECT_EQ(t[1].rad, 11999);
    EXPECT_EQ(nästa_rad_för_volym(m, 11996), 11997);
    EXPECT_EQ(hitta_volymrad(m, "2999"), 11992);
}
