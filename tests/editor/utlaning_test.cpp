/*
 * Checks the loan functions of the editor: reading and tidying dates, moving a return date seven
 * days on, the label and list texts, the three loan filters, the finished row for one loan, and
 * the error text of a search. Functions that depend on the current day take it as an argument
 * here, so the expected texts hold whenever the tests run. The exception is the pair sätt_idag and
 * idag, which share one stored date; the test that sets it also has to give it back. Records come
 * from one helper that empties them first, so a test fills in just what it is about.
 */
#include "editor/utlaning.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

// The flag is a number, not a bool: the cases use -1 for lent, 0 for not lent, and one case shows
// that 1 counts as lent too. Texts are read as UTF-8.
volympost volym(qint16 utlånad, const char* till, const char* datum, const char* åter)
{
    volympost v;
    // Emptied before the loan fields are set; in the other order the emptying would wipe them.
    Module1::töm_volympost(v);
    v.utlånad = utlånad;
    v.utlånad_till = QString::fromUtf8(till);
    v.utlånaddatum = QString::fromUtf8(datum);
    v.utlånad_återlämning = QString::fromUtf8(åter);
    return v;
}

} // namespace

TEST(Utlaning, DatumOchÅterlämningsregeln)
{
    struct Fall {
        const char* in;
        const char* ut;
        // Expected red marking. It takes both ten characters and a real date to avoid it, so
        // "2024-1-9" is red for its length and "2024-02-30" for its day.
        bool röd;
    };
    const Fall fall[] = {
        {"2024-01-0", "2024-01-0", true},     // nine characters: red, as typed
        {"2024-01-09", "2024-01-09", false},
        {"2024/01/09", "2024-01-09", false},  // slashes come back with hyphens
        {"2024.1.9xx", "2024.1.9xx", true},   // ten characters that are no date
        {"2024-02-30", "2024-02-30", true},   // no such day
        {"", "", true},
        {"2024-1-9", "2024-1-9", true},       // a date, but not ten characters
    };
    for (const Fall& f : fall) {
        const Återlämningsdatum d = rätta_återlämning(QString::fromUtf8(f.in));
        EXPECT_EQ(d.text, QString::fromUtf8(f.ut)) << f.in;
        EXPECT_EQ(d.röd, f.röd) << f.in;
    }
    // The reader is more lenient than the rule above: a one-digit day is accepted. The year must
    // come first and both separators must be the same, otherwise the result is empty.
    EXPECT_EQ(läs_datum(QStringLiteral("2003-10-1")), QDate(2003, 10, 1));
    EXPECT_FALSE(läs_datum(QStringLiteral("01-10-2003")));
    EXPECT_FALSE(läs_datum(QStringLiteral("2003-10/01")));
}

// The seven days count from the return date already in the box when it can be read, even if it has
// long passed: "2023-12-28" becomes "2024-01-04" although today is in June. An empty or unreadable
// text counts from today, 10 + 7 = 17 June.
TEST(Utlaning, SjuDagarSenare)
{
    const QDate idag(2024, 6, 10);
    struct Fall {
        const char* åter;
        const char* ut;
    };
    const Fall fall[] = {
        {"", "2024-06-17"},             // from today
        {"2023-12-28", "2024-01-04"},   // across the year
        {"2024-01-04", "2024-01-11"},   // pressed again
        {"2024-02-26", "2024-03-04"},   // leap year
        {"snart", "2024-06-17"},        // no date: from today
    };
    for (const Fall& f : fall)
        EXPECT_EQ(sju_dagar_senare(QString::fromUtf8(f.åter), idag), QString::fromUtf8(f.ut)) << f.åter;
}

TEST(Utlaning, LånetikettOchListtext)
{
    // An empty borrower decides the label alone; the loan date is then ignored. A borrower without
    // a date keeps the empty brackets.
    EXPECT_EQ(lånetikett(QString(), QStringLiteral("2024-01-02")), QStringLiteral("[Ej utlånad]"));
    EXPECT_EQ(lånetikett(QStringLiteral("Eva"), QString()), QStringLiteral("Utlånad till Eva ()"));
    EXPECT_EQ(lånetikett(QStringLiteral("Eva"), QStringLiteral("2024-01-02")),
              QStringLiteral("Utlånad till Eva (2024-01-02)"));
    EXPECT_EQ(låntext(volym(-1, "Eva", "2024-01-02", "")), QStringLiteral("Eva (2024-01-02)"));
    // The list text goes by the lent flag instead of the name, so flag 0 gives nothing although
    // both borrower and date are filled in.
    EXPECT_EQ(låntext(volym(0, "Eva", "2024-01-02", "")), QString());
}

