/*
 * Takes the editor window through a volume's whole course: files are written, the list is loaded,
 * a volume is opened, its pages are edited and saved or dropped, and the file is read back. The
 * window is one object, f(), used again for each volume, and its fields write into the shared
 * record app().aktuell_volympost as they change. Answers and handlers are given to svar() before
 * the action that asks, because the windows are modal. A handler normally ends by closing the
 * editor, and an empty window title is the sign that it has let go of its volume.
 */
#include "redigerarfixtur.h"

#include <QScreen>

#include "editor/lanare.h"
#include "editor/redigerartext.h"
#include "editor/sparande.h"
#include "listview/ui/frmkassettnr.h"
#include "platform/twips.h"
#include "valuelists/datafalt.h"
#include "core/installningar.h"
#include "core/volympost.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>


TEST_F(Redigerartest, ÖppnarVisarOchSkriverTillbakaByteFörByte)
{
    // Set before opening, so that the rating reads "Bra" in the film page and in the summary
    // instead of a number.
    inställningar().sätt_nummerbetyg(false);
    skriv(12, full_volym());
    skriv(13, tom_volym({"Annan"}));
    ladda();
    const QByteArray före = fil(12);
    // The checks inside the lambda prove nothing if the editor does not open, so the flag is
    // tested afterwards.
    bool kördes = false;
    öppna(12, [&](frmedit& e) {
        kördes = true;
        EXPECT_EQ(e.windowTitle(), QStringLiteral("0012 -  [1] Titel 1... [2] Titel 2"));
        EXPECT_EQ(e.volym().txtkassettnr->text(), QStringLiteral("12"));
        EXPECT_EQ(e.aktuellt_volymnummer, 12);
        EXPECT_EQ(e.volym().txtarkivnr->text(), QStringLiteral("A-17"));
        EXPECT_EQ(e.volym().combofilmantal->currentText(), QStringLiteral("2"));
        EXPECT_TRUE(e.volym().chkköpfilm->isChecked());
        EXPECT_TRUE(e.utlåning().chkutlånad->isChecked());
        EXPECT_EQ(e.utlåning().txtanteckningar->toPlainText(), QStringLiteral("rad ett\nrad två"));
        EXPECT_EQ(e.volym().txtfilmövrigt->toPlainText(), QStringLiteral("Volymens anteckningar\nandra raden"));
        EXPECT_TRUE(e.volym().chkvalfri1->isChecked());
        EXPECT_FALSE(e.volym().chkvalfri2->isChecked());
        EXPECT_EQ(e.volym().lblledigtid->text(), QStringLiteral("Ledig tid: 00:25  =  25 min. i SP."));
        // Film 1 is rated "Bra", which is 3, and film 2 has no rating but still counts: 3 / 2 =
        // 1.5. The number is formatted with the default locale, so the test does not depend on its
        // decimal sign.
        EXPECT_EQ(e.volym().framefilm->title(), QStringLiteral("Medelbetyg för denna volym: ") + QLocale().toString(1.5, 'f', 2).remove(QRegularExpression("^0")));
        // Entry 0 is the volume's own page and entries 1 to 20 are the film slots, used or not. A
        // page number is therefore also an index in this list, while film arrays start at 0.
        EXPECT_EQ(e.sidval().combofilmnr->count(), 21);
        EXPECT_EQ(e.sidval().combofilmnr->itemText(1), QStringLiteral("1 - Titel 1 - (120 min.)"));
        EXPECT_EQ(e.sidval().combofilmnr->itemText(3), QStringLiteral("3 - "));
        EXPECT_EQ(e.sidval().combofilmnr->currentIndex(), 0);
        EXPECT_EQ(e.volym().comboaktuell_filmlista->text(), QStringLiteral("Standard"));
        EXPECT_TRUE(e.sidval().cmdfilmnr[1]->font().bold());
        EXPECT_FALSE(e.sidval().cmdfilmnr[3]->font().bold());
        EXPECT_FALSE(e.ändrad());

        e.välj_sida(1);
        EXPECT_EQ(e.sidval().sidor->currentIndex(), 1);
        EXPECT_EQ(e.film().txtfilmtitel->text(), QStringLiteral("Titel 1"));
        EXPECT_EQ(e.film().combobetyg->currentText(), QStringLiteral("Bra"));
        EXPECT_EQ(e.film().combohastighet->currentText(), QStringLiteral("LP"));
        EXPECT_EQ(e.film().lblspeltid->text(), QStringLiteral("= 02:00"));
        EXPECT_EQ(e.film().txtsummering->toPlainText(), QStringLiteral(" /Drama /Thriller /Bra /Stereo /16:9 /(bilder finns)"));
        EXPECT_EQ(e.bilder().lblbildsökväg[0]->text(), QStringLiteral("bild1.jpg"));
        // Start and stop times add up along the tape: film 1 runs from 00:00 to 02:00. It is
        // recorded in LP, yet film 2 below starts at 02:00 and not at 01:00.
        EXPECT_EQ(e.film().txtstarttid->itemText(0), QStringLiteral("00:00"));
        EXPECT_EQ(e.film().txtstopptid->itemText(0), QStringLiteral("02:00"));
        e.välj_sida(2);
        EXPECT_EQ(e.film().combobetyg->currentIndex(), -1);
        EXPECT_EQ(e.film().txtstarttid->itemText(0), QStringLiteral("02:00"));  // 120 min before, at full length
        // Showing every page marks nothing.
        for (int s = 0; s <= 20; ++s)
            e.välj_sida(s);
        // Showing a page fills its fields, which could look like edits. If that marked the volume,
        // merely leafing through it would bring up the question about saving.
        EXPECT_FALSE(e.ändrad());
        e.mnusparastäng_Click();
        EXPECT_TRUE(e.windowTitle().isEmpty());
    });
    EXPECT_TRUE(kördes);
    // Latin-1 maps each byte to one character, so no difference is lost in the conversion.
    // Splitting into lines makes a failure point at the field.
    EXPECT_EQ(QString::fromLatin1(fil(12)).split("\r\n"), QString::fromLatin1(före).split("\r\n"));
    EXPECT_EQ(editor::läs_ändringsräknare(mapp), 1);
    EXPECT_FALSE(editor::upptagen());
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
}

