// Renumberings and moves stopped after each of their steps, as if the program
// had been killed there, then the film list loaded through the main list's
// load: every volume stands exactly once under its planned name, and the user
// is told what was finished.
#include "core/arbetsplan.h"
#include "core/filmlistdata.h"
#include "core/installningar.h"
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "planstopp.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "maintenance/specialverktyg.h"
#include "maintenance/ui/frmkopierakassett.h"
#include "maintenance/ui/frmspecial1.h"
#include "maintenance/ui/koppla.h"
#include "maintenance/volymoperationer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <map>

using planstopp::stoppa_efter;

namespace {

// A file that cannot be opened gives the marker text instead of empty bytes, so a missing volume
// does not compare equal to one that exists but is empty.
QByteArray bytes(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
}

void skriv_bytes(const QString& sökväg, const QByteArray& b)
{
    // The assertion leaves only this helper when opening fails. The calling test is marked as
    // failed but runs on.
    QFile f(sökväg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

// Fixture for all the stopped runs. Tests build lists on disk, stop or refuse an operation, call
// ladda() and then compare file bytes, list rows and recorded messages.
class Avbrutna : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
        maintenance::koppla();
    }
    void TearDown() override
    {
        // The stop is set through a free function and so outlives the fixture object. Clearing it
        // first keeps a stop left by one test from acting on the teardown or on the next test.
        arbetsplan::sätt_stopp({});
        Filmlistmiljo::TearDown();
    }

    // Every file of a folder with its bytes.
    static std::map<QString, QByteArray> filer(const QString& m)
    {
        // The map is sorted by file name, so two folders compare equal whatever order the
        // directory returns. Hidden files are included, which makes a leftover working file show
        // up as a difference. The folder path must end in a separator, since names are appended
        // directly.
        std::map<QString, QByteArray> ut;
        for (const QString& f : QDir(m).entryList(QDir::Files | QDir::Hidden))
            ut[f] = bytes(m + f);
        return ut;
    }
    static void töm(const QString& m)
    {
        for (const QString& f : QDir(m).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(m + f);
    }
    // Volume numbers from the first column, in list order. A volume can fill several rows, one for
    // each film, so repeats are dropped and the first occurrence keeps its place.
    QStringList rader() const
    {
        QStringList ut;
        const auto& modell = *filmlistvy().modell;
        for (int r = 0; r < modell.radantal(); ++r)
            ut << modell.rad(r).kolumntext(0);
        ut.removeDuplicates();
        return ut;
    }
    // Loads the current film list through the main list's load, with a fresh
    // record of the messages.
    void ladda()
    {
        // Cleared before the load, so that tests can count exactly the messages this load
        // produced.
        svar().visade.clear();
        Module1::ladda_om_från_mappen();
    }
    static QStringList planer_i(const QString& m) { return QDir(m).entryList({"*" + arbetsplan::k_ändelse}, QDir::Files); }

    // Standard with volumes 1 to 3, Barnfilmer with 5, Standard loaded.
    void standard_och_barnfilmer()
    {
        // filmlista() makes the list current and returns its folder, and skriv_titlar() writes
        // into the current list. Each list must therefore be selected before its volumes are
        // written, and Standard comes last so that it is the one loaded.
        barn = filmlista(QStringLiteral("Barnfilmer"));
        skriv_titlar(5, {"Barnfilm"});
        standard = filmlista(QStringLiteral("Standard"));
        for (int nr : {1, 2, 3})
            skriv_titlar(nr, {QStringLiteral("Volym %1").arg(nr)});
        // Reference copy of volume 3. Later checks compare against these bytes to show that the
        // volume was neither changed nor lost.
        tre = bytes(standard + "0003.flm");
        ladda();
    }
    // Moves 0003 to Barnfilmer as 0032 through the move window; `före_ok`
    // runs once the target is chosen, before OK.
    void flytta_tre(const std::function<void()>& före_ok)
    {
        const auto& modell = *filmlistvy().modell;
        // The row is found by its displayed number, so the helper does not depend on where the
        // volume stands in the list.
        for (int r = 0; r < modell.radantal(); ++r)
            if (modell.rad(r).kolumntext(0) == "0003")
                filmlistvy().välj_rad(r);
        svar().visade.clear();
        i_fönstret<QDialog>([&] { app().kommandon().kör(kommando::flytta_volym); }, [&](QDialog& d) {
            // The cast is unchecked: it holds only while this command opens the move window and no
            // other dialog.
            auto& f = static_cast<frmkopierakassett&>(d);
            // The method is picked by position but the list by its text. Reordering the entries of
            // the method box would make this helper test something else.
            f.combometod->setCurrentIndex(1);
            f.combofilmlista->setCurrentIndex(f.combofilmlista->findText("Barnfilmer"));
            f.combofilmlista_Click();
            f.txtkassettnr->setEditText("0032");
            // Runs after the window has been filled in from an intact target, so only the work
            // behind OK meets the locked or removed folder.
            före_ok();
            f.Command1->click();
        });
    }
    // The move refused for the folder of `lista`, nothing of it left for a
    // load; then a volume 0032 of its own made in Barnfilmer, and Standard
    // loaded: nothing moves.
    void misslyckad_flytt_görs_aldrig(const QString& lista, const std::function<void()>& lås,
                                       const std::function<void()>& lås_upp)
    {
        flytta_tre(lås);
        // Access is restored at once, so a plan left behind could really be carried out by the
        // later load. With the folder still locked, the final checks would prove little.
        lås_upp();
        ASSERT_EQ(svar().visade.size(), 1);
        const QString text = svar().sista_text();
        EXPECT_TRUE(text.startsWith("Ett fel uppstod under kopieringen:\nFilmlistan ''" + lista
                                    + "'' kan inte skrivas till: "))
            << text.toStdString();
        // The message must speak of the list by name, without exposing the plan file or the
        // target's path.
        EXPECT_FALSE(text.contains(arbetsplan::k_ändelse)) << text.toStdString();
        EXPECT_FALSE(text.contains(barn)) << text.toStdString();
        // A plan is kept in both folders. When the second copy cannot be written, the first must
        // be taken away too, or the next load would resume a move the user was told had failed.
        for (const QString& m : {standard, barn})
            EXPECT_EQ(planer_i(m), QStringList()) << m.toStdString();
        EXPECT_EQ(bytes(standard + "0003.flm"), tre);

        filmlista(QStringLiteral("Barnfilmer"));
        // Uses the very number the refused move aimed at, so a surviving plan would collide with
        // this volume and show up in its bytes, in volume 3 or as a message.
        skriv_titlar(32, {"Ny i Barnfilmer"});
        const QByteArray ny = bytes(barn + "0032.flm");
        filmlista(QStringLiteral("Standard"));
        ladda();
        EXPECT_EQ(bytes(barn + "0032.flm"), ny);
        EXPECT_EQ(bytes(standard + "0003.flm"), tre);
        EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
        EXPECT_EQ(rader(), QStringList({"0001", "0002", "0003"}));
    }

    QString standard, barn;
    QByteArray tre;
};

TEST_F(Avbrutna, ARenumberingStoppedAfterAnyStepIsFinishedByTheNextLoad)
{
    const QList<int> nummer = {1, 2, 3, 5, 6};
    // One renumbering to try: a label for failure output and the plan as pairs of old and new
    // number.
    struct Fall {
        const char* namn;
        QList<QPair<int, int>> plan;
    } fall[] = {
        {"lucka", specialverktyg::planera_lucka(nummer, 2).plan},
        {"ordning", specialverktyg::planera_organisering({6, 5, 3, 2, 1}, nummer, true, 1).plan},
        {"samma nummer", specialverktyg::planera_organisering({3, 1, 6, 2, 5}, nummer, false, {}).plan},
    };
    for (const Fall& f : fall) {
        int k = 0;
        // Each round stops one step later, beginning with step 0, where only the plan has been
        // written. The loop ends with the first round that runs to completion, which also covers
        // the undisturbed case.
        for (bool stoppad = true; stoppad; ++k) {
            SCOPED_TRACE(testing::Message() << f.namn << ", stoppad efter steg " << k);
            // The previous round left the volumes renumbered, so each round starts again from an
            // empty folder.
            töm(mapp);
            std::map<QString, QByteArray> väntat;
            for (int nr : nummer) {
                skriv_titlar(nr, {QStringLiteral("Volym %1").arg(nr)});
                väntat[volymfilnamn(nr)] = bytes(mapp + volymfilnamn(nr));
            }
            std::map<QString, QByteArray> efter = väntat;
            // All old names are erased before any new one is entered. With 2 to 3 and 3 to 4 in a
            // single loop, the second pair would erase the 0003 that the first had just entered.
            // Contents come from the untouched map, so chains and swaps come out right.
            for (const auto& [g, n] : f.plan)
                efter.erase(volymfilnamn(g));
            for (const auto& [g, n] : f.plan)
                efter[volymfilnamn(n)] = väntat[volymfilnamn(g)];

            stoppad = stoppa_efter(k, [&] { specialverktyg::Omdöpning(mapp, f.plan).kör(); });
            ladda();
            EXPECT_EQ(filer(mapp), efter);
            QStringList visade;
            // The map runs in name order and the first four characters are the number, so this
            // also demands that the reloaded list is sorted by volume number.
            for (const auto& [namn, b] : efter)
                visade << namn.left(4);
            EXPECT_EQ(rader(), visade);
            if (stoppad) {
                ASSERT_EQ(svar().visade.size(), 1);
                const QString text = svar().sista_text();
                EXPECT_TRUE(text.startsWith("En avbruten omnumrering av volymer har slutförts. Dessa volymer har nu "
                                            "sina nya nummer:\n"))
                    << text.toStdString();
                // The user is told of the whole plan, including pairs that had already been
                // renamed before the stop.
                for (const auto& [g, n] : f.plan)
                    EXPECT_TRUE(text.contains(volymnummer_text(g) + " --> " + volymnummer_text(n))) << g;
            } else {
                EXPECT_TRUE(svar().visade.isEmpty());
            }
        }
        // The plan itself, every rename of both passes and the second pass
        // recorded: each a place to stop.
        EXPECT_EQ(k - 1, 1 + 2 * f.plan.size() + 1) << f.namn;
    }
}

TEST_F(Avbrutna, AMoveStoppedAfterAnyStepIsFinishedByTheNextLoadOfEitherList)
{
    const QString källa = mapp;
    const QString mål = filmlista(QStringLiteral("Mål"));
    filmlista(QStringLiteral("Standard"));
    const QByteArray bild = "BM bild ett";
    // Into free numbers, and over a volume of the target that the user chose
    // to replace.
    for (const bool ersätt : {false, true}) {
        int k = 0;
        for (bool stoppad = true; stoppad; ++k) {
            SCOPED_TRACE(testing::Message() << (ersätt ? "ersätter, " : "") << "stoppad efter steg " << k);
            töm(källa);
            töm(mål);
            filmlista(QStringLiteral("Mål"));
            skriv_titlar(5, {"Kvar i målet"});
            if (ersätt)
                skriv_titlar(2, {"Ersätts"});
            filmlista(QStringLiteral("Standard"));
            volympost ett = testvolym({"Alien"});
            // Only volume 1 names the picture, which is why the move has a single picture to copy.
            ett.film[0].bildsökväg1 = QStringLiteral("bild1.bmp");
            skriv_volym(1, ett);
            skriv_bytes(källa + "bild1.bmp", bild);
            skriv_titlar(2, {"Brazil"});
            skriv_titlar(3, {"Stannar"});
            const QByteArray v1 = bytes(källa + "0001.flm"), v2 = bytes(källa + "0002.flm");
            const QByteArray v3 = bytes(källa + "0003.flm"), v5 = bytes(mål + "0005.flm");

            volymoperationer::Volymkopiering::Indata in;
            for (const char* fil : {"0001.flm", "0002.flm"})
                in.volymer.append({Volymplats{QStringLiteral("Standard"), källa, QString::fromLatin1(fil), {}}, {}});
            in.målmapp = mål;
            in.bilder = true;
            in.flytta = true;
            if (ersätt)
                in.befintlig = volymoperationer::Volymkopiering::Befintlig::Ersätt;
            stoppad = stoppa_efter(k, [&] { volymoperationer::Volymkopiering(in).kör(); });

            // Every other stop the target is loaded, otherwise the source.
            filmlista(k % 2 ? QStringLiteral("Mål") : QStringLiteral("Standard"));
            ladda();
            filmlista(QStringLiteral("Standard"));

            const auto i_källan = filer(källa);
            EXPECT_EQ(i_källan.count("0001.flm") + i_källan.count("0002.flm"), 0u);
            EXPECT_EQ(bytes(källa + "0003.flm"), v3);
            const auto i_målet = filer(mål);
            EXPECT_EQ(bytes(mål + "0001.flm"), v1);
            // In the replacing rounds this also shows that the target's own volume 2 gave way to
            // the moved one.
            EXPECT_EQ(bytes(mål + "0002.flm"), v2);
            EXPECT_EQ(bytes(mål + "0005.flm"), v5);
            EXPECT_EQ(bytes(mål + "bild1.bmp"), bild);
            for (const auto* i : {&i_källan, &i_målet})
                for (const auto& [namn, b] : *i)
                    EXPECT_FALSE(namn.endsWith(arbetsplan::k_ändelse)) << namn.toStdString();
            if (stoppad) {
                ASSERT_EQ(svar().visade.size(), 1);
                EXPECT_EQ(svar().sista_text(),
                          "En avbruten flytt av volymer till filmlistan ''Mål'' har slutförts. Dessa volymer ligger nu "
                          "i den filmlistan:\n0001.flm\n0002.flm");
            } else {
                EXPECT_TRUE(svar().visade.isEmpty());
            }
        }
        // The plan, two volumes copied, one picture copied, two sources
        // deleted. The source's picture goes only after the plan is removed,
        // once nothing left in the source names it: a stop there leaves a
        // copy behind, never a volume without its picture.
        EXPECT_EQ(k - 1, 1 + 2 + 1 + 2);
    }
}

TEST_F(Avbrutna, TheGapToolFinishesAStoppedRenumberingBeforeItPlans)
{
    for (int nr : {1, 2, 3})
        skriv_titlar(nr, {QStringLiteral("Volym %1").arg(nr)});
    const QByteArray tre = bytes(mapp + "0003.flm");
    filmlistvy().välj_listläge(2);
    // Stopped with 0003 under its temporary name, after the main list was
    // loaded: the gap at 4 would be refused as a free number.
    ASSERT_TRUE(stoppa_efter(1, [&] { specialverktyg::Omdöpning(mapp, {{3, 4}}).kör(); }));
    ASSERT_TRUE(QFile::exists(mapp + "0004.tmp"));
    svar().visade.clear();
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::Lucka);
    f.txtskapalucka->setText(QStringLiteral("4"));
    f.cmdskapa_nummerlucka->click();
    // Two messages in this order: first the old renumbering is finished, 3 to 4, then the gap at 4
    // is made by moving that volume on to 5. The bytes of the original volume 3 therefore end up
    // in 0005.flm.
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text,
              "En avbruten omnumrering av volymer har slutförts. Dessa volymer har nu sina nya nummer:\n0003 --> 0004");
    EXPECT_EQ(svar().visade[1].text,
              "Klar. Nummer 4 är nu ledigt. Du måste uppdatera innehållet i filmlistan för att se de nya volymnumren!");
    EXPECT_EQ(bytes(mapp + "0005.flm"), tre);
    EXPECT_FALSE(QFile::exists(mapp + "0004.flm"));
    EXPECT_EQ(QDir(mapp).entryList({"*.tmp", "*.kvplan"}, QDir::Files), QStringList());
}

