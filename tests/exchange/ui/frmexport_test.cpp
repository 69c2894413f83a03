// The export window driven through its controls over a loaded main list, with
// message boxes and dialogs answered from a script.
#include "core/installningar.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "exchange/ui/frmexport.h"
#include "listview/ui/filmlistvy.h"
#include "persons/personpost.h"
#include "platform/skal.h"
#include "pdfsvar.h"
#include "utbytesmiljo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>

// Opens the export window through one of its two commands, sets its controls in a callback and
// then checks the written files, the messages shown and the list of opened files. Titles are
// written to disk first and the main list is shown before the command runs, because the window
// takes its column headings from that list. Answers to message boxes and handlers for dialogs have
// to be queued before the click that brings them up. File contents are mostly read after the
// window has gone, while control states are checked inside the callback.
class Exportfonster : public Utbytesmiljo {
protected:
    // The command is a parameter because visa_export and exportera_personlista both open a
    // frmexport; they differ in which kind of list is chosen at the start.
    template <class F> void kör(const Kommando<void()>& k, F f)
    {
        i_fönstret<frmexport>([&] { app().kommandon().kör(k); }, f);
    }
};

TEST_F(Exportfonster, KommandonaÄrRegistrerade)
{
    // A name still among the waiting commands would have no handler behind it. The failing name is
    // printed, since the loop shares one expectation.
    for (const char* namn : {"visa_export", "exportera_personlista", "spara_html_vid_avslut"})
        EXPECT_FALSE(app().kommandon().väntande().contains(QString::fromUtf8(namn))) << namn;
}

TEST_F(Exportfonster, TomFilmlistaÖppnarInteFönstret)
{
    // No titles are written first, so the list shown is empty. The command is run directly instead
    // of through kör, which expects a window to hand to its callback.
    visa_listan();
    app().kommandon().kör(kommando::visa_export);
    ASSERT_FALSE(svar().visade.isEmpty());
    EXPECT_EQ(svar().sista_text(), "Filmkatalogen är tom. Inget att skriva ut!");
}

TEST_F(Exportfonster, SparaSomHtmlOchText)
{
    skriv_titlar(1, {"Alien"});
    // This title holds an ampersand, angle brackets and spaces, which need one kind of escaping as
    // HTML text and another inside a link's query.
    skriv_titlar(2, {"Tom & Jerry <1>"});
    visa_listan();
    // The folder has to exist beforehand: a missing one leads to a warning and the default file
    // instead.
    QDir().mkpath(sökväg(QStringLiteral("ut")));

    kör(kommando::visa_export, [&](frmexport& f) {
        EXPECT_TRUE(f.optlista[0]->isChecked());
        ASSERT_EQ(f.enkel_lista->count(), filmlistvy().modell->rubriker().size());
        // Pictures of the tabs are saved only when the variable is set, so an ordinary run leaves
        // nothing in the temporary folder.
        if (qEnvironmentVariableIsSet("KV_GRAB")) {
            for (int i = 0; i < f.SSTab1->count(); ++i) {
                f.SSTab1->setCurrentIndex(i);
                f.grab().save(QStringLiteral("/tmp/h34_frmexport_%1.png").arg(i));
            }
        }
        // The loop below ticks the title item but unticks nothing, so what this button leaves
        // ticked decides which other columns are written.
        f.Command7->click();
        // Only the title column, found by its heading.
        const QString titel = filmlistvy().modell->rubriker().at(3);
        for (int i = 0; i < f.enkel_lista->count(); ++i)
            if (f.enkel_lista->item(i)->text() == titel)
                f.enkel_lista->item(i)->setCheckState(Qt::Checked);
        f.chkimdb->setChecked(true);
        f.chkhtmlstart->setChecked(false);
        f.txtsökväghtml->setText(sökväg(QStringLiteral("ut")));
        // Given without an extension; the export adds one, and the file is read back as lista.htm.
        f.txtfilnamnhtml->setText(QStringLiteral("lista"));
        f.Command6->click();
        EXPECT_FALSE(f.isVisible());
    });
    const QByteArray html = läs_fil(QStringLiteral("ut/lista.htm"));
    EXPECT_TRUE(html.contains("Tom &amp; Jerry &lt;1&gt;</a> </font>")) << html.constData();
    // In the query a space becomes +, & becomes %26 and the angle brackets %3C and %3E. The & that
    // separates the parameters is itself written as &amp; because the link stands inside HTML.
    EXPECT_TRUE(html.contains("title=Tom+%26+Jerry+%3C1%3E&amp;tv=both")) << html.constData();
    EXPECT_TRUE(html.endsWith("</table>\r\n</body>\r\n</html>\r\n"));
    // The browser option was unticked, so writing the file must not open it.
    EXPECT_TRUE(öppnade.isEmpty());

    // The text file is opened once written.
    kör(kommando::visa_export, [&](frmexport& f) {
        f.txtsökvägtext->setText(sökväg(QStringLiteral("ut")));
        f.txtskiljetecken->setText(QStringLiteral(";"));
        f.Command1->click();
    });
    // No file name was typed, which gives filmlist.txt. The number is padded to four digits and
    // the typed separator is followed by a space; the leading line break ties the match to the
    // start of a row.
    EXPECT_TRUE(läs_fil(QStringLiteral("ut/filmlist.txt")).contains("\r\n0001; "));
    ASSERT_EQ(öppnade.size(), 1);
    EXPECT_EQ(öppnade.at(0).toLocalFile(), sökväg(QStringLiteral("ut/filmlist.txt")));
}

