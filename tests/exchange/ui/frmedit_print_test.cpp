// The print window driven through its controls over a loaded main list with a
// selected volume, with message boxes and the print dialog answered from a script.
#include "core/filmlistdata.h"
#include "core/installningar.h"
#include "core/kommandon.h"
#include "exchange/ui/frmedit_print.h"
#include "exchange/ui/frmedit_printform.h"
#include "listview/ui/filmlistvy.h"
#include "platform/skal.h"
#include "platform/twips.h"
#include "pdfsvar.h"
#include "utbytesmiljo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>


namespace {

// ASSERT_TRUE returns from this helper only. A failed save marks the test as failed, but the
// calling test runs on without its picture.
void spara_bild(const QString& fil, int b, int h)
{
    QImage bild(b, h, QImage::Format_RGB32);
    // QImage leaves the pixels of a new image uninitialised, so they are filled before saving.
    bild.fill(Qt::darkBlue);
    ASSERT_TRUE(bild.save(fil, "PNG"));
}

} // namespace

// Tests write their volumes to the test folder, pick one with välj and then work the window inside
// kör. Answers to message boxes and the print dialog are queued through svar() before the click
// that raises them, because the click does not return until the whole exchange is over. What a run
// left behind is read from files, from svar().visade and from the recorded openings.
class Utskriftsfonster : public Utbytesmiljo {
protected:
    // Loads the main list in detailed mode and selects the first row of volume nr.
    void välj(int nr)
    {
        visa_listan();
        auto& m = *filmlistvy().modell;
        // Column 0 is compared as a number, so a zero-padded text such as "0003" matches nr 3. The
        // first match wins.
        for (int r = 0; r < m.radantal(); ++r)
            if (m.rad(r).kolumntext(0).toInt() == nr) {
                filmlistvy().välj_rad(r);
                return;
            }
        // FAIL leaves välj but not the test that called it, so a missing row is followed by
        // further failures from the window steps.
        FAIL() << "no row for volume " << nr;
    }
    // Queues f as the handler of the next dialog, then runs the print command, which opens that
    // dialog. The handler captures locals by reference and körd is read right after the command,
    // so the window has to be finished with before kör returns.
    void kör(std::function<void(frmedit_print&)> f)
    {
        // Expectations inside f count only if f runs. Without this flag a command that opened no
        // window would pass unnoticed.
        bool körd = false;
        // Cleared at each opening, so that a close from an earlier kör in the same test is not
        // taken for one in this.
        stängd = false;
        svar().hantera([&](QDialog& d) {
            körd = true;
            // The finished signal sets the flag at once, so f can check stängd right after a
            // click. With the dialog as context the connection ends when the dialog is destroyed.
            QObject::connect(&d, &QDialog::finished, &d, [this] { stängd = true; });
            // The cast is unchecked: the first dialog to reach the handler must be the print
            // window.
            f(static_cast<frmedit_print&>(d));
        });
        app().kommandon().kör(kommando::skriv_ut_markerad_volym);
        EXPECT_TRUE(körd);
    }
    // The print dialog answered with a PDF file.
    void skriv_till_pdf(const QString& pdf) { svar().hantera(pdf_svar(pdf)); }
    bool stängd = false;  // the window closed during the last opening
};

TEST_F(Utskriftsfonster, KommandotÄrRegistrerat)
{
    EXPECT_FALSE(app().kommandon().väntande().contains(QStringLiteral("skriv_ut_markerad_volym")));
}

