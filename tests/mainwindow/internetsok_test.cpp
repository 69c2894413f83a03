/*
 * Follows a web search from typed text to finished address: a rule shapes the text, an encoder
 * makes it fit for a URL, and the result is set between a site's two template texts if the
 * template is usable. The sites come from built-in lists or from files of three lines per site,
 * which are written, cut short and mended here. Further tests cover the names and titles a volume
 * offers to search for, the parsing of load requests, and the splitting of link fields into menu
 * entries.
 */
#include "mainwindow/internetsok.h"
#include "mainwindow/lankar.h"
#include "filmlistmiljo.h"

#include "core/fel.h"

#include <QUrl>

using namespace internetsok;

class InternetsokTest : public Testmiljo {};

TEST(Internetsok, SöktextregelnOchKodningen)
{
    struct Fall {
        const char* text;
        const char* regel;   // after the "+" and capital rule
        const char* kodad;   // as it stands in the address
    };
    // Spaces become plus signs and the letter after each plus is made a capital, so a typed plus
    // acts as a space does. Nothing is trimmed or merged: a leading space gives a leading plus, a
    // double space two.
    const Fall fall[] = {
        {"", "", ""},
        {" alien", "+Alien", "+Alien"},
        {"tom+jerry show", "Tom+Jerry+Show", "Tom+Jerry+Show"},
        {"åsa", "Åsa", "%C3%85sa"},
        {"the DVD", "The+DVD", "The+DVD"},
        {"the big  sleep", "The+Big++Sleep", "The+Big++Sleep"},
        // Characters that would change the address are encoded.
        {"ärr & co/#?=x", "Ärr+&+Co/#?=x", "%C3%84rr+%26+Co%2F%23%3F%3Dx"},
        {"100% \"x\"", "100%+\"x\"", "100%25+%22x%22"},
        {"a-b_c.d~e", "A-b_c.d~e", "A-b_c.d~e"},
        {"\xF0\x9F\x8E\xAC film", "\xF0\x9F\x8E\xAC+Film", "%F0%9F%8E%AC+Film"},
    };
    for (const Fall& f : fall) {
        // The rule has to run before the encoder, which leaves plus signs alone and turns the rest
        // into UTF-8 percent codes: Åsa becomes %C3%85sa.
        const QString regel = söktext_regel(QString::fromUtf8(f.text));
        EXPECT_EQ(regel, QString::fromUtf8(f.regel)) << f.text;
        EXPECT_EQ(koda_söktext(regel), QString::fromUtf8(f.kodad)) << f.text;
    }
    // The quote search keeps letter case.
    EXPECT_EQ(citat_regel(QStringLiteral("may the force")), QStringLiteral("may+the+force"));
}

TEST(Internetsok, AdressernaBlirBaraWebbadresser)
{
    const söksidepost imdb = inbyggda_sidor(Titel).first();
    // titeladress applies both steps itself, so the raw title is passed: alien becomes Alien
    // between the site's two texts.
    EXPECT_EQ(titeladress(imdb, QStringLiteral("alien")),
              QStringLiteral("https://www.imdb.com/M/title-substring?title=Alien&tv=both"));
    // An empty search text joins the two texts.
    EXPECT_EQ(titeladress(imdb, QString()), imdb.text_före + imdb.text_efter);
    // A title cannot add a query of its own or leave the host.
    EXPECT_EQ(titeladress(imdb, QStringLiteral("x&tv=none#@evil.example")),
              QStringLiteral("https://www.imdb.com/M/title-substring?title=X%26tv%3Dnone%23%40evil.example&tv=both"));
    EXPECT_EQ(citatadress(QStringLiteral("may the force")),
              QStringLiteral("https://www.imdb.com/Find?select=Quotes&for=may+the+force"));

    struct Mall { const char* före; bool giltig; };
    // A usable template starts with http or https in either letter case, names a host, and has a
    // slash, question mark or hash after it. That character ends the host, so whatever text
    // follows can no longer become part of it.
    const Mall mallar[] = {
        {"https://example.org/sok?q=", true},   {"HTTP://Example.org/?q=", true},
        {"http://example.org/", true},          {"file:///etc/passwd?", false},
        {"http://example.org?q=", true},        {"https://example.org:8080#", true},
        // The search text would continue the host, its port or its user part.
        {"http://example.org", false},          {"http://example.org:80", false},
        {"http://user@", false},                {"http://[::1]/?q=", true},
        {"javascript:alert(1)//", false},       {"ftp://example.org/?q=", false},
        {"www.example.org/?q=", false},         {"", false},
        {"https:/example.org/?q=", false},      {" https://example.org/?q=", false},
        {"mailto:a@example.org?subject=", false}, {"https://?q=", false},
    };
    for (const Mall& m : mallar)
        EXPECT_EQ(giltig_mall(QString::fromUtf8(m.före)), m.giltig) << m.före;
    // An unusable template gives an empty address, not an exception, so callers have to test for
    // it.
    EXPECT_TRUE(sökadress(QStringLiteral("file:///tmp/"), QStringLiteral("x"), QString()).isEmpty());
}

