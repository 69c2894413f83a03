#include "core/filmlistdata.h"
#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/ui/frmfilmlista.h"
#include "editor/ui/frmedit.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "pdfsvar.h"
#include "platform/skal.h"
#include "search_window/sokfil.h"
#include "search_window/traffoperationer.h"
#include "search_window/traffrapport.h"
#include "search_window/ui/frmsok.h"
#include "search_window/ui/frmsok_redigera.h"
#include "search_window/ui/koppla.h"
#include "search_window/ui/traffmodell.h"
#include "core/installningar.h"
#include "core/volymvandring.h"
#include "search_engine/sokmotor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <chrono>
#include <memory>


// Two film lists, Standard (shown in the main list) and Arkiv, and the search
// window prepared as an opening prepares it.
class Sokfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
        skriv_titlar(1, {"Alien", "Brazil"});
        skriv_titlar(2, {"Casablanca"});
        skriv_titlar(3, {"Aliens"});
        standard = mapp;
        arkiv = filmlista(QStringLiteral("Arkiv"));
        skriv_titlar(4, {"Alien 3"});
        skriv_titlar(5, {"Dune"});
        app().aktuell_filmlistmapp = standard;
        listview::koppla();
        editor::koppla();
        search_window::koppla();
        skal::sätt_öppnare([this](const QUrl& u) {
            öppnade << u.toLocalFile();
            return true;
        });
        app().del<Filmlistdata>().peka_fillista(standard);
        Module1::ladda_filmlista();
        f().Form_Activate();
    }
    void TearDown() override
    {
        skal::sätt_öppnare({});
        Filmlistmiljo::TearDown();
    }

    frmsok& f() { return app().del<frmsok>(); }
    Filmlistdata& d() { return app().del<Filmlistdata>(); }
    int huvudrader() { return filmlistvy().modell->radantal(); }

    void välj_fält(int kod) { f().lista->setCurrentIndex(f().lista->findData(kod)); }
    void sök(const QString& text, const QString& filmlista = QStringLiteral("Standard"))
    {
        f().combofilmlista->setCurrentIndex(f().combofilmlista->findText(filmlista));
        välj_fält(0);
        f().txtsöktext->setText(text);
        f().Command3_Click();
    }

    QString standard, arkiv;
    QStringList öppnade;
};

TEST_F(Sokfonster, FörberedelseOchKriterierad)
{
    EXPECT_EQ(f().combofilmlista->currentText(), "Standard");
    EXPECT_EQ(f().lblkassettantal->text(), "(Antal volymer: 3)");
    EXPECT_EQ(f().lista->count(), 47);
    EXPECT_EQ(f().lista->itemText(0), "Filmtitel");
    EXPECT_EQ(f().combo2kategori->itemText(0), "--Kategori--");
    EXPECT_EQ(f().combo2hastighet->count(), 3);
    EXPECT_EQ(f().combobetyg->itemText(0), "-");

    // A field without a value of its own.
    välj_fält(19);
    EXPECT_EQ(f().värdeplats->currentWidget(), f().txtsöktext);
    EXPECT_EQ(f().txtsöktext->text(), "Filmer utan bild");
    EXPECT_FALSE(f().txtsöktext->isEnabled());
    EXPECT_FALSE(f().combosökegenskap->isEnabled());
    EXPECT_EQ(f().träffar->rubrik(2), "---");
    EXPECT_TRUE(f().combo2land->isEnabled());
    EXPECT_TRUE(f().chklp->isHidden());

    // The free time: the remembered minutes, "LP", no extra criteria; the
    // minutes follow to the shorter-than field.
    välj_fält(8);
    EXPECT_EQ(f().txtsöktext->text(), "100");
    EXPECT_TRUE(f().txtsöktext->isEnabled());
    EXPECT_FALSE(f().chklp->isHidden());
    EXPECT_FALSE(f().combo2land->isEnabled());
    EXPECT_EQ(f().Label2->text(), "Söktext: (i minuter eller tim:min)");
    f().txtsöktext->setText(QStringLiteral("75"));
    f().txtsöktext_Change();
    välj_fält(9);
    EXPECT_EQ(f().txtsöktext->text(), "75");
    EXPECT_FALSE(f().combosökegenskap->isEnabled());
    EXPECT_TRUE(f().chklp->isHidden());

    // Dates side by side, with their first values.
    välj_fält(14);
    EXPECT_EQ(f().txtfrån->text(), "1999-01-01");
    EXPECT_EQ(f().txttill->text(), "2000-01-01");
    EXPECT_EQ(f().träffar->rubrik(2), "Datum");
}

