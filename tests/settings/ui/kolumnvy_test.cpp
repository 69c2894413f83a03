/*
 * Tests how a list header gets its column order, widths and visible columns, and how order and
 * widths are stored in the film list's folder. The fixture puts a one-row model in a tree view and
 * hands its header to the Module2 functions. Columns are known by logical index, order is their
 * visual position, and a width of 0 means hidden. The tests cover saving and loading, damaged
 * files, the chosen columns, the simple list and a failing save.
 */
#include "platform/twips.h"
#include "settings/ui/kolumnvy.h"
#include "testmiljo.h"
#include "core/installningar.h"

#include <QDir>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

class Kolumnvy : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Filmer/A"));
        app().aktuell_filmlistmapp = sökväg("Filmer/A/");
        bygg(Listläge::Detaljerad);
    }
    // Can be called again to change layout: the model is cleared first, so no columns remain from
    // the previous one.
    void bygg(Listläge läge)
    {
        modell.clear();
        const QStringList rubriker = Module2::kolumnrubriker(läge);
        modell.setColumnCount(rubriker.size());
        modell.setHorizontalHeaderLabels(rubriker);
        QList<QStandardItem*> rad;
        // The text grows with the column, from one x in column 0 to 28 in column 27, so widths
        // fitted to the content differ.
        for (int k = 0; k < rubriker.size(); ++k)
            rad << new QStandardItem(QString(k + 1, u'x'));
        // The model takes ownership of the items here, so they are not deleted by the test.
        modell.appendRow(rad);
        vy.setModel(&modell);
        // Qt would otherwise widen the last column to fill the view, and its width would not be
        // the one set.
        vy.header()->setStretchLastSection(false);
        // Must follow setModel, because the header has no sections before it has a model.
        Module2::skapa_kolumnrubriker(*vy.header());
    }
    QHeaderView& h() { return *vy.header(); }
    QStandardItemModel modell;
    QTreeView vy;
};

// Adds n empty CR LF lines. Both column files are expected to end with 23 of them after the 28
// values, 51 lines in all.
static QByteArray med_tomma(QByteArray b, int n)
{
    for (int i = 0; i < n; ++i)
        b += "\r\n";
    return b;
}

TEST_F(Kolumnvy, OrdningSparasOchLäsesTillbaka)
{
    // moveSection takes visual positions, so the logical column is looked up before each move.
    h().moveSection(h().visualIndex(3), 0);   // film title first
    h().moveSection(h().visualIndex(27), 1);  // cost second
    Module2::spara_kolumnordning(h(), Listläge::Detaljerad);
    // The line gives the position and the number on it the logical column: 3 and 27 lead, and the
    // others follow in their old order.
    QByteArray väntad = crlf({"3", "27", "0", "1", "2", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                              "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26"});
    väntad = med_tomma(väntad, 23);
    EXPECT_EQ(läs_fil("Filmer/A/kolumnordning.ini"), väntad);

    // The header is put back to the standard order first, so the order checked afterwards can only
    // come from the file.
    Module2::standardordning(h());
    EXPECT_EQ(h().logicalIndex(0), 0);
    Module2::laddain_kolumnordning(h(), Listläge::Detaljerad);
    EXPECT_EQ(h().logicalIndex(0), 3);
    EXPECT_EQ(h().logicalIndex(1), 27);
    EXPECT_EQ(h().logicalIndex(2), 0);
    EXPECT_EQ(h().logicalIndex(27), 26);
}

TEST_F(Kolumnvy, OrdningsfilMedLuckorVisarIngenKolumnTvåGånger)
{
    // Empty lines are skipped; a repeated and a missing number are completed.
    skriv_fil("Filmer/A/kolumnordning.ini", crlf({"", "5", "5", "", "1", "99"}));
    Module2::laddain_kolumnordning(h(), Listläge::Detaljerad);
    QList<int> visade;
    for (int p = 0; p < h().count(); ++p)
        visade << h().logicalIndex(p);
    // The repeated 5 gives its place to 0, the lowest unused column, 1 keeps the third place, and
    // the out-of-range 99 gives way to 2.
    EXPECT_EQ(visade.mid(0, 4), QList<int>({5, 0, 1, 2}));
    // Once sorted, the list must read 0 to 27, which proves that each column appears exactly once.
    std::sort(visade.begin(), visade.end());
    for (int k = 0; k < 28; ++k)
        EXPECT_EQ(visade[k], k);
}

TEST_F(Kolumnvy, BredderSparasITwipsOchLäsesTillbaka)
{
    // The expected numbers hold only at this scale: column 0 at 40 pixels is stored as 600, and
    // column 27 at 67 pixels as 1005.
    ASSERT_DOUBLE_EQ(twips::twips_per_pixel(), 15.0);
    for (int k = 0; k < 28; ++k)
        Module2::sätt_kolumnbredd(h(), k, 40 + k);
    Module2::sätt_kolumnbredd(h(), 5, 0);  // hidden
    Module2::spara_kolumnbredd(h(), Listläge::Detaljerad);
    QByteArray väntad;
    for (int k = 0; k < 28; ++k)
        väntad += QByteArray::number(k == 5 ? 0 : (40 + k) * 15) + "\r\n";
    väntad = med_tomma(väntad, 23);
    EXPECT_EQ(läs_fil("Filmer/A/kolumnbredd.ini"), väntad);

    // A width that differs from the saved ones shows which columns the file sets. It also brings
    // column 5 back into view.
    for (int k = 0; k < 28; ++k)
        Module2::sätt_kolumnbredd(h(), k, 80);
    Module2::laddain_kolumnbredd(h(), Listläge::Detaljerad);
    EXPECT_EQ(Module2::kolumnbredd(h(), 0), 40);
    EXPECT_EQ(Module2::kolumnbredd(h(), 27), 67);
    EXPECT_EQ(Module2::kolumnbredd(h(), 5), 80);  // its line reads 0: unchanged
}

