/*
 * These tests pin down the volume file format that Module3 reads and writes, from exact bytes to
 * the error number each kind of broken file gives. The helpers build file contents by hand, so the
 * reader is checked against bytes the writer did not produce, and the writer against bytes spelled
 * out here. Most tests follow one path: put bytes on disk or save a record, read into a volympost,
 * then compare fields, status or the Fel number caught. Module3 can save a record passed to it or
 * the shared app().aktuell_volympost, and the tests that use the shared one fill or empty it
 * first.
 */
#include "core/volympost.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>

namespace {

// The bytes of an empty volume, written out line by line.
QByteArray tom_volym_bytes()
{
    // One value per line: 6 here, then 17 and 4, make a head of 27. Each slot adds 12 + 1 + 3 + 1
    // + 22 = 39, so 20 slots give 780 and the whole file 807 lines. The count is 1 even in an
    // empty volume, and the tape length is the quoted text "0", not a bare number.
    QByteArray b = "\"Kinovalvet600\"\r\n\"\"\r\n0\r\n1\r\n\"0\"\r\n0\r\n";
    for (int i = 0; i < 17; ++i) b += "\"\"\r\n";  // borrower .. valfri8
    b += "0\r\n0\r\n\"\"\r\n\"\"\r\n";              // valfri9, valfri10, place, cover
    for (int slot = 0; slot < 20; ++slot) {
        for (int i = 0; i < 12; ++i) b += "\"\"\r\n";
        b += "-1\r\n";
        for (int i = 0; i < 3; ++i) b += "\"\"\r\n";
        b += "-1\r\n";
        for (int i = 0; i < 22; ++i) b += "\"\"\r\n";
    }
    return b;
}

// A volume file's values after the marker, with film slots given as 39 values.
QByteArray volymfil(const QByteArray& filmantal, const QList<QByteArray>& filmer, const QByteArray& märke = "\"Kinovalvet600\"")
{
    // The film count is written as given and not taken from the length of filmer, so a test can
    // make the two disagree. The empty text after it is the tape length.
    QByteArray b = märke + "\r\n\"A1\"\r\n1\r\n" + filmantal + "\r\n\"\"\r\n0\r\n";
    for (int i = 0; i < 17; ++i) b += "\"v\"\r\n";
    b += "1\r\n0\r\n\"Butik\"\r\n\"Box\"\r\n";
    for (const auto& f : filmer) b += f;
    return b;
}

// Builds one slot, with loop numbers counting values from 1: the title is value 1, the playing
// time 10, betyg 13 (here 3) and hastighet 17 (here 0). Both arguments must bring their own
// quotes, which lets a caller pass a bare value too.
QByteArray film(const QByteArray& titel, const QByteArray& speltid = "\"90\"")
{
    QByteArray b = titel + "\r\n";
    for (int i = 2; i <= 9; ++i) b += "\"\"\r\n";
    b += speltid + "\r\n\"\"\r\n\"\"\r\n3\r\n";
    for (int i = 14; i <= 16; ++i) b += "\"\"\r\n";
    b += "0\r\n";
    for (int i = 18; i <= 39; ++i) b += "\"\"\r\n";
    return b;
}

} // namespace

class Volymfil : public Testmiljo {};

TEST_F(Volymfil, TomVolymSkrivsByteFörByte)
{
    Module1::töm_volympost();
    ASSERT_TRUE(Module3::spara_volymfil(sökväg("0001.flm"), 1));
    const QByteArray b = läs_fil("0001.flm");
    // All 20 slots are written although the count is 1, hence 27 + 20 * 39 line ends.
    EXPECT_EQ(b.count("\r\n"), 807);
    EXPECT_EQ(b, tom_volym_bytes());
    // Reading it back reads only the one slot in use.
    volympost v;
    EXPECT_EQ(Module3::läs_volymfil(v, sökväg("0001.flm")), Volymstatus::Aktuell);
    EXPECT_EQ(v.filmantal, 1);
    EXPECT_EQ(v.film[0].betyg, -1);
}