// Follows the settings through a full round: defaults without a stored file, the enabling rules
// for each kind of list row, the file written on closing, and the values read at the next opening.
TEST_F(Utskriftsfonster, ÖppnasMedStandardvalOchSparasVidStängning)
{
    skriv_titlar(3, {"Alfa", "Beta", "Gamma"});
    välj(3);
    kör([&](frmedit_print& f) {
        EXPECT_EQ(f.windowTitle(), "Spara/Skriv ut");
        QStringList poster;
        for (int i = 0; i < f.List1->count(); ++i)
            poster << f.List1->item(i)->text();
        // Row 0 is the whole volume, rows 1 to n are its films and the last row is the labels.
        // With three films the labels are row 4, which other tests reach as count() - 1.
        EXPECT_EQ(poster, QStringList({"Hela volymen", "[nr 1] Alfa", "[nr 2] Beta", "[nr 3] Gamma", "Skriv ut etikett"}));
        EXPECT_EQ(f.List1->currentRow(), 0);
        EXPECT_EQ(f.combofilm_från->count(), 3);
        EXPECT_EQ(f.combofilm_från->currentText(), "1");
        // The range spans the whole volume from the start, so its end is the last film, here 3.
        EXPECT_EQ(f.combofilm_till->currentText(), "3");
        EXPECT_TRUE(f.chkanvändbilder->isChecked());
        EXPECT_FALSE(f.chkimdb->isChecked());
        EXPECT_FALSE(f.chkhelafilmlistan->isChecked());
        EXPECT_EQ(f.chkhelafilmlistan->text(), "Hela filmlistan");
        EXPECT_FALSE(f.chkautonamn->isChecked());
        EXPECT_EQ(f.txtkolumn1bredd->text(), "30");
        EXPECT_TRUE(f.txtsökväg->text().isEmpty() && f.txtfilnamn->text().isEmpty());
        EXPECT_TRUE(f.chketikett_bild1->isChecked() && f.chketikett_ledigtid->isChecked()
                    && f.chketikett_speltid->isChecked());
        EXPECT_EQ(f.lblfilnamn, "0003");

        // A film: no range, no whole list; the whole volume again: the range reset.
        f.combofilm_från->setCurrentIndex(1);
        f.List1->setCurrentRow(2);
        EXPECT_FALSE(f.combofilm_från->isEnabled());
        EXPECT_FALSE(f.chkhelafilmlistan->isEnabled());
        EXPECT_FALSE(f.txtkolumn1bredd->isEnabled());
        f.List1->setCurrentRow(0);
        EXPECT_TRUE(f.combofilm_från->isEnabled() && f.chkhelafilmlistan->isEnabled());
        // The start was moved to index 1 before the film was chosen. Going back to row 0 must
        // bring it to the first film, not keep the old choice.
        EXPECT_EQ(f.combofilm_från->currentIndex(), 0);
        f.chkhelafilmlistan->setChecked(true);
        // With the whole list chosen a film range within one volume has no meaning, so its boxes
        // are locked.
        EXPECT_FALSE(f.combofilm_till->isEnabled());
        // Labels: their options in front, only "Skriv ut".
        f.List1->setCurrentRow(4);
        EXPECT_EQ(f.ramar->currentWidget(), f.frame_etikett);
        EXPECT_FALSE(f.cmdhtml[1]->isEnabled());
        f.chkautonamn->setChecked(true);
        f.Command2->click();
        EXPECT_TRUE(stängd);
    });
    // Ten values, one to a line, in fixed order. The 30 is the column width, and the two empty
    // lines are the folder and file name, which stayed empty throughout.
    EXPECT_EQ(läs_fil(QStringLiteral("html_setup_kassett.ini")), crlf({"1", "0", "1", "30", "", "", "1", "1", "1", "1"}));
    // The next opening reads it back.
    kör([&](frmedit_print& f) {
        EXPECT_TRUE(f.chkhelafilmlistan->isChecked());
        EXPECT_TRUE(f.chkautonamn->isChecked());
        // Automatic naming locks the file name field, and this must hold when the tick comes from
        // the stored settings as well as from a click.
        EXPECT_FALSE(f.txtfilnamn->isEnabled());
        f.Command2->click();
    });
}

// Faulty input is refused before any output: the messages are shown, the window stays open and no
// page is written.
TEST_F(Utskriftsfonster, KontrollerFöreVolymsidan)
{
    skriv_titlar(1, {"Alfa", "Beta", "Gamma"});
    välj(1);
    kör([&](frmedit_print& f) {
        // The indexes count from 0 and the films from 1, so 2 and 1 mean film 3 to film 2, as the
        // message says.
        f.combofilm_från->setCurrentIndex(2);
        f.combofilm_till->setCurrentIndex(1);
        f.txtkolumn1bredd->setText(QStringLiteral("x"));
        f.cmdhtml[1]->click();
        // One click gives both messages, range first and width second. The checks do not stop at
        // the first fault.
        ASSERT_EQ(svar().visade.size(), 2);
        EXPECT_EQ(svar().visade.at(0).text, "Du kan inte välja film från 3 till 2!");
        EXPECT_EQ(svar().visade.at(1).text, "Kolumnbredden ''x'' verkar inte vara giltigt.\nAnge ett värde mellan 1-99 procent!");
        EXPECT_FALSE(stängd);
        EXPECT_TRUE(f.cmdhtml[0]->isEnabled() && f.Command2->isEnabled());
        // An equal range passes; a width of 0 alone is refused.
        f.combofilm_från->setCurrentIndex(1);
        f.txtkolumn1bredd->setText(QStringLiteral("0"));
        f.cmdhtml[0]->click();
        // svar().visade keeps growing, so 3 means this click added one message: the range 2 to 2
        // was accepted and only the width was refused.
        ASSERT_EQ(svar().visade.size(), 3);
        EXPECT_EQ(svar().sista_text(), "Kolumnbredden ''0'' verkar inte vara giltigt.\nAnge ett värde mellan 1-99 procent!");
        EXPECT_FALSE(stängd);
        f.Command2->click();
    });
    EXPECT_FALSE(QFileInfo::exists(sökväg(QStringLiteral("filmlist_html.htm"))));
}

