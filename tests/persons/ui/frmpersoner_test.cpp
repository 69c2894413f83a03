/*
 * Drives the person window through its menu handlers, buttons and raw key and mouse events, and
 * checks the outcome in the widgets, in the files under Pers and in the message boxes shown. A
 * test writes its person files first and then reaches the one window through f(), so those files
 * are in the list without a reload. Answers to questions and dialog handlers must be queued before
 * the call that asks, because that call does not return until it is answered. The parameterised
 * suite at the end interrupts a list fill with other events and checks the rows afterwards.
 */
#include "persons/personpost.h"
#include "persons/ui/frmpersoner.h"
#include "persons/ui/frmpersoner_add.h"
#include "persons/ui/koppla.h"
#include "core/kommandon.h"
#include "core/installningar.h"
#include "platform/skal.h"
#include "core/bildmapp.h"
#include "filmlistmiljo.h"
#include "testmiljo.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QKeyEvent>
#include <QApplication>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Answers from a script, and runs `under_frågan` while a question is open: what
// the desktop does while a box closes (the window it covered is activated again).
class Svarmedaktivering : public ui::Skriptmeddelanden {
public:
    ui::Svar visa(const ui::Meddelande& m) override
    {
        if (under_frågan) {
            // The callback is emptied before it is called, so it runs for one question only. If it
            // opens a box itself, the nested visa finds nothing to run and cannot recurse.
            const std::function<void()> f = std::exchange(under_frågan, {});
            f();
        }
        // The scripted answer is taken after the callback has returned, so the callback's effects
        // come while the asking code is still waiting.
        return Skriptmeddelanden::visa(m);
    }
    // Set just before the action that will ask. Left empty, the class answers exactly as its base
    // does.
    std::function<void()> under_frågan;
};

// Builds the bytes of a whole person file: a header line, the name, nine values and three empty
// closing values, 14 quoted values in all, each ended by CR LF. Values left out of övrigt stay
// empty, so {"", "", "Annie"} sets only the alias. At most nine values may be given, since v has
// nine places. The result serves both as input and as the expected content of a file that must not
// have changed.
QByteArray person(const char* namn, std::initializer_list<const char*> övrigt = {})
{
    // Values 3 to 11 in file order: comments, picture 1, alias, country, e-mail,
    // links, pictures 2 and 3, merits.
    QList<QByteArray> v(9, QByteArray());
    int i = 0;
    for (const char* x : övrigt)
        v[i++] = x;
    QByteArray b = "\"Kinovalvet3\"\r\n\"" + QByteArray(namn) + "\"\r\n";
    for (const QByteArray& x : v)
        b += "\"" + x + "\"\r\n";
    return b + "\"\"\r\n\"\"\r\n\"\"\r\n";
}

} // namespace

class Personfönster : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        // Addresses the window opens are recorded here instead of reaching the desktop. Returning
        // true tells the caller that the opening succeeded.
        skal::sätt_öppnare([this](const QUrl& u) {
            öppnade << u.toString();
            return true;
        });
    }
    void TearDown() override
    {
        // The opener from SetUp captures this fixture, so it has to be replaced before the fixture
        // is destroyed. The new one captures nothing.
        skal::sätt_öppnare([](const QUrl&) { return true; });
        Testmiljo::TearDown();
    }
    frmpersoner& f() { return frmpersoner::instans(); }
    // Gives the rows as "file=name" in the order the list shows them, so a comparison checks the
    // sorting as well as the content.
    QStringList rader()
    {
        QStringList r;
        for (int i = 0; i < f().ListView1->topLevelItemCount(); ++i)
            r << f().ListView1->topLevelItem(i)->text(0) + u'=' + f().ListView1->topLevelItem(i)->text(1);
        return r;
    }
    // Moves the selection without calling the click handler, so the person shown in the fields
    // stays. Tests use this to make the selected and the shown person differ.
    void välj(int rad) { f().ListView1->setCurrentItem(f().ListView1->topLevelItem(rad)); }
    // Selects the row and calls the click handler directly, which loads the person. No mouse event
    // is involved; tests about the question asked on a press send real events instead.
    void klicka(int rad)
    {
        välj(rad);
        f().ListView1_Click();
    }
    // Three persons in Standard.
    void tre_personer()
    {
        // Sorted by file name the three become rows 0, 1 and 2, which the tests rely on. Anna
        // alone has an alias, so a lost or mixed-up alias shows in her file.
        skriv_fil("Pers/Standard/anna berg.skd", person("Anna Berg", {"", "", "Annie"}));
        skriv_fil("Pers/Standard/bertil ek.skd", person("Bertil Ek"));
        skriv_fil("Pers/Standard/cecilia.skd", person("Cecilia"));
    }
    // The addresses opened during the test, oldest first.
    QStringList öppnade;
};

TEST_F(Personfönster, FörstaÖppningenSkaparStandard)
{
    EXPECT_EQ(f().combopersonlista->count(), 1);
    EXPECT_EQ(f().combopersonlista->currentText(), QStringLiteral("Standard"));
    EXPECT_TRUE(QFileInfo(sökväg("Pers/Standard")).isDir());
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Personer - 0 st."));
    EXPECT_EQ(f().SSTab1->tabText(0), QStringLiteral("Anteckningar"));
    // The window starts on its third tab, not on the notes.
    EXPECT_EQ(f().SSTab1->currentIndex(), 2);
    EXPECT_EQ(f().öppnad_personlista(), QStringLiteral("Standard"));
    // Reaching the window through f() creates the list and its folder but does not show it.
    EXPECT_FALSE(f().isVisible());
}

