// The main window's person frame, link and lookup menus and its two reports.
#include "mainwindow/start.h"
#include "mainwindow/ui/frmimdb.h"
#include "mainwindow/ui/frmmain.h"
#include "mainwindow/ui/huvudrapporter.h"
#include "mainwindow/ui/inforamar.h"
#include "mainwindow/ui/personramsdel.h"
#include "mainwindow/ui/uppslagsmenyer.h"
#include "filmlistmiljo.h"

#include "core/app.h"
#include "core/kommandon.h"
#include "listview/ui/filmlistvy.h"
#include "platform/skal.h"
#include "settings/setupfil.h"
#include "settings/ui/inforuta_vy.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <memory>

// Runs the main window against files in the test directory, with what would leave it replaced by
// recorders: opened addresses, report requests, persons shown and window headings end up in the
// lists below. A test writes its volumes first, then calls starta(), and afterwards selects rows
// and calls the window's parts directly.
class Huvudfonstertillagg : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        koppla_alla();
        // Records the address in its encoded form and reports success, so the tests can compare
        // exact addresses without a browser being started.
        skal::sätt_öppnare([this](const QUrl& u) {
            öppnade << QString::fromUtf8(u.toEncoded());
            return true;
        });
        // The lookups below build their addresses from these site lists, so both must be on disk
        // before a search runs.
        for (auto s : {internetsok::Titel, internetsok::Person})
            internetsok::skriv_sidor(internetsok::listfil(s), internetsok::inbyggda_sidor(s));
        // The report window and the persons of a film are other parts': here
        // they record what they are asked.
        Kommandon& k = app().kommandon();
        k.registrera(kommando::visa_rapportfönster, [this](int läge) { rapportlägen << läge; }, &m_delar);
        k.registrera(
            kommando::fyll_personer_i_film, [this](const QStringList& n, const QStringList& l) { fyllda = {n, l}; },
            &m_delar);
        k.registrera(
            kommando::visa_person_i_personramen,
            [this](const QString& lista, const QString& namn) {
                visade_personer << lista + u'/' + namn;
                return kommandotyp::Personramsperson{QStringLiteral("Meriter för ") + namn, QString()};
            },
            &m_delar);
        k.registrera(kommando::visa_personer_i_film, [this](const QString& r) { rubriker << r; }, &m_delar);
    }
    void TearDown() override
    {
        m_fönster.reset();
        // The search window can outlive the popup that created it. Releasing it here lets the next
        // test start with skapad() returning null.
        frmimdb::släpp();
        // The opener set in SetUp captures this fixture, so it must be replaced before the fixture
        // is destroyed.
        skal::sätt_öppnare([](const QUrl&) { return false; });
        Filmlistmiljo::TearDown();
    }
    // The main window on the film list Standard in simple (1) or detailed (2) mode.
    frmmain& starta(int läge)
    {
        m_fönster.reset();
        inställningspost p;
        p.listläge = qint16(läge);
        p.visa_tips_vid_start = false;
        // The settings must be on disk before Form_Load, which runs with the chosen list mode.
        setupfil::skriv(sökväg("setup.ini"), p);
        m_fönster = std::make_unique<frmmain>();
        m_fönster->Form_Load();
        // Set after loading, so that this value holds whatever Form_Load left in the settings.
        // Tests that want the volume's own title switch it on themselves.
        app().inställningar.använd_egentitel = 0;
        return *m_fönster;
    }
    // Takes a row counted from 0, not a volume number. In detailed mode each film has its row, so
    // with two films in volume 1, volume 2 begins at row 2; in simple mode a row is a whole
    // volume.
    void välj(int rad) { filmlistvy().välj_rad(rad); }
    // Separators are written as "-", so that their place among the entries is compared too.
    static QStringList texter(const QList<QAction*>& a)
    {
        QStringList t;
        for (const QAction* x : a)
            t << (x->isSeparator() ? QStringLiteral("-") : x->text());
        return t;
    }
    static QStringList poster(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }

    std::unique_ptr<frmmain> m_fönster;
    // Passed along with the commands that the fixture and its tests register.
    QObject m_delar;
    QStringList öppnade;
    QList<int> rapportlägen;
    // Names and the person lists they come from, matched by index; each call replaces the previous
    // pair.
    std::pair<QStringList, QStringList> fyllda;
    QStringList visade_personer, rubriker;
};