TEST_F(Utskriftsfonster, SparaVolymOchFilmSomHtml)
{
    // Volume 1 is there so that the page has to come from the selected volume and not merely from
    // the first one in the list.
    skriv_titlar(1, {"Alfa"});
    volympost v = testvolym({"Tom & Jerry", "Beta", "Gamma"});
    v.ledigtid = QStringLiteral("95");
    skriv_volym(2, v);
    välj(2);
    QDir().mkpath(sökväg(QStringLiteral("ut")));
    // Range 2 to 2 into the chosen folder, named without an ending; opened once whole.
    kör([&](frmedit_print& f) {
        f.txtsökväg->setText(sökväg(QStringLiteral("ut")));
        f.txtfilnamn->setText(QStringLiteral("sida"));
        f.combofilm_från->setCurrentIndex(1);
        f.combofilm_till->setCurrentIndex(1);
        f.cmdhtml[1]->click();
        EXPECT_TRUE(stängd);
    });
    // The name was given as "sida", so the ending .htm was added by the export.
    QByteArray html = läs_fil(QStringLiteral("ut/sida.htm"));
    EXPECT_TRUE(html.contains("Volym #2</font>"));
    EXPECT_TRUE(html.contains("2. <b>Beta</b>"));
    // The films on either side of the range 2 to 2 must both be left out.
    EXPECT_FALSE(html.contains("Tom") || html.contains("Gamma"));
    ASSERT_EQ(öppnade.size(), 1);
    EXPECT_EQ(öppnade.at(0).toLocalFile(), sökväg(QStringLiteral("ut/sida.htm")));

    // A film page with links, not opened; the folder does not exist: warned, the fallback.
    kör([&](frmedit_print& f) {
        f.txtsökväg->setText(sökväg(QStringLiteral("finns_inte")));
        f.chkhtmlstart->setChecked(false);
        f.chkimdb->setChecked(true);
        f.List1->setCurrentRow(1);
        f.cmdhtml[1]->click();
    });
    ASSERT_FALSE(svar().visade.isEmpty());
    EXPECT_EQ(svar().visade.back().titel, "Sökvägen finns inte");
    // The fallback is the test's data folder. A film page gets the name with -kassett, while a
    // volume page is called filmlist_html.htm.
    html = läs_fil(QStringLiteral("filmlist_html-kassett.htm"));
    EXPECT_TRUE(html.contains("filmnummer #1")) << html.constData();
    // The title is encoded twice over in different ways. In the link "Tom & Jerry" becomes
    // Tom+%26+Jerry, and the & between the query fields becomes &amp;. In the visible text only
    // the & is changed, to &amp;.
    EXPECT_TRUE(html.contains("title=Tom+%26+Jerry&amp;tv=both\">Tom &amp; Jerry</a> </b>"));
    // Still the one opening from the first run, since chkhtmlstart was unticked for the second.
    EXPECT_EQ(öppnade.size(), 1);
}

