#include "bevakning.h"
#include "core/backup.h"
#include "core/volympost.h"
#include "testmiljo.h"
#include "core/installningar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

void sätt_tid(const QString& fil, const QDateTime& tid)
{
    QFile f(fil);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(tid, QFileDevice::FileModificationTime));
}

QByteArray innehåll(const QString& fil)
{
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class Backup : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        m_backup = m_tmp.path() + QStringLiteral("/backup/");
        QDir().mkpath(m_backup);
        inställningar().sätt_autobackup(1);
        inställningar().sätt_backupmapp(m_backup);
    }
    QString m_backup;
    const QDateTime m_tid = QDateTime::fromSecsSinceEpoch(1700000000);
};

TEST_F(Backup, AvstängdEllerSaknadMappSkaparIngenting)
{
    skriv_fil("Filmer/Standard/0001.flm", "x");
    inställningar().sätt_autobackup(0);
    Module1::kopiera_till_backup(sökväg("Filmer/Standard/0001.flm"));
    inställningar().sätt_autobackup(1);
    inställningar().sätt_backupmapp(m_tmp.path() + QStringLiteral("/finns_inte/"));
    Module1::kopiera_till_backup(sökväg("Filmer/Standard/0001.flm"));
    inställningar().sätt_backupmapp(QString());
    Module1::kopiera_till_backup(sökväg("Filmer/Standard/0001.flm"));
    EXPECT_TRUE(QDir(m_backup).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_tmp.path() + QStringLiteral("/finns_inte")));
}

