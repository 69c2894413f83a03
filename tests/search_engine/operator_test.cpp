// The comparison operators on texts and on numbers, and the extra criteria.
#include "sokfixtur.h"

using namespace sökmotor;

namespace {

TEST(Operatorer, Texter)
{
    struct Fall { int op; const char* värde; const char* sök; bool träff; };
    const Fall fall[] = {
        // An empty search text.
        {Innehåller, "abc", "", true},
        {BörjarMed, "abc", "", true},
        {SlutarMed, "abc", "", true},
        {InnehållerInte, "abc", "", false},
        {LikaMed, "abc", "", false},
        {LikaMed, "", "", true},
        {InteLikaMed, "", "", false},
        {BörjarInteMed, "abc", "", false},
        {SlutarInteMed, "abc", "", false},
        // Texts compare as texts, by character code.
        {StörreÄn, "10", "5", false},
        {StörreÄn, "6", "5", true},
        {MindreÄn, "10", "5", true},
        {StörreÄn, "999", "1999", true},
        {StörreÄn, "2000", "1999", true},
        {StörreÄn, "1999", "1999", false},
        {MindreÄn, "ab", "abc", true},   // a start sorts first
        {StörreÄn, "ö", "z", true},
        // A search text longer than the value.
        {BörjarMed, "ab", "abc", false},
        {SlutarMed, "bc", "abc", false},
        {BörjarInteMed, "ab", "abc", true},
        {SlutarInteMed, "bc", "abc", true},
        {BörjarMed, "anna berg, nils lind", "anna", true},
        {SlutarMed, "anna berg, nils lind", "lind", true},
        {SlutarInteMed, "anna berg, nils lind", "berg", true},
        {InnehållerInte, "drama, krigsfilm", "krig", false},
        {InteLikaMed, "a", "b", true},
        // Outside 1 to 10 nothing passes.
        {Blank, "abc", "abc", false},
        {11, "abc", "abc", false},
        {-1, "abc", "abc", false},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(jämför(f.op, u8(f.värde), u8(f.sök)), f.träff) << f.op << " '" << f.värde << "' '" << f.sök << "'";

    // The blank operator: containment, and an empty search finds only an empty value.
    EXPECT_TRUE(tom_operator(u8("anna berg, nils lind"), u8("berg")));
    EXPECT_FALSE(tom_operator(u8("abc"), u8("")));
    EXPECT_TRUE(tom_operator(u8(""), u8("")));
}

TEST(Operatorer, Tal)
{
    struct Fall { int op; double värde; double sök; bool träff; };
    const Fall fall[] = {
        {LikaMed, 3, 3, true},        {LikaMed, 3, 4, false},        {InteLikaMed, 3, 4, true},
        {StörreÄn, 10, 5, true},      {MindreÄn, 10, 5, false},      {MindreÄn, -1, 0, true},
        {Innehåller, 120, 2, true},   {Innehåller, 35.5, 5.5, true}, {InnehållerInte, 120, 2, false},
        {InnehållerInte, 120, 3, true},
        // A piece of text never equals a number.
        {BörjarMed, 12, 1, false},    {SlutarMed, 12, 2, false},
        {BörjarInteMed, 12, 1, true}, {SlutarInteMed, 12, 2, true},
        {Blank, 3, 3, false},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(jämför(f.op, f.värde, f.sök), f.träff) << f.op << " " << f.värde << " " << f.sök;
}

class Extra : public Sökfixtur {
protected:
    // Volume 1: three films with the studios given; volume 2 another format.
    void SetUp() override
    {
        Sökfixtur::SetUp();
        volympost v = ny_volym(4);
        v.filmformat = QStringLiteral("DVD region 2");
        v.film[0].studio = QStringLiteral("Sandrews");
        v.film[1].studio = QStringLiteral("Sandrews Metronome");
        v.film[2].studio = QStringLiteral("sandrews");
        v.film[0].kategori = QStringLiteral("Drama");
        v.film[1].kategori = QStringLiteral("Drama, Krig");
        v.film[0].hastighet = 1;
        v.film[1].hastighet = 0;
        v.film[2].hastighet = -1;
        v.film[3].hastighet = 1;
        skriv(1, v);
        v.filmformat = QStringLiteral("VHS");
        skriv(2, v);
        p.fältkod = KodEndastExtra;
    }
};

TEST_F(Extra, Väljare)
{
    struct Fall {
        std::function<void(Sökparametrar&)> sätt;
        bool alla_förekomster;
        QStringList träffar;
    };
    const Fall fall[] = {
        // No picker takes part: every film is a hit.
        {[](Sökparametrar&) {}, false,
         {"0001/1/", "0001/2/", "0001/3/", "0001/4/", "0002/1/", "0002/2/", "0002/3/", "0002/4/"}},
        // Equality or containment, letter case counting in both.
        {[](Sökparametrar& p) { p.combo2studio = QStringLiteral("Sandrews"); }, false, {"0001/1/", "0002/1/"}},
        {[](Sökparametrar& p) { p.combo2studio = QStringLiteral("Sandrews"); }, true,
         {"0001/1/", "0001/2/", "0002/1/", "0002/2/"}},
        {[](Sökparametrar& p) { p.combo2kategori = QStringLiteral("Krig"); }, false, {}},
        {[](Sökparametrar& p) { p.combo2kategori = QStringLiteral("Krig"); }, true, {"0001/2/", "0002/2/"}},
        // Two pickers: both must be met.
        {[](Sökparametrar& p) {
             p.combo2studio = QStringLiteral("Sandrews");
             p.combo2kategori = QStringLiteral("Drama, Krig");
         },
         false, {}},
        // Speed by number: "LP" needs 1; unset and "SP" films drop out.
        {[](Sökparametrar& p) { p.combo2hastighet = 2; }, false, {"0001/1/", "0001/4/", "0002/1/", "0002/4/"}},
        {[](Sökparametrar& p) { p.combo2hastighet = 1; }, true, {"0001/2/", "0002/2/"}},
        // The film format is the volume's: a volume without it gives no hit.
        {[](Sökparametrar& p) { p.combo2format = QStringLiteral("VHS"); }, false,
         {"0002/1/", "0002/2/", "0002/3/", "0002/4/"}},
        {[](Sökparametrar& p) { p.combo2format = QStringLiteral("DVD"); }, false, {}},
        {[](Sökparametrar& p) {
             p.combo2format = QStringLiteral("DVD");
             p.combo2studio = QStringLiteral("Sandrews");
         },
         true, {"0001/1/", "0001/2/"}},
    };
    const Sökparametrar grund = p;
    for (const Fall& f : fall) {
        p = grund;
        f.sätt(p);
        p.chkallaförekomster = f.alla_förekomster;
        EXPECT_EQ(rader(sök()), f.träffar) << rader(sök()).join(u' ').toStdString();
    }
}

TEST_F(Extra, GällerFilmkriterierMenAldrigVolymkriterier)
{
    p.combo2studio = QStringLiteral("Sandrews");
    p.fältkod = 0;
    p.txtsöktext = QStringLiteral("film");
    EXPECT_EQ(rader(sök()), QStringList({"0001/1/", "0002/1/"}));
    EXPECT_EQ(sök().urvalsrader, QStringList({urvalsrad("0001", "1"), urvalsrad("0002", "1")}));
    // The film format picker on a value no volume has.
    p.combo2format = QStringLiteral("Laserdisc");
    p.fältkod = 44;  // the volume's film format
    p.Combo1 = QStringLiteral("dvd");
    EXPECT_EQ(rader(sök()), QStringList({"0001/0/DVD region 2"}));
}

} // namespace
