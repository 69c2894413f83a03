// The text-file window driven through its controls: the film list chosen, the
// path rule, the one lasting choice, a stop, and a file that cannot be written.
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/skrivbord.h"
#include "core/textfil.h"
#include "exchange/ui/frmexport_textfil.h"
#include "utbytesmiljo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

// Opens the text export window through visa_textexport, chooses a film list and a path, and checks
// the text file, the settings file, the messages and the record of opened files. The list chosen
// in the window can differ from the one the main window shows: the first supplies the contents,
// the second the automatic file name. Folders and volumes are created before the window opens, and
// the set of film lists is reloaded after a new list is added. Queued answers must be in place
// before the save button is clicked, as the export runs inside that click.
class Textfilsfonster : public Utbytesmiljo {
protected:
    void kör(const std::function<void(frmexport_textfil&)>& f)
    {
        i_fönstret<frmexport_textfil>([] { app().kommandon().kör(kommando::visa_textexport); }, f);
    }
};

TEST_F(Textfilsfonster, VäljerListanSpararOchÖppnar)
{
    EXPECT_FALSE(app().kommandon().väntande().contains(QStringLiteral("visa_textexport")));
    skriv_titlar(1, {QStringLiteral("Alien")});
    skriv_titlar(2, {QStringLiteral("Brazil")});
    // Taken before filmlista switches to another list, since mapp follows the current list and the
    // first folder is compared further down.
    const QString standard = mapp;
    filmlista(QStringLiteral("Andra"));
    // Number 1 is used again without overwriting Alien, because the volume goes into the folder of
    // the list just switched to.
    skriv_titlar(1, {QStringLiteral("Casablanca")});
    // Run after both lists exist. The resulting order, Andra then Standard, is what makes index 1
    // below mean Standard.
    filmlistor::mängd().ladda_filmlistor();
    ASSERT_EQ(filmlistor::mängd().namn, (QStringList{"Andra", "Standard"}));

    kör([&](frmexport_textfil& f) {
        // The list the main window shows is chosen, with its count.
        EXPECT_EQ(f.combofilmlista->currentText(), "Andra");
        EXPECT_EQ(f.lblfilminfo->text(), "(1 volymer i listan)");
        f.combofilmlista->setCurrentIndex(1);
        // The handler is called directly after the index is set, so that the count and the chosen
        // folder are brought up to date before they are checked.
        f.combofilmlista_Click();
        EXPECT_EQ(f.lblfilminfo->text(), "(2 volymer i listan)");
        EXPECT_EQ(f.vald_mapp(), standard);
        EXPECT_FALSE(f.chkautonamn->isChecked());
        EXPECT_FALSE(f.chkskiljelinje->isChecked());
        // A cancelled folder dialog empties the folder.
        f.txtsökvägtext->setText(QStringLiteral("x"));
        f.cmdsökvägtext->click();
        EXPECT_EQ(f.txtsökvägtext->text(), "");
        // An optional picture of the window, taken only when the variable is set.
        if (qEnvironmentVariableIsSet("KV_GRAB")) {
            QDir().mkpath(QStringLiteral("/tmp/shots/h35-text"));
            f.grab().save(QStringLiteral("/tmp/shots/h35-text/frmexport_textfil.png"));
        }
        f.chkskiljelinje->setChecked(true);
        f.cmdsparatextfil->click();
        EXPECT_FALSE(f.isVisible());
    });
    const QStringList rader = textfil::läs_rader(sökväg(QStringLiteral("filmlist.txt")));
    // Stops the test on a short file, since at() on a missing row would abort the whole run.
    ASSERT_GE(rader.size(), 8);
    EXPECT_TRUE(rader.at(0).startsWith(u"Filmlista - Standard - "));
    EXPECT_EQ(rader.at(1), "2 volymer med totalt 2 filmer.");
    // With the separator option on there is one line of 32 dashes per volume, hence two for Alien
    // and Brazil.
    EXPECT_EQ(rader.filter(QString(32, u'-')).size(), 2);
    EXPECT_EQ(öppnade_filer, QStringList{sökväg(QStringLiteral("filmlist.txt"))});
    // Two empty lines and then the automatic name choice, 0 for off. The separator option was
    // ticked in this run but leaves no trace here, so it does not last.
    EXPECT_EQ(läs_fil(exchange::k_textlista_inställningsfil), "\r\n\r\n0\r\n");
}

