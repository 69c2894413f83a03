#include "testmiljo.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"
#include "core/textfalt.h"

#include <QDir>
#include <QFile>

class Vardelistortest : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        app().aktuell_filmlistmapp = sökväg("Filmer/Standard/");
        QDir().mkpath(app().aktuell_filmlistmapp);
        QObject::connect(&app().del<Vardelistor>(), &Vardelistor::listor_andrade, [this] { ++editorn_uppdaterad; });
    }
    värdelista& lista(int n) { return app().del<Vardelistor>().listor[n]; }
    int editorn_uppdaterad = 0;
};

TEST_F(Vardelistortest, SorteringUtanSkiftlägeISvenskOrdning)
{
    värdelista v;
    for (const char* s : {"Äventyr", "western", "Action", "Öl", "ål", "drama", "Drama", "Zorro", "äpple"})
        v.lägg_till(QString::fromUtf8(s));
    // "Drama" goes after the equal "drama" already there.
    EXPECT_EQ(v.värden(), utf8_lista({"Action", "drama", "Drama", "western", "Zorro", "ål", "äpple", "Äventyr", "Öl"}));
}

TEST_F(Vardelistortest, StandardvärdenOchFilernasBytes)
{
    valuelists::kategori_sätt_standard();
    const int antal[k_antal_värdelistor] = {16, 16, 6, 9, 5, 8, 21, 19, 10, 10, 0, 0, 4, 3, 9, 6, 0, 0, 0, 0};
    for (int n = 0; n < k_antal_värdelistor; ++n)
        EXPECT_EQ(lista(n).antal(), antal[n]) << n;
    EXPECT_EQ(lista(0).värde(15), QStringLiteral("Äventyr"));

    // A list holding one value keeps just it; a second run changes nothing.
    lista(0).sätt({QStringLiteral("Drama")});
    valuelists::kategori_sätt_standard();
    EXPECT_EQ(lista(0).värden(), utf8_lista({"Drama"}));

    app().del<Vardelistor>().allalistor = true;
    ASSERT_TRUE(valuelists::save_listor());
    EXPECT_EQ(läs_fil("setup_farg.ini"), crlf({"\"4.3\"", "\"F\xE4rg\"", "\"F\xE4rg och Svartvit\"", "\"Svartvit\""}));
    EXPECT_EQ(läs_fil("setup_nyckelord.ini"), crlf({"\"4.3\""}));
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"Drama\""}));
    EXPECT_EQ(läs_fil("setup_aldersgrans.ini"), crlf({"\"4.3\"", "\"11\"", "\"15\"", "\"18\"", "\"7\""}));
}

TEST_F(Vardelistortest, LäsningAvListfiler)
{
    lista(2).sätt({QStringLiteral("Mono")});
    lista(3).sätt({QStringLiteral("VHS")});
    lista(4).sätt({QStringLiteral("4:3")});
    // A file with a comma inside a value, a repeated value and 150 values.
    QByteArray stor = crlf({"\"4.3\""});
    for (int i = 0; i < 150; ++i)
        stor += QByteArray("\"v") + QByteArray::number(i % 149) + "\"\r\n";
    skriv_fil("setup_filmkategorier.ini", stor);
    skriv_fil("setup_filmljud.ini", crlf({"\"4.2\"", "\"Stereo\""}));   // another marker: kept
    skriv_fil("setup_filmformat.ini", crlf({"\"4.3\""}));                // marker alone: emptied
    skriv_fil("setup_studio.ini", crlf({"\"4.3\"", "\"Svensk Filmindustri, AB\""}));
    QDir().mkpath(sökväg("setup_bildformat.ini"));                      // unreadable: kept, reported
    valuelists::open_listor();

    EXPECT_EQ(lista(0).antal(), 150);
    EXPECT_EQ(lista(1).antal(), 150);  // sub-categories start as a copy of the categories
    EXPECT_TRUE(QFile::exists(sökväg("setup_filmkategorier2.ini")));
    EXPECT_EQ(lista(2).värden(), utf8_lista({"Mono"}));
    EXPECT_EQ(lista(3).antal(), 0);
    EXPECT_EQ(lista(4).värden(), utf8_lista({"4:3"}));
    EXPECT_EQ(lista(6).värden(), utf8_lista({"Svensk Filmindustri, AB"}));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("setup_bildformat.ini")));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Felmeddelande"));

    // Everything read is written back whole.
    QDir().rmdir(sökväg("setup_bildformat.ini"));
    ASSERT_TRUE(valuelists::save_listor());
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini").count("\"v0\""), 2);
    EXPECT_EQ(läs_fil("setup_studio.ini"), crlf({"\"4.3\"", "\"Svensk Filmindustri, AB\""}));
}

