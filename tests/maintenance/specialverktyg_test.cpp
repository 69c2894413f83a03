// The Special window's bulk tools on small fixture film lists: the volumes
// read back after each run, files of another format byte for byte as they
// were, and the renumbering with a rename that fails part-way.
#include "filmlistmiljo.h"
#include "core/arbetsplan.h"
#include "core/backup.h"
#include "core/installningar.h"
#include "maintenance/specialverktyg.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

using namespace specialverktyg;

namespace {

// An unreadable or missing file gives the marker text instead of an empty array, so a file that
// has disappeared never compares equal to one that exists but is empty, and a failed comparison
// says plainly what happened.
QByteArray bytes(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
}

// Reads the volume from disk anew at each call, so the expectations judge what a run really stored
// and not the object the test built beforehand.
volympost läs(const QString& sökväg)
{
    volympost v;
    Module3::läs_volymfil(v, sökväg);
    return v;
}

// A file's modification time, set back first by `gammal` so that any write shows.
const QDateTime k_förr = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
// ReadWrite opens the file without truncating it, so the bytes stay as they are and only the time
// changes. Call it after the last write of the file: a later skriv_volym would give it a new time
// and the check against k_förr would fail with no fault in the run.
void gör_gammal(const QString& sökväg)
{
    QFile f(sökväg);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(k_förr, QFileDevice::FileModificationTime));
}
// A new QFileInfo is made per call, so no time cached before the run can be returned. k_förr is a
// whole second in UTC, which lets the time read back be compared for equality.
QDateTime ändrad(const QString& sökväg) { return QFileInfo(sökväg).lastModified().toUTC(); }

// Builds a selection row: the volume number's text, then one mark per film slot, filled up with
// zeros to k_max_filmer. The mark's position is the film's index, so "101" marks films 0 and 2 and
// leaves the rest unmarked. leftJustified does not cut a longer text.
QString urvalsrad(int nr, const QString& filmer)
{
    return volymnummer_text(nr) + filmer.leftJustified(k_max_filmer, u'0');
}

} // namespace

// Fixture for the tests that need a film list on disk. Paths are made by joining `mapp` directly
// with a file name, so `mapp` has to end with a separator. hela() and urval() give the two ways of
// pointing a tool at that folder.
class Specialverktyg : public Filmlistmiljo {
protected:
    QString vol(int nr) const { return mapp + volymfilnamn(nr); }
    // Every file of the film list's folder with its bytes.
    std::map<QString, QByteArray> filer() const
    {
        // Keyed by file name, so comparing two of these maps also reveals a file that was added,
        // removed or renamed, such as a temporary file left behind. Hidden files are listed too.
        // It says nothing about modification times; those are checked with ändrad().
        std::map<QString, QByteArray> ut;
        for (const QString& f : QDir(mapp).entryList(QDir::Files | QDir::Hidden))
            ut[f] = bytes(mapp + f);
        return ut;
    }
    // The flag decides whether the rows count: false visits the whole folder and needs none, true
    // visits just the volumes and films that the rows name.
    Källa hela() const { return Källa{mapp, false, {}}; }
    Källa urval(const QStringList& rader) const { return Källa{mapp, true, rader}; }
};

// ---- Which films a run visits ----------------------------------------------------------

TEST_F(Specialverktyg, SelectionEntriesChooseTheirFilmsAndAWholeListEveryFilm)
{
    volympost v = testvolym({"A", "B", "C", "D"});
    // Each case reads the marks against a volume of four films. An empty row stands for a
    // whole-list visit and gives every index. The mark '9' selects as '1' does, and twenty of them
    // still give only 0 to 3, because slots beyond the film count are dropped.
    struct Fall {
        QString rad;
        QList<int> väntat;
    } fall[] = {
        {QString(), {0, 1, 2, 3}},
        {urvalsrad(1, QString(20, u'9')), {0, 1, 2, 3}},
        {urvalsrad(1, QStringLiteral("101")), {0, 2}},
        {urvalsrad(1, QStringLiteral("0001")), {3}},
        {urvalsrad(1, QStringLiteral("00000001")), {}},  // a slot beyond the film count
    };
    for (const Fall& f : fall) {
        Volymplats p{QStringLiteral("Standard"), mapp, volymfilnamn(1), f.rad};
        EXPECT_EQ(valda_filmer(p, v), f.väntat) << f.rad.toStdString();
    }
}

// ---- Search and replace -------------------------------------------------------------

TEST_F(Specialverktyg, ReplaceModesOfATextField)
{
    // The members of Ersättning are the field number, the old value, the new value, whether to
    // change every value, and whether the whole value must match. A whole match ignores case, so
    // "drama" takes "DRAMA" but not "Dramatik". A partial match replaces each occurrence and
    // respects case: "ab" turns "abcab" into "XcX" while "AB" finds nothing. An empty old value
    // matches nothing in partial mode.
    struct Fall {
        Ersättning e;
        QString före, efter;
        bool ändrad;
    } fall[] = {
        {{22, "drama", "Drama", false, true}, "DRAMA", "Drama", true},
        {{22, "drama", "Komedi", false, true}, "Dramatik", "Dramatik", false},
        {{22, "drama", "Drama", false, true}, "Drama", "Drama", false},  // matched, but stays as it was
        {{22, "", "Ny", true, true}, "Ny", "Ny", false},
        {{22, "ab", "X", false, false}, "abcab", "XcX", true},
        {{22, "AB", "X", false, false}, "abcab", "abcab", false},
        {{22, "", "X", false, false}, "abc", "abc", false},
        {{22, "", "Ny", true, true}, "", "Ny", true},
    };
    for (const Fall& f : fall) {
        // The flag reports a changed value, not a match: "Drama" replaced by "Drama" is a hit but
        // must leave it false. The runs build their counts and their choice of volumes to write on
        // this difference.
        bool ä = false;
        EXPECT_EQ(ersätt_värde(f.e, f.före, ä), f.efter) << f.före.toStdString();
        EXPECT_EQ(ä, f.ändrad) << f.före.toStdString();
    }
}

TEST_F(Specialverktyg, ReplaceChangesOneFieldWritesOnlyChangedVolumesAndLeavesOtherFormats)
{
    // Four volumes for four outcomes: volume 1 has two values to change, volume 2 has none that
    // match, volume 3 is in another format and volume 4 already holds the new value. The free time
    // of 60 is set so that the test can see that a change of studio leaves it alone.
    volympost a = testvolym({"Ett", "Två"});
    a.film[0].studio = QStringLiteral("MGM");
    a.film[1].studio = QStringLiteral("mgm");
    a.bandtid = QStringLiteral("180");
    a.ledigtid = QStringLiteral("60");
    skriv_volym(1, a);
    volympost b = testvolym({"Tre"});
    b.film[0].studio = QStringLiteral("Fox");
    skriv_volym(2, b);
    volympost c = testvolym({"Fyra"});
    c.film[0].studio = QStringLiteral("Metro");  // matches nothing; holds the new value already
    skriv_volym(4, c);
    skriv_annat_format(3);
    const QByteArray äldre = bytes(vol(3));
    for (int nr : {2, 4})
        gör_gammal(vol(nr));
    // The snapshots are taken once the setup is finished and before the run, so any difference
    // found later comes from the run itself.
    const QByteArray orörd2 = bytes(vol(2)), orörd4 = bytes(vol(4));

    // Field 26 is the studio of a film. The match ignores case, so "MGM" and "mgm" in volume 1
    // both become "Metro": `antal` counts two values while `skrivna` names one volume. The file in
    // another format is counted on its own and is not an error.
    const Resultat r = Sökersätt(hela(), {26, "MGM", "Metro", false, true}).kör();
    EXPECT_EQ(r.antal, 2);
    EXPECT_EQ(r.skrivna, QStringList{vol(1)});
    EXPECT_EQ(r.äldre_format, 1);
    EXPECT_TRUE(r.fel.isEmpty());
    const volympost a2 = läs(vol(1));
    EXPECT_EQ(a2.film[0].studio, QStringLiteral("Metro"));
    EXPECT_EQ(a2.film[1].studio, QStringLiteral("Metro"));
    EXPECT_EQ(a2.ledigtid, QStringLiteral("60"));  // nothing else follows
    // Volumes without a change are never rewritten: bytes and time as they were.
    EXPECT_EQ(bytes(vol(2)), orörd2);
    EXPECT_EQ(bytes(vol(4)), orörd4);
    EXPECT_EQ(ändrad(vol(2)), k_förr);
    EXPECT_EQ(ändrad(vol(4)), k_förr);
    EXPECT_EQ(bytes(vol(3)), äldre);

    // "Ändra alla värden" to a value every volume holds already changes nothing.
    for (int nr : {1, 2, 4}) {
        // Each volume is read, given the value and written back, so the coming run finds "DVD"
        // everywhere it can look. The time is set back last because the write has just renewed it.
        volympost v = läs(vol(nr));
        v.filmformat = QStringLiteral("DVD");
        skriv_volym(nr, v);
        gör_gammal(vol(nr));
    }
    const auto före = filer();
    const Resultat alla = Sökersätt(hela(), {3, "", "DVD", true, true}).kör();
    EXPECT_EQ(alla.antal, 0);
    EXPECT_TRUE(alla.skrivna.isEmpty());
    EXPECT_EQ(filer(), före);
    // The byte comparison cannot notice a volume rewritten with identical contents; the untouched
    // time does.
    for (int nr : {1, 2, 4})
        EXPECT_EQ(ändrad(vol(nr)), k_förr) << nr;
    // With a count of 0 the request to reload the film list is left out, but the volume in another
    // format is still mentioned.
    EXPECT_EQ(sökersätt_meddelande(alla).text,
              QStringLiteral("Antal ändrade värden: 0\n\n1 volymfiler har ett annat format och lämnades orörda."));
}

