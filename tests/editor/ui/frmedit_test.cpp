#include "redigerarfixtur.h"

#include "editor/sparande.h"
#include "valuelists/datafalt.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// A volume with every value of the file set, films 1 and 2 in use.
volympost full_volym()
{
    volympost v;
    Module1::töm_volympost(v);
    v.versionsmärke = k_volymmärke;
    v.arkivnr = QStringLiteral("A-17");
    v.köpfilm = Värde::tal(1);
    v.filmantal = 2;
    v.bandtid = QStringLiteral("240");
    v.utlånad = -1;
    v.utlånad_till = QStringLiteral("Eva Ek");
    v.utlånaddatum = QStringLiteral("2024-01-02");
    v.utlånad_återlämning = QStringLiteral("2024-01-09");
    v.anteckningar = QStringLiteral("rad ett\r\nrad två");
    v.kostnad = QStringLiteral("129");
    v.filmformat = QStringLiteral("VHS PAL");
    v.filmövrigt = QStringLiteral("Volymens anteckningar\r\nandra raden");
    v.egen_titel = QStringLiteral("Egen");
    v.ledigtid = QStringLiteral("25");  // 240 - 120 / 2 - 155
    v.valfri1 = QStringLiteral("v1");
    v.valfri2 = QStringLiteral("v2");
    v.valfri3 = QStringLiteral("v3");
    v.valfri4 = QStringLiteral("v4");
    v.valfri5 = QStringLiteral("v5");
    v.valfri6 = QStringLiteral("v6");
    v.valfri7 = QStringLiteral("v7");
    v.valfri8 = QStringLiteral("v8");
    v.valfri9 = 1;
    v.valfri10 = 0;
    v.inköpsställe = QStringLiteral("Butiken");
    v.omslagstyp = QStringLiteral("Box");
    for (int i = 0; i < 2; ++i) {
        filmpost& f = v.film[size_t(i)];
        const QString n = QString::number(i + 1);
        f.filmtitel = QStringLiteral("Titel ") + n;
        f.skådespelare = QStringLiteral("A Skådis, B Skådis");
        f.regissör = QStringLiteral("Regi ") + n;
        f.manus = QStringLiteral("Manus ") + n;
        f.musik = QStringLiteral("Musik ") + n;
        f.producent = QStringLiteral("Producent ") + n;
        f.historia = QStringLiteral("Historia ") + n;
        f.klippare = QStringLiteral("Klipp ") + n;
        f.år = QStringLiteral("199") + n;
        f.filmtid = i == 0 ? QStringLiteral("120") : QStringLiteral("155");
        f.kategori = QStringLiteral("Drama");
        f.kategori2 = QStringLiteral("Thriller");
        f.betyg = qint16(i == 0 ? 3 : -1);
        f.övrigt = QStringLiteral("Handlingen ") + n + QStringLiteral("\r\nmer");
        f.slogan = QStringLiteral("Slogan ") + n;
        f.övrigt2 = QStringLiteral("Filmanteckning ") + n;
        f.hastighet = qint16(i == 0 ? 1 : 0);
        f.ljud = QStringLiteral("Stereo");
        f.bildformat = QStringLiteral("16:9");
        f.köpdatum = QStringLiteral("2020-05-05");
        f.seddatum = QStringLiteral("2021-06-06");
        f.orginaltitel = QStringLiteral("Original ") + n;
        f.studio = QStringLiteral("Studio");
        f.land = QStringLiteral("Sverige");
        f.dialogspråk = QStringLiteral("Svenska");
        f.textspråk = QStringLiteral("Engelska");
        f.färgfilm = QStringLiteral("Färg");
        f.starttid = QStringLiteral("00:00");
        f.stopptid = QStringLiteral("02:00");
        f.nyckelord = QStringLiteral("Krig, Drama");
        f.länkar = QStringLiteral("http://a.example||beskrivning");
        f.bildsökväg1 = QStringLiteral("bild1.jpg");
        f.bildsökväg2 = QStringLiteral("bild2.jpg");
        f.bildsökväg3 = QString();
        f.videokvalitet = QStringLiteral("Bra");
        f.åldersgräns = QStringLiteral("15");
        f.artikelnr = QStringLiteral("ART-") + n;
        f.filmlänk = QStringLiteral("0002|1");
    }
    return v;
}

} // namespace

