// The import window driven through its controls, with message boxes answered
// from a script: quick entry typed and from a file, the logs and their copy, the
// reload on closing, and the mapped import with its field list and file.
#include "core/filmlistdata.h"
#include "core/installningar.h"
#include "core/kommandon.h"
#include "core/volympost.h"
#include "core/volymvandring.h"
#include "core/ui/forloppsruta.h"
#include "exchange/ui/frmimport1.h"
#include "exchange/ui/koppla.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "platform/hjalpvisare.h"
#include "platform/system.h"
#include "valuelists/datafalt.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>

// Drives the import window by typing titles or naming a text file, clicking OK and comparing the
// messages, the two logs and the volume files on disk. A callback does the work while the window
// is open, and the cancel button then closes it. That closing is part of what is tested: after an
// import that wrote something the main list is reloaded, otherwise it is left as it was. Row
// counts of the main list are therefore checked after the callback has returned, while the logs
// are read inside it.
class Importfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        // The base set-up comes first; koppla then runs before a test gets to the visa_import
        // command.
        Filmlistmiljo::SetUp();
        exchange::koppla();
    }
    // Opens the import window, runs f on it and closes it with the cancel button, so f should
    // leave the window open. Answers for boxes that appear during f are queued by the caller.
    template <class F> void kör(F f)
    {
        // Without this flag a window that failed to open would let the test pass with none of its
        // checks run.
        bool körd = false;
        // Registered before the command runs, because the dialog is shown and handled inside that
        // call.
        svar().hantera([&](QDialog& d) {
            körd = true;
            // An unchecked cast: the dialog this handler receives has to be the import window.
            auto& fönster = static_cast<frmimport1&>(d);
            f(fönster);
            fönster.cmdavbryt->click();
        });
        app().kommandon().kör(kommando::visa_import);
        EXPECT_TRUE(körd);
    }
    // Reads the volume from disk rather than from the main list, so it shows what the import wrote
    // even before a reload. Only the first film's title is returned.
    QString titel(int nr) const
    {
        volympost v;
        Module3::läs_volymfil(v, mapp + volymfilnamn(nr));
        return v.film[0].filmtitel;
    }
    QStringList poster(const QListWidget* l) const
    {
        QStringList ut;
        for (int i = 0; i < l->count(); ++i)
            ut << l->item(i)->text();
        return ut;
    }
};

TEST_F(Importfonster, KommandotÄrRegistrerat)
{
    EXPECT_FALSE(app().kommandon().väntande().contains(QStringLiteral("visa_import")));
}

TEST_F(Importfonster, SnabbinmatningLoggarOchOmladdning)
{
    // Numbers 1 and 3 leave a gap at 2, which lets the test tell the first free number from the
    // highest number plus one.
    skriv_titlar(1, {"Ett"});
    skriv_titlar(3, {"Tre"});
    Module1::ladda_filmlista();
    ASSERT_EQ(filmlistvy().modell->radantal(), 2);

    kör([&](frmimport1& f) {
        // The state of a newly opened window: typed titles, first free number, file field disabled
        // and the narrow layout.
        EXPECT_TRUE(f.optval[0]->isChecked());
        EXPECT_TRUE(f.optnr_första->isChecked());
        EXPECT_FALSE(f.txtfil->isEnabled());
        EXPECT_FALSE(f.bred());
        // The empty line is passed over and takes no number, so three lines give two volumes.
        f.txtfilmer->setPlainText(QStringLiteral("A\n\nB"));
        f.cmdok->click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Klar med inmatningen.\n\nAntal skrivna volymer: 2"));
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
        // The first free numbers are 2 and then 4, as 3 is taken. Each log line is the full path
        // followed by a carriage return and line feed.
        const QString info = mapp + QStringLiteral("0002.flm\r\n") + mapp + QStringLiteral("0004.flm\r\n");
        EXPECT_EQ(f.infologg(), info);
        EXPECT_EQ(f.fellogg(), QString());
        // The copied text holds both logs under their headings, error log first, and keeps the
        // heading of an empty log.
        f.cmdsparalogg->click();
        EXPECT_EQ(systemtjanst::urklipp_text(),
                  QStringLiteral("FEL-LOGG\r\n\r\n\r\nINFO-LOGG\r\n\r\n") + info);

        // Again from the highest number; the logs start anew.
        f.optnr_högsta->click();
        // The highest number is now 4, so this title becomes volume 5.
        f.txtfilmer->setPlainText(QStringLiteral("C"));
        f.cmdok->click();
        EXPECT_EQ(f.infologg(), mapp + QStringLiteral("0005.flm\r\n"));
    });
    EXPECT_EQ(titel(2), QStringLiteral("A"));
    EXPECT_EQ(titel(4), QStringLiteral("B"));
    EXPECT_EQ(titel(5), QStringLiteral("C"));
    // Closing after an import shows the new volumes.
    EXPECT_EQ(filmlistvy().modell->radantal(), 5);
}