TEST_F(Sokfonster, SökOchLaddaInSammaLista)
{
    sök(QStringLiteral("alien"));
    EXPECT_EQ(f().träffar->antal(), 2);
    EXPECT_EQ(f().windowTitle(), "Sökning: Filmtitel : alien");
    EXPECT_TRUE(f().lbltid->text().endsWith(" 2 träffar."));
    EXPECT_EQ(f().SSTab1->currentIndex(), 1);
    EXPECT_TRUE(f().chksök_urval->isEnabled());
    EXPECT_EQ(d().fillista_urval.size(), 2);

    // No question: the main list shows the hit volumes as its selection.
    f().cmdladdain_stäng_Click();
    EXPECT_TRUE(svar().visade.isEmpty());
    EXPECT_EQ(d().chkurval, 1);
    EXPECT_EQ(huvudrader(), 2);
    EXPECT_EQ(d().lblurval, "Sökning: Filmtitel : alien");
    EXPECT_EQ(d().lblurval_tooltip, "Sökning: Filmtitel : alien");
    EXPECT_FALSE(f().förberett);
    EXPECT_EQ(app().aktuell_filmlistmapp, standard);

    // The next opening starts with an empty hit list, and nothing above it
    // still describes the last search.
    f().Form_Activate();
    EXPECT_TRUE(f().träffar->tom());
    EXPECT_EQ(f().lbltid->text(), "");
    EXPECT_EQ(f().windowTitle(), "Sökning");
}

TEST_F(Sokfonster, LaddaInTräffarFrånAnnanLista)
{
    sök(QStringLiteral("alien"), QStringLiteral("Arkiv"));
    ASSERT_EQ(f().träffar->antal(), 1);
    EXPECT_EQ(f().träffar->filmlista(0), "Arkiv");
    const QStringList urval = d().fillista_urval;
    const int rader = huvudrader();

    // Cancel: nothing changes and the window stays prepared.
    svar().svara(ui::Svar::Avbryt);
    f().cmdladdain_stäng_Click();
    EXPECT_EQ(svar().sista_text(), "Du har sökt i en annan filmlista.\nProgrammet byter nu till den filmlistan ''Arkiv''!");
    EXPECT_EQ(svar().visade.back().knappar, ui::Knappar::OKAvbryt);
    EXPECT_EQ(app().aktuell_filmlistmapp, standard);
    EXPECT_TRUE(f().förberett);
    EXPECT_EQ(huvudrader(), rader);
    EXPECT_EQ(d().chkurval, 0);

    // OK: the main window changes to Arkiv and shows the hit as its selection.
    svar().svara(ui::Svar::OK);
    f().cmdladdain_stäng_Click();
    EXPECT_EQ(app().aktuell_filmlistmapp, arkiv);
    EXPECT_EQ(filmlistor::mängd().valt_namn(), "Arkiv");
    EXPECT_EQ(d().fillista_urval, urval);
    EXPECT_EQ(d().chkurval, 1);
    ASSERT_EQ(huvudrader(), 1);
    EXPECT_EQ(filmlistvy().modell->rad(0).kolumntext(0).toInt(), 4);
}

TEST_F(Sokfonster, TomtResultatFrånAnnanListaOchAllaListor)
{
    sök(QStringLiteral("inget sådant"), QStringLiteral("Arkiv"));
    EXPECT_TRUE(f().träffar->tom());
    svar().svara(ui::Svar::OK);
    f().cmdladdain_stäng_Click();
    // Arkiv with all its volumes, "Urval" off.
    EXPECT_EQ(app().aktuell_filmlistmapp, arkiv);
    EXPECT_EQ(d().chkurval, 0);
    EXPECT_EQ(huvudrader(), 2);

    // Hits of every film list are not loaded, and never stand as the selection.
    f().Form_Activate();
    f().chkallafilmlistor->setChecked(true);
    sök(QStringLiteral("alien"));
    EXPECT_EQ(f().träffar->antal(), 3);
    EXPECT_TRUE(f().flera_filmlistor);
    EXPECT_FALSE(f().chksök_urval->isEnabled());
    EXPECT_TRUE(d().fillista_urval.isEmpty());
    f().cmdladdain_stäng_Click();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Sökresultaten kommer inte att laddas in, eftersom den är baserad på flera filmlistor!"));
    EXPECT_EQ(d().chkurval, 0);
    EXPECT_EQ(huvudrader(), 2);
    // The delete and the picture list refuse them.
    f().cmdraderasökresultat_Click();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Du kan inte köra denna funktion när sökresultatet är baserat på flera filmlistor!"));
}

TEST_F(Sokfonster, StängningEfterAnnanListaTömmerUrvalet)
{
    sök(QStringLiteral("alien"));
    f().Command2_Click();
    EXPECT_EQ(d().fillista_urval.size(), 2);
    f().Form_Activate();
    sök(QStringLiteral("alien"), QStringLiteral("Arkiv"));
    f().Command2_Click();
    EXPECT_TRUE(d().fillista_urval.isEmpty());
    EXPECT_FALSE(f().förberett);
}

