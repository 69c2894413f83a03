/*
 * Drives the value list window and checks that its controls, the lists in Vardelistor and the list
 * files on disk agree after an action. Adding, removing and resetting work on the lists in memory
 * and reach the files with OK/Spara, while check, trim, copy and paste work against the files, so
 * the lists must have been saved first. Questions get their answers from svar(), queued before the
 * action that asks, and svar().visade keeps the messages in order, questions included. Film
 * volumes written by skriv_volym supply the values that the checks look for.
 */
#include "filmlistmiljo.h"
#include "valuelists/ui/frmsetup_listor.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

class Listfonster : public Filmlistmiljo {
protected:
    // Shows the window whenever it is hidden, so using f() after a close opens it again. A test of
    // closing must ask app().del<frmsetup_listor>() instead, because f().isVisible() would first
    // show the window and then be true.
    frmsetup_listor& f()
    {
        auto& w = app().del<frmsetup_listor>();
        if (!w.isVisible())
            w.show();
        return w;
    }
    värdelista& lista(int n) { return app().del<Vardelistor>().listor[n]; }
    // The value goes into the list chosen in List1, so the chosen row decides which list a test
    // changes.
    void lägg_till(const QString& text)
    {
        f().txtkategori->setText(text);
        f().cmdläggtill_Click();
    }
};

TEST_F(Listfonster, LäggTillOchDessMeddelanden)
{
    f().List1->setCurrentRow(0);
    EXPECT_EQ(f().List1->item(0)->text(), QStringLiteral("Kategori"));
    // No list file exists yet, so the list holds its 16 default values.
    EXPECT_EQ(lista(0).antal(), 16);

    lägg_till(QString());
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Du har inte skrivit någon text att lägga till."));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Inget att lägga till"));
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);

    lägg_till(QStringLiteral("Drama"));
    EXPECT_EQ(svar().visade.back().text, QStringLiteral("Drama finns redan i listan."));
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Kan inte lägga till"));
    // A refused value stays in the field, where the user can correct it; an accepted one clears
    // the field, as checked further down.
    EXPECT_EQ(f().txtkategori->text(), QStringLiteral("Drama"));

    // Case and blanks count: both are new values.
    lägg_till(QStringLiteral("drama"));
    lägg_till(QStringLiteral("Drama "));
    // Still just the two refusals: both additions were silent and took the list from 16 to 18.
    EXPECT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(lista(0).antal(), 18);
    EXPECT_TRUE(f().txtkategori->text().isEmpty());
    EXPECT_EQ(f().lista[0]->count(), 18);

    // Enter in the empty field gives the empty-field message.
    f().txtkategori->clear();
    Q_EMIT f().txtkategori->returnPressed();
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Inget att lägga till"));

    // A full list refuses, also beyond 100 values.
    QStringList hundra;
    for (int i = 0; i < 101; ++i)
        hundra << QStringLiteral("v%1").arg(i);
    // sätt goes past the window's limit. With 101 values a test for exactly 100 would let the next
    // value in, so the limit has to hold for larger counts too.
    lista(0).sätt(hundra);
    f().visa_listorna();
    lägg_till(QStringLiteral("ny"));
    EXPECT_EQ(svar().visade.back().text, QStringLiteral("Listan innehåller 100 kategorier, vilket är max. Ta bort en "
                                                        "eller flera kategorier innan du lägger till nya."));
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Listan full"));
    EXPECT_EQ(lista(0).antal(), 101);
}

TEST_F(Listfonster, CitattecknetBlirApostrofMedanManSkriver)
{
    // List files hold a value between double quotes, so a quote inside the value would clash with
    // them. The four quotes here turn into apostrophes when the text is set, before anything is
    // added.
    f().txtkategori->setText(QStringLiteral("\"Den\" \"bästa\""));
    EXPECT_EQ(f().txtkategori->text(), QStringLiteral("'Den' 'bästa'"));
}

