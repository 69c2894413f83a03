/*
 * Checks how a volume record is turned into list rows. The functions for single cells come first,
 * then whole rows in simple and detailed mode, selection lines and the bound on cell length, and
 * last the separate path used after a save. Most tests fill a record in memory with volym() and
 * pass it through rader(), which calls bygg_listrader(). The path after a save has its own rules
 * for free time, playing time and titles, so the same record can give different texts on the two
 * paths.
 */
#include "listview/listrader.h"
#include "testmiljo.h"

using namespace listview;

namespace {

// The record is cleared before it is filled. Empty titles count as films too, so {"", ""} gives a
// film count of 2. The titles must not outnumber the places in v.film. The free time of 30 on a
// tape of 240 is what shows up as "30" in the rows below.
volympost volym(std::initializer_list<const char*> titlar)
{
    volympost v;
    Module1::töm_volympost(v);
    v.versionsmärke = k_volymmärke;
    v.filmantal = qint16(titlar.size());
    v.bandtid = QStringLiteral("240");
    v.ledigtid = QStringLiteral("30");
    int j = 0;
    for (const char* t : titlar)
        v.film[j++].filmtitel = QString::fromUtf8(t);
    return v;
}

// Mode 1: one row of 7 columns for the whole volume, with the titles joined in column 3.
Radinställningar enkel()
{
    Radinställningar r;
    r.listläge = 1;
    return r;
}

// Mode 2: one row of 28 columns for each flagged film, unless an own title stands for the volume.
Radinställningar detaljerad()
{
    Radinställningar r;
    r.listläge = 2;
    return r;
}

std::vector<Listrad> rader(const volympost& v, const Radinställningar& r, const QString& nr = QStringLiteral("7"),
                           Filmflaggor f = Filmflaggor{})
{
    // All flags zero is taken to mean every film, so a call that names no flags gets the whole
    // volume.
    if (f == Filmflaggor{})
        f = alla_filmer(v);
    std::vector<Listrad> ut;
    // The locale is fixed so that averages are written with a comma, "4,5", whatever the machine
    // is set to.
    bygg_listrader(v, nr, f, r, ut, QLocale(QLocale::Swedish, QLocale::Sweden));
    return ut;
}

} // namespace

