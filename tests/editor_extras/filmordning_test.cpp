/*
 * Checks moving whole films inside a volume record, and carrying a single film as text. The
 * ordering tests change a volume in place and compare it with a copy taken just before. The copy
 * tests go in a circle: kopia_innehåll writes a film, läs_kopia reads it back, and klistra_in
 * merges the result into another film. Two of them alter the written text in between, to reach
 * input that the writer itself does not produce. The last test covers which names may become part
 * of a path.
 */
#include "editor_extras/filmordning.h"
#include "editor_extras/klippbok.h"

#include <gtest/gtest.h>

using namespace editor_extras;

namespace {

// The title is woven into several fields, so a film that was moved only in part compares unequal.
// The line breaks and double quotes are there for the copy tests, which depend on how those are
// written.
filmpost film(const QString& titel)
{
    filmpost f;
    töm_film(f);
    f.filmtitel = titel;
    f.skådespelare = titel + QStringLiteral(" A\r\n") + titel + QStringLiteral(" B");
    f.övrigt = QStringLiteral("Rad 1\r\nRad \"2\"\r\n");
    f.slogan = QStringLiteral("Slogan ") + titel;
    f.betyg = 3;
    return f;
}

} // namespace

TEST(Filmordning, OmordningFlyttarHelaFilmer)
{
    volympost v;
    for (int k = 0; k < 4; ++k)
        v.film[size_t(k)] = film(QString::number(k + 1));
    const volympost före = v;
    // Each entry is the 1-based number of the film that goes to that position: the leading 3
    // brings film[2] to position 0. The returned positions are 0-based, and film[4], outside the
    // given order, is left alone.
    const std::vector<int> ändrade = ändra_ordning(v, {3, 1, 4, 2});
    EXPECT_EQ(ändrade, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(v.film[0], före.film[2]);
    EXPECT_EQ(v.film[1], före.film[0]);
    EXPECT_EQ(v.film[2], före.film[3]);
    EXPECT_EQ(v.film[3], före.film[1]);
    EXPECT_EQ(v.film[4], före.film[4]);
}

TEST(Filmordning, LuckorStängs)
{
    volympost v;
    for (filmpost& f : v.film)
        töm_film(f);
    v.film[0] = film(QStringLiteral("Ett"));
    v.film[2] = film(QStringLiteral("Tre"));
    v.film[6] = film(QStringLiteral("Sju"));
    v.film[1].skådespelare = QStringLiteral("rest");  // no title: still a gap
    v.film[4].övrigt = QStringLiteral("kvar");
    const volympost före = v;
    ta_bort_luckor(v);
    EXPECT_EQ(v.film[0], före.film[0]);
    EXPECT_EQ(v.film[1], före.film[2]);
    EXPECT_EQ(v.film[2], före.film[6]);
    EXPECT_EQ(v.film[4], före.film[4]);  // behind the last film now: untouched
    filmpost tom;
    töm_film(tom);
    // Slot 6 gave its film to slot 2, so it has to be emptied; otherwise "Sju" would stand in the
    // volume twice.
    EXPECT_EQ(v.film[6], tom);
    EXPECT_EQ(v.filmantal, före.filmantal);
    // With the gaps closed a second run finds nothing to move, and reports that with an empty
    // list.
    EXPECT_TRUE(ta_bort_luckor(v).empty());
}

TEST(Klippbok, KopiaLäsesTillbaka)
{
    filmpost f = film(QStringLiteral("Titel"));
    f.hastighet = 1;
    f.nyckelord = QStringLiteral("ett\r\ntvå");
    f.länkar = QStringLiteral("http://a||c:\\b");
    f.filmlänk = QStringLiteral("0001_1_Standard|");
    const QString text = kopia_innehåll(f);
    EXPECT_TRUE(text.startsWith(QStringLiteral("kv600\r\nTitel\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n 1 \r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n 3 \r\n")));
    const std::optional<filmpost> ut = läs_kopia(text);
    ASSERT_TRUE(ut);
    filmpost väntat = f;
    // Two things do not survive the text form: the slogan is not carried, and double quotes in
    // övrigt come back as apostrophes.
    väntat.slogan.clear();
    väntat.övrigt.replace(u'"', u'\'');
    EXPECT_EQ(*ut, väntat);

    // Into another film: the slogan stays; fill mode keeps what is there.
    filmpost mål = film(QStringLiteral("Annan"));
    mål.regissör.clear();
    // A rating of -1 counts as not filled in, so fill mode may replace it with 3 while the title
    // "Annan" stays.
    mål.betyg = -1;
    klistra_in(mål, *ut, false);
    EXPECT_EQ(mål.filmtitel, QStringLiteral("Annan"));
    EXPECT_EQ(mål.regissör, ut->regissör);
    EXPECT_EQ(mål.betyg, 3);
    klistra_in(mål, *ut, true);
    EXPECT_EQ(mål.filmtitel, QStringLiteral("Titel"));
    EXPECT_EQ(mål.slogan, QStringLiteral("Slogan Annan"));

    // A text with another header gives no film, without an error. An empty text, or one with the
    // right header that ends too early, throws instead.
    EXPECT_FALSE(läs_kopia(QStringLiteral("kv500\r\n")));
    EXPECT_THROW(läs_kopia(QString()), Fel);
    EXPECT_THROW(läs_kopia(QStringLiteral("kv600\r\nTitel\r\n")), Fel);
}

TEST(Klippbok, EnradsfältLäsesTillbakaSomDeSkrevs)
{
    // Line breaks of every kind in the first, a middle and the last single-line
    // entry; each reads back into its own field as it was.
    const char* värden[] = {"a\rb", "slut\r", "\r", "\r\r\n", "a\nb", "\n\r", "a\r\nb\r\n", "x\rr\rn",
                            "\rn", "\n\n", "citat \"x\"", ""};
    for (const char* v : värden) {
        filmpost f = film(QStringLiteral("T"));
        f.filmtitel = f.nyckelord = f.filmlänk = QString::fromUtf8(v);
        f.slogan.clear();
        const QString text = kopia_innehåll(f);
        // The count must be the same for each value: a break inside a single-line entry may not
        // add a CRLF, or the entries after it would be read into the wrong fields. The breaks of
        // övrigt are subtracted, while the one in skådespelare is part of the 38.
        EXPECT_EQ(text.count(QStringLiteral("\r\n")) - f.övrigt.count(QStringLiteral("\r\n")), 38) << v;
        const std::optional<filmpost> ut = läs_kopia(text);
        ASSERT_TRUE(ut) << v;
        filmpost väntat = f;
        väntat.övrigt.replace(u'"', u'\'');
        EXPECT_EQ(*ut, väntat) << v;
    }

    // A file of the plain layout reads as it stands; a lone LF inside an entry
    // is a line break, and a CR of a file written elsewhere stays.
    QString text = kopia_innehåll(film(QStringLiteral("T")));
    text.replace(QStringLiteral("kv600\r\nT\r\n"), QStringLiteral("kv600\r\nEtt\nTvå\rTre\r\n"));
    EXPECT_EQ(läs_kopia(text)->filmtitel, QStringLiteral("Ett\r\nTvå\rTre"));
}

TEST(Klippbok, TalSomVolymfilenVägrarVägrasÄvenHär)
{
    // The rating entry; the speed entry follows the same rule.
    struct Fall { const char* rad; int värde; int fel; };
    const Fall fall[] = {
        {" 3 ", 3, 0},       {"-1 ", -1, 0},       {" 32767 ", 32767, 0}, {"-32768 ", -32768, 0},
        {"", 0, 0},          {" 2.5 ", 2, 0},      {" 70000 ", 0, 6},     {"-32769 ", 0, 6},
        {" 1e9 ", 0, 6},     {"abc", 0, 13},       {" 3 4 ", 0, 13},      {"3,4", 0, 13},
    };
    // The rows replace the rating line of this one template. If " 3 " were not found, the
    // replacement would do nothing and the rows would test the unchanged text, hence the
    // assertion.
    const QString mall = kopia_innehåll(film(QStringLiteral("T")));
    ASSERT_TRUE(mall.contains(QStringLiteral("\r\n 3 \r\n")));
    for (const Fall& f : fall) {
        QString text = mall;
        text.replace(QStringLiteral("\r\n 3 \r\n"), QStringLiteral("\r\n") + QString::fromUtf8(f.rad) + QStringLiteral("\r\n"));
        try {
            const std::optional<filmpost> ut = läs_kopia(text);
            // Reached only when nothing was thrown, so this is what fails a row that expected an
            // error.
            EXPECT_EQ(f.fel, 0) << f.rad;
            ASSERT_TRUE(ut) << f.rad;
            EXPECT_EQ(ut->betyg, f.värde) << f.rad;
        } catch (const Fel& e) {
            EXPECT_EQ(e.nummer, f.fel) << f.rad;
        }
    }
}

TEST(Klippbok, KopienamnÄrEnDelAvSökvägen)
{
    for (const char* namn : {"", ".", "..", "a/b", "..\\x", "a:b", "a*", "a?", "a\"b", "<a>", "a|b", "rad\nbrytning"})
        EXPECT_FALSE(giltigt_kopienamn(QString::fromUtf8(namn))) << namn;
    for (const char* namn : {"Film", "Film 2 (1999)", "Åsa-Nisse", "a.b"})
        EXPECT_TRUE(giltigt_kopienamn(QString::fromUtf8(namn))) << namn;
}
