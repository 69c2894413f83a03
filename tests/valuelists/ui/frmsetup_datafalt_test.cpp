/*
 * Drives the data field setup window and compares three views of the same settings: the window's
 * controls, the titles held by the Datafalt store, and setup_datafield.ini in the film list
 * folder. The tests set a control, call its handler directly, and then check that the edit reaches
 * the store at once but the file only on an explicit save. Answers to questions are queued in
 * svar() before the handler that asks, and message texts are read back from it afterwards.
 */
#include "testmiljo.h"
#include "valuelists/ui/frmsetup_datafalt.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>

class Datafaltfonster : public Testmiljo {
protected:
    void SetUp() override
    {
        // The base set-up comes first. The folder is then created because a save needs it to
        // exist; the last test makes the save fail by naming a folder that is not created.
        Testmiljo::SetUp();
        app().aktuell_filmlistmapp = sökväg("Filmer/Standard/");
        QDir().mkpath(app().aktuell_filmlistmapp);
    }
    frmsetup_datafalt& f() { return app().del<frmsetup_datafalt>(); }
    Datafalt& d() { return app().del<Datafalt>(); }
};

TEST_F(Datafaltfonster, ByggsMedSidorOchLåstaTitlar)
{
    skriv_fil("Filmer/Standard/setup_datafield.ini", "500\r\n0\r\n1\r\nArkivnummer~Tid\r\n");
    EXPECT_EQ(f().Combo1->count(), 11);
    EXPECT_EQ(f().Combo1->item(10)->text(), QStringLiteral("Flik - Anteckningar"));
    // The construction loaded the film list's settings into the controls.
    EXPECT_EQ(f().txt[0]->text(), QStringLiteral("Arkivnummer"));
    EXPECT_EQ(f().txt[1]->text(), QStringLiteral("Tid"));
    EXPECT_FALSE(f().chk[0]->isChecked());
    EXPECT_TRUE(f().chk[1]->isChecked());
    EXPECT_EQ(f().List1, (QStringList{"1", "3", "6", "7", "22", "26", "27", "28", "29", "30", "31"}));
    // A locked title looks it: its background is not that of an editable field.
    auto bakgrund = [this](int n) { return f().txt[n]->palette().color(QPalette::Base); };
    const QColor redigerbar = bakgrund(0);
    EXPECT_TRUE(f().txt[22]->isReadOnly());
    EXPECT_NE(bakgrund(22), redigerbar);
    // Option1_Click(1) opens the locked titles for editing and Option1_Click(0) locks them again,
    // so the colour must follow in both directions.
    f().Option1_Click(1);
    EXPECT_FALSE(f().txt[22]->isReadOnly());
    EXPECT_EQ(bakgrund(22), redigerbar);
    f().Option1_Click(0);
    EXPECT_TRUE(f().txt[22]->isReadOnly());
    EXPECT_NE(bakgrund(22), redigerbar);
    f().Combo1->setCurrentRow(6);
    EXPECT_EQ(f().sidor->currentIndex(), 6);
    EXPECT_FALSE(f().chk2[14]->isEnabled());
}

TEST_F(Datafaltfonster, ÄndringarSättsDirektOchSparasVidStäng)
{
    int rubriker = 0;
    QObject::connect(&app().del<Datafalt>(), &Datafalt::redigering_klar, [&] { ++rubriker; });
    f().txt[6]->setText(QStringLiteral("Längd"));
    f().txt_Change(6);
    EXPECT_EQ(fälttitel(6), QStringLiteral("Längd"));
    // An empty title is replaced by a single blank.
    f().txt[20]->setText(QString());
    f().txt_Change(20);
    EXPECT_EQ(f().txt[20]->text(), QStringLiteral(" "));

    // The last visible volume tab cannot be cleared.
    for (int k : {0, 1, 2, 3}) {
        f().chk2[k]->setChecked(false);
        f().chk2_Click(k);
    }
    EXPECT_TRUE(f().chk2[3]->isChecked());

    // Closing through the title bar keeps the change unsaved.
    f().show();
    f().close();
    EXPECT_FALSE(f().isVisible());
    // Two title edits, four tab clicks and the close give one redigering_klar in total, not one
    // per edit.
    EXPECT_EQ(rubriker, 1);
    EXPECT_FALSE(QFile::exists(sökväg("Filmer/Standard/setup_datafield.ini")));
    EXPECT_EQ(fälttitel(6), QStringLiteral("Längd"));

    f().show();
    f().Command4_Click();
    EXPECT_FALSE(f().isVisible());
    const QByteArray fil = läs_fil("Filmer/Standard/setup_datafield.ini");
    EXPECT_TRUE(fil.contains("~Produktions\xE5r~") && fil.contains("~Speltid") == false);
    // Titles are stored one byte per character, ä as E4. Index 6 on the fourth line is the title
    // edited through txt[6].
    EXPECT_EQ(fil.split('\n').value(3).split('~').value(6), QByteArray("L\xE4ngd"));
    EXPECT_TRUE(fil.startsWith("500\r\n"));

    // "Sätt standard..." answered No changes nothing; Yes resets without writing.
    svar().svara(ui::Svar::Nej);
    f().Command3_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du återställa alla fält?"));
    EXPECT_EQ(f().txt[6]->text(), QStringLiteral("Längd"));
    svar().svara(ui::Svar::Ja);
    f().Command3_Click();
    EXPECT_EQ(f().txt[6]->text(), QStringLiteral("Speltid"));
    EXPECT_TRUE(f().chk2[0]->isChecked());
    EXPECT_EQ(läs_fil("Filmer/Standard/setup_datafield.ini"), fil);

    // A film list switch reloads through the store; the window follows.
    valuelists::ladda_datafält();
    // The reset was never written, so the reload brings Längd back from the file over Speltid.
    EXPECT_EQ(f().txt[6]->text(), QStringLiteral("Längd"));
}

TEST_F(Datafaltfonster, MisslyckadSparningVisasOchFönstretStårKvar)
{
    app().aktuell_filmlistmapp = sökväg("Filmer/Borttagen/");
    f().show();
    f().Command4_Click();
    EXPECT_TRUE(f().isVisible());
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Ett fel uppstod när datafältinställningarna skulle sparas.")));
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Plats: Inställning datafält, spara")));
}
