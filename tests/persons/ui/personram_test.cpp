// The main window's person frame with the persons of a film behind it: the
// merits and first picture of the chosen person, and the window brought back
// after it was closed showing only persons with pictures.
#include "mainwindow/start.h"
#include "mainwindow/ui/frmmain.h"
#include "mainwindow/ui/personramsdel.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"
#include "persons/ui/frmedit_persbilder.h"
#include "persons/ui/koppla.h"
#include "filmlistmiljo.h"

#include "core/app.h"
#include "core/kommandon.h"
#include "listview/ui/filmlistvy.h"
#include "settings/setupfil.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <memory>

using namespace persons;

// Fixture for the person frame. Each test first writes its person files and volume, then calls
// starta(), selects a row and fills the frame.
class Personramen : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        koppla_alla();
        persons::koppla();
        QDir().mkpath(personlistmapp(QStringLiteral("Standard")));
    }
    void TearDown() override
    {
        // The person window outlives a single fill, so it is deleted here; a filter or tag left on
        // it would otherwise follow into the next test.
        delete &ramfönster();
        // The fixture's own members are destroyed only after TearDown, so without this reset the
        // main window would outlive the base class's cleanup.
        m_fönster.reset();
        Filmlistmiljo::TearDown();
    }
    // Gives a loaded main window, owned by m_fönster. A second call in the same test would destroy
    // the first window and leave its reference dangling.
    frmmain& starta()
    {
        inställningspost p;
        p.listläge = 2;
        p.visa_tips_vid_start = false;
        // The settings must be on disk before the window is built and loaded.
        setupfil::skriv(sökväg("setup.ini"), p);
        m_fönster = std::make_unique<frmmain>();
        m_fönster->Form_Load();
        // A square box smaller than the test picture: 400 x 200 scales by 0.3 to 120 x 60, which
        // leaves empty rows above and below.
        m_fönster->del<Personramsdel>().pic_person->resize(120, 120);
        return *m_fönster;
    }
    // Stores one person in the list "Standard"; without bild the first picture slot stays empty.
    // The assertion ends only this helper, not the calling test.
    void person(const QString& namn, const QString& meriter, const QString& bild = QString())
    {
        personpost p;
        p.namn = namn;
        p.meritlista = meriter;
        p.bildsökväg[0] = bild;
        ASSERT_TRUE(Module4::spara_personfil(p, personlistmapp(QStringLiteral("Standard")) + personfilnamn(namn)));
    }
    std::unique_ptr<frmmain> m_fönster;
};

