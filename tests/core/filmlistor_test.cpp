#include "core/filmlistor.h"
#include "core/filmlistdata.h"
#include "core/skrivbord.h"
#include "core/volympost.h"
#include "filmlistmiljo.h"
#include "core/kommandon.h"
#include "lastskrivbord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using ui::Ikon;
using ui::Svar;

// Records what plain logic asks of the desktop.
class LoggandeSkrivbord : public Skrivbord {
public:
    explicit LoggandeSkrivbord(QStringList& logg, QString programmapp) : m_logg(logg), m_programmapp(std::move(programmapp)) {}
    void öppna_fil(const QString& a) override { m_logg << QStringLiteral("öppna ") + a.mid(m_programmapp.size()); }

private:
    QStringList& m_logg;
    QString m_programmapp;
};

class Filmlistor_ : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        for (const char* n : {"Standard", "Barn", "annat", "Zebra"})
            QDir().mkpath(sökväg(QStringLiteral("Filmer/") + QString::fromUtf8(n)));
        app().aktuell_filmlistmapp = sökväg("Filmer/Standard/");
        app().sätt_skrivbord(std::make_unique<LoggandeSkrivbord>(logg, m_programmapp));
        // The signals a switch gives, with the shared state as the listeners see it.
        Filmlistdata& d = app().del<Filmlistdata>();
        QObject::connect(&d, &Filmlistdata::filmlistmeny_andrad, [this](const QStringList& n, int i) {
            meny = n;
            menyval = i;
        });
        QObject::connect(&d, &Filmlistdata::filmlista_vaxlad, [this, &d](const QString& n) {
            logg << QStringLiteral("växlad %1: %2 urval %3 %4")
                        .arg(n, d.fillista.mapp.mid(m_programmapp.size()))
                        .arg(d.fillista_urval.size())
                        .arg(d.chkurval);
        });
        QObject::connect(&d, &Filmlistdata::filmlista_vald, [this](const QString& n) { logg << QStringLiteral("rubrik ") + n; });
    }
    Filmlistor& m() { return filmlistor::mängd(); }
    void välj(const char* namn) { m().välj(m().index_för(QString::fromUtf8(namn))); }
    QString aktuell() const { return app().aktuell_filmlistmapp.mid(m_programmapp.size()); }
    bool finns(const char* rel) const { return QFileInfo::exists(sökväg(QString::fromUtf8(rel))); }

    QStringList meny;
    int menyval = -2;
    QStringList logg;
};

TEST_F(Filmlistor_, MängdenSorterasUtanHänsynTillVersaler)
{
    skriv_fil("Filmer/lös fil.txt", "x");  // files in Filmer are no film lists
    EXPECT_EQ(m().namn, (QStringList{"annat", "Barn", "Standard", "Zebra"}));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Standard"));  // the current list

    // A new name is sorted in at once; the selected entry stays selected.
    m().lägg_till(QStringLiteral("Ärende"));
    m().lägg_till(QStringLiteral("Åka"));
    m().lägg_till(QStringLiteral("mellan"));
    EXPECT_EQ(m().namn, (QStringList{"annat", "Barn", "mellan", "Standard", "Zebra", "Åka", "Ärende"}));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Standard"));

    m().ladda_filmlistor();
    EXPECT_EQ(m().valt, -1);
    EXPECT_EQ(m().namn.size(), 4);
}

TEST_F(Filmlistor_, VäxlingTillEnAnnanLista)
{
    // The listeners of the switch find the volume files pointed at the new list
    // and the selection empty and off.
    Filmlistdata& d = app().del<Filmlistdata>();
    d.fillista_urval = {"0001" + QString(20, u'9')};
    d.chkurval = 1;
    välj("Barn");
    m().växla_filmlista();
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Barn/"));
    EXPECT_EQ(logg, (QStringList{"växlad Barn: Filmer/Barn/ urval 0 0", "rubrik Barn"}));
    EXPECT_EQ(meny, m().namn);
    EXPECT_EQ(menyval, 1);

    // Confirming the current list only sets the caption: the selection stays with
    // its list, so "Urval" never stays on with an empty selection.
    logg.clear();
    m().växla_filmlista();
    EXPECT_EQ(logg, QStringList{"rubrik Barn"});
}

