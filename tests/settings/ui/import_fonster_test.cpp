/*
 * Tests the window that copies settings files from another film list's folder into the current
 * one. The fixture creates the lists Andra and Min, makes Min current, and records what an import
 * sets off: signal values in synlig and reload commands in laddat. The tests pick a source by
 * name, click the import button and compare the messages, the recorded calls and, where files are
 * involved, their contents.
 */
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "settings/programinstallningar.h"
#include "settings/inforuta.h"
#include "settings/kolumner.h"
#include "settings/ui/import_fonster.h"
#include "testmiljo.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

class ImportFönster : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Filmer/Andra"));
        QDir().mkpath(sökväg("Filmer/Min"));
        app().aktuell_filmlistmapp = sökväg("Filmer/Min/");
        filmlistor::mängd().ladda_filmlistor();
        // The values are kept in order, so a test can tell a hide followed by a show from a single
        // change.
        QObject::connect(&programinställningar(), &Programinstallningar::huvudlista_visas, [this](bool på) { synlig << på; });
        // These handlers only note that they ran, so the order of the reload commands can be
        // checked without loading anything.
        app().kommandon().registrera(kommando::ladda_datafält, [this] { laddat << "datafält"; });
        app().kommandon().registrera(kommando::ladda_filmlistans_listor, [this] { laddat << "listor"; });
    }
    // findText gives -1 for a name that is not in the box, so a misspelt name clears the choice
    // instead of failing here.
    void välj(frmsetup_import& f, const QString& namn) { f.combofilmlista->setCurrentIndex(f.combofilmlista->findText(namn)); }
    QList<bool> synlig;
    QStringList laddat;
};

TEST_F(ImportFönster, VägrarUtanKällaSammaListaOchUtanVal)
{
    frmsetup_import f;
    EXPECT_EQ(f.combofilmlista->count(), 2);
    EXPECT_EQ(f.combofilmlista->currentIndex(), -1);
    f.cmdimport->click();
    EXPECT_EQ(svar().sista_text(), "Du måste välja en filmlista att importera inställningarna ifrån.");

    välj(f, "Min");
    f.cmdimport->click();
    EXPECT_EQ(svar().sista_text(), "Du kan inte importera från ''Min'' till Min'' eftersom det är samma lista!");

    välj(f, "Andra");
    // The settings start out ticked, which the copying test relies on, so each one must be
    // unticked to reach this refusal.
    for (int i = 0; i < f.list_setup->count(); ++i)
        f.list_setup->item(i)->setCheckState(Qt::Unchecked);
    f.cmdimport->click();
    EXPECT_EQ(svar().visade.back().titel, "Inga inställningar valda");
    EXPECT_EQ(svar().sista_text(), "Du har inte valt att importera några inställningar!");
    EXPECT_TRUE(laddat.isEmpty());
}

TEST_F(ImportFönster, KopierarOchLaddarOm)
{
    // The eight volume flags are all False. A list without this file has them all ticked, so
    // volymuppgifter[0] being false below shows that the copied file was also read into memory.
    skriv_fil("Filmer/Andra/setup_inforuta.ini",
              crlf({"500", "False~False~False~False~False~False~False~False",
                    "True~True~True~True~True~True~True~True~True~True"}));
    // The first line holds 28 flags and the second the preset's name; urval[27] below is the last
    // flag.
    skriv_fil("Filmer/Andra/kolumnval.ini",
              crlf({"True-True-True-True-True-True-True-True-True-True-True-True-True-True-"
                    "True-True-True-True-True-True-True-True-True-True-True-True-True-True",
                    "Allt"}));
    frmsetup_import f;
    välj(f, "Andra");
    f.cmdimport->click();
    // Two of the eight settings exist in the source, so both halves of the message are filled: two
    // imported, six missing.
    EXPECT_EQ(svar().sista_text(), "Inställningar importerade!\n\nImporterades: Kolumnval, Inforutan.\n"
                                   "Filmlistan ''Andra'' saknar: Kolumnbredd, Kolumnordning, Datafält, Redigerbara "
                                   "listor, Bildmapp, Statistikinställningar. Där behåller den aktuella filmlistan "
                                   "sina egna inställningar.");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Information);
    EXPECT_EQ(läs_fil("Filmer/Min/setup_inforuta.ini"), läs_fil("Filmer/Andra/setup_inforuta.ini"));
    EXPECT_FALSE(app().del<Inforuteval>().post.volymuppgifter[0]);
    EXPECT_EQ(app().del<Kolumnval>().namn, QStringList({"Allt"}));
    EXPECT_TRUE(app().del<Kolumnval>().urval[27]);
    EXPECT_EQ(laddat, QStringList({"datafält", "listor"}));
    EXPECT_EQ(synlig, QList<bool>({false, true}));
}

// A source that has none of the chosen settings: nothing is imported and the
// message says so, rather than that the settings were imported.
TEST_F(ImportFönster, IngentingAttImporteraSägsSå)
{
    skriv_fil("Filmer/Andra/setup_inforuta.ini", "inforuta");
    // Min's own file has no counterpart in Andra and must come through with its content unchanged.
    skriv_fil("Filmer/Min/setup_datafield.ini", "egen");
    frmsetup_import f;
    välj(f, "Andra");
    // This entry belongs to the one file Andra does have. Left ticked, it would be copied and the
    // message would be another.
    f.list_setup->item(7)->setCheckState(Qt::Unchecked);
    f.cmdimport->click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().sista_text(), "Filmlistan ''Andra'' har inga av de valda inställningarna. Ingenting importerades.");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    EXPECT_TRUE(laddat.isEmpty());
    EXPECT_TRUE(synlig.isEmpty());
    EXPECT_EQ(läs_fil("Filmer/Min/setup_datafield.ini"), "egen");
}