TEST(Utlaning, FilterAvUtlånadeOchFörsenade)
{
    // Dates are passed as texts. Year, month and day in fixed width sort the same way as the days
    // themselves, which is what lets the filters compare them directly.
    const QString idag = QStringLiteral("2024-06-10");
    const QString före = QStringLiteral("2024-06-05");
    using F = Lånefilter;
    struct Fall {
        const char* vad;
        volympost v;
        bool alla, före_datum, försenade;
    };
    const Fall fall[] = {
        {"due today", volym(-1, "A", "2024-06-01", "2024-06-10"), true, true, true},
        {"due tomorrow", volym(-1, "A", "2024-06-01", "2024-06-11"), true, true, false},
        {"lent on the date itself", volym(-1, "A", "2024-06-05", ""), true, false, false},
        {"lent without due date", volym(-1, "A", "2024-06-01", ""), true, true, false},
        {"not lent, due date passed", volym(0, "", "", "2024-06-01"), false, false, true},
        {"lent without loan date", volym(-1, "A", "", "2024-06-01"), true, false, true},
        // Compared as texts, dates written otherwise fall outside although they lie before.
        {"date written otherwise", volym(-1, "A", "2024/06/01", "30/12/2023"), true, false, false},
        {"any lent flag counts", volym(1, "A", "2024-06-01", ""), true, true, false},
    };
    for (const Fall& f : fall) {
        // The first filter looks at the flag alone. The second also needs a loan date that is
        // strictly before the given one. The third ignores the flag and takes a return date up to
        // and including today, but not an empty one. "2024/06/01" fails the second because a slash
        // sorts after a hyphen.
        EXPECT_EQ(visas(f.v, F::Utlånade, före, idag), f.alla) << f.vad;
        EXPECT_EQ(visas(f.v, F::UtlånadeFöre, före, idag), f.före_datum) << f.vad;
        EXPECT_EQ(visas(f.v, F::Försenade, före, idag), f.försenade) << f.vad;
    }
    // The next day in the date box lists the loan of that date.
    EXPECT_TRUE(visas(volym(-1, "A", "2024-06-05", ""), F::UtlånadeFöre, QStringLiteral("2024-06-06"), idag));
}

TEST(Utlaning, RaderMedDagarRäknadeFrånEttFastDatum)
{
    const QDate idag(2024, 3, 1);
    volympost v = volym(-1, "Eva Ek", "2024-02-20", "2024-02-27");
    // Only the first three films may show in the title; the fourth is filled in to prove that the
    // count is the limit.
    v.filmantal = 3;
    v.film[0].filmtitel = QStringLiteral("Ett");
    v.film[1].filmtitel = QStringLiteral("Två");
    v.film[1].orginaltitel = QStringLiteral("Two");
    v.film[2].filmtitel = QStringLiteral("Tre");
    v.film[3].filmtitel = QStringLiteral("utanför antalet");

    // With 1 March as today, 20 February lies 9 days before the 29th and so 10 days back, and 27
    // February is 3 days back. The spaces after the overdue count are part of the text.
    Lånerad r = lånerad(QStringLiteral("0012"), v, false, false, idag);
    EXPECT_EQ(r.nr, QStringLiteral("0012"));
    EXPECT_EQ(r.titel, QStringLiteral("Ett... Två... Tre... "));
    EXPECT_EQ(r.till, QStringLiteral("Eva Ek"));
    EXPECT_EQ(r.utlånad, QStringLiteral("2024-02-20 (10 dagar)"));  // across a leap day
    EXPECT_EQ(r.återlämnas, QStringLiteral("2024-02-27"));
    EXPECT_EQ(r.försenad, QStringLiteral("3 dagar   "));
    EXPECT_FALSE(r.felaktigt_datum);

    // The last argument prefers original titles, film by film: those without one fall back to the
    // ordinary title. The middle argument lets the volume's own title replace the whole row of
    // films.
    EXPECT_EQ(lånetitel(v, false, true), QStringLiteral("Ett... Two... Tre... "));
    v.egen_titel = QStringLiteral("Samling");
    EXPECT_EQ(lånetitel(v, true, true), QStringLiteral("Samling"));
    EXPECT_EQ(lånetitel(v, false, false), QStringLiteral("Ett... Två... Tre... "));

    // Due today gives 0, due ahead a negative count; no dates, no counts.
    EXPECT_EQ(lånerad(QString(), volym(-1, "A", "", "2024-03-01"), false, false, idag).försenad, QStringLiteral("0 dagar   "));
    EXPECT_EQ(lånerad(QString(), volym(-1, "A", "", "2024-03-05"), false, false, idag).försenad, QStringLiteral("-4 dagar   "));
    r = lånerad(QString(), volym(-1, "A", "", ""), false, false, idag);
    EXPECT_EQ(r.utlånad, QString());
    EXPECT_EQ(r.försenad, QString());
    // A date that is no date keeps its text without a count, and is pointed out.
    r = lånerad(QString(), volym(-1, "A", "förra veckan", "2024-02-30"), false, false, idag);
    EXPECT_EQ(r.utlånad, QStringLiteral("förra veckan"));
    EXPECT_EQ(r.försenad, QString());
    EXPECT_TRUE(r.felaktigt_datum);
}

