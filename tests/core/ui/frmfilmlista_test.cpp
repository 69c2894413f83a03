/*
 * Tests the window where film lists are chosen, created, renamed and described, against real
 * folders under Filmer. The fixture lays out the folders and listens to Filmlistdata, whose
 * signals stand for what the main window would show. Tests then either work the shared window f()
 * directly or run it modally through frmfilmlista::visa with a handler in the user's place. Files
 * that affect how the window is built must be written before the first call to f(). Prompts take
 * their answers from those queued in svar(), and results are read from the widgets, the signals
 * and the folders on disk.
 */
#include "core/filmlistor.h"
#include "core/filmlistdata.h"
#include "core/ui/frmfilmlista.h"
#include "core/volympost.h"
#include "platform/hjalpvisare.h"
#include "filmlistmiljo.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

// Three lists exist from the start, with Standard current and one film file in Barn. As they are
// shown, the rows are 0 annat, 1 Barn and 2 Standard, which the tests use as fixed numbers.
class Filmlistfönster : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        for (const char* n : {"Standard", "Barn", "annat"})
            QDir().mkpath(sökväg(QStringLiteral("Filmer/") + QString::fromUtf8(n)));
        skriv_fil("Filmer/Barn/0001.flm", "x");
        app().aktuell_filmlistmapp = sökväg("Filmer/Standard/");
        Filmlistdata& d = app().del<Filmlistdata>();
        // Connected before any test calls f(), so that the menu sent while the window is being set
        // up is caught too.
        QObject::connect(&d, &Filmlistdata::filmlistmeny_andrad, [this](const QStringList& n, int i) {
            meny = n;
            menyval = i;
        });
        QObject::connect(&d, &Filmlistdata::filmlista_vald, [this](const QString& n) { rubrik = n; });
    }
    frmfilmlista& f() { return app().del<frmfilmlista>(); }
    static QStringList rader(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    QStringList meny;
    // Neither a row nor Qt's usual -1 for no row, so an index that was never sent cannot pass for
    // one that was.
    int menyval = -2;
    QString rubrik;
};

// The order is without regard to case: comparing character codes would have put annat last. The
// menu sent to the main window must have the same names and the same chosen row as the window's
// own list.
TEST_F(Filmlistfönster, SkapasMedMängdenOchSpeglarHuvudfönstret)
{
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Ändra/Lägg till filmlista"));
    EXPECT_EQ(rader(f().List1), (QStringList{"annat", "Barn", "Standard"}));
    EXPECT_EQ(f().List1->currentRow(), 2);
    EXPECT_EQ(meny, rader(f().List1));
    EXPECT_EQ(menyval, 2);
    EXPECT_TRUE(f().Command7->isHidden());
    EXPECT_TRUE(f().cmdavbryt->font().bold());
}

TEST_F(Filmlistfönster, FixaGamlaListorVisasNärIndexetFinns)
{
    // Written before the first f() in this test, so the window finds the index when it is set up.
    // The test above has no such file, and there the button is hidden.
    skriv_fil("Listor.ini", "0\r\n");
    EXPECT_FALSE(f().Command7->isHidden());
}

// Marking a row only shows facts about it; the OK button makes the switch, which must reach the
// current folder, the title and the menu alike.
TEST_F(Filmlistfönster, OkVäxlarTillDenMarkeradeListan)
{
    svar().hantera([this](QDialog& d) {
        // The handler shows the window itself, so the work done on showing has run before the
        // checks that follow.
        d.show();
        EXPECT_EQ(filmlistor::mängd().lblvaldfilmlista, QStringLiteral("Standard"));
        f().List1->setCurrentRow(1);
        EXPECT_EQ(f().lblInfo->text(), QStringLiteral("1 filmfiler."));
        f().cmdok->click();
    });
    EXPECT_EQ(frmfilmlista::visa(), QDialog::Accepted);
    EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Barn/"));
    EXPECT_EQ(rubrik, QStringLiteral("Barn"));
    EXPECT_EQ(menyval, 1);
}

