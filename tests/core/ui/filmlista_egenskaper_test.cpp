#include "core/kommandon.h"
#include "core/ui/filmlista_egenskaper.h"
#include "core/ui/frmdialog.h"
#include "testmiljo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

class Egenskaper : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        for (const char* l : {"Zebra", "annat", "Barn"})
            QDir().mkpath(sökväg(QStringLiteral("Filmer/") + l));
        QDir().mkpath(sökväg("Pers/Skådisar"));
        QDir().mkpath(sökväg("Pers/Regi"));
        QDir().mkpath(sökväg("bilder"));
        app().aktuell_filmlistmapp = sökväg("Filmer/Barn/");
        skriv_fil("Filmer/Zebra/egenskaper.ini", "\"" + sökväg("bilder/").toUtf8() + "\"\r\n");
        skriv_fil("Filmer/Zebra/egenskaper_personnamn.ini", crlf({"0"}));
        skriv_fil("Pers/Regi/egenskaper.ini", "\"/regibilder/\"\r\n");
    }
    frmfilmlista_egenskaper& fönster() { return app().del<frmfilmlista_egenskaper>(); }
    static QStringList poster(QComboBox* c)
    {
        QStringList n;
        for (int i = 0; i < c->count(); ++i)
            n << c->itemText(i);
        return n;
    }
};

TEST_F(Egenskaper, DrivsDoltListaFörLista)
{
    auto& f = fönster();
    EXPECT_FALSE(f.isVisible());
    // Opens on the film page with the current film list chosen.
    EXPECT_EQ(f.sidor->currentWidget(), static_cast<QWidget*>(f.fraFilmlista));
    EXPECT_EQ(poster(f.combofilmlista), (QStringList{"annat", "Barn", "Zebra"}));
    EXPECT_EQ(f.combofilmlista->currentText(), QStringLiteral("Barn"));

    // What a synchronisation reads: every list's stored folder, exactly.
    f.opt[0]->click();
    QStringList mappar;
    QList<bool> personnamn;
    for (int i = 0; i < f.combofilmlista->count(); ++i) {
        f.combofilmlista->setCurrentIndex(i);
        mappar << f.txtmapp->text();
        personnamn << f.chkautopersonnamn->isChecked();
    }
    EXPECT_EQ(mappar, (QStringList{"", "", sökväg("bilder/")}));
    EXPECT_EQ(personnamn, (QList<bool>{true, true, false}));  // never saved: ticked
    EXPECT_EQ(f.lblInfo->text(), QStringLiteral("Tomt fält = Standardmapp: ") + sökväg("Filmer/Zebra/"));

    f.opt[1]->click();
    EXPECT_EQ(f.sidor->currentWidget(), static_cast<QWidget*>(f.fraPersonlista));
    EXPECT_EQ(poster(f.combopersonlista), (QStringList{"Regi", "Skådisar"}));
    mappar.clear();
    for (int i = 0; i < f.combopersonlista->count(); ++i) {
        f.combopersonlista->setCurrentIndex(i);
        mappar << f.txtmapp2->text();
    }
    EXPECT_EQ(mappar, (QStringList{"/regibilder/", ""}));
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Egenskaper, PersonsidanVisarDenÖppnaPersonlistan)
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::öppen_personlista, [] { return QStringLiteral("Skådisar"); });
    k.registrera(kommando::personfönstret_synligt, [] { return true; });
    k.registrera(kommando::personfönstrets_personlista, [] { return QStringLiteral("Skådisar"); });
    QString vald;
    bool personsida = false;
    svar().hantera([&](QDialog& d) {
        auto& f = dynamic_cast<frmfilmlista_egenskaper&>(d);
        personsida = f.sidor->currentWidget() == f.fraPersonlista;
        vald = f.combopersonlista->currentText();
    });
    app().filmbildmapp.clear();
    app().personbildmapp.clear();
    frmfilmlista_egenskaper::visa(nullptr, true);
    EXPECT_TRUE(personsida);
    EXPECT_EQ(vald, QStringLiteral("Skådisar"));
    // Closing looks both picture folders up again, and the window is gone.
    EXPECT_EQ(app().filmbildmapp, sökväg("Filmer/Barn/"));
    EXPECT_EQ(app().personbildmapp, sökväg("Pers/Skådisar/"));
    EXPECT_EQ(app().finns<frmfilmlista_egenskaper>(), nullptr);
}