TEST_F(Personfönster, LösaFilerFlyttasOchNumreradFilByterNamn)
{
    // One file for each case met when a list is opened. A file directly in Pers moves into
    // Standard; 007.skd takes its person's name; 008.skd keeps its number because bo ek.skd is
    // taken; and gammal.skd, with a different header, is not listed. That leaves the four rows
    // expected below.
    skriv_fil("Pers/lös.skd", person("Lös"));
    skriv_fil("Pers/Standard/007.skd", person("Anna Berg"));
    skriv_fil("Pers/Standard/008.skd", person("Bo Ek"));
    skriv_fil("Pers/Standard/bo ek.skd", person("Bo Ek"));
    skriv_fil("Pers/Standard/gammal.skd", crlf({"\"Kinovalvet2\"", "\"Gammal\""}));
    // The renamed file keeps its place until the next fill.
    EXPECT_EQ(rader(), (QStringList{"anna berg.skd=Anna Berg", "008.skd=Bo Ek", "bo ek.skd=Bo Ek", "lös.skd=Lös"}));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/lös.skd")));
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Personer - 4 st."));
    EXPECT_EQ(f().txtnamn->text(), QStringLiteral("Anna Berg"));
    // Moving and renaming files must not mark the person shown as changed.
    EXPECT_EQ(f().person_ändrad, 0);
}

TEST_F(Personfönster, SnabbsökMarkerarUtanAttLadda)
{
    tre_personer();
    f();
    // Sends a press and a release for each character straight to the field, so neither focus nor a
    // visible window is needed. The key code is 0 and the character travels in the event's text
    // alone.
    auto skriv = [this](const QString& text) {
        for (QChar c : text) {
            QKeyEvent ned(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(f().txtpersonfält, &ned);
            QKeyEvent upp(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(f().txtpersonfält, &upp);
        }
    };
    // Loads the last person first. The search then has to move the selection to another row, and a
    // load by mistake would show in the name field.
    klicka(2);
    // Matches inside the name and without regard to letter case: "EK" finds "Bertil Ek".
    skriv(QStringLiteral("EK"));
    EXPECT_EQ(f().markerat_namn(), QStringLiteral("Bertil Ek"));
    EXPECT_EQ(f().txtnamn->text(), QStringLiteral("Cecilia"));  // not loaded
    f().txtpersonfält->clear();
    skriv(QStringLiteral("a?b"));
    EXPECT_EQ(f().txtpersonfält->text(), QStringLiteral("ab"));
    EXPECT_EQ(svar().sista_text(), QStringLiteral("? är ett otillåtet tecken."));
}

// Text pasted into the quick-find field loses every character a name cannot
// hold, and one message names them, those that cannot be seen in words.
TEST_F(Personfönster, SnabbsökTarBortAllaOtillåtnaTeckenMedEttMeddelande)
{
    tre_personer();
    f();
    // Each row gives the pasted text, what must remain and the message. In the first row four
    // characters go, but the question mark occurs twice and is named once, so the message lists
    // three, in order of first appearance.
    const struct {
        const char* inklistrat;
        const char* kvar;
        const char* text;
    } fall[] = {
        {"a?b*c\td?e", "abcde", "?, * och en tabb är otillåtna tecken."},
        {"\tBertil", "Bertil", "En tabb är ett otillåtet tecken."},
        {"Ek\a|", "Ek", "Tecknet med koden 7 och | är otillåtna tecken."},
    };
    for (const auto& c : fall) {
        f().txtpersonfält->clear();
        // Counting from here shows that a paste gives exactly one message, however many characters
        // it loses.
        const qsizetype före = svar().visade.size();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.inklistrat));
        f().txtpersonfält->setFocus();
        // A real Ctrl+V takes the field's own paste path, which setText would bypass. It needs the
        // focus set above.
        QTest::keyClick(f().txtpersonfält, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(f().txtpersonfält->text(), QString::fromUtf8(c.kvar)) << c.inklistrat;
        ASSERT_EQ(svar().visade.size(), före + 1) << c.inklistrat;
        EXPECT_EQ(svar().sista_text(), QString::fromUtf8(c.text));
    }
}

TEST_F(Personfönster, SparaSkriverDenVisadePersonensFil)
{
    tre_personer();
    klicka(0);
    // The unsaved change belongs to Anna, who stays loaded when the selection moves on. Saving
    // must go by the person shown; going by the selected row would write her record into Bertil's
    // file, which is therefore compared byte for byte.
    f().txtalias->setText(QStringLiteral("Ny alias"));
    välj(1);  // the arrow keys move the selection without loading
    ASSERT_TRUE(f().mnusave_Click());
    EXPECT_EQ(läs_fil("Pers/Standard/bertil ek.skd"), person("Bertil Ek"));
    personpost p;
    Module4::läs_personfil(p, sökväg("Pers/Standard/anna berg.skd"));
    EXPECT_EQ(p.alias, QStringLiteral("Ny alias"));
    EXPECT_EQ(p.namn, QStringLiteral("Anna Berg"));
    EXPECT_EQ(f().person_ändrad, 0);
}

TEST_F(Personfönster, NamnbyteTillBefintligtVägrasOchBytetFöljerFilen)
{
    tre_personer();
    klicka(0);
    // Differs from Bertil's name in letter case alone and still counts as taken. The refusal
    // leaves Anna's file untouched and the change flag set, so nothing typed is lost.
    f().txtnamn->setText(QStringLiteral("bertil ek"));
    EXPECT_FALSE(f().mnusave_Click());
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Namnet finns redan. Välj ett annat namn."));
    EXPECT_EQ(läs_fil("Pers/Standard/anna berg.skd"), person("Anna Berg", {"", "", "Annie"}));
    EXPECT_EQ(f().person_ändrad, 1);

    f().txtnamn->setText(QStringLiteral("ANNA berg"));  // letter case alone keeps the file
    ASSERT_TRUE(f().mnusave_Click());
    EXPECT_TRUE(läs_fil("Pers/Standard/anna berg.skd").contains("\"ANNA berg\""));
    // The row still has the name from the earlier fill, although the file already holds the new
    // spelling.
    EXPECT_EQ(rader().first(), QStringLiteral("anna berg.skd=Anna Berg"));

    // A truly new name moves the record: the new file is written, the old one goes, and both the
    // row and visad_fil follow. Otherwise the next save would aim at a file that is gone.
    f().txtnamn->setText(QStringLiteral("Anna Lind"));
    ASSERT_TRUE(f().mnusave_Click());
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Standard/anna berg.skd")));
    EXPECT_TRUE(läs_fil("Pers/Standard/anna lind.skd").contains("\"Anna Lind\""));
    EXPECT_EQ(rader().first(), QStringLiteral("anna lind.skd=Anna Lind"));
    EXPECT_EQ(f().visad_fil(), QStringLiteral("anna lind.skd"));
}

TEST_F(Personfönster, OsäkraOchTommaNamnVägras)
{
    tre_personer();
    klicka(0);
    // Nothing, blanks only, a path out of the list's folder, a character not allowed, and a
    // leading dot.
    for (const char* namn : {"", "  ", "../Barn/x", "a:b", ".dold"}) {
        f().txtnamn->setText(QString::fromUtf8(namn));
        EXPECT_FALSE(f().mnusave_Click()) << namn;
    }
    // Hidden files are listed too, since ".dold" would have become one and gone unnoticed.
    EXPECT_EQ(QDir(sökväg("Pers/Standard")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"anna berg.skd", "bertil ek.skd", "cecilia.skd"}));
    // This is where "../Barn/x" would have led from the Standard folder.
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Barn")));

    // New persons and lists likewise.
    svar().hantera([](QDialog& d) {
        auto& add = static_cast<frmpersoner_add&>(d);
        // Switches the dialog to entering several names, one on each line. Of the four lines
        // "vem?" and ".x" are refused and reported, the blank one is passed over in silence, and
        // Dora becomes dora.skd, the fourth file.
        add.opt[1]->click();
        add.txtpersoner->setPlainText(QStringLiteral("vem?\n\n.x\nDora"));
        add.cmdok->click();
    });
    // Puts back a valid name and clears the flag, so that adding persons does not first ask to
    // save the refused name.
    f().txtnamn->setText(QStringLiteral("Anna Berg"));
    f().person_ändrad = 0;
    f().mnunyperson_Click();
    EXPECT_TRUE(QFileInfo::exists(sökväg("Pers/Standard/dora.skd")));
    EXPECT_EQ(QDir(sökväg("Pers/Standard")).entryList(QDir::Files | QDir::Hidden).size(), 4);
    EXPECT_TRUE(svar().sista_text().startsWith(
        QStringLiteral("Följande namn kan inte bli personer:\nvem?: ? är ett otillåtet tecken.\n.x: ")));

    // Queues the text for the name question. A slash must not give a folder within a folder, so
    // Pers still holds Standard alone.
    svar().skriv(QStringLiteral("a/b"));
    f().mnunypersonlista_Click();
    EXPECT_EQ(f().combopersonlista->count(), 1);
    EXPECT_EQ(QDir(sökväg("Pers")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"Standard"}));
}

