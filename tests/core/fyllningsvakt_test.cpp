#include "core/fyllningsvakt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// What a fill asks for while it runs (as a handler run between its files would)
// runs after it, in this order: the fill asked last, once; then the steps.
TEST(Fyllningsvakt, DetSomBegärsUnderEnFyllningKörsEfterDen)
{
    Fyllningsvakt v;
    std::vector<std::string> logg;
    v.fyll([&] {
        logg.push_back("första in");
        v.efteråt([&] { logg.push_back("steg 1"); });
        v.fyll([&] { logg.push_back("andra"); });
        v.fyll([&] {
            logg.push_back("tredje");
            // Asked again inside the fill that was asked meanwhile.
            v.fyll([&] { logg.push_back("fjärde"); });
        });
        v.efteråt([&] {
            logg.push_back("steg 2");
            v.fyll([&] { logg.push_back("femte"); });
        });
        EXPECT_TRUE(v.pågår());
        logg.push_back("första ut");
    });
    EXPECT_FALSE(v.pågår());
    EXPECT_EQ(logg, (std::vector<std::string>{"första in", "första ut", "tredje", "fjärde", "steg 1", "steg 2",
                                              "femte"}));
    logg.clear();
    v.efteråt([&] { logg.push_back("genast"); });
    EXPECT_EQ(logg, std::vector<std::string>{"genast"});
}

// A fill that throws leaves the guard free, and what it asked for is dropped.
TEST(Fyllningsvakt, EnFyllningSomKastarLämnarVaktenFri)
{
    Fyllningsvakt v;
    int körda = 0;
    EXPECT_THROW(v.fyll([&] {
        v.fyll([&] { ++körda; });
        v.efteråt([&] { ++körda; });
        throw std::runtime_error("fel");
    }),
                 std::runtime_error);
    EXPECT_FALSE(v.pågår());
    EXPECT_EQ(körda, 0);
    v.fyll([&] { ++körda; });
    EXPECT_EQ(körda, 1);
}
