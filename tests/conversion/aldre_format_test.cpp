// The formats before 42: each record writes back the file it read, each step
// puts every value where the next format holds it, and the steps in a row turn
// each hand-made file into the expected file of format 42.
#include "conversion/aldre_steg.h"
#include "conversion/stegtabell.h"
#include "core/fel.h"
#include "core/textfil.h"
#include "qtutskrift.h"

#include <gtest/gtest.h>

#include <functional>

using namespace konvertering;

namespace {

QString provfil(const QString& namn)
{
    return QString::fromUtf8(KV_KONV_DATA) + u'/' + namn;
}

// One step on a whole file, marker included, as the driver's table has it.
QString ett_steg(const QString& text)
{
    Postläsare in(text);
    const QString märke = in.läs_text();
    const Steg* steg = steg_för(märke);
    if (!steg) {
        ADD_FAILURE() << "no step reads " << märke.toStdString();
        return text;
    }
    const QString ut = steg->kör(in, Stegfil{});
    EXPECT_EQ(Postläsare(ut).läs_text(), QLatin1String(steg->ut));
    return ut;
}

// Every step from the file's own marker until format 42.
QString till_42(QString text)
{
    for (int i = 0; i < 10; ++i) {
        if (Postläsare(text).läs_text() == Kinovalvet42::märke)
            return text;
        text = ett_steg(text);
    }
    ADD_FAILURE() << "format 42 never reached";
    return text;
}

template <class Format>
QString skrivet_efter_läsning(const QString& text)
{
    Postläsare in(text);
    EXPECT_EQ(in.läs_text(), Format::märke);
    const Format p = Format::läs(in);
    EXPECT_TRUE(in.slut());
    Postskrivare ut;
    p.skriv(ut);
    return ut.innehåll();
}

// The file's value lines (none of the hand-made files has a text over two lines).
QStringList rader(const QString& text)
{
    QStringList r = text.split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

} // namespace

TEST(AldreFormat, VarjeFormatSkriverTillbakaDenFilDetLaste)
{
    // Format 41's reader takes ratings and speeds as numbers: its empty rating
    // comes back as 0. Every other value keeps its form.
    const struct {
        const char* fil;
        std::function<QString(const QString&)> rundtur;
        const char* läst = nullptr;
        const char* skrivet = nullptr;
    } fall[] = {
        {"Kinovalvet.flm", skrivet_efter_läsning<Kinovalvet>},
        {"Kinovalvet3.flm", skrivet_efter_läsning<Kinovalvet3>},
        {"Kinovalvet31.flm", skrivet_efter_läsning<Kinovalvet31>},
        {"Kinovalvet31b.flm", skrivet_efter_läsning<Kinovalvet31b>},
        {"Kinovalvet32.flm", skrivet_efter_läsning<Kinovalvet32>},
        {"Kinovalvet41.flm", skrivet_efter_läsning<Kinovalvet41>, "\n4,5,3,,-1,-1\r", "\n4,5,3,0,-1,-1\r"},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.fil);
        const QString text = textfil::läs(provfil(QString::fromUtf8(f.fil)));
        QString väntat = text;
        if (f.läst) {
            ASSERT_TRUE(text.contains(QString::fromUtf8(f.läst)));
            väntat.replace(QString::fromUtf8(f.läst), QString::fromUtf8(f.skrivet));
        }
        EXPECT_EQ(f.rundtur(text), väntat);
    }
}

TEST(AldreFormat, StegenIRadGerVantadFil42)
{
    for (const char* märke : {"Kinovalvet", "Kinovalvet3", "Kinovalvet31", "Kinovalvet31b",
                              "Kinovalvet32", "Kinovalvet41"}) {
        SCOPED_TRACE(märke);
        const QString m = QString::fromUtf8(märke);
        const QString ut = till_42(textfil::läs(provfil(m + QStringLiteral(".flm"))));
        EXPECT_EQ(ut, textfil::läs(provfil(m + QStringLiteral("_42.flm"))));
        EXPECT_EQ(rader(ut).size(), Kinovalvet42::k_värden);
    }
}

