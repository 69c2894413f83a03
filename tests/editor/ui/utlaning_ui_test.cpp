/*
 * Exercises lending in three places: the loan page in the editor, the separate lend dialog, and
 * the dialog that lists lent and overdue volumes. Each test writes volume files, loads the main
 * list, and queues a handler that works the dialog before the call that opens it. What a handler
 * does is checked against the dialog's fields or the current record while it is open, and
 * afterwards against the files and the main list's rows. Today is a fixed date, so the expected
 * dates and day counts are constants.
 */
#include "redigerarfixtur.h"

#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "editor/utlaning.h"
#include "editor/ui/frmutlanad.h"
#include "editor/ui/frmutlanad_forsenad.h"
#include "listview/listrader.h"
#include "core/installningar.h"
#include "core/volympost.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// The editor's test folder with today fixed at 2024-03-01.
class Utlaningstest : public Redigerartest {
protected:
    // The base must run first, since it builds the environment the editor is hooked into; the date
    // is then fixed before a test can open a dialog.
    void SetUp() override
    {
        Redigerartest::SetUp();
        editor::sätt_idag(QDate(2024, 3, 1));
    }
    void TearDown() override
    {
        // The date is held by the editor's code and not by this object, so it would outlast the
        // test. A null date replaces it before the base takes the environment down.
        editor::sätt_idag(QDate());
        Redigerartest::TearDown();
    }
    // Sets the lent flag along with the three loan texts, as nothing derives one from the other;
    // the loan's notes stay empty. Dates are given as yyyy-mm-dd.
    static volympost lånad(std::initializer_list<const char*> titlar, const char* till, const char* datum,
                           const char* åter)
    {
        volympost v = tom_volym(titlar);
        v.utlånad = -1;
        v.utlånad_till = QString::fromUtf8(till);
        v.utlånaddatum = QString::fromUtf8(datum);
        v.utlånad_återlämning = QString::fromUtf8(åter);
        return v;
    }
    // The main list's rows of a volume: their "Utlånad" column and icon.
    std::vector<std::pair<QString, int>> rader(int nr)
    {
        // Pairs are kept in list order, so two results can be compared with == to show that
        // neither text, icon nor number of rows has changed.
        std::vector<std::pair<QString, int>> r;
        auto& m = *filmlistvy().modell;
        for (int i = 0; i < m.radantal(); ++i)
            if (m.rad(i).kolumntext(0).toInt() == nr)
                r.emplace_back(m.rad(i).kolumntext(2), m.rad(i).ikon());
        return r;
    }
    // Encodes the way skriv does, so comparing with fil(nr) covers every field of the record,
    // including those a dialog should leave alone.
    QByteArray bytes_för(const volympost& v) const { return textfil::koda(Module3::volymfil_innehåll(v)); }
};

} // namespace

