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
#include <QRegularExpression>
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
            *fel = j.felText().text;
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
    EXPECT_TRUE(g.vägran.isEmpty()) << g.vägran.text.toStdString();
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

    // Any failure of the listing that says nothing of the archive is no
    // verdict on it.
    ASSERT_TRUE(kör(Zipjobb::Slag::Zip, k_standard_zip));
    try {
        granska(QStringLiteral("/bin/false"), backupmapp + k_arkiv);
        ADD_FAILURE() << "granskat";
    } catch (const Fel& f) {
        EXPECT_EQ(f.beskrivning, "Programmet /bin/false avslutades med felkod 1.");
    }
    skriv_fil("Backup/backup.zip", "förra");
    EXPECT_FALSE(kör(Zipjobb::Slag::Unzip, k_standard_unzip, &fel));
    EXPECT_FALSE(fel.isEmpty());
}

// A damaged archive is refused before anything is written, in the program's
// words: one that is no archive, one cut off, and one whose directory is whole
// but whose data is not (the tool would unpack that file as it is).
TEST_F(Zipbackup, SkadatArkivVägrasInnanNågotSkrivs)
{
    QByteArray slump;
    for (int i = 0; i < 3000; ++i)
        slump += char('a' + (i * 7919 + i / 13) % 26);
    skriv_fil("Filmer/Standard/0001.flm", slump);
    ASSERT_TRUE(kör(Zipjobb::Slag::Zip, k_standard_zip));
    const QByteArray helt = läs_fil("Backup/backup.zip");
    QByteArray trasigt = helt;
    trasigt.replace(200, 40, QByteArray(40, 'X'));
    QDir(m_programmapp + "Filmer/Standard").removeRecursively();

    const QString inget_arkiv = "Arkivet är skadat och kunde inte läsas.\n"
                                "Filen är inget zip-arkiv, eller så är den avkortad.\n"
                                "Ingenting har återställts.";
    struct Fall {
        const char* namn;
        QByteArray innehåll;
        QString vägran;
    };
    const Fall fall[] = {
        {"inget arkiv", "inget arkiv", inget_arkiv},
        {"avkortat", helt.left(helt.size() / 2), inget_arkiv},
        {"skadade data", trasigt,
         "Arkivet är skadat och kunde inte läsas.\nEn eller flera filer i arkivet är skadade.\n"
         "Ingenting har återställts."},
    };
    for (const Fall& f : fall) {
        skriv_fil("Backup/backup.zip", f.innehåll);
        EXPECT_EQ(granska(k_standard_unzip, backupmapp + k_arkiv).vägran.text, f.vägran) << f.namn;
        EXPECT_FALSE(QFileInfo::exists(m_programmapp + "Filmer/Standard/0001.flm")) << f.namn;
    }
}

// Where the archive would unpack into something that is no folder, the
// restore is refused and names the film list (or Filmer) and why; a folder
// that is missing is made by the tool and is no hindrance.
TEST_F(Zipbackup, MålSomÄrEnFilVägras)
{
    skriv_titlar(1, {"Ett"});
    filmlista("Mål");
    skriv_titlar(6, {"Sex"});
    ASSERT_TRUE(kör(Zipjobb::Slag::Zip, k_standard_zip));
    const QString filmer = m_programmapp + "Filmer";
    struct Fall {
        const char* namn;
        const char* fil;  // a plain file put where a folder was
        QString vägran;
    };
    const Fall fall[] = {
        {"en lista saknas", nullptr, ""},
        {"en lista är en fil", "Filmer/Mål",
         "Zipfilen kan inte återställas.\nFilmlistan ''Mål'' kan inte skrivas till: Inte en mapp\n"
         "Ingenting har återställts."},
        {"Filmer är en fil", "Filmer",
         "Zipfilen kan inte återställas.\nMappen Filmer kan inte skrivas till: Inte en mapp\n"
         "Ingenting har återställts."},
    };
    for (const Fall& f : fall) {
        QDir(filmer).removeRecursively();
        QFile::remove(filmer);
        QDir().mkpath(filmer + "/Standard");
        if (f.fil) {
            QDir(sökväg(f.fil)).removeRecursively();
            skriv_fil(f.fil, "ingen mapp");
        }
        EXPECT_EQ(granska(k_standard_unzip, backupmapp + k_arkiv).vägran.text, f.vägran) << f.namn;
    }
    // The zip backup into a folder that lies under a plain file, or is missing.
    skriv_fil("fil", "ingen mapp");
    EXPECT_EQ(zipvägran(m_programmapp + "fil/Backup/").text,
              "Mappen för säkerhetskopior kan inte skrivas till: Inte en mapp\n" + m_programmapp + "fil/Backup/");
    EXPECT_EQ(zipvägran(m_programmapp + "saknas/").text,
              "Mappen för säkerhetskopior finns inte:\n" + m_programmapp + "saknas/");
}

