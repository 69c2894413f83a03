/*
 * Drives the modal file dialog behind openfile::välj_fil without a user. Each run registers a
 * handler that receives the open frmDialog, works its widgets directly or through sent events, and
 * copies out what the checks after the run need. svar() stands in for the user: answers queued
 * with svara and skriv before a run are used up in order by the questions asked, while message
 * boxes, prompts and modal dialogs are recorded in visade, frågade and modala. What the dialog
 * remembers lies in picpath.ini and shortcut.ini in the test folder, so a later run within a test
 * starts from what an earlier one wrote.
 */
#include "core/ui/bildruta.h"
#include "core/ui/frmdialog.h"
#include "core/ui/valj_fil.h"
#include "platform/skal.h"
#include "testmiljo.h"
#include "core/installningar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {
// Delivers press and release synchronously with sendEvent, straight to the given widget. The
// effect is therefore complete on return, and neither keyboard focus nor a shown window is needed.
void tangent(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QKeyEvent tryck(QEvent::KeyPress, key, m);
    QCoreApplication::sendEvent(w, &tryck);
    QKeyEvent släpp(QEvent::KeyRelease, key, m);
    QCoreApplication::sendEvent(w, &släpp);
}
// Types as a user would: each character is a key press whose code is 0 and whose text carries the
// character. Unlike setText, this goes through the line edit's own key handling, so it counts as
// an edit by the user.
void skriv_in(QLineEdit* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent tryck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &tryck);
    }
}
// Sends only the press, so whatever a test expects has to happen on the press and not on the
// release. The point (2, 2) lies just inside the widget's top left corner.
void klick(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    const QPointF p(2, 2);
    QMouseEvent tryck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, m);
    QCoreApplication::sendEvent(w, &tryck);
}
} // namespace

// Gives each test the folders A, A/under and B, and an opener that records URLs instead of
// starting a program. Tests that depend on the start folder or a remembered file call starta_i
// before kör, since välj_fil reads picpath.ini when it runs.
class Fildialog : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        // Returning true tells the caller that the opening succeeded, so no program starts and the
        // URL can be checked in öppnade.
        skal::sätt_öppnare([this](const QUrl& u) { öppnade << u; return true; });
        inställningar().sätt_papperskorgen(0);
        QDir().mkpath(sökväg("A/under"));
        QDir().mkpath(sökväg("B"));
    }
    void TearDown() override
    {
        // The opener from SetUp captures this fixture, so it must be replaced before the object
        // dies; otherwise a later call would reach a destroyed öppnade.
        skal::sätt_öppnare([](const QUrl&) { return false; });
        Testmiljo::TearDown();
    }
    // The folder as the dialog's lists hold it (no trailing "/").
    QString mapp(const QString& rel) const { return QDir::cleanPath(sökväg(rel)); }
    // Writes the three lines of picpath.ini: the folder without a trailing "/", a number, and the
    // name of the file to select. An empty name means that no file is remembered.
    void starta_i(const QString& rel, const char* fil = "")
    {
        skriv_fil("picpath.ini", crlf({mapp(rel).toUtf8().constData(), "0", fil}));
    }
    // Saves a plain blue picture in BMP format whatever the name says, creating its folder first.
    // The ASSERT makes this a void function, and a failed save ends only this helper, not the test
    // that called it.
    void bild(const QString& rel, int b, int h)
    {
        QImage img(b, h, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QDir().mkpath(QFileInfo(sökväg(rel)).absolutePath());
        ASSERT_TRUE(img.save(sökväg(rel), "BMP"));
    }
    // Runs välj_fil with the dialog handed to `f`.
    QString kör(std::function<void(frmDialog&)> f, const QString& mönster = QString(), bool förhandsvisning = false,
                bool endast_mappar = false, const QString& rubrik = QString())
    {
        // The handler has to be registered before välj_fil, which returns only when the dialog is
        // done. The cast is to a reference, so a dialog of another type handed to it throws
        // std::bad_cast rather than giving a null pointer.
        svar().hantera([f](QDialog& d) { f(dynamic_cast<frmDialog&>(d)); });
        return openfile::välj_fil(mönster, förhandsvisning, endast_mappar, rubrik);
    }
    // Takes the names in the order the list shows them, so comparisons against the result check
    // the sorting as well as the filtering.
    static QStringList filer(const frmDialog& d)
    {
        QStringList n;
        for (int i = 0; i < d.File1->count(); ++i)
            n << d.File1->item(i)->text();
        return n;
    }
    QList<QUrl> öppnade;
};

