// The Special window driven through its controls, over a loaded main list,
// with message boxes answered from a script.
#include "core/installningar.h"
#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "maintenance/ui/frmspecial1.h"
#include "maintenance/ui/koppla.h"
#include "persons/personpost.h"
#include "persons/ui/specialsidor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>


namespace {

// Starts from an empty record each time and fills it from the file, so the checks see what a tool
// saved and not what the window holds.
volympost läs(const QString& sökväg)
{
    volympost v;
    Module3::läs_volymfil(v, sökväg);
    return v;
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a missing file never
// compares equal to an empty one or to a real volume.
QByteArray filbytes(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
}

// Saves what the window shows, for a look at it.
void visa_bild(QWidget& w, const char* namn)
{
    w.grab().save(QStringLiteral("/tmp/h31_special_%1.png").arg(QString::fromUtf8(namn)));
}

} // namespace

// Adds the connected maintenance commands and a fixed list mode to the shared environment, plus
// short ways to the main list's data and to a window opened by command.
class Specialfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        // The base goes first, since the settings and commands used on the next lines belong to
        // the environment it prepares.
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
        maintenance::koppla();
    }
    // A reference to the program's own object, so what a test sets here is what a window created
    // afterwards reads.
    Filmlistdata& data() { return app().del<Filmlistdata>(); }
    // For tools that take their order from the main list. Call it after the volumes are written,
    // so the list has them to load.
    void visa_listan()
    {
        filmlistvy().välj_listläge(2);
    }
    // Opens the window through a command and hands it to `f` while it is shown.
    template <class F> void öppna(const Kommando<void()>& k, F f)
    {
        // The command is handed over as a function because it is the command that creates the
        // window. `f` then works on that window while it is up.
        i_fönstret<frmspecial1>([&] { app().kommandon().kör(k); }, f);
    }
};

// The two commands open the same window on different pages: the general one on row 0, the name
// collecting one directly on its own page.
TEST_F(Specialfonster, OpensFromItsCommandsOnTheirPages)
{
    // After the connection made in SetUp neither command may still be waiting for something to
    // carry it out.
    for (const QString& namn : {"visa_specialfönster", "visa_namninsamling"})
        EXPECT_FALSE(app().kommandon().väntande().contains(namn)) << namn.toStdString();
    öppna(kommando::visa_specialfönster, [](frmspecial1& f) {
        EXPECT_EQ(f.windowTitle(), "Special");
        EXPECT_EQ(f.combofunktion->count(), frmspecial1::k_sidor);
        EXPECT_EQ(f.combofunktion->currentRow(), 0);
        EXPECT_EQ(f.combofilmlista->currentText(), "Standard");
        EXPECT_TRUE(f.cmdlänkfix->isVisibleTo(&f));
        visa_bild(f, "sida0");
    });
    öppna(kommando::visa_namninsamling, [](frmspecial1& f) {
        EXPECT_EQ(f.combofunktion->currentRow(), frmspecial1::Namnimport);
        EXPECT_EQ(f.Frame->currentWidget(), f.namninsamling);
        // Choosing a row must also swap the page in the frame, even in a window that was opened on
        // another page.
        f.combofunktion->setCurrentRow(frmspecial1::Meritlistor);
        EXPECT_EQ(f.Frame->currentWidget(), f.meritsynk);
        visa_bild(f, "sida3");
    });
}

// Goes through each page twice, with the main list's selection off and on. When it is off no page
// may offer it.
TEST_F(Specialfonster, TheSelectionIsOfferedOnlyOnItsPagesWhileTheMainSelectionIsOn)
{
    for (int på : {0, 1}) {
        // Set before the window is created, so each window starts from the state being tested.
        data().chkurval = på;
        frmspecial1 f;
        for (int sida = 0; sida < frmspecial1::k_sidor; ++sida) {
            f.combofunktion->setCurrentRow(sida);
            // With the selection on, page 5 offers the box and page 4 does not. Where it is not
            // offered the text says so too, so the label and the enabled state must change
            // together.
            const bool erbjuds = på && (sida == 1 || sida == 5 || sida == 9);
            EXPECT_EQ(f.chkurval->isEnabled(), erbjuds) << sida;
            EXPECT_EQ(f.chkurval->text(), erbjuds ? "Kör i Urval-listan" : "Kör i Urval-listan (ej tillgängligt)");
        }
    }
}

