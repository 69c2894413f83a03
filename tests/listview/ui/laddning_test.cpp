#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/volympost.h"
#include "core/filmlistdata.h"
#include "core/volymvandring.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "filmlistmiljo.h"
#include "core/installningar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <chrono>

using namespace listview;

class Laddning : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
        listview::koppla();
    }

    // Writes a volume with the given titles; `återlämning` is the return date.
    void volym(const QString& namn, const QStringList& titlar, const QString& återlämning = {})
    {
        volympost v = testvolym(titlar);
        v.utlånad_återlämning = återlämning;
        skriv_volym(namn, v);
    }

    QStringList kolumn(int k) const
    {
        QStringList ut;
        const auto& m = *filmlistvy().modell;
        for (int r = 0; r < m.radantal(); ++r)
            ut << m.rad(r).kolumntext(k);
        return ut;
    }

    Filmlistdata& data() { return app().del<Filmlistdata>(); }
};

TEST_F(Laddning, TomFilmlista)
{
    Module1::ladda_filmlista();
    auto& vy = filmlistvy();
    EXPECT_EQ(vy.modell->radantal(), 0);
    EXPECT_EQ(data().lblfilmlistainfo, "0 volymer med totalt 0 filmer.");
    EXPECT_TRUE(svar().visade.isEmpty());
    EXPECT_TRUE(vy.ProgressBar->isHidden());
    EXPECT_TRUE(vy.cmdavbryt->isHidden());
    // The sort drop-down holds the headers, nothing chosen.
    EXPECT_EQ(vy.combosortering->count(), 28);
    EXPECT_EQ(vy.combosortering->currentIndex(), -1);
    data().chkurval = 1;
    Module1::ladda_filmlista();
    EXPECT_EQ(data().lblfilmlistainfo, "Sökning: 0 volymer med 0 filmer.");
}

TEST_F(Laddning, RaderAntalOchPåminnelse)
{
    const QDate idag = QDate::currentDate();
    auto dag = [&](int d) { return idag.addDays(d).toString("yyyy-MM-dd"); };
    volym("0001.flm", {"Alien", "Aliens"}, dag(-1));
    volym("0002.flm", {"Brazil"}, dag(0));
    volym("0003.flm", {"Casablanca"}, dag(1));
    volym("0004.flm", {"Dune"});
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(3), QStringList({"Alien", "Aliens", "Brazil", "Casablanca", "Dune"}));
    EXPECT_EQ(data().lblfilmlistainfo, "4 volymer med totalt 5 filmer.");
    EXPECT_EQ(data().lblantalkassett, 4);
    EXPECT_EQ(data().lblantalfilm, 5);
    EXPECT_EQ(data().påminnelse_tag, "2");
    EXPECT_EQ(data().påminnelse_text, "Påminnelse!");
    EXPECT_EQ(data().påminnelse_tooltip, "2 försenade filmer (klicka för att visa lista)");
    EXPECT_TRUE(data().påminnelse_synlig);
    EXPECT_EQ(filmlistvy().vald_rad(), 0);
    EXPECT_FALSE(filmlistvy().filmlista2->isHidden());

    // The next load starts the reminder afresh.
    QFile::remove(mapp + "0001.flm");
    QFile::remove(mapp + "0002.flm");
    int v = 0, f = 0;
    Module1::uppdatera_filmlista(v, f);
    EXPECT_TRUE(data().påminnelse_tag.isEmpty());
    EXPECT_FALSE(data().påminnelse_synlig);

    // Simple mode: one row per volume.
    filmlistvy().välj_listläge(1);
    EXPECT_EQ(filmlistvy().modell->columnCount(), 7);
    EXPECT_EQ(filmlistvy().combosortering->count(), 7);
    EXPECT_EQ(kolumn(3), QStringList({"Casablanca", "Dune"}));
}

