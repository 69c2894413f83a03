// The zip backup window: a wrong tool path, a failing tool reported when it
// ends, and a round trip that reloads nothing but writes the archive.
#include "backup_restore/ui/frmbackup_zip.h"
#include "backup_restore/ui/koppla.h"
#include "backup_restore/zipbackup.h"
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "qtutskrift.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFile>
#include <QKeyEvent>
#include <QCoreApplication>

namespace {
// Esc pressed in the window.
void tryck_esc(QWidget& w)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

} // namespace

class Zipfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        backup_restore::koppla();
    }
    template <class F> void kör(F f)
    {
        i_fönstret<frmbackup_zip>([] { app().kommandon().kör(kommando::visa_zip_säkerhetskopiering); }, f);
    }
    // Lets the run's events come until it has ended. The bound only keeps a
    // run that never ends from hanging the test program (the test then fails
    // on what it checks next).
    static void vänta(frmbackup_zip& f)
    {
        QElapsedTimer t;
        t.start();
        while (f.kör() && t.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
    }
};

TEST_F(Zipfonster, VerktygetsUtfallVisas)
{
    EXPECT_FALSE(app().kommandon().väntande().contains(QStringLiteral("visa_zip_säkerhetskopiering")));
    skriv_titlar(1, {"Ett"});
    kör([&](frmbackup_zip& f) {
        EXPECT_EQ(f.windowTitle(), "Säkerhetskopiera - ZIP");
        EXPECT_EQ(f.txtwzzip->text(), "/usr/bin/zip");
        EXPECT_EQ(f.lblpath->text(), m_programmapp + "Backup/");

        f.txtwzzip->setText("  ");
        f.cmdsammanställ->click();
        EXPECT_EQ(svar().sista_text(), "Fel sökväg till zip!");
        EXPECT_EQ(f.SSTab1->currentIndex(), 2);

        f.txtwzzip->setText("/bin/false");
        f.cmdsammanställ->click();
        EXPECT_TRUE(f.cmdavbryt->isVisibleTo(&f));
        vänta(f);
        EXPECT_TRUE(svar().sista_text().startsWith("Zipfilen kunde inte skapas.\n")) << svar().sista_text().toStdString();
        EXPECT_FALSE(QFileInfo::exists(f.lblpath->text() + "backup.zip"));

        f.txtwzzip->setText("/usr/bin/zip");
        f.cmdsammanställ->click();
        vänta(f);
        EXPECT_EQ(svar().sista_text(), "Zipfilen är skapad.\nSökväg: " + m_programmapp + "Backup/backup.zip");
        EXPECT_TRUE(f.lbltext->text().isEmpty());

        f.txtwzunzip->setText("/bin/false");
        f.cmdåterställ->click();
        EXPECT_TRUE(svar().sista_text().contains("/bin/false")) << svar().sista_text().toStdString();
        EXPECT_FALSE(f.chkåterställning);

        // A damaged archive: the first line says so in Swedish, the tool's
        // words follow; nothing is restored.
        f.txtwzunzip->setText("/usr/bin/unzip");
        skriv_fil("Backup/backup.zip", "inget arkiv");
        f.cmdåterställ->click();
        EXPECT_EQ(svar().sista_text().section(u'\n', 0, 0), "Arkivet är skadat och kunde inte läsas.");
        EXPECT_TRUE(svar().sista_text().startsWith("Arkivet är skadat och kunde inte läsas.\n\nProgrammet /usr/bin/unzip "
                                                   "avslutades med felkod 9.\n"))
            << svar().sista_text().toStdString();
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
        EXPECT_FALSE(f.chkåterställning);
        f.close();
    });
}

// A running tool keeps the window open: the close box does nothing and Esc
// stops the tool; once it has ended Esc closes the window. An archive an
// older version left in the program folder is found in the backup folder.
// The settings are a record whose texts cannot hold a double quote: a path
// holding one is refused rather than stored as another folder.
TEST_F(Zipfonster, SökvägSomInställningarnaInteKanHållaSparasInte)
{
    kör([&](frmbackup_zip& f) {
        f.txtpath->setText(sökväg("zip\"kopior/"));
        f.Command2->click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Sökvägen ''") + sökväg("zip\"kopior/")
                                           + QStringLiteral("'' kan inte sparas i inställningarna, som inte kan hålla "
                                                            "tecknet \".\nVälj en annan mapp."));
        EXPECT_FALSE(QFileInfo::exists(sökväg(zipbackup::k_inställningsfil)));
        f.txtpath->setText(sökväg("zipkopior/"));
        f.Command2->click();
    });
    EXPECT_EQ(zipbackup::läs_inställningar().mapp, sökväg("zipkopior/"));
}

TEST_F(Zipfonster, EttVerktygSomKörHållerFönstretÖppet)
{
    {
        QFile gammal(sökväg("backup.zip"));
        ASSERT_TRUE(gammal.open(QIODevice::WriteOnly));
        gammal.write("gammal");
    }
    const QString långsam = sökväg("långsam.sh");
    {
        QFile f(långsam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Never ends on its own: only the cancel ends the run.
        f.write("#!/bin/sh\nexec sleep 100000\n");
    }
    QFile::setPermissions(långsam, QFile::permissions(långsam) | QFileDevice::ExeOwner);
    kör([&](frmbackup_zip& f) {
        EXPECT_TRUE(QFileInfo::exists(m_programmapp + "Backup/backup.zip"));
        EXPECT_FALSE(QFileInfo::exists(sökväg("backup.zip")));
        f.show();
        f.txtwzzip->setText(långsam);
        f.cmdsammanställ->click();
        ASSERT_TRUE(f.kör());
        f.close();
        EXPECT_TRUE(f.isVisible());
        tryck_esc(f);
        vänta(f);
        EXPECT_FALSE(f.kör());
        EXPECT_TRUE(f.isVisible());
        tryck_esc(f);
        EXPECT_FALSE(f.isVisible());
    });
}