TEST_F(Filmlistor_, MisslyckadVäxlingBehållerAktuellLista)
{
    välj("Barn");
    QDir(sökväg("Filmer/Barn")).removeRecursively();  // removed outside the program
    try {
        m().växla_filmlista();
        FAIL();
    } catch (const Fel& f) {
        EXPECT_EQ(f.nummer, 76);
    }
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Standard/"));
    EXPECT_TRUE(logg.isEmpty());

    // Through the main window's drop-down: reported, and the set returns to the current list.
    m().ladda_filmlistor();
    QDir().mkpath(sökväg("Filmer/Barn"));
    m().lägg_till(QStringLiteral("Borta"));
    m().välj(m().index_för(QStringLiteral("Standard")));
    EXPECT_FALSE(filmlistor::välj_filmlista(m().index_för(QStringLiteral("Borta"))));
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Standard/"));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Standard"));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().visade[0].text.startsWith(QStringLiteral("[76] - ")));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Felmeddelande"));

    // The drop-down's own index does nothing.
    logg.clear();
    EXPECT_TRUE(filmlistor::välj_filmlista(m().valt));
    EXPECT_TRUE(logg.isEmpty());
}

TEST_F(Filmlistor_, OkOchAvbryt)
{
    m().lblvaldfilmlista = QStringLiteral("Standard");
    välj("Zebra");
    EXPECT_TRUE(filmlistor::avbryt());
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Standard"));
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Standard/"));
    EXPECT_TRUE(logg.isEmpty());

    välj("Zebra");
    EXPECT_TRUE(filmlistor::ok());
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Zebra/"));

    // The remembered list vanished: Avbryt refuses.
    m().lblvaldfilmlista = QStringLiteral("Borta");
    EXPECT_FALSE(filmlistor::avbryt());
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Kan inte hitta filmlistan ''Borta''\nVälj en filmlista och klicka OK"));
    EXPECT_EQ(svar().visade.back().ikon, Ikon::Utrop);

    // No film lists at all: OK and Avbryt both refuse.
    m().namn.clear();
    m().valt = -1;
    EXPECT_FALSE(filmlistor::ok());
    EXPECT_FALSE(filmlistor::avbryt());
    ASSERT_EQ(svar().visade.size(), 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(svar().visade[i].text, QStringLiteral("Filmlista saknas. Du måste skapa en filmlista!"));
        EXPECT_EQ(svar().visade[i].ikon, Ikon::Ingen);
    }
}

TEST_F(Filmlistor_, NyFilmlista)
{
    svar().skriv(QStringLiteral("Dokumentärer"));
    filmlistor::ny();
    EXPECT_TRUE(finns("Filmer/Dokumentärer"));
    EXPECT_EQ(m().namn, (QStringList{"annat", "Barn", "Dokumentärer", "Standard", "Zebra"}));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Standard"));
    EXPECT_EQ(meny, m().namn);
    EXPECT_EQ(menyval, 3);
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Standard/"));
    ASSERT_EQ(svar().frågade.size(), 1);
    EXPECT_EQ(svar().frågade[0].fråga, QStringLiteral("Ange namnet för den nya filmlistan."));
    EXPECT_EQ(svar().frågade[0].titel, QStringLiteral("Namn"));
    EXPECT_TRUE(svar().visade.isEmpty());

    // Two dots inside a name are no way out of Filmer.
    svar().skriv(QStringLiteral("Del 1..3"));
    filmlistor::ny();
    EXPECT_TRUE(finns("Filmer/Del 1..3"));
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Filmlistor_, NyFilmlistaVägras)
{
    skriv_fil("Filmer/fil", "x");
    const QString finns_redan = QStringLiteral("Det finns redan en filmlista med detta namn!");
    const QString ogiltigt = QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte innehålla / "
                                            "eller \\, inte börja med en punkt och inte innehålla styrtecken.");
    const QString tomt =
        QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte bestå av bara blanksteg och punkter.");
    const struct { const char* namn; QString text; } fall[] = {
        {"standard", finns_redan},
        {"ZEBRA", finns_redan},
        {"FIL", finns_redan},
        {"a/b", ogiltigt},
        {"a\\b", ogiltigt},
        {"..", tomt},  // trailing dots are dropped
        {"../../ut", ogiltigt},
        {".dold", ogiltigt},
        {"rad\nbrytning", ogiltigt},
    };
    for (const auto& f : fall) {
        svar().visade.clear();
        svar().skriv(QString::fromUtf8(f.namn));
        filmlistor::ny();
        ASSERT_EQ(svar().visade.size(), 1) << f.namn;
        EXPECT_EQ(svar().visade[0].text, f.text) << f.namn;
        EXPECT_EQ(svar().visade[0].ikon, Ikon::Utrop);
    }
    EXPECT_EQ(filmlistor::k_finns_redan, QStringLiteral("Det finns redan en filmlista med detta namn!"));
    // An empty answer (also Cancel) does nothing.
    svar().skriv(QString());
    svar().skriv(std::nullopt);
    filmlistor::ny();
    filmlistor::ny();
    EXPECT_EQ(QDir(sökväg("Filmer")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(), 4);
    EXPECT_FALSE(QFileInfo::exists(m_tmp.path() + QStringLiteral("/ut")));
    EXPECT_EQ(m().namn.size(), 4);
}