TEST_F(Sokfonster, SparaLaddaOchKörSparadSökning)
{
    välj_fält(0);
    f().txtsöktext->setText(QStringLiteral("alien"));
    f().txtsöktext_Change();
    f().combosökegenskap->setCurrentIndex(2);  // "innehåller"

    // A name that is no single file name is refused, saying why.
    f().txtsöksetup_filnamn->setText(QStringLiteral("../ut"));
    f().cmdsöksetup_spara_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Namnet kan inte användas för en sparad sökning! Det blir ett filnamn "
                                                   "och får därför inte innehålla / eller \\, inte börja med en "
                                                   "punkt och inte innehålla styrtecken."));
    EXPECT_TRUE(QDir(sökfil::mapp()).entryList(QDir::Files).isEmpty());

    f().txtsöksetup_filnamn->setText(QStringLiteral("Aliens"));
    f().cmdsöksetup_spara_Click();
    EXPECT_EQ(svar().sista_text(), "Inställningarna sparade: Aliens");
    ASSERT_EQ(f().listsöksetup->count(), 1);
    EXPECT_EQ(app().kommandon().kör(kommando::sparade_sökningar), QStringList({"Aliens"}));
    const QByteArray sparad = läs_fil(QStringLiteral("Search/Aliens.search"));
    EXPECT_TRUE(sparad.startsWith(crlf({"\"5.11\"", "\"100\"", "\"1999-01-01\"", "\"2000-01-01\"", "\"alien\""})));

    // Saving again asks; No keeps the file.
    f().txtsöktext->setText(QStringLiteral("dune"));
    f().txtsöktext_Change();
    svar().svara(ui::Svar::Nej);
    f().cmdsöksetup_spara_Click();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Namnet finns redan på en annan inställning. Vill du skriva över den?"));
    EXPECT_EQ(läs_fil(QStringLiteral("Search/Aliens.search")), sparad);

    // Loading puts the set-up back; running from the main window's drop-down
    // searches the main window's list and loads the hits.
    f().combosökegenskap->setCurrentIndex(0);
    f().listsöksetup->setCurrentRow(0);
    f().listsöksetup_Click();
    EXPECT_EQ(f().söktext, "alien");
    EXPECT_EQ(f().txtsöktext->text(), "alien");
    EXPECT_EQ(f().combosökegenskap->currentIndex(), 2);

    f().txtsöktext->setText(QStringLiteral("dune"));
    EXPECT_TRUE(app().kommandon().kör(kommando::kör_sparad_sökning, 0));
    EXPECT_EQ(d().chkurval, 1);
    EXPECT_EQ(huvudrader(), 2);
    EXPECT_EQ(d().lblurval, "Sökning: Filmtitel innehåller: alien");

    // A file of an older version is refused.
    skriv_fil(QStringLiteral("Search/Gammal.search"), crlf({"\"5.00\"", "\"100\""}));
    f().ladda_sökfiler();
    ASSERT_EQ(f().listsöksetup->count(), 2);
    f().listsöksetup->setCurrentRow(1);
    f().listsöksetup_Click();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Inställningen är skapad med en äldre version av programmet och kan inte laddas."));

    // Deleting asks and removes the entry.
    svar().svara(ui::Svar::Ja);
    f().cmdsöksetup_radera_Click();
    EXPECT_EQ(svar().sista_text(), "Radera inställningen: Gammal?");
    EXPECT_FALSE(QFileInfo::exists(sökfil::sökväg(QStringLiteral("Gammal"))));
    EXPECT_EQ(f().listsöksetup->count(), 1);
}

// Whoever shows the saved searches elsewhere (the main window's drop-down)
// follows them through the registry: each reading of the folder gives the names,
// a delete gives the row that went, and a destroyed follower drops out.
TEST_F(Sokfonster, SparadeSökningarMeddelasDemSomFöljer)
{
    auto följare = std::make_unique<QObject>();
    QList<QStringList> listor;
    QList<int> borttagna;
    ASSERT_TRUE(app().kommandon().kör(
        kommando::följ_sparade_sökningar, följare.get(), [&](const QStringList& namn) { listor << namn; },
        [&](int rad) { borttagna << rad; }));
    for (const char* namn : {"Search/Beta.search", "Search/alfa.search", "Search/Gamma.search"})
        skriv_fil(QString::fromUtf8(namn), crlf({"\"5.11\"", "\"100\""}));
    f().ladda_sökfiler();
    EXPECT_EQ(listor, (QList<QStringList>{{"alfa", "Beta", "Gamma"}}));

    // The row in that list, not in the drop-down (which has an empty entry first).
    f().listsöksetup->setCurrentRow(1);
    svar().svara(ui::Svar::Ja);
    f().cmdsöksetup_radera_Click();
    EXPECT_EQ(borttagna, QList<int>{1});
    // Refused: nothing went.
    f().listsöksetup->setCurrentRow(0);
    svar().svara(ui::Svar::Nej);
    f().cmdsöksetup_radera_Click();
    EXPECT_EQ(borttagna, QList<int>{1});

    // Saving reads the folder again.
    f().txtsöksetup_filnamn->setText(QStringLiteral("Delta"));
    f().cmdsöksetup_spara_Click();
    ASSERT_EQ(listor.size(), 2);
    EXPECT_EQ(listor.back(), (QStringList{"alfa", "Delta", "Gamma"}));

    följare.reset();
    f().ladda_sökfiler();
    EXPECT_EQ(listor.size(), 2);
}