TEST_F(Importfonster, InmatningenKontrolleras)
{
    skriv_fil(QStringLiteral("titlar.txt"), QByteArray("Alfa\r\nBe\"ta\r\nGamma\r\n"));
    // 4 KB of noise, and text files that are empty or hold only line ends.
    QByteArray brus(4096, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator slump(42);
    for (char& b : brus)
        b = char(slump.bounded(256));
    skriv_fil(QStringLiteral("brus.bin"), brus);
    // Noise without NUL and without the bytes Windows-1252 leaves out: every
    // byte has a character, but it is full of control characters.
    QByteArray tecken;
    // Counts accepted bytes rather than draws, so the file is exactly 4096 bytes however many
    // values are thrown away.
    while (tecken.size() < 4096) {
        const auto b = static_cast<unsigned char>(slump.bounded(256));
        if (b != 0x00 && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            tecken += char(b);
    }
    skriv_fil(QStringLiteral("styrtecken.bin"), tecken);
    // One byte without a character in Windows-1252 is enough to refuse the whole file, though the
    // rest is plain text. The escape ends at the following backslash, so the byte is 0x81 alone.
    skriv_fil(QStringLiteral("odefinierad.txt"), QByteArray("Titel\x81\r\n"));
    skriv_fil(QStringLiteral("tom.txt"), QByteArray());
    skriv_fil(QStringLiteral("radslut.txt"), QByteArray("\r\n\r\n"));
    const char* ingen_text = "Filen är ingen textfil och kan inte importeras. Ingenting har lagts in.";
    const char* inget = "Textfilen innehåller ingenting att importera. Ingenting har lagts in.";
    kör([&](frmimport1& f) {
        // läge is the index of the source button: 0 for typed text, 1 for a file. text is then
        // either what is typed or the file's name.
        const struct {
            int läge;
            const char* text;
            const char* meddelande;
        } fall[] = {
            {0, "", "Du måste mata in filmtitlar!"},
            {0, "A\nB\"c", "Ogiltigt tecken: \""},
            {1, "", "Du måste välja en textfil att importera från!"},
            {1, "saknas.txt", "Sökvägen till filen finns inte!"},
            {1, "brus.bin", ingen_text},
            {1, "styrtecken.bin", ingen_text},
            {1, "odefinierad.txt", ingen_text},
            {1, "tom.txt", inget},
            {1, "radslut.txt", inget},
        };
        // Quick entry and the mapped import refuse alike.
        for (const bool avancerad : {false, true}) {
            f.chkavancerad->setChecked(avancerad);
            for (const auto& c : fall) {
                // The expectations below are shared by all rows and both modes, so these traces
                // tell which combination failed.
                SCOPED_TRACE(c.meddelande);
                SCOPED_TRACE(avancerad);
                f.optval[size_t(c.läge)]->click();
                // An empty name leaves the file field empty instead of going through sökväg, since
                // that row is about no file having been chosen.
                if (c.läge == 0)
                    f.txtfilmer->setPlainText(QString::fromUtf8(c.text));
                else
                    f.txtfil->setText(*c.text ? sökväg(QString::fromUtf8(c.text)) : QString());
                f.cmdok->click();
                EXPECT_EQ(svar().sista_text(), QString::fromUtf8(c.meddelande));
                // A refusal has to come before the first volume is written; this is checked after
                // each row, so a stray file is caught where it arises.
                EXPECT_TRUE(QDir(mapp).entryList({QStringLiteral("*.flm")}).isEmpty());
                EXPECT_FALSE(f.importerat());
            }
        }
        f.chkavancerad->setChecked(false);
        // The last row of the table used the file source, and that choice outlasts the switch back
        // to quick entry.
        EXPECT_TRUE(f.txtfil->isEnabled());
        EXPECT_FALSE(f.txtfilmer->isEnabled());

        // From the file: the line with a quote is named and takes no number.
        f.txtfil->setText(sökväg(QStringLiteral("titlar.txt")));
        f.cmdok->click();
        // Alfa and Gamma are written as volumes 1 and 2. The line between them is skipped without
        // using a number, but it still counts as a line, so the log calls it "Rad 2".
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Klar med inmatningen.\n\nAntal skrivna volymer: 2"));
        EXPECT_EQ(f.fellogg(), QStringLiteral("Rad 2: Textraden innehåller ett ogiltigt tecken: \"\r\n"));
        // The log itself ends lines with a carriage return and line feed, while a QPlainTextEdit
        // gives its text back with a line feed alone.
        EXPECT_EQ(f.logfel->toPlainText(), QStringLiteral("Rad 2: Textraden innehåller ett ogiltigt tecken: \"\n"));
    });
    EXPECT_EQ(titel(1), QStringLiteral("Alfa"));
    EXPECT_EQ(titel(2), QStringLiteral("Gamma"));

    // The window's help page says what a typed quote does: nothing is imported
    // and the message names the character; only a file's line goes to the log.
    QFile sida(hjalp::sida_för(hjalp::hjälpmapp(), QStringLiteral("Import/snabbinmatning")));
    // The page's wording is compared with the behaviour tested above, so changing one means
    // changing the other.
    ASSERT_TRUE(sida.open(QIODevice::ReadOnly));
    const QString hjälp = QString::fromUtf8(sida.readAll());
    EXPECT_TRUE(hjälp.contains(QStringLiteral("importeras ingenting, och du får meddelandet <i>Ogiltigt tecken: \"</i>")))
        << hjälp.toStdString();
    EXPECT_TRUE(hjälp.contains(QStringLiteral("I en textfil hoppas en rad med citattecken över och hamnar i <b>Fel-logg</b>")));
}

TEST_F(Importfonster, EttOanvändbartNummerStårIInfologgen)
{
    // With 1 to 16 taken, the first free number is 17, which makes the numbers handed out below
    // easy to follow.
    for (int nr = 1; nr <= 16; ++nr)
        skriv_titlar(nr, {"Gammal"});
    kör([&](frmimport1& f) {
        f.cmdavancerat->click();
        f.chkavancerad->click();
        // The first column is the volume number. 10000 is above the limit of 9999, and -1, abc and
        // 0 are no volume numbers either, so those lines get 17 to 20. An empty number takes the
        // next free one, 21, without a remark, and 30 is used as given.
        f.txtfilmer->setPlainText(QStringLiteral("10000;A\n-1;B\nabc;C\n0;D\n;E\n30;F"));
        f.cmdok->click();
        const auto fil = [&](const char* nr) { return mapp + QString::fromUtf8(nr) + QStringLiteral(".flm\r\n"); };
        // The remark comes straight after the path of the volume it concerns, so the order of the
        // lines matters.
        EXPECT_EQ(f.infologg(), fil("0017") + "Rad 1: numret 10000 kan inte användas, volymen fick nummer 0017\r\n"
                                    + fil("0018") + "Rad 2: numret -1 kan inte användas, volymen fick nummer 0018\r\n"
                                    + fil("0019") + "Rad 3: numret abc kan inte användas, volymen fick nummer 0019\r\n"
                                    + fil("0020") + "Rad 4: numret 0 kan inte användas, volymen fick nummer 0020\r\n"
                                    + fil("0021") + fil("0030"));
        // An unusable number is not an error, because the volume is still written.
        EXPECT_EQ(f.fellogg(), QString());
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Klar med inmatningen.\n\nAntal skrivna volymer: 6"));
    });
    volympost v;
    Module3::läs_volymfil(v, mapp + QStringLiteral("0017.flm"));
    // In the unchanged field list the second column is the archive number, not the title, so "A"
    // ends up there.
    EXPECT_EQ(v.arkivnr, QStringLiteral("A"));
}

TEST_F(Importfonster, GränsenStopparOchStängningLaddarInteOm)
{
    // The highest number is already the limit, so counting on from it would give 10000.
    skriv_titlar(9999, {"Sista"});
    Module1::ladda_filmlista();
    kör([&](frmimport1& f) {
        f.optnr_högsta->click();
        f.txtfilmer->setPlainText(QStringLiteral("A"));
        f.cmdok->click();
        EXPECT_EQ(svar().sista_text(),
                  QStringLiteral("Du kan inte ha fler än 9.999 filmer inlagda! Kontrollera volymnumret."));
        EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Meddelande"));
        EXPECT_FALSE(f.importerat());
        // The list is changed behind its back; closing must not reload it.
        skriv_titlar(1, {"Ny"});
    });
    // Two volumes are on disk by now, so a reload would have given 2. The 1 shows that the old
    // list was kept.
    EXPECT_EQ(filmlistvy().modell->radantal(), 1);
}

TEST_F(Importfonster, MisslyckadSkrivningÄrInteKlar)
{
    kör([&](frmimport1& f) {
        // The film list's folder goes while the window is open.
        QDir(mapp).removeRecursively();
        f.txtfilmer->setPlainText(QStringLiteral("A"));
        f.cmdok->click();
        // The run still ends with its usual closing message, but with no volumes counted and a
        // pointer to the error log.
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Klar med inmatningen.\n\nAntal skrivna volymer: 0\n\n1 av "
                                                      "raderna kunde inte sparas som volymer. Se Fel-loggen."));
        EXPECT_EQ(f.infologg(), QString());
        // Compared only up to the bracket, which leaves the error details after it out of the
        // test.
        EXPECT_TRUE(f.fellogg().startsWith(QStringLiteral("Rad 1: ") + mapp + QStringLiteral("0001.flm: [")));
    });
}

