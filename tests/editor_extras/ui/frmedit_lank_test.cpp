/*
 * Drives the film-link window of the volume editor through its own buttons and compares three
 * places: the lists in the window, the editor's record in memory and the volume files on disk.
 * Apart from a lookup of the help page, a test opens volume 1, goes to a film page and lets the
 * link button open the window. That window is modal, so its work is handed over as a handler
 * before the click, and answers to questions are queued before the click that asks them. Links
 * back into other volumes reach their files at once, while the film's own list waits in the record
 * for the editor's save.
 */
#include "editor_extras/ui/frmedit_lank.h"
#include "editor_extras/ui/frmedit_tabort.h"
#include "platform/hjalpvisare.h"
#include "redigerarfixtur.h"
#include "core/volympost.h"
#include "core/volymvandring.h"
#include "core/ui/forloppsruta.h"

#include <QListWidget>
#include <QScopeGuard>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Fixture with three small volumes and helpers that read lists and files as plain text lists. A
// test that writes further volumes, or replaces these, calls ladda() again before it opens the
// editor.
class Filmlänkfönster : public Redigerartest {
protected:
    // The base set-up runs first because the volumes are written into the folder it provides;
    // ladda() comes last so that it meets the finished files.
    void SetUp() override
    {
        Redigerartest::SetUp();
        editor_extras::koppla();
        skriv(1, tom_volym({"Ett", "Två"}));
        skriv(2, tom_volym({"Tre"}));
        // The title with "|" is there on purpose: a stored link list ends each link with that
        // character, so such a title cannot be part of one.
        skriv(3, tom_volym({"Fyra", "Med | streck"}));
        ladda();
    }
    // Reads the volume from its file, past the editor's record, so a test can tell what has been
    // saved from what is only held in memory.
    volympost läs(int nr)
    {
        volympost v;
        Module1::töm_volympost(v);
        Module3::läs_volymfil(v, mapp + volymfilnamn(nr));
        return v;
    }
    // Returns the rows in list order, so one comparison checks content, order and number of rows,
    // empty rows included.
    static QStringList rader(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    static QStringList poster(const QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // Makes the selection exactly the rows whose text is in `texter`: the old selection is dropped
    // first, and a text without a row selects nothing. Several texts work only while the list
    // allows more than one selected row.
    static void välj_rader(QListWidget* l, const QStringList& texter)
    {
        l->clearSelection();
        for (int i = 0; i < l->count(); ++i)
            if (texter.contains(l->item(i)->text()))
                l->item(i)->setSelected(true);
    }
    // Opens the picker from the editor's button with `medan` inside it.
    void i_väljaren(frmedit& e, std::function<void(frmedit_lank&)> medan)
    {
        // The handler must be in place before the click, since the click returns only when the
        // modal window has closed. The cast is unchecked, so the dialog that meets the handler has
        // to be the link window.
        svar().hantera([medan](QDialog& d) { medan(static_cast<frmedit_lank&>(d)); });
        e.film().cmdfilmlänkedit->click();
    }
};

} // namespace

// Film 2 of volume 1 is linked to one film in volume 2 and one in volume 3, with links back
// (optlänk[1]). The listing and the writing both visit other volumes, and the editor's record must
// still be volume 1 afterwards.
TEST_F(Filmlänkfönster, LänkarTillbakaSkrivsMedanRedigerarensPostStårKvar)
{
    öppna(1, [&](frmedit& e) {
        e.välj_sida(2);
        const volympost före = app().aktuell_volympost;
        // Set inside the handler and asserted after it: if the window did not open, its checks
        // would be skipped without a failure.
        bool kördes = false;
        i_väljaren(e, [&](frmedit_lank& p) {
            kördes = true;
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Länk"));
            // A row is the volume number in four digits, the film number counted from 1, and the
            // title.
            EXPECT_EQ(rader(p.List1), (QStringList{"0001 - 1 - Ett", "0001 - 2 - Två", "0002 - 1 - Tre",
                                                   "0003 - 1 - Fyra", "0003 - 2 - Med | streck"}));
            EXPECT_EQ(rader(p.File1), (QStringList{"0001.flm", "0002.flm", "0003.flm"}));
            // A film without links hands over its one empty item.
            EXPECT_EQ(rader(p.List2), QStringList{QString()});
            EXPECT_TRUE(p.optlänk[0]->isChecked());
            // Listing every volume left the editor's record alone.
            EXPECT_TRUE(app().aktuell_volympost == före);

            // The text "Fyr" finds "0003 - 1 - Fyra", so the search does not start at the
            // beginning of the row, where the volume number stands.
            p.Text1->setText(QStringLiteral("Fyr"));
            EXPECT_EQ(p.List1->currentItem()->text(), QStringLiteral("0003 - 1 - Fyra"));
            p.Text1->setText(QStringLiteral("fyr"));  // letter case counts: the mark stays
            EXPECT_EQ(p.List1->currentItem()->text(), QStringLiteral("0003 - 1 - Fyra"));

            // Three rows are chosen and two are added: the title with "|" is refused with a
            // message, and the others go in all the same.
            välj_rader(p.List1, {"0002 - 1 - Tre", "0003 - 1 - Fyra", "0003 - 2 - Med | streck"});
            p.Command3->click();
            EXPECT_EQ(svar().sista_text(),
                      QStringLiteral("Filmens titel får inte innehålla |-tecken om länkarna ska fungera!"));
            EXPECT_EQ(rader(p.List2), (QStringList{QString(), "0002 - 1 - Tre", "0003 - 1 - Fyra"}));
            // One row goes in with Command3 and out again with Command4, which must leave the
            // earlier rows and their order as they were.
            välj_rader(p.List1, {"0001 - 1 - Ett"});
            p.Command3->click();
            välj_rader(p.List2, {"0001 - 1 - Ett"});
            p.Command4->click();
            EXPECT_EQ(rader(p.List2), (QStringList{QString(), "0002 - 1 - Tre", "0003 - 1 - Fyra"}));

            p.optlänk[1]->setChecked(true);
            p.Command1->click();
            EXPECT_EQ(p.result(), QDialog::Accepted);
        });
        ASSERT_TRUE(kördes);
        // Each row of the list is followed by "|". The first row is empty, so the text begins with
        // a lone "|", then "0002 - 1 - Tre|" and "0003 - 1 - Fyra|".
        const QString text = QStringLiteral("|0002 - 1 - Tre|0003 - 1 - Fyra|");
        EXPECT_EQ(poster(e.film().combolänk), (QStringList{QString(), "0002 - 1 - Tre", "0003 - 1 - Fyra"}));
        EXPECT_EQ(e.film().lblfilmlänk->text(), text);
        EXPECT_EQ(app().aktuell_volympost.film[1].filmlänk, text);
        // Index 1 is film 2. The new list counts as a change of that film, so the editor's save
        // writes it.
        EXPECT_EQ(e.film_ändrad[1], -1);
        // Apart from the new list the record is the editor's volume as before.
        volympost väntat = före;
        väntat.film[1].filmlänk = text;
        EXPECT_TRUE(app().aktuell_volympost == väntat);
        // The link back names the film the window was opened from: volume 1, film 2, "Två". It is
        // in the file already, before the editor has saved anything.
        EXPECT_EQ(läs(2).film[0].filmlänk, QStringLiteral("0001 - 2 - Två|"));
        EXPECT_EQ(läs(3).film[0].filmlänk, QStringLiteral("0001 - 2 - Två|"));
        // The film's own list reaches its file with the editor's save.
        EXPECT_EQ(läs(1).film[1].filmlänk, QString());
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_EQ(läs(1).film[1].filmlänk, text);
        e.mnuavbryt_Click();
    });
}

// With unsaved changes the link button asks to save first. No means no window and no write; Yes
// saves and then opens the window.
TEST_F(Filmlänkfönster, EnÄndradVolymSparasFörstOchAvbrytLämnarPostenOrörd)
{
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        skriv_text(e.film().txtslogan, QStringLiteral("ny"));
        ASSERT_TRUE(e.ändrad());
        svar().svara(ui::Svar::Nej);
        e.film().cmdfilmlänkedit->click();
        EXPECT_EQ(svar().sista_text(),
                  QStringLiteral("Informationen på volymen måste sparas innan du kan skapa länkar.\nVill du spara nu?"));
        // `modala` holds the names of the dialogs that were run, so this shows that the window
        // stayed away, not merely that it closed quickly.
        EXPECT_FALSE(svar().modala.contains(QStringLiteral("frmedit_länk")));
        EXPECT_EQ(läs(1).film[0].slogan, QString());

        svar().svara(ui::Svar::Ja);
        volympost före;
        i_väljaren(e, [&](frmedit_lank& p) {
            // Copied inside the window, after the save, so the comparison further down covers just
            // the listing of the volumes and the cancel.
            före = app().aktuell_volympost;
            p.Command2->click();
        });
        EXPECT_TRUE(svar().modala.contains(QStringLiteral("frmedit_länk")));
        EXPECT_EQ(läs(1).film[0].slogan, QStringLiteral("ny"));
        EXPECT_FALSE(e.ändrad());
        EXPECT_TRUE(app().aktuell_volympost == före);
        EXPECT_EQ(app().aktuell_volympost.film[0].filmtitel, QStringLiteral("Ett"));
        e.mnuavbryt_Click();
    });
}

