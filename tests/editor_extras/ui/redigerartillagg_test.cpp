#include "editor_extras/klippbok.h"
#include "editor_extras/ui/frmedit_tabort.h"
#include "redigerarfixtur.h"
#include "valuelists/vardelistor.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace {

class Tillaggstest : public Redigerartest {
protected:
    void SetUp() override
    {
        Redigerartest::SetUp();
        editor_extras::koppla();
        app().inställningar.autocomplete = 1;
    }
    static void tangent(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, m, text);
        QApplication::sendEvent(w, &e);
    }
    // Runs the film dialog of an editor command, with `medan` inside it.
    void i_dialog(QAction* a, std::function<void(frmedit_tabort&)> medan)
    {
        svar().hantera([medan](QDialog& d) { medan(static_cast<frmedit_tabort&>(d)); });
        a->trigger();
    }
    static volympost fyra_filmer()
    {
        volympost v = tom_volym({"Ett", "Två", "Tre", "Fyra"});
        for (int k = 0; k < 4; ++k) {
            filmpost& f = v.film[size_t(k)];
            f.skådespelare = f.filmtitel + QStringLiteral(" A\r\n") + f.filmtitel + QStringLiteral(" B");
            f.övrigt = QStringLiteral("Handling ") + f.filmtitel + QStringLiteral("\r\nandra raden");
            f.slogan = QStringLiteral("Slogan ") + f.filmtitel;
        }
        return v;
    }
    // The values a move must carry unchanged, multi-line ones included.
    static QStringList värden(const filmpost& f)
    {
        return {f.filmtitel, f.skådespelare, f.övrigt, f.slogan, f.nyckelord, QString::number(f.betyg)};
    }
    volympost läs(int nr)
    {
        volympost v;
        Module3::läs_volymfil(v, mapp + volymfilnamn(nr));
        return v;
    }
};

} // namespace

TEST_F(Tillaggstest, VarjeVärdeÖverlevarFältenOchFlikarnaByteFörByte)
{
    // With the list keys, completion, link lists, picture slots and name
    // collection connected, opening, looking at every page and tab, and saving
    // writes back the file as it was.
    app().inställningar.nummerbetyg = false;
    app().inställningar.ritabildauto = 1;
    skriv(12, full_volym());
    ladda();
    const QByteArray före = fil(12);
    öppna(12, [&](frmedit& e) {
        for (int sida = 0; sida <= 20; ++sida) {
            e.välj_sida(sida);
            for (int flik = 0; flik < e.SSTab_film->count(); ++flik)
                e.SSTab_film->setCurrentIndex(flik);
        }
        for (int flik = 0; flik < e.SSTab1->count(); ++flik)
            e.SSTab1->setCurrentIndex(flik);
        EXPECT_FALSE(e.ändrad());
        e.välj_sida(1);
        EXPECT_EQ(e.listlänkar->count(), 2);  // "||" separates two links
        EXPECT_EQ(e.lblbildsökväg[0]->text(), QStringLiteral("bild1.jpg"));
        e.mnusparastäng_Click();
    });
    EXPECT_EQ(fil(12), före);
    EXPECT_FALSE(editor::upptagen());
}

