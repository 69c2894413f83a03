/*
 * Feeds small hand-written inputs to the notes, tips and version functions and compares the text,
 * values or error numbers that come back. The notes and tips tests share a fixture because they go
 * through real files in the test directory, so their expected bytes also pin the file encoding.
 * The version test works on strings alone and needs no fixture. Its cases sit in tables, where a
 * new case is a new row, and the failing input is printed with the mismatch.
 */
#include "mainwindow/anteckningar.h"
#include "mainwindow/dagenstips.h"
#include "mainwindow/versionskontroll.h"
#include "testmiljo.h"

#include "core/fel.h"

class SkalfilTest : public Testmiljo {};

TEST_F(SkalfilTest, AnteckningarnasFil)
{
    using anteckningar::Anteckningar;
    const QString fil = anteckningar::anteckningsfil();
    Anteckningar a;
    a.texter = {QStringLiteral("Rad 1\r\nRad 2"), QStringLiteral("Säg \"hej\""), QString(), QStringLiteral("Fyra")};
    a.titlar[1] = QStringLiteral("Att \"se\"");
    anteckningar::skriv(fil, a);
    // The nine lines hold eight values, since the first text has a line break inside its quotes:
    // four texts, then four titles. Double quotes inside a value become single ones, as they would
    // otherwise end it, and the replace turns the two UTF-8 bytes of ä into the one byte stored in
    // the file.
    EXPECT_EQ(läs_fil("notes.txt"), crlf({"\"Rad 1", "Rad 2\"", "\"Säg 'hej'\"", "\"\"", "\"Fyra\"", "\"Sida 1\"",
                                          "\"Att 'se'\"", "\"Sida 3\"", "\"Sida 4\""})
                                        .replace("\xC3\xA4", "\xE4"));
    Anteckningar läst;
    ASSERT_TRUE(anteckningar::läs(fil, läst));
    EXPECT_EQ(läst.texter[0], QStringLiteral("Rad 1\r\nRad 2"));
    EXPECT_EQ(läst.texter[1], QStringLiteral("Säg 'hej'"));
    EXPECT_EQ(läst.titlar[1], QStringLiteral("Att 'se'"));

    // Four texts without titles keep the page names; fewer than four values
    // read nothing.
    skriv_fil("notes.txt", crlf({"\"a\"", "\"b\"", "\"c\"", "\"d\"", "\"Egen\""}));
    Anteckningar kort;
    ASSERT_TRUE(anteckningar::läs(fil, kort));
    EXPECT_EQ(kort.titlar, (std::array<QString, 4>{"Egen", "Sida 2", "Sida 3", "Sida 4"}));
    skriv_fil("notes.txt", crlf({"\"a\"", "\"b\"", "\"c\""}));
    // Starts as a copy with a title of its own, so a failed read that reset its target would show
    // up in the comparison below.
    Anteckningar orörd = kort;
    EXPECT_FALSE(anteckningar::läs(fil, orörd));
    EXPECT_EQ(orörd, kort);
    EXPECT_FALSE(anteckningar::läs(sökväg("saknas.txt"), orörd));
}

TEST_F(SkalfilTest, TipsfilOchStegning)
{
    // Blank lines and the stray carriage return before "Tre" must vanish. The entry "---" takes
    // index 0, so tip number 1 is found at index 1.
    skriv_fil("tips.ini", "Ett\r\n\r\nTv\xE5\r\n\r\n\rTre");
    const QStringList tips = dagenstips::läs_tips(dagenstips::tipsfil());
    EXPECT_EQ(tips, (QStringList{"---", "Ett", "Två", "Tre"}));
    EXPECT_EQ(dagenstips::läs_tips(sökväg("saknas.ini")), QStringList{"---"});

    struct Steg { int nr, antal, nästa, föregående; };
    // Stepping wraps at both ends: after 3 of 3 comes 1, before 1 of 3 comes 3. With no tips at
    // all the results are 1 and 0.
    const Steg steg[] = {{1, 3, 2, 3}, {2, 3, 3, 1}, {3, 3, 1, 2}, {1, 1, 1, 1}, {1, 0, 1, 0}};
    for (const Steg& s : steg) {
        EXPECT_EQ(dagenstips::nästa(s.nr, s.antal), s.nästa) << s.nr << "/" << s.antal;
        EXPECT_EQ(dagenstips::föregående(s.nr, s.antal), s.föregående) << s.nr << "/" << s.antal;
    }
    EXPECT_EQ(dagenstips::slumpa(3, 0.0), 1);
    // A fraction from 0 up to but not including 1 is spread over the tips: 3 * 0.5 is 1.5, which
    // lands on tip 2.
    EXPECT_EQ(dagenstips::slumpa(3, 0.5), 2);
    EXPECT_EQ(dagenstips::slumpa(3, 0.9999999999), 3);
    EXPECT_EQ(dagenstips::slumpa(0, 0.7), 1);
}

TEST(Versionskontroll, VersionerJämförsSomTal)
{
    struct Fall { const char* publicerad; bool nyare; const char* visas; };
    // Against the running 6.1.0 ("610").
    const Fall fall[] = {
        {"611", true, "Nyaste version: 6.11"},
        {"610", false, "Nyaste version: 6.10 (du har den senaste versionen)"},
        {"601", false, "Nyaste version: 6.01 (du har den senaste versionen)"},
        {"1000", true, "Nyaste version: 10.00"},
        {"0611", true, "Nyaste version: 06.11"},
        {"7", false, "Nyaste version: 7.7 (du har den senaste versionen)"},
        {"99999999999999999999", true, "Nyaste version: 999999999999999999.99"},
    };
    for (const Fall& f : fall) {
        const QString v = QString::fromUtf8(f.publicerad);
        const bool nyare = versionskontroll::är_nyare(v, QStringLiteral("610"));
        EXPECT_EQ(nyare, f.nyare) << f.publicerad;
        EXPECT_EQ(versionskontroll::resultattext(v, nyare), QString::fromUtf8(f.visas)) << f.publicerad;
    }

    struct Text { const char* text; const char* värde; int fel; };
    const Text texter[] = {
        {"611", "611", 0},       {"611\r\n", "611", 0},       {" \"611\" , 2007-03-01\r\nx", "611", 0},
        {"", "", 62},            {"\r\n611", "", 62},
        {"6.11", "", 13},        {"<html>", "", 13},          {"61 1", "", 13},
    };
    for (const Text& t : texter) {
        // A row with error 0 must return its value; for the others, a return without an exception
        // fails on the second check.
        try {
            EXPECT_EQ(versionskontroll::läs_värde(QString::fromUtf8(t.text)), QString::fromUtf8(t.värde)) << t.text;
            EXPECT_EQ(t.fel, 0) << t.text;
        } catch (const Fel& e) {
            EXPECT_EQ(e.nummer, t.fel) << t.text;
        }
    }

    EXPECT_EQ(programversion::versionstext(6, 1, 0), QStringLiteral("610"));
    EXPECT_EQ(versionskontroll::aktuell_text(6, 1, 0), QStringLiteral("Aktuell version: 6.10"));
    EXPECT_EQ(programversion::om_text(6, 1, 0, QStringLiteral("2007-02-24")),
              QStringLiteral("\nVersion: 6.10\nDatum: 2007-02-24"));
    EXPECT_EQ(programversion::visad_version(6, 0, 12), QStringLiteral("6.012"));
    EXPECT_EQ(versionskontroll::versionsfil_adress(QStringLiteral("http://127.0.0.1:8080")),
              QStringLiteral("http://127.0.0.1:8080/program/kinovalvet_version.txt"));
}
