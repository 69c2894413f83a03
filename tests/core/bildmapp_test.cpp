/*
 * Checks how picture folders are found for film and person lists, how a picture is fitted into a
 * box, and how the dialogs' small state files are read and written. The fixture tests write
 * settings files below the test's program folder, run a lookup and then read the outcome from
 * app(), from the files on disk or from the messages gathered in m_svar. The warning lookups leave
 * their result in app().filmbildmapp or app().personbildmapp, shared state that outlives a call,
 * so the order of calls inside a test matters. The reference and scaling tables need no fixture.
 */
#include "core/bildmapp.h"
#include "core/bildskala.h"
#include "core/dialogminne.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>

class Bildmapp : public Testmiljo {
protected:
    void SetUp() override
    {
        // The base sets up first, since sökväg() and app() are used right after it.
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Filmer/Standard"));
        // The current list is given as a folder with a trailing slash; a lookup without a name
        // derives the list name Standard from it.
        app().aktuell_filmlistmapp = sökväg("Filmer/Standard/");
    }
    // A film list whose egenskaper.ini names a folder.
    void lista_med_mapp(const QString& namn, const QString& mapp)
    {
        // The value stands in quotes on a CRLF line, the same form that skriv_egenskaper is
        // expected to write further down.
        skriv_fil("Filmer/" + namn + "/egenskaper.ini", "\"" + mapp.toUtf8() + "\"\r\n");
    }
    // Counts the messages shown so far in the test. It is never reset here, so the expected
    // numbers add up from call to call.
    int varningar() const { return int(m_svar->visade.size()); }
};

