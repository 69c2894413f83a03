// The backup window driven through its controls, with message boxes answered
// from a script: compile, restore with the question before replacing volumes,
// refusal of an unsafe file, and the saved folder setting.
#include "backup_restore/ui/frmbackup.h"
#include "backup_restore/ui/koppla.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/textfil.h"
#include "core/volymvandring.h"
#include "filmlistmiljo.h"
#include "qtutskrift.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QTimer>

namespace {

// Esc pressed in the window.
void esc(QWidget& w)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

QByteArray läs(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
}

} // namespace

class Backupfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        backup_restore::koppla();
    }
    // Runs the window's command with `f` while the window is shown.
    template <class F> void kör(F f)
    {
        i_fönstret<frmbackup>([] { app().kommandon().kör(kommando::visa_säkerhetskopiering); }, f);
    }
    static void välj(QComboBox* box, const QString& text)
    {
        box->setCurrentIndex(box->findText(text));
        Q_EMIT box->activated(box->currentIndex());
    }
};

TEST_F(Backupfonster, SammanställOchÅterställMedFrågaFöreErsättning)
{
    EXPECT_FALSE(app().kommandon().väntande().contains(QStringLiteral("visa_säkerhetskopiering")));
    for (int nr = 1; nr <= 3; ++nr)
        skriv_titlar(nr, {QStringLiteral("Kopia %1").arg(nr)});
    const QByteArray tvåKopia = läs(mapp + "0002.flm");
    const QString mål = filmlista(QStringLiteral("Mål"));
    skriv_titlar(2, {"Egen"});
    skriv_titlar(7, {"Egen"});
    const QByteArray tvåEgen = läs(mål + "0002.flm");
    filmlista(QStringLiteral("Standard"));

    kör([&](frmbackup& f) {
        EXPECT_EQ(f.windowTitle(), "Säkerhetskopiera");
        EXPECT_EQ(f.lblpath->text(), m_programmapp + "Backup/");
        EXPECT_EQ(f.combo1filmlista->currentText(), "Standard");
        EXPECT_EQ(f.lblcombo1->text(), "Antal volymer: 3");
        f.Command7->click();
        EXPECT_EQ(svar().sista_text(), "Klar med sammanställning av ''Standard''.\n" + m_programmapp
                                           + "Backup/Standard.flm\n\n3 st volymer sparade i säkerhetskopia.");
        EXPECT_EQ(f.combo2återställfil->currentText(), "Standard");
        EXPECT_EQ(f.lbl2antalkassetter->text(), "Antal volymer: 3");

        // Restoring into "Mål": No to the question writes nothing.
        välj(f.combo2filmlista, "Mål");
        svar().svara(ui::Svar::Nej);
        f.Command6->click();
        EXPECT_EQ(svar().sista_text(), "1 av säkerhetskopians 3 volymer finns redan i filmlistan ''Mål'' och "
                                       "ersätts av dem i säkerhetskopian. Vill du fortsätta?");
        EXPECT_EQ(filmlistor::volymfiler(mål), (QStringList{"0002.flm", "0007.flm"}));
        EXPECT_EQ(läs(mål + "0002.flm"), tvåEgen);

        svar().svara(ui::Svar::Ja);
        f.Command6->click();
        EXPECT_EQ(svar().sista_text(), "Klar med återställning av filer till ''Mål''.\n3 volymer återställdes från fil.");
        EXPECT_FALSE(f.chkåterställning);  // not the current list
        f.reject();
    });
    EXPECT_EQ(filmlistor::volymfiler(mål), (QStringList{"0001.flm", "0002.flm", "0003.flm", "0007.flm"}));
    EXPECT_EQ(läs(mål + "0002.flm"), tvåKopia);
}

// Volumes that cannot be written (a folder stands where the file goes) stop
// nothing: no message while the run goes on, one at its end that names each
// with why, with the exclamation icon.
TEST_F(Backupfonster, VolymerSomInteKanSkrivasNämnsEnGångEfteråt)
{
    for (int nr = 1; nr <= 5; ++nr)
        skriv_titlar(nr, {QStringLiteral("Kopia %1").arg(nr)});
    const QString mål = filmlista(QStringLiteral("Mål"));
    ASSERT_TRUE(QDir().mkpath(mål + "0002.flm"));
    ASSERT_TRUE(QDir().mkpath(mål + "0004.flm"));
    filmlista(QStringLiteral("Standard"));
    kör([&](frmbackup& f) {
        f.Command7->click();
        välj(f.combo2filmlista, "Mål");
        svar().visade.clear();
        f.Command6->click();
        // No volume there to replace: nothing to ask, one message at the end.
        ASSERT_EQ(svar().visade.size(), 1) << svar().texter_visade().join("\n---\n").toStdString();
        const ui::Meddelande& slut = svar().visade[0];
        EXPECT_EQ(slut.ikon, ui::Ikon::Utrop);
        EXPECT_EQ(slut.text, "Klar med återställning av filer till ''Mål''.\n3 volymer återställdes från fil.\n\n"
                             "2 volymer kunde inte skrivas:\n"
                             "0002.flm: [75] - Det är en mapp\n"
                             "0004.flm: [75] - Det är en mapp");
        f.reject();
    });
    EXPECT_EQ(filmlistor::volymfiler(mål), (QStringList{"0001.flm", "0003.flm", "0005.flm"}));
}

