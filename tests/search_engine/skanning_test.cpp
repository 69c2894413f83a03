// The common scan: hit rows, selection entries, within the earlier hits, the
// stop after the first hit, icons, older and unreadable files, cancel, the
// refusals and the search over every film list.
#include "sokfixtur.h"
#include "filmlistmiljo.h"

#include <QFile>

using namespace sökmotor;
using Utfall = Sökresultat::Utfall;

namespace {

class Skanning : public Sökfixtur {};

TEST_F(Skanning, EnTräffGerEnRadOchEnPost)
{
    skriv(3, ny_volym(2));
    volympost v = ny_volym(3);
    v.film[1].filmtitel = u8("Sjöresan");
    v.film[1].orginaltitel = QStringLiteral("The Lake");
    skriv(7, v);
    skriv(9, ny_volym(1));
    p.lista = QStringLiteral("Filmtitel");
    p.txtsöktext = u8("SJÖRESAN");
    const Sökresultat r = sök();
    EXPECT_EQ(r.utfall, Utfall::Klar);
    ASSERT_EQ(r.antal(), 1);
    const Träffrad& t = r.träffar[0];
    EXPECT_EQ(t.nr, QStringLiteral("0007"));
    EXPECT_EQ(t.filmnr, 2);
    EXPECT_EQ(t.titel, u8("Sjöresan"));
    EXPECT_EQ(t.värde, QStringLiteral("The Lake"));
    EXPECT_EQ(r.filmlistor.value(t.lista), QStringLiteral("Standard"));
    EXPECT_EQ(r.urvalsrader, QStringList{urvalsrad("0007", "01")});
    EXPECT_EQ(r.fönstertext, u8("Sökning: Filmtitel : SJÖRESAN"));
    EXPECT_FALSE(r.flerlistresultat);
    EXPECT_TRUE(r.lbltid.endsWith(QStringLiteral(" sek.   1 träffar.")));
}

TEST_F(Skanning, TitelprovetOmfattarOriginaltiteln)
{
    volympost v = ny_volym(1);
    v.film[0].filmtitel = QStringLiteral("Natten");
    v.film[0].orginaltitel = QStringLiteral("The Night");
    skriv(1, v);
    p.lista = QStringLiteral("Filmtitel");

    struct Fall { int op; const char* text; bool träff; };
    const Fall fall[] = {
        {Blank, "night", true},           // in the original title alone
        {Blank, "", false},               // the joining blank is always there
        {LikaMed, "natten the night", true},
        {LikaMed, "natten", false},
        {SlutarMed, "NIGHT", true},
    };
    for (const Fall& f : fall) {
        p.combosökegenskap = f.op;
        p.txtsöktext = u8(f.text);
        const Sökresultat r = sök();
        EXPECT_EQ(r.antal(), f.träff ? 1 : 0) << f.op << " " << f.text;
        if (f.träff) {
            EXPECT_EQ(r.urvalsrader, QStringList{urvalsrad("0001", "1")});
        }
    }
    // A film without an original title equals its title and one blank.
    v.film[0].orginaltitel.clear();
    skriv(1, v);
    p.combosökegenskap = LikaMed;
    p.txtsöktext = QStringLiteral("natten ");
    EXPECT_EQ(sök().antal(), 1);
}

TEST_F(Skanning, InomSökresultaten)
{
    volympost v = ny_volym(3);
    v.film[1].filmtitel = QStringLiteral("Hit 2");
    v.film[2].filmtitel = QStringLiteral("Hit 3");
    skriv(3, v);
    skriv(4, v);
    skriv(5, v);
    v.arkivnr = QStringLiteral("A1");
    skriv(6, v);
    p.chksök_urval = true;
    p.txtsöktext = QStringLiteral("hit");
    p.urval = {urvalsrad("0003", "11"), urvalsrad("0004", "99999999999999999999"), urvalsrad("0005", "1")};

    Sökresultat r = sök();
    // Film 1 of volume 3 does not match; film 3 was not selected before.
    EXPECT_EQ(rader(r), QStringList({"0003/2/", "0004/2/", "0004/3/"}));
    EXPECT_EQ(r.urvalsrader, QStringList({urvalsrad("0003", "01"), urvalsrad("0004", "011")}));

    // A volume criterion selects the whole volume whatever the earlier digits,
    // and a volume that is no hit drops out.
    p.fältkod = 27;
    p.txtsöktext.clear();
    p.urval = {urvalsrad("0003", "01"), urvalsrad("0006", "001")};
    r = sök();
    EXPECT_EQ(r.urvalsrader, QStringList{QStringLiteral("0003") + k_hel_volym});
    EXPECT_EQ(rader(r), QStringList{"0003/0/"});

    // An empty selection: nothing is scanned.
    p.urval.clear();
    r = sök();
    EXPECT_EQ(r.utfall, Utfall::Klar);
    EXPECT_EQ(r.antal(), 0);
    EXPECT_TRUE(r.lbltid.endsWith(QStringLiteral(" 0 träffar.")));
}

TEST_F(Skanning, StannaVidFörstaTräffen)
{
    volympost träff = ny_volym(2);
    träff.film[0].filmtitel = QStringLiteral("Hit");
    träff.film[1].filmtitel = QStringLiteral("Hit igen");
    for (int nr = 1; nr <= 6; ++nr)
        skriv(nr, nr == 2 || nr == 5 ? träff : ny_volym(1));
    p.txtsöktext = QStringLiteral("hit");
    p.chkstannaförsta = true;
    Sökresultat r = sök();
    EXPECT_EQ(rader(r), QStringList({"0002/1/", "0002/2/"}));
    EXPECT_EQ(r.urvalsrader.size(), 1);

    // Over every film list each list gives the hits of its first hit volume.
    skriv(8, träff, QStringLiteral("Andra"));
    skriv(9, träff, QStringLiteral("Andra"));
    p.chkallafilmlistor = true;
    r = sök();
    EXPECT_EQ(rader(r), QStringList({"0008/1/", "0008/2/", "0002/1/", "0002/2/"}));
    EXPECT_EQ(r.filmlistor, QStringList({"Andra", "Standard"}));
    EXPECT_EQ(r.träffar[0].lista, 0);
    EXPECT_EQ(r.träffar[2].lista, 1);
}

TEST_F(Skanning, Ikoner)
{
    volympost v = ny_volym(2);
    v.film[0].bildsökväg3 = QStringLiteral("a.jpg");
    skriv(1, v);
    v.utlånad = -1;
    skriv(2, v);
    p.txtsöktext = QStringLiteral("film");
    const Sökresultat r = sök();
    ASSERT_EQ(r.antal(), 4);
    EXPECT_EQ(r.träffar[0].ikon, 1);  // picture
    EXPECT_EQ(r.träffar[1].ikon, 2);  // plain
    EXPECT_EQ(r.träffar[2].ikon, 3);  // lent, picture or not
    EXPECT_EQ(r.träffar[3].ikon, 3);
}

TEST_F(Skanning, ÄldreFormatHoppasÖverMenRäknas)
{
    volympost v = ny_volym(1);
    v.film[0].filmtitel = QStringLiteral("Hit");
    skriv(1, v);
    skriv_äldre(2, v);
    skriv(3, ny_volym(1));
    p.txtsöktext = QStringLiteral("hit");
    QList<qint32> steg;
    const Sökresultat r = sök([&](qint32 klara, qint32 totalt) {
        steg << klara;
        EXPECT_EQ(totalt, 3);
        return true;
    });
    EXPECT_EQ(r.utfall, Utfall::Klar);
    // Neither the older file nor the record left by the volume before it gives a row.
    EXPECT_EQ(rader(r), QStringList{"0001/1/"});
    EXPECT_EQ(steg, QList<qint32>({0, 1, 2}));
}

TEST_F(Skanning, OläsbaraVolymerHoppasÖverOchNämnsEfteråt)
{
    volympost v = ny_volym(1);
    v.film[0].filmtitel = QStringLiteral("Hit");
    for (int nr = 1; nr <= 6; ++nr)
        skriv(nr, v);
    // Damaged in the ways a collection meets: empty, cut off inside the film
    // slots, a film count that is no number, one the record cannot hold.
    QFile första(listmapp() + QStringLiteral("0001.flm"));
    ASSERT_TRUE(första.open(QIODevice::ReadOnly));
    const QByteArray hel = första.readAll();
    auto skriv_rått = [&](int nr, const QByteArray& innehåll) {
        QFile fil(listmapp() + volymfilnamn(nr));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fil.write(innehåll);
    };
    // The fourth line holds the film count.
    auto med_antal = [&](const QByteArray& antal) {
        QList<QByteArray> rader = hel.split('\n');
        EXPECT_EQ(rader[3], "1\r");
        rader[3] = antal + '\r';
        return rader.join('\n');
    };
    const QByteArray abc = med_antal("abc"), nittionio = med_antal("99");
    skriv_rått(2, QByteArray());
    skriv_rått(3, hel.left(60));
    skriv_rått(4, abc);
    skriv_rått(7, nittionio);
    skriv(8, v);
    p.txtsöktext = QStringLiteral("hit");

    Sökresultat r = sök();
    EXPECT_EQ(r.utfall, Utfall::Klar);
    // Every readable volume after the damaged ones is searched, and the count
    // is the rows'.
    EXPECT_EQ(rader(r), QStringList({"0001/1/", "0005/1/", "0006/1/", "0008/1/"}));
    EXPECT_EQ(r.urvalsrader.size(), 4);
    EXPECT_TRUE(r.lbltid.endsWith(QStringLiteral(" 4 träffar."))) << r.lbltid.toStdString();
    QStringList namn;
    for (const Vandringsfel& f : r.fel)
        namn << f.namn();
    EXPECT_EQ(namn, QStringList({"0002.flm", "0003.flm", "0004.flm", "0007.flm"}));
    ASSERT_TRUE(r.meddelande);
    const QStringList rad = r.meddelande->text.split(u'\n');
    ASSERT_EQ(rad.size(), 5) << r.meddelande->text.toStdString();
    EXPECT_EQ(rad[0], QStringLiteral("Sökningen hoppade över följande filer, eftersom de inte kunde läsas:"));
    EXPECT_TRUE(rad[1].startsWith(QStringLiteral("0002.flm: [62] - "))) << rad[1].toStdString();
    EXPECT_TRUE(rad[2].startsWith(QStringLiteral("0003.flm: [62] - "))) << rad[2].toStdString();
    EXPECT_TRUE(rad[3].startsWith(QStringLiteral("0004.flm: [13] - "))) << rad[3].toStdString();
    EXPECT_TRUE(rad[4].startsWith(QStringLiteral("0007.flm: [9] - "))) << rad[4].toStdString();
    EXPECT_EQ(r.meddelande->ikon, ui::Ikon::Utrop);

    // Within the earlier hits: a volume that is gone and an entry that names
    // none are passed over and named alike.
    p.chksök_urval = true;
    p.urval = {urvalsrad("0001", "1"), urvalsrad("0009", "1"), QStringLiteral("0005x"), urvalsrad("0006", "1")};
    r = sök();
    EXPECT_EQ(rader(r), QStringList({"0001/1/", "0006/1/"}));
    ASSERT_TRUE(r.meddelande);
    EXPECT_TRUE(r.meddelande->text.contains(QStringLiteral("\n0009.flm: [53] - "))) << r.meddelande->text.toStdString();
    EXPECT_TRUE(r.meddelande->text.contains(QStringLiteral("\nFelaktig urvalsrad ''0005x'': [13] - ")));

    // Over every film list each file is named with its film list, and the
    // lists after the damaged one are searched.
    skriv(1, v, QStringLiteral("Ärvda"));
    p.chksök_urval = false;
    p.chkallafilmlistor = true;
    r = sök();
    EXPECT_TRUE(r.flerlistresultat);
    EXPECT_EQ(r.antal(), 5);
    EXPECT_EQ(r.filmlistor.last(), QStringLiteral("Ärvda"));
    EXPECT_TRUE(r.meddelande->text.contains(QStringLiteral("\nStandard/0002.flm: [62] - ")));
    EXPECT_TRUE(r.lbltid.endsWith(QStringLiteral(" 5 träffar.")));
}

TEST_F(Skanning, MångaOläsbaraRäknasUtöverFemton)
{
    for (int nr = 1; nr <= 23; ++nr) {
        QDir().mkpath(listmapp());
        QFile fil(listmapp() + volymfilnamn(nr));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    }
    p.txtsöktext = QStringLiteral("hit");
    const Sökresultat r = sök();
    EXPECT_EQ(r.fel.size(), 23);
    ASSERT_TRUE(r.meddelande);
    const QStringList rad = r.meddelande->text.split(u'\n');
    ASSERT_EQ(rad.size(), 17);
    EXPECT_EQ(rad.last(), QStringLiteral("… och 8 till (23 i allt)."));
    EXPECT_EQ(r.meddelande->detaljer.split(u'\n').size(), 24);
    EXPECT_TRUE(r.lbltid.endsWith(QStringLiteral(" 0 träffar.")));
}

TEST_F(Skanning, AvbrytStopparFöreNästaVolym)
{
    volympost v = ny_volym(1);
    v.film[0].filmtitel = QStringLiteral("Hit");
    for (int nr = 1; nr <= 4; ++nr) {
        skriv(nr, v);
        skriv(nr, v, QStringLiteral("Andra"));
    }
    p.txtsöktext = QStringLiteral("hit");
    // "Avbryt" answered Yes while the second volume is being reached.
    svar().svara(ui::Svar::Ja);
    const Sökmotor::Framsteg framsteg = [&](qint32 klara, qint32) {
        if (klara == 2)
            fråga_avbryt();
        return !app().avbryt_begärt;
    };
    Sökresultat r = sök(framsteg);
    EXPECT_EQ(r.utfall, Utfall::Avbruten);
    EXPECT_EQ(rader(r), QStringList({"0001/1/", "0002/1/"}));
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Vill du avbryta sökningen?"));
    EXPECT_TRUE(r.lbltid.endsWith(QStringLiteral(" 2 träffar.")));

    // Answered No: the run goes on.
    svar().svara(ui::Svar::Nej);
    r = sök(framsteg);
    EXPECT_EQ(r.utfall, Utfall::Klar);
    EXPECT_EQ(r.antal(), 4);

    // Over every film list no further list is scanned.
    p.chkallafilmlistor = true;
    svar().svara(ui::Svar::Ja);
    r = sök(framsteg);
    EXPECT_EQ(r.utfall, Utfall::Avbruten);
    EXPECT_EQ(r.filmlistor, QStringList{"Andra"});
    EXPECT_EQ(r.antal(), 2);
}

TEST_F(Skanning, EnAndraSökningStartarInteUnderSkanningen)
{
    skriv(1, ny_volym(1));
    skriv(2, ny_volym(1));
    p.txtsöktext = QStringLiteral("film");
    std::optional<Sökresultat> inre;
    const Sökresultat r = sök([&](qint32 klara, qint32) {
        EXPECT_TRUE(motor.pågår());
        if (klara == 1) {
            inre = motor.kör(p, {});
        }
        return true;
    });
    ASSERT_TRUE(inre);
    EXPECT_EQ(inre->utfall, Utfall::Upptagen);
    EXPECT_FALSE(inre->ändrar_resultat());
    EXPECT_EQ(r.antal(), 2);
    EXPECT_FALSE(motor.pågår());
    EXPECT_EQ(motor.kör(p, {}).antal(), 2);
}

TEST_F(Skanning, Vägranden)
{
    QDir().mkpath(listmapp());
    skriv(1, ny_volym(1), QStringLiteral("Andra"));
    p.txtsöktext = QStringLiteral("film");

    Sökresultat r = sök();
    EXPECT_EQ(r.utfall, Utfall::Vägrad);
    EXPECT_FALSE(r.ändrar_resultat());
    ASSERT_TRUE(r.meddelande);
    EXPECT_EQ(r.meddelande->text,
              QStringLiteral("Den aktuella filmlistan innehåller inga filmer.\nIngen sökning kan därför göras!"));
    EXPECT_EQ(r.meddelande->ikon, ui::Ikon::Utrop);

    // Both scopes at once, refused whatever the chosen list holds.
    p.chksök_urval = p.chkallafilmlistor = true;
    r = sök();
    EXPECT_EQ(r.utfall, Utfall::Vägrad);
    EXPECT_EQ(r.meddelande->text, QStringLiteral("Du kan inte söka i sökresultat genom flera filmlistor!"));

    // Over every film list an empty chosen list does not matter; empty lists
    // give nothing.
    skriv(2, ny_volym(1), QStringLiteral("Tredje"));
    p.chksök_urval = false;
    r = sök();
    EXPECT_EQ(r.utfall, Utfall::Klar);
    EXPECT_TRUE(r.flerlistresultat);
    EXPECT_EQ(rader(r), QStringList({"0001/1/", "0002/1/"}));
    EXPECT_EQ(r.filmlistor, QStringList({"Andra", "Tredje"}));
    EXPECT_EQ(r.senaste_filmlista, QStringLiteral("Tredje"));
}

TEST(Söktid, Tidtext)
{
    const QString dp = QLocale().decimalPoint();
    EXPECT_EQ(tidtext(0.25, 3), u8("Sökning: 0") + dp + u8("25 sek.   3 träffar."));
    EXPECT_EQ(tidtext(12.3456, 0), u8("Sökning: 12") + dp + u8("346 sek.   0 träffar."));
    EXPECT_EQ(tidtext(2, 1), u8("Sökning: 2 sek.   1 träffar."));
    EXPECT_EQ(tidtext(0, 0), u8("Sökning: 0 sek.   0 träffar."));
}

} // namespace

