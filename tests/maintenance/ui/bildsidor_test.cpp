// The Special window's picture pages driven through their controls, message
// boxes answered from a script.
#include "core/app.h"
#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "filmlistmiljo.h"
#include "maintenance/ui/bildsidor.h"
#include "maintenance/ui/frmspecial1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QDialog>
#include <QImage>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

// The folders above the file are made first, since opening for writing creates the file but no
// missing folder. A failed open ends this helper alone, not the calling test. The default content
// is plain text, which does where a picture only has to exist under its name.
void fil(const QString& sökväg, const QByteArray& innehåll = "bild")
{
    QDir().mkpath(QFileInfo(sökväg).path());
    QFile f(sökväg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(innehåll);
}

// Gives one film its two picture paths. A path may be a bare name such as "a.jpg", looked up in
// the list's picture folder, or a full path to a linked picture. Without `b2` the second path
// stays empty.
volympost bildvolym(const QString& titel, const QString& b1, const QString& b2 = {})
{
    volympost v = testvolym({titel});
    v.film[0].bildsökväg1 = b1;
    v.film[0].bildsökväg2 = b2;
    return v;
}

// Keeps a snapshot for looking at. The result of the save is not checked, so a picture that cannot
// be written fails no test.
void bild(QWidget& w, const char* namn)
{
    w.grab().save(QStringLiteral("/tmp/h32_bilder_%1.png").arg(QString::fromUtf8(namn)));
}

} // namespace

class Bildsidor : public Filmlistmiljo {};