TEST_F(Filmlistor_, BytNamn)
{
    // Nothing selected.
    m().välj(-1);
    filmlistor::byt_namn();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Du måste först markera en filmlista!"));

    // Only the letter case changes: no existence test.
    välj("annat");
    svar().skriv(QStringLiteral("Annat"));
    filmlistor::byt_namn();
    EXPECT_TRUE(finns("Filmer/Annat"));
    EXPECT_FALSE(finns("Filmer/annat"));
    EXPECT_EQ(svar().frågade.back().fråga, QStringLiteral("Ange det nya namnet för denna filmlista."));
    EXPECT_EQ(svar().frågade.back().standard, QStringLiteral("annat"));
    // A rename ends with that list current under its new name.
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Annat/"));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Annat"));
    EXPECT_EQ(m().lblvaldfilmlista, QStringLiteral("Annat"));
    EXPECT_EQ(logg.back(), QStringLiteral("rubrik Annat"));

    // Another list's name in other letters, the same name, or nothing: no change.
    const int visade = svar().visade.size();
    välj("Barn");
    svar().skriv(QStringLiteral("zebra"));
    filmlistor::byt_namn();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Det finns redan en filmlista med detta namn!"));
    for (const char* svaret : {"Barn", ""}) {
        svar().skriv(QString::fromUtf8(svaret));
        filmlistor::byt_namn();
    }
    svar().skriv(QStringLiteral("x/y"));
    filmlistor::byt_namn();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte "
                                                   "innehålla / eller \\, inte börja med en punkt och inte "
                                                   "innehålla styrtecken."));
    EXPECT_EQ(svar().visade.size(), visade + 2);
    EXPECT_TRUE(finns("Filmer/Barn"));
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Annat/"));

    // Renaming the current list keeps it current under the new name.
    välj("Annat");
    svar().skriv(QStringLiteral("Övrigt"));
    filmlistor::byt_namn();
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Övrigt/"));
    EXPECT_EQ(m().namn, (QStringList{"Barn", "Standard", "Zebra", "Övrigt"}));
}

TEST_F(Filmlistor_, RaderaVägras)
{
    m().välj(-1);
    filmlistor::radera();
    EXPECT_EQ(svar().visade.back().text, QStringLiteral("Du måste välja en filmlista att radera"));
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Ingen filmlista vald"));

    for (const char* n : {"Barn", "annat", "Zebra"})
        QDir(sökväg(QStringLiteral("Filmer/") + QString::fromUtf8(n))).removeRecursively();
    m().ladda_filmlistor();
    m().välj(0);
    filmlistor::radera();
    EXPECT_EQ(svar().visade.back().text, QStringLiteral("Du måste alltid ha minst en filmlista kvar!"));
    EXPECT_EQ(svar().visade.back().titel, QStringLiteral("Kan inte radera filmlista"));
    EXPECT_TRUE(finns("Filmer/Standard"));
}