TEST_F(Specialfonster, SearchAndReplaceOverTheSelectionThroughTheControls)
{
    // The same two films go into both volumes, with the studio in different case. That gives four
    // possible values to change, of which the selection should let through one.
    volympost v = testvolym({"A", "B"});
    v.film[0].studio = QStringLiteral("MGM");
    v.film[1].studio = QStringLiteral("mgm");
    skriv_volym(1, v);
    skriv_volym(2, v);
    // A selection key is the volume number in four digits followed by a part of 20 characters,
    // here "01" filled with zeros on the right. It points at volume 1 and `film[1]`, so the
    // replace may change only that film.
    data().fillista_urval = {QStringLiteral("0001") + QStringLiteral("01").leftJustified(20, u'0')};
    data().chkurval = 1;
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::SokErsatt);
    f.chkurval->click();
    // The selection belongs to the main list, so no other film list can be picked while the box is
    // ticked.
    EXPECT_FALSE(f.combofilmlista->isEnabled());
    // The index is set first and the handler called by hand after it, so the handler prepares the
    // value boxes for the new field. Index 26 is Studio, as the question below confirms.
    f.combovärde1->setCurrentIndex(26);
    f.combovärde1_Click();
    f.combovärde2->setEditText(QStringLiteral("mgm"));
    f.combovärde3->setText(QStringLiteral("Metro"));
    svar().svara(ui::Svar::Ja);
    f.cmdändrafleravärden->click();
    EXPECT_EQ(svar().visade.at(0).text, "Vill du ändra alla Studio från mgm till Metro?");
    EXPECT_EQ(svar().sista_text(), "Antal ändrade värden: 1\nDu måste uppdatera filmlistan för att se ändringarna.");
    // The first film is outside the selection and keeps its value. Volume 2 holds the same "mgm"
    // but is not selected either, so the count of changed values is 1.
    EXPECT_EQ(läs(mapp + "0001.flm").film[0].studio, "MGM");
    EXPECT_EQ(läs(mapp + "0001.flm").film[1].studio, "Metro");
    EXPECT_EQ(läs(mapp + "0002.flm").film[1].studio, "mgm");
    // After the run the window must be usable again, with the close button unlocked and the
    // progress bar hidden.
    EXPECT_TRUE(f.Command2->isEnabled());
    EXPECT_FALSE(f.ProgressBar1->isVisibleTo(&f));
    visa_bild(f, "sida5");

    // The same value twice is refused before anything runs.
    f.combovärde3->setText(QStringLiteral("mgm"));
    // The old value box still holds "mgm" from the first run. No answer is queued, since a refusal
    // asks nothing.
    f.cmdändrafleravärden->click();
    EXPECT_EQ(svar().sista_text(), "Du kan inte ändra värdet från ''mgm'' till ''mgm'' då det är samma värde!");
}

TEST_F(Specialfonster, SearchAndReplaceRefusesARatingTheFieldCannotHoldBeforeAsking)
{
    volympost v = testvolym({"A"});
    v.film[0].betyg = 3;
    skriv_volym(1, v);
    // The whole file is kept as bytes, so the comparison after each attempt also catches a rewrite
    // that leaves the rating alone.
    const QByteArray före = filbytes(mapp + "0001.flm");
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::SokErsatt);
    f.combovärde1->setCurrentIndex(41);
    f.combovärde1_Click();
    f.combovärde2->setEditText(QStringLiteral("3"));
    // Out of range, or no number at all: neither is stored (as 0 or otherwise).
    for (const char* typat : {"10000", "abc", "-"}) {
        SCOPED_TRACE(typat);
        f.combovärde3->clear();
        // Typed key by key, so a filter on the box would have its say. The assertion after it
        // makes sure the text got in whole and that the refusal comes from the button.
        QTest::keyClicks(f.combovärde3, QString::fromUtf8(typat));
        ASSERT_EQ(f.combovärde3->text(), QString::fromUtf8(typat));
        // The record grows over the three attempts, so each one is measured against its own
        // starting size.
        const qsizetype visade = svar().visade.size();
        f.cmdändrafleravärden->click();
        ASSERT_EQ(svar().visade.size(), visade + 1);  // no question: the refusal comes first
        EXPECT_EQ(svar().sista_text(), "Betyg kan bara vara 0 till 5, så värdet ''" + QString::fromUtf8(typat)
                                           + "'' kan inte sparas där. Ingenting har ändrats.");
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
        EXPECT_EQ(filbytes(mapp + "0001.flm"), före);
        EXPECT_TRUE(f.Command2->isEnabled());
    }
}