TEST_F(Listfonster, TaBortVäljerNästaVärde)
{
    f().List1->setCurrentRow(13);  // colours: Färg, Färg och Svartvit, Svartvit
    // Choosing a list chooses no value in it, so there is nothing to remove yet.
    f().cmdtabort_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du har inte valt någon kategori att ta bort."));
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Inget att ta bort"));

    QListWidget* w = f().lista[13];
    w->setCurrentRow(1);
    EXPECT_EQ(f().txtkategori->text(), QStringLiteral("Färg och Svartvit"));
    f().cmdtabort_Click();
    // The value after the removed one moves up into its row, so row 1 is now Svartvit, and the
    // text field follows the new choice.
    EXPECT_EQ(w->currentRow(), 1);
    EXPECT_EQ(f().txtkategori->text(), QStringLiteral("Svartvit"));
    f().cmdtabort_Click();  // the last value: the one before it is chosen
    EXPECT_EQ(w->currentRow(), 0);
    f().cmdtabort_Click();  // the only value: nothing chosen
    EXPECT_EQ(w->count(), 0);
    EXPECT_EQ(lista(13).antal(), 0);
    // The one message is the refusal at the start; the three removals asked nothing.
    EXPECT_EQ(svar().visade.size(), 1);
}

TEST_F(Listfonster, TömmaOchStandard)
{
    f().List1->setCurrentRow(10);  // keywords: no defaults
    // No answer is queued, because a list without defaults gives a plain message with an OK button
    // and no question.
    f().cmdstandard_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Den här listan har inga standardvärden."));
    EXPECT_EQ(svar().visade.back().knappar, ui::Knappar::OK);

    f().List1->setCurrentRow(0);
    // One value of its own in the list makes the reset visible: the count goes from 1 back to 16.
    lista(0).sätt({QStringLiteral("Egen")});
    svar().svara(ui::Svar::Ja);
    f().cmdstandard_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Detta kommer att återställa Kategori-listan till de förinställda "
                                                  "alternativen. Vill du fortsätta?"));
    EXPECT_EQ(lista(0).antal(), 16);

    svar().svara(ui::Svar::Ja);
    f().cmdtömlista_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du tömma Kategori-listan?"));
    EXPECT_EQ(lista(0).antal(), 0);

    // The keyword list has no defaults, so resetting it must empty it; a reset that skipped such
    // lists would leave rymd behind.
    lista(10).sätt({QStringLiteral("rymd")});
    svar().svara(ui::Svar::Ja);
    f().cmdstandard_alla_Click();
    int tomma = 0;
    for (int n = 0; n < k_antal_värdelistor; ++n)
        tomma += lista(n).antal() == 0;
    // The lists without defaults are 10, 11 and 16 to 19, which makes six. Were rymd still in list
    // 10, the count would be five.
    EXPECT_EQ(tomma, 6);
}

TEST_F(Listfonster, DelningOchOkSpara)
{
    // Without a sharing file the lists count as shared between film lists.
    EXPECT_TRUE(f().chkallalistor->isChecked());
    EXPECT_EQ(f().Frame1->title(), QStringLiteral("Gäller för alla filmlistor"));
    // Unticking from the keyboard asks nothing; OK/Spara writes into the film list.
    f().chkallalistor->setChecked(false);
    EXPECT_EQ(f().Frame1->title(), QStringLiteral("Gäller för ''Standard''"));
    EXPECT_TRUE(svar().visade.isEmpty());
    f().Command1_Click();
    EXPECT_FALSE(app().del<frmsetup_listor>().isVisible());
    // The file holds 0 for lists kept per film list and 1 for shared ones. The list files follow
    // the setting: they land in the film list's folder and none is written beside the sharing
    // file.
    EXPECT_EQ(läs_fil("setup_listor_allafilmlistor.ini"), crlf({"\"0\""}));
    EXPECT_TRUE(QFile::exists(sökväg("Filmer/Standard/setup_farg.ini")));
    EXPECT_FALSE(QFile::exists(sökväg("setup_farg.ini")));

    // Ticking with the mouse asks; Yes loads the shared lists (none: defaults stay).
    f().chkallalistor->setChecked(true);
    // The question belongs to the mouse handler; setChecked alone asks nothing, so the answer is
    // queued for the call that follows.
    svar().svara(ui::Svar::Ja);
    f().chkallalistor_MouseUp();
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Ladda generella listor?"));
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du ladda in de generella listorna?\n\nOm du svarar Nej, "
                                                  "sparas de aktuella listorna som generella."));
}

