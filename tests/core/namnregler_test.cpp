/*
 * Runs tables of names and texts through the functions of namnregler and compares each answer with
 * the exact words or index expected. namnfel gives an empty string for a name it accepts and
 * otherwise the message for that kind of name. The first two tests cover which characters and
 * lengths each kind refuses. The later ones cover the helpers: en_rad, which folds a text onto one
 * line, tecknets_namn, which words a character for a message, and the checks of what a settings
 * file can hold. The tests share only the constant arrays of kinds and labels, so they can run in
 * any order.
 */
#include "core/namnregler.h"

#include <gtest/gtest.h>

#include <array>

using namespace namnregler;

namespace {

// The order matters: the first test pairs these by index with the labels below and with the array
// väntat, so a kind added or moved here must be so in both.
constexpr std::array k_slag = {Namnslag::Filmlista, Namnslag::Personlista, Namnslag::Person, Namnslag::Sökning,
                               Namnslag::Kolumnval, Namnslag::Bild};
const char* const k_slagnamn[] = {"filmlista", "personlista", "person", "sökning", "kolumnval", "bild"};

} // namespace

// Every kind of name against the same names: what each kind refuses, and with
// which words, side by side.
TEST(Namnregler, VarjeSlagMotSammaNamn)
{
    // Null, but QString compares it equal to any empty string, so it stands for an accepted name.
    const QString ok;
    struct Fall {
        QString namn;
        QString filmlista, person, sökning, kolumnval, bild;  // the person's rule is the person list's
    };
    const QString punkt_person = k_person_punkt;
    // Rows differ in one trait at a time. Dots inside "Del 1..3" pass for a list, while a leading
    // dot as in ".hemlig.jpg" is refused there but passes for a picture. A CR LF is reported as
    // one line break, and "a:b?.ico" names the colon, the first sign in it that a person's name
    // cannot have.
    const Fall fall[] = {
        {"Västern", ok, ok, ok, ok, k_bild_inget_efternamn},
        {"bild.JPG", ok, ok, ok, ok, ok},
        {"", k_filmlista_tomt, k_person_tomt, ok, ok, k_bild_inget_efternamn},
        {"   ", ok, k_person_tomt, ok, ok, k_bild_inget_efternamn},
        {"Del 1..3", ok, ok, ok, ok, k_bild_kan_inte_använda + "Del 1..3"},
        {"a/b.jpg", k_filmlista_ogiltigt, "/ är ett otillåtet tecken.", k_sökning_ogiltigt, ok,
         k_bild_ogiltigt_filnamn},
        {"a\\b.gif", k_filmlista_ogiltigt, "\\ är ett otillåtet tecken.", k_sökning_ogiltigt, ok,
         k_bild_ogiltigt_filnamn},
        {"..", k_filmlista_ogiltigt, punkt_person, k_sökning_ogiltigt, ok, k_bild_ogiltigt_filnamn},
        {".hemlig.jpg", k_filmlista_ogiltigt, punkt_person, k_sökning_ogiltigt, ok, ok},
        {"Rad1\nRad2.jpg", k_filmlista_ogiltigt, "En radbrytning är ett otillåtet tecken.", k_sökning_ogiltigt,
         k_kolumnval_styrtecken, k_bild_ogiltigt_filnamn},
        {"Rad1\r\nRad2.jpg", k_filmlista_ogiltigt, "En radbrytning är ett otillåtet tecken.", k_sökning_ogiltigt,
         k_kolumnval_styrtecken, k_bild_ogiltigt_filnamn},
        {"Rad1\u2028Rad2.jpg", k_filmlista_ogiltigt, "En radbrytning är ett otillåtet tecken.", k_sökning_ogiltigt,
         k_kolumnval_styrtecken, k_bild_ogiltigt_filnamn},
        {"Tab\t.jpg", k_filmlista_ogiltigt, "En tabb är ett otillåtet tecken.", k_sökning_ogiltigt,
         k_kolumnval_styrtecken, k_bild_ogiltigt_filnamn},
        {"Ring\a.jpg", k_filmlista_ogiltigt, "Tecknet med koden 7 är ett otillåtet tecken.", k_sökning_ogiltigt,
         k_kolumnval_styrtecken, k_bild_ogiltigt_filnamn},
        {"a-b.bmp", ok, ok, ok, k_kolumnval_bindestreck, ok},
        {"Citat \"x\"; del.jpg", k_filmlista_citat, "\" är ett otillåtet tecken.", ok, ok, k_bild_ogiltigt_filnamn},
        {"Citat 'x'; del", ok, ok, ok, ok, k_bild_inget_efternamn},
        {"a:b?.ico", ok, ": är ett otillåtet tecken.", ok, ok, ok},
    };
    for (const Fall& f : fall) {
        // f.person stands twice because Personlista and Person are neighbours in k_slag and share
        // one rule.
        const std::array väntat = {f.filmlista, f.person, f.person, f.sökning, f.kolumnval, f.bild};
        for (size_t i = 0; i < k_slag.size(); ++i)
            EXPECT_EQ(namnfel(k_slag[i], f.namn), väntat[i]) << k_slagnamn[i] << ": " << f.namn.toStdString();
    }
}

