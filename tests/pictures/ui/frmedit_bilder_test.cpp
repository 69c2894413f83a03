#include "bildfixtur.h"

#include "editor/ui/bildflik.h"
#include "editor/ui/frmedit.h"
#include "persons/personlistor.h"
#include "persons/ui/frmpersoner.h"
#include "pictures/bildplats.h"
#include "pictures/ui/frmedit_bilder.h"
#include "platform/system.h"
#include "core/ui/bildruta.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Runs the dialog's next opening: shown (so its set-up runs), then `steg`.
void när_dialogen(ui::Skriptmeddelanden& s, std::function<void(frmedit_bilder&)> steg)
{
    s.hantera([steg](QDialog& d) {
        auto& f = static_cast<frmedit_bilder&>(d);
        f.show();
        steg(f);
    });
}

// OK in the add panel with this mode.
std::function<void(frmedit_bilder&)> ok_med(int sätt)
{
    return [sätt](frmedit_bilder& f) {
        f.listladdain->setCurrentRow(sätt);
        f.Command1_Click();
    };
}

} // namespace

TEST_F(Bildfönster, PanelerSättOchMinne)
{
    const QString katt = bild("Hämtat/katt.jpg");
    dialogminne::skriv_bildminne({QStringLiteral("/någonstans/"), 2, QStringLiteral("sista.jpg")});
    när_dialogen(svar(), [&](frmedit_bilder& f) {
        EXPECT_FALSE(f.redigerar());
        EXPECT_EQ(f.lblsökväg->text(), sökväg("Hämtat/"));
        EXPECT_EQ(f.lblfilnamn->text(), "katt.jpg");
        EXPECT_EQ(f.listbild->currentIndex(), 2);
        EXPECT_EQ(f.lblbildmapp->text(), "Bildmapp: " + mapp);
        // The mode used last, with the name locked to the picture's own.
        EXPECT_EQ(f.listladdain->currentRow(), 2);
        EXPECT_FALSE(f.txtfilnamn->isEnabled());
        f.listladdain->setCurrentRow(0);
        EXPECT_TRUE(f.txtfilnamn->isEnabled());
        f.txtfilnamn->setText("ny.jpg");
        f.listladdain->setCurrentRow(2);
        EXPECT_EQ(f.txtfilnamn->text(), "katt.jpg");
        f.listladdain->setCurrentRow(1);
        EXPECT_TRUE(f.txtfilnamn->isEnabled());
        EXPECT_EQ(f.txtfilnamn->text(), "katt.jpg");
        // A second activation (after a message box) sets nothing up again.
        f.Form_Activate();
        EXPECT_EQ(f.listladdain->currentRow(), 1);
        f.Command2_Click();
    });
    frmedit_bilder::lägg_till("film", 2, katt);
    // Avbryt remembers folder and mode, keeps line 3 and touches no picture.
    const auto minne = dialogminne::läs_bildminne();
    EXPECT_EQ(minne.mapp, sökväg("Hämtat/"));
    EXPECT_EQ(minne.sätt, 1);
    EXPECT_EQ(minne.fil, "sista.jpg");
    EXPECT_FALSE(QFileInfo::exists(mapp + "katt.jpg"));
    EXPECT_TRUE(QFileInfo::exists(katt));

    // Without a path: the edit panel with the references.
    när_dialogen(svar(), [&](frmedit_bilder& f) {
        EXPECT_TRUE(f.redigerar());
        EXPECT_EQ(f.txtsökväg[1]->text(), "b.jpg");
        EXPECT_EQ(f.lblbildmapp2->text(), "Bildmapp: " + mapp);
    });
    frmedit_bilder::egenskaper("film", {"", "b.jpg", ""});
}

TEST_F(Bildfönster, KontrollerVidOk)
{
    const QString fil = bild("Hämtat/a.jpg");
    skriv_titlar(1, {"Ett"});
    ladda();
    välj(1);
    frmvisabilder::visa(nullptr);
    när_dialogen(svar(), [](frmedit_bilder& f) {
        for (const char* namn : {"utan", "fel.png", "../ut.jpg"}) {
            f.txtfilnamn->setText(QString::fromUtf8(namn));
            f.Command1_Click();
            EXPECT_TRUE(f.isVisible()) << namn;
        }
        f.Command2_Click();
    });
    frmedit_bilder::lägg_till("film", 0, fil);
    EXPECT_EQ(svar().texter_visade(), (QStringList{"Filen har inget 'efternamn' (Jpg, Gif, Bmp...)!",
                                                   "Kan inte använda denna fil:\nfel.png",
                                                   "Ogiltigt filnamn. Ange namnet med bokstäver och/eller siffror."}));
    EXPECT_TRUE(läs_volym(1).film[0].bildsökväg1.isEmpty());
}

