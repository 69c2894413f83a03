// The volume operations on fixture film lists: every file compared byte for
// byte, and every refusal leaving every file as it was.
#include "core/filmlistor.h"
#include "core/skrivbord.h"
#include "filmlistmiljo.h"
#include "lastskrivbord.h"
#include "maintenance/bildverktyg.h"
#include "maintenance/volymoperationer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <map>

using namespace volymoperationer;

namespace {

QByteArray filens_bytes(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
}

} // namespace

class Volymoperationer : public Filmlistmiljo {
protected:
    // Every file under the temporary folder with its bytes: a refusal must
    // leave this exactly as it was.
    std::map<QString, QByteArray> alla_filer() const
    {
        std::map<QString, QByteArray> ut;
        QDirIterator it(m_tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            ut[f] = filens_bytes(f);
        }
        return ut;
    }
    static void skriv(const QString& sökväg, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(sökväg).absolutePath());
        QFile f(sökväg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static bool finns(const QString& sökväg) { return QFileInfo::exists(sökväg); }
    QString extern_mapp() const { return m_tmp.path() + QStringLiteral("/extern/"); }

    // Standard's volume 1: a local picture (twice), a picture in a subfolder,
    // a linked one outside every list, and a film list "Mål" to copy into.
    void fixtur()
    {
        volympost v = testvolym({"Alien", "Aliens"});
        v.film[0].bildsökväg1 = QStringLiteral("a.jpg");
        v.film[0].bildsökväg2 = QStringLiteral("under/b.jpg");
        v.film[0].bildsökväg3 = extern_mapp() + QStringLiteral("länkad.jpg");
        v.film[1].bildsökväg1 = QStringLiteral("a.jpg");
        skriv_volym(1, v);
        skriv_titlar(2, {"Brazil"});
        källa = mapp;
        skriv(källa + "a.jpg", "bild a");
        skriv(källa + "under/b.jpg", "bild b");
        skriv(extern_mapp() + "länkad.jpg", "länkad");
        mål = filmlista(QStringLiteral("Mål"));
        filmlista(QStringLiteral("Standard"));
    }
    Volymkopiering::Indata kopiering(const QString& nr, const QString& målfil, bool bilder, bool flytta) const
    {
        Volymkopiering::Indata in;
        in.volymer = {{Volymplats{QStringLiteral("Standard"), källa, nr + QStringLiteral(".flm"), QString()}, målfil}};
        in.målmapp = mål;
        in.bilder = bilder;
        in.flytta = flytta;
        return in;
    }
    QString källa, mål;
};

TEST_F(Volymoperationer, Nummerfält)
{
    EXPECT_EQ(nummerfilter(QStringLiteral("12a4")), "124");
    EXPECT_EQ(nummerfilter(QStringLiteral("-1,5.2 x")), "15.2");
    const std::pair<const char*, const char*> lämnat[] = {
        {"124", "0124"}, {"7", "0007"}, {"", ""}, {"0", "0000"}, {"2.6", "0003"}, {"12345", "12345"}, {".", "0000"}};
    for (const auto& [in, ut] : lämnat)
        EXPECT_EQ(nummer_vid_lämnat(QString::fromUtf8(in)), QString::fromUtf8(ut)) << in;
    const std::pair<const char*, int> nummer[] = {{"0007", 7},   {"9999", 9999}, {"1", 1},    {"0", 0},    {"0000", 0},
                                                  {"10000", 0}, {"", 0},        {"abc", 0},  {"3.0", 0}, {"-5", 0}};
    for (const auto& [text, n] : nummer)
        EXPECT_EQ(volymnummer(QString::fromUtf8(text)).value_or(0), n) << text;
    EXPECT_EQ(ogiltigt_nummer(QStringLiteral("0")), "''0'' är inte ett giltigt volymnummer!\nVälj ett nummer mellan 1 - 9999");
}

// Copy and move, with and without pictures, under a new number.
TEST_F(Volymoperationer, KopieraOchFlytta)
{
    struct Fall {
        bool bilder;
        bool flytta;
    };
    for (const Fall f : {Fall{false, false}, Fall{true, false}, Fall{false, true}, Fall{true, true}}) {
        SCOPED_TRACE(testing::Message() << "bilder " << f.bilder << " flytta " << f.flytta);
        fixtur();
        const QByteArray volym = filens_bytes(källa + "0001.flm");
        const Volymkopiering::Resultat r = Volymkopiering(kopiering("0001", "0005.flm", f.bilder, f.flytta)).kör();
        EXPECT_TRUE(r.fel.isEmpty()) << r.fel.join('\n').toStdString();
        EXPECT_EQ(r.kopierade, QStringList({"0005.flm"}));
        EXPECT_EQ(filens_bytes(mål + "0005.flm"), volym);
        EXPECT_EQ(finns(mål + "0001.flm"), false);
        EXPECT_EQ(finns(källa + "0001.flm"), !f.flytta);
        EXPECT_TRUE(finns(källa + "0002.flm"));
        // Local pictures follow when asked (each once), linked ones never.
        EXPECT_EQ(r.bilder, f.bilder ? 2 : 0);
        EXPECT_EQ(filens_bytes(mål + "a.jpg"), f.bilder ? "bild a" : "<saknas>");
        EXPECT_EQ(filens_bytes(mål + "under/b.jpg"), f.bilder ? "bild b" : "<saknas>");
        EXPECT_FALSE(finns(mål + "länkad.jpg"));
        EXPECT_EQ(filens_bytes(extern_mapp() + "länkad.jpg"), "länkad");
        EXPECT_EQ(finns(källa + "a.jpg"), !(f.bilder && f.flytta));
        EXPECT_EQ(finns(källa + "under/b.jpg"), !(f.bilder && f.flytta));
        QDir(mål).removeRecursively();
        QDir(källa).removeRecursively();
    }
}

// A target volume is replaced only when the caller says so, a picture never.
TEST_F(Volymoperationer, BefintligaFilerIMållistan)
{
    fixtur();
    skriv(mål + "0001.flm", "annan volym");
    skriv(mål + "a.jpg", "annan bild");
    const QByteArray volym = filens_bytes(källa + "0001.flm");

    const auto före = alla_filer();
    Volymkopiering::Resultat r = Volymkopiering(kopiering("0001", QString(), true, true)).kör();
    EXPECT_EQ(r.hoppade, QStringList({"Standard/0001.flm"}));
    EXPECT_TRUE(r.kopierade.isEmpty());
    EXPECT_EQ(alla_filer(), före);

    Volymkopiering::Indata in = kopiering("0001", QString(), true, true);
    in.befintlig = Volymkopiering::Befintlig::Ersätt;
    r = Volymkopiering(in).kör();
    EXPECT_TRUE(r.fel.isEmpty()) << r.fel.join('\n').toStdString();
    EXPECT_EQ(filens_bytes(mål + "0001.flm"), volym);
    // The other film's picture stays, is named, and the source picture stays
    // with it; the volume itself moved.
    EXPECT_EQ(filens_bytes(mål + "a.jpg"), "annan bild");
    EXPECT_EQ(r.bilder_finns, QStringList({mål + "a.jpg"}));
    EXPECT_EQ(filens_bytes(källa + "a.jpg"), "bild a");
    EXPECT_EQ(filens_bytes(mål + "under/b.jpg"), "bild b");
    EXPECT_FALSE(finns(källa + "under/b.jpg"));
    EXPECT_FALSE(finns(källa + "0001.flm"));

    // Never onto itself, whatever the caller says.
    in = kopiering("0002", QString(), false, true);
    in.målmapp = källa;
    in.befintlig = Volymkopiering::Befintlig::Ersätt;
    const auto före2 = alla_filer();
    r = Volymkopiering(in).kör();
    EXPECT_EQ(r.hoppade, QStringList({"Standard/0002.flm"}));
    EXPECT_EQ(alla_filer(), före2);
}

// A move whose picture cannot be copied keeps its source whole.
TEST_F(Volymoperationer, FlyttSomInteBlevHelLämnarKällan)
{
    fixtur();
    // "under" is a file in the target: under/b.jpg cannot be written there.
    skriv(mål + "under", "en fil");
    const Volymkopiering::Resultat r = Volymkopiering(kopiering("0001", QString(), true, true)).kör();
    ASSERT_EQ(r.fel.size(), 2) << r.fel.join('\n').toStdString();
    EXPECT_TRUE(r.fel[0].startsWith(mål + "under/b.jpg: [")) << r.fel[0].toStdString();
    EXPECT_EQ(r.fel[1], källa + "0001.flm: flyttades inte helt: volymen ligger kvar i sin filmlista");
    EXPECT_TRUE(finns(källa + "0001.flm"));
    EXPECT_EQ(filens_bytes(källa + "a.jpg"), "bild a");
    EXPECT_EQ(filens_bytes(källa + "under/b.jpg"), "bild b");
    EXPECT_EQ(filens_bytes(mål + "a.jpg"), "bild a");

    // A volume of another format: its pictures cannot be read, so it is copied
    // and its source stays.
    skriv_annat_format(3);
    const Volymkopiering::Resultat äldre = Volymkopiering(kopiering("0003", QString(), true, true)).kör();
    EXPECT_EQ(äldre.fel, QStringList({källa + "0003.flm: volymfilen har ett annat format",
                                      källa + "0003.flm: flyttades inte helt: volymen ligger kvar i sin filmlista"}));
    EXPECT_EQ(filens_bytes(mål + "0003.flm"), filens_bytes(källa + "0003.flm"));
}

// A volume and its clone name one picture. Moving the volume with its pictures
// copies the picture and leaves it for the clone; it leaves its folder only
// with the last volume that names it.
TEST_F(Volymoperationer, FlyttLämnarBildenSomEnKlonBehöver)
{
    struct Fall {
        const char* vad;
        QStringList flyttas;        // the volumes moved in one run, in order
        bool klonen_finns_i_målet;  // the target holds a 0013: the clone is skipped and stays
        bool kvar;                  // bild1.bmp stays in Standard
    };
    const Fall fall[] = {
        {"the volume alone", {"0001"}, false, true},
        {"the volume and its clone", {"0001", "0013"}, false, false},
        {"the clone first", {"0013", "0001"}, false, false},
        {"the clone skipped", {"0001", "0013"}, true, true},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.vad);
        QDir(filmlistor::filmermapp()).removeRecursively();
        källa = filmlista(QStringLiteral("Standard"));
        volympost v = testvolym({"Alien"});
        v.film[0].bildsökväg1 = QStringLiteral("bild1.bmp");
        skriv_volym(1, v);
        ASSERT_EQ(Kloning({källa, 1}).en(13).nummer, QList<int>({13}));
        skriv(källa + "bild1.bmp", "bild 1");
        mål = filmlista(QStringLiteral("Mål"));
        if (f.klonen_finns_i_målet)
            skriv_titlar(13, {"Brazil"});
        filmlista(QStringLiteral("Standard"));

        Volymkopiering::Indata in;
        for (const QString& nr : f.flyttas)
            in.volymer << Volymkopiering::Volym{
                Volymplats{QStringLiteral("Standard"), källa, nr + QStringLiteral(".flm"), QString()}, QString()};
        in.målmapp = mål;
        in.bilder = true;
        in.flytta = true;
        const Volymkopiering::Resultat r = Volymkopiering(in).kör();
        EXPECT_TRUE(r.fel.isEmpty()) << r.fel.join('\n').toStdString();
        EXPECT_EQ(r.hoppade.size(), f.klonen_finns_i_målet ? 1 : 0);
        EXPECT_EQ(filens_bytes(mål + "bild1.bmp"), "bild 1");
        EXPECT_EQ(finns(källa + "bild1.bmp"), f.kvar);
        EXPECT_EQ(r.kvar, f.kvar ? QStringList({källa + "bild1.bmp"}) : QStringList());
        // No film of either list misses its picture.
        for (const QString& lista : {källa, mål})
            EXPECT_EQ(bildverktyg::kontrollera_bilder(bildverktyg::Listslag::Film, {QString(), lista, lista}).saknade,
                      QStringList())
                << lista.toStdString();
    }
}