// Five files lie in the folder: a.jpg is used by Standard, b.jpg by Annan, and c.jpg, d.gif and
// e.png by no film. The search is expected to list c.jpg and d.gif and leave e.png out. The steps
// after it work on those two rows and depend on each other's order.
TEST_F(Bildsidor, UnusedPicturesOfASharedFolderAreFoundDeletedAndMovedAside)
{
    // "Annan" keeps its pictures in Standard's folder and uses b.jpg.
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.gif", "e.png"})
        fil(mapp + QString::fromUtf8(n));
    skriv_volym(1, bildvolym("Alien", "a.jpg"));
    // Standard's folder is held in a local of its own, so the checks further down name it whatever
    // list has been selected in between.
    const QString standard = mapp;
    const QString annan = filmlista(QStringLiteral("Annan"));
    skriv_volymfil(annan + "0001.flm", bildvolym("Brazil", "b.jpg"));
    // This stored folder is what ties the two lists together. Without it b.jpg would count as
    // unused, and Annan would not be among the lists named as searched.
    bildmapp::skriv_egenskaper(annan, standard);
    filmlista(QStringLiteral("Standard"));
    // Takes the name d.gif in the target folder beforehand, so that the later move of the found
    // d.gif has something to collide with.
    fil(app().programmapp + "Filmbilder/d.gif", "gammal");

    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::OanvandaBilder);
    ASSERT_TRUE(f.combofunktion->item(frmspecial1::OanvandaBilder)->flags() & Qt::ItemIsEnabled);
    // The cast gives null if the chosen row brought up another page, and the assertion then stops
    // the test before the pointer is used.
    auto* s = qobject_cast<oanvanda_bilder_sida*>(f.Frame->currentWidget());
    ASSERT_NE(s, nullptr);
    // A child of a window that is not shown never counts as visible, so the window has to be shown
    // for the isVisible() checks before and after the search to tell anything.
    f.show();
    bild(f, "oanvanda_fore");
    EXPECT_FALSE(s->listorphan->isVisible());
    EXPECT_FALSE(s->cmdraderaorphan->isEnabled());

    s->Command6->click();
    EXPECT_EQ(svar().sista_text(),
              "Följande filmlistor har sökts igenom eftersom de använder samma bildmapp:\r\n\r\nStandard\r\nAnnan\r\n");
    EXPECT_EQ(svar().visade.back().titel, "Multikontroll");
    // An assertion rather than an expectation, because rows 0 and 1 are read straight after it.
    ASSERT_EQ(s->listorphan->count(), 2);
    EXPECT_EQ(s->listorphan->item(0)->text(), "c.jpg");
    EXPECT_EQ(s->listorphan->item(1)->text(), "d.gif");
    EXPECT_EQ(s->lblantalbilder->text(), "2 st bilder hittades!");
    EXPECT_TRUE(s->listorphan->isVisible());
    EXPECT_TRUE(s->cmdraderaorphan->isEnabled());
    // The search goes through Annan as well, but the program's current picture folder must still
    // be Standard's when it is done.
    EXPECT_EQ(app().filmbildmapp, standard);
    bild(f, "oanvanda_efter");

    // Nothing marked: said so, nothing asked and nothing touched.
    const std::pair<QPushButton*, const char*> knappar[] = {{s->cmdflyttaorphan, "flytta"},
                                                            {s->cmdraderaorphan, "radera"}};
    // Both buttons refuse with the same sentence and differ only in its last word. The record is
    // cleared for each, so a size of 1 means that the refusal came alone, with no question after
    // it.
    for (const auto& [knapp, slag] : knappar) {
        svar().visade.clear();
        knapp->click();
        ASSERT_EQ(svar().visade.size(), 1) << slag;
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Inga bilder är markerade. Markera de bilder du vill ")
                                           + QString::fromUtf8(slag) + u'!');
    }
    EXPECT_EQ(s->listorphan->count(), 2);
    EXPECT_TRUE(QFileInfo::exists(standard + "c.jpg"));
    // The folder the pictures go to is named as it is.
    const QString filmbilder = app().programmapp + "Filmbilder";
    EXPECT_EQ(s->Label7->text(),
              "Om du klickar på \"Flytta markerade...\" flyttas de markerade bilderna till mappen \"" + filmbilder + "\".");

    // d.gif's name is taken in Filmbilder: it stays, and the question says why.
    s->listorphan->item(1)->setSelected(true);
    // Answers are used in the order they are queued: Ja goes to the question about moving, Nej to
    // the one that reports the file left behind. That is why the first question is found next to
    // last in the record.
    svar().svara(ui::Svar::Ja);
    svar().svara(ui::Svar::Nej);
    s->cmdflyttaorphan->click();
    EXPECT_EQ(svar().visade.at(svar().visade.size() - 2).text,
              "Vill du flytta de markerade bildfilerna till mappen ''" + filmbilder + "''?");
    EXPECT_TRUE(svar().sista_text().startsWith("0 bilder är flyttade (1 ej flyttade bilder).\r\nAtt vissa bilder"))
        << svar().sista_text().toStdString();
    // A picture that could not be moved keeps its row, so the list still has both.
    EXPECT_EQ(s->listorphan->count(), 2);
    EXPECT_TRUE(QFileInfo::exists(standard + "d.gif"));

    // d.gif is still marked from the move. Unless that is cleared, the delete would take it along
    // with c.jpg, and the count of 1 below would not hold.
    s->listorphan->clearSelection();
    s->listorphan->item(0)->setSelected(true);
    svar().svara(ui::Svar::Ja);
    s->cmdraderaorphan->click();
    EXPECT_EQ(svar().sista_text(), "1 bilder är raderade.");
    EXPECT_FALSE(QFileInfo::exists(standard + "c.jpg"));
    ASSERT_EQ(s->listorphan->count(), 1);

    // Clicking the other option button empties the list, so the remaining d.gif row goes. The
    // delete then meets an empty list, which has a message of its own, different from the one for
    // a list with nothing marked.
    s->optsamlainbild[1]->click();
    EXPECT_EQ(s->listorphan->count(), 0);
    svar().svara(ui::Svar::OK);
    s->cmdraderaorphan->click();
    EXPECT_EQ(svar().sista_text(), "Listan är tom. Inget att radera!");
}