TEST_F(Personramen, VisarMeriterOchFörstaBildenAvDenValdaPersonen)
{
    // One solid colour, so that any pixel of the picture can be told from the empty margin.
    QImage stor(400, 200, QImage::Format_RGB32);
    stor.fill(Qt::red);
    ASSERT_TRUE(stor.save(personlistmapp(QStringLiteral("Standard")) + QStringLiteral("anna.png")));
    person(QStringLiteral("Anna Ek"), QStringLiteral("Hajen||Alien"), QStringLiteral("anna.png"));
    // borta.png is not written anywhere, which gives the case of a reference without a file.
    person(QStringLiteral("Bo Lind"), QStringLiteral("Cobra"), QStringLiteral("borta.png"));
    person(QStringLiteral("Cia Berg"), QString());
    volympost v = testvolym({QStringLiteral("Hajen")});
    // Deliberately not in alphabetical order: the list is expected to sort the names, with Anna Ek
    // at row 0.
    v.film[0].skådespelare = QStringLiteral("Bo Lind, Anna Ek, Cia Berg");
    skriv_volym(1, v);
    frmmain& f = starta();
    filmlistvy().välj_rad(0);
    f.del<Personramsdel>().laddapersonbilder();

    ASSERT_EQ(f.del<Personramsdel>().list_personer->count(), 3);
    EXPECT_EQ(f.del<Personramsdel>().list_personer->item(0)->text(), QStringLiteral("Anna Ek"));
    // No row has been chosen by hand, so the fill itself picks the first person. Her merits,
    // stored as Hajen||Alien, come out sorted, one to a line.
    EXPECT_EQ(f.del<Personramsdel>().txtmerit->toPlainText(), QStringLiteral("» Alien\n» Hajen\n"));
    EXPECT_EQ(f.del<Personramsdel>().pic_person_tag, QStringLiteral("anna.png"));
    EXPECT_EQ(f.del<Personramsdel>().pic_person->toolTip(), QStringLiteral("anna.png"));
    // 400 x 200 shrunk into the box: its whole width, half its height, centred.
    const QImage visad = f.del<Personramsdel>().pic_person->pixmap().toImage();
    ASSERT_FALSE(visad.isNull());
    // The middle row crosses the picture whatever its scaled height, while the top row must lie in
    // the transparent margin.
    const int mitt = visad.height() / 2;
    EXPECT_EQ(visad.pixelColor(0, mitt), QColor(Qt::red));
    EXPECT_EQ(visad.pixelColor(visad.width() - 1, mitt), QColor(Qt::red));
    EXPECT_EQ(visad.pixelColor(visad.width() / 2, 0).alpha(), 0);

    // A reference whose file is gone, and a person without pictures.
    f.del<Personramsdel>().list_personer->setCurrentRow(1);
    EXPECT_EQ(f.del<Personramsdel>().txtmerit->toPlainText(), QStringLiteral("» Cobra\n"));
    EXPECT_EQ(f.del<Personramsdel>().pic_person->text(), QStringLiteral("Fil saknas!"));
    EXPECT_EQ(f.del<Personramsdel>().pic_person_tag, QStringLiteral("borta.png"));
    f.del<Personramsdel>().list_personer->setCurrentRow(2);
    // An empty merit list still gives one line with the bare marker.
    EXPECT_EQ(f.del<Personramsdel>().txtmerit->toPlainText(), QStringLiteral("» \n"));
    // Bo's text and tag from the previous row must be cleared, not only the picture.
    EXPECT_TRUE(f.del<Personramsdel>().pic_person->pixmap().isNull());
    EXPECT_TRUE(f.del<Personramsdel>().pic_person->text().isEmpty());
    EXPECT_TRUE(f.del<Personramsdel>().pic_person_tag.isEmpty());
}

// The tag on cmdpersonbilder carries the wish to reopen from the closing of the window to the next
// fill.
TEST_F(Personramen, StängtMedBaraBilderÖppnasFönstretVidNästaFyllning)
{
    // anna.png is not created here: the filter goes by the stored reference, not by whether the
    // file exists.
    person(QStringLiteral("Anna Ek"), QStringLiteral("Hajen"), QStringLiteral("anna.png"));
    person(QStringLiteral("Bo Lind"), QStringLiteral("Cobra"));
    volympost v = testvolym({QStringLiteral("Hajen")});
    v.film[0].regissör = QStringLiteral("anna ek, Bo Lind");
    skriv_volym(1, v);
    frmmain& f = starta();
    filmlistvy().välj_rad(0);

    // The label opens the window on the film.
    f.del<Personramsdel>().cmdpersonbilder_MouseDown();
    f.del<Personramsdel>().cmdpersonbilder_Click();
    frmedit_persbilder& w = ramfönster();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Personer (Hajen)"));
    EXPECT_EQ(w.List1->count(), 2);

    // Showing only persons with pictures, then closing: the next fill (a row
    // selection with the frame shown) opens it again.
    w.optpers[0]->click();
    EXPECT_EQ(w.List1->count(), 1);
    w.close();
    // Closing with the filter on leaves the mark that the next fill acts on.
    EXPECT_EQ(f.del<Personramsdel>().cmdpersonbilder_tag, QStringLiteral("1"));
    f.del<Personramsdel>().laddapersonbilder();
    EXPECT_TRUE(ramfönster().isVisible());
    // The fill uses up the mark, so one closing gives one reopening.
    EXPECT_TRUE(f.del<Personramsdel>().cmdpersonbilder_tag.isEmpty());

    // Closed with every person: the fill fills the frame only.
    ramfönster().optpers[1]->click();
    ramfönster().close();
    EXPECT_TRUE(f.del<Personramsdel>().cmdpersonbilder_tag.isEmpty());
    f.del<Personramsdel>().laddapersonbilder();
    EXPECT_FALSE(ramfönster().isVisible());
    // The frame lists both persons even though the window stays closed.
    EXPECT_EQ(f.del<Personramsdel>().list_personer->count(), 2);
}