TEST(Internetsok, VarjeAdressLederTillMallensVärd)
{
    // No title can turn a template without a path into another host.
    EXPECT_EQ(sökadress(QStringLiteral("http://www.example.com"), QStringLiteral("x.example.org"), QString()), QString());

    // Mixes templates that leave the host open with ones that end it. In the last one the @ comes
    // after the path has begun, so the host is still a.example.
    QStringList mallar = {"http://www.example.com", "http://www.example.com:", "http://user@",
                          "https://example.org/?q=", "https://example.org?q=", "https://example.org#",
                          "http://[::1]:8080/s?q=", "HTTP://Example.org/?q=", "http://example.org\\?q=",
                          "https://a.example/x@b.example/?q="};
    for (Slag slag : {Titel, Person})
        for (const söksidepost& s : inbyggda_sidor(slag))
            mallar << s.text_före;
    const QStringList texter = {"x.example.org", ".evil.example", "@evil.example", ":8080", "/../x",
                                "\\evil.example", "#frag", "?q=1", "a b", "åsa", "%2F", ""};
    int öppnade = 0;
    for (const QString& mall : mallar) {
        // The template's own host, read before any text is added, is what each finished address is
        // measured against.
        const QString värd = QUrl(mall).host();
        for (const QString& efter : {QString(), QStringLiteral("&x=1"), QStringLiteral("@evil.example/")})
            for (const QString& text : texter) {
                const QString adress = sökadress(mall, söktext_regel(text), efter);
                if (adress.isEmpty())
                    continue;
                // Counted because the loop skips empty addresses: were every template refused, the
                // checks below would never run and the test would still pass. Thirteen usable
                // templates, twelve texts and three endings make 468.
                ++öppnade;
                EXPECT_EQ(QUrl(adress).host(), värd) << (mall + u' ' + text + u' ' + efter).toStdString();
                EXPECT_TRUE(giltig_mall(mall)) << mall.toStdString();
            }
    }
    // Every usable template gave its addresses.
    EXPECT_EQ(öppnade, 12 * 3 * (6 + 7));
}