TEST(Listrader, Speltider)
{
    struct Fall { const char* lagrad; bool minuter; const char* visas; };
    // Without the minutes format a positive number is split into hours and minutes and its
    // fraction dropped: 90 gives 1:30 and 59.99 gives 0:59. Zero gives an empty cell, while "abc"
    // and "-5" pass through as stored.
    const Fall fall[] = {
        {"0", false, ""},       {"59", false, "0:59"}, {"120", false, "2:00"}, {"45", false, "0:45"},
        {"90", false, "1:30"},  {"600", false, "10:00"}, {"1500", false, "25:00"},
        {"0.2", false, ""},     // 12 seconds: both parts 0
        {"59.99", false, "0:59"},
        {"", false, ""},        {"abc", false, "abc"}, {"-5", false, "-5"},
        {"0", true, "0"},       {"59", true, "59"},    {"120", true, "120"},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(speltidstext(QString::fromUtf8(f.lagrad), f.minuter), QString::fromUtf8(f.visas))
            << f.lagrad << " minuter=" << f.minuter;
}

TEST(Listrader, LedigTid)
{
    struct Fall { const char* ledig; const char* band; int köp; bool ignorera; bool minuter; const char* visas; };
    // "---" means that there is no free time to show. The tape length is checked as well as the
    // free time itself, and the number in front of "45 min" is enough for 0:45.
    const Fall fall[] = {
        {"30", "180", 0, false, true, "30"},
        {"30", "0", 0, false, true, "---"},      // tape of length 0
        {"30", "abc", 0, false, true, "---"},    // tape length no number
        {"0", "180", 0, false, true, "---"},     // full tape
        {"-5", "180", 0, false, false, "---"},   // overfull, both formats
        {"", "180", 0, false, true, "---"},
        {"30", "180", 1, true, true, "---"},     // bought volume, by setting
        {"30", "180", 1, false, true, "30"},
        {"90", "180", 0, false, false, "1:30"},
        {"1", "180", 0, false, false, "0:01"},
        {"0.4", "180", 0, false, false, "0.4"},  // rounds to 0: left as stored
        {"45 min", "180", 0, false, false, "0:45"},
    };
    for (const Fall& f : fall) {
        volympost v = volym({"X"});
        v.ledigtid = QString::fromUtf8(f.ledig);
        v.bandtid = QString::fromUtf8(f.band);
        // Being bought hides the free time just when ignorera_ledig_tid is set as well; without
        // the setting the same volume shows "30".
        v.köpfilm = Värde::tal(f.köp);
        Radinställningar r;
        r.ignorera_ledig_tid = f.ignorera;
        r.tidformat_min = f.minuter;
        EXPECT_EQ(fritidstext(v, r), QString::fromUtf8(f.visas)) << f.ledig << "/" << f.band;
    }
}

TEST(Listrader, BetygIOrdOchSiffror)
{
    struct Fall { int betyg; const char* ord; const char* siffra; };
    // -1 means not rated and leaves the cell empty. 0 is a rating of its own, "Usel" in words and
    // "-" in figures.
    const Fall fall[] = {
        {-1, "", ""}, {0, "Usel", "-"}, {1, "Dålig", "1"}, {2, "Godkänd", "2"},
        {3, "Bra", "3"}, {4, "Mycket bra", "4"}, {5, "Mästerverk", "5"},
    };
    for (const Fall& f : fall) {
        EXPECT_EQ(betygstext(f.betyg, false), QString::fromUtf8(f.ord));
        EXPECT_EQ(betygstext(f.betyg, true), QString::fromUtf8(f.siffra));
    }
}

TEST(Listrader, HastighetOchVolymnummer)
{
    EXPECT_EQ(hastighetstext(1), "LP");
    EXPECT_EQ(hastighetstext(0), "SP");
    EXPECT_EQ(hastighetstext(-1), "");
    // Numbers are filled out with zeros to four digits; text that is no number is left alone.
    EXPECT_EQ(volymnummer_formaterat("7"), "0007");
    EXPECT_EQ(volymnummer_formaterat("123"), "0123");
    EXPECT_EQ(volymnummer_formaterat("0042"), "0042");
    EXPECT_EQ(volymnummer_formaterat("abc"), "abc");
}

TEST(Listrader, ArtikelFlyttas)
{
    struct Fall { const char* titel; const char* visas; };
    // The article must be a whole word, so "Theo" and "Anna" stay, and "An" is not moved at all.
    // The article keeps the case it was typed in: "the end" becomes "end, the".
    const Fall fall[] = {
        {"The Quiet Lake", "Quiet Lake, The"}, {"A Perfect World", "Perfect World, A"},
        {"the end", "end, the"},               {"THE END", "END, THE"},
        {"Anna", "Anna"},                      {"Theo", "Theo"},
        {"An Island", "An Island"},            {"", ""},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(flytta_artikel(QString::fromUtf8(f.titel)), QString::fromUtf8(f.visas));

    // Applied to titles, original titles and the own title only with the setting.
    volympost v = volym({"The Matrix"});
    v.film[0].orginaltitel = QStringLiteral("A Matrix");
    Radinställningar r = detaljerad();
    EXPECT_EQ(rader(v, r)[0].kolumntext(3), "The Matrix");
    r.the_a = true;
    EXPECT_EQ(rader(v, r)[0].kolumntext(3), "Matrix, The");
    // The original title takes the place of the title, and the article is moved in it in the same
    // way.
    r.använd_originaltitel = true;
    EXPECT_EQ(rader(v, r)[0].kolumntext(3), "Matrix, A");
    v.egen_titel = QStringLiteral("The Box");
    // In simple mode the own title takes column 3 without any further setting.
    Radinställningar e = enkel();
    e.the_a = true;
    EXPECT_EQ(rader(v, e)[0].kolumntext(3), "Box, The");
}

TEST(Listrader, Medelbetyg)
{
    struct Fall { std::vector<int> betyg; const char* sv; const char* c; };
    // The sum of the ratings is divided by the film count, with at most two decimals and no
    // trailing zeros. For 4, 5 and -1 the unrated film adds nothing to the sum: 9 / 3 = 3. For 3,
    // 3 and 2 it is 8 / 3 = 2.67.
    const std::vector<Fall> fall = {
        {{4, 5, -1}, "3", "3"},            // unrated films count in the divisor
        {{3, 4}, "3,5", "3.5"},
        {{3, 3, 2}, "2,67", "2.67"},
        {{-1, -1}, "0", "0"},
        {{0, 0}, "0", "0"},
        {{1, 0, 0, 0, 0, 0, 0, 0}, "0,12", "0.12"},  // 0.125: half to even
        {{3, 0, 0, 0, 0, 0, 0, 0}, "0,38", "0.38"},  // 0.375: half to even
        {{5}, "5", "5"},
    };
    for (const Fall& f : fall) {
        volympost v = volym({});
        // Set by hand because no titles were given, and the divisor is taken from here.
        v.filmantal = qint16(f.betyg.size());
        for (size_t j = 0; j < f.betyg.size(); ++j)
            v.film[j].betyg = qint16(f.betyg[j]);
        // The locale changes the decimal sign, not the rounding.
        EXPECT_EQ(medelbetyg(v, QLocale(QLocale::Swedish, QLocale::Sweden)), QString::fromUtf8(f.sv));
        EXPECT_EQ(medelbetyg(v, QLocale::c()), QString::fromUtf8(f.c));
    }
}

TEST(Listrader, TitelradMedFlaggadeFilmer)
{
    const volympost tre = volym({"Alien", "Aliens", "Alien 3"});
    struct Fall { Filmflaggor flaggor; const char* rad; };
    // Each film keeps its number on the volume even when others are left out. A missing first film
    // leaves "... " at the start, while one missing in the middle leaves no trace: flags 1, 0, 1
    // give "[1] Alien... [3] Alien 3".
    const Fall fall[] = {
        {alla_filmer(tre), "[1] Alien... [2] Aliens... [3] Alien 3"},
        {Filmflaggor{0, 1, 1}, "... [2] Aliens... [3] Alien 3"},
        {Filmflaggor{1, 0, 1}, "[1] Alien... [3] Alien 3"},
        {Filmflaggor{0, 0, 1}, "... [3] Alien 3"},
    };
    for (const Fall& f : fall) {
        const auto r = rader(tre, enkel(), QStringLiteral("1"), f.flaggor);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].kolumntext(3), QString::fromUtf8(f.rad));
    }
    // One film: its title alone.
    EXPECT_EQ(rader(volym({"Alien"}), enkel())[0].kolumntext(3), "Alien");
    // An empty title in the middle adds nothing.
    EXPECT_EQ(rader(volym({"Alien", "", "Alien 3"}), enkel())[0].kolumntext(3), "[1] Alien... [3] Alien 3");
    // Empty first title: no "[1] ".
    EXPECT_EQ(rader(volym({"", "Aliens"}), enkel())[0].kolumntext(3), "... [2] Aliens");
}

