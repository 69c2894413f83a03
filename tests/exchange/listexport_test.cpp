// The list writers' bytes for small lists, the link words, the settings file and
// the save-path rules.
#include "core/app.h"
#include "exchange/exportval.h"
#include "exchange/filmdatabaslank.h"
#include "exchange/listexport.h"
#include "exchange/personexport.h"
#include "persons/personpost.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace exchange;

namespace {

// The writer tests share this list, and their expected outputs spell its values out, so a change
// here must be followed in each of them.
Listunderlag liten_lista()
{
    Listunderlag u;
    // The false flag and the empty text beside it mean that the list is no selection. The fixed
    // date keeps the output independent of the day of the run.
    u.huvud = {QStringLiteral("Standard"), QStringLiteral("2026-12-17"), false, QString(),
               QStringLiteral("3 volymer, 3 filmer"), QStringLiteral("Sortering: Nummer")};
    u.rubriker = QStringList{"Nr", "Titel", "År"};
    u.titelkolumn = 1;
    u.rader.push_back({"0012", "Alien", "1979"});
    u.rader.push_back({"0013", "", "1985"});                       // an empty middle value
    u.rader.push_back({"0014", "Tom & Jerry <\"x\">", "1940"});    // markup in the data
    return u;
}

} // namespace

