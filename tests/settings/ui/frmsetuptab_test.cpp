/*
 * Drives the settings window frmsetupTab through its widgets and checks what each action does to
 * the settings record, to the signals of Programinstallningar and to setup.ini. The fixture
 * prepares film list folders, registers two commands and records the signals. A test hands öppna a
 * handler that plays the user while the window is up: expectations inside it see the open window,
 * those after it see what OK or the close box left behind. Round trips save with
 * settings::spara_inställningar and read back with setupfil::läs into a separate record, so they
 * compare the stored text and not the window's own state.
 */
#include "settings/setupfil.h"
#include "settings/ui/frmsetup_alla.h"
#include "settings/ui/frmsetuptab.h"
#include "settings/ui/installningar.h"
#include "settings/ui/kolumnvy.h"
#include "settings/ui/listutseende_ui.h"
#include "core/kommandon.h"
#include "core/ui/frmdialog.h"
#include "core/ui/openfile.h"
#include "settings/programinstallningar.h"
#include "platform/skal.h"
#include "testmiljo.h"
#include "core/installningar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QStyle>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QUrl>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

// The members below the helpers hold what the listener has heard. GoogleTest builds a new fixture
// object for each test, so the counters and lists start empty and an expected value counts from
// the start of that test alone.
class Inställningsfönster : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        // These two folders become the entries of combofilmlista, and the tests look them up by
        // name. mkpath also creates the parent Filmer.
        QDir().mkpath(sökväg("Filmer/Standard"));
        QDir().mkpath(sökväg("Filmer/Barn"));
        // Makes Standard the current film list. The window takes the name from the last folder of
        // this path, which is why Standard turns up as the selected start list.
        app().aktuell_filmlistmapp = sökväg("Filmer/Standard/");
        Kommandon& k = app().kommandon();
        // Four buttons, where the empty second text is a separator. It still takes a position, so
        // the stored toolbar string has four parts and "Skriv ut" is button 4.
        k.registrera(kommando::knapprad_tips, [] { return QStringList{"Ny", "", "Sök", "Skriv ut"}; });
        // Counts the rebuilds of the film list that the window asks for; the title options are
        // tested through this number.
        k.registrera(kommando::uppdatera_filmlista, [this] { ++omladdningar; });
        // A listener of the settings' signals, as the main window and the list view are.
        lyssnare = std::make_unique<QObject>();
        Programinstallningar& p = programinställningar();
        // The listener is the context object of each connection below, so destroying it ends them
        // all. One test uses this to run without a follower of the list look, and the lambdas,
        // which capture the fixture, stop with it.
        QObject* l = lyssnare.get();
        // The map keeps the last state sent for each button number, counted from 1. A button that
        // was not announced has no entry, which lets a test tell "not sent" from "sent as hidden".
        QObject::connect(&p, &Programinstallningar::knapp_visas, l, [this](int nr, bool synlig) { knappar[nr] = synlig; });
        QObject::connect(&p, &Programinstallningar::listutseende_andrat, l, [this](bool bredd) { utseenden << bredd; });
        QObject::connect(&p, &Programinstallningar::bakgrundsbild_andrad, l, [this](const QString& s) { bakgrunder << s; });
        QObject::connect(&p, &Programinstallningar::statuspaneler_andrade, l, [this](bool d, bool t) { paneler = {d, t}; });
        QObject::connect(&p, &Programinstallningar::listhojd_andrad, l, [this](int h) { listhöjder << h; });
    }
    // Gives the same window object at each call within a test. Its widgets can therefore be read
    // after it has closed, and a reopened window still has its page and its unsaved ticks.
    frmsetupTab& fönster() { return app().del<frmsetupTab>(); }
    // Opens the window; f acts while it is shown.
    void öppna(std::function<void(frmsetupTab&)> f)
    {
        // The handler must be in place before visa(), which brings up the dialog it acts on. The
        // cast is unchecked, so that dialog has to be the settings window. f has run when öppna
        // returns, so it may capture the test's locals by reference.
        svar().hantera([f](QDialog& d) { f(static_cast<frmsetupTab&>(d)); });
        fönster().visa();
    }
    // Changes the item directly instead of clicking, and the list's own change signal does the
    // rest. item(i) is null for a row outside the list, so the row must exist.
    static void kryssa(QListWidget* l, int i, bool på) { l->item(i)->setCheckState(på ? Qt::Checked : Qt::Unchecked); }
    static bool kryssad(QListWidget* l, int i) { return l->item(i)->checkState() == Qt::Checked; }

    std::unique_ptr<QObject> lyssnare;
    QMap<int, bool> knappar;
    int omladdningar = 0;
    QList<bool> utseenden;
    QStringList bakgrunder;
    // Date first, then time. Both start as true, so a panel that is switched off shows as a
    // change.
    std::pair<bool, bool> paneler{true, true};
    QList<int> listhöjder;
};

TEST_F(Inställningsfönster, UtanInställningsfilVisasStandardlägen)
{
    // There is no setup.ini yet, so the read fails and the record keeps its defaults, which the
    // rest of the test looks for in the widgets.
    EXPECT_FALSE(settings::läs_inställningar());
    frmsetupTab& f = fönster();
    öppna([](frmsetupTab& f) { f.Command1_Click(); });
    EXPECT_TRUE(f.optnummerbetyg->isChecked());
    EXPECT_TRUE(f.opttidformat_min->isChecked());
    EXPECT_TRUE(f.optuppstart[1]->isChecked());
    EXPECT_EQ(f.lbluppstart_lista->text(), QStringLiteral("Standard"));
    EXPECT_EQ(f.combofilmlista->currentText(), QStringLiteral("Standard"));
    EXPECT_TRUE(f.optdubbelklick[0]->isChecked());
    EXPECT_TRUE(f.optnykassettnr[0]->isChecked());
    EXPECT_TRUE(f.optbildikonval[0]->isChecked());
    for (QCheckBox* på : {f.chkpapperskorgen, f.chkstatusbardatum, f.chkstatusbartid, f.chkbackup_automatik,
                          f.chkautokolumnbredd, f.chkautocomplete})
        EXPECT_TRUE(på->isChecked()) << på->text().toStdString();
    for (QCheckBox* av : {f.chkledigtid, f.chkthe_a, f.chkoriginaltitel, f.chkfettext, f.chkautobackup,
                          f.chkedit_autosparanamn, f.chkcombohöjd})
        EXPECT_FALSE(av->isChecked()) << av->text().toStdString();
    for (int i = 0; i < f.listkopiera->count(); ++i) EXPECT_FALSE(kryssad(f.listkopiera, i));
    EXPECT_EQ(f.listkopiera->count(), 15);
    EXPECT_EQ(f.listmeny->count(), 7);
    EXPECT_EQ(f.sidor->currentIndex(), 0);
    // The default size of the sample text. Other tests get 9.75, 12 and 13.5 points for the size
    // choices 1, 2 and 3.
    EXPECT_EQ(f.lblexempel->font().pointSizeF(), 8.25);
    // Nothing was run against the main window but the look, status bar and toolbar on OK.
    EXPECT_EQ(omladdningar, 0);
    // OK announces the look once, with false for the column widths; Verkställ sends true instead.
    EXPECT_EQ(utseenden, QList<bool>{false});
    EXPECT_EQ(app().inställningar.knapprad_setup, QStringLiteral("1-1-1-1"));
}