TEST_F(Textfilsfonster, Sökvägsregeln)
{
    skriv_titlar(1, {QStringLiteral("Alien")});
    filmlista(QStringLiteral("Andra"));
    filmlista(QStringLiteral("Standard"));  // the main window shows Standard
    filmlistor::mängd().ladda_filmlistor();
    QDir().mkpath(sökväg(QStringLiteral("ut")));
    const QString ut = sökväg(QStringLiteral("ut"));

    // Each row gives what is typed, the file it must lead to and whether a warning comes first.
    // The extension test is case-sensitive: lista.txt is kept, while lista.TXT becomes
    // lista.TXT.txt. In the last row the missing folder overrides the automatic name as well, so
    // the file is filmlist.txt and not Standard.txt.
    const struct {
        const char* namn;
        QString mapp;
        const char* filnamn;
        bool autonamn;
        QString fil;
        bool varning;
    } fall[] = {
        {"tomt", QString(), "", false, sökväg(QStringLiteral("filmlist.txt")), false},
        {"namn utan ändelse", ut, "lista", false, ut + QStringLiteral("/lista.txt"), false},
        {"namn med ändelse", ut, "lista.txt", false, ut + QStringLiteral("/lista.txt"), false},
        {"ändelse med versaler", ut + u'/', "lista.TXT", false, ut + QStringLiteral("/lista.TXT.txt"), false},
        // The main window's list names the file, whichever list is written.
        {"automatiskt namn", ut, "", true, ut + QStringLiteral("/Standard.txt"), false},
        {"mappen finns inte", sökväg(QStringLiteral("saknas")), "lista", true, sökväg(QStringLiteral("filmlist.txt")), true},
    };
    for (const auto& f : fall) {
        // Several rows lead to the same file. Removing it first means that what is read afterwards
        // was written by this row.
        QFile::remove(f.fil);
        öppnade_filer.clear();
        svar().visade.clear();
        kör([&](frmexport_textfil& w) {
            w.combofilmlista->setCurrentIndex(w.combofilmlista->findText(QStringLiteral("Andra")));
            w.combofilmlista_Click();
            w.chkautonamn->setChecked(false);  // the last case's choice comes back with the window
            w.txtsökvägtext->setText(f.mapp);
            w.txtfilnamntext->setText(QString::fromUtf8(f.filnamn));
            // Set after the name is typed, because ticking the box empties and disables the name
            // field. The last row types "lista" and still expects an empty field.
            w.chkautonamn->setChecked(f.autonamn);
            if (f.autonamn) {
                EXPECT_EQ(w.txtfilnamntext->text(), "") << f.namn;
                EXPECT_FALSE(w.txtfilnamntext->isEnabled()) << f.namn;
            }
            w.cmdsparatextfil->click();
        });
        EXPECT_EQ(öppnade_filer, QStringList{f.fil}) << f.namn;
        EXPECT_TRUE(textfil::läs_rader(f.fil).value(0).startsWith(u"Filmlista - Andra - ")) << f.namn;
        // Also guards the at(0) calls below, which need a message to exist.
        ASSERT_EQ(svar().visade.size(), f.varning ? 1 : 0) << f.namn;
        if (f.varning) {
            EXPECT_EQ(svar().visade.at(0).titel, "Sökvägen finns inte");
            EXPECT_TRUE(svar().visade.at(0).text.startsWith(u"Den valda sökvägen existerar inte:\n"));
        }
    }
}

