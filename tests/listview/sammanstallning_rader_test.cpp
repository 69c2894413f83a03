/*
 * Builds one lent three-film volume in memory and turns it into list rows twice, once with the
 * main list's builder and once with the overview's, then compares the two cell by cell. Both
 * builders get the same volume, settings and Swedish locale, so a difference in a cell comes from
 * the builder alone. The tests pin down where the overview must differ (rating, time, speed, icon,
 * own title) and that it ends each row with the film list's name.
 */
#include "listview/sammanstallning.h"
#include "testmiljo.h"

using namespace listview;

namespace {

const QLocale k_sv(QLocale::Swedish, QLocale::Sweden);

volympost volym()
{
    volympost v;
    Module1::töm_volympost(v);
    v.versionsmärke = k_volymmärke;
    v.filmantal = 3;
    v.bandtid = QStringLiteral("240");
    v.ledigtid = QStringLiteral("30");
    v.arkivnr = QStringLiteral("A-7");
    v.filmformat = QStringLiteral("VHS");
    v.kostnad = QStringLiteral("99");
    // The loan gives the main list's rows IkonUtlanad; the overview's icons must come out the same
    // as for a volume at home.
    v.utlånad = -1;
    v.utlånad_till = QStringLiteral("Åsa");
    v.utlånaddatum = QStringLiteral("2024-03-01");
    // Two titles start with an article and one does not, so both the moved "The" and "A" and an
    // untouched title are covered.
    const char* titlar[] = {"The Matrix", "Heat", "A Bug's Life"};
    for (int j = 0; j < 3; ++j) {
        filmpost& f = v.film[size_t(j)];
        f.filmtitel = QString::fromUtf8(titlar[j]);
        f.kategori = QStringLiteral("Drama");
    }
    // Film 1: unset speed, rating 0, stored playing time 0.
    v.film[0].hastighet = -1, v.film[0].betyg = 0, v.film[0].filmtid = QStringLiteral("0");
    // Film 2: LP, rating 4, 12 seconds of playing time; a picture.
    v.film[1].hastighet = 1, v.film[1].betyg = 4, v.film[1].filmtid = QStringLiteral("0.2");
    v.film[1].bildsökväg2 = QStringLiteral("heat.jpg");
    // Film 3: SP, no rating, 95 minutes.
    v.film[2].hastighet = 0, v.film[2].betyg = -1, v.film[2].filmtid = QStringLiteral("95");
    return v;
}

// The the_a switch is on in all tests here, so "The Matrix" is expected as "Matrix, The". A test
// that needs använd_egentitel sets it on the returned copy.
Radinställningar inställning(int läge, bool minuter, bool nummerbetyg = true)
{
    Radinställningar r;
    r.listläge = läge;
    r.tidformat_min = minuter;
    r.nummerbetyg = nummerbetyg;
    r.the_a = true;
    return r;
}

std::vector<Listrad> huvud(const volympost& v, const Radinställningar& r)
{
    std::vector<Listrad> ut;
    bygg_listrader(v, "7", alla_filmer(v), r, ut, k_sv);
    return ut;
}

std::vector<Listrad> översikt(const volympost& v, const Radinställningar& r)
{
    std::vector<Listrad> ut;
    bygg_sammanställningsrader(v, "7", r, "Arkiv", ut, k_sv);
    return ut;
}

} // namespace