// Links are put in volumes 1 and 3, and volume 4 is a file in an older format. Removing every link
// must empty the first two, leave the old file byte for byte as it was, and name it in a message.
TEST_F(Filmlänkfönster, SamtligaFilmlänkarRaderasOchÄldreFormatHoppasÖver)
{
    volympost ett = tom_volym({"Ett", "Två"});
    ett.film[0].filmlänk = QStringLiteral("0002 - 1 - Tre|");
    skriv(1, ett);
    volympost tre = tom_volym({"Fyra"});
    tre.film[0].filmlänk = QStringLiteral("0001 - 1 - Ett|");
    skriv(3, tre);
    skriv_fil("Filmer/Standard/0004.flm", QByteArray("\"Kinovalvet500\"\r\n\"0001 - 1 - Ett|\"\r\n"));
    const QByteArray gammal = fil(4);
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(2);
        i_väljaren(e, [&](frmedit_lank& p) {
            // No is tried first: the links in volume 3 must still be in its file when the same
            // button is pressed again with Yes.
            svar().svara(ui::Svar::Nej);
            p.Command6->click();
            EXPECT_EQ(svar().sista_text(), QStringLiteral("Detta kommer att radera alla filmlänkar för varje film i "
                                                          "aktuell filmlista!\nVill du göra detta?"));
            EXPECT_EQ(läs(3).film[0].filmlänk, QStringLiteral("0001 - 1 - Ett|"));

            svar().svara(ui::Svar::Ja);
            p.Command6->click();
            const QStringList visade = svar().texter_visade();
            // Two messages follow the Yes: the skipped volumes come next to last, and the report
            // that the work is done comes last.
            EXPECT_EQ(visade.at(visade.size() - 2),
                      QStringLiteral("Dessa volymer har ett äldre filformat och hoppades över:\n0004.flm"));
            EXPECT_EQ(svar().sista_text(), QStringLiteral("Radering av alla filmlänkar: Klart!"));
            EXPECT_EQ(svar().visade.back().knappar, ui::Knappar::OK);
            // QDialog reports Rejected until something accepts it, so a removal that had closed
            // the window with Accepted would show here.
            EXPECT_EQ(p.result(), QDialog::Rejected);  // the window stays open
            // Film 1's link came from the file and is gone from the record as well, though the
            // editor stands on film 2. Otherwise the next save would write it back.
            EXPECT_EQ(app().aktuell_volympost.film[0].filmlänk, QString());

            // Mode 1 towards the older volume: passed over and named, never written.
            p.List2->clear();
            p.List2->addItem(QStringLiteral("0004 - 1 - Gammal"));
            p.optlänk[1]->setChecked(true);
            p.Command1->click();
            EXPECT_EQ(svar().sista_text(), QStringLiteral("Dessa volymer har ett äldre filformat och hoppades över:\n0004.flm"));
            EXPECT_EQ(p.result(), QDialog::Accepted);
        });
        // Film 2 of volume 1 is empty here too: its new link to volume 4 is so far only in the
        // editor's record.
        for (int nr : {1, 2, 3})
            for (const filmpost& f : läs(nr).film)
                EXPECT_EQ(f.filmlänk, QString()) << nr;
        EXPECT_EQ(fil(4), gammal);
        // The editor's record follows its file, with the film's new list.
        EXPECT_EQ(app().aktuell_volympost.film[0].filmlänk, QString());
        EXPECT_EQ(app().aktuell_volympost.film[0].filmtitel, QStringLiteral("Ett"));
        // No leading "|" this time, because the empty row was cleared from the list before the
        // link was added.
        EXPECT_EQ(app().aktuell_volympost.film[1].filmlänk, QStringLiteral("0004 - 1 - Gammal|"));
        e.mnuavbryt_Click();
    });
}