// What the program may not write or read, only where permissions decide.
TEST_F(Zipbackup, SkrivskyddatOchOläsbartNämns)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    skriv_titlar(1, {"Ett"});
    filmlista("Mål");
    skriv_titlar(6, {"Sex"});
    ASSERT_TRUE(kör(Zipjobb::Slag::Zip, k_standard_zip));
    const QString mål = m_programmapp + "Filmer/Mål";
    const QString filmer = m_programmapp + "Filmer";
    const auto läsbar = QFileDevice::Permissions(0x7755);
    const auto skrivskyddad = QFileDevice::Permissions(0x5555);
    const QString målet = "Zipfilen kan inte återställas.\nFilmlistan ''Mål'' kan inte skrivas till: Åtkomst nekad\n"
                          "Ingenting har återställts.";

    QFile::setPermissions(mål, skrivskyddad);
    EXPECT_EQ(granska(k_standard_unzip, backupmapp + k_arkiv).vägran.text, målet);
    // Made read-only while the tool ran: its failure names the list.
    const QString falskt = sökväg("unzip-50.sh");
    skriv_fil("unzip-50.sh", "#!/bin/sh\necho 'error:  cannot delete old Filmer/Mål/0006.flm' >&2\nexit 50\n");
    QFile::setPermissions(falskt, läsbar);
    {
        Zipjobb j(Zipjobb::Slag::Unzip, falskt, backupmapp);
        j.sätt_granskning(granska(k_standard_unzip, backupmapp + k_arkiv));
        ASSERT_TRUE(j.starta());
        EXPECT_FALSE(j.vänta());
        EXPECT_EQ(j.felText().text, "Filmlistan ''Mål'' kan inte skrivas till: Åtkomst nekad");
    }
    QFile::setPermissions(mål, läsbar);

    // A list the archive holds that is not there must be made in Filmer.
    QDir(mål).removeRecursively();
    QFile::setPermissions(filmer, skrivskyddad);
    EXPECT_EQ(granska(k_standard_unzip, backupmapp + k_arkiv).vägran.text,
              "Zipfilen kan inte återställas.\nMappen Filmer kan inte skrivas till: Åtkomst nekad\n"
              "Ingenting har återställts.");
    QFile::setPermissions(filmer, läsbar);

    QFile::setPermissions(backupmapp + k_arkiv, QFileDevice::Permissions());
    EXPECT_EQ(granska(k_standard_unzip, backupmapp + k_arkiv).vägran.text,
              "Zipfilen " + backupmapp + k_arkiv + " kan inte läsas.\nÅtkomst nekad.\nIngenting har återställts.");
    QFile::setPermissions(backupmapp + k_arkiv, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The zip backup: a folder it may not write, a volume it may not read.
    QFile::setPermissions(backupmapp, skrivskyddad);
    EXPECT_EQ(zipvägran(backupmapp).text, "Mappen för säkerhetskopior kan inte skrivas till: Åtkomst nekad\n" + backupmapp);
    QFile::setPermissions(backupmapp, läsbar);
    const QString volym = m_programmapp + "Filmer/Standard/0001.flm";
    QFile::setPermissions(volym, QFileDevice::Permissions());
    EXPECT_EQ(zipvägran(backupmapp).text, "Följande filer och mappar i Filmer kan inte läsas:\n" + volym + ": Åtkomst nekad");
    QFile::setPermissions(volym, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// An archive that unpacks to more than the disk has room for is refused
// before anything is written. The listing is a stand-in's, which tells of a
// size no disk here holds.
TEST_F(Zipbackup, FullDiskVägras)
{
    skriv_fil("unzip-stor.sh",
              "#!/bin/sh\n"
              "case \"$1\" in\n"
              "-Z1) echo Filmer/Standard/0001.flm ;;\n"
              "-Z) echo '-rw-r--r--  3.0 unx 9007199254740992 tx defN 26-Jan-01 12:00 Filmer/Standard/0001.flm'\n"
              "    echo '1 file, 9007199254740992 bytes uncompressed, 100 bytes compressed:  0.0%' ;;\n"
              "-tqq) ;;\n"
              "*) echo 'unexpected call' >&2; exit 99 ;;\n"
              "esac\n");
    QFile::setPermissions(sökväg("unzip-stor.sh"), QFileDevice::Permissions(0x7755));
    skriv_fil("Backup/backup.zip", "ett arkiv");
    const QString vägran = granska(sökväg("unzip-stor.sh"), backupmapp + k_arkiv).vägran.text;
    const QRegularExpression väntad(
        "^Zipfilen kan inte återställas\\.\n"
        "Disken har inte plats för filerna i zipfilen: de behöver 8\u00a0388\u00a0608,0 GB, och bara "
        "[0-9\u00a0]+(,[0-9])? (kB|MB|GB) är ledigt\\.\n"
        "Ingenting har återställts\\.$");
    EXPECT_TRUE(väntad.match(vägran).hasMatch()) << vägran.toStdString();
}

// What a tool printed is never the message: a failure says what the tool's
// documented exit code means, or names the program and its code.
TEST_F(Zipbackup, VerktygetsFelSägsMedProgrammetsOrd)
{
    skriv_titlar(1, {"Ett"});
    skriv_fil("Backup/backup.zip", "förra");
    using S = Zipjobb::Slag;
    struct Fall {
        S slag;
        const char* slut;  // how the stand-in ends
        QString fel;
    };
    const QString verktyg = sökväg("verktyg.sh");
    const Fall fall[] = {
        {S::Zip, "exit 14", "Den kunde inte skrivas färdigt i mappen för säkerhetskopior."},
        {S::Zip, "exit 12", "Det fanns inget att lägga i zipfilen."},
        {S::Zip, "exit 18", "En fil i mappen Filmer kunde inte läsas."},
        {S::Unzip, "exit 50", "Disken är full."},
        {S::Unzip, "exit 51", "Arkivet tar slut för tidigt: det är avkortat."},
        {S::Unzip, "exit 77", "Programmet " + verktyg + " avslutades med felkod 77."},
        {S::Unzip, "kill -9 $$", "Programmet " + verktyg + " avbröts."},
    };
    for (const Fall& f : fall) {
        skriv_fil("verktyg.sh", QByteArray("#!/bin/sh\n"
                                           "echo 'zip I/O error: No space left on device' >&2\n"
                                           "echo 'error:  cannot delete old Filmer/Mål/0006.flm' >&2\n"
                                           "echo '        Permission denied'\n")
                                    + f.slut + '\n');
        QFile::setPermissions(verktyg, QFileDevice::Permissions(0x7755));
        QString fel;
        EXPECT_FALSE(kör(f.slag, verktyg, &fel)) << f.slut;
        EXPECT_EQ(fel, f.fel) << f.slut;
        EXPECT_EQ(läs_fil("Backup/backup.zip"), QByteArray("förra")) << f.slut;
    }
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
    EXPECT_TRUE(g.vägran.text.contains("länk")) << g.vägran.text.toStdString();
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
        EXPECT_EQ(jobbets_meddelande(f.slag, f.ok, ui::Listtext(f.fel), QStringLiteral("/backup/zip/")).text, f.text);
}