TEST_F(Volymfil, FullVolymVarvarByteFörByte)
{
    volympost v;
    Module1::töm_volympost(v);
    v.arkivnr = QStringLiteral("Hylla 3");
    v.filmantal = 20;
    v.bandtid = QStringLiteral("240");
    v.utlånad = -1;
    v.utlånad_till = QStringLiteral("Åsa Öberg");
    v.filmövrigt = QStringLiteral("rad ett\r\nrad två");
    v.valfri9 = 1;
    for (int i = 0; i < 20; ++i) {
        auto& f = v.film[i];
        // The dash exists in Windows-1252 but not in Latin-1, so a writer using plain Latin-1
        // would lose it.
        f.filmtitel = QStringLiteral("Film %1 – Sjön").arg(i + 1);
        f.skådespelare = QStringLiteral("Märta, Kåre\r\nLinnéa");
        f.filmtid = QString::number(80 + i);
        f.betyg = qint16(i % 6);
        f.hastighet = qint16(i % 2);
        f.övrigt2 = QStringLiteral("anteckning\r\n\r\nslut");
        f.filmlänk = QStringLiteral("0001-01|0002-03");
        f.bildsökväg3 = QStringLiteral("/bilder/ö.jpg");
    }
    const QString p = sökväg("0042.flm");
    ASSERT_TRUE(Module3::spara_volymfil(v, p));
    const QByteArray först = läs_fil("0042.flm");
    volympost läst;
    ASSERT_EQ(Module3::läs_volymfil(läst, p), Volymstatus::Aktuell);
    EXPECT_EQ(läst, v);
    // Saving what was just read must reproduce the first file exactly. Comparing both the record
    // and the bytes catches a value that is altered in reading as well as one altered in writing.
    ASSERT_TRUE(Module3::spara_volymfil(läst, p));
    EXPECT_EQ(läs_fil("0042.flm"), först);
    // The literal is split after \xD6 because b and e are hex digits and would otherwise be taken
    // into the escape.
    EXPECT_TRUE(först.contains("\"\xC5sa \xD6" "berg\""));  // Windows-1252 on disk
}

TEST_F(Volymfil, HandskrivenFilLäsesIRättFält)
{
    skriv_fil("0007.flm", volymfil("2", {film("\"F\xF6rsta\""), film("\"Andra\"", "\"1:30\"")}));
    volympost v;
    ASSERT_EQ(Module3::läs_volymfil(v, sökväg("0007.flm")), Volymstatus::Aktuell);
    EXPECT_EQ(v.arkivnr, QStringLiteral("A1"));
    EXPECT_EQ(v.köpfilm.som_tal(), 1);
    EXPECT_EQ(v.bandtid, QStringLiteral("0"));  // empty tape length reads as "0"
    EXPECT_EQ(v.valfri9, 1);
    EXPECT_EQ(v.inköpsställe, QStringLiteral("Butik"));
    EXPECT_EQ(v.omslagstyp, QStringLiteral("Box"));
    EXPECT_EQ(v.film[0].filmtitel, QStringLiteral("Första"));
    EXPECT_EQ(v.film[0].betyg, 3);
    EXPECT_EQ(v.film[1].filmtid, QStringLiteral("90"));
}

TEST_F(Volymfil, Speltider)
{
    // A time with a colon becomes minutes: "1:3" is 1 * 60 + 3 = 63, "2:" counts the empty part as
    // 0 and gives 120, and a third part is dropped. Without a colon the text is kept as it stands,
    // so "1,30" stays.
    const struct { const char* tid; const char* väntat; } fall[] = {
        {"90", "90"}, {"1:30", "90"}, {"1:3", "63"}, {"2:", "120"}, {"1:30:15", "90"}, {"1,30", "1,30"}, {"", ""},
    };
    for (const auto& f : fall) {
        skriv_fil("0001.flm", volymfil("1", {film("\"T\"", QByteArray("\"") + f.tid + "\"")}));
        volympost v;
        Module3::läs_volymfil(v, sökväg("0001.flm"));
        EXPECT_EQ(v.film[0].filmtid, QString::fromLatin1(f.väntat)) << f.tid;
    }
    // Unlike the part after the colon, the hours may not be empty: ":30" is a type mismatch, error
    // 13, just as letters are.
    for (const char* fel : {":30", "1:x"}) {
        skriv_fil("0001.flm", volymfil("1", {film("\"T\"", QByteArray("\"") + fel + "\"")}));
        volympost v;
        try { Module3::läs_volymfil(v, sökväg("0001.flm")); ADD_FAILURE() << fel; } catch (const Fel& e) { EXPECT_EQ(e.nummer, 13); }
    }
    // Minutes beyond any number: overflow, never the text "inf".
    skriv_fil("0001.flm", volymfil("1", {film("\"T\"", "\"1e308:\"")}));
    volympost v;
    // 1e308 still fits in a double, but 60 times that is 6e309, above the limit near 1.8e308, so
    // the conversion to minutes ends in error 6.
    try { Module3::läs_volymfil(v, sökväg("0001.flm")); ADD_FAILURE(); } catch (const Fel& e) { EXPECT_EQ(e.nummer, 6); }
}