// Cancel must leave nothing behind: no chosen path, no vald_fil, and no picpath.ini where there
// was none. The second half starts with an existing picpath.ini and checks that cancelling leaves
// its contents as they were.
TEST_F(Fildialog, StandardlägeOchAvbryt)
{
    QString rubrik;
    bool förhandsvisning = false, filer_syns = false;
    QString mönster;
    EXPECT_EQ(kör([&](frmDialog& d) {
                  rubrik = d.windowTitle();
                  // isHidden tells whether the widget itself has been hidden, while isVisible
                  // would also depend on the dialog being on screen.
                  förhandsvisning = !d.Picture1->isHidden();
                  filer_syns = !d.File1->isHidden();
                  mönster = d.File1->pattern();
                  d.Command2->click();
              }),
              QString());
    EXPECT_EQ(rubrik, QStringLiteral("Öppna"));
    EXPECT_FALSE(förhandsvisning);  // the preview only when asked for
    EXPECT_TRUE(filer_syns);
    EXPECT_EQ(mönster, QStringLiteral("*.jpg;*.jpe;*.jpeg;*.gif;*.bmp"));
    EXPECT_EQ(svar().modala, QStringList{QStringLiteral("frmDialog")});
    EXPECT_TRUE(openfile::vald_fil().isEmpty());
    EXPECT_FALSE(QFile::exists(sökväg("picpath.ini")));

    // Esc and the close box cancel too.
    starta_i("A");
    EXPECT_EQ(kör([](frmDialog& d) { tangent(&d, Qt::Key_Escape); }), QString());
    EXPECT_EQ(kör([](frmDialog& d) { d.close(); }), QString());
    EXPECT_EQ(läs_fil("picpath.ini"), crlf({mapp("A").toUtf8().constData(), "0", ""}));
}

// What OK returns depends on the selection: the full path of the selected file, or else the folder
// with a closing "/", by which a caller can tell the two apart.
TEST_F(Fildialog, OkMedFilOchUtanFil)
{
    skriv_fil("A/a.jpg", "x");
    skriv_fil("A/b.jpg", "x");
    // The spaces around 2 are deliberate: the number must be accepted with them, and it is written
    // back as plain "2" when the file is saved below.
    skriv_fil("picpath.ini", crlf({mapp("A").toUtf8().constData(), " 2 ", ""}));
    // No file selected: the folder and "/".
    EXPECT_EQ(kör([](frmDialog& d) { d.Command1->click(); }), mapp("A") + u'/');
    // The first file; the next showing selects it again and line 2 is kept.
    EXPECT_EQ(kör([](frmDialog& d) { d.File1->setCurrentRow(0); d.Command1->click(); }), sökväg("A/a.jpg"));
    EXPECT_EQ(läs_fil("picpath.ini"), crlf({mapp("A").toUtf8().constData(), "2", "a.jpg"}));
    QString vald;
    // Return in the file list works as OK does. The name is read before the key is sent, which
    // shows that the selection came from picpath.ini and not from this run.
    EXPECT_EQ(kör([&](frmDialog& d) { vald = d.File1->fileName(); tangent(d.File1, Qt::Key_Return); }),
              sökväg("A/a.jpg"));
    EXPECT_EQ(vald, QStringLiteral("a.jpg"));
    // A pattern from the caller reads the list anew: the remembered file is no longer selected.
    EXPECT_EQ(kör([](frmDialog& d) { d.Command1->click(); }, QStringLiteral("*.jpg")), mapp("A") + u'/');
}

