// Plans of operations over many files: written into every folder they work in,
// read back from any of them (also after the program folder was moved), and
// the temporary volume names no plan accounts for.
#include "core/arbetsplan.h"
#include "core/app.h"
#include "core/bildmapp.h"
#include "core/skrivbord.h"
#include "core/volympost.h"
#include "lastskrivbord.h"
#include "testmiljo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

using namespace arbetsplan;

// Fixture whose program folder holds one subfolder per test tree (rot), each with its own Filmer
// folder, so that a whole tree can be renamed or compared at once.
class Arbetsplan : public Testmiljo {
protected:
    // Creates the list's folder on the way and returns it with a closing slash, since the tests
    // append file names directly. m_programmapp must itself end in a slash: nothing is put between
    // it and rot.
    QString mapp(const QString& rot, const QString& lista) const
    {
        const QString m = m_programmapp + rot + QStringLiteral("/Filmer/") + lista + u'/';
        QDir().mkpath(m);
        return m;
    }
};

TEST_F(Arbetsplan, AMoveLiesInEveryFolderItWorksInAndReadsBackAfterTheProgramFolderMoved)
{
    // No volume files are made: writing a plan and reading it back work on the names alone.
    const QString a = mapp("gammal", "Standard"), b = mapp("gammal", "Mål"), bilder = mapp("gammal", "Bilder");
    Plan p;
    p.slag = Slag::Flytt;
    p.mål = b;
    p.målbilder = bilder;
    p.ersätt = true;
    // A step is source, target and the folder the pictures come from. The first changes the number
    // from 0001 to 0007, the second keeps 0002.
    p.steg = {{a + "0001.flm", b + "0007.flm", a}, {a + "0002.flm", b + "0002.flm", a}};
    // skriv gives the plan its file name, which p.namn holds from here on and the checks below
    // rely on.
    skriv(p);
    ASSERT_TRUE(p.namn.endsWith(k_ändelse));
    EXPECT_EQ(QDir(a).entryList({"*.flm"}, QDir::Files), QStringList());
    for (const QString& m : {a, b})
        EXPECT_TRUE(QFile::exists(m + p.namn)) << m.toStdString();

    // After the rename any absolute path kept in the plan would point nowhere, so it reads back
    // right only if its paths are resolved from the folder it lies in.
    ASSERT_TRUE(QDir(m_programmapp).rename("gammal", "ny"));
    // Takes its argument by value because QString::replace changes the string in place. The
    // slashes in the pattern make it match the whole folder name only.
    auto flyttad = [&](QString s) { return s.replace("/gammal/", "/ny/"); };
    // Seen from Mål, the source lies in a neighbouring folder; both copies must still give the
    // same full paths.
    for (const QString& m : {a, b}) {
        const Fynd f = hitta(flyttad(m));
        ASSERT_EQ(f.planer.size(), 1);
        const Plan& läst = f.planer.first();
        EXPECT_EQ(läst.slag, Slag::Flytt);
        EXPECT_EQ(läst.mål, flyttad(b));
        EXPECT_EQ(läst.målbilder, flyttad(bilder));
        EXPECT_TRUE(läst.ersätt);
        ASSERT_EQ(läst.steg.size(), 2);
        EXPECT_EQ(läst.steg[0].från, flyttad(a + "0001.flm"));
        EXPECT_EQ(läst.steg[0].till, flyttad(b + "0007.flm"));
        EXPECT_EQ(läst.steg[0].bildmapp, flyttad(a));
        EXPECT_EQ(läst.namn, p.namn);
    }
    // Removing the plan as read from one folder must also take the copy in the other.
    ta_bort(hitta(flyttad(a)).planer.first());
    for (const QString& m : {a, b})
        EXPECT_EQ(QDir(flyttad(m)).entryList({"*" + k_ändelse}, QDir::Files), QStringList());
}

