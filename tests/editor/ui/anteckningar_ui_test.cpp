/*
 * Follows the volume and film notes through the notes window, opened from the editor's tabs and
 * from the main list, and then tests the capital letter rule, copying a page as text and the
 * Internet lookup menu. A test writes a volume file, loads the list and opens the editor or
 * double-clicks a row. What is to happen in a modal window is handed to svar().hantera before the
 * action that opens it, because that action does not return until the window is closed. Results
 * are read from app().aktuell_volympost, from the file's bytes or from what registered commands
 * received.
 */
#include "redigerarfixtur.h"

#include "core/kommandon.h"
#include "listview/ui/frmedit_notes.h"
#include "platform/system.h"
#include "settings/setupfil.h"
#include "valuelists/datafalt.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

class Anteckningstest : public Redigerartest {
protected:
    // The notes and the two plot texts all differ, so a text that lands in the wrong field shows.
    // Film 2 has only its second picture path set, which the test of the picture buttons relies
    // on.
    static volympost volym_med_handling()
    {
        volympost v = tom_volym({"Hajen", "Ödemark"});
        v.filmövrigt = QStringLiteral("Volymens rad 1\r\nrad 2");
        v.film[0].övrigt = QStringLiteral("En haj.");
        v.film[1].övrigt = QStringLiteral("Snö.");
        v.film[1].bildsökväg2 = QStringLiteral("snö.jpg");
        return v;
    }
    // The cast is unchecked: a handler may use it only when the window it is given is the notes
    // window.
    static frmedit_notes& notes(QDialog& d) { return static_cast<frmedit_notes&>(d); }
};

} // namespace

TEST_F(Anteckningstest, AnteckningsfönstretFrånRedigeraren)
{
    skriv(1, volym_med_handling());
    ladda();
    öppna(1, [&](frmedit& e) {
        // The volume notes: OK puts the text back, quotes made apostrophes.
        e.volym().SSTab1->setCurrentIndex(2);
        svar().hantera([&](QDialog& d) {
            frmedit_notes& n = notes(d);
            EXPECT_EQ(n.windowTitle(), QStringLiteral("Anteckningar"));
            EXPECT_EQ(n.Label1->text(), QStringLiteral("Anteckningar - Volym"));
            EXPECT_EQ(n.text(), QStringLiteral("Volymens rad 1\r\nrad 2"));
            n.txtnotes->setPlainText(QStringLiteral("Ny \"text\"\nrad 2"));
            n.Command1_Click();
            EXPECT_EQ(n.result(), QDialog::Accepted);
        });
        e.SSTab1_DblClick();
        // The record keeps line breaks as CR LF while the text box gives LF, so the same text is
        // compared in two forms here and on the next line.
        EXPECT_EQ(app().aktuell_volympost.filmövrigt, QStringLiteral("Ny 'text'\r\nrad 2"));
        EXPECT_EQ(e.volym().txtfilmövrigt->toPlainText(), QStringLiteral("Ny 'text'\nrad 2"));
        EXPECT_EQ(e.volym_ändrad, -1);

        // Another tab opens nothing.
        e.volym().SSTab1->setCurrentIndex(1);
        e.SSTab1_DblClick();
        EXPECT_EQ(svar().modala.size(), 2);  // the editor and the one notes window

        // The plot text of film 2, under the tab's own title; Avbryt takes nothing over.
        e.rensa_ändringar();
        e.välj_sida(2);
        // The window takes its title from the data field's title, so renaming field 39 shows up as
        // "Intrig" when the tab at index 5 is double-clicked.
        app().del<Datafalt>().sätt_titel(39, QStringLiteral("Intrig"));
        e.film().SSTab_film->setCurrentIndex(5);
        svar().hantera([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Intrig"));
            EXPECT_EQ(notes(d).Label1->text(), QStringLiteral("Ödemark"));
            notes(d).txtnotes->setPlainText(QStringLiteral("ändrat"));
            notes(d).Command2_Click();
        });
        e.SSTab_film_DblClick();
        EXPECT_EQ(app().aktuell_volympost.film[1].övrigt, QStringLiteral("Snö."));
        // This holds only because rensa_ändringar was called before the film page was chosen; the
        // volume notes accepted earlier had set their own change flag.
        EXPECT_FALSE(e.ändrad());
        svar().hantera([&](QDialog& d) {
            notes(d).txtnotes->setPlainText(QStringLiteral("Snö och is."));
            notes(d).Command1_Click();
        });
        e.SSTab_film_DblClick();
        EXPECT_EQ(app().aktuell_volympost.film[1].övrigt, QStringLiteral("Snö och is."));
        EXPECT_EQ(e.film_ändrad[1], -1);
        e.film().SSTab_film->setCurrentIndex(1);
        e.SSTab_film_DblClick();
        e.mnuavbryt_Click();
    });
    // The editor, one window for the volume notes and two for the plot text make 4. The
    // double-click on film tab 1 had no handler waiting and added none.
    EXPECT_EQ(svar().modala.size(), 4);
}