TEST_F(Avbrutna, AMoveIntoAReadOnlyListIsRefusedAndNeverCarriedOutLater)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    standard_och_barnfilmer();
    // 0x5555 leaves read and execute rights for everyone, so the folder can be listed but no file
    // created in it. 0x7755 gives the owner write access back.
    misslyckad_flytt_görs_aldrig(
        "Barnfilmer", [&] { QFile::setPermissions(barn, QFileDevice::Permissions(0x5555)); },
        [&] { QFile::setPermissions(barn, QFileDevice::Permissions(0x7755)); });
}

TEST_F(Avbrutna, AMoveOutOfAReadOnlyListNamesThatListNotTheTarget)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    standard_och_barnfilmer();
    misslyckad_flytt_görs_aldrig(
        "Standard", [&] { QFile::setPermissions(standard, QFileDevice::Permissions(0x5555)); },
        [&] { QFile::setPermissions(standard, QFileDevice::Permissions(0x7755)); });
}

// The same without permissions: the target list's folder is gone when OK is
// pressed, after the plan's copy in Standard was written.
TEST_F(Avbrutna, AMoveIntoAListThatIsGoneIsRefusedAndNeverCarriedOutLater)
{
    standard_och_barnfilmer();
    // The folder is recreated empty afterwards, so that the helper can place its new volume there.
    misslyckad_flytt_görs_aldrig(
        "Barnfilmer", [&] { ASSERT_TRUE(QDir(barn).removeRecursively()); },
        [&] { QDir().mkpath(barn); });
}