TEST_F(Arbetsplan, AFileThatIsNoPlanIsNamedAndLeft)
{
    const QString m = mapp("p", "Standard");
    // The first file lacks the heading line; the second has it, but its step names a source and no
    // target.
    skriv_fil("p/Filmer/Standard/plan-trasig.kvplan", "inget av det\r\n");
    skriv_fil("p/Filmer/Standard/plan-halv.kvplan", "Kinovalvet plan 1\r\nslag=omnumrering\r\nsteg=0001.flm\r\n");
    const Fynd f = hitta(m);
    EXPECT_TRUE(f.planer.isEmpty());
    ASSERT_EQ(f.fel.size(), 2);
    // plan-halv was written last but is expected first: the errors come in order of file name.
    EXPECT_TRUE(f.fel[0].startsWith(m + "plan-halv.kvplan: [13]")) << f.fel[0].toStdString();
    EXPECT_TRUE(QFile::exists(m + "plan-trasig.kvplan"));
}

TEST_F(Arbetsplan, OnlyTemporaryVolumeNamesNoPlanWillRenameAreLoose)
{
    const QString m = mapp("p", "Standard");
    // Only 0003 and 0012 should come out: the others are claimed by the plan below, hold letters,
    // have five digits or lack the .tmp ending.
    for (const char* namn : {"0003.tmp", "0004.tmp", "0012.tmp", "anteckning.tmp", "12345.tmp", "0001.flm"})
        skriv_fil(QStringLiteral("p/Filmer/Standard/") + QString::fromLatin1(namn), "x");
    Plan p;
    // The step ends at 0004.flm, so 0004.tmp counts as that volume under way and is not loose,
    // though the plan never spells out the temporary name.
    p.steg = {{m + "0001.flm", m + "0004.flm", {}}};
    skriv(p);
    EXPECT_EQ(lösa_tillfälliga(m), QStringList({"0003.tmp", "0012.tmp"}));
}

