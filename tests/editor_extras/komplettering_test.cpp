/*
 * Checks the text rules behind several editor fields, without any window. Completion takes the
 * field's text, its selection and a typed character, and returns the new text, the new selection
 * and the character to pass on. The link tests split stored values into rows, edit the rows and
 * join them again, with a returned message standing for a refusal. The last test collects person
 * names from a film's credit fields.
 */
#include "editor_extras/komplettering.h"

#include <gtest/gtest.h>

using editor_extras::autokomplettera;

namespace {

// The first part is the state before the key press and the key itself, the rest is what must come
// back. An ut of 0 means that the character was consumed.
struct Fall {
    const char* namn;
    const char* text;
    int start, längd;
    int tecken;
    const char* visat;
    int markering, markerad_längd;
    int ut;
};

} // namespace

TEST(Komplettering, Tabell)
{
    const QStringList lista = {QStringLiteral("Dokumentär"), QStringLiteral("Drama"), QStringLiteral("Komedi")};
    // What counts is the text before the selection plus the new character. In the second row
    // "Dokumentär" has its last 9 characters selected, so "D" and 'r' give "Dr"; the first entry
    // starting so is "Drama", with the 3 added characters selected from position 2.
    const Fall fall[] = {
        {"first letter completes to the first match", "", 0, 0, 'd', "Dokumentär", 1, 9, 0},
        {"next letter replaces the completed part", "Dokumentär", 1, 9, 'r', "Drama", 2, 3, 0},
        {"typed part takes the entry's case", "", 0, 0, 'D', "Dokumentär", 1, 9, 0},
        {"no match keeps the typed text", "Dra", 3, 0, 'x', "Drax", 4, 0, 0},
        {"caret inside, nothing selected: appended at the end", "Kom", 1, 0, 'e', "Komedi", 4, 2, 0},
        {"selection in the middle drops it and what follows", "Drama", 1, 2, 'o', "Dokumentär", 2, 8, 0},
        {"backspace removes the completed part only", "Drama", 2, 3, 8, "Dr", 2, 0, 0},
        {"backspace with nothing selected drops the last character", "Dr", 2, 0, 8, "D", 1, 0, 0},
        {"backspace in an empty field", "", 0, 0, 8, "", 0, 0, 0},
        {"enter is passed on", "Drama", 2, 3, 13, "Drama", 5, 0, 13},
        {"escape is swallowed", "Dr", 2, 0, 27, "Dr", 2, 0, 0},
        {"ctrl+v is swallowed", "Dr", 2, 0, 22, "Dr", 2, 0, 0},
        {"letters above 127", "Dokument", 8, 0, 0xE4, "Dokumentär", 9, 1, 0},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        const auto r = autokomplettera(QString::fromUtf8(f.text), f.start, f.längd, lista, f.tecken);
        EXPECT_EQ(r.text, QString::fromUtf8(f.visat));
        EXPECT_EQ(r.markering, f.markering);
        EXPECT_EQ(r.längd, f.markerad_längd);
        EXPECT_EQ(r.tecken, f.ut);
    }
}

#include "editor_extras/lankar.h"