TEST_F(Filmlänkfönster, HjälpämnetHarEnSida)
{
    EXPECT_FALSE(hjalp::sida_för(hjalp::hjälpmapp(), QStringLiteral("Skapa filmlänk")).isEmpty());
}

// Volume 9 has no file. The links are worked through in list order, so volume 2 is written, volume
// 9 stops the run, and volume 3 is not reached.
TEST_F(Filmlänkfönster, EnVolymSomInteKanLäsasStopparOchNämns)
{
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        i_väljaren(e, [&](frmedit_lank& p) {
            p.List2->clear();
            p.List2->addItems({QStringLiteral("0002 - 1 - Tre"), QStringLiteral("0009 - 1 - Borta"),
                               QStringLiteral("0003 - 1 - Fyra")});
            p.optlänk[2]->setChecked(true);
            p.Command1->click();
            const QString text = svar().sista_text();
            EXPECT_TRUE(text.contains(QStringLiteral("Ett fel uppstod då länkar skulle skapas.\n") + mapp +
                                      QStringLiteral("0009.flm")))
                << text.toStdString();
            EXPECT_TRUE(text.endsWith(QStringLiteral("Plats: Filmlänk, lägg till")));
            EXPECT_EQ(p.result(), QDialog::Rejected);  // the window stays open
        });
        const QString lista = QStringLiteral("0002 - 1 - Tre|0009 - 1 - Borta|0003 - 1 - Fyra|");
        // With optlänk[2] the linked film gets the link back followed by the whole chosen list,
        // its own entry included.
        EXPECT_EQ(läs(2).film[0].filmlänk, QStringLiteral("0001 - 1 - Ett|") + lista);
        EXPECT_EQ(läs(3).film[0].filmlänk, QString());
        // The film's own list stands in the record although the writing stopped at the second
        // link.
        EXPECT_EQ(app().aktuell_volympost.film[0].filmlänk, lista);
        e.mnuavbryt_Click();
    });
}

