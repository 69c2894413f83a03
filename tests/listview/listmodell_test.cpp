#include "listview/listmodell.h"
#include "testmiljo.h"

#include <algorithm>
#include <numeric>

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

TEST(Listmodell, LångaNycklarMedSammaBörjanSorterasSomText)
{
    // Keys that share a long beginning, end inside it, differ only in case or
    // hold a NUL: the order must be the one the text comparison gives, equal
    // keys in the order they were added.
    const char16_t tecken[] = {u'a', u'A', u'b', u'z', u'å', u'Ä', u'ö', u' ', u'1', u'\0'};
    quint32 s = 12345;
    auto slump = [&](quint32 n) { s = s * 1103515245u + 12345u; return (s >> 8) % n; };
    QStringList texter;
    for (int i = 0; i < 400; ++i) {
        QString t = QStringLiteral("Sjön den tysta natten").left(int(slump(22)));
        const int extra = int(slump(6));
        for (int j = 0; j < extra; ++j)
            t += QChar(tecken[slump(std::size(tecken))]);
        texter << t;
    }
    for (Qt::SortOrder ordning : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        Listmodell m;
        m.sätt_rubriker({"Nr", "Titel"});
        std::vector<Listrad> r;
        for (int i = 0; i < texter.size(); ++i)
            r.push_back(Listrad(QStringList{QString::number(i), texter[i]}));
        m.lägg_till(std::move(r));
        m.sätt_sortering(1, ordning, true);

        std::vector<int> väntad(texter.size());
        std::iota(väntad.begin(), väntad.end(), 0);
        std::stable_sort(väntad.begin(), väntad.end(), [&](int a, int b) {
            return ordning == Qt::AscendingOrder ? jämför_text(texter[a], texter[b]) < 0
                                                 : jämför_text(texter[b], texter[a]) < 0;
        });
        QStringList fick, skulle;
        for (int i = 0; i < m.radantal(); ++i) {
            fick << m.rad(i).kolumntext(0);
            skulle << QString::number(väntad[size_t(i)]);
        }
        EXPECT_EQ(fick, skulle) << int(ordning);
    }
}

// Rows that come in the order the list is sorted by (a film list loaded in
// volume order) stay where they are and move no view; equal keys keep the
// order they came in; one row out of place is still put right.
TEST(Listmodell, RaderIOrdningLämnasSomDeÄr)
{
    const struct {
        const char* namn;
        QStringList nycklar;
        Qt::SortOrder ordning;
        QStringList väntad;  // the second column (the order the rows came in) after the sort
        int flyttningar;     // layout changes announced
    } fall[] = {
        {"i ordning", {"a", "A", "b", "b", "Å"}, Qt::AscendingOrder, {"0", "1", "2", "3", "4"}, 0},
        {"fallande i ordning", {"ö", "b", "B", "a"}, Qt::DescendingOrder, {"0", "1", "2", "3"}, 0},
        {"en rad fel", {"a", "c", "b", "d"}, Qt::AscendingOrder, {"0", "2", "1", "3"}, 1},
        {"fallande fel", {"a", "a", "b"}, Qt::DescendingOrder, {"2", "0", "1"}, 1},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.namn);
        Listmodell m;
        m.sätt_rubriker({"Nyckel", "Kom som"});
        std::vector<Listrad> r;
        for (int i = 0; i < f.nycklar.size(); ++i)
            r.push_back(Listrad(QStringList{f.nycklar[i], QString::number(i)}));
        m.lägg_till(std::move(r));
        int flyttningar = 0;
        QObject::connect(&m, &QAbstractItemModel::layoutAboutToBeChanged, [&] { ++flyttningar; });
        m.sätt_sortering(0, f.ordning, true);
        EXPECT_EQ(kolumn(m, 1), f.väntad);
        EXPECT_EQ(flyttningar, f.flyttningar);
    }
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
