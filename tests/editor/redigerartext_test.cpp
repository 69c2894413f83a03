/*
 * Checks the editor's text functions on volume records built in memory: the caption, the lines of
 * the page list, the summary, the mean rating, the overview and the check of the film count. No
 * window is opened. A test fills a record, calls one function and compares the text, so spaces and
 * separators count as much as words. The helper volym builds most of the records.
 */
#include "editor/redigerartext.h"
#include "testmiljo.h"

using namespace editor;

namespace {
// The film count becomes the length of the list, empty titles included: {"A", "", "B"} gives a
// count of 3 with slot 2 untitled.
volympost volym(std::initializer_list<const char*> titlar)
{
    volympost v;
    Module1::töm_volympost(v);
    v.filmantal = qint16(titlar.size());
    int i = 0;
    for (const char* t : titlar)
        v.film[i++].filmtitel = QString::fromUtf8(t);
    return v;
}
} // namespace

TEST(Redigerartext, Rubrik)
{
    // The bracketed number is the film's slot, not a running count, so the third row shows [1] and
    // [3]. The dots come before a titled film in a later slot even when nothing stands before
    // them, as in "... [2] B".
    const std::pair<volympost, const char*> fall[] = {
        {volym({"A", "", "B"}), "0012 -  [1] A... [3] B"},
        {volym({"", "B"}), "0012 - ... [2] B"},
        {volym({"Ensam"}), "0012 -  [1] Ensam"},
        {volym({""}), "0012 - "},
    };
    for (const auto& [v, rubrik] : fall)
        EXPECT_EQ(redigerarrubrik(QStringLiteral("0012"), v), QString::fromUtf8(rubrik));
    // Titles beyond the film count are not shown.
    volympost kort = volym({"A", "B"});
    kort.filmantal = 1;
    EXPECT_EQ(redigerarrubrik(QStringLiteral("0012"), kort), QStringLiteral("0012 -  [1] A"));
}

TEST(Redigerartext, LångaTitlarKortasIRubriken)
{
    const QString åttio(80, u'a');
    // A character outside the basic plane as the 79th and 80th code units.
    const QString par = QString(78, u'c') + QString::fromUtf8("\xF0\x9F\x8E\xAC") + QStringLiteral("dd");
    // The limit is 80 UTF-16 code units with the ellipsis counted: 80 pass whole, 81 become 79
    // plus the ellipsis. In the last row a cut after 79 would split a surrogate pair, so the pair
    // goes and 78 are left.
    const struct {
        QStringList titlar;
        QString rubrik;
    } fall[] = {
        {{åttio}, QStringLiteral("0012 -  [1] ") + åttio},
        {{QString(4400, u'x')}, QStringLiteral("0012 -  [1] ") + QString(79, u'x') + QStringLiteral("…")},
        {{åttio + u'a', QStringLiteral("Kort")}, QStringLiteral("0012 -  [1] ") + QString(79, u'a')
                                                     + QStringLiteral("…... [2] Kort")},
        {{par}, QStringLiteral("0012 -  [1] ") + QString(78, u'c') + QStringLiteral("…")},
    };
    for (const auto& f : fall) {
        volympost v;
        Module1::töm_volympost(v);
        v.filmantal = qint16(f.titlar.size());
        for (int i = 0; i < f.titlar.size(); ++i)
            v.film[size_t(i)].filmtitel = f.titlar[i];
        EXPECT_EQ(redigerarrubrik(QStringLiteral("0012"), v), f.rubrik) << f.titlar.first().size();
    }
}