TEST_F(Sokfonster, Rapporter)
{
    sök(QStringLiteral("<b>&"));
    f().träffar->sätt({{QStringLiteral("0001"), QStringLiteral("<b>&"), QString(), 0, 1, 2}}, {"Standard"});

    f().Command5_Click();
    const QString text = app().programmapp + träffrapport::k_textfil;
    EXPECT_EQ(öppnade, QStringList({text}));
    EXPECT_TRUE(läs_fil(träffrapport::k_textfil).contains("0001 - <b>&"));

    svar().svara(ui::Svar::Ja);
    f().Command9_Click();
    const QString html = app().programmapp + träffrapport::k_htmlfil;
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du öppna html-filen i din webbläsare nu?"));
    EXPECT_EQ(öppnade.last(), html);
    const QByteArray sida = läs_fil(träffrapport::k_htmlfil);
    EXPECT_TRUE(sida.contains("&lt;b&gt;&amp;"));
    EXPECT_FALSE(sida.contains("<b>&"));
    // Dated as the program dates everything.
    // (The day itself is the formatter's test; here only its form, so a run at midnight cannot fail.)
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Filmlista - \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d<"))
                    .match(QString::fromUtf8(sida))
                    .hasMatch());

    // A print that cannot be written is told, and leaves no file.
    skriv_fil(QStringLiteral("vanlig.txt"), "x");
    const QString pdf = sökväg(QStringLiteral("vanlig.txt/träffar.pdf"));
    svar().svara(ui::Svar::Ja);  // "Vill du skriva ut nu?"
    svar().hantera(pdf_svar(pdf));
    f().Command6_Click();
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Felmeddelande"));
    EXPECT_EQ(svar().sista_text(), "[76] - Utskriften kunde inte sparas i " + QDir::toNativeSeparators(pdf)
                                       + ": Sökvägen hittades inte\n\nEtt fel uppstod då html-fil genererades!\n\n"
                                         "Plats: Sök, skapa html");
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // A page that cannot be written is neither opened nor called saved.
    QFile::remove(html);
    QDir().mkpath(html + QStringLiteral("/x"));
    öppnade.clear();
    svar().visade.clear();
    f().Command9_Click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Ett fel uppstod då html-fil genererades!")));
    EXPECT_TRUE(öppnade.isEmpty());
}

TEST_F(Sokfonster, RaderaTräffarIVisadLista)
{
    volympost v = testvolym({"Alien"});
    v.film[0].bildsökväg1 = QStringLiteral("saknas.jpg");
    mapp = standard;
    skriv_volym(1, v);
    f().chkraderabilder[0]->setChecked(true);
    sök(QStringLiteral("alien"));
    ASSERT_EQ(f().träffar->antal(), 2);

    svar().svara(ui::Svar::Ja);
    f().cmdraderasökresultat_Click();
    EXPECT_EQ(svar().visade[svar().visade.size() - 2].text,
              "Detta kommer att radera alla volymer i sökresultatet (2 st).\nVill du göra detta?");
    EXPECT_EQ(svar().sista_text(),
              "Raderingen gick fint:\n2 volymer raderade\n0 lokala bilder raderade\n0 länkade bilder raderade\n\n");
    EXPECT_FALSE(QFileInfo::exists(standard + "0001.flm"));
    EXPECT_TRUE(f().träffar->tom());
    EXPECT_TRUE(d().fillista_urval.isEmpty());
    ASSERT_EQ(f().listlokala->count(), 2);
    EXPECT_EQ(f().listlokala->item(0)->text(), "Ej raderade:");
    EXPECT_EQ(f().listlokala->item(1)->text(), "saknas.jpg");
    // The main list and the window's volume count show what is left; the
    // status line no longer counts hits that are gone.
    EXPECT_EQ(huvudrader(), 1);
    EXPECT_EQ(f().lblkassettantal->text(), "(Antal volymer: 1)");
    EXPECT_EQ(f().lbltid->text(), "");
}

// A deletion ended at the trash question leaves the hits whose volume stays,
// and only those, in the hit list and the selection; the main list is what the
// folder holds.
TEST_F(Sokfonster, RaderingSomAvslutasVidPapperskorgenLämnarDeKvarvarandeTräffarna)
{
    skriv_fil("hinder", "ingen mapp");
    qputenv("XDG_DATA_HOME", sökväg("hinder/data").toUtf8());
    inställningar().sätt_papperskorgen(1);
    core::koppla();
    sök(QStringLiteral("alien"));
    ASSERT_EQ(f().träffar->antal(), 2);

    svar().svara(ui::Svar::Ja);      // delete the hits
    svar().svara(ui::Svar::Ja);      // 0001 for good
    svar().svara(ui::Svar::Avbryt);  // the run ends at 0003
    f().cmdraderasökresultat_Click();
    EXPECT_TRUE(svar().svar.empty());
    EXPECT_FALSE(QFileInfo::exists(standard + "0001.flm"));
    EXPECT_TRUE(QFileInfo::exists(standard + "0003.flm"));
    ASSERT_EQ(f().träffar->antal(), 1);
    EXPECT_EQ(f().träffar->rad(0).nr, "0003");
    ASSERT_EQ(d().fillista_urval.size(), 1);
    EXPECT_TRUE(d().fillista_urval[0].startsWith("0003"));
    EXPECT_EQ(svar().sista_text(), "Raderingen avbröts; volymerna som inte hann raderas finns kvar i sökresultatet:\n"
                                   "1 volymer raderade\n0 lokala bilder raderade\n0 länkade bilder raderade\n\n");
    EXPECT_EQ(huvudrader(), 2);  // 0002 and 0003, a film each
    EXPECT_EQ(d().lblantalkassett, 2);
    EXPECT_EQ(f().lblkassettantal->text(), "(Antal volymer: 2)");
}