TEST_F(Specialverktyg, ReplaceOfNumberAndFlagEntries)
{
    // One film rated 3 and two flags at 0 are the starting point for each case. The three columns
    // after the count are the values expected on disk, so a case also shows that the fields it did
    // not name kept theirs.
    volympost v = testvolym({"A"});
    v.film[0].betyg = 3;
    v.valfri9 = 0;
    v.valfri10 = 0;
    struct Fall {
        Ersättning e;
        int antal;
        qint16 betyg, valfri9, valfri10;
    } fall[] = {
        {{41, "3", "4.5", false, true}, 1, 4, 0, 0},
        {{41, "3", "3.5", false, true}, 1, 4, 0, 0},
        {{41, "3", "3.4", false, true}, 0, 3, 0, 0},  // rounds to the value it holds: no change
        {{41, "2", "5", false, true}, 0, 3, 0, 0},
        {{41, "", "5", true, true}, 1, 5, 0, 0},
        {{17, "0", "1", false, true}, 1, 3, 0, 1},
        {{16, "", "0", true, true}, 0, 3, 0, 0},
    };
    // The volume is written afresh for each case, so no case builds on the one before. Ratings are
    // rounded to a whole number with halves going to the even one: "4.5" and "3.5" both store 4.
    // "3.4" rounds to the 3 already there and so counts as no change, as does setting a flag of 0
    // to "0".
    for (const Fall& f : fall) {
        skriv_volym(1, v);
        const Resultat r = Sökersätt(hela(), f.e).kör();
        const volympost ut = läs(vol(1));
        EXPECT_EQ(r.antal, f.antal) << f.e.fält << f.e.nytt.toStdString();
        EXPECT_EQ(ut.film[0].betyg, f.betyg) << f.e.fält << f.e.nytt.toStdString();
        EXPECT_EQ(ut.valfri9, f.valfri9) << f.e.fält << f.e.nytt.toStdString();
        EXPECT_EQ(ut.valfri10, f.valfri10) << f.e.fält << f.e.nytt.toStdString();
    }
    // An old value a number entry cannot read ends the run before any volume is written.
    skriv_volym(1, v);
    const auto före = filer();
    // The old value is needed here because not every value is to be changed, and "tre" cannot be
    // read as a rating. The run reports this as a single entry in `fel` and leaves the folder as
    // it was.
    const Resultat r = Sökersätt(hela(), {41, "tre", "4", false, true}).kör();
    EXPECT_EQ(r.fel.size(), 1);
    EXPECT_TRUE(r.skrivna.isEmpty());
    EXPECT_EQ(filer(), före);
}

TEST_F(Specialverktyg, ReplaceRefusesANewValueTheFieldCannotHoldBeforeTouchingAFile)
{
    volympost v = testvolym({"A", "B"});
    v.film[0].betyg = 3;
    v.film[1].betyg = 4;
    skriv_volym(1, v);
    skriv_volym(2, v);
    for (int nr : {1, 2})
        gör_gammal(vol(nr));
    const auto före = filer();
    // One case per way out of the range: too large, just above, negative, and text where a flag
    // wants a number. The rating allows 0 to 5, the speed -1 to 1, the flags 0 or 1. The refusal
    // holds both for a replace of one old value and for a change of every value.
    struct Fall {
        Ersättning e;
        const char* område;
    } fall[] = {
        {{41, "3", "10000", false, true}, "Betyg kan bara vara 0 till 5"},
        {{41, "3", "6", false, true}, "Betyg kan bara vara 0 till 5"},
        {{41, "3", "-1", false, true}, "Betyg kan bara vara 0 till 5"},
        {{41, "", "10000", true, true}, "Betyg kan bara vara 0 till 5"},
        {{49, "0", "2", false, true}, "SP/LP kan bara vara -1, 0 eller 1"},
        {{16, "0", "2", false, true}, "Valfri 9 kan bara vara 1 eller 0"},
        {{17, "", "ja", true, true}, "Valfri 10 kan bara vara 1 eller 0"},
        {{5, "0", "-1", false, true}, "Köpfilm kan bara vara 1 eller 0"},
    };
    for (const Fall& f : fall) {
        // The refusal can be asked for before the run, and kör() repeats the same text in its
        // result instead of starting. The closing message then consists of the refusal alone,
        // without a line with the count.
        const Sökersätt s(hela(), f.e);
        const QString väntat = QString::fromUtf8(f.område) + QStringLiteral(", så värdet ''") + f.e.nytt
                               + QStringLiteral("'' kan inte sparas där. Ingenting har ändrats.");
        EXPECT_EQ(s.vägran(), väntat);
        const Resultat r = s.kör();
        EXPECT_EQ(r.vägran, väntat);
        EXPECT_EQ(sökersätt_meddelande(r).text, väntat);
        EXPECT_EQ(r.antal, 0);
        EXPECT_TRUE(r.skrivna.isEmpty());
        EXPECT_EQ(filer(), före) << f.e.nytt.toStdString();
        for (int nr : {1, 2})
            EXPECT_EQ(ändrad(vol(nr)), k_förr) << f.e.nytt.toStdString();
    }
    // Text fields and values a number field takes are not refused.
    EXPECT_EQ(Sökersätt(hela(), {26, "", "10000", true, true}).vägran(), QString());
    EXPECT_EQ(Sökersätt(hela(), {41, "3", "4.5", false, true}).vägran(), QString());
}

