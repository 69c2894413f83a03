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

// Checks the folder synchronisation against a temporary mirror, and the closing message built from
// its result. The fixture points the backup folder setting at that mirror, so the runs get only
// their folder list and read the target from the settings. Each run test first collects folders,
// by datamappar or bildmappar, then hands the list to the matching synkronisera call and compares
// both the returned counts and the files on disk. The message test needs no folders: it fills
// Resultat values by hand and passes them to meddelande.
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
    // Ends with "/", so the tests append relative paths to it directly.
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
    // The comparison covers order too: a parent stands before its subfolders, and the film lists
    // come last.
    EXPECT_EQ(mappar, (QStringList{"Backup", "Filmer", "Pers", "Pers/Regissörer", "Pers/Skådespelare",
                                   "Filmer/Action", "Filmer/Drama", "Filmer/Standard"}));
    const Resultat r = synkronisera_data(mappar);
    // One file each from the program folder, Filmer/Drama and Pers/Regissörer.
    EXPECT_EQ(r.kopierade, 3);
    EXPECT_EQ(r.misslyckade, 0);
    EXPECT_TRUE(QFileInfo::exists(m_backup + "setup.ini"));
    EXPECT_TRUE(QFileInfo::exists(m_backup + "Filmer/Drama/0003.flm"));
    EXPECT_TRUE(QFileInfo::exists(m_backup + "Pers/Regissörer/kubrick.skd"));

    // Cancelled before the second folder: only the program folder's file.
    QDir(m_backup).removeRecursively();
    // The removal took the mirror's root as well, so it is made again before the next run.
    QDir().mkpath(m_backup);
    // Returning false cancels. Folder 0 is the program folder, so 0 < 1 lets setup.ini through; at
    // folder 1 the test is false and the other two files are never reached.
    const Resultat avbruten = synkronisera_data(mappar, [](int mapp, int, int) { return mapp < 1; });
    EXPECT_TRUE(avbruten.avbruten);
    EXPECT_EQ(avbruten.kopierade, 1);
}

TEST_F(Synkronisering, BildmapparMedSammaNamnFårEgnaSpeglar)
{
    const QString a = m_tmp.path() + "/hem/a/Bilder/";
    const QString b = m_tmp.path() + "/hem/b/Bilder/";
    for (const QString& m : {a, b})
        QDir().mkpath(m);
    // A failed ASSERT here leaves only the lambda, not the test, which then fails on its later
    // checks.
    auto bild = [](const QString& fil, const QByteArray& data) {
        QFile f(fil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    bild(a + "omslag.jpg", "A");
    bild(b + "omslag.jpg", "B");
    bildmapp::skriv_egenskaper(filmlista("Ett"), a);
    bildmapp::skriv_egenskaper(filmlista("Två"), b.chopped(1));          // without the final "/"
    // chopped(7) takes off "Bilder/", leaving the parent with its final "/".
    bildmapp::skriv_egenskaper(filmlista("Tre"), a.chopped(7) + "BILDER/");  // the same in other case
    QDir().mkpath(m_programmapp + "Pers/Namn");
    // This folder is never created: bildmappar must still list it, and the run must report it in
    // saknade.
    bildmapp::skriv_egenskaper(bildmapp::personlistmapp("Namn"), m_tmp.path() + "/saknas/");

    const QStringList mappar = bildmappar();
    EXPECT_EQ(mappar, (QStringList{a, b, m_tmp.path() + "/saknas/"}));
    const Resultat r = synkronisera_bilder(mappar);
    EXPECT_EQ(r.kopierade, 2);
    EXPECT_EQ(r.saknade.size(), 1);
    // The marker keeps a file that cannot be opened distinct from an empty one.
    auto läs = [](const QString& fil) {
        QFile f(fil);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
    };
    EXPECT_EQ(läs(m_backup + "-Bildmappar-/Bilder/omslag.jpg"), QByteArray("A"));
    EXPECT_EQ(läs(m_backup + "-Bildmappar-/Bilder (2)/omslag.jpg"), QByteArray("B"));
    // A second run finds the same mirrors again.
    bild(b + "baksida.jpg", "B2");
    // The same list in the same order is passed again; the new picture must land in "Bilder (2)"
    // alone.
    synkronisera_bilder(mappar);
    EXPECT_EQ(läs(m_backup + "-Bildmappar-/Bilder (2)/baksida.jpg"), QByteArray("B2"));
    EXPECT_FALSE(QFileInfo::exists(m_backup + "-Bildmappar-/Bilder/baksida.jpg"));
}

// The closing message from the run's result: the Part's text when everything
// was copied, the counts apart, a cancel said as one, and the failures as the
// list, with a warning.
TEST(Synkroniseringsmeddelande, SägerVadSomKopieradesOchVadSomFelade)
{
    struct Fall {
        Resultat r;
        QString text;
        QStringList lista;
        bool varning;
    };
    // The cases build on each other by copying, so a value changed in one carries into those
    // copied from it afterwards.
    Resultat helt;
    helt.kopierade = 12;
    Resultat aktuella = helt;
    aktuella.aktuella = 30;
    Resultat avbruten = aktuella;
    avbruten.avbruten = true;
    Resultat fel = aktuella;
    fel.misslyckade = 3;
    // Two lines stand for three failed files, since the first line covers 2 and the second 1; the
    // message counts files, not lines.
    fel.fel = {"Filmer/Standard (2 filer): Mappen ''/spegel/Filmer'' kan inte skapas: Inte en mapp",
               "setup.ini: ''/spegel/setup.ini'' kan inte skrivas: Disken är full"};
    fel.saknade = {"/bilder/Personer"};
    Resultat avbruten_med_fel = fel;
    avbruten_med_fel.avbruten = true;
    // Without missing folders both their count line and their entries in the list must go.
    avbruten_med_fel.saknade.clear();
    // The copied count is said even at zero, while the other counts at zero give no line.
    Resultat tomt;
    const QString lista = "\n\nFöljande kunde inte synkroniseras:";
    const Fall fall[] = {
        {helt, "Synkronisering klar!\n12 filer kopierade.", {}, false},
        {tomt, "Synkronisering klar!\n0 filer kopierade.", {}, false},
        {aktuella, "Synkronisering klar!\n12 filer kopierade.\n30 filer var redan aktuella.", {}, false},
        {avbruten, "Synkroniseringen avbröts.\n12 filer kopierade.\n30 filer var redan aktuella.", {}, false},
        {fel,
         "Synkroniseringen är klar, men allt kunde inte kopieras.\n12 filer kopierade.\n30 filer var redan "
         "aktuella.\n3 filer kunde inte kopieras.\n1 mappar finns inte och hoppades över."
             + lista,
         {fel.fel[0], fel.fel[1], "/bilder/Personer: Filen eller mappen finns inte"}, true},
        {avbruten_med_fel,
         "Synkroniseringen avbröts.\n12 filer kopierade.\n30 filer var redan aktuella.\n3 filer kunde inte "
         "kopieras."
             + lista,
         fel.fel, true},
    };
    for (const Fall& f : fall) {
        // The list follows the text one a line.
        const Meddelande m = meddelande(f.r);
        // An empty list adds nothing, not even a line break.
        EXPECT_EQ(m.text, f.text + (f.lista.isEmpty() ? QString() : u'\n' + f.lista.join(u'\n')));
        EXPECT_TRUE(m.detaljer.isEmpty());
        EXPECT_EQ(m.varning, f.varning) << f.text.toStdString();
    }
}
