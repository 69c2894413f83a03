/*
 * Checks the time arithmetic for a tape: minutes as text, free time, start and stop proposals, and
 * the reading of typed playing times. beräkna_ledigtid writes the free time into the record,
 * ledigtidsetikett makes a label from the record, and ledigtid_förklaring explains that label.
 * Times are kept as text; an unreadable one makes tolka_speltid throw Fel, while
 * speltider_i_minuter returns its slot index.
 */
#include "editor/bandtid.h"
#include "testmiljo.h"

using namespace editor;

namespace {

struct Film {
    const char* tid;
    int hastighet;  // -1 none, 0 SP, 1 LP
};

// The film count comes from the list, so the list must fit in the record's film array.
volympost volym(const char* bandtid, std::initializer_list<Film> filmer, const char* ledigtid = "")
{
    volympost v;
    Module1::töm_volympost(v);
    v.bandtid = QString::fromUtf8(bandtid);
    v.ledigtid = QString::fromUtf8(ledigtid);
    v.filmantal = qint16(filmer.size());
    int i = 0;
    for (const Film& f : filmer) {
        v.film[i].filmtitel = QStringLiteral("Film %1").arg(i + 1);
        v.film[i].filmtid = QString::fromUtf8(f.tid);
        v.film[i].hastighet = qint16(f.hastighet);
        ++i;
    }
    return v;
}

} // namespace

TEST(Bandtid, TimmarOchMinuter)
{
    // Hours do not wrap at 24, so 1500 minutes gives 25:00. A negative time is split as a positive
    // one with a sign in front: -90 is -01:30.
    const std::pair<double, const char*> fall[] = {
        {0, "00:00"}, {45, "00:45"}, {95, "01:35"}, {135, "02:15"}, {1439, "23:59"},
        {132.5, "02:12"},  // 7950 seconds: 2 h 12 min 30 s
        {1500, "25:00"}, {-15, "-00:15"}, {-90, "-01:30"},
    };
    for (auto [minuter, text] : fall)
        EXPECT_EQ(timmar_och_minuter(minuter), QString::fromUtf8(text)) << minuter;
}

TEST(Bandtid, LedigTidOchEtikett)
{
    // tape, films, stored free time, label text, red
    struct Fall {
        volympost v;
        const char* ledigtid;
        const char* etikett;
        bool röd;
    };
    // Free time is the tape length minus the films, LP at half length: 240 - 120/2 - 95 = 85, and
    // 180 - 95/2 = 132.5. Speed -1 counts in full like SP: 180 - 90 = 90. Without a tape length 0
    // is stored, and the label then says not computed.
    const Fall fall[] = {
        {volym("180", {{"90", 0}, {"45", 0}}), "45", "Ledig tid: 00:45  =  45 min. i SP.", false},
        {volym("240", {{"120", 1}, {"95", 0}}), "85", "Ledig tid: 01:25  =  85 min. i SP.", false},
        {volym("120", {{"90", 0}, {"45", 0}}), "-15", "Ledig tid: -00:15  =  -15 min. i SP.", true},
        // LP halves the time; the half minute is stored with "." whatever the locale.
        {volym("180", {{"95", 1}}), "132.5", "Ledig tid: 02:12  =  132.5 min. i SP.", false},
        {volym("0", {{"95", 0}}), "0", "Ledig tid: Ej beräknat", false},
        {volym("", {{"95", 0}}), "0", "Ledig tid: Ej beräknat", false},
        // A film without a playing time: stored 0, and the next load says so.
        {volym("180", {{"90", 0}, {"", 0}}), "0", "Ledig tid: Ej beräknat", false},
        // Only films up to the film count take part.
        {volym("180", {{"90", -1}}), "90", "Ledig tid: 01:30  =  90 min. i SP.", false},
    };
    // Swedish has a decimal comma, so formatting through the default locale would give 132,5 and
    // fail that case.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    for (const Fall& f : fall) {
        volympost v = f.v;
        // No case has more than two films. At full length this slot would turn the first result
        // into 45 - 500 = -455.
        v.film[5].filmtid = QStringLiteral("500");  // beyond the count
        beräkna_ledigtid(v);
        EXPECT_EQ(v.ledigtid, QString::fromUtf8(f.ledigtid));
        const Ledigtidsetikett e = ledigtidsetikett(v, false);
        EXPECT_EQ(e.text, QString::fromUtf8(f.etikett)) << f.ledigtid;
        EXPECT_EQ(e.röd, f.röd);
        // Empty playing times became "0" in the record.
        for (int i = 0; i < v.filmantal; ++i)
            EXPECT_FALSE(v.film[i].filmtid.isEmpty());
    }
    // The default locale is shared by the whole process, so Swedish must not stay on for later
    // tests.
    QLocale::setDefault(QLocale::c());
}

