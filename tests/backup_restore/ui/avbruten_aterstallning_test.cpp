// A restore of a backup file stopped after each volume it wrote, as if the
// program had been killed there: the next load of the film list says so and
// offers to run it again; Yes restores every volume from the same file.
#include "backup_restore/sakerhetskopiefil.h"
#include "backup_restore/ui/koppla.h"
#include "core/arbetsplan.h"
#include "core/installningar.h"
#include "core/volymvandring.h"
#include "filmlistmiljo.h"
#include "planstopp.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <map>

using namespace säkerhetskopiering;

using planstopp::stoppa_efter;

namespace {

QByteArray bytes(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
}

} // namespace

class AvbrutenÅterställning : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
        backup_restore::koppla();
        // The backup file of volumes 1 to 5, and what a whole restore of it
        // writes, from a list of its own.
        backupmapp = m_programmapp + QStringLiteral("Backup/");
        QDir().mkpath(backupmapp);
        const QString källa = filmlista(QStringLiteral("Källa"));
        for (int nr = 1; nr <= 5; ++nr)
            skriv_titlar(nr, {QStringLiteral("Säkerhetskopierad %1").arg(nr)});
        ASSERT_TRUE(Sammanställning({{QStringLiteral("Källa")}, backupmapp, {}}).kör().listor.value(0).skriven);
        fil = backupmapp + QStringLiteral("Källa.flm");
        const QString referens = filmlista(QStringLiteral("Referens"));
        Återställning::kör(fil, referens);
        for (int nr = 1; nr <= 5; ++nr)
            återställd[nr] = bytes(referens + volymfilnamn(nr));
        filmlista(QStringLiteral("Standard"));
    }
    void TearDown() override
    {
        arbetsplan::sätt_stopp({});
        Filmlistmiljo::TearDown();
    }

    // Standard as it was before each restore: volumes 4 to 9 of its own.
    void återställ_standard()
    {
        for (const QString& f : QDir(mapp).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(mapp + f);
        for (int nr = 4; nr <= 9; ++nr) {
            skriv_titlar(nr, {QStringLiteral("Egen %1").arg(nr)});
            egen[nr] = bytes(mapp + volymfilnamn(nr));
        }
    }
    void ladda()
    {
        svar().visade.clear();
        Module1::ladda_om_från_mappen();
    }
    QStringList rader() const
    {
        QStringList ut;
        const auto& modell = *filmlistvy().modell;
        for (int r = 0; r < modell.radantal(); ++r)
            ut << modell.rad(r).kolumntext(0);
        ut.removeDuplicates();
        return ut;
    }
    QStringList planer() const { return QDir(mapp).entryList({"*" + arbetsplan::k_ändelse}, QDir::Files); }
    QString fråga() const
    {
        return "Återställningen från säkerhetskopian ''" + QDir::toNativeSeparators(fil)
               + "'' till filmlistan ''Standard'' avbröts innan den var klar. Filmlistan kan därför innehålla både "
                 "gamla och återställda volymer.\n\nVill du köra återställningen igen?";
    }

    QString backupmapp, fil;
    std::map<int, QByteArray> återställd, egen;
};

TEST_F(AvbrutenÅterställning, StoppedAfterAnyVolumeTheNextLoadOffersItAgainAndYesRestoresEveryVolume)
{
    int k = 0;
    for (bool stoppad = true; stoppad; ++k) {
        SCOPED_TRACE(testing::Message() << "stoppad efter steg " << k);
        återställ_standard();
        stoppad = stoppa_efter(k, [&] { Återställning::kör(fil, mapp); });
        svar().svara(ui::Svar::Ja);
        ladda();
        for (int nr = 1; nr <= 9; ++nr)
            EXPECT_EQ(bytes(mapp + volymfilnamn(nr)), nr <= 5 ? återställd[nr] : egen[nr]) << nr;
        EXPECT_EQ(QDir(mapp).entryList({"*.flm"}, QDir::Files).size(), 9);
        EXPECT_EQ(QDir(mapp).entryList({"*" + arbetsplan::k_ändelse}, QDir::Files), QStringList());
        EXPECT_EQ(rader(), QStringList({"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009"}));
        if (stoppad) {
            ASSERT_EQ(svar().visade.size(), 2);
            EXPECT_EQ(svar().visade[0].text, fråga());
            EXPECT_EQ(svar().visade[0].knappar, ui::Knappar::JaNej);
            EXPECT_EQ(svar().visade[1].text,
                      "Klar med återställning av filer till ''Standard''.\n5 volymer återställdes från fil.");
        } else {
            EXPECT_TRUE(svar().visade.isEmpty());
            svar().svar.clear();
        }
    }
    // The plan, then each of the five volumes.
    EXPECT_EQ(k - 1, 1 + 5);
}

