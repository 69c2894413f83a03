#include "core/postfil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

TEST(Postläsare, VärdenAvAllaSlag)
{
    Postläsare in(QStringLiteral("\"två\r\nrader\"\r\n12\r\n-1,  7 ,x\r\n\"\"\r\n\r\n#TRUE#\r\n#FALSE#\r\n1.5\r\n\"a\" skräp\r\nsist"));
    EXPECT_EQ(in.läs_text(), QStringLiteral("två\r\nrader"));
    EXPECT_EQ(in.läs_int16(), 12);
    EXPECT_EQ(in.läs_int16(), -1);
    EXPECT_EQ(in.läs_int16(), 7);
    EXPECT_EQ(in.läs_text(), QStringLiteral("x"));
    EXPECT_EQ(in.läs_text(), QString());
    EXPECT_EQ(in.läs_int32(), 0);  // an empty line reads as 0
    EXPECT_TRUE(in.läs_sanning());
    EXPECT_FALSE(in.läs_sanning());
    EXPECT_DOUBLE_EQ(in.läs_tal(), 1.5);
    EXPECT_EQ(in.läs_text(), QStringLiteral("a"));
    EXPECT_EQ(in.läs_text(), QStringLiteral("sist"));
    EXPECT_TRUE(in.slut());
    try { in.läs_text(); FAIL(); } catch (const Fel& f) { EXPECT_EQ(f.nummer, 62); }
}

TEST(Postläsare, TextInIEnBefintligSträng)
{
    Postläsare in(QStringLiteral("\"längre värde\"\r\n\"kort\"\r\n\"\"\r\nbar \r\n\"igen\"\r\n") +
                  u'"' + QString(300, u'x') + QStringLiteral("\"\r\n\"sist\""));
    QString ut;
    in.läs_text(ut);
    EXPECT_EQ(ut, QStringLiteral("längre värde"));
    // A copy held elsewhere never sees the next value.
    const QString kopia = ut;
    in.läs_text(ut);
    EXPECT_EQ(ut, QStringLiteral("kort"));
    EXPECT_EQ(kopia, QStringLiteral("längre värde"));
    in.läs_text(ut);
    EXPECT_TRUE(ut.isEmpty());
    in.läs_text(ut);
    EXPECT_EQ(ut, QStringLiteral("bar"));
    in.läs_text(ut);
    EXPECT_EQ(ut, QStringLiteral("igen"));
    in.läs_text(ut);
    EXPECT_EQ(ut, QString(300, u'x'));
    in.läs_text(ut);
    EXPECT_EQ(ut, QStringLiteral("sist"));
    try { in.läs_text(ut); FAIL(); } catch (const Fel& f) { EXPECT_EQ(f.nummer, 62); }
    EXPECT_EQ(ut, QStringLiteral("sist"));
}

TEST(Postläsare, TypfelOchSpill)
{
    const struct { const char* värde; int fel; } fall[] = {
        {"abc", 13}, {"\"1x\"", 13}, {"40000", 6}, {"-32769", 6}, {"1e9", 6},
    };
    for (const auto& f : fall) {
        Postläsare in(QString::fromLatin1(f.värde));
        try { in.läs_int16(); ADD_FAILURE() << f.värde; } catch (const Fel& e) { EXPECT_EQ(e.nummer, f.fel) << f.värde; }
    }
    Postläsare ok(QStringLiteral("32767\n-32768\n\"5\"\n2.5\n"));
    EXPECT_EQ(ok.läs_int16(), 32767);
    EXPECT_EQ(ok.läs_int16(), -32768);
    EXPECT_EQ(ok.läs_int16(), 5);
    EXPECT_EQ(ok.läs_int16(), 2);  // half to even
}