TEST_F(Redigerartest, SkrivregelnGällerFältetSomÄndrades)
{
    skriv(1, tom_volym({"Gammal"}));
    ladda();
    // Turns on the rule for leading capitals, which the typed texts below go through.
    inställningar().sätt_inledande_versal(1);
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        e.film().txtfilmtitel->clear();
        skriv_text(e.film().txtfilmtitel, QStringLiteral("the \"long\" night"));
        // Quotes become apostrophes and words get a capital, but a word counts as starting only
        // after a blank: "long" follows a quote and stays small.
        EXPECT_EQ(e.film().txtfilmtitel->text(), QStringLiteral("The 'long' Night"));
        EXPECT_EQ(app().aktuell_volympost.film[0].filmtitel, QStringLiteral("The 'long' Night"));
        EXPECT_EQ(e.sidval().combofilmnr->itemText(1), QStringLiteral("1 - The 'long' Night"));
        EXPECT_EQ(e.film_ändrad[0], -1);
        // Nothing has the focus here: the rule follows the field that changed.
        skriv_text(e.film().txtland, QStringLiteral("USA"));
        // The rule also lowers the letters after the first, so an abbreviation such as USA changes
        // too.
        EXPECT_EQ(app().aktuell_volympost.film[0].land, QStringLiteral("Usa"));
        // A text set by the program gets no rule.
        e.film().txtorginaltitel->setText(QStringLiteral("a \"b\""));
        EXPECT_EQ(app().aktuell_volympost.film[0].orginaltitel, QStringLiteral("a \"b\""));
        skriv_text(e.volym().txtkostnad, QStringLiteral("12,50 kr"));
        EXPECT_EQ(app().aktuell_volympost.kostnad, QStringLiteral("12,50"));
        EXPECT_EQ(e.volym_ändrad, -1);
        // The keyword picker appends to the keywords and stores nothing itself.
        e.film().txtnyckelord2->clear();
        e.film().txtnyckelord2->addItem(QStringLiteral("Drama"));
        e.film().txtnyckelord->setPlainText(QStringLiteral("Krig"));
        Q_EMIT e.film().txtnyckelord2->activated(0);
        Q_EMIT e.film().txtnyckelord2->activated(0);
        // The two picks build on each other: "Krig" becomes "Krig, Drama" and then "Krig, Drama,
        // Drama". A keyword already there is not filtered out. The record follows through the
        // keyword box's own change.
        EXPECT_EQ(app().aktuell_volympost.film[0].nyckelord, QStringLiteral("Krig, Drama, Drama"));
        // Rating: the empty seventh entry means none.
        e.film().combobetyg->setCurrentIndex(3);
        EXPECT_EQ(app().aktuell_volympost.film[0].betyg, 3);
        e.film().combobetyg->setCurrentIndex(6);
        EXPECT_EQ(e.film().combobetyg->currentIndex(), -1);
        EXPECT_EQ(app().aktuell_volympost.film[0].betyg, -1);
        // Playing time typed as hours and minutes.
        e.film().txtfilmtid->clear();
        skriv_text(e.film().txtfilmtid, QStringLiteral("1h:30"));
        EXPECT_EQ(e.film().txtfilmtid->text(), QStringLiteral("1:30"));
        // Called directly because the window is not shown and gets no focus events. The stray "h"
        // went while typing; leaving the box turns 1:30 into 60 + 30 = 90 minutes.
        e.txtfilmtid_LostFocus();
        EXPECT_EQ(e.film().txtfilmtid->text(), QStringLiteral("90"));
        EXPECT_EQ(e.film().lblspeltid->text(), QStringLiteral("= 01:30"));
        EXPECT_EQ(e.sidval().combofilmnr->itemText(1), QStringLiteral("1 - The 'long' Night - (90 min.)"));
        // Clearing the title makes its button plain again.
        e.film().txtfilmtitel->clear();
        EXPECT_FALSE(e.sidval().cmdfilmnr[1]->font().bold());
        // With the title gone the time still shows, so the entry keeps both separators with
        // nothing between them.
        EXPECT_EQ(e.sidval().combofilmnr->itemText(1), QStringLiteral("1 -  - (90 min.)"));
        e.mnuavbryt_Click();
    });
    EXPECT_FALSE(editor::upptagen());
    // Esc on a changed volume discards without a question.
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Redigerartest, NyVolymFårNummerOchFrågarFöreÖverskrivning)
{
    for (int nr : {1, 2, 10})
        skriv(nr, tom_volym({"Film"}));
    ladda();
    struct Fall {
        int regel;
        const char* nummer;
    };
    // With volumes 1, 2 and 10 present, rule 0 proposes the highest number plus one, 11, and rule
    // 1 the lowest free number, 3.
    for (Fall fall : {Fall{0, "11"}, Fall{1, "3"}}) {
        inställningar().sätt_nykassettnr(qint16(fall.regel));
        svar().hantera([&](QDialog& d) {
            auto& e = static_cast<frmedit&>(d);
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Ny"));
            EXPECT_EQ(e.volym().txtkassettnr->text(), QString::fromUtf8(fall.nummer));
            EXPECT_EQ(e.sidval().combofilmnr->itemText(20), QStringLiteral("20 - "));
            EXPECT_EQ(e.volym().lblfildatum->text(), QDate::currentDate().toString("yyyy-MM-dd"));
            EXPECT_FALSE(e.menyer().Toolbar1_knappar[10]->isEnabled());
            e.välj_sida(1);
            EXPECT_EQ(e.film().txtsummering->toPlainText(), QStringLiteral("[ingen summering tillgänglig]"));
            e.mnuavbryt_Click();
        });
        editor::ny_volym_från_huvudlistan();
    }

    // A selection without hits shows an empty list: the new volume is proposed
    // number 1, whose file exists. Saving asks first; No writes nothing.
    data().chkurval = 1;
    data().fillista_urval.clear();
    ladda();
    inställningar().sätt_nykassettnr(0);
    const QByteArray ettan = fil(1);
    svar().hantera([&](QDialog& d) {
        auto& e = static_cast<frmedit&>(d);
        EXPECT_EQ(e.volym().txtkassettnr->text(), QStringLiteral("1"));
        e.välj_sida(1);
        skriv_text(e.film().txtfilmtitel, QStringLiteral("Ny film"));
        // The answer has to be waiting before the save asks. No makes the save return false, with
        // the edits still in the window and still marked as changed.
        svar().svara(ui::Svar::Nej);
        EXPECT_FALSE(e.mnuspara_Click());
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Volymnumret finns redan! Är du säker på att du vill skriva över den?"));
        EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Fil finns redan"));
        EXPECT_EQ(svar().visade.back().standardknapp, 2);
        EXPECT_TRUE(e.ändrad());
        // Another number that is free is written without a question, and saving
        // again asks nothing: the file is now the volume's own.
        e.volym().txtkassettnr->setText(QStringLiteral("0005"));
        // Leading zeros are dropped from the box at once; the file name gets its four digits when
        // it is written, 0005.flm.
        EXPECT_EQ(e.volym().txtkassettnr->text(), QStringLiteral("5"));
        const int visade = int(svar().visade.size());
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_EQ(int(svar().visade.size()), visade);
        e.mnuavbryt_Click();
    });
    editor::ny_volym_från_huvudlistan();
    EXPECT_EQ(fil(1), ettan);
    volympost femman;
    ASSERT_EQ(Module3::läs_volymfil(femman, mapp + "0005.flm"), Volymstatus::Aktuell);
    EXPECT_EQ(femman.film[0].filmtitel, QStringLiteral("Ny film"));
    // Only a save that reached the disk counts: the one answered with No adds nothing, and the two
    // for number 5 give 2.
    EXPECT_EQ(editor::läs_ändringsräknare(mapp), 2);
}