// A move whose copy is whole but whose source files cannot be deleted: the
// copy stands, and what stays at the source is named apart from what could
// not be copied. A source volume that stays keeps the pictures it names.
TEST_F(Volymoperationer, FlyttDärKällanInteKanTasBortNämnerKällan)
{
    struct Fall {
        QStringList låsta;
        QStringList kvar;  // named as staying, in that order
        bool volymen_kvar, a_kvar, b_kvar;
    };
    const Fall fall[] = {
        {{"0001.flm", "a.jpg"}, {"0001.flm"}, true, true, true},
        {{"a.jpg"}, {"a.jpg"}, false, true, false},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.låsta.join(' ').toStdString());
        QDir(filmlistor::filmermapp()).removeRecursively();
        fixtur();
        auto* skrivbord = new LåstSkrivbord;
        skrivbord->låsta = f.låsta;
        app().sätt_skrivbord(std::unique_ptr<Skrivbord>(skrivbord));
        const QByteArray volym = filens_bytes(källa + "0001.flm");
        const Volymkopiering::Resultat r = Volymkopiering(kopiering("0001", "0005.flm", true, true)).kör();
        EXPECT_TRUE(r.fel.isEmpty()) << r.fel.join('\n').toStdString();
        EXPECT_EQ(r.kopierade, QStringList({"0005.flm"}));
        QStringList kvar;
        for (const QString& fil : f.kvar)
            kvar << källa + fil + ": [70] - Åtkomst nekad";
        EXPECT_EQ(r.originalet_kvar, kvar);
        EXPECT_EQ(filens_bytes(mål + "0005.flm"), volym);
        EXPECT_EQ(finns(källa + "0001.flm"), f.volymen_kvar);
        EXPECT_EQ(filens_bytes(mål + "a.jpg"), "bild a");
        EXPECT_EQ(finns(källa + "a.jpg"), f.a_kvar);
        EXPECT_EQ(finns(källa + "under/b.jpg"), f.b_kvar);
    }
}