// A new value with no number at its start is never stored as 0 in a flag or
// number field: every such entry refuses it as it refuses a number out of its
// range, and no file is touched. A value that begins with a number is read by
// its leading number.
TEST_F(Specialverktyg, ReplaceRefusesANewValueWithoutANumberInEveryFlagAndNumberEntry)
{
    volympost v = testvolym({"A", "B"});
    // The fields of the table are given the old values that the table names, so a replace that was
    // not refused would find something to change and show up in the bytes. This flag is held as a
    // Värde and is given here as text, unlike the plain numbers below.
    v.köpfilm = Värde::text(QStringLiteral("0"));
    v.valfri9 = 0;
    v.valfri10 = 0;
    v.film[0].betyg = 3;
    v.film[1].betyg = 3;
    v.film[0].hastighet = 0;
    skriv_volym(1, v);
    skriv_volym(2, v);
    for (int nr : {1, 2})
        gör_gammal(vol(nr));
    const auto före = filer();
    const struct {
        int fält;
        const char* gammalt;
        const char* område;
    } fält[] = {
        {5, "0", "Köpfilm kan bara vara 1 eller 0"},
        {16, "0", "Valfri 9 kan bara vara 1 eller 0"},
        {17, "0", "Valfri 10 kan bara vara 1 eller 0"},
        {41, "3", "Betyg kan bara vara 0 till 5"},
        {49, "0", "SP/LP kan bara vara -1, 0 eller 1"},
    };
    for (const auto& f : fält) {
        // Signs, a decimal point or a space without a digit count as no number, just as letters
        // do. Crossed with the five fields and the two modes this gives 5 x 8 x 2 = 80
        // combinations.
        for (const char* nytt : {"abc", "-", "", " ", ".", "+", "-x", "tre"}) {
            for (const bool alla : {false, true}) {
                const Ersättning e{f.fält, alla ? QString() : QString::fromUtf8(f.gammalt), QString::fromUtf8(nytt),
                                   alla, true};
                // Only the empty new value when every value is to be changed ends up here, once
                // per field, so 75 of the 80 combinations are checked. The five others are refused
                // too, but with the text about equal values, which would not match the one built
                // below.
                if (e.nytt == (alla ? QString() : e.gammalt))
                    continue;  // the same value: refused as such
                SCOPED_TRACE(testing::Message() << f.fält << " '" << nytt << "' " << alla);
                const QString väntat = QString::fromUtf8(f.område) + QStringLiteral(", så värdet ''") + e.nytt
                                       + QStringLiteral("'' kan inte sparas där. Ingenting har ändrats.");
                const Sökersätt s(hela(), e);
                EXPECT_EQ(s.vägran(), väntat);
                const Resultat r = s.kör();
                EXPECT_EQ(r.vägran, väntat);
                EXPECT_EQ(r.antal, 0);
                EXPECT_TRUE(r.skrivna.isEmpty());
                EXPECT_EQ(filer(), före);
                for (int nr : {1, 2})
                    EXPECT_EQ(ändrad(vol(nr)), k_förr);
            }
        }
    }
    // The rating reads the number a value begins with.
    for (const auto& [nytt, betyg] : {std::pair{"4.6", 5}, std::pair{"4.6 stjärnor", 5}, std::pair{" 2x", 2},
                                      std::pair{"+1", 1}, std::pair{".5", 0}}) {
        SCOPED_TRACE(nytt);
        // Volume 1 has to be written again in each round, since the round before replaced the
        // rating 3 that the next one searches for. A leading space is skipped and text after the
        // number is ignored: " 2x" stores 2 and "4.6 stjärnor" stores 5. ".5" becomes 0 because
        // the half goes to the even number.
        skriv_volym(1, v);
        const Resultat r = Sökersätt(hela(), {41, "3", QString::fromUtf8(nytt), false, true}).kör();
        EXPECT_TRUE(r.vägran.isEmpty()) << r.vägran.toStdString();
        EXPECT_EQ(läs(vol(1)).film[0].betyg, betyg);
        EXPECT_EQ(läs(vol(1)).film[1].betyg, betyg);
    }
}

TEST_F(Specialverktyg, AStoppedReplaceSaysSoAndCountsWhatItChangedBefore)
{
    // Three volumes with two matching films each, so every volume that is written adds exactly 2
    // to the count and the counts below can be checked against the number of volumes.
    for (int nr = 1; nr <= 3; ++nr) {
        volympost v = testvolym({"A", "B"});
        v.film[0].land = QStringLiteral("USA");
        v.film[1].land = QStringLiteral("USA");
        skriv_volym(nr, v);
    }
    const QByteArray tre = bytes(vol(3));
    {
        // On one thread nothing after the cancel is touched.
        Vandringstrådar en(1);
        // The callback is told how many volumes are done and stops the run by returning false.
        // With `klara < 2` the run goes on after the first volume and stops after the second: 2
        // volumes x 2 films gives 4 changes, and volume 3 keeps its bytes.
        const Resultat r = Sökersätt(hela(), {27, "usa", "Sverige", false, true}).kör(
            [](qint32 klara, qint32) { return klara < 2; });
        EXPECT_TRUE(r.avbruten);
        EXPECT_EQ(r.antal, 4);
        EXPECT_EQ(bytes(vol(3)), tre);
        EXPECT_EQ(sökersätt_meddelande(r).text, QStringLiteral("Körningen avbröts. Antal ändrade värden innan dess: 4\n"
                                                          "Du måste uppdatera filmlistan för att se ändringarna."));
    }
    // On several threads a volume written ahead of the cancel is counted too:
    // what the run reports is what stands on disk.
    for (int nr = 1; nr <= 3; ++nr) {
        // The stopped run above has already turned volumes 1 and 2 into "Sverige", so they are
        // written again to have something to replace.
        volympost v = testvolym({"A", "B"});
        v.film[0].land = QStringLiteral("USA");
        v.film[1].land = QStringLiteral("USA");
        skriv_volym(nr, v);
    }
    Vandringstrådar fyra(4);
    const Resultat r =
        Sökersätt(hela(), {27, "usa", "Sverige", false, true}).kör([](qint32 klara, qint32) { return klara < 2; });
    EXPECT_TRUE(r.avbruten);
    // The cancel comes when two volumes are done, but the third may already be under way in
    // another thread. Either outcome is accepted, so the count is 4 or 6, and it has to agree with
    // the list of written volumes.
    EXPECT_GE(r.skrivna.size(), 2);
    EXPECT_EQ(r.antal, 2 * r.skrivna.size());
    // Both sides are truth values: volume 3 is unchanged exactly when it is missing from the list.
    // The comparison with `tre` works because writing the same volume a second time gives the same
    // bytes.
    EXPECT_EQ(bytes(vol(3)) == tre, !r.skrivna.contains(vol(3)));
    // Results filled in by hand test the wording alone. A stopped run that changed nothing does
    // not ask for a reload of the film list; a finished run with one change does.
    Resultat inget;
    inget.avbruten = true;
    EXPECT_EQ(sökersätt_meddelande(inget).text, QStringLiteral("Körningen avbröts. Antal ändrade värden innan dess: 0"));
    Resultat klar;
    klar.antal = 1;
    EXPECT_EQ(sökersätt_meddelande(klar).text,
              QStringLiteral("Antal ändrade värden: 1\nDu måste uppdatera filmlistan för att se ändringarna."));
}

TEST_F(Specialverktyg, ReplaceOverTheSelectionChangesOnlyTheMarkedFilmsAndAVolumeFieldOnce)
{
    volympost v = testvolym({"A", "B", "C"});
    for (int i = 0; i < 3; ++i)
        v.film[i].land = QStringLiteral("USA");
    v.filmformat = QStringLiteral("VHS");
    skriv_volym(1, v);
    skriv_volym(2, v);
    // Only the second film of volume 1 is marked. Volume 2 has no row and is not visited, although
    // its film at the same index holds the same country.
    const QStringList rader{urvalsrad(1, QStringLiteral("010"))};
    Resultat r = Sökersätt(urval(rader), {27, "usa", "Sverige", false, true}).kör();
    EXPECT_EQ(r.antal, 1);
    const volympost ut = läs(vol(1));
    EXPECT_EQ(ut.film[0].land, QStringLiteral("USA"));
    EXPECT_EQ(ut.film[1].land, QStringLiteral("Sverige"));
    EXPECT_EQ(ut.film[2].land, QStringLiteral("USA"));
    EXPECT_EQ(läs(vol(2)).film[1].land, QStringLiteral("USA"));
    // Field 3 belongs to the volume and not to a film, so the marks merely bring the run to volume
    // 1, where the one value is changed and counted once.
    r = Sökersätt(urval(rader), {3, "vhs", "DVD", false, true}).kör();
    EXPECT_EQ(r.antal, 1);
    EXPECT_EQ(läs(vol(1)).filmformat, QStringLiteral("DVD"));
}