// The volume number box holds four characters: a paste that would not fit is
// refused whole, never cut to a number nobody typed; typing stops at four.
TEST_F(Redigerartest, VolymnumretVägrarDetRutanInteRymmer)
{
    ladda();
    svar().hantera([](QDialog& d) {
        auto& e = static_cast<frmedit&>(d);
        QLineEdit* nr = e.volym().txtkassettnr;
        nr->selectAll();
        nr->insert(QStringLiteral("12345"));
        // The list is empty, so the box starts at "1". The refused paste leaves even the selected
        // text in place instead of clearing it.
        EXPECT_EQ(nr->text(), QStringLiteral("1"));
        nr->selectAll();
        nr->insert(QStringLiteral("0042"));
        EXPECT_EQ(nr->text(), QStringLiteral("42"));
        nr->selectAll();
        QTest::keyClicks(nr, QStringLiteral("98765"));
        // Keys come one at a time, so the first four fit and only the fifth is dropped, unlike the
        // paste, which is judged as a whole.
        EXPECT_EQ(nr->text(), QStringLiteral("9876"));
        e.mnuavbryt_Click();
    });
    editor::ny_volym_från_huvudlistan();
}

TEST_F(Redigerartest, HögstaNummerPasserar9999)
{
    skriv(9999, tom_volym({"Sist"}));
    ladda();
    svar().hantera([](QDialog& d) { static_cast<frmedit&>(d).mnuavbryt_Click(); });
    editor::ny_volym_från_huvudlistan();
    // The highest number plus one would be 10000, past the limit. The user is told, and the new
    // volume falls back to number 1.
    EXPECT_EQ(svar().visade.front().text,
              QStringLiteral("Du kan inte ha fler än 9.999 filmer inlagda! Kontrollera volymnumret."));
    // The box can be read after closing because the editor object lives on and keeps the text it
    // last showed.
    EXPECT_EQ(f().volym().txtkassettnr->text(), QStringLiteral("1"));
}

TEST_F(Redigerartest, EnVägradSparningBehållerRedigerarenOchÄndringarna)
{
    skriv(3, tom_volym({"Tre"}));
    skriv(4, tom_volym({"Fyra"}));
    ladda();
    // A folder where the file would go makes the write fail.
    QDir().mkpath(mapp + "0009.flm");
    öppna(3, [&](frmedit& e) {
        // Shown for real, since the test asks whether the window stays open after a refused save;
        // isVisible would be false for a window not shown.
        e.show();
        e.välj_sida(1);
        skriv_text(e.film().txtfilmtitel, QStringLiteral(" ändrad"));
        e.volym().txtkassettnr->setText(QStringLiteral("9"));
        // Number 9 is not the number the volume was opened with, so the overwrite question comes
        // before the write is tried.
        svar().svara(ui::Svar::Ja);  // overwrite: yes, and the write fails
        e.mnusparastäng_Click();
        EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Felmeddelande"));
        EXPECT_FALSE(e.windowTitle().isEmpty());
        EXPECT_TRUE(e.isVisible());
        EXPECT_TRUE(e.ändrad());

        // No number: refused, the editor stays with its changes.
        e.volym().txtkassettnr->setText(QStringLiteral("0"));
        e.mnusparastäng_Click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Du har inte valt något nummer till denna volym!"));
        EXPECT_TRUE(e.isVisible());
        EXPECT_TRUE(e.ändrad());

        // The close box saves on Yes; a save that fails keeps the window open.
        svar().svara(ui::Svar::Ja);
        // Number 0 is still in the box, so the save that Yes starts is refused as before. The
        // window must stay then, or the edits would be lost. The step to the next volume below
        // meets the same refusal.
        e.close();
        EXPECT_TRUE(e.isVisible());
        EXPECT_TRUE(e.ändrad());

        // Next volume: Yes and a failing save stays on this volume.
        svar().svara(ui::Svar::Ja);
        e.föregående_nästa(1);
        EXPECT_EQ(e.film().txtfilmtitel->text(), QStringLiteral("Tre ändrad"));
        EXPECT_TRUE(e.ändrad());

        // No drops the changes and moves on.
        svar().svara(ui::Svar::Nej);
        e.föregående_nästa(1);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("0004 -  [1] Fyra"));
        EXPECT_FALSE(e.ändrad());
        e.mnuavbryt_Click();
    });
    // The counter file is written by a save that succeeds, so its absence shows that none of the
    // attempts was counted.
    EXPECT_FALSE(QFile::exists(mapp + "backup_info.ini"));
    volympost tre;
    Module3::läs_volymfil(tre, mapp + "0003.flm");
    EXPECT_EQ(tre.film[0].filmtitel, QStringLiteral("Tre"));
}