TEST_F(Tillaggstest, InsertLäggerTillOchShiftInsertTarBortIListanOchFilen)
{
    värdelistor().listor[0].sätt({QStringLiteral("Drama")});
    värdelistor().allalistor = true;
    skriv(1, tom_volym({"Film"}));
    ladda();
    const QString listfil = valuelists::listfil(0);
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        QLineEdit* ruta = e.combokategori->lineEdit();
        ruta->setText(QStringLiteral("Komedi"));
        svar().svara(ui::Svar::Nej);
        tangent(ruta, Qt::Key_Insert);
        EXPECT_EQ(värdelistor().listor[0].värden(), QStringList{QStringLiteral("Drama")});
        EXPECT_FALSE(QFileInfo::exists(listfil));

        svar().svara(ui::Svar::Ja);
        tangent(ruta, Qt::Key_Insert);
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du lägga till Komedi till listan?\nIngen dublett-kontroll kommer att göras!"));
        EXPECT_EQ(värdelistor().listor[0].värden(), (QStringList{QStringLiteral("Drama"), QStringLiteral("Komedi")}));
        EXPECT_EQ(valuelists::läs_listfil(listfil), värdelistor().listor[0].värden());
        EXPECT_EQ(e.combokategori->count(), 2);
        EXPECT_EQ(e.combokategori->currentText(), QStringLiteral("Komedi"));

        // Ctrl+Insert and the free lists leave the lists alone.
        const int frågor = int(svar().visade.size());
        tangent(ruta, Qt::Key_Insert, Qt::ControlModifier);
        e.välj_sida(0);
        e.txtvalfri_lista[5]->setEditText(QStringLiteral("x"));
        tangent(e.txtvalfri_lista[5]->lineEdit(), Qt::Key_Insert);
        EXPECT_EQ(int(svar().visade.size()), frågor);
        e.välj_sida(1);

        ruta->setText(QStringLiteral("komedi"));  // letter case counts: nothing removed
        svar().svara(ui::Svar::Ja);
        tangent(ruta, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(värdelistor().listor[0].antal(), 2);
        ruta->setText(QStringLiteral("Komedi"));
        svar().svara(ui::Svar::Ja);
        tangent(ruta, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du ta bort Komedi från listan?"));
        EXPECT_EQ(valuelists::läs_listfil(listfil), QStringList{QStringLiteral("Drama")});
        e.mnuavbryt_Click();
    });
}