TEST(Listrader, VilkaRader)
{
    // All titles empty: no simple row, one detailed row per film.
    const volympost tomma = volym({"", ""});
    EXPECT_TRUE(rader(tomma, enkel()).empty());
    const auto d = rader(tomma, detaljerad());
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].kolumntext(3), "");
    // Column 25 holds the film's number on the volume, counted from 1. The row for a whole volume
    // has 0 there.
    EXPECT_EQ(d[1].kolumntext(25), "2");

    // An own title gives the simple row, and in detailed mode, by setting, one
    // row standing for the whole volume whatever the flags.
    volympost v = volym({"", ""});
    v.egen_titel = QStringLiteral("Samling");
    v.film[0].betyg = 4;
    v.film[1].betyg = 5;
    ASSERT_EQ(rader(v, enkel()).size(), 1u);
    EXPECT_EQ(rader(v, enkel())[0].kolumntext(3), "Samling");
    Radinställningar r = detaljerad();
    r.använd_egentitel = true;
    const auto egen = rader(v, r, QStringLiteral("12"), Filmflaggor{});
    ASSERT_EQ(egen.size(), 1u);
    EXPECT_EQ(egen[0].kolumntext(25), "0");
    EXPECT_EQ(egen[0].kolumntext(3), "Samling");
    // The volume row shows the average in the rating column: (4 + 5) / 2.
    EXPECT_EQ(egen[0].kolumntext(4), "4,5");
    EXPECT_EQ(egen[0].kolumntext(0), "0012");
    // Without the setting an own title has no say in detailed mode, and the two film rows are
    // back.
    r.använd_egentitel = false;
    EXPECT_EQ(rader(v, r).size(), 2u);
    Filmflaggor bara_andra{};
    bara_andra[1] = 1;
    ASSERT_EQ(rader(v, r, QStringLiteral("12"), bara_andra).size(), 1u);
    // The number is the film's place on the volume, not the row's place in the list: the single
    // row still says 2.
    EXPECT_EQ(rader(v, r, QStringLiteral("12"), bara_andra)[0].kolumntext(25), "2");
}