TEST_F(Redigerartest, StängningsrutanFrågarOchSparar)
{
    skriv(1, tom_volym({"Ett"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.show();
        e.välj_sida(1);
        skriv_text(e.film().txtfilmtitel, QStringLiteral("!"));
        // skriv_text adds its text after the present title, which makes "Ett!" below. The answer
        // has to be ready before close() asks its question.
        svar().svara(ui::Svar::Ja);
        e.close();
        EXPECT_EQ(svar().visade.front().titel, QStringLiteral("Spara ändringar?"));
        EXPECT_EQ(svar().visade.front().text, QStringLiteral("Informationen på volymen är ändrad.\nVill du spara nu?"));
        EXPECT_FALSE(e.isVisible());
        EXPECT_TRUE(e.windowTitle().isEmpty());
    });
    volympost v;
    Module3::läs_volymfil(v, mapp + "0001.flm");
    EXPECT_EQ(v.film[0].filmtitel, QStringLiteral("Ett!"));
    // Closing the window also stores its position.
    EXPECT_TRUE(QFile::exists(sökväg("edit_position.ini")));
    // The main list shows the saved title at once.
    EXPECT_EQ(filmlistvy().modell->rad(0).kolumntext(3), QStringLiteral("Ett!"));
}

TEST_F(Redigerartest, FöregåendeOchNästa)
{
    for (int nr = 1; nr <= 3; ++nr)
        skriv(nr, tom_volym({"Film"}));
    volympost röd = tom_volym({"Röd"});
    // The tape holds 60 minutes and the film runs 90, so the stored free time is -30. A negative
    // value is shown in red.
    röd.bandtid = "60";
    röd.film[0].filmtid = "90";
    röd.ledigtid = "-30";
    skriv(2, röd);
    ladda();
    öppna(1, [&](frmedit& e) {
        // The argument gives the direction: 0 is the previous row and 1 the next. At either end of
        // the list the call leaves the volume as it is.
        e.föregående_nästa(0);  // the first row: nothing
        EXPECT_EQ(e.windowTitle(), QStringLiteral("0001 -  [1] Film"));
        e.föregående_nästa(1);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("0002 -  [1] Röd"));
        EXPECT_EQ(e.volym().lblledigtid->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        e.föregående_nästa(1);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("0003 -  [1] Film"));
        // A volume without a computed time does not keep the red of the one before.
        EXPECT_EQ(e.volym().lblledigtid->text(), QStringLiteral("Ledig tid: Ej beräknat"));
        EXPECT_EQ(e.volym().lblledigtid->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        e.föregående_nästa(1);  // the last row: nothing, no question
        EXPECT_EQ(e.volym().txtkassettnr->text(), QStringLiteral("3"));
        // The selection in the main list moves along with the editor, so the volume shown and the
        // marked row stay the same.
        EXPECT_EQ(filmlistvy().markerad_rad_text(), QStringLiteral("0003"));
        e.mnuavbryt_Click();
    });
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Redigerartest, OläsbarVolymÖppnasInte)
{
    skriv(1, tom_volym({"Ett"}));
    skriv(2, tom_volym({"Två"}));
    ladda();
    // The second file is replaced by one of another format after the list was loaded.
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet500\"\r\n");
    // The editor is opened directly here, because no window is expected and a waiting handler
    // would have nothing to handle.
    välj(2);
    editor::öppna_från_huvudlistan();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Kan inte läsa denna fil: ") + mapp + "0002.flm");
    EXPECT_TRUE(svar().modala.isEmpty());
    EXPECT_FALSE(editor::upptagen());
    EXPECT_FALSE(f().aktiverad);

    // Stepping onto it closes the editor: it holds nothing that may be saved.
    öppna(1, [&](frmedit& e) {
        e.föregående_nästa(1);
        // The second volume cannot be shown, and the first has been left. Staying open would let a
        // save write the wrong contents to a file.
        EXPECT_TRUE(e.windowTitle().isEmpty());
    });
    EXPECT_EQ(fil(2), QByteArray("\"Kinovalvet500\"\r\n"));
}

TEST_F(Redigerartest, FilmantaletVidSparande)
{
    volympost v = tom_volym({"A", "B", "C"});
    // Three titles against a stated count of 5 gives the mismatch that is reported on opening and
    // asked about on saving.
    v.filmantal = 5;
    skriv(1, v);
    ladda();
    öppna(1, [&](frmedit& e) {
        EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Antal ifyllda filmtitlar = 3\nAngett antal filmer = 5")));
        // Yes means that the user wants to correct the count: nothing is saved and the volume's
        // page comes up. No keeps the count of 5 and saves.
        svar().svara(ui::Svar::Ja);
        EXPECT_FALSE(e.mnuspara_Click());
        EXPECT_EQ(e.sidval().combofilmnr->currentIndex(), 0);
        svar().svara(ui::Svar::Nej);
        EXPECT_TRUE(e.mnuspara_Click());
        // A title past the count raises it without a question.
        e.välj_sida(7);
        skriv_text(e.film().txtfilmtitel, QStringLiteral("G"));
        const int visade = int(svar().visade.size());
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_EQ(int(svar().visade.size()), visade);
        EXPECT_EQ(e.volym().combofilmantal->currentText(), QStringLiteral("7"));
        e.mnuavbryt_Click();
    });
    volympost ut;
    Module3::läs_volymfil(ut, mapp + "0001.flm");
    EXPECT_EQ(ut.filmantal, 7);
}

TEST_F(Redigerartest, DatafältensTitlarOchSynlighetFöljsDirekt)
{
    skriv(1, tom_volym({"Ett"}));
    ladda();
    // No volume is opened: the window takes in changes to titles and flags while it is merely
    // built.
    frmedit& e = f();
    Datafalt& d = app().del<Datafalt>();
    // Titles: labels, check boxes, film tabs; the main list's headers at once.
    d.sätt_titel(20, QString());
    // An empty title is shown as one blank, not as an empty label.
    EXPECT_EQ(e.etikett(19)->text(), QStringLiteral(" "));
    d.sätt_titel(34, QStringLiteral("Namn"));
    EXPECT_EQ(e.etikett(33)->text(), QStringLiteral("Namn"));
    EXPECT_EQ(filmlistvy().modell->rubriker()[3], QStringLiteral("Namn"));
    d.sätt_titel(49, QStringLiteral("Sedd på bio"));
    EXPECT_EQ(e.volym().chkvalfri1->text(), QStringLiteral("Sedd på bio"));
    d.sätt_titel(4, QStringLiteral("Köpt"));
    EXPECT_EQ(e.volym().chkköpfilm->text(), QStringLiteral("Köpt"));
    EXPECT_EQ(filmlistvy().modell->rubriker()[6], QStringLiteral("Köpt"));
    d.sätt_titel(55, QStringLiteral("Webb"));
    EXPECT_EQ(e.film().SSTab_film->tabText(4), QStringLiteral("Webb"));
    d.sätt_titel(53, QStringLiteral("Noter"));
    EXPECT_EQ(e.film().SSTab_film->tabText(6), QStringLiteral("Noter"));
    d.sätt_titel(1, QStringLiteral("Längd"));  // no header in the simple list
    // Title 1 goes to label 1, while 20 goes to label 19 and 34 to label 33. The pairing is not a
    // fixed step, so a label's number cannot be worked out from the field's.
    EXPECT_EQ(e.etikett(1)->text(), QStringLiteral("Längd"));
    EXPECT_FALSE(filmlistvy().modell->rubriker().contains(QStringLiteral("Längd")));

    // Field flags hide a label and its controls.
    d.sätt_fältflagga(26, 0);
    // isHidden is used since the window is not on screen here, where isVisible would be false for
    // each control.
    EXPECT_TRUE(e.film().combolänk->isHidden());
    EXPECT_TRUE(e.film().cmdfilmlänkradera->isHidden());
    EXPECT_TRUE(e.etikett(25)->isHidden());
    d.sätt_fältflagga(45, 0);
    EXPECT_TRUE(e.sidval().combofilmnr->isHidden());
    EXPECT_TRUE(e.sidval().lblfilmnr->isHidden());
    d.sätt_fältflagga(45, 1);
    EXPECT_FALSE(e.sidval().combofilmnr->isHidden());

    // Element flags: tabs; the last film tab stays.
    for (int k : {8, 12, 13, 15, 20, 16})
        d.sätt_elementflagga(k, 0);
    EXPECT_FALSE(e.film().SSTab_film->isTabVisible(0));
    d.sätt_elementflagga(17, 0);
    // The other flags of the film tabs are off by now. Turning off the last one as well would
    // leave the tab box empty, so that tab stays on view.
    EXPECT_TRUE(e.film().SSTab_film->isTabVisible(6));
    d.sätt_elementflagga(13, 1);
    EXPECT_TRUE(e.film().SSTab_film->isTabVisible(2));
    d.sätt_elementflagga(1, 0);
    EXPECT_FALSE(e.volym().SSTab1->isTabVisible(1));
    d.sätt_elementflagga(4, 0);
    EXPECT_TRUE(e.volym().lblledigtid->isHidden());
}