// With folders only, the result is the folder and "/" even though picpath.ini names a.jpg, and
// that name must survive the run so that the next ordinary showing can select it again.
TEST_F(Fildialog, EndastMappar)
{
    skriv_fil("A/a.jpg", "x");
    starta_i("A", "a.jpg");
    bool fält_dolda = false;
    QString rubrik;
    EXPECT_EQ(kör([&](frmDialog& d) {
                  fält_dolda = d.File1->isHidden() && d.txtpattern->isHidden() && d.Picture1->isHidden() &&
                               d.cmdfilbytnamn->isHidden() && d.cmdfiltabort->isHidden() && d.Label1->isHidden();
                  rubrik = d.windowTitle();
                  d.Command1->click();
              }, QString(), false, true, QStringLiteral("Välj Mapp")),
              mapp("A") + u'/');
    EXPECT_TRUE(fält_dolda);
    EXPECT_EQ(rubrik, QStringLiteral("Välj Mapp"));
    // The hidden file list kept the remembered name.
    EXPECT_EQ(läs_fil("picpath.ini"), crlf({mapp("A").toUtf8().constData(), "0", "a.jpg"}));

    // The root gets one "/".
    EXPECT_EQ(kör([](frmDialog& d) { d.gå_till(QStringLiteral("/")); d.Command1->click(); }, QString(), false, true),
              QStringLiteral("/"));
}

// The pattern is changed in two ways, by typing and Return and by picking a row. An unusable
// pattern must neither change the list nor give a message.
TEST_F(Fildialog, MönsterFiltrerar)
{
    // The names cover the edges: endings in upper case, a hidden file whose ending matches the
    // default pattern, and f.doc, which only the widest choice shows.
    for (const char* f : {"a.jpg", "d.JPG", "b.TXT", "c.txt", "e.gif", ".dold.jpg", "f.doc"})
        skriv_fil(QStringLiteral("A/") + f, "x");
    starta_i("A");
    QStringList bilder, texter, efter_ogiltigt, alla;
    kör([&](frmDialog& d) {
        bilder = filer(d);
        d.txtpattern->setEditText(QStringLiteral("*.txt"));
        tangent(d.txtpattern->lineEdit(), Qt::Key_Return);
        texter = filer(d);
        // A pattern with a folder part is refused, so the list must still hold the *.txt files
        // from the step before.
        d.txtpattern->setEditText(QStringLiteral("../*"));
        tangent(d.txtpattern->lineEdit(), Qt::Key_Return);
        efter_ogiltigt = filer(d);
        d.txtpattern->setCurrentIndex(4);
        // Setting the index from code does not make a QComboBox emit activated, so the handler for
        // a user's choice is called by hand.
        d.txtpattern_Click();
        alla = filer(d);
    });
    // d.JPG is included, so endings match without regard to case; .dold.jpg is left out although
    // it ends in .jpg.
    EXPECT_EQ(bilder, (QStringList{"a.jpg", "d.JPG", "e.gif"}));
    EXPECT_EQ(texter, (QStringList{"b.TXT", "c.txt"}));
    EXPECT_EQ(efter_ogiltigt, texter);
    EXPECT_EQ(alla, (QStringList{"a.jpg", "b.TXT", "c.txt", "d.JPG", "e.gif", "f.doc"}));
    EXPECT_EQ(svar().visade.size(), 0);
}

TEST_F(Fildialog, BildminneSomInteKanSparasRapporteras)
{
    skriv_fil("A/a.jpg", "x");
    // A folder with the file's name makes the write fail without depending on file permissions,
    // which a test run by an administrator would bypass.
    QDir().mkpath(sökväg("picpath.ini"));  // a folder where the file should be
    EXPECT_EQ(kör([&](frmDialog& d) {
                  d.gå_till(mapp("A"));
                  d.File1->setCurrentRow(0);
                  d.Command1->click();
              }),
              sökväg("A/a.jpg"));  // the choice itself stands
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text,
              QStringLiteral("[75] - Fel vid åtkomst till sökväg/fil\n\n"
                             "Kan inte skriva till fil. Kontrollera om filerna är skrivskyddade!\n\n"
                             "Plats: Dialog, spara bildmapp"));
}