TEST_F(Tillaggstest, KompletteringMedanAnvändarenSkriver)
{
    värdelistor().listor[0].sätt({QStringLiteral("Dokumentär"), QStringLiteral("Drama")});
    skriv(1, tom_volym({"Film"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        QLineEdit* ruta = e.combokategori->lineEdit();
        ruta->clear();
        tangent(ruta, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        EXPECT_EQ(ruta->text(), QStringLiteral("Dokumentär"));
        EXPECT_EQ(ruta->selectedText(), QStringLiteral("okumentär"));
        tangent(ruta, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
        EXPECT_EQ(ruta->text(), QStringLiteral("Drama"));
        EXPECT_EQ(ruta->selectedText(), QStringLiteral("ama"));
        // The record holds what the field shows, completed part included.
        EXPECT_EQ(app().aktuell_volympost.film[0].kategori, QStringLiteral("Drama"));
        tangent(ruta, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        EXPECT_EQ(ruta->text(), QStringLiteral("Dr"));

        app().inställningar.autocomplete = 0;
        tangent(ruta, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        EXPECT_EQ(ruta->text(), QStringLiteral("Dra"));
        e.mnuavbryt_Click();
    });
}

TEST_F(Tillaggstest, OmordningOchLuckorBehållerVärdenaByteFörByte)
{
    volympost v = fyra_filmer();
    v.filmantal = 7;
    v.film[6] = v.film[3];
    v.film[2] = v.film[1];
    v.film[1] = filmpost{};
    v.film[3] = filmpost{};
    v.film[1].betyg = v.film[3].betyg = -1;
    v.film[1].hastighet = v.film[3].hastighet = -1;
    skriv(1, fyra_filmer());
    skriv(2, v);
    ladda();
    const volympost före = läs(1);
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        i_dialog(e.mnufilmordning, [](frmedit_tabort& d) {
            ASSERT_EQ(d.listordning->count(), 4);
            EXPECT_EQ(d.listordning->item(0)->text(), QStringLiteral("01. Ett"));
            // 1,2,3,4 -> 3,1,4,2
            d.listordning->setCurrentRow(2);
            d.cmdordningupp_Click();
            d.cmdordningupp_Click();
            d.listordning->setCurrentRow(3);
            d.cmdordningupp_Click();
            d.cmdok_ordning_Click();
        });
        EXPECT_EQ(e.combofilmnr->currentIndex(), 4);
        EXPECT_EQ(e.txtfilmtitel->text(), QStringLiteral("Två"));
        EXPECT_TRUE(e.combofilmnr->itemText(1).startsWith(QStringLiteral("1 - Tre"))) << e.combofilmnr->itemText(1).toStdString();
        EXPECT_EQ(app().aktuell_volympost.film[0].filmtitel, QStringLiteral("Tre"));
        EXPECT_TRUE(e.ändrad());
        e.mnusparastäng_Click();
        EXPECT_EQ(svar().sista_text(), QString());
    });
    const volympost efter = läs(1);
    EXPECT_EQ(värden(efter.film[0]), värden(före.film[2]));
    EXPECT_EQ(värden(efter.film[1]), värden(före.film[0]));
    EXPECT_EQ(värden(efter.film[2]), värden(före.film[3]));
    EXPECT_EQ(värden(efter.film[3]), värden(före.film[1]));
    EXPECT_FALSE(QDir(editor_extras::klippboksmapp()).exists() &&
                 !QDir(editor_extras::klippboksmapp()).entryList(QDir::Files).isEmpty());

    const volympost före2 = läs(2);
    öppna(2, [&](frmedit& e) {
        bool kördes = false;
        i_dialog(e.mnutabortluckor, [&](frmedit_tabort& d) {
            kördes = true;
            d.cmdtabortluckor->click();
        });
        EXPECT_TRUE(kördes);
        EXPECT_EQ(app().aktuell_volympost.film[1].filmtitel, QStringLiteral("Två")) << svar().sista_text().toStdString();
        // The film count stays 7: the save asks about it, and No saves as it is.
        svar().svara(ui::Svar::Nej);
        e.mnusparastäng_Click();
    });
    const volympost efter2 = läs(2);
    EXPECT_EQ(värden(efter2.film[0]), värden(före2.film[0]));
    EXPECT_EQ(värden(efter2.film[1]), värden(före2.film[2]));
    EXPECT_EQ(värden(efter2.film[2]), värden(före2.film[6]));
    EXPECT_TRUE(efter2.film[6].filmtitel.isEmpty());
    EXPECT_EQ(efter2.filmantal, 7);
}

TEST_F(Tillaggstest, KopieraOchKlistraInSpecial)
{
    skriv(1, fyra_filmer());
    ladda();
    const volympost före = läs(1);
    öppna(1, [&](frmedit& e) {
        e.välj_sida(2);
        // A title that is not one path component is refused as a copy name.
        e.txtfilmtitel->setText(QStringLiteral("../Två"));
        i_dialog(e.mnukopieraspecial, [&](frmedit_tabort& d) {
            EXPECT_EQ(d.txtkopieraspecial->text(), QStringLiteral("../Två"));
            d.cmdkopieraspecial->click();
            EXPECT_EQ(svar().sista_text(), QStringLiteral("Namnet innehåller ett otillåtet tecken. Följande tecken är "
                                                           "otillåtna:\n\n\\ / : * ? \" < > |"));
            d.txtkopieraspecial->setText(QStringLiteral("Kopia"));
            d.cmdkopieraspecial->click();
        });
        EXPECT_TRUE(QFileInfo::exists(editor_extras::kopiafil(QStringLiteral("Kopia"))));
        // Saving again under the same name asks first; No keeps the old copy.
        const QByteArray kopia = läs_fil(QStringLiteral("Klippbok/Kopia.copy"));
        e.txtfilmtitel->setText(QStringLiteral("Ändrad"));
        i_dialog(e.mnukopieraspecial, [&](frmedit_tabort& d) {
            d.txtkopieraspecial->setText(QStringLiteral("Kopia"));
            svar().svara(ui::Svar::Nej);
            d.cmdkopieraspecial->click();
            EXPECT_EQ(svar().sista_text(), QStringLiteral("En kopiering finns redan med detta namn. Ska det skrivas över?"));
            d.reject();
        });
        EXPECT_EQ(läs_fil(QStringLiteral("Klippbok/Kopia.copy")), kopia);

        e.välj_sida(5);
        i_dialog(e.mnuklistrainspecial, [](frmedit_tabort& d) {
            ASSERT_EQ(d.list_klistrainspecial->count(), 1);
            d.chkklistrainspecial_tabort->setChecked(true);
            d.cmdklistrainspecial->click();
        });
        EXPECT_EQ(e.txtfilmtitel->text(), QStringLiteral("../Två"));
        EXPECT_FALSE(QFileInfo::exists(editor_extras::kopiafil(QStringLiteral("Kopia"))));
        e.mnusparastäng_Click();
    });
    const volympost efter = läs(1);
    filmpost väntat = före.film[1];
    väntat.filmtitel = QStringLiteral("../Två");
    väntat.slogan.clear();  // the copy carries no slogan; the target had none
    EXPECT_EQ(efter.film[4], väntat);
}

TEST_F(Tillaggstest, LänkarLäggsTillÄndrasOchTasBortIFilmen)
{
    volympost v = tom_volym({"Film"});
    v.film[0].länkar = QStringLiteral("||a||");
    skriv(1, v);
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        ASSERT_EQ(e.listlänkar->count(), 1);
        auto* länk = e.findChild<QLineEdit*>(QStringLiteral("txtlänk"));
        auto* beskrivning = e.findChild<QLineEdit*>(QStringLiteral("txtlänkbeskrivning"));
        ASSERT_TRUE(länk && beskrivning);
        länk->setText(QStringLiteral("http://b"));
        beskrivning->setText(QStringLiteral("Recension"));
        e.cmdlänkar_läggtill->click();
        EXPECT_EQ(app().aktuell_volympost.film[0].länkar, QStringLiteral("a||Recension   ;   http://b"));
        EXPECT_EQ(e.listlänkar->currentRow(), 1);
        EXPECT_TRUE(länk->text().isEmpty());

        svar().skriv(QStringLiteral("c:/x"));
        e.listlänkar->setCurrentRow(0);
        e.cmdlänk_ändra->click();
        EXPECT_EQ(app().aktuell_volympost.film[0].länkar, QStringLiteral("c:/x||Recension   ;   http://b"));

        e.listlänkar->setCurrentRow(1);
        e.cmdlänk_tabort->click();
        EXPECT_EQ(app().aktuell_volympost.film[0].länkar, QStringLiteral("c:/x"));
        EXPECT_EQ(e.listlänkar->currentRow(), 0);
        e.cmdlänk_tabort->click();
        EXPECT_EQ(app().aktuell_volympost.film[0].länkar, QString());
        EXPECT_TRUE(e.ändrad());
        svar().svara(ui::Svar::Nej);
        e.mnuavbryt_Click();
    });
}

TEST_F(Tillaggstest, FilmlänkÖppnarDenLänkadeFilmenOchTöms)
{
    volympost v = tom_volym({"Ett"});
    v.film[0].filmlänk = QStringLiteral("0002 - 3 - Tre - del 2|");
    skriv(1, v);
    skriv(2, tom_volym({"A", "B", "Tre - del 2"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        ASSERT_EQ(e.combolänk->count(), 1);
        EXPECT_EQ(e.combolänk->currentIndex(), -1);
        e.cmdfilmlänk->click();  // nothing chosen: nothing happens
        EXPECT_EQ(e.aktuellt_volymnummer, 1);

        svar().svara(ui::Svar::Nej);
        e.cmdfilmlänkradera->click();
        EXPECT_EQ(e.combolänk->count(), 1);
        EXPECT_FALSE(e.ändrad());

        e.combolänk->setCurrentIndex(0);
        e.cmdfilmlänk->click();
        EXPECT_EQ(e.aktuellt_volymnummer, 2);
        EXPECT_EQ(e.combofilmnr->currentIndex(), 3);
        EXPECT_EQ(e.txtfilmtitel->text(), QStringLiteral("Tre - del 2"));
        EXPECT_FALSE(e.ändrad());

        e.välj_sida(1);
        e.lblfilmlänk->setText(QStringLiteral("0001 - 1 - Ett|"));
        svar().svara(ui::Svar::Ja);
        e.cmdfilmlänkradera->click();
        EXPECT_EQ(app().aktuell_volympost.film[0].filmlänk, QString());
        EXPECT_EQ(e.combolänk->count(), 1);
        svar().svara(ui::Svar::Nej);
        e.mnuavbryt_Click();
    });
}