// Many chosen titles with "|": the others are added, and the refused ones are
// named together in one message.
TEST_F(Filmlänkfönster, VägradeTitlarNämnsIEttMeddelande)
{
    // The four volumes now hold eleven films. Six titles contain "|", one from volume 3 and five
    // from this one, which leaves five rows to add.
    skriv(4, tom_volym({"A | 1", "A | 2", "Bra", "A | 3", "A | 4", "A | 5"}));
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        i_väljaren(e, [&](frmedit_lank& p) {
            p.List1->selectAll();
            p.Command3->click();
            // The count matters as much as the text: six refusals must not give six boxes.
            ASSERT_EQ(svar().visade.size(), 1);
            EXPECT_EQ(svar().sista_text(),
                      QStringLiteral("Filmens titel får inte innehålla |-tecken om länkarna ska fungera!\n\n"
                                     "Dessa 6 filmer lades inte till:\n0003 - 2 - Med | streck\n0004 - 1 - A | 1\n"
                                     "0004 - 2 - A | 2\n0004 - 4 - A | 3\n0004 - 5 - A | 4\n0004 - 6 - A | 5"));
            EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
            EXPECT_EQ(rader(p.List2), (QStringList{QString(), "0001 - 1 - Ett", "0001 - 2 - Två", "0002 - 1 - Tre",
                                                   "0003 - 1 - Fyra", "0004 - 3 - Bra"}));
            p.Command2->click();
        });
        e.mnuavbryt_Click();
    });
}