// Starts in A, then visits B and A again. The list ends as A, B: the latest folder comes first,
// and a folder visited twice is listed once. Row 1 is therefore B, and choosing it moves Dir1
// there.
TEST_F(Fildialog, SenasteMappar)
{
    starta_i("A");
    QStringList senaste;
    QString efter_val;
    kör([&](frmDialog& d) {
        d.gå_till(mapp("B"));
        d.gå_till(mapp("A"));
        d.gå_till(mapp("saknas"));  // a folder that is gone is skipped quietly
        for (int i = 0; i < d.combosenaste->count(); ++i)
            senaste << d.combosenaste->itemText(i);
        d.combosenaste->setCurrentIndex(1);
        d.combosenaste_Click();
        efter_val = d.Dir1->path();
    });
    EXPECT_EQ(senaste, (QStringList{mapp("A"), mapp("B")}));
    EXPECT_EQ(efter_val, mapp("B"));
    EXPECT_EQ(svar().visade.size(), 0);
}

// Follows the shortcut list through three showings: saving and refusing a duplicate, choosing and
// typing, then removing. The messages gather over all three, which is why the indexes into visade
// go on from 0 to 3.
TEST_F(Fildialog, Genvägar)
{
    starta_i("A");
    kör([](frmDialog& d) {
        d.cmdsparagenväg->click();
        d.cmdsparagenväg->click();
    });
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text,
              mapp("A") + QStringLiteral("\n\nSökvägen finns redan i genvägslistan och sparas därför inte igen."));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Spara genväg"));
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Information);
    // Two clicks left one line. Each path is stored within quotes on a line of its own.
    EXPECT_EQ(läs_fil("shortcut.ini"), crlf({("\"" + mapp("A") + "\"").toUtf8().constData()}));

    // The next showing lists it; choosing it goes there; Enter with a missing path refuses.
    QString efter_val;
    QStringList lista;
    int utan_val = 0;
    kör([&](frmDialog& d) {
        for (int i = 0; i < d.combogenväg->count(); ++i)
            lista << d.combogenväg->itemText(i);
        d.gå_till(mapp("B"));
        // Saved while B is shown, so the file gets B after A, and row 0 chosen next is still A.
        d.cmdsparagenväg->click();
        d.combogenväg->setCurrentIndex(0);
        // Emitted by hand because only a choice by the user sends activated; setCurrentIndex alone
        // would not move the dialog to the folder.
        Q_EMIT d.combogenväg->activated(0);
        efter_val = d.Dir1->path();
        d.combogenväg->lineEdit()->setText(mapp("saknas"));
        tangent(d.combogenväg->lineEdit(), Qt::Key_Return);
        d.combogenväg->lineEdit()->clear();
        // Typed by key presses and not with setText, so that the box sees an edit by the user.
        // After it vald_genväg gives -1 even though a row was chosen earlier.
        skriv_in(d.combogenväg->lineEdit(), QStringLiteral("x"));
        utan_val = d.vald_genväg();
        d.cmdraderarad->click();  // typed text: nothing is removed
    });
    EXPECT_EQ(lista, QStringList{mapp("A")});
    EXPECT_EQ(efter_val, mapp("A"));
    EXPECT_EQ(utan_val, -1);
    // Two in all, the duplicate notice and the missing path: the remove button asked nothing, as
    // no row was chosen.
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[1].text, QStringLiteral("Sökvägen existerar inte!"));
    EXPECT_EQ(svar().visade[1].ikon, ui::Ikon::Utrop);
    EXPECT_EQ(läs_fil("shortcut.ini"), crlf({("\"" + mapp("A") + "\"").toUtf8().constData(),
                                             ("\"" + mapp("B") + "\"").toUtf8().constData()}));

    // Remove the chosen one, then empty the list.
    svar().svara(ui::Svar::Ja);
    svar().svara(ui::Svar::Ja);
    int kvar = -1;
    kör([&](frmDialog& d) {
        Q_EMIT d.combogenväg->activated(0);
        d.cmdraderarad->click();
        // Checked inside the run, between the two buttons: removing the row writes the file at
        // once, without waiting for the dialog to close.
        EXPECT_EQ(läs_fil("shortcut.ini"), crlf({("\"" + mapp("B") + "\"").toUtf8().constData()}));
        d.cmdtömlista->click();
        kvar = d.combogenväg->count();
    });
    EXPECT_EQ(svar().visade[2].text, QStringLiteral("Vill du radera markerad genväg ur listan?"));
    EXPECT_EQ(svar().visade[2].titel, QStringLiteral("Radera markerad?"));
    EXPECT_EQ(svar().visade[3].text, QStringLiteral("Vill du tömma listan med genvägar?"));
    EXPECT_EQ(svar().visade[3].titel, QStringLiteral("Töm listan?"));
    EXPECT_EQ(kvar, 0);
    // An emptied list does not remove the file; it leaves one line with an empty quoted string.
    EXPECT_EQ(läs_fil("shortcut.ini"), crlf({"\"\""}));
}

