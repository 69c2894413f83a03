// The zip backup through the real Info-ZIP tools: a round trip of a fixture
// Filmer byte for byte, the rotation to backup_old.zip only after success, a
// failing tool, and archives whose names would leave Filmer.
#include "backup_restore/zipbackup.h"
#include "filmlistmiljo.h"
#include "qtutskrift.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <map>

using namespace zipbackup;

namespace {

std::map<QString, QByteArray> innehåll(const QString& mapp)
{
    std::map<QString, QByteArray> ut;
    QDirIterator it(mapp, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fil = it.next();
        QFile f(fil);
        f.open(QIODevice::ReadOnly);
        ut[QDir(mapp).relativeFilePath(fil)] = f.readAll();
    }
    return ut;
}

} // namespace

class Zipbackup : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        if (!verktyg_finns(k_standard_zip) || !verktyg_finns(k_standard_unzip))
            GTEST_SKIP() << "zip and unzip are not installed (scripts/install-deps.sh)";
        backupmapp = m_programmapp + "Backup/";
        QDir().mkpath(backupmapp);
    }
    bool kör(Zipjobb::Slag slag, const QString& verktyg, QString* fel = nullptr)
    {
        Zipjobb j(slag, verktyg, backupmapp);
        if (!j.starta())
            return false;
        const bool ok = j.vänta();
        if (fel)
            *fel = j.felText();
        return ok;
    }
    // Makes an archive of the given files (relative to a scratch folder) with
    // the zip tool itself, as a hostile archive would be made.
    void gör_arkiv(const QString& arbetsmapp, const QStringList& namn)
    {
        QProcess p;
        p.setWorkingDirectory(arbetsmapp);
        p.start(k_standard_zip, QStringList{"-q", "-y", backupmapp + k_arkiv} + namn);
        ASSERT_TRUE(p.waitForFinished());
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    QString backupmapp;
};

TEST_F(Zipbackup, RundturÄrByteIdentiskOchRoterar)
{
    skriv_titlar(1, {"Åsa-Nisse", "Ördög"});
    skriv_titlar(2, {"Brazil"});
    filmlista("Med blanksteg");
    skriv_titlar(12, {"Casablanca"});
    skriv_fil("Filmer/Med blanksteg/egenskaper.ini", "\"bilder\"\r\n");
    skriv_fil("Pers/Skådisar/x.skd", "ej med\r\n");
    const auto före = innehåll(m_programmapp + "Filmer");

    skriv_fil("Backup/backup.zip", "förra");
    skriv_fil("Backup/backup_old.zip", "förrförra");
    ASSERT_TRUE(kör(Zipjobb::Slag::Zip, k_standard_zip));
    EXPECT_EQ(läs_fil("Backup/backup_old.zip"), QByteArray("förra"));
    EXPECT_TRUE(QDir(backupmapp).entryList(QDir::Files | QDir::Hidden).size() == 2);

    const Granskning g = granska(k_standard_unzip, backupmapp + k_arkiv);
    EXPECT_TRUE(g.vägran.isEmpty()) << g.vägran.toStdString();
    EXPECT_FALSE(g.namn.contains("Pers/Skådisar/x.skd"));
    EXPECT_EQ(g.befintliga.size(), qsizetype(före.size()));

    QDir(m_programmapp + "Filmer").removeRecursively();
    ASSERT_TRUE(kör(Zipjobb::Slag::Unzip, k_standard_unzip));
    EXPECT_EQ(innehåll(m_programmapp + "Filmer"), före);
}