TEST(Bandtid, KöpfilmOchKlick)
{
    volympost v = volym("180", {{"90", 0}, {"45", 0}}, "45");
    v.köpfilm = Värde::tal(1);
    // The stored 45 is still there; it takes both the bought flag and the ignore argument to hide
    // it, as the call with false below shows.
    const Ledigtidsetikett ignorerad = ledigtidsetikett(v, true);
    EXPECT_EQ(ignorerad.text, QStringLiteral("Ledig tid: Ej beräknat"));
    EXPECT_EQ(ledigtid_förklaring(ignorerad, v, true),
              QStringLiteral("Du har valt att ignorera ledig tid på köpfilmer.\nBeräkning av ledig tid är därför inte gjord."));
    EXPECT_FALSE(ledigtidsetikett(v, false).ej_beräknat);

    volympost minus = volym("120", {{"90", 0}, {"45", 0}}, "-15");
    const Ledigtidsetikett röd = ledigtidsetikett(minus, false);
    EXPECT_EQ(ledigtid_förklaring(röd, minus, false),
              QStringLiteral("Ledig tid är under noll!\nKanske har du angett fel total filmlängd?"));
    EXPECT_EQ(räkna_ledigtid(minus), -15);

    // The bought flag as the file may hold it.
    EXPECT_FALSE(köpfilm_ikryssad(Värde::tal(0)));
    // -1 is ticked just like 1, so the flag cannot be compared with 1 alone.
    EXPECT_TRUE(köpfilm_ikryssad(Värde::tal(-1)));
    EXPECT_TRUE(köpfilm_ikryssad(Värde::text(QStringLiteral("ja"))));
    EXPECT_FALSE(köpfilm_ikryssad(Värde::text(QStringLiteral("0"))));
    EXPECT_FALSE(köpfilm_ikryssad(Värde{}));
}

TEST(Bandtid, StartOchStopp)
{
    const volympost v = volym("300", {{"90", 0}, {"45", 1}, {"60", 0}});
    // The index counts from 0. The start is the sum of the films before: 90 + 45 = 135 minutes,
    // 02:15. Its own 60 gives the stop at 195, 03:15.
    const auto tredje = start_stopp_förslag(v, 2);
    ASSERT_TRUE(tredje);
    EXPECT_EQ(tredje->start, QStringLiteral("02:15"));  // LP counts at full length here
    EXPECT_EQ(tredje->stopp, QStringLiteral("03:15"));
    EXPECT_EQ(start_stopp_förslag(v, 0)->start, QStringLiteral("00:00"));
    // A film of length 0 leaves the start of a later film unknown, so film 2 gets no proposal.
    // Film 0 has nothing before it and still gets one.
    const volympost noll = volym("300", {{"90", 0}, {"0", 0}, {"60", 0}});
    EXPECT_FALSE(start_stopp_förslag(noll, 2));
    EXPECT_TRUE(start_stopp_förslag(noll, 0));
}

TEST(Bandtid, Speltider)
{
    struct Fall {
        const char* in;
        const char* ut;  // nullptr: not a time
    };
    // Colon and comma both separate hours from minutes, so 2,15 is 2 * 60 + 15 = 135 and not a
    // decimal number. Seconds are dropped: 1:30:15 gives 90.
    const Fall fall[] = {
        {"", "0"}, {"95", "95"}, {"1:30", "90"}, {"2,15", "135"}, {"1:30:15", "90"},
        {"0:45", "45"}, {"1:", nullptr}, {":30", nullptr}, {"1:,", nullptr},
    };
    for (const Fall& f : fall) {
        if (f.ut) {
            EXPECT_EQ(tolka_speltid(QString::fromUtf8(f.in)), QString::fromUtf8(f.ut)) << f.in;
        } else {
            EXPECT_THROW(tolka_speltid(QString::fromUtf8(f.in)), Fel) << f.in;
        }
    }
    EXPECT_EQ(speltidsetikett(QStringLiteral("95")), QStringLiteral("= 01:35"));
    EXPECT_EQ(speltidsetikett(QString()), QStringLiteral("= 00:00"));
    // The trailing comma survives: the filter removes characters but does not check that the time
    // is complete.
    EXPECT_EQ(speltid_filter(QStringLiteral("1 h:30,x")), QStringLiteral("1:30,"));
    EXPECT_EQ(start_stopp_filter(QStringLiteral("01:3a0.")), QStringLiteral("01:30"));
}