// The longest name each kind takes: one file or folder name of 255 bytes as
// UTF-8 with what the program adds to it.
TEST(Namnregler, LängstaNamnet)
{
    // Pictures and column choices are checked after the loop, since neither fits the pattern of a
    // fixed ending and a message of its own for length.
    const struct {
        Namnslag slag;
        QString ändelse;  // what the file's name adds
        QString för_långt;
    } fall[] = {
        {Namnslag::Filmlista, "", k_filmlista_för_långt},
        {Namnslag::Person, ".skd", k_person_för_långt},
        {Namnslag::Personlista, ".skd", k_person_för_långt},
        {Namnslag::Sökning, ".search", k_sökning_för_långt},
    };
    for (const auto& f : fall) {
        // Room left for the name itself: 255 with no ending, 251 with ".skd", 248 with ".search".
        // The endings are ASCII, so their size in characters is their size in bytes. The last
        // check in the loop shows that bytes are counted: 251 / 2 + 1 = 126 letters ä make 252
        // bytes, one too many, though far fewer than 251 characters.
        const int plats = 255 - int(f.ändelse.size());
        EXPECT_EQ(namnfel(f.slag, QString(plats, u'x')), QString()) << plats;
        EXPECT_EQ(namnfel(f.slag, QString(plats + 1, u'x')), f.för_långt) << plats;
        // Two bytes a letter.
        EXPECT_EQ(namnfel(f.slag, QString(plats / 2 + 1, u'ä')), f.för_långt) << plats;
    }
    // A picture's name already holds its ending, so 251 + 4 = 255 bytes just fits and 252 + 4 =
    // 256 does not. The refusal is the general one for an invalid file name.
    EXPECT_EQ(namnfel(Namnslag::Bild, QString(251, u'x') + ".jpg"), QString());
    EXPECT_EQ(namnfel(Namnslag::Bild, QString(252, u'x') + ".jpg"), k_bild_ogiltigt_filnamn);
    EXPECT_EQ(namnfel(Namnslag::Kolumnval, QString(5000, u'x')), QString());
}

// Each line break becomes one space, with CR LF counted as a single break, so "\n\n" gives two
// spaces. Vertical tab, form feed, U+0085, U+2028 and U+2029 count as breaks too. A tab is kept,
// and the result is not trimmed: "\r\n" alone gives " ".
TEST(Namnregler, EnRad)
{
    const struct {
        QString in, ut;
    } fall[] = {
        {"Rad1 Rad2", "Rad1 Rad2"},       {"Rad1\nRad2", "Rad1 Rad2"},   {"Rad1\r\nRad2", "Rad1 Rad2"},
        {"Rad1\rRad2", "Rad1 Rad2"},      {"Rad1\n\nRad2", "Rad1  Rad2"}, {"\r\n", " "},
        {"a\u2028b\u2029c\u0085d", "a b c d"}, {"a\vb\fc", "a b c"},     {"Tab\tkvar", "Tab\tkvar"},
        {"", ""},
    };
    for (const auto& f : fall)
        EXPECT_EQ(en_rad(f.in), f.ut) << f.in.toStdString();
}

