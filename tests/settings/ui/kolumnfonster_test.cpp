/*
 * Tests the window where columns are ticked and the ticks are saved as named presets in
 * kolumnval.ini. Names and answers are queued in svar() before the click that asks for them, and
 * results are read from Kolumnval, the combo box and the file. A changed tick reaches Kolumnval at
 * once but the file only on saving. The later tests cover a write that fails and names that are
 * refused.
 */
#include "settings/ui/kolumnfonster.h"
#include "testmiljo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

class KolumnFönster : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Filmer/A"));
        app().aktuell_filmlistmapp = sökväg("Filmer/A/");
    }
};

TEST_F(KolumnFönster, SparaSomTaBortOchStängningsrutan)
{
    auto& f = app().del<frmsetup_kolumner>();
    EXPECT_EQ(f.listkolumn->count(), 28);
    EXPECT_EQ(f.listkolumn->item(8)->text(), "Filmtid");
    // Activation relabels some rows, so row 8 is checked both before and after it.
    f.Form_Activate();
    EXPECT_EQ(f.listkolumn->item(8)->text(), "Speltid");
    EXPECT_EQ(f.listkolumn->item(2)->text(), "Utlånad till");

    f.cmdkolumn_avmarkeraalla->click();
    // Unticking all still leaves column 3, the film title, chosen.
    for (int k = 0; k < 28; ++k)
        EXPECT_EQ(app().del<Kolumnval>().urval[k], k == 3) << k;

    // The hyphen is the character that separates the flags in kolumnval.ini.
    svar().skriv(QStringLiteral("a-b"));
    f.cmdkolumn_spara->click();
    EXPECT_EQ(svar().sista_text(), "Du kan tyvärr inte använda bindestreck (-) i detta namn!");
    svar().skriv(QStringLiteral("Smal"));
    f.cmdkolumn_spara->click();
    // Names are compared without regard to case, so SMAL collides with Smal and the box keeps one
    // entry.
    svar().skriv(QStringLiteral("SMAL"));
    f.cmdkolumn_spara->click();
    EXPECT_EQ(svar().sista_text(), "Namnet ''SMAL'' finns redan i listan. Välj ett annat namn.");
    EXPECT_EQ(f.combokolumner->count(), 1);
    EXPECT_EQ(f.combokolumner->currentText(), "Smal");

    // Ticks changed and left by the close box stay unstored.
    f.listkolumn->item(20)->setCheckState(Qt::Checked);
    EXPECT_TRUE(app().del<Kolumnval>().urval[20]);
    f.close();
    // Kept for comparison: answering No to the deletion must leave the file exactly like this.
    const QByteArray fil = läs_fil("Filmer/A/kolumnval.ini");
    EXPECT_FALSE(fil.contains("True-True-True"));

    svar().svara(ui::Svar::Nej);
    f.cmdkolumn_radera->click();
    EXPECT_EQ(svar().sista_text(), "Vill du ta bort inställningen ''Smal''?");
    EXPECT_EQ(läs_fil("Filmer/A/kolumnval.ini"), fil);
    svar().svara(ui::Svar::Ja);
    f.cmdkolumn_radera->click();
    EXPECT_EQ(f.combokolumner->count(), 0);
    EXPECT_EQ(läs_fil("Filmer/A/kolumnval.ini"), QByteArray());
    // Deleting a preset removes its name and stored flags but leaves the ticks in use alone.
    EXPECT_TRUE(app().del<Kolumnval>().urval[20]);
}

TEST_F(KolumnFönster, MisslyckadSparningVisasOchFönstretStårKvar)
{
    auto& f = app().del<frmsetup_kolumner>();
    f.show();
    // This first save succeeds and leaves Smal selected, so cmdkolumn_spara1 below can save again
    // without a name being queued.
    svar().skriv(QStringLiteral("Smal"));
    f.cmdkolumn_spara->click();
    ASSERT_EQ(f.combokolumner->currentText(), "Smal");
    // A folder where the file should be: every write of it fails.
    QFile::remove(sökväg("Filmer/A/kolumnval.ini"));
    // The file had to go first, since a folder cannot be created where a file of the same name
    // stands.
    QDir().mkpath(sökväg("Filmer/A/kolumnval.ini"));
    svar().visade.clear();

    f.cmdkolumn_spara1->click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text,
              QStringLiteral("[75] - Fel vid åtkomst till sökväg/fil\n\n"
                             "Kan inte skriva till fil. Kontrollera om filerna är skrivskyddade!\n\n"
                             "Plats: Kolumner, spara kolumnval"));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Felmeddelande"));

    // Closing by this button saves as well. The failure adds a second message and keeps the window
    // open, so the choice is not lost unnoticed.
    f.cmdstäng->click();
    EXPECT_EQ(svar().visade.size(), 2);
    EXPECT_TRUE(f.isVisible());

    // With the folder gone the write succeeds: the same button now closes the window and the count
    // stays at 2.
    QDir(sökväg("Filmer/A/kolumnval.ini")).removeRecursively();
    f.cmdstäng->click();
    EXPECT_EQ(svar().visade.size(), 2);
    EXPECT_FALSE(f.isVisible());
}

// Each preset takes a flag line followed by a name line. A name such as Rad1\nRad2 would fill two
// lines and shift every pair after it.
TEST_F(KolumnFönster, NamnMedRadbrytningVägrasOchFilensParHållerIhop)
{
    auto& f = app().del<frmsetup_kolumner>();
    f.show();
    svar().skriv(QStringLiteral("Bred"));
    f.cmdkolumn_spara->click();
    const QByteArray före = läs_fil("Filmer/A/kolumnval.ini");

    // A name pasted into the input box with a line break in it.
    for (const QString& namn : {QStringLiteral("Rad1\nRad2"), QStringLiteral("Rad1\r\nRad2"),
                                QStringLiteral("Rad1\rRad2"), QStringLiteral("Rad1\u2028Rad2"),
                                QStringLiteral("Tab\tstopp")}) {
        // The names cover LF, CR LF, a lone CR, the Unicode line separator and a tab, which breaks
        // no line but is still refused. Messages are cleared each round because exactly one is
        // expected per name.
        svar().visade.clear();
        svar().skriv(namn);
        f.cmdkolumn_spara->click();
        EXPECT_EQ(svar().texter_visade(),
                  QStringList{"Namnet kan inte användas för en inställning! Det får inte innehålla radbrytningar "
                              "eller andra styrtecken."})
            << namn.toStdString();
        EXPECT_EQ(läs_fil("Filmer/A/kolumnval.ini"), före) << namn.toStdString();
        EXPECT_EQ(f.combokolumner->count(), 1) << namn.toStdString();
    }

    // What the file holds reads back as the one preset, whose flags still apply.
    svar().visade.clear();
    Module2::ladda_kolumnval();
    EXPECT_EQ(app().del<Kolumnval>().namn, QStringList{"Bred"});
    EXPECT_EQ(f.combokolumner->currentText(), "Bred");
    EXPECT_TRUE(svar().visade.isEmpty());
}