TEST_F(Inställningsfönster, KontrollernaSkriverPostenGenastOchStängningsrutanBehållerDem)
{
    öppna([](frmsetupTab& f) {
        f.chkpapperskorgen->click();
        f.opttextbetyg->click();
        f.optdubbelklick[2]->click();
        f.listmeny->setCurrentRow(3);
        kryssa(f.listkopiera, 1, true);
        // Closing without OK is the point here: whatever the record holds afterwards must have
        // been written by the controls themselves as they were changed.
        f.close();
    });
    const inställningspost& p = app().inställningar;
    EXPECT_EQ(p.papperskorgen, 0);
    EXPECT_FALSE(p.nummerbetyg);
    EXPECT_EQ(p.dubbelklick, 2);
    // One word for each of the 15 rows, in row order and joined by hyphens. Ticking row 1
    // therefore turns the second word into True.
    EXPECT_EQ(p.kopieringsval, QStringLiteral("False-True-False-False-False-False-False-False-False-False-False-False-False-False-False"));
    EXPECT_EQ(utseenden.size(), 0);  // the close box applies nothing
    // The window reopens on the page last shown, with the changes.
    öppna([](frmsetupTab& f) {
        EXPECT_EQ(f.sidor->currentIndex(), 3);
        EXPECT_FALSE(f.chkpapperskorgen->isChecked());
        f.Command2_Click();  // Markera alla
    });
    kopieringsval::Flaggor alla;
    alla.fill(true);
    // p refers to the live record, so it shows the ticks set in the second opening too. Comparing
    // the parsed flags keeps this check independent of how the text is written.
    EXPECT_EQ(kopieringsval::flaggor(p.kopieringsval), alla);
}

// Every check box holds its own setting: showing the window puts the record's
// value into it, a click stores it at once, OK stores what the box shows, and
// setup.ini carries it through the real reader.
TEST_F(Inställningsfönster, VarjeKryssrutaVisarLagrarOchSparasSinInställning)
{
    using F = frmsetupTab;
    using P = inställningspost;
    // Pairs each check box with its field through pointers to members, so one loop can run the
    // same steps on every row, once with 0 and once with 1. A new check box is covered when it
    // gets a row here. Each row is also compared in the rounds of the others, which reveals two
    // boxes wired to the same field.
    const struct {
        QCheckBox* F::*ruta;
        qint16 P::*fält;
    } rutor[] = {
        {&F::chkljud, &P::aktivera_ljud},
        {&F::chkledigtid, &P::ignorera_ledig_tid},
        {&F::chkstatusbardatum, &P::statusbardatum},
        {&F::chkstatusbartid, &P::statusbartid},
        {&F::chkbackup_automatik, &P::backuppåminnelse},
        {&F::chkavslut_sparahtml, &P::avslut_sparahtml},
        {&F::chkbildprogram, &P::bildprogram},
        {&F::chkpapperskorgen, &P::papperskorgen},
        {&F::chkcombohöjd, &P::combohöjd},
        {&F::chkoriginaltitel, &P::använd_originaltitel},
        {&F::chkegentitel, &P::använd_egentitel},
        {&F::chkthe_a, &P::the_a},
        {&F::chkautokolumnbredd, &P::autokolumnbredd},
        {&F::chkstorbokstav, &P::storbokstav},
        {&F::chkinledande_versal, &P::inledande_versal},
        {&F::chkautocomplete, &P::autocomplete},
        {&F::chkritabildauto, &P::ritabildauto},
        {&F::chkhoppatillrättfilm, &P::hoppatillrättfilm},
        {&F::chkedit_autosparanamn, &P::edit_autosparanamn},
        {&F::chkedit_autouppdateranamn, &P::edit_autouppdateranamn},
        {&F::chkautosparanamn_original, &P::autosparanamn_original},
        {&F::chkfettext, &P::fettext},
        {&F::chkautobackup, &P::autobackup},
        {&F::chkautobackup_bilder, &P::autobackup_bilder},
    };
    // Gives the choice of person list an entry, for the rounds that turn on saving or updating of
    // names.
    QDir().mkpath(sökväg("Pers/Alfa"));
    QDir().mkpath(m_tmp.path() + QStringLiteral("/spegel"));
    for (const auto& rad : rutor) {
        for (const qint16 värde : {qint16(0), qint16(1)}) {
            QCheckBox* ruta = fönster().*rad.ruta;
            SCOPED_TRACE(ruta->text().toStdString() + " = " + std::to_string(värde));
            P post;
            post.autobackup = 1;  // so the pictures' box can be clicked
            post.backupmapp = m_tmp.path() + QStringLiteral("/spegel/");  // where the copies go
            // Must come after autobackup has been set to 1: in the round for autobackup itself
            // this line overwrites that value, so the box is also tried from 0.
            post.*rad.fält = värde;
            // Replaces the whole record at once, so nothing from the round before remains in it
            // when the window opens.
            inställningar().ersätt(post);
            öppna([&](frmsetupTab& f) {
                // Each box shows its own setting and no other.
                for (const auto& annan : rutor) {
                    QCheckBox* b = f.*annan.ruta;
                    EXPECT_EQ(b->isChecked(), post.*annan.fält != 0) << b->text().toStdString();
                }
                ruta->click();
                EXPECT_EQ(app().inställningar.*rad.fält, 1 - värde);
                // A box set without a click reaches the record on OK.
                ruta->setChecked(värde != 0);
                // setChecked emits toggled but not clicked, so the record still holds the flipped
                // value. With värde 1 the click stored 0, the box is ticked again here, and the
                // record stays at 0 until OK copies the box.
                EXPECT_EQ(app().inställningar.*rad.fält, 1 - värde);
                f.Command1_Click();
            });
            EXPECT_EQ(app().inställningar.*rad.fält, värde);
            ASSERT_TRUE(settings::spara_inställningar());
            P läst;
            // Starts from the opposite value, so a reader that skipped this field would fail the
            // check below instead of passing on a default.
            läst.*rad.fält = 1 - värde;
            ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), läst));
            EXPECT_EQ(läst.*rad.fält, värde);
            // Comparing the whole record also catches a value that was read into the wrong field.
            EXPECT_TRUE(läst == app().inställningar);
        }
    }
    // No round may have brought up a message, for instance about a folder or a person list.
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
}