TEST(Sammanstallningsrader, DetaljeradSkiljerSigBaraDarDenSka)
{
    const volympost v = volym();
    const Radinställningar r = inställning(2, false);
    const auto h = huvud(v, r);
    const auto s = översikt(v, r);
    ASSERT_EQ(h.size(), 3u);
    ASSERT_EQ(s.size(), 3u);
    // Column: rating 4, playing time 8, speed 11.
    struct Skillnad { int rad, kolumn; const char* huvudlistan; const char* översikten; };
    // Film 1 shows the gaps: rating 0, time 0 and speed -1 give "-", "" and "" in the main list
    // but "0", "0:00" and "SP" in the overview. A rating of -1 is empty in both, and 95 minutes is
    // 1:35 in both.
    const Skillnad skillnader[] = {
        {0, 4, "-", "0"},    {0, 8, "", "0:00"}, {0, 11, "", "SP"},
        {1, 4, "4", "4"},    {1, 8, "", "0:00"}, {1, 11, "LP", "LP"},
        {2, 4, "", ""},      {2, 8, "1:35", "1:35"}, {2, 11, "SP", "SP"},
    };
    for (const Skillnad& d : skillnader) {
        EXPECT_EQ(h[size_t(d.rad)].kolumntext(d.kolumn), QString::fromUtf8(d.huvudlistan)) << d.rad << "/" << d.kolumn;
        EXPECT_EQ(s[size_t(d.rad)].kolumntext(d.kolumn), QString::fromUtf8(d.översikten)) << d.rad << "/" << d.kolumn;
    }
    for (size_t i = 0; i < 3; ++i) {
        // The main list's 28 columns, 0 to 27, plus the film list's name at index 28.
        ASSERT_EQ(s[i].kolumnantal(), 29);
        EXPECT_EQ(s[i].kolumntext(28), "Arkiv");
        // Every other column as in the main list.
        for (int k = 0; k < 28; ++k) {
            if (k != 4 && k != 8 && k != 11) {
                EXPECT_EQ(s[i].kolumntext(k), h[i].kolumntext(k)) << i << "/" << k;
            }
        }
        // The lent volume's icon is never used here.
        EXPECT_EQ(h[i].ikon(), IkonUtlanad);
    }
    EXPECT_EQ(s[0].kolumntext(3), "Matrix, The");  // film titles take the moved article
    EXPECT_EQ(s[0].ikon(), IkonNeutral);
    EXPECT_EQ(s[1].ikon(), IkonBilder);
    // Ratings as words: 0 is a word in both lists.
    const auto ord = översikt(v, inställning(2, false, false));
    EXPECT_EQ(ord[0].kolumntext(4), "Usel");
    // Times as minutes are shown as stored.
    const auto minuter = översikt(v, inställning(2, true));
    EXPECT_EQ(minuter[0].kolumntext(8), "0");
    EXPECT_EQ(minuter[1].kolumntext(8), "0.2");
}

TEST(Sammanstallningsrader, EgenTitel)
{
    volympost v = volym();
    v.egen_titel = QStringLiteral("The Collection");
    // Gives film 2 a rating for the main list's mean, so the empty rating in the overview is not
    // just a lack of ratings.
    v.film[1].betyg = 5;
    Radinställningar r = inställning(2, true);
    r.använd_egentitel = true;
    const auto h = huvud(v, r);
    const auto s = översikt(v, r);
    // The own title folds the three films into a single row.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(h[0].kolumntext(3), "Collection, The");
    EXPECT_EQ(s[0].kolumntext(3), "The Collection");  // as stored
    EXPECT_FALSE(h[0].kolumntext(4).isEmpty());       // the main list's mean rating
    EXPECT_EQ(s[0].kolumntext(4), "");                // none here
    EXPECT_EQ(s[0].kolumntext(25), "0");
    EXPECT_EQ(s[0].kolumntext(28), "Arkiv");
    EXPECT_EQ(s[0].ikon(), IkonBilder);

    // Simple mode: one row, own title as stored, 8 columns.
    const auto enkel = översikt(v, inställning(1, true));
    ASSERT_EQ(enkel.size(), 1u);
    ASSERT_EQ(enkel[0].kolumnantal(), 8);
    EXPECT_EQ(enkel[0].kolumntext(3), "The Collection");
    EXPECT_EQ(enkel[0].kolumntext(7), "Arkiv");
}

TEST(Sammanstallningsrader, EnkelRadSomHuvudlistan)
{
    const volympost v = volym();
    const Radinställningar r = inställning(1, false);
    const auto h = huvud(v, r);
    const auto s = översikt(v, r);
    ASSERT_EQ(s.size(), 1u);
    // Columns 0 to 6 are shared with the main list; index 7 is the overview's own.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(s[0].kolumntext(k), h[0].kolumntext(k)) << k;
    EXPECT_EQ(s[0].kolumntext(3), "[1] Matrix, The... [2] Heat... [3] Bug's Life, A");
    EXPECT_EQ(s[0].kolumntext(7), "Arkiv");
    EXPECT_EQ(s[0].ikon(), IkonBilder);

    // A volume without any title makes no row, as in the main list.
    volympost tom = volym();
    // Clears the titles but leaves filmantal at 3, so the missing titles, not the film count, are
    // what drop the row.
    for (auto& f : tom.film)
        f.filmtitel.clear();
    EXPECT_TRUE(översikt(tom, r).empty());
}