TEST_F(Utskriftsfonster, MisslyckadSkrivningVisasOchFönstretStårKvar)
{
    skriv_titlar(1, {"Alfa"});
    välj(1);
    QDir().mkpath(sökväg(QStringLiteral("ut/sida.htm")));  // a folder where the file should be
    kör([&](frmedit_print& f) {
        f.txtsökväg->setText(sökväg(QStringLiteral("ut")));
        f.txtfilnamn->setText(QStringLiteral("sida.htm"));
        // The folder ut exists, so the path check passes and the failure comes first when the file
        // itself is opened for writing.
        f.cmdhtml[1]->click();
        ASSERT_FALSE(svar().visade.isEmpty());
        EXPECT_EQ(svar().visade.back().titel, "Felmeddelande");
        EXPECT_TRUE(svar().sista_text().contains("Ett fel uppstod!"));
        EXPECT_TRUE(svar().sista_text().endsWith("Plats: edit_print, html"));
        EXPECT_FALSE(stängd);
        EXPECT_TRUE(f.cmdhtml[1]->isEnabled() && f.Command2->isEnabled() && f.Frame3->isEnabled());
        // isVisibleTo asks whether the button would show if the window did, so the answer does not
        // depend on the window being on screen.
        EXPECT_FALSE(f.cmdavbryt->isVisibleTo(&f));
        f.Command2->click();
    });
    EXPECT_TRUE(öppnade.isEmpty());
}

// A print that cannot be written is told in the common error box and leaves no
// file; the window stays open with its controls free, for another try.
TEST_F(Utskriftsfonster, MisslyckadUtskriftVisasOchLämnarIngenFil)
{
    skriv_titlar(1, {"Alfa", "Beta"});
    välj(1);
    // An ordinary file used as a folder in the path fails in another way than a missing folder,
    // yet both must end in the same error 76.
    skriv_fil(QStringLiteral("vanlig.txt"), "x");
    const struct {
        bool etiketter;  // else the volume page
        const char* pdf;
    } fall[] = {
        {true, "vanlig.txt/etiketter.pdf"},
        {true, "saknas/etiketter.pdf"},
        {false, "vanlig.txt/sida.pdf"},
        {false, "saknas/sida.pdf"},
    };
    for (const auto& u : fall) {
        const QString pdf = sökväg(QString::fromUtf8(u.pdf));
        kör([&](frmedit_print& f) {
            // The labels are the last row, whatever the number of films; row 0 prints the volume
            // page.
            f.List1->setCurrentRow(u.etiketter ? f.List1->count() - 1 : 0);
            svar().svara(ui::Svar::Ja);  // "Vill du skriva ut etiketter för denna volym?" or "Vill du skriva ut nu?"
            // The print dialog comes after the question, within the same click, so both replies
            // have to be queued beforehand.
            skriv_till_pdf(pdf);
            f.cmdhtml[0]->click();
            ASSERT_FALSE(svar().visade.isEmpty());
            EXPECT_EQ(svar().visade.back().titel, "Felmeddelande") << u.pdf;
            EXPECT_EQ(svar().sista_text(), "[76] - Utskriften kunde inte sparas i " + QDir::toNativeSeparators(pdf)
                                               + ": Sökvägen hittades inte\n\n"
                                                 "Ett fel uppstod!\n\nPlats: edit_print, html");
            EXPECT_FALSE(stängd) << u.pdf;
            EXPECT_TRUE(f.cmdhtml[0]->isEnabled() && f.Command2->isEnabled() && f.List1->isEnabled());
            EXPECT_FALSE(f.cmdavbryt->isVisibleTo(&f));
            f.Command2->click();
        });
        // Checked once the window is gone, so that a file left behind on closing would be seen as
        // well.
        EXPECT_FALSE(QFileInfo::exists(pdf)) << u.pdf;
    }
}