// A film count the record cannot hold is refused where it stands, whatever
// follows it; the record's count stays one it can hold. A count that itself
// fails to read leaves the count as it was.
TEST_F(Volymfil, FilmantaletHållerSigInomPostenVidFel)
{
    // The rows with 240 and 9830 show the order of checks: the count gives error 9 before the
    // later values are looked at, so the x never causes error 13. With a count of 3 the count is
    // already stored when the following values fail. In the first row each lone carriage return
    // ends a value.
    const struct { QByteArray bytes; int fel; int antal; } fall[] = {
        {"\"Kinovalvet600\"\r\r\r25", 9, 0},
        {"Kinovalvet600\n\r\r-1", 9, 0},
        {"\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n-2\r\n", 9, 0},
        {"\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n240\r\n\"0\"\r\nx\r\n", 9, 0},
        {"\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n9830\r\n\"0\"\r\n0\r\n", 9, 0},
        {"\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n3\r\n\"0\"\r\n", 62, 3},
        {"\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n3\r\n\"0\"\r\nx\r\n", 13, 3},
        {"\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n99999\r\n", 6, 7},  // the count itself fails: unchanged
    };
    for (const auto& f : fall) {
        skriv_fil("0001.flm", f.bytes);
        volympost v;
        // 7 occurs as a count in no row, so afterwards 0 means reset, 3 means stored and 7 means
        // untouched.
        v.filmantal = 7;
        try { Module3::läs_volymfil(v, sökväg("0001.flm")); ADD_FAILURE() << f.bytes.constData(); } catch (const Fel& e) { EXPECT_EQ(e.nummer, f.fel) << f.bytes.constData(); }
        EXPECT_EQ(v.filmantal, f.antal) << f.bytes.constData();
    }
}

TEST_F(Volymfil, FilmantalOchAnnatFormat)
{
    // Slots beyond the count keep what an earlier read left.
    QList<QByteArray> tolv;
    for (int i = 0; i < 12; ++i) tolv << film("\"Gammal\"");
    skriv_fil("0001.flm", volymfil("12", tolv));
    skriv_fil("0002.flm", volymfil("3", {film("\"Ny\""), film("\"Ny\""), film("\"Ny\"")}));
    volympost v;
    Module3::läs_volymfil(v, sökväg("0001.flm"));
    Module3::läs_volymfil(v, sökväg("0002.flm"));
    // Count 3 fills indexes 0 to 2; these two lines check both sides of that border.
    EXPECT_EQ(v.film[2].filmtitel, QStringLiteral("Ny"));
    EXPECT_EQ(v.film[3].filmtitel, QStringLiteral("Gammal"));

    // An older marker, or the current one in other letters, replaces only the marker.
    for (const QByteArray& märke : {QByteArray("\"Kinovalvet500\""), QByteArray("\"KINOVALVET600\"")}) {
        skriv_fil("0003.flm", volymfil("1", {film("\"X\"")}, märke));
        EXPECT_EQ(Module3::läs_volymfil(v, sökväg("0003.flm")), Volymstatus::AnnatFormat);
        EXPECT_EQ(v.versionsmärke, QString::fromLatin1(märke.mid(1, märke.size() - 2)));
        EXPECT_EQ(v.arkivnr, QStringLiteral("A1"));
        // arkivnr is A1 in each file built here, so it is this title, "Ny" and not "X", that shows
        // the slots were left alone.
        EXPECT_EQ(v.film[0].filmtitel, QStringLiteral("Ny"));
    }

    // Count 0 reads no slot; 21 and -1 are refused and never stay in the record.
    skriv_fil("0004.flm", volymfil("0", {}));
    EXPECT_EQ(Module3::läs_volymfil(v, sökväg("0004.flm")), Volymstatus::Aktuell);
    EXPECT_EQ(v.filmantal, 0);
    for (const char* antal : {"21", "-1"}) {
        // All 21 slots are really in the file, so the refusal comes from the count and not from
        // data running out, which would be error 62.
        QList<QByteArray> tjugoett;
        for (int i = 0; i < 21; ++i) tjugoett << film("\"T\"");
        skriv_fil("0005.flm", volymfil(antal, tjugoett));
        try { Module3::läs_volymfil(v, sökväg("0005.flm")); ADD_FAILURE(); } catch (const Fel& e) { EXPECT_EQ(e.nummer, 9); }
        EXPECT_EQ(v.filmantal, 0);
    }
}

TEST_F(Volymfil, AvkortadOchSaknadFil)
{
    // The count promises two films but only one follows: 27 + 39 = 66 values, and reading the 67th
    // meets the end of the file.
    QByteArray b = volymfil("2", {film("\"T\"")});
    skriv_fil("0001.flm", b);
    volympost v;
    try { Module3::läs_volymfil(v, sökväg("0001.flm")); FAIL(); } catch (const Fel& e) { EXPECT_EQ(e.nummer, 62); }
    try { Module3::läs_volymfil(v, sökväg("0009.flm")); FAIL(); } catch (const Fel& e) { EXPECT_EQ(e.nummer, 53); }
}

