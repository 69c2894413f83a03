#include "bildfixtur.h"

#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "editor/ui/frmedit.h"
#include "pictures/bildview.h"
#include "pictures/ui/frmThumbs.h"
#include "pictures/ui/miniatyrrutnat.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

namespace {

class Bläddra : public Bildfönster {
protected:
    void SetUp() override
    {
        Bildfönster::SetUp();
        bild("Filmer/Standard/a.jpg", QSize(40, 30));
        bild("Filmer/Standard/b.jpg", QSize(300, 200));
        bild("Filmer/Standard/c.jpg");
        skriv_fil("Filmer/Standard/trasig.jpg", "ingen bild");
        volympost v = testvolym({"Ett", "Två med en mycket lång titel"});
        v.film[0].bildsökväg1 = "a.jpg";
        v.film[0].bildsökväg2 = "trasig.jpg";
        v.film[1].bildsökväg1 = "b.jpg";
        skriv_volym(1, v);
        volympost tre = testvolym({"Tre"});
        tre.film[0].bildsökväg1 = "c.jpg";
        skriv_volym(3, tre);
        ladda();
    }
    frmThumbs& f() { return app().del<frmThumbs>(); }
    QStringList taggar()
    {
        QStringList t;
        for (int i = 0; i < f().picFrame->antal(); ++i)
            t << f().picFrame->knapp(i).tag;
        return t;
    }
    QList<bool> valda()
    {
        QList<bool> v;
        for (int i = 0; i < f().picFrame->antal(); ++i)
            v << f().picFrame->knapp(i).vald;
        return v;
    }
    void ladda_bilder(bool b1 = true, bool b2 = true, bool b3 = true)
    {
        f().chk1->setChecked(b1);
        f().chk2->setChecked(b2);
        f().chk3->setChecked(b3);
        f().cmdRitaBilder_Click();
    }
};

} // namespace

TEST_F(Bläddra, LaddaFilmlistan)
{
    EXPECT_EQ(f().windowTitle(), "Bläddra bilder - 0 bilder i listan");
    EXPECT_EQ(f().combolista->currentText(), "Standard");
    skriv_fil("Filmer/Standard/tom.jpg", QByteArray());
    volympost fyra = testvolym({"Fyra"});
    fyra.film[0].bildsökväg1 = "tom.jpg";
    skriv_volym(4, fyra);
    ladda_bilder();
    // Damaged files (text, 0 bytes) have their place in the grid, marked as no
    // picture: the caption counts what the grid shows.
    EXPECT_EQ(f().windowTitle(), "Bläddra bilder - 5 bilder i listan");
    EXPECT_EQ(taggar(), (QStringList{mapp + "a.jpg*0001*1", mapp + "trasig.jpg*0001*1", mapp + "b.jpg*0001*2",
                                     mapp + "c.jpg*0003*1", mapp + "tom.jpg*0004*1"}));
    EXPECT_EQ(f().picFrame->knapp(1).tips, "Ett (Ogiltig bild!)");
    EXPECT_EQ(f().picFrame->knapp(1).bild.size(), f().picFrame->bildyta());
    EXPECT_EQ(f().picFrame->knapp(2).tips, "Två med en mycket lång titel");
    EXPECT_TRUE(f().picFrame->knapp(2).text.endsWith("..."));
    EXPECT_EQ(f().picFrame->knapp(0).text, "Ett");
    EXPECT_EQ(f().picFrame->knapp(0).bild.size(), f().picFrame->bildyta());
    // The first is selected and current.
    EXPECT_EQ(valda(), (QList<bool>{true, false, false, false, false}));
    EXPECT_EQ(f().listbilder_tag, mapp + "a.jpg");
    EXPECT_EQ(f().listbilderinfo_tag, "0001");
    EXPECT_EQ(f().listbilderinfo2_tag, "1");
    EXPECT_EQ(f().panel1->text(), mapp + "a.jpg");
    EXPECT_EQ(f().lblInfo->text(), QStringLiteral("Bredd: 40px Höjd: 30px Storlek: %1 byte")
                                        .arg(QFileInfo(mapp + "a.jpg").size()));
    EXPECT_EQ(f().picFrame_tag, "Standard");
    EXPECT_TRUE(f().mnuöppnafilm->isEnabled());
    EXPECT_TRUE(f().listbilder.isEmpty());
    EXPECT_TRUE(f().tbrMain->isEnabled());
    // The damaged one says what it is when clicked.
    f().optThumb_Click(1);
    EXPECT_EQ(f().lblInfo->text(), "Ogiltig bild! Filen kan inte läsas som en bild.");
    EXPECT_EQ(f().panel1->text(), mapp + "trasig.jpg");

    // "Töm bildlista" removes them all.
    f().cmdtömbildlista_Click();
    EXPECT_EQ(f().picFrame->antal(), 0);
}

