// The synchronisation of the automatic backup folder: the folders of a data
// run, and picture folders of the same last name mirrored apart.
#include "backup_restore/synkronisering.h"
#include "core/installningar.h"
#include "core/bildmapp.h"
#include "filmlistmiljo.h"
#include "qtutskrift.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace synkronisering;

class Synkronisering : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        m_backup = m_tmp.path() + QStringLiteral("/spegel/");
        QDir().mkpath(m_backup);
        inställningar().sätt_autobackup(1);
        inställningar().sätt_autobackup_bilder(1);
        inställningar().sätt_backupmapp(m_backup);
    }
    QString m_backup;
};

TEST_F(Synkronisering, DatamapparnaOchVarjeFilRäknas)
{
    filmlista("Action");
    filmlista("Drama");
    QDir().mkpath(m_programmapp + "Backup");
    QDir().mkpath(m_programmapp + "Pers/Regissörer");
    QDir().mkpath(m_programmapp + "Pers/Skådespelare");
    skriv_titlar(3, {"Drama"});
    skriv_fil("setup.ini", "x\r\n");
    skriv_fil("Pers/Regissörer/kubrick.skd", "k\r\n");
    const QStringList mappar = datamappar();
    EXPECT_EQ(mappar, (QStringList{"Backup", "Filmer", "Pers", "Pers/Regissörer", "Pers/Skådespelare",
                                   "Filmer/Action", "Filmer/Drama", "Filmer/Standard"}));
    const Resultat r = synkronisera_data(mappar);
    EXPECT_EQ(r.filer, 3);
    EXPECT_TRUE(QFileInfo::exists(m_backup + "setup.ini"));
    EXPECT_TRUE(QFileInfo::exists(m_backup + "Filmer/Drama/0003.flm"));
    EXPECT_TRUE(QFileInfo::exists(m_backup + "Pers/Regissörer/kubrick.skd"));

    // Cancelled before the second folder: only the program folder's file.
    QDir(m_backup).removeRecursively();
    QDir().mkpath(m_backup);
    const Resultat avbruten = synkronisera_data(mappar, [](int mapp, int, int) { return mapp < 1; });
    EXPECT_TRUE(avbruten.avbruten);
    EXPECT_EQ(avbruten.filer, 1);
}

TEST_F(Synkronisering, BildmapparMedSammaNamnFårEgnaSpeglar)
{
    const QString a = m_tmp.path() + "/hem/a/Bilder/";
    const QString b = m_tmp.path() + "/hem/b/Bilder/";
    for (const QString& m : {a, b})
        QDir().mkpath(m);
    auto bild = [](const QString& fil, const QByteArray& data) {
        QFile f(fil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    bild(a + "omslag.jpg", "A");
    bild(b + "omslag.jpg", "B");
    bildmapp::skriv_egenskaper(filmlista("Ett"), a);
    bildmapp::skriv_egenskaper(filmlista("Två"), b.chopped(1));          // without the final "/"
    bildmapp::skriv_egenskaper(filmlista("Tre"), a.chopped(7) + "BILDER/");  // the same in other case
    QDir().mkpath(m_programmapp + "Pers/Namn");
    bildmapp::skriv_egenskaper(bildmapp::personlistmapp("Namn"), m_tmp.path() + "/saknas/");

    const QStringList mappar = bildmappar();
    EXPECT_EQ(mappar, (QStringList{a, b, m_tmp.path() + "/saknas/"}));
    const Resultat r = synkronisera_bilder(mappar);
    EXPECT_EQ(r.filer, 2);
    EXPECT_EQ(r.saknade.size(), 1);
    auto läs = [](const QString& fil) {
        QFile f(fil);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
    };
    EXPECT_EQ(läs(m_backup + "-Bildmappar-/Bilder/omslag.jpg"), QByteArray("A"));
    EXPECT_EQ(läs(m_backup + "-Bildmappar-/Bilder (2)/omslag.jpg"), QByteArray("B"));
    // A second run finds the same mirrors again.
    bild(b + "baksida.jpg", "B2");
    synkronisera_bilder(mappar);
    EXPECT_EQ(läs(m_backup + "-Bildmappar-/Bilder (2)/baksida.jpg"), QByteArray("B2"));
    EXPECT_FALSE(QFileInfo::exists(m_backup + "-Bildmappar-/Bilder/baksida.jpg"));
}

TEST(Synkroniseringsmeddelande, FilerOchSaknadeMappar)
{
    EXPECT_EQ(meddelande({12, false, {}}).text, "Synkronisering klar!\n12 filer kopierade.");
    EXPECT_EQ(meddelande({0, true, {"/data/Filmer", "/bilder/Personer"}}).text,
              "Synkronisering klar!\n0 filer kopierade.\n\nFöljande mappar finns inte och hoppades över:\n"
              "/data/Filmer\n/bilder/Personer");
}