// ---- Title tools ----------------------------------------------------------------------

TEST_F(Specialverktyg, ProperCaseOfTitles)
{
    // A word starts at the beginning of the text or after a space or a tab, and not after a hyphen
    // or an apostrophe: "röd-vit" becomes "Röd-vit". The rest of the word is made lower case, so
    // capitals are not kept as abbreviations or numerals: "DVD" gives "Dvd" and "ii" gives "Ii".
    // The tab itself is kept.
    struct {
        QString in, ut;
    } fall[] = {
        {"den långa RESAN del ii", "Den Långa Resan Del Ii"},
        {"röd-vit", "Röd-vit"},
        {"o'hara", "O'hara"},
        {"DVD", "Dvd"},
        {"natt och DAG", "Natt Och Dag"},
        {"ÅSA\töst 2001", "Åsa\tÖst 2001"},
        {"", ""},
    };
    for (const auto& f : fall)
        EXPECT_EQ(versal_ord(f.in), f.ut) << f.in.toStdString();

    // Both the title and the original title are treated. Film 0 changes its title but already has
    // a correct original title; film 1 has an empty title, which stays empty, and changes its
    // original title. That makes the count 2, in one written volume.
    volympost v = testvolym({"den långa RESAN del ii", ""});
    v.film[0].orginaltitel = QStringLiteral("Il Viaggio");
    v.film[1].orginaltitel = QStringLiteral("LA NOTTE");
    skriv_volym(1, v);
    skriv_titlar(2, {"Redan Rätt"});
    const QByteArray rätt = bytes(vol(2));
    const Resultat r = versala_titlar(hela());
    EXPECT_EQ(r.antal, 2);
    EXPECT_EQ(r.skrivna, QStringList{vol(1)});
    const volympost ut = läs(vol(1));
    EXPECT_EQ(ut.film[0].filmtitel, QStringLiteral("Den Långa Resan Del Ii"));
    EXPECT_EQ(ut.film[1].filmtitel, QString());
    EXPECT_EQ(ut.film[1].orginaltitel, QStringLiteral("La Notte"));
    EXPECT_EQ(bytes(vol(2)), rätt);
}

// The automatic backup copy of every volume a tool writes: a copy that fails is
// told once the run has ended, in one message, and every failed copy counted.
TEST_F(Specialverktyg, ABackupCopyThatFailsIsToldOnceAfterTheRun)
{
    // The title starts with a small letter in all three volumes, so each of them is rewritten and
    // each write asks for a backup copy.
    for (int nr = 1; nr <= 3; ++nr)
        skriv_titlar(nr, {"liten titel"});
    skriv_fil("inte_en_mapp", "en vanlig fil");
    inställningar().sätt_autobackup(1);
    // The backup folder is placed below an ordinary file, so it cannot be created and each copy
    // fails, whichever user runs the test. The volumes themselves are still written.
    inställningar().sätt_backupmapp(sökväg("inte_en_mapp/backup/"));
    const Resultat r = versala_titlar(hela());
    // Turned off before the expectations, since a failing ASSERT leaves the test at once and would
    // otherwise leave the setting on.
    inställningar().sätt_autobackup(0);
    EXPECT_EQ(r.skrivna.size(), 3);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Automatisk backup"));
    EXPECT_TRUE(svar().visade[0].text.contains(QStringLiteral("Inte en mapp"))) << svar().sista_text().toStdString();
    // One message is shown, but the list of failures behind it holds all three copies.
    EXPECT_EQ(backup::speglingsfel().antal(), 3);
}

// ---- Swap text fields -------------------------------------------------------------------

TEST_F(Specialverktyg, SwappingTwiceRestoresAndThePlotGoesWithTheNotes)
{
    volympost v = testvolym({"A", "B"});
    v.film[0].regissör = QStringLiteral("Regi A");
    v.film[0].manus = QStringLiteral("Manus A");
    v.film[1].övrigt = QStringLiteral("Handling B");
    v.film[1].övrigt2 = QStringLiteral("Anteckning B");
    skriv_volym(1, v);
    const QByteArray före = bytes(vol(1));
    // Fields 7 and 8 are the director and the script here. The values change places and none is
    // overwritten, which is why the same call once more must give the file back byte for byte,
    // film B included.
    växla_textfält(hela(), 7, 8);
    EXPECT_EQ(läs(vol(1)).film[0].regissör, QStringLiteral("Manus A"));
    EXPECT_EQ(läs(vol(1)).film[0].manus, QStringLiteral("Regi A"));
    växla_textfält(hela(), 7, 8);
    EXPECT_EQ(bytes(vol(1)), före);
    // The number 13 on both sides does not mean a swap with itself: it exchanges övrigt and
    // övrigt2. The selection marks film B alone.
    växla_textfält(urval({urvalsrad(1, QStringLiteral("01"))}), 13, 13);
    EXPECT_EQ(läs(vol(1)).film[1].övrigt, QStringLiteral("Anteckning B"));
    EXPECT_EQ(läs(vol(1)).film[1].övrigt2, QStringLiteral("Handling B"));
    // Entry 13 stands for two fields, so its title cannot be found from the number alone and
    // depends on the flag as well.
    EXPECT_EQ(växlingstitel(13, false), 39);
    EXPECT_EQ(växlingstitel(13, true), 53);
}

// ---- Link repair ----------------------------------------------------------------------

TEST_F(Specialverktyg, LinkRepairEmptiesOnlyValuesWithoutLinks)
{
    // A value has no links when nothing remains besides the separators. Text on either side of
    // them is enough to keep it, so "a||" is left as it is even though the part after the
    // separator is empty.
    struct {
        QString värde;
        bool utan;
    } fall[] = {{"||", true}, {"||||", true}, {"", true}, {"||http://a", false}, {"a||||b", false}, {"a||", false}};
    for (const auto& f : fall)
        EXPECT_EQ(utan_länkar(f.värde), f.utan) << f.värde.toStdString();

    volympost v = testvolym({"A", "B", "C"});
    v.film[0].länkar = QStringLiteral("||");
    v.film[1].länkar = QStringLiteral("||http://a");
    skriv_volym(1, v);
    skriv_titlar(2, {"Utan"});
    const QByteArray orörd = bytes(vol(2));
    // Film A's value is the only one to be emptied, so the count is 1. The second run at the end
    // finds nothing left to do and gives 0.
    Resultat r = länkfix(mapp);
    EXPECT_EQ(r.antal, 1);
    EXPECT_EQ(r.skrivna, QStringList{vol(1)});
    EXPECT_EQ(läs(vol(1)).film[0].länkar, QString());
    EXPECT_EQ(läs(vol(1)).film[1].länkar, QStringLiteral("||http://a"));
    EXPECT_EQ(bytes(vol(2)), orörd);
    EXPECT_EQ(länkfix(mapp).antal, 0);
}

// ---- Year and free-time fixes -------------------------------------------------------------

TEST_F(Specialverktyg, YearFixPrefixesShortDates)
{
    // Film A has two short dates that both get "19" in front, also "00-01-10", which becomes 1900
    // and not 2000. Film B's dates are left: one has a whole year and the other begins with "19"
    // already. The count is therefore 2 dates, although just one film is changed.
    volympost v = testvolym({"A", "B"});
    v.film[0].köpdatum = QStringLiteral("99-05-03");
    v.film[0].seddatum = QStringLiteral("00-01-10");
    v.film[1].köpdatum = QStringLiteral("2003-10-01");
    v.film[1].seddatum = QStringLiteral("19-05-03");
    skriv_volym(1, v);
    volympost lång = testvolym({"C"});
    lång.film[0].köpdatum = QStringLiteral("2003-10-01");
    skriv_volym(2, lång);
    const QByteArray orörd = bytes(vol(2));
    const Resultat r = årtalsfix(mapp);
    EXPECT_EQ(r.antal, 2);
    const volympost ut = läs(vol(1));
    EXPECT_EQ(ut.film[0].köpdatum, QStringLiteral("1999-05-03"));
    EXPECT_EQ(ut.film[0].seddatum, QStringLiteral("1900-01-10"));
    EXPECT_EQ(ut.film[1].köpdatum, QStringLiteral("2003-10-01"));
    EXPECT_EQ(ut.film[1].seddatum, QStringLiteral("19-05-03"));
    EXPECT_EQ(bytes(vol(2)), orörd);
}