// From the volume pictures window, with the editor closed: each way into each
// slot is written into the volume file at once and the window redraws.
TEST_F(Bildfönster, TillVolymensBilderIVarjePlats)
{
    const QString a = bild("Hämtat/a.jpg");
    const QString b = bild("Hämtat/b.jpg");
    const QString c = bild("Hämtat/c.jpg");
    skriv_titlar(1, {"Ett", "Två"});
    ladda();
    välj(1, 2);
    frmvisabilder::visa(nullptr);
    frmvisabilder* v = frmvisabilder::öppet();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->vald_film(), 1);

    när_dialogen(svar(), ok_med(0));  // copy into slot 1
    frmedit_bilder::lägg_till("film", 0, a);
    när_dialogen(svar(), ok_med(2));  // refer to where it lies, slot 2
    frmedit_bilder::lägg_till("film", 1, b);
    när_dialogen(svar(), ok_med(1));  // move into slot 3
    frmedit_bilder::lägg_till("film", 2, c);

    const filmpost f = läs_volym(1).film[1];
    EXPECT_EQ(f.bildsökväg1, "a.jpg");
    EXPECT_EQ(f.bildsökväg2, b);
    EXPECT_EQ(f.bildsökväg3, "c.jpg");
    EXPECT_TRUE(läs_volym(1).film[0].bildsökväg1.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(mapp + "a.jpg") && QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(mapp + "b.jpg"));
    EXPECT_TRUE(QFileInfo::exists(mapp + "c.jpg"));
    EXPECT_FALSE(QFileInfo::exists(c));
    EXPECT_EQ(v->txtsökväg[0]->text(), "a.jpg");
    EXPECT_EQ(v->txtsökväg[1]->text(), b);
    EXPECT_TRUE(svar().visade.isEmpty());
    // OK remembers the folder and the mode.
    EXPECT_EQ(dialogminne::läs_bildminne().sätt, 1);

    // Another local picture in slot 1: the earlier file is offered for deletion.
    const QString d = bild("Hämtat/d.jpg");
    när_dialogen(svar(), ok_med(0));
    svar().svara(ui::Svar::Ja);
    frmedit_bilder::lägg_till("film", 0, d);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].titel, "Radera förra bildfilen?");
    EXPECT_FALSE(QFileInfo::exists(mapp + "a.jpg"));
    EXPECT_EQ(läs_volym(1).film[1].bildsökväg1, "d.jpg");
}

TEST_F(Bildfönster, EgenskaperBytNamnOchRadera)
{
    bild("Filmer/Standard/gammal.jpg");
    bild("Filmer/Standard/bort.jpg");
    volympost vol = testvolym({"Ett"});
    vol.film[0].bildsökväg1 = "gammal.jpg";
    vol.film[0].bildsökväg2 = "bort.jpg";
    skriv_volym(1, vol);
    ladda();
    välj(1);
    frmvisabilder::visa(nullptr);
    // Rename and delete, then Avbryt: the files changed, the volume did not.
    när_dialogen(svar(), [this](frmedit_bilder& f) {
        svar().skriv(QStringLiteral("ny"));
        f.cmdbytnamn_Click(0);
        EXPECT_EQ(f.txtsökväg[0]->text(), "ny.jpg");
        svar().svara(ui::Svar::Ja);
        f.cmdradera_Click(1);
        EXPECT_TRUE(f.txtsökväg[1]->text().isEmpty());
        f.Command2_Click();
    });
    frmedit_bilder::egenskaper("film", {"gammal.jpg", "bort.jpg", ""});
    EXPECT_TRUE(QFileInfo::exists(mapp + "ny.jpg"));
    EXPECT_FALSE(QFileInfo::exists(mapp + "bort.jpg"));
    EXPECT_EQ(läs_volym(1).film[0].bildsökväg1, "gammal.jpg");
    // OK writes the three boxes as they stand; a double quote cannot be stored.
    när_dialogen(svar(), [](frmedit_bilder& f) {
        f.txtsökväg[2]->setText("\"citat\".jpg");
        f.Command1_Click();
    });
    frmedit_bilder::egenskaper("film", {"ny.jpg", "", ""});
    const filmpost f = läs_volym(1).film[0];
    EXPECT_EQ(f.bildsökväg1, "ny.jpg");
    EXPECT_EQ(f.bildsökväg2, "");
    EXPECT_EQ(f.bildsökväg3, "'citat'.jpg");
    EXPECT_EQ(frmvisabilder::öppet()->txtsökväg[0]->text(), "ny.jpg");
}

