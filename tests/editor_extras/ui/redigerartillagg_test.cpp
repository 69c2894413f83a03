/*
 * Exercises the additions to the volume editor as a user meets them: list keys and completion in
 * the fields, moving, copying and pasting films, links, and focus and layout. A test writes
 * volumes, loads them and opens one; it then works on the window and compares the fields with the
 * editor's record, and after a save with the file. Many checks are about what must not happen,
 * such as a change from merely looking, a value altered by a move, or a text that reads back
 * otherwise than it was shown. Modal dialogs run inside a handler that is queued before the
 * command is triggered, and answers are queued in the same way.
 */
#include "core/postfil.h"
#include "editor_extras/klippbok.h"
#include "editor_extras/ui/frmedit_tabort.h"
#include "redigerarfixtur.h"
#include "valuelists/vardelistor.h"
#include "core/installningar.h"
#include "core/volympost.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Fixture with the editor additions connected and completion on. A test that needs completion off
// turns it off itself, partway through.
class Tillaggstest : public Redigerartest {
protected:
    void SetUp() override
    {
        Redigerartest::SetUp();
        editor_extras::koppla();
        inställningar().sätt_autocomplete(1);
    }
    // Sends one key press straight to the widget, so the window need be neither shown nor active.
    // `text` is what a line edit inserts; a key such as Insert is sent without it. Where the focus
    // itself matters, the tests use QTest's key functions on a shown window instead.
    static void tangent(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, m, text);
        QApplication::sendEvent(w, &e);
    }
    // Runs the film dialog of an editor command, with `medan` inside it.
    void i_dialog(QAction* a, std::function<void(frmedit_tabort&)> medan)
    {
        // The handler must be queued first, since trigger() does not return until the dialog is
        // closed. The cast is unchecked: the command has to open a frmedit_tabort.
        svar().hantera([medan](QDialog& d) { medan(static_cast<frmedit_tabort&>(d)); });
        a->trigger();
    }
    // The title is worked into the cast, plot and slogan of each film, so a value that ends up in
    // the wrong film is seen at once. The line breaks are there because a value cut at the first
    // line would otherwise pass.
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
    // Reads the saved file rather than the editor's record.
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
    inställningar().sätt_nummerbetyg(false);
    inställningar().sätt_ritabildauto(1);
    skriv(12, full_volym());
    ladda();
    const QByteArray före = fil(12);
    öppna(12, [&](frmedit& e) {
        // Page 0 is the volume and pages 1 to 20 are the films, so empty film pages are visited as
        // well. Filling and leaving a field must not count as an edit.
        for (int sida = 0; sida <= 20; ++sida) {
            e.välj_sida(sida);
            for (int flik = 0; flik < e.film().SSTab_film->count(); ++flik)
                e.film().SSTab_film->setCurrentIndex(flik);
        }
        for (int flik = 0; flik < e.volym().SSTab1->count(); ++flik)
            e.volym().SSTab1->setCurrentIndex(flik);
        EXPECT_FALSE(e.ändrad());
        e.välj_sida(1);
        EXPECT_EQ(e.länkar().listlänkar->count(), 2);  // "||" separates two links
        EXPECT_EQ(e.bilder().lblbildsökväg[0]->text(), QStringLiteral("bild1.jpg"));
        e.mnusparastäng_Click();
    });
    // The strictest comparison there is: one changed line break, number format or separator
    // anywhere in the file would fail.
    EXPECT_EQ(fil(12), före);
    EXPECT_FALSE(editor::upptagen());
}