// Takes one open editor through the states of a loan: not lent, lent by typing a name, dated,
// given a due date, extended, ended, and lent without a name. The steps build on each other, so
// their order matters.
TEST_F(Utlaningstest, Lånefliken)
{
    volympost v = tom_volym({"Film"});
    // A note left on a volume that is not lent, so that ending the loan further down has a note to
    // empty.
    v.anteckningar = QStringLiteral("gammal");
    skriv(1, v);
    skriv(2, lånad({"Lånad"}, "Bo", "2024-02-01", "2024-02-08"));
    ladda();
    öppna(1, [&](frmedit& e) {
        EXPECT_FALSE(e.utlåning().chkutlånad->isChecked());
        // The date button and the notes are closed until there is a loan.
        EXPECT_FALSE(e.utlåning().Command3d1->isEnabled());
        EXPECT_FALSE(e.utlåning().txtanteckningar->isEnabled());
        EXPECT_EQ(e.volym().lblutlånadtill->text(), QStringLiteral("[Ej utlånad]"));

        // Typing a borrower lends the volume; a double quote becomes an apostrophe.
        skriv_text(e.utlåning().txtutlånad_till, QStringLiteral("Eva \"E\""));
        EXPECT_TRUE(e.utlåning().chkutlånad->isChecked());
        EXPECT_TRUE(e.utlåning().Command3d1->isEnabled());
        EXPECT_TRUE(e.utlåning().txtutlånaddatum->isEnabled());
        EXPECT_EQ(app().aktuell_volympost.utlånad, -1);
        EXPECT_EQ(app().aktuell_volympost.utlånad_till, QStringLiteral("Eva 'E'"));
        // The parentheses are empty because typing a name sets no loan date; the button below does
        // that.
        EXPECT_EQ(e.volym().lblutlånadtill->text(), QStringLiteral("Utlånad till Eva 'E' ()"));
        EXPECT_EQ(e.volym_ändrad, -1);

        e.utlåning().Command3d1_Click();
        EXPECT_EQ(app().aktuell_volympost.utlånaddatum, QStringLiteral("2024-03-01"));
        EXPECT_EQ(e.volym().lblutlånadtill->text(), QStringLiteral("Utlånad till Eva 'E' (2024-03-01)"));
        EXPECT_EQ(e.volym().lblutlånadtill->toolTip(), e.volym().lblutlånadtill->text());

        // The due date: red until it has ten characters, then written with hyphens.
        skriv_text(e.utlåning().txtutlånad_återlämning, QStringLiteral("2024/03/0"));
        EXPECT_EQ(e.utlåning().txtutlånad_återlämning->palette().color(QPalette::Text), QColor(255, 0, 0));
        skriv_text(e.utlåning().txtutlånad_återlämning, QStringLiteral("8"));
        EXPECT_EQ(e.utlåning().txtutlånad_återlämning->text(), QStringLiteral("2024-03-08"));
        EXPECT_NE(e.utlåning().txtutlånad_återlämning->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(app().aktuell_volympost.utlånad_återlämning, QStringLiteral("2024-03-08"));
        // Moves the due date already in the field on by a week: 2024-03-08 becomes 2024-03-15.
        e.utlåning().cmdåterlämnas_Click();
        EXPECT_EQ(app().aktuell_volympost.utlånad_återlämning, QStringLiteral("2024-03-15"));

        // Clearing the box by hand empties all four texts and ends the loan.
        e.utlåning().chkutlånad->setChecked(false);
        // A reference, not a copy, so the checks after the box is set again see the record as it
        // is then.
        const volympost& r = app().aktuell_volympost;
        EXPECT_EQ(r.utlånad, 0);
        EXPECT_TRUE(r.utlånad_till.isEmpty() && r.utlånaddatum.isEmpty() && r.utlånad_återlämning.isEmpty() &&
                    r.anteckningar.isEmpty());
        EXPECT_EQ(e.volym().lblutlånadtill->text(), QStringLiteral("[Ej utlånad]"));
        EXPECT_FALSE(e.utlåning().cmdåterlämnas->isEnabled());
        // Checked with an empty borrower: lent to nobody.
        e.utlåning().chkutlånad->setChecked(true);
        EXPECT_EQ(r.utlånad, -1);
        // The label goes by the name: with no borrower it reads as not lent although the flag is
        // -1.
        EXPECT_EQ(e.volym().lblutlånadtill->text(), QStringLiteral("[Ej utlånad]"));
        e.mnuavbryt_Click();
    });
    // A lent volume opens with its loan; opening marks nothing as changed.
    öppna(2, [&](frmedit& e) {
        EXPECT_TRUE(e.utlåning().chkutlånad->isChecked());
        EXPECT_TRUE(e.utlåning().txtanteckningar->isEnabled());
        EXPECT_EQ(e.utlåning().txtutlånaddatum->text(), QStringLiteral("2024-02-01"));
        EXPECT_EQ(e.volym().lblutlånadtill->text(), QStringLiteral("Utlånad till Bo (2024-02-01)"));
        EXPECT_FALSE(e.ändrad());
        e.mnuavbryt_Click();
    });
    // No message has been shown in either session, although the first was cancelled with changes
    // made.
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
}

// The borrower list is kept in loan.ini, which the lend dialog can write too, so the editor has to
// go by the file's present content when it adds a name.
TEST_F(Utlaningstest, LånarlistanIRedigerarenFöljerFilen)
{
    // The blank line gives no entry, and sorting ignores case: "adam" comes before "Cecilia",
    // though a plain comparison of character codes would put the capital first.
    skriv_fil(QStringLiteral("loan.ini"), QByteArray("Cecilia\r\n\r\nadam\r\n"));
    skriv(1, tom_volym({"Film"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        ASSERT_EQ(e.utlåning().temp_lista->count(), 2);
        EXPECT_EQ(e.utlåning().temp_lista->item(0)->text(), QStringLiteral("adam"));
        // The lend dialog wrote a name meanwhile; the editor's addition keeps it.
        skriv_fil(QStringLiteral("loan.ini"), QByteArray("Cecilia\r\nadam\r\nBertil\r\n"));
        skriv_text(e.utlåning().txtutlånad_till, QStringLiteral("Ärla"));
        e.utlåning().cmdläggtilllånare_Click();
        // Bertil, written behind the editor's back, is still there, and the names are saved in
        // sorted order with Ärla last. The file is in Windows-1252, so the expected text goes
        // through the same encoding.
        EXPECT_EQ(läs_fil(QStringLiteral("loan.ini")), textfil::koda_1252(QString::fromUtf8("adam\r\nBertil\r\nCecilia\r\nÄrla\r\n")));
        EXPECT_EQ(e.utlåning().temp_lista->count(), 4);
        // The same name in other letters adds nothing and says nothing.
        e.utlåning().txtutlånad_till->setText(QStringLiteral("BERTIL"));
        e.utlåning().cmdläggtilllånare_Click();
        EXPECT_EQ(e.utlåning().temp_lista->count(), 4);
        EXPECT_TRUE(svar().visade.isEmpty());

        // Removing needs a selected name; afterwards the one before is selected,
        // without lending the volume to it.
        e.utlåning().cmdtabortlånare_Click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Du måste först markera ett namn för att ta bort det."));
        // The rows are now adam, Bertil, Cecilia, Ärla, so row 2 is Cecilia.
        e.utlåning().temp_lista->setCurrentRow(2);
        e.utlåning().txtutlånad_till->setText(QStringLiteral("Eva"));
        e.utlåning().cmdtabortlånare_Click();
        EXPECT_EQ(läs_fil(QStringLiteral("loan.ini")), textfil::koda_1252(QString::fromUtf8("adam\r\nBertil\r\nÄrla\r\n")));
        // With Cecilia gone the selection falls back to row 1, Bertil. The borrower field still
        // says Eva, since a selection made by the program does not count as a click.
        EXPECT_EQ(e.utlåning().temp_lista->currentRow(), 1);
        EXPECT_EQ(e.utlåning().txtutlånad_till->text(), QStringLiteral("Eva"));
        // A click on a name lends the volume to it.
        e.utlåning().temp_lista_Click(2);
        EXPECT_EQ(app().aktuell_volympost.utlånad_till, QStringLiteral("Ärla"));
        EXPECT_TRUE(e.utlåning().chkutlånad->isChecked());
        e.mnuavbryt_Click();
    });
}

// Opens the lend dialog three times from the main list: OK with a new loan, cancel after clearing
// one, and OK after ending one. Each time both the file and the rows are checked.
TEST_F(Utlaningstest, LånaUtFrånHuvudlistan)
{
    // Mode 2 gives a row for each film, so volume 1 has two rows to keep in step. It must be set
    // before ladda builds the rows.
    inställningar().sätt_listläge(2);
    volympost ett = tom_volym({"Ett", "Två"});
    // The first film has a picture and the second has none, so their icons differ once the volume
    // is no longer lent.
    ett.film[0].bildsökväg1 = QStringLiteral("bild.jpg");
    skriv(1, ett);
    skriv(2, lånad({"Lånad"}, "Bo", "2024-02-01", "2024-02-08"));
    ladda();
    const auto rader_2_före = rader(2);
    ASSERT_EQ(rader(1).size(), 2u);

    // OK lends volume 1: the file holds the loan, both rows show it.
    välj(1);
    svar().hantera([&](QDialog& d) {
        auto& u = static_cast<frmutlanad&>(d);
        EXPECT_EQ(u.Frame1->title(), QStringLiteral("Volymnummer: 0001"));
        EXPECT_EQ(u.combofilmer->count(), 2);
        EXPECT_EQ(u.combofilmer->itemText(1), QStringLiteral("[2/2] - Två"));
        EXPECT_FALSE(u.Command3d1->isEnabled());
        u.txtutlånad_till->setText(QStringLiteral("Eva"));
        EXPECT_TRUE(u.Command3d1->isEnabled());
        u.Command3d1_Click();
        // With no due date yet, the button gives a week from 2024-03-01, that is 2024-03-08.
        u.cmdåterlämnas_Click();
        u.txtanteckningar->setPlainText(QStringLiteral("rad 1\nrad \"2\""));
        EXPECT_TRUE(u.Command1_Click());
    });
    app().kommandon().kör(kommando::låna_ut_volym);
    // Starts from the record as first written and changes the loan fields alone, so the byte
    // comparison also shows that the films and the picture path came through the dialog untouched.
    volympost väntad = ett;
    väntad.utlånad = -1;
    väntad.utlånad_till = QStringLiteral("Eva");
    väntad.utlånaddatum = QStringLiteral("2024-03-01");
    väntad.utlånad_återlämning = QStringLiteral("2024-03-08");
    // The notes are stored with CRLF line breaks and with apostrophes for double quotes.
    väntad.anteckningar = QStringLiteral("rad 1\r\nrad '2'");
    EXPECT_EQ(fil(1), bytes_för(väntad));
    for (const auto& [text, ikon] : rader(1)) {
        EXPECT_EQ(text, QStringLiteral("Eva (2024-03-01)"));
        EXPECT_EQ(ikon, listview::IkonUtlanad);
    }
    EXPECT_EQ(rader(2), rader_2_före);

    // Avbryt after clearing the loan: no file, no row changes.
    const QByteArray två = fil(2);
    välj(2);
    svar().hantera([&](QDialog& d) {
        auto& u = static_cast<frmutlanad&>(d);
        EXPECT_TRUE(u.chkutlånad->isChecked());
        EXPECT_EQ(u.txtåterlämnas->text(), QStringLiteral("2024-02-08"));
        // Empties the dialog's fields at once, while the file waits for OK; cancelling must
        // therefore leave it byte for byte the same.
        u.chkutlånad->setChecked(false);
        EXPECT_TRUE(u.txtutlånad_till->text().isEmpty());
        u.Command2_Click();
    });
    app().kommandon().kör(kommando::låna_ut_volym);
    EXPECT_EQ(fil(2), två);
    EXPECT_EQ(rader(2), rader_2_före);

    // OK after ending the loan of volume 1: the rows get their own icons back.
    välj(1);
    svar().hantera([&](QDialog& d) {
        static_cast<frmutlanad&>(d).chkutlånad->setChecked(false);
        EXPECT_TRUE(static_cast<frmutlanad&>(d).Command1_Click());
    });
    app().kommandon().kör(kommando::låna_ut_volym);
    // Ending the loan also empties the notes typed earlier, so the file equals the one first
    // written.
    EXPECT_EQ(fil(1), bytes_för(ett));
    const auto efter = rader(1);
    ASSERT_EQ(efter.size(), 2u);
    // The loan icon had hidden the difference between the films; now the one with a picture shows
    // IkonBilder and the other IkonNeutral.
    EXPECT_EQ(efter[0], (std::pair<QString, int>{QString(), listview::IkonBilder}));
    EXPECT_EQ(efter[1], (std::pair<QString, int>{QString(), listview::IkonNeutral}));
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
}

// Covers the cases where the lend dialog must not open, and then a volume whose number also exists
// in the loaded list.
TEST_F(Utlaningstest, LånedialogenSkriverBaraEnVolymDenKundeLäsa)
{
    skriv(1, tom_volym({"Ett"}));
    skriv_fil(QStringLiteral("Filmer/Standard/0002.flm"), QByteArray("\"Kinovalvet500\"\r\n\"x\"\r\n"));
    skriv(3, tom_volym({"Tre"}));
    ladda();

    // No row selected.
    filmlistvy().filmlista2->selectionModel()->clear();
    app().kommandon().kör(kommando::låna_ut_volym);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Ingen volym markerad.\nDu måste markera en volym för att låna ut den!"));

    // A volume of another format is not shown, so nothing can be written over it.
    const QByteArray äldre = fil(2);
    EXPECT_FALSE(editor::visa_lånedialog(mapp + QStringLiteral("0002.flm"), QStringLiteral("0002")));
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Kan inte läsa denna fil: ") + mapp + QStringLiteral("0002.flm"));
    // A file that does not exist is turned down like one of another format, and the attempt must
    // not create it.
    EXPECT_FALSE(editor::visa_lånedialog(mapp + QStringLiteral("0009.flm"), QStringLiteral("0009")));
    // Neither call got as far as opening a dialog.
    EXPECT_TRUE(svar().modala.isEmpty());
    EXPECT_EQ(fil(2), äldre);
    EXPECT_FALSE(QFileInfo::exists(mapp + QStringLiteral("0009.flm")));

    // A volume of another film list: its file changes, the main list's rows do not.
    const QString annan = sökväg(QStringLiteral("Filmer/Annan/"));
    QDir().mkpath(annan);
    skriv_fil(QStringLiteral("Filmer/Annan/0003.flm"), textfil::koda(Module3::volymfil_innehåll(tom_volym({"Annan"}))));
    const auto före = rader(3);
    svar().hantera([&](QDialog& d) {
        static_cast<frmutlanad&>(d).txtutlånad_till->setText(QStringLiteral("Eva"));
        static_cast<frmutlanad&>(d).Command1_Click();
    });
    EXPECT_TRUE(editor::visa_lånedialog(annan + QStringLiteral("0003.flm"), QStringLiteral("0003")));
    EXPECT_EQ(rader(3), före);
    volympost v;
    Module3::läs_volymfil(v, annan + QStringLiteral("0003.flm"));
    EXPECT_EQ(v.utlånad_till, QStringLiteral("Eva"));
}

// The five volumes differ in lent flag and due date, so that each of the three choices in the
// dialog gives its own selection.
TEST_F(Utlaningstest, UtlånadeOchFörsenadeVolymer)
{
    skriv(1, lånad({"Ett", "Två"}, "Eva", "2024-02-20", "2024-02-27"));  // overdue
    skriv(2, lånad({"Idag"}, "Bo", "2024-02-23", "2024-03-01"));         // due today
    skriv(3, lånad({"Imorgon"}, "Ada", "2024-03-01", "2024-03-02"));     // due tomorrow
    volympost återlämnad = tom_volym({"Åter"});
    återlämnad.utlånad_återlämning = QStringLiteral("2024-01-10");        // not lent, date left
    skriv(4, återlämnad);
    skriv(5, tom_volym({"Hemma"}));
    ladda();

    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmutlanad_forsenad&>(d);
        EXPECT_TRUE(f.opt[0]->isChecked());
        EXPECT_EQ(f.combofilmlista->currentText(), QStringLiteral("Standard"));
        EXPECT_EQ(f.txtdatum->text(), QStringLiteral("2024-03-01"));
        // The first choice goes by the lent flag: volumes 1 to 3 are listed, while volume 4, with
        // its leftover due date, is not.
        ASSERT_EQ(f.ListView1->rowCount(), 3);
        EXPECT_EQ(f.lblantal->text(), QStringLiteral("3 utlånade artiklar"));
        // A volume takes one row with its titles joined. From 2024-02-20 to 2024-03-01 is 10 days,
        // as February has 29 days in 2024, and from 2024-02-27 it is 3. The spaces after "dagar"
        // belong to the cell's text.
        const QStringList rad0{f.cell(0, 0), f.cell(0, 1), f.cell(0, 2), f.cell(0, 3), f.cell(0, 4), f.cell(0, 5)};
        EXPECT_EQ(rad0, (QStringList{"0001", "Ett... Två... ", "Eva", "2024-02-20 (10 dagar)", "2024-02-27",
                                     "3 dagar   "}));
        EXPECT_EQ(f.cell(1, 5), QStringLiteral("0 dagar   "));
        // Days overdue are counted from the due date to today, so a loan due tomorrow gives -1.
        EXPECT_EQ(f.cell(2, 5), QStringLiteral("-1 dagar   "));

        // Sorting: "Nr" was the column clicked last, so it flips to descending;
        // another column keeps that order, a second click on it flips it.
        f.ListView1_ColumnClick(0);
        EXPECT_EQ(f.cell(0, 0), QStringLiteral("0003"));
        f.ListView1_ColumnClick(2);
        EXPECT_EQ(f.cell(0, 2), QStringLiteral("Eva"));
        f.ListView1_ColumnClick(2);
        EXPECT_EQ(f.cell(0, 2), QStringLiteral("Ada"));

        // Loans made before a date, not on it.
        f.txtdatum->setText(QStringLiteral("2024-02-23"));
        f.välj(1);
        ASSERT_EQ(f.ListView1->rowCount(), 1);
        EXPECT_EQ(f.cell(0, 0), QStringLiteral("0001"));
        f.txtdatum->setText(QStringLiteral("2024-02-24"));
        // Runs the search again with the date now in the field, without changing the choice.
        f.cmdresultat_Click();
        EXPECT_EQ(f.ListView1->rowCount(), 2);

        // Due today or earlier, lent or not.
        f.välj(2);
        QStringList nr;
        for (int r = 0; r < f.ListView1->rowCount(); ++r)
            nr << f.cell(r, 0);
        // The row order depends on the column clicks above, so the numbers are sorted before they
        // are compared.
        nr.sort();
        EXPECT_EQ(nr, (QStringList{"0001", "0002", "0004"}));
        EXPECT_EQ(f.lblantal->text(), QStringLiteral("3 utlånade artiklar"));
    });
    app().kommandon().kör(kommando::visa_utlånade_volymer);
    EXPECT_EQ(svar().modala, QStringList{QStringLiteral("frmutlånad_försenad")});
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
}

