// One case per field code against two volumes in which every field holds its
// own value ("studio-v1f2" is the studio of volume 1, film 2): each criterion
// must find exactly the film or volume whose field holds the searched value and
// show the value column its row names.
#include "sokfixtur.h"

#include <set>

using namespace sökmotor;

namespace {

// SetUp writes two volumes of two films each, and the tests then change the inherited search
// parameters p and run the engine over them. googletest builds a new fixture for each TEST_F, so
// what one test does to p does not reach the next.
class Kriterietabell : public Sökfixtur {
protected:
    void SetUp() override
    {
        Sökfixtur::SetUp();
        // Pairs of member pointer and label let one loop fill the text fields. The tests search
        // for these labels, so a label changed here must change in their case tables too. Rating,
        // dates and playing time are set apart below, because their searches need real numbers and
        // dates.
        const std::pair<Filmfält, const char*> filmfält[] = {
            {&filmpost::filmtitel, "filmtitel"},       {&filmpost::skådespelare, "skådespelare"},
            {&filmpost::regissör, "regissör"},         {&filmpost::manus, "manus"},
            {&filmpost::musik, "musik"},               {&filmpost::producent, "producent"},
            {&filmpost::historia, "historia"},         {&filmpost::klippare, "klippare"},
            {&filmpost::år, "år"},                     {&filmpost::kategori, "kategori"},
            {&filmpost::kategori2, "kategori2"},       {&filmpost::övrigt, "övrigt"},
            {&filmpost::slogan, "slogan"},             {&filmpost::övrigt2, "övrigt2"},
            {&filmpost::ljud, "ljud"},                 {&filmpost::bildformat, "bildformat"},
            {&filmpost::orginaltitel, "orginaltitel"}, {&filmpost::studio, "studio"},
            {&filmpost::land, "land"},                 {&filmpost::dialogspråk, "dialogspråk"},
            {&filmpost::textspråk, "textspråk"},       {&filmpost::färgfilm, "färgfilm"},
            {&filmpost::starttid, "starttid"},         {&filmpost::stopptid, "stopptid"},
            {&filmpost::nyckelord, "nyckelord"},       {&filmpost::länkar, "länkar"},
            {&filmpost::videokvalitet, "videokvalitet"}, {&filmpost::åldersgräns, "åldersgräns"},
            {&filmpost::artikelnr, "artikelnr"},       {&filmpost::filmlänk, "filmlänk"},
        };
        // The label is not always the member's name: the volume's notes hold "anteckning" and the
        // borrower "låntagare". With its own label, a notes hit of code 17 cannot be mistaken for
        // a hit in a film's "övrigt".
        const std::pair<Volymfält, const char*> volymfält[] = {
            {&volympost::arkivnr, "arkivnr"},         {&volympost::filmformat, "filmformat"},
            {&volympost::filmövrigt, "anteckning"},   {&volympost::inköpsställe, "inköpsställe"},
            {&volympost::omslagstyp, "omslagstyp"},   {&volympost::utlånad_till, "låntagare"},
            {&volympost::valfri1, "valfri1"}, {&volympost::valfri2, "valfri2"}, {&volympost::valfri3, "valfri3"},
            {&volympost::valfri4, "valfri4"}, {&volympost::valfri5, "valfri5"}, {&volympost::valfri6, "valfri6"},
            {&volympost::valfri7, "valfri7"}, {&volympost::valfri8, "valfri8"},
        };
        // Indexed by volume - 1 and film index. The range 2002 to 2004 of code 14 encloses
        // 2003-01-01 alone, which is volume 1, film 2.
        const char* sedda[2][2] = {{"2001-01-01", "2003-01-01"}, {"2005-01-01", "2007-01-01"}};
        // Code 15 searches 2012 to 2013 and expects 2012-01-01 but not 2013-01-01: an upper bound
        // given as a bare year does not take in that year's first day.
        const char* köpta[2][2] = {{"2010-01-01", "2011-01-01"}, {"2012-01-01", "2013-01-01"}};
        // Minutes, spread around the two limits searched: 90 for code 9 leaves only the 80, and
        // 1:50, or 110 minutes, for code 10 leaves only the 120. The two films of 100 must fall
        // outside both.
        const char* speltid[2][2] = {{"80", "120"}, {"100", "100"}};
        for (int nr = 1; nr <= 2; ++nr) {
            volympost v = ny_volym(2);
            for (const auto& [fält, namn] : volymfält)
                v.*fält = u8(namn) + QStringLiteral("-v%1").arg(nr);
            // Code 8 asks for 40 minutes, which lies between the two values, so volume 1 fits and
            // volume 2 does not.
            v.ledigtid = nr == 1 ? QStringLiteral("50") : QStringLiteral("10");
            v.köpfilm = Värde::tal(nr == 1 ? -1 : 0);
            // The search for "LÅNTAGARE" fits the names in both volumes, so this flag alone keeps
            // volume 2 out of code 7.
            v.utlånad = qint16(nr == 1 ? -1 : 0);  // volume 2 keeps a borrower's name but is not lent
            // Code 7 shows this date in brackets after the borrower: "låntagare-v1 (2024-01-01)".
            v.utlånaddatum = QStringLiteral("2024-01-0%1").arg(nr);
            for (int k = 0; k < 2; ++k) {
                filmpost& f = v.film[size_t(k)];
                // The index k counts from 0 but the labels count films from 1, as the hit rows do.
                for (const auto& [fält, namn] : filmfält)
                    f.*fält = u8(namn) + QStringLiteral("-v%1f%2").arg(nr).arg(k + 1);
                // Four different ratings, so that one rating names one film: 3 comes from nr 1 and
                // k 1, hence the row "0001/2/3".
                f.betyg = qint16(nr * 2 + k);  // 2, 3, 4, 5
                f.hastighet = qint16(k);
                f.seddatum = u8(sedda[nr - 1][k]);
                f.köpdatum = u8(köpta[nr - 1][k]);
                f.filmtid = u8(speltid[nr - 1][k]);
            }
            // Must come after the loop that fills the fields, which would otherwise put the title
            // back. With a picture on volume 1, film 1 and no title on volume 2, film 2, code 19
            // is left with "0001/2/" and "0002/1/".
            if (nr == 1)
                v.film[0].bildsökväg2 = QStringLiteral("bild-v1f1.jpg");
            else
                v.film[1].filmtitel.clear();  // no title: never a film "without picture"
            skriv(nr, v);
        }
    }
};

using Sätt = std::function<void(Sökparametrar&)>;

// Returns a setter to be run later on a case's own parameters. It captures the bare pointer, so
// the argument must outlive the setter, as a string literal does.
Sätt text(const char* s) { return [s](Sökparametrar& p) { p.txtsöktext = u8(s); }; }
// The counterpart for criteria whose value is picked in Combo1 instead of typed.
Sätt välj(const char* s) { return [s](Sökparametrar& p) { p.Combo1 = u8(s); }; }

TEST_F(Kriterietabell, VarjeFältkod)
{
    // A hit reads volume/film/value column, and film 0 stands for a row about the whole volume.
    struct Fall { int kod; Sätt sätt; QStringList träffar; };
    // Several searches differ from the stored text in letter case, such as "KATEGORI-v1f2", and
    // must still hit. Codes 0 and 17 have two rows because each looks in two places: title or
    // original title, and film text or, after a star, the volume's notes.
    const Fall fall[] = {
        {0, text("FILMTITEL-V1F1"), {"0001/1/orginaltitel-v1f1"}},
        {0, text("orginaltitel-v2f1"), {"0002/1/orginaltitel-v2f1"}},
        {1, text("Skådespelare-v2f1"), {"0002/1/skådespelare-v2f1"}},
        {2, text("regissör-v1f2"), {"0001/2/regissör-v1f2"}},
        {3, text("manus-v2f2"), {"0002/2/manus-v2f2"}},
        {4, text("musik-v1f1"), {"0001/1/musik-v1f1"}},
        {5, välj("KATEGORI-v1f2"), {"0001/2/kategori-v1f2"}},
        {6, [](Sökparametrar& p) { p.combobetyg = 3; }, {"0001/2/3"}},
        {7, välj("LÅNTAGARE"), {"0001/0/låntagare-v1 (2024-01-01)"}},
        {8, text("40"), {"0001/0/00:50 = 50 min. i SP"}},
        {9, text("90"), {"0001/1/01:20 = 80 min."}},
        {10, text("1:50"), {"0001/2/02:00 = 120 min."}},
        {11, välj("studio-v2f2"), {"0002/2/studio-v2f2"}},
        {12, välj("land-v1f2"), {"0001/2/land-v1f2"}},
        {13, välj("nyckelord-v2f1"), {"0002/1/nyckelord-v2f1"}},
        {14, [](Sökparametrar& p) { p.txtfrån = u8("2002"); p.txttill = u8("2004"); }, {"0001/2/2003-01-01"}},
        {15, [](Sökparametrar& p) { p.txtfrån = u8("2012"); p.txttill = u8("2013"); }, {"0002/1/2012-01-01"}},
        {16, [](Sökparametrar&) {}, {"0001/0/orginaltitel-v1f1"}},
        {17, text("övrigt-v2f2"), {"0002/2/orginaltitel-v2f2"}},
        {17, text("*Anteckning-v2"), {"0002/0/orginaltitel-v2f1"}},
        {18, [](Sökparametrar&) {}, {"0001/1/bild-v1f1.jpg "}},
        {19, [](Sökparametrar&) {}, {"0001/2/", "0002/1/"}},
        {20, [](Sökparametrar& p) { p.combo2studio = u8("studio-v1f2"); }, {"0001/2/orginaltitel-v1f2"}},
        {21, välj("färgfilm-v1f1"), {"0001/1/färgfilm-v1f1"}},
        {22, text("artikelnr-v2f2"), {"0002/2/artikelnr-v2f2"}},
        {23, välj("videokvalitet-v1f2"), {"0001/2/videokvalitet-v1f2"}},
        {24, välj("åldersgräns-v2f1"), {"0002/1/åldersgräns-v2f1"}},
        {25, välj("dialogspråk-v1f1"), {"0001/1/dialogspråk-v1f1"}},
        {26, välj("textspråk-v2f2"), {"0002/2/textspråk-v2f2"}},
        {27, text("arkivnr-v2"), {"0002/0/arkivnr-v2"}},
        {28, välj("ljud-v1f2"), {"0001/2/ljud-v1f2"}},
        {29, välj("bildformat-v2f1"), {"0002/1/bildformat-v2f1"}},
        {30, text("producent-v1f1"), {"0001/1/producent-v1f1"}},
        {31, text("valfri1-v2"), {"0002/0/valfri1-v2"}},
        {32, text("valfri2-v1"), {"0001/0/valfri2-v1"}},
        {33, text("valfri3-v2"), {"0002/0/valfri3-v2"}},
        {34, text("valfri4-v1"), {"0001/0/valfri4-v1"}},
        {35, välj("valfri5-v2"), {"0002/0/valfri5-v2"}},
        {36, välj("valfri6-v1"), {"0001/0/valfri6-v1"}},
        {37, välj("valfri7-v2"), {"0002/0/valfri7-v2"}},
        {38, välj("valfri8-v1"), {"0001/0/valfri8-v1"}},
        {39, text("historia-v2f1"), {"0002/1/historia-v2f1"}},
        {40, text("klippare-v1f2"), {"0001/2/klippare-v1f2"}},
        {41, text("slogan-v2f2"), {"0002/2/slogan-v2f2"}},
        {42, text("år-v1f1"), {"0001/1/år-v1f1"}},
        {43, text("övrigt2-v1f2"), {"0001/2/orginaltitel-v1f2"}},
        {44, välj("filmformat-v2"), {"0002/0/filmformat-v2"}},
        {45, välj("inköpsställe-v1"), {"0001/0/inköpsställe-v1"}},
        {46, välj("omslagstyp-v2"), {"0002/0/omslagstyp-v2"}},
    };
    // A set, since codes 0 and 17 occur twice and must count once.
    std::set<int> koder;
    for (const Fall& f : fall) {
        // A fresh copy for each case; otherwise the studio picked for code 20 would go on
        // filtering the film criteria after it.
        Sökparametrar q = p;
        q.fältkod = f.kod;
        f.sätt(q);
        const Sökresultat r = motor.kör(q, {});
        EXPECT_EQ(r.utfall, Sökresultat::Utfall::Klar) << f.kod;
        EXPECT_FALSE(r.meddelande) << f.kod;
        EXPECT_EQ(rader(r), f.träffar) << "field code " << f.kod;
        // Whole-volume rows select the whole volume, film rows their film.
        ASSERT_EQ(r.urvalsrader.size(), r.antal()) << f.kod;  // at most one hit per volume here
        // Pairing row i with selection entry i holds only while no volume gives two rows, which
        // the size check above ensures.
        for (size_t i = 0; i < r.träffar.size(); ++i) {
            const Träffrad& t = r.träffar[i];
            const QString rad = r.urvalsrader.value(qsizetype(i));
            EXPECT_EQ(rad.left(4), t.nr);
            // After the four digits of the volume number comes one position per film, padded with
            // zeros to 20: film 1 gives "1000…", film 2 "0100…". The expression covers these two
            // film numbers only.
            EXPECT_EQ(rad.mid(4), t.filmnr == 0 ? k_hel_volym : QString(t.filmnr == 1 ? "1" : "01").leftJustified(20, u'0'))
                << f.kod;
        }
        EXPECT_EQ(kriterium(f.kod)->kod, f.kod);
        koder.insert(f.kod);
    }
    // Fails when a field code is added without a row in the table above.
    EXPECT_EQ(koder.size(), size_t(k_antal_fältkoder));
    EXPECT_EQ(kriterium(-1), nullptr);
    // The codes run from 0, so the count itself is the first code past the end.
    EXPECT_EQ(kriterium(k_antal_fältkoder), nullptr);
}

TEST_F(Kriterietabell, RadernasTitlarOchRubriker)
{
    struct Fall { int kod; Sätt sätt; const char* titel; const char* rubrik; };
    // The heading keeps the typed letter case but drops the star of a notes search. Codes 2, 5, 16
    // and 27 take their name from the chosen list entry, the others have a fixed text. Code 7 with
    // an empty pick finds the lent volume, and its title ends in dots.
    const Fall fall[] = {
        {2, text("Regissör-v1f2"), "filmtitel-v1f2", "Sökning: Regi innehåller: Regissör-v1f2"},
        {5, välj("Kategori-v1f2"), "filmtitel-v1f2", "Sökning: Regi innehåller: Kategori-v1f2"},
        {7, välj(""), "filmtitel-v1f1...", "Sökning: Utlånade filmer"},
        {16, [](Sökparametrar&) {}, "filmtitel-v1f1", "Sökning: Regi"},
        {17, text("*anteckning-v1"), "filmtitel-v1f1", "Sökning: Övrig text innehåller: anteckning-v1"},
        {18, [](Sökparametrar&) {}, "filmtitel-v1f1", "Sökning: Filmer med bilder"},
        {20, [](Sökparametrar& p) { p.combo2land = u8("land-v1f1"); }, "filmtitel-v1f1",
         "Sökning: Extra sökkriterier"},
        {27, text("Arkivnr-v1"), "filmtitel-v1f1", "Sökning: Regi innehåller: Arkivnr-v1"},
        {43, text("övrigt2-v1f1"), "filmtitel-v1f1", "Sökning: Övrig text innehåller: övrigt2-v1f1"},
    };
    for (const Fall& f : fall) {
        Sökparametrar q = p;
        q.fältkod = f.kod;
        // The same entry for all cases, even where the code is not the director's, to show which
        // headings use it.
        q.lista = QStringLiteral("Regi");
        q.combosökegenskap = Innehåller;
        f.sätt(q);
        const Sökresultat r = motor.kör(q, {});
        // Stops the test here on a wrong count, since the next lines read the first row.
        ASSERT_EQ(r.antal(), 1) << f.kod;
        EXPECT_EQ(r.träffar[0].titel, u8(f.titel)) << f.kod;
        EXPECT_EQ(r.fönstertext, u8(f.rubrik)) << f.kod;
    }
}

// The steps share p, so a value set in one step stays in force until a later one replaces it.
TEST_F(Kriterietabell, AvvikelserFrånSkanningen)
{
    // The category criterion never finds a film by its sub-category.
    p.fältkod = 5;
    // Film 1 of volume 1 does hold this text, in its second category field.
    p.Combo1 = QStringLiteral("kategori2-v1f1");
    EXPECT_EQ(sök().antal(), 0);

    // Volume criteria ignore the extra criteria.
    p.fältkod = 27;
    // Found in both volumes, so a studio filter that took effect would show as missing rows.
    p.txtsöktext = QStringLiteral("arkivnr");
    p.combo2studio = QStringLiteral("ingen sådan studio");
    EXPECT_EQ(rader(sök()), QStringList({"0001/0/arkivnr-v1", "0002/0/arkivnr-v2"}));

    // The star of a notes search is taken out of the box for good.
    p.fältkod = 17;
    // Replaces the studio no film has; had it stayed, the zero hits below could be laid to the
    // extra criteria.
    p.combo2studio = QStringLiteral("--Studio--");
    p.txtsöktext = QStringLiteral("*");
    const Sökresultat r = sök();
    EXPECT_EQ(r.txtsöktext, QString());
    EXPECT_EQ(r.antal(), 0);  // every volume has notes
    // A code no entry offers searches nothing.
    p.fältkod = 47;
    // One past the last code, 46. The run still ends as completed, not as refused.
    EXPECT_EQ(sök().antal(), 0);
    EXPECT_EQ(sök().utfall, Sökresultat::Utfall::Klar);
}

} // namespace
