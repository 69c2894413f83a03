/*
 * Fixes the format of setup.ini and the values drawn from it for the list's look and the button
 * row. The settings record is written as 62 lines, one value each, and a value is known only by
 * its line number, so order matters everywhere. The tests compare written bytes with a literal
 * default file, send changed records out and back, and edit single default lines to see how
 * reading treats short, odd or overflowing input. The later tests cover the flag string of the
 * button row and the palette, type sizes, font and background image that the record's numbers and
 * names stand for.
 */
#include "settings/knapprad.h"
#include "settings/listutseende.h"
#include "settings/setupfil.h"
#include "testmiljo.h"
#include "core/installningspost.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <limits>

namespace {

// The 62 lines of setup.ini for the defaults, as the program writes them
// (Windows-1252: "ö" is 0xF6, "ä" 0xE4).
QByteArray standardfil()
{
    // Texts stand in quotes, truth values as #TRUE# or #FALSE#, and numbers bare. Value n is on
    // line n, so a line added or lost here would shift the meaning of those after it.
    return crlf({
        "\"4.0\"", "1", "\"lbluppstart_s\xf6kv\xe4g\"", "\"Standard\"", "0",
        "7185", "12120", "-1", "-1",
        "0", "\"(Standard)\"", "0", "0", "0", "#FALSE#", "#FALSE#", "2",
        "\"False-False-False-False-False-False-False-False-False-False-False-False-False-False-False\"",
        "0", "#TRUE#", "0", "#TRUE#", "1", "1", "1", "0", "#TRUE#", "\"\"", "0",
        "0", "0", "0", "0", "0", "#FALSE#", "0", "0", "0", "1", "0", "0",
        "#TRUE#", "#FALSE#", "0", "#FALSE#", "1", "0", "0", "#FALSE#", "\"\"", "#FALSE#",
        "795", "0", "\"\"", "0", "\"\"", "0", "0", "0", "1", "#FALSE#", "1",
    });
}

QStringList standardrader()
{
    // Latin-1 and Windows-1252 agree on the letters used here, so decoding this way gives the
    // right "ö" and "ä".
    QStringList rader = QString::fromLatin1(standardfil()).split(QStringLiteral("\r\n"));
    rader.removeLast();  // after the last CR LF
    return rader;
}

// The counterpart of standardrader: each line gets its CR LF back, and an empty list gives an
// empty text, which serves as the empty file.
QString fil(const QStringList& rader)
{
    QString t;
    for (const auto& r : rader) t += r + QStringLiteral("\r\n");
    return t;
}

} // namespace

// Adds nothing to the base; it gives these tests their suite name and the temporary program folder
// behind sökväg, skriv_fil and läs_fil.
class Setupfil : public Testmiljo {};

TEST_F(Setupfil, StandardvärdenSkrivsByteFörByte)
{
    setupfil::skriv(sökväg("setup.ini"), inställningspost{});
    EXPECT_EQ(läs_fil("setup.ini"), standardfil());
    EXPECT_EQ(standardrader().size(), 62);
}