TEST_F(Bläddra, StorlekOchBildval)
{
    f().txtwidth->setText("60");
    EXPECT_EQ(f().txtwidth->palette().color(QPalette::Text), QColor(Qt::red));
    f().txtheight->setText("700");
    f().txtwidth->setText("100");
    EXPECT_NE(f().txtwidth->palette().color(QPalette::Text), QColor(Qt::red));
    f().txtwidth->setText("60");
    ladda_bilder(false, false, false);
    // No slot chosen: the warning and nothing loaded; the sizes are set already.
    EXPECT_EQ(svar().sista_text(), "Du måste välja minst en bild att ladda (1, 2 eller 3).");
    EXPECT_EQ(f().picFrame->antal(), 0);
    EXPECT_EQ(f().txtwidth->text(), "78");
    EXPECT_EQ(f().txtheight->text(), "500");
    EXPECT_EQ(f().picFrame->tum(), QSize(78, 500));
    ladda_bilder(false, true, false);
    EXPECT_EQ(f().picFrame->antal(), 1);  // the damaged file alone
    EXPECT_EQ(f().lblInfo->text(), "Ogiltig bild! Filen kan inte läsas som en bild.");
    EXPECT_EQ(f().windowTitle(), "Bläddra bilder - 1 bilder i listan");
}

TEST_F(Bläddra, UrvalMedKlickOchSkift)
{
    ladda_bilder(true, false, false);
    f().optThumb_Click(1);
    EXPECT_EQ(valda(), (QList<bool>{false, true, false}));
    f().optThumb_Click(2, Qt::ShiftModifier);
    EXPECT_EQ(valda(), (QList<bool>{false, true, true}));
    EXPECT_EQ(f().listbilder_tag, mapp + "c.jpg");
    // A click on a pressed thumbnail lets it out; it stays the current picture.
    f().optThumb_Click(2);
    EXPECT_EQ(valda(), (QList<bool>{false, false, false}));
    EXPECT_EQ(f().listbilder_tag, mapp + "c.jpg");
    // "Visa bild" then has no name; with one pressed, that one's caption.
    QString titel;
    svar().hantera([&](QDialog& d) { titel = d.windowTitle(); });
    f().mnuvisabild_Click();
    EXPECT_EQ(titel, "Bild -  - " + mapp + "c.jpg");
    f().optThumb_Click(1);
    svar().hantera([&](QDialog& d) { titel = d.windowTitle(); });
    f().mnuvisabild_Click();
    EXPECT_EQ(titel, "Bild - Två med en mycket lång titel - " + mapp + "b.jpg");
    // The right button opens the menu without selecting.
    f().optThumb_MouseDown(0, Qt::RightButton, Qt::NoModifier, QPoint());
    EXPECT_EQ(valda(), (QList<bool>{false, true, false}));
    f().mnuPopup->hide();
}

TEST_F(Bläddra, ÖppnaFilmPåBildensSida)
{
    editor::koppla();
    ladda_bilder(true, false, false);
    f().show();
    f().optThumb_Click(1);  // volume 1, film 2
    int sida = -1;
    svar().hantera([&](QDialog& d) {
        auto& e = static_cast<frmedit&>(d);
        sida = e.sidval().combofilmnr->currentIndex();
        EXPECT_EQ(filmlistvy().markerad_rad_text(), "0001");
    });
    f().mnuöppnafilm_Click();
    EXPECT_EQ(svar().modala, QStringList{"frmedit"});
    EXPECT_EQ(sida, 2);

    // Thumbnails of another list than the current one are refused.
    f().picFrame_tag = "Annan";
    f().mnuöppnafilm_Click();
    EXPECT_EQ(svar().sista_text(),
              "Bildlistan är baserad på en annan filmlista än den aktuella. Kan inte öppna film!");
    EXPECT_EQ(svar().modala.size(), 1);
    f().hide();
}

TEST_F(Bläddra, KällorOchBildmappar)
{
    // Another film list with its own picture.
    filmlista("Andra");
    bild("Filmer/Andra/x.jpg");
    volympost v = testvolym({"Andra filmen"});
    v.film[0].bildsökväg1 = "x.jpg";
    skriv_volym(1, v);
    filmlista("Standard");
    const QString bildmapp = app().filmbildmapp;
    app().del<frmThumbs>();
    f().optlista_Click(0);
    EXPECT_EQ(f().combolista->currentText(), "Standard");
    f().comboval->setCurrentIndex(1);  // "Alla listor"
    ladda_bilder(true, false, false);
    EXPECT_EQ(taggar(), (QStringList{filmlistor::filmlistmapp("Andra") + "x.jpg*0001*1", mapp + "a.jpg*0001*1",
                                     mapp + "b.jpg*0001*2", mapp + "c.jpg*0003*1"}));
    EXPECT_TRUE(f().picFrame_tag.isEmpty());
    EXPECT_EQ(f().combolista->currentText(), "Standard");  // the last list
    // The program's picture folder stays the current film list's.
    EXPECT_EQ(app().filmbildmapp, bildmapp);

    // The rows of the main list: only what the list shows.
    f().comboval->setCurrentIndex(2);
    EXPECT_FALSE(f().combolista->isEnabled());
    filmlistvy().modell->ta_bort_rader(0, 2);  // volume 1's two rows
    ladda_bilder(true, true, true);
    EXPECT_EQ(taggar(), QStringList{mapp + "c.jpg*0003*1"});
    f().comboval->setCurrentIndex(0);
    EXPECT_TRUE(f().combolista->isEnabled());
}