// Marks annat and then backs out. The mark must return to row 2, and the empty rubrik shows that
// no switch was announced on the way.
TEST_F(Filmlistfönster, EscÅtergårTillDenIhågkomnaListan)
{
    svar().hantera([this](QDialog& d) {
        d.show();
        f().List1->setCurrentRow(0);
        d.reject();  // Esc
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(frmfilmlista::visa(), QDialog::Rejected);
    EXPECT_EQ(f().List1->currentRow(), 2);
    EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Standard/"));
    EXPECT_TRUE(rubrik.isEmpty());
}

// The new list lands between Barn and Standard, which moves Standard from row 2 to row 3. The
// selection has to follow the name and not the row number.
TEST_F(Filmlistfönster, NyListaSortersInIFönstret)
{
    svar().skriv(QStringLiteral("Mellan"));
    f().Command1->click();
    EXPECT_EQ(rader(f().List1), (QStringList{"annat", "Barn", "Mellan", "Standard"}));
    EXPECT_EQ(f().List1->currentItem()->text(), QStringLiteral("Standard"));
}

TEST_F(Filmlistfönster, BeskrivningVisasOchByts)
{
    // The description is kept in the list's own folder, within quotes that are not part of the
    // shown text.
    skriv_fil("Filmer/Barn/info.ini", "\"Barnens filmer\"\r\n");
    f().show();
    f().List1->setCurrentRow(1);
    EXPECT_EQ(f().lblinfo2->text(), QStringLiteral("Barnens filmer"));
    svar().skriv(std::nullopt);  // Cancel keeps it
    f().cmdbytbeskrivning->click();
    EXPECT_EQ(f().lblinfo2->text(), QStringLiteral("Barnens filmer"));
    svar().skriv(QStringLiteral("Tecknat"));
    f().cmdbytbeskrivning->click();
    EXPECT_EQ(f().lblinfo2->text(), QStringLiteral("Tecknat"));
    EXPECT_EQ(läs_fil("Filmer/Barn/info.ini"), crlf({"\"Tecknat\""}));
    f().hide();
}

// A line break pasted into the description is stored as the record form
// writes one, CR LF, and shown as a line break; a long description keeps to its
// few lines and scrolls, so the list keeps its rows.
TEST_F(Filmlistfönster, BeskrivningMedRadbrytningOchLångText)
{
    f().show();
    f().List1->setCurrentRow(1);  // Barn
    QCoreApplication::processEvents();
    // Measured after the pending events have run, when the layout has settled; it is the height
    // the long description must not change.
    const int listhöjd = f().List1->height();

    svar().skriv(QStringLiteral("Rad ett\nRad två"));
    f().cmdbytbeskrivning->click();
    // The typed LF has become CR LF, and å is the single byte E5, so the file is not UTF-8.
    // Reading it back gives CR LF, while the label gets a bare LF.
    EXPECT_EQ(läs_fil("Filmer/Barn/info.ini"), QByteArray("\"Rad ett\r\nRad tv\xe5\"\r\n"));
    EXPECT_EQ(filmlistor::läs_beskrivning(QStringLiteral("Barn")), QStringLiteral("Rad ett\r\nRad två"));
    EXPECT_EQ(f().lblinfo2->text(), QStringLiteral("Rad ett\nRad två"));
    // Leaving the row and coming back makes the window show the stored description again, so the
    // line break is checked through the selection too and not just after the edit.
    f().List1->setCurrentRow(0);
    f().List1->setCurrentRow(1);
    EXPECT_EQ(f().lblinfo2->text(), QStringLiteral("Rad ett\nRad två"));

    QString lång;
    // The piece is 31 characters: 28 of them give 868, still below 880, so the text ends at 899.
    while (lång.size() < 880)
        lång += QStringLiteral("En lång beskrivning av listan. ");
    svar().skriv(lång);
    f().cmdbytbeskrivning->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f().List1->height(), listhöjd);
    EXPECT_EQ(f().lblinfo2->text(), lång);
    // All of it can be scrolled into view.
    QScrollBar* rullning = f().beskrivningsyta->verticalScrollBar();
    EXPECT_GT(rullning->maximum(), 0);
    EXPECT_TRUE(rullning->isVisible());
    // A scroll bar's maximum is the content height less the visible height, so this sum equals the
    // label's height only if the last line can be reached.
    EXPECT_EQ(f().lblinfo2->height(), rullning->maximum() + f().beskrivningsyta->viewport()->height());
    f().hide();
}

// The search finds "Tvåan" from "TVÅ", so case is ignored for å as well. Emptying the box leaves
// the found row marked.
TEST_F(Filmlistfönster, SnabbtittPanelen)
{
    skriv_volymfil(sökväg("Filmer/Standard/0001.flm"), testvolym({"Ett", "Tvåan"}));
    f().show();
    f().cmdinnehåll->click();
    EXPECT_TRUE(f().Frame3->isVisible());
    EXPECT_EQ(rader(f().List2), (QStringList{"Ett", "Tvåan"}));
    f().txtsök->setText(QStringLiteral("TVÅ"));
    EXPECT_EQ(f().List2->currentRow(), 1);
    f().txtsök->clear();
    EXPECT_EQ(f().List2->currentRow(), 1);

    // Esc closes the panel, not the window.
    f().reject();
    EXPECT_FALSE(f().Frame3->isVisible());
    EXPECT_TRUE(f().isVisible());
    f().hide();
}

TEST_F(Filmlistfönster, HjälpsidanFinns)
{
    // The pages of the source tree when the test runs without KV_HELP_DIR.
    if (qEnvironmentVariableIsEmpty("KV_HELP_DIR"))
        qputenv("KV_HELP_DIR", QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../../../help")).toUtf8());
    const QString mapp = hjalp::hjälpmapp();
    ASSERT_FALSE(mapp.isEmpty());
    EXPECT_FALSE(hjalp::sida_för(mapp, k_hjälp_filmlista).isEmpty());
    f().cmdhelp->click();
    EXPECT_TRUE(svar().visade.isEmpty());
}

// The same rule must hold both for a new list and for a rename, and a refusal must leave the rows
// and the folders as they were.
TEST_F(Filmlistfönster, NamnSomInställningenInteKanSparaVägrasVidNyOchByteAvNamn)
{
    const QString citat = QStringLiteral("Citat \"x\"; del");
    const QString varning = QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte innehålla "
                                           "citattecken (\"), som inställningarna inte kan spara.");
    svar().skriv(citat);
    f().Command1->click();
    EXPECT_EQ(svar().sista_text(), varning);
    EXPECT_EQ(rader(f().List1), (QStringList{"annat", "Barn", "Standard"}));
    // Many file systems accept quotes in a name, so the missing folder shows that the name was
    // refused before anything was created.
    EXPECT_FALSE(QFileInfo::exists(sökväg("Filmer/") + citat));

    f().List1->setCurrentRow(1);
    svar().skriv(citat);
    f().cmdbytnamn->click();
    EXPECT_EQ(svar().sista_text(), varning);
    EXPECT_TRUE(QFileInfo(sökväg("Filmer/Barn")).isDir());
    EXPECT_EQ(rader(f().List1), (QStringList{"annat", "Barn", "Standard"}));

    // A line break pasted into the box is refused as any control character.
    svar().skriv(QStringLiteral("Rad1\nRad2"));
    f().Command1->click();
    EXPECT_EQ(svar().sista_text(), filmlistor::k_ogiltigt_namn);

    // The apostrophe the setting would have written is a name of its own.
    svar().skriv(QStringLiteral("Citat 'x'; del"));
    // Differs from the refused name only in the kind of quote mark, so the space and the semicolon
    // are not what was refused.
    f().Command1->click();
    EXPECT_TRUE(QFileInfo(sökväg("Filmer/Citat 'x'; del")).isDir());
}