TEST(Bandtid, Bandlängd)
{
    // At most four characters remain, and only the first point: 12345 becomes 1234 and 1.2.
    // becomes 1.2. The minus sign is dropped too.
    const std::pair<const char*, const char*> filter[] = {
        {"1a80", "180"}, {"12345", "1234"}, {"18.5", "18.5"}, {"abcde", ""},
        {"2403009abc", "2403"}, {"1.2.", "1.2"}, {"....", "."}, {"-180", "180"}};
    for (auto [in, ut] : filter)
        EXPECT_EQ(bandlängd_filter(QString::fromUtf8(in)), QString::fromUtf8(ut)) << in;
    // The result is text and not a reformatted number: 00 stays 00, while an empty field and .5
    // both become 0.
    const std::pair<const char*, const char*> värde[] = {
        {"", "0"}, {"0", "0"}, {".5", "0"}, {"180", "180"}, {"00", "00"}};
    for (auto [in, ut] : värde)
        EXPECT_EQ(bandlängd_värde(QString::fromUtf8(in)), QString::fromUtf8(ut)) << in;
}

TEST(Bandtid, SparadeSpeltiderGårAttLäsaTillbaka)
{
    // Every slot's time as the save leaves it; the first one that cannot be
    // converted stops the save and keeps its text.
    struct Fall {
        const char* in;
        const char* ut;
        bool läsbar;
    };
    // Minutes may exceed 59: 99:99 is 99 * 60 + 99 = 6039. Text without a separator passes
    // unchanged, even 95 min, and empty text stays empty here although tolka_speltid makes it 0.
    const Fall fall[] = {
        {"", "", true},           {"95", "95", true},     {"1:30", "90", true},  {"2,15", "135", true},
        {"1:30:15", "90", true},  {"99:99", "6039", true}, {"95 min", "95 min", true},
        {":30", ":30", false},    {"1:", "1:", false},    {"1,", "1,", false},   {",", ",", false},
        {"1:30,5", "1:30,5", false},
    };
    for (const Fall& f : fall) {
        volympost v;
        Module1::töm_volympost(v);
        v.film[7].filmtid = QString::fromUtf8(f.in);
        const std::optional<int> oläslig = speltider_i_minuter(v);
        EXPECT_EQ(v.film[7].filmtid, QString::fromUtf8(f.ut)) << f.in;
        EXPECT_EQ(oläslig.has_value(), !f.läsbar) << f.in;
        if (oläslig)
            EXPECT_EQ(*oläslig, 7);
    }
    // A time of more digits than any number holds is no time either.
    volympost v;
    Module1::töm_volympost(v);
    v.film[0].filmtid = QString(400, u'9') + QStringLiteral(":00");
    v.film[1].filmtid = QStringLiteral(":30");
    v.film[2].filmtid = QStringLiteral("1:00");
    // Slots 0 and 1 are both unreadable; the lower index is the one returned.
    EXPECT_EQ(speltider_i_minuter(v), std::optional<int>(0));
    EXPECT_EQ(v.film[2].filmtid, QStringLiteral("60"));  // the others are still converted
}

TEST(Bandtid, SpeltidensMeddelandenSägerFörstVadSomHänt)
{
    EXPECT_EQ(speltid_felmeddelande(QStringLiteral(":30"), Fel(Fel::TypFel)),
              QStringLiteral("Speltiden ':30' kan inte läsas som minuter.\n\n[13] - Typerna stämmer inte överens"));
    filmpost f;
    f.filmtid = QStringLiteral("1:");
    f.filmtitel = QStringLiteral("Sommarnatt");
    EXPECT_EQ(oläslig_speltid_meddelande(2, f),
              QStringLiteral("Speltiden '1:' i film 3 (''Sommarnatt'') kan inte läsas som minuter.\n\n"
                             "Skriv speltiden i minuter (90) eller i timmar och minuter (1:30). "
                             "Volymen har inte sparats."));
    f.filmtitel.clear();
    // These 101 characters are cut to the first 40 plus three dots. Without a title the
    // parenthesis disappears as well.
    f.filmtid = QString(100, u'1') + u':';
    EXPECT_EQ(oläslig_speltid_meddelande(0, f).section(u'\n', 0, 0),
              QStringLiteral("Speltiden '") + QString(40, u'1') + QStringLiteral("...' i film 1 kan inte läsas som minuter."));
}
