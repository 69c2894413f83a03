// The import on small film-list folders: numbering, refused and failed lines,
// the volumes as the volume reader reads them back, the mapped fields, and the
// field list's file.
#include "core/text.h"
#include "core/volympost.h"
#include "exchange/import.h"
#include "filmlistmiljo.h"
#include "valuelists/datafalt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <random>

using namespace exchange;

namespace {

// Wraps the global fälttitel so that it can be handed over as a Fälttitlar. The same source of
// titles is used to build field entries in post() and to match them in the import, so an entry
// made here is recognised there.
Fälttitlar titlarna()
{
    return [](int nr) { return ::fälttitel(nr); };
}

} // namespace

// Fixture on top of Filmlistmiljo. The helpers join mapp and a file name with nothing in between,
// so mapp has to end in a slash; skriv_fil instead takes a path from the environment's root, where
// the same folder is "Filmer/Standard/".
class Importtest : public Filmlistmiljo {
protected:
    // Empty volume files of these numbers.
    void volymer(std::initializer_list<int> nummer) const
    {
        // The title carries the number, "Gammal 3" for volume 3, so a later check can tell an
        // untouched volume from a replaced one.
        for (int nr : nummer)
            skriv_titlar(nr, {QStringLiteral("Gammal %1").arg(nr)});
    }
    // Volume files 1 to `till`, empty (only their names count for numbering).
    void fyll_till(int till) const
    {
        for (int nr = 1; nr <= till; ++nr) {
            QFile f(mapp + volymfilnamn(nr));
            // A failed ASSERT in a helper returns from the helper only; the calling test goes on
            // with fewer files than it asked for.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    volympost läs(int nr) const
    {
        // Emptied first: the reader leaves the slots past the film count alone.
        volympost v;
        Module1::töm_volympost(v);
        Module3::läs_volymfil(v, mapp + volymfilnamn(nr));
        return v;
    }
    // Quick entry: avancerad and befintlig keep their defaults, so a whole line becomes the film
    // title and there is nobody to ask about existing volumes.
    Importval snabb(Numrering n = Numrering::FörstaLediga) const
    {
        Importval val;
        val.mapp = mapp;
        val.numrering = n;
        val.titlar = titlarna();
        return val;
    }
    // Entry k in fält says where column k of a line goes. The numbering is still the first free
    // one, which decides the number when a line gives none that can be used.
    Importval avancerad(const QStringList& fält, const QString& skiljetecken = QStringLiteral(";")) const
    {
        Importval val = snabb();
        val.avancerad = true;
        val.skiljetecken = skiljetecken;
        val.fält = fält;
        return val;
    }
    QString post(int fält) const { return importfältpost(fält, titlarna()); }
    // File names without their folder, in the order written. A volume written twice is listed
    // twice, which the replacement test relies on.
    QStringList namn(const Importresultat& r) const
    {
        QStringList ut;
        for (const QString& f : r.skrivna)
            ut << QFileInfo(f).fileName();
        return ut;
    }
};

TEST_F(Importtest, Numrering)
{
    const struct {
        const char* namn;
        QList<int> finns;        // volumes in the folder
        int fyll = 0;            // or every number from 1 to this
        QStringList extra;       // other *.flm names
        Numrering numrering;
        QStringList rader;
        QStringList skrivna;
        qint32 stopprad;
    } fall[] = {
        {"första lediga fyller luckor", {1, 3}, 0, {}, Numrering::FörstaLediga, {"A", "", "B"}, {"0002.flm", "0004.flm"}, 0},
        {"efter det högsta", {1, 3}, 0, {}, Numrering::Högsta, {"A", "", "B"}, {"0004.flm", "0005.flm"}, 0},
        {"tom lista, högsta", {}, 0, {}, Numrering::Högsta, {"A", "B"}, {"0001.flm", "0002.flm"}, 0},
        {"9999 finns, högsta", {9999}, 0, {}, Numrering::Högsta, {"A"}, {}, 1},
        {"sista lediga, sedan stopp", {}, 9998, {}, Numrering::FörstaLediga, {"A", "B"}, {"9999.flm"}, 2},
        // An empty line after the last title takes no number and cannot stop it.
        {"tom rad vid gränsen", {}, 9998, {}, Numrering::FörstaLediga, {"A", ""}, {"9999.flm"}, 0},
        // A name that sorts after the digits does not hide the highest number.
        {"namn efter siffrorna", {5}, 0, {"x.flm"}, Numrering::Högsta, {"A"}, {"0006.flm"}, 0},
        // A volume in capitals is in use.
        {"versaler", {}, 0, {"0001.FLM"}, Numrering::FörstaLediga, {"A"}, {"0002.flm"}, 0},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        // Each case needs a fresh folder: the volumes written by the one before would otherwise
        // count as used and shift the numbers.
        QDir(mapp).removeRecursively();
        QDir().mkpath(mapp);
        for (int nr : c.finns)
            skriv_titlar(nr, {"x"});
        fyll_till(c.fyll);
        for (const QString& e : c.extra)
            skriv_fil(QStringLiteral("Filmer/Standard/") + e, "x");
        const Importresultat r = Import(snabb(c.numrering)).kör(c.rader);
        EXPECT_EQ(namn(r), c.skrivna);
        EXPECT_EQ(r.stopprad, c.stopprad);
        // The stop text has to be the limit text of the numbering in use, and empty when nothing
        // stopped.
        EXPECT_EQ(r.stopptext, c.stopprad ? gränstext(c.numrering) : QString());
        EXPECT_TRUE(r.avvisade.isEmpty());
    }
    EXPECT_EQ(gränstext(Numrering::Högsta),
              QStringLiteral("Du kan inte ha fler än 9.999 filmer inlagda! Kontrollera volymnumret."));
}

TEST_F(Importtest, SnabbinmatningensVolym)
{
    volymer({1, 3});
    const Importresultat r = Import(snabb()).kör({QStringLiteral("  Alien  "), QStringLiteral("Tom \"x\""),
                                                  QStringLiteral("Brazil"), QStringLiteral("   ")});
    EXPECT_EQ(namn(r), (QStringList{"0002.flm", "0004.flm", "0005.flm"}));
    EXPECT_EQ(r.skrivna.first(), mapp + QStringLiteral("0002.flm"));
    ASSERT_EQ(r.avvisade.size(), 1);
    EXPECT_EQ(r.avvisade.first().rad, 2);
    EXPECT_EQ(r.avvisade.first().text, QStringLiteral("Textraden innehåller ett ogiltigt tecken: \""));
    // A refused line does not make the import incomplete; helt_klar is about reaching the last
    // line.
    EXPECT_TRUE(r.helt_klar());

    // The line as read, blanks kept, in an otherwise empty volume of one film.
    volympost väntad;
    // The expected volume starts out cleared and gets just the version mark and the title, so
    // comparing whole volumes also catches a field that the import filled by mistake.
    Module1::töm_volympost(väntad);
    väntad.versionsmärke = k_volymmärke;
    väntad.film[0].filmtitel = QStringLiteral("  Alien  ");
    EXPECT_EQ(läs(2), väntad);
    EXPECT_EQ(läs(2).bandtid, QStringLiteral("0"));
    EXPECT_EQ(läs(2).film[0].betyg, -1);
    EXPECT_EQ(läs(4).film[0].filmtitel, QStringLiteral("Brazil"));
    EXPECT_EQ(läs(5).film[0].filmtitel, QStringLiteral("   "));
    // The volume that was there before is left as it was.
    EXPECT_EQ(läs(1).film[0].filmtitel, QStringLiteral("Gammal 1"));
}

TEST_F(Importtest, MisslyckadSkrivningRäknasInte)
{
    // The film list's folder is gone: every write fails, each line is named,
    // and the next line tries the same number.
    QDir(mapp).removeRecursively();
    const Importresultat r = Import(snabb()).kör({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(r.skrivna, QStringList());
    ASSERT_EQ(r.misslyckade.size(), 2);
    EXPECT_EQ(r.misslyckade.at(0).rad, 1);
    EXPECT_EQ(r.misslyckade.at(1).rad, 2);
    // Only the start of the text is compared: the path and the code in brackets. What follows is
    // left open, and is printed if the check fails.
    EXPECT_TRUE(r.misslyckade.at(0).text.startsWith(mapp + QStringLiteral("0001.flm: [76]")))
        << r.misslyckade.at(0).text.toStdString();
    EXPECT_TRUE(r.misslyckade.at(1).text.startsWith(mapp + QStringLiteral("0001.flm: [76]")));
    // Even with every write failed the import counts as run to its end, because the failures
    // belong to their lines and do not stop it.
    EXPECT_TRUE(r.helt_klar());

    // A folder of a volume's name keeps its number from being used.
    QDir().mkpath(mapp + QStringLiteral("0001.flm"));
    const Importresultat r2 = Import(snabb()).kör({QStringLiteral("A")});
    EXPECT_EQ(r2.skrivna, QStringList{mapp + QStringLiteral("0002.flm")});
    EXPECT_TRUE(QFileInfo(mapp + QStringLiteral("0001.flm")).isDir());
}

TEST_F(Importtest, AvbrytViaFramsteg)
{
    // Counts the calls, to show that the function is not called again once it has answered false.
    int anrop = 0;
    const Importresultat r = Import(snabb()).kör({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                                 [&](qint32 klara, qint32 totalt) {
                                                     ++anrop;
                                                     EXPECT_EQ(totalt, 3);
                                                     return klara < 2;
                                                 });
    EXPECT_EQ(namn(r), (QStringList{"0001.flm", "0002.flm"}));
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(r.stopprad, 3);
    EXPECT_EQ(anrop, 3);
}

// An entry is the field number without leading zeros, one blank and the field's title.
// standardfält gives them in field order, so entry k is at index k - 1.
TEST_F(Importtest, StandardfältOchMatchning)
{
    const QStringList fält = standardfält(titlarna());
    ASSERT_EQ(fält.size(), 45);
    EXPECT_EQ(fält.at(0), QStringLiteral("1 Nr"));
    EXPECT_EQ(fält.at(1), QStringLiteral("2 Arkivnr."));
    EXPECT_EQ(fält.at(25), QStringLiteral("26 Åldersgräns"));
    EXPECT_EQ(fält.at(31), QStringLiteral("32 Filmtitel"));
    EXPECT_EQ(fält.at(43), QStringLiteral("44 Anteckningar"));
    EXPECT_EQ(fält.at(44), QStringLiteral("45 Slogan"));
    // Round trip: every standard entry has to lead back to its own field number, or the default
    // list would put columns in the wrong fields.
    for (int k = 1; k <= 45; ++k)
        EXPECT_EQ(importfält(fält.at(k - 1), titlarna()), k);
    // An entry made under another title, or not of the form, names nothing.
    const Fälttitlar ändrade = [](int nr) { return nr == 34 ? QStringLiteral("Titel") : ::fälttitel(nr); };
    EXPECT_EQ(importfält(QStringLiteral("32 Filmtitel"), ändrade), 0);
    EXPECT_EQ(importfält(QStringLiteral("32 Titel"), ändrade), 32);
    // The whole entry is compared exactly: a missing number, a leading zero, a double blank, a
    // number past 45 and another letter case each give 0, the answer for no field.
    for (const char* t : {"", "Nr", "01 Nr", "1  Nr", "46 Nr", "1 nr"})
        EXPECT_EQ(importfält(QString::fromUtf8(t), titlarna()), 0) << t;
    EXPECT_TRUE(är_titelfält(QStringLiteral("32 Filmtitel"), titlarna()));
}

// First a short line replaces an existing volume, then a line with all 45 columns checks that each
// one lands in its own place in the volume or its film.
TEST_F(Importtest, StandardlistanFyllerVolymen)
{
    volymer({5});
    int frågor = 0;
    Importval val = avancerad(standardfält(titlarna()));
    // Volume 5 exists and column 1 asks for that number, so the question comes exactly once, with
    // the number and the full path of the file at stake.
    val.befintlig = [&](int nr, const QString& fil) {
        ++frågor;
        EXPECT_EQ(nr, 5);
        EXPECT_EQ(fil, mapp + QStringLiteral("0005.flm"));
        return Befintlig::Ersätt;
    };
    // Three columns against 45 fields: the fields without a column stay unset. The blanks around
    // B-12 are trimmed away.
    const Importresultat r = Import(val).kör({QStringLiteral("5; B-12 ;180")});
    EXPECT_EQ(namn(r), QStringList{"0005.flm"});
    EXPECT_EQ(frågor, 1);
    const volympost v = läs(5);
    EXPECT_EQ(v.arkivnr, QStringLiteral("B-12"));
    EXPECT_EQ(v.bandtid, QStringLiteral("180"));
    EXPECT_EQ(v.filmantal, 1);
    // The old title "Gammal 5" is gone although the line has no title column: replacing writes a
    // new volume and does not merge with the old one.
    EXPECT_EQ(v.film[0].filmtitel, QString());

    // Every field to its place: column k holds "v<k>" (rating and speed apart).
    QStringList kolumner{QStringLiteral("7")};
    // Column 1 is the number, so the loop starts at 2. Fields 23 and 31 are turned into numbers
    // and need values that can be read as such; "v23" would end as -1.
    for (int k = 2; k <= 45; ++k)
        kolumner << (k == 23 ? QStringLiteral("3") : k == 31 ? QStringLiteral("Lp") : QStringLiteral("v%1").arg(k));
    const Importresultat r2 = Import(avancerad(standardfält(titlarna()))).kör({kolumner.join(u';')});
    ASSERT_EQ(namn(r2), QStringList{"0007.flm"});
    const volympost w = läs(7);
    const filmpost& f = w.film[0];
    // In field order from field 2, so field k is at index k - 2. The two empty strings hold the
    // places of 23 and 31, which are checked on their own below; without them every later field
    // would be compared with the wrong column. Fields 2 to 5 and 34 to 41 belong to the volume,
    // the rest to its film.
    const QString värden[] = {w.arkivnr, w.bandtid, w.filmformat, w.kostnad, f.orginaltitel, f.filmtid, f.år,
                              f.studio, f.land, f.dialogspråk, f.textspråk, f.ljud, f.bildformat, f.färgfilm,
                              f.nyckelord, f.skådespelare, f.regissör, f.manus, f.musik, f.kategori, f.kategori2,
                              QString(), f.artikelnr, f.videokvalitet, f.åldersgräns, f.köpdatum, f.seddatum,
                              f.starttid, f.stopptid, QString(), f.filmtitel, f.producent, w.valfri1, w.valfri2,
                              w.valfri3, w.valfri4, w.valfri5, w.valfri6, w.valfri7, w.valfri8, f.historia,
                              f.klippare, f.övrigt, f.slogan};
    for (int k = 2; k <= 45; ++k) {
        if (k != 23 && k != 31) {
            EXPECT_EQ(värden[k - 2], QStringLiteral("v%1").arg(k)) << k;
        }
    }
    EXPECT_EQ(f.betyg, 3);
    EXPECT_EQ(f.hastighet, 1);
    // Field 44 is the plot text, not the notes; no field fills the rest.
    EXPECT_EQ(f.övrigt2, QString());
    EXPECT_EQ(w.ledigtid, QString());
    EXPECT_EQ(w.inköpsställe, QString());
}

// A number from 1 to 9998 in the number column is used as it stands. One that cannot be used falls
// back to the first free number, 2 since volume 1 exists, and leaves a note; an empty column falls
// back without one. 9999 is refused here even though automatic numbering can reach it.
TEST_F(Importtest, Nummerkolumnen)
{
    volymer({1});
    // Decimals are rounded, halves upwards: 12.5 and 12.6 give 13, while 0.4 gives 0 and so falls
    // back to 2. In "1e3" the exponent is not taken into account, which gives volume 1 and not
    // 1000.
    const struct {
        const char* kolumn;
        const char* fil;
        bool anmärkt;  // the number could not be used, and the note says so
    } fall[] = {
        {"0", "0002.flm", true},    {"abc", "0002.flm", true},   {"9999", "0002.flm", true},
        {"10000", "0002.flm", true}, {"-4", "0002.flm", true},   {"12.6", "0013.flm", false},
        {" 40 ", "0040.flm", false}, {"9998", "9998.flm", false}, {"12.5", "0013.flm", false},
        {"0.4", "0002.flm", true},   {"1e3", "0001.flm", false},  {"", "0002.flm", false},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.kolumn);
        Importval val = avancerad({post(1), post(32)});
        // Needed for "1e3", which lands on the existing volume 1; with nobody to ask, that line
        // would be refused.
        val.befintlig = [](int, const QString&) { return Befintlig::Ersätt; };
        const Importresultat r = Import(val).kör({QString::fromUtf8(c.kolumn) + QStringLiteral(";T")});
        EXPECT_EQ(namn(r), QStringList{QString::fromUtf8(c.fil)});
        // skrivna_rader runs parallel to skrivna: the same index gives the line that a file came
        // from.
        EXPECT_EQ(r.skrivna_rader, QList<qint32>{1});
        if (c.anmärkt) {
            ASSERT_EQ(r.anmärkningar.size(), 1);
            EXPECT_EQ(r.anmärkningar.first().rad, 1);
            // The note quotes the column trimmed, but otherwise as it was written and not as the
            // number it was read as.
            EXPECT_EQ(r.anmärkningar.first().text, QStringLiteral("numret %1 kan inte användas, volymen fick nummer 0002")
                                                       .arg(QString::fromUtf8(c.kolumn).trimmed()));
        } else {
            EXPECT_TRUE(r.anmärkningar.isEmpty());
        }
        // Removes what the case wrote so that 2 is the first free number again in the next one.
        // Volume 1 has to stay, or the fallback would become 1.
        for (const QString& f : r.skrivna)
            if (!f.endsWith(QLatin1String("0001.flm")))
                QFile::remove(f);
    }
}

TEST_F(Importtest, BetygOchHastighet)
{
    // A rating from 1 to 5 is kept and anything else becomes -1: 0, 6, a word, and also "4.0", so
    // decimals are not rounded here as they are in the number column. For the speed SP gives 0 and
    // LP 1, whatever the letter case and with blanks around them ignored; "S P" and an empty
    // column give -1. A bad value does not refuse the line.
    const struct {
        const char* rad;
        qint16 betyg;
        qint16 hastighet;
    } fall[] = {
        {"A;4;SP", 4, 0}, {"A;0;Lp", -1, 1}, {"A;Bra;lP", -1, 1}, {"A;5;", 5, -1},
        {"A; 1 ;sp ", 1, 0}, {"A;6;S P", -1, -1}, {"A;4.0;x", -1, -1},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.rad);
        // Starting from an empty folder makes each case write volume 1, the one read back below.
        QDir(mapp).removeRecursively();
        QDir().mkpath(mapp);
        const Importresultat r = Import(avancerad({post(32), post(23), post(31)})).kör({QString::fromUtf8(c.rad)});
        ASSERT_EQ(r.skrivna.size(), 1);
        EXPECT_EQ(läs(1).film[0].filmtitel, QStringLiteral("A"));
        EXPECT_EQ(läs(1).film[0].betyg, c.betyg);
        EXPECT_EQ(läs(1).film[0].hastighet, c.hastighet);
    }
}

TEST_F(Importtest, SpeltidMedKolon)
{
    // A playing time with a colon is stored as the volume reader reads it back;
    // one the reader would refuse keeps its line out rather than spoil a volume.
    const struct {
        const char* tid;
        const char* lagrad;  // nullptr: the line is refused
    } fall[] = {
        {"95", "95"}, {"1:30", "90"}, {"2:", "120"}, {" 1 : 5 ", "65"}, {"1:30:15", "90"},
        {"x:1", nullptr}, {"1:3x", nullptr}, {"L:'", nullptr},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.tid);
        QDir(mapp).removeRecursively();
        QDir().mkpath(mapp);
        const Importresultat r =
            Import(avancerad({post(32), post(7)}, QStringLiteral("|"))).kör({QStringLiteral("A|") + QString::fromUtf8(c.tid)});
        if (!c.lagrad) {
            EXPECT_TRUE(r.skrivna.isEmpty());
            ASSERT_EQ(r.avvisade.size(), 1);
            // The refusal quotes the playing time after utan_blanksteg, so the expected text has
            // to be built from the same form.
            EXPECT_EQ(r.avvisade.first().text, ogiltig_speltid_text(Module2::utan_blanksteg(QString::fromUtf8(c.tid))));
            continue;
        }
        ASSERT_EQ(r.skrivna.size(), 1);
        EXPECT_EQ(läs(1).film[0].filmtid, QString::fromUtf8(c.lagrad));
    }
}

TEST_F(Importtest, KolumnerOchSkiljetecken)
{
    // Columns and fields are paired by position. Surplus columns are ignored, missing ones leave
    // their field empty, and a field named twice keeps the later column. The separator is matched
    // as a whole: ", " splits "a,b, c" into "a,b" and "c". A line without any usable field still
    // becomes a volume.
    const struct {
        const char* namn;
        const char* skiljetecken;
        QStringList fält;  // field numbers as entries
        const char* rad;
        const char* titel;
        const char* arkivnr;
        const char* bandtid;
    } fall[] = {
        {"fler kolumner än fält", ";", {"32", "2"}, "T;A;X;Y", "T", "A", "0"},
        {"färre kolumner än fält", ";", {"32", "2", "3"}, "T", "T", "", "0"},
        {"avslutande skiljetecken", ";", {"32", "2", "3"}, "T;A;", "T", "A", "0"},
        // Stored empty; the reader gives an empty tape length as "0".
        {"tom kolumn av blanksteg", ";", {"32", "3"}, "T;   ", "T", "", "0"},
        {"två tecken", ", ", {"32", "2"}, "a,b, c", "a,b", "c", "0"},
        {"samma fält två gånger", ";", {"32", "32"}, "a;b", "b", "", "0"},
        {"okänt fält", ";", {"x", "2"}, "a;b", "", "b", "0"},
        {"inga fält", ";", {}, "a;b", "", "", "0"},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        QDir(mapp).removeRecursively();
        QDir().mkpath(mapp);
        QStringList fält;
        // "x" stands for an entry whose title does not match, since field 2 is called "Arkivnr."
        // in the titles. Its column is skipped but still takes up its place, so "b" goes to the
        // second entry and does not move forward.
        for (const QString& f : c.fält)
            fält << (f == u"x" ? QStringLiteral("2 Arkivnummer") : post(f.toInt()));
        const Importresultat r =
            Import(avancerad(fält, QString::fromUtf8(c.skiljetecken))).kör({QString::fromUtf8(c.rad)});
        ASSERT_EQ(r.skrivna.size(), 1);
        const volympost v = läs(1);
        EXPECT_EQ(v.film[0].filmtitel, QString::fromUtf8(c.titel));
        EXPECT_EQ(v.arkivnr, QString::fromUtf8(c.arkivnr));
        EXPECT_EQ(v.bandtid, QString::fromUtf8(c.bandtid));
    }
}

TEST_F(Importtest, BefintligVolymErsättsBaraEfterFråga)
{
    volymer({3});
    // Two lines ask for the same volume and a third for a free number, to show that an answer
    // applies to its own line and leaves the others alone.
    const QStringList rader{QStringLiteral("3;Ny"), QStringLiteral("3;Nyare"), QStringLiteral("4;Fyra")};
    const QStringList fält{post(1), post(32)};

    // Passed over: the old volume stands, and the line is named.
    Importval val = avancerad(fält);
    val.befintlig = [](int, const QString&) { return Befintlig::Hoppa; };
    Importresultat r = Import(val).kör(rader);
    EXPECT_EQ(namn(r), QStringList{"0004.flm"});
    // Both lines for volume 3 are refused: passing over the first does not settle the second.
    ASSERT_EQ(r.avvisade.size(), 2);
    EXPECT_EQ(r.avvisade.at(0).rad, 1);
    EXPECT_EQ(r.avvisade.at(0).text, QStringLiteral("Volym 0003 finns redan och ersattes inte."));
    EXPECT_EQ(läs(3).film[0].filmtitel, QStringLiteral("Gammal 3"));

    // Without anyone to ask nothing is replaced.
    r = Import(avancerad(fält)).kör({QStringLiteral("3;Ny")});
    EXPECT_TRUE(r.skrivna.isEmpty());
    EXPECT_EQ(läs(3).film[0].filmtitel, QStringLiteral("Gammal 3"));

    // Replaced: the later line of the same number wins, and both are listed.
    val.befintlig = [](int, const QString&) { return Befintlig::Ersätt; };
    // Volume 4 was written by the first run above, so it exists by now and is replaced on the same
    // answer as volume 3.
    r = Import(val).kör(rader);
    EXPECT_EQ(namn(r), (QStringList{"0003.flm", "0003.flm", "0004.flm"}));
    EXPECT_EQ(läs(3).film[0].filmtitel, QStringLiteral("Nyare"));

    // Cancelled: the import ends at that line.
    val.befintlig = [](int, const QString&) { return Befintlig::Avbryt; };
    r = Import(val).kör({QStringLiteral("9;Nio"), QStringLiteral("3;X"), QStringLiteral("10;Tio")});
    EXPECT_EQ(namn(r), QStringList{"0009.flm"});
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(r.stopprad, 2);
}

// An answer for the rest is asked once and holds for every later existing
// volume; an answer for one volume is asked again at the next.
TEST_F(Importtest, SvarFörRestenFrågasEnGång)
{
    // Volumes 3, 4 and 5 exist and 8 does not, so an answer given per volume is asked for three
    // times and 8 is written whatever the answer.
    const QStringList rader{QStringLiteral("3;A"), QStringLiteral("8;B"), QStringLiteral("4;C"), QStringLiteral("5;D")};
    const struct {
        Befintlig svar;
        int frågor;
        QStringList skrivna;
    } fall[] = {
        {Befintlig::ErsättAlla, 1, {"0003.flm", "0008.flm", "0004.flm", "0005.flm"}},
        {Befintlig::HoppaAlla, 1, {"0008.flm"}},
        {Befintlig::Ersätt, 3, {"0003.flm", "0008.flm", "0004.flm", "0005.flm"}},
        {Befintlig::Hoppa, 3, {"0008.flm"}},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(int(c.svar));
        QDir(mapp).removeRecursively();
        QDir().mkpath(mapp);
        volymer({3, 4, 5});
        Importval val = avancerad({post(1), post(32)});
        QList<int> frågade;
        val.befintlig = [&](int nr, const QString&) {
            frågade << nr;
            return c.svar;
        };
        const Importresultat r = Import(val).kör(rader);
        EXPECT_EQ(frågade.size(), c.frågor);
        EXPECT_EQ(frågade.value(0), 3);
        EXPECT_EQ(namn(r), c.skrivna);
        // Every line that was not written is listed as refused, also those passed over without a
        // question: HoppaAlla writes one of four lines and lists three.
        EXPECT_EQ(r.avvisade.size(), 4 - c.skrivna.size());
        EXPECT_TRUE(r.helt_klar());
    }
}

// The closing message from the result: run to its end, with lines not
// written, and cancelled at a line.
TEST(Importmeddelande, FrånResultatet)
{
    // Each result is a copy of the one before with one thing added, so each part of the message
    // can be seen to come and go by itself. A cancelled import changes the opening words but still
    // gives the count and the failures.
    Importresultat klar;
    klar.skrivna = {QStringLiteral("/l/0001.flm"), QStringLiteral("/l/0002.flm")};
    Importresultat med_fel = klar;
    med_fel.misslyckade = {{3, QStringLiteral("x")}};
    Importresultat avbruten = med_fel;
    avbruten.avbruten = true;
    avbruten.stopprad = 7;
    const std::pair<Importresultat, const char*> fall[] = {
        {Importresultat{}, "Klar med inmatningen.\n\nAntal skrivna volymer: 0"},
        {klar, "Klar med inmatningen.\n\nAntal skrivna volymer: 2"},
        {med_fel, "Klar med inmatningen.\n\nAntal skrivna volymer: 2\n\n1 av raderna kunde inte sparas som volymer. "
                  "Se Fel-loggen."},
        {avbruten, "Inmatningen avbröts. Rad 7 och raderna efter den lades inte in.\n\nAntal skrivna volymer: 2\n\n"
                   "1 av raderna kunde inte sparas som volymer. Se Fel-loggen."},
    };
    for (const auto& [r, text] : fall)
        EXPECT_EQ(klartext(r), QString::fromUtf8(text));
}

TEST_F(Importtest, GränsenGällerÄvenMedEgetNummer)
{
    fyll_till(9999);
    const Importresultat r = Import(avancerad({post(1), post(32)})).kör({QStringLiteral("5;T")});
    EXPECT_TRUE(r.skrivna.isEmpty());
    EXPECT_EQ(r.stopprad, 1);
}

TEST_F(Importtest, InmatningsfilensKodning)
{
    // The same two words in Windows-1252 and in UTF-8, with different line ends. Either way
    // exactly two lines come back, with no CR left on them and no empty line after the last line
    // end.
    skriv_fil(QStringLiteral("in1252.txt"), QByteArray("R\xe4ven\r\nK\xf6k\r\n"));
    skriv_fil(QStringLiteral("inutf8.txt"), QByteArray("R\xc3\xa4ven\nK\xc3\xb6k"));
    for (const char* fil : {"in1252.txt", "inutf8.txt"})
        EXPECT_EQ(Import::rader_ur_fil(sökväg(QString::fromUtf8(fil))).rader, (QStringList{"Räven", "Kök"})) << fil;
    // A file that cannot be read throws Fel, whereas a file that is read but is not text gives a
    // result with vägran set.
    EXPECT_THROW(Import::rader_ur_fil(sökväg(QStringLiteral("saknas.txt"))), Fel);
}

TEST_F(Importtest, EnFilSomInteÄrTextVägras)
{
    const struct {
        const char* namn;
        // Data with a NUL inside needs its length given, 8 for "Alien\0\r\n", because QByteArray
        // otherwise stops at the first NUL. The split literals keep a letter such as the C in
        // Citat from being read as one more hex digit of the escape before it.
        QByteArray bytes;
        bool text;
    } fall[] = {
        {"tom", QByteArray(), true},
        {"1252 med euro och citat", QByteArray("\x80 5\r\n\x93" "Citat\x94\r\n"), true},
        {"utf-8", QByteArray("R\xc3\xa4ven\r\n"), true},
        {"NUL", QByteArray("Alien\0\r\n", 8), false},
        {"UTF-16", QByteArray("\xff\xfe" "A\0l\0", 6), false},
        {"odefinierad 1252-byte", QByteArray("Titel\x8f\r\n"), false},
        {"trasig utf-8 med odefinierad byte", QByteArray("\xc3\x28\x9d"), false},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        skriv_fil(QStringLiteral("in.txt"), c.bytes);
        const Import::Filrader in = Import::rader_ur_fil(sökväg(QStringLiteral("in.txt")));
        EXPECT_EQ(in.vägran.isEmpty(), c.text);
        if (!c.text) {
            // The refusal comes with no lines at all, so a caller cannot import half of a file
            // that was turned down.
            EXPECT_EQ(in.vägran, QStringLiteral("Filen är ingen textfil och kan inte importeras. Ingenting har lagts in."));
            EXPECT_TRUE(in.rader.isEmpty());
        }
    }
}

// Control characters other than tab and line ends in more than a few places
// make a file no text, even when it holds no NUL byte and every byte has a
// character; the exports of a spreadsheet or another catalogue, in either
// encoding, with or without a byte-order mark, are read line by line.
TEST_F(Importtest, StyrteckenGörEnFilTillIngenTextMenEnExportLäses)
{
    // 4 KB of noise without NUL and without the bytes Windows-1252 leaves out.
    QByteArray brus;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 slump(4711);
    while (brus.size() < 4096) {
        const auto b = static_cast<unsigned char>(slump() & 0xFF);
        // NUL and the five undefined bytes are refused by other rules. Leaving them out makes the
        // control characters, about 475 of the 4096 bytes, the only reason for the refusal.
        if (b != 0x00 && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            brus += char(b);
    }
    const QStringList rader_1252{QStringLiteral("Nr\tTitel\tÅr\tRegi\tBetyg"),
                                 QStringLiteral("12\tSmultronstället\t1957\tIngmar Bergman\t5"),
                                 QStringLiteral("13\t\"Fanny och Alexander\"\t1982\tIngmar Bergman\t4"),
                                 QStringLiteral("14\tAmélie – en fabel\t2001\tJean-Pierre Jeunet\t€")};
    const QString text = rader_1252.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QByteArray utf8 = text.toUtf8();
    // The text above written out as Windows-1252 bytes. The dash and the euro sign, 0x96 and 0x80,
    // are control codes in Latin-1, so decoding as Latin-1 would show up here.
    const QByteArray win1252 = QByteArray("Nr\tTitel\t\xc5r\tRegi\tBetyg\r\n"
                                          "12\tSmultronst\xe4llet\t1957\tIngmar Bergman\t5\r\n"
                                          "13\t\"Fanny och Alexander\"\t1982\tIngmar Bergman\t4\r\n"
                                          "14\tAm\xe9lie \x96 en fabel\t2001\tJean-Pierre Jeunet\t\x80\r\n");
    // The expected lines are the same with and without the mark, so it has to be dropped; left in,
    // it would become the first character of "Nr".
    const QByteArray bom("\xef\xbb\xbf");
    // Five control characters in a file are refused and two are accepted, in which case they stay
    // in the text. Vertical tabs, form feeds and DEL count as control characters; ordinary tabs do
    // not.
    const struct {
        const char* namn;
        QByteArray bytes;
        QStringList rader;  // empty: refused
    } fall[] = {
        {"brus utan NUL", brus, {}},
        {"fem styrtecken", QByteArray("A\x01 B\x02 C\x03 D\x04 E\x1f\r\n"), {}},
        {"fem vertikala tabbar", QByteArray("A\x0b" "B\x0b" "C\x0b" "D\x0b" "E\x0b\r\n"), {}},
        {"DEL och sidbrytningar", QByteArray("A\x7f\x7f\x0c\x0c\x0c\r\n"), {}},
        {"UTF-8 med styrtecken", QByteArray("R\xc3\xa4ven\x02\x03\x04\x05\x06\r\n"), {}},
        {"UTF-8 med BOM och tabbar", bom + utf8, rader_1252},
        {"UTF-8 utan BOM, LF", text.toUtf8().replace("\r\n", "\n"), rader_1252},
        {"Windows-1252 med tabbar", win1252, rader_1252},
        {"några enstaka styrtecken", QByteArray("Alien\x0c\r\nBrazil\x1a\r\n"),
         {QStringLiteral("Alien\x0c"), QStringLiteral("Brazil\x1a")}},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        skriv_fil(QStringLiteral("in.txt"), c.bytes);
        const Import::Filrader in = Import::rader_ur_fil(sökväg(QStringLiteral("in.txt")));
        if (c.rader.isEmpty()) {
            EXPECT_EQ(in.vägran, QStringLiteral("Filen är ingen textfil och kan inte importeras. Ingenting har lagts in."));
            EXPECT_TRUE(in.rader.isEmpty());
        } else {
            EXPECT_EQ(in.vägran, QString());
            QStringList rader = in.rader;
            // Empty lines at the end are dropped before comparing, so the case does not depend on
            // how the last line end is read.
            while (!rader.isEmpty() && rader.back().isEmpty())
                rader.removeLast();
            EXPECT_EQ(rader, c.rader);
        }
    }
}

TEST_F(Importtest, AvgränsadFilMedValdaKolumner)
{
    // A small export of another catalogue, Windows-1252 with CR LF: number,
    // title, year, director and rating; the third row has no number of its own.
    skriv_fil(QStringLiteral("filmer.txt"), QByteArray("12;Smultronst\xe4llet;1957;Ingmar Bergman;5\r\n"
                                                       "\r\n"
                                                       "7 ; Det sjunde inseglet ;1957; Ingmar Bergman ;4\r\n"
                                                       ";Persona;1966;;x\r\n"));
    // Takes number 1, so the row without a number of its own has to get 2.
    volymer({1});
    const QStringList fält{post(1), post(32), post(8), post(18), post(23)};
    // The whole path from file to volumes: decoded lines go straight into the import. The blank
    // line gives no volume and no refusal, the columns are trimmed, and the "x" given as a rating
    // becomes -1 while its row is still written.
    const Importresultat r =
        Import(avancerad(fält)).kör(Import::rader_ur_fil(sökväg(QStringLiteral("filmer.txt"))).rader);
    EXPECT_EQ(namn(r), (QStringList{"0012.flm", "0007.flm", "0002.flm"}));
    EXPECT_TRUE(r.avvisade.isEmpty());
    const struct {
        int nr;
        const char* titel;
        const char* år;
        const char* regi;
        qint16 betyg;
    } väntat[] = {
        {12, "Smultronstället", "1957", "Ingmar Bergman", 5},
        {7, "Det sjunde inseglet", "1957", "Ingmar Bergman", 4},
        {2, "Persona", "1966", "", -1},
    };
    for (const auto& c : väntat) {
        SCOPED_TRACE(c.nr);
        const volympost v = läs(c.nr);
        EXPECT_EQ(v.film[0].filmtitel, QString::fromUtf8(c.titel));
        EXPECT_EQ(v.film[0].år, QString::fromUtf8(c.år));
        EXPECT_EQ(v.film[0].regissör, QString::fromUtf8(c.regi));
        EXPECT_EQ(v.film[0].betyg, c.betyg);
        EXPECT_EQ(v.filmantal, 1);
    }
}

TEST_F(Importtest, ImportlistansFil)
{
    const QString fil = mapp + k_importlistfil;
    // The separator ends in a blank and one entry is empty. Both have to survive saving and
    // reading: a trimmed separator would split lines differently, and a dropped entry would move
    // every later field one column to the left.
    const Importlista lista{QStringLiteral(", "), {QStringLiteral("32 Filmtitel"), QString(), QStringLiteral("2 Arkivnr.")}};
    spara_importlista(fil, lista);
    // The layout on disk: the separator on the first line, then one entry on each line, an empty
    // entry as an empty line.
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/setup_importlista.ini")),
              crlf({", ", "32 Filmtitel", "", "2 Arkivnr."}));
    EXPECT_EQ(läs_importlista(fil), lista);

    // An empty file: no separator and no entries.
    skriv_fil(QStringLiteral("Filmer/Standard/setup_importlista.ini"), QByteArray());
    EXPECT_EQ(läs_importlista(fil), Importlista{});
    EXPECT_THROW(läs_importlista(mapp + QStringLiteral("saknas.ini")), Fel);
    // A save that cannot be made throws, the old file stays.
    EXPECT_THROW(spara_importlista(mapp + QStringLiteral("saknas/") + k_importlistfil, lista), Fel);
}

// The two logs from a result: notes under the file of their own line only,
// refused and failed lines merged in line order (a line's refusal before its
// failure), every line ending in CR LF.
TEST(Importloggar, FrånResultatet)
{
    // The lists are filled out of line order on purpose, so the order in the logs has to come from
    // the line numbers.
    Importresultat r;
    r.skrivna = {QStringLiteral("/lista/0004.flm"), QStringLiteral("/lista/0005.flm")};
    r.skrivna_rader = {2, 5};
    r.anmärkningar = {{5, QStringLiteral("not 5")}, {2, QStringLiteral("not 2a")}, {2, QStringLiteral("not 2b")},
                      {3, QStringLiteral("ingen fil")}};
    r.avvisade = {{4, QStringLiteral("avvisad 4")}, {1, QStringLiteral("avvisad 1")}, {6, QStringLiteral("avvisad 6")}};
    r.misslyckade = {{3, QStringLiteral("misslyckad 3")}, {6, QStringLiteral("misslyckad 6")}};
    EXPECT_EQ(infologg(r), "/lista/0004.flm\r\nRad 2: not 2a\r\nRad 2: not 2b\r\n/lista/0005.flm\r\nRad 5: not 5\r\n");
    EXPECT_EQ(fellogg(r), "Rad 1: avvisad 1\r\nRad 3: misslyckad 3\r\nRad 4: avvisad 4\r\n"
                          "Rad 6: avvisad 6\r\nRad 6: misslyckad 6\r\n");
    EXPECT_EQ(infologg({}), "");
    EXPECT_EQ(fellogg({}), "");
}

// What the import refuses before it reads or writes anything.
TEST_F(Importtest, VägranFöreImporten)
{
    // A quotation mark anywhere refuses the text as a whole, before the import could turn down
    // just that line. Text holding only a line end passes this check.
    const std::pair<const char*, QString> titlar[] = {
        {"", "Du måste mata in filmtitlar!"},
        {"Alien\n\"Brazil\"", "Ogiltigt tecken: \""},
        {"Alien\nBrazil", ""},
        {"\n", ""},
    };
    for (const auto& [text, vägran] : titlar)
        EXPECT_EQ(Import::vägran_titlar(QString::fromUtf8(text)), vägran) << text;

    skriv_fil(QStringLiteral("in.txt"), QByteArray());
    QDir().mkpath(sökväg(QStringLiteral("mapp")));
    // A folder is turned down like a missing path. An empty file passes here, because only the
    // path is checked; what the file holds is a matter for vägran_rader.
    const std::pair<QString, QString> filer[] = {
        {QString(), "Du måste välja en textfil att importera från!"},
        {sökväg(QStringLiteral("saknas.txt")), "Sökvägen till filen finns inte!"},
        {sökväg(QStringLiteral("mapp")), "Sökvägen till filen finns inte!"},
        {sökväg(QStringLiteral("in.txt")), ""},
    };
    for (const auto& [fil, vägran] : filer)
        EXPECT_EQ(Import::vägran_fil(fil), vägran) << fil.toStdString();

    const QString tom = QStringLiteral("Textfilen innehåller ingenting att importera. Ingenting har lagts in.");
    EXPECT_EQ(Import::vägran_rader({}), tom);
    EXPECT_EQ(Import::vägran_rader({"", ""}), tom);
    // One line of blanks is enough to import, in keeping with quick entry, where such a line
    // becomes a volume with blanks as its title.
    EXPECT_EQ(Import::vägran_rader({"", " "}), "");
    EXPECT_EQ(Import::vägran_skiljetecken(""), "Du har inte angett något skiljetecken!");
    EXPECT_EQ(Import::vägran_skiljetecken(";"), "");
}