// Every file below the program folder with its bytes.
QMap<QString, QByteArray> alla_filer(const QString& rot)
{
    QMap<QString, QByteArray> ut;
    // Hidden files are included, so a stray one would show up in a comparison. Folders are not
    // listed: a newly made empty folder goes unnoticed.
    QDirIterator it(rot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fil = it.next();
        QFile f(fil);
        // A file that cannot be opened is entered as "?" instead of being dropped, so its presence
        // still counts. The key is the path after rot, which therefore ends in a slash.
        ut.insert(fil.mid(rot.size()), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return ut;
}

TEST_F(Arbetsplan, APlanReachingOutsideTheFilmListsIsUnreadableAndTouchesNothing)
{
    // From Lista, ../../utanför climbs past Filmer to p/utanför, while ../Andra and ../Tredje stay
    // among the film lists.
    const QString lista = mapp("p", "Lista");
    mapp("p", "Andra");
    mapp("p", "Tredje");
    // Each file holds its own path as content, so a move, a swap or an overwrite alters the map
    // from alla_filer even where the set of names stays the same.
    for (const char* fil : {"p/Filmer/Lista/0001.flm", "p/Filmer/Andra/0002.flm", "p/utanför/0001.flm",
                            "p/utanför/bilder/a.jpg", "p/Filmer/Lista/a.jpg"})
        skriv_fil(QString::fromUtf8(fil), QByteArray("bytes of ") + fil);
    const QString utanför = sökväg("p/utanför/");
    // plan holds the lines after the heading, parted by \n; the loop turns them into \r\n. It is a
    // QString because one case carries a NUL, which would end a C string early.
    struct Fall {
        const char* vad;
        QString plan;
    };
    // The fields of a step are parted by tabs: source, target and, where given, picture folder.
    const Fall fall[] = {
        {"a renumbering taking a file from outside", "slag=omnumrering\nsteg=../../utanför/0001.flm\t0005.flm"},
        {"a renumbering giving a volume a name outside", "slag=omnumrering\nsteg=0001.flm\t../../utanför/0009.flm"},
        {"a renumbering in another list", "slag=omnumrering\nsteg=../Andra/0002.flm\t../Andra/0007.flm"},
        {"a renumbering of a file that is no volume", "slag=omnumrering\nsteg=a.jpg\t0003.flm"},
        {"a move from an absolute path elsewhere",
         "slag=flytt\nmål=.\nsteg=" + utanför + "0001.flm\t0004.flm"},
        {"a move into a folder outside", "slag=flytt\nmål=../../utanför\nsteg=0001.flm\t../../utanför/0001.flm"},
        {"a move into the film lists' folder itself", "slag=flytt\nmål=..\nsteg=0001.flm\t../0001.flm"},
        {"a move whose target is not its target list", "slag=flytt\nmål=../Andra\nsteg=0001.flm\t../Tredje/0001.flm"},
        {"a move bringing pictures outside",
         "slag=flytt\nmål=../Andra\nmålbilder=../../utanför/bilder\nsteg=0001.flm\t../Andra/0001.flm\t."},
        {"a move taking pictures from outside",
         "slag=flytt\nmål=../Andra\nsteg=0001.flm\t../Andra/0001.flm\t../../utanför/bilder"},
        {"a move of a volume onto itself", "slag=flytt\nmål=.\nsteg=0001.flm\t0001.flm"},
        {"a move of two volumes onto one file",
         "slag=flytt\nmål=.\nsteg=../Andra/0002.flm\t0003.flm\nsteg=0001.flm\t0003.flm"},
        {"a move between two other lists", "slag=flytt\nmål=../Tredje\nsteg=../Andra/0002.flm\t../Tredje/0002.flm"},
        {"a move to a name holding a NUL",
         "slag=flytt\nmål=../Andra\nsteg=0001.flm\t../Andra/0001" + QString(QChar(0)) + "x.flm\t."},
        {"a restore writing outside", "slag=aterstallning\nmål=../../backup.kvb\nsteg=../../backup.kvb\t../../utanför/0001.flm"},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.vad);
        // The plan lies in Lista alone, even when it names another list. It must still be reported
        // as unreadable, so its paths have to be judged before the check that drops plans missing
        // from a folder they name.
        skriv_fil("p/Filmer/Lista/plan-1.kvplan", "Kinovalvet plan 1\r\n" + f.plan.toUtf8().replace("\n", "\r\n") + "\r\n");
        // Taken after the plan is written, so the comparison also demands that the refused plan
        // itself stays on disk unchanged.
        const QMap<QString, QByteArray> före = alla_filer(sökväg("p/"));
        const Mappslutförande s = slutför_i(lista);
        EXPECT_EQ(alla_filer(sökväg("p/")), före);
        EXPECT_TRUE(s.slutförda.isEmpty());
        EXPECT_TRUE(s.återställningar.isEmpty());
        EXPECT_EQ(s.oläsbara.size(), 1);
        // A plain if, not an ASSERT, which would leave the test and skip the remaining cases.
        if (s.oläsbara.size() == 1)
            EXPECT_TRUE(s.oläsbara[0].startsWith(lista + "plan-1.kvplan: [13] - planen ")) << s.oläsbara[0].toStdString();
        EXPECT_TRUE(s.meddelande().text.startsWith("Följande planer för avbrutna åtgärder kunde inte läsas:\n" + lista
                                              + "plan-1.kvplan"));
    }
}

TEST_F(Arbetsplan, AMoveIntoAListWhosePictureFolderLiesElsewhereIsStillFinished)
{
    const QString lista = mapp("p", "Lista"), andra = mapp("p", "Andra");
    const QString bilder = sökväg("bilder/");
    QDir().mkpath(bilder);
    // The properties of Andra record a picture folder outside Filmer. That sets this plan apart
    // from the refused move above, whose outside folder no list had named as its own.
    bildmapp::skriv_egenskaper(andra, bilder);
    // A volume the move reads its pictures from, as it reads every volume it
    // brings pictures for.
    volympost v;
    Module1::töm_volympost(v);
    v.filmantal = 1;
    v.film[0].filmtitel = QStringLiteral("Alien");
    Module3::skriv_volymfil(v, lista + "0001.flm");
    // Kept to show that the volume arrives byte for byte.
    const QByteArray volym = läs_fil("p/Filmer/Lista/0001.flm");
    Plan p;
    p.slag = Slag::Flytt;
    p.mål = andra;
    p.målbilder = bilder;
    p.steg = {{lista + "0001.flm", andra + "0001.flm", lista}};
    skriv(p);
    const Mappslutförande s = slutför_i(lista);
    EXPECT_TRUE(s.oläsbara.isEmpty()) << s.meddelande().text.toStdString();
    ASSERT_EQ(s.slutförda.size(), 1);
    // A finished move is listed by the target's file name; a renumbering is listed as old and new
    // number.
    EXPECT_EQ(s.slutförda[0].klara, QStringList{"0001.flm"});
    EXPECT_EQ(läs_fil("p/Filmer/Andra/0001.flm"), volym);
    EXPECT_FALSE(QFile::exists(lista + "0001.flm"));
}

TEST_F(Arbetsplan, ANameBeginningWithAColonIsAFileOfTheFolder)
{
    // Qt takes a path beginning with a colon for an absolute one into its resources, so joining
    // such a name to the folder through QDir would lose the folder. Here it must remain an
    // ordinary file name.
    const QString lista = mapp("p", "Lista");
    skriv_fil("p/Filmer/Lista/:1.flm", "volym");
    // The third field, a lone colon, is likewise a subfolder name and reads back as the list's
    // folder followed by ":/".
    skriv_fil("p/Filmer/Lista/plan-1.kvplan", "Kinovalvet plan 1\r\nslag=omnumrering\r\nsteg=:1.flm\t0002.flm\t:\r\n");
    const Fynd f = hitta(lista);
    ASSERT_EQ(f.planer.size(), 1) << f.fel.join('\n').toStdString();
    Plan p = f.planer.first();
    EXPECT_EQ(p.steg[0].från, lista + ":1.flm");
    EXPECT_EQ(p.steg[0].bildmapp, lista + ":/");
    // Written again under the name it was read with: hitta must then find one plan, not two, and
    // the colon names must survive the writing as well as the reading.
    skriv(p);
    const Fynd igen = hitta(lista);
    ASSERT_EQ(igen.planer.size(), 1);
    EXPECT_EQ(igen.planer[0].steg[0].från, p.steg[0].från);
    EXPECT_EQ(igen.planer[0].steg[0].bildmapp, p.steg[0].bildmapp);

    const Mappslutförande s = slutför_i(lista);
    ASSERT_EQ(s.slutförda.size(), 1);
    EXPECT_EQ(s.slutförda[0].klara, QStringList{":1 --> 0002"});
    EXPECT_EQ(läs_fil("p/Filmer/Lista/0002.flm"), "volym");
}

// A plan without a step could never be removed (it names no folder), and would
// be reported as finished at every load.
TEST_F(Arbetsplan, APlanWithoutStepsIsUnreadableNotFinishedAgainAndAgain)
{
    const QString lista = mapp("p", "Lista");
    // Every kind of plan gets a mål line, so the missing step is the fault reported for each. The
    // same file is overwritten in each round.
    for (const char* slag : {"omnumrering", "flytt", "aterstallning"}) {
        SCOPED_TRACE(slag);
        skriv_fil("p/Filmer/Lista/plan-1.kvplan", QByteArray("Kinovalvet plan 1\r\nslag=") + slag + "\r\nmål=.\r\n");
        const Mappslutförande s = slutför_i(lista);
        EXPECT_TRUE(s.slutförda.isEmpty());
        EXPECT_TRUE(s.återställningar.isEmpty());
        EXPECT_EQ(s.oläsbara, QStringList{lista + "plan-1.kvplan: [13] - planen saknar steg"});
    }
}

// A move of 0003 in Standard to 0032 in Barnfilmer, for the tests below.
class Flyttplan : public Arbetsplan {
protected:
    // Only Standard is created. barn is just a path, so each test decides whether and when the
    // target list exists.
    void SetUp() override
    {
        Arbetsplan::SetUp();
        standard = mapp("p", "Standard");
        barn = sökväg("p/Filmer/Barnfilmer/");
    }
    // notera_mål records the target as it stands at this moment, so a test that wants a volume
    // there must write it before calling plan().
    Plan plan(bool ersätt = false) const
    {
        Plan p;
        p.slag = Slag::Flytt;
        p.mål = barn;
        p.ersätt = ersätt;
        p.steg = {{standard + "0003.flm", barn + "0032.flm", standard}};
        notera_mål(p.steg[0]);
        return p;
    }
    // Gives an empty list for a folder that does not exist, and leaves out a folder that merely
    // bears a plan's name.
    static QStringList planer_i(const QString& m) { return QDir(m).entryList({"*" + k_ändelse}, QDir::Files); }

    QString standard, barn;
};

TEST_F(Flyttplan, AFirstWriteThatFailsLeavesNoCopyAndNamesTheListInWords)
{
    // A folder that cannot be written: the target list's (written after the
    // source's), then the source list's (written first), each gone.
    struct Fall {
        // saknas is the list whose folder is not made, lista the name the error must give.
        const char* vad;
        const char* saknas;
        const char* lista;
    } fall[] = {{"target", "Barnfilmer", "Barnfilmer"}, {"source", "Standard", "Standard"}};
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.vad);
        // Clears what SetUp and the previous round made, so that exactly one of the folders is
        // missing.
        QDir(sökväg("p/Filmer/")).removeRecursively();
        for (const char* lista : {"Standard", "Barnfilmer"})
            if (qstrcmp(lista, f.saknas) != 0)
                mapp("p", lista);
        Plan p = plan();
        // Caught by hand instead of with EXPECT_THROW because the wording is checked: the user is
        // told which list it concerns, without the plan's file name.
        try {
            skriv(p);
            ADD_FAILURE() << "written";
        } catch (const Fel& fel) {
            EXPECT_TRUE(fel.beskrivning.startsWith(QStringLiteral("Filmlistan ''") + f.lista
                                                   + "'' kan inte skrivas till: "))
                << fel.beskrivning.toStdString();
            EXPECT_FALSE(fel.beskrivning.contains(k_ändelse)) << fel.beskrivning.toStdString();
        }
        // With the target missing, the copy in Standard had already been written and must have
        // been taken back.
        for (const QString& m : {standard, barn})
            EXPECT_EQ(planer_i(m), QStringList()) << m.toStdString();
    }
}