TEST_F(Egenskaper, SparaFilmlista)
{
    auto& f = fönster();
    f.combofilmlista->setCurrentIndex(0);  // annat

    // A folder with the final "/" appended; the field shows it too.
    f.txtmapp->setText(sökväg("bilder"));
    f.chkautopersonnamn->setChecked(false);
    f.cmdspara->click();
    EXPECT_EQ(f.txtmapp->text(), sökväg("bilder/"));
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper.ini"), crlf({("\"" + sökväg("bilder/") + "\"").toUtf8().constData()}));
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper_personnamn.ini"), crlf({"0"}));
    EXPECT_TRUE(svar().visade.isEmpty());

    // A folder without a full path: refused, but the person-name choice is saved.
    f.txtmapp->setText(QStringLiteral("bara\\namn"));
    f.chkautopersonnamn->setChecked(true);
    f.cmdspara->click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Kan inte skapa denna mapp: 'bara\\namn/'\nKontrollera sökvägen."));
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper_personnamn.ini"), crlf({"1"}));
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper.ini"), crlf({("\"" + sökväg("bilder/") + "\"").toUtf8().constData()}));

    // A missing folder: No keeps the old file, Yes creates it and saves.
    f.txtmapp->setText(sökväg("nya"));
    svar().svara(ui::Svar::Nej);
    f.cmdspara->click();
    EXPECT_EQ(svar().visade.back().text, QStringLiteral("Mappen '") + sökväg("nya/") + QStringLiteral("' finns inte. Vill du skapa den?"));
    EXPECT_EQ(svar().visade.back().knappar, ui::Knappar::JaNej);
    EXPECT_FALSE(QFileInfo::exists(sökväg("nya")));
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper.ini"), crlf({("\"" + sökväg("bilder/") + "\"").toUtf8().constData()}));
    svar().svara(ui::Svar::Ja);
    f.cmdspara->click();
    EXPECT_TRUE(QFileInfo(sökväg("nya")).isDir());
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper.ini"), crlf({("\"" + sökväg("nya/") + "\"").toUtf8().constData()}));

    // A folder that cannot be created (its parent is missing) stops the save.
    const int förut = int(svar().visade.size());
    f.txtmapp->setText(sökväg("saknas/djup/"));
    svar().svara(ui::Svar::Ja);
    f.cmdspara->click();
    ASSERT_EQ(int(svar().visade.size()), förut + 2);
    EXPECT_TRUE(svar().visade.back().text.contains(QStringLiteral("Ett fel uppstod då mapp skapades!")));
    EXPECT_TRUE(svar().visade.back().text.contains(QStringLiteral("Filmlista egenskaper, skapa mapp")));
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper.ini"), crlf({("\"" + sökväg("nya/") + "\"").toUtf8().constData()}));

    // An emptied field stores the default.
    f.txtmapp->clear();
    f.cmdspara->click();
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper.ini"), crlf({"\"\""}));
}

TEST_F(Egenskaper, SparaPersonlistaOchBläddra)
{
    auto& f = fönster();
    f.opt[1]->click();
    f.combopersonlista->setCurrentIndex(1);  // Skådisar
    // The browse button's folder dialog: a folder, then cancel keeps the field.
    svar().hantera([&](QDialog& d) {
        auto& dlg = dynamic_cast<frmDialog&>(d);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Välj Mapp"));
        dlg.gå_till(sökväg("bilder"));
        dlg.Command1->click();
    });
    f.cmdbläddra2->click();
    EXPECT_EQ(f.txtmapp2->text(), sökväg("bilder/"));
    f.cmdspara2->click();
    EXPECT_EQ(läs_fil("Pers/Skådisar/egenskaper.ini"), crlf({("\"" + sökväg("bilder/") + "\"").toUtf8().constData()}));
    EXPECT_FALSE(QFile::exists(sökväg("Pers/Skådisar/egenskaper_personnamn.ini")));
    f.cmdbläddra2->click();  // unscripted: cancelled
    EXPECT_EQ(f.txtmapp2->text(), sökväg("bilder/"));

    // A person folder that cannot be created names the person page's place.
    f.txtmapp2->setText(sökväg("saknas/djup/"));
    svar().svara(ui::Svar::Ja);
    f.cmdspara2->click();
    EXPECT_TRUE(svar().visade.back().text.contains(QStringLiteral("Filmlista egenskaper, skapa mapp 2")));
}