// Runs the check twice in the same window, first over a film without pictures and then with a
// volume added that names two, to see that the second result replaces the first.
TEST_F(Bildsidor, VerifyingShowsTheMissingAndTheCounts)
{
    skriv_volym(1, testvolym({"Utan bilder"}));
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::VerifieraBilder);
    auto* s = qobject_cast<verifiera_bilder_sida*>(f.Frame->currentWidget());
    ASSERT_NE(s, nullptr);
    f.show();
    s->cmdverifierabildsökväg->click();
    EXPECT_EQ(s->lblbildlänkfel->text(), "0 st bilder saknas! [Totalt 0 lokala och 0 länkade bilder i filmlistan]");
    // With nothing missing the list stays hidden, and the result is told in the label alone,
    // without a message box.
    EXPECT_FALSE(s->list_bildlänkfel->isVisible());
    EXPECT_TRUE(svar().visade.isEmpty());

    fil(mapp + "a.jpg");
    // Two names and one file: a.jpg exists and b.jpg does not. Both count as local since neither
    // is a full path, so the label says 1 missing of 2 local and 0 linked.
    skriv_volym(12, bildvolym("Brazil", "a.jpg", "b.jpg"));
    s->cmdverifierabildsökväg->click();
    EXPECT_EQ(s->lblbildlänkfel->text(), "1 st bilder saknas! [Totalt 2 lokala och 0 länkade bilder i filmlistan]");
    ASSERT_EQ(s->list_bildlänkfel->count(), 1);
    EXPECT_EQ(s->list_bildlänkfel->item(0)->text(), "b.jpg - (volym 12: Brazil)");
    EXPECT_TRUE(s->list_bildlänkfel->isVisible());
    // The window's close button is locked while a tool runs, so its being enabled shows that the
    // lock was released at the end.
    EXPECT_TRUE(f.Command2->isEnabled());
    bild(f, "verifiera");
}

TEST_F(Bildsidor, DeletingPicturesAsksWithThePathsOutsideTheFolder)
{
    // Lies beside the list's picture folder and not in it, so the film holds one linked picture by
    // full path and one local by name.
    const QString ext = m_tmp.path() + QStringLiteral("/extern/länk.jpg");
    fil(ext);
    fil(mapp + "a.jpg");
    skriv_volym(1, bildvolym("Alien", "a.jpg", ext));
    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::RaderaBilder);
    auto* s = qobject_cast<radera_bilder_sida*>(f.Frame->currentWidget());
    ASSERT_NE(s, nullptr);
    f.show();
    bild(f, "radera");

    // With both kinds switched off there is nothing to choose from, so the page refuses before it
    // asks anything. No answer is queued for this click.
    s->chkbildradera_länk->setChecked(false);
    s->chkbildradera_lokal->setChecked(false);
    s->cmdraderabilder->click();
    EXPECT_EQ(svar().sista_text(), "Du måste välja Länkade bilder, Lokala bilder, eller båda, innan du kan fortsätta.");

    s->chkbildradera_länk->setChecked(true);
    s->chkbildradera_lokal->setChecked(true);
    s->optbildradera_fil->setChecked(true);
    // Two answers, for two questions: the first allows the references to be removed, the second
    // allows the collected files to be deleted.
    svar().svara(ui::Svar::Ja);
    svar().svara(ui::Svar::Ja);
    s->cmdraderabilder->click();
    // The record is not cleared after the refusal, so it holds the refusal, the two questions and
    // the closing message, in that order. The indexes 1 and 2 below rest on this.
    ASSERT_EQ(svar().visade.size(), 4);
    EXPECT_EQ(svar().visade[1].text, "Detta kommer att ta bort alla Filmlistans hänvisningar till bilder, samt radera "
                                     "dem om du valt det. Vill du fortsätta?");
    EXPECT_EQ(svar().visade[2].titel, "Radera bilder");
    // By its own wording this question comes after the references are gone, so only the files
    // still depend on the answer. Of the 2 collected, just the one outside the folder is listed by
    // path.
    EXPECT_EQ(svar().visade[2].text, "Samtliga hänvisningar till bilder är nu borttagna och 2 bilder är insamlade och "
                                     "kommer att raderas. Vill du fortsätta?\r\n\r\nDessa bilder ligger utanför "
                                     "listans bildmapp:\r\n"
                                         + ext);
    EXPECT_EQ(svar().sista_text(), "Klar!");
    EXPECT_FALSE(QFileInfo::exists(ext));
    EXPECT_FALSE(QFileInfo::exists(mapp + "a.jpg"));
    // The volume is read back from its file, so empty paths here mean that the removal was saved
    // and not merely made in memory.
    volympost v;
    Module3::läs_volymfil(v, mapp + "0001.flm");
    EXPECT_TRUE(v.film[0].bildsökväg1.isEmpty() && v.film[0].bildsökväg2.isEmpty());
}