TEST_F(Setupfil, AndraVärdenGårTurOchRetur)
{
    // The values are moved away from the defaults, so that a field which is skipped, or read from
    // another field's line, makes the comparison at the end fail.
    inställningspost p;
    p.uppstart = 0;
    p.uppstart_lista = QStringLiteral("Barnfilmer");
    p.maximerad = -1;
    p.fönsterhöjd = 9000;
    // Half a unit has an exact binary form, so the line must read 13000.5, with a point whatever
    // the language.
    p.fönsterbredd = 13000.5f;
    p.fönstervänster = 300;
    p.fönstertopp = 450;
    p.teckensize = 3;
    p.teckensnitt = QStringLiteral("DejaVu Sans");
    p.fettext = 1;
    p.bakgrundsfärg = 16;
    p.textfärg = 5;
    p.filmlista_gridlines = true;
    p.filmlista_trackselect = true;
    p.listläge = 1;
    p.kopieringsval = QStringLiteral("True-False-True-True-False-True-True-True-True-True-True-True-False-True-True");
    p.nummerbetyg = false;
    p.ignorera_ledig_tid = 1;
    p.tidformat_min = false;
    p.backuppåminnelse = 0;
    p.statusbardatum = 0;
    p.statusbartid = 0;
    p.storbokstav = 1;
    p.visa_inforuta = false;
    p.bakgrundsbild = QStringLiteral("/bilder/tapet.jpg");
    p.använd_originaltitel = 1;
    p.sorteringsordning = 1;
    p.sorteringskolumn = 7;
    p.the_a = 1;
    p.ritabildauto = 1;
    p.hoppatillrättfilm = 1;
    p.toolbarcaption = true;
    p.inledande_versal = 1;
    p.dubbelklick = 3;
    p.använd_egentitel = 1;
    p.autokolumnbredd = 0;
    p.avslut_sparahtml = 1;
    p.bildikontyp = 3;
    p.visa_tips_vid_start = false;
    p.visabildram = true;
    p.bildprogram = 1;
    p.visa_sökfält = true;
    p.papperskorgen = 0;
    p.combohöjd = 1;
    p.nykassettnr = 1;
    p.visa_kolumnval = true;
    p.knapprad_setup = QStringLiteral("1-0-1-1");
    p.ensurevisible = true;
    p.inforuta_höjd = 1200;
    p.autobackup = 1;
    p.backupmapp = QStringLiteral("/media/säkerhet/");
    p.autobackup_bilder = 1;
    p.autospara_personlista = QStringLiteral("Skådisar");
    p.edit_autosparanamn = 1;
    p.edit_autouppdateranamn = 1;
    p.autosparanamn_original = 1;
    p.bildram_under = 0;
    p.visapersonram = true;
    p.autocomplete = 0;

    setupfil::skriv(sökväg("setup.ini"), p);
    const QByteArray bytes = läs_fil("setup.ini");
    // "ä" must be the single byte 0xE4, not a UTF-8 pair.
    EXPECT_TRUE(bytes.contains("\r\n\"/media/s\xe4kerhet/\"\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n13000.5\r\n"));
    // The literal is split after \xe5 because the "d" that follows is a hex digit and would be
    // taken into the escape. The ending covers values 56 to 62, from autospara_personlista to
    // autocomplete.
    EXPECT_TRUE(bytes.endsWith("\"Sk\xe5" "disar\"\r\n1\r\n1\r\n1\r\n0\r\n#TRUE#\r\n0\r\n"));

    // Reading goes into a fresh record, so a value missing from the file would show as its
    // default.
    inställningspost q;
    ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), q));
    EXPECT_EQ(q, p);
}