// Every radio button stands for one value of its setting: showing the window
// checks the button the record's value chooses, a click stores its value at
// once, OK stores the checked button's value, and setup.ini carries it
// through the real reader.
TEST_F(Inställningsfönster, VarjeRadioknappVisarLagrarOchSparasSittVärde)
{
    using F = frmsetupTab;
    using P = inställningspost;
    // Uses functions instead of pointers to fields because the settings are stored in two ways.
    // For betyg and tidformat the first button means true and the second false; for the other
    // groups the button's index is the stored number. val and välj must be each other's inverse,
    // or a group would be checked against the wrong button.
    const struct {
        const char* namn;
        std::function<QList<QRadioButton*>(F&)> knappar;
        std::function<int(const P&)> val;  // the button the record's value stands for
        std::function<void(P&, int)> välj;
    } grupper[] = {
        {"betyg", [](F& f) { return QList<QRadioButton*>{f.optnummerbetyg, f.opttextbetyg}; },
         [](const P& p) { return p.nummerbetyg ? 0 : 1; }, [](P& p, int i) { p.nummerbetyg = i == 0; }},
        {"tidformat", [](F& f) { return QList<QRadioButton*>{f.opttidformat_min, f.opttidformat_ttmm}; },
         [](const P& p) { return p.tidformat_min ? 0 : 1; }, [](P& p, int i) { p.tidformat_min = i == 0; }},
        {"uppstart", [](F& f) { return f.optuppstart; }, [](const P& p) { return int(p.uppstart); },
         [](P& p, int i) { p.uppstart = qint16(i); }},
        {"bildikon", [](F& f) { return f.optbildikonval; }, [](const P& p) { return int(p.bildikontyp); },
         [](P& p, int i) { p.bildikontyp = qint16(i); }},
        {"dubbelklick", [](F& f) { return f.optdubbelklick; }, [](const P& p) { return int(p.dubbelklick); },
         [](P& p, int i) { p.dubbelklick = qint16(i); }},
        {"nykassettnr", [](F& f) { return f.optnykassettnr; }, [](const P& p) { return int(p.nykassettnr); },
         [](P& p, int i) { p.nykassettnr = qint16(i); }},
    };
    for (const auto& g : grupper) {
        const int antal = int(g.knappar(fönster()).size());
        for (int i = 0; i < antal; ++i) {
            SCOPED_TRACE(std::string(g.namn) + " = " + std::to_string(i));
            // The next button, wrapping round at the end: with three buttons and i = 2 it is
            // button 0. It differs from i as long as the group has at least two buttons.
            const int annan = (i + 1) % antal;
            P post;
            g.välj(post, i);
            inställningar().ersätt(post);
            öppna([&](frmsetupTab& f) {
                const QList<QRadioButton*> knappar = g.knappar(f);
                for (int k = 0; k < antal; ++k)
                    EXPECT_EQ(knappar[k]->isChecked(), k == i) << k;
                knappar[annan]->click();
                EXPECT_EQ(g.val(app().inställningar), annan);
                // A button set without a click reaches the record on OK.
                knappar[i]->setChecked(true);
                // As with the check boxes, setting the button from code moves the mark but leaves
                // the record alone, so the clicked neighbour is still the stored value.
                EXPECT_EQ(g.val(app().inställningar), annan);
                f.Command1_Click();
            });
            EXPECT_EQ(g.val(app().inställningar), i);
            ASSERT_TRUE(settings::spara_inställningar());
            P läst;
            // Filled with the neighbour's value, so that the reader has to overwrite it for the
            // check to hold.
            g.välj(läst, annan);
            ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), läst));
            EXPECT_EQ(g.val(läst), i);
        }
    }
}

// The start list differs from the check boxes: choosing it does not touch the record until OK.
// After the close box the record still has Standard, and the next opening resets the choice to it.
TEST_F(Inställningsfönster, StartlistanTasÖverAvOK)
{
    öppna([](frmsetupTab& f) {
        f.combofilmlista->setCurrentIndex(f.combofilmlista->findText(QStringLiteral("Barn")));
        f.close();
    });
    EXPECT_EQ(app().inställningar.uppstart_lista, QStringLiteral("Standard"));
    öppna([](frmsetupTab& f) {
        EXPECT_EQ(f.combofilmlista->currentText(), QStringLiteral("Standard"));
        f.combofilmlista->setCurrentIndex(f.combofilmlista->findText(QStringLiteral("Barn")));
        f.Command1_Click();
    });
    EXPECT_EQ(app().inställningar.uppstart_lista, QStringLiteral("Barn"));
    EXPECT_EQ(fönster().lbluppstart_lista->text(), QStringLiteral("Barn"));

    // A film list made during the run appears after "Uppdatera", which selects the current list.
    QDir().mkpath(sökväg("Filmer/Nya"));
    öppna([](frmsetupTab& f) {
        EXPECT_EQ(f.combofilmlista->findText(QStringLiteral("Nya")), -1);
        f.Command11->click();
        EXPECT_GE(f.combofilmlista->findText(QStringLiteral("Nya")), 0);
        // The refill goes by the current film list, Standard, although the record by now holds
        // Barn as the start list.
        EXPECT_EQ(f.combofilmlista->currentText(), QStringLiteral("Standard"));
    });
}

TEST_F(Inställningsfönster, StartlistanSomStartenValdeSparasVidAvslut)
{
    // The start-up replaces the start list after the window has been loaded (a
    // command-line argument): that list is saved, also when the window was
    // never opened.
    setupfil::skriv(sökväg("setup.ini"), inställningspost{});
    ASSERT_TRUE(settings::läs_inställningar());
    // Changes the record alone; the window is not opened at any point in this test, so saving must
    // pick up the list without help from OK.
    inställningar().sätt_uppstart_lista(QStringLiteral("Barn"));
    ASSERT_TRUE(settings::spara_inställningar());
    inställningspost läst;
    ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), läst));
    EXPECT_EQ(läst.uppstart_lista, QStringLiteral("Barn"));

    // A start list that no longer exists: the entry the choice shows is saved.
    inställningar().sätt_uppstart_lista(QStringLiteral("Borttagen"));
    ASSERT_TRUE(settings::spara_inställningar());
    ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), läst));
    // No entry is called Borttagen, so the choice stays on Barn from before, and Barn is what
    // reaches the file even though the record had the unknown name.
    EXPECT_EQ(läst.uppstart_lista, QStringLiteral("Barn"));
}

