/*
 * Checks the plain text built when a film page or a volume page is copied. filmtext takes the
 * film's values, a set of flags that choose among them and the labels to print; volymtext takes
 * only the volume and leaves out what is empty. Both put their parts in a fixed order and break
 * lines with CR LF. The tests start from filled records and then clear or change fields, so later
 * expectations build on earlier changes.
 */
#include "editor/kopiering.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

// The values differ from each other, so two fields swapped in the output would show up. The plot
// has a line break of its own, which must come through unchanged.
Filmkopia hel_film()
{
    Filmkopia f;
    f.titel = QStringLiteral("Hajen");
    f.originaltitel = QStringLiteral("Jaws");
    f.år = QStringLiteral("1975");
    f.speltid = QStringLiteral("125");
    f.speltidsetikett = QStringLiteral("= 02:05");
    f.hastighet = QStringLiteral("SP");
    f.ljud = QStringLiteral("Stereo");
    f.bildformat = QStringLiteral("16:9");
    f.kategori = QStringLiteral("Thriller");
    f.handling = QStringLiteral("En haj.\r\nEn ö.");
    f.skådespelare = QStringLiteral("Roy Scheider, Robert Shaw");
    f.regi = QStringLiteral("Steven Spielberg");
    f.manus = QStringLiteral("Peter Benchley");
    f.musik = QStringLiteral("John Williams");
    f.betyg = QStringLiteral("Mästerverk");
    f.köpdatum = QStringLiteral("2001-05-05");
    f.seddatum = QStringLiteral("2020-07-01");
    return f;
}

Kopieringsflaggor alla()
{
    Kopieringsflaggor f;
    f.fill(true);
    return f;
}

} // namespace

TEST(Kopiering, FilmsidanIFastOrdning)
{
    // The short values share the first line, separated by commas, and the playing time brings its
    // label along in parentheses. The plot follows without a label, then one labelled line for
    // each remaining value.
    EXPECT_EQ(filmtext(hel_film(), alla(), Kopieringsrubriker()),
              QStringLiteral("Hajen (Jaws), 1975, 125 min. (= 02:05), SP, Stereo, 16:9, Thriller\r\n"
                             "En haj.\r\nEn ö.\r\n"
                             "Medverkande: Roy Scheider, Robert Shaw\r\n"
                             "Regi: Steven Spielberg\r\n"
                             "Manus: Peter Benchley\r\n"
                             "Musik: John Williams\r\n"
                             "Betyg: Mästerverk\r\n"
                             "Inspelad/köpt: 2001-05-05\r\n"
                             "Senast sedd: 2020-07-01"));

    // Labels follow the data-field titles in force.
    Kopieringsrubriker r;
    r.regi = QStringLiteral("Regissör");
    // The braces start every flag at false, so only the one set below is chosen.
    Kopieringsflaggor bara_regi{};
    bara_regi[2] = true;
    // The line break belongs to the front of the labelled line, so it is there even when the first
    // line is empty.
    EXPECT_EQ(filmtext(hel_film(), bara_regi, r), QStringLiteral("\r\nRegissör: Steven Spielberg"));

    // Only year and category: one line that starts with ", ".
    Kopieringsflaggor år_kategori{};
    år_kategori[7] = år_kategori[5] = true;
    // The comma is likewise put before a value, whether or not a title precedes it.
    EXPECT_EQ(filmtext(hel_film(), år_kategori, Kopieringsrubriker()), QStringLiteral(", 1975, Thriller"));

    // Nothing chosen: nothing at all.
    EXPECT_EQ(filmtext(hel_film(), Kopieringsflaggor{}, Kopieringsrubriker()), QString());

    // No title: the original title alone gives nothing; empty or unselected
    // values are left out.
    Filmkopia f = hel_film();
    f.titel.clear();
    f.ljud.clear();
    f.betyg.clear();
    f.hastighet.clear();
    Kopieringsflaggor några{};
    några[0] = några[8] = några[9] = några[10] = några[6] = true;
    // Year, category and others still have values in f but are not chosen, so only the playing
    // time is left to print.
    EXPECT_EQ(filmtext(f, några, Kopieringsrubriker()), QStringLiteral(", 125 min. (= 02:05)"));
    f.originaltitel.clear();
    f.titel = QStringLiteral("Hajen");
    // With the original title empty, no parentheses follow the title.
    EXPECT_EQ(filmtext(f, några, Kopieringsrubriker()), QStringLiteral("Hajen, 125 min. (= 02:05)"));
}

TEST(Kopiering, Volymsidan)
{
    Volymkopia v;
    v.volymnr = QStringLiteral("12");
    v.bandtid = QStringLiteral("240");
    v.filmformat = QStringLiteral("VHS");
    v.filmantal = 2;
    v.ledigtid = QStringLiteral("Ledig tid: 00:25  =  25 min. i SP.");
    v.anteckningar = QStringLiteral("Rad ett\r\nrad två");
    // Not lent: an empty line between the free time and the notes; a blank before
    // the comma after the tape length.
    EXPECT_EQ(volymtext(v), QStringLiteral("Volymnr: 12, Bandlängd: 240 min. , Filmformat: VHS\r\n"
                                           "Innehåller 2 filmer.\r\n"
                                           "Ledig tid: 00:25  =  25 min. i SP.\r\n"
                                           "\r\n"
                                           "Rad ett\r\nrad två"));

    // Lent, bought, with purchase place and cover: the loan line takes the empty line's place.
    v.köpfilm = true;
    v.inköpsställe = QStringLiteral("Butiken");
    v.omslagstyp = QStringLiteral("Box");
    // An empty tape length takes its label, unit and the blank before the comma with it, so the
    // bought mark follows the number directly. The film count, free time and notes are still those
    // set above.
    v.bandtid.clear();
    v.filmformat.clear();
    v.låntagare = QStringLiteral("Eva Ek");
    // The volume number is text, so its leading zeros are kept.
    v.volymnr = QStringLiteral("0007");
    EXPECT_EQ(volymtext(v), QStringLiteral("Volymnr: 0007, Köpfilm, Inköpsställe: Butiken, Omslagstyp: Box\r\n"
                                           "Innehåller 2 filmer.\r\n"
                                           "Ledig tid: 00:25  =  25 min. i SP.\r\n"
                                           "Utlånad till: Eva Ek\r\n"
                                           "Rad ett\r\nrad två"));
}
