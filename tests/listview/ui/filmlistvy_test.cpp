#include "settings/programinstallningar.h"
#include "core/volympost.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "filmlistmiljo.h"
#include "core/installningar.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using namespace listview;

class Lista : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
    }
    // One volume per title, film 1 with the title and the category.
    void fyll(const QList<QPair<const char*, const char*>>& filmer)
    {
        int nr = 1;
        for (const auto& [titel, kategori] : filmer) {
            volympost v = testvolym();
            v.film[0].filmtitel = QString::fromUtf8(titel);
            v.film[0].kategori = QString::fromUtf8(kategori);
            skriv_volym(nr++, v);
        }
        Module1::ladda_filmlista();
    }
    Filmlistvy& vy() { return filmlistvy(); }
};

TEST_F(Lista, SorteringsetikettOchRiktning)
{
    fyll({{"B", ""}, {"A", ""}, {"C", ""}});
    auto& d = app().del<Filmlistdata>();
    EXPECT_EQ(d.lblsortering, "Sortering: Nummer");
    const QString titel = vy().modell->rubriker()[3];
    vy().filmlista2_ColumnClick(3);
    EXPECT_EQ(d.lblsortering, "Sortering: " + titel + " - stigande");
    EXPECT_EQ(vy().modell->rad(0).kolumntext(3), "A");
    vy().filmlista2_ColumnClick(3);
    EXPECT_EQ(d.lblsortering, "Sortering: " + titel + " - fallande");
    EXPECT_EQ(vy().modell->rad(0).kolumntext(3), "C");
    // Another column keeps the direction.
    vy().filmlista2_ColumnClick(0);
    EXPECT_EQ(d.lblsortering, "Sortering: Nr - fallande");
    EXPECT_EQ(vy().modell->rad(0).kolumntext(0), "0003");
    // A column dragged elsewhere still sorts by itself.
    QHeaderView* h = vy().filmlista2->horizontalHeader();
    h->moveSection(h->visualIndex(3), 0);
    vy().filmlista2_ColumnClick(3);
    EXPECT_EQ(vy().modell->sorteringsnyckel(), 3);
    // An index the drop-down does not hold sorts nothing.
    vy().filmlista2_ColumnClick(40);
    EXPECT_EQ(vy().modell->sorteringsnyckel(), 3);
}

TEST_F(Lista, ForstaKlickPaNrVanderOrdningen)
{
    fyll({{"B", ""}, {"A", ""}});
    vy().filmlista2_ColumnClick(0);
    EXPECT_EQ(app().del<Filmlistdata>().lblsortering, "Sortering: Nr - fallande");
    EXPECT_EQ(vy().modell->rad(0).kolumntext(0), "0002");
    // The order stays on the list through a reload.
    Module1::ladda_filmlista();
    EXPECT_EQ(vy().modell->rad(0).kolumntext(0), "0002");
}

// In simple mode the sort label names what the simple list really sorts by:
// "Nr" while the rows stand in volume order, else a column the simple list has.
TEST_F(Lista, SorteringsetikettenEfterByteAvListläge)
{
    fyll({{"Beta", ""}, {"Gamma", ""}, {"Alfa", ""}});
    auto& d = app().del<Filmlistdata>();
    auto titlar = [this] {
        QStringList t;
        for (int r = 0; r < vy().modell->radantal(); ++r)
            t << vy().modell->rad(r).kolumntext(3);
        return t;
    };
    // A fresh start in simple mode: nothing sorted, volume order.
    vy().välj_listläge(1);
    EXPECT_EQ(d.lblsortering, "Sortering: Nr");
    EXPECT_EQ(titlar(), QStringList({"Beta", "Gamma", "Alfa"}));

    // Sorted on a column the simple list does not have: volume order again.
    vy().välj_listläge(2);
    vy().filmlista2_ColumnClick(20);
    vy().filmlista2_ColumnClick(20);
    vy().välj_listläge(1);
    EXPECT_EQ(d.lblsortering, "Sortering: Nr");
    EXPECT_EQ(titlar(), QStringList({"Beta", "Gamma", "Alfa"}));
    EXPECT_FALSE(vy().modell->sorterad());

    // Sorted on the title, which the simple list has at the same place.
    vy().välj_listläge(2);
    vy().filmlista2_ColumnClick(3);
    vy().filmlista2_ColumnClick(3);
    vy().välj_listläge(1);
    EXPECT_EQ(d.lblsortering, "Sortering: " + vy().modell->rubriker()[3] + " - fallande");
    EXPECT_EQ(titlar(), QStringList({"Gamma", "Beta", "Alfa"}));
}