// The two files hold different text, so the contents show which file went where: after the refused
// and the accepted rename, b.jpg still holds "b" and c.jpg holds "a".
TEST_F(Fildialog, BytNamn)
{
    skriv_fil("A/a.jpg", "a");
    skriv_fil("A/b.jpg", "b");
    starta_i("A", "a.jpg");
    // To an existing name: refused, nothing changes.
    svar().skriv(sökväg("A/b.jpg"));
    // A name without a folder stays in the shown folder.
    svar().skriv(QStringLiteral("c.jpg"));
    QStringList efter;
    kör([&](frmDialog& d) {
        // The first click uses the taken name and is refused; a.jpg stays selected, so the second
        // click renames that same file.
        d.cmdfilbytnamn->click();
        d.cmdfilbytnamn->click();
        efter = filer(d);
    });
    ASSERT_EQ(svar().frågade.size(), 2);
    EXPECT_EQ(svar().frågade[0].fråga, QStringLiteral("Skriv ni det nya namnet för denna fil"));
    EXPECT_EQ(svar().frågade[0].titel, QStringLiteral("Nytt namn"));
    // The prompt suggests the full path, so an answer may be a full path or, as with c.jpg, only a
    // name.
    EXPECT_EQ(svar().frågade[0].standard, sökväg("A/a.jpg"));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Det finns redan en fil med det namnet. Välj ett annat namn!"));
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Ingen);
    EXPECT_EQ(läs_fil("A/b.jpg"), QByteArray("b"));
    EXPECT_EQ(läs_fil("A/c.jpg"), QByteArray("a"));
    EXPECT_FALSE(QFile::exists(sökväg("A/a.jpg")));
    EXPECT_EQ(efter, (QStringList{"b.jpg", "c.jpg"}));

    // A file that went away meanwhile.
    starta_i("A", "b.jpg");
    kör([&](frmDialog& d) {
        // Removed after the dialog has read its list, so the name is still selected but the file
        // is gone when the button is pressed.
        QFile::remove(sökväg("A/b.jpg"));
        d.cmdfilbytnamn->click();
    });
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Filen hittades inte!"));
}