// A character that cannot be seen, pasted into "Ny personlista", is named in
// words or by its code.
TEST_F(Personfönster, NyPersonlistaNämnerTeckenSomInteSyns)
{
    f();
    // The two line-break rows expect the same words: CR LF counts as one break, not as two
    // characters to name.
    const struct {
        const char* namn;
        const char* text;
    } fall[] = {
        {"Rad1\nRad2", "En radbrytning är ett otillåtet tecken."},
        {"Rad1\r\nRad2", "En radbrytning är ett otillåtet tecken."},
        {"Ta\tbb", "En tabb är ett otillåtet tecken."},
        {"Ring\a", "Tecknet med koden 7 är ett otillåtet tecken."},
    };
    for (const auto& c : fall) {
        svar().skriv(QString::fromUtf8(c.namn));
        // Goes through the toolbar, so the button's connection is tested along with the check of
        // the name.
        f().Toolbar2_knappar[1]->trigger();
        EXPECT_EQ(svar().sista_text(), QString::fromUtf8(c.text)) << c.namn;
    }
    EXPECT_EQ(QDir(sökväg("Pers")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"Standard"}));
}

TEST_F(Personfönster, MisslyckadSparningBehållerÄndringen)
{
    tre_personer();
    f().visa();
    klicka(0);
    f().txtalias->setText(QStringLiteral("X"));
    // With the folder moved away the save cannot succeed, while the window still shows the rows
    // read earlier.
    ASSERT_TRUE(QDir().rename(sökväg("Pers/Standard"), sökväg("Pers/Borta")));
    svar().svara(ui::Svar::Ja);  // save?
    // A mouse press on the next row offers to save; the save fails and the row
    // is not loaded.
    QTreeWidget* lista = f().ListView1;
    // The press is aimed at the middle of row 1 and sent to the viewport, which is the widget that
    // receives a list's mouse events.
    const QPoint p = lista->visualItemRect(lista->topLevelItem(1)).center();
    QMouseEvent ned(QEvent::MouseButtonPress, p, lista->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &ned);
    QMouseEvent upp(QEvent::MouseButtonRelease, p, lista->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &upp);
    // The question, then one box that says what failed and that the change is kept.
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Innehållet är ändrat. Vill du spara?"));
    EXPECT_TRUE(svar().visade[1].text.contains(
        QStringLiteral("\n\nPersonen ''Anna Berg'' sparades inte. Ändringarna finns kvar i fönstret.\n\nPlats: ")))
        << svar().visade[1].text.toStdString();
    // After the failure the flag, the file shown and the typed alias are all as before, so the
    // user can try again.
    EXPECT_EQ(f().person_ändrad, 1);
    EXPECT_EQ(f().visad_fil(), QStringLiteral("anna berg.skd"));
    EXPECT_EQ(f().txtalias->text(), QStringLiteral("X"));
    // Clears the flag so that closing does not ask to save; no answer is queued for that question.
    f().person_ändrad = 0;
    f().close();
}