// With "Multikontroll" the other lists whose stored picture folder is missing
// are named in one message, not a box per list, and the search goes on.
TEST_F(Bildsidor, MissingPictureFoldersOfOtherListsAreNamedOnce)
{
    // No film here names the picture, so it is what the search should find once it has dealt with
    // the missing folders.
    fil(mapp + "a.jpg");
    // This folder is never created. Both lists store the same path, yet each must get a line of
    // its own in the message.
    const QString borta = m_tmp.path() + QStringLiteral("/borta/");
    for (const char* namn : {"Andra", "Tredje"})
        bildmapp::skriv_egenskaper(filmlista(QString::fromUtf8(namn)), borta);
    filmlista(QStringLiteral("Standard"));

    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::OanvandaBilder);
    auto* s = qobject_cast<oanvanda_bilder_sida*>(f.Frame->currentWidget());
    ASSERT_NE(s, nullptr);
    f.show();
    // Checked, not set: the other lists are searched only with this box on, and the page is
    // expected to start that way.
    ASSERT_TRUE(s->chkbildermultikontroll->isChecked());
    // Drops whatever opening the window may have recorded, so the count below is of the search's
    // messages alone.
    svar().visade.clear();
    s->Command6->click();
    // The search's own closing says nothing more here: one picture found.
    ASSERT_EQ(svar().visade.size(), 1) << svar().texter_visade().join(u'|').toStdString();
    EXPECT_EQ(svar().visade[0].text, "Angiven sökväg för bilder existerar inte för dessa filmlistor:\nAndra: " + borta
                                         + "\nTredje: " + borta + "\n\nFilmlistornas egna mappar används istället.");
    ASSERT_EQ(s->listorphan->count(), 1);
    EXPECT_EQ(s->listorphan->item(0)->text(), "a.jpg");
}

// Pictures the search lists but something still uses (a film by its full path,
// a film list sharing the folder that the search left out) are kept by the
// delete, leave the list and are named in its message.
TEST_F(Bildsidor, UnusedPicturesStillInUseAreKeptAndNamed)
{
    // Each file stands for one case: a.jpg is used by its full path, b.jpg by the list Annan, and
    // c.jpg by nothing. Only the last may be deleted.
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
        fil(mapp + QString::fromUtf8(n));
    skriv_volym(1, bildvolym("Alien", mapp + "a.jpg"));
    const QString standard = mapp;
    const QString annan = filmlista(QStringLiteral("Annan"));
    skriv_volymfil(annan + "0001.flm", bildvolym("Brazil", "b.jpg"));
    bildmapp::skriv_egenskaper(annan, standard);
    filmlista(QStringLiteral("Standard"));

    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::OanvandaBilder);
    auto* s = qobject_cast<oanvanda_bilder_sida*>(f.Frame->currentWidget());
    ASSERT_NE(s, nullptr);
    f.show();
    // Leaves Annan out of the search, so b.jpg is listed as unused too. All three rows then reach
    // the delete, which has to find the two uses itself.
    s->chkbildermultikontroll->setChecked(false);
    s->Command6->click();
    ASSERT_EQ(s->listorphan->count(), 3);
    for (int i = 0; i < 3; ++i)
        s->listorphan->item(i)->setSelected(true);
    svar().svara(ui::Svar::Ja);
    s->cmdraderaorphan->click();
    EXPECT_EQ(svar().sista_text(), "1 bilder är raderade.\r\n\r\nDessa bilder används av en film eller en person och "
                                   "raderades inte:\r\na.jpg\r\nb.jpg");
    EXPECT_TRUE(QFileInfo::exists(standard + "a.jpg"));
    EXPECT_TRUE(QFileInfo::exists(standard + "b.jpg"));
    EXPECT_FALSE(QFileInfo::exists(standard + "c.jpg"));
    // Kept pictures leave the list as well as deleted ones, unlike a picture that could not be
    // moved, which keeps its row.
    EXPECT_EQ(s->listorphan->count(), 0);
}