TEST_F(Vardelistortest, FilmlistansEgnaListor)
{
    skriv_fil("Filmer/Standard/setup_land.ini", crlf({"\"4.3\"", "\"Norge\""}));
    auto& v = app().del<Vardelistor>();
    v.skapad = true;
    lista(7).sätt({QStringLiteral("Sverige")});

    // Shared lists: nothing is read and the editor is not refreshed.
    v.allalistor = true;
    Module2::ladda_filmlistans_listor();
    EXPECT_EQ(lista(7).värden(), utf8_lista({"Sverige"}));
    EXPECT_EQ(editorn_uppdaterad, 0);

    v.allalistor = false;
    Module2::ladda_filmlistans_listor();
    EXPECT_EQ(lista(7).värden(), utf8_lista({"Norge"}));
    EXPECT_EQ(editorn_uppdaterad, 1);

    // A film list without files leaves every list as it was.
    app().aktuell_filmlistmapp = sökväg("Filmer/Tom/");
    QDir().mkpath(app().aktuell_filmlistmapp);
    Module2::ladda_filmlistans_listor();
    EXPECT_EQ(lista(7).värden(), utf8_lista({"Norge"}));

    // A per-list read error keeps that list's own values and the others are read.
    app().aktuell_filmlistmapp = sökväg("Filmer/Tredje/");
    QDir().mkpath(sökväg("Filmer/Tredje/setup_land.ini"));
    skriv_fil("Filmer/Tredje/setup_studio.ini", crlf({"\"4.3\"", "\"Orion\""}));
    Module2::ladda_filmlistans_listor();
    EXPECT_EQ(lista(7).värden(), utf8_lista({"Norge"}));
    EXPECT_EQ(lista(6).värden(), utf8_lista({"Orion"}));
    EXPECT_EQ(svar().visade.size(), 1);
}

// Unreadable list files are named together, once a reading: a film list whose
// 20 files cannot be read gives one message at each switch to it, not twenty.
TEST_F(Vardelistortest, OläsbaraListfilerNämnsIEttMeddelande)
{
    auto& v = app().del<Vardelistor>();
    v.skapad = true;
    v.allalistor = false;
    for (const värdelistbeskrivning& b : värdelistbeskrivningar()) {
        QDir().mkpath(app().aktuell_filmlistmapp + b.filnamn);
        QDir().mkpath(sökväg(b.filnamn));
    }
    lista(7).sätt({QStringLiteral("Sverige")});
    for (int gång = 1; gång <= 2; ++gång) {
        Module2::ladda_filmlistans_listor();
        ASSERT_EQ(svar().visade.size(), gång);
        const ui::Meddelande& m = svar().visade.back();
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("20 värdelistor kunde inte läsas och behåller sina värden:\n")
                                      + app().aktuell_filmlistmapp + QStringLiteral("setup_filmkategorier.ini: [")))
            << m.text.toStdString();
        // The box names the first files and counts the rest; the details hold all 20.
        EXPECT_TRUE(m.text.contains(QStringLiteral("… och 5 till (20 i allt).")));
        EXPECT_TRUE(m.detaljer.contains(app().aktuell_filmlistmapp + QStringLiteral("setup_valfri8.ini: [")));
        EXPECT_EQ(m.ikon, ui::Ikon::Utrop);
    }
    EXPECT_EQ(lista(7).värden(), utf8_lista({"Sverige"}));

    // The shared lists the same.
    valuelists::open_listor();
    ASSERT_EQ(svar().visade.size(), 3);
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("20 värdelistor kunde inte läsas")));
    EXPECT_EQ(valuelists::läsfel_text({QStringLiteral("/a/setup_land.ini: [75] - Fel")}).text,
              QStringLiteral("En värdelista kunde inte läsas och behåller sina värden:\n/a/setup_land.ini: [75] - Fel"));
}

TEST_F(Vardelistortest, Delningsinställningen)
{
    EXPECT_TRUE(valuelists::läs_delningsinställning());  // no file
    const struct { const char* innehåll; bool delade; } fall[] = {
        {"\"1\"\r\n", true}, {"\"0\"\r\n", false}, {"\"\"\r\n", false}, {"\"2\"\r\n", true},
        {"\"-1\"\r\n", true}, {"\"abc\"\r\n", false}, {"\"7x\"\r\n", true}, {"", false},
    };
    for (const auto& f : fall) {
        skriv_fil("setup_listor_allafilmlistor.ini", f.innehåll);
        EXPECT_EQ(valuelists::läs_delningsinställning(), f.delade) << f.innehåll;
    }
}

