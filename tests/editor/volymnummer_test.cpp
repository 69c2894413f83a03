/*
 * Checks how a new volume gets its number and how the text typed in the number box is cleaned and
 * read. The choice of number works from a list of file names and a callback that tells whether a
 * number is taken, so the test needs no files on disk.
 */
#include "editor/volymnummer.h"
#include "testmiljo.h"

#include <set>

using namespace editor;

TEST(Volymnummer, NyVolym)
{
    struct Fall {
        Nummerregel regel;
        QStringList filer;
        bool tom_lista;
        int nummer;
        bool full;
    };
    const QStringList tre = {"0001.flm", "0002.flm", "0010.flm"};
    QStringList alla;
    for (int i = 1; i <= 9999; ++i)
        alla << QStringLiteral("%1.flm").arg(i, 4, 10, QLatin1Char('0'));
    // From 1, 2 and 10 the highest rule gives 10 + 1 = 11, and the first free number is 3. A full
    // list is reported with number 1, so the flag must be checked before the number is used. Names
    // that are not numbers count for nothing.
    const Fall fall[] = {
        {Nummerregel::Högsta, tre, false, 11, false},
        {Nummerregel::FörstaLediga, tre, false, 3, false},
        {Nummerregel::Högsta, {"9999.flm"}, false, 1, true},
        {Nummerregel::Högsta, tre, true, 1, false},   // a selection without hits: the list looks empty
        {Nummerregel::Högsta, {}, false, 1, false},
        {Nummerregel::Högsta, {"abcd.flm"}, false, 1, false},
        {Nummerregel::Högsta, {"0000.flm"}, false, 1, false},
        {Nummerregel::FörstaLediga, {}, true, 1, false},
        {Nummerregel::FörstaLediga, alla, false, 1, true},
    };
    for (const Fall& f : fall) {
        // A set keeps the lookup quick when all 9999 numbers are taken.
        const std::set<QString> finns(f.filer.begin(), f.filer.end());
        const Nytt_nummer n = nytt_volymnummer(f.regel, f.filer, f.tom_lista, [&](int nr) {
            return finns.count(QStringLiteral("%1.flm").arg(nr, 4, 10, QLatin1Char('0'))) > 0;
        });
        EXPECT_EQ(n.nummer, f.nummer) << f.filer.join(u',').left(40).toStdString();
        EXPECT_EQ(n.listan_full, f.full);
    }
}

TEST(Volymnummer, Nummerrutan)
{
    struct Fall {
        const char* in;
        const char* text;
        int nummer;
        bool fel;
    };
    // Letters and leading zeros go, but a decimal point stays in the text. A fraction below one
    // gives 0 without an error, while "1.5" and even "1." give 0 with one.
    const Fall fall[] = {
        {"0012", "12", 12, false}, {"1a2", "12", 12, false}, {"0", "", 0, false}, {"", "", 0, false},
        {"9999", "9999", 9999, false}, {".5", ".5", 0, false}, {"1.5", "1.5", 0, true}, {"1.", "1.", 0, true},
        {"00.7", ".7", 0, false}, {"x", "", 0, false},
    };
    for (const Fall& f : fall) {
        const Nummerruta r = tolka_volymnummer(QString::fromUtf8(f.in));
        EXPECT_EQ(r.text, QString::fromUtf8(f.text)) << f.in;
        EXPECT_EQ(r.nummer, f.nummer) << f.in;
        EXPECT_EQ(r.fel, f.fel) << f.in;
    }
    EXPECT_EQ(volymnummer_felmeddelande(),
              QStringLiteral("Ett fel uppstod: Typerna stämmer inte överens [13]\nDu kan bara ha siffror, mellan 1-9999."));
}