TEST_F(Importfonster, AvanceradImportMedFältlista)
{
    // Gives the import below an existing volume to ask about.
    skriv_titlar(5, {"Gammal"});
    kör([&](frmimport1& f) {
        EXPECT_FALSE(f.frame_avancerad->isEnabled());
        EXPECT_FALSE(f.cmdavanceradladda->isEnabled());
        EXPECT_EQ(f.txtskiljetecken->text(), QStringLiteral(";"));
        const int smal = f.width();
        f.cmdavancerat->click();
        EXPECT_TRUE(f.bred());
        EXPECT_GT(f.width(), 2 * smal);
        EXPECT_EQ(f.cmdavancerat->text(), QStringLiteral("Avancerat <<"));
        ASSERT_EQ(f.listfält->count(), 45);
        // Rows count from 0 and the entries' own numbers from 1, so row 31 holds entry 32.
        EXPECT_EQ(f.listfält->item(31)->text(), QStringLiteral("32 Filmtitel"));

        // The film title's entry alone stays; moving at the ends changes nothing.
        f.chkavancerad->click();
        EXPECT_TRUE(f.frame_avancerad->isEnabled());
        f.listfält->setCurrentRow(31);
        f.cmdtabort->click();
        EXPECT_EQ(f.listfält->count(), 45);
        f.listfält->setCurrentRow(0);
        f.cmdordningupp->click();
        EXPECT_EQ(f.listfält->item(0)->text(), QStringLiteral("1 Nr"));
        // Leave "1 Nr", "32 Filmtitel", "23 Betyg": remove the rest, then order.
        f.listfält->clearSelection();
        for (int i = 0; i < f.listfält->count(); ++i) {
            const QString t = f.listfält->item(i)->text();
            if (t != u"1 Nr" && t != u"32 Filmtitel" && t != u"23 Betyg")
                f.listfält->item(i)->setSelected(true);
        }
        // NoUpdate moves the current row but leaves the selection built by the loop alone. A plain
        // setCurrentRow would change what the remove button acts on.
        f.listfält->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        f.cmdtabort->click();
        ASSERT_EQ(poster(f.listfält), (QStringList{"1 Nr", "23 Betyg", "32 Filmtitel"}));
        f.listfält->setCurrentRow(2);
        f.cmdordningupp->click();
        EXPECT_EQ(poster(f.listfält), (QStringList{"1 Nr", "32 Filmtitel", "23 Betyg"}));
        // The current row follows the moved entry, from 2 to 1, so repeated clicks keep moving the
        // same field.
        EXPECT_EQ(f.listfält->currentRow(), 1);
        f.listfält->setCurrentRow(2);
        f.cmdordningner->click();
        // The entry is already last; moving it down changes nothing and must not push the current
        // row past the end.
        EXPECT_EQ(f.listfält->currentRow(), 2);

        f.txtskiljetecken->setText(QString());
        // The columns are now number, title and grade. The second line has no number, and its
        // grade is a word instead of a figure.
        f.txtfilmer->setPlainText(QStringLiteral("5;Alien;4\n;Brazil;Bra"));
        f.cmdok->click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Du har inte angett något skiljetecken!"));

        // Volume 5 exists: answered No, then Yes.
        f.txtskiljetecken->setText(QStringLiteral(";"));
        svar().svara(ui::Svar::Nej);
        f.cmdok->click();
        // The closing message is the last one shown, so the question is the one before it.
        EXPECT_EQ(svar().visade.at(svar().visade.size() - 2).text,
                  QStringLiteral("Volym 0005 finns redan i filmlistan.\nVill du ersätta den?\n\nJa ersätter volymen, "
                                 "Nej hoppar över raden och Avbryt avslutar inmatningen. Ja till alla och Nej till alla gör "
                                 "likadant med alla volymer i inmatningen som redan finns."));
        EXPECT_EQ(f.fellogg(), QStringLiteral("Rad 1: Volym 0005 finns redan och ersattes inte.\r\n"));
        EXPECT_EQ(f.infologg(), mapp + QStringLiteral("0001.flm\r\n"));
        svar().svara(ui::Svar::Ja);
        f.cmdok->click();
        // The same text is imported again. Alien replaces volume 5, and Brazil becomes 0002
        // because the previous run already took 0001.
        EXPECT_EQ(f.infologg(), mapp + QStringLiteral("0005.flm\r\n") + mapp + QStringLiteral("0002.flm\r\n"));
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Klar med inmatningen.\n\nAntal skrivna volymer: 2"));
    });
    volympost v;
    Module3::läs_volymfil(v, mapp + QStringLiteral("0005.flm"));
    EXPECT_EQ(v.film[0].filmtitel, QStringLiteral("Alien"));
    EXPECT_EQ(v.film[0].betyg, 4);
    Module3::läs_volymfil(v, mapp + QStringLiteral("0002.flm"));
    EXPECT_EQ(v.film[0].filmtitel, QStringLiteral("Brazil"));
    // "Bra" is not a figure; the volume is still written, with -1 as its grade.
    EXPECT_EQ(v.film[0].betyg, -1);
}

