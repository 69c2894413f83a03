#include "bildfixtur.h"

#include <QLabel>

#include "core/filmlistdata.h"
#include "core/ui/bildruta.h"
#include "listview/listrader.h"
#include "core/installningar.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class Volymensbilder : public Bildfönster {
protected:
    void SetUp() override
    {
        Bildfönster::SetUp();
        bild("Filmer/Standard/ett.jpg");
        bild("Annat/full.jpg", QSize(400, 300));
        volympost v = testvolym({"Ett", "Två", "Tre"});
        v.film[0].bildsökväg1 = "ett.jpg";
        v.film[1].bildsökväg2 = sökväg("Annat/full.jpg");
        v.film[1].bildsökväg3 = "saknas.jpg";
        skriv_volym(1, v);
        skriv_titlar(2, {"Utan bilder"});
        volympost lånad = testvolym({"Lånad"});
        lånad.utlånad = -1;
        lånad.utlånad_till = "Åsa";
        skriv_volym(3, lånad);
        ladda();
    }
    QStringList filmval() const
    {
        QStringList t;
        for (int i = 0; i < f()->combofilmnr->count(); ++i)
            t << f()->combofilmnr->itemText(i);
        return t;
    }
    frmvisabilder* f() const { return frmvisabilder::öppet(); }
    int ikon(int nr, int film) const
    {
        const auto& m = *filmlistvy().modell;
        for (int r = 0; r < m.radantal(); ++r)
            if (m.rad(r).kolumntext(0).toInt() == nr && m.rad(r).kolumntext(25).toInt() == film)
                return m.rad(r).ikon();
        return 0;
    }
};

} // namespace

TEST_F(Volymensbilder, ÖppnaOchFöljaListan)
{
    välj(1, 2);
    frmvisabilder::visa(nullptr);
    ASSERT_TRUE(f());
    EXPECT_EQ(f()->windowTitle(), "Bilder - Volym #0001 [3 film(er)]");
    EXPECT_TRUE(f()->Label2->text().endsWith(QStringLiteral("Du kan också använda \"dra-och-släpp\" från filhanteraren.")));
    EXPECT_EQ(filmval(), (QStringList{"1/3 - Ett - (Bild finns)", "2/3 - Två - (Bild finns)", "3/3 - Tre"}));
    // The detailed row's film is the one shown.
    EXPECT_EQ(f()->combofilmnr->currentIndex(), 1);
    EXPECT_TRUE(f()->txtsökväg[0]->text().isEmpty());
    EXPECT_EQ(f()->Picture10[0]->toolTip(), "Klicka för att hämta bild");
    EXPECT_EQ(f()->txtsökväg[1]->text(), sökväg("Annat/full.jpg"));
    EXPECT_FALSE(f()->Picture10[1]->yta().isNull());  // drawn fitted into the box
    EXPECT_EQ(f()->Picture10[2]->toolTip(), "saknas.jpg");
    // Choosing a film redraws from the window's own volume; a bare name lies in
    // the picture folder.
    f()->combofilmnr->setCurrentIndex(0);
    EXPECT_EQ(f()->txtsökväg[0]->text(), "ett.jpg");
    EXPECT_EQ(f()->Picture10[0]->bild().size(), QSize(40, 30));  // small enough to stand as it is

    // Another row: the following form of caption and chooser.
    välj(2);
    EXPECT_EQ(f()->windowTitle(), "Bilder - Volym #0002 [1 filmer]");
    EXPECT_EQ(filmval(), QStringList{"1 - Utan bilder"});
    välj(1, 3);
    EXPECT_EQ(f()->combofilmnr->currentIndex(), 2);
    EXPECT_EQ(filmval()[0], "1 - Ett - (Bild finns)");

    // A volume read elsewhere meanwhile changes nothing the window shows.
    Module3::läs_volymfil(mapp + "0002.flm");
    f()->combofilmnr->setCurrentIndex(0);
    EXPECT_EQ(f()->txtsökväg[0]->text(), "ett.jpg");

    // Another film list: nothing shown, nothing to add to, until a row is clicked.
    app().del<Filmlistdata>().meddela_filmlista_växlad("Andra");
    EXPECT_EQ(f()->combofilmnr->count(), 0);
    EXPECT_EQ(f()->vald_film(), -1);
    EXPECT_TRUE(f()->txtsökväg[0]->text().isEmpty());
    EXPECT_FALSE(f()->ta_emot_bilder({QStringLiteral("x.jpg"), std::nullopt, std::nullopt}));
}

TEST_F(Volymensbilder, EnkelListaVisarFilmEtt)
{
    inställningar().sätt_listläge(1);
    ladda();
    välj(1);
    frmvisabilder::visa(nullptr);
    EXPECT_EQ(f()->combofilmnr->currentIndex(), 0);
}

// Closing marks the selected row: pictures, none, and a lent volume left alone.
TEST_F(Volymensbilder, StängningSätterRadensIkon)
{
    struct Fall {
        int nr, film, ikon;
    };
    for (const Fall& fall : {Fall{1, 1, listview::IkonBilder}, Fall{1, 3, listview::IkonNeutral},
                             Fall{2, 1, listview::IkonNeutral}, Fall{3, 1, listview::IkonUtlanad}}) {
        välj(fall.nr, fall.film);
        frmvisabilder::visa(nullptr);
        f()->close();
        EXPECT_EQ(ikon(fall.nr, fall.film), fall.ikon) << fall.nr << " " << fall.film;
        EXPECT_EQ(frmvisabilder::öppet(), nullptr);
    }
}