TEST_F(Sokfonster, SöklistanOchFönstretRedigera)
{
    frmsok_redigera& r = f().redigera();
    EXPECT_EQ(r.windowTitle(), "Redigera söklista - Standard");
    r.cmdavmarkera_Click();
    r.cmdok_Click();
    EXPECT_EQ(f().lista->count(), 1);
    EXPECT_EQ(f().lista->itemText(0), "Filmtitel");
    QByteArray falska;
    for (int i = 0; i < 47; ++i)
        falska += "#FALSE#\r\n";
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/söklista.ini")), falska);

    // Arkiv has no file: every field. Back on Standard the choice is read again.
    f().combofilmlista->setCurrentIndex(f().combofilmlista->findText(QStringLiteral("Arkiv")));
    EXPECT_EQ(f().lista->count(), 47);
    f().combofilmlista->setCurrentIndex(f().combofilmlista->findText(QStringLiteral("Standard")));
    EXPECT_EQ(f().lista->count(), 1);
}

TEST_F(Sokfonster, TräffFrånAnnanListaÖppnasIRedigeraren)
{
    sök(QStringLiteral("alien"), QStringLiteral("Arkiv"));
    ASSERT_EQ(f().träffar->antal(), 1);
    const QByteArray före = läs_fil(QStringLiteral("Filmer/Standard/0004.flm"));
    QString mapp_i_redigeraren, rubrik;
    svar().hantera([&](QDialog& dlg) {
        auto& e = static_cast<frmedit&>(dlg);
        mapp_i_redigeraren = e.filmlistmapp();
        rubrik = e.windowTitle();
    });
    f().ListView1_DblClick();
    EXPECT_EQ(mapp_i_redigeraren, arkiv);
    EXPECT_TRUE(rubrik.contains("4")) << rubrik.toStdString();
    EXPECT_EQ(app().filmbildmapp, arkiv);
    // Nothing is written into the current film list.
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/0004.flm")), före);
    EXPECT_FALSE(QFileInfo::exists(standard + "0004.flm"));
}

TEST_F(Sokfonster, SorteringÄrAlltidStigande)
{
    f().träffar->sätt({{"0002", "b", "", 0, 10, 2}, {"0001", "a", "", 0, 2, 2}, {"0003", "c", "", 0, 1, 2}},
                      {"Standard"});
    f().ListView1_ColumnClick(4);
    auto nr = [&] {
        QStringList ut;
        for (int r = 0; r < f().träffar->antal(); ++r)
            ut << f().träffar->text(r, 0);
        return ut;
    };
    // As texts: "1", "10", "2".
    EXPECT_EQ(nr(), QStringList({"0003", "0002", "0001"}));
    f().ListView1_ColumnClick(4);
    EXPECT_EQ(nr(), QStringList({"0003", "0002", "0001"}));
    f().ListView1_ColumnClick(1);
    EXPECT_EQ(nr(), QStringList({"0001", "0002", "0003"}));
}

TEST_F(Sokfonster, SparadSökningMedFältSomListanInteErbjuder)
{
    // Standard no longer offers "Kategori" (table position 9).
    QByteArray rader;
    for (int i = 0; i < 47; ++i)
        rader += i == 8 ? "#FALSE#\r\n" : "#TRUE#\r\n";
    skriv_fil(QStringLiteral("Filmer/Standard/söklista.ini"), rader);
    f().förberett = false;
    f().Form_Activate();
    ASSERT_EQ(f().lista->count(), 46);
    ASSERT_EQ(f().lista->findData(5), -1);

    sökfil::Sökfil s;
    s.sökfältskod = 5;
    s.listvärde = QStringLiteral("Drama");
    sökfil::skriv(sökfil::sökväg(QStringLiteral("Drama")), s);
    f().ladda_sökfiler();
    f().listsöksetup->setCurrentRow(0);
    f().listsöksetup_Click();
    // Offered at the top until the drop-down is rebuilt; the file is unchanged.
    EXPECT_EQ(f().lista->count(), 47);
    EXPECT_EQ(f().lista->currentIndex(), 0);
    EXPECT_EQ(f().lista->currentText(), "Kategori");
    EXPECT_EQ(f().Combo1->currentText(), "Drama");
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/söklista.ini")), rader);
    f().förberett = false;
    f().Form_Activate();
    EXPECT_EQ(f().lista->count(), 46);
}

TEST_F(Sokfonster, OläsbarVolymStopparInteSökningen)
{
    sök(QStringLiteral("a"));
    ASSERT_EQ(f().träffar->antal(), 4);
    // Volume 2 is emptied: the search goes on to volume 3, the count is the
    // rows', and one message names the file afterwards.
    skriv_fil(QStringLiteral("Filmer/Standard/0002.flm"), QByteArray());
    svar().visade.clear();
    sök(QStringLiteral("alien"));
    ASSERT_EQ(f().träffar->antal(), 2);
    EXPECT_EQ(f().träffar->text(1, 1), "Aliens");
    EXPECT_TRUE(f().lbltid->text().endsWith(" 2 träffar.")) << f().lbltid->text().toStdString();
    EXPECT_EQ(d().fillista_urval.size(), 2);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().startsWith(
        "Sökningen hoppade över följande filer, eftersom de inte kunde läsas:\n0002.flm: [62] - "))
        << svar().sista_text().toStdString();
}