// The reminder command opens the same dialog with the third choice already made and its search
// done. From there a double click opens the lend dialog inside the first one.
TEST_F(Utlaningstest, PåminnelsenOchDubbelklickPåEnRad)
{
    skriv(1, lånad({"Ett"}, "Eva", "2024-02-20", "2024-02-27"));
    // Due after today, so the reminder must leave it out.
    skriv(2, lånad({"Sen"}, "Bo", "2024-02-23", "2024-03-10"));
    // The quote is never closed, so the volume cannot be read.
    skriv_fil(QStringLiteral("Filmer/Standard/0003.flm"), QByteArray("\"Kinovalvet600\"\r\n\"trasig"));
    ladda();
    // Counted after loading, since that also meets the broken file and may show messages of its
    // own.
    const int visade_före = int(svar().visade.size());
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmutlanad_forsenad&>(d);
        EXPECT_TRUE(f.opt[2]->isChecked());
        ASSERT_EQ(f.ListView1->rowCount(), 1);
        // The file that could not be read is named once the search is done.
        ASSERT_EQ(int(svar().visade.size()), visade_före + 1);
        EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("0003.flm: [")));
        EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Plats: Utlånad försenad, resultat")));
        // The lend dialog opens on the row's volume; the list stays as it was.
        f.ListView1->setCurrentCell(0, 0);
        // Queued from inside the running handler, and before the double click, because the lend
        // dialog opens while the list dialog is still up.
        svar().hantera([&](QDialog& l) {
            auto& u = static_cast<frmutlanad&>(l);
            EXPECT_EQ(u.lblsavepath->text(), mapp + QStringLiteral("0001.flm"));
            EXPECT_EQ(u.txtutlånad_till->text(), QStringLiteral("Eva"));
            u.chkutlånad->setChecked(false);
            u.Command1_Click();
        });
        f.ListView1_DblClick();
        EXPECT_EQ(f.ListView1->rowCount(), 1);
        // An empty list gives no dialog on a double click.
        f.ListView1->setRowCount(0);
        f.ListView1_DblClick();
    });
    app().kommandon().kör(kommando::visa_försenade_lån);
    EXPECT_EQ(svar().modala, (QStringList{"frmutlånad_försenad", "frmutlånad"}));
    volympost v;
    Module3::läs_volymfil(v, mapp + QStringLiteral("0001.flm"));
    // The loan ended in the inner dialog has reached the file, although the row in the list still
    // stood.
    EXPECT_EQ(v.utlånad, 0);
}