TEST_F(Listfonster, KontrolleraOchTrimmaEnLista)
{
    // The volumes use Drama, Western and Musikal. The file written below holds Drama, Action and
    // Komedi, so two values are missing from the list and two in the list are unused.
    skriv_volym(1, värdevolym({{"Drama", ""}, {"Western", ""}}));
    skriv_volym(2, värdevolym({{"Musikal", ""}}));
    f().List1->setCurrentRow(0);

    // Never saved: the list file is missing.
    f().cmdlistkontroll_Click();
    EXPECT_EQ(svar().sista_text(), sökväg("setup_filmkategorier.ini") + QStringLiteral(
                                       "\nInställningsfiler saknas! Spara dina listor genom att klicka på knappen "
                                       "''OK/Spara'', och försök igen!"));

    skriv_fil("setup_filmkategorier.ini", crlf({"\"4.3\"", "\"Drama\"", "\"Action\"", "\"Komedi\""}));
    f().cmdlistkontroll_Click();
    ASSERT_TRUE(f().frame_listkontroll->isVisible());
    EXPECT_EQ(f().lbllistkontroll->text(), QStringLiteral("2 st värden hittades, som inte redan finns i Kategori"));
    f().cmdlistkontroll_läggtill_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du måste markera värden i listan för att lägga till!"));
    // Nothing is marked when the panel opens, hence the refusal just before. Item 0 is Western,
    // which is left out on purpose and is found again at the end of the test.
    f().listkontroll->item(1)->setSelected(true);  // Musikal
    EXPECT_TRUE(f().cmdlistkontroll_läggtill_Click());
    EXPECT_FALSE(f().frame_listkontroll->isVisible());
    // The added value goes last in the file and the lines before it keep their order. The list in
    // memory is then the file's values in sorted order, no longer the 16 defaults.
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"),
              crlf({"\"4.3\"", "\"Drama\"", "\"Action\"", "\"Komedi\"", "\"Musikal\""}));
    EXPECT_EQ(lista(0).värden(), (QStringList{"Action", "Drama", "Komedi", "Musikal"}));

    // Trim: two of the four are unused.
    f().cmdtrimmalista_Click();
    ASSERT_TRUE(f().frame_listkontroll->isVisible());
    EXPECT_EQ(f().lbllistkontroll->text(),
              QStringLiteral("2 st värden kan tas bort, eftersom de inte finns för någon film."));
    EXPECT_EQ(f().Label2->text(), QStringLiteral("Markera de värden du vill ta bort från listan, och klicka på Ta bort."));
    f().cmdlistkontroll_tabort_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du måste markera värden i listan för att ta bort!"));
    // Command4 marks the values in the panel, so the removal that was just refused now takes both
    // Action and Komedi.
    f().Command4_Click();
    f().cmdlistkontroll_tabort_Click();
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"Drama\"", "\"Musikal\""}));
    EXPECT_EQ(lista(0).värden(), (QStringList{"Drama", "Musikal"}));

    // Both remaining values are used by a film, so a message comes instead of the panel.
    f().cmdtrimmalista_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Alla värden i Kategori används i filmlistan."));
    f().cmdlistkontroll_Click();  // Western is still missing
    EXPECT_EQ(f().lbllistkontroll->text(), QStringLiteral("1 st värden hittades, som inte redan finns i Kategori"));
}