TEST_F(Importfonster, FältlistanSparasOchLaddas)
{
    kör([&](frmimport1& f) {
        f.cmdavancerat->click();
        f.chkavancerad->click();
        f.cmdavanceradladda->click();
        // Qt ignores a click on a disabled button, so the click above had no effect. With no saved
        // field list there is nothing to load.
        EXPECT_FALSE(f.cmdavanceradladda->isEnabled());
        f.listfält->setCurrentRow(0);
        // Swaps the first two entries, which gives the saved file an order that differs from the
        // standard one.
        f.cmdordningner->click();
        // The space is part of the separator and must come through both saving and loading
        // untrimmed.
        f.txtskiljetecken->setText(QStringLiteral(", "));
        f.cmdavanceradspara->click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Inställningarna sparade för den aktuella filmlistan!"));
        EXPECT_TRUE(f.cmdavanceradladda->isEnabled());
    });
    const QByteArray fil = läs_fil(QStringLiteral("Filmer/Standard/setup_importlista.ini"));
    // The separator has the first line to itself, followed by one field per line in the order of
    // the list.
    EXPECT_TRUE(fil.startsWith(", \r\n2 Arkivnr.\r\n1 Nr\r\n3 Bandl")) << fil.constData();

    kör([&](frmimport1& f) {
        f.cmdavancerat->click();
        f.chkavancerad->click();
        EXPECT_TRUE(f.cmdavanceradladda->isEnabled());
        // Resets the window first, so that the values checked below must have come from the file.
        f.cmdåterställ->click();
        f.cmdavanceradladda->click();
        EXPECT_EQ(f.txtskiljetecken->text(), QStringLiteral(", "));
        ASSERT_EQ(f.listfält->count(), 45);
        EXPECT_EQ(f.listfält->item(0)->text(), QStringLiteral("2 Arkivnr."));

        // A save that cannot be made says so, and says nothing of success.
        QFile::remove(mapp + QStringLiteral("setup_importlista.ini"));
        // The file has to be removed first, since a folder cannot be created where a file of that
        // name stands. The folder then blocks the save.
        QDir().mkpath(mapp + QStringLiteral("setup_importlista.ini/x"));
        // Counting from here shows that the failed save brings exactly one message.
        const qsizetype före = svar().visade.size();
        f.cmdavanceradspara->click();
        ASSERT_EQ(svar().visade.size(), före + 1);
        EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Felmeddelande"));
        EXPECT_FALSE(svar().sista_text().contains(QStringLiteral("sparade")));
    });

    // No file: "Ladda" says so and changes nothing.
    QDir(mapp + QStringLiteral("setup_importlista.ini")).removeRecursively();
    kör([&](frmimport1& f) {
        f.cmdavancerat->click();
        // Enabled by hand because the button is disabled when there is no file, and a click on it
        // would then do nothing.
        f.cmdavanceradladda->setEnabled(true);
        f.chkavancerad->click();
        f.cmdavanceradladda->click();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Kunde inte hitta fil!"));
        EXPECT_EQ(f.listfält->count(), 45);
    });
}

