// The gathering pass over a fixture film list, its rows, the text and HTML
// outputs and the diagrams' geometry.
#include "core/textfalt.h"
#include "core/textfil.h"
#include "filmlistmiljo.h"
#include "statistics/diagram.h"
#include "statistics/filmtips.h"
#include "statistics/statistik.h"

#include <QFile>

using namespace statistik;

namespace {

// The C locale fixes the decimal point, so expected strings such as "25.00 %" are the same
// whatever regional settings the machine has.
const QLocale c = QLocale::c();

// Fills film slot i, counted from 0, in place; the caller must pass the volume to skriv_volym
// afterwards for it to reach the disk. In the expectations below a hastighet of 1 counts as LP and
// 0 shows as SP. A betyg of -1 means no grade, while 0 is a real grade, the lowest.
filmpost& film(volympost& v, int i, const QString& titel, const QString& tid, int hastighet, int betyg,
               const QString& år, const QString& kategori)
{
    filmpost& f = v.film[i];
    f.filmtitel = titel;
    f.filmtid = tid;
    f.hastighet = qint16(hastighet);
    f.betyg = qint16(betyg);
    f.år = år;
    f.kategori = kategori;
    return f;
}

std::array<bool, k_allmänna_rader> alla1() { std::array<bool, k_allmänna_rader> a; a.fill(true); return a; }

} // namespace

// Four files that take different paths through the count: a full volume, one with an unusable tape
// length, one in an older format and one that ends after its first line. The tests run the pass
// themselves so that they can change it first, and googletest builds a new fixture object per
// test, so r starts fresh.
class Statistikpasset : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        // Volume 1: tape 180, an LP film of 120 minutes and an SP film of 40,
        // bought, cost "250 kr".
        volympost v1 = testvolym({QStringLiteral("A"), QStringLiteral("B")});
        v1.bandtid = QStringLiteral("180");
        v1.köpfilm = Värde::tal(1);
        v1.kostnad = QStringLiteral("250 kr");
        v1.filmformat = QStringLiteral("VHS");
        film(v1, 0, QStringLiteral("A"), QStringLiteral("120"), 1, 4, QStringLiteral("1995"), QStringLiteral("Drama"));
        // The year "?" is left out of the comparison. As text it sorts after the digits, so if it
        // took part, it and not "800" would be the latest year. The empty category and the grade
        // -1 end up in the "[ej angett]" rows.
        film(v1, 1, QStringLiteral("B"), QStringLiteral("40"), 0, -1, QStringLiteral("?"), QString());
        skriv_volym(1, v1);
        // Volume 2: a tape length that is no number, no cost, a year that sorts
        // after 1995 as text, a category in the wrong case.
        volympost v2 = testvolym({QStringLiteral("C")});
        // The film on this volume still counts, but the tape adds nothing: "Total volymtid" is
        // 03:00, the 180 minutes of volume 1 alone, and 0002 is named in okänd_bandtid.
        v2.bandtid = QStringLiteral("abc");
        film(v2, 0, QStringLiteral("C"), QStringLiteral("90"), 0, 0, QStringLiteral("800"), QStringLiteral("drama"));
        skriv_volym(2, v2);
        skriv_annat_format(3);
        skriv_fil(QStringLiteral("Filmer/Standard/0004.flm"), QByteArray("\"Kinovalvet600\"\r\n"));
        pass.mapp = mapp;
        // The pass goes by this list and not by what lies in the folder: the test that leaves it
        // empty uses the same mapp and counts no film.
        pass.filer = {QStringLiteral("0001.flm"), QStringLiteral("0002.flm"), QStringLiteral("0003.flm"),
                      QStringLiteral("0004.flm")};
        // The index is the table number, shared with val and titlar below. No film is a Komedi and
        // no volume a DVD, which lets the tests show that values without a hit are left out.
        pass.värden[0] = QStringList{QStringLiteral("Drama"), QStringLiteral("Komedi")};
        pass.värden[3] = QStringList{QStringLiteral("DVD"), QStringLiteral("VHS")};
    }
    Statistikpass pass;
    Statistikräknare r;
};