// A letter is raised only at the start or after a space, and the rest keep their case: "o'brien"
// keeps its small b and "MATRIX" its capitals. Each space becomes its own "+", so two in a row
// give two. Raising comes before encoding: "å" first becomes "Å" and then its two UTF-8 bytes, C3
// 85.
TEST(Lankord, Tabell)
{
    const struct {
        const char* text;
        const char* ord;
    } fall[] = {
        {"the last emperor", "The+Last+Emperor"},
        {"", ""},
        {" abc", "+Abc"},
        {"a  b", "A++B"},
        {"slut ", "Slut+"},
        {"the MATRIX reloaded", "The+MATRIX+Reloaded"},
        {"o'brien", "O%27brien"},
        // A "+" of the text is no space to the site, and "&" starts no parameter.
        {"a+b", "A%2BB"},
        {"rock & roll", "Rock+%26+Roll"},
        {"åsa öberg", "%C3%85sa+%C3%96berg"},
        {"a?b=c#d/e", "A%3Fb%3Dc%23d%2Fe"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(länkord(QString::fromUtf8(f.text)), QString::fromUtf8(f.ord)) << f.text;

    // The base address is passed in, and the kind picks the path and parameter: a name ends the
    // address, while a title stands in the middle with "&tv=both" after it.
    EXPECT_EQ(imdb_länk(QStringLiteral("ingrid bergman"), Länkslag::Namn, QStringLiteral("https://db")),
              "https://db/Nsearch?name=Ingrid+Bergman");
    EXPECT_EQ(imdb_länk(QString(), Länkslag::Titel, QStringLiteral("https://db")),
              "https://db/M/title-substring?title=&tv=both");
}

// A title address is encoded twice. The "&" inside a title becomes %26 as part of the address, and
// the "&" before "tv" is then written as an entity because the address stands in an HTML
// attribute. An empty title still gets its link, with an empty parameter and no text.
TEST(Filmlistexport, HtmlMedStandardval)
{
    Exportval v;
    v.imdb = 1;
    v.egentext = QStringLiteral("<i>Min</i> lista");
    const QStringList rader = filmlista_html(liten_lista(), v, QStringLiteral("https://hem/"), {});
    const QStringList väntat{
        "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">",
        "<html>",
        "<head>",
        "<meta name=\"Author\" content=\"Torvid Almeskog\">",
        "<meta name=\"GENERATOR\" content=\"Kinovalvet/6 [sv] (Win98; I) [Kinovalvet]\">",
        "<title>Filmlista</title>",
        "</head>",
        "<body>",
        "<table WIDTH=\"100%\" >",
        "<tr>",
        "<td><font face=\"Arial,Helvetica\"><font size=-1>Filmlista - Standard - 2026-12-17</font></font>",
        "<br><font face=\"Arial,Helvetica\"><font size=-1>3 volymer, 3 filmer</font></font>",
        "<br><font face=\"Arial,Helvetica\"><font size=-1>Sortering: Nummer</font></font></td>",
        "<td><font face=\"Arial,Helvetica\"><font size=-1>Lista skapad i <a href=\"https://hem/\">Kinovalvet</a></font></font></td>",
        "</tr>",
        "</table>",
        // The user's own text is the one piece written as typed.
        "<br><font face=\"Arial,Helvetica\"><font size=-1><i>Min</i> lista</font></font>",
        "<p>",
        "<p>",
        "<table BORDER WIDTH=\"100%\" BGCOLOR=\"#FFFFFF\" >",
        "<tr BGCOLOR=\"#FFFFFF\">",
        "<td><b><font face=\"Arial\"><font color=\"#000000\"><font size=-1>Nr</font></font></font></b></td>",
        "<td><b><font face=\"Arial\"><font color=\"#000000\"><font size=-1>Titel</font></font></font></b></td>",
        "<td><b><font face=\"Arial\"><font color=\"#000000\"><font size=-1>&#197;r</font></font></font></b></td>",
        "</tr>",
        "<tr>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>0012</font></font></font></td>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1><a href=\"https://www.imdb.com/M/title-substring?title=Alien&amp;tv=both\">Alien</a> </font></font></font></td>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>1979</font></font></font></td>",
        "</tr>",
        "<tr>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>0013</font></font></font></td>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1><a href=\"https://www.imdb.com/M/title-substring?title=&amp;tv=both\"></a> </font></font></font></td>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>1985</font></font></font></td>",
        "</tr>",
        "<tr>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>0014</font></font></font></td>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1><a href=\"https://www.imdb.com/M/title-substring?title=Tom+%26+Jerry+%3C%22x%22%3E&amp;tv=both\">Tom &amp; Jerry &lt;&quot;x&quot;&gt;</a> </font></font></font></td>",
        "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>1940</font></font></font></td>",
        "</tr>",
        "</table>",
        "</body>",
        "</html>",
    };
    EXPECT_EQ(rader, väntat);
}

// With a selection the heading gains the "Baserad på" line and loses the sorting line, though the
// sorting text is still in the data. The heading table keeps its length, and the count moves from
// index 11 to 12, where it closes the cell.
TEST(Filmlistexport, HtmlUtanKolumnerMedUrvalOchStilval)
{
    Listunderlag u = liten_lista();
    u.huvud.urval = true;
    u.huvud.urvalstext = QStringLiteral("Titel innehåller <a>");
    u.rubriker.clear();
    for (auto& r : u.rader)
        r.clear();
    Exportval v;
    // Without the border the BORDER attribute goes away, and equal widths add COLS with the number
    // of columns, here 0.
    v.kantlinje = 0;
    v.kolumn_likabredd = 1;
    v.rubrikfet = 0;
    v.teckensize = -1;
    const QStringList rader = filmlista_html(u, v, QStringLiteral("h"), {});
    EXPECT_EQ(rader.at(11), "<br><font face=\"Arial,Helvetica\"><font size=-1>Baserad p&#229; Titel inneh&#229;ller &lt;a&gt;</font></font>");
    EXPECT_EQ(rader.at(12), "<br><font face=\"Arial,Helvetica\"><font size=-1>3 volymer, 3 filmer</font></font></td>");
    // No own text: the two "<p>" follow the heading table directly.
    EXPECT_EQ(rader.at(16), "<p>");
    EXPECT_EQ(rader.at(18), "<table COLS=0 WIDTH=\"100%\" BGCOLOR=\"#FFFFFF\" >");
    // Eight entries: an opening and a closing one for the heading row and for each of the three
    // data rows, with no cells between.
    EXPECT_EQ(rader.mid(19, 8), QStringList({"<tr BGCOLOR=\"#FFFFFF\">", "</tr>", "<tr>", "</tr>", "<tr>", "</tr>",
                                              "<tr>", "</tr>"}));
}

// The refusal comes before the first data row, so the heading row is already in place, and the
// writer still closes the table and the document. The count starts at -1 so that the 0 must come
// from the writer.
TEST(Filmlistexport, AvbrytFöreFörstaRadenAvslutarDokumentet)
{
    bool avbruten = false;
    qint32 n = -1;
    const QStringList rader = filmlista_html(liten_lista(), Exportval{}, QStringLiteral("h"),
                                             [](qint32, qint32) { return false; }, &avbruten, &n);
    EXPECT_TRUE(avbruten);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(rader.mid(rader.size() - 5), QStringList({"<td><b><font face=\"Arial\"><font color=\"#000000\"><font size=-1>&#197;r</font></font></font></b></td>",
                                                        "</tr>", "</table>", "</body>", "</html>"}));
}

// An empty value is left out together with its separator, so 0013 reads as two values and the
// columns do not line up between lines. The column headings are not written, and markup stays as
// typed. Clearing the separator still leaves a space between the values.
TEST(Filmlistexport, Text)
{
    Exportval v;
    EXPECT_EQ(filmlista_text(liten_lista(), v, {}),
              QStringList({"Filmlista - Standard - 2026-12-17", "3 volymer, 3 filmer", "Sortering: Nummer", "", "",
                           "0012, Alien, 1979", "0013, 1985", "0014, Tom & Jerry <\"x\">, 1940"}));
    v.skiljetecken.clear();
    Listunderlag u = liten_lista();
    u.huvud.urval = true;
    u.huvud.urvalstext = QStringLiteral("Sökning");
    u.rader.push_back({"", "", ""});  // no line for a row of empty texts
    EXPECT_EQ(filmlista_text(u, v, {}),
              QStringList({"Filmlista - Standard - 2026-12-17", "Baserad på Sökning", "3 volymer, 3 filmer", "", "",
                           "0012 Alien 1979", "0013 1985", "0014 Tom & Jerry <\"x\"> 1940"}));
}

class Exportfiler : public Testmiljo {};

TEST_F(Exportfiler, FilenSkrivsHelMedCrLfEllerInteAlls)
{
    const QString fil = sökväg(QStringLiteral("lista.txt"));
    const Exportresultat r = text_enkel2(liten_lista(), Exportval{}, fil, {});
    ASSERT_TRUE(r.klar());
    EXPECT_EQ(läs_fil(QStringLiteral("lista.txt")),
              crlf({"Filmlista - Standard - 2026-12-17", "3 volymer, 3 filmer", "Sortering: Nummer", "", "",
                    "0012, Alien, 1979", "0013, 1985", "0014, Tom & Jerry <\"x\">, 1940"}));

    // A folder that does not exist: the failure is reported, nothing is written.
    const Exportresultat fel = skapa_htmlfil(liten_lista(), Exportval{}, QStringLiteral("h"),
                                             sökväg(QStringLiteral("saknas/lista.htm")), {});
    // ASSERT and not EXPECT, because the next line reads through the optional error.
    ASSERT_FALSE(fel.klar());
    EXPECT_EQ(fel.fel->nummer, 76);
    EXPECT_FALSE(QFileInfo::exists(sökväg(QStringLiteral("saknas/lista.htm"))));
}

TEST_F(Exportfiler, InställningsfilenRundtur)
{
    Exportval v;
    v.skiljetecken = QStringLiteral(",");
    v.egentext = QStringLiteral("a, b, c <b>fet</b>");
    v.färg = {2, 3, 4, 7};
    v.teckensize = 6;
    v.sökväghtml = QStringLiteral("/tmp/x");
    const QStringList rader = inställningsrader(v);
    ASSERT_EQ(rader.size(), 19);
    // Numbers are written with a space on each side, and the reader has to accept that form.
    EXPECT_EQ(rader.at(0), " 1 ");
    EXPECT_EQ(rader.at(3), " 6 ");
    Exportval läst;
    // The reader returns how many lines it applied; 19 means that none was refused.
    EXPECT_EQ(tillämpa_rader(rader, läst), 19);
    EXPECT_EQ(läst, v);

    // Ten lines apply ten; a colour index 9 on line 6 stops after line 5.
    Exportval tio;
    EXPECT_EQ(tillämpa_rader(rader.mid(0, 10), tio), 10);
    EXPECT_EQ(tio.egentext, v.egentext);
    EXPECT_EQ(tio.skiljetecken, ",");
    QStringList trasig = rader;
    trasig[5] = QStringLiteral(" 9 ");
    Exportval t;
    EXPECT_EQ(tillämpa_rader(trasig, t), 5);
    // Still the default 1 and not the 2 from the lines: the refused line and those after it leave
    // the fields alone.
    EXPECT_EQ(t.färg[0], 1);
    EXPECT_EQ(t.typsnitt, v.typsnitt);
}

// The folder decides first. An empty one means the program folder with a default name for the list
// kind, and is not reported as missing. One that is set but does not exist also leads to the
// program folder, but sets the flag and drops the typed name and the list name; both such rows get
// the film list's default name although they are person lists.
TEST_F(Exportfiler, Sparasökvägar)
{
    QDir().mkpath(sökväg(QStringLiteral("ut")));
    // Joined to file names without a separator, so it has to end with "/"; the folder in the
    // settings need not.
    const QString pm = m_programmapp;
    const QString ut = sökväg(QStringLiteral("ut"));
    // Endings are compared with case: "lista.html" is kept, while "LISTA.HTM" and "lista.TXT" get
    // a second ending. With autonamn the list name "Standard" replaces the typed "x".
    const struct {
        const char* mapp;
        const char* namn;
        bool autonamn;
        Filtyp typ;
        Listslag lista;
        QString väntat;
        bool saknas;
    } fall[] = {
        {"", "", false, Filtyp::Html, Listslag::Filmlista, pm + "filmlist_html.htm", false},
        {"", "", false, Filtyp::Text, Listslag::Personlista, pm + "personlist.txt", false},
        {"UT", "lista", false, Filtyp::Html, Listslag::Filmlista, ut + "/lista.htm", false},
        {"UT", "lista.html", false, Filtyp::Html, Listslag::Filmlista, ut + "/lista.html", false},
        {"UT", "LISTA.HTM", false, Filtyp::Html, Listslag::Filmlista, ut + "/LISTA.HTM.htm", false},
        {"UT", "lista.TXT", false, Filtyp::Text, Listslag::Personlista, ut + "/lista.TXT.txt", false},
        {"UT", "x", true, Filtyp::Text, Listslag::Filmlista, ut + "/Standard.txt", false},
        {"saknas", "x", true, Filtyp::Html, Listslag::Personlista, pm + "filmlist_html.htm", true},
        {"saknas", "x", false, Filtyp::Text, Listslag::Personlista, pm + "filmlist.txt", true},
    };
    for (const auto& f : fall) {
        Exportval v;
        QString mapp = QString::fromUtf8(f.mapp);
        if (mapp == u"UT")
            mapp = ut;  // without its closing "/"
        else if (!mapp.isEmpty())
            mapp = sökväg(mapp);
        v.sökväghtml = v.sökvägtext = mapp;
        v.filnamnhtml = v.filnamntext = QString::fromUtf8(f.namn);
        v.autonamn = f.autonamn;
        const Sparasökväg s = sparasökväg(v, f.typ, f.lista, pm, QStringLiteral("Standard"));
        EXPECT_EQ(s.sökväg, f.väntat) << f.mapp << " " << f.namn;
        EXPECT_EQ(s.mapp_saknas, f.saknas) << f.mapp << " " << f.namn;
    }
}

// Three files cover a full person, one with a name only and one of another format. The HTML list
// gives each of them a row, while the text list leaves the third one out.
TEST_F(Exportfiler, Personlista)
{
    const QString mapp = sökväg(QStringLiteral("Pers/Skådisar/"));
    QDir().mkpath(mapp);
    skriv_fil(QStringLiteral("Pers/Skådisar/bild.png"), QByteArray("x"));
    personpost a;
    a.namn = QStringLiteral("ingrid <b>bergman</b>");
    a.hemland = QStringLiteral("Sverige");
    a.kommentarer = QStringLiteral("rad 1\r\nrad 2");
    // The first picture does not exist, the second has no path and is not selected, and the third
    // is the file written above.
    a.bildsökväg = {QStringLiteral("saknas.png"), QString(), QStringLiteral("bild.png")};
    ASSERT_TRUE(Module4::spara_personfil(a, mapp + "a.skd"));
    personpost b;
    b.namn = QStringLiteral("Bo");
    ASSERT_TRUE(Module4::spara_personfil(b, mapp + "b.skd"));
    skriv_fil(QStringLiteral("Pers/Skådisar/c.skd"), QByteArray("\"Annat\"\r\n"));

    Personunderlag u;
    u.listnamn = QStringLiteral("Skådisar");
    u.listmapp = mapp;
    u.bildmapp = mapp;
    u.filer = QStringList{"a.skd", "b.skd", "c.skd"};
    u.datum = QStringLiteral("2026-12-17");
    // Five of the nine are on: name, home country, comments and pictures 1 and 3, which is the
    // order of the cells below.
    u.valda = {true, false, true, false, false, true, true, false, true};
    // The picture file holds a single byte, so its size is supplied here: 300 by 100 becomes 100
    // by 33 in the list.
    u.bildstorlek = [](const QString&) { return QSize(300, 100); };
    Exportval v;
    v.imdb = 1;
    Personexportresultat r;
    const QStringList html = personlista_html(u, v, QStringLiteral("h"), {}, r);
    EXPECT_EQ(html.at(11), "<br><font face=\"Arial,Helvetica\"><font size=-1>3 personer</font></font>");
    // The search starts past the heading table, whose own row opens at index 9. The row of column
    // headings carries a BGCOLOR attribute and so does not match.
    const qsizetype första = html.indexOf(QStringLiteral("<tr>"), 20);
    const QString url = QUrl::fromLocalFile(mapp + "bild.png").toString(QUrl::FullyEncoded);
    EXPECT_EQ(html.mid(första, 7),
              QStringList({"<tr>",
                           "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1><a href=\"https://www.imdb.com/Nsearch?name=Ingrid+%3Cb%3Ebergman%3C%2Fb%3E\">ingrid &lt;b&gt;bergman&lt;/b&gt;</a> </font></font></font></td>",
                           "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>Sverige</font></font></font></td>",
                           "<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>rad 1\r\nrad 2</font></font></font></td>",
                           // The missing picture keeps its cell, so "Bild 3" stays under its heading.
                           "<td valign=\"top\" width=\"100\"></td>",
                           "<td valign=\"top\" width=\"100\"><a href=\"" + url + "\"><img border=\"0\" src=\"" + url
                               + "\" width=\"100\" height=\"33\"></a></td>",
                           "</tr>"}));
    // Only saknas.png counts: the empty path is not selected, and Bo has no pictures.
    EXPECT_EQ(r.saknade_bilder.size(), 1);
    // The file of another format: a row of empty cells.
    EXPECT_EQ(html.at(html.size() - 5), "<td valign=\"top\" width=\"100\"></td>");

    // Picture names are written as plain text, the missing one too. The line break inside the
    // comments splits the person over two lines, and Bo's empty values leave just the name.
    Personexportresultat rt;
    EXPECT_EQ(personlista_text(u, Exportval{}, {}, rt),
              QStringList({"Personlista - Skådisar - 2026-12-17", "3 personer", "", "",
                           "ingrid <b>bergman</b>, Sverige, rad 1", "rad 2, saknas.png, bild.png", "Bo"}));
}

// The width is fixed at 100, so the height is 100 times height over width: 150 of 200 gives 75,
// and 100 of 300 gives 33.3, rounded to 33.
TEST(Tumnagel, Höjd)
{
    EXPECT_EQ(tumnagelhöjd(QSize(200, 150)), 75);
    EXPECT_EQ(tumnagelhöjd(QSize(300, 100)), 33);
    EXPECT_EQ(tumnagelhöjd(QSize(200, 1)), 0);   // 0.5: halves to even
    EXPECT_EQ(tumnagelhöjd(QSize(200, 3)), 2);   // 1.5
    // No width to divide by, so the height is 0.
    EXPECT_EQ(tumnagelhöjd(QSize(0, 3)), 0);
}