// Renaming a picture that other films of the list also use: the question for
// the new name says how many films lose it (each film once, whatever slot or
// form names the file; the film being edited not counted).
TEST_F(Bildfönster, BytNamnNämnerAndraFilmerSomAnvänderBilden)
{
    const QString delad = bild("Filmer/Standard/delad.jpg");
    bild("Filmer/Standard/egen.jpg");
    volympost ett = testvolym({"Ett", "Två", "Tre"});
    ett.film[0].bildsökväg1 = "delad.jpg";
    ett.film[0].bildsökväg2 = "egen.jpg";
    ett.film[1].bildsökväg3 = "delad.jpg";
    ett.film[2].bildsökväg1 = "annan.jpg";
    skriv_volym(1, ett);
    volympost två = testvolym({"Fyra"});
    två.film[0].bildsökväg2 = "delad.jpg";
    två.film[0].bildsökväg3 = "delad.jpg";
    skriv_volym(2, två);
    volympost tre = testvolym({"Fem"});
    tre.film[0].bildsökväg1 = delad;  // the same file by its full path
    skriv_volym(3, tre);
    ladda();
    välj(1);
    frmvisabilder::visa(nullptr);
    const QString fråga = QStringLiteral("Skriv in det nya namnet för bildfilen.");
    när_dialogen(svar(), [this](frmedit_bilder& f) {
        svar().skriv(std::nullopt);
        f.cmdbytnamn_Click(0);
        svar().skriv(std::nullopt);
        f.cmdbytnamn_Click(1);
        f.Command2_Click();
    });
    frmedit_bilder::egenskaper("film", {"delad.jpg", "egen.jpg", ""});
    ASSERT_EQ(svar().frågade.size(), 2);
    EXPECT_EQ(svar().frågade[0].fråga,
              fråga + QStringLiteral("\n\nBilden används även av 3 andra filmer i filmlistan. De hittar inte bilden "
                                     "efter namnbytet."));
    EXPECT_EQ(svar().frågade[1].fråga, fråga);  // no other film uses it
    EXPECT_TRUE(QFileInfo::exists(delad));

    // One other film, in words of one.
    skriv_volym(2, testvolym({"Fyra"}));
    skriv_volym(3, testvolym({"Fem"}));
    EXPECT_EQ(bilder::filmer_med_bild(mapp, mapp, delad, {QStringLiteral("0001.flm"), 0}), 1);
    EXPECT_EQ(bilder::filmer_med_bild(mapp, mapp, delad, {QStringLiteral("0001.flm"), 1}), 1);
    EXPECT_EQ(bilder::filmer_med_bild(mapp, mapp, delad, {}), 2);
    när_dialogen(svar(), [this](frmedit_bilder& f) {
        svar().skriv(std::nullopt);
        f.cmdbytnamn_Click(0);
        f.Command2_Click();
    });
    frmedit_bilder::egenskaper("film", {"delad.jpg", "", ""});
    EXPECT_EQ(svar().frågade.back().fråga,
              fråga + QStringLiteral("\n\nBilden används även av 1 annan film i filmlistan. De hittar inte bilden "
                                     "efter namnbytet."));
}

// "Kopiera bild till klippboken" hands on a picture too large to decode whole
// (beyond a lowered decoding limit here), shrunk to twice the screen; a file
// that is no picture is reported, the clipboard left empty.
TEST_F(Bildfönster, StorBildKopierasTillKlippboken)
{
    const int gräns = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);
    struct Återställ {
        int gräns;
        ~Återställ() { QImageReader::setAllocationLimit(gräns); }
    } återställ{gräns};
    bild("Filmer/Standard/stor.jpg", QSize(4000, 3000), Qt::red);
    skriv_fil("Filmer/Standard/text.jpg", "ingen bild");
    när_dialogen(svar(), [](frmedit_bilder& f) {
        f.cmdkopieraklippbok_Click(0);
        EXPECT_EQ(systemtjanst::urklipp_bild().size(), QSize(4000, 3000).scaled(största_visning(), Qt::KeepAspectRatio));
        f.cmdkopieraklippbok_Click(1);
        EXPECT_TRUE(systemtjanst::urklipp_bild().isNull());
        f.Command2_Click();
    });
    frmedit_bilder::egenskaper("film", {"stor.jpg", "text.jpg", ""});
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().visade[0].text.startsWith(QStringLiteral("[481] - Ogiltig bild")));
}