TEST_F(Statistikpasset, GeneralMeasuresOfAFixtureList)
{
    const Vandringsresultat res = pass.kör(r);
    // The truncated file is named and passed over; the older one counts as a volume only.
    ASSERT_EQ(res.fel.size(), 1);
    EXPECT_TRUE(res.fel[0].sökväg.endsWith(QStringLiteral("0004.flm")));
    EXPECT_EQ(res.äldre_format, 1);
    // The name is kept without its suffix; ofullständiga_volymer puts ".flm" back when it builds
    // the message.
    EXPECT_EQ(r.okänd_bandtid, QStringList{QStringLiteral("0002")});

    const QList<Rad> rader = allmänna_rader(r, alla1(), QStringLiteral("Köpfilm"), true, c);
    // Comparing whole lists also pins the row order and the separators. The films last 120 + 40 +
    // 90 = 250 minutes, so 04:10 in all and 250/3 = 83.33 on average. That the 250 kr over 3
    // volumes also give 83.33 is a coincidence of the fixture. Per film the cost is divided by the
    // two films of volume 1: 250/2 = 125.00.
    const QList<Rad> väntat = {
        {QStringLiteral("Antal volymer"), QStringLiteral("4"), {}},
        {QStringLiteral("Antal filmer"), QStringLiteral("3"), {}},
        {QStringLiteral("Antal Köpfilm"), QStringLiteral("1  (25.00 %)"), {}},
        {},
        {QStringLiteral("Filmtid i genomsnitt"), QStringLiteral("83.33 min. (01:23)"), {}},
        {QStringLiteral("Total filmtid"), QStringLiteral("04:10"), {}},
        // 180 - 120/2 - 40; the unreadable tape length adds nothing.
        {QStringLiteral("Total ledig tid"), QStringLiteral("01:20"), {}},
        {QStringLiteral("Total volymtid"), QStringLiteral("03:00"), {}},
        {},
        {QStringLiteral("Längsta film"), QStringLiteral("120 min. (02:00)  (nr 1: A)"), {}},
        {QStringLiteral("Kortaste film"), QStringLiteral("40 min. (00:40)  (nr 1: B)"), {}},
        {},
        // Years compare as text: 800 is not earlier than 1995, but later.
        {QStringLiteral("Tidigaste filmår"), QStringLiteral("1995  (nr 1: A)"), {}},
        {QStringLiteral("Senaste filmår"), QStringLiteral("800  (nr 2: C)"), {}},
        {},
        {QStringLiteral("LP-inspelningar"), QStringLiteral("1 st  (33.33%)"), {}},
        {QStringLiteral("Total filmkostnad"), QStringLiteral("250 kr"), {}},
        {QStringLiteral("Volymkostnad i genomsnitt"), QStringLiteral("83.33 kr"), {}},
        {QStringLiteral("Filmkostnad i genomsnitt"), QStringLiteral("125.00 kr"), {}},
        {QStringLiteral("Baserat på volymantal:"), QStringLiteral("3 st"), {}},
    };
    EXPECT_EQ(rader, väntat);
}

TEST_F(Statistikpasset, CategoryCountsAsATable)
{
    pass.kör(r);
    std::array<bool, k_tabeller> val{};
    val[0] = val[3] = val[13] = true;
    std::array<QString, k_tabeller> titlar;
    titlar[0] = QStringLiteral("Kategori");
    titlar[3] = QStringLiteral("Filmformat");
    titlar[13] = QStringLiteral("Betyg");
    // The argument before the locale chooses figures: grades without films are then dropped and
    // grade 0 is written "-". With false, as further down, the grades are words and all six are
    // listed.
    const QList<Rad> siffror = kategorirader(r, val, titlar, pass.värden, true, c);
    // Film tables take their percentages of the 3 films, 1/3 = 33.33. The average grade is (4 + 0)
    // / 2 = 2.00: the 0 of film C takes part, the -1 of film B does not. As "drama" falls outside
    // both rows, the category table adds up to 66.66 and not to 100.
    const QList<Rad> väntat = {
        {QStringLiteral("KATEGORI"), {}, {}},
        // "drama" matches no value and is not empty either.
        {QStringLiteral("Drama"), QStringLiteral("1"), QStringLiteral("33.33 %")},
        {QStringLiteral("[ej angett]"), QStringLiteral("1"), QStringLiteral("33.33 %")},
        {},
        {QStringLiteral("FILMFORMAT"), {}, {}},
        // Of the four volumes.
        {QStringLiteral("VHS"), QStringLiteral("1"), QStringLiteral("25.00 %")},
        {QStringLiteral("[ej angett]"), QStringLiteral("1"), QStringLiteral("25.00 %")},
        {},
        {QStringLiteral("BETYG"), QStringLiteral("Medel: 2.00"), {}},
        {QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("33.33 %")},
        {QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("33.33 %")},
        {QStringLiteral("[ej angett]"), QStringLiteral("1"), QStringLiteral("33.33 %")},
    };
    EXPECT_EQ(siffror, väntat);
    // In words every grade is listed, zeros included.
    std::array<bool, k_tabeller> betyg{};
    betyg[13] = true;
    const QList<Rad> ord = kategorirader(r, betyg, titlar, pass.värden, false, c);
    // Separator, heading, six grades and "[ej angett]" make 9. The separator comes although this
    // is the one table chosen, so it does not depend on another table being printed before it.
    ASSERT_EQ(ord.size(), 9);  // a separator row leads every table but the first
    EXPECT_EQ(ord[0], Rad{});
    EXPECT_EQ(ord[2], (Rad{QStringLiteral("Mästerverk"), QStringLiteral("0"), QStringLiteral("0.00 %")}));
    // The grades run from 5 down to 0 in rows 2 to 7, so grade g stands in row 7 - g: the 0 of
    // film C here, the 4 of film A in row 3.
    EXPECT_EQ(ord[7], (Rad{QStringLiteral("Usel"), QStringLiteral("1"), QStringLiteral("33.33 %")}));
}

