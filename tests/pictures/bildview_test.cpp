/*
 * Checks that a settings struct survives being stored as text, one value per line. One test writes
 * a filled struct, compares the raw lines and reads them back; the other overwrites the same file
 * with hand-made contents and reads it after each change. The reader returns an optional, empty
 * when a file is refused.
 */
#include "pictures/bildview.h"

#include "testmiljo.h"

using namespace bilder;

class Bildviewfil : public Testmiljo {
protected:
    QString fil() const { return sökväg("Filmer/Standard/bildview.ini"); }
};

TEST_F(Bildviewfil, SparaOchLäsTillbaka)
{
    Bildview b;
    b.maximerad = true;
    b.höjd = 6225;
    b.bredd = 8820;
    b.topp = -15;
    b.vänster = 300;
    b.tumhöjd = QStringLiteral("120");
    b.tumbredd = QStringLiteral("abc");  // written as typed, unchecked
    b.klickmeny = 1;
    b.bild1 = 0;
    b.bild2 = 1;
    b.bild3 = 1;
    b.linje = 1;
    skriv_fil("Filmer/Standard/.keep", "");
    skriv_bildview(fil(), b);
    // The order of the lines is the format: height before width, top before left, the two texts
    // sixth and seventh, linje last.
    EXPECT_EQ(läs_fil("Filmer/Standard/bildview.ini"),
              crlf({"True", "6225", "8820", "-15", "300", "120", "abc", "1", "0", "1", "1", "1"}));
    // An empty optional never equals b, so this also proves the file was accepted.
    EXPECT_EQ(läs_bildview(fil()), b);
}

TEST_F(Bildviewfil, KortaOchFelaktigaFiler)
{
    // Eleven lines: read in full, the line setting left as it is.
    skriv_fil("Filmer/Standard/bildview.ini", crlf({"False", "1", "2", "3", "4", "90", "91", "0", "1", "0", "1"}));
    const auto elva = läs_bildview(fil());
    ASSERT_TRUE(elva.has_value());
    EXPECT_FALSE(elva->linje.has_value());
    EXPECT_EQ(elva->tumhöjd, "90");
    EXPECT_EQ(elva->bild3, 1);
    // Blanks around numbers are read.
    skriv_fil("Filmer/Standard/bildview.ini", crlf({" true ", " 1 ", "2", "3", "4", "90", "91", "0", "1", "0", "1", " 0"}));
    EXPECT_EQ(läs_bildview(fil()).value_or(Bildview{}).höjd, 1);
    // Ten lines, a value of the wrong kind, or no file: nothing at all.
    skriv_fil("Filmer/Standard/bildview.ini", crlf({"False", "1", "2", "3", "4", "90", "91", "0", "1", "0"}));
    EXPECT_FALSE(läs_bildview(fil()).has_value());
    skriv_fil("Filmer/Standard/bildview.ini", crlf({"Kanske", "1", "2", "3", "4", "90", "91", "0", "1", "0", "1"}));
    EXPECT_FALSE(läs_bildview(fil()).has_value());
    // The ninth line is bild1: 7 is a number, but neither 0 nor 1.
    skriv_fil("Filmer/Standard/bildview.ini", crlf({"False", "1", "2", "3", "4", "90", "91", "0", "7", "0", "1"}));
    EXPECT_FALSE(läs_bildview(fil()).has_value());
    EXPECT_FALSE(läs_bildview(sökväg("Filmer/Annan/bildview.ini")).has_value());
}