TEST_F(Filmlistor_, RaderaFrågarFörst)
{
    skriv_fil("Filmer/Barn/0001.flm", "x");
    välj("Barn");
    svar().svara(Svar::Nej);
    filmlistor::radera();
    ASSERT_EQ(svar().visade.size(), 1);
    const auto& fråga = svar().visade[0];
    EXPECT_EQ(fråga.text, QStringLiteral("Detta kommer att radera samtliga filmfiler i denna lista, samt radera filmlistan:\n\n"
                                         "Barn\n\nVill du göra detta?"));
    EXPECT_EQ(fråga.titel, QStringLiteral("Radera"));
    EXPECT_EQ(fråga.knappar, ui::Knappar::JaNej);
    EXPECT_EQ(fråga.ikon, Ikon::Fråga);
    EXPECT_TRUE(finns("Filmer/Barn/0001.flm"));

    svar().svara(Svar::Ja);
    filmlistor::radera();
    EXPECT_FALSE(finns("Filmer/Barn"));
    EXPECT_EQ(m().namn, (QStringList{"annat", "Standard", "Zebra"}));
    EXPECT_EQ(m().valt, 0);
    EXPECT_EQ(meny, m().namn);
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Standard/"));  // not current: unchanged
    EXPECT_TRUE(logg.isEmpty());
}

TEST_F(Filmlistor_, RaderaMedUndermappRaderarIngenting)
{
    skriv_fil("Filmer/Barn/0001.flm", "x");
    skriv_fil("Filmer/Barn/info.ini", "\"b\"\r\n");
    QDir().mkpath(sökväg("Filmer/Barn/Old"));
    välj("Barn");
    svar().svara(Svar::Ja);
    filmlistor::radera();
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[1].text,
              QStringLiteral("Radering misslyckades! Kan bero på att mappen du försöker radera innehåller en undermapp.\n"
                             "Starta Utforskaren och titta efter. Du kan radera mappen manuellt.\n\n"
                             "[75] - Fel vid åtkomst till sökväg/fil"));
    EXPECT_EQ(svar().visade[1].titel, QStringLiteral("Felmeddelande"));
    EXPECT_TRUE(finns("Filmer/Barn/0001.flm"));
    EXPECT_TRUE(finns("Filmer/Barn/info.ini"));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Barn"));

    // A hidden file stops the removal the same way.
    QDir(sökväg("Filmer/Barn/Old")).removeRecursively();
    skriv_fil("Filmer/Barn/.dold", "x");
    svar().svara(Svar::Ja);
    filmlistor::radera();
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Radering misslyckades! Kan bero på")));
    EXPECT_TRUE(finns("Filmer/Barn/0001.flm"));
}

// A removal of the current list that stops part-way, ended at the trash
// question or failing, keeps the list with what is left and has the main list
// loaded again from it; a removal refused before any file went reloads nothing.
TEST_F(Filmlistor_, RaderingSomAvbrytsLaddarOmHuvudlistanMedDetSomÄrKvar)
{
    int omladdningar = 0;
    app().kommandon().registrera(kommando::uppdatera_filmlista, [&] { ++omladdningar; });
    app().sätt_skrivbord(std::make_unique<KorglösSkrivbord>());
    for (const char* f : {"Filmer/Standard/0001.flm", "Filmer/Standard/0002.flm", "Filmer/Standard/0003.flm"})
        skriv_fil(QString::fromUtf8(f), "x");
    välj("Standard");
    for (Svar s : {Svar::Ja, Svar::Ja, Svar::Avbryt})
        svar().svara(s);
    filmlistor::radera();
    EXPECT_TRUE(svar().svar.empty());
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Raderingen avbröts. Filmlistan ''Standard'' finns kvar med de filer som inte raderades."));
    EXPECT_FALSE(finns("Filmer/Standard/0001.flm"));
    EXPECT_TRUE(finns("Filmer/Standard/0002.flm"));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Standard"));
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Standard/"));
    EXPECT_EQ(omladdningar, 1);

    // Nej keeps a file and fails the removal after another went: reloaded too.
    for (Svar s : {Svar::Ja, Svar::Ja, Svar::Nej})
        svar().svara(s);
    filmlistor::radera();
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Radering misslyckades!")));
    EXPECT_FALSE(finns("Filmer/Standard/0002.flm"));
    EXPECT_TRUE(finns("Filmer/Standard/0003.flm"));
    EXPECT_EQ(omladdningar, 2);
    QDir().mkpath(sökväg("Filmer/Standard/Old"));
    svar().svara(Svar::Ja);
    filmlistor::radera();
    EXPECT_EQ(omladdningar, 2);
}