TEST_F(Redigerartest, ÖppnarVisarOchSkriverTillbakaByteFörByte)
{
    app().inställningar.nummerbetyg = false;
    skriv(12, full_volym());
    skriv(13, tom_volym({"Annan"}));
    ladda();
    const QByteArray före = fil(12);
    bool kördes = false;
    öppna(12, [&](frmedit& e) {
        kördes = true;
        EXPECT_EQ(e.windowTitle(), QStringLiteral("0012 -  [1] Titel 1... [2] Titel 2"));
        EXPECT_EQ(e.txtkassettnr->text(), QStringLiteral("12"));
        EXPECT_EQ(e.aktuellt_volymnummer, 12);
        EXPECT_EQ(e.txtarkivnr->text(), QStringLiteral("A-17"));
        EXPECT_EQ(e.combofilmantal->currentText(), QStringLiteral("2"));
        EXPECT_TRUE(e.chkköpfilm->isChecked());
        EXPECT_TRUE(e.chkutlånad->isChecked());
        EXPECT_EQ(e.txtanteckningar->toPlainText(), QStringLiteral("rad ett\nrad två"));
        EXPECT_EQ(e.txtfilmövrigt->toPlainText(), QStringLiteral("Volymens anteckningar\nandra raden"));
        EXPECT_TRUE(e.chkvalfri1->isChecked());
        EXPECT_FALSE(e.chkvalfri2->isChecked());
        EXPECT_EQ(e.lblledigtid->text(), QStringLiteral("Ledig tid: 00:25  =  25 min. i SP."));
        EXPECT_EQ(e.framefilm->title(), QStringLiteral("Medelbetyg för denna volym: ") + QLocale().toString(1.5, 'f', 2).remove(QRegularExpression("^0")));
        EXPECT_EQ(e.combofilmnr->count(), 21);
        EXPECT_EQ(e.combofilmnr->itemText(1), QStringLiteral("1 - Titel 1 - (120 min.)"));
        EXPECT_EQ(e.combofilmnr->itemText(3), QStringLiteral("3 - "));
        EXPECT_EQ(e.combofilmnr->currentIndex(), 0);
        EXPECT_EQ(e.comboaktuell_filmlista->text(), QStringLiteral("Standard"));
        EXPECT_TRUE(e.cmdfilmnr[1]->font().bold());
        EXPECT_FALSE(e.cmdfilmnr[3]->font().bold());
        EXPECT_FALSE(e.ändrad());

        e.välj_sida(1);
        EXPECT_EQ(e.sidor->currentIndex(), 1);
        EXPECT_EQ(e.txtfilmtitel->text(), QStringLiteral("Titel 1"));
        EXPECT_EQ(e.combobetyg->currentText(), QStringLiteral("Bra"));
        EXPECT_EQ(e.combohastighet->currentText(), QStringLiteral("LP"));
        EXPECT_EQ(e.lblspeltid->text(), QStringLiteral("= 02:00"));
        EXPECT_EQ(e.txtsummering->toPlainText(), QStringLiteral(" /Drama /Thriller /Bra /Stereo /16:9 /(bilder finns)"));
        EXPECT_EQ(e.lblbildsökväg[0]->text(), QStringLiteral("bild1.jpg"));
        EXPECT_EQ(e.txtstarttid->itemText(0), QStringLiteral("00:00"));
        EXPECT_EQ(e.txtstopptid->itemText(0), QStringLiteral("02:00"));
        e.välj_sida(2);
        EXPECT_EQ(e.combobetyg->currentIndex(), -1);
        EXPECT_EQ(e.txtstarttid->itemText(0), QStringLiteral("02:00"));  // 120 min before, at full length
        // Showing every page marks nothing.
        for (int s = 0; s <= 20; ++s)
            e.välj_sida(s);
        EXPECT_FALSE(e.ändrad());
        e.mnusparastäng_Click();
        EXPECT_TRUE(e.windowTitle().isEmpty());
    });
    EXPECT_TRUE(kördes);
    EXPECT_EQ(QString::fromLatin1(fil(12)).split("\r\n"), QString::fromLatin1(före).split("\r\n"));
    EXPECT_EQ(editor::läs_ändringsräknare(mapp), 1);
    EXPECT_FALSE(editor::upptagen());
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
}
