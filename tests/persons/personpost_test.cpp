/*
 * Checks how one person is written to and read from a file of fourteen quoted values with CRLF
 * line ends, the first being a mark that decides whether the rest is read. Some tests compare
 * exact bytes, others save a record and read it into a second one. The Module4 functions can be
 * given a personpost, or be called without one, in which case they work on a record kept between
 * calls that has to be cleared and read before it is saved. Reading fills in only what the file
 * holds, so a reused record can keep older values.
 */
#include "persons/personfalt.h"
#include "persons/personpost.h"
#include "core/felruta.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class Personfil : public Testmiljo {
protected:
    // The list folder is made here because saving does not create missing folders; the test with
    // Pers/Borta relies on that.
    void SetUp() override
    {
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Pers/Standard"));
    }
    QString fil(const char* namn) const { return sökväg(QStringLiteral("Pers/Standard/") + QString::fromUtf8(namn)); }
};

TEST_F(Personfil, SkrivsSomFjortonVärdenMedLänkarOchMeriter)
{
    personpost p;
    p.namn = QStringLiteral("Anna Berg");
    // The pictures are not stored together: the first becomes value 4, the second and third become
    // values 9 and 10. An empty picture still takes up its place, otherwise the values after it
    // would shift.
    p.bildsökväg = {QStringLiteral("anna.jpg"), QString(), QStringLiteral("/bilder/anna3.jpg")};
    p.alias = QStringLiteral("Annie");
    p.hemland = QStringLiteral("Sverige");
    p.epostadress = QStringLiteral("anna@example.se");
    p.länkar = QStringLiteral("/home/anna/cv.txt|Hemsida; https://example.se/anna|");
    p.meritlista = QStringLiteral("Sommarnatt||Vintergatan");
    ASSERT_TRUE(Module4::spara_personfil(p, fil("anna berg.skd")));
    // Saving also sets the mark in the caller's record, and without that the comparison of q with
    // p below would fail.
    EXPECT_EQ(p.versionsmärke, QStringLiteral("Kinovalvet3"));
    EXPECT_EQ(läs_fil("Pers/Standard/anna berg.skd"),
              crlf({"\"Kinovalvet3\"", "\"Anna Berg\"", "\"\"", "\"anna.jpg\"", "\"Annie\"", "\"Sverige\"",
                    "\"anna@example.se\"", "\"/home/anna/cv.txt|Hemsida; https://example.se/anna|\"", "\"\"",
                    "\"/bilder/anna3.jpg\"", "\"Sommarnatt||Vintergatan\"", "\"\"", "\"\"", "\"\""}));

    personpost q;
    Module4::läs_personfil(q, fil("anna berg.skd"));
    EXPECT_EQ(q, p);
}

TEST_F(Personfil, MeritlistansTitlarKommerTillbakaÄvenTomma)
{
    // Titles joined, written to the person file, read and split again: empty
    // titles keep their places, the last one too.
    const QList<QStringList> fall = {
        {"Film A", ""}, {""}, {"", ""}, {"", "Film A"}, {"A", "", "B"}, {"A", "", "", ""}, {"A"}, {}, {"|B", "C|"},
    };
    // No titles and one empty title must stay apart: {} is stored as an empty text, {""} as "||".
    // A single bar belongs to the title, so {"|B", "C|"} is stored as "|B||C|" and splits back
    // into the same two.
    for (const QStringList& titlar : fall) {
        personpost p;
        p.namn = QStringLiteral("Anna Berg");
        p.meritlista = persons::foga_meriter(titlar);
        ASSERT_TRUE(Module4::spara_personfil(p, fil("anna berg.skd")));
        personpost q;
        Module4::läs_personfil(q, fil("anna berg.skd"));
        EXPECT_EQ(persons::dela_meriter(q.meritlista), titlar) << p.meritlista.toStdString();
    }
}

TEST_F(Personfil, KommentarerPåTreRaderKommerTillbaka)
{
    personpost p;
    p.namn = QStringLiteral("Åke Öst");
    // Line breaks are kept inside the quotes, so one value can span several lines of the file.
    // Double quotes delimit the values, so those in the text are written as single quotes.
    p.kommentarer = QStringLiteral("Rad ett\r\nRad \"tva\"\r\nRad tre");
    ASSERT_TRUE(Module4::spara_personfil(p, fil("åke öst.skd")));
    EXPECT_TRUE(läs_fil("Pers/Standard/åke öst.skd").contains("\r\n\"Rad ett\r\nRad 'tva'\r\nRad tre\"\r\n"));
    personpost q;
    Module4::läs_personfil(q, fil("åke öst.skd"));
    EXPECT_EQ(q.kommentarer, QStringLiteral("Rad ett\r\nRad 'tva'\r\nRad tre"));
    EXPECT_EQ(q.namn, QStringLiteral("Åke Öst"));
}