TEST_F(Laddning, TresiffrigtNamnByts)
{
    volym("123.flm", {"Ett"});
    volym("abc.flm", {"Bokstäver"});
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(0), QStringList({"0123", "abc"}));
    EXPECT_TRUE(QFile::exists(mapp + "0123.flm"));
    EXPECT_FALSE(QFile::exists(mapp + "123.flm"));
    EXPECT_TRUE(QFile::exists(mapp + "abc.flm"));  // only three digits are renamed
    EXPECT_TRUE(svar().visade.isEmpty());

    // With the target there the rename fails, the load goes on, one message at the end.
    volym("456.flm", {"Fyra"});
    volym("0456.flm", {"Fyra igen"});
    volym("0999.flm", {"Sist"});
    int v = 0, f = 0;
    Module1::uppdatera_filmlista(v, f);
    EXPECT_TRUE(kolumn(3).contains("Sist"));
    EXPECT_TRUE(QFile::exists(mapp + "456.flm"));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].titel, "Kinovalvet - Felmeddelande");
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
    EXPECT_EQ(svar().visade[0].text, "Ett fel uppstod under inladdning av filmfiler.\n\n456.flm: [58] - Filen finns redan");
}

TEST_F(Laddning, ÄldreFormatOchOkäntMärke)
{
    volym("0001.flm", {"Före"});
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet500\"\r\n\"x\"\r\n");
    skriv_fil("Filmer/Standard/0003.flm", "\"Annat\"\r\n");
    volym("0004.flm", {"Efter"});
    // A truncated file: its record must not give a row under its number.
    skriv_fil("Filmer/Standard/0005.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n");

    // Without the conversion the older file is left out and named at the end,
    // with the file that could not be read.
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(0), QStringList({"0001", "0004"}));
    EXPECT_EQ(data().lblfilmlistainfo, "5 volymer med totalt 2 filmer.");
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, "Ett fel uppstod under inladdning av filmfiler.\n\n"
                                     "0005.flm: [62] - Indata efter filslut\n"
                                     "Volymfilen ''0002.flm'' har ett äldre filformat och måste uppdateras.");

    // With it the load hands over to the conversion at the older file. Closed
    // without a run, the load goes on past it (and every later older file) and
    // ends as any load does, with nothing more to report.
    QFile::remove(mapp + "0005.flm");
    skriv_fil("Filmer/Standard/0006.flm", "\"Kinovalvet41\"\r\n");
    volym("0007.flm", {"Sist"});
    int anrop = 0;
    app().kommandon().registrera(kommando::visa_filuppdatering, [&] {
        ++anrop;
        EXPECT_TRUE(filmlistvy().ProgressBar->isHidden());
        EXPECT_TRUE(filmlistvy().cmdavbryt->isHidden());
        EXPECT_EQ(kolumn(0), QStringList({"0001"}));
        return false;
    });
    data().laddning_uppskjuten = 1;
    Module1::ladda_om_från_mappen();
    EXPECT_EQ(anrop, 1);
    EXPECT_EQ(kolumn(0), QStringList({"0001", "0004", "0007"}));
    EXPECT_EQ(data().lblfilmlistainfo, "6 volymer med totalt 3 filmer.");
    EXPECT_EQ(filmlistvy().vald_rad(), 0);
    EXPECT_EQ(data().laddning_uppskjuten, 0);
    EXPECT_TRUE(filmlistvy().ProgressBar->isHidden());
    EXPECT_TRUE(filmlistvy().cmdavbryt->isHidden());
    EXPECT_FALSE(data().laddar);
    EXPECT_EQ(svar().visade.size(), 1);  // no new message
}