TEST(AldreFormat, VarjeStegSkriverSinaVardenPaSinPlats)
{
    // Value n of the step's output (one value a line) and what it must be.
    const struct {
        const char* fil;
        int antal;
        QList<std::pair<int, const char*>> värden;
    } fall[] = {
        // First format: a kind, an empty loan date, two new slots, no ratings.
        {"Kinovalvet.flm", Kinovalvet3::k_värden,
         {{1, "\"Kinovalvet3\""}, {2, "\"film\""}, {3, "4"}, {6, "\"Åsa Öberg\""}, {7, "\"\""},
          {8, "\"Smultronstället\""}, {12, "\"\""}, {13, "\"\""}, {26, "1957"}, {28, ""},
          {42, "\"(ingen)\""}, {43, "\"(ingen)\""}, {44, "-1"}, {47, "-1"}, {49, "-1"},
          {54, "\"\""}, {56, "#TRUE#"}, {58, "-1"}, {59, ""}, {60, "#FALSE#"},
          {61, "#FALSE#"}, {62, "#FALSE#"}, {64, "0"}, {66, "#FALSE#"}, {67, "#FALSE#"},
          {68, "\"Två klassiker på ett band\""}}},
        // Format 3 with no film count from 1 to 5: every slot from its flags.
        // LP: #TRUE#, #FALSE#, -1, 1, nothing, "True"; stereo: #TRUE#, #FALSE#,
        // 0, -1, #TRUE#, "ja".
        {"Kinovalvet3.flm", Kinovalvet31::k_värden,
         {{1, "\"Kinovalvet31\""}, {44, "5"}, {49, "#TRUE#"}, {55, "\"Mor och dotter\""},
          {56, "1"}, {57, "0"}, {58, "1"}, {59, "0"}, {60, "0"}, {61, "1"},
          {62, "\"Stereo\""}, {63, "\"Mono\""}, {64, "\"Mono\""}, {65, "\"Stereo\""},
          {66, "\"Stereo\""}, {67, "\"Mono\""}, {68, "\"\""}, {91, "\"\""},
          {92, "\"Samlingsband, 'Bergman'\""}}},
        // Format 31: film 1's empty medium format is the volume's, film 2's is gone.
        {"Kinovalvet31.flm", Kinovalvet31b::k_värden,
         {{1, "\"Kinovalvet31b\""}, {67, "\"\""}, {68, ""}, {69, "\"4:3\""},
          {75, "\"1998-12-24\""}, {82, "\"2000-01-01\""}, {87, "\"Stumfilmer\""}}},
        // Format 31b: not bought, no loan notes, no screenplays.
        {"Kinovalvet31b.flm", Kinovalvet32::k_värden,
         {{1, "\"Kinovalvet32\""}, {2, ""}, {3, "0"}, {4, "2"}, {9, "\"\""},
          {22, "\"Tage Danielsson\""}, {28, "\"\""}, {33, "\"\""}, {34, "1984"},
          {53, "#TRUE#"}, {76, "\"VHS\""}, {95, ""}}},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.fil);
        const QStringList ut = rader(ett_steg(textfil::läs(provfil(QString::fromUtf8(f.fil)))));
        ASSERT_EQ(ut.size(), f.antal);
        for (const auto& [nr, väntat] : f.värden)
            EXPECT_EQ(ut[nr - 1], QString::fromUtf8(väntat)) << "value " << nr;
    }
}

TEST(AldreFormat, Format41SkrivsMedSexVardenPaRad)
{
    const QString ut = ett_steg(textfil::läs(provfil(QStringLiteral("Kinovalvet32.flm"))));
    EXPECT_EQ(ut, textfil::läs(provfil(QStringLiteral("Kinovalvet32_41.flm"))));
    const QStringList r = rader(ut);
    ASSERT_EQ(r.size(), Kinovalvet41::k_rader);
    EXPECT_EQ(r[9], QStringLiteral("\"Sällskapsresan\",\"\",\"\",\"\",\"\",\"\""));
    EXPECT_EQ(r[13], QStringLiteral("1980,,,,,"));  // empty values stay empty
    EXPECT_EQ(r[20], QStringLiteral("\"VHS\""));
    EXPECT_EQ(r[36], QStringLiteral("\"Originalkassett\""));
}

