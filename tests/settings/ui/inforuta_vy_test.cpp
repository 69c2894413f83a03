/*
 * Tests the text, pictures and links shown for a chosen volume and film. The fixture registers its
 * own text box and picture frame with Module2, and volym() writes volume 7 with two films and one
 * image file. The tests set rad and filmnr, call visa_volyminfo and read the result from those
 * widgets and from the last value of the bilder_andrade signal.
 */
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/ui/bildruta.h"
#include "settings/inforuta.h"
#include "settings/ui/inforuta_vy.h"
#include "filmlistmiljo.h"
#include "core/installningar.h"
#include "core/volympost.h"

#include <QDir>
#include <QImage>
#include <QLabel>

class Inforutevisning : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        app().filmbildmapp = mapp;
        inställningar().sätt_visa_inforuta(true);
        inställningar().sätt_visabildram(true);
        inställningar().sätt_listläge(2);
        Module2::registrera_inforuta(&ruta, &ram);
        QObject::connect(&app().del<Filmlistdata>(), &Filmlistdata::bilder_andrade, [this](bool b) { bildikon = b; });
    }
    void volym()
    {
        volympost v = testvolym();
        v.bandtid = "240";
        v.ledigtid = "28";
        v.filmantal = 2;
        v.film[0].filmtitel = "Ett";
        v.film[0].filmtid = "90 min";
        v.film[0].hastighet = -1;
        v.film[0].betyg = -1;
        // The first picture is never created and the second is saved below, so one film covers
        // both outcomes.
        v.film[0].bildsökväg1 = "saknas.jpg";
        v.film[0].bildsökväg2 = "bild.png";
        v.film[0].länkar = "http://example.org";
        // This film has no length, pictures or links, so whatever the first film left in the frame
        // must be cleared when it is chosen.
        v.film[1].filmtitel = "Två";
        v.film[1].filmtid = "";
        v.film[1].hastighet = -1;
        v.film[1].betyg = -1;
        skriv_volym(7, v);
        QImage bild(10, 10, QImage::Format_RGB32);
        bild.fill(Qt::red);
        bild.save(mapp + "bild.png");
    }
    Inforuta ruta;
    Bildram ram;
    QString rad, filmnr = "0";
    bool bildikon = false;
};

TEST_F(Inforutevisning, FilmradMedBilderLänkarOchText)
{
    volym();
    inforutepost val{};
    // One volume item and two film items are switched on, which is why the expected text has just
    // the total time and each film's title and length.
    val.volymuppgifter[2] = true;
    val.filmuppgifter[0] = val.filmuppgifter[3] = true;
    app().del<Inforuteval>().post = val;
    rad = "0007";
    filmnr = "1";
    app().aktuell_volympost = testvolym({"Redigeras"});
    Module2::visa_volyminfo(rad, filmnr);
    // Film one's "90 min" becomes 1:30 and film two's empty length counts as 0:00, giving a total
    // of 90 minutes. Both films are listed although filmnr is 1; the number picks the film for the
    // pictures and the tag.
    EXPECT_EQ(ruta.text(), "0007 - totaltid: 1:30 = 90 min\r\n[1] ETT, längd: 1:30, \r\n[2] TVÅ, längd: 0:00, ");
    EXPECT_TRUE(bildikon);
    EXPECT_TRUE(ram.bildtag[0].isEmpty());  // missing file: "Fel!" drawn, no tag
    EXPECT_EQ(ram.bildtag[1], mapp + "bild.png");
    EXPECT_EQ(ram.tag, "Ett");
    EXPECT_FALSE(ram.lbllänkar->isHidden());
    // The box reads into a record of its own: the shared one may hold the
    // volume open in the editor.
    EXPECT_EQ(app().aktuell_volympost, testvolym({"Redigeras"}));

    filmnr = "2";
    Module2::visa_volyminfo(rad, filmnr);
    EXPECT_FALSE(bildikon);
    EXPECT_TRUE(ram.lbllänkar->isHidden());
    EXPECT_TRUE(ram.bildtag[1].isEmpty());
}

TEST_F(Inforutevisning, SaknadFilTomListaOchAnnatFormat)
{
    rad = "0042";
    Module2::visa_volyminfo(rad, filmnr);
    // Volume 42 was never written. The failure is expected as text in the box, and only its
    // opening and code are compared, leaving the wording between them open.
    EXPECT_TRUE(ruta.text().startsWith("[Ett fel uppstod: ")) << ruta.text().toStdString();
    EXPECT_TRUE(ruta.text().contains(".\r\nFelkod: 53]\r\n"));

    skriv_annat_format(43);
    rad = "0043";
    Module2::visa_volyminfo(rad, filmnr);
    EXPECT_EQ(ruta.text(), "Kan inte läsa denna fil.");

    bool tömd = false;
    app().kommandon().registrera(kommando::töm_personram, [&] { tömd = true; });
    // An empty rad stands for no chosen volume: the text is emptied and the command registered
    // above must run.
    rad.clear();
    Module2::visa_volyminfo(rad, filmnr);
    EXPECT_EQ(ruta.text(), "");
    EXPECT_TRUE(tömd);
}