TEST_F(Textfilsfonster, AutomatiskaNamnetSparasOchAvbrytSkriverInget)
{
    skriv_titlar(1, {QStringLiteral("Alien")});
    kör([&](frmexport_textfil& f) {
        f.chkautonamn->setChecked(true);
        f.cmdsparatextfil->click();
    });
    EXPECT_EQ(läs_fil(exchange::k_textlista_inställningsfil), "\r\n\r\n1\r\n");
    // With no folder typed, the automatically named file goes to the base folder.
    EXPECT_TRUE(QFileInfo(sökväg(QStringLiteral("Standard.txt"))).isFile());
    kör([&](frmexport_textfil& f) {
        // The stored choice has to be applied to the name field too, not just to the tick box.
        EXPECT_TRUE(f.chkautonamn->isChecked());
        EXPECT_FALSE(f.txtfilnamntext->isEnabled());
        EXPECT_EQ(f.txtsökvägtext->text(), "");
        EXPECT_FALSE(f.chkskiljelinje->isChecked());
        f.chkautonamn->setChecked(false);
        // Closing does not store the choice: the box was just unticked, yet the settings file
        // still holds 1 afterwards.
        f.cmdstäng->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(läs_fil(exchange::k_textlista_inställningsfil), "\r\n\r\n1\r\n");
}

TEST_F(Textfilsfonster, AvbrytSkriverDetSomHunnitsOchStänger)
{
    for (int nr = 1; nr <= 3; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    // The stop button asks for confirmation in the middle of the export, so the answer has to be
    // waiting before the export starts.
    svar().svara(ui::Svar::Ja);  // "Vill du avbryta?"
    kör([&](frmexport_textfil& f) {
        // The click comes while the run lets pending events through.
        QTimer::singleShot(0, &f, [&f] {
            // The timer is set before the save click because that click returns only when the
            // export is over. While it runs the window counts as busy and its save button is
            // disabled, which keeps a second export from starting inside the first.
            EXPECT_TRUE(f.upptagen());
            EXPECT_FALSE(f.cmdsparatextfil->isEnabled());
            f.cmdavbryt->click();
        });
        f.cmdsparatextfil->click();
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_FALSE(svar().visade.isEmpty());
    EXPECT_EQ(svar().visade.at(0).text, "Vill du avbryta?");
    EXPECT_EQ(svar().visade.at(0).titel, "Avbryta?");
    // The stop request must be cleared when the run ends, or it would carry over to the next one.
    EXPECT_FALSE(app().avbryt_begärt);
    // The stop came before a volume had been counted, but the file is still written with its
    // heading and opened.
    EXPECT_EQ(textfil::läs_rader(sökväg(QStringLiteral("filmlist.txt"))).value(1), "0 volymer med totalt 0 filmer.");
    EXPECT_EQ(öppnade_filer.size(), 1);
}

TEST_F(Textfilsfonster, MisslyckadSkrivningVisasOchÖppnasInte)
{
    skriv_titlar(1, {QStringLiteral("Alien")});
    QDir().mkpath(sökväg(QStringLiteral("filmlist.txt")));  // a folder where the file should go
    kör([&](frmexport_textfil& f) { f.cmdsparatextfil->click(); });
    // One message exactly: the failure is reported once, with no further box after it.
    ASSERT_EQ(svar().visade.size(), 1);
    // The message names the file that could not be written, then the error.
    EXPECT_EQ(svar().sista_text(), "Filen kunde inte sparas:\n" + sökväg(QStringLiteral("filmlist.txt"))
                                       + "\n\nEtt fel uppstod: Fel vid åtkomst till sökväg/fil.\nFelkod: 75");
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Ingen);
    EXPECT_TRUE(öppnade_filer.isEmpty());
}

TEST_F(Textfilsfonster, SammanställningsfeletVisasOchDetFöreSkrivs)
{
    skriv_titlar(1, {QStringLiteral("Alien")});
    volympost v = testvolym({QStringLiteral("B")});
    // A tape length in words cannot be used as a number, which makes the detailed summary fail on
    // volume 2.
    v.bandtid = QStringLiteral("tre timmar");
    skriv_volym(2, v);
    kör([&](frmexport_textfil& f) { f.cmdsparatextfil->click(); });
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade.at(0).titel, "Felmeddelande");
    EXPECT_TRUE(svar().sista_text().contains(u"(0002.flm)")) << svar().sista_text().toStdString();
    EXPECT_TRUE(svar().sista_text().contains(u"\n\nEtt fel uppstod vid detaljerad sammanställning.\n\n"));
    // Volume 1 was handled before the failure and is kept; the faulty volume is not counted.
    EXPECT_EQ(textfil::läs_rader(sökväg(QStringLiteral("filmlist.txt"))).value(1), "1 volymer med totalt 1 filmer.");
    EXPECT_EQ(öppnade_filer.size(), 1);
}
