// The overview of all film lists: its load, sort, copy into the main list,
// closing, cancelling and the report of files it could not show.
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/frmfilmlista_alla.h"
#include "listview/ui/laddning.h"
#include "core/installningar.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace listview;

class Oversikt : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        filmlista("Arkiv");
        skriv_titlar(1, {"Alien", "Aliens"});
        skriv_titlar(3, {"Heat"});
        filmlista("Barn");
        filmlista("Standard");
        skriv_titlar(12, {"Predator"});
        inställningar().sätt_listläge(2);
        filmlistvy().välj_listläge(2);
    }
    static QStringList kolumn(const Listmodell& m, int k)
    {
        QStringList ut;
        for (int r = 0; r < m.radantal(); ++r)
            ut << m.rad(r).kolumntext(k);
        return ut;
    }
};

TEST_F(Oversikt, LaddarSorterarKopierarOchStanger)
{
    app().kommandon().registrera(kommando::visa_export, [] {});
    frmfilmlista_alla f;
    f.Form_Activate();
    const Listmodell& m = *f.modell;
    ASSERT_EQ(m.columnCount(), 29);
    EXPECT_EQ(m.rubriker().back(), "Filmlista");
    EXPECT_EQ(m.rubriker().mid(0, 28), filmlistvy().modell->rubriker());
    EXPECT_EQ(kolumn(m, 3), QStringList({"Alien", "Aliens", "Heat", "Predator"}));
    EXPECT_EQ(kolumn(m, 28), QStringList({"Arkiv", "Arkiv", "Arkiv", "Standard"}));
    EXPECT_EQ(f.lblfilmlistainfo->text(), "3 volymer med totalt 4 filmer.");
    EXPECT_TRUE(f.ProgressBar->isHidden());
    EXPECT_TRUE(f.cmdavbryt->isHidden());
    EXPECT_FALSE(f.filmlista2->horizontalHeader()->isSectionHidden(28));
    EXPECT_TRUE(svar().visade.isEmpty());

    // The first click on the first column sorts it descending, the next ascending;
    // a new column keeps the order.
    f.filmlista2_ColumnClick(0);
    EXPECT_EQ(kolumn(m, 0).first(), "0012");
    f.filmlista2_ColumnClick(0);
    EXPECT_EQ(kolumn(m, 0).first(), "0001");
    f.filmlista2_ColumnClick(3);
    EXPECT_EQ(kolumn(m, 3), QStringList({"Alien", "Aliens", "Heat", "Predator"}));

    // The exports wait for the copy.
    EXPECT_FALSE(f.cmdhtml->isEnabled());
    f.Command2_Click();
    EXPECT_TRUE(f.cmdhtml->isEnabled());
    EXPECT_FALSE(f.cmdexcel->isEnabled());  // its window is not there
    const Listmodell& h = *filmlistvy().modell;
    EXPECT_EQ(h.columnCount(), 28);
    EXPECT_EQ(kolumn(h, 0), QStringList({"0001 / Arkiv", "0001 / Arkiv", "0003 / Arkiv", "0012 / Standard"}));
    EXPECT_EQ(kolumn(h, 3), QStringList({"Alien", "Aliens", "Heat", "Predator"}));
    EXPECT_EQ(h.rad(0).ikon(), 0);  // icons are not copied

    // "&Stäng" reloads the main list of the current film list and keeps the rows.
    f.Command1_Click();
    EXPECT_EQ(kolumn(h, 0), QStringList({"0012"}));
    EXPECT_EQ(m.radantal(), 4);
    EXPECT_FALSE(f.aktiverad);
    // Shown again: the rows are not read anew, "Uppdatera" reads them.
    skriv_titlar(13, {"Ronin"});
    f.Form_Activate();
    EXPECT_EQ(m.radantal(), 4);
    f.cmdupdate_Click();
    EXPECT_EQ(m.radantal(), 5);
    EXPECT_EQ(kolumn(m, 3), QStringList({"Alien", "Aliens", "Heat", "Predator", "Ronin"}));  // sorted by title
}

TEST_F(Oversikt, EnkeltLage)
{
    inställningar().sätt_listläge(1);
    filmlistvy().välj_listläge(1);
    frmfilmlista_alla f;
    f.Form_Activate();
    ASSERT_EQ(f.modell->columnCount(), 8);
    EXPECT_EQ(kolumn(*f.modell, 3), QStringList({"[1] Alien... [2] Aliens", "Heat", "Predator"}));
    EXPECT_EQ(kolumn(*f.modell, 7), QStringList({"Arkiv", "Arkiv", "Standard"}));
    EXPECT_EQ(f.lblfilmlistainfo->text(), "3 volymer med totalt 4 filmer.");
}

TEST_F(Oversikt, OlasbarFilRapporterasEnGang)
{
    filmlista("Arkiv");
    skriv_annat_format(2);
    skriv_fil("Filmer/Arkiv/0004.flm", "\"Kinovalvet600\"");
    frmfilmlista_alla f;
    f.Form_Activate();
    EXPECT_EQ(kolumn(*f.modell, 3), QStringList({"Alien", "Aliens", "Heat", "Predator"}));
    EXPECT_EQ(f.lblfilmlistainfo->text(), "5 volymer med totalt 4 filmer.");
    ASSERT_EQ(svar().visade.size(), 1);
    const ui::Meddelande& m = svar().visade.front();
    EXPECT_EQ(m.titel, "Kinovalvet - Felmeddelande");
    EXPECT_EQ(m.ikon, ui::Ikon::Utrop);
    EXPECT_TRUE(m.text.startsWith("Ett fel uppstod under inladdning av filmfiler.\n\n")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("Arkiv/0002.flm")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("Arkiv/0004.flm")) << m.text.toStdString();
}

TEST_F(Oversikt, AvbrytUnderLaddning)
{
    frmfilmlista_alla f;
    // "Avbryt" is answered No, then Yes: the load stops before the next file.
    int frågor = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!f.laddar() || frågor >= 2)
            return;
        ++frågor;
        svar().svara(frågor == 1 ? ui::Svar::Nej : ui::Svar::Ja);
        f.cmdavbryt_Click();
        EXPECT_FALSE(f.cmdupdate->isEnabled());  // no second load inside this one
    });
    t.start(0);
    f.Form_Activate();
    t.stop();
    EXPECT_EQ(frågor, 2);
    EXPECT_EQ(svar().visade.first().text, "Vill du avbryta inladdningen av filmer?");
    EXPECT_EQ(svar().visade.first().titel, "Avbryta?");
    EXPECT_LT(f.modell->radantal(), 4);
    EXPECT_TRUE(f.lblfilmlistainfo->text().endsWith(" filmer."));
    EXPECT_TRUE(f.cmdavbryt->isHidden());
    EXPECT_TRUE(f.cmdupdate->isEnabled());
    EXPECT_FALSE(app().avbryt_begärt);
}
