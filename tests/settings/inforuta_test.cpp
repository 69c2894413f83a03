/*
 * Pins down the text of the info box and the file that stores which items it shows. The text tests
 * fill a volume in memory, pass it with a set of flags to the builder and compare the resulting
 * string, so separators and line ends count too. The file tests write setup_inforuta.ini in the
 * current film list folder and check what reading makes of it, or save a choice and read the bytes
 * back. Loading and saving also go through the shared Inforuteval state, which the tests set or
 * inspect directly.
 */
#include "core/kommandon.h"
#include "settings/inforuta.h"
#include "testmiljo.h"

#include <QDir>

class Inforutan : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        QDir().mkpath(sökväg("Filmer/A"));
        // The choice is kept per film list: loading and saving take no path and use this folder,
        // so it must be current before a test calls them.
        app().aktuell_filmlistmapp = sökväg("Filmer/A/");
    }

    // Volume 0007 of the example: lent to Anna, two films of 117 and 95 minutes.
    static volympost exempel()
    {
        // The numbers agree with each other: 117 + 95 = 212 minutes of film, and 240 - 212 leaves
        // the 28 minutes of free time.
        volympost v;
        Module1::töm_volympost(v);
        v.versionsmärke = k_volymmärke;
        v.köpfilm = Värde::tal(0);
        v.bandtid = "240";
        v.ledigtid = "28";
        v.utlånad = 1;
        v.utlånad_till = "Anna";
        v.filmformat = "VHS";
        v.filmantal = 2;
        filmpost& f1 = v.film[0];
        f1.filmtitel = "Första filmen";
        f1.orginaltitel = "First film";
        f1.kategori = "Drama";
        f1.filmtid = "117";
        f1.år = "1984";
        f1.ljud = "Stereo";
        f1.bildformat = "4:3";
        f1.hastighet = 0;
        f1.betyg = 4;
        f1.färgfilm = "Färg";
        filmpost& f2 = v.film[1];
        f2.filmtitel = "Andra filmen";
        f2.filmtid = "95";
        // Speed 0 comes out as SP and 1 as LP. A rating of -1 means none and gives no item.
        f2.hastighet = 1;
        f2.betyg = -1;
        return v;
    }
};

TEST_F(Inforutan, ExempletMedAllaUppgifter)
{
    QString text;
    // 212 minutes is 3 * 60 + 32, hence 3:32. Titles are upper-cased, and the fields left empty in
    // film 2 vanish together with their separators.
    Module2::bygg_inforutetext(exempel(), "0007", inforutepost::alla(), false, text);
    EXPECT_EQ(text, QStringLiteral("0007 - Bandlängd: 240 min - totaltid: 3:32 = 212 min - Ledig tid: 0:28 = 28 min"
                                   " - Utlånad till Anna - VHS\r\n"
                                   "[1] FÖRSTA FILMEN, FIRST FILM, Drama, längd: 1:57, 1984, Stereo, 4:3, SP, "
                                   "Betyg: 4, Färg: Färg, \r\n"
                                   "[2] ANDRA FILMEN, längd: 1:35, LP, "));
}

TEST_F(Inforutan, UppgifterOchVillkor)
{
    volympost v = exempel();
    // Nothing ticked: only the volume number (the titled films keep their "[k] ").
    inforutepost ingen{};
    QString text;
    Module2::bygg_inforutetext(v, "0007", ingen, false, text);
    EXPECT_EQ(text, "0007\r\n[1] \r\n[2] ");

    // An untitled slot gets no line; "90 min" counts by its leading number; a
    // bought volume with the free-time setting on has no free time item.
    v.filmantal = 3;
    // Only the title goes: the 95 minutes stay in the slot and still count, so the total is 117 +
    // 95 + 90 = 302, or 5:02. The film after it keeps its slot number, [3].
    v.film[1].filmtitel.clear();
    v.film[2].filmtitel = "Tredje";
    v.film[2].filmtid = "90 min";
    v.film[2].hastighet = -1;
    v.film[2].betyg = -1;
    v.köpfilm = Värde::tal(1);
    inforutepost val{};
    // Volume items 0, 2 and 3 are tape length or "Köpfilm", total time and free time. Film items
    // 3, 7 and 8 are length, speed and rating.
    val.volymuppgifter[0] = val.volymuppgifter[2] = val.volymuppgifter[3] = true;
    val.filmuppgifter[3] = val.filmuppgifter[7] = val.filmuppgifter[8] = true;
    text.clear();
    Module2::bygg_inforutetext(v, "0007", val, true, text);
    EXPECT_EQ(text, "0007 - Köpfilm - totaltid: 5:02 = 302 min\r\n"
                    "[1] längd: 1:57, SP, Betyg: 4, \r\n"
                    "[3] längd: 1:30, ");

    // A tape length of 0 leaves the free time out too.
    v.köpfilm = Värde::tal(0);
    v.bandtid = "0";
    text.clear();
    Module2::bygg_inforutetext(v, "0007", val, false, text);
    EXPECT_TRUE(text.startsWith("0007 - totaltid: 5:02 = 302 min\r\n")) << text.toStdString();
}