TEST_F(Vardelistortest, SkapandeOchOkSpara)
{
    // Per film list, and the film list's category file holds the marker alone.
    skriv_fil("setup_listor_allafilmlistor.ini", crlf({"\"0\""}));
    skriv_fil("setup_land.ini", crlf({"\"4.3\"", "\"Island\""}));
    skriv_fil("Filmer/Standard/setup_filmkategorier.ini", crlf({"\"4.3\""}));
    const Vardelistor& v = värdelistor();
    EXPECT_FALSE(v.allalistor);
    EXPECT_EQ(v.listor[7].värden(), utf8_lista({"Island"}));  // the shared list stands in
    EXPECT_EQ(v.listor[0].antal(), 0);               // defaults ran before the film list's files
    EXPECT_EQ(v.listor[2].antal(), 6);
    EXPECT_GE(editorn_uppdaterad, 1);

    valuelists::ok_spara();
    EXPECT_EQ(läs_fil("Filmer/Standard/setup_filmkategorier.ini").count("\r\n"), 17);
    EXPECT_EQ(läs_fil("Filmer/Standard/setup_land.ini"), crlf({"\"4.3\"", "\"Island\""}));
    EXPECT_EQ(läs_fil("setup_listor_allafilmlistor.ini"), crlf({"\"0\""}));
    EXPECT_EQ(läs_fil("setup_land.ini"), crlf({"\"4.3\"", "\"Island\""}));  // shared files untouched
}

TEST_F(Vardelistortest, GammalListfilImporterasOchRaderasFörstNärDenSparats)
{
    // "4.0", 25 category slots (three used), then 10 slots each for sound, film
    // format, picture format and tape length.
    QByteArray gammal = crlf({"\"4.0\"", "\"Drama\"", "\"Action\"", "\"Komedi\""});
    for (int i = 3; i < 25; ++i)
        gammal += "\"\"\r\n";
    const char* block[4][2] = {{"Mono", "Stereo"}, {"VHS", ""}, {"", ""}, {"180", "240"}};
    for (auto& b : block) {
        gammal += QByteArray("\"") + b[0] + "\"\r\n\"" + b[1] + "\"\r\n";
        for (int i = 2; i < 10; ++i)
            gammal += "\"\"\r\n";
    }
    gammal += "\"överskott\"\r\n";
    skriv_fil("setup2.ini", gammal);

    const Vardelistor& v = värdelistor();
    EXPECT_EQ(v.listor[0].värden(), utf8_lista({"Action", "Drama", "Komedi"}));
    EXPECT_EQ(v.listor[2].värden(), utf8_lista({"Mono", "Stereo"}));
    EXPECT_EQ(v.listor[3].värden(), utf8_lista({"VHS"}));
    EXPECT_EQ(v.listor[4].antal(), 5);  // emptied by the import, then the defaults
    EXPECT_EQ(v.listor[5].värden(), utf8_lista({"180", "240"}));
    EXPECT_EQ(v.listor[1].antal(), 16);
    EXPECT_TRUE(QFile::exists(sökväg("setup2.ini")));  // kept until its values are saved

    // A save that fails keeps the legacy file.
    QDir().mkpath(sökväg("setup_filmkategorier.ini"));
    valuelists::ok_spara();
    EXPECT_TRUE(QFile::exists(sökväg("setup2.ini")));
    EXPECT_EQ(svar().sista_text().contains(QStringLiteral("Ett fel uppstod då listorna skulle sparas!")), true);
    EXPECT_TRUE(svar().sista_text().endsWith(QStringLiteral("Plats: Listor, spara listor")));

    QDir().rmdir(sökväg("setup_filmkategorier.ini"));
    valuelists::ok_spara();
    EXPECT_FALSE(QFile::exists(sökväg("setup2.ini")));
    EXPECT_EQ(läs_fil("setup_filmkategorier.ini"), crlf({"\"4.3\"", "\"Action\"", "\"Drama\"", "\"Komedi\""}));
    EXPECT_EQ(läs_fil("setup_listor_allafilmlistor.ini"), crlf({"\"1\""}));
}

TEST_F(Vardelistortest, GammalListfilMedAnnatMärkeGerIngenImport)
{
    skriv_fil("setup2.ini", crlf({"\"3.9\"", "\"Drama\""}));
    EXPECT_FALSE(valuelists::open_old_listor());
    EXPECT_EQ(lista(0).antal(), 0);
    // A file that ends early keeps what was imported up to then.
    skriv_fil("setup2.ini", crlf({"\"4.0\"", "\"Drama\"", "\"Action\""}));
    EXPECT_FALSE(valuelists::open_old_listor());
    EXPECT_EQ(lista(0).värden(), utf8_lista({"Action", "Drama"}));
}

TEST_F(Vardelistortest, ListnamnFöljerFälttitlarna)
{
    EXPECT_EQ(värdelistnamn(0), QStringLiteral("Kategori"));
    EXPECT_EQ(värdelistnamn(12), QStringLiteral("Åldersgräns"));
    app().del<Datafalt>().sätt_titel(20, QStringLiteral("Genre"));
    EXPECT_EQ(värdelistnamn(0), QStringLiteral("Genre"));
}

// Each list checks the data field its title number names, on the volume or on
// each film as the list says.
TEST(Vardelistfalt, VarjeListasFältFinnsPåSinNivå)
{
    for (const värdelistbeskrivning& b : värdelistbeskrivningar()) {
        const Textfält f = textfält(b.titelnummer);
        EXPECT_TRUE(f.finns()) << b.listruta;
        EXPECT_EQ(f.volym != nullptr, b.volymnivå) << b.listruta;
    }
}