// The old value is the one typed, never one of the proposals it begins: "1"
// changes the tape length 1 and leaves 120 alone.
TEST_F(Specialfonster, SearchAndReplaceTakesTheOldValueAsTyped)
{
    // One record written twice with different tape lengths: volume 1 gets "1" and volume 2 gets
    // "120", which begins with the same character.
    volympost v = testvolym({"A"});
    v.bandtid = QStringLiteral("1");
    skriv_volym(1, v);
    v.bandtid = QStringLiteral("120");
    skriv_volym(2, v);
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::SokErsatt);
    f.combovärde1->setCurrentIndex(2);  // the tape length
    f.combovärde1_Click();
    ASSERT_GT(f.combovärde2->count(), 0);
    // The trap needs "120" among the proposals. Without it there would be nothing for a typed "1"
    // to be completed to.
    ASSERT_EQ(f.combovärde2->itemText(0), "120");
    f.show();
    f.activateWindow();
    // Keys reach the edit field as a user's would only if the window is active and the field has
    // focus, so both are made sure of before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.combovärde2->lineEdit()->setFocus();
    ASSERT_TRUE(f.combovärde2->lineEdit()->hasFocus());
    QTest::keyClicks(f.combovärde2->lineEdit(), QStringLiteral("1"));
    EXPECT_EQ(f.combovärde2->currentText(), "1");
    f.combovärde3->setText(QStringLiteral("90"));
    svar().svara(ui::Svar::Ja);
    f.cmdändrafleravärden->click();
    // The question shows which old value the tool really took. Had the box completed the text, it
    // would say 120 here.
    EXPECT_EQ(svar().visade.at(0).text, "Vill du ändra alla Bandlängd från 1 till 90?");
    EXPECT_EQ(läs(mapp + "0001.flm").bandtid, "90");
    EXPECT_EQ(läs(mapp + "0002.flm").bandtid, "120");
}

TEST_F(Specialfonster, OrganiseFollowsTheMainListAndGapFreesANumber)
{
    skriv_titlar(3, {"Casablanca"});
    skriv_titlar(7, {"Alien"});
    skriv_titlar(9, {"Brazil"});
    // The content of volume 7 is followed by its bytes through both renames: it becomes number 2
    // when the list is organised and number 3 when 2 is freed.
    const QByteArray alien = filbytes(mapp + "0007.flm");
    visa_listan();
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::Organisera);
    QStringList visade;
    for (int r = 0; r < filmlistvy().modell->radantal(); ++r)
        visade << filmlistvy().modell->rad(r).kolumntext(0);
    // The numbering follows the order of the main list's rows, so that order is settled first. The
    // expected result below is read from it.
    ASSERT_EQ(visade, QStringList({"0003", "0007", "0009"}));
    // Each control opens the next: this box enables `chkstarta1`, which in turn enables the start
    // number.
    f.chkhindralucka->click();
    EXPECT_TRUE(f.chkstarta1->isEnabled());
    f.chkstarta1->click();
    EXPECT_TRUE(f.txtstartnr->isEnabled());
    f.txtstartnr->setText(QStringLiteral("1"));
    // The first button only lists what would happen, and the second does the renaming. Starting
    // from 1, the numbers 3, 7 and 9 become 1, 2 and 3.
    f.cmdändrakassettnr[0]->click();
    QStringList resultat;
    for (int i = 0; i < f.liständrakassettnr->count(); ++i)
        resultat << f.liständrakassettnr->item(i)->text();
    EXPECT_EQ(resultat, QStringList({"0003 --> 0001", "0007 --> 0002", "0009 --> 0003"}));
    EXPECT_TRUE(QFile::exists(mapp + "0009.flm"));  // the test run touches nothing
    visa_bild(f, "sida7");
    f.cmdändrakassettnr[1]->click();
    EXPECT_EQ(svar().sista_text(), "Klar. Du måste uppdatera innehållet i filmlistan för att se de nya volymnumren!");
    EXPECT_EQ(filbytes(mapp + "0002.flm"), alien);
    // Number 9 has moved down to 3 and nothing takes its place, so the old file must be gone and
    // not left as a copy.
    EXPECT_FALSE(QFile::exists(mapp + "0009.flm"));

    f.combofunktion->setCurrentRow(frmspecial1::Lucka);
    // Leading zeros are accepted, and the box afterwards shows the plain number, "2".
    f.txtskapalucka->setText(QStringLiteral("0002"));
    f.cmdskapa_nummerlucka->click();
    EXPECT_EQ(f.txtskapalucka->text(), "2");
    EXPECT_EQ(svar().sista_text(),
              "Klar. Nummer 2 är nu ledigt. Du måste uppdatera innehållet i filmlistan för att se de nya volymnumren!");
    // Freeing 2 pushes the volume there up one step, so its content is now in 0003.flm and
    // 0002.flm no longer exists.
    EXPECT_EQ(filbytes(mapp + "0003.flm"), alien);
    EXPECT_FALSE(QFile::exists(mapp + "0002.flm"));
    // No temporary file may remain in the folder once the renaming is done.
    EXPECT_EQ(QDir(mapp).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
    // Pressed again with the number already free, the tool says so and moves nothing further.
    f.cmdskapa_nummerlucka->click();
    EXPECT_EQ(svar().sista_text(), "2 är redan ett ledigt nummer i listan!");
    visa_bild(f, "sida10");
}