TEST(Listrader, KolumnerOchIkoner)
{
    volympost v = volym({"Alien", "Aliens"});
    v.arkivnr = QStringLiteral("A-7");
    v.filmformat = QStringLiteral("VHS");
    v.kostnad = QStringLiteral("99");
    // -1 is shown as "Ja" in the column for bought volumes.
    v.köpfilm = Värde::tal(-1);
    v.film[0].betyg = 0;
    v.film[0].kategori = QStringLiteral("Skräck");
    v.film[0].filmtid = QStringLiteral("117");
    v.film[0].hastighet = 1;
    // Only the second film gets a picture. That is enough for the picture icon on the simple row,
    // while in detailed mode the first film's row stays neutral.
    v.film[1].bildsökväg2 = QStringLiteral("alien.jpg");

    const auto e = rader(v, enkel());
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kolumner(), QStringList({"0007", "A-7", "", "[1] Alien... [2] Aliens", "30", "VHS", "Ja"}));
    EXPECT_EQ(e[0].ikon(), IkonBilder);

    const auto d = rader(v, detaljerad());
    ASSERT_EQ(d.size(), 2u);
    const QStringList k = d[0].kolumner();
    ASSERT_EQ(k.size(), 28);
    EXPECT_EQ(k[3], "Alien");
    // A rating of 0, shown in figures; in words it would be "Usel".
    EXPECT_EQ(k[4], "-");
    EXPECT_EQ(k[5], "Skräck");
    EXPECT_EQ(k[7], "30");
    EXPECT_EQ(k[8], "117");
    EXPECT_EQ(k[11], "LP");
    EXPECT_EQ(k[15], "VHS");
    EXPECT_EQ(k[16], "Ja");
    EXPECT_EQ(k[25], "1");
    EXPECT_EQ(k[27], "99");
    EXPECT_EQ(d[0].ikon(), IkonNeutral);  // its own pictures count, not the volume's
    EXPECT_EQ(d[1].ikon(), IkonBilder);

    // A lent volume: icon 3 on the detailed rows, not on the simple row.
    v.utlånad = -1;
    v.utlånad_till = QStringLiteral("Eva");
    v.utlånaddatum = QStringLiteral("2003-05-01");
    EXPECT_EQ(rader(v, detaljerad())[0].ikon(), IkonUtlanad);
    // The borrower and the date of lending share one cell.
    EXPECT_EQ(rader(v, detaljerad())[0].kolumntext(2), "Eva (2003-05-01)");
    EXPECT_EQ(rader(v, enkel())[0].ikon(), IkonBilder);

    // The search text: every column but the first, each after one blank.
    EXPECT_EQ(e[0].söktext().toString(), " A-7  [1] Alien... [2] Aliens 30 VHS Ja");
}