TEST_F(AvbrutenÅterställning, NoLeavesTheListAsItIsAndIsNotAskedAgain)
{
    // One thread: killed after its second step, the restore has written the
    // first volume alone (on several, the volumes ahead may be written too).
    Vandringstrådar en(1);
    återställ_standard();
    ASSERT_TRUE(stoppa_efter(2, [&] { Återställning::kör(fil, mapp); }));
    const auto före = QDir(mapp).entryList({"*.flm"}, QDir::Files);
    EXPECT_EQ(före.size(), 6 + 2);  // 0001 and 0002 written
    svar().svara(ui::Svar::Nej);
    ladda();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().sista_text(), fråga());
    EXPECT_EQ(QDir(mapp).entryList({"*.flm"}, QDir::Files), före);
    EXPECT_EQ(bytes(mapp + "0005.flm"), egen[5]);
    ladda();
    EXPECT_TRUE(svar().visade.isEmpty());
}

// Yes removes nothing by itself: the stopped restore's plan goes only once
// the run again has written its own, so a run killed or failing before that
// (while it reads and checks the backup file) is offered again.
TEST_F(AvbrutenÅterställning, YesRemovesTheStoppedPlanOnlyOnceTheRunAgainHasItsOwn)
{
    Vandringstrådar en(1);
    återställ_standard();
    ASSERT_TRUE(stoppa_efter(2, [&] { Återställning::kör(fil, mapp); }));
    auto planer = [&] { return QDir(mapp).entryList({"*" + arbetsplan::k_ändelse}, QDir::Files); };
    const QStringList stoppad = planer();
    ASSERT_EQ(stoppad.size(), 1);

    // Killed at the load's first stop: Yes answered, the run again not begun.
    svar().svara(ui::Svar::Ja);
    ASSERT_TRUE(stoppa_efter(0, [&] { ladda(); }));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(planer(), stoppad);

    // The run again fails before its plan: the backup file is away for now.
    ASSERT_TRUE(QFile::rename(fil, fil + ".borta"));
    svar().svara(ui::Svar::Ja);
    ladda();
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text, fråga());
    EXPECT_EQ(svar().visade[1].titel, "Felmeddelande");
    EXPECT_EQ(planer(), stoppad);
    ASSERT_TRUE(QFile::rename(fil + ".borta", fil));

    svar().svara(ui::Svar::Ja);
    ladda();
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text, fråga());
    EXPECT_EQ(svar().visade[1].text,
              "Klar med återställning av filer till ''Standard''.\n5 volymer återställdes från fil.");
    for (int nr = 1; nr <= 9; ++nr)
        EXPECT_EQ(bytes(mapp + volymfilnamn(nr)), nr <= 5 ? återställd[nr] : egen[nr]) << nr;
    EXPECT_EQ(planer(), QStringList());
}

// Killed once the run again has written its plan: before it has removed the
// stopped restore's plan (two plans of one backup file lie there) or after
// (the run's alone). Either way the next load asks once and restores once.
TEST_F(AvbrutenÅterställning, TheRunAgainTakesOverTheStoppedPlanOnceItsOwnIsWritten)
{
    Vandringstrådar en(1);
    struct Fall {
        int stopp;  // the load's own stop is the first, then the run's
        qsizetype planer;
    };
    for (const Fall f : {Fall{1, 2}, Fall{2, 1}}) {
        SCOPED_TRACE(testing::Message() << "laddningen stoppad efter steg " << f.stopp);
        återställ_standard();
        ASSERT_TRUE(stoppa_efter(2, [&] { Återställning::kör(fil, mapp); }));
        const QStringList stoppad = planer();
        ASSERT_EQ(stoppad.size(), 1);
        svar().svara(ui::Svar::Ja);
        ASSERT_TRUE(stoppa_efter(f.stopp, [&] { ladda(); }));
        const QStringList kvar = planer();
        ASSERT_EQ(kvar.size(), f.planer);
        EXPECT_EQ(kvar.contains(stoppad.first()), f.planer == 2);

        // Enough answers for the question twice: it must come once.
        svar().svara(ui::Svar::Ja);
        svar().svara(ui::Svar::Ja);
        ladda();
        svar().svar.clear();
        ASSERT_EQ(svar().visade.size(), 2);
        EXPECT_EQ(svar().visade[0].text, fråga());
        EXPECT_EQ(svar().visade[1].text,
                  "Klar med återställning av filer till ''Standard''.\n5 volymer återställdes från fil.");
        for (int nr = 1; nr <= 9; ++nr)
            EXPECT_EQ(bytes(mapp + volymfilnamn(nr)), nr <= 5 ? återställd[nr] : egen[nr]) << nr;
        EXPECT_EQ(planer(), QStringList());
    }
}