TEST(AldreFormat, Format41LasesLikaMedEttVardePaRad)
{
    // Every comma outside quotes becomes a line end: the same 167 values.
    const QString radvis = textfil::läs(provfil(QStringLiteral("Kinovalvet41.flm")));
    QString värdevis;
    bool citat = false;
    for (QChar c : radvis) {
        if (c == u'"')
            citat = !citat;
        if (c == u',' && !citat)
            värdevis += QStringLiteral("\r\n");
        else
            värdevis += c;
    }
    ASSERT_EQ(rader(värdevis).size(), Kinovalvet41::k_värden);
    EXPECT_EQ(till_42(värdevis), till_42(radvis));
}

TEST(AldreFormat, Steg3Till31TarHastighetOchLjudAvFlaggorna)
{
    const Värde sant{Värde::Typ::Sanning, QStringLiteral("#TRUE#")};
    const Värde falskt{Värde::Typ::Sanning, QStringLiteral("#FALSE#")};
    // Film count, then for each slot: speed and sound. Slot 1 has both flags
    // set, slot 2 neither, the others LP set as the number -1 and stereo empty.
    const struct {
        qint16 filmantal;
        std::array<int, 6> hastighet;
        std::array<const char*, 6> ljud;
    } fall[] = {
        {2, {1, 0, -1, -1, -1, -1}, {"Stereo", "Mono", "", "", "", ""}},
        {1, {1, -1, -1, -1, -1, -1}, {"Stereo", "", "", "", "", ""}},
        {5, {1, 0, 1, 1, 1, -1}, {"Stereo", "Mono", "Mono", "Mono", "Mono", ""}},
        {0, {1, 0, 1, 1, 1, 1}, {"Stereo", "Mono", "Mono", "Mono", "Mono", "Mono"}},
        {6, {1, 0, 1, 1, 1, 1}, {"Stereo", "Mono", "Mono", "Mono", "Mono", "Mono"}},
        {7, {1, 0, 1, 1, 1, 1}, {"Stereo", "Mono", "Mono", "Mono", "Mono", "Mono"}},
        {-1, {1, 0, 1, 1, 1, 1}, {"Stereo", "Mono", "Mono", "Mono", "Mono", "Mono"}},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.filmantal);
        Kinovalvet3 g;
        g.filmantal = f.filmantal;
        g.film[0].lp_flagga = g.film[0].stereo_flagga = sant;
        g.film[1].lp_flagga = g.film[1].stereo_flagga = falskt;
        for (int k = 2; k < 6; ++k)
            g.film[k].lp_flagga = Värde::tal(-1);
        const Kinovalvet31 n = uppdatera(g);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(n.film[k].hastighet, Värde::tal(f.hastighet[k])) << "slot " << k + 1;
            EXPECT_EQ(n.film[k].ljud, Värde::text(QString::fromUtf8(f.ljud[k]))) << "slot " << k + 1;
            EXPECT_EQ(n.film[k].filmformat, Värde::text(QString()));
            EXPECT_EQ(n.film[k].seddatum, Värde::text(QString()));
        }
    }
}

TEST(AldreFormat, FlaggaArSattSomSantEllerMinusEtt)
{
    const struct {
        Värde flagga;
        bool satt;
    } fall[] = {
        {{Värde::Typ::Sanning, QStringLiteral("#TRUE#")}, true},
        {{Värde::Typ::Sanning, QStringLiteral("#FALSE#")}, false},
        {Värde::tal(-1), true},
        {{Värde::Typ::Tal, QStringLiteral("-1.0")}, true},
        {Värde::tal(1), false},
        {Värde::tal(0), false},
        {{}, false},
        {Värde::text(QStringLiteral("True")), true},
        {Värde::text(QStringLiteral("-1")), true},
        {Värde::text(QStringLiteral("ja")), false},
        {Värde::text(QString()), false},
    };
    for (const auto& f : fall)
        EXPECT_EQ(flagga_satt(f.flagga), f.satt) << f.flagga.rå.toStdString();
}