TEST_F(Redigerartest, TangenterFlyttarFokusVäljerSidaOchAvbryter)
{
    skriv(1, tom_volym({"Ett", "", "Tre"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.cmdny_Click();  // the first slot without a title
        // Slot 2 lies between two titled films, so the search is for the first gap and not for the
        // slot after the last title.
        EXPECT_EQ(e.sidval().combofilmnr->currentIndex(), 2);
        e.välj_sida(0);
        e.show();
        e.activateWindow();
        // Keyboard focus goes only to an active window, so the key tests below wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        e.volym().txtarkivnr->setFocus();
        QTest::keyClick(e.volym().txtarkivnr, Qt::Key_Return);
        // Gives the event loop a moment to carry out the focus move before it is read.
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), e.volym().txtbandtid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        // A function key chooses the page of its own number, here film 12. Its record is film[11],
        // which the note box below writes to.
        EXPECT_EQ(e.sidval().combofilmnr->currentIndex(), 12);
        // Enter in the production year goes to the first tab of 0..4 shown.
        e.film().SSTab_film->setCurrentIndex(6);
        e.film().txtår->setFocus();
        QTest::keyClick(e.film().txtår, Qt::Key_Return);
        EXPECT_EQ(e.film().SSTab_film->currentIndex(), 0);
        // A note box keeps Enter as a line break.
        e.film().SSTab_film->setCurrentIndex(6);
        e.film().txtövrigt2->setFocus();
        QTest::keyClicks(e.film().txtövrigt2, QStringLiteral("a"));
        QTest::keyClick(e.film().txtövrigt2, Qt::Key_Return);
        QTest::keyClicks(e.film().txtövrigt2, QStringLiteral("\"b"));
        // Enter is stored as CR LF, and the double quote stays while the user is typing. It is
        // replaced only when the box loses focus, unlike in the single-line title box.
        EXPECT_EQ(app().aktuell_volympost.film[11].övrigt2, QStringLiteral("a\r\n\"b"));
        e.film().txtfilmtitel->setFocus();  // leaving the note box replaces the quote
        EXPECT_EQ(app().aktuell_volympost.film[11].övrigt2, QStringLiteral("a\r\n'b"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(e.isVisible());
        EXPECT_TRUE(e.windowTitle().isEmpty());
    });
}

TEST_F(Redigerartest, FönsterpositionenSparasOchLäses)
{
    frmedit& e = f();
    QFile::remove(sökväg("edit_position.ini"));
    e.ladda_fönsterposition();
    const QPoint mitten = e.pos();
    // What cannot be read as a position leaves the window centred.
    skriv_fil("edit_position.ini", "abc\r\n100\r\n");
    // The window is moved away first; otherwise it would already be centred and the next check
    // would hold without any work by the load.
    e.move(0, 0);
    e.ladda_fönsterposition();
    EXPECT_EQ(e.pos(), mitten);
    // A window left on a second screen lies beyond 16 bits of twips; it is
    // saved so, and opens there again while that screen is there. With no
    // screen there it opens on the free area of the screen it has.
    e.move(2500, -2400);
    e.spara_fönsterposition();
    // The file holds the top edge first and then the left, at 15 twips a pixel: -2400 × 15 =
    // -36000 and 2500 × 15 = 37500. Both are outside -32768 to 32767, so a 16-bit number could not
    // carry them.
    EXPECT_EQ(läs_fil("edit_position.ini"), crlf({"-36000", "37500"}));
    e.move(0, 0);
    e.ladda_fönsterposition();
    const QRect yta = e.screen()->availableGeometry();
    EXPECT_TRUE(yta.contains(e.frameGeometry())) << e.pos().x() << "," << e.pos().y();
    // A place on the screen is read back as it was written.
    skriv_fil("edit_position.ini", "300\r\n0\r\n");
    e.ladda_fönsterposition();
    // The first line, 300, is the distance from the top and so becomes y, while the 0 becomes x.
    // Writing it back must give the same two numbers, with no drift from rounding.
    EXPECT_EQ(e.pos(), QPoint(0, twips::till_pixlar(300)));
    e.spara_fönsterposition();
    EXPECT_EQ(läs_fil("edit_position.ini"), crlf({"300", "0"}));
}

TEST_F(Redigerartest, SökträffIEnAnnanFilmlista)
{
    skriv(1, tom_volym({"Ett"}));
    ladda();
    QDir().mkpath(sökväg("Filmer/Arkiv"));
    volympost v = tom_volym({"A", "B", "C"});
    // Written by path, since the hit lies in another film list than the one loaded in the main
    // window.
    skriv_fil("Filmer/Arkiv/0005.flm", textfil::koda(Module3::volymfil_innehåll(v)));
    svar().hantera([&](QDialog& d) {
        auto& e = static_cast<frmedit&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("0005 -  [1] A... [2] B... [3] C"));
        EXPECT_EQ(e.sidval().combofilmnr->currentIndex(), 3);  // the hit's film, whatever the setting
        EXPECT_FALSE(e.menyer().Toolbar1_knappar[9]->isEnabled());
        EXPECT_FALSE(e.menyer().Toolbar1_knappar[10]->isEnabled());
        EXPECT_EQ(e.sidval().txtfilmlista->text(), QStringLiteral("Arkiv"));
        skriv_text(e.film().txtfilmtitel, QStringLiteral("!"));
        // Film 3 has an unsaved edit, yet no question comes: a hit has no neighbours in the main
        // list, so the call ends before it looks at changes.
        e.föregående_nästa(1);  // not from the main list: nothing
        EXPECT_EQ(e.volym().txtkassettnr->text(), QStringLiteral("5"));
        EXPECT_TRUE(e.mnuspara_Click());
        e.mnuavbryt_Click();
    });
    editor::öppna_sökträff(QStringLiteral("Arkiv"), QStringLiteral("0005"), 3);
    volympost ut;
    Module3::läs_volymfil(ut, sökväg("Filmer/Arkiv/0005.flm"));
    EXPECT_EQ(ut.film[2].filmtitel, QStringLiteral("C!"));
    // The counter belongs to the folder that was written to. The film list in the main window gets
    // no counter file, and its single row stays.
    EXPECT_EQ(editor::läs_ändringsräknare(sökväg("Filmer/Arkiv/")), 1);
    EXPECT_FALSE(QFile::exists(mapp + "backup_info.ini"));
    EXPECT_EQ(filmlistvy().modell->radantal(), 1);
}

TEST_F(Redigerartest, DatafältinställningarPåOchAv)
{
    skriv_fil("Filmer/Standard/setup_datafield.ini",
              "500\r\n1\r\n1\r\nArkivnummer\r\n");
    // The file was written after the program had set up its fields, so it has to be read in before
    // the label can show the title from it.
    valuelists::ladda_datafält();
    frmedit& e = f();
    EXPECT_EQ(e.etikett(0)->text(), QStringLiteral("Arkivnummer"));
    // Each click toggles the use of the list's own field titles. Off brings back "Arkivnr.", and
    // on shows the title from the file again.
    e.mnudatafält_Click();
    EXPECT_FALSE(e.menyer().mnudatafält->isChecked());
    EXPECT_EQ(e.etikett(0)->text(), QStringLiteral("Arkivnr."));
    e.mnudatafält_Click();
    EXPECT_TRUE(e.menyer().mnudatafält->isChecked());
    EXPECT_EQ(e.etikett(0)->text(), QStringLiteral("Arkivnummer"));
}

// "..." beside the volume number lists the free numbers of the volume's film list;
// the one chosen becomes the volume's number.
TEST_F(Redigerartest, LedigtNummerFranListan)
{
    skriv(1, tom_volym({"Ett"}));
    skriv(4, tom_volym({"Fyra"}));
    ladda();
    QStringList listade;
    öppna(4, [&](frmedit& e) {
        EXPECT_TRUE(e.volym().Command2->isEnabled());
        svar().hantera([&](QDialog& d) {
            auto& fönster = static_cast<frmkassettnr&>(d);
            for (int i = 0; i < fönster.List1->count(); ++i)
                listade << fönster.List1->item(i)->text();
            // Volumes 1 and 4 exist, so the gaps 2 and 3 are listed and numbers above the highest
            // are not. Row 1 is the second entry, number 3.
            fönster.List1->setCurrentRow(1);
            fönster.List1_DblClick();
        });
        e.volym().Command2->click();
        EXPECT_EQ(e.volym().txtkassettnr->text(), QStringLiteral("3"));
        e.mnuavbryt_Click();
    });
    EXPECT_EQ(listade, QStringList({"2", "3"}));
}

TEST_F(Redigerartest, EnSpeltidSomInteKanLäsasStopparSparandetPåSinFilm)
{
    // The volume reader refuses a stored time such as ":30" (and reads "1:" as
    // 60): the save names the film and keeps the window with the user's text.
    struct Fall {
        const char* tid;
        bool stäng;  // "Spara && Stäng" leaves the box first, "Spara" does not
    };
    // "1:" could be read as 60 and ":30" cannot be read, but both stop the save, as do the forms
    // with a comma. The flag varies whether the save starts from the box itself or from another
    // film's page.
    const Fall fall[] = {{":30", true}, {"1:", false}, {"1,", true}, {",30", false}};
    for (const Fall& fx : fall) {
        volympost v = tom_volym({"Ett", "Sommarnatt"});
        v.filmantal = 2;
        skriv(3, v);
        ladda();
        const QByteArray före = fil(3);
        // Messages pile up over the rounds, and the checks below count exactly one, so the list is
        // emptied first. The file is also written anew, because the round before saved it.
        svar().visade.clear();
        öppna(3, [&](frmedit& e) {
            e.show();
            e.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
            e.välj_sida(2);
            e.film().txtfilmtid->setFocus();
            e.film().txtfilmtid->clear();
            skriv_text(e.film().txtfilmtid, QString::fromUtf8(fx.tid));
            if (fx.stäng) {
                e.mnusparastäng_Click();
            } else {
                e.välj_sida(1);  // another film shown: the bad time is not in sight
                EXPECT_FALSE(e.mnuspara_Click());
            }
            // One message in all: leaving the time box as part of the save must not add its own on
            // top of the save's.
            ASSERT_EQ(svar().visade.size(), 1) << svar().sista_text().toStdString();
            EXPECT_EQ(svar().sista_text(),
                      QStringLiteral("Speltiden '%1' i film 2 (''Sommarnatt'') kan inte läsas som minuter.\n\n"
                                     "Skriv speltiden i minuter (90) eller i timmar och minuter (1:30). "
                                     "Volymen har inte sparats.").arg(QString::fromUtf8(fx.tid)));
            EXPECT_TRUE(e.isVisible());
            EXPECT_FALSE(e.windowTitle().isEmpty());
            // The save turns back to film 2 and puts the caret in its time box even when film 1
            // was on view, so that the user sees which text the message means.
            EXPECT_EQ(e.sidval().combofilmnr->currentIndex(), 2);
            EXPECT_EQ(e.film().txtfilmtid->text(), QString::fromUtf8(fx.tid));
            EXPECT_EQ(QApplication::focusWidget(), e.film().txtfilmtid);
            EXPECT_TRUE(e.ändrad());
            EXPECT_EQ(fil(3), före) << fx.tid;

            // Mended, the volume saves and reads back as shown.
            e.film().txtfilmtid->clear();
            skriv_text(e.film().txtfilmtid, QStringLiteral("1:30"));
            e.mnusparastäng_Click();
            EXPECT_FALSE(e.isVisible());
        });
        volympost ut;
        ASSERT_NO_THROW(Module3::läs_volymfil(ut, mapp + "0003.flm"));
        EXPECT_EQ(ut.film[1].filmtid, QStringLiteral("90")) << fx.tid;
        // Still the single message from the refused save: the mended time, 60 + 30 = 90, goes
        // through without another.
        EXPECT_EQ(svar().visade.size(), 1);
    }
}

TEST_F(Redigerartest, LämnadSpeltidSomInteKanLäsasSägerVadSomHänt)
{
    skriv(1, tom_volym({"Ett"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        e.film().txtfilmtid->clear();
        skriv_text(e.film().txtfilmtid, QStringLiteral(":30"));
        e.txtfilmtid_LostFocus();
        // Just leaving the box gives a shorter message, without film number or title, because the
        // film is on view. The text stays as typed so that it can be mended.
        EXPECT_EQ(svar().sista_text(),
                  QStringLiteral("Speltiden ':30' kan inte läsas som minuter.\n\n[13] - Typerna stämmer inte överens"));
        EXPECT_EQ(e.film().txtfilmtid->text(), QStringLiteral(":30"));
        e.mnuavbryt_Click();
    });
}

TEST_F(Redigerartest, LedigTidRäknasPåFilmernaSomSparas)
{
    // "Antal filmer" left at 1 with two films: the count becomes 2 and the free
    // time counts both films.
    skriv(1, tom_volym({"Ett"}));
    ladda();
    svar().hantera([&](QDialog& d) {
        auto& e = static_cast<frmedit&>(d);
        // The tape length is an editable combo box. Its text is cleared first so that the typed
        // 180 does not join an earlier value.
        e.volym().txtbandtid->setEditText(QString());
        skriv_text(e.volym().txtbandtid, QStringLiteral("180"));
        e.välj_sida(1);
        skriv_text(e.film().txtfilmtitel, QStringLiteral("Första"));
        skriv_text(e.film().txtfilmtid, QStringLiteral("95"));
        e.välj_sida(2);
        skriv_text(e.film().txtfilmtitel, QStringLiteral("Andra"));
        skriv_text(e.film().txtfilmtid, QStringLiteral("45"));
        // Index 0 stands for a count of 1: typing a second title does not raise the count, only
        // the save does.
        EXPECT_EQ(e.volym().combofilmantal->currentIndex(), 0);
        e.mnusparastäng_Click();
    });
    editor::ny_volym_från_huvudlistan();
    volympost v;
    ASSERT_NO_THROW(Module3::läs_volymfil(v, mapp + "0002.flm"));
    EXPECT_EQ(v.filmantal, 2);
    // 180 - 95 - 45 = 40. Had the free time been worked out before the count was raised to 2, only
    // the first film would be taken off, which gives 85.
    EXPECT_EQ(v.ledigtid, QStringLiteral("40"));
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
}

TEST_F(Redigerartest, FokusBörjarPåFörstaFältetAttRedigera)
{
    skriv(1, tom_volym({"Ett"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.show();
        // The window's own focusWidget is asked, which names the child chosen for focus without
        // the window having to be the active one.
        EXPECT_EQ(e.focusWidget(), e.volym().txtkassettnr);
        EXPECT_FALSE(e.sidval().txtfilmlista->hasSelectedText());
        e.mnuavbryt_Click();
    });
    QDir().mkpath(sökväg("Filmer/Arkiv"));
    skriv_fil("Filmer/Arkiv/0005.flm", textfil::koda(Module3::volymfil_innehåll(tom_volym({"A", "B"}))));
    svar().hantera([&](QDialog& d) {
        auto& e = static_cast<frmedit&>(d);
        e.show();
        EXPECT_EQ(e.focusWidget(), e.film().txtfilmtitel);  // opened on the hit's film
        e.mnuavbryt_Click();
    });
    editor::öppna_sökträff(QStringLiteral("Arkiv"), QStringLiteral("0005"), 2);
}

TEST_F(Redigerartest, KostnadBehållerSittVärdeNärDenÄndras)
{
    volympost v = tom_volym({"Ett"});
    v.kostnad = QStringLiteral("99.50");
    skriv(1, v);
    ladda();
    öppna(1, [&](frmedit& e) {
        EXPECT_EQ(e.volym().txtkostnad->text(), QStringLiteral("99.50"));
        skriv_text(e.volym().txtkostnad, QStringLiteral("1,x"));
        // The typed "1,x" follows "99.50". The point is already there as the decimal sign, so the
        // later comma is dropped together with the letter, and "99.501" is left.
        EXPECT_EQ(e.volym().txtkostnad->text(), QStringLiteral("99.501"));
        e.mnusparastäng_Click();
    });
    volympost ut;
    Module3::läs_volymfil(ut, mapp + "0001.flm");
    EXPECT_EQ(ut.kostnad, QStringLiteral("99.501"));
}

TEST_F(Redigerartest, EnSkrivskyddadVolymfilSägerDetFörst)
{
    skriv(3, tom_volym({"Tre"}));
    ladda();
    öppna(3, [&](frmedit& e) {
        e.välj_sida(1);
        skriv_text(e.film().txtfilmtitel, QStringLiteral("!"));
        // Something that cannot be replaced where the file is: the write is refused.
        QFile::remove(mapp + "0003.flm");
        QDir().mkpath(mapp + "0003.flm");
        EXPECT_FALSE(e.mnuspara_Click());
        // The number is the volume's own, so no overwrite question comes before the error: the
        // refused write is the one message.
        ASSERT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Felmeddelande"));
        EXPECT_EQ(svar().visade[0].text,
                  QStringLiteral("Filen 0003.flm är skrivskyddad och kunde inte sparas.\n\n"
                                 "[75] - Fel vid åtkomst till sökväg/fil\n\n"
                                 "Kan inte skriva till fil. Kontrollera om filerna är skrivskyddade!\n\n"
                                 "Plats: Module3, spara hel fil"));
        EXPECT_TRUE(e.ändrad());
        e.mnuavbryt_Click();
    });
}

TEST_F(Redigerartest, ÖversiktensStreckTäckerInteBokstävernasPrickar)
{
    // The line of underscores above a title and the title beneath it share no
    // ink: the dots of Ö and Ä stay readable.
    skriv(1, tom_volym({"ÖDET ÖVER ÄNGEN"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.show();
        QPlainTextEdit* t = e.volym().txtgenerell_sammanfattning;
        // The overview is built with CR LF in places, while a text box gives LF, so the line ends
        // are evened out before comparing.
        EXPECT_EQ(t->toPlainText(), editor::generell_sammanfattning(app().aktuell_volympost).replace("\r\n", "\n"));
        QTextDocument* d = t->document();
        ASSERT_TRUE(d->findBlockByNumber(0).text().startsWith(QStringLiteral("____")));
        // Blanks in place of one block's characters, each keeping its format.
        auto blanka = [&](int block) {
            const QTextBlock b = d->findBlockByNumber(block);
            QTextCursor c(b);
            // The edit block makes the whole blanking one step, which a single undo() takes back.
            c.beginEditBlock();
            // A block's length counts its paragraph separator, which must stay: without it two
            // lines would merge. Each character is selected and replaced in its own format, so the
            // heights of the lines do not change.
            for (int i = 0; i < b.length() - 1; ++i) {
                c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
                c.insertText(QStringLiteral(" "), c.charFormat());
            }
            c.endEditBlock();
        };
        auto bläck = [&] {
            const QImage bild = t->viewport()->grab().toImage();
            std::vector<bool> mörk(size_t(bild.width() * bild.height()));
            // A pixel darker than 160 of 255 counts as ink, which takes in much of the softened
            // edge of a letter and leaves out the light background.
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    mörk[size_t(y * bild.width() + x)] = qGray(bild.pixel(x, y)) < 160;
            return mörk;
        };
        blanka(2);  // the line under the title is not looked at
        blanka(1);
        const std::vector<bool> streck = bläck();
        // This takes back only the latest blanking, that of the title. Block 2 stays blank in both
        // pictures, so they differ just in which of the first two lines is drawn.
        d->undo();
        blanka(0);
        const std::vector<bool> titel = bläck();
        ASSERT_EQ(streck.size(), titel.size());
        int båda = 0, i_streck = 0, i_titel = 0;
        for (size_t i = 0; i < streck.size(); ++i) {
            i_streck += streck[i];
            i_titel += titel[i];
            båda += streck[i] && titel[i];
        }
        // Both pictures must hold ink; with a blank picture the overlap would be 0 and prove
        // nothing.
        EXPECT_GT(i_streck, 0);
        EXPECT_GT(i_titel, 0);
        EXPECT_EQ(båda, 0);
        e.mnuavbryt_Click();
    });
}

TEST_F(Redigerartest, SignalerFörÖppnadOchSparadVolym)
{
    // The extras follow the editor through these signals: a volume read and
    // shown, and a volume written; a save that did not write announces nothing.
    skriv(3, tom_volym({"Tre"}));
    skriv(4, tom_volym({"Fyra"}));
    ladda();
    // The spies can be set before a volume is opened, since f() is the same object that öppna
    // shows.
    QSignalSpy öppnad(&f(), &frmedit::volym_oppnad);
    QSignalSpy sparad(&f(), &frmedit::volym_sparad);
    öppna(3, [&](frmedit& e) {
        EXPECT_EQ(öppnad.count(), 1);
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_EQ(sparad.count(), 1);
        // Stepping to another volume reads and shows it, so it counts as an opening just as the
        // first one did.
        e.föregående_nästa(1);
        EXPECT_EQ(öppnad.count(), 2);
        EXPECT_EQ(e.öppnat_nummer(), 4);
        // No film list of this name exists, so the save fails and the count of saved volumes stays
        // at 1.
        e.volym().comboaktuell_filmlista->setText(QStringLiteral("Saknas"));
        EXPECT_FALSE(e.mnuspara_Click());
        EXPECT_EQ(sparad.count(), 1);
        e.mnuavbryt_Click();
    });
    EXPECT_EQ(öppnad.count(), 2);
}

namespace {
// Pastes the clipboard's text into a field with Ctrl+V, as the user does.
void klistra_in(QWidget* w, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QWidget* mål = w;
    // An editable combo box keeps its text in an inner line edit, and the key must go there to be
    // pasted as text.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        mål = c->lineEdit();
    if (auto* l = qobject_cast<QLineEdit*>(mål)) {
        l->selectAll();
        l->setFocus();
    }
    QTest::keyClick(mål, Qt::Key_V, Qt::ControlModifier);
}
} // namespace

TEST_F(Redigerartest, RadbrytningIEttEnradsfältBlirEttBlanksteg)
{
    skriv(1, tom_volym({"Gammal"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        klistra_in(e.volym().txtarkivnr, QStringLiteral("Rad1\nRad2"));
        EXPECT_EQ(e.volym().txtarkivnr->text(), QStringLiteral("Rad1 Rad2"));
        // CR LF counts as one break and gives one blank, not two. The break at the end gives a
        // blank as well, which is kept: "Rad1 Rad2 " below.
        klistra_in(e.volym().txtegen_titel, QStringLiteral("Rad1\r\nRad2\r\n"));
        klistra_in(e.utlåning().txtutlånad_till, QStringLiteral("Rad1\nRad2"));
        EXPECT_EQ(app().aktuell_volympost.utlånad_till, QStringLiteral("Rad1 Rad2"));
        e.utlåning().cmdläggtilllånare->click();
        EXPECT_EQ(e.utlåning().lånare(), QStringList{"Rad1 Rad2"});
        e.välj_sida(1);
        klistra_in(e.film().txtfilmtitel, QStringLiteral("Rad1\nRad2"));
        EXPECT_EQ(e.sidval().combofilmnr->itemText(1), QStringLiteral("1 - Rad1 Rad2"));
        // U+2029 is the Unicode paragraph separator; it has to be treated as a line break like LF
        // and CR.
        klistra_in(e.film().txtstudio, QStringLiteral("Rad1\u2029Rad2"));
        // A text the program inserts takes the same way.
        e.film().txtorginaltitel->clear();
        e.film().txtorginaltitel->insert(QStringLiteral("Rad1\rRad2"));
        // A box of several lines keeps its lines.
        e.film().txtövrigt->setPlainText(QStringLiteral("Rad1\nRad2"));
        e.mnusparastäng_Click();
    });
    volympost v;
    ASSERT_EQ(Module3::läs_volymfil(v, mapp + "0001.flm"), Volymstatus::Aktuell);
    EXPECT_EQ(v.arkivnr, QStringLiteral("Rad1 Rad2"));
    EXPECT_EQ(v.egen_titel, QStringLiteral("Rad1 Rad2 "));
    EXPECT_EQ(v.utlånad_till, QStringLiteral("Rad1 Rad2"));
    EXPECT_EQ(v.film[0].filmtitel, QStringLiteral("Rad1 Rad2"));
    EXPECT_EQ(v.film[0].studio, QStringLiteral("Rad1 Rad2"));
    EXPECT_EQ(v.film[0].orginaltitel, QStringLiteral("Rad1 Rad2"));
    EXPECT_EQ(v.film[0].övrigt, QStringLiteral("Rad1\r\nRad2"));
    // The lender's name went from the box through the button to the file of lenders, where a line
    // break left in it would have made two names.
    EXPECT_EQ(editor::lånare::läs(editor::lånare::sökväg()), QStringList{"Rad1 Rad2"});
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
}