TEST_F(Volymoperationer, ÄndraNummer)
{
    fixtur();
    skriv_titlar(3, {"Casablanca"});
    const QByteArray ett = filens_bytes(källa + "0001.flm");

    // Refusals leave every file as it was.
    const auto före = alla_filer();
    for (const auto& [från, till] : {std::pair{1, 1}, std::pair{1, 0}, std::pair{1, 10000}}) {
        const Omnumrering::Resultat r = Omnumrering{källa, från, till}.kör();
        EXPECT_FALSE(r.vägran.isEmpty()) << till;
        EXPECT_FALSE(r.kopierad);
    }
    EXPECT_EQ(Omnumrering({källa, 1, 1}).kör().vägran, "Du kan inte ändra nummer från 0001 till 0001!");
    EXPECT_EQ(alla_filer(), före);

    Omnumrering::Resultat r = Omnumrering{källa, 1, 7}.kör();
    EXPECT_TRUE(r.klar);
    EXPECT_FALSE(r.fel);
    EXPECT_EQ(filens_bytes(källa + "0007.flm"), ett);
    EXPECT_FALSE(finns(källa + "0001.flm"));
    // Onto an existing volume (the window asked): one file, the renumbered one.
    r = Omnumrering{källa, 7, 3}.kör();
    EXPECT_TRUE(r.klar);
    EXPECT_EQ(filens_bytes(källa + "0003.flm"), ett);
    EXPECT_FALSE(finns(källa + "0007.flm"));
    // A missing volume names its file and changes nothing.
    r = Omnumrering{källa, 9, 4}.kör();
    ASSERT_TRUE(r.fel);
    EXPECT_EQ(r.fel->fel.nummer, Fel::FilenSaknas);
    EXPECT_EQ(r.fel->fil, källa + "0009.flm");
    EXPECT_FALSE(finns(källa + "0004.flm"));
}

