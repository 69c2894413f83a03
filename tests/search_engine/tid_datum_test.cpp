// Times and dates: the conversion of a typed time, the playing-time, free-time,
// date and rating criteria with their limits, and the missing search values.
#include "sokfixtur.h"
#include "core/installningar.h"

using namespace sökmotor;
using Utfall = Sökresultat::Utfall;

namespace {

// Each conversion yields three values: the text to put back, the number to search with and the
// hh:mm label. They can part ways: "90 min" stays as typed while its number is 90 and its label
// 01:30, and "abc" keeps its text beside the number 0.
TEST(Tid, Konvertering)
{
    struct Fall { const char* text; const char* blir; const char* tal; const char* etikett; };
    const Fall fall[] = {
        {"1:30", "90", "90", "01:30"},
        {"2:", "120", "120", "02:00"},
        {"1,5", "65", "65", "01:05"},     // a comma separates hours too
        {"1:30:15", "90", "90", "01:30"}, // further parts are ignored
        {" 1 : 30", "90", "90", "01:30"},
        {"95", "95", "95", "01:35"},
        {"90 min", "90 min", "90", "01:30"},
        {"1500", "1500", "1500", "25:00"},
        {"", "", "0", "00:00"},
        {"abc", "abc", "0", "00:00"},
        // A time that does not convert is no time, not the digits before the separator.
        {"1:xx", "1:xx", "0", "00:00"},
        {":30", ":30", "0", "00:00"},
        {"-5", "-5", "-5", "-00:05"},
    };
    for (const Fall& f : fall) {
        const Tidsomvandling t = konvertera_tid(u8(f.text));
        EXPECT_EQ(t.text, u8(f.blir)) << f.text;
        EXPECT_EQ(t.tal, u8(f.tal)) << f.text;
        EXPECT_EQ(t.etikett, u8(f.etikett)) << f.text;
    }
    EXPECT_EQ(sökvärde_tal(QStringLiteral("  45.5 min")), QStringLiteral("45.5"));
    EXPECT_EQ(sökvärde_tal(QStringLiteral("x")), QStringLiteral("0"));
    EXPECT_EQ(klocktext(95), QStringLiteral("01:35"));
    EXPECT_EQ(klocktext(0), QStringLiteral("00:00"));
    // A negative count shows as 00:00 unless the second argument asks for the sign; the label
    // -00:05 expected in the table has the signed form.
    EXPECT_EQ(klocktext(-20), QStringLiteral("00:00"));
    EXPECT_EQ(klocktext(-20, true), QStringLiteral("-00:20"));
}

class Tider : public Sökfixtur {
protected:
    // Writes volume 1 of the list Standard with one film per playing time. Films are numbered from
    // 1 in argument order, which is how the expected rows refer to them.
    void filmer(std::initializer_list<const char*> tider)
    {
        volympost v = ny_volym(int(tider.size()));
        int k = 0;
        for (const char* t : tider)
            v.film[size_t(k++)].filmtid = u8(t);
        skriv(1, v);
    }
};

TEST_F(Tider, KortareOchLängre)
{
    filmer({"89", "90", "91", "", "90.5", "91.5"});
    // The list text speaks of longer films while the field code is KodKortareÄn; the expected
    // window text says shorter, so the code decides and not the list text.
    p.lista = QStringLiteral("Filmer längre än...");
    p.txtsöktext = QStringLiteral("1:32");
    p.fältkod = KodKortareÄn;
    Sökresultat r = sök();
    // The search text is converted before the scan; whole minutes, halves to
    // even: 90.5 counts as 90 and 91.5 as 92.
    EXPECT_EQ(r.txtsöktext, QStringLiteral("92"));
    EXPECT_EQ(r.sökvärde_tal, QStringLiteral("92"));
    EXPECT_EQ(r.lblkonverteradtid, QStringLiteral("01:32"));
    EXPECT_EQ(r.fönstertext, u8("Sökning: Film kortare än 92 minuter (01:32)."));
    // Film 5 (90.5) rounds to 90 and is listed; film 6 (91.5) rounds to 92 and is not below the
    // strict limit of 92. A film without a playing time counts as 0 minutes, so it turns up among
    // the shorter ones.
    EXPECT_EQ(rader(r), QStringList({"0001/1/01:29 = 89 min.", "0001/2/01:30 = 90 min.", "0001/3/01:31 = 91 min.",
                                     "0001/4/00:00 = 0 min.", "0001/5/01:30 = 90 min."}));
    p.txtsöktext = QStringLiteral("90");
    EXPECT_EQ(rader(sök()), QStringList({"0001/1/01:29 = 89 min.", "0001/4/00:00 = 0 min."}));

    p.fältkod = KodLängreÄn;
    p.txtsöktext = QStringLiteral("90");
    r = sök();
    EXPECT_FALSE(r.txtsöktext);
    // In this direction halves are not rounded away: 90.5 is above 90 and the row shows the stored
    // fraction, while the clock label drops it, 91.5 giving 01:31.
    EXPECT_EQ(rader(r), QStringList({"0001/3/01:31 = 91 min.", "0001/5/01:30 = 90.5 min.", "0001/6/01:31 = 91.5 min."}));

    // Another field keeps its text as typed.
    p.fältkod = 0;
    p.txtsöktext = QStringLiteral("1:30");
    EXPECT_FALSE(sök().txtsöktext);
}

TEST_F(Tider, IngenTid)
{
    // The 10-minute film is longer than 0, so a scan that took these texts as 0 would list it; no
    // hits shows that the search ended with the message instead.
    filmer({"10"});
    for (int kod : {KodKortareÄn, KodLängreÄn, KodLedigTid}) {
        for (const char* text : {"", "0", "abc", "1:xx"}) {
            p.fältkod = kod;
            p.txtsöktext = u8(text);
            const Sökresultat r = sök();
            EXPECT_EQ(r.utfall, Utfall::Klar);
            EXPECT_EQ(r.antal(), 0);
            ASSERT_TRUE(r.meddelande) << kod << text;
            EXPECT_EQ(r.meddelande->text, QStringLiteral("Du måste ange en tid!"));
            EXPECT_EQ(r.meddelande->titel, QStringLiteral("Ingen tid"));
        }
    }
    // Over every film list the message comes once, not once per list.
    skriv(1, ny_volym(1), QStringLiteral("Andra"));
    p.chkallafilmlistor = true;
    int frågor = 0;
    // The parameters are still those of the last pass, KodLedigTid with "1:xx". The third argument
    // is a callback that this run must not call.
    const Sökresultat r = motor.kör(p, {}, [&](const QString&) { ++frågor; });
    EXPECT_TRUE(r.meddelande);
    EXPECT_EQ(frågor, 0);
}

TEST_F(Tider, LedigTid)
{
    // Two films per volume; only the second one's playing time varies, so an empty speltid leaves
    // one film with 90 minutes and one without. The bought flag is stored as -1 for true.
    auto volym = [&](int nr, const char* ledig, bool köpt = false, const char* speltid = "90") {
        volympost v = ny_volym(2);
        v.ledigtid = u8(ledig);
        v.köpfilm = Värde::tal(köpt ? -1 : 0);
        v.film[1].filmtid = u8(speltid);
        skriv(nr, v);
    };
    volym(1, "30");
    volym(2, "29");
    volym(3, "35");
    volym(4, "0");
    volym(5, "-10");
    volym(6, "50", false, "");  // a film without playing time: no free time known
    volym(7, "50", true);
    p.fältkod = KodLedigTid;
    p.txtsöktext = QStringLiteral("30");
    Sökresultat r = sök();
    EXPECT_EQ(r.fönstertext, u8("Sökning: Ledig tid : 30 minuter (00:30)."));
    // Without an operator the typed time is a minimum: 30 meets 30, 29 does not. Film number 0 in
    // a row stands for the volume as a whole. Volume 6 is missing although its stored free time is
    // 50.
    EXPECT_EQ(rader(r), QStringList({"0001/0/00:30 = 30 min. i SP", "0003/0/00:35 = 35 min. i SP",
                                     "0007/0/00:50 = 50 min. i SP"}));
    EXPECT_EQ(r.träffar[0].titel, QStringLiteral("Film 1..."));
    EXPECT_EQ(r.urvalsrader.first(), QStringLiteral("0001") + k_hel_volym);

    // LP doubles a positive free time only.
    p.chklp = true;
    p.txtsöktext = QStringLiteral("60");
    // 30, 35 and 50 become 60, 70 and 100 minutes and are compared after doubling; volume 2
    // reaches 58 and misses the limit of 60.
    EXPECT_EQ(rader(sök()), QStringList({"0001/0/01:00 = 60 min. i LP", "0003/0/01:10 = 70 min. i LP",
                                         "0007/0/01:40 = 100 min. i LP"}));

    // With an operator the numbers decide; the volume without playing time counts 0.
    p.chklp = false;
    p.combosökegenskap = MindreÄn;
    p.txtsöktext = QStringLiteral("30");
    EXPECT_EQ(rader(sök()), QStringList({"0002/0/00:29 = 29 min. i SP", "0004/0/00:00 = 0 min. i SP",
                                         "0005/0/-00:10 = -10 min. i SP", "0006/0/00:00 = 0 min. i SP"}));

    // Bought volumes left out by setting.
    p.combosökegenskap = Blank;
    inställningar().sätt_ignorera_ledig_tid(1);
    EXPECT_EQ(rader(sök()), QStringList({"0001/0/00:30 = 30 min. i SP", "0003/0/00:35 = 35 min. i SP"}));
}

TEST_F(Tider, Datum)
{
    volympost v = ny_volym(7);
    const char* datum[] = {"2000-01-01", "2000-12-31", "2000-06-15", "", "1.5.2000", "2000-05-01", "2001-01-01"};
    for (int k = 0; k < 7; ++k) {
        v.film[size_t(k)].seddatum = u8(datum[k]);
        // The bought dates are the seen dates in reverse order, so a search that read the wrong
        // field would return other film numbers: 3 and 6 instead of 2 and 5.
        v.film[size_t(k)].köpdatum = u8(datum[6 - k]);
    }
    skriv(1, v);
    // Text order settles the edges: "2000-01-01" sorts after "2000" because it is longer,
    // "1.5.2000" and the empty date sort before it, and "2001-01-01" lies past "2001".
    struct Fall { int kod; const char* från; const char* till; QStringList träffar; };
    const Fall fall[] = {
        // Both bounds strict.
        {KodSeddaDatum, "2000-01-01", "2000-12-31", {"0001/3/2000-06-15", "0001/6/2000-05-01"}},
        // Compared as texts: a year or a month alone bounds the dates in it.
        {KodSeddaDatum, "2000", "2001", {"0001/1/2000-01-01", "0001/2/2000-12-31", "0001/3/2000-06-15",
                                          "0001/6/2000-05-01"}},
        {KodSeddaDatum, "2000-05", "2000-07", {"0001/3/2000-06-15", "0001/6/2000-05-01"}},
        {KodSeddaDatum, "2000-02-29", "2000-05-02", {"0001/6/2000-05-01"}},
        {KodKöptaDatum, "2000-01-01", "2000-12-31", {"0001/2/2000-05-01", "0001/5/2000-06-15"}},
    };
    for (const Fall& f : fall) {
        p.fältkod = f.kod;
        p.txtfrån = u8(f.från);
        p.txttill = u8(f.till);
        const Sökresultat r = sök();
        EXPECT_FALSE(r.meddelande);
        EXPECT_EQ(rader(r), f.träffar) << f.från << " " << f.till;
    }
    p.fältkod = KodSeddaDatum;
    // The bounds are left over from the last pass of the loop; only the code changes.
    EXPECT_EQ(sök().fönstertext, u8("Sökning: Sedda datum 2000-01-01 till 2000-12-31"));

    // An empty box: the message, and no volume is read.
    struct Saknas { int kod; const char* från; const char* till; const char* text; };
    const Saknas saknas[] = {
        {KodSeddaDatum, "", "2000", "Du måste ange från- och tilldatum!"},
        {KodKöptaDatum, "2000", "", "Du måste ange ett datum!"},
    };
    for (const Saknas& s : saknas) {
        p.fältkod = s.kod;
        p.txtfrån = u8(s.från);
        p.txttill = u8(s.till);
        int lästa = 0;
        // lästa counts progress calls, so 0 means the run ended before it reported any.
        const Sökresultat r = sök([&](qint32, qint32) { ++lästa; return true; });
        ASSERT_TRUE(r.meddelande);
        EXPECT_EQ(r.meddelande->text,
                  u8(s.text) + QStringLiteral("\nSkriv datum enligt formatet åååå-mm-dd (t.ex 1999-08-10)"));
        EXPECT_EQ(r.meddelande->titel, QStringLiteral("Kinovalvet"));
        EXPECT_EQ(r.antal(), 0);
        EXPECT_EQ(lästa, 0);
    }

    // A text that is no real date: the message names the box, and no volume
    // is read.
    struct Ogiltigt { const char* från; const char* till; const char* text; };
    // With both boxes wrong, as in "1" and "2", the message names the from-date, so that one takes
    // precedence. A bare year or year-month is accepted, but the month must be real, zeros must be
    // written out, and a trailing blank or full-width digits are refused.
    const Ogiltigt ogiltiga[] = {
        {"2000-13-45", "2001-01-01", "Från-datumet ''2000-13-45'' är inget giltigt datum."},
        {"2000-01-01", "2001-02-29", "Till-datumet ''2001-02-29'' är inget giltigt datum."},
        {"2000-00", "2001", "Från-datumet ''2000-00'' är inget giltigt datum."},
        {"1", "2", "Från-datumet ''1'' är inget giltigt datum."},
        {"2000-1-5", "2001", "Från-datumet ''2000-1-5'' är inget giltigt datum."},
        {"2000", "2001-01-01 ", "Till-datumet ''2001-01-01 '' är inget giltigt datum."},
        {"1.5.2000", "2001", "Från-datumet ''1.5.2000'' är inget giltigt datum."},
        {"２０００", "2001", "Från-datumet ''２０００'' är inget giltigt datum."},
    };
    for (const Ogiltigt& o : ogiltiga) {
        for (int kod : {int(KodSeddaDatum), int(KodKöptaDatum)}) {
            p.fältkod = kod;
            p.txtfrån = u8(o.från);
            p.txttill = u8(o.till);
            int lästa = 0;
            const Sökresultat r = sök([&](qint32, qint32) { ++lästa; return true; });
            ASSERT_TRUE(r.meddelande) << o.från << " " << o.till;
            EXPECT_EQ(r.meddelande->text,
                      u8(o.text) + QStringLiteral("\nSkriv datum enligt formatet åååå-mm-dd (t.ex 1999-08-10)"));
            EXPECT_EQ(r.antal(), 0);
            EXPECT_EQ(lästa, 0);
        }
    }
}

TEST_F(Tider, Betyg)
{
    volympost v = ny_volym(4);
    v.film[0].betyg = 0;
    v.film[1].betyg = -1;
    v.film[2].betyg = 4;
    v.film[3].betyg = 5;
    skriv(1, v);
    p.fältkod = KodBetyg;
    p.lista = QStringLiteral("Betyg");
    p.combobetyg = 0;
    Sökresultat r = sök();
    EXPECT_EQ(rader(r), QStringList{"0001/1/-"});  // never an unrated film
    EXPECT_EQ(r.fönstertext, u8("Sökning: Betyg : 0"));

    inställningar().sätt_nummerbetyg(false);  // words elsewhere, digits here
    p.combobetyg = 4;
    p.combosökegenskap = StörreÄn;
    EXPECT_EQ(rader(sök()), QStringList{"0001/4/5"});
    p.combosökegenskap = MindreÄn;
    EXPECT_EQ(rader(sök()), QStringList({"0001/1/-", "0001/2/-1"}));
    // These text operators do not look at the digits: film 3 is rated exactly 4, yet beginning
    // with 4 finds nothing and not ending with 4 finds all four films.
    p.combosökegenskap = BörjarMed;
    EXPECT_EQ(sök().antal(), 0);
    p.combosökegenskap = SlutarInteMed;
    EXPECT_EQ(sök().antal(), 4);
}

} // namespace
