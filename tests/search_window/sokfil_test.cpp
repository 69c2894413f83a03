/*
 * Checks saved searches: their file format, the names they may have and the folder they are kept
 * in. A file holds one value per line with a version marker first, and a value is known only by
 * its line position, so the order in which skriv writes must match the order in which läs reads.
 * läs returns what it got together with a count and a possible error, which lets a damaged file
 * still give its first values. förbered_mapp moves files lying in the program folder into Search/,
 * and namn then lists that folder.
 */
#include "search_window/sokfil.h"
#include "testmiljo.h"

#include <QDir>
#include <QFileInfo>

using namespace sökfil;

class Sokfil : public Testmiljo {};

namespace {

// The from and to dates are not set here, so the 1999-01-01 and 2000-01-01 in the expected bytes
// are the defaults of Sökfil. The search text carries double quotes to exercise their replacement.
Sökfil exempel()
{
    Sökfil s;
    s.tidvärde = QStringLiteral("90");
    s.söktext = QStringLiteral("Sjätte \"dagen\"");
    s.listvärde = QStringLiteral("Västern");
    s.combobetyg = -1;
    s.sökfältskod = 5;
    s.combosökegenskap = 2;
    s.combofilmlista = QStringLiteral("Standard");
    s.chklp = 1;
    s.chkallafilmlistor = 0;
    s.chkallaförekomster = 1;
    s.combo2format = QStringLiteral("--Filmformat--");
    s.combo2bildformat = QStringLiteral("--Bildformat--");
    s.combo2ljud = QStringLiteral("Stereo");
    s.combo2hastighet = 2;
    s.combo2kategori = QStringLiteral("--Kategori--");
    s.combo2subkategori = QStringLiteral("--Sub-kategori--");
    s.combo2studio = QStringLiteral("--Studio--");
    s.combo2land = QStringLiteral("Sverige");
    s.combo2nyckelord = QStringLiteral("--Nyckelord--");
    s.combo2videokvalitet = QStringLiteral("--Videokvalitet--");
    s.combo2åldersgräns = QStringLiteral("--Åldersgräns--");
    s.combo2färgfilm = QStringLiteral("--Färg--");
    return s;
}

} // namespace

TEST_F(Sokfil, FilensBytesOchLäsningTillbaka)
{
    skriv(sökfil::sökväg(QStringLiteral("Västern")), exempel());
    // Windows-1252, CR LF, texts quoted and numbers bare; the double quote of
    // the search text is stored as an apostrophe.
    const QByteArray väntat = crlf({"\"5.11\"", "\"90\"", "\"1999-01-01\"", "\"2000-01-01\"", "\"Sj\xe4tte 'dagen'\"",
                                    "\"V\xe4stern\"", "-1", "5", "2", "\"Standard\"", "1", "0", "1",
                                    "\"--Filmformat--\"", "\"--Bildformat--\"", "\"Stereo\"", "2", "\"--Kategori--\"",
                                    "\"--Sub-kategori--\"", "\"--Studio--\"", "\"Sverige\"", "\"--Nyckelord--\"",
                                    "\"--Videokvalitet--\"", "\"--\xc5ldersgr\xe4ns--\"", "\"--F\xe4rg--\""});
    EXPECT_EQ(läs_fil(QStringLiteral("Search/Västern.search")), väntat);

    const Läsning l = läs(sökfil::sökväg(QStringLiteral("Västern")));
    EXPECT_FALSE(l.äldre_version);
    EXPECT_FALSE(l.fel.has_value());
    EXPECT_EQ(l.lästa, k_antal_värden);
    // The replacement of double quotes is not undone on reading, so the search text is the one
    // field that differs from what was saved.
    Sökfil förväntad = exempel();
    förväntad.söktext = QStringLiteral("Sjätte 'dagen'");
    EXPECT_EQ(l.fil, förväntad);
}

TEST_F(Sokfil, ÄldreVersionerOch510)
{
    // Any marker but "5.11" and "5.10" is an older version: nothing is applied.
    for (const char* märke : {"\"5.00\"", "\"4.0\"", "\"\"", "\"5.12\""}) {
        skriv_fil(QStringLiteral("Search/Gammal.search"), crlf({märke, "\"90\""}));
        const Läsning l = läs(sökfil::sökväg(QStringLiteral("Gammal")));
        EXPECT_TRUE(l.äldre_version) << märke;
        // The count stays 0 although the marker itself was looked at, and the "90" after it is not
        // taken over.
        EXPECT_EQ(l.lästa, 0) << märke;
    }

    // "5.10" lacks the picker text and the rating: its values 6 to 23 are
    // values 8 to 25 of the current files.
    skriv_fil(QStringLiteral("Search/Tio.search"),
              crlf({"\"5.10\"", "\"30\"", "\"2001-01-01\"", "\"2002-01-01\"", "\"alien\"", "0", "3", "\"Standard\"",
                    "0", "1", "0", "\"a\"", "\"b\"", "\"c\"", "1", "\"d\"", "\"e\"", "\"f\"", "\"g\"", "\"h\"", "\"i\"",
                    "\"j\"", "\"k\""}));
    const Läsning l = läs(sökfil::sökväg(QStringLiteral("Tio")));
    EXPECT_FALSE(l.äldre_version);
    EXPECT_FALSE(l.fel.has_value());
    EXPECT_EQ(l.version, QStringLiteral("5.10"));
    EXPECT_EQ(l.lästa, k_antal_värden);
    EXPECT_EQ(l.fil.söktext, "alien");
    EXPECT_EQ(l.fil.listvärde, "");
    EXPECT_EQ(l.fil.sökfältskod, 0);
    EXPECT_EQ(l.fil.combosökegenskap, 3);
    EXPECT_EQ(l.fil.chkallafilmlistor, 1);
    EXPECT_EQ(l.fil.combo2format, "a");
    EXPECT_EQ(l.fil.combo2hastighet, 1);
    EXPECT_EQ(l.fil.combo2färgfilm, "k");
}

