/*
 * Tests the window that chooses what the info box shows, and the file that stores the choice. The
 * first test opens it twice through Module2::visa_inforutefönstret, cancelling and then accepting,
 * and afterwards reloads for another film list. The second saves into a folder that does not
 * exist.
 */
#include "settings/ui/inforuta_setup.h"
#include "testmiljo.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

class InforutaFönster : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Filmer/A"));
        QDir().mkpath(sökväg("Filmer/B"));
        app().aktuell_filmlistmapp = sökväg("Filmer/A/");
    }
};

TEST_F(InforutaFönster, AvbrytLäggerTillbakaBockarnaOchOkSparar)
{
    // One False among the flags tells this file's choice apart from the all-ticked default.
    skriv_fil("Filmer/A/setup_inforuta.ini",
              crlf({"500", "False~True~True~True~True~True~True~True",
                    "True~True~True~True~True~True~True~True~True~True"}));
    auto& f = app().del<frmsetup_inforuta>();  // its creation reads the file
    EXPECT_FALSE(app().del<Inforuteval>().post.volymuppgifter[0]);
    EXPECT_FALSE(f.chkuppdatera->isChecked());
    EXPECT_EQ(f.list2->item(4)->text(), "År");

    // The handler must be set before the window opens, as it presses the buttons meanwhile. The
    // cast is unchecked, so the next dialog shown has to be this window.
    svar().hantera([](QDialog& d) {
        auto& fönster = static_cast<frmsetup_inforuta&>(d);
        fönster.cmdmarkera2->click();  // untick all
        fönster.cmdavbryt->click();
    });
    Module2::visa_inforutefönstret();
    EXPECT_EQ(f.list2->item(4)->text(), "Produktionsår");  // relabelled on activation
    EXPECT_TRUE(app().del<Inforuteval>().post.volymuppgifter[1]);
    f.Form_Activate();
    EXPECT_EQ(f.list1->item(1)->checkState(), Qt::Checked);

    svar().hantera([](QDialog& d) {
        auto& fönster = static_cast<frmsetup_inforuta&>(d);
        // Row 9 is the last of the ten film flags, so only the final field of the file's third
        // line changes.
        fönster.list2->item(9)->setCheckState(Qt::Unchecked);
        fönster.cmdok->click();
    });
    Module2::visa_inforutefönstret();
    EXPECT_EQ(läs_fil("Filmer/A/setup_inforuta.ini"),
              crlf({"500", "False~True~True~True~True~True~True~True",
                    "True~True~True~True~True~True~True~True~True~False"}));
    EXPECT_FALSE(app().del<Inforuteval>().post.filmuppgifter[9]);

    // The reload switch reads another film list's file (none here: all ticked).
    app().aktuell_filmlistmapp = sökväg("Filmer/B/");
    // The box works as a push button: ticking it reloads and it unticks itself, ready for the next
    // use.
    f.chkuppdatera->setChecked(true);
    EXPECT_FALSE(f.chkuppdatera->isChecked());
    EXPECT_TRUE(app().del<Inforuteval>().post == inforutepost::alla());
    EXPECT_EQ(f.list1->item(0)->checkState(), Qt::Checked);
}

TEST_F(InforutaFönster, SkrivfelVisasOchFönstretStannar)
{
    auto& f = app().del<frmsetup_inforuta>();
    // The folder is changed after the window was created, so it is the saving that meets the
    // missing folder.
    app().aktuell_filmlistmapp = sökväg("Filmer/Saknas/");
    f.cmdok->click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().contains("Ett fel uppstod när datafältinställningarna skulle sparas."));
}