TEST(Listrader, Urvalsrader)
{
    const volympost v = volym({"A", "B", "C"});
    // A valid line is exactly 24 digits: four for the volume number and twenty flags. The lines
    // below break this one way at a time: a short number, too few flags, a letter in the number
    // and a letter among the flags.
    EXPECT_TRUE(giltig_urvalsrad("0012" + QString(20, u'9')));
    EXPECT_FALSE(giltig_urvalsrad("12" + QString(20, u'9')));
    EXPECT_FALSE(giltig_urvalsrad("0012" + QString(19, u'9')));
    EXPECT_FALSE(giltig_urvalsrad("00a2" + QString(20, u'0')));
    EXPECT_FALSE(giltig_urvalsrad("0012" + QString(19, u'0') + u'x'));
    EXPECT_EQ(filmflaggor_från_urval(v, "0012" + QString(20, u'9')), alla_filmer(v));
    const Filmflaggor f = filmflaggor_från_urval(v, QStringLiteral("0012") + "01100000000000000000");
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[2], 1);
    EXPECT_EQ(f[3], 0);  // beyond the film count
    // A line without flags selects no film, rather than all of them.
    EXPECT_EQ(filmflaggor_från_urval(v, QStringLiteral("0012")), Filmflaggor{});
}

TEST(Listrader, LångaVärdenKapasIRaden)
{
    // Far longer than a cell may be, so every column it goes into has to be cut.
    const QString lång(3 * 1024 * 1024, u'a');
    volympost v = volym({"x"});
    v.film[0].filmtitel = QStringLiteral("The ") + lång;
    v.film[0].kategori = lång;
    v.utlånad = -1;
    v.utlånad_till = lång;
    v.utlånaddatum = QStringLiteral("2024-01-01");
    v.kostnad = QStringLiteral("49");

    const auto d = rader(v, detaljerad());
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].kolumn(3), QStringView(v.film[0].filmtitel).left(k_max_celltecken));
    EXPECT_EQ(d[0].kolumn(5), QStringView(lång).left(k_max_celltecken));
    // The borrower alone fills the cell, so the date that would follow it is cut away.
    EXPECT_EQ(d[0].kolumn(2), QStringView(lång).left(k_max_celltecken));
    // The columns after a cut one are whole.
    EXPECT_EQ(d[0].kolumn(25), QStringLiteral("1"));
    EXPECT_EQ(d[0].kolumn(27), QStringLiteral("49"));

    // The article moves within what the cell keeps; twenty long titles joined in
    // simple mode give one cell of the same bound.
    Radinställningar r = detaljerad();
    // With the article moved to the end the cell begins with the long word and still has the full
    // permitted length.
    r.the_a = true;
    const auto flyttad = rader(v, r);
    EXPECT_EQ(flyttad[0].kolumn(3).size(), k_max_celltecken);
    EXPECT_TRUE(flyttad[0].kolumn(3).startsWith(QStringView(lång).left(100)));
    v.filmantal = k_max_filmer;
    for (auto& f : v.film)
        f.filmtitel = lång;
    r = enkel();
    r.the_a = true;
    // The "[1] " takes four characters of the cell, which leaves k_max_celltecken - 4 for the
    // first title and nothing for the other films.
    EXPECT_EQ(rader(v, r)[0].kolumn(3), QStringLiteral("[1] ") + lång.left(k_max_celltecken - 4));

    // A cut never splits a surrogate pair.
    const QString par = QString(k_max_celltecken - 1, u'b') + QString::fromUtf16(u"\U0001F3AC") + u'c';
    EXPECT_EQ(celltext(par), QStringView(par).left(k_max_celltecken - 1));
    EXPECT_EQ(celltext(u"kort"), u"kort");
}