TEST_F(Kolumnvy, BreddfilensUndantag)
{
    // 27 lines for 28 columns change nothing.
    QByteArray kort;
    for (int k = 0; k < 27; ++k)
        kort += "900\r\n";
    skriv_fil("Filmer/A/kolumnbredd.ini", kort);
    Module2::laddain_kolumnbredd(h(), Listläge::Detaljerad);
    // This 27 is the width in pixels that the columns got in bygg, not the number of lines. Had
    // the file been used, they would be 60.
    for (int k = 0; k < 28; ++k)
        EXPECT_EQ(Module2::kolumnbredd(h(), k), 27);

    // Empty, zero and text lines leave their column; a hidden column stays hidden.
    QByteArray rader = "\r\n0\r\nbred\r\n";
    for (int k = 3; k < 28; ++k)
        rader += "900\r\n";
    skriv_fil("Filmer/A/kolumnbredd.ini", rader);
    Module2::sätt_kolumnbredd(h(), 4, 0);
    Module2::laddain_kolumnbredd(h(), Listläge::Detaljerad);
    EXPECT_EQ(Module2::kolumnbredd(h(), 0), 27);
    EXPECT_EQ(Module2::kolumnbredd(h(), 1), 27);
    EXPECT_EQ(Module2::kolumnbredd(h(), 2), 27);
    // 900 twips at 15 per pixel make 60. Column 4 has the same line but was hidden, so it stays at
    // 0.
    EXPECT_EQ(Module2::kolumnbredd(h(), 3), 60);
    EXPECT_EQ(Module2::kolumnbredd(h(), 4), 0);
}

TEST_F(Kolumnvy, ValetTillämpasIDetaljeratLäge)
{
    auto& s = app().del<Kolumnval>();
    s.urval[3] = false;  // the film title is shown all the same
    inställningar().sätt_autokolumnbredd(1);
    Module2::fixa_valda_kolumner(h(), Listläge::Detaljerad);
    QList<int> synliga;
    for (int k = 0; k < 28; ++k)
        if (Module2::kolumnbredd(h(), k) > 0)
            synliga << k;
    // Apart from column 3, which is forced, these are the columns chosen by default, as the test
    // ticks none itself.
    EXPECT_EQ(synliga, QList<int>({0, 3, 4, 5, 7, 8}));
    // The choice itself is corrected, not just the display.
    EXPECT_TRUE(s.urval[3]);

    // A column chosen again gets a width back.
    s.urval[20] = true;
    Module2::fixa_valda_kolumner(h(), Listläge::Detaljerad);
    // Only a width above zero is required, since an automatic width depends on font and content.
    EXPECT_GT(Module2::kolumnbredd(h(), 20), 0);

    // With automatic widths off the stored widths apply to shown columns.
    QByteArray rader;
    for (int k = 0; k < 28; ++k)
        rader += "1500\r\n";
    skriv_fil("Filmer/A/kolumnbredd.ini", rader);
    inställningar().sätt_autokolumnbredd(0);
    Module2::fixa_valda_kolumner(h(), Listläge::Detaljerad);
    // 1500 twips make 100 pixels. Column 1 has the same line but is not chosen, so it stays
    // hidden.
    EXPECT_EQ(Module2::kolumnbredd(h(), 3), 100);
    EXPECT_EQ(Module2::kolumnbredd(h(), 1), 0);
}

TEST_F(Kolumnvy, EnkeltLägeVisarSinaKolumnerOchSkriverIngetFil)
{
    bygg(Listläge::Enkel);
    ASSERT_EQ(h().count(), 7);
    // If this reversed order were applied, column 6 would come first instead of column 0.
    skriv_fil("Filmer/A/kolumnordning.ini", crlf({"6", "5", "4", "3", "2", "1", "0"}));
    Module2::fixa_valda_kolumner(h(), Listläge::Enkel);
    EXPECT_EQ(h().logicalIndex(0), 0);  // the order file is for the detailed list
    QList<int> synliga;
    for (int i = 0; i < 7; ++i)
        if (Module2::kolumnbredd(h(), i) > 0)
            synliga << i;
    EXPECT_EQ(synliga, QList<int>({0, 3, 4}));  // "Nr", film title, "Ledig tid"

    Module2::spara_kolumnbredd(h(), Listläge::Enkel);
    EXPECT_FALSE(QFile::exists(sökväg("Filmer/A/kolumnbredd.ini")));
    // The file written by the test itself has to go, or the check below would find it and say
    // nothing about the save.
    QFile::remove(sökväg("Filmer/A/kolumnordning.ini"));
    Module2::spara_kolumnordning(h(), Listläge::Enkel);
    EXPECT_FALSE(QFile::exists(sökväg("Filmer/A/kolumnordning.ini")));
}

TEST_F(Kolumnvy, SparfelVisasSomVarning)
{
    // The folder does not exist, so the save fails and must end in one warning.
    app().aktuell_filmlistmapp = sökväg("Filmer/Saknas/");
    Module2::spara_kolumnordning(h(), Listläge::Detaljerad);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().startsWith("Ett fel uppstod då kolumnordningen skulle sparas: "));
    EXPECT_TRUE(svar().sista_text().contains("\nFelkod: 76"));
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
}