TEST_F(Huvudfonstertillagg, LänkmenynsPoster)
{
    volympost v = testvolym({QStringLiteral("Med länkar"), QStringLiteral("Utan")});
    // Entries are split at "||" and name from target at ";", with blanks around both trimmed. The
    // four bars in a row enclose an empty entry, so "Anteckningar" is the third.
    v.film[0].länkar = QStringLiteral("Trailer   ;   https://example.org/t||||Anteckningar;||");
    skriv_volym(1, v);
    frmmain& f = starta(2);
    välj(0);
    f.del<Uppslagsmenyer>().länk_meny();
    EXPECT_EQ(texter(f.del<Uppslagsmenyer>().mnulänk), (QStringList{"Trailer", "Anteckningar"}));
    ASSERT_EQ(f.del<Uppslagsmenyer>().mnulänk.size(), 2);
    // The object name keeps the position in the film's link text, 3, although skipping the empty
    // entry puts the action at index 1.
    EXPECT_EQ(f.del<Uppslagsmenyer>().mnulänk[1]->objectName(), QStringLiteral("mnulänk_3"));
    // Closes the popup; its actions remain and can still be triggered.
    f.meny(QStringLiteral("mnulänkmeny"))->menu()->hide();
    f.del<Uppslagsmenyer>().mnulänk[0]->trigger();
    EXPECT_EQ(öppnade, QStringList{"https://example.org/t"});
    // A link to a missing file is reported by the shell open, not handed on.
    f.del<Uppslagsmenyer>().mnulänk[1]->trigger();
    EXPECT_EQ(öppnade.size(), 1);
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Sökvägen saknas!")));

    // The label "Länkar" opens the same menu; a film without links gives none.
    välj(1);
    // The two entries of the first film are still held at this point, so an empty list shows that
    // opening the menu clears the old ones.
    Q_EMIT f.del<Inforamar>().bildframe->lbllankar_Click();
    EXPECT_TRUE(f.del<Uppslagsmenyer>().mnulänk.isEmpty());

    // Simple mode: nothing.
    frmmain& g = starta(1);
    välj(0);
    g.del<Uppslagsmenyer>().länk_meny();
    EXPECT_TRUE(g.del<Uppslagsmenyer>().mnulänk.isEmpty());
}

TEST_F(Huvudfonstertillagg, UppslagsmenynsTitlarOchNamn)
{
    volympost v = testvolym({QStringLiteral("Främlingen"), QStringLiteral("Andra")});
    v.film[0].orginaltitel = QStringLiteral("The Stranger");
    v.film[0].skådespelare = QStringLiteral("Anna Ek, Bo Lind");
    v.film[1].regissör = QStringLiteral("Anna Ek");
    skriv_volym(1, v);
    // A volume without titles or names, which becomes row 2 of the detailed list and is used for
    // the empty case further down.
    skriv_volym(2, testvolym());
    frmmain& f = starta(2);
    välj(0);
    f.del<Uppslagsmenyer>().imdb_länkmeny();
    // The separator belongs to the title list and comes last in it. Names come from the selected
    // film alone: "Anna Ek" is here as an actor of film 1, not as the director of film 2.
    EXPECT_EQ(texter(f.del<Uppslagsmenyer>().mnuimdb1), (QStringList{"Främlingen", "The Stranger", "-"}));
    EXPECT_EQ(texter(f.del<Uppslagsmenyer>().mnuimdb2), (QStringList{"Anna Ek", "Bo Lind"}));
    // Building the menu must not create the search window; that waits until an entry is chosen.
    EXPECT_EQ(frmimdb::skapad(), nullptr);
    f.meny(QStringLiteral("mnuimdbmeny"))->menu()->hide();
    f.del<Uppslagsmenyer>().mnuimdb1[1]->trigger();
    EXPECT_EQ(öppnade.last(), QStringLiteral("https://www.imdb.com/M/title-substring?title=The+Stranger&tv=both"));
    f.del<Uppslagsmenyer>().mnuimdb2[1]->trigger();
    EXPECT_EQ(öppnade.last(), QStringLiteral("https://www.imdb.com/Nsearch?name=Bo+Lind"));
    // The person window's search for a name goes the same way.
    app().kommandon().kör(kommando::internetsök_person, QStringLiteral("greta garbo"));
    // The words are given in lower case and searched with capitals, and the blank becomes a plus
    // sign.
    EXPECT_EQ(öppnade.last(), QStringLiteral("https://www.imdb.com/Nsearch?name=Greta+Garbo"));
    // So does the editor's search for a title.
    app().kommandon().kör(kommando::internetsök_titel, QStringLiteral("the stranger"));
    EXPECT_EQ(öppnade.last(), QStringLiteral("https://www.imdb.com/M/title-substring?title=The+Stranger&tv=both"));
    // The search window stays created, hidden, until the next popup.
    ASSERT_NE(frmimdb::skapad(), nullptr);
    EXPECT_FALSE(frmimdb::skapad()->isVisible());

    // A volume without titles and names opens the search window instead.
    välj(2);
    f.del<Uppslagsmenyer>().imdb_länkmeny();
    EXPECT_TRUE(f.del<Uppslagsmenyer>().mnuimdb1.isEmpty() && f.del<Uppslagsmenyer>().mnuimdb2.isEmpty());
    // The count of one also shows that the direct lookups above ran without opening the window as
    // a dialog.
    EXPECT_EQ(svar().modala.count(QStringLiteral("frmimdb")), 1);
    EXPECT_EQ(frmimdb::skapad(), nullptr);

    // Simple mode: every film of the volume, repeats kept. The main list's Shift
    // and right mouse button run the popup through the registry.
    frmmain& g = starta(1);
    välj(0);
    app().kommandon().kör(kommando::visa_personlänkar);
    EXPECT_EQ(texter(g.del<Uppslagsmenyer>().mnuimdb1), (QStringList{"Främlingen", "The Stranger", "Andra", "-"}));
    // "Anna Ek" appears twice, first as an actor in film 1 and then as the director of film 2.
    EXPECT_EQ(texter(g.del<Uppslagsmenyer>().mnuimdb2), (QStringList{"Anna Ek", "Bo Lind", "Anna Ek"}));
}