TEST_F(Personfil, SistaTreVärdenSkrivsAlltidTomma)
{
    // The file holds x, y and z in its last three places, and they must be gone after a read and a
    // save.
    skriv_fil("Pers/Standard/a.skd", crlf({"\"Kinovalvet3\"", "\"A\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"",
                                            "\"\"", "\"\"", "\"\"", "\"x\"", "\"y\"", "\"z\""}));
    QFile(fil("a.skd")).setPermissions(QFileDevice::ReadOwner);  // write-protected
    // The shared record may hold values from an earlier call, and reading does not clear them by
    // itself.
    Module4::töm_personpost();
    Module4::läs_personfil(fil("a.skd"));
    ASSERT_TRUE(Module4::spara_personfil(fil("a.skd")));
    // Four empty values are expected at the end: the empty merit list, value 11, and the three
    // after it.
    EXPECT_TRUE(läs_fil("Pers/Standard/a.skd").endsWith("\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
    EXPECT_TRUE(QFileInfo(fil("a.skd")).isWritable());
}

TEST_F(Personfil, FilSomTarSlutTidigtFyllerBaraDetSomFinns)
{
    // The file ends after the sixth value, hemland. The fields behind it keep what the record held
    // before, and the early end gives no message. A caller that wants no leftovers has to clear
    // the record first.
    skriv_fil("Pers/Standard/kort.skd",
              crlf({"\"Kinovalvet3\"", "\"Kort\"", "\"kom\"", "\"bild.jpg\"", "\"alias\"", "\"Norge\""}));
    personpost p;
    p.epostadress = QStringLiteral("gammal@example.se");
    p.länkar = QStringLiteral("gammal|");
    p.meritlista = QStringLiteral("Gammal");
    Module4::läs_personfil(p, fil("kort.skd"));
    EXPECT_EQ(p.namn, QStringLiteral("Kort"));
    EXPECT_EQ(p.hemland, QStringLiteral("Norge"));
    EXPECT_EQ(p.epostadress, QStringLiteral("gammal@example.se"));
    EXPECT_EQ(p.länkar, QStringLiteral("gammal|"));
    EXPECT_EQ(p.meritlista, QStringLiteral("Gammal"));
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Personfil, AnnatMärkeÄndrarBaraMärket)
{
    // With another mark the reading stops after the first value, so the name X never reaches the
    // record.
    skriv_fil("Pers/Standard/x.skd", crlf({"\"Kinovalvet2\"", "\"X\""}));
    personpost p;
    p.namn = QStringLiteral("Kvar");
    Module4::läs_personfil(p, fil("x.skd"));
    EXPECT_EQ(p.versionsmärke, QStringLiteral("Kinovalvet2"));
    EXPECT_EQ(p.namn, QStringLiteral("Kvar"));

    Module4::töm_personpost(p);
    // A missing file is not an error here: the cleared record stays empty, mark included.
    // persons::läs_namn differs and throws.
    Module4::läs_personfil(p, fil("saknas.skd"));
    EXPECT_EQ(p, personpost());
}

TEST_F(Personfil, SkrivfelRapporterasTillAnroparen)
{
    personpost p;
    p.namn = QStringLiteral("X");
    const QString saknas = sökväg("Pers/Borta/x.skd");
    EXPECT_FALSE(Module4::spara_personfil(p, saknas));
    // The mark is set even though the write fails, so it does not tell whether the record was
    // saved.
    EXPECT_EQ(p.versionsmärke, QStringLiteral("Kinovalvet3"));
    EXPECT_FALSE(QFileInfo::exists(saknas));
    // The failure gives exactly one message as well as the false result; the text is examined only
    // once that message is known to exist.
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Hittar inte sökvägen: \n") + saknas));
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Plats: Module4, spara hel person")));
}

TEST_F(Personfil, FilnamnetÄrNamnetMedSmåBokstäver)
{
    EXPECT_EQ(persons::personfilnamn(QStringLiteral("Anna Berg")), QStringLiteral("anna berg.skd"));
    // Å and Ö are lowered too, not just the ASCII letters.
    EXPECT_EQ(persons::personfilnamn(QStringLiteral("ÅSA ÖBERG")), QStringLiteral("åsa öberg.skd"));
}

TEST_F(Personfil, NamnLäsesUrDeTvåFörstaVärdena)
{
    // Both the right mark and a second value are needed. b.skd ends after the mark, c.skd has
    // another mark and d.skd is empty; these give an empty name, while a file that is not there
    // throws Fel.
    skriv_fil("Pers/Standard/a.skd", crlf({"\"Kinovalvet3\"", "\"Anna\""}));
    skriv_fil("Pers/Standard/b.skd", crlf({"\"Kinovalvet3\""}));
    skriv_fil("Pers/Standard/c.skd", crlf({"\"Annat\"", "\"C\""}));
    skriv_fil("Pers/Standard/d.skd", "");
    EXPECT_EQ(persons::läs_namn(fil("a.skd")), QStringLiteral("Anna"));
    for (const char* f : {"b.skd", "c.skd", "d.skd"})
        EXPECT_TRUE(persons::läs_namn(fil(f)).isEmpty()) << f;
    EXPECT_THROW(persons::läs_namn(fil("saknas.skd")), Fel);
}