TEST_F(Flyttplan, ARewriteThatFailsLeavesThePlanInForce)
{
    QDir().mkpath(barn);
    Plan p = plan();
    skriv(p);
    // The target's copy cannot be replaced: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(barn + p.namn));
    // A file cannot take the place of a folder with the same name, so this copy fails whatever
    // rights the user has.
    ASSERT_TRUE(QDir().mkdir(barn + p.namn));
    EXPECT_THROW(skriv(p), Fel);
    // Unlike a failed first write, this one does not take back the source's copy: the plan was
    // already in force.
    EXPECT_EQ(planer_i(standard), QStringList{p.namn});
}

TEST_F(Flyttplan, APlanNotLyingInEveryFolderItNamesIsRemovedAndNeverActedOn)
{
    QDir().mkpath(barn);
    skriv_fil("p/Filmer/Standard/0003.flm", "tre");
    // Written whole and one copy gone, or written by hand into one folder.
    Plan p = plan();
    skriv(p);
    ASSERT_TRUE(QFile::remove(barn + p.namn));
    // Names Barnfilmer as its target but is put only in Standard, so it counts as incomplete just
    // like the plan that lost a copy.
    skriv_fil("p/Filmer/Standard/plan-20260101120000000-abcd-flytt.kvplan",
              "Kinovalvet plan 1\r\nslag=flytt\r\nmål=../Barnfilmer\r\nersätt=1\r\nsteg=0003.flm\t../Barnfilmer/0032.flm\t.\r\n");
    const Fynd f = hitta(standard);
    EXPECT_TRUE(f.planer.isEmpty());
    EXPECT_TRUE(f.fel.isEmpty());
    // Incomplete plans are neither plans nor errors. The expected order also needs the generated
    // name to sort after the handwritten one.
    EXPECT_EQ(f.ofullständiga, QStringList({standard + "plan-20260101120000000-abcd-flytt.kvplan", standard + p.namn}));
    // hitta has deleted them itself; looking for plans is not a read-only operation.
    EXPECT_EQ(planer_i(standard), QStringList());

    // Both copies are written anew, and this time the source's is lost, so the same rule is tried
    // from the target's side.
    skriv(p);
    ASSERT_TRUE(QFile::remove(standard + p.namn));
    const Mappslutförande s = slutför_i(barn);
    EXPECT_TRUE(s.slutförda.isEmpty());
    // Nothing is told to the user, since the volumes were never touched.
    EXPECT_EQ(s.meddelande().text, QString());
    EXPECT_EQ(läs_fil("p/Filmer/Standard/0003.flm"), "tre");
    EXPECT_FALSE(QFile::exists(barn + "0032.flm"));
    EXPECT_EQ(planer_i(barn), QStringList());
}