// The removal of every film link is stopped by its progress box: the window
// stays open and cannot be closed meanwhile, and the message says how many
// volumes lost their links.
TEST_F(Filmlänkfönster, RaderingAvAllaFilmlänkarAvbryts)
{
    const auto förr = händelseintervall();
    // Zero lets the timer further down get its turns while sixty small volumes are worked through.
    // The guard puts the old interval back on every way out, a failed assertion included.
    sätt_händelseintervall(std::chrono::milliseconds(0));
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });
    for (int nr = 1; nr <= 60; ++nr) {
        volympost v = tom_volym({"Film"});
        // One film with one link in each volume, so the number of files without a link equals the
        // number of volumes done.
        v.film[0].filmlänk = QStringLiteral("0001 - 1 - Ett|");
        skriv(nr, v);
    }
    ladda();
    const auto utan_länk = [&] {
        int n = 0;
        for (int nr = 1; nr <= 60; ++nr)
            n += läs(nr).film[0].filmlänk.isEmpty() ? 1 : 0;
        return n;
    };
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        i_väljaren(e, [&](frmedit_lank& p) {
            // Counts the closings of the window; QDialog emits finished for a reject as well as an
            // accept.
            int stängd = 0;
            QObject::connect(&p, &QDialog::finished, &p, [&] { ++stängd; });
            // Once the box shows ten volumes done: the window's own buttons
            // and close are tried, then the box's Avbryt.
            QTimer vakt;
            QObject::connect(&vakt, &QTimer::timeout, &p, [&] {
                // The pointer is null until the removal has made its box, so it is tested before
                // the value is read.
                if (!p.förlopp || p.förlopp->value() < 10)
                    return;
                // Stopped first, so that the clicks below are made once even if events are handled
                // while they run.
                vakt.stop();
                EXPECT_FALSE(p.Command6->isEnabled());
                p.Command2->click();
                p.close();
                p.förlopp->cmdavbryt->click();
            });
            // Started before the click, because the click does not return until the removal has
            // ended.
            vakt.start(0);
            svar().svara(ui::Svar::Ja);
            p.Command6->click();
            const int ändrade = utan_länk();
            // How many volumes are done when the stop takes effect is not fixed, so the test asks
            // for more than none and fewer than all, and the message must give the number counted
            // from the files.
            EXPECT_GT(ändrade, 0);
            EXPECT_LT(ändrade, 60);
            EXPECT_EQ(svar().sista_text(),
                      QStringLiteral("Radering av alla filmlänkar avbröts. Filmlänkarna togs bort ur %1 volymer; "
                                     "övriga volymer har kvar sina.")
                          .arg(ändrade));
            EXPECT_EQ(stängd, 0);
            EXPECT_TRUE(p.Command6->isEnabled());
            EXPECT_EQ(p.förlopp, nullptr);
            // Closed by the program's own means only now.
            p.Command2->click();
        });
        e.mnuavbryt_Click();
    });
    // A request to stop that stayed set would outlive this removal, so it must be cleared
    // afterwards.
    EXPECT_FALSE(app().avbryt_begärt);
}