TEST_F(Huvudfonstertillagg, SökfönstretMedEnFilmsTitlarOchNamn)
{
    skriv_volym(1, testvolym());
    starta(2);
    QStringList titlar, personer;
    QString vald_titel, vald_person;
    // The values are copied out while the dialog is open, because the search window no longer
    // exists once the command returns. The cast relies on this command opening no other dialog
    // first.
    svar().hantera([&](QDialog& d) {
        auto& f = static_cast<frmimdb&>(d);
        for (int i = 0; i < f.txttitel->count(); ++i)
            titlar << f.txttitel->itemText(i);
        for (int i = 0; i < f.txtperson->count(); ++i)
            personer << f.txtperson->itemText(i);
        vald_titel = f.txttitel->currentText();
        vald_person = f.txtperson->currentText();
    });
    // The editor hands over both title boxes, empty ones too, and the one to select.
    app().kommandon().kör(kommando::visa_internetsökning_för_film, QStringList{"Hajen", ""}, 0,
                          QStringList{"Roy Scheider", "Robert Shaw"});
    // The empty second title keeps its place in the box, so the index passed in still matches the
    // caller's title boxes.
    EXPECT_EQ(titlar, (QStringList{"Hajen", ""}));
    EXPECT_EQ(vald_titel, QStringLiteral("Hajen"));
    EXPECT_EQ(personer, (QStringList{"Roy Scheider", "Robert Shaw"}));
    EXPECT_EQ(vald_person, QStringLiteral("Roy Scheider"));
    EXPECT_EQ(frmimdb::skapad(), nullptr);
}