TEST_F(Flyttplan, WhatTheTargetHeldIsKeptAndAnOlderPlanReadsAsNothing)
{
    QDir().mkpath(barn);
    skriv_fil("p/Filmer/Barnfilmer/0032.flm", "gammal");
    Plan p = plan(true);
    // "gammal" is six bytes long.
    EXPECT_EQ(p.steg[0].målstorlek, 6);
    skriv(p);
    const Fynd f = hitta(barn);
    ASSERT_EQ(f.planer.size(), 1);
    EXPECT_EQ(f.planer[0].steg[0].målstorlek, 6);
    EXPECT_EQ(f.planer[0].steg[0].målhash, p.steg[0].målhash);
    // Leaves the folders without plans, so that the loop below finds only its own.
    ta_bort(p);

    struct Fall {
        const char* vad;
        const char* steg;
        bool läsbar;
    } fall[] = {
        {"written before the target was kept", "0003.flm\t../Barnfilmer/0032.flm\t.", true},
        {"a size that is no number", "0003.flm\t../Barnfilmer/0032.flm\t.\tsex\t00", false},
        {"a hash that is no hash", "0003.flm\t../Barnfilmer/0032.flm\t.\t6\tabc", false},
    };
    for (const Fall& fa : fall) {
        SCOPED_TRACE(fa.vad);
        const QByteArray text = QByteArray("Kinovalvet plan 1\r\nslag=flytt\r\nmål=../Barnfilmer\r\nersätt=1\r\nsteg=")
                                + fa.steg + "\r\n";
        // The text goes into both folders because a plan missing from one of them would be dropped
        // as incomplete before its fields could be tested.
        for (const char* lista : {"Standard", "Barnfilmer"})
            skriv_fil(QStringLiteral("p/Filmer/%1/plan-1.kvplan").arg(lista), text);
        const Fynd g = hitta(standard);
        ASSERT_EQ(g.planer.size(), fa.läsbar ? 1 : 0);
        // A step without size and hash is accepted, and -1 marks that nothing was noted about its
        // target.
        if (fa.läsbar)
            EXPECT_EQ(g.planer[0].steg[0].målstorlek, -1);
        else
            EXPECT_TRUE(g.fel.value(0).contains("[13] - ogiltig uppgift om målet")) << g.fel.value(0).toStdString();
        // An unreadable plan is left on disk by hitta, so the test clears it away.
        for (const QString& m : {standard, barn})
            QFile::remove(m + "plan-1.kvplan");
    }
}