TEST_F(Specialverktyg, YearFixLeavesADateThatHoldsAWholeYear)
{
    struct Fall {
        const char* före;
        const char* efter;
    } fall[] = {
        {"99-05-03", "1999-05-03"},
        {"05-03-01", "1905-03-01"},
        {"2004-1-2", "2004-1-2"},
        {"1/2/2004", "1/2/2004"},
        {"2004", "2004"},
        {"1.2.1999", "1.2.1999"},
        {"3/4/05", "193/4/05"},
        {"maj 99", "19maj 99"},
        {"20-0-4", "1920-0-4"},  // digits apart are no year
    };
    QStringList titlar;
    for (const Fall& f : fall)
        titlar << QString::fromUtf8(f.före);
    volympost v = testvolym(titlar);
    int väntat = 0;
    for (size_t k = 0; k < std::size(fall); ++k) {
        v.film[k].köpdatum = QString::fromUtf8(fall[k].före);
        v.film[k].seddatum = QString::fromUtf8(fall[k].före);
        // The same date is stored both as purchase date and as seen date, so a case that changes
        // counts twice. Five of the nine cases change, which makes the expected count 10.
        väntat += qstrcmp(fall[k].före, fall[k].efter) != 0 ? 2 : 0;
    }
    skriv_volym(1, v);
    const Resultat r = årtalsfix(mapp);
    EXPECT_EQ(r.antal, väntat);
    const volympost ut = läs(vol(1));
    for (size_t k = 0; k < std::size(fall); ++k) {
        EXPECT_EQ(ut.film[k].köpdatum, QString::fromUtf8(fall[k].efter)) << fall[k].före;
        EXPECT_EQ(ut.film[k].seddatum, QString::fromUtf8(fall[k].efter)) << fall[k].före;
    }

    // A volume whose short dates all carry a whole year is not written.
    volympost hel = testvolym({"A"});
    hel.film[0].köpdatum = QStringLiteral("2004-1-2");
    hel.film[0].seddatum = QStringLiteral("1/2/2004");
    skriv_volym(2, hel);
    gör_gammal(vol(2));
    const QByteArray orörd = bytes(vol(2));
    // This run passes volume 1 as well, so the empty list also shows that a second run does not
    // prefix its dates again. "193/4/05" has no four digits in a row but is left because it begins
    // with "19".
    EXPECT_EQ(årtalsfix(mapp).skrivna, QStringList());
    EXPECT_EQ(bytes(vol(2)), orörd);
    EXPECT_EQ(ändrad(vol(2)), k_förr);
}

TEST_F(Specialverktyg, FreeTimeFromTapeAndFilms)
{
    struct Film {
        QString tid;
        qint16 hastighet;
    };
    struct {
        QString band;
        QList<Film> filmer;
        // The free time is the tape's minutes minus the films', where a film at speed 1 takes half
        // its time: 180 - 90 - 30 = 60. Each film is brought to whole minutes first, so two of 45
        // take 22 each and leave 136, not 135. A film without a time or a tape of 0 gives 0. Films
        // longer than the tape give a negative number, and a time that is no number gives no value
        // at all.
        std::optional<qint64> ledig;
    } fall[] = {
        {"180", {{"90", 0}, {"60", 1}}, 60},
        {"180", {{"45", 1}, {"45", 1}}, 136},
        {"180", {{"90", 0}, {"", 0}}, 0},
        {"0", {{"90", 0}}, 0},
        {"180 min", {{"200", 0}}, -20},
        {"180", {{"lång", 0}}, std::nullopt},
    };
    for (const auto& f : fall) {
        volympost v = testvolym(QStringList(f.filmer.size(), QStringLiteral("F")));
        v.bandtid = f.band;
        for (int i = 0; i < f.filmer.size(); ++i) {
            v.film[i].filmtid = f.filmer[i].tid;
            v.film[i].hastighet = f.filmer[i].hastighet;
        }
        EXPECT_EQ(ledig_tid(v), f.ledig) << f.band.toStdString();
    }
}

TEST_F(Specialverktyg, FreeTimeRunSkipsAndNamesAVolumeWithoutANumberAndGoesOn)
{
    // The tape is 180 in every volume, so the right free time is 180 minus the film's time, and
    // the first argument is what the volume claims before the run.
    auto volym = [](const QString& ledig, const QString& tid) {
        volympost v = testvolym({"F"});
        v.bandtid = QStringLiteral("180");
        v.film[0].filmtid = tid;
        v.ledigtid = ledig;
        return v;
    };
    skriv_volym(1, volym(QString(), QStringLiteral("90")));      // empty free time
    skriv_volym(2, volym(QStringLiteral("x"), QStringLiteral("90")));  // no number
    skriv_volym(3, volym(QStringLiteral("60"), QStringLiteral("120")));  // already right
    skriv_volym(4, volym(QStringLiteral("0"), QStringLiteral("100")));   // wrong
    skriv_annat_format(5);
    const auto före = filer();
    // Volumes 1 and 2 have a usable film time, so it is their stored free time that makes them
    // errors. The run still goes on to volume 4 and corrects it to 180 - 100 = 80. Volume 3
    // already holds 180 - 120 = 60 and is not written, and volume 5 is counted as another format,
    // not as an error.
    const Resultat r = ledigtid(mapp);
    EXPECT_EQ(r.antal, 1);
    EXPECT_EQ(r.skrivna, QStringList{vol(4)});
    EXPECT_EQ(r.fel.size(), 2);
    EXPECT_EQ(r.äldre_format, 1);
    EXPECT_EQ(läs(vol(4)).ledigtid, QStringLiteral("80"));
    const auto efter = filer();
    for (const QString& f : {QStringLiteral("0001.flm"), QStringLiteral("0002.flm"), QStringLiteral("0003.flm"),
                             QStringLiteral("0005.flm")})
        EXPECT_EQ(efter.at(f), före.at(f)) << f.toStdString();
}

// ---- Start and stop times -------------------------------------------------------------

TEST_F(Specialverktyg, StopTimesAsHoursAndMinutesBeyondADay)
{
    // Hours are not wrapped at midnight: 1440 minutes is "24:00", not "00:00", and 6000 needs
    // three digits for the hours. Half a minute does not round up to a minute.
    struct {
        double min;
        QString text;
    } fall[] = {{95, "01:35"}, {45, "00:45"}, {125, "02:05"}, {120, "02:00"}, {1439, "23:59"},
                {1440, "24:00"}, {1500, "25:00"}, {6000, "100:00"}, {0.5, "00:00"}};
    for (const auto& f : fall)
        EXPECT_EQ(stopptid(f.min), f.text) << f.min;
}

TEST_F(Specialverktyg, StartAndStopTimesOfFilmsWithTitleAndTime)
{
    // A film needs both a title and a time above 0. Film C lacks the time and the last film lacks
    // the title, so two films are counted. Each film starts from 00:00 on its own: B stops at
    // 01:40, its own 100 minutes, and not at 03:15 after A.
    volympost v = testvolym({"A", "B", "C", ""});
    v.film[0].filmtid = QStringLiteral("95");
    v.film[1].filmtid = QStringLiteral("100");
    v.film[2].filmtid = QStringLiteral("0");
    v.film[3].filmtid = QStringLiteral("60");
    skriv_volym(1, v);
    Resultat r = start_stopptider(hela(), false);
    EXPECT_EQ(r.antal, 2);
    volympost ut = läs(vol(1));
    EXPECT_EQ(ut.film[0].starttid, QStringLiteral("00:00"));
    EXPECT_EQ(ut.film[0].stopptid, QStringLiteral("01:35"));
    EXPECT_EQ(ut.film[1].stopptid, QStringLiteral("01:40"));
    EXPECT_EQ(ut.film[2].stopptid, QString());
    EXPECT_EQ(ut.film[3].stopptid, QString());
    // Again without changing existing times: nothing set, nothing written.
    const QByteArray före = bytes(vol(1));
    r = start_stopptider(hela(), false);
    EXPECT_EQ(r.antal, 0);
    EXPECT_TRUE(r.skrivna.isEmpty());
    EXPECT_EQ(bytes(vol(1)), före);
    // Only the films the selection marks.
    r = start_stopptider(urval({urvalsrad(1, QStringLiteral("01"))}), true);
    EXPECT_EQ(r.antal, 1);
}