// A picture folder egenskaper.ini cannot hold as it is would come back as
// another folder: it is refused, typed or chosen, before anything is created,
// on both pages; the person-name choice is saved all the same.
TEST_F(Egenskaper, MappSomEgenskaperIniInteKanHållaVägrasInnanDenSkapas)
{
    auto& f = fönster();
    f.combofilmlista->setCurrentIndex(0);  // annat
    auto vägran = [](const QString& mapp, const char* tecknet) {
        return QStringLiteral("Sökvägen ''") + mapp + QStringLiteral("'' kan inte sparas i inställningarna, som inte kan hålla ")
               + QString::fromUtf8(tecknet) + QStringLiteral(".\nVälj en annan mapp.");
    };

    f.txtmapp->clear();
    QTest::keyClicks(f.txtmapp, sökväg("ny\"mapp"));
    f.chkautopersonnamn->setChecked(false);
    f.cmdspara->click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, vägran(sökväg("ny\"mapp/"), "tecknet \""));
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
    EXPECT_FALSE(QFileInfo::exists(sökväg("ny\"mapp")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Filmer/annat/egenskaper.ini")));
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper_personnamn.ini"), crlf({"0"}));

    // The folder dialog: a folder named with a double quote, or with a line
    // break (which the one-line field would show as a space, another folder),
    // leaves the field as it was.
    f.txtmapp->setText(sökväg("bilder/"));
    for (const char* namn : {"Ut\"ifrån", "två\nrader"}) {
        QDir().mkpath(sökväg(QString::fromUtf8(namn)));
        svar().hantera([&](QDialog& d) {
            auto& dlg = dynamic_cast<frmDialog&>(d);
            dlg.gå_till(sökväg(QString::fromUtf8(namn)));
            dlg.Command1->click();
        });
        f.cmdbläddra->click();
        EXPECT_EQ(f.txtmapp->text(), sökväg("bilder/")) << namn;
    }
    EXPECT_EQ(svar().visade.size(), 3);
    EXPECT_EQ(svar().visade[1].text, vägran(sökväg("Ut\"ifrån/"), "tecknet \""));
    EXPECT_EQ(svar().visade[2].text, vägran(sökväg("två\nrader/"), "en radbrytning"));
    f.cmdspara->click();
    EXPECT_EQ(läs_fil("Filmer/annat/egenskaper.ini"), crlf({("\"" + sökväg("bilder/") + "\"").toUtf8().constData()}));

    // The person page (Regi, whose file names /regibilder/).
    f.opt[1]->click();
    f.txtmapp2->setText(sökväg("pers\"bilder/"));
    f.cmdspara2->click();
    EXPECT_EQ(svar().sista_text(), vägran(sökväg("pers\"bilder/"), "tecknet \""));
    EXPECT_FALSE(QFileInfo::exists(sökväg("pers\"bilder")));
    EXPECT_EQ(läs_fil("Pers/Regi/egenskaper.ini"), QByteArray("\"/regibilder/\"\r\n"));
}

TEST_F(Egenskaper, FilmlistornaIProgrammetsOrdningUtanLänkar)
{
    QDir().mkpath(sökväg("Filmer/Ärende"));
    QDir().mkpath(sökväg("Filmer/Åka"));
    ASSERT_TRUE(QFile::link(sökväg("bilder"), sökväg("Filmer/Länk")));
    auto& f = fönster();
    EXPECT_EQ(poster(f.combofilmlista), (QStringList{"annat", "Barn", "Zebra", "Åka", "Ärende"}));
}