TEST_F(Backup, SpeglarPåSammaRelativaSökvägOchBehållerTiden)
{
    skriv_fil("Filmer/Standard/0001.flm", "första");
    sätt_tid(sökväg("Filmer/Standard/0001.flm"), m_tid);
    Module1::kopiera_till_backup(sökväg("Filmer/Standard/0001.flm"));
    const QString spegel = m_backup + QStringLiteral("Filmer/Standard/0001.flm");
    ASSERT_TRUE(QFileInfo(spegel).isFile());
    EXPECT_EQ(innehåll(spegel), QByteArray("första"));
    EXPECT_EQ(QFileInfo(spegel).lastModified().toSecsSinceEpoch(), m_tid.toSecsSinceEpoch());

    // A file of the program folder itself lies directly in the backup folder.
    skriv_fil("setup.ini", "s");
    Module1::kopiera_till_backup(sökväg("setup.ini"));
    EXPECT_EQ(innehåll(m_backup + QStringLiteral("setup.ini")), QByteArray("s"));
    EXPECT_EQ(QDir(m_backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(Backup, SammaTidKopierasInteAnnanTidKopieras)
{
    const QString fil = sökväg("Filmer/Standard/0001.flm");
    const QString spegel = m_backup + QStringLiteral("Filmer/Standard/0001.flm");
    skriv_fil("Filmer/Standard/0001.flm", "ny");
    sätt_tid(fil, m_tid);
    QDir().mkpath(m_backup + QStringLiteral("Filmer/Standard"));
    QFile s(spegel);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("gammal");
    s.close();

    // Same time to the second: the mirror counts as up to date.
    sätt_tid(spegel, m_tid.addMSecs(400));
    Module1::kopiera_till_backup(fil);
    EXPECT_EQ(innehåll(spegel), QByteArray("gammal"));

    // A mirror newer than the file is replaced as well as an older one.
    sätt_tid(spegel, m_tid.addSecs(60));
    Module1::kopiera_till_backup(fil);
    EXPECT_EQ(innehåll(spegel), QByteArray("ny"));
    EXPECT_EQ(QFileInfo(spegel).lastModified().toSecsSinceEpoch(), m_tid.toSecsSinceEpoch());
    EXPECT_FALSE(QFileInfo::exists(spegel + QStringLiteral(".kvtmp")));
}

TEST_F(Backup, FilerUtanförProgrammappenSpeglasInte)
{
    QDir().mkpath(m_tmp.path() + QStringLiteral("/export"));
    QFile f(m_tmp.path() + QStringLiteral("/export/lista.html"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Module1::kopiera_till_backup(f.fileName());
    // A path that only seems to lie inside the program folder.
    Module1::kopiera_till_backup(sökväg("../export/lista.html"));
    // A folder name that begins like the program folder's.
    QDir().mkpath(m_tmp.path() + QStringLiteral("/prog2"));
    QFile g(m_tmp.path() + QStringLiteral("/prog2/x.ini"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();
    Module1::kopiera_till_backup(g.fileName());
    EXPECT_TRUE(QDir(m_backup).isEmpty());
}

TEST_F(Backup, VolymfilensSkrivningSpeglas)
{
    QDir().mkpath(sökväg("Filmer/Standard"));
    Module1::töm_volympost();
    ASSERT_TRUE(Module3::spara_volymfil(sökväg("Filmer/Standard/0003.flm"), 3));
    EXPECT_EQ(innehåll(m_backup + QStringLiteral("Filmer/Standard/0003.flm")), läs_fil("Filmer/Standard/0003.flm"));
}

TEST_F(Backup, BilderUrEnAnnanMapp)
{
    inställningar().sätt_autobackup_bilder(1);
    const QString bilder = m_tmp.path() + QStringLiteral("/Bilder/Action");
    QDir().mkpath(bilder);
    QFile b(bilder + QStringLiteral("/x.jpg"));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("jpg");
    b.close();
    sätt_tid(b.fileName(), m_tid);

    QString mapp = bilder + u'/';
    Module1::kopiera_bild_till_backup(QStringLiteral("x.jpg"), mapp);
    const QString spegel = m_backup + QStringLiteral("-Bildmappar-/Action/x.jpg");
    EXPECT_EQ(innehåll(spegel), QByteArray("jpg"));
    EXPECT_EQ(QFileInfo(spegel).lastModified().toSecsSinceEpoch(), m_tid.toSecsSinceEpoch());

    // A folder without its trailing slash is completed in the caller's variable.
    QFile::remove(spegel);
    mapp = bilder;
    Module1::kopiera_bild_till_backup(QStringLiteral("x.jpg"), mapp);
    EXPECT_EQ(mapp, bilder + u'/');
    EXPECT_TRUE(QFileInfo(spegel).isFile());
}

TEST_F(Backup, BilderSomInteKopieras)
{
    const QString bilder = m_tmp.path() + QStringLiteral("/Bilder/Action/");
    QDir().mkpath(bilder);
    QFile b(bilder + QStringLiteral("x.jpg"));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.close();
    QString mapp = bilder;
    // Pictures not included.
    Module1::kopiera_bild_till_backup(QStringLiteral("x.jpg"), mapp);
    inställningar().sätt_autobackup_bilder(1);
    // A missing picture, and names that lead out of the picture folder.
    for (const char* namn : {"saknas.jpg", "../x.jpg", ".."})
        Module1::kopiera_bild_till_backup(QString::fromUtf8(namn), mapp);
    // A picture folder at the file-system root has no name to mirror under.
    QString rot = QStringLiteral("/");
    Module1::kopiera_bild_till_backup(QStringLiteral("x.jpg"), rot);
    EXPECT_TRUE(QDir(m_backup).isEmpty());
}

// The change counter as the editor and the reminder at exit both read it: the
// number the file holds, within the 16 bits the counter has.
TEST_F(Backup, ÄndringsräknarenLäsesSomFilenHållerDen)
{
    const QString mapp = sökväg("Filmer/A/");
    const struct { QByteArray bytes; int väntat; } fall[] = {
        {"12\r\n", 12},
        {" 9 \r\n", 9},
        {"\t7\t\n", 7},
        {"15", 15},
        {"+7\r\n", 7},
        {"\xEF\xBB\xBF" "11\r\n", 11},  // a UTF-8 byte-order mark
        {"32767\r\n", 32767},
        {"32768\r\n", 32767},
        {"40000\r\n", 32767},
        {"99999999999999999999999\r\n", 32767},
        {"-5\r\n", -5},
        {"-40000\r\n", -32768},
        {"0\r\n", 0},
        {"12\r\n40\r\n", 12},  // only the first line counts
        {"", 0},
        {"\r\n12\r\n", 0},
        {"x\r\n", 0},
        {"12.5\r\n", 0},
        {"1 2\r\n", 0},
        {"12abc\r\n", 0},
        {"0x10\r\n", 0},
        {"-\r\n", 0},
        {"+\r\n", 0},
        {"\xD9\xA1\xD9\xA2\r\n", 0},  // digits of another script
    };
    EXPECT_EQ(backup::läs_ändringsräknare(mapp), 0);  // no folder, no file
    for (const auto& f : fall) {
        skriv_fil("Filmer/A/backup_info.ini", f.bytes);
        EXPECT_EQ(backup::läs_ändringsräknare(mapp), f.väntat) << f.bytes.toPercentEncoding().constData();
    }
    // A folder in the file's place is no readable file.
    QFile::remove(mapp + "backup_info.ini");
    QDir().mkpath(mapp + "backup_info.ini");
    EXPECT_EQ(backup::läs_ändringsräknare(mapp), 0);
}

// The old mirror is replaced by one rename of the new copy: it is never removed
// first, so a kill at any moment leaves one of the two in place.
TEST_F(Backup, SpegelnErsättsMedEttNamnbyte)
{
    const QString fil = sökväg("Filmer/Standard/0001.flm");
    const QString spegelmapp = m_backup + QStringLiteral("Filmer/Standard");
    skriv_fil("Filmer/Standard/0001.flm", "ny");
    sätt_tid(fil, m_tid);
    QDir().mkpath(spegelmapp);
    QFile s(spegelmapp + QStringLiteral("/0001.flm"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("gammal");
    s.close();
    s.setPermissions(QFileDevice::ReadOwner);  // a write-protected mirror is replaced as well

    Mappbevakning bevakning(spegelmapp);
    ASSERT_TRUE(bevakning.fungerar());
    Module1::kopiera_till_backup(fil);
    const QStringList h = bevakning.händelser();
    EXPECT_FALSE(h.contains(QStringLiteral("borttagen 0001.flm"))) << h.join(" | ").toStdString();
    ASSERT_FALSE(h.isEmpty());
    EXPECT_EQ(h.back(), QStringLiteral("flyttad till 0001.flm"));
    EXPECT_EQ(innehåll(spegelmapp + QStringLiteral("/0001.flm")), QByteArray("ny"));
    EXPECT_EQ(QFileInfo(spegelmapp + QStringLiteral("/0001.flm")).lastModified().toSecsSinceEpoch(),
              m_tid.toSecsSinceEpoch());
    EXPECT_EQ(QDir(spegelmapp).entryList(QDir::Files | QDir::Hidden), QStringList{"0001.flm"});
}

// A link in the mirror's place is not written through into the file it names.
TEST_F(Backup, LänkISpegelnsStälleFöljsInte)
{
    skriv_fil("Filmer/Standard/0001.flm", "ny");
    skriv_fil("annat.txt", "användarens");
    QDir().mkpath(m_backup + QStringLiteral("Filmer/Standard"));
    ASSERT_TRUE(QFile::link(sökväg("annat.txt"), m_backup + QStringLiteral("Filmer/Standard/0001.flm")));
    Module1::kopiera_till_backup(sökväg("Filmer/Standard/0001.flm"));
    EXPECT_EQ(läs_fil("annat.txt"), QByteArray("användarens"));
    EXPECT_TRUE(QFileInfo(m_backup + QStringLiteral("Filmer/Standard/0001.flm")).isSymLink());
}

// A copy that fails is said once, through the writer that made the file: which
// file, which backup folder and why. The files that fail after it say nothing,
// until every file whose copy failed has been copied again; the next failure
// is then said anew.
TEST_F(Backup, EttMisslyckandeSägsEnGångTillsSpegelnÄrHelIgen)
{
    QDir().mkpath(sökväg("Filmer/Standard"));
    skriv_fil("setup.ini", "s");
    skriv_fil("../fil", "en vanlig fil");
    const QString fil = m_tmp.path() + QStringLiteral("/fil/spegel/");
    const QString saknas = m_tmp.path() + QStringLiteral("/saknas/");
    struct Fall {
        const char* namn;
        QString backupmapp;
        std::function<void()> hinder;
        QString orsak;
        int felade;  // the three files, or the two volumes when setup.ini gets its copy
        bool skrivskyddad = false;
    };
    const Fall fall[] = {
        {"under en fil", fil, {}, "Backup-mappen ''" + fil.chopped(1) + "'' kan inte nås: Inte en mapp", 3},
        {"saknas", saknas, {}, "Backup-mappen ''" + saknas.chopped(1) + "'' kan inte nås: Filen eller mappen finns inte",
         3},
        {"fil i undermappens ställe", m_backup, [&] { skriv_fil("../backup/Filmer", "x"); },
         "Mappen ''" + m_backup + "Filmer'' kan inte skapas: Inte en mapp", 2},
        {"skrivskyddad", m_backup,
         [&] { QFile::setPermissions(m_backup, QFileDevice::ReadOwner | QFileDevice::ExeOwner); },
         "Mappen ''" + m_backup + "Filmer'' kan inte skapas: Åtkomst nekad", 3, true},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        if (f.skrivskyddad && !skrivskydd_gäller())
            continue;
        inställningar().sätt_backupmapp(f.backupmapp);
        if (f.hinder)
            f.hinder();
        svar().visade.clear();
        Module1::töm_volympost();
        ASSERT_TRUE(Module3::spara_volymfil(sökväg("Filmer/Standard/0001.flm"), 1));
        ASSERT_EQ(svar().visade.size(), 1);
        const ui::Meddelande& m = svar().visade[0];
        EXPECT_EQ(m.titel, "Automatisk backup");
        EXPECT_EQ(m.ikon, ui::Ikon::Utrop);
        EXPECT_EQ(m.text, "Den automatiska backupen kunde inte kopiera ''" + sökväg("Filmer/Standard/0001.flm")
                              + "'' till backup-mappen ''" + f.backupmapp.chopped(1) + "'':\n" + f.orsak
                              + ".\n\nFiler som sparas får ingen kopia i backup-mappen så länge felet finns kvar. "
                                "Fler fel visas inte förrän backup-mappen är aktuell igen: åtgärda felet och kör "
                                "sedan ''Synkronisera...'' på sidan Backup i Inställningar.");
        ASSERT_TRUE(Module3::spara_volymfil(sökväg("Filmer/Standard/0002.flm"), 2));
        Module1::kopiera_till_backup(sökväg("setup.ini"));
        EXPECT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(backup::speglingsfel().antal(), f.felade);

        // The way made free: once both volumes have their copies, the next
        // failure is news.
        QFile::setPermissions(m_backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::remove(m_backup + "Filmer");
        inställningar().sätt_backupmapp(m_backup);
        Module1::kopiera_till_backup(sökväg("Filmer/Standard/0001.flm"));
        EXPECT_EQ(backup::speglingsfel().antal(), f.felade - 1);
        Module1::kopiera_till_backup(sökväg("setup.ini"));
        Module1::kopiera_till_backup(sökväg("Filmer/Standard/0002.flm"));
        EXPECT_EQ(backup::speglingsfel().antal(), 0);
        EXPECT_EQ(svar().visade.size(), 1);
        EXPECT_TRUE(QFileInfo(m_backup + "Filmer/Standard/0002.flm").isFile());
        QDir(m_backup).removeRecursively();
        QDir().mkpath(m_backup);
    }
}