TEST_F(Sokfonster, VägradSparadSökningKörsInte)
{
    // The window holds the criteria of an earlier search.
    sök(QStringLiteral("alien"));
    f().Command2_Click();
    d().töm_urval();
    skriv_fil(QStringLiteral("Search/Avbruten.search"), crlf({"\"5.11\"", "\"100\""}));
    skriv_fil(QStringLiteral("Search/Gammal.search"), crlf({"\"5.00\"", "\"100\""}));
    skriv_fil(QStringLiteral("Search/Raderad.search"), crlf({"\"5.11\""}));
    f().ladda_sökfiler();
    ASSERT_EQ(f().listsöksetup->count(), 3);
    QFile::remove(sökfil::sökväg(QStringLiteral("Raderad")));
    const int träffar = f().träffar->antal();
    const QString rubrik = f().windowTitle();
    const int rader = huvudrader();

    struct Fall {
        int index;
        QString text;  // the start of the refusal shown
    };
    const Fall fall[] = {
        {0, QString()},  // the common error box
        {1, QStringLiteral("Inställningen är skapad med en äldre version av programmet och kan inte laddas.")},
        {2, QStringLiteral("Sökfilen saknas, och kan därför inte laddas.")},
    };
    for (const Fall& fl : fall) {
        SCOPED_TRACE(fl.index);
        svar().visade.clear();
        EXPECT_FALSE(app().kommandon().kör(kommando::kör_sparad_sökning, fl.index));
        ASSERT_EQ(svar().visade.size(), 1);
        if (fl.text.isEmpty())
            EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Ett fel uppstod vid inladdning av inställning.")))
                << svar().sista_text().toStdString();
        else
            EXPECT_EQ(svar().sista_text(), fl.text);
        // Nothing ran: the hits and caption of the search before, no
        // selection, the main list as it was.
        EXPECT_EQ(f().träffar->antal(), träffar);
        EXPECT_EQ(f().windowTitle(), rubrik);
        EXPECT_TRUE(d().fillista_urval.isEmpty());
        EXPECT_EQ(d().chkurval, 0);
        EXPECT_EQ(huvudrader(), rader);
    }
}

TEST_F(Sokfonster, TräffarSorterasSomHuvudlistan)
{
    const char* titlar[] = {"ödet", "Zorro", "apa", "Åsa", "bert", "Ängel", "ärlig", "Ödla", "Apa", "10", "2"};
    std::vector<Träffrad> rader;
    int nr = 0;
    for (const char* t : titlar)
        rader.push_back({QStringLiteral("%1").arg(++nr, 4, 10, QLatin1Char('0')), QString::fromUtf8(t), "", 0, 1, 2});
    f().träffar->sätt(std::move(rader), {"Standard"});
    f().ListView1_ColumnClick(1);
    QStringList ordning;
    for (int r = 0; r < f().träffar->antal(); ++r)
        ordning << f().träffar->text(r, 1);
    // Swedish order, letter case ignored (equal texts keep their order), and
    // digits as characters.
    EXPECT_EQ(ordning, QStringList({"10", "2", "apa", "Apa", "bert", "Zorro", "Åsa", "Ängel", "ärlig", "ödet", "Ödla"}));
}

namespace {
void tryck(QWidget* w, int tangent)
{
    QKeyEvent ned(QEvent::KeyPress, tangent, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ned);
}
} // namespace

TEST_F(Sokfonster, EnterIDatumrutanSöker)
{
    välj_fält(14);
    f().txtfrån->setText(QStringLiteral("1990"));
    f().txtfrån_LostFocus();
    tryck(f().txttill, Qt::Key_Return);
    EXPECT_EQ(f().windowTitle(), "Sökning: Sedda datum 1990 till 2000-01-01");
    EXPECT_TRUE(f().lbltid->text().endsWith(" 0 träffar."));

    // A date that is no date is named, and nothing is searched.
    f().txttill->setText(QStringLiteral("2000-13-45"));
    f().txttill_LostFocus();
    svar().visade.clear();
    tryck(f().txtfrån, Qt::Key_Enter);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().sista_text(), "Till-datumet ''2000-13-45'' är inget giltigt datum.\n"
                                   "Skriv datum enligt formatet åååå-mm-dd (t.ex 1999-08-10)");
}

