#include "core/text.h"

#include <gtest/gtest.h>

using Module2::dela_text;
using Module2::ersätt_text;

TEST(DelaText, Fall)
{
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