// The paths and names setup.ini stores are stored as they are or not at all: a
// double quote would come back as an apostrophe, another folder or list. Each
// is refused where it is given, with the reason, and OK stores nothing while
// one is in the window.
TEST_F(Inställningsfönster, SökvägarOchNamnSomSetupIniInteKanHållaSparasInte)
{
    // Folder names with a double quote are possible on Unix file systems but not on Windows. One
    // is made for each kind of choice: a film list, a person list and a backup folder.
    QDir().mkpath(sökväg("Filmer/Ut\"ifrån"));
    QDir().mkpath(sökväg("Pers/Ann\"s"));
    QDir().mkpath(sökväg("Pers/Standard"));
    QDir().mkpath(sökväg("bk\"q"));
    // The message shows the folder with its closing slash, although the slash is not typed below:
    // OK and the folder dialog work with the completed path. The label beside the field quotes the
    // text as typed, without it.
    const QString backupfel = QStringLiteral("Backup-mappen ''") + sökväg("bk\"q/")
                              + QStringLiteral("'' kan inte sparas i inställningarna, som inte kan hålla tecknet \".\n"
                                               "Välj en annan mapp.");
    öppna([&](frmsetupTab& f) {
        // The start list, chosen with the keys.
        EXPECT_EQ(f.combofilmlista->currentText(), QStringLiteral("Standard"));
        // Standard is followed by Ut"ifrån in the sorted list, so one step down reaches it. A key
        // press counts as the user's choice and makes QComboBox emit activated, which
        // setCurrentIndex does not.
        QTest::keyClick(f.combofilmlista, Qt::Key_Down);
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Filmlistan ''Ut\"ifrån'' kan inte sparas i inställningarna, som inte "
                                                      "kan hålla tecknet \".\nDen kan inte vara startlista. Välj en annan, "
                                                      "eller byt namn på filmlistan."));
        EXPECT_EQ(f.combofilmlista->currentText(), QStringLiteral("Standard"));

        // The person list for new names: the first one that can be stored is
        // chosen, the other is refused when chosen.
        f.chkedit_autosparanamn->click();
        EXPECT_EQ(f.combopersonlista->currentText(), QStringLiteral("Standard"));
        EXPECT_EQ(app().inställningar.autospara_personlista, QStringLiteral("Standard"));
        // Ann"s sorts before Standard, so one step up reaches it. The refusal has to restore both
        // the shown entry and the record, because this choice is stored without waiting for OK.
        QTest::keyClick(f.combopersonlista, Qt::Key_Up);
        EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Personlistan ''Ann\"s'' kan inte sparas")));
        EXPECT_EQ(f.combopersonlista->currentText(), QStringLiteral("Standard"));
        EXPECT_EQ(app().inställningar.autospara_personlista, QStringLiteral("Standard"));

        // The backup folder, typed: not stored, the field says why, OK refuses.
        f.chkautobackup->click();
        // The characters arrive one at a time, so the field passes through shorter paths that have
        // no quote in them yet. None of those may be left in the record either.
        QTest::keyClicks(f.txtbackupmapp, sökväg("bk\"q"));
        EXPECT_EQ(app().inställningar.backupmapp, QString());
        EXPECT_EQ(f.lblautobackup->text(), QStringLiteral("Backup-mappen ''") + sökväg("bk\"q")
                                               + QStringLiteral("'' kan inte sparas i inställningarna, som inte kan "
                                                                "hålla tecknet \"."));
        // Remembers the number of messages so far, so that the refusal can be checked to give
        // exactly one more.
        const qsizetype före = svar().visade.size();
        f.Command1->click();
        ASSERT_EQ(svar().visade.size(), före + 1);
        EXPECT_EQ(svar().sista_text(), backupfel);
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
        // The refused OK must leave the window open and unaccepted, since the steps below go on in
        // the same window.
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(app().inställningar.backupmapp, QString());

        // Chosen in the folder dialog: refused, and the field keeps its folder.
        f.txtbackupmapp->setText(sökväg("backup/"));
        // The answer to the folder dialog is prepared before the click that opens it. The cast to
        // a reference throws if some other dialog comes up, so a wrong dialog cannot pass
        // unnoticed.
        svar().hantera([this](QDialog& d) {
            auto& dlg = dynamic_cast<frmDialog&>(d);
            dlg.gå_till(sökväg("bk\"q"));
            dlg.Command1->click();
        });
        f.cmdsökvägtext->click();
        EXPECT_EQ(f.txtbackupmapp->text(), sökväg("backup/"));
        EXPECT_EQ(svar().sista_text(), backupfel);
        f.Command1->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    // setup.ini at exit reads back as the record: no folder or list stored as another.
    ASSERT_TRUE(settings::spara_inställningar());
    inställningspost läst;
    ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), läst));
    EXPECT_EQ(läst.backupmapp, sökväg("backup/"));
    EXPECT_EQ(läst.uppstart_lista, QStringLiteral("Standard"));
    EXPECT_EQ(läst.autospara_personlista, QStringLiteral("Standard"));
}

TEST_F(Inställningsfönster, UtseendetNårHuvudlistanSomHarRegistreratSinRubrik)
{
    // Without a window following the list look, the list whose header is
    // registered for the columns takes the look on Verkställ and OK.
    lyssnare.reset();
    QStandardItemModel modell(1, 28);
    QTableView lista;
    lista.setModel(&modell);
    // The header is the link to the list: the look is applied to the view it belongs to, and the
    // columns to hide are found through it.
    Module2::registrera_huvudlista(lista.horizontalHeader());
    // A real picture is needed here, because the list loads it and the test looks at the resulting
    // texture. save picks the format from the file name's ending.
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(sökväg("tapet.jpg")));
    öppna([&](frmsetupTab& f) {
        f.comboteckensize->setCurrentIndex(2);
        f.Combobakgrundsfärg->setCurrentIndex(3);  // Grön
        // Choosing a size updates the preview in the window; the list itself waits for Verkställ.
        EXPECT_NE(lista.font().pointSizeF(), 12.0);
        f.Command7->click();
        EXPECT_EQ(lista.font().pointSizeF(), 12.0);
        EXPECT_EQ(lista.palette().color(QPalette::Base), QColor(0, 128, 0));
        // The unchosen columns are hidden again after the columns were sized.
        EXPECT_TRUE(lista.horizontalHeader()->isSectionHidden(1));
        EXPECT_FALSE(lista.horizontalHeader()->isSectionHidden(3));
        f.combobakgrundsbild->setEditText(QStringLiteral("tapet.jpg"));
        f.Command7->click();
        // The picture is drawn as the texture of the palette's Base brush, so a null texture means
        // that the list has no picture.
        EXPECT_FALSE(lista.palette().brush(QPalette::Base).texture().isNull());
        f.combobakgrundsbild->setEditText(QString());
        f.Command1_Click();
    });
    EXPECT_TRUE(lista.palette().brush(QPalette::Base).texture().isNull());
    // lista is local to the test, so the registration is cleared before its header is destroyed.
    Module2::registrera_huvudlista(nullptr);
}

TEST_F(Inställningsfönster, KnappradensValVerkställsOchSparas)
{
    frmsetupTab& f = fönster();
    ASSERT_EQ(f.listknapprad->count(), 4);
    EXPECT_EQ(f.listknapprad->item(1)->text(), QStringLiteral("---"));
    öppna([this](frmsetupTab& f) {
        kryssa(f.listknapprad, 3, false);
        f.cmdknapprad_verkställ->click();
        // Rows count from 0 and buttons from 1, so row 3 is button 4. The default given to value
        // is the opposite of what is expected, so a button that was not announced fails the check.
        EXPECT_EQ(knappar.value(4, true), false);
        EXPECT_EQ(knappar.value(1, false), true);
        // Changed ticks without Verkställ or OK are kept but not applied.
        kryssa(f.listknapprad, 0, false);
        f.close();
    });
    // The last part is 0 from Verkställ. The untick of row 0 came later and is missing here,
    // though the window still remembers it when it reopens.
    EXPECT_EQ(app().inställningar.knapprad_setup, QStringLiteral("1-1-1-0"));
    EXPECT_TRUE(knappar.value(1));
    öppna([](frmsetupTab& f) {
        EXPECT_FALSE(kryssad(f.listknapprad, 0));
        // Ticks all rows, so the OK that follows stores a 1 for each of the four.
        f.cmdknapprad_markera[0]->click();
        f.Command1_Click();
    });
    EXPECT_EQ(app().inställningar.knapprad_setup, QStringLiteral("1-1-1-1"));
}