TEST(Redigerartext, SidlistaOchSummering)
{
    filmpost f;
    f.filmtitel = QStringLiteral("A");
    f.filmtid = QStringLiteral("117");
    EXPECT_EQ(sidtext_vid_öppning(3, f), QStringLiteral("3 - A - (117 min.)"));
    // An original title alone makes the slot count as filled, which gives the long form with its
    // blanks; a wholly empty film gives just the number.
    filmpost bara_original;
    bara_original.orginaltitel = QStringLiteral("O");
    EXPECT_EQ(sidtext_vid_öppning(2, bara_original), QStringLiteral("2 -  - ( min.)"));
    EXPECT_EQ(sidtext_vid_öppning(4, filmpost{}), QStringLiteral("4 - "));
    EXPECT_EQ(sidtext(3, QStringLiteral("Sommarnatt"), QStringLiteral("95")), QStringLiteral("3 - Sommarnatt - (95 min.)"));
    EXPECT_EQ(sidtext(3, QString(), QString()), QStringLiteral("3 - "));

    Summeringsfält s;
    s.titel = QStringLiteral("X");
    s.kategori = QStringLiteral("Drama");
    s.betyg = QStringLiteral("Bra");
    s.bildformat = QStringLiteral("16:9");
    s.har_bilder = true;
    EXPECT_EQ(summering(s, false), QStringLiteral(" /Drama /Bra /16:9 /(bilder finns)"));
    EXPECT_EQ(summering(s, true), QStringLiteral("[ingen summering tillgänglig]"));
    s.titel.clear();
    EXPECT_EQ(summering(s, false), QStringLiteral("[ingen summering tillgänglig]"));
}

TEST(Redigerartext, Medelbetyg)
{
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    struct Fall {
        std::vector<int> betyg;
        const char* text;
    };
    // An unrated film (-1) adds nothing to the sum but still counts in the divisor: {4, -1} is 4 /
    // 2 = 2,00, and {1, 1, 1, 1, 0} is 4 / 5 = 0,80.
    const Fall fall[] = {
        {{4, 5}, "4,50"}, {{4, -1}, "2,00"}, {{4, -1, 2}, "2,00"}, {{1, -1}, "0,50"}, {{-1}, "0,00"}, {{5, 5, 4}, "4,67"},
        {{1, 1, 1, 1, 0}, "0,80"}, {{0}, "0,00"},
    };
    for (const Fall& f : fall) {
        volympost v = volym({});
        v.filmantal = qint16(f.betyg.size());
        for (size_t i = 0; i < f.betyg.size(); ++i)
            v.film[i].betyg = qint16(f.betyg[i]);
        EXPECT_EQ(medelbetyg_text(v, sv), QString::fromUtf8(f.text));
    }
}

TEST(Redigerartext, SammanfattningOchFilmantal)
{
    volympost v = volym({"Alien", "Heat"});
    v.film[0].år = QStringLiteral("1979");
    v.film[0].hastighet = 1;
    v.film[0].filmtid = QStringLiteral("117");
    v.film[0].ljud = QStringLiteral("Stereo");
    v.film[0].kategori = QStringLiteral("Skräck");
    const QString t = generell_sammanfattning(v);
    EXPECT_TRUE(t.startsWith(QString(40, u'_') + QStringLiteral("\n1. ALIEN\n1979, LP, 117 min. Stereo, Skräck\n\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n2. HEAT\n,  min. , \n")));

    volympost luckor = volym({"A", "", "C"});
    EXPECT_EQ(sista_ifyllda_film(luckor), 3);
    luckor.film[2].filmtitel.clear();
    luckor.film[4].orginaltitel = QStringLiteral("E");
    EXPECT_EQ(sista_ifyllda_film(luckor), 5);
    // With a limit of 3 the search does not reach slot 5, and slot 3 was cleared above, so slot 1
    // is the last filled one.
    EXPECT_EQ(sista_ifyllda_film(luckor, 3), 1);
    EXPECT_EQ(filmantal_meddelande_vid_öppning(2, 3),
              QStringLiteral("Antalet filmer på volymen verkar inte stämma överrens med volyminformationen.\n\n"
                             "Antal ifyllda filmtitlar = 2\nAngett antal filmer = 3\n\nÄndra på detta genom att välja "
                             "rubriken ''Generell info'' och välja korrekt antal filmer på denna volym."));
}
