// The settings page's synchronisation commands: the question with the number of
// folders, a No that copies nothing, the closing message with what was copied,
// what was up to date and what failed, a cancel said as such, and a refusal
// with its reason when nothing can be copied.
#include "backup_restore/ui/koppla.h"
#include "core/bildmapp.h"
#include "core/installningar.h"
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "qtutskrift.h"
#include "settings/ui/frmsetuptab.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>

class Synkfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        backup_restore::koppla();
        m_backup = m_tmp.path() + QStringLiteral("/spegel/");
        QDir().mkpath(m_backup);
        inställningar().sätt_autobackup(1);
        inställningar().sätt_backupmapp(m_backup);
    }
    QString m_backup;
};

TEST_F(Synkfonster, DatafilerFrågaOchSlutmeddelande)
{
    for (const char* k : {"synkronisera_backup", "synkronisera_bildmappar"})
        EXPECT_FALSE(app().kommandon().väntande().contains(QString::fromUtf8(k))) << k;
    QDir().mkpath(m_programmapp + "Pers/Namn");
    skriv_titlar(1, {"Ett"});
    // Program folder, Filmer, Pers, Pers/Namn, Filmer/Standard.
    svar().svara(ui::Svar::Nej);
    app().kommandon().kör(kommando::synkronisera_backup);
    EXPECT_EQ(svar().sista_text(), "5 mappar att synkronisera. Vill du fortsätta?");
    EXPECT_FALSE(QFileInfo::exists(m_backup + "Filmer/Standard/0001.flm"));

    svar().svara(ui::Svar::Ja);
    app().kommandon().kör(kommando::synkronisera_backup);
    EXPECT_EQ(svar().sista_text(), "Synkronisering klar!\n1 filer kopierade.");
    EXPECT_TRUE(QFileInfo::exists(m_backup + "Filmer/Standard/0001.flm"));
    frmsetupTab& f = app().del<frmsetupTab>();
    EXPECT_FALSE(f.framesynkronisering->isVisibleTo(&f));
    EXPECT_TRUE(f.lblautobackup_info->text().isEmpty());

    // A second run finds the copy up to date.
    svar().svara(ui::Svar::Ja);
    app().kommandon().kör(kommando::synkronisera_backup);
    EXPECT_EQ(svar().sista_text(), "Synkronisering klar!\n0 filer kopierade.\n1 filer var redan aktuella.");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Information);
}

// Files that cannot be copied are counted apart and named with why, and the
// message warns; the backup page keeps the count until a run copies them.
TEST_F(Synkfonster, MisslyckadeKopiorRäknasIsärOchNämns)
{
    // Plain files where the mirror's folders must go.
    skriv_fil("../spegel/Filmer", "en fil");
    skriv_fil("../spegel/-Bildmappar-", "en fil");
    skriv_fil("setup.ini", "s\r\n");
    skriv_titlar(1, {"Ett"});
    skriv_titlar(2, {"Två"});
    skriv_fil("../Bilder/a.jpg", "a");
    skriv_fil("../Bilder/b.jpg", "b");
    bildmapp::skriv_egenskaper(mapp, m_tmp.path() + "/Bilder/");

    svar().svara(ui::Svar::Ja);
    app().kommandon().kör(kommando::synkronisera_backup);
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    EXPECT_EQ(svar().sista_text(), "Synkroniseringen är klar, men allt kunde inte kopieras.\n1 filer kopierade.\n"
                                   "3 filer kunde inte kopieras.\n\nFöljande kunde inte synkroniseras:\n"
                                   "Filmer/Standard (3 filer): Mappen ''"
                                       + m_backup + "Filmer'' kan inte skapas: Inte en mapp");
    frmsetupTab& f = app().del<frmsetupTab>();
    EXPECT_TRUE(f.lblautobackup_fel->text().startsWith("3 filer saknar en aktuell kopia i backup-mappen"))
        << f.lblautobackup_fel->text().toStdString();

    inställningar().sätt_autobackup_bilder(1);
    svar().svara(ui::Svar::Ja);
    app().kommandon().kör(kommando::synkronisera_bildmappar);
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    EXPECT_EQ(svar().sista_text(), "Synkroniseringen är klar, men allt kunde inte kopieras.\n0 filer kopierade.\n"
                                   "2 filer kunde inte kopieras.\n\nFöljande kunde inte synkroniseras:\n"
                                       + m_tmp.path() + "/Bilder (2 filer): Mappen ''" + m_backup
                                       + "-Bildmappar-'' kan inte skapas: Inte en mapp");
    EXPECT_TRUE(f.lblautobackup_fel->text().startsWith("5 filer saknar")) << f.lblautobackup_fel->text().toStdString();

    // Once the way is free, a run copies them and the count is gone.
    QFile::remove(m_backup + "Filmer");
    QFile::remove(m_backup + "-Bildmappar-");
    svar().svara(ui::Svar::Ja);
    app().kommandon().kör(kommando::synkronisera_backup);
    EXPECT_EQ(svar().sista_text(), "Synkronisering klar!\n3 filer kopierade.\n1 filer var redan aktuella.");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Information);
    svar().svara(ui::Svar::Ja);
    app().kommandon().kör(kommando::synkronisera_bildmappar);
    EXPECT_EQ(svar().sista_text(), "Synkronisering klar!\n2 filer kopierade.");
    EXPECT_TRUE(QFileInfo::exists(m_backup + "Filmer/Standard/0002.flm"));
    EXPECT_TRUE(QFileInfo::exists(m_backup + "-Bildmappar-/Bilder/b.jpg"));
    EXPECT_TRUE(f.lblautobackup_fel->text().isEmpty());
}