TEST_F(Laddning, RapportenNämnerVarjeFelaktigFil)
{
    volym("0001.flm", {"Hel"});
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n");     // cut short
    skriv_fil("Filmer/Standard/0003.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\nx\r\n");  // no number
    volympost v = testvolym({"Många"});
    v.filmantal = 21;
    skriv_volym(4, v);  // more films than a volume holds
    volym("0005.flm", {"Sist"});
    // What the previous volume left in the walk's record never makes a row of a
    // file that failed.
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(3), QStringList({"Hel", "Sist"}));
    EXPECT_EQ(data().lblfilmlistainfo, "5 volymer med totalt 2 filmer.");
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, "Ett fel uppstod under inladdning av filmfiler.\n\n"
                                     "0002.flm: [62] - Indata efter filslut\n"
                                     "0003.flm: [13] - Typerna stämmer inte överens\n"
                                     "0004.flm: [9] - Index utanför intervallet");
    // The fill reads into the walk's own record: the shared one holds the
    // editor's volume, or the selected one the information box read.
    app().aktuell_volympost.arkivnr = "redigeras";
    const volympost delad = app().aktuell_volympost;
    Module1::fyll_filmlista();
    EXPECT_EQ(app().aktuell_volympost, delad);
    EXPECT_EQ(svar().visade.size(), 2);

    // A selection entry whose file is missing is named too.
    data().fillista_urval = {"0009" + QString(20, u'9'), "0005" + QString(20, u'9')};
    data().chkurval = 1;
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(3), QStringList({"Sist"}));
    EXPECT_EQ(svar().sista_text(),
              "Ett fel uppstod under inladdning av filmfiler.\n\n0009.flm: [53] - Filen hittades inte");
}

TEST_F(Laddning, LångtVärdeVisasKapat)
{
    volympost v = testvolym({"x"});
    v.film[0].filmtitel = QString(4 * 1024 * 1024, u'å');
    v.film[0].övrigt = QString(4 * 1024 * 1024, u'ö');  // not a column
    skriv_volym(1, v);
    volym("0002.flm", {"Kort"});
    auto& vy = filmlistvy();
    vy.resize(800, 400);
    vy.show();
    Module1::ladda_filmlista();
    ASSERT_EQ(vy.modell->radantal(), 2);
    const QString cell = vy.modell->data(vy.modell->index(0, 3)).toString();
    EXPECT_EQ(cell, QString(k_max_celltecken, u'å'));
    EXPECT_EQ(kolumn(3)[1], "Kort");
    // The row keeps a few thousand characters, not the megabytes of the file.
    EXPECT_LT(vy.modell->rad(0).söktext().size(), 2 * k_max_celltecken);
    // Sizing and drawing the column lay out only what the cell holds.
    vy.filmlista2->resizeColumnToContents(3);
    EXPECT_FALSE(vy.grab().isNull());
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Laddning, KonverteringenLaddarOmListan)
{
    volym("0001.flm", {"Före"});
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet41\"\r\n");
    volym("0003.flm", {"Efter"});
    QList<bool> upptagen;
    QObject::connect(&data(), &Filmlistdata::upptagen_andrad, [&](bool b) { upptagen << b; });
    // The conversion turns the older file into the current format and reloads the
    // list from inside the load that opened it.
    app().kommandon().registrera(kommando::visa_filuppdatering, [&] {
        volym("0002.flm", {"Konverterad"});
        data().laddning_uppskjuten = 0;
        Module1::ladda_filmlista();
        return true;
    });
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(3), QStringList({"Före", "Konverterad", "Efter"}));
    EXPECT_EQ(data().lblfilmlistainfo, "3 volymer med totalt 3 filmer.");
    EXPECT_FALSE(data().laddar);
    ASSERT_FALSE(upptagen.isEmpty());
    EXPECT_FALSE(upptagen.last());
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Laddning, Urval)
{
    volym("0001.flm", {"A1", "A2"});
    volym("0002.flm", {"B1", "B2", "B3"});
    data().fillista_urval = {"0001" + QString(20, u'9'), "000201100000000000000000", "0003xyz"};
    data().chkurval = 1;
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(3), QStringList({"A1", "A2", "B2", "B3"}));
    EXPECT_EQ(data().lblfilmlistainfo, "Sökning: 3 volymer med 4 filmer.");
    ASSERT_EQ(svar().visade.size(), 1);  // the entry that names no volume
    EXPECT_EQ(svar().visade[0].text, "Ett fel uppstod under inladdning av filmfiler.\n\n"
                                     "Felaktig urvalsrad ''0003xyz'': [13] - Typerna stämmer inte överens");

    // Simple mode joins only the flagged titles.
    inställningar().sätt_listläge(1);
    filmlistvy().skapa_kolumnrubriker();
    data().fillista_urval.removeLast();
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(3), QStringList({"[1] A1... [2] A2", "... [2] B2... [3] B3"}));

    // F5 turns the selection off and shows the whole list.
    filmlistvy().mnuupdate_Click();
    EXPECT_EQ(data().chkurval, 0);
    EXPECT_EQ(data().lblfilmlistainfo, "2 volymer med totalt 5 filmer.");
}