TEST(Listrader, EfterSparande)
{
    Redigerarvärden e;
    // Looked up by rating: 0 gives "-" and 5 gives "5". An unrated film, -1, gets an empty cell.
    e.betygstexter = {"-", "1", "2", "3", "4", "5"};
    // Free time from the stored value alone.
    struct Fritid {
        const char* ledig;
        bool köpbox;
        bool ignorera;
        bool minuter;
        const char* visas;
    };
    // Differs from fritidstext(): a free time of 0 is shown as "0" or "0:00" instead of "---", and
    // the minutes format keeps the fraction of 132.5. Whether the volume is bought comes from the
    // argument, not from the record.
    const Fritid fritid[] = {
        {"0", false, false, true, "0"},   {"0", false, false, false, "0:00"}, {"-15", false, false, true, "---"},
        {"45", true, true, true, "---"},  {"45", true, false, true, "45"},    {"90", false, false, false, "1:30"},
        {"132.5", false, false, true, "132.5"},
    };
    for (const Fritid& f : fritid) {
        volympost v = volym({"A"});
        v.bandtid = "0";  // plays no part here
        v.ledigtid = QString::fromUtf8(f.ledig);
        Radinställningar r = enkel();
        r.ignorera_ledig_tid = f.ignorera;
        r.tidformat_min = f.minuter;
        EXPECT_EQ(fritidstext_efter_sparande(v, f.köpbox, r), QString::fromUtf8(f.visas)) << f.ledig;
    }
    // In hours and minutes, text and negative numbers give an empty cell here, where
    // speltidstext() passes them through. In minutes the stored text is shown as it is.
    EXPECT_EQ(speltidstext_efter_sparande("abc", false), "");
    EXPECT_EQ(speltidstext_efter_sparande("-5", false), "");
    EXPECT_EQ(speltidstext_efter_sparande("95", false), "1:35");
    EXPECT_EQ(speltidstext_efter_sparande("abc", true), "abc");

    // Simple mode: one row always, the title line of every film with "[1] " before
    // an empty first title, the titles as stored, the lent icon.
    Radinställningar r = enkel();
    // Set to show that it has no effect on this simple row: "The Matrix" stays as stored.
    r.the_a = true;
    volympost v = volym({"The Matrix", "Heat"});
    std::vector<Listrad> ut;
    bygg_listrader_efter_sparande(v, "7", e, r, ut);
    ASSERT_EQ(ut.size(), 1u);
    EXPECT_EQ(ut[0].kolumntext(3), "[1] The Matrix... [2] Heat");
    volympost tom_först = volym({"", "Heat"});
    tom_först.utlånad = -1;
    // Emptied before each call, so that ut[0] and the size belong to that call alone.
    ut.clear();
    bygg_listrader_efter_sparande(tom_först, "7", e, r, ut);
    EXPECT_EQ(ut[0].kolumntext(3), "[1] ... [2] Heat");
    // bygg_listrader() keeps the lent icon off the simple row; after a save it is shown there as
    // well.
    EXPECT_EQ(ut[0].ikon(), IkonUtlanad);
    volympost inga = volym({""});
    ut.clear();
    bygg_listrader_efter_sparande(inga, "7", e, r, ut);
    // A volume without any title still gets its row here, while bygg_listrader() gives none in
    // simple mode.
    EXPECT_EQ(ut.size(), 1u);

    // Detailed mode: the article moves in the film rows; ratings from the editor's list.
    Radinställningar d = detaljerad();
    d.the_a = true;
    v.film[0].betyg = 0;
    v.film[1].betyg = -1;
    ut.clear();
    bygg_listrader_efter_sparande(v, "7", e, d, ut);
    ASSERT_EQ(ut.size(), 2u);
    EXPECT_EQ(ut[0].kolumntext(3), "Matrix, The");
    // Rating 0 picks the first of the editor's texts; the -1 of the second film gives the empty
    // cell checked below.
    EXPECT_EQ(ut[0].kolumntext(4), "-");
    EXPECT_EQ(ut[1].kolumntext(4), "");
    EXPECT_EQ(ut[1].kolumntext(k_filmnrkolumn), "2");
    // The own-title row keeps the own title as stored.
    d.använd_egentitel = true;
    v.egen_titel = "The Box";
    ut.clear();
    bygg_listrader_efter_sparande(v, "7", e, d, ut);
    ASSERT_EQ(ut.size(), 1u);
    EXPECT_EQ(ut[0].kolumntext(3), "The Box");
}