TEST_F(Inställningsfönster, StartenTillämparLagradeVal)
{
    inställningspost p;
    p.knapprad_setup = QStringLiteral("0-1-x");  // fewer parts than buttons, one not a number
    p.combohöjd = 1;
    p.teckensize = 3;
    p.textfärg = 5;
    p.autobackup = 1;
    setupfil::skriv(sökväg("setup.ini"), p);
    // Reading is enough to apply the stored choices: the window is fetched below to look at its
    // widgets, but it is not shown.
    ASSERT_TRUE(settings::läs_inställningar());
    frmsetupTab& f = fönster();
    EXPECT_FALSE(kryssad(f.listknapprad, 0));
    EXPECT_TRUE(kryssad(f.listknapprad, 2));
    EXPECT_TRUE(kryssad(f.listknapprad, 3));
    // Just the readable parts are announced: 0 hides button 1 and 1 shows button 2. The x and the
    // absent fourth part send nothing, and rows 2 and 3 remain ticked.
    EXPECT_EQ(knappar, (QMap<int, bool>{{1, false}, {2, true}}));
    // combohöjd 1 is announced as the height 350; switching it off gives 100.
    EXPECT_EQ(listhöjder, QList<int>{350});
    EXPECT_EQ(f.lblexempel->font().pointSizeF(), 13.5);
    EXPECT_EQ(f.lblexempel->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    // A stored automatic backup has to enable the folder field and the pictures' box just as a
    // click on its check box does.
    EXPECT_TRUE(f.txtbackupmapp->isEnabled());
    EXPECT_TRUE(f.chkautobackup_bilder->isEnabled());
}

TEST_F(Inställningsfönster, UtseendetFörhandsvisasÅterställsOchVerkställs)
{
    öppna([this](frmsetupTab& f) {
        f.listmeny->setCurrentRow(4);
        f.comboteckensize->setCurrentIndex(2);
        f.Combobakgrundsfärg->setCurrentIndex(10);
        f.chkfettext->click();
        EXPECT_EQ(f.lblexempel->font().pointSizeF(), 12.0);
        EXPECT_TRUE(f.lblexempel->font().bold());
        EXPECT_EQ(f.lblexempel->palette().color(QPalette::Window), QColor(0, 0, 255));
        EXPECT_EQ(app().inställningar.bakgrundsfärg, 10);

        f.Command6->click();  // Återställ: "+1", standard colours, not bold
        EXPECT_EQ(f.lblexempel->font().pointSizeF(), 9.75);
        EXPECT_FALSE(f.lblexempel->font().bold());
        EXPECT_EQ(f.lblexempel->palette().color(QPalette::Window), QColor(255, 255, 224));
        EXPECT_EQ(f.lblexempel->font().family(), listutseende::teckensnitt(listutseende::aktuellt()).family());
        EXPECT_EQ(app().inställningar.teckensize, 1);
        // The record and the preview have changed several times by now, but the listeners have
        // heard nothing: the look is announced by Verkställ or OK.
        EXPECT_TRUE(utseenden.isEmpty());

        // Verkställ with an empty picture choice leaves the list's picture alone.
        f.Command7->click();
        EXPECT_EQ(utseenden, QList<bool>{true});
        EXPECT_TRUE(bakgrunder.isEmpty());
        // A name without a path is a file in the program folder; a missing one changes nothing.
        f.combobakgrundsbild->setEditText(QStringLiteral("tapet.jpg"));
        f.Command7->click();
        EXPECT_TRUE(bakgrunder.isEmpty());
        // The content is no picture at all. The window checks that the file exists and passes its
        // path on; loading it is left to the listener.
        skriv_fil("tapet.jpg", "x");
        f.Command7->click();
        // The bare name has been completed to the full path in the program folder before it is
        // announced.
        EXPECT_EQ(bakgrunder, QStringList{sökväg("tapet.jpg")});
        // OK removes the picture when the choice is empty.
        f.combobakgrundsbild->setEditText(QString());
        f.Command1_Click();
    });
    EXPECT_EQ(bakgrunder.last(), QString());
    EXPECT_EQ(app().inställningar.bakgrundsbild, QString());
}

TEST_F(Inställningsfönster, OmbyggnadEfterOKOchÅterkomstFrånFildialog)
{
    // Detailed mode: a title option asks for a rebuild, which survives a
    // cancelled picture dialog and its return to the window.
    inställningar().sätt_bakgrundsbild(QStringLiteral("gammal.jpg"));
    öppna([this](frmsetupTab& f) {
        f.chkoriginaltitel->click();
        // Replaces the handler for the next dialog, the picture dialog, with one that cancels it.
        // It has to be set before the button opens that dialog.
        svar().hantera([](QDialog& d) { d.reject(); });
        f.cmdmapp2->click();
        EXPECT_EQ(f.combobakgrundsbild->currentText(), QStringLiteral("gammal.jpg"));
        f.Command1_Click();
    });
    // One rebuild, although the window was left for another dialog in between: the request is
    // carried out once, on OK.
    EXPECT_EQ(omladdningar, 1);
    EXPECT_EQ(app().inställningar.bakgrundsbild, QStringLiteral("gammal.jpg"));

    // Simple mode: only the "A"/"The" option asks for it; opening clears the flag.
    inställningar().sätt_listläge(1);
    öppna([](frmsetupTab& f) {
        f.chkegentitel->click();
        f.opttidformat_ttmm->click();
        f.Command1_Click();
    });
    // Still 1. With listläge 1 neither the title option nor the time format asks for a rebuild,
    // and the request from the earlier opening has not been repeated.
    EXPECT_EQ(omladdningar, 1);
    öppna([](frmsetupTab& f) {
        f.chkthe_a->click();
        f.Command1_Click();
    });
    EXPECT_EQ(omladdningar, 2);
}

TEST_F(Inställningsfönster, OKLäggerTillSnedstreckOchStyrStatusfältet)
{
    öppna([](frmsetupTab& f) {
        f.chkautobackup->click();
        // A folder that does not exist is reported beside the field but does not stop OK, which
        // stores the path with a slash added.
        f.txtbackupmapp->setText(QStringLiteral("/finns/inte"));
        EXPECT_EQ(f.lblautobackup->text(), QStringLiteral("Angiven mapp finns inte!"));
        f.chkstatusbardatum->click();
        f.Command1_Click();
    });
    EXPECT_EQ(app().inställningar.backupmapp, QStringLiteral("/finns/inte/"));
    EXPECT_EQ(paneler, std::make_pair(false, true));
}

// "Öppna backupmapp" hands the folder to the desktop; a folder that is gone, or
// a desktop that cannot open it, is reported.
TEST_F(Inställningsfönster, ÖppnaBackupmappRapporterarNärDenInteGårAttÖppna)
{
    QDir().mkpath(sökväg("backup"));
    QList<QUrl> öppnade;
    bool lyckas = true;
    // The replacement opener notes each address and answers with lyckas, which the loop sets for
    // each case, so no real file manager is started.
    skal::sätt_öppnare([&](const QUrl& u) { öppnade << u; return lyckas; });
    // Each row gives the folder, the desktop's answer, the expected number of attempts and a piece
    // of the expected message. A refused opening has been tried once; a missing folder is reported
    // without an attempt; an empty field gives neither an attempt nor a message.
    const struct { QString mapp; bool lyckas; int öppnade; QString rapport; } fall[] = {
        {sökväg("backup/"), true, 1, QString()},
        {sökväg("backup/"), false, 1,
         QStringLiteral("Kunde inte öppna ''%1''!\nKontrollera att det finns ett program som kan öppna den här typen "
                        "av fil eller adress.")
             .arg(sökväg("backup/"))},
        {sökväg("borta/"), true, 0, QStringLiteral("Autobackup, öppna backupmapp")},
        {QString(), true, 0, QString()},
    };
    for (const auto& c : fall) {
        öppnade.clear();
        svar().visade.clear();
        lyckas = c.lyckas;
        öppna([&](frmsetupTab& f) {
            // The setting lives on from one round to the next, so the box is set instead of
            // clicked: a click would switch it off again in every other round.
            f.chkautobackup->setChecked(true);
            f.txtbackupmapp->setText(c.mapp);
            f.cmdöppnabackupmapp->click();
            f.Command1_Click();
        });
        EXPECT_EQ(öppnade.size(), c.öppnade) << c.mapp.toStdString();
        if (c.öppnade) {
            EXPECT_EQ(öppnade.front(), QUrl::fromLocalFile(c.mapp));
        }
        // One message when something went wrong, none otherwise.
        ASSERT_EQ(svar().visade.size(), c.rapport.isEmpty() ? 0 : 1) << c.mapp.toStdString();
        if (!c.rapport.isEmpty()) {
            EXPECT_TRUE(svar().sista_text().contains(c.rapport)) << svar().sista_text().toStdString();
        }
    }
    // The opener above refers to locals of this test, so it is replaced before they go out of
    // scope.
    skal::sätt_öppnare([](const QUrl&) { return false; });
}

TEST_F(Inställningsfönster, BackupsidansKontroller)
{
    QDir().mkpath(sökväg("backup"));
    öppna([this](frmsetupTab& f) {
        EXPECT_FALSE(f.txtbackupmapp->isEnabled());
        f.chkautobackup->click();
        EXPECT_TRUE(f.txtbackupmapp->isEnabled());
        // The synchronisation waits for the backup to provide it; then
        // "Synkronisera..." follows the automatic backup.
        EXPECT_FALSE(f.cmdbackup_synkronisera->isEnabled());
        EXPECT_FALSE(f.cmdbackup_synkronisera2->isEnabled());
        int synkningar = 0;
        app().kommandon().registrera(kommando::synkronisera_backup, [&] { ++synkningar; }, &f);
        // The button needs two things, the automatic backup switched on and a registered command.
        // Registering while the window is open must enable it at once, without a reopening.
        EXPECT_TRUE(f.cmdbackup_synkronisera->isEnabled());
        EXPECT_FALSE(f.cmdbackup_synkronisera2->isEnabled());
        f.cmdbackup_synkronisera->click();
        EXPECT_EQ(synkningar, 1);
        f.chkautobackup->click();
        EXPECT_FALSE(f.cmdbackup_synkronisera->isEnabled());
        f.chkautobackup->click();
        EXPECT_TRUE(f.cmdbackup_synkronisera->isEnabled());
        app().kommandon().registrera(kommando::synkronisera_bildmappar, [] {}, &f);
        // The button for the picture folders follows its own command. It comes on here although
        // the pictures' box is still unticked.
        EXPECT_TRUE(f.cmdbackup_synkronisera2->isEnabled());
        app().kommandon().avregistrera(kommando::synkronisera_backup.namnet());
        // Removing the command disables the button again, even though the automatic backup is
        // still on.
        EXPECT_FALSE(f.cmdbackup_synkronisera->isEnabled());
        f.chkautobackup_bilder->click();
        EXPECT_EQ(app().inställningar.autobackup_bilder, 1);
        f.txtbackupmapp->setText(sökväg("backup/"));
        // The folder lies inside the program folder and so on the same device, which is what the
        // notice is about.
        EXPECT_TRUE(f.lblautobackup->text().startsWith(QStringLiteral("Mappen finns på samma enhet som programmet.")));
        // A cancelled folder dialog keeps the folder.
        svar().hantera([](QDialog& d) { d.reject(); });
        f.cmdsökvägtext->click();
        EXPECT_EQ(f.txtbackupmapp->text(), sökväg("backup/"));
        f.txtbackupmapp->clear();
        EXPECT_EQ(f.lblautobackup->text(), QString());
        f.chkautobackup->click();
        // Switching off the automatic backup clears the dependent pictures' box as well as
        // disabling it, and the record follows, as the checks after the window show.
        EXPECT_FALSE(f.chkautobackup_bilder->isChecked());
        EXPECT_FALSE(f.chkautobackup_bilder->isEnabled());
        // The answer to the question "Avbryta?" is prepared before the click that asks it. A yes
        // sets a flag in the window.
        svar().svara(ui::Svar::Ja);
        f.cmdavbryt_backup->click();
        EXPECT_TRUE(f.avbryt_synkronisering);
    });
    EXPECT_EQ(app().inställningar.autobackup, 0);
    EXPECT_EQ(app().inställningar.autobackup_bilder, 0);
    EXPECT_EQ(svar().visade.last().titel, QStringLiteral("Avbryta?"));
}

TEST_F(Inställningsfönster, PersonlistanGlömsInteNärValetStängsAv)
{
    QDir().mkpath(sökväg("Pers/Alfa"));
    QDir().mkpath(sökväg("Pers/Beta"));
    inställningar().sätt_edit_autosparanamn(1);
    inställningar().sätt_autospara_personlista(QStringLiteral("Beta"));
    öppna([](frmsetupTab& f) {
        EXPECT_EQ(f.combopersonlista->count(), 2);
        EXPECT_EQ(f.combopersonlista->currentText(), QStringLiteral("Beta"));
        EXPECT_TRUE(f.combopersonlista->isEnabled());
        f.chkedit_autosparanamn->click();
        // With the option off the choice is shown as empty, but that emptiness is for display and
        // must not reach the record.
        EXPECT_EQ(f.combopersonlista->currentIndex(), -1);
        EXPECT_FALSE(f.combopersonlista->isEnabled());
        f.Command1_Click();
    });
    // OK has run with the empty choice on screen, so this would be an empty string if OK copied
    // the choice without looking at the option.
    EXPECT_EQ(app().inställningar.autospara_personlista, QStringLiteral("Beta"));
    ASSERT_TRUE(settings::spara_inställningar());
    inställningspost läst;
    ASSERT_TRUE(setupfil::läs(sökväg("setup.ini"), läst));
    EXPECT_EQ(läst.autospara_personlista, QStringLiteral("Beta"));
    öppna([](frmsetupTab& f) {
        f.chkedit_autosparanamn->click();
        // Alfa is the first entry, so getting Beta shows that the choice was restored from the
        // record and not just set to the top of the list.
        EXPECT_EQ(f.combopersonlista->currentText(), QStringLiteral("Beta"));
    });
}

TEST_F(Inställningsfönster, PersonlistansFyllningOchSaknadLista)
{
    QDir().mkpath(sökväg("Pers/Alfa"));
    QDir().mkpath(sökväg("Pers/Beta"));
    inställningar().sätt_edit_autouppdateranamn(1);
    // There is no folder called Gamma, so the stored name cannot be found among the entries and
    // the choice falls back to the first one, Alfa.
    inställningar().sätt_autospara_personlista(QStringLiteral("Gamma"));
    öppna([](frmsetupTab& f) {
        // Only the merit-list option: filled, but the choice and its button stay off.
        EXPECT_EQ(f.combopersonlista->count(), 2);
        EXPECT_EQ(f.combopersonlista->currentText(), QStringLiteral("Alfa"));
        EXPECT_FALSE(f.combopersonlista->isEnabled());
        EXPECT_FALSE(f.cmduppdaterapersonlista->isEnabled());
        f.Command3->click();
    });
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("''Spara namn till personlista'':\nDetta sparar")));
    EXPECT_EQ(svar().visade.last().ikon, ui::Ikon::Information);
}

