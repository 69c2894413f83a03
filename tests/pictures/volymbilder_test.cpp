/*
 * Checks how films are worded for a chooser, when a volume counts as having pictures, and how
 * picture references go straight into a volume file. The first test stays in memory; the other two
 * lay out volume files, call skriv_filmbilder and read the files back, by content after success
 * and byte for byte after a refusal.
 */
#include "pictures/volymbilder.h"

#include "filmlistmiljo.h"

using namespace bilder;

class Volymbilder : public Filmlistmiljo {};

TEST_F(Volymbilder, FilmvalOchBildikon)
{
    volympost v = testvolym({"Ett", "Två"});
    // film[] counts from 0 while the calls below take film numbers from 1, so this gives film 2
    // its picture; number 0 asks about the whole volume.
    v.film[1].bildsökväg3 = "x.jpg";
    EXPECT_EQ(filmval_text(1, 2, v.film[0], true), "1/2 - Ett");
    EXPECT_EQ(filmval_text(2, 2, v.film[1], true), "2/2 - Två - (Bild finns)");
    EXPECT_EQ(filmval_text(2, 2, v.film[1], false), "2 - Två - (Bild finns)");
    EXPECT_EQ(filmval_text(1, 2, v.film[0], false), "1 - Ett");
    EXPECT_TRUE(volym_har_bilder(v, 0));
    EXPECT_FALSE(volym_har_bilder(v, 1));
    EXPECT_TRUE(volym_har_bilder(v, 2));
    // Slots beyond the film count do not count.
    v.filmantal = 1;
    EXPECT_FALSE(volym_har_bilder(v, 0));
}

TEST_F(Volymbilder, SkrivFilmbilder)
{
    skriv_volym(1, testvolym({"Ett", "Två"}));
    const QString fil = mapp + "0001.flm";
    volympost skriven;
    // The title must match the film at index 1 in the file; the last argument receives the volume
    // as written.
    EXPECT_EQ(skriv_filmbilder(fil, 1, "Två", {std::nullopt, QStringLiteral("b.jpg"), std::nullopt}, &skriven),
              Skrivning::Klar);
    volympost v;
    ASSERT_EQ(Module3::läs_volymfil(v, fil), Volymstatus::Aktuell);
    EXPECT_EQ(v.film[1].bildsökväg2, "b.jpg");
    EXPECT_EQ(v.film[0].filmtitel, "Ett");
    EXPECT_EQ(skriven.film[1].bildsökväg2, "b.jpg");
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Volymbilder, SkriverInteÖverAnnatInnehåll)
{
    skriv_volym(1, testvolym({"Ett"}));
    skriv_annat_format(2);
    const QByteArray ett = läs_fil("Filmer/Standard/0001.flm");
    const QByteArray två = läs_fil("Filmer/Standard/0002.flm");
    const Bildvärden värden{QStringLiteral("a.jpg"), std::nullopt, std::nullopt};
    // Another volume in the file than the one shown, a film slot not in use,
    // another format, a missing file: nothing written, each told.
    EXPECT_EQ(skriv_filmbilder(mapp + "0001.flm", 0, "Annan titel", värden), Skrivning::AnnanVolym);
    // Index 3 lies beyond the single film and is refused like a wrong title.
    EXPECT_EQ(skriv_filmbilder(mapp + "0001.flm", 3, "", värden), Skrivning::AnnanVolym);
    EXPECT_EQ(skriv_filmbilder(mapp + "0002.flm", 0, "", värden), Skrivning::AnnatFormat);
    EXPECT_EQ(skriv_filmbilder(mapp + "0003.flm", 0, "", värden), Skrivning::Läsfel);
    EXPECT_EQ(läs_fil("Filmer/Standard/0001.flm"), ett);
    EXPECT_EQ(läs_fil("Filmer/Standard/0002.flm"), två);
    EXPECT_FALSE(QFileInfo::exists(mapp + "0003.flm"));
    ASSERT_EQ(svar().visade.size(), 4);
    EXPECT_EQ(svar().visade[3].titel, "Felmeddelande");
}
