/*
 * Tests the import of settings files from one film list folder to another, and the message that
 * reports the result. The fixture prepares a source and a target folder under the test
 * environment's path, and its helper turns item indexes into a selection, runs the copy and
 * returns the names of the copied files. The copy tests compare that list with what the target
 * folder then holds. The message test needs no folders, since it passes in the list of copied
 * names itself.
 */
#include "settings/import.h"
#include "core/fel.h"
#include "testmiljo.h"

#include <QDir>

class Import : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Filmer/Källa"));
        QDir().mkpath(sökväg("Filmer/Mål"));
    }
    // The value-initialised selection starts out all false, so an index left out of the list means
    // that item is not chosen.
    QStringList kopiera(std::initializer_list<int> poster)
    {
        Importval val{};
        for (int i : poster)
            val[i] = true;
        return Module2::kopiera_inställningar(sökväg("Filmer/Källa/"), sökväg("Filmer/Mål/"), val);
    }
};

TEST_F(Import, VarjeFilUnderSinEgenEtikett)
{
    skriv_fil("Filmer/Källa/kolumnbredd.ini", "bredd-källa");
    skriv_fil("Filmer/Källa/kolumnordning.ini", "ordning-källa");
    skriv_fil("Filmer/Mål/kolumnbredd.ini", "bredd-mål");
    skriv_fil("Filmer/Mål/kolumnordning.ini", "ordning-mål");
    EXPECT_EQ(importposter()[1].namn, "Kolumnbredd");

    // Both source files exist but only item 1 is chosen, so the column order file must keep its
    // target text until item 2 is copied. Mixed-up labels would change the wrong file.
    EXPECT_EQ(kopiera({1}), QStringList({"kolumnbredd.ini"}));
    EXPECT_EQ(läs_fil("Filmer/Mål/kolumnbredd.ini"), "bredd-källa");
    EXPECT_EQ(läs_fil("Filmer/Mål/kolumnordning.ini"), "ordning-mål");

    EXPECT_EQ(kopiera({2}), QStringList({"kolumnordning.ini"}));
    EXPECT_EQ(läs_fil("Filmer/Mål/kolumnordning.ini"), "ordning-källa");
}

TEST_F(Import, AllaTjugoVärdelistorna)
{
    const QStringList filer = importposter()[4].filer;
    ASSERT_EQ(filer.size(), 20);
    EXPECT_EQ(filer.first(), "setup_filmkategorier.ini");
    EXPECT_EQ(filer.last(), "setup_valfri8.ini");
    for (const QString& f : filer)
        skriv_fil("Filmer/Källa/" + f, ("källa " + f).toUtf8());
    // This file lies outside item 4, so it must stay behind even though it is present in the
    // source. Comparing the returned list with the item's own list also fixes the order of the
    // names.
    skriv_fil("Filmer/Källa/setup_inforuta.ini", "inforuta");
    EXPECT_EQ(kopiera({4}), filer);
    for (const QString& f : filer)
        EXPECT_EQ(läs_fil("Filmer/Mål/" + f), ("källa " + f).toUtf8());
    EXPECT_FALSE(QFile::exists(sökväg("Filmer/Mål/setup_inforuta.ini")));
}

TEST_F(Import, SaknadeKällfilerHoppasÖver)
{
    // Exists only in the target: choosing an item whose source file is missing must leave the
    // target's copy untouched.
    skriv_fil("Filmer/Mål/egenskaper.ini", "egen");
    skriv_fil("Filmer/Källa/setup_statistik_listval.ini", "statistik");
    EXPECT_EQ(kopiera({0, 1, 2, 3, 4, 5, 6, 7}), QStringList({"setup_statistik_listval.ini"}));
    EXPECT_EQ(läs_fil("Filmer/Mål/egenskaper.ini"), "egen");
    EXPECT_EQ(läs_fil("Filmer/Mål/setup_statistik_listval.ini"), "statistik");
}

TEST_F(Import, FelVidKopieringStopparResten)
{
    skriv_fil("Filmer/Källa/kolumnval.ini", "val");
    skriv_fil("Filmer/Källa/setup_inforuta.ini", "inforuta");
    // The selection is built here because the helper always copies to Filmer/Mål, while this case
    // needs a target folder that has not been created.
    Importval val{};
    val[0] = val[7] = true;
    EXPECT_THROW(Module2::kopiera_inställningar(sökväg("Filmer/Källa/"), sökväg("Filmer/Saknas/"), val), Fel);
    EXPECT_FALSE(QFile::exists(sökväg("Filmer/Saknas/setup_inforuta.ini")));
}

// The message names what was imported and what the source lacks; a source that
// lacks every chosen item imports nothing and says so.
TEST(Importmeddelande, VadSomImporteradesOchVadSomSaknas)
{
    Importval alla{};
    alla.fill(true);
    Importval två{};
    två[3] = två[4] = true;
    // An item counts as imported when at least one of its files was copied: setup_valfri8.ini
    // alone, one of twenty, is enough for item 4, while item 3 with none is listed as lacking.
    // When nothing is lacking, the message stops after its first sentence.
    const struct {
        Importval val;
        QStringList kopierade;
        const char* text;
    } fall[] = {
        {två, {}, "Filmlistan ''Källa'' har inga av de valda inställningarna. Ingenting importerades."},
        {två, {"setup_datafield.ini", "setup_land.ini"}, "Inställningar importerade!"},
        {två, {"setup_valfri8.ini"},
         "Inställningar importerade!\n\nImporterades: Redigerbara listor.\nFilmlistan ''Källa'' saknar: Datafält. "
         "Där behåller den aktuella filmlistan sina egna inställningar."},
        {alla, {"kolumnbredd.ini", "setup_inforuta.ini"},
         "Inställningar importerade!\n\nImporterades: Kolumnbredd, Inforutan.\nFilmlistan ''Källa'' saknar: "
         "Kolumnval, Kolumnordning, Datafält, Redigerbara listor, Bildmapp, Statistikinställningar. Där behåller den "
         "aktuella filmlistan sina egna inställningar."},
    };
    for (const auto& c : fall)
        EXPECT_EQ(importens_meddelande(c.val, c.kopierade, "Källa"), QString::fromUtf8(c.text));
}