TEST_F(Setupfil, KortaOchUddaFiler)
{
    // A case edits the default lines, says whether the text is accepted and edits a default record
    // into the expected one. Lines are indexed from 0, so value n is r[n - 1].
    struct Fall {
        const char* namn;
        std::function<void(QStringList&)> ändra;  // on the 62 default lines
        bool används;
        std::function<void(inställningspost&)> väntat;  // from the defaults
    };
    const inställningspost std;
    // The result for a kopieringsval that is missing or empty. It differs from the default record,
    // whose 15 parts are all False.
    const QString alla_valda = QStringLiteral("True-True-True-True-True-True-True-True-True-True-True-True-True-True-True");
    const Fall fall[] = {
        {"fel märke", [](QStringList& r) { r[0] = QStringLiteral("\"3.9\""); r[1] = QStringLiteral("0"); }, false,
         [](inställningspost&) {}},
        {"märket som tal", [](QStringList& r) { r[0] = QStringLiteral("4.0"); r[1] = QStringLiteral("0"); }, true,
         [&](inställningspost& p) { p.uppstart = 0; p.kopieringsval = QStringLiteral("False-False-False-False-False-False-False-False-False-False-False-False-False-False-False"); }},
        {"tom fil", [](QStringList& r) { r.clear(); }, false, [](inställningspost&) {}},
        {"slutar efter värde 59",
         [](QStringList& r) { r = r.mid(0, 59); r[61 - 50] = QStringLiteral("1"); }, true,
         [&](inställningspost& p) { p.fettext = 1; p.bildram_under = 0; p.kopieringsval = QStringLiteral("False-False-False-False-False-False-False-False-False-False-False-False-False-False-False"); }},
        {"slutar efter värde 10", [](QStringList& r) { r = r.mid(0, 10); r[9] = QStringLiteral("2"); }, true,
         [&](inställningspost& p) { p.teckensize = 2; p.bildram_under = 0; p.kopieringsval = alla_valda; }},
        {"tomma värden 46, 47, 51-59 behåller standard",
         [](QStringList& r) {
             // Empty text in these places counts as no value, so for instance papperskorgen (46)
             // keeps its 1 and inforuta_höjd (52) its 795.
             for (int n : {46, 47, 51, 52, 53, 54, 55, 56, 57, 58, 59}) r[n - 1] = QStringLiteral("\"\"");
             r[27] = QStringLiteral("\"\"");
         },
         true, [](inställningspost&) {}},
        {"tomma rader 46 och 52", [](QStringList& r) { r[45] = QString(); r[51] = QString(); }, true,
         [](inställningspost&) {}},
        {"okända index lämnar inställningen",
         [](QStringList& r) {
             // An index outside a setting's known choices is ignored instead of being forced to
             // the nearest one; 17, for example, is one past the last palette colour.
             r[36] = QStringLiteral("5");   // dubbelklick
             r[9] = QStringLiteral("7");    // teckensize
             r[12] = QStringLiteral("17");  // bakgrundsfärg
             r[1] = QStringLiteral("-1");   // uppstart
             r[11] = QStringLiteral("\"abc\"");  // fettext
             r[19] = QStringLiteral("\"abc\"");  // nummerbetyg: no truth value, the option stays
         },
         true, [](inställningspost&) {}},
        {"tal som text och sanning som tal",
         [](QStringList& r) {
             // A number in quotes is read like a bare one.
             r[1] = QStringLiteral("\"0\"");
             r[26] = QStringLiteral("0");    // visa_inforuta
             r[14] = QStringLiteral("5");    // gridlines: not 0 turns it on
             // nummerbetyg is stricter than gridlines above: 5 turns gridlines on, but 1 turns
             // this off.
             r[19] = QStringLiteral("1");    // nummerbetyg: only True (-1) picks digits
             // -1 is the numeric form of #TRUE#, so the option stays on as in the defaults.
             r[21] = QStringLiteral("-1");   // tidformat_min
         },
         true, [](inställningspost& p) { p.uppstart = 0; p.visa_inforuta = false; p.filmlista_gridlines = true; p.nummerbetyg = false; }},
        {"kopieringsval kort, tomt och felaktigt",
         [](QStringList& r) { r[17] = QStringLiteral("\"x-False-#FALSE#\""); }, true,
         [](inställningspost& p) { p.kopieringsval = QStringLiteral("True-False-False-True-True-True-True-True-True-True-True-True-True-True-True"); }},
        {"tomt kopieringsval väljer alla", [](QStringList& r) { r[17] = QStringLiteral("\"\""); }, true,
         [&](inställningspost& p) { p.kopieringsval = alla_valda; }},
        {"storlek och läge", [](QStringList& r) { r[16] = QStringLiteral("7"); r[4] = QStringLiteral("#TRUE#"); }, true,
         [](inställningspost& p) { p.listläge = 2; p.maximerad = -1; }},
        {"tal utanför fältets typ lämnar bara det fältet",
         [](QStringList& r) {
             // Single precision ends near 3.4e38: 1e39 is dropped while 3e38 below still fits.
             r[5] = QStringLiteral("1e39");    // fönsterhöjd: beyond single precision
             r[6] = QStringLiteral("-1e39");   // fönsterbredd
             r[7] = QStringLiteral("3e38");    // fönstervänster: still a single
             // This exceeds double precision too, which ends near 1.8e308, so it fails as a number
             // before the field's type matters.
             r[8] = QStringLiteral("1e400");   // fönstertopp: beyond any number
             r[9] = QStringLiteral("2");       // teckensize: the reading goes on
             r[51] = QStringLiteral("\"1e39\"");  // inforuta_höjd
             // The largest signed 16-bit value is 32767, so maximerad keeps its 0.
             r[4] = QStringLiteral("40000");   // maximerad: 16 bits
             // The largest signed 32-bit value is 2147483647, so 3e9 does not fit.
             r[29] = QStringLiteral("3e9");    // sorteringsordning: 32 bits
             // A value that is present but too large is not treated like a missing one, which
             // would give 0.
             r[59] = QStringLiteral("3e9");    // bildram_under: keeps its value, not 0
         },
         true, [](inställningspost& p) { p.fönstervänster = 3e38f; p.teckensize = 2; }},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        // Each case starts from fresh default lines, so edits do not carry over to the next.
        QStringList rader = standardrader();
        f.ändra(rader);
        inställningspost p;
        // The return value tells only whether the marker was accepted; unusable values further
        // down do not make it false. After a refusal the record must still equal the defaults.
        EXPECT_EQ(setupfil::läs_innehåll(fil(rader), p), f.används);
        inställningspost väntat;
        f.väntat(väntat);
        EXPECT_EQ(p, väntat);
    }
}