TEST_F(Filmlistor_, RaderaAktuellListaVäxlarTillDenFörsta)
{
    skriv_fil("Filmer/Standard/0001.flm", "x");
    m().lblvaldfilmlista = QStringLiteral("Standard");
    välj("Standard");
    svar().svara(Svar::Ja);
    filmlistor::radera();
    EXPECT_FALSE(finns("Filmer/Standard"));
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/annat/"));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("annat"));
    EXPECT_EQ(m().lblvaldfilmlista, QStringLiteral("annat"));
    EXPECT_EQ(menyval, 0);
    EXPECT_TRUE(filmlistor::avbryt());
}

TEST_F(Filmlistor_, Beskrivning)
{
    EXPECT_EQ(filmlistor::läs_beskrivning(QStringLiteral("Barn")), QString());
    välj("Barn");
    svar().skriv(QStringLiteral("Filmer för \"barnen\" – på söndagar"));
    const auto ny = filmlistor::byt_beskrivning(QString());
    ASSERT_TRUE(ny);
    EXPECT_EQ(*ny, QStringLiteral("Filmer för 'barnen' – på söndagar"));
    EXPECT_EQ(svar().frågade[0].fråga, QStringLiteral("Ange en kort beskrivning för denna filmlistan."));
    EXPECT_EQ(svar().frågade[0].titel, QStringLiteral("Beskrivning"));
    EXPECT_EQ(filmlistor::läs_beskrivning(QStringLiteral("Barn")), *ny);

    // Cancel keeps the description; the same text writes nothing.
    const QByteArray före = läs_fil("Filmer/Barn/info.ini");
    svar().skriv(std::nullopt);
    svar().skriv(*ny);
    EXPECT_FALSE(filmlistor::byt_beskrivning(*ny));
    EXPECT_FALSE(filmlistor::byt_beskrivning(*ny));
    EXPECT_EQ(läs_fil("Filmer/Barn/info.ini"), före);

    // An empty answer clears it.
    svar().skriv(QString());
    EXPECT_EQ(filmlistor::byt_beskrivning(*ny), QString());
    EXPECT_EQ(läs_fil("Filmer/Barn/info.ini"), crlf({"\"\""}));
    EXPECT_TRUE(svar().visade.isEmpty());
}

TEST_F(Filmlistor_, BeskrivningSomInteKanSparasRapporteras)
{
    QDir().mkpath(sökväg("Filmer/Barn/info.ini"));  // a folder where the file should be
    välj("Barn");
    svar().skriv(QStringLiteral("ny"));
    EXPECT_FALSE(filmlistor::byt_beskrivning(QString()));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().visade[0].text.endsWith(QStringLiteral("Plats: Filmlista, beskrivning")));
}

TEST_F(Filmlistor_, InfoUppdateraOchLåsUpp)
{
    skriv_fil("Filmer/Barn/0001.flm", "x");
    skriv_fil("Filmer/Barn/0002.FLM", "x");
    skriv_fil("Filmer/Barn/info.ini", "x");
    EXPECT_EQ(filmlistor::info_text(QStringLiteral("Barn")), QStringLiteral("2 filmfiler."));
    EXPECT_EQ(filmlistor::info_text(QStringLiteral("Zebra")), QStringLiteral("0 filmfiler."));

    QFile::setPermissions(sökväg("Filmer/Barn/0001.flm"), QFileDevice::ReadOwner);
    välj("Barn");
    filmlistor::lås_upp();
    EXPECT_TRUE(QFile::permissions(sökväg("Filmer/Barn/0001.flm")) & QFileDevice::WriteOwner);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Filmlista upplåst!"));
    EXPECT_EQ(svar().visade.back().ikon, Ikon::Information);

    // Refresh reads new folders and switches again to the list the main window shows.
    QDir().mkpath(sökväg("Filmer/Ny"));
    filmlistor::uppdatera();
    EXPECT_EQ(m().namn, (QStringList{"annat", "Barn", "Ny", "Standard", "Zebra"}));
    EXPECT_EQ(m().valt_namn(), QStringLiteral("Standard"));
    EXPECT_EQ(logg, QStringList{"rubrik Standard"});
}