// "Radera bilder" deletes none of the collected files that a list sharing the
// picture folder still uses: the question counts only what goes, and "Klar!"
// names what stayed.
TEST_F(Bildsidor, DeletingPicturesKeepsWhatAnotherListUses)
{
    fil(mapp + "a.jpg");
    fil(mapp + "b.jpg");
    skriv_volym(1, bildvolym("Alien", "a.jpg", "b.jpg"));
    const QString standard = mapp;
    const QString annan = filmlista(QStringLiteral("Annan"));
    // Annan uses b.jpg only. Of the two files collected from Standard's film, a.jpg may therefore
    // go and b.jpg must stay.
    skriv_volymfil(annan + "0001.flm", bildvolym("Brazil", "b.jpg"));
    bildmapp::skriv_egenskaper(annan, standard);
    filmlista(QStringLiteral("Standard"));

    frmspecial1 f;
    f.combofunktion->setCurrentRow(frmspecial1::RaderaBilder);
    auto* s = qobject_cast<radera_bilder_sida*>(f.Frame->currentWidget());
    ASSERT_NE(s, nullptr);
    f.show();
    // Only the choice to delete files is set here. The boxes for linked and local pictures are
    // left as the page opens with them.
    s->optbildradera_fil->setChecked(true);
    svar().svara(ui::Svar::Ja);
    svar().svara(ui::Svar::Ja);
    s->cmdraderabilder->click();
    // Two questions and the closing message. No refusal comes first here, so the question about
    // the files has index 1.
    ASSERT_EQ(svar().visade.size(), 3);
    EXPECT_EQ(svar().visade[1].text, "Samtliga hänvisningar till bilder är nu borttagna och 1 bilder är insamlade och "
                                     "kommer att raderas. Vill du fortsätta?");
    EXPECT_EQ(svar().sista_text(), "Klar!\r\n\r\nDessa bilder används av en film eller en person och raderades "
                                   "inte:\r\n"
                                       + standard + "b.jpg");
    EXPECT_FALSE(QFileInfo::exists(standard + "a.jpg"));
    EXPECT_TRUE(QFileInfo::exists(standard + "b.jpg"));
}

// Once a search has shown its list over the page's explanations, the list is
// what lies under the pointer: a click on a row marks it, a double click
// reaches it, and the page's buttons see the row marked. The clicks go to the
// widget the page finds under the row, as a user's would.
TEST_F(Bildsidor, AShownListTakesTheMouseOverTheExplanations)
{
    // A real JPEG and not the text that fil() writes, so whatever opens the picture when its row
    // is clicked can decode it.
    QImage oanvänd(20, 10, QImage::Format_RGB32);
    oanvänd.fill(Qt::blue);
    ASSERT_TRUE(oanvänd.save(mapp + "c.jpg", "JPEG"));
    fil(mapp + "a.jpg");
    skriv_volym(1, bildvolym("Brazil", "a.jpg", "b.jpg"));  // b.jpg is missing, c.jpg unused

    // One row for each page that shows a list. `sök` runs the search and returns the list it
    // fills, `rad` is the only row expected there, and `sedan` may be null when nothing more is to
    // be tried.
    struct Fall {
        const char* namn;
        frmspecial1::Sida sida;
        std::function<QListWidget*(QWidget*)> sök;
        const char* rad;
        // What the page does with the marked row.
        std::function<void(QWidget*)> sedan;
    };
    const Fall fall[] = {
        {"oanvanda", frmspecial1::OanvandaBilder,
         [](QWidget* w) {
             // The functions take a plain QWidget because the table mixes two page classes. The
             // class cast to must belong to the `sida` of the same row.
             auto* s = qobject_cast<oanvanda_bilder_sida*>(w);
             s->chkbildermultikontroll->setChecked(false);
             s->Command6->click();
             return s->listorphan;
         },
         "c.jpg",
         [this](QWidget* w) {
             auto* s = qobject_cast<oanvanda_bilder_sida*>(w);
             // That the question comes at all shows the button saw the marked row, since an
             // unmarked list gets a refusal instead. Nej to both questions keeps c.jpg in place.
             svar().svara(ui::Svar::Nej);
             s->cmdflyttaorphan->click();
             EXPECT_EQ(svar().sista_text(), "Vill du flytta de markerade bildfilerna till mappen ''"
                                                + app().programmapp + "Filmbilder''?");
             svar().svara(ui::Svar::Nej);
             s->cmdraderaorphan->click();
             EXPECT_EQ(svar().sista_text(), "Vill du radera de markerade bildfilerna från hårddisken?");
             EXPECT_TRUE(QFileInfo::exists(mapp + "c.jpg"));
         }},
        {"verifiera", frmspecial1::VerifieraBilder,
         [](QWidget* w) {
             auto* s = qobject_cast<verifiera_bilder_sida*>(w);
             s->cmdverifierabildsökväg->click();
             return s->list_bildlänkfel;
         },
         "b.jpg - (volym 1: Brazil)", nullptr},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        // A new window for each case, so no marking or result is carried over from the one before.
        frmspecial1 fönster;
        fönster.combofunktion->setCurrentRow(f.sida);
        QWidget* sida = fönster.Frame->currentWidget();
        ASSERT_NE(sida, nullptr);
        fönster.show();
        // The row's place on the page is worked out below, and that needs a window that is really
        // on screen with its layout done.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fönster));
        QListWidget* lista = f.sök(sida);
        ASSERT_EQ(lista->count(), 1);
        ASSERT_EQ(lista->item(0)->text(), QString::fromUtf8(f.rad));
        ASSERT_TRUE(lista->isVisible());
        // Nothing may be marked yet, or the check after the click would prove nothing.
        EXPECT_TRUE(lista->selectedItems().isEmpty());

        // A row's rectangle is given in the coordinates of the list's viewport, so its centre is
        // mapped from there to the page before asking what lies at that point.
        const QPoint mitt = lista->viewport()->mapTo(sida, lista->visualItemRect(lista->item(0)).center());
        // Gives the visible child on top at the point. If an explanation lay over the list it
        // would be returned here, and the next check would fail.
        QWidget* under = sida->childAt(mitt);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under, lista->viewport());
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(sida, mitt));
        EXPECT_TRUE(lista->item(0)->isSelected());
        EXPECT_EQ(lista->currentRow(), 0);
        bild(fönster, (std::string(f.namn) + "_klick").c_str());
        // An empty function counts as false, so the verifying page ends with the click.
        if (f.sedan)
            f.sedan(sida);
    }
}