TEST_F(Setupfil, IckeTalSkrivsSomStandardvärdet)
{
    // Infinity and NaN have no form as a line of digits, so each of these fields is written as its
    // own default. The finite 250 shows that the neighbouring value is still written as it is.
    inställningspost p;
    p.fönsterhöjd = std::numeric_limits<float>::infinity();
    p.fönsterbredd = -std::numeric_limits<float>::infinity();
    p.fönstervänster = std::numeric_limits<float>::quiet_NaN();
    p.inforuta_höjd = std::numeric_limits<float>::infinity();
    p.fönstertopp = 250;
    const QString text = setupfil::innehåll(p);
    // The default text holds neither of these letter groups, so a hit would have to come from a
    // number.
    EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    inställningspost tillbaka;
    ASSERT_TRUE(setupfil::läs_innehåll(text, tillbaka));
    inställningspost väntat;
    väntat.fönstertopp = 250;
    EXPECT_EQ(tillbaka, väntat);
}

TEST_F(Setupfil, DecimaltalSkrivsUtanExponentOchLäsesLika)
{
    // The list takes the extremes of single precision, values that short formats print with an
    // exponent, and 16777217, which is 2^24 + 1 and is already rounded to 16777216 in the float.
    const float värden[] = {123456789012.0f, 1e30f, 1e7f, 9999999.0f, 16777217.0f, 0.1f, -1e-10f, 13000.5f,
                            -0.0f, std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()};
    for (const float v : värden) {
        inställningspost p;
        // One value goes into all five float fields, so one file checks each of their lines.
        p.fönsterhöjd = p.fönsterbredd = p.fönstervänster = p.fönstertopp = p.inforuta_höjd = v;
        setupfil::skriv(sökväg("setup.ini"), p);
        const QStringList rader = QString::fromLatin1(läs_fil("setup.ini")).split(QStringLiteral("\r\n"));
        // Value numbers counted from 1, as in the file: the window's four measures and
        // inforuta_höjd.
        for (const int fält : {6, 7, 8, 9, 52}) {
            const QString rad = rader.at(fält - 1);
            // Allows a minus sign, digits and at most one point followed by digits; an exponent or
            // a decimal comma fails.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$")).match(rad).hasMatch())
                << fält << ": " << rad.toStdString();
        }
        inställningspost tillbaka;
        ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), tillbaka));
        // Plain digits alone are not enough: they must be many enough to give back the same float,
        // down to the smallest denormal.
        EXPECT_EQ(tillbaka, p) << v;
    }
    // The first value found with an exponent, as its line holds it now.
    inställningspost p;
    // Floats of this size lie 8192 apart, and the nearest one to 123456789012 is 123456790528. The
    // line shows the stored value, not the number typed here.
    p.fönsterhöjd = 123456789012.0f;
    EXPECT_EQ(setupfil::innehåll(p).split(QStringLiteral("\r\n")).at(5), QStringLiteral("123456790528"));
}