TEST_F(Personfönster, NyaPersonerArverIngentingOchBefintligaNämns)
{
    tre_personer();
    klicka(0);
    // Gives Anna an unsaved note, so that anything a new person inherited from the fields would be
    // seen.
    f().txtkommentarer->setPlainText(QStringLiteral("Anteckning"));
    svar().svara(ui::Svar::Ja);  // save Anna first
    svar().hantera([](QDialog& d) {
        auto& add = static_cast<frmpersoner_add&>(d);
        add.opt[1]->click();
        // David and Erik Öst are new, "bertil ek" exists already, and the blank line is skipped.
        // The list grows from three rows to five.
        add.txtpersoner->setPlainText(QStringLiteral("David\nbertil ek\n\nErik Öst"));
        add.cmdok->click();
    });
    f().mnunyperson_Click();
    EXPECT_EQ(läs_fil("Pers/Standard/erik öst.skd").size(), person("Erik Öst").size() - 1);  // "ö" is one byte
    personpost p;
    Module4::läs_personfil(p, sökväg("Pers/Standard/erik öst.skd"));
    EXPECT_EQ(p.namn, QStringLiteral("Erik Öst"));
    EXPECT_TRUE(p.kommentarer.isEmpty());
    EXPECT_EQ(rader(), (QStringList{"anna berg.skd=Anna Berg", "bertil ek.skd=Bertil Ek", "cecilia.skd=Cecilia",
                                    "david.skd=David", "erik öst.skd=Erik Öst"}));
    // The last person created is the one selected and shown, with empty notes.
    EXPECT_EQ(f().markerat_namn(), QStringLiteral("Erik Öst"));
    EXPECT_EQ(f().txtnamn->text(), QStringLiteral("Erik Öst"));
    EXPECT_TRUE(f().txtkommentarer->toPlainText().isEmpty());
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Följande namn kunde inte sparas, eftersom de redan finns:\nbertil ek"));
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Personer - 5 st."));

    // Cancelling creates nothing.
    f().mnunyperson_Click();
    EXPECT_EQ(rader().size(), 5);
    // OK with no name is refused in the dialog.
    svar().hantera([](QDialog& d) {
        auto& add = static_cast<frmpersoner_add&>(d);
        add.txtperson->clear();
        add.cmdok_Click();
    });
    f().mnunyperson_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du har inte skrivit in något namn att lägga till!"));
    EXPECT_EQ(rader().size(), 5);
}

// Many new names into a person list whose folder is gone: the names refused
// and the files not written are named in one message, and the run stops at
// the first file, since no other could be written either.
TEST_F(Personfönster, NyaPersonerSomInteKanSparasNämnsIEttMeddelande)
{
    tre_personer();
    klicka(0);
    svar().hantera([](QDialog& d) {
        auto& add = static_cast<frmpersoner_add&>(d);
        add.opt[1]->click();
        // "vem?" is refused as a name, before any writing. David is the first file tried and
        // fails, and the run ends there, so Erik and Filip are the "2 namn till" in the message.
        add.txtpersoner->setPlainText(QStringLiteral("vem?\nDavid\nErik\nFilip"));
        add.cmdok->click();
    });
    // A plain file where the list's folder was.
    ASSERT_TRUE(QDir().rename(sökväg("Pers/Standard"), sökväg("Pers/Borta")));
    skriv_fil("Pers/Standard", "ingen mapp");
    f().mnunyperson_Click();
    // The refused name, the state of the folder, the failed file and the names left untried share
    // one box.
    ASSERT_EQ(svar().visade.size(), 1) << svar().texter_visade().join(u'|').toStdString();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Följande namn kan inte bli personer:\nvem?: ? är ett otillåtet tecken.\n\n"
                             "Personlistan ''Standard'' kan inte ta emot några filer ([76] - Inte en mapp), så inga "
                             "fler personer sparades där.\n\nDessa personer kunde inte sparas:\n"
                             "David: [76] - Sökvägen hittades inte\n\n2 namn till prövades aldrig."));
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
    // Nothing was created, so the three rows from the earlier fill are still there.
    EXPECT_EQ(rader().size(), 3);
}