// ---- Renumbering --------------------------------------------------------------------------

TEST_F(Specialverktyg, GapAndOrganisePlans)
{
    // The list has a hole between 10 and 20. Making a gap at 5 moves everything from 5 upwards one
    // step, also the numbers beyond the hole: 6 pairs for 5 to 10 and 11 pairs for 20 to 30.
    QList<int> nummer;
    for (int i = 1; i <= 10; ++i)
        nummer << i;
    for (int i = 20; i <= 30; ++i)
        nummer << i;
    const Lucka l = planera_lucka(nummer, 5);
    ASSERT_EQ(l.vägran, Lucka::Vägran::Ingen);
    EXPECT_EQ(l.plan.size(), 6 + 11);
    EXPECT_EQ(l.plan.first(), qMakePair(5, 6));
    EXPECT_EQ(l.plan.last(), qMakePair(30, 31));
    EXPECT_EQ(l.vägrans_text(5), "");
    // The two refusals: 15 is not in the list and so needs no gap, and 9999 cannot be moved one
    // step up because the numbers end there.
    const Lucka ledigt = planera_lucka(nummer, 15);
    EXPECT_EQ(ledigt.vägran, Lucka::Vägran::Ledigt);
    EXPECT_EQ(ledigt.vägrans_text(15), "15 är redan ett ledigt nummer i listan!");
    const Lucka fullt = planera_lucka({3, 9999}, 3);
    EXPECT_EQ(fullt.vägran, Lucka::Vägran::Fullt);
    EXPECT_EQ(fullt.vägrans_text(3), "Det högsta numret i listan är redan 9.999. Du kan inte skapa en ny lucka.");

    // The rows 9, 9, 3, 7, 3 are reduced to the order of first appearance: 9, 3, 7. With gaps
    // kept, the existing numbers 3, 7, 9 are dealt out in that order. Without gaps the numbers run
    // on from the lowest existing one, giving 3, 4, 5, or from the chosen start, giving 1, 2, 3.
    struct {
        bool utan_luckor;
        std::optional<int> start;
        QStringList rader;
    } fall[] = {
        {false, {}, {"0009 --> 0003", "0003 --> 0007", "0007 --> 0009"}},
        {true, {}, {"0009 --> 0003", "0003 --> 0004", "0007 --> 0005"}},
        {true, 1, {"0009 --> 0001", "0003 --> 0002", "0007 --> 0003"}},
    };
    for (const auto& f : fall) {
        const Organisering o = planera_organisering({9, 9, 3, 7, 3}, {3, 7, 9}, f.utan_luckor, f.start);
        EXPECT_EQ(o.vägran, Organisering::Vägran::Ingen);
        EXPECT_EQ(o.rader(), f.rader);
    }
    // As many rows as volumes, but not the same volumes.
    EXPECT_EQ(planera_organisering({3, 7, 8}, {3, 7, 9}, false, {}).vägran, Organisering::Vägran::Antal);
    const Organisering antal = planera_organisering({3, 7}, {3, 7, 9}, false, {});
    EXPECT_EQ(antal.vägran, Organisering::Vägran::Antal);
    EXPECT_EQ(antal.vägrans_text(), "Antal volymnummer i listan stämmer inte med antalet volymer sparade på "
                                    "hårddisken. Du måste uppdatera filmlistan i huvudfönstret!");
    // Two volumes from 9999 would need the number 10000, so the plan is refused before any file is
    // involved.
    const Organisering över = planera_organisering({3, 7}, {3, 7}, true, 9999);
    EXPECT_EQ(över.vägran, Organisering::Vägran::Över9999);
    EXPECT_EQ(över.vägrans_text(), "Högsta volymnumret är över 9.999 (vilket är max), du måste därför välja ett "
                                   "lägre startnummer för volymnumreringen!");
    EXPECT_EQ(planera_organisering({9, 3}, {3, 9}, false, {}).vägrans_text(), "");
}