TEST_F(Laddning, AvbrytOchLås)
{
    for (int i = 1; i <= 6; ++i)
        volym(QStringLiteral("%1.flm").arg(i, 4, 10, QLatin1Char('0')), {"Film"});
    QList<bool> upptagen;
    QObject::connect(&data(), &Filmlistdata::upptagen_andrad, [&](bool b) { upptagen << b; });

    // "avbryt" after two volumes: No lets it go on, Yes stops it.
    svar().svara(ui::Svar::Nej);
    svar().svara(ui::Svar::Ja);
    // Events are let through before each volume here, so that tick n comes
    // before volume n, after n - 1 volumes were read. (A load lets them through
    // every few milliseconds; how soon it hears a cancel then is the walk's own
    // test.)
    const std::chrono::milliseconds förr = händelseintervall();
    sätt_händelseintervall(std::chrono::milliseconds(0));
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });
    int klick = 0, tick = 0;
    // The list exists and its own pending events have run before the count starts.
    filmlistvy();
    QCoreApplication::processEvents();
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto& vy = filmlistvy();
        ++tick;
        if (tick == 2 && klick == 0) { ++klick; vy.cmdavbryt->click(); }
        if (tick == 3 && klick == 1) {
            ++klick;
            // A second load cannot start inside the running one; asked for
            // before the cancel, it is dropped with the load.
            Module1::ladda_filmlista();
            vy.cmdavbryt->click();
        }
    });
    t.start(0);
    Module1::ladda_filmlista();
    t.stop();
    EXPECT_EQ(klick, 2);
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text, "Vill du avbryta inladdningen av filmer?");
    EXPECT_EQ(svar().visade[0].titel, "Avbryta?");
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Fråga);
    EXPECT_EQ(filmlistvy().modell->radantal(), 2);
    EXPECT_EQ(data().lblfilmlistainfo, "6 volymer med totalt 2 filmer.");
    EXPECT_FALSE(app().avbryt_begärt);
    EXPECT_EQ(upptagen, QList<bool>({true, false}));
    EXPECT_TRUE(filmlistvy().txtsök->isEnabled());

    // A step inside the load that fails is reported at the end and the window
    // is given back.
    skriv_fil("Filmer/Standard/0007.flm", "\"Kinovalvet41\"\r\n");
    app().kommandon().registrera(kommando::visa_filuppdatering, []() -> bool { throw Fel(Fel::FilenSaknas); });
    upptagen.clear();
    int v = 0, f = 0;
    EXPECT_NO_THROW(Module1::uppdatera_filmlista(v, f));
    EXPECT_EQ(svar().visade.size(), 3);
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Filen hittades inte")));
    EXPECT_EQ(filmlistvy().modell->radantal(), 6);
    EXPECT_EQ(upptagen, QList<bool>({true, false}));
    EXPECT_FALSE(data().laddar);
    EXPECT_TRUE(filmlistvy().txtsök->isEnabled());
}