TEST_F(Avbrutna, ARenumberingWhosePlanCannotBeWrittenNamesTheListAndRenamesNothing)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    for (int nr : {1, 2, 3})
        skriv_titlar(nr, {QStringLiteral("Volym %1").arg(nr)});
    const auto före = filer(mapp);
    QFile::setPermissions(mapp, QFileDevice::Permissions(0x5555));
    const specialverktyg::Omdöpning::Resultat r = specialverktyg::Omdöpning(mapp, {{3, 4}}).kör();
    // Write access is restored before the first assertion, since a failing one would leave the
    // test with the folder still locked.
    QFile::setPermissions(mapp, QFileDevice::Permissions(0x7755));
    // Must be fatal, because the next line reads the first element.
    ASSERT_EQ(r.fel.size(), 1);
    EXPECT_TRUE(r.fel[0].startsWith("Filmlistan ''Standard'' kan inte skrivas till: ")) << r.fel[0].toStdString();
    EXPECT_EQ(filer(mapp), före);
}

TEST_F(Avbrutna, AStoppedMoveNeverReplacesAVolumeThatCameAfterItsPlan)
{
    standard_och_barnfilmer();
    volymoperationer::Volymkopiering::Indata in;
    in.volymer.append({Volymplats{QStringLiteral("Standard"), standard, QStringLiteral("0003.flm"), {}},
                       QStringLiteral("0032.flm")});
    in.målmapp = barn;
    in.flytta = true;
    // As the window moves one volume: a volume of the target number may be
    // replaced (the user was asked); there is none yet.
    in.befintlig = volymoperationer::Volymkopiering::Befintlig::Ersätt;
    // Stopped right after the plan was written: no volume has been copied, and the plan records
    // that the target had no 0032.flm.
    ASSERT_TRUE(stoppa_efter(0, [&] { volymoperationer::Volymkopiering(in).kör(); }));
    filmlista(QStringLiteral("Barnfilmer"));
    skriv_titlar(32, {"Ny i Barnfilmer"});
    const QByteArray ny = bytes(barn + "0032.flm");
    filmlista(QStringLiteral("Standard"));
    ladda();
    // Permission to replace covers what stood in the target when the move began. The volume that
    // arrived later is kept, and the moved one stays in its source.
    EXPECT_EQ(bytes(barn + "0032.flm"), ny);
    EXPECT_EQ(bytes(standard + "0003.flm"), tre);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().sista_text(),
              "En avbruten flytt av volymer till filmlistan ''Barnfilmer'' har inte slutförts.\n\nFöljande volymer "
              "flyttades inte, eftersom filen i målet har ändrats sedan flytten påbörjades:\n"
                  + barn + "0032.flm: målet är inte längre det som fanns när flytten påbörjades; volymen ligger kvar i "
                  + QDir::toNativeSeparators(standard));
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    // The plan is removed although the move was not completed, so later loads do not try it or
    // report it again.
    for (const QString& m : {standard, barn})
        EXPECT_EQ(planer_i(m), QStringList()) << m.toStdString();
    EXPECT_EQ(rader(), QStringList({"0001", "0002", "0003"}));
}
