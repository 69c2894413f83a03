// The readable text file of a film list: its bytes for a small list, the volume
// and film lines for the cases that decide what they hold, the time forms, a
// stop part way, a volume that ends the compilation and a write that fails.
#include "core/textfil.h"
#include "exchange/textlista.h"
#include "filmlistmiljo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

using namespace exchange;

namespace {

// Ticks each volume and film detail; tests untick from here. The titles are the words printed in
// the lines, and the Swedish locale is set outright so that the decimal comma does not depend on
// the machine.
Textlistval allt_ikryssat(const QString& mapp)
{
    Textlistval v;
    v.filmlistnamn = QStringLiteral("Standard");
    v.mapp = mapp;
    v.datum = QStringLiteral("2026-12-17");
    v.volymuppgifter.fill(true);
    v.filmuppgifter.fill(true);
    v.titel_bandlängd = QStringLiteral("Bandlängd");
    v.titel_köpfilm = QStringLiteral("Köpfilm");
    v.titel_färg = QStringLiteral("Färg");
    v.titel_betyg = QStringLiteral("Betyg");
    v.talformat = QLocale(QLocale::Swedish, QLocale::Sweden);
    return v;
}

// Fills one slot and returns a reference into v, so the caller can set further fields while v
// lives. The speed decides both the printed text and the time used: 1 prints LP and counts half
// the minutes, 0 prints SP, and -1 prints an empty field; both of these count in full.
filmpost& film(volympost& v, int slot, const char* titel, const char* tid, qint16 hastighet)
{
    filmpost& f = v.film[size_t(slot)];
    f.filmtitel = QString::fromUtf8(titel);
    f.filmtid = QString::fromUtf8(tid);
    f.hastighet = hastighet;
    return f;
}

// A lent tape of three slots whose second film has no title; an LP film.
volympost utlånad_volym()
{
    // The used time is 120 minutes at LP, which take 60, plus 10 and 91: 161 in all, leaving 79 of
    // 240. The untitled film adds its 10 minutes although it gets no line.
    volympost v = testvolym();
    v.filmantal = 3;
    v.bandtid = QStringLiteral("240");
    v.utlånad = -1;
    v.utlånad_till = QStringLiteral("Eva");
    v.filmformat = QStringLiteral("VHS");
    filmpost& a = film(v, 0, "Alien", "120", 1);
    a.orginaltitel = QStringLiteral("Alien");
    a.kategori = QStringLiteral("Skräck");
    a.år = QStringLiteral("1979");
    a.ljud = QStringLiteral("Stereo");
    a.bildformat = QStringLiteral("16:9");
    a.betyg = 4;
    a.färgfilm = QStringLiteral("Ja");
    film(v, 1, "", "10", 0);
    film(v, 2, "Ödets väg", "91", -1);
    return v;
}

// A bought tape with one LP film of 91 minutes: a used time with a half minute.
volympost köpt_volym()
{
    // 91 minutes at LP take 45.5, which leaves 134.5 of 180.
    volympost v = testvolym();
    v.köpfilm = Värde::tal(1);
    v.bandtid = QStringLiteral("180");
    film(v, 0, "Jaws", "91", 1);
    return v;
}

// Reads without text translation, which would hide the CR of each line end. A file that cannot be
// opened gives empty bytes, so the comparison fails instead.
QByteArray läs(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class Textlista : public Filmlistmiljo {};

TEST_F(Textlista, FilensByte)
{
    skriv_volym(1, utlånad_volym());
    skriv_volym(2, köpt_volym());
    // This volume gets no lines and is left out of both counts in the heading, yet the numbering
    // goes on with 0004.
    skriv_annat_format(3);
    volympost full = testvolym();
    full.bandtid = QStringLiteral("60");
    // 75 minutes on a 60-minute tape: the time form of what is left stops at 00:00, while the
    // number of minutes shows -15.
    film(full, 0, "Lång", "75", 0);
    skriv_volym(4, full);

    // Both rounds write to the same path, so the second also replaces an existing file.
    for (const bool skiljelinje : {true, false}) {
        Textlistval val = allt_ikryssat(mapp);
        val.skiljelinje = skiljelinje;
        QList<std::pair<qint32, qint32>> steg;
        const Textlistresultat r = skriv_textlista(val, sökväg(QStringLiteral("ut.txt")), [&](qint32 k, qint32 t) {
            steg << std::pair{k, t};
            return true;
        });
        ASSERT_TRUE(r.klar());
        EXPECT_FALSE(r.sammanställningsfel.has_value());
        EXPECT_EQ(r.volymer, 3);
        EXPECT_EQ(r.filmer, 5);  // the untitled film counts
        EXPECT_EQ(r.äldre_format, 1);
        // The file of another format advances the bar too: it ends at its maximum.
        ASSERT_FALSE(steg.isEmpty());
        EXPECT_EQ(steg.constLast(), (std::pair<qint32, qint32>{4, 4}));

        // Turned off, the option gives an empty line and not a missing one, so the number of lines
        // stays the same.
        const QString sep = skiljelinje ? QString(32, u'-') : QString();
        // A volume that is not bought keeps the empty place of that title, which gives the two
        // dashes in a row for 0001 and 0004. Empty film details such as the year are dropped with
        // their comma, but an empty speed keeps its place.
        const QStringList rader = {
            QStringLiteral("Filmlista - Standard - 2026-12-17"),
            QStringLiteral("3 volymer med totalt 5 filmer."),
            QString(),
            QString(),
            QStringLiteral("0001 -  - Bandlängd: 240 min - totaltid: 02:41 = 161 min - Ledig tid: 01:19 = 79 min"
                           " - Utlånad till Eva - VHS"),
            QStringLiteral("   [1] ALIEN, ALIEN, Skräck, längd: 02:00, 1979, Stereo, 16:9, LP, Betyg: 4, Färg: Ja, "),
            QStringLiteral("   [3] ÖDETS VÄG, längd: 01:31, , Betyg: -1, "),
            sep,
            QStringLiteral("0002 - Köpfilm - Bandlängd: 180 min - totaltid: 00:45 = 45,5 min"
                           " - Ledig tid: 02:14 = 134,5 min"),
            QStringLiteral("   [1] JAWS, längd: 01:31, LP, Betyg: -1, "),
            sep,
            QStringLiteral("0004 -  - Bandlängd: 60 min - totaltid: 01:15 = 75 min - Ledig tid: 00:00 = -15 min"),
            QStringLiteral("   [1] LÅNG, längd: 01:15, SP, Betyg: -1, "),
            sep,
        };
        // Plain Windows-1252 with CR LF after every line.
        EXPECT_EQ(läs(sökväg(QStringLiteral("ut.txt"))), textfil::koda_1252(rader.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")))
            << skiljelinje;
    }
}

TEST_F(Textlista, RadernaEfterValen)
{
    // Hides the fixture's folder: the lines are built straight from a volume, so no folder is
    // needed.
    const QString mapp;
    Textlistval inget = allt_ikryssat(mapp);
    inget.volymuppgifter.fill(false);
    inget.filmuppgifter.fill(false);
    // This option hides the free time of a bought volume; the lent one in the table still shows
    // it.
    Textlistval utan_ledig = allt_ikryssat(mapp);
    utan_ledig.ignorera_ledig_tid = true;
    Textlistval bara_ledig = inget;
    // Detail 3 is the free time and detail 0, below, the mark for a bought film.
    bara_ledig.volymuppgifter[3] = true;
    Textlistval bara_köpt = inget;
    bara_köpt.volymuppgifter[0] = true;

    volympost exakt = testvolym();
    exakt.bandtid = QStringLiteral("120");
    film(exakt, 0, "A", "240", 1);  // an LP film of four hours fills a two-hour tape

    const struct {
        const char* namn;
        volympost volym;
        Textlistval val;
        QStringList rader;
    } fall[] = {
        {"inga uppgifter", utlånad_volym(), inget, {"0007", "   [1] ", "   [3] ", ""}},
        {"köpt, ledig tid ignoreras", köpt_volym(), utan_ledig,
         {"0007 - Köpfilm - Bandlängd: 180 min - totaltid: 00:45 = 45,5 min", "   [1] JAWS, längd: 01:31, LP, Betyg: -1, ",
          ""}},
        {"ej köpt, ledig tid ignoreras ändå visad", utlånad_volym(), [&] {
             Textlistval v = bara_ledig;
             v.ignorera_ledig_tid = true;
             return v;
         }(),
         {"0007 - Ledig tid: 01:19 = 79 min", "   [1] ", "   [3] ", ""}},
        {"bandet exakt fullt", exakt, bara_ledig, {"0007 - Ledig tid: 00:00 = 0 min", "   [1] ", ""}},
        {"ej köpt ger bara strecket", exakt, bara_köpt, {"0007 - ", "   [1] ", ""}},
        {"köpt ger titeln", köpt_volym(), bara_köpt, {"0007 - Köpfilm", "   [1] ", ""}},
    };
    for (const auto& f : fall)
        EXPECT_EQ(volymens_textrader(f.volym, QStringLiteral("0007"), f.val), f.rader) << f.namn;
}

// The time form drops the half minute, shows a negative value as 00:00 and does not wrap at 24
// hours: 1500 / 60 gives 25:00. The number keeps the half and the sign, and has no thousands
// separator despite the Swedish locale.
TEST(Textlistetider, Tabell)
{
    const struct {
        double minuter;
        const char* tid;
        const char* tal;
    } fall[] = {
        {90, "01:30", "90"},   {45.5, "00:45", "45,5"}, {0, "00:00", "0"},     {-15, "00:00", "-15"},
        {0.5, "00:00", "0,5"}, {1439, "23:59", "1439"}, {1500, "25:00", "1500"}, {100000, "1666:40", "100000"},
    };
    const QLocale svenska(QLocale::Swedish, QLocale::Sweden);
    for (const auto& f : fall) {
        EXPECT_EQ(tt_mm(f.minuter), QString::fromUtf8(f.tid)) << f.minuter;
        EXPECT_EQ(minuttal(f.minuter, svenska), QString::fromUtf8(f.tal)) << f.minuter;
    }
}

TEST_F(Textlista, AvbrytningSkriverDetSomHunnits)
{
    for (int nr = 1; nr <= 3; ++nr)
        skriv_titlar(nr, {QStringLiteral("Film %1").arg(nr)});
    const Textlistresultat r = skriv_textlista(allt_ikryssat(mapp), sökväg(QStringLiteral("ut.txt")),
                                               [](qint32 klara, qint32) { return klara < 1; });
    // A stop is not a failure: klar() holds, and the heading of the file counts just what was
    // reached.
    ASSERT_TRUE(r.klar());
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(r.volymer, 1);
    const QStringList rader = textfil::läs_rader(sökväg(QStringLiteral("ut.txt")));
    ASSERT_GE(rader.size(), 6);
    EXPECT_EQ(rader.at(1), "1 volymer med totalt 1 filmer.");
    EXPECT_TRUE(rader.at(4).startsWith(u"0001"));
    // The search heeds case, so it finds the film titles in capitals but not "Filmlista" or
    // "filmer" in the heading.
    EXPECT_EQ(rader.filter(QStringLiteral("FILM ")).size(), 1);
}

// The first case is a playing time that cannot be turned into a number, the second a file that
// ends inside a quoted text. Volume 3 is readable in both, and its absence shows that the run ends
// at the bad volume instead of skipping it.
TEST_F(Textlista, EnVolymSomInteGårAttLäsaAvslutarSammanställningen)
{
    const struct {
        const char* namn;
        std::function<void()> skriv;
        int nummer;  // 0: any error the reader gives
    } fall[] = {
        {"speltid som inte är ett tal",
         [this] {
             volympost v = testvolym({QStringLiteral("B")});
             v.film[0].filmtid = QStringLiteral("lång");
             skriv_volym(2, v);
         },
         Fel::TypFel},
        {"trasig volymfil", [this] { skriv_fil(QStringLiteral("Filmer/Standard/0002.flm"), "\"Kinovalvet600\"\r\n\"x"); }, 0},
    };
    for (const auto& f : fall) {
        QDir(mapp).removeRecursively();
        QDir().mkpath(mapp);
        skriv_titlar(1, {QStringLiteral("A")});
        f.skriv();
        skriv_titlar(3, {QStringLiteral("C")});
        const Textlistresultat r = skriv_textlista(allt_ikryssat(mapp), sökväg(QStringLiteral("ut.txt")), {});
        // The text file was written, so klar() holds; the error that ended the compilation is
        // reported apart from it, with the path of the volume.
        ASSERT_TRUE(r.klar()) << f.namn;
        ASSERT_TRUE(r.sammanställningsfel.has_value()) << f.namn;
        if (f.nummer != 0)
            EXPECT_EQ(r.sammanställningsfel->nummer, f.nummer) << f.namn;
        EXPECT_EQ(r.felfil, mapp + QStringLiteral("0002.flm")) << f.namn;
        // The volumes before it are written, with the count reached.
        const QStringList rader = textfil::läs_rader(sökväg(QStringLiteral("ut.txt")));
        EXPECT_EQ(rader.value(1), "1 volymer med totalt 1 filmer.") << f.namn;
        EXPECT_EQ(rader.filter(QStringLiteral("0003")).size(), 0) << f.namn;
    }
}

TEST_F(Textlista, MisslyckadSkrivningRapporteras)
{
    skriv_titlar(1, {QStringLiteral("A")});
    // A folder stands where the file should go: it stays, and the run says so.
    QDir().mkpath(sökväg(QStringLiteral("ut.txt")));
    const Textlistresultat r = skriv_textlista(allt_ikryssat(mapp), sökväg(QStringLiteral("ut.txt")), {});
    ASSERT_FALSE(r.klar());
    EXPECT_TRUE(QFileInfo(sökväg(QStringLiteral("ut.txt"))).isDir());

    const Textlistresultat saknas = skriv_textlista(allt_ikryssat(mapp), sökväg(QStringLiteral("finns/inte/ut.txt")), {});
    ASSERT_FALSE(saknas.klar());
    EXPECT_EQ(saknas.fel->nummer, Fel::SokvagSaknas);
}

// The flag is the third line, after two empty ones. The reader accepts spaces around it, and a
// list too short to hold a third line means off, so a lone "1" does not count.
TEST(Textlistinstallningar, Rader)
{
    EXPECT_EQ(textlista_inställningsrader(true), (QStringList{"", "", "1"}));
    EXPECT_EQ(textlista_inställningsrader(false), (QStringList{"", "", "0"}));
    EXPECT_TRUE(textlista_autonamn({"", "", " 1 "}));
    EXPECT_FALSE(textlista_autonamn({"", "", "0"}));
    EXPECT_FALSE(textlista_autonamn({"1"}));
    EXPECT_FALSE(textlista_autonamn({}));
}

// Without an error the message is empty, even when volumes are counted. Otherwise it names the
// file, adds the full stop after the description and ends with the error's number, here 70 for
// AtkomstNekad.
TEST(Textlistmeddelande, FilenSomInteSkrevs)
{
    Textlistresultat r;
    r.volymer = 3;
    EXPECT_EQ(textlistans_felmeddelande(r, QStringLiteral("/ut/lista.txt")), "");
    r.fel = Fel(Fel::AtkomstNekad, QStringLiteral("Åtkomst nekad"));
    EXPECT_EQ(textlistans_felmeddelande(r, QStringLiteral("/ut/lista.txt")),
              "Filen kunde inte sparas:\n/ut/lista.txt\n\nEtt fel uppstod: Åtkomst nekad.\nFelkod: 70");
}