// Two restores from different backup files were stopped; the second's plan is
// gone by the time the first has been run again (whoever removed it): it is
// not asked about.
TEST_F(AvbrutenÅterställning, APlanGoneBeforeItsQuestionIsNotAskedAbout)
{
    Vandringstrådar en(1);
    filmlista(QStringLiteral("Annan"));
    skriv_titlar(11, {QStringLiteral("Annan 11")});
    ASSERT_TRUE(Sammanställning({{QStringLiteral("Annan")}, backupmapp, {}}).kör().listor.value(0).skriven);
    const QString annan = backupmapp + QStringLiteral("Annan.flm");
    filmlista(QStringLiteral("Standard"));
    återställ_standard();
    ASSERT_TRUE(stoppa_efter(2, [&] { Återställning::kör(fil, mapp); }));
    ASSERT_TRUE(stoppa_efter(0, [&] { Återställning::kör(annan, mapp); }));
    ASSERT_EQ(planer().size(), 2);

    // Once the first question is answered, the other restore's plan goes.
    int stopp = 0;
    arbetsplan::sätt_stopp([&] {
        if (stopp++ > 0)
            return;
        for (const arbetsplan::Plan& p : arbetsplan::hitta(mapp).planer)
            if (!svar().sista_text().contains(QDir::toNativeSeparators(p.mål)))
                arbetsplan::ta_bort(p);
    });
    svar().svara(ui::Svar::Ja);
    svar().svara(ui::Svar::Ja);
    ladda();
    arbetsplan::sätt_stopp({});
    svar().svar.clear();
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].knappar, ui::Knappar::JaNej);
    EXPECT_TRUE(svar().visade[1].text.startsWith("Klar med återställning av filer till ''Standard''."))
        << svar().visade[1].text.toStdString();
    EXPECT_EQ(planer(), QStringList());
}

// The run again at load says what it could not write once, at its end, and
// hears a cancel between volumes (the progress window's "Avbryt" sets the
// program's cancel flag).
TEST_F(AvbrutenÅterställning, TheRunAgainSaysItsFailuresOnceAndHearsACancel)
{
    återställ_standard();
    ASSERT_TRUE(stoppa_efter(0, [&] { Återställning::kör(fil, mapp); }));
    ASSERT_TRUE(QDir().mkpath(mapp + "0002.flm"));
    ASSERT_TRUE(QDir().mkpath(mapp + "0003.flm"));
    svar().svara(ui::Svar::Ja);
    ladda();
    ASSERT_EQ(svar().visade.size(), 2) << svar().texter_visade().join("\n---\n").toStdString();
    EXPECT_EQ(svar().visade[0].text, fråga());
    EXPECT_EQ(svar().visade[1].ikon, ui::Ikon::Utrop);
    EXPECT_EQ(svar().visade[1].text, "Klar med återställning av filer till ''Standard''.\n3 volymer återställdes "
                                     "från fil.\n\n2 volymer kunde inte skrivas:\n"
                                     "0002.flm: [75] - Det är en mapp\n"
                                     "0003.flm: [75] - Det är en mapp");
    EXPECT_EQ(planer(), QStringList());
    ASSERT_TRUE(QDir(mapp + "0002.flm").removeRecursively());
    ASSERT_TRUE(QDir(mapp + "0003.flm").removeRecursively());

    // Cancelled as the run begins: nothing written, and said so.
    återställ_standard();
    ASSERT_TRUE(stoppa_efter(0, [&] { Återställning::kör(fil, mapp); }));
    const std::chrono::milliseconds förr = händelseintervall();
    sätt_händelseintervall(std::chrono::milliseconds(0));
    QTimer::singleShot(0, [] { app().avbryt_begärt = true; });
    svar().svara(ui::Svar::Ja);
    ladda();
    sätt_händelseintervall(förr);
    ASSERT_EQ(svar().visade.size(), 2) << svar().texter_visade().join("\n---\n").toStdString();
    EXPECT_EQ(svar().visade[1].ikon, ui::Ikon::Information);
    EXPECT_EQ(svar().visade[1].text, "Klar med återställning av filer till ''Standard''.\n0 volymer återställdes "
                                     "från fil.\nÅterställningen avbröts innan alla 5 volymer var återställda.");
    for (int nr = 4; nr <= 9; ++nr)
        EXPECT_EQ(bytes(mapp + volymfilnamn(nr)), egen[nr]) << nr;
    EXPECT_FALSE(QFileInfo::exists(mapp + "0001.flm"));
}

TEST_F(AvbrutenÅterställning, IntoAListThatCannotBeWrittenTheFailureNamesTheList)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    återställ_standard();
    const QStringList före = QDir(mapp).entryList(QDir::Files | QDir::Hidden);
    QFile::setPermissions(mapp, QFileDevice::Permissions(0x5555));
    try {
        Återställning::kör(fil, mapp);
        ADD_FAILURE() << "restored";
    } catch (const Fel& f) {
        EXPECT_TRUE(f.beskrivning.startsWith("Filmlistan ''Standard'' kan inte skrivas till: ")) << f.beskrivning.toStdString();
    }
    QFile::setPermissions(mapp, QFileDevice::Permissions(0x7755));
    EXPECT_EQ(QDir(mapp).entryList(QDir::Files | QDir::Hidden), före);
}
