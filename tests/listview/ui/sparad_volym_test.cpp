/*
 * Checks how the main list takes in one saved volume through uppdatera_sparad_volym. Three volume
 * files are written and loaded by ladda, then each test hands over a changed or new volume that is
 * never written to disk, so the expected rows can only come from the argument. The tests read back
 * the row order, the selected row and its cells, in both list modes and with and without a sort.
 */
#include "core/textfil.h"
#include "core/volympost.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "testmiljo.h"
#include "core/installningar.h"

#include <QDir>

using namespace listview;

class SparadVolym : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        mapp = sökväg("Filmer/Standard/");
        QDir().mkpath(mapp);
        app().aktuell_filmlistmapp = mapp;
    }
    // filmantal must agree with the number of titles, which fill film from index 0.
    static volympost volym(std::initializer_list<const char*> titlar)
    {
        volympost v;
        Module1::töm_volympost(v);
        v.filmantal = qint16(titlar.size());
        int j = 0;
        for (const char* t : titlar)
            v.film[size_t(j++)].filmtitel = QString::fromUtf8(t);
        return v;
    }
    void ladda(int läge, bool sortera = true)
    {
        // The mode and the three files must be in place before välj_listläge, because nothing
        // later in ladda loads the list.
        inställningar().sätt_listläge(qint16(läge));
        skriv(1, volym({"Bravo"}));
        skriv(2, volym({"Alfa", "Charlie", "Delta"}));
        skriv(3, volym({"Echo"}));
        filmlistvy().välj_listläge(läge);
        if (sortera)
            filmlistvy().filmlista2_ColumnClick(3);  // sorted by title, ascending
    }
    void skriv(int nr, const volympost& v)
    {
        skriv_fil("Filmer/Standard/" + volymfilnamn(nr), textfil::koda(Module3::volymfil_innehåll(v)));
    }
    QStringList kolumn(int k) const
    {
        QStringList ut;
        const auto& m = *filmlistvy().modell;
        for (int r = 0; r < m.radantal(); ++r)
            ut << m.rad(r).kolumntext(k);
        return ut;
    }
    QString vald(int k) const
    {
        const int r = filmlistvy().vald_rad();
        // No selected row gives an empty text, so a lost selection fails the comparison instead of
        // reading row -1.
        return r < 0 ? QString() : filmlistvy().modell->rad(r).kolumntext(k);
    }
    QString mapp;
};

TEST_F(SparadVolym, EnkeltLägeErsätterRadenPåSinPlats)
{
    ladda(1);
    EXPECT_EQ(kolumn(3), QStringList({"[1] Alfa... [2] Charlie... [3] Delta", "Bravo", "Echo"}));
    // The joined titles of volume 2 stand first; Zulu has to carry that same volume to the last
    // row.
    volympost v = volym({"Zulu"});
    v.utlånad = -1;
    v.utlånad_till = "Eva";
    v.utlånaddatum = "2024-01-01";
    filmlistvy().uppdatera_sparad_volym(v, 2, {}, 0);
    EXPECT_EQ(filmlistvy().modell->radantal(), 3);
    EXPECT_EQ(kolumn(3), QStringList({"Bravo", "Echo", "Zulu"}));  // sorted again
    EXPECT_EQ(vald(0), "0002");
    EXPECT_EQ(vald(2), "Eva (2024-01-01)");
    EXPECT_EQ(filmlistvy().modell->rad(filmlistvy().vald_rad()).ikon(), IkonUtlanad);

    // A new volume gets a row of its own, selected, in its sorted place.
    filmlistvy().uppdatera_sparad_volym(volym({"Able"}), 7, {}, 0);
    EXPECT_EQ(kolumn(3), QStringList({"Able", "Bravo", "Echo", "Zulu"}));
    EXPECT_EQ(vald(0), "0007");
}

TEST_F(SparadVolym, DetaljeratLägeByggerOmVolymensRader)
{
    ladda(2);
    EXPECT_EQ(filmlistvy().modell->radantal(), 5);
    Redigerarvärden e;
    e.betygstexter = {"Usel", "Dålig", "Godkänd", "Bra", "Mycket bra", "Mästerverk"};
    volympost v = volym({"Alfa", "Charlie"});
    // betyg counts from 0 into betygstexter, so 3 gives "Bra".
    v.film[1].betyg = 3;
    filmlistvy().uppdatera_sparad_volym(v, 2, e, 2);
    EXPECT_EQ(kolumn(3), QStringList({"Alfa", "Bravo", "Charlie", "Echo"}));
    EXPECT_EQ(vald(3), "Charlie");  // the film of the editor's page
    EXPECT_EQ(vald(4), "Bra");
    // The volume page selects the volume's first row.
    filmlistvy().uppdatera_sparad_volym(v, 2, e, 0);
    EXPECT_EQ(vald(0), "0002");
    EXPECT_EQ(vald(k_filmnrkolumn), "1");
    // An own-title row has no film row to select for a film page: the selection stays.
    inställningar().sätt_använd_egentitel(1);
    // Row 0 is Alfa, part of the volume about to be rebuilt. Its two rows become one, Samling,
    // which sorts last, and the selection left at index 0 then reads Bravo.
    filmlistvy().välj_rad(0);
    v.egen_titel = "Samling";
    filmlistvy().uppdatera_sparad_volym(v, 2, e, 2);
    EXPECT_EQ(kolumn(3), QStringList({"Bravo", "Echo", "Samling"}));
    EXPECT_EQ(vald(3), "Bravo");
}

TEST_F(SparadVolym, OsorteradListaBehållerOrdningen)
{
    ladda(2, false);
    // Without a sort the two new rows must go back between volumes 1 and 3, while the unknown
    // volume 9 is put at the end.
    filmlistvy().uppdatera_sparad_volym(volym({"Alfa", "Charlie"}), 2, {}, 1);
    EXPECT_EQ(kolumn(0), QStringList({"0001", "0002", "0002", "0003"}));
    EXPECT_EQ(vald(3), "Alfa");
    filmlistvy().uppdatera_sparad_volym(volym({"Ny"}), 9, {}, 0);
    EXPECT_EQ(kolumn(0).last(), "0009");
}
