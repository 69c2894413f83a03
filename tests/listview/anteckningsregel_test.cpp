#include "listview/anteckningar.h"

#include <gtest/gtest.h>

using namespace listview;

namespace {

// Types `tangenter` one by one at the end of `text`, as the note boxes do.
QString skriv(QString text, const QString& tangenter, bool på = true)
{
    for (QChar c : tangenter) {
        stor_bokstav_efter_punkt(text, int(text.size()), c, på);
        text += c;
    }
    return text;
}

} // namespace

TEST(Anteckningsregel, StorBokstavEfterPunkt)
{
    struct Fall {
        const char* tangenter;
        const char* resultat;
    };
    const Fall fall[] = {
        {"bra film. den", "Bra film. Den"},
        {"x", "x"},                                // one letter: nothing follows it yet
        {"xy", "Xy"},
        {"slut. i morgon", "Slut. i morgon"},      // the one-letter word is followed by a blank
        {"hej.\r\nord", "Hej.\r\nord"},            // a line break starts no sentence
        {"va? ja! nej", "Va? Ja! Nej"},
        {"a.  b", "a.  b"},                        // exactly one blank; "." after "a" leaves it small
        {"an. bc", "An. Bc"},
        {"an. b1", "An. b1"},                      // a digit does not trigger it
        {"an. bC", "An. bC"},                      // nor a capital A to Z
        {"an. åsa", "An. Åsa"},
        {"1. ok", "1. Ok"},
        {"xx. y. z", "Xx. y. z"},                  // a one-letter sentence before a full stop stays
    };
    for (const Fall& f : fall)
        EXPECT_EQ(skriv(QString(), QString::fromUtf8(f.tangenter)), QString::fromUtf8(f.resultat)) << f.tangenter;

    // Off, the text stays as typed.
    EXPECT_EQ(skriv(QString(), QStringLiteral("bra film. den"), false), QStringLiteral("bra film. den"));
    // With the caret elsewhere than at the end nothing changes.
    QString text = QStringLiteral("a. b");
    EXPECT_FALSE(stor_bokstav_efter_punkt(text, 2, u'c', true));
    EXPECT_EQ(text, QStringLiteral("a. b"));
    // Enter and Backspace are below "a".
    text = QStringLiteral("a. b");
    EXPECT_FALSE(stor_bokstav_efter_punkt(text, 4, u'\r', true));
    EXPECT_FALSE(stor_bokstav_efter_punkt(text, 4, QChar(8), true));
    // A character the data files cannot hold in one byte never triggers it.
    text = QStringLiteral("a. b");
    EXPECT_FALSE(stor_bokstav_efter_punkt(text, 4, QChar(0x0436), true));
}
