/*
 * Pins down the string helpers that turn a person's stored text fields into lists, display text or
 * a mail link, one small group of expectations per helper. Links carry a single bar after each
 * entry, while merits have a double bar between titles, and the two treat empties differently: an
 * empty link disappears on splitting, an empty title keeps its place. The tests use no fixture and
 * share no state, so they can run in any order.
 */
#include "persons/personfalt.h"
#include "testmiljo.h"

using namespace persons;

TEST(Personfält, LänkarDelasOchFogas)
{
    EXPECT_EQ(foga_länkar({"a", "b"}), QStringLiteral("a|b|"));
    EXPECT_EQ(foga_länkar({}), QString());
    // The empty pieces between the two bars and after the last one are dropped, so this gives two
    // links, not four.
    EXPECT_EQ(dela_länkar(QStringLiteral("a||b|")), (QStringList{"a", "b"}));
    EXPECT_TRUE(dela_länkar(QString()).isEmpty());
    EXPECT_EQ(dela_länkar(foga_länkar({"x"})), (QStringList{"x"}));
    // Only letter case is ignored: a trailing slash makes it another link.
    EXPECT_TRUE(länk_finns({"Http://A.se"}, QStringLiteral("http://a.se")));
    EXPECT_FALSE(länk_finns({"http://a.se"}, QStringLiteral("http://a.se/")));
}

TEST(Personfält, LänkmåletÄrTextenEfterSistaSemikolon)
{
    // The target is trimmed, so "a;b; c " gives "c". With nothing after the semicolon, the text
    // before it is used, as "bara;" shows.
    const std::pair<const char*, const char*> fall[] = {
        {"http://a.se", "http://a.se"},
        {"CV; /home/a/cv.txt ", "/home/a/cv.txt"},
        {"a;b; c ", "c"},
        {"bara;", "bara"},
        {"", ""},
    };
    for (auto [post, mål] : fall)
        EXPECT_EQ(länkmål(QString::fromUtf8(post)), QString::fromUtf8(mål)) << post;
}

TEST(Personfält, MeriterVisasSorteradeEnPerRad)
{
    EXPECT_EQ(merittext(sorterade(dela_meriter(QStringLiteral("Örnen||Anna")))), QStringLiteral("» Anna\n» Örnen\n"));
    EXPECT_EQ(dela_meriter(QStringLiteral("A||")), (QStringList{"A"}));
    // The empty title between B and A sorts first and still gets its own line, with only the mark
    // on it.
    EXPECT_EQ(merittext(sorterade(dela_meriter(QStringLiteral("B||||A")))), QStringLiteral("» \n» A\n» B\n"));
    EXPECT_TRUE(dela_meriter(QString()).isEmpty());
    EXPECT_EQ(foga_meriter({"A", "B"}), QStringLiteral("A||B"));
}

TEST(Personfält, MeritlistanSomLästsSkrivsTillbakaOförändrad)
{
    // Stored texts read into titles and joined again give the same titles; only
    // a trailing "||" that holds no title is not written again.
    struct Fall { const char* lagrad; QStringList titlar; const char* skriven; };
    // Splitting drops just one empty piece at the end: "Film A||||" falls into "Film A", "" and
    // "", and the last goes. Joining therefore has to add a closing "||" when the last title is
    // empty, or that title would be lost at the next reading.
    const QList<Fall> fall = {
        {"Film A||||", {"Film A", ""}, "Film A||||"},
        {"||", {""}, "||"},
        {"A||||B", {"A", "", "B"}, "A||||B"},
        {"A||", {"A"}, "A"},
        {"||A", {"", "A"}, "||A"},
        {"A|||B", {"A", "|B"}, "A|||B"},
        {"", {}, ""},
    };
    for (const Fall& f : fall) {
        EXPECT_EQ(dela_meriter(QString::fromUtf8(f.lagrad)), f.titlar) << f.lagrad;
        EXPECT_EQ(foga_meriter(f.titlar), QString::fromUtf8(f.skriven)) << f.lagrad;
    }
    // Titles appended behind a stored list keep the titles held, empty ones too.
    EXPECT_EQ(dela_meriter(förläng_meriter(QStringLiteral("A||||"), {"B"})), (QStringList{"A", "", "B"}));
    // The stored text already ends in a separator, so a second one would put an empty title
    // between A and B.
    EXPECT_EQ(förläng_meriter(QStringLiteral("A||"), {"B"}), QStringLiteral("A||B"));
    EXPECT_EQ(förläng_meriter(QString(), {"B", "C"}), QStringLiteral("B||C"));
}

TEST(Personfält, SnabbsökHittarFörstaNamnetSomInnehållerTexten)
{
    const QStringList namn = {"Anna Berg", "Bertil Ek", "Cecilia"};
    // A match anywhere in the name counts and list order decides, so "Anna Berg" wins over "Bertil
    // Ek".
    EXPECT_EQ(snabbsök(namn, QStringLiteral("ber")), 0);
    EXPECT_EQ(snabbsök(namn, QStringLiteral("EK")), 1);
    EXPECT_EQ(snabbsök(namn, QStringLiteral("x")), -1);
    // Every string contains the empty text, so an empty search must be answered with -1
    // separately.
    EXPECT_EQ(snabbsök(namn, QString()), -1);
}

TEST(Personfält, NamnSamlasMedKommatecken)
{
    EXPECT_EQ(lägg_till_namn(QString(), QStringLiteral("A")), QStringLiteral("A"));
    EXPECT_EQ(lägg_till_namn(QStringLiteral("A"), QStringLiteral("A")), QStringLiteral("A, A"));
}

TEST(Personfält, EpostBaraFrånEnAdress)
{
    // A nullptr marks text that must give no link. A comma, "?" or "&" could bring in more
    // recipients or mail fields and is refused, whereas "#" is encoded as %23 and "å" as its UTF-8
    // bytes, %C3%A5.
    const std::pair<const char*, const char*> fall[] = {
        {"anna@example.se", "mailto:anna@example.se"},
        {"  anna.berg+film@post.example.se ", "mailto:anna.berg+film@post.example.se"},
        {"åsa@exempel.se", "mailto:%C3%A5sa@exempel.se"},
        {"o'neill@example.com", "mailto:o'neill@example.com"},
        {"a#b@example.com", "mailto:a%23b@example.com"},
        {"", nullptr},
        {"anna", nullptr},
        {"anna@localhost", nullptr},
        {"a@b.se, c@d.se", nullptr},
        {"a@b.se?cc=c@d.se", nullptr},
        {"a@b.se&body=x", nullptr},
        {"a b@c.se", nullptr},
        {"a@b@c.se", nullptr},
        {"javascript:x@y.se", nullptr},
        {"a@b..se", nullptr},
    };
    for (auto [text, väntat] : fall) {
        const auto r = mailto(QString::fromUtf8(text));
        if (väntat)
            EXPECT_EQ(r.value_or(QStringLiteral("(inget)")), QString::fromUtf8(väntat)) << text;
        else
            EXPECT_FALSE(r.has_value()) << text;
    }
}