TEST(AldreFormat, KostnadenArSummanAvPrisernasInledandeTal)
{
    const auto text = [](const char* s) { return Värde::text(QString::fromUtf8(s)); };
    const struct {
        std::array<Värde, 6> priser;
        Värde kostnad;
    } fall[] = {
        // A comma ends the number, a text without one counts 0.
        {{text("99"), text("149.5"), {}, text("ca 50 kr"), Värde::tal(0), Värde::tal(0)},
         {Värde::Typ::Tal, QStringLiteral("248.5")}},
        {{text("149,50"), {}, {}, {}, {}, {}}, {Värde::Typ::Tal, QStringLiteral("149")}},
        {std::array<Värde, 6>{}, Värde::text(QString())},
        {{text("5"), text("-5"), {}, {}, {}, {}}, Värde::text(QString())},
        {{text("0.1"), text("0.2"), {}, {}, {}, {}}, {Värde::Typ::Tal, QStringLiteral("0.3")}},
        {{text("  12 kr"), {}, {}, {}, {}, text("30")}, {Värde::Typ::Tal, QStringLiteral("42")}},
        {{text("1000000"), text("2500000"), {}, {}, {}, {}},
         {Värde::Typ::Tal, QStringLiteral("3500000")}},
    };
    for (const auto& f : fall)
        EXPECT_EQ(kostnad_av_priser(f.priser), f.kostnad) << f.kostnad.rå.toStdString();
}

TEST(AldreFormat, FilSomInteGarAttLasaHelRefuseras)
{
    const QString full41 = textfil::läs(provfil(QStringLiteral("Kinovalvet41.flm")));
    QString bokstavsbetyg = full41;
    bokstavsbetyg.replace(QStringLiteral("4,5,3,,-1,-1"), QStringLiteral("4,bra,3,,-1,-1"));
    QString stor_hastighet = full41;
    stor_hastighet.replace(QStringLiteral("1,0,0,1,-1,-1"), QStringLiteral("1,0,0,40000,-1,-1"));
    const struct {
        const char* vad;
        QString text;
        int fel;
    } fall[] = {
        {"first format ends after its head",
         QStringLiteral("\"Kinovalvet\"\r\n2\r\n\"90\"\r\n0\r\n\"\"\r\n"), Fel::EfterFilslut},
        {"text as the film count", QStringLiteral("\"Kinovalvet3\"\r\n\"film\"\r\n\"två\"\r\n"),
         Fel::TypFel},
        {"lent flag out of range",
         QStringLiteral("\"Kinovalvet31\"\r\n\"film\"\r\n1\r\n\"90\"\r\n70000\r\n"), Fel::Spill},
        {"format 41 one line short", full41.left(full41.lastIndexOf(QStringLiteral("\"Svenska"))),
         Fel::EfterFilslut},
        {"a rating in letters", bokstavsbetyg, Fel::TypFel},
        {"a speed beyond 16 bits", stor_hastighet, Fel::Spill},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.vad);
        try {
            ett_steg(f.text);
            ADD_FAILURE() << "read without error";
        } catch (const Fel& e) {
            EXPECT_EQ(e.nummer, f.fel);
        }
    }
}

TEST(AldreFormat, BokstavsbetygGarGenomFormat41MenInteTill42)
{
    // Format 32 only carries its ratings, so a rating in letters reaches
    // format 41 as it stood; format 42 holds numbers and refuses it.
    QString text = textfil::läs(provfil(QStringLiteral("Kinovalvet32.flm")));
    text.replace(QStringLiteral("\r\n4\r\n-1\r\n"), QStringLiteral("\r\n\"bra\"\r\n-1\r\n"));
    const QString f41 = ett_steg(text);
    EXPECT_EQ(rader(f41)[16], QStringLiteral("\"bra\",-1,-1,-1,-1,-1"));
    try {
        ett_steg(f41);
        ADD_FAILURE() << "format 42 written with a rating in letters";
    } catch (const Fel& e) {
        EXPECT_EQ(e.nummer, Fel::TypFel);
    }
    Postläsare in(text);
    in.läs_text();
    EXPECT_THROW(uppdatera(uppdatera(Kinovalvet32::läs(in))), Fel);
}