// Insert adds the field's text to its value list and Shift+Insert removes it, each after a
// question. The list in memory, the list file and the drop-down must agree after every step.
TEST_F(Tillaggstest, InsertLäggerTillOchShiftInsertTarBortIListanOchFilen)
{
    värdelistor().listor[0].sätt({QStringLiteral("Drama")});
    värdelistor().allalistor = true;
    skriv(1, tom_volym({"Film"}));
    ladda();
    const QString listfil = valuelists::listfil(0);
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        QLineEdit* ruta = e.film().combokategori->lineEdit();
        ruta->setText(QStringLiteral("Komedi"));
        svar().svara(ui::Svar::Nej);
        tangent(ruta, Qt::Key_Insert);
        EXPECT_EQ(värdelistor().listor[0].värden(), QStringList{QStringLiteral("Drama")});
        // No does not even create the file, which had not existed before.
        EXPECT_FALSE(QFileInfo::exists(listfil));

        svar().svara(ui::Svar::Ja);
        tangent(ruta, Qt::Key_Insert);
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du lägga till Komedi till listan?\nIngen dublett-kontroll kommer att göras!"));
        EXPECT_EQ(värdelistor().listor[0].värden(), (QStringList{QStringLiteral("Drama"), QStringLiteral("Komedi")}));
        EXPECT_EQ(valuelists::läs_listfil(listfil), värdelistor().listor[0].värden());
        EXPECT_EQ(e.film().combokategori->count(), 2);
        // The drop-down has been filled again with the new value, and that must not disturb the
        // text in the field.
        EXPECT_EQ(e.film().combokategori->currentText(), QStringLiteral("Komedi"));

        // Ctrl+Insert and the free lists leave the lists alone.
        const int frågor = int(svar().visade.size());
        tangent(ruta, Qt::Key_Insert, Qt::ControlModifier);
        e.välj_sida(0);
        e.volym().txtvalfri_lista[5]->setEditText(QStringLiteral("x"));
        tangent(e.volym().txtvalfri_lista[5]->lineEdit(), Qt::Key_Insert);
        EXPECT_EQ(int(svar().visade.size()), frågor);
        e.välj_sida(1);

        ruta->setText(QStringLiteral("komedi"));  // letter case counts: nothing removed
        // A Yes is ready in case the question comes, so what keeps the count at two is that
        // "komedi" does not match "Komedi".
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

// The three cases remove a value, add one, and try to remove one that is missing. In each, the
// values read from the file must survive apart from the requested change.
TEST_F(Tillaggstest, ListtangenternaBehållerVarjeVärdeIEnListfilUtanMärke)
{
    // A list file whose first line is empty: the store did not take it, but
    // its values are the user's, and a change from the editor keeps each one.
    const QByteArray utan_märke = "\r\n\"Action\"\r\n\"Drama\"\r\n";
    struct Fall {
        const char* text;
        Qt::KeyboardModifiers tangenter;
        QStringList väntat;
    } fall[] = {
        {"Drama", Qt::ShiftModifier, {QStringLiteral("Action")}},
        {"Noir", Qt::NoModifier, {QStringLiteral("Action"), QStringLiteral("Drama"), QStringLiteral("Noir")}},
        {"Saknas", Qt::ShiftModifier, {QStringLiteral("Action"), QStringLiteral("Drama")}},
    };
    värdelistor().allalistor = true;
    skriv(1, tom_volym({"Film"}));
    ladda();
    const QString listfil = valuelists::listfil(0);
    for (const Fall& f : fall) {
        // The file is written anew for each case, so that one case does not start from the result
        // of another.
        skriv_fil("setup_filmkategorier.ini", utan_märke);
        // The list in memory knows only Drama while the file also holds Action. A save built from
        // memory alone would lose Action.
        värdelistor().listor[0].sätt({QStringLiteral("Drama")});
        öppna(1, [&](frmedit& e) {
            e.välj_sida(1);
            QLineEdit* ruta = e.film().combokategori->lineEdit();
            ruta->setText(QString::fromUtf8(f.text));
            svar().svara(ui::Svar::Ja);
            tangent(ruta, Qt::Key_Insert, f.tangenter);
            e.mnuavbryt_Click();
        });
        bool finns = false, giltig = false;
        EXPECT_EQ(valuelists::läs_listfil(listfil, &finns, &giltig), f.väntat) << f.text;
        // The file counts as valid afterwards in all three cases, even the one where no value was
        // removed.
        EXPECT_TRUE(giltig) << f.text;
    }
}

// Follows one field key by key: the part that completion adds is selected, so the next key
// replaces it.
TEST_F(Tillaggstest, KompletteringMedanAnvändarenSkriver)
{
    värdelistor().listor[0].sätt({QStringLiteral("Dokumentär"), QStringLiteral("Drama")});
    skriv(1, tom_volym({"Film"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        QLineEdit* ruta = e.film().combokategori->lineEdit();
        ruta->clear();
        tangent(ruta, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        // "d" finds the first entry that begins with it regardless of case, and the field takes
        // the spelling of the list, capital letter included.
        EXPECT_EQ(ruta->text(), QStringLiteral("Dokumentär"));
        EXPECT_EQ(ruta->selectedText(), QStringLiteral("okumentär"));
        // The key replaces the selected "okumentär", which leaves "Dr". That no longer fits
        // Dokumentär, and Drama is next.
        tangent(ruta, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
        EXPECT_EQ(ruta->text(), QStringLiteral("Drama"));
        EXPECT_EQ(ruta->selectedText(), QStringLiteral("ama"));
        // The record holds what the field shows, completed part included.
        EXPECT_EQ(app().aktuell_volympost.film[0].kategori, QStringLiteral("Drama"));
        // Backspace removes the selected "ama" and must not complete again, or the user could
        // never get rid of the suggestion.
        tangent(ruta, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        EXPECT_EQ(ruta->text(), QStringLiteral("Dr"));

        // The setting takes effect while the editor is open: "Dra" fits Drama and still stays as
        // typed.
        inställningar().sätt_autocomplete(0);
        tangent(ruta, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        EXPECT_EQ(ruta->text(), QStringLiteral("Dra"));
        e.mnuavbryt_Click();
    });
}

// A field that takes a number keeps what is typed: the tape length is never
// completed from its list, nor a date from the proposed one; with completion
// switched off no field completes.
TEST_F(Tillaggstest, EttSkrivetTalKompletterasInte)
{
    värdelistor().listor[0].sätt({QStringLiteral("Dokumentär"), QStringLiteral("Drama")});
    värdelistor().listor[5].sätt({QStringLiteral("120"), QStringLiteral("180")});
    skriv(1, tom_volym({"Film"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        // Shown, with the focus in each field: where a drop-down may complete.
        e.show();
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        // The field is cleared once it has the focus, so the typing that follows starts from
        // nothing. A failed ASSERT leaves only this lambda, not the test.
        auto fokus = [](QLineEdit* rad) {
            rad->setFocus();
            ASSERT_TRUE(rad->hasFocus());
            rad->clear();
        };
        e.välj_sida(0);
        QLineEdit* bandtid = e.volym().txtbandtid->lineEdit();
        fokus(bandtid);
        // The list holds "120", which a completing field would offer for "1".
        QTest::keyClicks(bandtid, QStringLiteral("1"));
        EXPECT_EQ(bandtid->text(), QStringLiteral("1"));
        EXPECT_EQ(app().aktuell_volympost.bandtid, QStringLiteral("1"));

        e.välj_sida(1);
        QLineEdit* köpt = e.film().txtköpdatum->lineEdit();
        // Without a proposed date in the list there would be nothing to complete from, and the
        // check below would prove nothing.
        ASSERT_GT(e.film().txtköpdatum->count(), 0);  // today's date proposed
        // The field lies on one of the tabs, and a hidden widget cannot take the focus, so the
        // tabs are turned until it is visible.
        for (int flik = 0; flik < e.film().SSTab_film->count() && !köpt->isVisible(); ++flik)
            e.film().SSTab_film->setCurrentIndex(flik);
        fokus(köpt);
        QTest::keyClicks(köpt, QStringLiteral("2"));
        EXPECT_EQ(köpt->text(), QStringLiteral("2"));

        inställningar().sätt_autocomplete(0);
        QLineEdit* kategori = e.film().combokategori->lineEdit();
        for (int flik = 0; flik < e.film().SSTab_film->count() && !kategori->isVisible(); ++flik)
            e.film().SSTab_film->setCurrentIndex(flik);
        fokus(kategori);
        QTest::keyClicks(kategori, QStringLiteral("Do"));
        EXPECT_EQ(kategori->text(), QStringLiteral("Do"));
        e.mnuavbryt_Click();
    });
}

// Two ways of moving whole films are followed into the file: a new order chosen in the dialog, and
// the closing of empty places between films.
TEST_F(Tillaggstest, OmordningOchLuckorBehållerVärdenaByteFörByte)
{
    volympost v = fyra_filmer();
    v.filmantal = 7;
    // The order of these copies matters. Fyra is copied to place 7 and Två to place 3 before
    // places 2 and 4 are emptied. The result is Ett, empty, Två, empty, two unused places and
    // Fyra; Tre is overwritten.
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
        i_dialog(e.menyer().mnufilmordning, [](frmedit_tabort& d) {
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
        // The editor was on page 1 and ends on page 4, which now holds Två, so the fields must
        // show that film and not the one they showed before.
        EXPECT_EQ(e.sidval().combofilmnr->currentIndex(), 4);
        EXPECT_EQ(e.film().txtfilmtitel->text(), QStringLiteral("Två"));
        EXPECT_TRUE(e.sidval().combofilmnr->itemText(1).startsWith(QStringLiteral("1 - Tre"))) << e.sidval().combofilmnr->itemText(1).toStdString();
        EXPECT_EQ(app().aktuell_volympost.film[0].filmtitel, QStringLiteral("Tre"));
        EXPECT_TRUE(e.ändrad());
        e.mnusparastäng_Click();
        // An empty text means that neither the new order nor the save had anything to report.
        EXPECT_EQ(svar().sista_text(), QString());
    });
    const volympost efter = läs(1);
    // The new places 1 to 4 hold the old films 3, 1, 4 and 2. The values are compared with the
    // file as it was read before the editor opened.
    EXPECT_EQ(värden(efter.film[0]), värden(före.film[2]));
    EXPECT_EQ(värden(efter.film[1]), värden(före.film[0]));
    EXPECT_EQ(värden(efter.film[2]), värden(före.film[3]));
    EXPECT_EQ(värden(efter.film[3]), värden(före.film[1]));
    // The move may leave no files in the folder for copied films; the folder itself may be missing
    // or empty.
    EXPECT_FALSE(QDir(editor_extras::klippboksmapp()).exists() &&
                 !QDir(editor_extras::klippboksmapp()).entryList(QDir::Files).isEmpty());

    const volympost före2 = läs(2);
    öppna(2, [&](frmedit& e) {
        // Shows that the dialog did open; otherwise a missing dialog would look like a button
        // without effect.
        bool kördes = false;
        i_dialog(e.menyer().mnutabortluckor, [&](frmedit_tabort& d) {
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
    // Två moves from place 3 to 2 and Fyra from place 7 to 3, in their old order, and place 7 is
    // left empty.
    EXPECT_EQ(värden(efter2.film[0]), värden(före2.film[0]));
    EXPECT_EQ(värden(efter2.film[1]), värden(före2.film[2]));
    EXPECT_EQ(värden(efter2.film[2]), värden(före2.film[6]));
    EXPECT_TRUE(efter2.film[6].filmtitel.isEmpty());
    EXPECT_EQ(efter2.filmantal, 7);
}

// One film is copied to a named copy, refused twice and then accepted. The same name is tried
// again and declined, and the copy is finally pasted into an empty page and deleted.
TEST_F(Tillaggstest, KopieraOchKlistraInSpecial)
{
    skriv(1, fyra_filmer());
    ladda();
    const volympost före = läs(1);
    öppna(1, [&](frmedit& e) {
        e.välj_sida(2);
        // A title that is not one path component is refused as a copy name.
        e.film().txtfilmtitel->setText(QStringLiteral("../Två"));
        i_dialog(e.menyer().mnukopieraspecial, [&](frmedit_tabort& d) {
            // The dialog proposes the film's title as the name of the copy, which here contains a
            // path separator.
            EXPECT_EQ(d.txtkopieraspecial->text(), QStringLiteral("../Två"));
            // A refused name leaves the dialog open, so the next name can be tried in the same
            // one.
            d.cmdkopieraspecial->click();
            const QString otillåtna = QStringLiteral(". Följande tecken är otillåtna:\n\n\\ / : * ? \" < > |\n\n"
                                                     "samt styrtecken, som radbrytning och tabb.");
            EXPECT_EQ(svar().sista_text(), QStringLiteral("Namnet innehåller ett otillåtet tecken (/)") + otillåtna);
            // A character that cannot be seen is named in words.
            d.txtkopieraspecial->setText(QStringLiteral("Ko\tpia"));
            d.cmdkopieraspecial->click();
            EXPECT_EQ(svar().sista_text(), QStringLiteral("Namnet innehåller ett otillåtet tecken (en tabb)") + otillåtna);
            d.txtkopieraspecial->setText(QStringLiteral("Kopia"));
            d.cmdkopieraspecial->click();
        });
        EXPECT_TRUE(QFileInfo::exists(editor_extras::kopiafil(QStringLiteral("Kopia"))));
        // Saving again under the same name asks first; No keeps the old copy.
        const QByteArray kopia = läs_fil(QStringLiteral("Klippbok/Kopia.copy"));
        // The title is changed before the second attempt, so an overwritten copy would differ from
        // the bytes kept above.
        e.film().txtfilmtitel->setText(QStringLiteral("Ändrad"));
        i_dialog(e.menyer().mnukopieraspecial, [&](frmedit_tabort& d) {
            d.txtkopieraspecial->setText(QStringLiteral("Kopia"));
            svar().svara(ui::Svar::Nej);
            d.cmdkopieraspecial->click();
            EXPECT_EQ(svar().sista_text(), QStringLiteral("En kopiering finns redan med detta namn. Ska det skrivas över?"));
            // After the No the dialog is still open and has to be closed here.
            d.reject();
        });
        EXPECT_EQ(läs_fil(QStringLiteral("Klippbok/Kopia.copy")), kopia);

        // Page 5 is the first empty one, as the volume has four films.
        e.välj_sida(5);
        i_dialog(e.menyer().mnuklistrainspecial, [](frmedit_tabort& d) {
            ASSERT_EQ(d.list_klistrainspecial->count(), 1);
            d.chkklistrainspecial_tabort->setChecked(true);
            d.cmdklistrainspecial->click();
        });
        // The title comes from the first copy and not from the changed film, which also shows that
        // the declined overwrite left the copy alone.
        EXPECT_EQ(e.film().txtfilmtitel->text(), QStringLiteral("../Två"));
        EXPECT_FALSE(QFileInfo::exists(editor_extras::kopiafil(QStringLiteral("Kopia"))));
        e.mnusparastäng_Click();
    });
    const volympost efter = läs(1);
    // The expected film starts from film 2 as it was on disk, and the three lines below state
    // where the pasted one may differ. The comparison covers the whole record.
    filmpost väntat = före.film[1];
    väntat.filmtitel = QStringLiteral("../Två");
    väntat.filmtid = QStringLiteral("0");  // a counted film without a time is saved with 0
    väntat.slogan.clear();  // the copy carries no slogan; the target had none
    EXPECT_EQ(efter.film[4], väntat);
}

// Copies that cannot be deleted keep their rows and are named once, with the
// reason in words; the others go. A copy pasted with "ta bort" that cannot be
// deleted is said too.
TEST_F(Tillaggstest, KopieringarSomInteKanTasBortNämns)
{
    skriv(1, fyra_filmer());
    ladda();
    // The folder has to exist before the four copies can be written into it.
    editor_extras::skapa_klippboksmapp();
    for (const char* namn : {"A", "B", "C", "D"})
        skriv_fil(QStringLiteral("Klippbok/%1.copy").arg(QString::fromUtf8(namn)), "kv600\r\n");
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        i_dialog(e.menyer().mnuklistrainspecial, [&](frmedit_tabort& d) {
            ASSERT_EQ(d.list_klistrainspecial->count(), 4);
            // B and D turn into folders with something in them while the list is shown.
            for (const char* namn : {"B", "D"}) {
                const QString fil = editor_extras::kopiafil(QString::fromUtf8(namn));
                QFile::remove(fil);
                // A folder with something in it can be deleted neither as a file nor as an empty
                // folder, so the removal fails for B and D.
                QDir().mkpath(fil + QStringLiteral("/inuti"));
            }
            svar().svara(ui::Svar::Ja);
            d.cmdklistrain_clear->click();
            // The question is the first message and the report the second: both failures share one
            // box.
            ASSERT_EQ(svar().visade.size(), 2);
            EXPECT_EQ(svar().sista_text(), QStringLiteral("Ett fel uppstod då listan skulle tömmas.\nDessa kopieringar "
                                                          "kunde inte tas bort och står kvar i listan:\n"
                                                          "B: Det är en mapp\nD: Det är en mapp"));
            // A and C are gone from the list as well as from the disk, so the rows match the files
            // that remain.
            ASSERT_EQ(d.list_klistrainspecial->count(), 2);
            EXPECT_EQ(d.list_klistrainspecial->item(0)->text(), QStringLiteral("B"));
            EXPECT_EQ(d.list_klistrainspecial->item(1)->text(), QStringLiteral("D"));
            d.reject();
        });
        EXPECT_FALSE(QFileInfo::exists(editor_extras::kopiafil(QStringLiteral("A"))));
        EXPECT_FALSE(QFileInfo::exists(editor_extras::kopiafil(QStringLiteral("C"))));
        e.mnuavbryt_Click();
    });
}

// Here the paste works but the deletion that should follow it does not, and the message must tell
// the two apart.
TEST_F(Tillaggstest, InklistradKopiaSomInteKanTasBortSägs)
{
    // The test rests on write protection being enforced, so it is skipped where that cannot be
    // relied on.
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    skriv(1, fyra_filmer());
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(2);
        i_dialog(e.menyer().mnukopieraspecial, [&](frmedit_tabort& d) {
            d.txtkopieraspecial->setText(QStringLiteral("Kopia"));
            d.cmdkopieraspecial->click();
        });
        const QString klippbok = editor_extras::klippboksmapp();
        // In Qt's permission flags 0x5555 is read and execute for all, without write. A file is
        // removed by a change to its folder, so the copy can still be read but not deleted.
        QFile::setPermissions(klippbok, QFileDevice::Permissions(0x5555));
        // Gives write access back to the owner on every way out, a failed assertion included, so
        // that the folder can be cleaned up.
        const auto öppna_igen = qScopeGuard([&] { QFile::setPermissions(klippbok, QFileDevice::Permissions(0x7755)); });
        e.välj_sida(5);
        // Drops the messages from the copying, so the count below covers the paste alone.
        svar().visade.clear();
        i_dialog(e.menyer().mnuklistrainspecial, [](frmedit_tabort& d) {
            d.chkklistrainspecial_tabort->setChecked(true);
            d.cmdklistrainspecial->click();
        });
        EXPECT_EQ(e.film().txtfilmtitel->text(), QStringLiteral("Två"));
        ASSERT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Informationen har klistrats in, men kopieringen ''Kopia'' kunde "
                                                      "inte tas bort: Åtkomst nekad."));
        EXPECT_TRUE(QFileInfo::exists(editor_extras::kopiafil(QStringLiteral("Kopia"))));
        svar().svara(ui::Svar::Nej);
        e.mnuavbryt_Click();
    });
}

// Each button rewrites the film's link text from the list, so the stored value is followed through
// adding, changing and removing.
TEST_F(Tillaggstest, LänkarLäggsTillÄndrasOchTasBortIFilmen)
{
    volympost v = tom_volym({"Film"});
    // "||" separates links, and the empty parts before and after "a" give no rows.
    v.film[0].länkar = QStringLiteral("||a||");
    skriv(1, v);
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        ASSERT_EQ(e.länkar().listlänkar->count(), 1);
        auto* länk = e.findChild<QLineEdit*>(QStringLiteral("txtlänk"));
        auto* beskrivning = e.findChild<QLineEdit*>(QStringLiteral("txtlänkbeskrivning"));
        ASSERT_TRUE(länk && beskrivning);
        länk->setText(QStringLiteral("http://b"));
        beskrivning->setText(QStringLiteral("Recension"));
        e.länkar().cmdlänkar_läggtill->click();
        // The text is built anew from the rows, so the separators at the ends are gone. A link
        // with a description is stored as the description, a spaced semicolon and the address.
        EXPECT_EQ(app().aktuell_volympost.film[0].länkar, QStringLiteral("a||Recension   ;   http://b"));
        EXPECT_EQ(e.länkar().listlänkar->currentRow(), 1);
        EXPECT_TRUE(länk->text().isEmpty());

        // Queued before the click, as the answer to the box that asks for the new link.
        svar().skriv(QStringLiteral("c:/x"));
        e.länkar().listlänkar->setCurrentRow(0);
        e.länkar().cmdlänk_ändra->click();
        EXPECT_EQ(app().aktuell_volympost.film[0].länkar, QStringLiteral("c:/x||Recension   ;   http://b"));

        e.länkar().listlänkar->setCurrentRow(1);
        e.länkar().cmdlänk_tabort->click();
        EXPECT_EQ(app().aktuell_volympost.film[0].länkar, QStringLiteral("c:/x"));
        // The mark moves to the row that is left, so the next click removes that one without a new
        // choice.
        EXPECT_EQ(e.länkar().listlänkar->currentRow(), 0);
        e.länkar().cmdlänk_tabort->click();
        // With the last link gone the value is empty, with no separator left behind.
        EXPECT_EQ(app().aktuell_volympost.film[0].länkar, QString());
        EXPECT_TRUE(e.ändrad());
        svar().svara(ui::Svar::Nej);
        e.mnuavbryt_Click();
    });
}

TEST_F(Tillaggstest, FilmlänkÖppnarDenLänkadeFilmenOchTöms)
{
    volympost v = tom_volym({"Ett"});
    // The title itself contains " - ", the same text that stands between the parts of a link, and
    // the jump must still find volume 2, film 3.
    v.film[0].filmlänk = QStringLiteral("0002 - 3 - Tre - del 2|");
    skriv(1, v);
    skriv(2, tom_volym({"A", "B", "Tre - del 2"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        ASSERT_EQ(e.film().combolänk->count(), 1);
        // The link is listed but not chosen, so the button below has nothing to follow.
        EXPECT_EQ(e.film().combolänk->currentIndex(), -1);
        e.film().cmdfilmlänk->click();  // nothing chosen: nothing happens
        EXPECT_EQ(e.aktuellt_volymnummer, 1);

        // The No keeps the link and must not mark the volume as changed, or the jump further down
        // would ask about saving.
        svar().svara(ui::Svar::Nej);
        e.film().cmdfilmlänkradera->click();
        EXPECT_EQ(e.film().combolänk->count(), 1);
        EXPECT_FALSE(e.ändrad());

        e.film().combolänk->setCurrentIndex(0);
        e.film().cmdfilmlänk->click();
        EXPECT_EQ(e.aktuellt_volymnummer, 2);
        EXPECT_EQ(e.sidval().combofilmnr->currentIndex(), 3);
        EXPECT_EQ(e.film().txtfilmtitel->text(), QStringLiteral("Tre - del 2"));
        EXPECT_FALSE(e.ändrad());

        e.välj_sida(1);
        // The label holds the film's link text. It is filled here because volume 2, where the
        // editor now stands, has no links to remove.
        e.film().lblfilmlänk->setText(QStringLiteral("0001 - 1 - Ett|"));
        svar().svara(ui::Svar::Ja);
        e.film().cmdfilmlänkradera->click();
        EXPECT_EQ(app().aktuell_volympost.film[0].filmlänk, QString());
        EXPECT_EQ(e.film().combolänk->count(), 1);
        svar().svara(ui::Svar::Nej);
        e.mnuavbryt_Click();
    });
}

// A damaged link names its error in Swedish and leaves the editor where it is.
TEST_F(Tillaggstest, SkadadFilmlänkSägsPåSvenska)
{
    volympost v = tom_volym({"Ett"});
    // Letters stand where the volume number belongs, so the reading of the link fails before any
    // volume is opened.
    v.film[0].filmlänk = QStringLiteral("abcd - 1 - Trasig|");
    skriv(1, v);
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        e.film().combolänk->setCurrentIndex(0);
        e.film().cmdfilmlänk->click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Ett fel uppstod: Typerna stämmer inte överens\nFelkod: 13"));
        EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Felmeddelande"));
        EXPECT_EQ(e.aktuellt_volymnummer, 1);
        e.mnuavbryt_Click();
    });
}

TEST_F(Tillaggstest, FilmlänkenStannarNärSparandetVägras)
{
    // Yes to saving first, and a playing time the save refuses: the editor
    // stays on this volume with the user's text instead of jumping away.
    volympost v = tom_volym({"Ett"});
    v.film[0].filmlänk = QStringLiteral("0002 - 1 - A|");
    skriv(1, v);
    skriv(2, tom_volym({"A"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        e.film().txtfilmtid->clear();
        skriv_text(e.film().txtfilmtid, QStringLiteral(":30"));
        e.film().combolänk->setCurrentIndex(0);
        // Answers the question that the jump asks because the playing time was edited. The save
        // then refuses ":30", and that refusal must stop the jump as well.
        svar().svara(ui::Svar::Ja);
        e.film().cmdfilmlänk->click();
        EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Speltiden ':30' i film 1"))) << svar().sista_text().toStdString();
        EXPECT_EQ(e.aktuellt_volymnummer, 1);
        EXPECT_EQ(e.film().txtfilmtid->text(), QStringLiteral(":30"));
        EXPECT_TRUE(e.ändrad());
        e.mnuavbryt_Click();
    });
}

namespace {

// A field of the editor and the record value it shows.
struct Fält {
    // The name of the widget member, used in failure messages to point out the field.
    const char* namn;
    int sida;  // 0 the volume page, 1 the first film
    // Fetches the widget from the editor it is given, so one table serves each editor that the
    // tests open.
    QWidget* (*kontroll)(frmedit&);
    // Fetches the value from any volume record, here the one read back from the file.
    QString (*värde)(const volympost&);
};
// `s` is the editor's accessor for the group of fields, `w` the widget in it and `f` the field of
// the record. The lambdas capture nothing and so convert to the plain function pointers in the
// struct.
#define KV_VOLYM(s, w, f) {#w, 0, [](frmedit& e) -> QWidget* { return e.s().w; }, [](const volympost& v) { return v.f; }}
// The same for film 1 of the volume: the record side is fixed to film[0], which is why these rows
// carry page 1.
#define KV_FILM(s, w, f) {#w, 1, [](frmedit& e) -> QWidget* { return e.s().w; }, [](const volympost& v) { return v.film[0].f; }}
// Filling and checking both run over this table, so a field added here is typed into, pasted into
// and read back without further code.
const Fält k_fält[] = {
    KV_VOLYM(volym, txtarkivnr, arkivnr), KV_VOLYM(volym, txtbandtid, bandtid), KV_VOLYM(volym, combofilmformat, filmformat),
    KV_VOLYM(volym, txtkostnad, kostnad), KV_VOLYM(volym, txtinköpsställe, inköpsställe), KV_VOLYM(volym, txtomslagstyp, omslagstyp),
    KV_VOLYM(volym, txtegen_titel, egen_titel), KV_VOLYM(volym, txtvalfri_text[1], valfri1), KV_VOLYM(volym, txtvalfri_text[2], valfri2),
    KV_VOLYM(volym, txtvalfri_text[3], valfri3), KV_VOLYM(volym, txtvalfri_text[4], valfri4),
    KV_VOLYM(volym, txtvalfri_lista[5], valfri5), KV_VOLYM(volym, txtvalfri_lista[6], valfri6),
    KV_VOLYM(volym, txtvalfri_lista[7], valfri7), KV_VOLYM(volym, txtvalfri_lista[8], valfri8),
    KV_VOLYM(volym, txtfilmövrigt, filmövrigt), KV_VOLYM(utlåning, txtutlånad_till, utlånad_till),
    KV_VOLYM(utlåning, txtutlånaddatum, utlånaddatum), KV_VOLYM(utlåning, txtutlånad_återlämning, utlånad_återlämning),
    KV_VOLYM(utlåning, txtanteckningar, anteckningar),
    KV_FILM(film, txtfilmtitel, filmtitel), KV_FILM(film, txtorginaltitel, orginaltitel), KV_FILM(film, txtfilmtid, filmtid),
    KV_FILM(film, txtår, år), KV_FILM(film, txtstudio, studio), KV_FILM(film, txtland, land), KV_FILM(film, txtdialogspråk, dialogspråk),
    KV_FILM(film, txttextspråk, textspråk), KV_FILM(film, comboljud, ljud), KV_FILM(film, combobildformat, bildformat),
    KV_FILM(film, combofärgfilm, färgfilm), KV_FILM(film, txtnyckelord, nyckelord), KV_FILM(personer, txtskådespelare, skådespelare),
    KV_FILM(personer, txtregissör, regissör), KV_FILM(personer, txtmanus, manus), KV_FILM(personer, txtmusik, musik),
    KV_FILM(personer, txtproducent, producent), KV_FILM(personer, txthistoria, historia), KV_FILM(personer, txtklippare, klippare),
    KV_FILM(film, combokategori, kategori), KV_FILM(film, combokategori2, kategori2), KV_FILM(film, txtarkivnummer, artikelnr),
    KV_FILM(film, combovideokvalitet, videokvalitet), KV_FILM(film, comboåldersgräns, åldersgräns),
    KV_FILM(film, txtköpdatum, köpdatum), KV_FILM(film, txtseddatum, seddatum), KV_FILM(film, txtstarttid, starttid),
    KV_FILM(film, txtstopptid, stopptid), KV_FILM(film, txtslogan, slogan), KV_FILM(film, txtövrigt, övrigt),
    KV_FILM(film, txtövrigt2, övrigt2),
};
#undef KV_VOLYM
#undef KV_FILM

// Gives the line edit inside a combo box, or the widget itself if it is one. The result is null
// for anything else, such as a plain text field, so the callers deal with that kind first.
QLineEdit* radfält(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// What a field shows, as the editor stores it (line breaks CR LF).
QString visat(QWidget* w)
{
    // A plain text field gives its line breaks as a single LF and the record holds CR LF, so they
    // are turned before the comparison.
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return radfält(w)->text();
}

// A combo box gets an empty text instead of clear(), which would remove its list entries and with
// them what completion draws on.
void töm(QWidget* w)
{
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(QString());
    else
        radfält(w)->clear();
}

// A paste at the caret: the field gets the text as one edit.
void klistra_in(QWidget* w, const QString& text)
{
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->moveCursor(QTextCursor::End);
        t->insertPlainText(text);
    } else {
        QLineEdit* l = radfält(w);
        // Moves the caret to the end and drops any selection, which insert() would otherwise
        // replace.
        l->end(false);
        l->insert(text);
    }
}

} // namespace

// Runs each text through every field in the table, typed and pasted, to see that no input gives a
// file that cannot be read or that reads back differently.
TEST_F(Tillaggstest, VarjeFältLäsesTillbakaSomDetVisades)
{
    // Every editor field, typed key by key (completion on) or pasted, then
    // saved: the volume reader reads the file without error, and every value is
    // the one the window showed after the save.
    värdelistor().listor[0].sätt({QStringLiteral("Abcdef"), QStringLiteral("Action")});
    värdelistor().listor[5].sätt({QStringLiteral("2403009abc"), QStringLiteral("180")});
    värdelistor().listor[6].sätt({QStringLiteral("-5 Studios")});
    värdelistor().listor[14].sätt({QStringLiteral("1:a butiken")});
    struct Text {
        QString text;
        bool vägras;  // the playing time cannot be read
    };
    // The flag concerns the playing time alone: ":30", "1:" and "1," stop the save, while "99:99"
    // and "1:30:15" do not. The other texts try quotes, all three kinds of line break, and about
    // ten thousand characters: 11 times 910 and 10 times 1000.
    const Text texter[] = {
        {QStringLiteral(":30"), true},
        {QStringLiteral("1:"), true},
        {QStringLiteral("abc"), false},
        {QStringLiteral("99:99"), false},
        {QStringLiteral("-5"), false},
        {QStringLiteral("1,"), true},
        {QStringLiteral("1:30:15"), false},
        {QStringLiteral("Han sa \"hej\" och \"hå\""), false},
        {QStringLiteral("rad ett\r\nrad två"), false},
        {QStringLiteral("bara\nLF"), false},
        {QStringLiteral("ensam\rCR"), false},
        {QStringLiteral("Lång titel ").repeated(910), false},
        {QStringLiteral("1234567890").repeated(1000), false},
    };
    for (const Text& t : texter) {
        for (const bool skrivs : {true, false}) {
            if (skrivs && t.text.size() > 100)
                continue;  // ten thousand keys per field: pasted only
            // Names the case in every failure message; the text is cut to 30 characters because of
            // the long ones.
            const std::string fall = (skrivs ? "typed " : "pasted ") + t.text.left(30).toStdString();
            // Each case starts from the same full volume, so a field that fails to take the text
            // shows an old value and not an empty one.
            skriv(1, full_volym());
            ladda();
            // Cleared so that the refusal, when there is one, is the single message counted below.
            svar().visade.clear();
            öppna(1, [&](frmedit& e) {
                e.show();
                e.utlåning().chkutlånad->setChecked(true);  // the loan fields take text
                for (int sida : {0, 1}) {
                    e.välj_sida(sida);
                    for (const Fält& f : k_fält) {
                        if (f.sida != sida)
                            continue;
                        QWidget* w = f.kontroll(e);
                        // Emptied first, so that what is shown afterwards comes from this text
                        // alone.
                        töm(w);
                        if (skrivs)
                            skriv_text(w, t.text);
                        else
                            klistra_in(w, t.text);
                    }
                }
                const bool sparad = e.mnuspara_Click();
                EXPECT_EQ(sparad, !t.vägras) << fall;
                if (!sparad) {
                    ASSERT_EQ(svar().visade.size(), 1) << fall << svar().texter_visade().join("|").toStdString();
                    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Speltiden '"))) << fall;
                    EXPECT_TRUE(e.isVisible());
                    // The time field keeps digits, colons and commas and drops the rest, and the
                    // refused text must still be there for the user to correct.
                    EXPECT_EQ(e.film().txtfilmtid->text(), QString(t.text).remove(QRegularExpression("[^0-9:,]"))) << fall;
                    // With an empty time the save has to go through, so the refused cases go on to
                    // the same comparison as the others.
                    e.film().txtfilmtid->clear();
                    ASSERT_TRUE(e.mnuspara_Click()) << fall;
                }
                volympost ut;
                try {
                    Module3::läs_volymfil(ut, mapp + volymfilnamn(1));
                } catch (const Fel& fel) {
                    // Caught here so that the failure names the case. The return leaves only this
                    // lambda, and the loop goes on with the next text.
                    ADD_FAILURE() << fall << ": the reader refused the file, error " << fel.nummer;
                    return;
                }
                // The file is compared with the window and not with the text that was entered,
                // since a field may change its input: digits only, or single quotes in place of
                // double ones.
                for (const Fält& f : k_fält)
                    EXPECT_EQ(f.värde(ut), visat(f.kontroll(e))) << fall << " in " << f.namn;
                // The tape length and the time left must read as numbers whatever was entered, the
                // letters and quotes included.
                double tal = 0;
                EXPECT_TRUE(tolka_tal(ut.bandtid, &tal)) << fall << ": " << ut.bandtid.toStdString();
                EXPECT_TRUE(tolka_tal(ut.ledigtid, &tal)) << fall << ": " << ut.ledigtid.toStdString();
                e.mnuavbryt_Click();
            });
        }
    }
}

TEST_F(Tillaggstest, KompletteringGårGenomFältetsFilter)
{
    // A tape length is a number: typed, it is kept as typed, never completed
    // from the list; an entry picked from the list keeps to four digits, as
    // typing does.
    värdelistor().listor[5].sätt({QStringLiteral("2403009abc"), QStringLiteral("9x")});
    värdelistor().listor[0].sätt({QStringLiteral("Han \"sa\"")});
    skriv(1, tom_volym({"Film"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        QLineEdit* band = e.volym().txtbandtid->lineEdit();
        band->clear();
        tangent(band, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        EXPECT_EQ(band->text(), QStringLiteral("2"));
        EXPECT_EQ(app().aktuell_volympost.bandtid, QStringLiteral("2"));
        e.volym().txtbandtid->setCurrentIndex(1);
        // setCurrentIndex does not emit activated(), which a pick by the user does, so the test
        // sends the signal itself.
        Q_EMIT e.volym().txtbandtid->activated(1);
        // The entry "9x" loses its letter, because the field takes digits only.
        EXPECT_EQ(e.volym().txtbandtid->currentText(), QStringLiteral("9"));
        EXPECT_EQ(app().aktuell_volympost.bandtid, QStringLiteral("9"));
        // The quote rule acts on a completed text too.
        e.välj_sida(1);
        QLineEdit* kat = e.film().combokategori->lineEdit();
        kat->clear();
        tangent(kat, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
        // "h" completes to the list entry Han "sa", and its double quotes become single ones, as
        // typed quotes do.
        EXPECT_EQ(kat->text(), QStringLiteral("Han 'sa'"));
        EXPECT_EQ(app().aktuell_volympost.film[0].kategori, QStringLiteral("Han 'sa'"));
        e.mnusparastäng_Click();
    });
    volympost v = läs(1);
    EXPECT_EQ(v.bandtid, QStringLiteral("9"));
    EXPECT_EQ(v.film[0].kategori, QStringLiteral("Han 'sa'"));
}

// Each list field must let Tab and Shift+Tab move the focus on, without the keys being taken up by
// the drop-down or its completion.
TEST_F(Tillaggstest, TabLämnarVarjeListfält)
{
    // All lists get an entry, so that no field passes merely because it has nothing to offer.
    for (int nr = 0; nr < 20; ++nr)
        värdelistor().listor[size_t(nr)].sätt({QStringLiteral("Ett värde")});
    skriv(1, tom_volym({"Film"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.show();
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        // Each box comes with the page it is on: 0 for the volume and 1 for the first film.
        const std::pair<int, QComboBox*> fält[] = {
            {0, e.volym().txtbandtid},          {0, e.volym().combofilmformat},     {0, e.volym().txtinköpsställe},
            {0, e.volym().txtomslagstyp},       {0, e.volym().txtvalfri_lista[5]},  {0, e.volym().txtvalfri_lista[8]},
            {1, e.film().txtstudio},           {1, e.film().txtland},             {1, e.film().txtdialogspråk},
            {1, e.film().txttextspråk},        {1, e.film().comboljud},           {1, e.film().combobildformat},
            {1, e.film().combofärgfilm},       {1, e.film().combokategori},       {1, e.film().combokategori2},
            {1, e.film().combovideokvalitet},  {1, e.film().comboåldersgräns},    {1, e.film().txtnyckelord2},
        };
        for (auto [sida, c] : fält) {
            e.välj_sida(sida);
            // Turns the tabs of both pages until the box can be seen and then stops, as a hidden
            // box could not take the focus.
            for (QTabWidget* flikar : {e.volym().SSTab1, e.film().SSTab_film})
                for (int flik = 0; flik < flikar->count() && !c->isVisible(); ++flik)
                    flikar->setCurrentIndex(flik);
            ASSERT_TRUE(c->isVisible()) << c->objectName().toStdString();
            c->setFocus();
            // Lets waiting events run, so that the focus has settled before it is read.
            QTest::qWait(1);
            QWidget* fältet = QApplication::focusWidget();
            // The focus may be reported for the box or for the line edit inside it; both count as
            // being in the field.
            ASSERT_TRUE(fältet == c || fältet == c->lineEdit()) << c->objectName().toStdString();
            const QString före = c->currentText();
            QTest::keyClick(fältet, Qt::Key_Tab);
            QWidget* nu = QApplication::focusWidget();
            EXPECT_TRUE(nu != c->lineEdit() && nu != c) << c->objectName().toStdString();
            // Leaving the field with Tab must not accept a suggestion or change the text in any
            // other way.
            EXPECT_EQ(c->currentText(), före);
            // Back to the field, since Tab has left it; the second half checks the other
            // direction.
            c->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            nu = QApplication::focusWidget();
            EXPECT_TRUE(nu != c->lineEdit() && nu != c) << c->objectName().toStdString() << " (Shift+Tab)";
        }
        e.mnuavbryt_Click();
    });
}

TEST_F(Tillaggstest, TaBortFilmVisarTitelnPåEnRadMedLuft)
{
    skriv(1, tom_volym({"ÖDET ÖVER"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        i_dialog(e.menyer().mnutabort, [](frmedit_tabort& d) {
            d.show();
            // The layout is done when events are handled after show(); before that the heights
            // below would not be the real ones.
            QApplication::processEvents();
            // The limits are set from the height of one text line, so they hold for whatever font
            // is in use.
            const int rad = d.lbltitel->fontMetrics().height();


            EXPECT_EQ(d.lbltitel->text(), QStringLiteral("ÖDET ÖVER"));
            EXPECT_LE(d.lbltitel->height(), rad + 16);         // a band, not a block
            EXPECT_GE(d.lbltitel->contentsRect().left(), 4);   // the text keeps off the edge
            EXPECT_GE(d.lbltitel->contentsRect().top(), 2);
            // The dialog is as large as this panel needs, not the largest panel.
            EXPECT_LE(d.paneler->height(), d.paneler->currentWidget()->sizeHint().height() + 8);
            d.reject();
        });
        e.mnuavbryt_Click();
    });
}