TEST_F(Filmlistor_, SnabbtittOchTextfil)
{
    volympost v = testvolym({"Första", "", "Tredje"});
    skriv_volymfil(sökväg("Filmer/Barn/0001.flm"), v);
    // Only one film: the slots beyond it are never shown.
    v.filmantal = 1;
    v.film[0].filmtitel = QStringLiteral("Andra volymen");
    skriv_volymfil(sökväg("Filmer/Barn/0002.flm"), v);
    skriv_volymfil(sökväg("Filmer/Barn/0003.flm"), testvolym({"Gammal"}), "Kinovalvet500");

    välj("Barn");
    const auto titlar = filmlistor::innehåll();
    ASSERT_TRUE(titlar);
    EXPECT_EQ(*titlar, (QStringList{"Första", "Tredje", "Andra volymen"}));
    EXPECT_EQ(filmlistor::sök_titel(*titlar, QStringLiteral("TREDJE")), 1);
    EXPECT_EQ(filmlistor::sök_titel(*titlar, QStringLiteral("VOLYM")), 2);
    EXPECT_EQ(filmlistor::sök_titel(*titlar, QStringLiteral("x")), -1);

    filmlistor::spara_textfil(*titlar);
    EXPECT_EQ(läs_fil("filmlista_innehåll.txt"), crlf({"Barn", "", "F\xF6rsta", "Tredje", "Andra volymen"}));
    EXPECT_EQ(logg.back(), QStringLiteral("öppna filmlista_innehåll.txt"));

    // A list of older volume files only: an empty look, nothing to save.
    välj("Zebra");
    skriv_fil("Filmer/Zebra/0001.flm", "\"Kinovalvet500\"\r\n");
    const auto tomt = filmlistor::innehåll();
    ASSERT_TRUE(tomt);
    EXPECT_TRUE(tomt->isEmpty());
    filmlistor::spara_textfil(*tomt);
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Listan är tom. Inget att spara."));

    // A volume file that cannot be read ends the look with the error box.
    skriv_fil("Filmer/Zebra/0002.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n");
    EXPECT_FALSE(filmlistor::innehåll());
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("[62] - 0002.flm: Indata efter filslut\n\n")));
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Ett fel uppstod\n\nPlats: Filmlista, innehåll")));
}

TEST_F(Filmlistor_, FixaGamlaListor)
{
    QDir().mkpath(sökväg("Filmer/A"));
    QDir().mkpath(sökväg("Filmer/B"));
    skriv_fil("Listor.ini", crlf({"3", "\"AAction\"", "\"\"", "\"BBarnfilmer\""}));
    svar().svara(Svar::Ja);
    filmlistor::fixa_gamla_listor();
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Vill du uppdatera dina gamla listor?"));
    EXPECT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(finns("Filmer/Action"));
    EXPECT_TRUE(finns("Filmer/Barnfilmer"));
    EXPECT_FALSE(finns("Listor.ini"));
    EXPECT_EQ(m().namn, (QStringList{"Action", "annat", "Barn", "Barnfilmer", "Standard", "Zebra"}));
    EXPECT_EQ(meny, m().namn);

    // A second time the index is gone.
    svar().svara(Svar::Ja);
    filmlistor::fixa_gamla_listor();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Ett fel uppstod: Filen hittades inte\nFelkod: 53"));
    EXPECT_EQ(svar().visade.back().ikon, Ikon::Utrop);
}