// With the editor open the picture goes into the film the editor shows, and is
// written only when the editor saves.
TEST_F(Bildfönster, TillRedigeraren)
{
    editor::koppla();
    const QString a = bild("Hämtat/a.jpg");
    skriv_titlar(1, {"Ett"});
    const QByteArray före = läs_fil("Filmer/Standard/0001.flm");
    ladda();
    välj(1);
    svar().hantera([&](QDialog& d) {
        auto& e = static_cast<frmedit&>(d);
        e.show();
        när_dialogen(svar(), ok_med(0));
        app().kommandon().kör(kommando::visa_filmbild, 0, a);
        EXPECT_EQ(e.bilder().lblbildsökväg[0]->text(), "a.jpg");
        EXPECT_EQ(app().aktuell_volympost.film[0].bildsökväg1, "a.jpg");
        EXPECT_EQ(e.film_ändrad[0], -1);
        e.hide();
    });
    app().kommandon().kör(kommando::redigera_volym);
    EXPECT_EQ(svar().modala, (QStringList{"frmedit", "frmedit_bilder"}));
    EXPECT_TRUE(QFileInfo::exists(mapp + "a.jpg"));
    EXPECT_EQ(läs_fil("Filmer/Standard/0001.flm"), före);
}

// A person picture from the person window goes into its field; the person file
// is written when the person is saved.
TEST_F(Bildfönster, TillPersonfönstret)
{
    const QString p = bild("Hämtat/p.jpg");
    frmpersoner& f = frmpersoner::instans();
    f.visa();
    ASSERT_FALSE(app().personbildmapp.isEmpty());
    när_dialogen(svar(), ok_med(0));
    app().kommandon().kör(kommando::visa_personbild, 1, p);
    EXPECT_EQ(f.bildsökväg(1), "p.jpg");
    EXPECT_TRUE(QFileInfo::exists(app().personbildmapp + "p.jpg"));
    EXPECT_EQ(f.person_ändrad, 1);
    f.hide();
}

#include "persons/personpost.h"
#include "persons/ui/frmedit_persbilder.h"
#include <QCheckBox>
#include <QDir>

// A person picture from the persons of a film window: the picture is copied into
// the picture folder of the shown person's list and the reference saved into
// that person's file at once, the other slots kept.
TEST_F(Bildfönster, TillPersonernaIFilmen)
{
    const QString personfil = persons::personlistmapp("Standard") + "anna berg.skd";
    QDir().mkpath(persons::personlistmapp("Standard"));
    personpost pp;
    pp.namn = "Anna Berg";
    pp.meritlista = "Alien";
    pp.bildsökväg[2] = "gammal.jpg";
    ASSERT_TRUE(Module4::spara_personfil(pp, personfil));
    filmpost film;
    film.regissör = "Anna Berg";

    frmedit_persbilder w;
    w.fyll(persons::personer_i_film({film}, persons::personlistnamn()));
    w.show();
    w.List1->setCurrentRow(0);
    ASSERT_EQ(w.lblfil, personfil);
    ASSERT_FALSE(app().personbildmapp.isEmpty());

    const QString p = bild("Hämtat/p.jpg");
    när_dialogen(svar(), ok_med(0));
    app().kommandon().kör(kommando::visa_personbild, 0, p);
    EXPECT_TRUE(QFileInfo::exists(app().personbildmapp + "p.jpg"));
    personpost q;
    Module4::läs_personfil(q, personfil);
    EXPECT_EQ(q.bildsökväg, (std::array<QString, 3>{"p.jpg", "", "gammal.jpg"}));
    EXPECT_EQ(q.meritlista, "Alien");
    EXPECT_EQ(w.bildvärde(0), "p.jpg");
    EXPECT_FALSE(w.chksparaperson->isChecked());
    EXPECT_FALSE(w.pic[0]->pixmap().isNull());
    w.hide();
}
