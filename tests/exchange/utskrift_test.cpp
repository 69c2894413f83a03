// The print window's pages, labels and settings as plain code: the bytes of the
// volume and film pages for small volumes, the walk over the film list and the
// selection with cancel and failure, the free-time and label arithmetic, the
// picture fitting, the settings file and the output path rule.
#include "exchange/etiketter.h"
#include "exchange/utskriftsval.h"
#include "exchange/volymutskrift.h"
#include "filmlistmiljo.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace exchange;

namespace {

// The eight lines both page kinds open with. The volume page test compares them byte for byte
// within the whole file, and the film page test takes exactly the first eight lines, so a line
// added to the page head must be added here and that count changed.
QStringList huvud()
{
    return {"<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">", "<html>", "<head>",
            "<meta name=\"Author\" content=\"Torvid Almeskog\">",
            "<meta name=\"GENERATOR\" content=\"Kinovalvet/6 [sv] (Win98; I) [Kinovalvet]\">",
            "<title>Filmlista - genererad av Kinovalvet</title>", "</head>", "<body>"};
}

// Every existing file reads as a picture 300 wide and 200 high.
Bildkälla bilder(const QString& mapp)
{
    // The size function ignores its path, so a picture only counts as missing when the test has
    // put no file on disk. The 3:2 size gives the heights expected below: 67 at width 100 and
    // 133.3333 at width 200.
    return {mapp, [](const QString&) { return QSize(300, 200); }};
}

// Each inner list is a title and, optionally, a playing time; value() gives an empty string for a
// part left out. The film count has to be set along with the entries, and the list must fit in the
// volume's film array.
volympost filmer(const QList<QStringList>& titlar)
{
    volympost v = testvolym();
    v.filmantal = qint16(titlar.size());
    for (int i = 0; i < titlar.size(); ++i) {
        v.film[size_t(i)].filmtitel = titlar.at(i).value(0);
        v.film[size_t(i)].filmtid = titlar.at(i).value(1);
    }
    return v;
}

int antal(const QString& text, const QString& del) { return int(text.count(del)); }

} // namespace