// A scan lets events run while it reads the volumes; a check or a trim asked
// for then (a second click) runs after it: the panel shows that one's values,
// each once, and its button.
TEST_F(Listfonster, EnKontrollSomBegärsUnderEnKontrollKörsEfterDen)
{
    skriv_volym(1, värdevolym({{"Drama", ""}, {"Western", ""}}));
    skriv_volym(2, värdevolym({{"Musikal", ""}}));
    skriv_fil("setup_filmkategorier.ini", crlf({"\"4.3\"", "\"Drama\"", "\"Action\"", "\"Komedi\""}));
    // Each case holds the button clicked while the first check runs, the values and text the panel
    // must end up with, and the panel button that goes with them. Pointers to members let one loop
    // body reach different buttons through f().
    const struct {
        QPushButton* frmsetup_listor::*knapp;
        QStringList värden;
        QString text;
        QPushButton* frmsetup_listor::*panelknapp;
    } fall[] = {
        {&frmsetup_listor::cmdlistkontroll, {"Musikal", "Western"},
         QStringLiteral("2 st värden hittades, som inte redan finns i Kategori"),
         &frmsetup_listor::cmdlistkontroll_läggtill},
        {&frmsetup_listor::cmdtrimmalista, {"Action", "Komedi"},
         QStringLiteral("2 st värden kan tas bort, eftersom de inte finns för någon film."),
         &frmsetup_listor::cmdlistkontroll_tabort},
    };
    for (const auto& x : fall) {
        SCOPED_TRACE(x.text.toStdString());
        f().List1->setCurrentRow(0);
        // A zero timer cannot fire before events are processed, so the second click arrives inside
        // the scan that the next line starts. The lambda refers to x, and therefore has to run
        // before this round of the loop ends.
        QTimer::singleShot(0, &f(), [&] { (f().*x.knapp)->click(); });
        f().cmdlistkontroll->click();
        // Lets a run that was put off until after the first one finish before the panel is read.
        QCoreApplication::processEvents();
        QStringList visade;
        for (int i = 0; i < f().listkontroll->count(); ++i)
            visade << f().listkontroll->item(i)->text();
        // Sorted so that the order of discovery does not matter. Duplicates still show: two runs
        // filling the same panel would give Musikal twice and Western twice.
        visade.sort();
        EXPECT_EQ(visade, x.värden);
        EXPECT_EQ(f().lbllistkontroll->text(), x.text);
        EXPECT_TRUE((f().*x.panelknapp)->isVisible());
        f().Command6_Click();
    }
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Listfonster, AutomatiskKontrollAvAllaListor)
{
    f();
    svar().svara(ui::Svar::Nej);
    f().cmdlistkontroll2_Click();
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Kontrollera listor"));
    EXPECT_FALSE(QFile::exists(sökväg("setup_farg.ini")));  // No saves nothing

    // The queued No was used up by the first call; with no answer queued the check goes ahead.
    f().cmdlistkontroll2_Click();  // without volumes
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Inga saknade värden kunde hittas i den aktuella filmlistan."));

    skriv_volym(1, värdevolym({{"Musikal", "rymd, robot"}}, QStringLiteral("240")));
    f().cmdlistkontroll2_Click();
    // Musikal (categories), rymd and robot (keywords); tape length 240 is a default.
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Totalt hittades 3 saknade värden. Alla lades till i listorna."));
    EXPECT_TRUE(lista(0).innehåller_exakt(QStringLiteral("Musikal")));
    // The keyword field is split at the comma into two values, and the list sorts them, so robot
    // comes before rymd.
    EXPECT_EQ(lista(10).värden(), (QStringList{"robot", "rymd"}));
    // The check chooses the lists in turn as it works through them and stops on the last of the
    // 20.
    EXPECT_EQ(f().List1->currentRow(), 19);
}

// The automatic check when the lists cannot be saved first: the save's own
// message, and no check against files that do not hold the lists shown.
TEST_F(Listfonster, AutomatiskKontrollUtanSparadeListorKörsInte)
{
    skriv_volym(1, värdevolym({{"Musikal", "rymd"}}));
    // The window is built before the folder takes the file's place, since a list file that cannot
    // be read is reported too and would upset the count of two messages below.
    f();
    ASSERT_TRUE(QDir().mkpath(sökväg("setup_farg.ini")));  // a folder where a list file should be
    svar().svara(ui::Svar::Ja);
    f().cmdlistkontroll2_Click();
    // The question and the save error; a third message would mean that the check had run anyway.
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Plats: Listor, spara listor")));
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini").count("Musikal"), 0);
}