// The numbers as the renumber window holds them: the volume's as the list
// shows it and the new one as typed. The refusals name what was typed.
TEST(Omnumreringsval, VägranOchNummerUrTexterna)
{
    const QString ogiltigt = QStringLiteral("'' är inte ett giltigt volymnummer!\nVälj ett nummer mellan 1 - 9999");
    struct Fall {
        const char* gammalt;
        const char* typat;
        QString vägran;   // empty: the renumbering from `från` to `till`
        QString titel;
        int från = 0, till = 0;
    };
    const Fall fall[] = {
        {"0001", "", "Du måste ange ett nytt nummer för volymen!", "Inget nummer angivet"},
        {"0001", "x", "''x" + ogiltigt, ""},
        {"0001", "0", "''0" + ogiltigt, ""},
        {"0001", "10000", "''10000" + ogiltigt, ""},
        {"0001", "99999", "''99999" + ogiltigt, ""},
        {"", "7", "''" + ogiltigt, ""},
        {"12a", "7", "''12a" + ogiltigt, ""},
        {"0001", "1", "Du kan inte ändra nummer från 0001 till 0001!", "Inget nummer angivet"},
        {"0001", "1.4", "Du kan inte ändra nummer från 0001 till 0001!", "Inget nummer angivet"},
        {"0001", "7", "", "", 1, 7},
        {"0003", "9999", "", "", 3, 9999},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(std::string(f.gammalt) + " -> " + f.typat);
        const Omnumreringsval val = omnumrering("/mapp/", QString::fromUtf8(f.gammalt), QString::fromUtf8(f.typat));
        EXPECT_EQ(val.vägran, f.vägran);
        EXPECT_EQ(val.titel, f.titel);
        ASSERT_EQ(val.omnumrering.has_value(), f.vägran.isEmpty());
        if (val.omnumrering) {
            EXPECT_EQ(val.omnumrering->mapp, "/mapp/");
            EXPECT_EQ(val.omnumrering->från, f.från);
            EXPECT_EQ(val.omnumrering->till, f.till);
        }
    }
}