TEST_F(Filmlistor_, FixaGamlaListorVägrarFarligaNamn)
{
    QDir().mkpath(sökväg("Filmer/A"));
    QDir().mkpath(sökväg("Filmer/C"));
    for (const char* post : {"\"C../../ut\"", "\"Cstandard\"", "\".x\""}) {
        skriv_fil("Listor.ini", crlf({"2", "\"AAction\"", post}));
        svar().svara(Svar::Ja);
        filmlistor::fixa_gamla_listor();
        EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Ett fel uppstod: "))) << post;
        EXPECT_TRUE(finns("Listor.ini"));
        EXPECT_TRUE(finns("Filmer/C"));
    }
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Ett fel uppstod: Felaktigt filnamn eller nummer\nFelkod: 52"));
    EXPECT_TRUE(finns("Filmer/Standard"));
}

// A film list is a real folder in Filmer: a symbolic link to a folder outside is
// never listed, never switched to and never followed by a delete.
TEST_F(Filmlistor_, SymboliskLänkÄrIngenFilmlista)
{
    QTemporaryDir ute;
    const QString utefil = ute.path() + QStringLiteral("/0001.flm");
    QFile f(utefil);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    ASSERT_TRUE(QFile::link(ute.path(), sökväg("Filmer/Länk")));

    EXPECT_EQ(filmlistor::filmlistnamn(), (QStringList{"annat", "Barn", "Standard", "Zebra"}));
    m().ladda_filmlistor();
    EXPECT_EQ(m().index_för(QStringLiteral("Länk")), -1);
    EXPECT_FALSE(filmlistor::är_filmlista(QStringLiteral("Länk")));
    EXPECT_TRUE(filmlistor::är_filmlista(QStringLiteral("Barn")));

    // Named anyway (the set read before the link was made): switching is refused
    // as for a missing list, and deleting touches nothing behind the link.
    m().lägg_till(QStringLiteral("Länk"));
    välj("Länk");
    try {
        m().växla_filmlista();
        FAIL();
    } catch (const Fel& e) {
        EXPECT_EQ(e.nummer, 76);
    }
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Standard/"));

    svar().svara(Svar::Ja);
    filmlistor::radera();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Radering misslyckades!\n\n[76] - Sökvägen hittades inte"));
    EXPECT_TRUE(QFileInfo::exists(utefil));
    EXPECT_TRUE(QFileInfo(sökväg("Filmer/Länk")).isSymLink());

    // A link inside a real list stops its deletion before the first file goes.
    skriv_fil("Filmer/Barn/0001.flm", "x");
    ASSERT_TRUE(QFile::link(ute.path(), sökväg("Filmer/Barn/ut")));
    välj("Barn");
    svar().svara(Svar::Ja);
    filmlistor::radera();
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Radering misslyckades! Kan bero på")));
    EXPECT_TRUE(finns("Filmer/Barn/0001.flm"));
    EXPECT_TRUE(QFileInfo::exists(utefil));
}