// Lists whose files cannot be changed are named once in the closing message,
// which no longer says that everything was added; a cancelled check says so
// and what it had added.
TEST_F(Listfonster, AutomatiskKontrollNämnerListorSomInteKundeÄndras)
{
    // What follows holds only where a read-only folder refuses writes, which on Unix it does not
    // do for root.
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    skriv_volym(1, värdevolym({{"Musikal", "rymd, robot"}}));
    f();
    // Gives the folder its write permission back on every way out, also when ASSERT_EQ returns
    // early, so that files in it can be changed again.
    const auto öppna = qScopeGuard([&] { QFile::setPermissions(sökväg(""), QFileDevice::Permissions(0x7755)); });
    // The lists are saved first; the folder turns read-only during the scan.
    QTimer::singleShot(0, [&] { QFile::setPermissions(sökväg(""), QFileDevice::Permissions(0x5555)); });
    svar().svara(ui::Svar::Ja);
    f().cmdlistkontroll2_Click();
    ASSERT_EQ(svar().visade.size(), 2);
    const QString text = svar().sista_text();
    // Musikal, the tape length 0 of a volume without one, rymd and robot.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Totalt hittades 4 saknade värden. 0 av dem lades till i listorna.\n\n"
                                               "Dessa listor kunde inte ändras, och deras värden lades inte till:\n"
                                               "''Kategori'': [")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n''Bandlängd'': [")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n''Nyckelord'': [")));
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    // A value that could not be written is not added in memory either, so the list shown and its
    // file still agree.
    EXPECT_FALSE(lista(0).innehåller_exakt(QStringLiteral("Musikal")));
}

TEST_F(Listfonster, AvbrutenAutomatiskKontrollSägerSåOchVadSomLadesTill)
{
    skriv_volym(1, värdevolym({{"Musikal", "rymd"}}));
    f();
    // Cancelled as the progress box's "Avbryt" does, once the first list is done.
    int skanningar = 0;
    // With interval 0 the timer fires whenever the scan lets events run, and so polls the category
    // file. Musikal in that file means that list 0 is done, and the counter lets the cancel be
    // requested once only.
    QTimer vakt;
    QObject::connect(&vakt, &QTimer::timeout, [&] {
        if (läs_fil("setup_filmkategorier.ini").contains("Musikal") && ++skanningar == 1)
            app().avbryt_begärt = true;
    });
    vakt.start(0);
    svar().svara(ui::Svar::Ja);
    f().cmdlistkontroll2_Click();
    vakt.stop();
    ASSERT_EQ(svar().visade.size(), 2);
    // Only Musikal is counted. The missing tape length belongs to list 5 and rymd to list 10, and
    // the check never got that far.
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Kontrollen avbröts innan alla listor hade gåtts igenom. Hittills "
                                                  "hittades 1 saknade värden, och 1 av dem lades till i listorna."));
    EXPECT_TRUE(lista(0).innehåller_exakt(QStringLiteral("Musikal")));
    EXPECT_EQ(läs_fil("setup_nyckelord.ini").count("rymd"), 0);
    EXPECT_LT(f().List1->currentRow(), 10);
}

TEST_F(Listfonster, KopieraOchKlistraIn)
{
    f().List1->setCurrentRow(7);  // countries
    // Copying reads the list's file, not the values in the window, so it is refused until the
    // lists have been saved. Pasting stays disabled until a copy has succeeded.
    f().cmdkopieralista_Click();
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Inställningsfiler saknas! Spara dina listor genom att "
                                                            "klicka på knappen ''OK/Spara'', och försök igen!")));
    EXPECT_FALSE(f().cmdklistrainlista->isEnabled());

    f().Command1_Click();  // saves every list
    f().show();
    f().List1->setCurrentRow(7);
    f().cmdkopieralista_Click();
    EXPECT_TRUE(f().cmdklistrainlista->isEnabled());
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Innehållet i listan ''Land'' har kopierats. Markera valfri lista "
                                                  "och välj ''Klistra in'' för att lägga till innehållet till "
                                                  "listan.\n\n(Ingen dublettkontroll kommer att göras!)"));
    // Pasting into the list that was copied is refused before any question is asked, so no answer
    // is needed here.
    f().cmdklistrainlista_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du kan inte kopiera och klistra in till samma lista!"));

    f().List1->setCurrentRow(10);  // keywords, saved empty
    svar().svara(ui::Svar::Ja);
    f().cmdklistrainlista_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du klistra in det kopierade innehållet till listan "
                                                  "''Nyckelord''?\n\n(Ingen dublettkontroll kommer att göras!)"));
    // The 19 countries land in an empty list. The file then has 20 lines, the marker and the 19
    // values, which shows that the paste is written at once, without OK/Spara.
    EXPECT_EQ(lista(10).antal(), 19);
    EXPECT_EQ(läs_fil("setup_nyckelord.ini").count("\r\n"), 20);
}