// The number boxes of the gap and the start number take only a volume number:
// whatever else is typed is refused with the range message, shown as typed,
// and no file is renamed.
TEST_F(Specialfonster, NumberBoxesRefuseWhatIsNoVolumeNumber)
{
    // The numbers 1 to 3 have no gaps, so a wrongly accepted number would show as a changed set of
    // file names at the end.
    for (int n : {1, 2, 3})
        skriv_titlar(n, {QStringLiteral("Film")});
    visa_listan();
    const QByteArray två = filbytes(mapp + "0002.flm");
    frmspecial1 f;
    // Ticked in this order, as the first box enables the second and the second enables the start
    // number.
    f.chkhindralucka->click();
    f.chkstarta1->click();
    const struct {
        const char* typat;
        const char* visas;  // what the box shows: letters never stand in it
    } fall[] = {{"0", "0"}, {"0000", "0000"}, {"10000", "10000"}, {"99999", "99999"}, {"abc", ""}};
    // Each text is tried in both boxes. The record is cleared every time, so the single message
    // belongs to the attempt just made.
    for (const auto& c : fall) {
        for (QLineEdit* ruta : {f.txtskapalucka, f.txtstartnr}) {
            SCOPED_TRACE(testing::Message() << c.typat << " in " << ruta->objectName().toStdString());
            svar().visade.clear();
            ruta->setText(QString::fromUtf8(c.typat));
            EXPECT_EQ(ruta->text(), QString::fromUtf8(c.visas));
            if (ruta == f.txtskapalucka) {
                f.combofunktion->setCurrentRow(frmspecial1::Lucka);
                f.cmdskapa_nummerlucka->click();
            } else {
                f.combofunktion->setCurrentRow(frmspecial1::Organisera);
                // The button that renames for real, not the test run, so the refusal has to come
                // before any file is touched. The result list must stay empty too.
                f.cmdändrakassettnr[1]->click();
                EXPECT_EQ(f.liständrakassettnr->count(), 0);
            }
            ASSERT_EQ(svar().visade.size(), 1);
            EXPECT_EQ(svar().sista_text(), "''" + QString::fromUtf8(c.visas)
                                               + "'' är inte ett giltigt volymnummer!\nVälj ett nummer mellan 1 - 9999");
            EXPECT_EQ(ruta->text(), QString::fromUtf8(c.visas));
        }
    }
    // The full listing catches a renamed volume as well as a leftover file of any other kind.
    EXPECT_EQ(QDir(mapp).entryList({QStringLiteral("*")}, QDir::Files),
              QStringList({"0001.flm", "0002.flm", "0003.flm"}));
    EXPECT_EQ(filbytes(mapp + "0002.flm"), två);

    // A number the box holds in another form is taken as that number.
    f.combofunktion->setCurrentRow(frmspecial1::Lucka);
    // Read as 4, which is free since the volumes end at 3. The answer is therefore that nothing
    // needs doing, not that the number is invalid.
    f.txtskapalucka->setText(QStringLiteral("0004"));
    f.cmdskapa_nummerlucka->click();
    EXPECT_EQ(svar().sista_text(), "4 är redan ett ledigt nummer i listan!");
    f.combofunktion->setCurrentRow(frmspecial1::Organisera);
    // 9998 is itself a valid number, but three volumes from there would get 9998, 9999 and 10000.
    // The last is above the highest allowed, so the test run refuses already.
    f.txtstartnr->setText(QStringLiteral("9998"));
    f.cmdändrakassettnr[0]->click();
    EXPECT_EQ(svar().sista_text(), "Högsta volymnumret är över 9.999 (vilket är max), du måste därför välja ett lägre "
                                   "startnummer för volymnumreringen!");
    EXPECT_EQ(f.txtstartnr->text(), "9998");
}