TEST_F(Inställningsfönster, FältrubrikerDöperOm)
{
    // Field 5 gets a title of its own and the others T followed by their number, so each text
    // tells which field was asked for: row 0 of the list uses field 34 and row 14 field 28. Row 12
    // has a fixed text and does not change.
    app().kommandon().registrera(kommando::fälttitel,
                                 [](int n) { return n == 5 ? QStringLiteral("Orig.titel") : QStringLiteral("T%1").arg(n); });
    öppna([](frmsetupTab& f) {
        EXPECT_EQ(f.chkoriginaltitel->text(),
                  QStringLiteral("Använd Orig.titel i filmlistan, om den är angiven (endast Detaljerat läge)"));
        EXPECT_EQ(f.chkautosparanamn_original->text(), QStringLiteral("Använd Orig.titel om sådan finns"));
        EXPECT_EQ(f.listkopiera->item(0)->text(), QStringLiteral("T34"));
        EXPECT_EQ(f.listkopiera->item(12)->text(), QStringLiteral("Övrig text"));
        EXPECT_EQ(f.listkopiera->item(14)->text(), QStringLiteral("T28"));
    });
}

TEST_F(Inställningsfönster, InläsningenErsätterPostenMedEttBesked)
{
    int ersättningar = 0;
    QList<Installning> ändrade;
    QObject::connect(&inställningar(), &Installningar::ersatt, lyssnare.get(), [&] { ++ersättningar; });
    QObject::connect(&inställningar(), &Installningar::andrad, lyssnare.get(), [&](Installning f) { ändrade << f; });
    // Without a usable file the record stays and nothing is announced.
    EXPECT_FALSE(settings::läs_inställningar());
    EXPECT_EQ(ersättningar, 0);
    // This time the file exists but is not accepted. The result must be the same as without a
    // file: the read fails and the record is not replaced.
    skriv_fil("setup.ini", "\"3.0\"\r\n1\r\n");
    EXPECT_FALSE(settings::läs_inställningar());
    EXPECT_EQ(ersättningar, 0);

    inställningspost p;
    p.fettext = 1;
    p.listläge = 1;
    p.backupmapp = QStringLiteral("/b/");
    p.knapprad_setup = QStringLiteral("1-0");
    setupfil::skriv(sökväg("setup.ini"), p);
    ASSERT_TRUE(settings::läs_inställningar());
    // Four settings differ from the defaults, yet one announcement covers them all, after the
    // whole record is in place.
    EXPECT_EQ(ersättningar, 1);
    EXPECT_EQ(app().inställningar.fettext, 1);
    EXPECT_EQ(app().inställningar.listläge, 1);
    EXPECT_EQ(app().inställningar.backupmapp, QStringLiteral("/b/"));
    // The stored toolbar reached the main window through that one announcement.
    EXPECT_EQ(knappar, (QMap<int, bool>{{1, true}, {2, false}}));
    // A replaced record does not send andrad for fettext, so code that must follow a setting has
    // to listen to ersatt as well as to andrad.
    EXPECT_FALSE(ändrade.contains(Installning::fettext));
}