// A picture reference is either a full path, kept as it is, or a name joined to the list's folder.
// In the joined case the parts are cleaned: ".." takes back the part before it, as in
// "a/../b.jpg", and is dropped when nothing is left to take back.
TEST(Bildreferens, Tabell)
{
    const QString m = QStringLiteral("/bilder/lista/");
    // A null QString equals an empty one in Qt, so the rows for "" and ".." check that no path
    // comes out, not which of the two kinds it is. The rows with a leading colon matter because Qt
    // itself reads such paths as resource names.
    const struct { const char* värde; QString väntat; } fall[] = {
        {"", QString()},
        {"bild.jpg", "/bilder/lista/bild.jpg"},
        {"Bild med blanksteg.JPG", "/bilder/lista/Bild med blanksteg.JPG"},
        {"/annan/plats/x.gif", "/annan/plats/x.gif"},
        {"C:\\Bilder\\x.jpg", "C:\\Bilder\\x.jpg"},      // the old drive form names a full path
        {"d:\\x.bmp", "d:\\x.bmp"},
        {"under\\x.jpg", "/bilder/lista/under/x.jpg"},   // both separators split folders
        {"under/x.jpg", "/bilder/lista/under/x.jpg"},
        {"..\\..\\etc\\passwd", "/bilder/lista/etc/passwd"},  // ".." never leads out
        {"../x.jpg", "/bilder/lista/x.jpg"},
        {"a/../b.jpg", "/bilder/lista/b.jpg"},
        {"./a//b.jpg", "/bilder/lista/a/b.jpg"},
        {"..", QString()},
        {"C:x.jpg", "/bilder/lista/C:x.jpg"},            // no backslash after the colon: a bare name
        {":a.jpg", "/bilder/lista/:a.jpg"},              // a file named with a leading colon is a bare name
        {":/a.jpg", "/bilder/lista/:/a.jpg"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(bildmapp::bildsökväg(QString::fromUtf8(f.värde), m), f.väntat) << f.värde;
    // A folder without its trailing separator still gives one separator.
    EXPECT_EQ(bildmapp::bildsökväg(QStringLiteral("x.jpg"), QStringLiteral("/b")), QStringLiteral("/b/x.jpg"));
}

TEST_F(Bildmapp, FilmOchPersonbildFöljerMappenIKraft)
{
    // Two different folders for the same file name, so that a mix-up of film and person pictures
    // shows in the result.
    app().filmbildmapp = sökväg("F/");
    app().personbildmapp = sökväg("P/");
    EXPECT_EQ(bildmapp::filmbild(QStringLiteral("a.jpg")), sökväg("F/a.jpg"));
    EXPECT_EQ(bildmapp::personbild(QStringLiteral("a.jpg")), sökväg("P/a.jpg"));
}

TEST_F(Bildmapp, StandardmappUtanInställning)
{
    // Passed empty on purpose: the lookup then falls back to the current list and fills the name
    // in.
    QString namn;
    Module2::hämta_bildmapp(namn);
    EXPECT_EQ(namn, QStringLiteral("Standard"));  // the current list is written back
    EXPECT_EQ(app().filmbildmapp, sökväg("Filmer/Standard/"));
    // An empty value, and a file without any value, are the same as no file.
    skriv_fil("Filmer/Standard/egenskaper.ini", "\"\"\r\n");
    // Cleared before the next lookup; otherwise the folder left by the previous call would satisfy
    // the check even if the lookup set nothing.
    app().filmbildmapp.clear();
    Module2::hämta_bildmapp();
    EXPECT_EQ(app().filmbildmapp, sökväg("Filmer/Standard/"));
    skriv_fil("Filmer/Standard/egenskaper.ini", "");
    app().filmbildmapp.clear();
    Module2::hämta_bildmapp();
    EXPECT_EQ(app().filmbildmapp, sökväg("Filmer/Standard/"));
    // Having no setting is a normal state, so none of the three lookups may warn.
    EXPECT_EQ(varningar(), 0);
}

TEST_F(Bildmapp, InställdMappSomFinns)
{
    QDir().mkpath(sökväg("bilder/"));
    // The folder is created before the lookup, since a named folder that is missing would give the
    // list's own folder and a warning.
    lista_med_mapp("Standard", sökväg("bilder/"));
    Module2::hämta_bildmapp();
    EXPECT_EQ(app().filmbildmapp, sökväg("bilder/"));
    EXPECT_EQ(varningar(), 0);
}

// The warning is held back for the list that was warned about last, not for all lists ever warned
// about: going to B and back to A warns for A again.
TEST_F(Bildmapp, SaknadMappVarnarEnGångPerLista)
{
    const QString borta = sökväg("borta/");
    lista_med_mapp("A", borta);
    lista_med_mapp("B", sökväg("ocksåborta/"));
    // "A" and "a" become two folders here, which takes a file system that tells case apart.
    lista_med_mapp("a", borta);
    QDir().mkpath(sökväg("finns"));
    lista_med_mapp("C", sökväg("finns/"));
    // The lookup takes the name by reference and may write to it, so each call gets its own
    // variable.
    auto slå_upp = [](const char* n) { QString namn = QString::fromUtf8(n); Module2::hämta_bildmapp(namn); };

    slå_upp("A");
    // An ASSERT, because the next lines index the first message and must not run on an empty list.
    ASSERT_EQ(varningar(), 1);
    EXPECT_EQ(m_svar->visade[0].text,
              QStringLiteral("Angiven sökväg för bilder existerar inte:\n") + borta +
                  QStringLiteral("\n\nStandardsökvägen kommer att användas istället:\n") + sökväg("Filmer/A/"));
    EXPECT_EQ(m_svar->visade[0].ikon, ui::Ikon::Utrop);
    EXPECT_EQ(app().filmbildmapp, sökväg("Filmer/A/"));
    slå_upp("A");
    EXPECT_EQ(varningar(), 1);
    slå_upp("C");  // a list whose folder exists changes nothing
    slå_upp("A");
    EXPECT_EQ(varningar(), 1);
    // B warns as a new list and A warns once more because B came in between: 1 + 2 = 3.
    slå_upp("B");
    slå_upp("A");
    EXPECT_EQ(varningar(), 3);
    slå_upp("a");  // names differing in case only are different lists
    EXPECT_EQ(varningar(), 4);
}

// The quiet lookup finds what the warning lookup finds and shows nothing; a
// run that met missing folders names them in one message.
TEST_F(Bildmapp, TystUppslagOchEttMeddelandeFörEnKörning)
{
    const QString borta = sökväg("borta/");
    lista_med_mapp("A", borta);
    QDir().mkpath(sökväg("finns"));
    lista_med_mapp("C", sökväg("finns/"));
    QDir().mkpath(sökväg("Filmer/D"));
    skriv_fil("Pers/P/egenskaper.ini", "\"" + sökväg("saknas/").toUtf8() + "\"\r\n");
    // The four lookups run while this table is being built, so the count of zero warnings after
    // the loop covers them all. An empty saknad means that the folder in use is the intended one;
    // otherwise it holds the missing folder, and mapp the list's own.
    const struct {
        bildmapp::Uppslag u;
        QString mapp, saknad;
    } fall[] = {
        {bildmapp::filmlistans_bildmapp(QStringLiteral("A")), sökväg("Filmer/A/"), borta},
        {bildmapp::filmlistans_bildmapp(QStringLiteral("C")), sökväg("finns/"), QString()},
        {bildmapp::filmlistans_bildmapp(QStringLiteral("D")), sökväg("Filmer/D/"), QString()},
        {bildmapp::personlistans_bildmapp(QStringLiteral("P")), sökväg("Pers/P/"), sökväg("saknas/")},
    };
    for (const auto& f : fall) {
        EXPECT_EQ(f.u.mapp, f.mapp) << f.u.lista.toStdString();
        EXPECT_EQ(f.u.saknad, f.saknad) << f.u.lista.toStdString();
    }
    EXPECT_EQ(varningar(), 0);
    // The lookup with its warning gives the same folder.
    QString namn = QStringLiteral("A");
    Module2::hämta_bildmapp(namn);
    EXPECT_EQ(app().filmbildmapp, fall[0].mapp);

    const bildmapp::Uppslag a = fall[0].u, p = fall[3].u;
    // Made by hand from a, without files on disk: the message is built from the fields of the
    // lookup result alone.
    bildmapp::Uppslag b = a;
    b.lista = QStringLiteral("B");
    b.mapp = sökväg("Filmer/B/");
    b.saknad = sökväg("ocksåborta/");
    QList<bildmapp::Uppslag> många;
    for (int i = 0; i < 20; ++i) {
        bildmapp::Uppslag u = a;
        // The number is padded to two digits, giving L00 to L19, so a search for one list's name
        // cannot hit the start of another's.
        u.lista = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
        många << u;
    }
    // No missing folder gives an empty text, one gives the single-list warning, and two or more
    // give the listing. The row {p, p} shows that equal entries are not merged: the same list is
    // named twice.
    const struct {
        QList<bildmapp::Uppslag> saknade;
        bool personer;
        QString text;
    } meddelanden[] = {
        {{}, false, QString()},
        // One list: the lookup's own warning.
        {{a}, false, "Angiven sökväg för bilder existerar inte:\n" + borta
                         + "\n\nStandardsökvägen kommer att användas istället:\n" + sökväg("Filmer/A/")},
        {{p}, true, "Angiven sökväg för personlistans bilder existerar inte:\n" + sökväg("saknas/")
                        + "\n\nStandardsökvägen kommer att användas istället:\n" + sökväg("Pers/P/")},
        {{a, b}, false, "Angiven sökväg för bilder existerar inte för dessa filmlistor:\nA: " + borta + "\nB: "
                            + sökväg("ocksåborta/") + "\n\nFilmlistornas egna mappar används istället."},
        {{p, p}, true, "Angiven sökväg för bilder existerar inte för dessa personlistor:\nP: " + sökväg("saknas/")
                           + "\nP: " + sökväg("saknas/") + "\n\nPersonlistornas egna mappar används istället."},
    };
    for (const auto& m : meddelanden)
        EXPECT_EQ(bildmapp::saknade_bildmappar(m.saknade, m.personer).text, m.text);
    // Many lists: the first named, all of them in the details.
    const ui::Listtext lång = bildmapp::saknade_bildmappar(många);
    // 20 lists are given and the text stops after L14, which makes 15 named and 20 - 15 = 5 left
    // for the closing count.
    EXPECT_TRUE(lång.text.contains("L14: " + borta + "\n… och 5 till (20 i allt)."));
    EXPECT_TRUE(lång.detaljer.contains("L19: " + borta));
}

TEST_F(Bildmapp, Personlistor)
{
    // Names a missing folder for a film list; had the person lookup read it, the warning count
    // below would be wrong.
    lista_med_mapp("X", sökväg("x/"));  // a film list setting does not touch persons
    skriv_fil("Pers/Skådisar/egenskaper.ini", "\"" + sökväg("saknas/").toUtf8() + "\"\r\n");
    QString namn = QStringLiteral("Skådisar");
    Module2::hämta_personbildmapp(namn);
    EXPECT_EQ(app().personbildmapp, sökväg("Pers/Skådisar/"));
    ASSERT_EQ(varningar(), 1);
    EXPECT_TRUE(m_svar->visade[0].text.startsWith(QStringLiteral("Angiven sökväg för personlistans bilder existerar inte:\n")));
    // The repeated lookup for the same person list stays silent, as for film lists.
    Module2::hämta_personbildmapp(namn);
    EXPECT_EQ(varningar(), 1);
}

TEST_F(Bildmapp, EgenskapsfilernasFormat)
{
    const QString lista = sökväg("Filmer/Standard/");
    bildmapp::skriv_egenskaper(lista, QStringLiteral("/media/bilder/"));
    EXPECT_EQ(läs_fil("Filmer/Standard/egenskaper.ini"), crlf({"\"/media/bilder/\""}));
    EXPECT_EQ(bildmapp::läs_egenskaper(lista), QStringLiteral("/media/bilder/"));
    // An empty folder is written as a pair of quotes rather than by removing the file; a lookup
    // treats both as no setting.
    bildmapp::skriv_egenskaper(lista, QString());
    EXPECT_EQ(läs_fil("Filmer/Standard/egenskaper.ini"), crlf({"\"\""}));

    // No file means that no choice has been made, which is kept apart from a stored "0".
    EXPECT_FALSE(bildmapp::läs_personnamnval(lista).has_value());
    bildmapp::skriv_personnamnval(lista, true);
    EXPECT_EQ(läs_fil("Filmer/Standard/egenskaper_personnamn.ini"), crlf({"1"}));
    bildmapp::skriv_personnamnval(lista, false);
    EXPECT_EQ(läs_fil("Filmer/Standard/egenskaper_personnamn.ini"), crlf({"0"}));
    EXPECT_EQ(bildmapp::läs_personnamnval(lista), std::optional<bool>(false));
    // Any reader of this file must accept more than the written "0" and "1": a 7 counts as true.
    skriv_fil("Filmer/Standard/egenskaper_personnamn.ini", crlf({"7"}));
    EXPECT_EQ(bildmapp::läs_personnamnval(lista), std::optional<bool>(true));
}

TEST_F(Bildmapp, InomMappOchBildtyp)
{
    skriv_fil("bilder/a.jpg", "x");
    // A second way into the same folder, used to check that links are resolved before the paths
    // are compared.
    QFile::link(sökväg("bilder"), sökväg("länk"));
    EXPECT_TRUE(bildmapp::ligger_i_mapp(sökväg("bilder/a.jpg"), sökväg("bilder/")));
    EXPECT_TRUE(bildmapp::ligger_i_mapp(sökväg("länk/a.jpg"), sökväg("bilder")));
    // The file does not exist yet, so the test must also work for a picture about to be created.
    EXPECT_TRUE(bildmapp::ligger_i_mapp(sökväg("bilder/ny.jpg"), sökväg("bilder/")));
    // The ".." is resolved first: bilder/../a.jpg is a.jpg beside the folder. The next line guards
    // against a bare comparison of prefixes, as "bilderna" begins with "bilder".
    EXPECT_FALSE(bildmapp::ligger_i_mapp(sökväg("bilder/../a.jpg"), sökväg("bilder/")));
    EXPECT_FALSE(bildmapp::ligger_i_mapp(sökväg("bilderna/a.jpg"), sökväg("bilder/")));
    // The folder does not lie inside itself, and a relative name lies in no folder.
    EXPECT_FALSE(bildmapp::ligger_i_mapp(sökväg("bilder/"), sökväg("bilder/")));
    EXPECT_FALSE(bildmapp::ligger_i_mapp(QStringLiteral("a.jpg"), sökväg("bilder/")));
    for (const char* ja : {"a.jpg", "B.JPEG", "c.jpe", "d.gif", "e.Bmp", "f.ico"})
        EXPECT_TRUE(bildmapp::är_bildfil(QString::fromUtf8(ja))) << ja;
    // The last suffix decides, so "c.jpg.sh" is no picture; case does not matter for the accepted
    // ones above.
    for (const char* nej : {"a.txt", "b", "c.jpg.sh", ".flm", "0001.flm"})
        EXPECT_FALSE(bildmapp::är_bildfil(QString::fromUtf8(nej))) << nej;
}

// Width is fitted first, then height if the result is still too tall; the proportions are kept and
// smaller pictures are never enlarged.
TEST(Bildskala, ExemplenUrRegeln)
{
    struct Fall { QSize bild, ruta; bool centrera; bool oförändrad; QRect mål; };
    // Halves are cut when centring: 50x160 becomes 25x80 and x = (100 - 25) / 2 = 37.5, giving 37.
    // The last row gets height 2000 * 1095 / 3000 = 730 and y = (975 - 730) / 2 = 122.5, giving
    // 122. 400x400 first becomes 100x100, then 80x80.
    const Fall fall[] = {
        {{50, 40}, {100, 80}, true, true, {}},                    // smaller: untouched, not centred
        {{100, 80}, {100, 80}, true, true, {}},                   // exactly the box
        {{0, 0}, {100, 80}, true, true, {}},                      // no picture
        {{200, 80}, {100, 80}, true, false, {0, 20, 100, 40}},    // twice as wide: half height, centred vertically
        {{200, 80}, {100, 80}, false, false, {0, 0, 100, 40}},
        {{50, 160}, {100, 80}, true, false, {37, 0, 25, 80}},     // only taller: width in proportion, centred horizontally
        {{400, 400}, {100, 80}, true, false, {10, 0, 80, 80}},    // too wide, then still too tall
        {{300, 101}, {100, 80}, false, false, {0, 0, 100, 34}},   // 33.67 rounds to 34
        {{3000, 2000}, {1095, 975}, true, false, {0, 122, 1095, 730}},
    };
    for (const auto& f : fall) {
        const auto s = Module2::beräkna_skalning(f.bild, f.ruta, f.centrera);
        EXPECT_EQ(s.oförändrad, f.oförändrad) << f.bild.width() << "x" << f.bild.height();
        // For an untouched picture the target in the table is a mere filler and is not compared.
        if (!f.oförändrad) {
            EXPECT_EQ(s.mål, f.mål) << f.bild.width() << "x" << f.bild.height();
            EXPECT_TRUE(QRect(QPoint(0, 0), f.ruta).contains(s.mål));
        }
    }
}

class Dialogminne : public Testmiljo {};

TEST_F(Dialogminne, PicpathLäsesOchSkrivs)
{
    // With no picpath.ini the reader gives empty texts and 0 instead of failing.
    auto m = dialogminne::läs_bildminne();
    EXPECT_TRUE(m.mapp.isEmpty());
    EXPECT_EQ(m.sätt, 0);
    EXPECT_TRUE(m.fil.isEmpty());

    // The three lines are folder, number and file name. Blanks around the number are ignored.
    skriv_fil("picpath.ini", crlf({"/hem/bilder, gamla", "  2 ", "a.jpg"}));
    m = dialogminne::läs_bildminne();
    EXPECT_EQ(m.mapp, QStringLiteral("/hem/bilder, gamla"));  // a comma does not cut the folder
    EXPECT_EQ(m.sätt, 2);
    EXPECT_EQ(m.fil, QStringLiteral("a.jpg"));

    // A second line that is no whole number gives 0. The third line is left out here as well, so a
    // short file must be readable.
    for (const char* rad : {"x", "1.5", ""}) {
        skriv_fil("picpath.ini", crlf({"/a", rad}));
        EXPECT_EQ(dialogminne::läs_bildminne().sätt, 0) << rad;
    }

    dialogminne::skriv_bildminne({QStringLiteral("/mapp"), 1, QStringLiteral("b.gif")});
    EXPECT_EQ(läs_fil("picpath.ini"), crlf({"/mapp", "1", "b.gif"}));
    // An empty file name still gets its own line, so the file keeps three lines.
    dialogminne::skriv_bildminne({QStringLiteral("/"), 0, QString()});
    EXPECT_EQ(läs_fil("picpath.ini"), crlf({"/", "0", ""}));
}

TEST_F(Dialogminne, TempfilerErsätterSaknadeFiler)
{
    // With picpath.ini missing, the temporary file takes its place: reading it also moves it to
    // the .ini name, with its content unchanged.
    skriv_fil("temp_picpath.tmp", crlf({"/från/temp", "1", "t.jpg"}));
    EXPECT_EQ(dialogminne::läs_bildminne().mapp, QStringLiteral("/från/temp"));
    EXPECT_FALSE(QFile::exists(sökväg("temp_picpath.tmp")));
    EXPECT_EQ(läs_fil("picpath.ini"), crlf({"/från/temp", "1", "t.jpg"}));

    // When both exist, both stay and the .ini is read.
    skriv_fil("temp_picpath.tmp", crlf({"/ny"}));
    EXPECT_EQ(dialogminne::läs_bildminne().mapp, QStringLiteral("/från/temp"));
    EXPECT_TRUE(QFile::exists(sökväg("temp_picpath.tmp")));

    // The shortcut list follows the same rule with its own pair of files.
    skriv_fil("temp_shortcut.tmp", crlf({"\"/fav\""}));
    EXPECT_EQ(dialogminne::läs_genvägar(), QStringList{QStringLiteral("/fav")});
    EXPECT_TRUE(QFile::exists(sökväg("shortcut.ini")));
    EXPECT_FALSE(QFile::exists(sökväg("temp_shortcut.tmp")));
}

TEST_F(Dialogminne, Genvägar)
{
    EXPECT_TRUE(dialogminne::läs_genvägar().isEmpty());
    dialogminne::lägg_till_genväg(QStringLiteral("/a"));
    dialogminne::lägg_till_genväg(QStringLiteral("/b, c"));
    // Quotes keep a folder with a comma together as one value, and new folders are added last.
    EXPECT_EQ(läs_fil("shortcut.ini"), crlf({"\"/a\"", "\"/b, c\""}));
    EXPECT_EQ(dialogminne::läs_genvägar(), (QStringList{QStringLiteral("/a"), QStringLiteral("/b, c")}));

    // An emptied list holds one empty value; a new folder follows it.
    dialogminne::skriv_genvägar({QString()});
    EXPECT_EQ(läs_fil("shortcut.ini"), crlf({"\"\""}));
    EXPECT_TRUE(dialogminne::läs_genvägar().isEmpty());
    // The empty value stays in the file when a folder is added, but is skipped on reading, so one
    // shortcut comes back from two lines.
    dialogminne::lägg_till_genväg(QStringLiteral("/c"));
    EXPECT_EQ(läs_fil("shortcut.ini"), crlf({"\"\"", "\"/c\""}));
    EXPECT_EQ(dialogminne::läs_genvägar(), QStringList{QStringLiteral("/c")});

    // Writing the list replaces the whole file, the empty value included, whereas adding a
    // shortcut keeps what is there.
    dialogminne::skriv_genvägar({QStringLiteral("/x"), QStringLiteral("/y")});
    EXPECT_EQ(läs_fil("shortcut.ini"), crlf({"\"/x\"", "\"/y\""}));
}