TEST_F(Sokfonster, KopieraTillListaMedEgenBildmapp)
{
    volympost v = testvolym({"Alien", "Brazil"});
    v.film[0].bildsökväg1 = QStringLiteral("alien.jpg");
    mapp = standard;
    skriv_volym(1, v);
    skriv_fil(QStringLiteral("Filmer/Standard/alien.jpg"), "bild");
    // Arkiv already holds a volume 3, and keeps its pictures elsewhere.
    mapp = arkiv;
    skriv_titlar(3, {"Annan"});
    const QString arkivbilder = m_tmp.path() + QStringLiteral("/arkivbilder/");
    QDir().mkpath(arkivbilder);
    bildmapp::skriv_egenskaper(arkiv, arkivbilder);

    sök(QStringLiteral("alien"));
    ASSERT_EQ(f().träffar->antal(), 2);
    f().SSTab1->setCurrentIndex(2);
    f().combo_kopieraresultat->setCurrentIndex(f().combo_kopieraresultat->findText(QStringLiteral("Arkiv")));
    EXPECT_EQ(f().lblbildförklaring->text(), "Bilder som kopieras, hamnar i filmlistans bildmapp: " + arkivbilder);
    f().chkkopierabilder->setChecked(true);
    svar().visade.clear();
    f().Command7_Click();
    EXPECT_TRUE(QFileInfo::exists(arkivbilder + "alien.jpg"));
    EXPECT_FALSE(QFileInfo::exists(arkiv + "alien.jpg"));
    EXPECT_TRUE(QFileInfo::exists(arkiv + "0001.flm"));
    EXPECT_EQ(svar().sista_text(), "Kopieringen till ''Arkiv'' gick fint:\nKopierade volymer: 1\nKopierade bilder: 1\n\n"
                                   "Följande volymer kopierades inte, eftersom ''Arkiv'' redan har en volym med samma "
                                   "nummer:\nStandard/0003.flm");
    EXPECT_EQ(app().filmbildmapp, standard);

    // A list that keeps its pictures with its films says so.
    f().combo_kopieraresultat->setCurrentIndex(f().combo_kopieraresultat->findText(QStringLiteral("Standard")));
    EXPECT_EQ(f().lblbildförklaring->text(), "Bilder som kopieras, hamnar i samma mapp som filmlistans filmer: " + standard);
    // Back on the page the target is to be chosen again, and no folder is named.
    f().SSTab1->setCurrentIndex(0);
    f().SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f().lblbildförklaring->text(), "");
}

// "Kopiera resultat" stopped with "Avbryt" after the first volume says so,
// with what it copied.
TEST_F(Sokfonster, AvbrutenKopieringSägerVadSomKopierades)
{
    sök(QStringLiteral("alien"));
    ASSERT_EQ(f().träffar->antal(), 2);
    f().SSTab1->setCurrentIndex(2);
    f().combo_kopieraresultat->setCurrentIndex(f().combo_kopieraresultat->findText(QStringLiteral("Arkiv")));
    // Events run before every volume; once the bar shows the first volume
    // done, "Avbryt" is clicked and answered Ja.
    const std::chrono::milliseconds förr = händelseintervall();
    sätt_händelseintervall(std::chrono::milliseconds(0));
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });
    bool klickat = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!klickat && !f().ProgressBar1->isHidden() && f().ProgressBar1->value() == 1) {
            klickat = true;
            svar().svara(ui::Svar::Ja);
            f().cmdavbryt->click();
        }
    });
    t.start(0);
    svar().visade.clear();
    f().Command7_Click();
    t.stop();
    ASSERT_TRUE(klickat);
    EXPECT_TRUE(QFileInfo::exists(arkiv + "0001.flm"));
    EXPECT_FALSE(QFileInfo::exists(arkiv + "0003.flm"));
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text, sökmotor::k_avbryt_fråga);
    EXPECT_EQ(svar().sista_text(),
              "Kopieringen till ''Arkiv'' avbröts innan alla volymer hann kopieras:\nKopierade volymer: 1\n"
              "Kopierade bilder: 0");
    EXPECT_FALSE(f().cmdavbryt->isVisible());
}

// Hits copied into the main window's film list while its list loads (F5):
// the main list shows them once that load has ended, through a second load
// that runs after the first, never inside it.
TEST_F(Sokfonster, KopieringUnderHuvudlistansLaddningVisasEfterDen)
{
    mapp = standard;
    for (int nr = 6; nr <= 12; ++nr)
        skriv_titlar(nr, {"Film"});
    sök(QStringLiteral("alien"), QStringLiteral("Arkiv"));
    ASSERT_EQ(f().träffar->antal(), 1);
    f().SSTab1->setCurrentIndex(2);
    f().combo_kopieraresultat->setCurrentIndex(f().combo_kopieraresultat->findText(QStringLiteral("Standard")));
    f().chkkopierabilder->setChecked(false);
    const std::chrono::milliseconds förr = händelseintervall();
    sätt_händelseintervall(std::chrono::milliseconds(0));
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });
    QList<bool> upptagen;
    QObject::connect(&d(), &Filmlistdata::upptagen_andrad, &f(), [&](bool b) { upptagen << b; });
    bool under_laddningen = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (under_laddningen || !d().laddar)
            return;
        under_laddningen = true;
        f().Command7->click();
    });
    t.start(0);
    svar().visade.clear();
    filmlistvy().mnuupdate_Click();
    t.stop();
    ASSERT_TRUE(under_laddningen);
    EXPECT_TRUE(QFileInfo::exists(standard + "0004.flm"));
    EXPECT_EQ(svar().texter_visade(),
              QStringList{"Kopieringen till ''Standard'' gick fint:\nKopierade volymer: 1\nKopierade bilder: 0"});
    QStringList volymer;
    for (int r = 0; r < huvudrader(); ++r)
        volymer << filmlistvy().modell->rad(r).kolumntext(0);
    volymer.removeDuplicates();
    EXPECT_TRUE(volymer.contains("0004")) << volymer.join(u' ').toStdString();
    EXPECT_EQ(volymer.size(), 11);
    EXPECT_EQ(upptagen, QList<bool>({true, false, true, false}));
    EXPECT_FALSE(d().laddar);
}