TEST_F(Inforutan, BandlängdSomInteÄrEttTalGerFeltext)
{
    volympost v = exempel();
    // A film time without a leading number counts as 0, but a tape length like this one raises
    // error 13.
    v.bandtid = "lång";
    QString text;
    try {
        Module2::bygg_inforutetext(v, "0007", inforutepost::alla(), false, text);
        // Reached only when nothing was thrown; without it a builder that swallowed the error
        // would pass.
        FAIL() << "no error";
    } catch (const Fel& fel) {
        EXPECT_EQ(fel.nummer, 13);
        EXPECT_EQ(Module2::inforuta_feltext(fel, text),
                  "[Ett fel uppstod: Typerna stämmer inte överens.\r\nFelkod: 13]\r\n");
    }
}

TEST_F(Inforutan, TimmarOchMinuter)
{
    // Hours run on past 24 (1505 = 25 * 60 + 5), and minutes are padded to two digits.
    const struct { qint64 min; const char* text; } fall[] = {
        {95, "1:35"}, {45, "0:45"}, {0, "0:00"}, {600, "10:00"}, {1505, "25:05"}};
    for (const auto& f : fall)
        EXPECT_EQ(Module2::timmar_minuter(f.min), f.text);
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // digit, so "1:35" gives 1 and not 95. Text that does not begin with a number gives 0.
    const struct { const char* text; qint64 tal; } tal[] = {
        {"90 min", 90}, {"  12", 12}, {"-5", -5}, {"min 90", 0}, {"", 0}, {"1:35", 1}};
    for (const auto& f : tal)
        EXPECT_EQ(Module2::ledande_tal(f.text), f.tal) << f.text;
}

TEST_F(Inforutan, FilensLäsregler)
{
    const QString fil = sökväg("Filmer/A/setup_inforuta.ini");
    inforutepost fem = inforutepost::alla();
    fem.volymuppgifter[1] = fem.volymuppgifter[3] = false;
    fem.filmuppgifter[9] = false;
    // The marker is accepted with or without quotes. A wrong marker, a missing or empty flags line
    // or an unknown word gives the full default: the last case does not even keep the False read
    // before the bad word.
    const struct {
        QByteArray innehåll;
        inforutepost väntad;
    } fall[] = {
        // Five flags tick items 5 to 7; extra flags are ignored.
        {crlf({"500", "True~False~True~False~True",
               "True~True~True~True~True~True~True~True~True~False~False~False"}),
         fem},
        {crlf({"\"500\"", "True~False~True~False~True",
               "True~True~True~True~True~True~True~True~True~False"}),
         fem},
        {crlf({"400", "False~False~False~False~False~False~False~False", "False"}), inforutepost::alla()},
        {crlf({"500", "False~False"}), inforutepost::alla()},
        {crlf({"500", "", "True"}), inforutepost::alla()},
        {crlf({"500", "False~Kanske", "True"}), inforutepost::alla()},
    };
    for (const auto& f : fall) {
        skriv_fil("Filmer/A/setup_inforuta.ini", f.innehåll);
        EXPECT_TRUE(Module2::läs_inforutefil(fil) == f.väntad) << f.innehåll.toStdString();
    }
    QFile::remove(fil);
    EXPECT_TRUE(Module2::läs_inforutefil(fil) == inforutepost::alla());
}

TEST_F(Inforutan, AnnatMärkeGerStandardInteFöregåendeListansVal)
{
    // Everything is off at the start, so a load that merely left the state alone would be caught.
    app().del<Inforuteval>().post = inforutepost{};
    skriv_fil("Filmer/A/setup_inforuta.ini", crlf({"499", "False", "False"}));
    Module2::ladda_inforuta();
    EXPECT_TRUE(app().del<Inforuteval>().post == inforutepost::alla());
}

TEST_F(Inforutan, SparaSkriverTreRader)
{
    // Saving writes the marker, 8 volume flags and 10 film flags, and it also puts the choice into
    // the shared state, as the last check shows.
    Module2::spara_inforuta(inforutepost{});
    EXPECT_EQ(läs_fil("Filmer/A/setup_inforuta.ini"),
              crlf({"500", "False~False~False~False~False~False~False~False",
                    "False~False~False~False~False~False~False~False~False~False"}));
    inforutepost p = inforutepost::alla();
    p.filmuppgifter[0] = false;
    Module2::spara_inforuta(p);
    EXPECT_EQ(läs_fil("Filmer/A/setup_inforuta.ini"),
              crlf({"500", "True~True~True~True~True~True~True~True",
                    "False~True~True~True~True~True~True~True~True~True"}));
    EXPECT_TRUE(app().del<Inforuteval>().post == p);
}

TEST_F(Inforutan, EtiketterFöljerDatafältstitlarna)
{
    EXPECT_EQ(Module2::filmuppgift_vid_start(4), "År");
    EXPECT_EQ(Module2::filmuppgift_etikett(4), "Produktionsår");
    // Only title 22 gets a recognisable name and other numbers answer "X", so a wrong field number
    // behind item 8 would show.
    app().kommandon().registrera(kommando::fälttitel,
                                 [](int n) { return n == 22 ? QStringLiteral("Stjärnor") : QStringLiteral("X"); });
    EXPECT_EQ(Module2::filmuppgift_etikett(8), "Stjärnor");
    EXPECT_EQ(Module2::volymuppgift_etikett(2), "Totaltid");
    EXPECT_EQ(Module2::volymuppgift_etikett(4), "Utlånad");
    QString text;
    inforutepost val{};
    val.filmuppgifter[8] = true;
    // The builder asks for the same title as the label does, so the item that reads "Betyg: 4" by
    // default now follows the user's title.
    Module2::bygg_inforutetext(exempel(), "0007", val, false, text);
    EXPECT_TRUE(text.contains("Stjärnor: 4, ")) << text.toStdString();
}