TEST_F(Specialverktyg, RenumberingMovesContentsAndPassesAVolumeKeepingItsNumber)
{
    skriv_titlar(3, {"Tre"});
    skriv_titlar(7, {"Sju"});
    skriv_titlar(9, {"Nio"});
    const QByteArray tre = bytes(vol(3)), sju = bytes(vol(7)), nio = bytes(vol(9));
    QStringList byten;
    // The plan is the cycle 9 to 3, 3 to 7, 7 to 9, and 20 to itself. Every target in the cycle is
    // taken by another volume, so no single rename could go first; the files are moved aside under
    // temporary names before they get their new ones.
    Omdöpning o(mapp, planera_organisering({9, 3, 7, 20}, {3, 7, 9, 20}, false, {}).plan);
    // The function given here does the real rename and notes it, which lets the test see the order
    // of names that the result on disk does not show.
    o.sätt_namnbyte([&](const QString& a, const QString& b) {
        byten << QFileInfo(a).fileName() + u'>' + QFileInfo(b).fileName();
        return QFile::rename(a, b);
    });
    // Volume 20 is made after the object but before kör(), so what matters is what the folder
    // holds when the renumbering runs.
    skriv_titlar(20, {"Tjugo"});
    const Omdöpning::Resultat r = o.kör();
    ASSERT_TRUE(r.klar()) << r.fel.join(u'\n').toStdString();
    EXPECT_EQ(bytes(vol(3)), nio);
    EXPECT_EQ(bytes(vol(7)), tre);
    EXPECT_EQ(bytes(vol(9)), sju);
    // The volume that keeps its number takes the same two steps as the others, by way of the
    // temporary name, and ends where it started.
    EXPECT_TRUE(byten.contains(QStringLiteral("0020.flm>0020.tmp")));
    EXPECT_TRUE(byten.contains(QStringLiteral("0020.tmp>0020.flm")));
    EXPECT_EQ(QDir(mapp).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
}

TEST_F(Specialverktyg, RenumberingThatFailsPartWayPutsEveryFileBack)
{
    for (int nr : {1, 2, 3, 5, 6})
        skriv_titlar(nr, {QString::number(nr)});
    const auto före = filer();
    // The gap gives four pairs and the new order five, and each pair takes two renames: one to the
    // temporary name and one to the final one. The loops below therefore let 8 + 10 = 18 different
    // renames fail.
    const QList<QPair<int, int>> lucka = planera_lucka({1, 2, 3, 5, 6}, 2).plan;
    const QList<QPair<int, int>> ordning = planera_organisering({6, 5, 3, 2, 1}, {1, 2, 3, 5, 6}, true, 1).plan;
    for (const auto& plan : {lucka, ordning})
        for (int felsteg = 0; felsteg < plan.size() * 2; ++felsteg) {
            int steg = 0;
            Omdöpning o(mapp, plan);
            o.sätt_namnbyte([&](const QString& a, const QString& b) {
                // Exactly one rename fails. Those that put the files back go through the same
                // function with higher step numbers and succeed. As each round ends with the
                // folder restored, the next one can start without new files.
                if (steg++ == felsteg)
                    return false;
                return QFile::rename(a, b);
            });
            const Omdöpning::Resultat r = o.kör();
            EXPECT_FALSE(r.klar()) << felsteg;
            EXPECT_TRUE(r.återställd) << felsteg;
            EXPECT_EQ(filer(), före) << felsteg;
        }
}

TEST_F(Specialverktyg, ARenumberingThatCannotPutBackIsFinishedFromItsPlan)
{
    const QList<int> nummer = {1, 2, 3, 5, 6};
    const QList<QPair<int, int>> byte = planera_organisering({3, 1, 6, 2, 5}, nummer, false, {}).plan;
    // The failing step begins at 1, because if the very first rename fails nothing has been moved
    // and nothing needs putting back. Five pairs make ten renames, so steps 1 to 9 are tried.
    for (int felsteg = 1; felsteg < byte.size() * 2; ++felsteg) {
        SCOPED_TRACE(felsteg);
        // The last round has moved the files around, so the folder is emptied and filled from the
        // start to give each failing step the same state.
        for (const QString& f : QDir(mapp).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(mapp + f);
        std::map<QString, QByteArray> efter;
        for (int nr : nummer)
            skriv_titlar(nr, {QString::number(nr)});
        // The expected folder is built from the bytes before the run, each under its new name. It
        // has to be done here, since the old names cannot be relied on after the broken run.
        for (const auto& [g, n] : byte)
            efter[volymfilnamn(n)] = bytes(vol(g));
        // From the failing step on every rename fails, putting back too.
        int steg = 0;
        Omdöpning o(mapp, byte);
        o.sätt_namnbyte([&](const QString& a, const QString& b) { return steg++ < felsteg && QFile::rename(a, b); });
        const Omdöpning::Resultat r = o.kör();
        EXPECT_FALSE(r.återställd);
        // The renumbering leaves one plan file in the folder when it can neither finish nor put
        // back. It is what slutför_i() works from below, where the real rename is used again.
        ASSERT_EQ(QDir(mapp).entryList({"*" + arbetsplan::k_ändelse}, QDir::Files).size(), 1);

        const arbetsplan::Mappslutförande s = arbetsplan::slutför_i(mapp);
        ASSERT_EQ(s.slutförda.size(), 1);
        EXPECT_EQ(s.slutförda[0].fel, QStringList());
        // A comparison of the whole folder: the volumes have their new numbers, and neither
        // temporary files nor the plan file remain.
        EXPECT_EQ(filer(), efter);
    }
}

TEST_F(Specialverktyg, RenumberingRefusesAPlanThatWouldOverwrite)
{
    skriv_titlar(1, {"Ett"});
    skriv_titlar(2, {"Två"});
    // A file that is not a volume but has the temporary name for number 3. In the second plan 3 is
    // a target and not a source, so the temporary name follows the new number.
    QFile tmp(mapp + QStringLiteral("0003.tmp"));
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    tmp.write("annat");
    tmp.close();
    const auto före = filer();
    for (const QList<QPair<int, int>>& plan : {QList<QPair<int, int>>{{1, 2}},           // 2 stays and is taken
                                                QList<QPair<int, int>>{{1, 3}, {2, 4}},  // 0003.tmp is in use
                                                QList<QPair<int, int>>{{1, 5}, {1, 6}},  // a source twice
                                                QList<QPair<int, int>>{{8, 9}}}) {        // no such volume
        const Omdöpning::Resultat r = Omdöpning(mapp, plan).kör();
        EXPECT_FALSE(r.klar());
        // Each plan is turned down before its first rename, also the one where only one of two
        // pairs is in the way. No pair is carried out on its own, and the unchanged folder shows
        // that no plan file is left either.
        EXPECT_TRUE(r.bytta.isEmpty());
        EXPECT_EQ(filer(), före);
    }
}

TEST_F(Specialverktyg, ACancelledRunKeepsWhatItWroteAndCountsItOnly)
{
    for (int nr = 1; nr <= 3; ++nr) {
        volympost v = testvolym({"F"});
        v.film[0].länkar = QStringLiteral("||");
        skriv_volym(nr, v);
    }
    // Taken before the loop and used in both rounds. The volumes are written again with the same
    // contents in each round, which gives the same bytes.
    const QByteArray tre = bytes(vol(3));
    for (const int trådar : {1, 4}) {
        SCOPED_TRACE(trådar);
        for (int nr = 1; nr <= 3; ++nr) {
            volympost v = testvolym({"F"});
            v.film[0].länkar = QStringLiteral("||");
            skriv_volym(nr, v);
        }
        Vandringstrådar t(trådar);
        // The callback lets the run stop once two volumes are done. Every volume has one value to
        // empty, so the number of changes equals the number of volumes written.
        const Resultat r = länkfix(mapp, [](qint32 klara, qint32) { return klara < 2; });
        EXPECT_TRUE(r.avbruten);
        if (trådar == 1) {
            EXPECT_EQ(r.antal, 2);
            EXPECT_EQ(r.skrivna, QStringList({vol(1), vol(2)}));
            EXPECT_EQ(bytes(vol(3)), tre);
        } else {
            // A volume written ahead of the cancel is reported and counted.
            EXPECT_EQ(r.skrivna.mid(0, 2), QStringList({vol(1), vol(2)}));
            // On several threads the count is 2 or 3, depending on whether the third volume was
            // under way at the cancel. The first two are listed in number order in either case.
            EXPECT_EQ(r.antal, r.skrivna.size());
            EXPECT_EQ(bytes(vol(3)) == tre, !r.skrivna.contains(vol(3)));
        }
    }
    // A selection counts its rows, here one for each of two volumes.
    EXPECT_EQ(urval({urvalsrad(1, "1"), urvalsrad(2, "1")}).antal(), 2);
}

// A text entry of the replace list changes a text of the volume or of each
// film as its kind says; the other entries change none.
TEST(Ersattningsfalt, TextposterNämnerEttFältPåSinNivå)
{
    const QList<Ersättningsfält>& fält = ersättningsfält();
    for (qsizetype i = 0; i < fält.size(); ++i) {
        const Ersättningsfält& e = fält[i];
        // Each pointer is set for exactly one kind, so an entry never has both, and entries that
        // are neither volume text nor film text have none. A new text entry with the wrong kind
        // fails here, with its place in the list printed.
        EXPECT_EQ(e.fält.volym != nullptr, e.slag == Fältslag::VolymText) << i;
        EXPECT_EQ(e.fält.film != nullptr, e.slag == Fältslag::FilmText) << i;
    }
}

// A replace whose new value is the old one (or, changing every value, the
// empty text) is refused before anything is read.
TEST_F(Specialverktyg, ReplaceRefusesTheSameValue)
{
    skriv_volym(1, testvolym({"A"}));
    const auto före = filer();
    // The comparison respects case, so "MGM" to "mgm" is allowed although the search itself
    // ignores case. When every value is to be changed the old value is left out of account: "MGM"
    // to "MGM" is then allowed, while an empty new value is refused and the text shows two empty
    // values.
    struct Fall {
        Ersättning e;
        QString vägran;
    } fall[] = {
        {{26, "MGM", "MGM", false, true}, "Du kan inte ändra värdet från ''MGM'' till ''MGM'' då det är samma värde!"},
        {{26, "", "", false, false}, "Du kan inte ändra värdet från '''' till '''' då det är samma värde!"},
        {{26, "MGM", "", true, true}, "Du kan inte ändra värdet från '''' till '''' då det är samma värde!"},
        {{41, "3", "3", false, true}, "Du kan inte ändra värdet från ''3'' till ''3'' då det är samma värde!"},
        {{26, "MGM", "mgm", false, true}, ""},
        {{26, "MGM", "MGM", true, true}, ""},
    };
    for (const Fall& f : fall) {
        const Sökersätt s(hela(), f.e);
        EXPECT_EQ(s.vägran(), f.vägran);
        // The accepted cases are only asked for their refusal and not run, because the last
        // expectation wants the folder as it was at the start.
        if (!f.vägran.isEmpty()) {
            const Resultat r = s.kör();
            EXPECT_EQ(sökersätt_meddelande(r).text, f.vägran);
            EXPECT_TRUE(r.skrivna.isEmpty());
        }
    }
    EXPECT_EQ(filer(), före);
}

// A run's closing message says it went fine only when it handled every
// volume; a stopped run and one with volumes that could not be changed say so,
// with the count and the volumes named.
TEST(Specialmeddelanden, VerktygensSlutmeddelandenFöljerResultatet)
{
    const QString fel = QStringLiteral("/f/0001.flm: [75] - Fel vid åtkomst till sökväg/fil");
    // The first line follows two questions: was the run stopped, and did any volume fail. For the
    // year and free-time tools the reload line comes when something was changed or when the run
    // went through without trouble, also with 0 changes. Files in another format are mentioned
    // before the list of failed volumes. Växla has wording of its own and counts films.
    const struct {
        Verktyg v;
        int antal;
        bool fel;
        bool avbruten;
        int äldre;
        const char* text;
    } fall[] = {
        {Verktyg::Årtal, 3, false, false, 0,
         "Proceduren gick fint!\n3 st datum ändrade.\n\nDu måste uppdatera din filmlista för att se de nya datumen."},
        {Verktyg::Årtal, 0, false, false, 2,
         "Proceduren gick fint!\n0 st datum ändrade.\n\nDu måste uppdatera din filmlista för att se de nya datumen.\n\n"
         "2 volymfiler har ett annat format och lämnades orörda."},
        {Verktyg::LedigTid, 0, true, false, 0,
         "Proceduren är klar, men alla volymer kunde inte ändras!\n0 st volymer ändrade.\n\n"
         "Dessa volymer kunde inte ändras:\n/f/0001.flm: [75] - Fel vid åtkomst till sökväg/fil"},
        {Verktyg::LedigTid, 2, true, false, 1,
         "Proceduren är klar, men alla volymer kunde inte ändras!\n2 st volymer ändrade.\n\n"
         "Du måste uppdatera din filmlista för att se de nya tiderna.\n\n"
         "1 volymfiler har ett annat format och lämnades orörda.\n\n"
         "Dessa volymer kunde inte ändras:\n/f/0001.flm: [75] - Fel vid åtkomst till sökväg/fil"},
        {Verktyg::LedigTid, 4, false, true, 0,
         "Proceduren avbröts!\n4 st volymer ändrade.\n\nDu måste uppdatera din filmlista för att se de nya tiderna."},
        {Verktyg::Årtal, 0, false, true, 0, "Proceduren avbröts!\n0 st datum ändrade."},
        {Verktyg::Tider, 1, true, true, 0,
         "Proceduren avbröts, och alla volymer kunde inte ändras!\n1 st tider beräknade.\n\n"
         "Dessa volymer kunde inte ändras:\n/f/0001.flm: [75] - Fel vid åtkomst till sökväg/fil"},
        {Verktyg::Tider, 5, false, false, 0, "Proceduren gick fint!\n5 st tider beräknade."},
        {Verktyg::Titlar, 2, false, false, 0, "Proceduren gick fint!\n2 st titlar ändrade."},
        {Verktyg::Titlar, 0, true, false, 0,
         "Proceduren är klar, men alla volymer kunde inte ändras!\n0 st titlar ändrade.\n\n"
         "Dessa volymer kunde inte ändras:\n/f/0001.flm: [75] - Fel vid åtkomst till sökväg/fil"},
        {Verktyg::Växla, 6, false, false, 0,
         "Informationen flyttad.\nDu måste uppdatera filmlistan för att se ändringarna."},
        {Verktyg::Växla, 0, true, false, 0,
         "Informationen kunde inte flyttas i alla volymer! Informationen flyttades i 0 filmer.\n\n"
         "Dessa volymer kunde inte ändras:\n/f/0001.flm: [75] - Fel vid åtkomst till sökväg/fil"},
        {Verktyg::Växla, 2, false, true, 0,
         "Proceduren avbröts! Informationen flyttades i 2 filmer.\n"
         "Du måste uppdatera filmlistan för att se ändringarna."},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.text);
        Resultat r;
        r.antal = f.antal;
        r.avbruten = f.avbruten;
        r.äldre_format = f.äldre;
        if (f.fel)
            r.fel << fel;
        const ui::Listtext t = verktygets_meddelande(f.v, r);
        EXPECT_EQ(t.text, QString::fromUtf8(f.text));
        // A single failed volume fits in the message itself, so there are no details to unfold.
        EXPECT_TRUE(t.detaljer.isEmpty());
    }
    // Three hundred volumes that could not be changed: the first fifteen, the
    // count, and the whole list in the details.
    Resultat r;
    // The number is padded to four digits, giving 0001 to 0300, so the names have the look of real
    // volume files.
    for (int nr = 1; nr <= 300; ++nr)
        r.fel << QStringLiteral("/f/%1.flm: [75] - Fel vid åtkomst till sökväg/fil").arg(nr, 4, 10, QChar(u'0'));
    for (const Verktyg v : {Verktyg::Årtal, Verktyg::LedigTid, Verktyg::Tider, Verktyg::Titlar, Verktyg::Växla}) {
        const ui::Listtext t = verktygets_meddelande(v, r);
        EXPECT_FALSE(t.text.contains(QStringLiteral("gick fint")));
        EXPECT_FALSE(t.text.contains(QStringLiteral("flyttad.")));
        // Index 14 is the fifteenth and last name shown; 300 - 15 leaves the 285 that are only
        // counted. The details hold the whole list under the same heading.
        EXPECT_TRUE(t.text.endsWith(r.fel[14] + QStringLiteral("\n… och 285 till (300 i allt).")));
        EXPECT_EQ(t.detaljer, QStringLiteral("Dessa volymer kunde inte ändras:\n") + r.fel.join(u'\n'));
    }
    EXPECT_EQ(sökersätt_meddelande(r).text, QStringLiteral("Antal ändrade värden: 0\n\nDessa volymer kunde inte ändras:\n")
                                                + QStringList(r.fel.mid(0, 15)).join(u'\n')
                                                + QStringLiteral("\n… och 285 till (300 i allt)."));
    // The closing message of the replace run shortens the list in the same way and gives the same
    // details as the other tools.
    EXPECT_EQ(sökersätt_meddelande(r).detaljer, verktygets_meddelande(Verktyg::Årtal, r).detaljer);
}

TEST(Specialmeddelanden, LänkfixOchOmdöpning)
{
    // The link repair has a message of its own without a first line about how it went; the reload
    // line appears once the count is above 0.
    Resultat r;
    EXPECT_EQ(länkfix_meddelande(r).text, "Antal ändrade värden: 0");
    r.antal = 3;
    EXPECT_EQ(länkfix_meddelande(r).text, "Antal ändrade värden: 3\nDu måste uppdatera filmlistan för att se ändringarna.");

    // The message depends on `fel` and `återställd`. Without errors the text is empty, so there is
    // nothing to show after a renumbering that went through.
    Omdöpning::Resultat klar;
    klar.bytta = {"0001 --> 0002"};
    EXPECT_EQ(Omdöpning::felmeddelande(klar).text, "");
    Omdöpning::Resultat tillbaka;
    tillbaka.fel = {"0003.flm: [70] - Åtkomst nekad"};
    tillbaka.återställd = true;
    EXPECT_EQ(Omdöpning::felmeddelande(tillbaka).text, "Ett fel uppstod! Inga volymnummer ändrades.\n\n0003.flm: [70] - Åtkomst nekad");
    // `återställd` is left at its starting value, which gives the text about renames that could
    // not be undone. The errors are listed one per line in the order they were added.
    Omdöpning::Resultat halvt;
    halvt.fel = {"0003.flm: [70] - Åtkomst nekad", "0002.flm: [70] - Åtkomst nekad"};
    EXPECT_EQ(Omdöpning::felmeddelande(halvt).text, "Ett fel uppstod! Alla namnbyten kunde inte återställas.\n\n"
                                               "0003.flm: [70] - Åtkomst nekad\n0002.flm: [70] - Åtkomst nekad");
}