TEST_F(Volymfil, SkrivningTillSaknadMappVisarSökvägenOchLämnarIngenFil)
{
    volympost& v = app().aktuell_volympost;
    v.versionsmärke = QStringLiteral("gammal");
    const QString p = sökväg("Filmer/Saknas/0001.flm");
    EXPECT_FALSE(Module3::spara_volymfil(p, 1));
    EXPECT_FALSE(QFile::exists(p));
    // The marker is set in the shared record before the write fails, so it has changed even though
    // nothing was saved.
    EXPECT_EQ(v.versionsmärke, QStringLiteral("Kinovalvet600"));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Mappen för filen 0001.flm finns inte, så filen kunde inte sparas.\n\n"
                                                    "[76] - Sökvägen hittades inte\n\nHittar inte sökvägen: \n%1\n\n"
                                                    "Plats: Module3, spara hel fil").arg(p));
}

TEST_F(Volymfil, SkrivskyddadVolymfilSkrivsÖver)
{
    const QString p = sökväg("0001.flm");
    Module1::töm_volympost();
    ASSERT_TRUE(Module3::spara_volymfil(p, 1));
    // With only read permission left, an ordinary open for writing is refused, yet the save is
    // expected to replace the contents.
    QFile::setPermissions(p, QFileDevice::ReadOwner);
    app().aktuell_volympost.arkivnr = QStringLiteral("ny");
    EXPECT_TRUE(Module3::spara_volymfil(p, 1));
    volympost v;
    Module3::läs_volymfil(v, p);
    EXPECT_EQ(v.arkivnr, QStringLiteral("ny"));
}

TEST_F(Volymfil, CitatteckenOchFriaVärden)
{
    // One film written by hand: commas inside quotes, text after a closing quote,
    // bare values with blanks, a bare text, a reserved value that is not empty.
    QList<QByteArray> v(39, "\"\"");
    v[0] = "\"Ett, tv\xE5\"";
    // The line break inside the quotes belongs to the text, while the blanks after the closing
    // quote are dropped.
    v[1] = "\"Anna\r\nBo\"  ";
    v[2] = "Bar text";
    v[12] = "  4";
    v[16] = "-1";
    v[31] = "\"kvar\"";
    QByteArray film;
    for (const auto& rad : v) film += rad + "\r\n";
    skriv_fil("0001.flm", volymfil("1", {film}));
    volympost p;
    ASSERT_EQ(Module3::läs_volymfil(p, sökväg("0001.flm")), Volymstatus::Aktuell);
    const filmpost& f = p.film[0];
    EXPECT_EQ(f.filmtitel, QStringLiteral("Ett, två"));
    EXPECT_EQ(f.skådespelare, QStringLiteral("Anna\r\nBo"));
    EXPECT_EQ(f.regissör, QStringLiteral("Bar text"));
    EXPECT_EQ(f.betyg, 4);
    EXPECT_EQ(f.hastighet, -1);
    EXPECT_EQ(f.manus, QString());

    // Written back, the reserved value is empty again.
    ASSERT_TRUE(Module3::spara_volymfil(p, sökväg("0002.flm")));
    const QByteArray b = läs_fil("0002.flm");
    EXPECT_FALSE(b.contains("kvar"));
    // The bare text comes back in quotes, and the blanks that followed the second value are gone.
    EXPECT_TRUE(b.contains("\"Ett, tv\xE5\"\r\n\"Anna\r\nBo\"\r\n\"Bar text\"\r\n"));
}

TEST_F(Volymfil, TömningLämnarBaraMärket)
{
    // Every value of the file set: nothing of it may stay in an emptied record.
    QByteArray b = "\"Kinovalvet600\"\r\n";
    // Starts at 1 because the marker is already written. 20 is readable as text and as a number,
    // and as the film count it is the highest allowed, so every slot is filled.
    for (int i = 1; i < k_volymvärden; ++i)
        b += "20\r\n";
    skriv_fil("0001.flm", b);
    volympost v;
    ASSERT_EQ(Module3::läs_volymfil(v, sökväg("0001.flm")), Volymstatus::Aktuell);
    ASSERT_EQ(v.film[19].filmlänk, "20");
    Module1::töm_volympost(v);
    // An emptied record is not the same as a default one: the fields set below are where they may
    // differ, and the comparison of whole records covers the rest.
    volympost väntad;
    väntad.versionsmärke = k_volymmärke;
    väntad.köpfilm = Värde::tal(0);
    väntad.filmantal = 1;
    väntad.bandtid = "0";
    for (auto& f : väntad.film) {
        f.betyg = -1;
        f.hastighet = -1;
    }
    EXPECT_EQ(v, väntad);
}
