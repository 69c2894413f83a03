// The settings page's synchronisation commands: the question with the number of
// folders, the closing message with the count, and a No that copies nothing.
#include "backup_restore/ui/koppla.h"
#include "core/installningar.h"
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "qtutskrift.h"
#include "settings/ui/frmsetuptab.h"

#include <QDir>
#include <QFileInfo>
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

    svar().svara(ui::Svar::Ja);
    app().kommandon().kör(kommando::synkronisera_bildmappar);
    EXPECT_EQ(svar().sista_text(), "Synkronisering klar!\n0 filer kopierade.");
}
