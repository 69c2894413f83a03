/*
 * Runs the person list functions against real folders under Pers, where each list is a folder and
 * each person a .skd file. A test lays out files, makes the call and then reads the disk back,
 * because many of the rules concern what must be left alone: another person's file, a linked
 * folder, a text file among the pictures. A local helper builds the bytes of a person file, and
 * the fixture gives the path and the rows of a list.
 */
#include "persons/personlistor.h"
#include "testmiljo.h"

#include <QDir>
#include <QFileInfo>

using namespace persons;

namespace {
// Gives the fourteen values of a person file, with the mark first, the name second and the picture
// fourth; the rest are empty.
QByteArray person(const char* namn, const char* bild = "")
{
    // The temporary byte arrays live until the whole return expression is done, so the pointers
    // from constData() stay valid while crlf runs.
    return crlf({"\"Kinovalvet3\"", (QByteArray("\"") + namn + "\"").constData(), "\"\"",
                 (QByteArray("\"") + bild + "\"").constData(), "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"",
                 "\"\"", "\"\"", "\"\""});
}
} // namespace

class Personlistor : public Testmiljo {
protected:
    QString lista(const char* namn = "Standard") const { return personlistmapp(QString::fromUtf8(namn)); }
    // Fetching rows can rename numbered files on disk, so const covers the fixture object here,
    // not the folder.
    QList<Personrad> rader(Visning v = Visning::Alla) const
    {
        QList<Personrad> r;
        hämta_personrader(lista(), v, r);
        return r;
    }
};