// A reload asked for while a load runs (a window that changed the folder
// meanwhile) runs once the load has ended, once however often it was asked:
// the list then shows what the folder holds.
TEST_F(Laddning, OmladdningUnderEnLaddningKörsEfterDen)
{
    for (int i = 1; i <= 6; ++i)
        volym(QStringLiteral("%1.flm").arg(i, 4, 10, QLatin1Char('0')), {"Film"});
    filmlistvy();
    QCoreApplication::processEvents();
    QList<bool> upptagen;
    QObject::connect(&data(), &Filmlistdata::upptagen_andrad, [&](bool b) { upptagen << b; });
    // Volume 7 comes while the load runs, after it has listed the folder: at
    // the first events it lets run. The window that put it there reloads the
    // list twice, and F5's reload is asked for too.
    bool under_laddningen = false;
    QObject::connect(&data(), &Filmlistdata::upptagen_andrad, &data(), [&](bool på) {
        if (!på || upptagen.size() != 1)  // the first load's start only
            return;
        QTimer::singleShot(0, &data(), [&] {
            under_laddningen = data().laddar;
            volym("0007.flm", {"Ny"});
            Module1::ladda_om_från_mappen();
            Module1::ladda_om_från_mappen();
            int v = 0, f = 0;
            Module1::uppdatera_filmlista(v, f);
        });
    });
    Module1::ladda_filmlista();
    EXPECT_TRUE(under_laddningen);
    EXPECT_EQ(kolumn(0), QStringList({"0001", "0002", "0003", "0004", "0005", "0006", "0007"}));
    EXPECT_EQ(data().lblfilmlistainfo, "7 volymer med totalt 7 filmer.");
    // The two loads, one after the other, never one inside the other.
    EXPECT_EQ(upptagen, QList<bool>({true, false, true, false}));
    EXPECT_FALSE(data().laddar);
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Laddning, UppdateraVäljerSammaFilm)
{
    volym("0012.flm", {"Alfa", "Beta", "Gamma"});
    volym("0013.flm", {"Delta"});
    Module1::ladda_filmlista();
    filmlistvy().filmlista2_ColumnClick(3);  // by title
    filmlistvy().filmlista2_ColumnClick(3);  // descending
    const int r = int(kolumn(3).indexOf("Gamma"));
    filmlistvy().välj_rad(r);
    volym("0001.flm", {"Zeta"});
    int v = 0, f = 0;
    Module1::uppdatera_filmlista(v, f);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(f, 3);
    EXPECT_EQ(kolumn(3), QStringList({"Zeta", "Gamma", "Delta", "Beta", "Alfa"}));
    EXPECT_EQ(filmlistvy().vald_rad(), 1);

    // A volume deleted outside: the first row is selected.
    QFile::remove(mapp + "0012.flm");
    v = f = 0;
    Module1::uppdatera_filmlista(v, f);
    EXPECT_EQ(filmlistvy().vald_rad(), 0);
}

TEST_F(Laddning, VäxlingTömmerOchLaddarUtomNärStartenVäntar)
{
    volym("0001.flm", {"Standardfilm"});
    QDir().mkpath(sökväg("Filmer/Arkiv"));
    Module1::ladda_filmlista();
    ASSERT_EQ(kolumn(3), QStringList({"Standardfilm"}));
    Filmlistor& m = filmlistor::mängd();

    // While the start-up defers the load, a switch only empties the list.
    data().laddning_uppskjuten = 1;
    m.välj(m.index_för(QStringLiteral("Arkiv")));
    m.växla_filmlista();
    EXPECT_EQ(filmlistvy().modell->radantal(), 0);
    EXPECT_EQ(data().senast_laddad_mapp, mapp);

    // Otherwise the new list is loaded at once.
    data().laddning_uppskjuten = 0;
    m.välj(m.index_för(QStringLiteral("Standard")));
    m.växla_filmlista();
    EXPECT_EQ(kolumn(3), QStringList({"Standardfilm"}));
    EXPECT_EQ(data().lblfilmlistainfo, "1 volymer med totalt 1 filmer.");
}