TEST_F(Exportfonster, MisslyckadSkrivningVisasOchÖppnasInte)
{
    skriv_titlar(1, {"Alien"});
    visa_listan();
    // The chosen file name is a folder: nothing can be written there.
    QDir().mkpath(sökväg(QStringLiteral("ut/lista.htm")));
    // Blocks the text export further down: its name is typed as "lista" and becomes lista.txt.
    QDir().mkpath(sökväg(QStringLiteral("ut/lista.txt")));
    kör(kommando::visa_export, [&](frmexport& f) {
        f.txtsökväghtml->setText(sökväg(QStringLiteral("ut")));
        f.txtfilnamnhtml->setText(QStringLiteral("lista.htm"));
        // Opening is switched on so that the empty list of opened files at the end shows that the
        // failed write held it back, not the option.
        f.chkhtmlstart->setChecked(true);
        f.Command6->click();
    });
    ASSERT_FALSE(svar().visade.isEmpty());
    EXPECT_TRUE(svar().sista_text().startsWith("Ett fel uppstod: ")) << svar().sista_text().toStdString();
    EXPECT_EQ(svar().visade.back().titel, "Felmeddelande");
    kör(kommando::visa_export, [&](frmexport& f) {
        f.txtsökvägtext->setText(sökväg(QStringLiteral("ut")));
        f.txtfilnamntext->setText(QStringLiteral("lista"));
        f.Command1->click();
    });
    EXPECT_TRUE(svar().sista_text().startsWith("Ett fel uppstod: "));
    EXPECT_TRUE(öppnade.isEmpty());
}

TEST_F(Exportfonster, SaknadMappVarnarOchAnvänderStandardfilen)
{
    skriv_titlar(1, {"Alien"});
    visa_listan();
    kör(kommando::visa_export, [&](frmexport& f) {
        // The labels are found by their text, and comparing the whole list also requires that
        // exactly one label carries the explanation.
        QStringList förklaring;
        for (const QLabel* l : f.findChildren<QLabel*>())
            if (l->text().contains(u"Lämna blankt"))
                förklaring << l->text();
        EXPECT_EQ(förklaring,
                  QStringList{"Här kan du välja var filerna ska sparas. Lämna blankt för att spara i programmets mapp."});
        EXPECT_EQ(f.chkhtmlstart->text(), "Starta med webbläsaren");
        f.txtsökväghtml->setText(sökväg(QStringLiteral("finns_inte")));
        f.chkhtmlstart->setChecked(false);
        f.Command6->click();
    });
    ASSERT_GE(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade.at(0).titel, "Sökvägen finns inte");
    // The export goes on after the warning, with the default name in the base folder instead of
    // the missing one.
    EXPECT_TRUE(QFileInfo(sökväg(QStringLiteral("filmlist_html.htm"))).isFile());
}