TEST_F(Personfönster, RaderaMedBilderTarBaraBilderIBildmappen)
{
    skriv_fil("Pers/Standard/anna.jpg", "j");
    skriv_fil("annat/anna2.jpg", "j");
    // Picture 1 is a bare name and so lies in the person list's own folder. The seventh value,
    // picture 2, is a full path to another folder, and that file must survive.
    skriv_fil("Pers/Standard/anna berg.skd",
              person("Anna Berg", {"", "anna.jpg", "", "", "", "", sökväg("annat/anna2.jpg").toUtf8().constData()}));
    skriv_fil("Pers/Standard/bertil ek.skd", person("Bertil Ek"));
    // Bertil is loaded and then Anna selected. Deletion goes by the selected row, unlike saving,
    // which goes by the person shown.
    klicka(1);
    välj(0);  // the selection moved away from the person shown
    svar().svara(ui::Svar::Ja);  // delete Anna Berg?
    svar().svara(ui::Svar::Ja);  // her pictures too?
    f().mnuraderapers_Click();
    const QStringList visade = svar().texter_visade();
    ASSERT_EQ(visade.size(), 2);
    EXPECT_EQ(visade[0], QStringLiteral("Vill du radera Anna Berg ?"));
    EXPECT_TRUE(visade[1].startsWith(QStringLiteral("Dessa filer raderas inte") ));
    // The file that will be kept is named before the question, in the same box, so the answer is
    // given knowing it.
    EXPECT_LT(visade[1].indexOf(sökväg("annat/anna2.jpg")), visade[1].indexOf(QStringLiteral("Vill du även radera")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Standard/anna.jpg")));
    EXPECT_TRUE(QFileInfo::exists(sökväg("annat/anna2.jpg")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Standard/anna berg.skd")));
    EXPECT_EQ(rader(), (QStringList{"bertil ek.skd=Bertil Ek"}));
    EXPECT_EQ(f().txtnamn->text(), QStringLiteral("Bertil Ek"));

    // One answer is enough here: Bertil names no pictures, so the second question does not come.
    svar().svara(ui::Svar::Ja);
    f().mnuraderapers_Click();
    EXPECT_TRUE(rader().isEmpty());
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Personer - 0 st."));
    // With the list empty there is nobody to delete, and a message takes the place of the
    // question.
    f().mnuraderapers_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Det finns ingen i listan att ta bort."));
}

// A picture another person, or a volume of a film list keeping its pictures in
// the person list's folder, still names is kept and named after the deletion;
// the question offers only what will go.
TEST_F(Personfönster, RaderaMedBilderBehållerBilderSomAnnanNamnger)
{
    for (const char* b : {"anna.jpg", "delad.jpg", "film.jpg"})
        skriv_fil(QStringLiteral("Pers/Standard/") + QString::fromUtf8(b), "j");
    // Anna names three pictures. Nobody else names anna.jpg, Bertil names delad.jpg and a film
    // names film.jpg, so only the first may go.
    skriv_fil("Pers/Standard/anna berg.skd",
              person("Anna Berg", {"", "anna.jpg", "", "", "", "", "delad.jpg", "film.jpg"}));
    skriv_fil("Pers/Standard/bertil ek.skd", person("Bertil Ek", {"", "delad.jpg"}));
    volympost v = testvolym({"Film"});
    v.film[0].bildsökväg1 = QStringLiteral("film.jpg");
    skriv_volymfil(sökväg("Filmer/Bio/0001.flm"), v);
    // Sets the film list's picture folder to the person list's folder. Without this the film's
    // bare "film.jpg" would mean a file elsewhere and would not protect this one.
    bildmapp::skriv_egenskaper(sökväg("Filmer/Bio/"), sökväg("Pers/Standard/"));
    klicka(0);
    svar().svara(ui::Svar::Ja);  // delete Anna Berg?
    svar().svara(ui::Svar::Ja);  // her pictures too?
    f().mnuraderapers_Click();
    // Three boxes in order: the deletion, the one picture that will go, and afterwards the two
    // that were kept.
    EXPECT_EQ(svar().texter_visade(),
              (QStringList{QStringLiteral("Vill du radera Anna Berg ?"),
                           QStringLiteral("Vill du även radera bilden/bilderna som är associerad till namnet?\n")
                               + sökväg("Pers/Standard/anna.jpg"),
                           QStringLiteral("Dessa bilder används av en film eller en person och raderades inte:\n")
                               + sökväg("Pers/Standard/delad.jpg") + u'\n' + sökväg("Pers/Standard/film.jpg")}));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Standard/anna.jpg")));
    EXPECT_TRUE(QFileInfo::exists(sökväg("Pers/Standard/delad.jpg")));
    EXPECT_TRUE(QFileInfo::exists(sökväg("Pers/Standard/film.jpg")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Standard/anna berg.skd")));

    // Once Bertil Ek goes too, nothing names delad.jpg any more.
    svar().visade.clear();
    svar().svara(ui::Svar::Ja);
    svar().svara(ui::Svar::Ja);
    f().mnuraderapers_Click();
    EXPECT_EQ(svar().texter_visade(),
              (QStringList{QStringLiteral("Vill du radera Bertil Ek ?"),
                           QStringLiteral("Vill du även radera bilden/bilderna som är associerad till namnet?\n")
                               + sökväg("Pers/Standard/delad.jpg")}));
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Standard/delad.jpg")));
    // Still there, because the film goes on naming it whatever happens to the persons.
    EXPECT_TRUE(QFileInfo::exists(sökväg("Pers/Standard/film.jpg")));
}

TEST_F(Personfönster, LänkarEpostOchMeriter)
{
    // Links are separated by one bar and merits by two. The closing bar after the last link must
    // not count as a third, empty link.
    skriv_fil("Pers/Standard/anna.skd",
              person("Anna", {"", "", "", "", "anna@example.se", "Hem; https://a.se/x |https://b.se|", "", "", "Örnen||Anna"}));
    klicka(0);
    EXPECT_EQ(f().listlänkar->count(), 2);
    // Merits are shown sorted, Anna before Örnen, while the stored value keeps its own order, as
    // the check of lblmeritlista further down shows.
    EXPECT_EQ(f().txtmeritlista->toPlainText(), QStringLiteral("» Anna\n» Örnen\n"));
    // The star marks a tab that has content; the empty notes tab has none.
    EXPECT_EQ(f().SSTab1->tabText(1), QStringLiteral("*Länkar"));
    EXPECT_EQ(f().SSTab1->tabText(2), QStringLiteral("*Meriter"));
    EXPECT_EQ(f().SSTab1->tabText(0), QStringLiteral("Anteckningar"));
    // Filling the fields while loading must not count as a change by the user.
    EXPECT_EQ(f().person_ändrad, 0);

    // The same address in capitals is a duplicate.
    f().txtwww->setText(QStringLiteral("HTTPS://B.SE"));
    f().cmdlänkadd_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Länken finns redan i listan."));
    f().txtwww->setText(QStringLiteral("https://c.se"));
    f().cmdlänkadd_Click();
    EXPECT_EQ(f().listlänkar->count(), 3);
    // Saving twice shows that the value is stable: the blank inside the first entry stays, and no
    // extra bar is added on the second round.
    ASSERT_TRUE(f().mnusave_Click());
    ASSERT_TRUE(f().mnusave_Click());
    personpost p;
    Module4::läs_personfil(p, sökväg("Pers/Standard/anna.skd"));
    EXPECT_EQ(p.länkar, QStringLiteral("Hem; https://a.se/x |https://b.se|https://c.se|"));

    f().listlänkar->setCurrentRow(0);
    f().cmdöppnalänk_Click();
    EXPECT_EQ(öppnade, (QStringList{"https://a.se/x"}));

    svar().svara(ui::Svar::Ja);
    f().Command4_Click();
    EXPECT_EQ(öppnade.last(), QStringLiteral("mailto:anna@example.se"));
    // In a mailto address the part after "?" would add a further recipient. The text is refused,
    // so the count stays at two: one link and one mail.
    f().txtepost->setText(QStringLiteral("a@b.se?cc=c@d.se"));
    f().Command4_Click();
    EXPECT_EQ(öppnade.size(), 2);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("ingen giltig adress")));

    svar().svara(ui::Svar::Avbryt);
    // Changing the e-mail field has set the flag. It is cleared so that the checks below see only
    // what the removal of the merits does.
    f().person_ändrad = 0;
    f().mnuraderameritlista_Click();
    EXPECT_EQ(f().lblmeritlista(), QStringLiteral("Örnen||Anna"));
    EXPECT_EQ(f().person_ändrad, 0);
    svar().svara(ui::Svar::OK);
    f().mnuraderameritlista_Click();
    EXPECT_TRUE(f().txtmeritlista->toPlainText().isEmpty());
    EXPECT_EQ(f().person_ändrad, 1);
}

TEST_F(Personfönster, SkickapanelenSamlarNamn)
{
    tre_personer();
    klicka(0);
    // The window itself is not shown in this test, so isVisible would be false for any of its
    // fields. isHidden tells whether this field has been hidden in its own right.
    EXPECT_TRUE(f().txtskickanamn->isHidden());
    f().chkskickanamn->setEnabled(true);
    f().chkskickanamn->setChecked(true);
    f().chkskickanamn_Click();
    EXPECT_FALSE(f().txtskickanamn->isHidden());
    // Adding the same person twice gives the name twice; names are joined with a comma and not
    // checked for duplicates.
    f().cmdläggtillnamn_Click();
    f().cmdläggtillnamn_Click();
    EXPECT_EQ(f().txtskickanamn->toPlainText(), QStringLiteral("Anna Berg, Anna Berg"));
    f().cmdtöm_Click();
    EXPECT_TRUE(f().txtskickanamn->toPlainText().isEmpty());
}

TEST_F(Personfönster, StängningErbjuderSparaOchDöljer)
{
    tre_personer();
    f().visa();
    klicka(1);
    f().txtkommentarer->setPlainText(QStringLiteral("Rad 1\nRad \"2\"\nRad 3"));
    // Calls the timer's handler directly instead of waiting for it. The mark for a change reaches
    // the caption by way of this handler.
    f().Timer1_Timer();
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Personer - 3 st. (ändrad)"));
    svar().svara(ui::Svar::Ja);
    f().close();
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Innehållet är ändrat. Vill du spara?"));
    // Line breaks are stored as CR LF, and a double quote becomes a single one, since double
    // quotes enclose the values in the file.
    EXPECT_TRUE(läs_fil("Pers/Standard/bertil ek.skd").contains("\"Rad 1\r\nRad '2'\r\nRad 3\"\r\n"));
    f().visa();
    // Closing only hid the window, so the same person is shown when it is opened again.
    EXPECT_EQ(f().txtnamn->text(), QStringLiteral("Bertil Ek"));
    f().Timer1_Timer();
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Personer - 3 st."));
    f().close();
}

TEST_F(Personfönster, PersonlistorSkapasBytsOchRaderas)
{
    tre_personer();
    svar().skriv(QStringLiteral("Barn"));
    f().mnunypersonlista_Click();
    EXPECT_EQ(f().combopersonlista->count(), 2);
    // A new list is added to the choices but not opened.
    EXPECT_EQ(f().combopersonlista->currentText(), QStringLiteral("Standard"));
    // List names are compared without regard to letter case, like person names.
    svar().skriv(QStringLiteral("barn"));
    f().mnunypersonlista_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Finns redan. Välj annat namn."));

    // Choosing another entry is enough to open that list. Both the open list's name and its folder
    // must follow, or saves would go to the old one.
    f().combopersonlista->setCurrentIndex(1);
    EXPECT_EQ(f().öppnad_personlista(), QStringLiteral("Barn"));
    EXPECT_EQ(f().aktuell_personlistmapp, sökväg("Pers/Barn/"));
    svar().skriv(QStringLiteral("Små"));
    f().mnubytnamnpersonlista_Click();
    EXPECT_EQ(f().combopersonlista->currentText(), QStringLiteral("Små"));
    // Renaming the open list moves its folder, and the window's path changes with it.
    EXPECT_EQ(f().aktuell_personlistmapp, sökväg("Pers/Små/"));

    svar().svara(ui::Svar::Ja);
    f().mnuraderapersonlista_Click();
    EXPECT_FALSE(QFileInfo::exists(sökväg("Pers/Små")));
    // With the open list gone the window falls back to Standard and fills itself with the three
    // persons there.
    EXPECT_EQ(f().combopersonlista->count(), 1);
    EXPECT_EQ(f().öppnad_personlista(), QStringLiteral("Standard"));
    EXPECT_EQ(rader().size(), 3);
    // The last list is refused without a question, so no answer is queued.
    f().mnuraderapersonlista_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du måste alltid ha minst en personlista kvar!"));
}

// A list's removal ended at the trash question keeps the list with the
// persons left, and the window shows exactly those.
TEST_F(Personfönster, RaderingAvPersonlistaSomAvslutasVisarDeKvarvarande)
{
    tre_personer();
    skriv_fil("Pers/Barn/anna berg.skd", person("Anna Berg"));
    skriv_fil("Pers/Barn/bertil ek.skd", person("Bertil Ek"));
    skriv_fil("Pers/Barn/cecilia.skd", person("Cecilia"));
    skriv_fil("hinder", "ingen mapp");
    // Puts the trash below a plain file, where no folder can be made. Moving a file there then
    // fails, and the window has to ask whether to delete it for good.
    qputenv("XDG_DATA_HOME", sökväg("hinder/data").toUtf8());
    inställningar().sätt_papperskorgen(1);
    f().combopersonlista->setCurrentIndex(f().combopersonlista->findText(QStringLiteral("Barn")));
    ASSERT_EQ(rader().size(), 3);

    svar().svara(ui::Svar::Ja);      // remove the list
    svar().svara(ui::Svar::Ja);      // its first file for good
    svar().svara(ui::Svar::Avbryt);  // and no more
    f().mnuraderapersonlista_Click();
    // The answers have all been used, so the three questions were really asked.
    EXPECT_TRUE(svar().svar.empty());
    EXPECT_EQ(QDir(sökväg("Pers/Barn")).entryList(QDir::Files, QDir::Name),
              QStringList({"bertil ek.skd", "cecilia.skd"}));
    EXPECT_EQ(rader(), QStringList({"bertil ek.skd=Bertil Ek", "cecilia.skd=Cecilia"}));
    EXPECT_EQ(f().combopersonlista->currentText(), QStringLiteral("Barn"));
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Raderingen avbröts. Personlistan ''Barn'' finns kvar med de filer som inte raderades."));
}

TEST_F(Personfönster, KommandonRegistrerasOchVäntandeFönsterKopplasIn)
{
    tre_personer();
    // Registers the person window's commands, which the rest of the test calls by name as other
    // windows would.
    persons::koppla();
    Kommandon& k = app().kommandon();
    // The list's name can be asked for while the window is still hidden.
    EXPECT_EQ(k.kör(kommando::personfönstrets_personlista), QStringLiteral("Standard"));
    EXPECT_FALSE(k.kör(kommando::personfönstret_synligt));
    ASSERT_TRUE(k.kör(kommando::visa_personfönstret));
    EXPECT_TRUE(k.kör(kommando::personfönstret_synligt));
    EXPECT_EQ(k.kör(kommando::öppen_personlista), QStringLiteral("Standard"));

    // Entries of windows still to come wait for their command, then hand it the
    // shown person's values.
    skriv_fil("Pers/Standard/anna berg.skd", person("Anna Berg", {"", "a.jpg", "", "", "", "", "", "c.jpg"}));
    // The file was rewritten behind the window's back, so the list must be read again before the
    // new pictures are known.
    f().mnuupdatelista_Click();
    QAction* egenskaper = f().menypost(QStringLiteral("mnuhämtabild4"));
    EXPECT_FALSE(egenskaper->isEnabled());
    QStringList fick;
    // Registering the command enables the waiting menu entry at once, without the window being
    // opened again.
    k.registrera(kommando::visa_personbildegenskaper, [&](QStringList värden) { fick = värden; });
    EXPECT_TRUE(egenskaper->isEnabled());
    egenskaper->trigger();
    // The three picture places come in order, and the empty second one is kept, so that "c.jpg"
    // still arrives as picture 3.
    EXPECT_EQ(fick, (QStringList{"a.jpg", "", "c.jpg"}));
    f().close();
}

// A name import adds person files while the person shown has an unsaved change;
// going back to the window asks once, and the person being edited stays the one
// shown, so what is typed next lands in that person's record.
TEST_F(Personfönster, OmladdningEfterNamnimportBehållerDenVisadePersonen)
{
    auto egna = std::make_unique<Svarmedaktivering>();
    // The application takes over the object, so the test keeps a reference for queuing answers.
    // The local name hides the fixture's svar() for the rest of the test.
    Svarmedaktivering& svar = *egna;
    app().sätt_meddelanden(std::move(egna));
    tre_personer();
    f().visa();
    klicka(1);
    f().txtalias->setFocus();
    f().txtalias->setText(QStringLiteral("Berra"));
    // Aaron sorts before everyone, so every row moves down one step: Bertil goes from row 1 to row
    // 2, and row 1 becomes Anna. A reload that kept the row number instead of the person would be
    // caught.
    skriv_fil("Pers/Standard/aaron.skd", person("Aaron"));
    skriv_fil("Pers/Standard/david.skd", person("David"));

    // A click on the list asks first; the window becomes active again while the
    // question closes.
    svar.under_frågan = [this] { f().Form_Activate(); };
    svar.svara(ui::Svar::Ja);
    QTreeWidget* lista = f().ListView1;
    const QPoint p0 = lista->visualItemRect(lista->topLevelItem(1)).center();
    QMouseEvent ned(QEvent::MouseButtonPress, p0, lista->viewport()->mapToGlobal(p0), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &ned);
    QMouseEvent upp(QEvent::MouseButtonRelease, p0, lista->viewport()->mapToGlobal(p0), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(lista->viewport(), &upp);
    // Lets a reload that was put off run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(svar.texter_visade(), (QStringList{QStringLiteral("Innehållet är ändrat. Vill du spara?")}));
    EXPECT_EQ(rader().size(), 5);
    EXPECT_EQ(f().txtnamn->text(), QStringLiteral("Bertil Ek"));
    EXPECT_EQ(f().markerat_namn(), QStringLiteral("Bertil Ek"));
    EXPECT_EQ(f().txtalias->text(), QStringLiteral("Berra"));

    // Typing on and saving goes into Bertil Ek's file; Aaron is untouched.
    f().txtalias->setText(QStringLiteral("Berra B"));
    ASSERT_TRUE(f().mnusave_Click());
    personpost p;
    Module4::läs_personfil(p, sökväg("Pers/Standard/bertil ek.skd"));
    EXPECT_EQ(p.alias, QStringLiteral("Berra B"));
    EXPECT_EQ(läs_fil("Pers/Standard/aaron.skd"), person("Aaron"));

    // When the person shown is gone at a reload, the first row is shown and the
    // focus leaves the fields, so the next keys cannot change that person.
    klicka(2);
    f().txtalias->setFocus();
    // The file disappears without the window's knowledge, so it is the reload below that finds
    // Bertil missing.
    ASSERT_TRUE(QFile::remove(sökväg("Pers/Standard/bertil ek.skd")));
    f().mnuupdatelista_Click();
    EXPECT_EQ(f().txtnamn->text(), QStringLiteral("Aaron"));
    EXPECT_EQ(f().focusWidget(), f().ListView1);
    f().close();
}

TEST_F(Personfönster, RadbrytningIAliasBlirEttBlanksteg)
{
    tre_personer();
    klicka(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("Rad1\nRad2"));
    f().txtalias->selectAll();
    f().txtalias->setFocus();
    QTest::keyClick(f().txtalias, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f().txtalias->text(), QStringLiteral("Rad1 Rad2"));
    f().txtepost->clear();
    // Text inserted by the program is treated like pasted text. CR LF gives one blank, not two,
    // and it is kept at the end of the stored address.
    f().txtepost->insert(QStringLiteral("a@b.se\r\n"));
    ASSERT_TRUE(f().mnusave_Click());
    personpost p;
    Module4::läs_personfil(p, sökväg("Pers/Standard/anna berg.skd"));
    EXPECT_EQ(p.alias, QStringLiteral("Rad1 Rad2"));
    EXPECT_EQ(p.epostadress, QStringLiteral("a@b.se "));
}

// What runs while the list is being filled: the fill lets events run between the
// files, and a handler run then must not fill the list inside it. Whatever came
// meanwhile, the rows are the folder's files once, as the view shows them, and
// the caption counts them.
struct Underfyllning {
    const char* namn;
    // Gets the window and a function that writes a file, given its name and bytes, into the
    // Standard folder while the fill is under way.
    std::function<void(frmpersoner&, const std::function<void(const char*, const QByteArray&)>&)> händer;
    QStringList rader;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// raw bytes of the struct.
void PrintTo(const Underfyllning& u, std::ostream* ut) { *ut << u.namn; }

// Joins the window fixture with the parameter, so the cases share its files and helpers.
class Personfyllning : public Personfönster, public ::testing::WithParamInterface<Underfyllning> {};

TEST_P(Personfyllning, ListanFyllsEnGångMedMappensFiler)
{
    tre_personer();
    f().visa();
    // Waits until the real activation has passed, so that it does not fall into the fill and mix
    // with what the handler does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    // A person added from outside; then the list's update button.
    skriv_fil("Pers/Standard/aaron.skd", person("Aaron", {"", "aaron.jpg"}));
    auto skriv = [this](const char* fil, const QByteArray& innehåll) {
        skriv_fil(QStringLiteral("Pers/Standard/") + QString::fromUtf8(fil), innehåll);
    };
    // Posted now, it runs at the first file the fill reads.
    QTimer::singleShot(0, &f(), [&] { GetParam().händer(f(), skriv); });
    // Starts the fill. The zero timer set above fires when the fill first lets events run, so the
    // handler works inside it.
    f().Toolbar1_knappar[10]->trigger();
    // Runs whatever was put off until the fill had ended, so the checks see the final state.
    QCoreApplication::processEvents();
    EXPECT_EQ(rader(), GetParam().rader);
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Personer - %1 st.").arg(GetParam().rader.size()));
    // The person shown is the selected row's.
    EXPECT_FALSE(f().txtnamn->text().isEmpty());
    // A disturbed fill must not leave one person selected and another in the fields, since
    // deleting goes by the first and saving by the second.
    EXPECT_EQ(f().txtnamn->text(), f().markerat_namn());
    f().close();
}

// Aaron is the one person whose record names a picture, and the view chosen in the last case lists
// him alone. The function at the end uses each case's name as the test's suffix, so the names must
// be unique and made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    UnderFyllningen, Personfyllning,
    ::testing::Values(
        // The window is activated (a click on it while it was not the active one).
        Underfyllning{"Aktivering",
                      [](frmpersoner& f, const auto&) {
                          // Sends the window the event Qt gives when activation changes, so its
                          // ordinary handling runs in the middle of the fill. No new file has
                          // come, so the rows must be the same four, each of them once.
                          QEvent e(QEvent::ActivationChange);
                          QApplication::sendEvent(&f, &e);
                      },
                      {"aaron.skd=Aaron", "anna berg.skd=Anna Berg", "bertil ek.skd=Bertil Ek", "cecilia.skd=Cecilia"}},
        // A file comes after the fill has listed the folder: the activation's
        // reload is not lost, it runs once the fill has ended.
        Underfyllning{"NyFilOchAktivering",
                      [](frmpersoner& f, const auto& skriv) {
                          skriv("david.skd", person("David"));
                          QEvent e(QEvent::ActivationChange);
                          QApplication::sendEvent(&f, &e);
                      },
                      {"aaron.skd=Aaron", "anna berg.skd=Anna Berg", "bertil ek.skd=Bertil Ek", "cecilia.skd=Cecilia",
                       "david.skd=David"}},
        // Another view is chosen: the list shows that view, not both.
        Underfyllning{"AnnanVy", [](frmpersoner& f, const auto&) { f.mnusortera_Click(1); }, {"aaron.skd=Aaron"}}),
    [](const ::testing::TestParamInfo<Underfyllning>& i) { return std::string(i.param.namn); });