TEST_F(Inställningsfönster, LångaListorGällerGenast)
{
    öppna([](frmsetupTab& f) {
        f.chkcombohöjd->click();
        f.chkcombohöjd->click();
        f.close();
    });
    // Each click is announced at once, 350 for on and 100 for off. The window is left by the close
    // box, so OK has no part in it.
    EXPECT_EQ(listhöjder, (QList<int>{350, 100}));
}

TEST_F(Inställningsfönster, ListorFårProgrammetsUtseende)
{
    inställningar().sätt_teckensize(1);
    inställningar().sätt_bakgrundsfärg(2);
    // A tree that has nothing to do with the film list, to show that the look can be given to
    // other kinds of list widgets too.
    QTreeWidget lista;
    listutseende::ge_lista(&lista);
    EXPECT_EQ(lista.font().pointSizeF(), 9.75);
    EXPECT_EQ(lista.palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(listutseende::bakgrundsbild(&lista), QString());
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(sökväg("tapet.jpg")));
    inställningar().sätt_bakgrundsbild(QStringLiteral("tapet.jpg"));
    listutseende::ge_lista(&lista);
    EXPECT_EQ(listutseende::bakgrundsbild(&lista), sökväg("tapet.jpg"));
    EXPECT_FALSE(lista.palette().brush(QPalette::Base).texture().isNull());
    // Font and colours again keep the picture.
    listutseende::ge_teckensnitt_och_färger(&lista);
    // Colour and picture share the palette's Base brush, so setting a plain colour again would
    // drop the texture unless it is put back.
    EXPECT_FALSE(lista.palette().brush(QPalette::Base).texture().isNull());
}

TEST_F(Inställningsfönster, NavetÖppnarFönstren)
{
    frmsetup_alla hub;
    EXPECT_EQ(hub.windowTitle(), QStringLiteral("Inställningar"));
    EXPECT_TRUE(hub.Command[4]->isEnabled());
    hub.Command[4]->click();
    EXPECT_TRUE(svar().modala.contains(QStringLiteral("frmsetup_kolumner")));
    // The windows of later parts: disabled until their part registers them.
    EXPECT_FALSE(hub.Command[7]->isEnabled());  // the special tools are not in the program yet
    EXPECT_FALSE(hub.Command[2]->isEnabled());
    int special = 0;
    app().kommandon().registrera(kommando::visa_specialfönster, [&] { ++special; });
    // The hub is already built when the command is registered, so the button has to follow the
    // registration and not just the state at construction.
    EXPECT_TRUE(hub.Command[7]->isEnabled());
    hub.Command[7]->click();
    EXPECT_EQ(special, 1);
    svar().hantera([](QDialog& d) { static_cast<frmsetupTab&>(d).close(); });
    hub.Command[1]->click();
    EXPECT_TRUE(svar().modala.contains(QStringLiteral("frmsetupTab")));
    hub.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the hub and handled before the call returns, so the check does not depend
    // on which window has the focus.
    QApplication::sendEvent(&hub, &esc);
    EXPECT_FALSE(hub.isVisible());
}