TEST_F(Utskriftsfonster, EtiketterTillMappSomInteFårSkrivas)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    skriv_titlar(1, {"Alfa"});
    välj(1);
    QDir().mkpath(sökväg(QStringLiteral("låst")));
    // Read and execute let the folder be found and entered but refuse new files. That gives error
    // 75, access, instead of 76, path not found.
    QFile::setPermissions(sökväg(QStringLiteral("låst")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString pdf = sökväg(QStringLiteral("låst/etiketter.pdf"));
    kör([&](frmedit_print& f) {
        f.List1->setCurrentRow(f.List1->count() - 1);
        svar().svara(ui::Svar::Ja);
        skriv_till_pdf(pdf);
        f.cmdhtml[0]->click();
        EXPECT_EQ(svar().sista_text(), "[75] - Utskriften kunde inte sparas i " + QDir::toNativeSeparators(pdf)
                                           + ": Fel vid åtkomst till sökväg/fil\n\n"
                                             "Ett fel uppstod!\n\nPlats: edit_print, html");
        EXPECT_FALSE(stängd);
        f.Command2->click();
    });
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Gives the owner write access again, so that nothing run after this meets a locked folder.
    QFile::setPermissions(sökväg(QStringLiteral("låst")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Utskriftsfonster, SkrivUtVolymsidanTillPdf)
{
    skriv_titlar(1, {"Alfa", "Beta"});
    välj(1);
    const QString pdf = sökväg(QStringLiteral("sida.pdf"));
    kör([&](frmedit_print& f) {
        svar().svara(ui::Svar::Ja);  // "Vill du skriva ut nu?"
        skriv_till_pdf(pdf);
        f.cmdhtml[0]->click();
    });
    // The question being the last message shows that no error box followed it.
    EXPECT_EQ(svar().visade.back().text, "Vill du skriva ut nu?");
    EXPECT_EQ(pdfsidor(pdf), 1);
    // Printing a volume page writes the HTML file too, under the same name as when it is saved.
    EXPECT_TRUE(QFileInfo(sökväg(QStringLiteral("filmlist_html.htm"))).isFile());
}

// A cancelled run must leave a well-formed page and must not affect the next run.
TEST_F(Utskriftsfonster, AvbrytenHelListaOchNästaKörningGårTillSlut)
{
    for (int nr = 1; nr <= 3; ++nr)
        skriv_titlar(nr, {"Alfa", "Beta"});
    välj(1);
    kör([&](frmedit_print& f) {
        f.chkhelafilmlistan->setChecked(true);
        f.chkhtmlstart->setChecked(false);
        // The cancel button is pressed while the page is written.
        QTimer::singleShot(0, &f, [&f] {
            // The zero timer is started before the click and fires at the next turn of the event
            // loop. The click blocks, so this runs during the writing only because the export lets
            // events through.
            EXPECT_TRUE(f.cmdavbryt->isVisibleTo(&f));
            EXPECT_FALSE(f.Command2->isEnabled());
            f.cmdavbryt->click();
        });
        svar().svara(ui::Svar::Ja);  // "Vill du avbryta?"
        f.cmdhtml[1]->click();
        EXPECT_EQ(f.utskrift_avbruten, 1);
        EXPECT_TRUE(stängd);
    });
    EXPECT_EQ(svar().visade.back().text, "Vill du avbryta?");
    QByteArray html = läs_fil(QStringLiteral("filmlist_html.htm"));
    // How many volumes are finished depends on when the cancel is seen, so only an upper bound is
    // checked.
    EXPECT_LT(html.count("Volym #"), 3);
    // The writing may stop between volumes but not inside one: each opened table is closed and the
    // page gets its ending.
    EXPECT_EQ(html.count("<table"), html.count("</table>"));
    EXPECT_TRUE(html.endsWith("</body>\r\n</html>\r\n"));
    kör([&](frmedit_print& f) {
        // The cancel flag must be cleared for a new opening, or this run would stop early too.
        EXPECT_EQ(f.utskrift_avbruten, 0);
        EXPECT_TRUE(f.chkhelafilmlistan->isChecked());
        f.cmdhtml[1]->click();
    });
    html = läs_fil(QStringLiteral("filmlist_html.htm"));
    EXPECT_EQ(html.count("Volym #"), 3);
}

TEST_F(Utskriftsfonster, EtiketterTillPdf)
{
    volympost v = testvolym({"Alfa", "Beta"});
    v.film[0].filmtid = QStringLiteral("100");
    v.film[1].filmtid = QStringLiteral("95");
    v.bandtid = QStringLiteral("240");
    // A bare file name, looked up in mapp, where the picture is saved below.
    v.film[0].bildsökväg1 = QStringLiteral("omslag.png");
    skriv_volym(1, v);
    spara_bild(mapp + "omslag.png", 114, 38);  // 1710 x 570 twips
    välj(1);
    const QString pdf = sökväg(QStringLiteral("etiketter.pdf"));
    kör([&](frmedit_print& f) {
        f.List1->setCurrentRow(f.List1->count() - 1);
        // No: nothing is printed.
        svar().svara(ui::Svar::Nej);
        f.cmdhtml[0]->click();
        // No print dialog answer is queued yet, so after No the question must be the last thing
        // shown.
        EXPECT_EQ(svar().sista_text(), "Vill du skriva ut etiketter för denna volym?");
        EXPECT_EQ(svar().visade.back().titel, "Skriv ut?");
        svar().svara(ui::Svar::Ja);
        skriv_till_pdf(pdf);
        f.cmdhtml[0]->click();
        // Printing labels leaves the window open, whereas saving a page closes it.
        EXPECT_FALSE(stängd);
        const frmedit_printform& mall = app().del<frmedit_printform>();
        // The free time is the tape less the films: 240 - 100 - 95 = 45 minutes.
        EXPECT_EQ(mall.lbletikett[0]->text(), "[1] Alfa (100 min) [2] Beta (95 min) Ledig tid: 45 min");
        EXPECT_EQ(mall.lbletikett[1]->text(), mall.lbletikett[0]->text());
        EXPECT_FALSE(mall.pic_etikett[1]->pixmap().isNull());
        // The picture is 114 x 38 pixels at 15 twips each, 1710 x 570. It is halved to 855 x 285,
        // which keeps its proportions.
        EXPECT_EQ(mall.pic_etikett[0]->width(), twips::tw(855));
        EXPECT_EQ(mall.pic_etikett[0]->height(), twips::tw(285));
        // Screenshots are taken only when KV_GRAB is set; ordinary runs skip this block.
        if (qEnvironmentVariableIsSet("KV_GRAB")) {
            QDir().mkpath(QStringLiteral("/tmp/shots/h34-utskrift"));
            f.grab().save(QStringLiteral("/tmp/shots/h34-utskrift/frmedit_print_etikett.png"));
            const_cast<frmedit_printform&>(mall).grab(QRect(0, 0, mall.width(), twips::tw(3885)))
                .save(QStringLiteral("/tmp/shots/h34-utskrift/frmedit_printform.png"));
            f.List1->setCurrentRow(0);
            f.grab().save(QStringLiteral("/tmp/shots/h34-utskrift/frmedit_print.png"));
        }
        f.Command2->click();
    });
    EXPECT_EQ(pdfsidor(pdf), 1);

    // A missing picture: printed without it, and the user is told which.
    QFile::remove(mapp + "omslag.png");
    const QString pdf2 = sökväg(QStringLiteral("etiketter2.pdf"));
    kör([&](frmedit_print& f) {
        f.List1->setCurrentRow(f.List1->count() - 1);
        svar().svara(ui::Svar::Ja);
        skriv_till_pdf(pdf2);
        f.cmdhtml[0]->click();
        EXPECT_TRUE(svar().sista_text().startsWith("Etiketterna skrevs ut utan bild.")) << svar().sista_text().toStdString();
        EXPECT_TRUE(svar().sista_text().endsWith(QDir::toNativeSeparators(mapp + "omslag.png")));
        // isHidden is true only for a widget hidden explicitly. A check of isVisible would also
        // fail merely because the form is not on screen.
        EXPECT_TRUE(app().del<frmedit_printform>().pic_etikett[0]->isHidden());
        f.Command2->click();
    });
    EXPECT_EQ(pdfsidor(pdf2), 1);
}

TEST_F(Utskriftsfonster, HelaSöklistanTarUrvaletsFilmer)
{
    skriv_titlar(1, {"Alfa", "Beta"});
    skriv_titlar(2, {"Gamma", "Delta"});
    skriv_titlar(3, {"Epsilon"});
    välj(1);
    Filmlistdata& d = app().del<Filmlistdata>();
    // Each entry is a four-digit volume number and 20 positions, one for each film. Volume 1 has 9
    // in all of them and keeps both films. Volume 2 has 0 then 1, so Gamma is dropped and Delta
    // kept. Volume 3 has no entry and is left out.
    d.fillista_urval = QStringList{"0001" + QString(20, u'9'), "0002" + QStringLiteral("01") + QString(18, u'0')};
    d.chkurval = 1;
    kör([&](frmedit_print& f) {
        EXPECT_EQ(f.chkhelafilmlistan->text(), "Hela söklistan");
        f.chkhelafilmlistan->setChecked(true);
        f.chkhtmlstart->setChecked(false);
        f.cmdhtml[1]->click();
        EXPECT_TRUE(stängd);
    });
    const QByteArray html = läs_fil(QStringLiteral("filmlist_html.htm"));
    EXPECT_EQ(html.count("Volym #"), 2);
    // Delta keeps its number 2 from the volume; the films of a selection are not renumbered.
    EXPECT_TRUE(html.contains("1. <b>Alfa") && html.contains("2. <b>Beta") && html.contains("2. <b>Delta"));
    EXPECT_FALSE(html.contains("Gamma") || html.contains("Epsilon"));
    // The selection flag lives in the application's shared data, so it is switched off again after
    // use.
    d.chkurval = 0;
}