TEST_F(Huvudfonstertillagg, PersonramenVisarNamnMedPersonfil)
{
    // The same person is put in two person lists, and file names in lower case check that the
    // match ignores case.
    skriv_fil("Pers/Standard/anna ek.skd", "x");
    skriv_fil("Pers/Andra/Anna Ek.skd", "x");
    skriv_fil("Pers/Standard/bo lind.skd", "x");
    volympost v = testvolym({QStringLiteral("Främlingen"), QStringLiteral("Andra")});
    v.film[0].skådespelare = QStringLiteral("Bo Lind, Anna Ek, Okänd");
    v.film[1].manus = QStringLiteral("Utan Fil");
    v.egen_titel = QStringLiteral("Samling");
    skriv_volym(1, v);
    frmmain& f = starta(2);

    välj(0);
    f.del<Personramsdel>().laddapersonbilder();
    // Sorted by name and, for equal names, by person list: "Anna Ek" from Andra comes before the
    // one from Standard. "Okänd" has no file and is left out.
    EXPECT_EQ(poster(f.del<Personramsdel>().list_personer), (QStringList{"Anna Ek", "Anna Ek", "Bo Lind"}));
    EXPECT_EQ(fyllda.first, poster(f.del<Personramsdel>().list_personer));
    EXPECT_EQ(fyllda.second, (QStringList{"Andra", "Standard", "Standard"}));
    // Loading selects the first row by itself, which gives one request before the test has touched
    // the list.
    EXPECT_EQ(visade_personer, QStringList{"Andra/Anna Ek"});
    EXPECT_EQ(f.del<Personramsdel>().txtmerit->toPlainText(), QStringLiteral("Meriter för Anna Ek"));
    // Both first rows read "Anna Ek", so the person list must be found from the row; the name
    // alone would not tell them apart.
    f.del<Personramsdel>().list_personer->setCurrentRow(1);
    EXPECT_EQ(visade_personer.last(), QStringLiteral("Standard/Anna Ek"));

    // "Internet-direktlänk" searches for the selected person.
    f.del<Personramsdel>().mnuimdb_perslänk_Click();
    EXPECT_EQ(öppnade.last(), QStringLiteral("https://www.imdb.com/Nsearch?name=Anna+Ek"));

    // Film 2 names no person with a file.
    välj(1);
    f.del<Personramsdel>().laddapersonbilder();
    EXPECT_EQ(poster(f.del<Personramsdel>().list_personer), QStringList{"(inga namn funna)"});
    f.del<Personramsdel>().list_personer->setCurrentRow(0);
    // Still the two requests from before: selecting the placeholder row must not ask for a person.
    EXPECT_EQ(visade_personer.size(), 2);
    // ... and with the label's request the message instead of the window.
    f.del<Personramsdel>().cmdpersonbilder_MouseDown();
    f.del<Personramsdel>().cmdpersonbilder_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Inga namn funna i personlistan."));
    // The tag must be empty again after the click, so that the request is not carried over to a
    // later load of the frame.
    EXPECT_TRUE(f.del<Personramsdel>().cmdpersonbilder_tag.isEmpty());
    EXPECT_TRUE(rubriker.isEmpty());

    // The label opens the persons window with the film's title, or with the
    // volume when its own title is used.
    välj(0);
    f.del<Personramsdel>().cmdpersonbilder_MouseDown();
    f.del<Personramsdel>().cmdpersonbilder_Click();
    // Takes effect at the next click without restarting the window. The heading is then the volume
    // number, not the own title "Samling".
    app().inställningar.använd_egentitel = 1;
    f.del<Personramsdel>().cmdpersonbilder_MouseDown();
    f.del<Personramsdel>().cmdpersonbilder_Click();
    EXPECT_EQ(rubriker, (QStringList{"Främlingen", "Volym # 0001"}));
    EXPECT_EQ(poster(f.del<Personramsdel>().list_personer), (QStringList{"Anna Ek", "Anna Ek", "Bo Lind"}));

    // No row selected, and a person list open in the person window: refusals,
    // the frame left empty.
    filmlistvy().filmlista2->selectionModel()->clearSelection();
    f.del<Personramsdel>().laddapersonbilder();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Ingen volym markerad.\nDu måste markera en volym först!"));
    // The list held three names before this call, so a refusal has to empty it and not just
    // return.
    EXPECT_EQ(f.del<Personramsdel>().list_personer->count(), 0);
    f.del<Personramsdel>().mnuimdb_perslänk_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du måste markera en person i listan först!"));
    välj(0);
    // With a row selected again, the refusal now comes from these two answers: a person list is
    // open and its window is visible.
    app().kommandon().registrera(kommando::öppen_personlista, [] { return QStringLiteral("Standard"); }, &m_delar);
    app().kommandon().registrera(kommando::personfönstret_synligt, [] { return true; }, &m_delar);
    f.del<Personramsdel>().laddapersonbilder();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du kan inte öppna detta fönster samtidigt som personfönstret är öppet!"));
    EXPECT_EQ(f.del<Personramsdel>().list_personer->count(), 0);
}