TEST_F(Importfonster, Bilder)
{
    if (!qEnvironmentVariableIsSet("KV_GRAB"))
        GTEST_SKIP() << "KV_GRAB names the folder for the window's pictures";
    const QString mål = qEnvironmentVariable("KV_GRAB");
    QDir().mkpath(mål);
    kör([&](frmimport1& f) {
        f.show();
        f.txtfilmer->setPlainText(QStringLiteral("Alien\nBrazil"));
        f.grab().save(mål + QStringLiteral("/frmimport1_smal.png"));
        f.cmdavancerat->click();
        f.chkavancerad->click();
        // An import is run before the wide picture is taken, so that the logs have something to
        // show.
        f.cmdok->click();
        f.grab().save(mål + QStringLiteral("/frmimport1_bred.png"));
    });
}

// Lines whose volumes exist: one question answered for the rest of the import
// holds for every later such line; Avbryt at the question ends the import, and
// the closing message says where.
TEST_F(Importfonster, BefintligaVolymerBesvarasEnGångFörResten)
{
    // Volumes 1 to 30 exist while rader makes 31 lines, so the first import meets 30 existing
    // volumes and one new one.
    for (int nr = 1; nr <= 30; ++nr)
        skriv_titlar(nr, {"Gammal"});
    const auto rader = [](const char* titel) {
        QStringList r;
        for (int nr = 1; nr <= 31; ++nr)
            r << QStringLiteral("%1;%2 %1").arg(nr).arg(QString::fromUtf8(titel));
        return r.join(u'\n');
    };
    kör([&](frmimport1& f) {
        f.cmdavancerat->click();
        f.chkavancerad->click();
        // Cut down to two columns so that the second one is read as the title.
        f.listfält->clear();
        f.listfält->addItems({QStringLiteral("1 Nr"), QStringLiteral("32 Filmtitel")});

        // Replace, for the rest: asked once, all 30 replaced and 31 written.
        f.txtfilmer->setPlainText(rader("Ny"));
        svar().svara(ui::Svar::JaTillAlla);
        f.cmdok->click();
        // One question and the closing message. A second question would make it three.
        ASSERT_EQ(svar().visade.size(), 2);
        EXPECT_TRUE(svar().visade[0].text.startsWith(QStringLiteral("Volym 0001 finns redan i filmlistan.")));
        EXPECT_EQ(svar().visade[0].knappar, ui::Knappar::JaNejFörAllaAvbryt);
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Klar med inmatningen.\n\nAntal skrivna volymer: 31"));
        EXPECT_EQ(titel(30), QStringLiteral("Ny 30"));

        // Pass over, for the rest: asked once, nothing replaced, every line named.
        svar().visade.clear();
        f.txtfilmer->setPlainText(rader("Igen"));
        svar().svara(ui::Svar::NejTillAlla);
        f.cmdok->click();
        ASSERT_EQ(svar().visade.size(), 2);
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Klar med inmatningen.\n\nAntal skrivna volymer: 0"));
        // All 31 lines are counted here, not 30, because the previous import created volume 31.
        EXPECT_EQ(f.fellogg().count(QStringLiteral("finns redan och ersattes inte")), 31);
        EXPECT_EQ(titel(31), QStringLiteral("Ny 31"));

        // Answered for this volume only: the next one is asked again.
        svar().visade.clear();
        f.txtfilmer->setPlainText(QStringLiteral("40;Fyrtio\n3;Tre\n4;Fyra\n41;Fyrtioett"));
        svar().svara(ui::Svar::Ja);
        svar().svara(ui::Svar::Avbryt);
        f.cmdok->click();
        ASSERT_EQ(svar().visade.size(), 3);
        EXPECT_TRUE(svar().visade[1].text.startsWith(QStringLiteral("Volym 0004 ")));
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Inmatningen avbröts. Rad 3 och raderna efter den lades inte in."
                                                      "\n\nAntal skrivna volymer: 2"));
        EXPECT_EQ(f.infologg(), mapp + QStringLiteral("0040.flm\r\n") + mapp + QStringLiteral("0003.flm\r\n"));
    });
    EXPECT_EQ(titel(3), QStringLiteral("Tre"));
    EXPECT_EQ(titel(4), QStringLiteral("Ny 4"));
    EXPECT_FALSE(QFileInfo::exists(mapp + QStringLiteral("0041.flm")));
    // Written volumes are shown though the last import was cancelled.
    EXPECT_EQ(filmlistvy().modell->radantal(), 32);
}