TEST_F(Setupfil, SaknadFilGerStandard)
{
    inställningspost p;
    // A missing file returns false and leaves the record as it was, so the caller goes on with the
    // defaults.
    EXPECT_FALSE(setupfil::läs(sökväg("setup.ini"), p));
    EXPECT_EQ(p, inställningspost{});
}

TEST_F(Setupfil, MisslyckadSkrivningRapporterasOchGamlaFinnsKvar)
{
    // setup.ini is a folder here: the write cannot replace it.
    QDir().mkpath(sökväg("setup.ini"));
    // The file inside keeps the folder from being empty and shows afterwards that the failed write
    // removed nothing.
    skriv_fil("setup.ini/kvar.txt", "gammalt");
    EXPECT_FALSE(setupfil::spara(inställningspost{}));
    // Exactly one message is expected, and the check must stop the test on failure, since the next
    // lines index the list.
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Felmeddelande"));
    EXPECT_TRUE(svar().visade[0].text.contains(QStringLiteral("Programinställningarna kunde inte sparas.")));
    EXPECT_EQ(läs_fil("setup.ini/kvar.txt"), QByteArray("gammalt"));

    QDir(sökväg("setup.ini")).removeRecursively();
    // A short older file this time: a successful save replaces it as a whole and leaves none of
    // its lines behind.
    skriv_fil("setup.ini", "\"4.0\"\r\n0\r\n");
    EXPECT_TRUE(setupfil::spara(inställningspost{}));
    EXPECT_EQ(läs_fil("setup.ini"), standardfil());
}

// Works on plain strings, so no temporary folder or fixture is needed.
TEST(Knapprad, FlaggsträngenOchDessDelar)
{
    EXPECT_EQ(knapprad::text({true, true, false, true}), QStringLiteral("1-1-0-1"));
    // No buttons give an empty string, and an empty string gives no parts, not one unreadable
    // part.
    EXPECT_EQ(knapprad::text({}), QString());
    EXPECT_EQ(knapprad::text({false}), QStringLiteral("0"));
    EXPECT_TRUE(knapprad::delar(QString()).isEmpty());
    // A part that is no number becomes nullopt and keeps its place, so later flags still belong to
    // their buttons. Other numbers than 0, such as 2, count as on.
    const auto d = knapprad::delar(QStringLiteral("1-0-x-2"));
    ASSERT_EQ(d.size(), 4);
    EXPECT_EQ(d[0], std::optional<bool>(true));
    EXPECT_EQ(d[1], std::optional<bool>(false));
    EXPECT_EQ(d[2], std::nullopt);
    EXPECT_EQ(d[3], std::optional<bool>(true));
    EXPECT_EQ(knapprad::listtext(QString()), QStringLiteral("---"));
    EXPECT_EQ(knapprad::listtext(QStringLiteral("Sök")), QStringLiteral("Sök"));
}

