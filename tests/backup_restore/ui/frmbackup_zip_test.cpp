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
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>

namespace {
// Every file under a folder with a hash of its bytes.
QMap<QString, QByteArray> hashar(const QString& mapp)
{
    QMap<QString, QByteArray> ut;
    QDirIterator it(mapp, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            ut[f.fileName()] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return ut;
}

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
    // An executable stand-in for a tool.
    QString verktyg(const QString& namn, const QByteArray& skript)
    {
        skriv_fil(namn, skript);
        QFile::setPermissions(sökväg(namn), QFileDevice::Permissions(0x7755));
        return sökväg(namn);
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

        // A damaged archive: said in Swedish, and why; nothing is restored.
        f.txtwzunzip->setText("/usr/bin/unzip");
        skriv_fil("Backup/backup.zip", "inget arkiv");
        f.cmdåterställ->click();
        EXPECT_EQ(svar().sista_text(), "Arkivet är skadat och kunde inte läsas.\n"
                                       "Filen är inget zip-arkiv, eller så är den avkortad.\n"
                                       "Ingenting har återställts.");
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

// A restore into film lists that cannot be written says so in Swedish and
// names the list, before anything is written; a tool that fails on its way
// is said by what its code means. What the tools print never shows.
TEST_F(Zipfonster, ÅterställningensFelSägsPåSvenska)
{
    skriv_titlar(1, {"Ett"});
    const QString mål = filmlista("Mål");
    for (int nr = 1; nr <= 6; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    const QString engelska = "echo 'error:  cannot delete old Filmer/Mål/0006.flm' >&2\n"
                             "echo '        Permission denied' >&2\n";
    const QString fullt = verktyg("unzip-fullt.sh", ("#!/bin/sh\n"
                                                     "case \"$1\" in -Z1|-Z|-tqq) exec /usr/bin/unzip \"$@\" ;; esac\n"
                                                     + engelska + "exit 50\n").toUtf8());
    kör([&](frmbackup_zip& f) {
        f.cmdsammanställ->click();
        vänta(f);
        ASSERT_EQ(svar().sista_text(), "Zipfilen är skapad.\nSökväg: " + m_programmapp + "Backup/backup.zip");
        const auto före = hashar(m_programmapp + "Filmer");
        auto återställ = [&] {
            svar().visade.clear();
            f.cmdåterställ->click();
            vänta(f);
        };

        // The list's folder is a plain file.
        QDir(mål).removeRecursively();
        skriv_fil("Filmer/Mål", "ingen mapp");
        återställ();
        ASSERT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(svar().sista_text(), "Zipfilen kan inte återställas.\n"
                                       "Filmlistan ''Mål'' kan inte skrivas till: Inte en mapp\n"
                                       "Ingenting har återställts.");
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
        EXPECT_FALSE(f.chkåterställning);
        EXPECT_EQ(läs_fil("Filmer/Mål"), QByteArray("ingen mapp"));
        QFile::remove(sökväg("Filmer/Mål"));

        // The tool meets a full disk, after the question on the files it replaces.
        f.txtwzunzip->setText(fullt);
        svar().svara(ui::Svar::Ja);
        återställ();
        ASSERT_EQ(svar().visade.size(), 2);
        EXPECT_EQ(svar().sista_text(), "Återställningen från zipfilen misslyckades. Filer kan redan ha skrivits.\n"
                                       "Disken är full.");
        f.txtwzunzip->setText("/usr/bin/unzip");

        // The list's folder read-only, where permissions decide.
        if (skrivskydd_gäller()) {
            QDir().mkpath(mål);
            f.chkåterställning = false;
            svar().svara(ui::Svar::Ja);
            återställ();
            ASSERT_EQ(svar().visade.size(), 2);
            EXPECT_TRUE(f.chkåterställning);
            ASSERT_EQ(hashar(m_programmapp + "Filmer"), före);
            QFile::setPermissions(mål, QFileDevice::Permissions(0x5555));
            f.chkåterställning = false;
            återställ();
            QFile::setPermissions(mål, QFileDevice::Permissions(0x7755));
            ASSERT_EQ(svar().visade.size(), 1);
            EXPECT_EQ(svar().sista_text(), "Zipfilen kan inte återställas.\n"
                                           "Filmlistan ''Mål'' kan inte skrivas till: Åtkomst nekad\n"
                                           "Ingenting har återställts.");
            EXPECT_FALSE(f.chkåterställning);
            EXPECT_EQ(hashar(m_programmapp + "Filmer"), före);
        }
        f.close();
    });
}

// The zip backup: a backup folder under a plain file or missing, and a zip
// tool that could not write its archive.
TEST_F(Zipfonster, SammanställningensFelSägsPåSvenska)
{
    skriv_titlar(1, {"Ett"});
    const QString skrivfel = verktyg("zip-skrivfel.sh", "#!/bin/sh\n"
                                                       "echo 'zip I/O error: No space left on device' >&2\n"
                                                       "echo 'zip error: Output file write failure' >&2\n"
                                                       "exit 14\n");
    skriv_fil("fil", "ingen mapp");
    kör([&](frmbackup_zip& f) {
        struct Fall {
            QString mapp;  // typed as the backup folder
            QString zip;
            QString text;
        };
        const Fall fall[] = {
            {m_programmapp + "fil/Backup/", "/usr/bin/zip",
             "Zipfilen kan inte skapas.\nMappen för säkerhetskopior kan inte skrivas till: Inte en mapp\n"
                 + m_programmapp + "fil/Backup/"},
            {m_programmapp + "saknas/", "/usr/bin/zip",
             "Zipfilen kan inte skapas.\nMappen för säkerhetskopior finns inte:\n" + m_programmapp + "saknas/"},
            {"", skrivfel, "Zipfilen kunde inte skapas.\nDen kunde inte skrivas färdigt i mappen för säkerhetskopior."},
        };
        for (const Fall& c : fall) {
            f.txtpath->setText(c.mapp);
            f.txtwzzip->setText(c.zip);
            f.cmdsammanställ->click();
            vänta(f);
            EXPECT_EQ(svar().sista_text(), c.text);
            EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
            EXPECT_FALSE(QFileInfo::exists(f.lblpath->text() + "backup.zip"));
        }
        f.close();
    });
}