TEST_F(Lista, Snabbsok)
{
    fyll({{"Ett", ""}, {"Två", ""}, {"Tre", ""}, {"Fyra", "Västern"}, {"Fem", ""}, {"Sex", ""},
          {"Sju", ""}, {"Åtta", ""}, {"Nio", ""}, {"Västern igen", ""}});
    QLineEdit* s = vy().txtsök;
    auto färg = [&] { return s->palette().color(QPalette::Text); };

    // The first focus removes the placeholder: the empty text finds the first row.
    vy().välj_rad(5);
    vy().txtsök_GotFocus();
    EXPECT_EQ(s->text(), "");
    EXPECT_EQ(vy().vald_rad(), 0);
    EXPECT_EQ(färg(), k_träffärg);

    s->setText("västern");  // category of row 4 before the title of row 10
    EXPECT_EQ(vy().vald_rad(), 3);
    EXPECT_EQ(färg(), k_träffärg);
    s->setText("VÄSTERN IGEN");
    EXPECT_EQ(vy().vald_rad(), 9);

    s->setText("finns inte");
    EXPECT_EQ(färg(), k_missfärg);
    EXPECT_EQ(vy().vald_rad(), 9);  // selection kept

    // "Sök nästa" moves on and does not wrap.
    s->setText("västern");
    vy().cmdsöknästa_Click();
    EXPECT_EQ(vy().vald_rad(), 9);
    EXPECT_EQ(färg(), k_träffärg);
    vy().cmdsöknästa_Click();
    EXPECT_EQ(vy().vald_rad(), 9);
    EXPECT_EQ(färg(), k_missfärg);

    // The volume number is not searched; later focus leaves the text alone.
    s->setText("0004");
    EXPECT_EQ(färg(), k_missfärg);
    vy().txtsök_GotFocus();
    EXPECT_EQ(s->text(), "0004");
}

TEST_F(Lista, SnabbsokITomLista)
{
    vy();
    vy().txtsök->setText("a");
    EXPECT_EQ(vy().txtsök->palette().color(QPalette::Text), k_missfärg);
    vy().txtsök->setText("");
    EXPECT_EQ(vy().txtsök->palette().color(QPalette::Text), k_missfärg);
}

TEST_F(Lista, NySokningAvbryterEnPagaende)
{
    QList<QPair<const char*, const char*>> filmer;
    for (int i = 0; i < 300; ++i)
        filmer.append(qMakePair("Titel", ""));
    filmer.append(qMakePair("Slutet", ""));
    fyll(filmer);
    // While the search for "slutet" yields, the text changes to "titel": the
    // newer search decides, and the older one ends without selecting.
    bool ändrad = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!ändrad) { ändrad = true; vy().txtsök->setText("titel"); }
    });
    t.start(0);
    vy().txtsök->setText("slutet");
    t.stop();
    EXPECT_TRUE(ändrad);
    EXPECT_EQ(vy().vald_rad(), 0);
}

TEST_F(Lista, LaglagenOchUtseende)
{
    vy().välj_listläge(1);
    EXPECT_EQ(vy().modell->columnCount(), 7);
    EXPECT_EQ(vy().combosortering->count(), 7);
    vy().mnufilmlista_detaljerad_Click();
    EXPECT_EQ(app().inställningar.listläge, 2);
    EXPECT_EQ(vy().modell->columnCount(), 28);
    EXPECT_EQ(vy().combosortering->count(), 28);

    EXPECT_FALSE(vy().filmlista2->showGrid());
    vy().mnufilmlista_gridlines_Click();
    EXPECT_TRUE(vy().filmlista2->showGrid());
    EXPECT_TRUE(app().inställningar.filmlista_gridlines);
    vy().mnufilmlista_trackselect_Click();
    EXPECT_TRUE(vy().filmlista2->följer_markör());
    EXPECT_TRUE(vy().filmlista2->horizontalHeader()->sectionsMovable());
    EXPECT_EQ(vy().filmlista2->selectionBehavior(), QAbstractItemView::SelectRows);

    // A missing picture leaves the background; a bare name is a file in the program folder.
    inställningar().sätt_bakgrundsbild("saknas.bmp");
    vy().fixa_filmlista();
    EXPECT_TRUE(vy().filmlista2->palette().brush(QPalette::Base).texture().isNull());
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(sökväg("moln.bmp")));
    inställningar().sätt_bakgrundsbild("moln.bmp");
    vy().fixa_filmlista();
    EXPECT_FALSE(vy().filmlista2->palette().brush(QPalette::Base).texture().isNull());

    // The list follows the settings' signals: the empty path removes the picture,
    // and the list takes the font of the list look.
    programinställningar().sätt_bakgrundsbild(QString());
    EXPECT_TRUE(vy().filmlista2->palette().brush(QPalette::Base).texture().isNull());
    inställningar().sätt_fettext(1);
    programinställningar().ta_listutseende(false);
    EXPECT_TRUE(vy().filmlista2->font().bold());
}