TEST(Listutseende, PalettOchStorlekssteg)
{
    // Written out in full because setup.ini stores only the index: moving a colour would change
    // what saved settings mean. Note that 8, "Vit", is light grey and full white is 16.
    const struct { int index; const char* namn; quint32 rgb; } färger[] = {
        {1, "Svart", 0x000000}, {2, "Blå", 0x000080}, {3, "Grön", 0x008000}, {4, "Cyan", 0x008080},
        {5, "Röd", 0x800000}, {6, "Magenta", 0x800080}, {7, "Gul", 0x808000}, {8, "Vit", 0xC0C0C0},
        {9, "Grå", 0x808080}, {10, "Ljus blå", 0x0000FF}, {11, "Ljus grön", 0x00FF00},
        {12, "Ljus cyan", 0x00FFFF}, {13, "Ljus röd", 0xFF0000}, {14, "Ljus magenta", 0xFF00FF},
        {15, "Ljus gul", 0xFFFF00}, {16, "Ljus vit", 0xFFFFFF},
    };
    // The 16 colours plus the entry at index 0. The check must stop the test, as the loop indexes
    // up to 16.
    ASSERT_EQ(listutseende::färgnamn().size(), 17);
    EXPECT_EQ(listutseende::färgnamn()[0], QStringLiteral("(Standard)"));
    for (const auto& f : färger) {
        EXPECT_EQ(listutseende::färgnamn()[f.index], QString::fromUtf8(f.namn));
        EXPECT_EQ(listutseende::textfärg(f.index), std::optional<quint32>(f.rgb)) << f.namn;
        EXPECT_EQ(listutseende::bakgrundsfärg(f.index), std::optional<quint32>(f.rgb)) << f.namn;
    }
    // "(Standard)": the system's text colour, light yellow behind.
    EXPECT_EQ(listutseende::textfärg(0), std::nullopt);
    EXPECT_EQ(listutseende::bakgrundsfärg(0), std::optional<quint32>(0xFFFFE0));
    // One past the palette gives no colour. For the text, nullopt at index 0 has another meaning:
    // use the system's colour.
    EXPECT_EQ(listutseende::bakgrundsfärg(17), std::nullopt);

    // The size can be looked up by the stored index or by the name shown to the user, and both
    // must give the same points.
    const struct { const char* namn; double punkter; } steg[] = {{"+-0", 8.25}, {"+1", 9.75}, {"+2", 12}, {"+3", 13.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(listutseende::teckenstorlek(i), std::optional<double>(steg[i].punkter));
        EXPECT_EQ(listutseende::teckenstorlek(QString::fromLatin1(steg[i].namn)), std::optional<double>(steg[i].punkter));
    }
    EXPECT_EQ(listutseende::teckenstorlek(4), std::nullopt);
    // "(Standard)" is replaced by a real font name; other names are returned as they are.
    EXPECT_EQ(listutseende::teckensnittsnamn(QStringLiteral("(Standard)")), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(listutseende::teckensnittsnamn(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

TEST_F(Setupfil, BakgrundsbildensSökväg)
{
    // No image must stay empty and not turn into the path of the program folder. A bare name is
    // resolved against that folder, and an absolute path is kept.
    EXPECT_EQ(listutseende::bakgrundsbild_sökväg(QString()), QString());
    EXPECT_EQ(listutseende::bakgrundsbild_sökväg(QStringLiteral("tapet.jpg")), sökväg("tapet.jpg"));
    EXPECT_EQ(listutseende::bakgrundsbild_sökväg(QStringLiteral("/bilder/tapet.jpg")), QStringLiteral("/bilder/tapet.jpg"));

    inställningspost p;
    p.bakgrundsbild = QStringLiteral("tapet.jpg");
    // Building the look also checks that the file exists, which the path function alone does not:
    // it returned a path for "tapet.jpg" before there was such a file.
    EXPECT_EQ(listutseende::från(p).bakgrundsbild, QString());  // no such file
    // The content is no image, so existence alone decides here.
    skriv_fil("tapet.jpg", "x");
    p.teckensize = 2;
    p.fettext = 1;
    // Size index 2 becomes 12 points and fettext 1 becomes bold, while the untouched default font
    // goes through the same replacement as above.
    const auto u = listutseende::från(p);
    EXPECT_EQ(u.bakgrundsbild, sökväg("tapet.jpg"));
    EXPECT_EQ(u.storlek, 12.0);
    EXPECT_TRUE(u.fet);
    EXPECT_EQ(u.teckensnitt, QStringLiteral("MS Sans Serif"));
}