TEST(Lankar, LäggTillÄndraTaBort)
{
    using namespace editor_extras;
    // Empty pieces between the separators are dropped, so joining the rows again gives a shorter
    // value than the one read.
    QStringList r = länkrader(QStringLiteral("||a||||http://b||"));
    EXPECT_EQ(r, (QStringList{QStringLiteral("a"), QStringLiteral("http://b")}));
    EXPECT_EQ(länkvärde(r), QStringLiteral("a||http://b"));

    // Duplicates are found without regard to case, and a description does not make the link a new
    // one. An empty return value means that the row was added.
    EXPECT_EQ(lägg_till_länk(r, QStringLiteral("HTTP://B"), QStringLiteral("x")),
              QStringLiteral("Länken finns redan i listan!"));
    EXPECT_EQ(lägg_till_länk(r, QStringLiteral("c\"d"), QString()), QStringLiteral("Länken innehåller citattecken!"));
    EXPECT_EQ(lägg_till_länk(r, QStringLiteral("http://c;d"), QStringLiteral("Recension")), QString());
    EXPECT_EQ(r.last(), QStringLiteral("Recension   ;   http://c;d"));
    EXPECT_EQ(länk_att_öppna(r.last()), QStringLiteral("d"));
    EXPECT_EQ(länk_att_öppna(QStringLiteral("Recension   ;   http://c")), QStringLiteral("http://c"));
    // The part after the last semicolon is what gets opened, but here it is only spaces, so the
    // row is returned whole.
    EXPECT_EQ(länk_att_öppna(QStringLiteral("slut;  ")), QStringLiteral("slut;  "));
    // The described link is not a bare duplicate: a second row.
    EXPECT_EQ(lägg_till_länk(r, QStringLiteral("http://c;d"), QString()), QString());
    EXPECT_EQ(r.size(), 4);

    // A single bar is allowed in a row, since only the double bar separates; the round trip at the
    // end relies on this.
    EXPECT_EQ(ändra_länk(r, 0, QStringLiteral("a|b - c")), QString());
    EXPECT_EQ(ändra_länk(r, 1, QStringLiteral("x\"")), QStringLiteral("Länken innehåller citattecken!"));
    const QStringList före = r;
    // Changing a row to an empty text is no error, but leaves the list as it was; it does not
    // remove the row.
    EXPECT_EQ(ändra_länk(r, 1, QString()), QString());
    EXPECT_EQ(r, före);
    EXPECT_EQ(länkrader(länkvärde(r)), r);
}

TEST(Lankar, Filmlänkar)
{
    using namespace editor_extras;
    // Unlike länkrader, an empty value gives one empty row here. A bar at the end closes the last
    // row without starting another, while one at the front leaves an empty row before it.
    EXPECT_EQ(filmlänkrader(QString()), QStringList{QString()});
    EXPECT_EQ(filmlänkrader(QStringLiteral("0007 - 3 - Vinter - resa|0012 - 14 - B|")),
              (QStringList{QStringLiteral("0007 - 3 - Vinter - resa"), QStringLiteral("0012 - 14 - B")}));
    EXPECT_EQ(filmlänkrader(QStringLiteral("|a|")), (QStringList{QString(), QStringLiteral("a")}));
    // The volume and film numbers are the first two parts; a title may itself contain " - "
    // without disturbing them.
    const Filmlänk a = tolka_filmlänk(QStringLiteral("0007 - 3 - Vinter - resa"));
    EXPECT_TRUE(a.giltig);
    EXPECT_EQ(a.volym, 7);
    EXPECT_EQ(a.film, 3);
    EXPECT_EQ(tolka_filmlänk(QStringLiteral("0012 - 14 - B")).film, 14);
    EXPECT_FALSE(tolka_filmlänk(QStringLiteral("x - 1 - y")).giltig);
}

#include "editor/uppslag.h"
#include "editor_extras/personnamn.h"

TEST(Personnamn, SamlasFrånKrediterna)
{
    using namespace editor_extras;
    filmpost f;
    f.skådespelare = QStringLiteral("  Anna Ek ,Bo Ström,,\r\nCarl Lind, ");
    f.regissör = QStringLiteral("Bo Ström");
    f.musik = QStringLiteral("\tDan");
    const QStringList namn = editor::samla_personnamn(kredittexter(f));
    // Names are split at commas and lose only surrounding spaces, so a line break or a tab stays
    // in the name. Blank pieces are dropped, but "Bo Ström" is kept twice because duplicates are
    // not merged here.
    EXPECT_EQ(namn, (QStringList{QStringLiteral("Anna Ek"), QStringLiteral("Bo Ström"), QStringLiteral("\r\nCarl Lind"),
                                 QStringLiteral("Bo Ström"), QStringLiteral("\tDan")}));
    EXPECT_TRUE(editor::samla_personnamn(kredittexter(filmpost{})).isEmpty());
}