TEST(Utlaning, IdagKanSättas)
{
    sätt_idag(QDate(2001, 2, 3));
    EXPECT_EQ(idag(), QDate(2001, 2, 3));
    // An invalid date lifts the setting, so idag() follows the clock again. Without this, later
    // tests in the same run would still see 2001.
    sätt_idag(QDate());
    EXPECT_EQ(idag(), QDate::currentDate());
}

// What a search of lent volumes could not read: each file named, the first
// fifteen shown and all of them in the details, the other format counted.
TEST(Utlaning, SökningensFelmeddelande)
{
    Vandringsresultat tom;
    EXPECT_TRUE(editor::lånesökningens_fel(tom, {}).isEmpty());

    Vandringsresultat r;
    r.fel = {{QStringLiteral("/l/0003.flm"), 62, QStringLiteral("Indata efter filslut"), {}}};
    r.äldre_format = 2;
    // The second argument names files whose date could not be read as one. They come after the
    // files that failed to read, and those are shown by file name without the folder.
    EXPECT_EQ(editor::lånesökningens_fel(r, {QStringLiteral("0005.flm")}).text,
              "Ett fel uppstod.\n\n0003.flm: [62] - Indata efter filslut\n"
              "0005.flm: datumet kan inte läsas som ett datum (ÅÅÅÅ-MM-DD)\n"
              "2 volymfiler har ett äldre format och lästes inte.\n\nPlats: Utlånad försenad, resultat");
    Vandringsresultat äldre;
    äldre.äldre_format = 1;
    EXPECT_EQ(editor::lånesökningens_fel(äldre, {}).text,
              "Ett fel uppstod.\n\n1 volymfiler har ett äldre format och lästes inte.\n\nPlats: Utlånad försenad, resultat");

    Vandringsresultat många;
    for (int nr = 1; nr <= 300; ++nr)
        många.fel.append({QStringLiteral("/l/%1.flm").arg(nr, 4, 10, QChar(u'0')), 62,
                          QStringLiteral("Indata efter filslut"), {}});
    const ui::Listtext t = editor::lånesökningens_fel(många, {});
    const QStringList rader = t.text.split(u'\n');
    // A heading and a blank line, fifteen files, the line counting the rest, then a blank line and
    // the place: 20 lines. Index 17 is thus the counting line, with 300 - 15 = 285 left over.
    ASSERT_EQ(rader.size(), 2 + 15 + 1 + 2);
    EXPECT_EQ(rader[17], "… och 285 till (300 i allt).");
    EXPECT_EQ(rader.last(), "Plats: Utlånad försenad, resultat");
    EXPECT_EQ(t.detaljer, "Ett fel uppstod.\n" + många.felrapport());
}