TEST_F(Zipbackup, MisslyckatVerktygGerIngetArkivOchRapporteras)
{
    skriv_titlar(1, {"Ett"});
    skriv_fil("Backup/backup.zip", "förra");
    skriv_fil("Backup/backup_old.zip", "förrförra");
    QString fel;
    EXPECT_FALSE(kör(Zipjobb::Slag::Zip, "/bin/false", &fel));
    EXPECT_TRUE(fel.contains("felkod 1")) << fel.toStdString();
    EXPECT_EQ(läs_fil("Backup/backup.zip"), QByteArray("förra"));
    EXPECT_EQ(läs_fil("Backup/backup_old.zip"), QByteArray("förrförra"));
    EXPECT_EQ(QDir(backupmapp).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A zip tool that cannot be started at all.
    Zipjobb j(Zipjobb::Slag::Zip, m_programmapp + "saknas", backupmapp);
    EXPECT_FALSE(j.starta());
    EXPECT_FALSE(j.felText().isEmpty());

    // An archive that is none, or is cut off, is refused in Swedish first, the
    // tool's own words after; nothing is extracted.
    QFile::copy(backupmapp + k_arkiv, backupmapp + "inget.zip");
    ASSERT_TRUE(kör(Zipjobb::Slag::Zip, k_standard_zip));
    const QByteArray helt = läs_fil("Backup/backup.zip");
    skriv_fil("Backup/avkortat.zip", helt.left(helt.size() / 2));
    for (const char* namn : {"inget.zip", "avkortat.zip"}) {
        const Granskning g = granska(k_standard_unzip, backupmapp + QString::fromUtf8(namn));
        EXPECT_TRUE(g.vägran.startsWith("Arkivet är skadat och kunde inte läsas.\n\nProgrammet " + k_standard_unzip
                                        + " avslutades med felkod "))
            << namn << ": " << g.vägran.toStdString();
        EXPECT_TRUE(g.namn.isEmpty());
    }
    // Any other failure of the tool is no verdict on the archive.
    EXPECT_THROW(granska(QStringLiteral("/bin/false"), backupmapp + k_arkiv), Fel);
    skriv_fil("Backup/backup.zip", "förra");
    EXPECT_FALSE(kör(Zipjobb::Slag::Unzip, k_standard_unzip, &fel));
    EXPECT_FALSE(fel.isEmpty());
}

TEST_F(Zipbackup, NamnUtanförFilmerVägras)
{
    struct Fall { const char* namn; bool säkert; };
    const Fall fall[] = {
        {"Filmer/", true}, {"Filmer/Standard/0001.flm", true}, {"Filmer/Med blanksteg/", true},
        {"Filmer/../setup.ini", false}, {"Filmer/./x", false}, {"/etc/passwd", false}, {"Pers/a.skd", false},
        {"setup.ini", false}, {"Filmer\\..\\x", false}, {"C:/x", false}, {"Filmer//x", false}, {"", false},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(säkert_namn(f.namn), f.säkert) << f.namn;

    // Real archives: one with a name outside Filmer, one with a link inside it.
    const QString skrap = m_programmapp + "skrap/";
    QDir().mkpath(skrap + "Filmer");
    QFile(skrap + "setup.ini").open(QIODevice::WriteOnly);
    gör_arkiv(skrap, {"Filmer", "setup.ini"});
    EXPECT_FALSE(granska(k_standard_unzip, backupmapp + k_arkiv).vägran.isEmpty());
    QFile::remove(backupmapp + k_arkiv);
    QFile::link("/tmp", skrap + "Filmer/länk");
    gör_arkiv(skrap, {"Filmer", "Filmer/länk"});
    const Granskning g = granska(k_standard_unzip, backupmapp + k_arkiv);
    EXPECT_TRUE(g.vägran.contains("länk")) << g.vägran.toStdString();
}

TEST_F(Zipbackup, InställningarnaLäsesOchSkrivs)
{
    EXPECT_EQ(läs_inställningar().zip, k_standard_zip);
    skriv_fil("zip.ini", "\"/opt/z\"\r\n\"/opt/u\"\r\n");
    const Inställningar två = läs_inställningar();
    EXPECT_EQ(två.unzip, "/opt/u");
    EXPECT_EQ(två.mapp, "");
    spara_inställningar({"/a b/zip", "/a b/unzip", "/mapp/"});
    EXPECT_EQ(läs_fil("zip.ini"), QByteArray("\"/a b/zip\"\r\n\"/a b/unzip\"\r\n\"/mapp/\"\r\n"));
    EXPECT_EQ(zipbackup::backupmapp(""), m_programmapp + "Backup/");
    EXPECT_EQ(zipbackup::backupmapp("/x"), "/x/");
}

// The closing message of a run of either tool, from what it ended with.
TEST(Zipmeddelanden, EfterKörningen)
{
    using S = Zipjobb::Slag;
    struct Fall {
        S slag;
        bool ok;
        QString fel;
        QString text;
    };
    const Fall fall[] = {
        {S::Zip, true, {}, "Zipfilen är skapad.\nSökväg: /backup/zip/backup.zip"},
        {S::Zip, false, "Programmet zip skapade inget arkiv.", "Zipfilen kunde inte skapas.\nProgrammet zip skapade inget arkiv."},
        {S::Zip, false, k_avbrutet, ""},
        {S::Unzip, true, {}, "Filmlistorna är återställda från zipfilen."},
        {S::Unzip, false, "Disken är full",
         "Återställningen från zipfilen misslyckades. Filer kan redan ha skrivits.\nDisken är full"},
        {S::Unzip, false, k_avbrutet,
         "Återställningen från zipfilen misslyckades. Filer kan redan ha skrivits.\nAvbrutet."},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(jobbets_meddelande(f.slag, f.ok, f.fel, QStringLiteral("/backup/zip/")), f.text);
}