TEST_F(Listfonster, StängningViaNamnlistenKasserarÄndringar)
{
    f().List1->setCurrentRow(0);
    // Saves the lists first, so that there are files without Osparad to go back to when the edit
    // is discarded.
    f().Command1_Click();
    f().show();
    lägg_till(QStringLiteral("Osparad"));
    f().Command2_Click();  // "Avbryt" keeps the edit
    EXPECT_TRUE(lista(0).innehåller_exakt(QStringLiteral("Osparad")));
    f().close();           // the title bar discards it
    EXPECT_FALSE(värdelistor().listor[0].innehåller_exakt(QStringLiteral("Osparad")));
    EXPECT_EQ(f().List1->currentRow(), 0);
}

// A list file or the sharing setting that cannot be written is reported, and the
// window stays open with the lists; nothing is lost from the window.
TEST_F(Listfonster, MisslyckadSparningVisasOchFönstretStårKvar)
{
    const struct { const char* mål; const char* plats; } fall[] = {
        {"setup_farg.ini", "Plats: Listor, spara listor"},
        {"setup_listor_allafilmlistor.ini", "Plats: Listor, spara delning"},
    };
    // The loop variable f hides the fixture's f() here, which is why the window is reached through
    // this->f().
    for (const auto& f : fall) {
        SCOPED_TRACE(f.mål);
        // A plain file left by an earlier save would stop mkpath from making a folder with that
        // name.
        QFile::remove(sökväg(f.mål));
        ASSERT_TRUE(QDir().mkpath(sökväg(f.mål)));  // a folder where the file should be
        lägg_till(QStringLiteral("Ny kategori"));
        // In the second round Ny kategori is already in the list and gives a message of its own.
        // Clearing after the addition leaves the failed save as the one message counted.
        svar().visade.clear();
        this->f().Command1_Click();
        ASSERT_EQ(svar().visade.size(), 1);
        EXPECT_TRUE(svar().sista_text().endsWith(QString::fromUtf8(f.plats)));
        EXPECT_TRUE(app().del<frmsetup_listor>().isVisible());
        EXPECT_TRUE(lista(0).innehåller_exakt(QStringLiteral("Ny kategori")));
        // Removed so that the next case fails at its own target and the save after the loop can
        // succeed.
        QDir(sökväg(f.mål)).removeRecursively();
    }
    this->f().Command1_Click();
    EXPECT_FALSE(app().del<frmsetup_listor>().isVisible());
    EXPECT_EQ(läs_fil("setup_listor_allafilmlistor.ini"), crlf({"\"1\""}));
}

TEST_F(Listfonster, RadbrytningIVärdetBlirEttBlankstegOchEttVärde)
{
    f().List1->setCurrentRow(0);
    // The count before the addition; the three attempts below must raise it by one in total.
    const int före = lista(0).antal();
    // Pasted with Ctrl+V into the value field and added with the button.
    QGuiApplication::clipboard()->setText(QStringLiteral("Rad1\nRad2"));
    f().txtkategori->clear();
    f().txtkategori->setFocus();
    QTest::keyClick(f().txtkategori, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f().txtkategori->text(), QStringLiteral("Rad1 Rad2"));
    f().cmdläggtill->click();
    EXPECT_TRUE(lista(0).innehåller_exakt(QStringLiteral("Rad1 Rad2")));
    // The same value typed is the same value, as the file will hold it.
    QTest::keyClicks(f().txtkategori, QStringLiteral("Rad1 Rad2"));
    f().cmdläggtill->click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Rad1 Rad2 finns redan i listan."));
    f().txtkategori->clear();
    f().txtkategori->insert(QStringLiteral("Rad1\r\nRad2"));
    f().cmdläggtill->click();
    // CR LF became one blank, not two. Since blanks count when values are compared, two would have
    // made a new value and the count före + 2.
    EXPECT_EQ(lista(0).antal(), före + 1);

    f().Command1->click();
    // Read back from disk, where a value takes one line: a line break left inside it would have
    // split it in two, and neither the count of the value nor the size would fit.
    const QStringList lästa = valuelists::läs_listfil(valuelists::listfil(0));
    EXPECT_EQ(lästa.count(QStringLiteral("Rad1 Rad2")), 1);
    EXPECT_EQ(lästa.size(), före + 1);
}
