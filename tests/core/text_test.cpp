/*
 * Table-driven checks of Module2's text helpers: splitting, replacing, trimming, converting line
 * breaks between text box and file, and cutting a heading to one short line. Each test holds its
 * own table and shares no state with the others, so they can run in any order.
 */
#include "core/text.h"

#include <gtest/gtest.h>

using Module2::dela_text;
using Module2::ersätt_text;

TEST(DelaText, Fall)
{
    // One empty part at the end is dropped, but only one: "a--" gives "a" and "", and "-" gives a
    // single "". Empty parts at the start or in the middle stay. An empty separator splits at
    // spaces, and letter case counts.
    const struct { const char* text; const char* sep; QStringList delar; } fall[] = {
        {"", "-", {""}},
        {"a", "-", {"a"}},
        {"a-b", "-", {"a", "b"}},
        {"a-b-", "-", {"a", "b"}},
        {"-a", "-", {"", "a"}},
        {"a--b", "-", {"a", "", "b"}},
        {"a--", "-", {"a", ""}},
        {"-", "-", {""}},
        {"1:30", ":", {"1", "30"}},
        {"2:", ":", {"2"}},
        {"a||b", "||", {"a", "b"}},
        {"a b", "", {"a", "b"}},
        {"A-a", "a", {"A-"}},
    };
    for (const auto& f : fall)
        EXPECT_EQ(dela_text(QString::fromLatin1(f.text), QString::fromLatin1(f.sep)), f.delar) << f.text << " / " << f.sep;
    EXPECT_EQ(dela_text(QStringLiteral("x y")), (QStringList{"x", "y"}));
}

TEST(ErsättText, Fall)
{
    // The start position counts from 1 and the text before it is kept: "aaxa" from 3 gives "aaxb".
    // A count of -1 replaces every match, while 0 replaces one, just as 1 does. Mode 1 ignores
    // case. The first two rows chain, turning a CRLF into ", ".
    const struct { const char* text; const char* sökt; const char* ny; int start; int antal; int läge; const char* väntat; } fall[] = {
        {"a\r\nb", "\n", ", ", 1, -1, 0, "a\r, b"},
        {"a\r, b", "\r", "", 1, -1, 0, "a, b"},
        {"xaxa", "a", "b", 1, 0, 0, "xbxa"},
        {"xaxa", "a", "b", 1, 1, 0, "xbxa"},
        {"aaxa", "a", "b", 3, -1, 0, "aaxb"},
        {"AbAb", "a", "c", 1, -1, 1, "cbcb"},
        {"AbAb", "a", "c", 1, -1, 0, "AbAb"},
        {"aa", "a", "aa", 1, -1, 0, "aaaa"},  // a replacement holding the sought text ends
        {"abc", "", "x", 1, -1, 0, "abc"},
        {"abc", "z", "x", 1, -1, 0, "abc"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(ersätt_text(QString::fromLatin1(f.text), QString::fromLatin1(f.sökt), QString::fromLatin1(f.ny), f.start, f.antal, f.läge),
                  QString::fromLatin1(f.väntat))
            << f.text;
}

TEST(UtanBlanksteg, BaraMellanslagIÄndarnaTas)
{
    // Only the plain space is trimmed; tabs, no-break spaces and inner double spaces stay.
    const struct { const char* text; const char* väntat; } fall[] = {
        {"", ""},
        {"   ", ""},
        {"  Anna Berg ", "Anna Berg"},
        {"Anna  Berg", "Anna  Berg"},
        {"\tAnna\t", "\tAnna\t"},
        {" \u00a0Anna\u00a0 ", "\u00a0Anna\u00a0"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(Module2::utan_blanksteg(QString::fromUtf8(f.text)), QString::fromUtf8(f.väntat)) << f.text;
}

TEST(Radbrytningar, CrlfTillOchFrånTextruta)
{
    // The CRLF row holds one way only, as its text would come back with a bare "\n"; the round
    // trip below therefore leaves it out.
    const struct { const char* ruta; const char* fil; } fall[] = {
        {"", ""},
        {"a", "a"},
        {"a\nb", "a\r\nb"},
        {"a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"a\r\nb", "a\r\nb"},  // already in the file's form: not doubled
    };
    for (const auto& f : fall)
        EXPECT_EQ(Module2::med_crlf(QString::fromLatin1(f.ruta)), QString::fromLatin1(f.fil)) << f.ruta;
    // What a text box gets back is what it gave.
    for (const char* ruta : {"", "a\nb", "a\n\nb\n"})
        EXPECT_EQ(Module2::utan_crlf(Module2::med_crlf(QString::fromLatin1(ruta))), QString::fromLatin1(ruta));
    // A lone CR is left for the text box to show.
    EXPECT_EQ(Module2::med_crlf(QStringLiteral("a\rb")), QStringLiteral("a\rb"));
    EXPECT_EQ(Module2::utan_crlf(QStringLiteral("a\rb\r\n")), QStringLiteral("a\rb\n"));
}

TEST(KortadRubrik, LångaTexterKapasPåEnRad)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xAC");  // one character, two UTF-16 units
    // The limit counts UTF-16 units with the "…" included: "Regissören" has 10, so a limit of 8
    // keeps 7 and adds the sign. With the emoji, 3 kept units would end inside the pair, so only
    // "ab" remains. CR and LF each become a space.
    const struct { QString text; int tecken; QString väntad; } fall[] = {
        {QString(), 5, QString()},
        {QStringLiteral("Regi"), 5, QStringLiteral("Regi")},
        {QStringLiteral("Regissör"), 8, QStringLiteral("Regissör")},
        {QStringLiteral("Regissören"), 8, QStringLiteral("Regissö…")},
        {QStringLiteral("a\r\nb"), 10, QStringLiteral("a  b")},
        {QStringLiteral("ab") + emoji + QStringLiteral("cd"), 4, QStringLiteral("ab…")},  // the pair is not split
        {QString(40000, u'x'), Module2::k_rubriktecken, QString(Module2::k_rubriktecken - 1, u'x') + u'…'},
    };
    // Only the first 20 units go into the failure message, as one row is 40000 long.
    for (const auto& f : fall)
        EXPECT_EQ(Module2::kortad_rubrik(f.text, f.tecken), f.väntad) << f.text.left(20).toStdString();
}