// A running import: its progress box stops it at the next line, the window
// cannot be closed meanwhile, and what was written stands and is reported.
TEST_F(Importfonster, PågåendeImportAvbryts)
{
    const auto förr = händelseintervall();
    sätt_händelseintervall(std::chrono::milliseconds(0));
    // The interval is shared outside this test. The guard puts it back even if an assertion leaves
    // the test early.
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });
    QStringList titlar;
    for (int i = 1; i <= 200; ++i)
        titlar << QStringLiteral("Film %1").arg(i);
    int stängda = 0;
    qsizetype vid_avbrott = 0;
    kör([&](frmimport1& f) {
        QObject::connect(&f, &QDialog::finished, &f, [&] { ++stängda; });
        f.txtfilmer->setPlainText(titlar.join(u'\n'));
        QTimer vakt;
        QObject::connect(&vakt, &QTimer::timeout, &f, [&] {
            // Every line gives one volume, so the number of files is also the number of finished
            // lines.
            vid_avbrott = QDir(mapp).entryList({QStringLiteral("*.flm")}).size();
            // Waits for the progress box and at least five volumes, so that the stop falls in the
            // middle of the import.
            if (!f.förlopp || vid_avbrott < 5)
                return;
            // Stopped first, so that the handler does not run again and overwrite the count taken
            // at the stop.
            vakt.stop();
            EXPECT_FALSE(f.cmdok->isEnabled());
            f.cmdavbryt->click();
            // The cancel button and reject are two ways of closing the window; both must be
            // ignored while the import runs.
            f.reject();
            f.förlopp->cmdavbryt->click();
        });
        // Started before the click because the click does not return until the import ends. The
        // timer gets its turn when the import lets events through.
        vakt.start(0);
        f.cmdok->click();
        EXPECT_EQ(stängda, 0);
        EXPECT_TRUE(f.cmdok->isEnabled());
        EXPECT_EQ(f.förlopp, nullptr);
        EXPECT_EQ(svar().sista_text(),
                  QStringLiteral("Inmatningen avbröts. Rad %1 och raderna efter den lades inte in.\n\n"
                                 "Antal skrivna volymer: %2")
                      .arg(vid_avbrott + 1)
                      .arg(vid_avbrott));
        EXPECT_EQ(f.infologg().count(QStringLiteral("\r\n")), vid_avbrott);
    });
    EXPECT_GE(vid_avbrott, 5);
    // Fewer than 200 means that the import was really stopped and did not just run to its end.
    EXPECT_LT(vid_avbrott, 200);
    EXPECT_EQ(QDir(mapp).entryList({QStringLiteral("*.flm")}).size(), vid_avbrott);
    // A stop request left standing would affect the next long run.
    EXPECT_FALSE(app().avbryt_begärt);
    // A stopped import still counts as one that wrote something, so closing the window reloads the
    // list.
    EXPECT_EQ(filmlistvy().modell->radantal(), vid_avbrott);
}