TEST_F(Laddning, ATemporaryVolumeNameWithNoPlanIsNamedAndLeftAsItIs)
{
    volym("0001.flm", {"Alien"});
    volym("0003.tmp", {"Brazil"});
    volym("0007.tmp", {"Casablanca"});
    skriv_fil("Filmer/Standard/plan-trasig.kvplan", "inget av det\r\n");
    const QByteArray tre = läs_fil("Filmer/Standard/0003.tmp");
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(3), QStringList({"Alien"}));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
    EXPECT_EQ(svar().sista_text(),
              "Följande planer för avbrutna åtgärder kunde inte läsas:\n" + mapp
                  + "plan-trasig.kvplan: [13] - filen är ingen plan\n\n"
                    "Följande volymfiler har ett tillfälligt namn och visas därför inte i filmlistan:\n"
                    "0003.tmp\n0007.tmp\n"
                    "De ligger kvar i filmlistans mapp. Ge dem ett namn som slutar på .flm för att visa dem igen.");
    EXPECT_EQ(läs_fil("Filmer/Standard/0003.tmp"), tre);
}

// What a write killed before its rename left in the list's folder and in its
// OLD folder goes at the load; a leftover holding a whole volume is never
// shown for one.
TEST_F(Laddning, WhatKilledWritesLeftIsRemovedAndNeverShown)
{
    volym("0001.flm", {"Alien"});
    volym("0003.flm", {"Casablanca"});
    QFile f(mapp + "0003.flm");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tre = f.readAll();
    f.close();
    QDir().mkpath(mapp + "OLD");
    const QStringList kvarlämnade = {".0003.flm.kvtmp-abcdef", ".plan-20260101120000000-abcd-flytt.kvplan.kvtmp-abcdef"};
    for (const QString& m : {mapp, mapp + "OLD/"}) {
        volym("0009.flm", {"Ny"});
        for (const QString& n : kvarlämnade)
            ASSERT_TRUE(QFile::copy(mapp + "0009.flm", m + n));
        QFile::remove(mapp + "0009.flm");
        // Named otherwise: no writer's.
        QFile annan(m + "anteckning.kvtmp-abcdef");
        ASSERT_TRUE(annan.open(QIODevice::WriteOnly));
    }
    Module1::ladda_filmlista();
    for (const QString& m : {mapp, mapp + "OLD/"})
        EXPECT_EQ(QDir(m).entryList(QDir::Files | QDir::Hidden).filter("kvtmp"), QStringList{"anteckning.kvtmp-abcdef"})
            << m.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), tre);
    EXPECT_EQ(kolumn(0), QStringList({"0001", "0003"}));
    EXPECT_EQ(kolumn(3), QStringList({"Alien", "Casablanca"}));
}

// A film list of 300 damaged files: the load's message names the first and
// counts the rest, and holds them all in its details.
TEST_F(Laddning, MångaSkadadeFilerNämnsDeFörstaAv)
{
    volym("0001.flm", {"Hel"});
    for (int nr = 2; nr <= 301; ++nr)
        skriv_fil(QStringLiteral("Filmer/Standard/%1.flm").arg(nr, 4, 10, QChar(u'0')), "\"Kinovalvet600\"\r\n\"A\"\r\n");
    Module1::ladda_filmlista();
    EXPECT_EQ(kolumn(0), QStringList({"0001"}));
    EXPECT_EQ(data().lblfilmlistainfo, "301 volymer med totalt 1 filmer.");
    ASSERT_EQ(svar().visade.size(), 1);
    const ui::Meddelande& m = svar().visade[0];
    const QStringList rader = m.text.split(u'\n');
    ASSERT_EQ(rader.size(), 2 + 15 + 1);
    EXPECT_EQ(rader[0], "Ett fel uppstod under inladdning av filmfiler.");
    EXPECT_EQ(rader[2], "0002.flm: [62] - Indata efter filslut");
    EXPECT_EQ(rader[16], "0016.flm: [62] - Indata efter filslut");
    EXPECT_EQ(rader[17], "… och 285 till (300 i allt).");
    const QStringList detaljer = m.detaljer.split(u'\n');
    ASSERT_EQ(detaljer.size(), 301);
    EXPECT_EQ(detaljer[0], "Ett fel uppstod under inladdning av filmfiler.");
    EXPECT_EQ(detaljer[300], "0301.flm: [62] - Indata efter filslut");
}