// The picture folders of the hits' lists are looked up only when pictures
// are copied, and the missing ones are named once for the whole run.
TEST_F(Sokfonster, SaknadeBildmapparNämnsEnGångPerKopiering)
{
    bildmapp::skriv_egenskaper(standard, m_tmp.path() + QStringLiteral("/borta/"));
    bildmapp::skriv_egenskaper(arkiv, m_tmp.path() + QStringLiteral("/ocksåborta/"));
    const QString mål = filmlista(QStringLiteral("Mål"));
    filmlista(QStringLiteral("Standard"));
    filmlistor::mängd().ladda_filmlistor();
    f().Form_Activate();
    f().chkallafilmlistor->setChecked(true);
    sök(QStringLiteral("alien"));
    ASSERT_EQ(f().träffar->antal(), 3);
    f().SSTab1->setCurrentIndex(2);
    f().combo_kopieraresultat->setCurrentIndex(f().combo_kopieraresultat->findText(QStringLiteral("Mål")));

    // Without pictures no folder is looked up: the closing message alone.
    f().chkkopierabilder->setChecked(false);
    svar().visade.clear();
    f().Command7_Click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().startsWith("Kopieringen till ''Mål'' gick fint:\nKopierade volymer: 3"));

    // With pictures: one message for both lists, then the closing message.
    for (const char* nr : {"0001.flm", "0003.flm", "0004.flm"})
        QFile::remove(mål + QString::fromUtf8(nr));
    f().chkkopierabilder->setChecked(true);
    svar().visade.clear();
    f().Command7_Click();
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text, "Angiven sökväg för bilder existerar inte för dessa filmlistor:\nArkiv: "
                                         + m_tmp.path() + "/ocksåborta/\nStandard: " + m_tmp.path()
                                         + "/borta/\n\nFilmlistornas egna mappar används istället.");
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
    EXPECT_TRUE(svar().sista_text().startsWith("Kopieringen till ''Mål'' gick fint:\nKopierade volymer: 3"));
}

// A saved search whose file cannot be removed says why in the program's words.
TEST_F(Sokfonster, SparadSökningSomInteKanRaderasSägerVarförPåSvenska)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    skriv_fil(QStringLiteral("Search/Kvar.search"), crlf({"\"5.00\"", "\"100\""}));
    f().ladda_sökfiler();
    const int rad = f().listsöksetup->row(f().listsöksetup->findItems(QStringLiteral("Kvar"), Qt::MatchExactly).value(0));
    ASSERT_GE(rad, 0);
    f().listsöksetup->setCurrentRow(rad);
    const QString mapp = QFileInfo(sökfil::sökväg(QStringLiteral("Kvar"))).path();
    ASSERT_TRUE(QFile::setPermissions(mapp, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    svar().svara(ui::Svar::Ja);
    f().cmdsöksetup_radera_Click();
    QFile::setPermissions(mapp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(svar().sista_text(), "[75] - Åtkomst nekad\n\nEtt fel uppstod då inställningen togs bort.\n\nPlats: "
                                   "Sök, radera inställning");
    EXPECT_TRUE(QFileInfo::exists(sökfil::sökväg(QStringLiteral("Kvar"))));
}

// The window's one-line fields take a line break as a space, as every window
// placed on the screen has them do; the saved search's name keeps it, for the
// name rules to refuse.
TEST_F(Sokfonster, EnradsfältTarRadbrytningSomBlanksteg)
{
    f().txtsöktext->clear();
    f().txtsöktext->insert(QStringLiteral("Rad1\nRad2"));
    EXPECT_EQ(f().txtsöktext->text(), "Rad1 Rad2");
    f().txtsöksetup_filnamn->clear();
    f().txtsöksetup_filnamn->insert(QStringLiteral("Rad1\nRad2"));
    EXPECT_EQ(f().txtsöksetup_filnamn->text(), "Rad1\nRad2");
}

TEST_F(Sokfonster, NamnSomBörjarMedPunktVägras)
{
    välj_fält(0);
    f().txtsöktext->setText(QStringLiteral("alien"));
    f().txtsöktext_Change();
    const QString varning = QStringLiteral("Namnet kan inte användas för en sparad sökning! Det blir ett filnamn och får "
                                           "därför inte innehålla / eller \\, inte börja med en punkt och inte "
                                           "innehålla styrtecken.");
    // Typed into the name field and saved with the window's button: a hidden
    // file would never show in the list, to be loaded or deleted.
    for (const QString& namn : {QStringLiteral(".hemlig"), QStringLiteral(".."), QStringLiteral("Rad1\nRad2")}) {
        f().txtsöksetup_filnamn->clear();
        f().txtsöksetup_filnamn->insert(namn);
        f().cmdsöksetup_spara->click();
        EXPECT_EQ(svar().sista_text(), varning) << namn.toStdString();
        EXPECT_TRUE(QDir(sökfil::mapp()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << namn.toStdString();
        EXPECT_EQ(f().listsöksetup->count(), 0) << namn.toStdString();
    }
    // A dot further in is an ordinary name, listed and loaded again.
    f().txtsöksetup_filnamn->setText(QStringLiteral("Del 1..3"));
    f().cmdsöksetup_spara->click();
    EXPECT_EQ(svar().sista_text(), "Inställningarna sparade: Del 1..3");
    EXPECT_EQ(sökfil::namn(), QStringList{"Del 1..3"});
}
