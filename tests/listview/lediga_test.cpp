/*
 * Checks the search for unused volume numbers in a folder. leta_lediga_nummer() lists the gaps
 * below the highest number, which the last .flm file in name order settles, and adds a line of
 * text ready to show. A folder that cannot be found gives an error line instead of the summary.
 */
#include "listview/lediga.h"
#include "testmiljo.h"

#include <QDir>

using namespace listview;

TEST(LedigaNummer, Sammanfattning)
{
    EXPECT_EQ(lediga_sammanfattning(3, 120), "3 lediga nummer mellan 1 - 120.");
}

class Lediga : public Testmiljo {};

TEST_F(Lediga, ListarLuckornaUppTillHogsta)
{
    struct Fall {
        QStringList filer;
        QList<int> lediga;
        int högsta;
        const char* info;
    };
    const Fall fall[] = {
        {{"0001.flm", "0002.flm", "0005.flm", "0009.flm"}, {3, 4, 6, 7, 8}, 9, "5 lediga nummer mellan 1 - 9."},
        {{"0001.flm", "0002.flm", "0003.flm"}, {}, 3, "0 lediga nummer mellan 1 - 3."},
        {{"0004.flm"}, {1, 2, 3}, 4, "3 lediga nummer mellan 1 - 4."},
        {{}, {}, 0, "0 lediga nummer mellan 1 - 0."},
        // The last file in name order does not begin with digits: nothing listed.
        {{"0001.flm", "0005.flm", "x.flm"}, {}, 0, "0 lediga nummer mellan 1 - 0."},
        // Other files and other endings name no volume.
        {{"0001.flm", "0002.txt", "0004.flm", "0003.flm.bak"}, {2, 3}, 4, "2 lediga nummer mellan 1 - 4."},
    };
    int i = 0;
    for (const Fall& f : fall) {
        // Each case gets a folder of its own, L0, L1 and so on, so that the files of one case
        // cannot fill a gap in the next.
        const QString rel = QStringLiteral("Filmer/L%1/").arg(i++);
        QDir().mkpath(sökväg(rel));
        for (const QString& namn : f.filer)
            skriv_fil(rel + namn, "x");
        const Lediga_nummer r = leta_lediga_nummer(sökväg(rel).chopped(1));  // without the trailing "/"
        EXPECT_EQ(r.nummer, f.lediga) << f.info;
        EXPECT_EQ(r.högsta, f.högsta) << f.info;
        EXPECT_EQ(r.info, QString::fromUtf8(f.info));
        EXPECT_FALSE(r.fel);
    }
}

TEST_F(Lediga, SaknadMappGerFelraden)
{
    // Nothing creates this folder. An empty folder, by contrast, is no error and gives "0 lediga
    // nummer".
    const Lediga_nummer r = leta_lediga_nummer(sökväg("Filmer/Finns inte/"));
    EXPECT_TRUE(r.fel);
    EXPECT_TRUE(r.nummer.isEmpty());
    EXPECT_EQ(r.info, "Felkod 76. Sökvägen hittades inte");
}
