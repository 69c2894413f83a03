// Where the statistics window saves its text when the folder typed is missing,
// and how its save page names the program's folder.
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "platform/skal.h"
#include "statistics/ui/frmstatistik.h"
#include "statistics/ui/koppla.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>

class Statistikmapp : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        statistics::koppla();
        // Claims success without opening anything, so that saving does not start another program
        // during the test.
        skal::sätt_öppnare([](const QUrl&) { return true; });
    }
    void TearDown() override
    {
        skal::sätt_öppnare({});
        Filmlistmiljo::TearDown();
    }
};

TEST_F(Statistikmapp, EnSaknadMappGerProgrammetsMapp)
{
    skriv_titlar(1, {QStringLiteral("Alien")});
    bool visad = false;
    // The handler must be in place before the command runs, because the checks happen while the
    // dialog is up. visad then proves that they ran at all.
    svar().hantera([&](QDialog& d) {
        visad = true;
        auto& f = static_cast<frmstatistik&>(d);
        QElapsedTimer t;
        t.start();
        // The count is driven by a timer, so events have to be processed for it to finish. The
        // limit of 60 seconds keeps a count that never ends from hanging the test.
        while ((f.Timer1->isActive() || f.lblstat_info->text() == u"Senast utfört:") && t.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        QStringList etiketter;
        for (const QLabel* l : f.findChildren<QLabel*>())
            if (l->text().startsWith(u"Sökväg till"))
                etiketter << l->text();
        // Sorted so that the comparison does not depend on the order in which the labels were
        // created.
        etiketter.sort();
        EXPECT_EQ(etiketter, (QStringList{QStringLiteral("Sökväg till html-fil (lämna tomt för att spara i programmets mapp):"),
                                          QStringLiteral("Sökväg till textfil (lämna tomt för att spara i programmets mapp):")}));
        f.txtsökväg_textfil->setText(sökväg(QStringLiteral("saknas")));
        f.Command3->click();
        // value(0) gives an empty entry if no message was shown, so the check fails instead of
        // indexing out of range.
        EXPECT_EQ(svar().visade.value(0).text, QStringLiteral("Angiven mapp saknas. Filen sparas i programmets mapp."));
        EXPECT_TRUE(läs_fil(QStringLiteral("statistik.txt")).startsWith("KINOVALVET - STATISTIK\r\n"));
    });
    app().kommandon().kör(kommando::visa_statistik);
    EXPECT_TRUE(visad);
}