// Two short checks in one window: the lock that tools hold while they run, and the rule for which
// text fields may be swapped.
TEST_F(Specialfonster, LockedWhileAToolRunsAndTheSwapPairsTheLargeFields)
{
    frmspecial1 f;
    f.lås_knappar();
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_FALSE(f.cmdlänkfix->isEnabled());
    EXPECT_FALSE(f.combofunktion->isEnabled());
    // A request to close while the window is locked must not release the lock.
    f.reject();
    EXPECT_TRUE(f.låst());
    f.låsupp_knappar();
    EXPECT_TRUE(f.Command2->isEnabled());

    f.combofunktion->setCurrentRow(frmspecial1::Vaxla);
    f.list_växlatextfält1->setCurrentRow(13);
    // The handler is called by hand after the row is set. Choosing the large field in the first
    // list makes the second list follow to row 13, where the other large field stands.
    f.list_växlatextfält_Click(false);
    EXPECT_EQ(f.list_växlatextfält2->currentRow(), 13);
    EXPECT_EQ(f.list_växlatextfält1->item(13)->text(), "Handling");
    EXPECT_EQ(f.list_växlatextfält2->item(13)->text(), "Anteckningar");
    skriv_titlar(1, {"A"});
    // Breaks the pair: row 13 on the left is a large field, row 3 on the right a small one. The
    // swap is refused without a question.
    f.list_växlatextfält2->setCurrentRow(3);
    f.cmdväxlatextfält->click();
    EXPECT_EQ(svar().sista_text(),
              "De stora textfälten kan bara flyttas mellan varandra, dvs mellan Handling och Anteckningar");
    // Now both sides are small fields, Studio and Textspråk, so the tool gets as far as asking.
    // Nej ends it there.
    f.list_växlatextfält1->setCurrentRow(0);
    svar().svara(ui::Svar::Nej);
    f.cmdväxlatextfält->click();
    EXPECT_EQ(svar().sista_text(), "Vill du växla informationen i textfälten Studio och Textspråk?");
    visa_bild(f, "sida9");
}