TEST_F(Flyttplan, AStepWhoseTargetIsNoLongerWhatThePlanFoundIsLeftOutAndNamed)
{
    // The target is compared with what the plan noted. A target that already equals the source
    // counts too: "tre" there means the copying was done and only the deletion remained, while
    // "ny" is someone else's volume and must not be overwritten.
    QDir().mkpath(barn);
    struct Fall {
        const char* vad;
        const char* före;  // the target when the plan was written (nullptr: none)
        const char* efter;  // ... and when it is finished
        bool flyttas;
    } fall[] = {
        {"no target then or now", nullptr, nullptr, true},
        {"a volume came where there was none", nullptr, "ny", false},
        {"the copy already stands", nullptr, "tre", true},
        {"the target to replace is unchanged", "gammal", "gammal", true},
        {"the target to replace was changed", "gammal", "annan", false},
        {"the target to replace is gone", "gammal", nullptr, false},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.vad);
        QFile::remove(barn + "0032.flm");
        skriv_fil("p/Filmer/Standard/0003.flm", "tre");
        if (f.före)
            skriv_fil("p/Filmer/Barnfilmer/0032.flm", f.före);
        // Replacing is allowed only where there was a target when the plan was made, and plan()
        // notes that target's size and hash.
        Plan p = plan(f.före != nullptr);
        skriv(p);
        // Swaps the target once the plan is written, as if it had changed between the interruption
        // and the finishing.
        QFile::remove(barn + "0032.flm");
        if (f.efter)
            skriv_fil("p/Filmer/Barnfilmer/0032.flm", f.efter);

        const Mappslutförande s = slutför_i(standard);
        // The plan counts as dealt with even when its only step is left out; the message tells the
        // two apart.
        ASSERT_EQ(s.slutförda.size(), 1);
        const QString text = s.meddelande().text;
        if (f.flyttas) {
            EXPECT_EQ(läs_fil("p/Filmer/Barnfilmer/0032.flm"), "tre");
            EXPECT_FALSE(QFile::exists(standard + "0003.flm"));
            EXPECT_EQ(text, "En avbruten flytt av volymer till filmlistan ''Barnfilmer'' har slutförts. Dessa volymer "
                            "ligger nu i den filmlistan:\n0032.flm");
        } else {
            EXPECT_EQ(läs_fil("p/Filmer/Standard/0003.flm"), "tre");
            // A null efter makes an empty QByteArray, so an absent target compares equal to it.
            EXPECT_EQ(QFile::exists(barn + "0032.flm") ? läs_fil("p/Filmer/Barnfilmer/0032.flm") : QByteArray(),
                      QByteArray(f.efter));
            EXPECT_EQ(text, "En avbruten flytt av volymer till filmlistan ''Barnfilmer'' har inte slutförts.\n\n"
                            "Följande volymer flyttades inte, eftersom filen i målet har ändrats sedan flytten "
                            "påbörjades:\n"
                                + barn
                                + "0032.flm: målet är inte längre det som fanns när flytten påbörjades; volymen "
                                  "ligger kvar i "
                                + standard);
        }
        // Done or left out, the plan is gone.
        for (const QString& m : {standard, barn})
            EXPECT_EQ(planer_i(m), QStringList());
    }
}