TEST_F(Statistikpasset, EmptyListAndNoFilmsShowZerosAndDashes)
{
    // No volumes at all, and volumes whose films are all deselected.
    for (bool urval : {false, true}) {
        Statistikpass tom;
        tom.mapp = mapp;
        tom.urvalsläge = urval;
        // Four digits name the volume, then come 20 flags, one per film slot. With every flag '0'
        // both films are skipped but the volume still counts, so the average cost below is 250/1 =
        // 250.00 kr. In the round without volumes that row is absent.
        if (urval)
            tom.urvalsrader = {QStringLiteral("0001") + QString(20, u'0')};
        Statistikräknare t;
        tom.kör(t);
        EXPECT_EQ(t.antal_filmer, 0);
        const QList<Rad> rader = allmänna_rader(t, alla1(), QStringLiteral("Köpfilm"), true, c);
        auto värde = [&](const QString& etikett) {
            for (const Rad& r : rader)
                if (r.etikett == etikett)
                    return r.värde;
            return QStringLiteral("<saknas>");
        };
        EXPECT_EQ(värde(QStringLiteral("Filmtid i genomsnitt")), QStringLiteral("---"));
        EXPECT_EQ(värde(QStringLiteral("Längsta film")).left(1), QStringLiteral("0"));
        EXPECT_EQ(värde(QStringLiteral("Tidigaste filmår")).left(3), QStringLiteral("---"));
        EXPECT_EQ(värde(QStringLiteral("Senaste filmår")).left(3), QStringLiteral("---"));
        EXPECT_EQ(värde(QStringLiteral("LP-inspelningar")), QStringLiteral("0 st  (---%)"));
        // The selected volume's cost counts for the whole volume.
        EXPECT_EQ(värde(QStringLiteral("Volymkostnad i genomsnitt")),
                  urval ? QStringLiteral("250.00 kr") : QStringLiteral("<saknas>"));
        std::array<bool, k_tabeller> alla2;
        alla2.fill(true);
        // In floating point 0/0 prints as nan and any other number over 0 as inf. Both contain an
        // n and "0.00 %" does not, so one letter is enough to look for. The value lists come from
        // the fixture, as tom has none of its own.
        for (const Rad& r : kategorirader(t, alla2, tabelltitlar(), pass.värden, false, c))
            EXPECT_FALSE(r.procent.contains(u'n')) << r.procent.toStdString();  // no nan, no inf
    }
}