// The queued answers serve three clicks: OK deletes a.jpg, "under" meets the folder made in SetUp
// and is refused, and "ny" is created. Only the first two give a message.
TEST_F(Fildialog, TaBortOchNyMapp)
{
    skriv_fil("A/a.jpg", "a");
    starta_i("A", "a.jpg");
    svar().svara(ui::Svar::OK);
    svar().skriv(QStringLiteral("under"));
    svar().skriv(QStringLiteral("ny"));
    QStringList mappar;
    kör([&](frmDialog& d) {
        d.cmdfiltabort->click();
        d.cmdnymapp->click();
        d.cmdnymapp->click();
        for (int i = 0; i < d.Dir1->count(); ++i)
            mappar << d.Dir1->entryPath(i);
        // Creating a folder updates the list but does not enter the new folder.
        EXPECT_EQ(d.Dir1->path(), mapp("A"));
    });
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Radera filen: a.jpg?"));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Radera fil"));
    EXPECT_EQ(svar().visade[0].knappar, ui::Knappar::OKAvbryt);
    EXPECT_FALSE(QFile::exists(sökväg("A/a.jpg")));
    EXPECT_EQ(svar().visade[1].text, QStringLiteral("En mapp finns redan med det namnet. Välj ett annat namn."));
    EXPECT_EQ(svar().frågade[0].fråga, QStringLiteral("Skriv in namnet på den nya mappen."));
    EXPECT_EQ(svar().frågade[0].titel, QStringLiteral("Ny mapp"));
    EXPECT_TRUE(QFileInfo(sökväg("A/ny")).isDir());
    EXPECT_TRUE(mappar.contains(mapp("A/ny")));
}

// Covers a picture larger than the box and a file that only has a picture's name. Neither may open
// a message box; the failure is told inside the preview.
TEST_F(Fildialog, Förhandsvisning)
{
    bild("A/bred.bmp", 800, 100);
    skriv_fil("A/text.bmp", "ingen bild");
    starta_i("A");
    bool bild_ritad = false, text_ritad = false;
    kör([&](frmDialog& d) {
        d.File1->välj(QStringLiteral("bred.bmp"));
        // Too wide: the picture was taken out of the box and drawn fitted and centred.
        bild_ritad = d.Picture1->bild().isNull() && !d.Picture1->yta().isNull() &&
                     d.Picture1->yta().pixelColor(d.Picture1->width() / 2, d.Picture1->height() / 2) == QColor(Qt::blue) &&
                     d.Picture1->yta().pixelColor(d.Picture1->width() / 2, 2).alpha() == 0;
        d.File1->välj(QStringLiteral("text.bmp"));
        const QImage& yta = d.Picture1->yta();
        // Looks for any drawn pixel in an area instead of at a fixed point, as the exact place of
        // the letters depends on the font.
        for (int y = 10; y < 30 && !text_ritad; ++y)
            for (int x = 10; x < 60 && !text_ritad; ++x)
                text_ritad = yta.pixelColor(x, y).alpha() != 0;
    }, QString(), true);
    EXPECT_TRUE(bild_ritad);
    EXPECT_TRUE(text_ritad);  // "Kan inte visa bild!" drawn in the box
    EXPECT_EQ(svar().visade.size(), 0);
}

// With bildprogram 0 a plain click opens frmhelbild; Shift turns that round for the one click and
// sends the file to the opener. The setting itself must still read 0 afterwards.
TEST_F(Fildialog, ShiftKlickPåFörhandsvisningen)
{
    bild("A/a.bmp", 10, 10);
    starta_i("A", "a.bmp");
    inställningar().sätt_bildprogram(0);
    kör([&](frmDialog& d) {
        klick(d.Picture1, Qt::ShiftModifier);
        EXPECT_EQ(app().inställningar.bildprogram, 0);
    }, QString(), true);
    ASSERT_EQ(öppnade.size(), 1);
    EXPECT_EQ(öppnade[0], QUrl::fromLocalFile(sökväg("A/a.bmp")));
    // Without Shift the program's own window opens.
    kör([&](frmDialog& d) { klick(d.Picture1); }, QString(), true);
    // Still the one URL from the Shift click, so the plain click did not reach the opener.
    EXPECT_EQ(öppnade.size(), 1);
    EXPECT_TRUE(svar().modala.contains(QStringLiteral("frmhelbild")));
}