TEST_F(InternetsokTest, SidfilernasRaderOchFel)
{
    // Three lines per site, an empty line for an empty text.
    skriv_sidor(listfil(Person), inbyggda_sidor(Person));
    const QByteArray bytes = läs_fil(QStringLiteral("internet_search_pers.ini"));
    EXPECT_TRUE(bytes.startsWith("IMDb\r\nhttps://www.imdb.com/Nsearch?name=\r\n\r\nDiscshop\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.endsWith("Filmdelta\r\nhttps://www.filmdelta.se/search_all.jsp?searchStr=\r\n\r\n"));
    // Reading back what was written has to give equal sites, including the empty third texts.
    const Sidlista l = läs_sidor(listfil(Person));
    EXPECT_TRUE(l.hel);
    EXPECT_EQ(l.sidor, inbyggda_sidor(Person));

    // A last group cut short lists its name and tells the list is not whole.
    skriv_fil("internet_search_titel.ini", "A\r\nhttp://a/?q=\r\n\r\nB\r\nhttp://b/?q=");
    const Sidlista kort = läs_sidor(listfil(Titel));
    // B has its name and address but no third line, so the list is reported as not whole while B
    // is still kept.
    EXPECT_FALSE(kort.hel);
    ASSERT_EQ(kort.sidor.size(), 2);
    EXPECT_EQ(kort.sidor[1].namn, QStringLiteral("B"));

    // Adding completes the site cut short first, so no later line moves; a line
    // break inside a text stays on its line. No sites leave an empty file.
    lägg_till_sida(listfil(Titel), {QStringLiteral("C"), QStringLiteral("http://c/?q="), QStringLiteral("&a=1\r\n&b=2")});
    // B first gets its line end and an empty third line, so C starts a new group of three. The
    // line break inside C's last text becomes one space.
    EXPECT_EQ(läs_fil("internet_search_titel.ini"),
              QByteArray("A\r\nhttp://a/?q=\r\n\r\nB\r\nhttp://b/?q=\r\n\r\nC\r\nhttp://c/?q=\r\n&a=1 &b=2\r\n"));
    const Sidlista lagad = läs_sidor(listfil(Titel));
    EXPECT_TRUE(lagad.hel);
    EXPECT_EQ(lagad.sidor.size(), 3);
    // Here the second line is ended but the third is missing. Without the added blank line, Ny
    // would be read as IMDb's third text.
    skriv_fil("internet_search_titel.ini", "IMDb\r\nhttps://www.imdb.com/find?q=\r\n");
    lägg_till_sida(listfil(Titel), {QStringLiteral("Ny"), QStringLiteral("https://ny.example/?q="), QString()});
    EXPECT_EQ(läs_sidor(listfil(Titel)).sidor,
              (QList<söksidepost>{{"IMDb", "https://www.imdb.com/find?q=", ""}, {"Ny", "https://ny.example/?q=", ""}}));
    skriv_sidor(listfil(Titel), {});
    EXPECT_EQ(läs_fil("internet_search_titel.ini"), QByteArray());
    // An empty file is a valid list of no sites, unlike the missing file below, which throws.
    EXPECT_TRUE(läs_sidor(listfil(Titel)).sidor.isEmpty());

    try {
        läs_sidor(sökväg("saknas.ini"));
        // Reached only if nothing was thrown; without it a silent return would pass.
        ADD_FAILURE() << "a missing file is an error";
    } catch (const Fel& f) {
        EXPECT_EQ(f.nummer, Fel::FilenSaknas);
    }

    skriv_standard(standardfil(), {QStringLiteral("Filmdelta"), QString()});
    // One name per line, and an empty name still takes its line, so the second keeps its place.
    EXPECT_EQ(läs_fil("internet_search_standard.ini"), QByteArray("Filmdelta\r\n\r\n"));
    skriv_fil("internet_search_standard.ini", "IMDb\r\n");
    const Standardsidor st = läs_standard(standardfil());
    // rader tells how many lines the file held, so a file with just the first name can be told
    // from one with an empty second name.
    EXPECT_EQ(st.rader, 1);
    EXPECT_EQ(st.namn[0], QStringLiteral("IMDb"));
}

TEST(Internetsok, KandidaterUrEnVolym)
{
    volympost v = testvolym({QStringLiteral("Främlingen"), QStringLiteral("Tvåan")});
    filmpost& f = v.film[0];
    f.orginaltitel = QStringLiteral("The Stranger");
    f.skådespelare = QStringLiteral("Anna Ek, Bo Lind");
    f.regissör = QStringLiteral("Cia Berg");
    f.manus = QStringLiteral("Cia Berg");
    f.historia = QStringLiteral("Ej med");  // story and editor are no candidates
    v.film[1].musik = QStringLiteral(" Dan  Ek ,\r\nEva Ås,, ");

    // Films are numbered from 1 here, so 1 means v.film[0]; 0 takes the whole volume. Cia Berg
    // comes twice, as director and for the script, since duplicates are kept.
    Kandidater k = samla_kandidater(v, 1);
    EXPECT_EQ(k.personer, (QStringList{"Anna Ek", "Bo Lind", "Cia Berg", "Cia Berg"}));
    EXPECT_EQ(k.titlar, (QStringList{"Främlingen", "The Stranger"}));
    // Only spaces are removed: a line break stays in its name.
    k = samla_kandidater(v, 0);
    EXPECT_EQ(k.personer, (QStringList{"Anna Ek", "Bo Lind", "Cia Berg", "Cia Berg", "Dan  Ek", "\r\nEva Ås"}));
    EXPECT_EQ(k.titlar, (QStringList{"Främlingen", "The Stranger", "Tvåan"}));
    // The film count decides what is read: the entries are still filled in, yet nothing is
    // collected.
    v.filmantal = 0;
    k = samla_kandidater(v, 0);
    EXPECT_TRUE(k.personer.isEmpty() && k.titlar.isEmpty());

    struct Fall { const char* text; int volym; int film; int fel; };
    // Four digits give the volume and the last two the film, with or without one character
    // between. Film 0 is accepted and 20 passes, while 21 gives error 9; text that is no number or
    // too short gives 13.
    const Fall fall[] = {{"0012-03", 12, 3, 0}, {"0012-00", 12, 0, 0}, {"001200", 12, 0, 0}, {"0040x20", 40, 20, 0},
                         {"abcd-01", 0, 0, 13}, {"0012-21", 0, 0, 9}, {"12", 0, 0, 13}, {"0012-ab", 0, 0, 13}};
    for (const Fall& c : fall) {
        try {
            const Laddbegäran b = tolka_laddbegäran(QString::fromUtf8(c.text));
            // Reached when nothing was thrown, so a case that expects an error fails here; the
            // catch compares the number of one that was.
            EXPECT_EQ(c.fel, 0) << c.text;
            EXPECT_EQ(b.volym, c.volym) << c.text;
            EXPECT_EQ(b.film, c.film) << c.text;
        } catch (const Fel& e) {
            EXPECT_EQ(e.nummer, c.fel) << c.text;
        }
    }
}

TEST(Lankar, LänkdelarBlirMenyposter)
{
    using lankar::Länkpost;
    struct Fall { const char* värde; QList<Länkpost> poster; };
    // Double bars separate links, and a link's number counts empty parts too: in a||||b the second
    // link is number 2. Within a part the first piece is the caption and the last the address,
    // both trimmed; an empty address falls back to the caption. Without a semicolon the whole part
    // serves as both, spaces kept.
    const QList<Fall> fall = {
        {"Trailer   ;   https://example.org/t", {{0, "Trailer", "https://example.org/t"}}},
        {"a ; b ; c", {{0, "a", "c"}}},
        {"Notes;", {{0, "Notes", "Notes"}}},
        {" bar länk ", {{0, " bar länk ", " bar länk "}}},
        {"a||||b", {{0, "a", "a"}, {2, "b", "b"}}},
        {"a||", {{0, "a", "a"}}},
        {"||b", {{1, "b", "b"}}},
        {"", {}},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(lankar::länkposter(QString::fromUtf8(f.värde)), f.poster) << f.värde;
}