// A double click on a found picture shows it, reached through the widget under
// the row as the click above.
TEST_F(Bildsidor, ADoubleClickOnAnUnusedPictureShowsIt)
{
    QImage oanvänd(20, 10, QImage::Format_RGB32);
    oanvänd.fill(Qt::blue);
    ASSERT_TRUE(oanvänd.save(mapp + "c.jpg", "JPEG"));
    // The film names no picture, which leaves c.jpg as the single unused file.
    skriv_volym(1, testvolym({"Utan bilder"}));
    frmspecial1 fönster;
    fönster.combofunktion->setCurrentRow(frmspecial1::OanvandaBilder);
    auto* s = qobject_cast<oanvanda_bilder_sida*>(fönster.Frame->currentWidget());
    ASSERT_NE(s, nullptr);
    fönster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fönster));
    s->chkbildermultikontroll->setChecked(false);
    s->Command6->click();
    ASSERT_EQ(s->listorphan->count(), 1);

    QString rubrik;
    // Set up before the double click because the picture opens in a dialog. The handler notes the
    // title while the dialog is open and then closes it.
    svar().hantera([&](QDialog& d) {
        rubrik = d.windowTitle();
        d.accept();
    });
    QListWidget* lista = s->listorphan;
    const QPoint mitt = lista->viewport()->mapTo(s, lista->visualItemRect(lista->item(0)).center());
    QWidget* under = s->childAt(mitt);
    ASSERT_NE(under, nullptr);
    // A double click as a widget gets it: a click, then the second press as a
    // double click, then its release.
    const QPoint där = under->mapFrom(s, mitt);
    QTest::mouseClick(under, Qt::LeftButton, {}, där);
    QTest::mouseDClick(under, Qt::LeftButton, {}, där);
    QTest::mouseRelease(under, Qt::LeftButton, {}, där);
    // Exactly one dialog may have opened, although the row gets a single click before the double
    // click.
    EXPECT_EQ(svar().modala, QStringList{"frmhelbild"});
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
    EXPECT_TRUE(rubrik.endsWith(mapp + "c.jpg")) << rubrik.toStdString();
}