// The one message after a cancelled copy or move: what came over, what stays,
// then what else the run met.
TEST(Kopieringsmeddelanden, AvbrutenKörning)
{
    Volymkopiering::Resultat inget;
    Volymkopiering::Resultat två;
    två.kopierade = {QStringLiteral("0001.flm"), QStringLiteral("0002.flm")};
    Volymkopiering::Resultat allt = två;
    allt.hoppade = {QStringLiteral("Standard/0003.flm")};
    allt.fel = {QStringLiteral("/f/0004.flm: [62] - Indata efter filslut")};
    allt.originalet_kvar = {QStringLiteral("/f/0002.flm: [70] - Åtkomst nekad")};
    allt.bilder_finns = {QStringLiteral("/m/a.jpg")};
    const struct {
        Volymkopiering::Resultat r;
        bool flytta;
        QString text;
    } fall[] = {
        {inget, true, "Flyttningen avbröts.\nIngen volym hann flyttas.\n\nDe andra volymerna finns kvar i filmlistan."},
        {inget, false, "Kopieringen avbröts.\nIngen volym hann kopieras.\n\nDe andra volymerna kopierades inte."},
        {två, true,
         "Flyttningen avbröts.\nDessa volymer hann flyttas:\n0001.flm\n0002.flm\n\n"
         "De andra volymerna finns kvar i filmlistan."},
        {allt, true,
         "Flyttningen avbröts.\nDessa volymer hann flyttas:\n0001.flm\n0002.flm\n\n"
         "De andra volymerna finns kvar i filmlistan.\n\n"
         "Följande volymer fanns redan, och kunde inte kopieras:\n0003.flm\n\n"
         "Följande kunde inte kopieras:\n/f/0004.flm: [62] - Indata efter filslut\n\n"
         "Kopian är gjord, men originalet kunde inte tas bort och finns kvar:\n/f/0002.flm: [70] - Åtkomst nekad\n\n"
         "Följande bilder fanns redan i den valda filmlistans bildmapp och kopierades inte:\n/m/a.jpg"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(kopieringens_avbrott(f.r, f.flytta).text, f.text);
}

TEST(Omnumreringsval, Slutmeddelandet)
{
    Omnumrering::Resultat klar;
    klar.kopierad = klar.klar = true;
    Omnumrering::Resultat vägrad;
    vägrad.vägran = QStringLiteral("Du kan inte ändra nummer från 0001 till 0001!");
    Omnumrering::Resultat kvar;
    kvar.kopierad = true;
    kvar.fel = Filfel{Fel(Fel::AtkomstNekad, QStringLiteral("Åtkomst nekad")), QStringLiteral("/lista/0001.flm")};
    const std::pair<Omnumrering::Resultat, QString> fall[] = {
        {klar, QString()},
        {vägrad, vägrad.vägran},
        {kvar, "Ett fel uppstod: Åtkomst nekad\n/lista/0001.flm\nFelkod: 70"},
    };
    for (const auto& [r, text] : fall)
        EXPECT_EQ(omnumrering_meddelande(r), text);
}

// What the clone window's two fields are refused for, as typed.
TEST(Kloningsval, NummerOchAntal)
{
    const Kloning k{"/mapp/", 2};
    const std::pair<const char*, QString> nummer[] = {
        {"0003", ""},
        {"3", ""},
        {"0002", k_eget_nummer},
        {"2", k_eget_nummer},
        {"0", ogiltigt_nummer("0")},
        {"10000", ogiltigt_nummer("10000")},
        {"", ogiltigt_nummer("")},
        {"3x", ogiltigt_nummer("3x")},
    };
    for (const auto& [typat, vägran] : nummer)
        EXPECT_EQ(k.vägran(QString::fromUtf8(typat)), vägran) << typat;

    // A count is a whole number from 1 to 9999 as typed: never a number cut
    // out of a longer text, never one bounded into the range.
    struct Antal {
        const char* typat;
        std::optional<int> antal;
    };
    const Antal antal[] = {
        {"3", 3},       {"0003", 3},          {" 12 ", 12},         {"9999", 9999},
        {"10000", {}},  {"12000", {}},        {"99999999999", {}},  {"0", {}},
        {"-4", {}},     {"+4", {}},           {"3x", {}},           {"2.9", {}},
        {"0.5", {}},    {"x", {}},            {"", {}},             {"1 000", {}},
    };
    for (const Antal& a : antal) {
        SCOPED_TRACE(a.typat);
        const QString typat = QString::fromUtf8(a.typat);
        EXPECT_EQ(Kloning::antal(typat), a.antal);
        EXPECT_EQ(Kloning::vägran_antal(typat),
                  a.antal ? QString() : "''" + typat + "'' är inte ett giltigt antal kloningar!");
    }
}

TEST_F(Volymoperationer, KloningensFörslagOchNummer)
{
    struct Fall {
        QList<int> volymer;
        QList<int> förslag;      // the clone window's
        QList<int> kopiering;    // the copy window's (one above the highest too)
        QList<int> tre_kloner;   // three clones of the first volume
    };
    const Fall fall[] = {
        {{1, 2, 4, 7}, {3, 5, 6}, {3, 5, 6, 8}, {3, 5, 6}},
        {{1, 2, 3}, {}, {4}, {4, 5, 6}},
        {{5}, {1, 2, 3, 4}, {1, 2, 3, 4, 6}, {1, 2, 3}},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(testing::PrintToString(f.volymer));
        QDir(mapp).removeRecursively();
        for (int n : f.volymer)
            skriv_titlar(n, {"Film"});
        EXPECT_EQ(lediga_nummer(mapp, false), f.förslag);
        EXPECT_EQ(lediga_nummer(mapp, true), f.kopiering);
        const Kloning k{mapp, f.volymer.first()};
        const Kloning::Resultat r = k.flera(3);
        EXPECT_EQ(r.nummer, f.tre_kloner);
        EXPECT_FALSE(r.gränsen);
        for (int n : r.nummer)
            EXPECT_EQ(filens_bytes(mapp + volymfilnamn(n)), filens_bytes(mapp + volymfilnamn(f.volymer.first())));
    }
    QDir(mapp).removeRecursively();
    EXPECT_EQ(lediga_nummer(mapp, true), QList<int>({1}));

    // One clone: outside 1 to 9999 and onto its own number refused, nothing touched.
    skriv_titlar(1, {"Alien"});
    skriv_titlar(2, {"Brazil"});
    const Kloning k{mapp, 1};
    const auto före = alla_filer();
    EXPECT_EQ(k.en(0).vägran, ogiltigt_nummer("0"));
    EXPECT_EQ(k.en(10000).vägran, ogiltigt_nummer("10000"));
    EXPECT_EQ(k.en(1).vägran, k_eget_nummer);
    EXPECT_EQ(alla_filer(), före);
    // Onto another volume (the window asked) it replaces that one.
    EXPECT_EQ(k.en(2).nummer, QList<int>({2}));
    EXPECT_EQ(filens_bytes(mapp + "0002.flm"), filens_bytes(mapp + "0001.flm"));
}

// The operation itself refuses a count that is no whole number from 1 to
// 9999, before any clone is made: the window hands it the text as typed.
TEST_F(Volymoperationer, KloningensAntalVägrasInnanNågotGörs)
{
    skriv_titlar(1, {"Alien"});
    skriv_titlar(3, {"Brazil"});
    const Kloning k{mapp, 1};
    const auto före = alla_filer();
    for (const char* typat : {"10000", "0", "-2", "2.5", "3x", "", "abc"}) {
        SCOPED_TRACE(typat);
        const Kloning::Resultat r = k.flera(QString::fromUtf8(typat));
        EXPECT_EQ(r.vägran, "''" + QString::fromUtf8(typat) + "'' är inte ett giltigt antal kloningar!");
        EXPECT_TRUE(r.nummer.isEmpty());
        EXPECT_FALSE(r.gränsen);
        EXPECT_EQ(alla_filer(), före);
    }
    for (const int n : {0, -1, 10000}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(k.flera(n).vägran, "''" + QString::number(n) + "'' är inte ett giltigt antal kloningar!");
        EXPECT_EQ(alla_filer(), före);
    }
    // A count it takes clones into the lowest gaps first.
    const Kloning::Resultat r = k.flera(QStringLiteral("2"));
    EXPECT_TRUE(r.vägran.isEmpty());
    EXPECT_EQ(r.nummer, QList<int>({2, 4}));
}

TEST_F(Volymoperationer, KloningVidGränsen)
{
    skriv_titlar(1, {"Alien"});
    // Every number but 9999 in use.
    for (int n = 2; n <= 9998; ++n) {
        QFile f(mapp + volymfilnamn(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const Kloning k{mapp, 1};
    Kloning::Resultat r = k.flera(3);
    EXPECT_EQ(r.nummer, QList<int>({9999}));
    EXPECT_TRUE(r.gränsen);
    r = k.flera(1);
    EXPECT_TRUE(r.nummer.isEmpty());
    EXPECT_TRUE(r.gränsen);
}

// Delete the shown volumes: shared pictures go once, only picture files go,
// and the pictures outside the picture folder are named first.
TEST_F(Volymoperationer, RaderaVisadeVolymerMedDeladeBilder)
{
    volympost v1 = testvolym({"Alien"});
    v1.film[0].bildsökväg1 = QStringLiteral("delad.jpg");
    v1.film[0].bildsökväg2 = extern_mapp() + QStringLiteral("länkad.jpg");
    v1.film[0].bildsökväg3 = QStringLiteral("anteckning.txt");
    volympost v2 = testvolym({"Brazil"});
    v2.film[0].bildsökväg1 = QStringLiteral("delad.jpg");
    volympost v3 = testvolym({"Casablanca"});
    v3.film[0].bildsökväg1 = QStringLiteral("egen.jpg");
    skriv_volym(1, v1);
    skriv_volym(2, v2);
    skriv_volym(3, v3);
    skriv_annat_format(4);
    for (const char* namn : {"delad.jpg", "anteckning.txt", "egen.jpg"})
        skriv(mapp + namn, "bild");
    skriv(extern_mapp() + "länkad.jpg", "bild");
    // Rows of the detailed list: volume 1 twice.
    const QStringList rader = {"0001", "0001", "0002", "0004", "0005"};

    {
        Volymradering r({mapp, mapp, rader, true, true});
        ASSERT_TRUE(r.förbered());
        EXPECT_EQ(r.utanför(), QStringList({extern_mapp() + "länkad.jpg"}));
        const Volymradering::Resultat res = r.kör();
        EXPECT_EQ(res.raderade, QStringList({"0001", "0002"}));
        EXPECT_EQ(res.bilder, 2);
        EXPECT_FALSE(finns(mapp + "delad.jpg"));
        EXPECT_FALSE(finns(extern_mapp() + "länkad.jpg"));
        EXPECT_TRUE(finns(mapp + "anteckning.txt"));
        EXPECT_TRUE(finns(mapp + "egen.jpg"));
        // The volume of another format stays with whatever it names.
        EXPECT_TRUE(finns(mapp + "0004.flm"));
        ASSERT_EQ(res.fel.size(), 2) << res.fel.join('\n').toStdString();
        EXPECT_EQ(res.fel[0], mapp + "anteckning.txt: ingen bildfil, raderas inte");
        EXPECT_TRUE(res.fel[1].startsWith(mapp + "0004.flm: volymfilen har ett annat format")) << res.fel[1].toStdString();
    }
    // Without pictures nothing is read and every volume goes.
    {
        Volymradering r({mapp, mapp, {"0003", "0004"}, false, false});
        const Volymradering::Resultat res = r.kör();
        EXPECT_EQ(res.raderade, QStringList({"0003", "0004"}));
        EXPECT_EQ(res.bilder, 0);
        EXPECT_TRUE(finns(mapp + "egen.jpg"));
        EXPECT_TRUE(res.fel.isEmpty());
    }
}

TEST_F(Volymoperationer, RaderingSomMisslyckasLämnarBilderna)
{
    auto* skrivbord = new LåstSkrivbord;
    skrivbord->låsta = {"0001.flm", "b.jpg"};
    app().sätt_skrivbord(std::unique_ptr<Skrivbord>(skrivbord));
    volympost v1 = testvolym({"Alien"});
    v1.film[0].bildsökväg1 = QStringLiteral("a.jpg");
    volympost v2 = testvolym({"Brazil"});
    v2.film[0].bildsökväg1 = QStringLiteral("b.jpg");
    skriv_volym(1, v1);
    skriv_volym(2, v2);
    skriv(mapp + "a.jpg", "a");
    skriv(mapp + "b.jpg", "b");
    Volymradering r({mapp, mapp, {"0001", "0002", "../0"}, true, false});
    const Volymradering::Resultat res = r.kör();
    EXPECT_EQ(res.raderade, QStringList({"0002"}));
    EXPECT_TRUE(finns(mapp + "0001.flm"));
    EXPECT_TRUE(finns(mapp + "a.jpg"));
    EXPECT_TRUE(finns(mapp + "b.jpg"));
    ASSERT_EQ(res.fel.size(), 3) << res.fel.join('\n').toStdString();
    EXPECT_TRUE(res.fel[0].startsWith(mapp + "0001.flm: [70]"));
    EXPECT_TRUE(res.fel[1].startsWith(mapp + "b.jpg: [70]"));
    EXPECT_TRUE(res.fel[2].startsWith("Felaktig urvalsrad ''../0"));
}
