#include "listview/listmodell.h"
#include "testmiljo.h"

using namespace listview;

namespace {
Listrad rad(const char* nr, const char* titel, const char* tid = "")
{
    return Listrad(QStringList{QString::fromUtf8(nr), QString::fromUtf8(titel), QString::fromUtf8(tid)});
}
QStringList kolumn(const Listmodell& m, int k)
{
    QStringList ut;
    for (int r = 0; r < m.radantal(); ++r)
        ut << m.rad(r).kolumntext(k);
    return ut;
}
} // namespace

TEST(Listmodell, SorterarSomText)
{
    Listmodell m;
    m.sätt_rubriker({"Nr", "Titel", "Speltid"});
    std::vector<Listrad> r;
    r.push_back(rad("0003", "Örnen", "95"));
    r.push_back(rad("0001", "alien", "120"));
    r.push_back(rad("0002", "Ängel", "9"));
    r.push_back(rad("0004", "Åsa", "100"));
    r.push_back(rad("0005", "Zorro", ""));
    r.push_back(rad("0006", "Alien", "95"));
    m.lägg_till(std::move(r));

    m.sätt_sortering(1, Qt::AscendingOrder, true);
    // Letter case ignored (equal keys keep their order), å ä ö after z.
    EXPECT_EQ(kolumn(m, 1), QStringList({"alien", "Alien", "Zorro", "Åsa", "Ängel", "Örnen"}));
    // Numbers compare as text.
    m.sätt_sortering(2, Qt::AscendingOrder, true);
    EXPECT_EQ(kolumn(m, 2), QStringList({"", "100", "120", "9", "95", "95"}));
    m.sätt_sortering(0, Qt::DescendingOrder, true);
    EXPECT_EQ(kolumn(m, 0), QStringList({"0006", "0005", "0004", "0003", "0002", "0001"}));

    // Rows added later take their places.
    std::vector<Listrad> fler;
    fler.push_back(rad("0000", "Noll"));
    fler.push_back(rad("0009", "Nio"));
    m.lägg_till(std::move(fler));
    EXPECT_EQ(kolumn(m, 0).first(), "0009");
    EXPECT_EQ(kolumn(m, 0).last(), "0000");
}

TEST(Listmodell, MatcharUtanSkiftlägeOchUtanForstaKolumnen)
{
    Listmodell m;
    m.sätt_rubriker({"Nr", "Titel", "Kategori"});
    std::vector<Listrad> r;
    r.push_back(rad("0042", "Sjön", "Drama"));
    m.lägg_till(std::move(r));
    EXPECT_TRUE(m.matchar(0, u"SJÖN"));
    EXPECT_TRUE(m.matchar(0, u"drama"));
    EXPECT_TRUE(m.matchar(0, u"Sjön Drama"));  // the blank between columns
    EXPECT_TRUE(m.matchar(0, u""));
    EXPECT_FALSE(m.matchar(0, u"0042"));       // the volume number is not searched
    EXPECT_FALSE(m.matchar(1, u""));
}