// Names as a new list, a new name for a list, and an entry of Listor.ini. Trailing
// blanks and dots are dropped; a name that is then empty, or longer than a folder
// name can be, is refused with its own message.
TEST_F(Filmlistor_, NamnRensasOchProvas)
{
    const QString lång = QString(128, u'ö');  // 256 bytes as UTF-8
    const QString nästan_lång = QString(127, u'ö') + u'x';
    const QString tomt =
        QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte bestå av bara blanksteg och punkter.");
    const QString för_långt = QStringLiteral("Namnet är för långt för en filmlista! Välj ett kortare namn.");
    const QString finns_redan = QStringLiteral("Det finns redan en filmlista med detta namn!");
    const struct { QString svar; QString mapp; QString text; } fall[] = {
        {QStringLiteral("   "), {}, tomt},
        {QStringLiteral(" . ."), {}, tomt},
        {QStringLiteral("..."), {}, tomt},
        {QStringLiteral("Barn "), {}, finns_redan},
        {QStringLiteral("barn."), {}, finns_redan},
        {QStringLiteral(".dold ."), {},
         QStringLiteral("Namnet kan inte användas för en filmlista! Det får inte innehålla / eller \\, inte börja "
                        "med en punkt och inte innehålla styrtecken.")},
        {lång, {}, för_långt},
        {QStringLiteral("Nya filmer. "), QStringLiteral("Nya filmer"), {}},
        {QStringLiteral(" Inledande"), QStringLiteral(" Inledande"), {}},
        {nästan_lång, nästan_lång, {}},
    };
    for (const auto& f : fall) {
        svar().visade.clear();
        svar().skriv(f.svar);
        filmlistor::ny();
        if (f.text.isEmpty()) {
            EXPECT_TRUE(svar().visade.isEmpty()) << f.svar.toStdString();
            EXPECT_TRUE(filmlistor::är_filmlista(f.mapp)) << f.svar.toStdString();
            EXPECT_GE(m().index_för(f.mapp), 0);
        } else {
            ASSERT_EQ(svar().visade.size(), 1) << f.svar.toStdString();
            EXPECT_EQ(svar().visade[0].text, f.text) << f.svar.toStdString();
        }
    }
    EXPECT_EQ(QDir(sökväg("Filmer")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(), 7);

    // Renaming: the same rules; a name that cleans to the old one changes nothing.
    välj("Zebra");
    for (const auto& [svaret, text] : {std::pair{QStringLiteral("  "), tomt}, std::pair{lång, för_långt}}) {
        svar().skriv(svaret);
        filmlistor::byt_namn();
        EXPECT_EQ(svar().sista_text(), text);
    }
    const int visade = svar().visade.size();
    svar().skriv(QStringLiteral("Zebra.."));
    filmlistor::byt_namn();
    EXPECT_EQ(svar().visade.size(), visade);
    EXPECT_TRUE(logg.isEmpty());
    svar().skriv(QStringLiteral("Randigt "));
    filmlistor::byt_namn();
    EXPECT_TRUE(finns("Filmer/Randigt"));
    EXPECT_FALSE(finns("Filmer/Randigt "));
    EXPECT_EQ(aktuell(), QStringLiteral("Filmer/Randigt/"));

    // Listor.ini: cleaned alike; an empty or too long name stops the conversion
    // before the first folder is renamed, and the message says which.
    QDir().mkpath(sökväg("Filmer/A"));
    QDir().mkpath(sökväg("Filmer/B"));
    for (const auto& [post, text] : {std::pair{QByteArray("\"B  \""), tomt},
                                     std::pair{"\"B" + lång.toUtf8() + "\"", för_långt}}) {
        skriv_fil("Listor.ini", "2\r\n\"AAction \"\r\n" + post + "\r\n");
        svar().svara(Svar::Ja);
        filmlistor::fixa_gamla_listor();
        EXPECT_EQ(svar().sista_text(), QStringLiteral("Ett fel uppstod: ") + text + QStringLiteral("\nFelkod: 52"));
        EXPECT_TRUE(finns("Filmer/A"));
    }
    skriv_fil("Listor.ini", crlf({"1", "\"AAction. \""}));
    svar().svara(Svar::Ja);
    filmlistor::fixa_gamla_listor();
    EXPECT_TRUE(finns("Filmer/Action"));
}

// The volume files of a folder are listed in the order QDir gives them when it
// sorts by name with case ignored, whatever the names look like; other files
// and folders are left out.
TEST_F(Filmlistor_, VolymfilernaListasIQDirsOrdning)
{
    const QString mapp = m_tmp.path() + QStringLiteral("/lista/");
    QDir().mkpath(mapp + QStringLiteral("0007.flm"));  // a folder: no volume
    for (const char* namn : {"0002.flm", "0001.FLM", "0010.flm", "abc.flm", "ABD.flm", "Abc.flm", "0003.tmp",
                             "anteckning.txt", ".dold.flm", "Ärende.flm", "zz.flm"}) {
        QFile f(mapp + QString::fromUtf8(namn));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir d(mapp);
    d.setNameFilters({QStringLiteral("*.flm")});
    d.setFilter(QDir::Files | QDir::Hidden);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    Fillista lista;
    lista.sätt_mapp(mapp);
    EXPECT_EQ(lista.poster, d.entryList());
    EXPECT_EQ(lista.poster.size(), 9);
    // The passes over a film list leave hidden files out.
    EXPECT_EQ(filmlistor::volymfiler(mapp),
              QDir(mapp).entryList({QStringLiteral("*.flm")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    EXPECT_EQ(filmlistor::volymfiler(mapp).size(), 8);
}