TEST_F(Statistikpasset, SelectionCountsOnlyFlaggedFilms)
{
    volympost v = testvolym({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    v.bandtid = QStringLiteral("180");
    film(v, 0, QStringLiteral("X"), QStringLiteral("120"), 1, -1, {}, {});
    film(v, 1, QStringLiteral("Y"), QStringLiteral("50"), 0, -1, {}, {});
    film(v, 2, QStringLiteral("Z"), QStringLiteral("40"), 0, -1, {}, {});
    // Volume 5 is not in pass.filer. It is reached through its selection row, which replaces the
    // file list in this mode: one volume is counted, not five.
    skriv_volym(5, v);
    pass.urvalsläge = true;
    pass.urvalsrader = {QStringLiteral("0005") + QStringLiteral("10101") + QString(15, u'0')};
    pass.kör(r);
    EXPECT_EQ(r.antal_volymer, 1);
    EXPECT_EQ(r.antal_filmer, 2);  // the flag at the fifth slot is past the films
    EXPECT_EQ(r.total_filmtid, 160);
    // The flags pick X and Z. X is LP, so its 120 minutes take 60 of tape. Y is not flagged and
    // its 50 minutes are not subtracted, which leaves 80 and not 30.
    EXPECT_EQ(r.total_ledig_tid, 180 - 60 - 40);
}

// What a pass could not count is named: unreadable files with their errors
// first, then the volumes whose tape length is no number.
TEST(Statistiktext, VolumesNotCountedInFull)
{
    Vandringsresultat läsfel;
    // An entry with a path is reported by its file name alone. One with an empty path concerns a
    // selection row, and the message quotes that row's text instead.
    läsfel.fel = {{QStringLiteral("/lista/0002.flm"), 62, QStringLiteral("Läsning efter filslut"), {}},
                  {{}, 53, QStringLiteral("Filen saknas"), QStringLiteral("0009 x")}};
    struct Fall {
        Vandringsresultat res;
        QStringList okänd;
        QString text;
        QString filmlista = {};  // a pass of "Kör alla" names its list
    };
    const Fall fall[] = {
        {{}, {}, {}},
        {läsfel, {},
         "Följande volymer kunde inte räknas fullt ut:\n0002.flm: [62] - Läsning efter filslut\n"
         "Felaktig urvalsrad ''0009 x'': [53] - Filen saknas"},
        {{}, {"0004", "0011"},
         "Följande volymer kunde inte räknas fullt ut:\n0004.flm: bandlängden är inget tal och räknades som okänd\n"
         "0011.flm: bandlängden är inget tal och räknades som okänd"},
        {läsfel, {"0004"},
         "Följande volymer kunde inte räknas fullt ut:\n0002.flm: [62] - Läsning efter filslut\n"
         "Felaktig urvalsrad ''0009 x'': [53] - Filen saknas\n"
         "0004.flm: bandlängden är inget tal och räknades som okänd"},
        {läsfel, {"0004"},
         "Följande volymer kunde inte räknas fullt ut:\nAndra/0002.flm: [62] - Läsning efter filslut\n"
         "Felaktig urvalsrad ''0009 x'': [53] - Filen saknas\n"
         "Andra/0004.flm: bandlängden är inget tal och räknades som okänd",
         "Andra"},
    };
    for (const Fall& f : fall) {
        // This shorter call takes no list name, so it is tried only on the cases without one; for
        // those, both ways must give the same text.
        if (f.filmlista.isEmpty())
            EXPECT_EQ(ofullständiga_volymer(f.res, f.okänd).text, f.text);
        EXPECT_EQ(ofullständiga_volymer(ofullständiga_rader(f.res, f.okänd, f.filmlista)).text, f.text);
    }

    // Three hundred: the first fifteen and the count, all of them in the details.
    Vandringsresultat många;
    for (int nr = 1; nr <= 300; ++nr)
        många.fel.append({QStringLiteral("/lista/%1.flm").arg(nr, 4, 10, QChar(u'0')), 62,
                          QStringLiteral("Läsning efter filslut"), {}});
    const ui::Listtext t = ofullständiga_volymer(många, {});
    const QStringList rader = t.text.split(u'\n');
    // The heading, fifteen files and the closing count make 17 lines, which puts 0015 at index 15;
    // 300 - 15 = 285 remain.
    ASSERT_EQ(rader.size(), 17);
    EXPECT_EQ(rader[15], "0015.flm: [62] - Läsning efter filslut");
    EXPECT_EQ(rader[16], "… och 285 till (300 i allt).");
    EXPECT_EQ(t.detaljer, "Följande volymer kunde inte räknas fullt ut:\n" + många.felrapport());
}

// The status line after "Kör alla", and the message of a cancelled HTML page.
TEST(Statistiktext, RunAllStatusAndCancelledPage)
{
    EXPECT_EQ(köralla_statusrad(QStringLiteral("12:00"), 3), "Senast utfört kl.12:00, i samtliga filmlistor, (3 st).");
    EXPECT_EQ(köralla_statusrad(QStringLiteral("12:00"), 3, QStringLiteral("Andra"), 2),
              "Senast utfört kl.12:00, avbrutet i filmlistan ''Andra'' (2 av 3 st).");
    EXPECT_EQ(html_avbruten(QStringLiteral("/p/statistik.html"), false),
              "Html-filen skrevs inte, eftersom du avbröt.\n/p/statistik.html är som förut.");
    EXPECT_EQ(html_avbruten(QStringLiteral("/p/statistik.html"), true),
              "Utskriften avbröts, och ingen html-fil skrevs.\n/p/statistik.html är som förut.");
}

TEST(Statistiktext, TimesInHoursAndMinutes)
{
    // Hours run on past 24 instead of becoming days, and a negative time has an unpadded hour.
    // 95.99 minutes are 5759.4 seconds, rounded to 5759, which holds 95 whole minutes; 95.999 are
    // 5759.94, rounded to 5760, exactly 96. Cutting to minutes without rounding first would give
    // 01:35 for both.
    const struct { double min; const char* text; } tider[] = {
        {95, "01:35"}, {0, "00:00"}, {1439, "23:59"}, {1440, "24:00"}, {1595, "26:35"}, {1505, "25:05"},
        {2940, "49:00"}, {7505, "125:05"}, {-90, "-1:30"}, {-348, "-5:48"}, {-30, "-0:30"}, {-1505, "-25:05"},
        // Rounded to the second, then whole minutes; less than a minute below zero has no sign.
        {95.99, "01:35"}, {95.999, "01:36"}, {-0.4, "00:00"}};
    for (const auto& t : tider)
        EXPECT_EQ(tidstext(t.min), QString::fromUtf8(t.text)) << t.min;
}

TEST(Statistiktext, ValuesStartInOneColumn)
{
    // Labels of 22, 23, 24 and 25 characters, and one longer than the usual
    // column (a long title of the bought field), which widens it for every row.
    const QList<Rad> allmänt = {
        {QStringLiteral("Baserat på volymantal:"), QStringLiteral("3 st"), {}},
        {QStringLiteral("Filmkostnad i genomsnitt"), QStringLiteral("125.00 kr"), {}},
        {QStringLiteral("Volymkostnad i genomsnitt"), QStringLiteral("99.50 kr"), {}},
        {},
        {QStringLiteral("Total ledig tid"), QStringLiteral("-5:48"), {}},
    };
    // mid(3) skips the heading, the status line and the line after them. Values normally start
    // after 27 characters: the longest usual label, 25, plus two spaces. An empty row still gets
    // its 27 spaces, and both closing blank lines come even without category rows.
    EXPECT_EQ(textrader(QStringLiteral("S"), QString(), allmänt, {}).mid(3),
              (QStringList{
                  QStringLiteral("Baserat på volymantal:     3 st"),
                  QStringLiteral("Filmkostnad i genomsnitt   125.00 kr"),
                  QStringLiteral("Volymkostnad i genomsnitt  99.50 kr"),
                  QStringLiteral("                           "),
                  QStringLiteral("Total ledig tid            -5:48"),
                  QString(),
                  QString(),
              }));
    const QList<Rad> långa = {
        {QStringLiteral("Antal Inköpt på rea i stan"), QStringLiteral("2  (50.00 %)"), {}},
        {QStringLiteral("Antal volymer"), QStringLiteral("4"), {}},
    };
    // A category name longer than its column widens the column; a short table
    // keeps the usual widths of 22.
    const QList<Rad> kategorier = {
        {QStringLiteral("KATEGORI"), {}, {}},
        {QStringLiteral("Science fiction och fantasy"), QStringLiteral("12"), QStringLiteral("25.53 %")},
        {QStringLiteral("Drama"), QStringLiteral("1"), QStringLiteral("2.13 %")},
    };
    // The longest label has 26 characters, so values start after 28; the longest category has 27,
    // so its column becomes 29. The heading row is padded to the full table width, 29 + 22 + 22 =
    // 73.
    EXPECT_EQ(textrader(QStringLiteral("S"), QString(), långa, kategorier).mid(3),
              (QStringList{
                  QStringLiteral("Antal Inköpt på rea i stan  2  (50.00 %)"),
                  QStringLiteral("Antal volymer               4"),
                  QString(),
                  QStringLiteral("KATEGORI") + QString(29 - 8 + 22 + 22, u' '),
                  QStringLiteral("Science fiction och fantasy  12                    25.53 %               "),
                  QStringLiteral("Drama                        1                     2.13 %                "),
                  QString(),
              }));
}

class Statistikutdata : public Testmiljo {};

TEST_F(Statistikutdata, TextAndHtmlBytes)
{
    const QList<Rad> allmänt = {{QStringLiteral("Antal volymer"), QStringLiteral("2"), {}}, {}};
    const QList<Rad> kategorier = {{QStringLiteral("KATEGORI"), {}, {}},
                                   {QStringLiteral("<&>"), QStringLiteral("1"), QStringLiteral("50.00 %")}};
    const QString txt = sökväg(QStringLiteral("statistik.txt"));
    textfil::skriv_rader(txt, textrader(QStringLiteral("Senast utfört kl.12:00, i filmlistan ''Standard''."), QString(),
                                        allmänt, kategorier));
    // Compared as bytes so that encoding and line ends are tested too: ö must be the single
    // Latin-1 byte F6. A \x escape takes in every hex digit after it. That works here because r is
    // none, but before a letter from a to f the literal would have to be split.
    const QByteArray väntad_text =
        "KINOVALVET - STATISTIK\r\n"
        "Senast utf\xF6rt kl.12:00, i filmlistan ''Standard''.\r\n"
        "\r\n"
        "Antal volymer              2\r\n"
        "                           \r\n"
        "\r\n"
        "KATEGORI                                                          \r\n"
        "<&>                   1                     50.00 %               \r\n"
        "\r\n";
    EXPECT_EQ(läs_fil(QStringLiteral("statistik.txt")), väntad_text);

    // The HTML escapes what comes from the data; a page stopped part-way is
    // given up whole.
    const std::optional<QStringList> sida = htmlrader(QStringLiteral("2026-12-17"), QStringLiteral("S"),
                                                      QStringLiteral("Titel <b>"), allmänt, kategorier);
    ASSERT_TRUE(sida.has_value());
    const QStringList& html = *sida;
    const QString cell1 = QStringLiteral("<td><font face=\"Arial\"><font color=\"#CC0000\"><font size=-1>");
    const QString cell2 = QStringLiteral("<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>");
    const QString slut = QStringLiteral("</font></font></font></td>");
    EXPECT_EQ(html[0], QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">"));
    EXPECT_EQ(html[12], QStringLiteral("<br><font face=\"Arial,Helvetica\"><font size=-1>Baserad p&#229; Titel &lt;b&gt;</font></font></td>"));
    const QStringList rader = html.mid(17);
    // A separator's empty label becomes "." and empty values become empty cells. The row with a
    // single cell divides the general view from the categories. Data is escaped, so "<&>" comes
    // out as "&lt;&amp;&gt;".
    const QStringList väntat = {
        QStringLiteral("<tr>"), cell1 + QStringLiteral("Antal volymer") + slut, cell2 + QStringLiteral("2") + slut, cell2 + slut, QStringLiteral("</tr>"),
        QStringLiteral("<tr>"), cell1 + QStringLiteral(".") + slut, cell2 + slut, cell2 + slut, QStringLiteral("</tr>"),
        QStringLiteral("<tr>"), cell1 + QStringLiteral(".") + slut, QStringLiteral("</tr>"),
        QStringLiteral("<tr>"), cell1 + QStringLiteral("KATEGORI") + slut, cell2 + slut, cell2 + slut, QStringLiteral("</tr>"),
        QStringLiteral("<tr>"), cell1 + QStringLiteral("&lt;&amp;&gt;") + slut, cell2 + QStringLiteral("1") + slut,
        cell2 + QStringLiteral("50.00 %") + slut, QStringLiteral("</tr>"),
        QStringLiteral("</table>"), QStringLiteral("</body>"), QStringLiteral("</html>")};
    EXPECT_EQ(rader, väntat);

    // Stopped before any row, or inside either view: nothing comes back.
    for (int stopp : {0, 1, 3}) {
        // Counts the callback's calls, so that it answers true at call number stopp. Each view has
        // two rows: 1 is the second general row and 3 the second category row.
        int rad = 0;
        EXPECT_FALSE(htmlrader(QStringLiteral("d"), QStringLiteral("S"), QString(), allmänt, kategorier,
                               [&](int, int, bool) { return rad++ == stopp; })
                         .has_value())
            << stopp;
    }
}

TEST_F(Statistikutdata, SettingsFilesReadBackAndPartialLines)
{
    Utdatainställningar u{QStringLiteral("/tmp"), QStringLiteral("a.txt"), false, QString(), QStringLiteral("b.html"), true};
    skriv_utdatainställningar(u, sökväg(k_utdatafil));
    // The fields are told apart by line position alone, so an empty folder must keep its empty
    // line; dropping it would shift what follows. Flags are written as 0 and 1.
    EXPECT_EQ(läs_fil(k_utdatafil), QByteArray("/tmp\r\na.txt\r\n0\r\n\r\nb.html\r\n1\r\n"));
    Utdatainställningar läst;
    läs_utdatainställningar(läst, sökväg(k_utdatafil));
    EXPECT_EQ(läst, u);
    // A flag that is no number stops the reading there.
    skriv_fil(k_utdatafil, "x\r\ny\r\nja\r\nz\r\n");
    Utdatainställningar delvis;
    läs_utdatainställningar(delvis, sökväg(k_utdatafil));
    EXPECT_EQ(delvis.mapp_text, QStringLiteral("x"));
    EXPECT_EQ(delvis.mapp_html, QString());

    // Row choice: a short line leaves the rest checked, extra words are ignored.
    skriv_fil(k_listvalfil, "False~False~True\r\nTrue~False~False~False~True\r\n");
    // a starts out false, yet its last two entries must come back true: the reader sets what the
    // line does not reach and does not just leave it. b takes the first three of five words.
    QList<bool> a(5, false), b(3, true);
    EXPECT_TRUE(läs_listval(sökväg(k_listvalfil), a, b));
    EXPECT_EQ(a, (QList<bool>{false, false, true, true, true}));
    EXPECT_EQ(b, (QList<bool>{true, false, false}));
    skriv_listval(sökväg(k_listvalfil), QList<bool>(2, false), QList<bool>(1, true));
    EXPECT_EQ(läs_fil(k_listvalfil), QByteArray("False~False\r\nTrue\r\n"));
    EXPECT_FALSE(läs_listval(sökväg(QStringLiteral("saknas.ini")), a, b));

    // Output path: an empty folder is the program folder; a missing one too, flagged.
    bool saknas = false;
    // An empty file name falls back to the third argument. Folder and name are joined here without
    // a separator, so m_programmapp has to end in one.
    EXPECT_EQ(utdatasökväg(QString(), QString(), QStringLiteral("statistik.txt"), &saknas),
              m_programmapp + QStringLiteral("statistik.txt"));
    EXPECT_EQ(utdatasökväg(m_programmapp + QStringLiteral("finns_inte"), QStringLiteral("x.txt"), QString(), &saknas),
              m_programmapp + QStringLiteral("x.txt"));
    EXPECT_TRUE(saknas);
}

TEST(Statistikdiagram, ValueAndPercentGeometry)
{
    const QList<Diagramrad> rader = {{QStringLiteral("3"), QStringLiteral("60.00 % A")},
                                     {QStringLiteral("2"), QStringLiteral("40.00 % B")}};
    // Text is measured through this function; a fixed 7 per character keeps the geometry
    // independent of installed fonts.
    auto bredd = [](const QString& t) { return double(t.size() * 7); };
    // Two lying bars share the height of 300, 150 each. A bar takes half of its share, 75, and
    // starts 30 into it, at 30 and 180. The largest value fills the width of 400, and 2 of 3 gives
    // 266.67. The text of the first bar needs 15 * 7 = 105 and fits inside.
    const QList<Stapel> ligg = staplar(rader, Diagramläge::Liggande, 400, 300, bredd);
    ASSERT_EQ(ligg.size(), 2);
    EXPECT_EQ(ligg[0].ruta, QRectF(0, 30, 400, 75));
    EXPECT_EQ(ligg[1].ruta, QRectF(0, 180, 400.0 * 2 / 3, 75));
    EXPECT_EQ(ligg[0].text, QStringLiteral("3 st, 60.00 % A"));
    EXPECT_FALSE(ligg[0].utanför);
    EXPECT_EQ(ligg[0].färg, palettfärg(8));
    EXPECT_EQ(ligg[1].färg, palettfärg(9));

    // Standing bars get 200 of the width each, and their left edges lie 32 into it. Both end at y
    // = 280. The largest is 300 high and so starts at -20; the other is 300 * 2/3 = 200 high and
    // starts at 80. The text is now the value alone, and the label moves to tips.
    const QList<Stapel> stå = staplar(rader, Diagramläge::Stående, 400, 300, bredd);
    EXPECT_EQ(stå[0].ruta, QRectF(32, -20, 80, 300));
    EXPECT_EQ(stå[1].ruta, QRectF(232, 80, 80, 200));
    EXPECT_EQ(stå[1].text, QStringLiteral("2"));
    EXPECT_EQ(stå[1].tips, QStringLiteral("40.00 % B"));

    // In percent mode the bars are stacked without gaps and share the height by their part of the
    // sum 5: 300 * 3/5 = 180, then 300 * 2/5 = 120 from where the first ended.
    const QList<Stapel> procent = staplar(rader, Diagramläge::Procent, 400, 300, bredd);
    EXPECT_EQ(procent[0].ruta, QRectF(0, 0, 400, 180));
    EXPECT_EQ(procent[1].ruta, QRectF(0, 180, 400, 120));

    // A short bar puts its text after its end; the ninth bar takes colour 1.
    QList<Diagramrad> nio;
    for (int i = 0; i < 9; ++i)
        nio.append({i == 0 ? QStringLiteral("100") : QStringLiteral("1"), QStringLiteral("1.00 % x")});
    const QList<Stapel> många = staplar(nio, Diagramläge::Liggande, 400, 300, bredd);
    // A value of 1 against 100 gives a bar 4 wide, while its text "1 st, 1.00 % x" needs 14 * 7 =
    // 98.
    EXPECT_TRUE(många[1].utanför);
    EXPECT_EQ(många[8].färg, palettfärg(1));
    // All values 0 (ratings in words): nothing to scale by, no bars.
    EXPECT_TRUE(staplar({{QStringLiteral("0"), QStringLiteral("0.00 % Usel")}}, Diagramläge::Liggande, 400, 300, bredd).isEmpty());
}

TEST_F(Statistikpasset, DiagramRowsAndEjAngett)
{
    pass.kör(r);
    // The first flag adds "[ej angett]", the second chooses figures or words for grades. Unlike
    // kategorirader, this gives neither heading nor separator, so the bars get data rows alone.
    EXPECT_EQ(diagramrader(r, 0, pass.värden, false, true, c),
              (QList<Diagramrad>{{QStringLiteral("1"), QStringLiteral("33.33 % Drama")}}));
    EXPECT_EQ(diagramrader(r, 0, pass.värden, true, true, c).size(), 2);
    // Ratings in words: six rows, and "[ej angett]" when ticked.
    const QList<Diagramrad> ord = diagramrader(r, 13, pass.värden, true, false, c);
    ASSERT_EQ(ord.size(), 7);
    EXPECT_EQ(ord[0], (Diagramrad{QStringLiteral("0"), QStringLiteral("0.00 % Mästerverk")}));
    // No films counted: percentages 0, not a division by zero.
    Statistikräknare tom;
    EXPECT_EQ(diagramrader(tom, 13, pass.värden, true, false, c)[6],
              (Diagramrad{QStringLiteral("0"), QStringLiteral("0.00 % [ej angett]")}));
}

TEST_F(Statistikpasset, FilmTipDrawsAgainPastUnreadableFiles)
{
    // Draws land on 0004 (truncated), 0003 (older format), then 0001.
    QList<double> tal = {0.99, 0.74, 0.0, 0.6};
    auto slump = [&] { return tal.isEmpty() ? 0.0 : tal.takeFirst(); };
    const Tipsutfall u = dra_tips(mapp, QStringLiteral("Standard"), slump);
    ASSERT_EQ(u.slag, Tipsutfall::Slag::Tips);
    EXPECT_EQ(u.oläsbara.size(), 2);
    EXPECT_EQ(u.tips.nummerrad, QStringLiteral("Volymnummer: 0001 - Standard"));
    EXPECT_EQ(u.tips.titel, QStringLiteral("B"));
    EXPECT_TRUE(u.tips.info.startsWith(QStringLiteral("Inspelad ?, SP, 40 min, Ljudformat: , , Bildformat: ej angivet")));
    EXPECT_TRUE(u.tips.personer.contains(QStringLiteral("Betyg: \r\n")));
    // Only unreadable files: a limited number of draws, then they are named.
    const Tipsutfall fel = dra_tips(mapp, QStringLiteral("Standard"), [] { return 0.99; }, 3);
    EXPECT_EQ(fel.slag, Tipsutfall::Slag::Oläsbar);
    EXPECT_EQ(fel.oläsbara.size(), 3);
    EXPECT_EQ(dra_tips(m_programmapp, QString(), [] { return 0.0; }).slag, Tipsutfall::Slag::Tom);
}

// Every table but the rating counts the text field its title number names, on
// the volume or on each film as the table says.
TEST(Statistiktabeller, VarjeTabellsFältFinnsPåSinNivå)
{
    for (int t = 0; t < k_tabeller; ++t) {
        const Textfält f = textfält(tabeller()[t].titelnummer);
        // The grade is a number and not a text field, so that table must find none. For the others
        // volymnivå has to agree with the record that holds the field, or the table would count at
        // the wrong level.
        EXPECT_EQ(f.finns(), t != k_betygstabell) << t;
        if (f.finns())
            EXPECT_EQ(f.volym != nullptr, tabeller()[t].volymnivå) << t;
    }
}

TEST(Statistiktext, FilmTipMessages)
{
    Tipsutfall u;
    u.slag = Tipsutfall::Slag::Tom;
    EXPECT_EQ(tipsets_meddelande(u).text, "Det finns inga filmer att välja mellan!");
    u.slag = Tipsutfall::Slag::Oläsbar;
    u.oläsbara = {QStringLiteral("0002.flm: [62] - Läsning efter filslut"), QStringLiteral("0003.flm: äldre format")};
    EXPECT_EQ(tipsets_meddelande(u).text, "Kan inte läsa denna fil: 0002.flm: [62] - Läsning efter filslut\r\n0003.flm: äldre format");
    u.slag = Tipsutfall::Slag::Tips;
    // oläsbara is still filled here, yet the text is empty: once a film was found, the files
    // passed over on the way are not reported.
    EXPECT_EQ(tipsets_meddelande(u).text, "");
}