TEST_F(Huvudfonstertillagg, DubblettrapportenFrånHuvudlistan)
{
    skriv_titlar(1, {QStringLiteral("Alien"), QStringLiteral("Cobra")});
    skriv_titlar(2, {QStringLiteral("Bamse")});
    skriv_titlar(40, {QStringLiteral("ALIEN")});
    frmmain& f = starta(2);
    f.del<Huvudrapporter>().mnudubletter_Click();
    // Titles are compared without regard to case but written as stored. A line gives the volume in
    // four digits and the film in two, so film 1 of volume 40 becomes "0040, 01". "Cobra" and
    // "Bamse" occur once and are left out.
    EXPECT_EQ(läs_fil("dublett-check.txt"), QByteArray("0001, 01 - Alien\r\n0040, 01 - ALIEN\r\n\r\n\r\n\r\n"));
    // Mode 0 asks for the duplicate report; the slogan report below asks for mode 1.
    EXPECT_EQ(rapportlägen, QList<int>{0});
    // Reads the bar's own hidden flag, since isVisible() would also be false for a bar in a window
    // that is not on screen. The bar, the cursor and the busy state must all be restored after the
    // run.
    EXPECT_TRUE(f.ProgressBar->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(f.upptagen());

    // Simple mode, and a list without duplicates: a message, no report.
    QFile::remove(sökväg("dublett-check.txt"));
    frmmain& g = starta(1);
    g.del<Huvudrapporter>().mnudubletter_Click();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Denna funktion fungerar bara i visningsläget ''Detaljerad''. Se Visa-menyn."));
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Dublettkontroll"));
    // Without volume 40 one "Alien" is left. The window is started anew so that the list is read
    // without the deleted file.
    QFile::remove(mapp + QStringLiteral("0040.flm"));
    frmmain& h = starta(2);
    h.del<Huvudrapporter>().mnudubletter_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Inga dubletter funna bland titlarna i filmlistan!"));
    // The first report was deleted above, so a file here could only come from one of the two
    // refused runs.
    EXPECT_FALSE(QFileInfo::exists(sökväg("dublett-check.txt")));
    EXPECT_EQ(rapportlägen.size(), 1);
}

TEST_F(Huvudfonstertillagg, SloganlistanGårGenomFilmlistansVolymer)
{
    volympost två = testvolym({QStringLiteral("Ett"), QStringLiteral("Två"), QStringLiteral("Tre")});
    två.film[0].slogan = QStringLiteral("Först");
    två.film[2].slogan = QStringLiteral("Sist");
    volympost tio = testvolym({QStringLiteral("Tio")});
    tio.film[0].slogan = QStringLiteral("I tio");
    skriv_volym(2, två);
    skriv_volym(10, tio);
    skriv_titlar(3, {QStringLiteral("Ingen slogan")});
    frmmain& f = starta(1);
    f.del<Huvudrapporter>().mnutaglines_Click();
    // The order is by volume, then by film, with the film's title in parentheses. Film 2 of volume
    // 2 and the whole of volume 3 have no slogan and leave no line. The ö is stored as one byte.
    EXPECT_EQ(läs_fil("dublett-check.txt"), QByteArray("F\xF6rst (Ett)\r\nSist (Tre)\r\nI tio (Tio)\r\n\r\n"));
    EXPECT_EQ(rapportlägen, QList<int>{1});
    EXPECT_TRUE(f.ProgressBar->isHidden());

    // A file that cannot be read is named, and no report is written.
    QFile::remove(sökväg("dublett-check.txt"));
    // Volume 5 breaks off after two values and cannot be read. It lies between volumes 2 and 10,
    // which have slogans, so the missing report shows that one bad file stops the whole run.
    skriv_fil("Filmer/Standard/0005.flm", "\"Kinovalvet600\"\r\n\"x\"\r\n");
    starta(1).del<Huvudrapporter>().mnutaglines_Click();
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Ett fel uppstod under kontrollen\n0005.flm: [")))
        << svar().sista_text().toStdString();
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Plats: Main")));
    EXPECT_FALSE(QFileInfo::exists(sökväg("dublett-check.txt")));

    // No slogans at all.
    for (int nr : {2, 5, 10})
        QFile::remove(mapp + volymfilnamn(nr));
    // Volume 3 remains and has no slogan, so the list is not empty but yields nothing; the number
    // of report requests stays at the one from the first run.
    starta(1).del<Huvudrapporter>().mnutaglines_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Hittade ingenting."));
    EXPECT_EQ(rapportlägen.size(), 1);
}