TEST_F(Flyttplan, TheFinishingDeletesTheSourceThroughTheDesktop)
{
    QDir().mkpath(barn);
    skriv_fil("p/Filmer/Standard/0003.flm", "tre");
    // The raw pointer is kept only to fill in låsta; ownership passes to app() two lines down.
    auto* skrivbord = new LåstSkrivbord;
    skrivbord->låsta = {"0003.flm"};
    app().sätt_skrivbord(std::unique_ptr<Skrivbord>(skrivbord));
    Plan p = plan();
    skriv(p);
    const Mappslutförande s = slutför_i(standard);
    ASSERT_EQ(s.slutförda.size(), 1);
    // The refused deletion is reported under the source's path, since the copying itself went
    // through.
    EXPECT_EQ(s.slutförda[0].fel, QStringList{standard + "0003.flm: [70] - Åtkomst nekad"});
    EXPECT_TRUE(s.slutförda[0].kvar);
    EXPECT_EQ(läs_fil("p/Filmer/Standard/0003.flm"), "tre");
    EXPECT_EQ(läs_fil("p/Filmer/Barnfilmer/0032.flm"), "tre");
    // The volume now stands in both lists and the plan remains, so a later finishing can try the
    // deletion again; the finished copy does not stop it, as the case "the copy already stands"
    // shows.
    EXPECT_EQ(planer_i(standard), QStringList{p.namn});
}