// The year fix and the free-time recompute over a list where 300 volumes
// cannot be read: the closing message never says the run went fine, names
// the first volumes and counts the rest, and holds them all in its details.
TEST_F(Specialfonster, AFixOverVolumesThatFailNeverSaysItWentFine)
{
    // Holds work for both tools: a purchase date with a two digit year, and a free time of 0 where
    // 180 minutes of tape less a 90 minute film leaves 90.
    volympost v = testvolym({"A"});
    v.film[0].köpdatum = QStringLiteral("99-05-03");
    v.bandtid = QStringLiteral("180");
    v.film[0].filmtid = QStringLiteral("90");
    v.ledigtid = QStringLiteral("0");
    skriv_volym(1, v);
    skriv_volym(2, v);
    for (int nr = 3; nr <= 302; ++nr) {
        // Cut short after its marker.
        QFile fil(mapp + volymfilnamn(nr));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        // The first line is there but nothing follows, so the reading starts and then runs out of
        // data. That gives the error 62 looked for below.
        fil.write("\"Kinovalvet600\"\r\n");
    }
    frmspecial1 f;
    struct {
        QPushButton* knapp;
        const char* början;
    } körningar[] = {
        {f.Command1, "Proceduren är klar, men alla volymer kunde inte ändras!\n2 st datum ändrade.\n\n"
                     "Du måste uppdatera din filmlista för att se de nya datumen.\n\n"
                     "Dessa volymer kunde inte ändras:\n"},
        {f.cmdledigtid, "Proceduren är klar, men alla volymer kunde inte ändras!\n2 st volymer ändrade.\n\n"
                        "Du måste uppdatera din filmlista för att se de nya tiderna.\n\n"
                        "Dessa volymer kunde inte ändras:\n"},
    };
    // Both tools must report 2 changed volumes and the same 300 failures, since neither can repair
    // or remove the broken files.
    for (const auto& k : körningar) {
        SCOPED_TRACE(k.början);
        k.knapp->click();
        // A reference into the record, used only until the next click adds a message.
        const ui::Meddelande& m = svar().visade.back();
        EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(k.början))) << m.text.left(300).toStdString();
        EXPECT_FALSE(m.text.contains(QStringLiteral("gick fint")));
        const QStringList rader = m.text.split(u'\n');
        // The message names 15 volumes and counts the others: 300 less 15 is 285.
        EXPECT_EQ(rader.last(), QStringLiteral("… och 285 till (300 i allt)."));
        // Counted from the end, the closing line is preceded by the 15 named volumes, so the first
        // of them is 16 lines from the end. It is volume 3, the lowest that fails.
        EXPECT_TRUE(rader.at(rader.size() - 16).startsWith(QStringLiteral("0003.flm: [62] - ")));
        EXPECT_EQ(m.ikon, ui::Ikon::Utrop);
        const QStringList detaljer = m.detaljer.split(u'\n');
        // One heading and 300 volumes, none left out. The last line is therefore volume 302.
        ASSERT_EQ(detaljer.size(), 301);
        EXPECT_EQ(detaljer.first(), QStringLiteral("Dessa volymer kunde inte ändras:"));
        EXPECT_TRUE(detaljer.last().startsWith(QStringLiteral("0302.flm: [62] - ")));
        EXPECT_TRUE(f.Command2->isEnabled());
    }
    EXPECT_EQ(läs(mapp + "0001.flm").film[0].köpdatum, "1999-05-03");
    EXPECT_EQ(läs(mapp + "0002.flm").ledigtid, "90");

    // A run that handled every volume says so, as always.
    for (int nr = 3; nr <= 302; ++nr)
        QFile::remove(mapp + volymfilnamn(nr));
    // The broken files are gone and both dates already have four digit years, so there is nothing
    // to change and nothing to complain about.
    f.Command1->click();
    EXPECT_EQ(svar().sista_text(),
              "Proceduren gick fint!\n0 st datum ändrade.\n\nDu måste uppdatera din filmlista för att se de nya datumen.");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Information);
}