// A character as the messages name it: itself when it shows, else in words.
TEST(Namnregler, TecknetsNamn)
{
    const struct {
        // A bare UTF-16 unit, so that the table can hold half a surrogate pair such as 0xD800.
        // Codes in the words are decimal: 0xA0 gives 160, and is not called a blanksteg although
        // it looks like one.
        char16_t tecken;
        const char* namn;
    } fall[] = {
        {u'?', "?"},       {u'"', "\""},      {u'ä', "ä"},      {u'\n', "en radbrytning"}, {u'\r', "en radbrytning"},
        {0x2028, "en radbrytning"}, {u'\t', "en tabb"}, {u' ', "ett blanksteg"}, {0x07, "tecknet med koden 7"},
        {0xA0, "tecknet med koden 160"}, {0x200B, "tecknet med koden 8203"}, {0xD800, "tecknet med koden 55296"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(tecknets_namn(QChar(f.tecken)), QString::fromUtf8(f.namn)) << int(f.tecken);
}

// What a settings file of each form cannot hold as it is, and where it stands:
// a record's quoted text and a line of a line file.
TEST(Namnregler, VadEnInställningsfilKanHålla)
{
    const struct {
        QString text;
        // Index of the first character that the form cannot hold, counted from 0 in UTF-16 units,
        // or -1 when all of the text fits. In /hem/ny"mapp/ the quote is at 7 for a record, while
        // a line file takes it. Line breaks and a lone surrogate, which has no UTF-8 form, stop
        // both.
        qsizetype post, rad;
    } fall[] = {
        {"/hem/bilder/", -1, -1},
        {"/hem/ny\"mapp/", 7, -1},
        {"/hem/ny'mapp/", -1, -1},
        {"/hem/a\nb/", 6, 6},
        {"/hem/a\r\nb/", 6, 6},
        {"/hem/a\rb/", 6, 6},
        {"/hem/a\tb/", -1, -1},
        {"Åäö € \u4e2d", -1, -1},
        {QString("x") + QChar(0xD800) + "y", 1, 1},
        {QString(QChar(0xFEFF)) + "bom", -1, -1},  // the text module keeps a leading byte-order mark
        {"", -1, -1},
    };
    for (const auto& f : fall) {
        EXPECT_EQ(ej_lagringsbart(f.text, Lagring::Post), f.post) << f.text.toStdString();
        EXPECT_EQ(ej_lagringsbart(f.text, Lagring::Rad), f.rad) << f.text.toStdString();
    }
    // With no form given, the record's stricter rule applies, so the quote is refused. A sign that
    // shows gets "tecknet" before it in the message, while a line break is named by words alone.
    EXPECT_EQ(lagringsfel("Sökvägen", "/hem/ny\"mapp/"),
              QStringLiteral("Sökvägen ''/hem/ny\"mapp/'' kan inte sparas i inställningarna, som inte kan hålla tecknet \"."));
    EXPECT_EQ(lagringsfel("Filmlistan", "Två\nrader", Lagring::Rad),
              QStringLiteral("Filmlistan ''Två\nrader'' kan inte sparas i inställningarna, som inte kan hålla en radbrytning."));
    EXPECT_EQ(lagringsfel("Sökvägen", "/hem/bilder/"), QString());
}

// Texts that look like something else in a file, such as a number, #TRUE#, a comma or outer
// blanks, can still be saved as text. Of the signs tried here only the double quote is refused,
// even when it is the whole text.
TEST(Namnregler, TextSomEnInställningKanSpara)
{
    for (const QString& t : {QString("Standard"), QString("Citat 'x'; del"), QString("  blanka  "),
                            QString("Åäö € \u4e2d"), QString("a,b"), QString("#TRUE#"), QString("12")})
        EXPECT_TRUE(lagras_i_inställning(t)) << t.toStdString();
    EXPECT_FALSE(lagras_i_inställning("Citat \"x\"; del"));
    EXPECT_FALSE(lagras_i_inställning("\""));
}