// "Alla listor" over lists whose stored picture folder is missing names them
// in one message at the end, not a box per list.
TEST_F(Bläddra, AllaListorNämnerSaknadeBildmapparEnGång)
{
    const QString borta = m_tmp.path() + QStringLiteral("/borta/");
    for (const char* namn : {"Andra", "Tredje"}) {
        const QString lista = filmlista(QString::fromUtf8(namn));
        skriv_titlar(1, {"Film"});
        bildmapp::skriv_egenskaper(lista, borta);
    }
    filmlista("Standard");
    app().del<frmThumbs>();
    f().optlista_Click(0);
    f().comboval->setCurrentIndex(1);  // "Alla listor"
    svar().visade.clear();
    ladda_bilder(true, false, false);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().sista_text(), "Angiven sökväg för bilder existerar inte för dessa filmlistor:\nAndra: " + borta
                                       + "\nTredje: " + borta + "\n\nFilmlistornas egna mappar används istället.");
    // The pictures of the list that keeps its own folder are shown all the same.
    EXPECT_EQ(taggar().size(), 3);
}

TEST_F(Bläddra, InställningarPerLista)
{
    bilder::Bildview b;
    b.tumhöjd = "120";
    b.tumbredd = "130";
    b.bild1 = 0;
    b.bild3 = 1;
    b.linje = 1;
    filmlista("Andra");
    bilder::skriv_bildview(bilder::bildview_fil(mapp), b);
    filmlista("Standard");
    f().combolista->setCurrentIndex(f().combolista->findText("Andra"));
    EXPECT_EQ(f().txtheight->text(), "120");
    EXPECT_EQ(f().txtwidth->text(), "130");
    EXPECT_FALSE(f().chk1->isChecked());
    EXPECT_TRUE(f().chk3->isChecked());
    EXPECT_TRUE(f().chkDrawLine->isChecked());
    // A list without the file changes nothing.
    f().combolista->setCurrentIndex(f().combolista->findText("Standard"));
    EXPECT_EQ(f().txtheight->text(), "120");
    // Saving writes the chosen list's file and confirms.
    f().chkklickmeny->setChecked(true);
    f().cmdsparasetup_Click();
    EXPECT_EQ(svar().sista_text(), "Inställningar sparade för filmlista ''Standard''.");
    EXPECT_EQ(svar().visade.back().titel, "Inställningar sparade");
    const auto sparad = bilder::läs_bildview(bilder::bildview_fil(mapp));
    ASSERT_TRUE(sparad.has_value());
    EXPECT_EQ(sparad->klickmeny, 1);
    EXPECT_EQ(sparad->tumbredd, "130");
}

TEST_F(Bläddra, StängDöljerOchKrysset)
{
    ladda_bilder(true, false, false);
    svar().hantera([](QDialog& d) { static_cast<frmThumbs&>(d).cmdstäng_Click(); });
    frmThumbs::visa_filmlistor();
    ASSERT_TRUE(app().finns<frmThumbs>());
    EXPECT_EQ(f().picFrame->antal(), 3);
    EXPECT_TRUE(app().kommandon().finns(kommando::bildbläddrarens_sida));
    // The close box unloads it.
    svar().hantera([](QDialog& d) {
        d.show();
        d.close();
    });
    frmThumbs::visa_filmlistor();
    EXPECT_EQ(app().finns<frmThumbs>(), nullptr);
    EXPECT_FALSE(app().kommandon().finns(kommando::bildbläddrarens_sida));
}

// Esc in the grid while the pictures are collected stops the collecting (here
// before the first volume is read).
TEST_F(Bläddra, EscAvbryterInsamlingen)
{
    QCoreApplication::postEvent(f().picFrame, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    ladda_bilder();
    EXPECT_EQ(f().picFrame->antal(), 0);
    EXPECT_EQ(f().lblInfo->text(), "Inga bilder funna");
    EXPECT_FALSE(app().avbryt_begärt);
    // The next load is whole again.
    ladda_bilder();
    EXPECT_EQ(f().picFrame->antal(), 4);
}

// The person window's "Visa/Bläddra bilder...": person lists, the window's list
// chosen, no film to open.
TEST_F(Bläddra, Personlistor)
{
    QDir().mkpath(sökväg("Pers/Anna"));
    QDir().mkpath(sökväg("Pers/Bertil"));
    bool körd = false;
    svar().hantera([&](QDialog& d) {
        auto& t = static_cast<frmThumbs&>(d);
        EXPECT_TRUE(t.optlista[1]->isChecked());
        EXPECT_EQ(t.combolista->currentText(), "Bertil");
        EXPECT_EQ(t.comboval->count(), 2);
        t.cmdRitaBilder_Click();
        EXPECT_FALSE(t.mnuöppnafilm->isEnabled());
        EXPECT_EQ(t.lblInfo->text(), "Inga bilder funna");
        körd = true;
    });
    app().kommandon().kör(kommando::bläddra_personbilder, 1);
    EXPECT_TRUE(körd);
}