TEST(Postläsare, HeltalIAllaFormer)
{
    // Plain digits are read straight from the text; every other form goes the
    // general way. Both give the same numbers and the same errors.
    const struct { const char* värde; int tal; int fel; } fall[] = {
        {"0", 0, 0},          {"-0", 0, 0},        {"007", 7, 0},          {"\"12\"", 12, 0},
        {"+5", 5, 0},         {" 8 ", 8, 0},       {"\" 9\"", 9, 0},       {"-", 0, 13},
        {"--1", 0, 13},       {"1-", 0, 13},       {"\"\"", 0, 13},        {"9999999999", 0, 6},
        {"-9999999999", 0, 6}, {"0000032767", 32767, 0}, {"00000000032768", 0, 6}, {"1.0", 1, 0},
    };
    for (const auto& f : fall) {
        Postläsare in(QString::fromLatin1(f.värde));
        try {
            EXPECT_EQ(in.läs_int16(), f.tal) << f.värde;
            EXPECT_EQ(f.fel, 0) << f.värde;
        } catch (const Fel& e) {
            EXPECT_EQ(e.nummer, f.fel) << f.värde;
        }
    }
    // The sign of a zero stays.
    Postläsare noll(QStringLiteral("-0\n0\n"));
    EXPECT_TRUE(std::signbit(noll.läs_tal()));
    EXPECT_FALSE(std::signbit(noll.läs_tal()));
}

TEST(Postläsare, AllmäntVärdeBehållerSinForm)
{
    Postläsare in(QStringLiteral("1\n\"1\"\n#TRUE#\n\nja\n"));
    Postskrivare ut;
    for (int i = 0; i < 5; ++i) ut.värde(in.läs_värde());
    EXPECT_EQ(ut.innehåll(), QStringLiteral("1\r\n\"1\"\r\n#TRUE#\r\n\r\n\"ja\"\r\n"));
}

TEST(Postskrivare, CiterarOchByterCitattecken)
{
    Postskrivare ut;
    ut.text(QStringLiteral("han sa \"hej\"")).heltal(-3).tal(795).tal(0.25).sanning(true).sanning(false).text(QString());
    EXPECT_EQ(ut.innehåll(), QStringLiteral("\"han sa 'hej'\"\r\n-3\r\n795\r\n0.25\r\n#TRUE#\r\n#FALSE#\r\n\"\"\r\n"));
}

// Every line break inside a text is CR LF in the file, whatever the caller
// gave; the reader reads a lone CR or LF inside a text as CR LF too, so what is
// read is what the writer would write, and a second write writes the same bytes.
TEST(Postskrivare, RadbrytningarITextSkrivsOchLäsesSomCrLf)
{
    const struct {
        const char* given;
        const char* i_filen;
    } fall[] = {
        {"a\nb", "a\r\nb"},          {"a\rb", "a\r\nb"},           {"a\r\nb", "a\r\nb"},
        {"a\n\r\nb", "a\r\n\r\nb"}, {"\r\r\n\n", "\r\n\r\n\r\n"}, {"\n", "\r\n"},
        {"slut\r", "slut\r\n"},      {"han \"sa\"\nhej", "han 'sa'\r\nhej"},  {"tab\tkvar", "tab\tkvar"},
    };
    for (const auto& f : fall) {
        const QString given = QString::fromUtf8(f.given), i_filen = QString::fromUtf8(f.i_filen);
        const QString skrivet = Postskrivare().text(given).heltal(7).innehåll();
        EXPECT_EQ(skrivet, u'"' + i_filen + QStringLiteral("\"\r\n7\r\n")) << f.given;

        // The file as another writer may have left it, with the text as given:
        // every way of reading gives the text as this writer writes it.
        const QString fil = u'"' + QString(given).replace(u'"', u'\'') + QStringLiteral("\"\n7\n");
        Postläsare a(fil), b(fil), c(fil);
        QString läst;
        b.läs_text(läst);
        EXPECT_EQ(a.läs_text(), i_filen) << f.given;
        EXPECT_EQ(läst, i_filen) << f.given;
        EXPECT_EQ(c.läs_värde(), Värde::text(i_filen)) << f.given;
        EXPECT_EQ(a.läs_int16(), 7);
        EXPECT_EQ(Postskrivare().text(i_filen).heltal(7).innehåll(), skrivet) << f.given;
    }
}

TEST(Postskrivare, IckeTalÄrSpill)
{
    for (double d : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        Postskrivare ut;
        try { ut.tal(d); ADD_FAILURE() << d; } catch (const Fel& f) { EXPECT_EQ(f.nummer, 6); }
        EXPECT_TRUE(ut.innehåll().isEmpty());
    }
}