TEST_F(Anteckningstest, AnteckningsfönstretFrånHuvudlistan)
{
    skriv(1, volym_med_handling());
    ladda();
    välj(1);
    // Writing the same text again would leave identical bytes, so the content alone could not show
    // it. A file time far in the past does: any write would move it.
    const QDateTime gammal(QDate(2001, 1, 1), QTime(12, 0));
    {
        // QFile sets a file time only on an open file. The block ends before the list is used,
        // which closes the handle first.
        QFile f(mapp + QStringLiteral("0001.flm"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(gammal, QFileDevice::FileModificationTime);
    }

    // Unchanged text: OK writes nothing.
    app().inställningar.dubbelklick = 1;
    svar().hantera([&](QDialog& d) {
        EXPECT_EQ(notes(d).Label1->text(), QStringLiteral("Anteckningar - Volym #0001"));
        EXPECT_FALSE(notes(d).txtnotes->isReadOnly());
        notes(d).Command1_Click();
    });
    filmlistvy().filmlista2_DblClick();
    EXPECT_EQ(QFileInfo(mapp + QStringLiteral("0001.flm")).lastModified(), gammal);

    // Changed text: the volume's notes in its file, nothing else changed.
    svar().hantera([&](QDialog& d) {
        notes(d).txtnotes->setPlainText(QStringLiteral("Nytt \"citat\"\nrad 2"));
        notes(d).Command1_Click();
    });
    filmlistvy().filmlista2_DblClick();
    // The expected file is built from the same record with the notes alone replaced, and then
    // compared byte for byte. A change to any other field, or to the order of lines, would fail
    // here.
    volympost väntad = volym_med_handling();
    väntad.filmövrigt = QStringLiteral("Nytt 'citat'\r\nrad 2");
    EXPECT_EQ(fil(1), textfil::koda(Module3::volymfil_innehåll(väntad)));

    // All films: read-only, nothing written.
    const QByteArray nu = fil(1);
    // With this setting the window gathers the plot texts of the films under headings in capitals.
    // That text belongs to no single field, so OK must leave the file as it was.
    app().inställningar.dubbelklick = 2;
    svar().hantera([&](QDialog& d) {
        EXPECT_TRUE(notes(d).txtnotes->isReadOnly());
        EXPECT_TRUE(notes(d).text().startsWith(QString(48, u'_') + QStringLiteral("\r\n1. HAJEN\r\n\r\nEn haj.")));
        notes(d).Command1_Click();
    });
    filmlistvy().filmlista2_DblClick();
    EXPECT_EQ(fil(1), nu);

    // One film, in the detailed list.
    app().inställningar.dubbelklick = 3;
    app().inställningar.listläge = 2;
    ladda();
    auto& m = *filmlistvy().modell;
    // In the detailed list a film has its own row, so the volume number is not enough to find one.
    // Column 25 reads "2" in the wanted row, and the window's heading then confirms film 2.
    for (int r = 0; r < m.radantal(); ++r)
        if (m.rad(r).kolumntext(25) == u"2")
            filmlistvy().välj_rad(r);
    svar().hantera([&](QDialog& d) {
        EXPECT_EQ(notes(d).Label1->text(), QStringLiteral("Anteckningar - Volym #0001, Film #2: Ödemark"));
        EXPECT_EQ(notes(d).text(), QStringLiteral("Snö."));
        // isHidden tells whether a button was hidden by itself, whether or not the window is on
        // screen. Film 2 has no first picture path but has a second.
        EXPECT_TRUE(notes(d).cmdbild[0]->isHidden());
        EXPECT_FALSE(notes(d).cmdbild[1]->isHidden());
        notes(d).txtnotes->setPlainText(QStringLiteral("Kallt."));
        notes(d).Command1_Click();
    });
    filmlistvy().filmlista2_DblClick();
    // väntad still carries the volume notes changed earlier, so this comparison also proves that
    // saving one film's text kept them.
    väntad.film[1].övrigt = QStringLiteral("Kallt.");
    EXPECT_EQ(fil(1), textfil::koda(Module3::volymfil_innehåll(väntad)));
}

TEST_F(Anteckningstest, StorBokstavIRutan)
{
    app().inställningar.storbokstav = 1;
    QPlainTextEdit ruta;
    auto skriv_tangenter = [&](const QString& text) {
        // The rule gets each key before the box does, because it has to look at the text in front
        // of the caret. Enter is sent as "\r" with its own key code, as a keyboard does.
        for (QChar c : text) {
            const bool enter = c == u'\n';
            QKeyEvent k(QEvent::KeyPress, enter ? Qt::Key_Return : 0, Qt::NoModifier, enter ? QStringLiteral("\r") : QString(c));
            listview::stor_bokstav_i_ruta(&ruta, &k);
            QApplication::sendEvent(&ruta, &k);
        }
    };
    skriv_tangenter(QStringLiteral("bra film. den\nny rad. ok"));
    // A capital comes at the start of the empty box and after a full stop and a blank. A line
    // break alone gives none: "ny" stays small.
    EXPECT_EQ(ruta.toPlainText(), QStringLiteral("Bra film. Den\nny rad. Ok"));
    // Typing in the middle changes nothing else.
    ruta.moveCursor(QTextCursor::Start);
    skriv_tangenter(QStringLiteral("x. y"));
    EXPECT_EQ(ruta.toPlainText(), QStringLiteral("x. yBra film. Den\nny rad. Ok"));
}

TEST_F(Anteckningstest, KopieraSidanSomText)
{
    volympost v = volym_med_handling();
    v.bandtid = QStringLiteral("240");
    v.filmformat = QStringLiteral("VHS");
    v.utlånad = -1;
    v.utlånad_till = QStringLiteral("Eva");
    v.film[0].år = QStringLiteral("1975");
    v.film[0].filmtid = QStringLiteral("125");
    v.film[0].ljud = QStringLiteral("Okänt ljud");
    v.film[0].betyg = 3;
    v.film[0].kategori = QStringLiteral("Thriller");
    skriv(7, v);
    // With numeric ratings off, the stored 3 is copied as the word "Bra".
    app().inställningar.nummerbetyg = false;
    ladda();
    kopieringsval::Flaggor val{};
    for (int i : {0, 5, 6, 7, 8, 10})
        val[size_t(i)] = true;
    app().inställningar.kopieringsval = kopieringsval::text(val);
    öppna(7, [&](frmedit& e) {
        e.mnukopiera_Click();
        EXPECT_EQ(systemtjanst::urklipp_text(),
                  QStringLiteral("Volymnr: 7, Bandlängd: 240 min. , Filmformat: VHS\r\nInnehåller 2 filmer.\r\n") +
                      e.volym().lblledigtid->text() + QStringLiteral("\r\nUtlånad till: Eva\r\nVolymens rad 1\r\nrad 2"));
        e.välj_sida(1);
        // An unsaved edit is copied; a sound that is no entry of the list is not.
        e.film().txtfilmtitel->setText(QStringLiteral("Hajen 2"));
        e.mnukopiera_Click();
        // The time is given twice: 125 minutes is 2 × 60 + 5, hence 02:05. The parts follow the
        // flags set above, so a part whose flag is off is left out even when the film has it.
        EXPECT_EQ(systemtjanst::urklipp_text(),
                  QStringLiteral("Hajen 2, 1975, 125 min. (= 02:05), Thriller\r\nBetyg: Bra"));
        // A rating cleared to none is left out.
        e.film().combobetyg->setCurrentIndex(6);
        EXPECT_EQ(e.kopieringstext(), QStringLiteral("Hajen 2, 1975, 125 min. (= 02:05), Thriller"));
        // A page beyond the film count empties the clipboard.
        e.välj_sida(3);
        e.mnukopiera_Click();
        EXPECT_EQ(systemtjanst::urklipp_text(), QString());
        e.mnuavbryt_Click();
    });
}

TEST_F(Anteckningstest, UppslagPåInternet)
{
    volympost v = tom_volym({"Hajen"});
    v.film[0].orginaltitel = QStringLiteral("Jaws");
    v.film[0].regissör = QStringLiteral("Steven Spielberg");
    // The stray blanks and the comma at the end are deliberate: the field must give two trimmed
    // names and no empty third one.
    v.film[0].manus = QStringLiteral(" Peter Benchley ,Steven Spielberg,");
    v.film[0].klippare = QStringLiteral("Verna Fields");
    skriv(1, v);
    volympost utan_titel = tom_volym({""});
    utan_titel.egen_titel = QStringLiteral("Egen");
    skriv(2, utan_titel);
    ladda();

    // The four commands are registered with ägare as their owner and just note their arguments in
    // these lists. The test thereby sees what the editor asks for without a search window.
    QObject ägare;
    QStringList titlar, personer, fönster;
    QList<std::tuple<QStringList, int, QStringList>> filmfönster;
    Kommandon& k = app().kommandon();
    k.registrera(kommando::internetsök_titel, [&](QString t) { titlar << t; }, &ägare);
    k.registrera(kommando::internetsök_person, [&](QString p) { personer << p; }, &ägare);
    k.registrera(kommando::visa_internetsökning, [&] { fönster << QStringLiteral("tomt"); }, &ägare);
    k.registrera(kommando::visa_internetsökning_för_film,
                 [&](QStringList t, int vald, QStringList n) { filmfönster.append({t, vald, n}); }, &ägare);

    // Entry 0 is a hidden marker, "film" or "pers", so the names begin at 1. The data is read
    // instead of the text because the text has its ampersands doubled.
    auto poster = [](frmedit& e) {
        QStringList p;
        for (size_t i = 1; i < e.menyer().mnuimdb.size(); ++i)
            p << e.menyer().mnuimdb[i]->data().toString();
        return p;
    };
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        EXPECT_TRUE(e.film().cmdimdb2->isEnabled());
        e.cmdimdb2_Click();
        EXPECT_EQ(e.menyer().mnuimdb[0]->text(), QStringLiteral("film"));
        EXPECT_FALSE(e.menyer().mnuimdb[0]->isVisible());
        EXPECT_EQ(poster(e), (QStringList{"Hajen", "Jaws"}));
        e.menyer().mnuimdb[2]->trigger();
        EXPECT_EQ(titlar, QStringList{QStringLiteral("Jaws")});

        // Names replace the titles; a name in two fields gives two entries.
        e.cmdimdb_Click();
        EXPECT_EQ(e.menyer().mnuimdb[0]->text(), QStringLiteral("pers"));
        EXPECT_EQ(poster(e), (QStringList{"Steven Spielberg", "Peter Benchley", "Steven Spielberg", "Verna Fields"}));
        // The same menu now holds persons, so index 2 goes to the person command. With the marker
        // at "film", index 2 went to the title command.
        e.mnuimdb_Click(2);
        EXPECT_EQ(personer, QStringList{QStringLiteral("Peter Benchley")});

        // The window gets the titles as typed, the original title chosen, and the names.
        e.film().txtorginaltitel->setText(QStringLiteral("Jaws!"));
        e.menyer().mnuimdbfönstret->trigger();
        ASSERT_EQ(filmfönster.size(), 1);
        EXPECT_EQ(std::get<0>(filmfönster[0]), (QStringList{"Hajen", "Jaws!"}));
        // This is an index into the list of titles: 1 picks the original title. Without an
        // original title the list still has two entries, the second empty, and the index is 0, as
        // volume 2 shows below.
        EXPECT_EQ(std::get<1>(filmfönster[0]), 1);
        EXPECT_EQ(std::get<2>(filmfönster[0]).size(), 4);
        e.menyer().imdb->hide();
        e.mnuavbryt_Click();
    });
    öppna(2, [&](frmedit& e) {
        e.välj_sida(1);
        const size_t före = e.menyer().mnuimdb.size();
        e.cmdimdb2_Click();  // no titles: nothing happens
        EXPECT_EQ(e.menyer().mnuimdb.size(), före);
        e.cmdimdb_Click();   // no names: the window as it is
        EXPECT_EQ(fönster, QStringList{QStringLiteral("tomt")});
        e.film().txtfilmtitel->setText(QStringLiteral("Tom & Jerry"));
        e.mnuimdbfönstret_Click();
        EXPECT_EQ(std::get<0>(filmfönster.back()), (QStringList{"Tom & Jerry", ""}));
        EXPECT_EQ(std::get<1>(filmfönster.back()), 0);
        e.cmdimdb2_Click();
        // A single ampersand in a Qt menu text marks a shortcut letter, so it is doubled for
        // display. The command must still get the title as typed, with one.
        EXPECT_EQ(e.menyer().mnuimdb[1]->text(), QStringLiteral("Tom && Jerry"));
        e.mnuimdb_Click(1);
        EXPECT_EQ(titlar.back(), QStringLiteral("Tom & Jerry"));
        e.menyer().imdb->hide();
        e.mnuavbryt_Click();
    });
}