// "Avbryt" answered Ja stops the run before its next file, and the message
// says it was cancelled.
TEST_F(Synkfonster, AvbrytenKörningSägsSomAvbruten)
{
    skriv_titlar(1, {"Ett"});
    frmsetupTab& f = app().del<frmsetupTab>();
    svar().svara(ui::Svar::Ja);  // "... mappar att synkronisera. Vill du fortsätta?"
    svar().svara(ui::Svar::Ja);  // "Vill du avbryta synkroniseringen?"
    QTimer::singleShot(0, &f, [&f] { f.cmdavbryt_backup->click(); });
    app().kommandon().kör(kommando::synkronisera_backup);
    ASSERT_EQ(svar().visade.size(), 3);
    EXPECT_EQ(svar().visade[1].text, "Vill du avbryta synkroniseringen?");
    EXPECT_EQ(svar().sista_text(), "Synkroniseringen avbröts.\n0 filer kopierade.");
    EXPECT_FALSE(QFileInfo::exists(m_backup + "Filmer/Standard/0001.flm"));
}

// A run that can copy nothing says why and asks nothing.
TEST_F(Synkfonster, VägrarMedSkälNärIngentingKanKopieras)
{
    skriv_titlar(1, {"Ett"});
    skriv_fil("../fil", "en vanlig fil");
    const QString ingenting = ".\n\nIngenting har synkroniserats. Välj en befintlig mapp som programmet kan skriva till "
                              "vid ''Backup-mapp:''.";
    struct Fall {
        const char* namn;
        int autobackup, bilder;
        QString backupmapp;
        bool bildmappar;  // the picture command, else the data command
        QString text;
        bool skrivskyddad = false;
    };
    const Fall fall[] = {
        {"av", 0, 0, m_backup, false,
         "Den automatiska backupen är inte aktiverad, så ingenting kan synkroniseras. Kryssa i ''Aktivera automatisk "
         "backup'' och välj en backup-mapp först."},
        {"ingen mapp", 1, 0, "", false, "Ingen backup-mapp är angiven" + ingenting},
        {"under en fil", 1, 0, m_tmp.path() + "/fil/spegel/", false,
         "Backup-mappen ''" + m_tmp.path() + "/fil/spegel'' kan inte nås: Inte en mapp" + ingenting},
        {"saknas", 1, 1, m_tmp.path() + "/saknas/", true,
         "Backup-mappen ''" + m_tmp.path() + "/saknas'' kan inte nås: Filen eller mappen finns inte" + ingenting},
        {"skrivskyddad", 1, 0, m_backup, false,
         "Backup-mappen ''" + m_tmp.path() + "/spegel'' kan inte skrivas till: Åtkomst nekad" + ingenting, true},
        {"utan bilder", 1, 0, m_backup, true,
         "Bilder ingår inte i den automatiska backupen, så inga bilder kan synkroniseras. Kryssa i ''Inkludera bilder "
         "i individuella bildmappar'' först."},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.namn);
        if (c.skrivskyddad && !skrivskydd_gäller())
            continue;
        inställningar().sätt_autobackup(c.autobackup);
        inställningar().sätt_autobackup_bilder(c.bilder);
        inställningar().sätt_backupmapp(c.backupmapp);
        if (c.skrivskyddad)
            QFile::setPermissions(m_backup, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        svar().visade.clear();
        app().kommandon().kör(c.bildmappar ? kommando::synkronisera_bildmappar : kommando::synkronisera_backup);
        QFile::setPermissions(m_backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_EQ(svar().visade.size(), 1) << svar().texter_visade().join("\n---\n").toStdString();
        EXPECT_EQ(svar().sista_text(), c.text);
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    }
    EXPECT_TRUE(QDir(m_backup).isEmpty());

    // No list names a picture folder of its own: said once the question is answered.
    inställningar().sätt_autobackup(1);
    inställningar().sätt_autobackup_bilder(1);
    inställningar().sätt_backupmapp(m_backup);
    svar().visade.clear();
    svar().svara(ui::Svar::Ja);
    app().kommandon().kör(kommando::synkronisera_bildmappar);
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().sista_text(), "Ingen filmlista eller personlista har en egen bildmapp, så det finns inga "
                                   "bildmappar att synkronisera. Bilder som ligger i listornas egna mappar kommer med "
                                   "i ''Synkronisera...''.");
    EXPECT_FALSE(app().del<frmsetupTab>().framesynkronisering->isVisibleTo(&app().del<frmsetupTab>()));
}