TEST_F(Inställningsfönster, StartlistornaIProgrammetsOrdningUtanLänkar)
{
    QDir().mkpath(sökväg("Filmer/Ärende"));
    QDir().mkpath(sökväg("Filmer/Åka"));
    QDir().mkpath(sökväg("annan"));
    // A link to a folder outside Filmer. It could pass for a film list folder, but it must not
    // show up among the entries.
    ASSERT_TRUE(QFile::link(sökväg("annan"), sökväg("Filmer/Länk")));
    öppna([](frmsetupTab& f) {
        QStringList namn;
        for (int i = 0; i < f.combofilmlista->count(); ++i)
            namn << f.combofilmlista->itemText(i);
        // Swedish order puts Å before Ä, whereas sorting by character code would put Ärende first.
        // The linked folder is left out.
        EXPECT_EQ(namn, (QStringList{"Barn", "Standard", "Åka", "Ärende"}));
        f.Command1_Click();
    });
}

// "Öppna backupmapp" goes through the program's safe open: a relative folder is
// handed over as its absolute path, a missing one is reported.
TEST_F(Inställningsfönster, BackupmappenÖppnasSomAbsolutSökväg)
{
    QList<QUrl> öppnade;
    skal::sätt_öppnare([&](const QUrl& u) { öppnade << u; return true; });
    const QString förra = QDir::currentPath();
    // Relative paths are resolved from the current folder, so the program folder is made current
    // and "backup" then means the folder created below.
    ASSERT_TRUE(QDir::setCurrent(m_programmapp));
    QDir().mkpath(sökväg("backup"));
    öppna([](frmsetupTab& f) {
        f.txtbackupmapp->setText(QStringLiteral("backup"));
        // Calls the button's handler directly, so the state of the button does not matter; this
        // test does not switch on the automatic backup.
        f.cmdöppnabackupmapp_Click();
        f.txtbackupmapp->setText(QStringLiteral("saknas"));
        f.cmdöppnabackupmapp_Click();
        f.Command1_Click();
    });
    // The current folder belongs to the whole process. It is restored before the expectations, so
    // that a failing one cannot leave later tests in another folder.
    QDir::setCurrent(förra);
    skal::sätt_öppnare([](const QUrl&) { return false; });
    EXPECT_EQ(öppnade, QList<QUrl>{QUrl::fromLocalFile(sökväg("backup"))});
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("[76] - ")));
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Plats: Autobackup, öppna backupmapp")));
}

// Every page's rows fit their font: a list row holds its text's glyphs (the dots
// of "Övrig text" included) and its check box, and a check box, radio button or
// one-line label is at least as tall as it asks to be.
TEST_F(Inställningsfönster, VarjeSidasRaderRymsIFönstret)
{
    öppna([](frmsetupTab& f) {
        f.show();
        for (int sida = 0; sida < f.sidor->count(); ++sida) {
            f.listmeny->setCurrentRow(sida);
            // The new page gets its final sizes when the pending events are handled; measured
            // earlier, its widgets could still have their old geometry.
            QCoreApplication::processEvents();
            QWidget* s = f.sidor->widget(sida);
            ASSERT_TRUE(s->isVisible()) << sida;
            for (QWidget* w : s->findChildren<QWidget*>()) {
                // Widgets that are hidden on the page need not have been laid out, so their sizes
                // say nothing.
                if (!w->isVisible())
                    continue;
                // A wrapping label has no single right height: it depends on the width the label
                // was given, so it is measured for that width and not by sizeHint.
                if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
                    EXPECT_GE(l->height(), l->heightForWidth(l->width())) << sida << " " << l->text().toStdString();
                } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
                    EXPECT_GE(w->height(), w->sizeHint().height())
                        << sida << " " << w->property("text").toString().toStdString();
                }
            }
            for (QListWidget* lista : s->findChildren<QListWidget*>()) {
                if (!lista->isVisible())
                    continue;
                // The height of the check box comes from the style in use, so the row is compared
                // with what is really drawn.
                const int ruta = lista->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, lista);
                for (int r = 0; r < lista->count(); ++r) {
                    const QString text = lista->item(r)->text();
                    const int höjd = lista->visualItemRect(lista->item(r)).height();
                    EXPECT_GT(höjd, lista->fontMetrics().boundingRect(text).height()) << sida << " " << text.toStdString();
                    EXPECT_GT(höjd, ruta) << sida << " " << text.toStdString();
                }
            }
        }
        // The page list itself.
        for (int r = 0; r < f.listmeny->count(); ++r)
            EXPECT_GT(f.listmeny->visualItemRect(f.listmeny->item(r)).height(),
                      f.listmeny->fontMetrics().boundingRect(f.listmeny->item(r)->text()).height());
        f.close();
    });
}

// The backup page's synchronisation panel in the window's fixed size: while it
// shows, it stands where the buttons that start a run stood, and its list, bars
// and Avbryt each have their full height; when it hides, the buttons are back.
TEST_F(Inställningsfönster, SynkroniseringspanelenFårSinFullaHöjd)
{
    öppna([](frmsetupTab& f) {
        f.show();
        // The seventh and last page, which holds the backup controls.
        f.listmeny->setCurrentRow(6);
        f.framesynkronisering->show();
        QApplication::processEvents();
        // isVisibleTo asks whether the button would show if the window did, so it tells that the
        // button itself was hidden to make room for the panel.
        EXPECT_FALSE(f.cmdbackup_synkronisera->isVisibleTo(&f));
        EXPECT_FALSE(f.cmdöppnabackupmapp->isVisibleTo(&f));
        for (QWidget* w : std::initializer_list<QWidget*>{f.listsynkronisering, f.progress1, f.progress2,
                                                         f.cmdavbryt_backup})
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->metaObject()->className();
        // The minimum size hint alone could leave hardly any text visible, so the list must also
        // have room for two lines.
        EXPECT_GE(f.listsynkronisering->height(), 2 * f.listsynkronisering->fontMetrics().height());
        // A widget's own geometry is relative to its parent, so the corner is mapped to the
        // window's coordinates before checking that the panel lies within it.
        const QRect panel(f.framesynkronisering->mapTo(&f, QPoint(0, 0)), f.framesynkronisering->size());
        EXPECT_TRUE(f.rect().contains(panel));
        f.framesynkronisering->hide();
        QApplication::processEvents();
        EXPECT_TRUE(f.cmdbackup_synkronisera->isVisibleTo(&f));
        f.close();
    });
}