TEST(Ledigtid, Tabell)
{
    // Minutes turn into hours and minutes without wrapping at a day: 1505 is 25 * 60 + 5, so
    // 25:05. Zero reads 0:00 even with the format off, while negative, empty and non-numeric
    // values come back as stored.
    const struct {
        const char* lagrad;
        bool ttmm;
        const char* väntat;
    } fall[] = {
        {"95", true, "1:35"},   {"95", false, "95"},   {"45", true, "0:45"}, {"0", true, "0:00"},
        {"0", false, "0:00"},   {"-10", true, "-10"},  {"-10", false, "-10"}, {"", true, ""},
        {"1505", true, "25:05"}, {"0.4", true, "0.4"}, {"0.6", true, "0:00"}, {"abc", true, "abc"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(ledig_tid_text(QString::fromUtf8(f.lagrad), f.ttmm), QString::fromUtf8(f.väntat))
            << f.lagrad << " " << f.ttmm;
}

class Utskrift : public Filmlistmiljo {};

TEST_F(Utskrift, VolymsidanEscaparVärdenOchLämnarTomCellFörSaknadBild)
{
    // The content need not be a real image, since the size comes from bilder(); it is enough that
    // the file exists.
    skriv_fil(QStringLiteral("Filmer/Standard/bild.jpg"), "x");
    volympost v = testvolym({"Tom & Jerry", "Alien"});
    v.ledigtid = QStringLiteral("95");
    filmpost& a = v.film[0];
    a.år = QStringLiteral("1940");
    // Speed -1 is printed as SP and 1 as LP, as the two expected rows show.
    a.hastighet = -1;
    a.filmtid = QStringLiteral("90");
    a.bildformat = QStringLiteral("4:3");
    a.kategori = QStringLiteral("Komedi");
    a.övrigt = QStringLiteral("Katt <och> mus");
    a.skådespelare = QStringLiteral("Tom");
    a.bildsökväg1 = QStringLiteral("bild.jpg");
    filmpost& b = v.film[1];
    b.orginaltitel = QStringLiteral("Alien <1>");
    b.hastighet = 1;
    b.filmtid = QStringLiteral("117");
    b.kategori = QStringLiteral("Skräck");
    b.bildsökväg1 = QStringLiteral("saknas.jpg");

    Volymsidunderlag u;
    u.vald = v;
    // The number keeps its leading zeros here, but the heading prints it as #12.
    u.valt_nummer = QStringLiteral("0012");
    u.bilder = bilder(mapp);
    Sidval s;
    s.imdb = true;
    s.ttmm = true;
    const QString fil = sökväg(QStringLiteral("sida.htm"));
    // The empty progress function means nobody can cancel, so the run must end with avbruten
    // false.
    const Utskriftsresultat r = print_kassett(u, s, fil, {});
    ASSERT_TRUE(r.klar());
    EXPECT_EQ(r.volymer, 1);
    EXPECT_FALSE(r.avbruten);
    ASSERT_EQ(r.saknade_bilder.size(), 1);
    // A missing picture does not fail the print. It is noted as the film's title and the full path
    // looked for, and its table cell is left empty.
    EXPECT_EQ(r.saknade_bilder.at(0), "Alien: " + mapp + "saknas.jpg");

    const QString bild = QUrl::fromLocalFile(mapp + "bild.jpg").toString(QUrl::FullyEncoded);
    const QString länk = QStringLiteral("https://www.imdb.com/M/title-substring?title=");
    QStringList väntat = huvud();
    // The same title is escaped in two ways: as Tom+%26+Jerry in the link's query and as Tom &amp;
    // Jerry in the visible text. Empty fields keep their separators, which is why the second
    // film's line starts with a comma and has a blank before the one after the playing time. The
    // picture's height is 200 * 100 / 300, rounded to 67.
    väntat << "<b><font face=\"Arial\" size=\"2\"><font color=\"#FF0000\"><b>Volym #12</font></b></font>"
           << "<b><font face=\"Arial\" size=\"0\"><font color=\"#FF0000\"><b>Ledig tid: 1:35</font></b></font></p>"
           << "<table border=\"1\"  width=\"100%\">"
           << "<tr>"
           << "<td valign=\"top\" width=\"30%\"><font size=\"2\" face=\"Arial\">1. <b><a href=\"" + länk
                  + "Tom+%26+Jerry&amp;tv=both\">Tom &amp; Jerry</a> </b><br>"
           << "1940, SP, 90 min. 4:3, Komedi</font></td>"
           << "<td valign=\"top\" width=\"70%\"><font size=\"2\" face=\"Arial\">Katt &lt;och&gt; mus<br>(Tom)</font></td>"
           << "<td valign=\"top\" width=\"100\"><a href=\"" + bild + "\"><img border=\"0\" src=\"" + bild
                  + "\" width=\"100\" height=\"67\"></a></td>"
           << "</tr>"
           << "<tr>"
           << "<td valign=\"top\" width=\"30%\"><font size=\"2\" face=\"Arial\">2. <b><a href=\"" + länk
                  + "Alien&amp;tv=both\">Alien</a> (<a href=\"" + länk
                  + "Alien+%3C1%3E&amp;tv=both\">Alien &lt;1&gt;</a>)</b><br>"
           << ", LP, 117 min. , Skr&#228;ck</font></td>"
           << "<td valign=\"top\" width=\"70%\"><font size=\"2\" face=\"Arial\"></font></td>"
           << "<td valign=\"top\" width=\"100\"></td>"
           << "</tr>"
           << "</table>"
           << "</body>"
           << "</html>";
    // The file is compared as Latin-1 bytes, with CR LF after every line including the last.
    EXPECT_EQ(läs_fil(QStringLiteral("sida.htm")), QString(väntat.join(QStringLiteral("\r\n")) + "\r\n").toLatin1());

    // Links and pictures off, another column width: plain titles, three cells.
    s = Sidval{};
    s.bilder = false;
    // The width applies to the title column; the text column gets what remains of 100, here 55.
    s.kolumnbredd = 45;
    // The result object is passed by reference, and dereferencing the unique_ptr gives an lvalue
    // where a plain temporary would not. It lives until the whole expression ends, after join()
    // has built its own string.
    const QString utan = volymsida_html(u, s, {}, *std::make_unique<Utskriftsresultat>()).join(u'\n');
    EXPECT_TRUE(utan.contains("1. <b>Tom &amp; Jerry</b><br>")) << utan.toStdString();
    EXPECT_TRUE(utan.contains("2. <b>Alien (Alien &lt;1&gt;)</b><br>"));
    EXPECT_TRUE(utan.contains("width=\"45%\"") && utan.contains("width=\"55%\""));
    // Resetting the choices also turned the hours format off, so the same 95 minutes now appear as
    // stored instead of as 1:35.
    EXPECT_TRUE(utan.contains("Ledig tid: 95</font>"));
    // This matches the picture cell and the picture itself but not the table's width of 100%,
    // where a percent sign stands before the closing quote.
    EXPECT_FALSE(utan.contains("width=\"100\""));
}

TEST_F(Utskrift, IntervallUrvalOchHelaListan)
{
    // Number 4 is left out, so the walk has to follow the given file names and not count upwards.
    skriv_volym(1, filmer({{"A1"}, {"A2"}}));
    skriv_volym(2, filmer({{"B1"}, {"B2"}}));
    skriv_volym(3, filmer({{"C1"}, {"C2"}, {"C3"}}));
    skriv_volym(5, filmer({{"E1"}}));
    // A selection row is the four-digit volume number followed by one character per film. The
    // first row marks every film of volume 1; in the second, the 1 in the second film position
    // marks C2 and the zeros leave the others out. Volumes 2 and 5 have no row at all.
    const QStringList urval{"0001" + QString(20, u'9'), "0003" + QStringLiteral("01") + QString(18, u'0')};
    Sidval s;
    s.bilder = false;
    auto sida = [&](const Volymsidunderlag& u) {
        Utskriftsresultat r;
        return volymsida_html(u, s, {}, r).join(u'\n');
    };

    // One volume, films 2 to 3.
    Volymsidunderlag en;
    en.vald = filmer({{"C1"}, {"C2"}, {"C3"}});
    en.valt_nummer = QStringLiteral("0003");
    // The range is zero-based and includes both ends, so 1 to 2 means the second and third films.
    // Rows keep the film's number within the volume and do not restart at 1.
    en.från = 1;
    en.till = 2;
    QString t = sida(en);
    EXPECT_EQ(antal(t, "<tr>"), 2);
    EXPECT_TRUE(t.contains("2. <b>C2") && t.contains("3. <b>C3") && !t.contains("C1"));
    // The selection marks only film 2 of it; a range without it keeps the heading.
    en.urval = true;
    // Range and selection both apply: of C2 and C3 in the range, only C2 is marked.
    en.urvalsrader = urval;
    t = sida(en);
    EXPECT_EQ(antal(t, "<tr>"), 1);
    EXPECT_TRUE(t.contains("2. <b>C2"));
    // The range now holds only C1, which is unmarked. The page gets no rows, but the heading and
    // the table's end are still written.
    en.till = 0;
    en.från = 0;
    t = sida(en);
    EXPECT_EQ(antal(t, "<tr>"), 0);
    EXPECT_EQ(antal(t, "Volym #3"), 1);
    EXPECT_EQ(antal(t, "</table>"), 1);

    // Every volume of the film list, whatever the range says.
    Volymsidunderlag lista;
    lista.hela_listan = true;
    lista.filmlistmapp = mapp;
    lista.volymfiler = QStringList{"0001.flm", "0002.flm", "0003.flm", "0005.flm"};
    // If the range were obeyed here, each volume would be cut to its first film.
    lista.till = 0;
    t = sida(lista);
    // The four files hold 2 + 2 + 3 + 1 films.
    EXPECT_EQ(antal(t, "<tr>"), 8);
    EXPECT_EQ(antal(t, "Volym #"), 4);
    EXPECT_TRUE(t.contains("Volym #5</font>"));
    // Every volume of the selection, each with its own marks.
    lista.urval = true;
    // A volume without a selection row is skipped together with its heading, unlike the single
    // chosen volume above. That leaves two films from volume 1 and one from volume 3.
    lista.urvalsrader = urval;
    t = sida(lista);
    EXPECT_EQ(antal(t, "Volym #"), 2);
    EXPECT_EQ(antal(t, "<tr>"), 3);
    EXPECT_TRUE(t.contains("2. <b>C2") && !t.contains("C1") && t.contains("A1") && t.contains("A2"));
}

TEST_F(Utskrift, AvbrottUnderFjärdeVolymenAvslutarSidan)
{
    for (int nr = 1; nr <= 5; ++nr)
        skriv_volym(nr, filmer({{"F1"}, {"F2"}, {"F3"}}));
    Volymsidunderlag u;
    u.hela_listan = true;
    u.filmlistmapp = mapp;
    u.volymfiler = QStringList{"0001.flm", "0002.flm", "0003.flm", "0004.flm", "0005.flm"};
    Sidval s;
    s.bilder = false;
    // Cancelled before the fourth volume's second film.
    int fjärde = 0;
    const Framsteg framsteg = [&](qint32 klara, qint32 totalt) {
        EXPECT_EQ(totalt, 5);
        // Returning false cancels. The counter is only raised while three volumes are done, and
        // the third such call refuses, when one film of the fourth volume has already been
        // written.
        return !(klara == 3 && ++fjärde == 3);
    };
    const Utskriftsresultat r = print_kassett(u, s, sökväg(QStringLiteral("sida.htm")), framsteg);
    // A cancelled print still counts as finished: the file is written, and avbruten alone tells
    // that it is cut short. The volume that was begun is included in the count.
    ASSERT_TRUE(r.klar());
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(r.volymer, 4);
    const QString t = QString::fromLatin1(läs_fil(QStringLiteral("sida.htm")));
    EXPECT_EQ(antal(t, "Volym #"), 4);
    // Three whole volumes of three films, plus the single film of the fourth.
    EXPECT_EQ(antal(t, "<tr>"), 3 * 3 + 1);
    EXPECT_EQ(antal(t, "</table>"), 4);
    // Cancelling stops the films but not the closing tags, so the file remains a complete page.
    EXPECT_TRUE(t.endsWith("</tr>\r\n</table>\r\n</body>\r\n</html>\r\n"));
}

TEST_F(Utskrift, OläsbarVolymSkriverIngenting)
{
    skriv_volym(1, filmer({{"A"}}));
    // Earlier content in the output file shows whether a failed print touches it. The first volume
    // reads well and the second fails, so the old page must survive an error that comes midway.
    skriv_fil(QStringLiteral("sida.htm"), "förut");
    Volymsidunderlag u;
    u.hela_listan = true;
    u.filmlistmapp = mapp;
    u.volymfiler = QStringList{"0001.flm", "0009.flm"};
    const Utskriftsresultat r = print_kassett(u, Sidval{}, sökväg(QStringLiteral("sida.htm")), {});
    ASSERT_FALSE(r.klar());
    EXPECT_EQ(r.fel->nummer, 53);
    EXPECT_TRUE(r.fel->beskrivning.startsWith("0009.flm")) << r.fel->beskrivning.toStdString();
    EXPECT_EQ(läs_fil(QStringLiteral("sida.htm")), "förut");
    // An output folder that does not exist fails the same way.
    u.volymfiler = QStringList{"0001.flm"};
    // The missing folder is not created; the error number differs from that of a missing volume
    // file.
    EXPECT_EQ(print_kassett(u, Sidval{}, sökväg(QStringLiteral("saknas/sida.htm")), {}).fel->nummer, 76);
}

TEST_F(Utskrift, Filmsidan)
{
    skriv_fil(QStringLiteral("Filmer/Standard/a.jpg"), "x");
    skriv_fil(QStringLiteral("Filmer/Standard/c.jpg"), "x");
    volympost v = testvolym({"Första", "Andra & co"});
    v.ledigtid = QStringLiteral("95");
    filmpost& f = v.film[1];
    // The rating is printed as the bare number, while the same -1 as speed becomes SP.
    f.betyg = -1;
    f.hastighet = -1;
    f.filmtid = QStringLiteral("100");
    f.starttid = QStringLiteral("10:00");
    f.stopptid = QStringLiteral("11:40");
    f.övrigt = QStringLiteral("Handling <i>");
    f.bildsökväg1 = QStringLiteral("a.jpg");
    f.bildsökväg2 = QStringLiteral("b.jpg");
    f.bildsökväg3 = QStringLiteral("c.jpg");
    // Every label is its own index, so a label found in the page tells which entry of the list the
    // code looked up.
    QStringList titlar;
    for (int n = 0; n < 56; ++n)
        titlar << QStringLiteral("t%1").arg(n);
    Sidval s;
    s.bilder = false;
    Utskriftsresultat r;
    // The film is given by zero-based index, so 1 is the film printed as #2.
    const QStringList rader = filmsida_html(v, QStringLiteral("0012"), 1, s, titlar, bilder(mapp), r);
    EXPECT_EQ(rader.mid(0, 8), huvud());
    EXPECT_EQ(rader.at(8), "<p><font size=\"2\" face=\"Arial\">Volym #12, filmnummer #2, Ledig tid: 95</font></p>");
    EXPECT_EQ(rader.at(9), "<p><font face=\"Arial\" size=\"3\" color=\"#0000FF\"><b>Andra &amp; co</b></font></p>");
    const QString etikett = QStringLiteral("    <td><b><font color=\"#FF0000\" size=\"2\" face=\"Arial\">%1</font></b></td>");
    const QString värde = QStringLiteral("    <td><font size=\"2\" face=\"Arial\">%1</font></td>");
    const QString t = rader.join(u'\n');
    for (const QString& rad : {etikett.arg("t22") + "\n" + värde.arg("-1") + "\n" + etikett.arg("t31") + "\n" + värde.arg("SP"),
                               etikett.arg("t29 - t30") + "\n" + värde.arg("10:00 - 11:40"),
                               etikett.arg("t6") + "\n    <td><font size=\"2\" face=\"Arial\">100 min.</font></td>",
                               QStringLiteral("    <td><font size=\"2\" face=\"Arial\" color=\"#FF0000\"><b>t14</b></font></td>"),
                               QStringLiteral("   <td><font size=\"2\" face=\"Arial\"></font></td>"),
                               QStringLiteral("  <tr>\n") + värde.arg("Handling &lt;i&gt;") + "\n  </tr>\n</table>\n</body>"})
        EXPECT_TRUE(t.contains(rad)) << rad.toStdString();
    // The two leading blanks matter: the picture row is written as an unindented tag, so this
    // counts only the rows of the details.
    EXPECT_EQ(antal(t, "  <tr>"), 11);

    // With pictures: the missing second keeps its cell between the other two.
    s.bilder = true;
    Utskriftsresultat r2;
    const QString m = filmsida_html(v, QStringLiteral("0012"), 1, s, titlar, bilder(mapp), r2).join(u'\n');
    const QString a = QUrl::fromLocalFile(mapp + "a.jpg").toString(QUrl::FullyEncoded);
    // At width 200 the height is 200 * 200 / 300, written with four decimals here, where the
    // volume page rounds to whole pixels.
    EXPECT_TRUE(m.contains("<tr>\n<td valign=\"top\"><a href=\"" + a + "\"><img border=\"0\" src=\"" + a
                           + "\" width=\"200\" height=\"133.3333\"></a></td>\n<td valign=\"top\"></td>\n<td valign=\"top\"><a href"))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith("</tr>\n</table>\n</body>\n</html>"));
    EXPECT_EQ(r2.saknade_bilder, QStringList{"Andra & co: " + mapp + "b.jpg"});
}

TEST(Etiketter, LedigTidOchText)
{
    // Free time is the tape's length minus the playing times, with LP films counted at half: 240 -
    // 100 - 47.5 = 92.5. When no film has a readable time the result is 0, not the full 240, and
    // an overfull tape goes negative. A title of its own replaces the whole film list, and the
    // free time follows it without a space.
    const struct {
        QList<QStringList> filmer;  // title, time, "LP"
        const char* bandtid;
        const char* egen_titel;
        Etikettval val;
        double ledig;
        const char* text;
    } fall[] = {
        {{{"A", "100"}, {"B", "95"}}, "240", "", {}, 45, "[1] A (100 min) [2] B (95 min) Ledig tid: 45 min"},
        {{{"A", "100"}, {"B", "95", "LP"}}, "240", "", {}, 92.5, "[1] A (100 min) [2] B (95 min) Ledig tid: 92.5 min"},
        {{{"A", ""}, {"B", "x"}}, "240", "", {}, 0, "[1] A (0 min) [2] B (0 min) Ledig tid: 0 min"},
        {{{"A", "100"}}, "240", "Egen titel", {}, 140, "Egen titelLedig tid: 140 min"},
        {{{"A", "100"}, {"B", "95"}}, "240", "", {false, false, true}, 45, "[1] A [2] B "},
        {{{"A", "100 min"}}, "90", "", {true, true, true}, -10, "[1] A (100 min) Ledig tid: -10 min"},
    };
    for (const auto& f : fall) {
        volympost v = filmer(f.filmer);
        for (int i = 0; i < f.filmer.size(); ++i)
            v.film[size_t(i)].hastighet = f.filmer.at(i).value(2) == u"LP" ? 1 : 0;
        v.bandtid = QString::fromUtf8(f.bandtid);
        v.egen_titel = QString::fromUtf8(f.egen_titel);
        EXPECT_DOUBLE_EQ(etikett_ledig_tid(v), f.ledig) << f.text;
        EXPECT_EQ(etikettext(v, f.val), QString::fromUtf8(f.text));
    }
}

TEST(Etiketter, BildenPassasIRutan)
{
    // The larger side is brought down to 855 and the other follows in proportion: 1000 x 2000 is
    // scaled by 0.4275 to 427.5 x 855. A picture already within the square is not enlarged.
    const struct {
        QSizeF in, ut;
    } fall[] = {
        {{1710, 570}, {855, 285}}, {{570, 1710}, {285, 855}}, {{600, 400}, {600, 400}},
        {{855, 855}, {855, 855}},  {{3420, 1710}, {855, 427.5}}, {{1000, 2000}, {427.5, 855}},
    };
    for (const auto& f : fall)
        EXPECT_EQ(passa_etikettbild(f.in), f.ut) << f.in.width() << "x" << f.in.height();
}

TEST_F(Utskrift, InställningsfilOchSökväg)
{
    Utskriftsval v;
    EXPECT_EQ(utskriftsrader(v), QStringList({"1", "0", "0", "30", "", "", "0", "1", "1", "1"}));
    v.imdb = 1;
    // The comma and the trailing blank must survive the round trip, so a line may be neither split
    // nor trimmed.
    v.sökväg = QStringLiteral("/mapp, med komma ");
    v.filnamn = QStringLiteral("sida");
    v.etikett_bild = 0;
    Utskriftsval läst;
    EXPECT_EQ(tillämpa_utskriftsrader(utskriftsrader(v), läst), 10);
    EXPECT_EQ(läst, v);

    // Blanks around a check box's number are read; another value ends the
    // reading; a ticked automatic naming empties the name.
    Utskriftsval t;
    // The return value is how many lines were accepted. Reading ends at the x, so the 99 after it
    // never reaches the column width, which keeps its default of 30.
    EXPECT_EQ(tillämpa_utskriftsrader({" 0 ", "1", "x", "99"}, t), 2);
    EXPECT_EQ(t.använd_bilder, 0);
    EXPECT_EQ(t.imdb, 1);
    EXPECT_EQ(t.kolumnbredd, "30");
    Utskriftsval a;
    // The width is cut to two characters, and the name read on the sixth line is emptied once the
    // seventh turns automatic naming on.
    EXPECT_EQ(tillämpa_utskriftsrader({"1", "0", "0", "12345", "", "namn", "1"}, a), 7);
    EXPECT_EQ(a.kolumnbredd, "12");
    EXPECT_TRUE(a.filnamn.isEmpty());
    // The width, the folder and the name are one-line fields: a line break
    // in them is read as the space the field shows.
    Utskriftsval b;
    EXPECT_EQ(tillämpa_utskriftsrader({"1", "0", "0", QStringLiteral("\v7x"), QStringLiteral("/ut\vmapp/"),
                                       QStringLiteral("sid\fa")},
                                      b),
              6);
    // The blank that replaces the line break counts as one of the two characters, so the x falls
    // away.
    EXPECT_EQ(b.kolumnbredd, " 7");
    EXPECT_EQ(b.sökväg, "/ut mapp/");
    EXPECT_EQ(b.filnamn, "sid a");
    // A character of two UTF-16 units is never cut in half.
    Utskriftsval c;
    tillämpa_utskriftsrader({"1", "0", "0", QStringLiteral("7\U0001F3AC")}, c);
    // The picture character takes two units and only one is left after the 7, so it is dropped
    // whole.
    EXPECT_EQ(c.kolumnbredd, "7");

    const struct {
        const char* text;
        int värde;
    } bredder[] = {{"30", 30}, {"0", 0}, {"", 0}, {"x1", 0}, {" 7a", 7}, {"99", 99}};
    // Leading blanks are skipped and reading stops at the first character that is not a digit;
    // text without a leading number gives 0, which the page then refuses.
    for (const auto& b : bredder) {
        EXPECT_EQ(kolumnbredd_värde(QString::fromUtf8(b.text)), b.värde) << b.text;
        // The page takes 1 to 99; any other width is refused as typed.
        EXPECT_EQ(kolumnbredd_vägran(QString::fromUtf8(b.text)),
                  b.värde >= 1 && b.värde <= 99
                      ? QString()
                      : "Kolumnbredden ''" + QString::fromUtf8(b.text)
                            + "'' verkar inte vara giltigt.\nAnge ett värde mellan 1-99 procent!")
            << b.text;
    }
    EXPECT_EQ(kolumnbredd_vägran("100"), "Kolumnbredden ''100'' verkar inte vara giltigt.\nAnge ett värde mellan 1-99 procent!");
    EXPECT_EQ(filmintervall_vägran(2, 2, "Alien", "Alien"), "");
    EXPECT_EQ(filmintervall_vägran(0, 3, "Alien", "Dune"), "");
    // Only the order of the two indices decides; the titles just fill in the message. Equal
    // indices, a range of one film, are accepted.
    EXPECT_EQ(filmintervall_vägran(3, 0, "Dune", "Alien"), "Du kan inte välja film från Dune till Alien!");

    // The folder must exist before the table runs, since a missing folder sends the output
    // elsewhere.
    QDir().mkpath(sökväg(QStringLiteral("ut")));
    const QString pm = m_programmapp;
    const QString ut = sökväg(QStringLiteral("ut"));
    const struct {
        QString mapp;
        const char* namn;
        bool autonamn;
        QString väntat;
        bool saknas;
    } fall[] = {
        {"", "", false, pm + "filmlist_html.htm", false},
        {ut, "sida", false, ut + "/sida.htm", false},
        {ut + "/", "sida.html", false, ut + "/sida.html", false},
        {ut, "sida.htm", false, ut + "/sida.htm", false},
        {ut, "SIDA.HTM", false, ut + "/SIDA.HTM.htm", false},
        {ut, "sida", true, ut + "/Standard.htm", false},
        {pm + "saknas", "sida", true, pm + "filmlist_html-kassett.htm", true},
    };
    // A name ending in lower-case .htm or .html is kept, and any other gets .htm added, even
    // SIDA.HTM. Automatic naming uses the list's name instead of the typed one. An empty folder
    // means the default file and is not reported as missing, while a named folder that does not
    // exist gives a different file in the program folder and sets mapp_saknas.
    for (const auto& f : fall) {
        Utskriftsval u;
        u.sökväg = f.mapp;
        u.filnamn = QString::fromUtf8(f.namn);
        u.autonamn = f.autonamn;
        const Sparasökväg s = utskriftssökväg(u, pm, QStringLiteral("Standard"));
        EXPECT_EQ(s.sökväg, f.väntat) << f.mapp.toStdString() << " " << f.namn;
        EXPECT_EQ(s.mapp_saknas, f.saknas);
    }
}