TEST_F(Sokfil, FilSomTarSlutTidigt)
{
    // The values before the end count; the rest keep their defaults.
    skriv_fil(QStringLiteral("Search/Kort.search"), crlf({"\"5.11\"", "\"45\"", "\"2001-01-01\""}));
    Läsning l = läs(sökfil::sökväg(QStringLiteral("Kort")));
    ASSERT_TRUE(l.fel.has_value());
    EXPECT_EQ(l.fel->nummer, Fel::EfterFilslut);
    // The marker counts as a value, so three lines give 3: marker, time and from-date. The to-date
    // below is the default.
    EXPECT_EQ(l.lästa, 3);
    EXPECT_EQ(l.fil.tidvärde, "45");
    EXPECT_EQ(l.fil.från_datum, "2001-01-01");
    EXPECT_EQ(l.fil.till_datum, "2000-01-01");

    // A number where a number belongs, and text where it does not.
    skriv_fil(QStringLiteral("Search/Fel.search"),
              crlf({"\"5.11\"", "\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\"", "\"sex\""}));
    l = läs(sökfil::sökväg(QStringLiteral("Fel")));
    ASSERT_TRUE(l.fel.has_value());
    EXPECT_EQ(l.lästa, 6);
    // A file that is absent throws, unlike a short or malformed one, which is reported in fel; a
    // caller has to handle both ways.
    EXPECT_THROW(läs(sökfil::sökväg(QStringLiteral("Saknas"))), Fel);
}

TEST_F(Sokfil, NamnÄrEttFilnamn)
{
    struct Fall {
        const char* namn;
        bool godtas;
    };
    const Fall fall[] = {
        {"Västern", true}, {"   ", true},     {"Del 1..3", true},   {"..", false},
        {".dold", false},  {"a/b", false},    {"../ut", false},     {"a\\b", false},
        {"tab\there", false}, {"ny\nrad", false},
    };
    for (const Fall& f : fall) {
        const QString fel = namnfel(QString::fromUtf8(f.namn));
        // An empty text means the name is accepted. Dots are refused only at the start, so "Del
        // 1..3" passes while ".." does not, and a name of blanks alone is allowed.
        EXPECT_EQ(fel.isEmpty(), f.godtas) << f.namn;
        if (!f.godtas) {
            EXPECT_EQ(fel, QStringLiteral("Namnet kan inte användas för en sparad sökning! Det blir ett filnamn och får "
                                          "därför inte innehålla / eller \\, inte börja med en punkt och inte "
                                          "innehålla styrtecken."))
                << f.namn;
        }
    }
    // With ".search" at most 255 bytes.
    EXPECT_EQ(namnfel(QString(248, u'x')), QString());
    const QString för_långt = QStringLiteral("Namnet är för långt för en sparad sökning! Välj ett kortare namn.");
    EXPECT_EQ(namnfel(QString(249, u'x')), för_långt);
    EXPECT_EQ(namnfel(QString(125, u'ä')), för_långt);
}

TEST_F(Sokfil, MappenFörberedsOchListas)
{
    EXPECT_TRUE(namn().isEmpty());
    skriv_fil(QStringLiteral("Borta.search"), crlf({"\"5.11\""}));
    skriv_fil(QStringLiteral("Dubbel.search"), crlf({"\"ny\""}));
    skriv_fil(QStringLiteral("Search/Dubbel.search"), crlf({"\"gammal\""}));
    skriv_fil(QStringLiteral("Search/alfa.search"), crlf({"\"5.11\""}));
    skriv_fil(QStringLiteral("Search/annat.txt"), "x");
    förbered_mapp();
    EXPECT_FALSE(QFileInfo::exists(sökväg(QStringLiteral("Borta.search"))));
    EXPECT_TRUE(QFileInfo::exists(mapp() + QStringLiteral("Borta.search")));
    // A name that is taken in the folder stays where it was, and the folder's
    // file is not replaced.
    EXPECT_TRUE(QFileInfo::exists(sökväg(QStringLiteral("Dubbel.search"))));
    EXPECT_EQ(läs_fil(QStringLiteral("Search/Dubbel.search")), crlf({"\"gammal\""}));
    // Names come without their suffix and sorted regardless of case; by plain character codes
    // "alfa" would come last. annat.txt is left out because of its other suffix.
    EXPECT_EQ(namn(), QStringList({"alfa", "Borta", "Dubbel"}));
}