// The criteria are tested on the walk's readers when it has several: the same
// hits, entries and failures as on one thread, over one list, within earlier
// hits and over every list.
TEST_F(Skanning, FleraTrådarGerSammaSomEn)
{
    for (int nr = 1; nr <= 80; ++nr) {
        volympost v = ny_volym(1 + nr % 4);
        for (int k = 0; k < v.filmantal; ++k)
            if ((nr + k) % 3 == 0)
                v.film[size_t(k)].filmtitel = QStringLiteral("Hit %1").arg(nr);
        if (nr % 17 == 0)
            skriv_äldre(nr, v);
        else
            skriv(nr, v, nr % 2 ? QStringLiteral("Standard") : QStringLiteral("Andra"));
    }
    QFile trasig(listmapp() + volymfilnamn(33));
    ASSERT_TRUE(trasig.open(QIODevice::WriteOnly | QIODevice::Truncate));
    trasig.write("\"Kinovalvet600\"\r\n");
    trasig.close();
    p.txtsöktext = QStringLiteral("hit");
    QStringList urval;
    for (int nr = 1; nr <= 80; nr += 2)
        urval << urvalsrad(qPrintable(volymnummer_text(nr)), "1");

    auto sök_med = [&](int trådar, bool inom, bool alla) {
        Vandringstrådar t(trådar);
        p.chksök_urval = inom;
        p.urval = urval;
        p.chkallafilmlistor = alla;
        const Sökresultat r = sök();
        QStringList fel;
        for (const Vandringsfel& f : r.fel)
            fel << f.namn() + u' ' + QString::number(f.nummer);
        return std::tuple(rader(r), r.urvalsrader, fel, r.filmlistor);
    };
    for (const auto& [inom, alla] : {std::pair(false, false), std::pair(true, false), std::pair(false, true)}) {
        SCOPED_TRACE(QStringLiteral("inom %1, alla %2").arg(inom).arg(alla).toStdString());
        const auto en = sök_med(1, inom, alla);
        EXPECT_GT(std::get<0>(en).size(), 10);
        EXPECT_FALSE(std::get<2>(en).isEmpty());
        EXPECT_EQ(sök_med(4, inom, alla), en);
    }
}