// The same over a film list whose folder cannot be written: every volume that
// would change is named as not written, and the run does not say it went fine.
TEST_F(Specialfonster, AFixOverAReadOnlyListNamesTheVolumesNotWritten)
{
    // All that follows depends on a folder without write permission really stopping the program,
    // which it does not do for every user, root for one.
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    volympost v = testvolym({"A"});
    // A viewing date this time: the year fix covers it as well, so each of the 40 volumes has
    // something to write.
    v.film[0].seddatum = QStringLiteral("01-02-03");
    for (int nr = 1; nr <= 40; ++nr)
        skriv_volym(nr, v);
    frmspecial1 f;
    // Reading and entering the folder are still allowed, so the volumes load as usual and the
    // trouble comes only when they are to be saved.
    QFile::setPermissions(mapp, QFile::ReadOwner | QFile::ExeOwner);
    f.Command1->click();
    // Given back straight after the click and before the checks, so the folder can be cleaned up
    // even if one of them fails.
    QFile::setPermissions(mapp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const ui::Meddelande& m = svar().visade.back();
    EXPECT_TRUE(m.text.startsWith("Proceduren är klar, men alla volymer kunde inte ändras!\n0 st datum ändrade.\n\n"
                                  "Dessa volymer kunde inte ändras:\n"))
        << m.text.left(300).toStdString();
    // Again 15 are named, which leaves 25 of the 40. The details hold the heading and all 40, so
    // 41 lines.
    EXPECT_TRUE(m.text.endsWith("\n… och 25 till (40 i allt)."));
    EXPECT_EQ(m.detaljer.split(u'\n').size(), 41);
    // The old date must still be in the file, as the count of 0 changed dates says.
    EXPECT_EQ(läs(mapp + "0040.flm").film[0].seddatum, "01-02-03");
}

// "Synkronisera meritlistor" over a person list whose folder takes no file:
// the run stops at the first person it would write and says so in its one
// closing message, never a box per person.
TEST_F(Specialfonster, AMeritSyncOverAReadOnlyPersonListSaysItOnceAtTheEnd)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    volympost v = testvolym({"Alien"});
    // Three people in one film, each with a person file of their own, so a run that did not stop
    // would have three saves to fail at.
    v.film[0].skådespelare = QStringLiteral("Anna Berg, Bo Ek, Cia Lund");
    skriv_volym(1, v);
    const QString pers = sökväg("Pers/Standard/");
    QDir().mkpath(pers);
    for (const char* namn : {"Anna Berg", "Bo Ek", "Cia Lund"}) {
        personpost p;
        p.namn = QString::fromUtf8(namn);
        ASSERT_TRUE(Module4::spara_personfil(p, pers + persons::personfilnamn(p.namn)));
    }
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::Meritlistor);
    // Locked only after the person files have been saved, since the setup itself needs to write
    // there.
    QFile::setPermissions(pers, QFile::ReadOwner | QFile::ExeOwner);
    f.meritsynk->cmdperson_merit->click();
    QFile::setPermissions(pers, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(svar().visade.size(), 1) << svar().texter_visade().join("\n---\n").toStdString();
    const ui::Meddelande& m = svar().visade[0];
    // Only Anna Berg is named although the other two have the same new merit, which shows that the
    // run stopped at the first failed save. The count of new merits stays at 0.
    EXPECT_EQ(m.text, "Alla meritlistor i personlistan ''Standard'' kunde inte uppdateras.\nAntal nya meriter: 0\n\n"
                      "Personlistan ''Standard'' kan inte ta emot några filer ([75] - Åtkomst nekad), så inga fler "
                      "personer sparades där.\n\nDessa personer kunde inte sparas:\n"
                      "Anna Berg: [75] - Fel vid åtkomst till sökväg/fil");
    EXPECT_EQ(m.ikon, ui::Ikon::Utrop);
}

// A cancelled merit sync says it was cancelled and what was written: with the
// clearing mode nothing is written before every volume has been read.
TEST_F(Specialfonster, ACancelledMeritSyncSaysSo)
{
    volympost v = testvolym({"Alien"});
    v.film[0].skådespelare = QStringLiteral("Anna Berg");
    for (int nr = 1; nr <= 3; ++nr)
        skriv_volym(nr, v);
    personpost p;
    p.namn = QStringLiteral("Anna Berg");
    // An old merit list for the clearing mode to remove. If the cancelled run had cleared it, the
    // file's bytes would differ at the end.
    p.meritlista = QStringLiteral("Gammal");
    QDir().mkpath(sökväg("Pers/Standard"));
    ASSERT_TRUE(Module4::spara_personfil(p, sökväg("Pers/Standard/anna berg.skd")));
    const QByteArray anna = filbytes(sökväg("Pers/Standard/anna berg.skd"));
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::Meritlistor);
    f.meritsynk->chkpers_meritradera->setChecked(true);
    // Avbryt (Esc) as soon as the run lets events in.
    QTimer::singleShot(0, &f, [] { app().avbryt_begärt = true; });
    // click() does not return until the run is over, so the timer above can fire only when the run
    // itself handles events. The cancel thus arrives in the middle of the run and not before it.
    f.meritsynk->cmdperson_merit->click();
    EXPECT_EQ(svar().sista_text(), "Synkroniseringen av meritlistorna i personlistan ''Standard'' avbröts.\n"
                                   "Antal nya meriter innan dess: 0\nPersonfiler som hann sparas: 0\n"
                                   "(Ingen meritlista ändras förrän alla volymer har lästs.)");
    // The file is the same byte for byte, so the old merit list was neither cleared nor saved
    // again.
    EXPECT_EQ(filbytes(sökväg("Pers/Standard/anna berg.skd")), anna);
}