TEST_F(Personlistor, NamnSomInteKanBliFilnamnVägras)
{
    // Beside path separators and reserved characters, a name of blanks only, a line break, a
    // leading dot and a name too long for common file systems (300 letters against 255) are
    // refused. Swedish letters, hyphens and apostrophes must pass.
    struct Fall { QString namn; bool giltigt; };
    const Fall fall[] = {
        {QStringLiteral("Anna Berg"), true},
        {QStringLiteral("Åsa-Britt O'Neill"), true},
        {QStringLiteral(""), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("../x"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a:b"), false},
        {QStringLiteral("vem?"), false},
        {QStringLiteral("a|b"), false},
        {QStringLiteral("a*"), false},
        {QStringLiteral("<a>"), false},
        {QStringLiteral("\"a\""), false},
        {QStringLiteral("rad\nbrytning"), false},
        {QStringLiteral(".dold"), false},
        {QString(300, u'x'), false},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(giltigt_namn(f.namn), f.giltigt) << f.namn.toStdString();
    // Where giltigt_namn answers yes or no, pröva_namn gives a text that names the offending
    // character.
    EXPECT_EQ(pröva_namn(QStringLiteral("vem?")), QStringLiteral("? är ett otillåtet tecken."));
}

TEST_F(Personlistor, LösaFilerFlyttasTillStandard)
{
    // The same file name exists both loose in Pers and in Standard. The loose file wins and
    // replaces the other, so "ny" is what remains.
    skriv_fil("Pers/gammal.skd", "ny");
    skriv_fil("Pers/Standard/gammal.skd", "gammal");
    skriv_fil("Pers/Barn/x.skd", "x");
    flytta_standardmapp();
    EXPECT_EQ(läs_fil("Pers/Standard/gammal.skd"), QByteArray("ny"));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/gammal.skd")));
    EXPECT_EQ(personlistnamn(), (QStringList{"Barn", "Standard"}));
}

TEST_F(Personlistor, SkapaBytNamnOchRaderaListor)
{
    // Standard has to exist first, since a rename below is expected to collide with it.
    skapa_standardlista();
    EXPECT_EQ(ny_personlista(QStringLiteral("Skådisar")), Listresultat::Klar);
    // List names are compared without regard to letter case, also for Å, Ä and Ö.
    EXPECT_EQ(ny_personlista(QStringLiteral("skådisar")), Listresultat::Finns);
    EXPECT_EQ(ny_personlista(QStringLiteral("a/b")), Listresultat::OgiltigtNamn);
    EXPECT_EQ(byt_namn_personlista(QStringLiteral("Skådisar"), QStringLiteral("standard")), Listresultat::Finns);
    EXPECT_EQ(byt_namn_personlista(QStringLiteral("Skådisar"), QStringLiteral("..")), Listresultat::OgiltigtNamn);
    // A change of letter case alone must get through, although the new name matches the list's own
    // old name.
    EXPECT_EQ(byt_namn_personlista(QStringLiteral("Skådisar"), QStringLiteral("SKÅDISAR")), Listresultat::Klar);
    EXPECT_EQ(personlistnamn(), (QStringList{"SKÅDISAR", "Standard"}));

    skriv_fil("Pers/SKÅDISAR/a.skd", "a");
    skriv_fil("Pers/SKÅDISAR/bild.jpg", "b");
    QStringList raderade;
    // The callback does the deleting, file by file. It must really remove each file, as the folder
    // can go only when it is empty.
    radera_personlista(QStringLiteral("SKÅDISAR"), [&](const QString& f) {
        raderade << QFileInfo(f).fileName();
        QFile::remove(f);
    });
    EXPECT_EQ(raderade, (QStringList{"a.skd", "bild.jpg"}));
    EXPECT_EQ(personlistnamn(), (QStringList{"Standard"}));

    // A subfolder keeps the folder: error 75, the files are gone.
    skriv_fil("Pers/Med/a.skd", "a");
    QDir().mkpath(sökväg("Pers/Med/under"));
    // A try block is used instead of EXPECT_THROW because the error number is checked too;
    // ADD_FAILURE catches the case where nothing is thrown.
    try {
        radera_personlista(QStringLiteral("Med"), [](const QString& f) { QFile::remove(f); });
        ADD_FAILURE();
    } catch (const Fel& fel) {
        EXPECT_EQ(fel.nummer, 75);
    }
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Med/a.skd")));

    // A link to a folder elsewhere is no list, and deleting it touches nothing.
    skriv_fil("annat/viktig.txt", "v");
    // Without the link the checks below would prove nothing, hence ASSERT.
    ASSERT_TRUE(QFile::link(sökväg("annat"), sökväg("Pers/Länk")));
    EXPECT_FALSE(personlistnamn().contains(QStringLiteral("Länk")));
    EXPECT_THROW(radera_personlista(QStringLiteral("Länk"), [](const QString& f) { QFile::remove(f); }), Fel);
    EXPECT_TRUE(QFileInfo::exists(sökväg("annat/viktig.txt")));
}

TEST_F(Personlistor, FyllningLäserNamnOchHopparÖverFilerUtanNamn)
{
    // Three files must give no row: gammal.skd has another mark, tom.skd is empty and annat.txt
    // has the wrong suffix. Rows come in file name order, with the name taken from inside the
    // file.
    skriv_fil("Pers/Standard/bertil ek.skd", person("Bertil Ek"));
    skriv_fil("Pers/Standard/anna berg.skd", person("Anna Berg", "anna.jpg"));
    skriv_fil("Pers/Standard/gammal.skd", crlf({"\"Kinovalvet2\"", "\"Gammal\""}));
    skriv_fil("Pers/Standard/tom.skd", "");
    skriv_fil("Pers/Standard/annat.txt", person("Text"));
    EXPECT_EQ(rader(), (QList<Personrad>{{"anna berg.skd", "Anna Berg"}, {"bertil ek.skd", "Bertil Ek"}}));
    EXPECT_EQ(rader(Visning::MedBilder), (QList<Personrad>{{"anna berg.skd", "Anna Berg"}}));
    EXPECT_EQ(rader(Visning::UtanBilder), (QList<Personrad>{{"bertil ek.skd", "Bertil Ek"}}));
}

TEST_F(Personlistor, NumreradFilFårPersonensNamn)
{
    // Only 007.skd can take its person's name. For 008.skd the name "bo ek.skd" is already taken,
    // and the name in 009.skd holds path characters that would lead out of the folder, so both
    // keep their numbers and are still listed.
    skriv_fil("Pers/Standard/007.skd", person("Anna Berg"));
    skriv_fil("Pers/Standard/008.skd", person("Bo Ek"));
    skriv_fil("Pers/Standard/009.skd", person("../../utanför"));
    skriv_fil("Pers/Standard/bo ek.skd", person("Bo Ek"));
    int filer = 0;
    QList<Personrad> r;
    // The callback runs once for each of the four person files, whether or not the file is
    // renamed.
    hämta_personrader(lista(), Visning::Alla, r, [&] { ++filer; });
    EXPECT_EQ(filer, 4);
    // The renamed file keeps the place its old name gave it, and its row already carries the new
    // file name, so callers can open it directly.
    EXPECT_EQ(r, (QList<Personrad>{{"anna berg.skd", "Anna Berg"},
                                   {"008.skd", "Bo Ek"},
                                   {"009.skd", "../../utanför"},
                                   {"bo ek.skd", "Bo Ek"}}));
    EXPECT_TRUE(QFileInfo::exists(sökväg("Pers/Standard/anna berg.skd")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Standard/007.skd")));
    EXPECT_TRUE(QFileInfo::exists(sökväg("Pers/Standard/008.skd")));
}

TEST_F(Personlistor, NamnbyteErsätterAldrigEnAnnanFil)
{
    // "Bo.skd" blocks "bo.skd" even where the file system tells the two apart, and both files must
    // then be left as they were. A missing source is reported as Misslyckades, not thrown.
    skriv_fil("Pers/Standard/anna.skd", person("Anna"));
    skriv_fil("Pers/Standard/Bo.skd", person("Bo"));
    EXPECT_EQ(byt_namn_personfil(lista(), "anna.skd", "bo.skd"), Namnbyte::Finns);
    EXPECT_EQ(läs_fil("Pers/Standard/Bo.skd"), person("Bo"));
    EXPECT_EQ(byt_namn_personfil(lista(), "anna.skd", "anna b.skd"), Namnbyte::Klar);
    EXPECT_EQ(läs_fil("Pers/Standard/anna b.skd"), person("Anna"));
    EXPECT_EQ(byt_namn_personfil(lista(), "saknas.skd", "ny.skd"), Namnbyte::Misslyckades);
}

TEST_F(Personlistor, NyPersonHarBaraNamnet)
{
    skapa_standardlista();
    skapa_person(lista(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(läs_fil("Pers/Standard/anna berg.skd"), person("Anna Berg"));
}

TEST_F(Personlistor, BaraBilderIBildmappenRaderas)
{
    const QString mapp = lista();
    skriv_fil("Pers/Standard/anna.jpg", "j");
    skriv_fil("Pers/Standard/anteckning.txt", "t");
    skriv_fil("annat/bild.jpg", "j");
    // A file qualifies by being a picture and lying in the list's own folder. The text file fails
    // the first test and annat/bild.jpg the second; both come back in andra exactly as they were
    // given.
    const Bildradering r = bilder_att_radera(
        {QStringLiteral("anna.jpg"), QStringLiteral("anteckning.txt"), sökväg("annat/bild.jpg")}, mapp);
    EXPECT_EQ(r.radera, (QStringList{mapp + "anna.jpg"}));
    EXPECT_EQ(r.andra, (QStringList{"anteckning.txt", sökväg("annat/bild.jpg")}));
    const Bildradering upp = bilder_att_radera({QStringLiteral("../../annat/bild.jpg"), QString(), QString()}, mapp);
    EXPECT_TRUE(upp.andra.isEmpty() || upp.radera.isEmpty());
    for (const QString& f : upp.radera)
        EXPECT_TRUE(f.startsWith(mapp));
}