TEST_F(Exportfonster, SkrivUtTillPdf)
{
    skriv_titlar(1, {"Alien"});
    skriv_titlar(2, {"Brazil"});
    visa_listan();
    const QString pdf = sökväg(QStringLiteral("lista.pdf"));
    // Queued before the window opens, because the question is asked and answered while the click
    // on Command4 is still running.
    svar().svara(ui::Svar::Ja);  // "Vill du skriva ut nu?"
    // A failed ASSERT inside the handler leaves only the handler, not the test. The flag is set on
    // its last line, so it shows that the whole handler ran.
    bool utskriven = false;
    kör(kommando::visa_export, [&](frmexport& f) {
        svar().hantera([&](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            ASSERT_NE(dialog, nullptr);
            // Accepting copies the dialog's choices into the printer; the PDF file comes after.
            d.accept();
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            utskriven = true;
        });
        f.Command4->click();
    });
    EXPECT_TRUE(utskriven);
    // The question being the last message also means that no error was reported after it.
    EXPECT_EQ(svar().visade.back().text, "Vill du skriva ut nu?");
    EXPECT_EQ(pdfsidor(pdf), 1);
}

// A print that cannot be written is told with each list's own message and
// leaves no file; the window stays open for another try.
TEST_F(Exportfonster, MisslyckadUtskriftVisasOchFönstretStårKvar)
{
    skriv_titlar(1, {"Alien"});
    visa_listan();
    QDir().mkpath(sökväg(QStringLiteral("Pers/Standard")));
    skriv_fil(QStringLiteral("vanlig.txt"), "x");
    // vanlig.txt is an ordinary file, so a path that uses it as a folder cannot be created.
    const QString pdf = sökväg(QStringLiteral("vanlig.txt/lista.pdf"));
    const QString orsak =
        "Utskriften kunde inte sparas i " + QDir::toNativeSeparators(pdf) + ": Sökvägen hittades inte";
    // Both lists meet the same cause and the same error number, 76, but each wraps them in its own
    // wording, so the whole text is compared.
    const struct {
        const Kommando<void()>& öppna;
        QString text;
    } fall[] = {
        {kommando::visa_export, "Ett fel uppstod: " + orsak + "\nFelkod: 76"},
        {kommando::exportera_personlista, "[76] - " + orsak + "\n\nEtt fel uppstod.\n\nPlats: Export, skapa html"},
    };
    for (const auto& u : fall) {
        kör(u.öppna, [&](frmexport& f) {
            bool stängd = false;
            // QDialog emits finished when it closes. Command2 further down closes the window too,
            // so the flag has to be read before that click.
            QObject::connect(&f, &QDialog::finished, &f, [&stängd] { stängd = true; });
            svar().svara(ui::Svar::Ja);  // "Vill du skriva ut nu?"
            svar().hantera(pdf_svar(pdf));
            f.Command4->click();
            EXPECT_EQ(svar().visade.back().titel, "Felmeddelande");
            EXPECT_EQ(svar().sista_text(), u.text);
            EXPECT_FALSE(stängd);
            // A failed print must leave the print and close buttons usable, or the user could
            // neither try again nor get out.
            EXPECT_TRUE(f.Command4->isEnabled() && f.Command2->isEnabled());
            f.Command2->click();
        });
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

TEST_F(Exportfonster, InställningarSparasVidStängningOchLaddasNästaGång)
{
    skriv_titlar(1, {"Alien"});
    visa_listan();
    kör(kommando::visa_export, [&](frmexport& f) {
        f.chkautosparasetup->setChecked(true);
        f.combofärg[2]->setCurrentIndex(6);
        // The label shows the colour with its quotation marks, so they are part of the expected
        // text.
        EXPECT_EQ(f.lblfärg[2]->text(), "\"#FF0000\"");
        // A typed line break leaves the caret behind " <br> ".
        f.txtegentext->insertPlainText(QStringLiteral("a"));
        f.txtegentext->insertPlainText(QStringLiteral("\n"));
        // One character for "a" and six for " <br> " put the caret at 7. Were it left elsewhere,
        // the "b" typed next would land in the wrong place.
        EXPECT_EQ(f.txtegentext->textCursor().position(), 7);
        f.txtegentext->insertPlainText(QStringLiteral("b"));
        EXPECT_EQ(f.txtegentext->toPlainText(), "a <br> b");
        f.Command2->click();
    });
    EXPECT_EQ(svar().sista_text(), "Inställningarna sparade!");
    const QByteArray fil = läs_fil(QStringLiteral("html_setup.ini"));
    // Pins the number of lines in the settings file; adding or dropping a line there has to be
    // matched here.
    EXPECT_EQ(fil.count("\r\n"), 19);
    kör(kommando::visa_export, [&](frmexport& f) {
        EXPECT_EQ(f.combofärg[2]->currentIndex(), 6);
        EXPECT_EQ(f.txtegentext->toPlainText(), "a <br> b");
        f.chkautosparasetup->setChecked(false);
        f.cmdsetup_radera->click();
        EXPECT_EQ(svar().sista_text(), "Inställningarna raderade!");
        // The first click removed the file, so the second one meets the case where there is
        // nothing to delete.
        f.cmdsetup_radera->click();
        EXPECT_EQ(svar().sista_text(), "Inställningsfil saknas, och kan därför inte raderas!");
        f.Command2->click();
    });
}

TEST_F(Exportfonster, Personlista)
{
    skriv_titlar(1, {"Alien"});
    visa_listan();
    // The trailing slash is needed because the file name is appended directly to this string.
    const QString mapp = sökväg(QStringLiteral("Pers/Standard/"));
    QDir().mkpath(mapp);
    personpost p;
    p.namn = QStringLiteral("Ingrid & Co");
    p.hemland = QStringLiteral("Sverige");
    // Asserted because the export below has nothing to show if the person could not be saved.
    ASSERT_TRUE(Module4::spara_personfil(p, mapp + "ingrid & co.skd"));
    kör(kommando::exportera_personlista, [&](frmexport& f) {
        EXPECT_TRUE(f.optlista[1]->isChecked());
        EXPECT_EQ(f.combopersonlista->currentText(), "Standard");
        ASSERT_EQ(f.enkel_lista->count(), 9);
        EXPECT_EQ(f.enkel_lista->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(f.enkel_lista->item(2)->checkState(), Qt::Checked);
        EXPECT_EQ(f.enkel_lista->item(1)->checkState(), Qt::Unchecked);
        // To the film list and back: each person list once.
        f.optlista_Click(0);
        f.optlista_Click(1);
        // Refilling the box without emptying it first would give more than one entry here.
        EXPECT_EQ(f.combopersonlista->count(), 1);
        f.chkhtmlstart->setChecked(false);
        f.Command6->click();
    });
    // Neither folder nor name was typed, so the person list gets its own default name in the base
    // folder.
    const QByteArray html = läs_fil(QStringLiteral("personlist_html.htm"));
    EXPECT_TRUE(html.contains(">Ingrid &amp; Co</font>")) << html.constData();
    EXPECT_TRUE(html.contains("1 personer"));
}