TEST_F(Backupfonster, OsäkertNamnÅterställsInteOchTomFilNämnsNoll)
{
    skriv_fil("Backup/farlig.flm",
              "1\r\n\"../Standard/0001.flm\"\r\n" + textfil::koda(Module3::volymfil_innehåll(testvolym({"X"}))));
    skriv_fil("Backup/tom.flm", "0\r\n");
    const QString mål = filmlista(QStringLiteral("Mål"));
    kör([&](frmbackup& f) {
        välj(f.combo2filmlista, "Mål");
        välj(f.combo2återställfil, "farlig");
        EXPECT_EQ(f.lbl2antalkassetter->text(), "Antal volymer: 1");
        f.Command6->click();
        EXPECT_TRUE(svar().sista_text().contains("''../Standard/0001.flm''")) << svar().sista_text().toStdString();
        välj(f.combo2återställfil, "tom");
        f.Command6->click();
        EXPECT_EQ(svar().sista_text(), "Det finns inget att återställa!\nFilen innehåller noll (0) volymer.");
        f.reject();
    });
    EXPECT_TRUE(filmlistor::volymfiler(mål).isEmpty());
    EXPECT_TRUE(filmlistor::volymfiler(mapp).isEmpty());
}

TEST_F(Backupfonster, MappOchDatumSparasSomSkrivna)
{
    QDir().mkpath(m_programmapp + "Annan");
    skriv_titlar(1, {"Ett"});
    kör([&](frmbackup& f) {
        // The empty field's folder is named as the user knows it.
        QStringList förklaring;
        for (const QLabel* l : f.findChildren<QLabel*>())
            if (l->text().contains(u"Lämnar du fältet tomt"))
                förklaring << l->text();
        EXPECT_EQ(förklaring, QStringList{"Här väljer du sökvägen till den mapp där du vill att säkerhetskopiorna ska "
                                          "sparas.\n\nLämnar du fältet tomt sparas de i programmets undermapp "
                                          "\"Backup\"."});
        f.txtpath->setText(m_programmapp + "Annan");
        EXPECT_EQ(f.lblpath->text(), m_programmapp + "Annan/");
        f.chkbackupdatum->setChecked(true);
        f.cmdsparabackupmapp->click();
        EXPECT_EQ(svar().sista_text(), "Inställningarna sparade.");
        f.Command7->click();
        const QString namn = "Standard" + QDate::currentDate().toString("yyMMdd");
        EXPECT_TRUE(QFileInfo::exists(m_programmapp + "Annan/" + namn + ".flm"));
        EXPECT_EQ(f.combo1filtilldiskett->currentText(), namn);
        f.chkbackupdatum->setChecked(false);
        f.txtpath->clear();
        f.reject();
    });
    EXPECT_EQ(läs(m_programmapp + "backup-mapp.ini"), (m_programmapp + "Annan\r\n1\r\n").toUtf8());
}

// A compile keeps the window open: the close box does nothing and Esc asks
// whether to cancel; once it has ended Esc closes the window. A compiled file
// an older version left in the program folder is found in the backup folder.
TEST_F(Backupfonster, EnKörningHållerFönstretÖppet)
{
    skriv_titlar(1, {"Ett"});
    skriv_titlar(2, {"Två"});
    {
        QFile gammal(sökväg("backup.flm"));
        ASSERT_TRUE(gammal.open(QIODevice::WriteOnly));
        gammal.write("gammal");
    }
    // The run lets events through at every volume.
    const std::chrono::milliseconds förr = händelseintervall();
    sätt_händelseintervall(std::chrono::milliseconds(0));
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });
    svar().svara(ui::Svar::Nej);  // "Vill du avbryta?"
    kör([&](frmbackup& f) {
        EXPECT_EQ(läs(m_programmapp + "Backup/backup.flm"), "gammal");
        EXPECT_FALSE(QFileInfo::exists(sökväg("backup.flm")));
        f.show();
        bool under_körningen = false;
        QTimer::singleShot(0, &f, [&] {
            under_körningen = true;
            EXPECT_TRUE(f.Command4->isVisible());
            f.close();
            EXPECT_TRUE(f.isVisible());
            esc(f);
            EXPECT_TRUE(f.isVisible());
        });
        f.Command7->click();
        EXPECT_TRUE(under_körningen);
        ASSERT_FALSE(svar().visade.isEmpty());
        EXPECT_EQ(svar().visade.at(0).text, "Vill du avbryta?");
        EXPECT_FALSE(f.Command4->isVisible());
        EXPECT_TRUE(f.isVisible());
        esc(f);
        EXPECT_FALSE(f.isVisible());
    });
}
