/*
 * Counts films and volumes into a Statistikräknare and turns the counters into rows, a text page,
 * an HTML page and messages. In Statistikpass::kör, volymtal and träffa_kategorier work out one
 * volume's contribution without touching the counters; räkna_utom_kategorier and
 * lägg_till_kategorier then add it in walk order. allmänna_rader and kategorirader make Rad lists
 * of the counters, which textrader and htmlrader lay out. The same Kategorivärden must serve
 * matching, adding and display, since the tables are indexed by position in its lists. The last
 * functions keep output paths and list choices in small text files.
 */
#include "statistik.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/fel.h"
#include "core/text.h"
#include "core/textfalt.h"
#include "core/textfil.h"
#include "exchange/htmlskrivare.h"
#include "listview/listrader.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace statistik {

// A row holds the title number, the value list and whether the field belongs to the whole volume.
// Its position is the table index used by the counters, the value lists and the choices; index 12,
// the keywords, is also written out in träffa_kategorier, so rows cannot be moved freely. The
// ratings have no value list, hence -1.
const std::array<Tabellbeskrivning, k_tabeller>& tabeller()
{
    // Value lists by their number in valuelists (värdelistbeskrivningar()).
    static const std::array<Tabellbeskrivning, k_tabeller> t = {{
        {20, 0, false},   // category
        {21, 1, false},   // sub-category
        {12, 2, false},   // sound
        {2, 3, true},     // film format
        {32, 14, true},   // purchase place
        {33, 15, true},   // cover type
        {13, 4, false},   // picture format
        {8, 6, false},    // studio
        {9, 7, false},    // country
        {10, 8, false},   // dialogue language
        {11, 9, false},   // subtitle language
        {14, 13, false},  // colour
        {15, 10, false},  // keywords
        {22, -1, false},  // rating
    }};
    return t;
}

// Resets the counters but keeps the titles and volume numbers of the longest, shortest, latest and
// earliest film, so those texts stay until a later count replaces them.
void Statistikräknare::nollställ()
{
    const auto titlar = std::tuple(längsta_filmtitel, kortaste_filmtitel, senaste_filmtitel, tidigaste_filmtitel,
                                   längstafilmnr, kortastefilmnr, tidigastefilmårnr, senastefilmårnr);
    *this = Statistikräknare{};
    std::tie(längsta_filmtitel, kortaste_filmtitel, senaste_filmtitel, tidigaste_filmtitel, längstafilmnr,
             kortastefilmnr, tidigastefilmårnr, senastefilmårnr) = titlar;
}

Kategorivärden aktuella_kategorivärden()
{
    Kategorivärden v;
    const Vardelistor& listor = värdelistor();
    for (int t = 0; t < k_tabeller; ++t)
        if (tabeller()[t].värdelista >= 0)
            v[t] = listor.listor[tabeller()[t].värdelista].värden();
    return v;
}

// A selection row carries one flag per film slot after its first four characters: with "00121010"
// films 0 and 2 are chosen. Twenty nines, or an empty row, take the whole volume. Slots beyond a
// short row, and slots at or above filmantal, stay false.
std::array<bool, k_max_filmer> filmflaggor(const volympost& v, const QString& urvalsrad)
{
    std::array<bool, k_max_filmer> f{};
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    const bool hela = urvalsrad.isEmpty() || urvalsrad.mid(4, 20) == QString(20, u'9');
    for (int k = 0; k < antal; ++k)
        f[k] = hela ? true : (urvalsrad.size() > 4 + k && urvalsrad[4 + k] == u'1');
    return f;
}

namespace {

double tal(const QString& text) { return listview::ledande_tal(text); }

// The tape length as the system's number conversion reads it: the whole text
// must be a number (blanks around it allowed).
bool bandtidstal(const QString& text, double& ut)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    ut = d;
    return true;
}

// What one volume adds to the category tables: for each table the indices of
// the values its films match (once per match) and its films without a value,
// and the ratings. Made where the volume was read, without the counters, and
// added to them in the walk's order.
struct Kategoriträffar {
    std::array<std::vector<qint32>, k_tabeller> träffar;
    std::array<qint32, k_tabeller> ej_angett{};
    std::array<qint32, 6> betyg{};
};

// Reads the volume and the lists and changes neither, so it can run apart from the counters. The
// result is valid just for the värden it was matched against.
Kategoriträffar träffa_kategorier(const volympost& v, const std::array<bool, k_max_filmer>& f,
                                  const Kategorivärden& värden)
{
    Kategoriträffar ut;
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    for (int t = 0; t < k_tabeller; ++t) {
        if (t == k_betygstabell) {
            for (int k = 0; k < antal; ++k) {
                if (!f[k])
                    continue;
                const int b = v.film[k].betyg;
                // -1 means no rating. A value outside -1..5 is counted neither as a rating nor as
                // missing.
                if (b == -1)
                    ut.ej_angett[t] += 1;
                else if (b >= 0 && b <= 5)
                    ut.betyg[b] += 1;
            }
            continue;
        }
        const Textfält text = textfält(tabeller()[t].titelnummer);
        const QStringList& lista = värden[t];
        std::vector<qint32>& träffar = ut.träffar[t];
        // A volume field is read once, from slot 0, and counted once however many films the volume
        // holds. It takes part when slot 0 is selected; a volume without films is passed over, as
        // its flags are false.
        if (tabeller()[t].volymnivå) {
            const QString& fält = text.i(v, 0);
            if (!f[0])
                continue;
            if (fält.isEmpty())
                ut.ej_angett[t] += 1;
            for (qsizetype i = 0; i < lista.size(); ++i)
                if (fält == lista[i])
                    träffar.push_back(qint32(i));
            continue;
        }
        for (int k = 0; k < antal; ++k) {
            if (!f[k])
                continue;
            const QString& fält = text.i(v, k);
            if (fält.isEmpty())
                ut.ej_angett[t] += 1;
            for (qsizetype i = 0; i < lista.size(); ++i) {
                // Keywords match as part of the field, the other tables as the whole text. "rymd,
                // krig" hits both "krig" and "rymd", so keyword percentages may add up to more
                // than 100. Empty list values are skipped for keywords because every text contains
                // the empty string.
                const bool träff = t == 12 ? (!lista[i].isEmpty() && fält.contains(lista[i])) : fält == lista[i];
                if (träff)
                    träffar.push_back(qint32(i));
            }
        }
    }
    return ut;
}

void lägg_till_kategorier(Statistikräknare& r, const Kategoriträffar& k, const Kategorivärden& värden)
{
    for (int t = 0; t < k_tabeller; ++t) {
        Kategoritabell& tab = r.tabell[t];
        tab.ej_angett += k.ej_angett[t];
        if (t == k_betygstabell) {
            for (int b = 0; b <= 5; ++b) {
                r.antal_betyg[b] += k.betyg[b];
                // The sum behind the average in kategorirader: three films rated 4 in a volume add
                // 12.
                r.betygsumma += double(b) * k.betyg[b];
            }
            continue;
        }
        // The table grows to the list's length when a volume is added and does not shrink. Before
        // that it may be empty, which is why the row builders check the index against its size.
        if (tab.antal.size() < size_t(värden[t].size()))
            tab.antal.resize(värden[t].size(), 0.0);
        for (qint32 i : k.träffar[t])
            tab.antal[size_t(i)] += 1;
    }
}

// A volume's numbers as the counters take them: its films' times and years
// read from their texts, its tape length and cost.
struct Volymtal {
    bool köpfilm = false;
    bool bandtid_känd = true;
    double bandtid = 0;
    bool kostnad_angiven = false;
    double kostnad = 0;
    std::array<double, k_max_filmer> tid{};
    std::array<QString, k_max_filmer> år;
    std::array<double, k_max_filmer> årtal{};
};
Volymtal volymtal(const volympost& v, const std::array<bool, k_max_filmer>& f);
void räkna_utom_kategorier(Statistikräknare& r, const volympost& v, const QString& volymnr,
                           const std::array<bool, k_max_filmer>& f, const Volymtal& t);

} // namespace

// Counts one volume already read, by the same steps as a pass. It does not raise antal_volymer;
// that is left to the caller, as Statistikpass::kör does it for its own volumes.
void räkna_volym(Statistikräknare& r, const volympost& v, const QString& volymnr,
                 const std::array<bool, k_max_filmer>& f, const Kategorivärden& värden)
{
    räkna_utom_kategorier(r, v, volymnr, f, volymtal(v, f));
    lägg_till_kategorier(r, träffa_kategorier(v, f, värden), värden);
}

namespace {

Volymtal volymtal(const volympost& v, const std::array<bool, k_max_filmer>& f)
{
    Volymtal t;
    t.köpfilm = v.köpfilm.som_tal() != 0;
    // A blank length leaves bandtid at 0 and counts as known, so the volume is not reported. Text
    // that is no number makes it unknown, and the volume later lands in okänd_bandtid.
    t.bandtid_känd = v.bandtid.trimmed().isEmpty() || bandtidstal(v.bandtid, t.bandtid);
    // An empty cost means not stated and keeps the volume out of the averages, while "0" is a
    // stated cost and counts.
    t.kostnad_angiven = !v.kostnad.isEmpty();
    if (t.kostnad_angiven)
        t.kostnad = tal(v.kostnad);
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    for (int k = 0; k < antal; ++k) {
        const filmpost& p = v.film[k];
        t.tid[k] = f[k] ? tal(p.filmtid) : 0;
        const QString år = (p.år.isEmpty() || p.år == u"?" || !f[k]) ? QStringLiteral("0") : p.år;
        // Going through the number and back gives one spelling per year, so the text comparisons
        // for earliest and latest year work on plain digits.
        t.år[k] = taltext(tal(år), QLocale::c());
        t.årtal[k] = tal(t.år[k]);
    }
    return t;
}

// Adds what does not depend on the value lists. Volumes must come in walk order: the records
// change on strictly smaller or larger values, so of equal films the first one met keeps its
// place.
void räkna_utom_kategorier(Statistikräknare& r, const volympost& v, const QString& volymnr,
                           const std::array<bool, k_max_filmer>& f, const Volymtal& t)
{
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    // Counted per volume, whatever films the selection takes from it.
    if (t.köpfilm)
        r.antal_köpfilmer += 1;
    double filmtid = 0, bandåtgång = 0, räknade = 0;
    for (int k = 0; k < antal; ++k) {
        if (!f[k])
            continue;
        const double tid = t.tid[k];
        filmtid += tid;
        // LP uses half the tape: 120 minutes of film take 60 minutes of tape.
        bandåtgång += v.film[k].hastighet == 1 ? tid / 2 : tid;
        räknade += 1;
    }
    if (!t.bandtid_känd)
        r.okänd_bandtid << volymnr;
    else if (t.bandtid > 0) {
        r.total_volymtid += t.bandtid;
        // Can turn negative when the films are longer than the tape: 180 minutes of tape with 200
        // minutes of SP film adds -20.
        r.total_ledig_tid += t.bandtid - bandåtgång;
    }
    r.antal_filmer += räknade;
    r.total_filmtid += filmtid;
    if (!t.kostnad_angiven) {
        r.volymer_utan_kostnad += 1;
        r.filmer_utan_kostnad += räknade;
    } else
        r.total_kostnad += t.kostnad;

    for (int k = 0; k < antal; ++k) {
        const filmpost& p = v.film[k];
        if (f[k] && p.hastighet == 1)
            r.antal_lp += 1;
        const double tid = t.tid[k];
        const QString& år = t.år[k];
        // 0 means no time known and must not win as the shortest. The 99999 that allmänna_rader
        // tests for stands for no film found yet, so a real time has to be below it.
        if (tid > 0 && tid < r.kortaste_filmtid) {
            r.kortaste_filmtid = tid;
            r.kortastefilmnr = volymnr;
            r.kortaste_filmtitel = p.filmtitel;
        }
        if (tid > r.längsta_filmtid) {
            r.längsta_filmtid = tid;
            r.längstafilmnr = volymnr;
            r.längsta_filmtitel = p.filmtitel;
        }
        // Years are compared as text, which gives the right order for years of equal length, such
        // as "1950" before "1984"; the test on årtal keeps the unknown "0" out.
        if (t.årtal[k] > 0 && år < r.lägsta_filmår) {
            r.lägsta_filmår = år;
            r.tidigastefilmårnr = volymnr;
            r.tidigaste_filmtitel = p.filmtitel;
        }
        // The first slot met fills an empty value even with year "0"; a real year then replaces
        // it, as "1950" sorts after "0".
        if (r.senaste_filmår.isEmpty() || år > r.senaste_filmår) {
            r.senaste_filmår = år;
            r.senastefilmårnr = volymnr;
            r.senaste_filmtitel = p.filmtitel;
        }
    }
}

} // namespace

QString tal2(double x, const QLocale& locale) { return locale.toString(x, 'f', 2); }

// Whole numbers come out as bare digits without grouping; others get at most six decimals in the
// locale, so 12.5 becomes "12,5" in Swedish and 0.0000001 becomes "0". The limit 1e15 keeps the
// conversion to qint64 in range.
QString taltext(double x, const QLocale& locale)
{
    if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 1e15)
        return QString::number(qint64(x));
    QString s = locale.toString(x, 'f', 6);
    // A finite number has six decimals here, so the loop stops at the decimal point at the latest
    // and no zero of the whole part is lost.
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(locale.decimalPoint()))
        s.chop(locale.decimalPoint().size());
    return s;
}

// Minutes as hours and minutes: 95.5 gives "01:35", 1500 gives "25:00" and -90 gives "-1:30".
// Rounding to seconds comes first, so a sum that floating point left at 59.999 becomes "01:00" and
// not "00:59".
QString tidstext(double minuter)
{
    // Whole minutes of the amount rounded to the second; a negative amount
    // that comes to no whole minute shows no sign.
    const qint64 s = qint64(std::llround(minuter * 60));
    const qint64 hela = (s < 0 ? -s : s) / 60;
    const qint64 h = hela / 60, n = hela % 60;
    const QString mm = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    if (s < 0 && hela > 0)
        return u'-' + QString::number(h) + u':' + mm;
    return QStringLiteral("%1").arg(h, h < 24 ? 2 : 1, 10, QChar(u'0')) + u':' + mm;
}

namespace {

// A share of a base; a base of 0 gives "---" instead of a division by zero.
QString andel(double del, double bas, const QLocale& l)
{
    return bas == 0 ? QStringLiteral("---") : tal2(100.0 * del / bas, l);
}

// Shows a volume number without leading zeros: "0012" becomes "12".
QString nr(const QString& volymnr) { return taltext(tal(volymnr), QLocale::c()); }

} // namespace

// Builds the rows of the general part. The number given to rad is the index in val and has to
// follow the order of allmänna_valtexter. With sista false, start values that no film has replaced
// are shown as they are.
QList<Rad> allmänna_rader(const Statistikräknare& r, const std::array<bool, k_allmänna_rader>& val,
                          const QString& köpfilmtitel, bool sista, const QLocale& l)
{
    // Values never set become "---" only after the last pass.
    QString lägsta = r.lägsta_filmår, senaste = r.senaste_filmår.isEmpty() ? QStringLiteral("0") : r.senaste_filmår;
    QString kortaste = taltext(r.kortaste_filmtid, l), längsta = taltext(r.längsta_filmtid, l);
    const bool kortaste_saknas = r.kortaste_filmtid == 99999, längsta_saknas = r.längsta_filmtid == 0;
    if (sista) {
        if (tal(lägsta) == 99999)
            lägsta = QStringLiteral("---");
        if (tal(senaste) == 0)
            senaste = QStringLiteral("---");
    }
    auto filmtext = [&](double tid, bool saknas, const QString& text) {
        if (sista && saknas)
            return QStringLiteral("0");
        return text + QStringLiteral(" min. (") + tidstext(tid) + u')';
    };
    const QString medel = r.antal_filmer == 0
                              ? QStringLiteral("---")
                              : tal2(r.total_filmtid / r.antal_filmer, l) + QStringLiteral(" min. (") +
                                    tidstext(r.total_filmtid / r.antal_filmer) + u')';
    QList<Rad> ut;
    auto rad = [&](int k, const QString& etikett, const QString& värde) {
        if (val[k])
            ut.append({etikett, värde, {}});
    };
    auto skiljerad = [&] { ut.append(Rad{}); };
    rad(0, QStringLiteral("Antal volymer"), taltext(r.antal_volymer, l));
    rad(1, QStringLiteral("Antal filmer"), taltext(r.antal_filmer, l));
    rad(2, QStringLiteral("Antal ") + köpfilmtitel,
        taltext(r.antal_köpfilmer, l) + QStringLiteral("  (") + andel(r.antal_köpfilmer, r.antal_volymer, l) +
            QStringLiteral(" %)"));
    skiljerad();
    rad(3, QStringLiteral("Filmtid i genomsnitt"), medel);
    rad(4, QStringLiteral("Total filmtid"), tidstext(r.total_filmtid));
    rad(5, QStringLiteral("Total ledig tid"), tidstext(r.total_ledig_tid));
    rad(6, QStringLiteral("Total volymtid"), tidstext(r.total_volymtid));
    skiljerad();
    rad(7, QStringLiteral("Längsta film"),
        filmtext(r.längsta_filmtid, längsta_saknas, längsta) + QStringLiteral("  (nr ") + nr(r.längstafilmnr) +
            QStringLiteral(": ") + r.längsta_filmtitel + u')');
    rad(8, QStringLiteral("Kortaste film"),
        filmtext(r.kortaste_filmtid, kortaste_saknas, kortaste) + QStringLiteral("  (nr ") + nr(r.kortastefilmnr) +
            QStringLiteral(": ") + r.kortaste_filmtitel + u')');
    skiljerad();
    rad(9, QStringLiteral("Tidigaste filmår"),
        lägsta + QStringLiteral("  (nr ") + nr(r.tidigastefilmårnr) + QStringLiteral(": ") + r.tidigaste_filmtitel +
            u')');
    rad(10, QStringLiteral("Senaste filmår"),
        senaste + QStringLiteral("  (nr ") + nr(r.senastefilmårnr) + QStringLiteral(": ") + r.senaste_filmtitel +
            u')');
    skiljerad();
    QString lp = QStringLiteral("---");
    // Rounds to two decimals before taltext trims zeros: 1 of 3 gives 33.33, 1 of 2 gives 50.
    if (r.antal_filmer != 0)
        lp = taltext(std::round(10000.0 * r.antal_lp / r.antal_filmer) / 100.0, l);
    rad(11, QStringLiteral("LP-inspelningar"), taltext(r.antal_lp, l) + QStringLiteral(" st  (") + lp + QStringLiteral("%)"));
    rad(12, QStringLiteral("Total filmkostnad"), taltext(r.total_kostnad, l) + QStringLiteral(" kr"));
    // The averages divide by what has a stated cost: 10 volumes, 4 of them without cost, divide by
    // 6. With nothing left the two rows are dropped, which avoids a division by zero.
    const double volymer_med = r.antal_volymer - r.volymer_utan_kostnad;
    const double filmer_med = r.antal_filmer - r.filmer_utan_kostnad;
    if (volymer_med != 0)
        rad(13, QStringLiteral("Volymkostnad i genomsnitt"), tal2(r.total_kostnad / volymer_med, l) + QStringLiteral(" kr"));
    if (filmer_med != 0)
        rad(14, QStringLiteral("Filmkostnad i genomsnitt"), tal2(r.total_kostnad / filmer_med, l) + QStringLiteral(" kr"));
    rad(15, QStringLiteral("Baserat på volymantal:"), taltext(volymer_med, l) + QStringLiteral(" st"));
    return ut;
}

QList<Rad> kategorirader(const Statistikräknare& r, const std::array<bool, k_tabeller>& val,
                         const std::array<QString, k_tabeller>& titlar, const Kategorivärden& värden,
                         bool nummerbetyg, const QLocale& l)
{
    QList<Rad> ut;
    auto procent = [&](double del, double bas) {
        const QString a = andel(del, bas, l);
        return a == u"---" ? a : a + QStringLiteral(" %");
    };
    for (int t = 0; t < k_tabeller; ++t) {
        if (!val[t])
            continue;
        if (t != 0)
            ut.append(Rad{});
        const Kategoritabell& tab = r.tabell[t];
        if (t == k_betygstabell) {
            QString medel;
            // The average leaves out films without a rating: ratings 4 and 5 plus one unrated film
            // give 9 / 2 = 4.5. With a sum of 0 no average is written.
            const double betygsatta = r.antal_filmer - tab.ej_angett;
            if (r.betygsumma > 0 && betygsatta > 0)
                medel = QStringLiteral("Medel: ") + tal2(r.betygsumma / betygsatta, l);
            ut.append({titlar[t].toUpper(), medel, {}});
            static const char* const ord[] = {"Usel", "Dålig", "Godkänd", "Bra", "Mycket bra", "Mästerverk"};
            for (int b = 5; b >= 0; --b) {
                if (nummerbetyg && r.antal_betyg[b] <= 0)
                    continue;
                const QString namn = nummerbetyg ? (b == 0 ? QStringLiteral("-") : QString::number(b))
                                                 : QString::fromUtf8(ord[b]);
                ut.append({namn, taltext(r.antal_betyg[b], l), procent(r.antal_betyg[b], r.antal_filmer)});
            }
            ut.append({QStringLiteral("[ej angett]"), taltext(tab.ej_angett, l), procent(tab.ej_angett, r.antal_filmer)});
            continue;
        }
        ut.append({titlar[t].toUpper(), {}, {}});
        const double bas = tabeller()[t].volymnivå ? r.antal_volymer : r.antal_filmer;
        const QStringList& lista = värden[t];
        for (qsizetype i = 0; i < lista.size(); ++i) {
            const double n = i < qsizetype(tab.antal.size()) ? tab.antal[i] : 0;
            if (n > 0)
                ut.append({lista[i], taltext(n, l), procent(n, bas)});
        }
        if (tab.ej_angett > 0)
            ut.append({QStringLiteral("[ej angett]"), taltext(tab.ej_angett, l), procent(tab.ej_angett, bas)});
    }
    return ut;
}

std::array<QString, k_tabeller> tabelltitlar()
{
    std::array<QString, k_tabeller> t;
    for (int i = 0; i < k_tabeller; ++i)
        t[i] = fälttitel(tabeller()[i].titelnummer);
    return t;
}

// The order is the index used in allmänna_rader, so the two must be changed together.
QStringList allmänna_valtexter(const QString& köpfilmtitel)
{
    return {QStringLiteral("Antal volymer"), QStringLiteral("Antal filmer"), QStringLiteral("Antal ") + köpfilmtitel,
            QStringLiteral("Filmtid i genomsnitt"), QStringLiteral("Total filmtid"), QStringLiteral("Total ledig tid"),
            QStringLiteral("Total volymtid"), QStringLiteral("Längsta film"), QStringLiteral("Kortaste film"),
            QStringLiteral("Tidigaste filmår"), QStringLiteral("Senaste filmår"), QStringLiteral("LP-inspelningar"),
            QStringLiteral("Total filmkostnad"), QStringLiteral("Volymkostnad i genomsnitt"),
            QStringLiteral("Filmkostnad i genomsnitt"), QStringLiteral("Baserat på volymantal")};
}

Vandringsresultat Statistikpass::kör(Statistikräknare& r, const Volymvandring::Framsteg& framsteg) const
{
    // The count comes from the list and not from what is read, so a file that fails still counts
    // as a volume. A selection sets it, while file lists add up over several passes.
    if (urvalsläge)
        r.antal_volymer = urvalsrader.size();
    else
        r.antal_volymer += filer.size();
    const Volymvandring vandring = urvalsläge ? Volymvandring::urval(mapp, urvalsrader) : Volymvandring::filer(mapp, filer);
    // The matching of the category values, the pass's main work, is done where
    // each volume was read; the counters are added to in the walk's order.
    struct Volymräkning {
        std::array<bool, k_max_filmer> flaggor;
        Volymtal tal;
        Kategoriträffar träffar;
    };
    const bool urval = urvalsläge;
    const Kategorivärden& kategorier = värden;
    // The first function makes a volume's contribution and does not capture r; the second is the
    // one that writes to r. Keep additions to the counters out of the first.
    return vandring.kör_med_steg(
        [urval, &kategorier](const Volymplats& plats, const volympost& v, Volymstatus) {
            Volymräkning ut;
            ut.flaggor = filmflaggor(v, urval ? plats.urvalsrad : QString());
            ut.tal = volymtal(v, ut.flaggor);
            ut.träffar = träffa_kategorier(v, ut.flaggor, kategorier);
            return ut;
        },
        [&](const Volymplats& plats, const volympost& v, Volymstatus, Volymräkning&& räkning) {
            räkna_utom_kategorier(r, v, plats.volymtext(), räkning.flaggor, räkning.tal);
            lägg_till_kategorier(r, räkning.träffar, värden);
            return true;
        },
        framsteg);
}

namespace {

QString anpassa(const QString& text, int bredd)
{
    return text.size() < bredd ? text + QString(bredd - text.size(), u' ') : text;
}

// A column of the text output: at least `minst` characters, and two blanks
// wider than its longest text, so every text of the next column starts in the
// same place and never against the one before it.
int kolumnbredd(const QList<Rad>& rader, QString Rad::*fält, int minst)
{
    int b = minst;
    for (const Rad& r : rader)
        b = std::max(b, int((r.*fält).size()) + 2);
    return b;
}

} // namespace

// One line per problem: first the files the walk failed on, then volumes whose tape length is no
// number. With film list "Deckare" the latter begin "Deckare/0012.flm"; an error without a path
// gets no list prefix.
QStringList ofullständiga_rader(const Vandringsresultat& res, const QStringList& okänd_bandtid, const QString& filmlista)
{
    const QString lista = filmlista.isEmpty() ? QString() : filmlista + u'/';
    QStringList problem;
    for (const Vandringsfel& f : res.fel)
        problem << Fel::felrad((f.sökväg.isEmpty() ? QString() : lista) + f.namn(), f.nummer, f.text);
    for (const QString& nr : okänd_bandtid)
        problem << lista + nr + QStringLiteral(".flm: bandlängden är inget tal och räknades som okänd");
    return problem;
}

ui::Listtext ofullständiga_volymer(const QStringList& rader)
{
    if (rader.isEmpty())
        return {};
    return ui::listtext(QStringLiteral("Följande volymer kunde inte räknas fullt ut:\n"), rader);
}

ui::Listtext ofullständiga_volymer(const Vandringsresultat& res, const QStringList& okänd_bandtid)
{
    return ofullständiga_volymer(ofullständiga_rader(res, okänd_bandtid));
}

QString köralla_statusrad(const QString& klocka, int antal, const QString& avbruten_i, int klara)
{
    if (avbruten_i.isEmpty())
        return QStringLiteral("Senast utfört kl.") + klocka + QStringLiteral(", i samtliga filmlistor, (")
            + QString::number(antal) + QStringLiteral(" st).");
    return QStringLiteral("Senast utfört kl.") + klocka + QStringLiteral(", avbrutet i filmlistan ''") + avbruten_i
        + QStringLiteral("'' (") + QString::number(klara) + QStringLiteral(" av ") + QString::number(antal)
        + QStringLiteral(" st).");
}

QStringList textrader(const QString& statusrad, const QString& urvalstext, const QList<Rad>& allmänt,
                      const QList<Rad>& kategorier)
{
    QStringList ut{QStringLiteral("KINOVALVET - STATISTIK"), statusrad};
    // Null means no selection; an empty but non-null text still gets its line. htmlrader makes the
    // same distinction.
    if (!urvalstext.isNull())
        ut << QStringLiteral("Baserad på ") + urvalstext;
    ut << QString();
    const int etikett = kolumnbredd(allmänt, &Rad::etikett, 27);
    for (const Rad& r : allmänt)
        ut << anpassa(r.etikett, etikett) + r.värde;
    ut << QString();
    const int namn = kolumnbredd(kategorier, &Rad::etikett, 22), antal = kolumnbredd(kategorier, &Rad::värde, 22),
              procent = kolumnbredd(kategorier, &Rad::procent, 22);
    for (const Rad& r : kategorier)
        ut << anpassa(r.etikett, namn) + anpassa(r.värde, antal) + anpassa(r.procent, procent);
    ut << QString();  // the file ends with an empty line
    return ut;
}

// Builds the page in memory and writes no file, so a break returns nullopt with nothing on disk
// changed. Markup goes in through rå and rad, values from outside through text; keep that split
// for new values.
std::optional<QStringList> htmlrader(const QString& datum, const QString& statusrad, const QString& urvalstext,
                                     const QList<Rad>& allmänt, const QList<Rad>& kategorier,
                                     const std::function<bool(int, int, bool)>& avbrott)
{
    exchange::Htmlskrivare h;
    const QString typsnitt = QStringLiteral("<font face=\"Arial,Helvetica\"><font size=-1>");
    const QString slut = QStringLiteral("</font></font>");
    for (const char* rad : {"<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">", "<html>", "<head>",
                            "<meta name=\"Author\" content=\"Torvid Almeskog\">",
                            "<meta name=\"GENERATOR\" content=\"Kinovalvet/5 [sv] (Win98; I) [Kinovalvet]\">",
                            "<title>Filmlista</title>", "</head>", "<body>", "<table WIDTH=\"100%\" >", "<tr>"})
        h.rad(QString::fromUtf8(rad));
    h.rå(QStringLiteral("<td>") + typsnitt + QStringLiteral("Filmlista - Statistik - ")).text(datum).rad(slut);
    h.rå(QStringLiteral("<br>") + typsnitt).text(statusrad).rad(slut);
    h.rå(QStringLiteral("<br>") + typsnitt);
    if (!urvalstext.isNull())
        h.text(QStringLiteral("Baserad på ")).text(urvalstext);
    h.rad(slut + QStringLiteral("</td>"));
    h.rå(QStringLiteral("<td>") + typsnitt + QStringLiteral("Lista skapad i <a href=\""))
        .text(app().inställningar.hemsida)
        .rad(QStringLiteral("\">Kinovalvet</a>") + slut + QStringLiteral("</td>"));
    h.rad(QStringLiteral("</tr>"));
    h.rad(QStringLiteral("</table>"));
    h.rad(QStringLiteral("<table BGCOLOR=\"#FFFFFF\" >"));
    auto cell = [&](const QString& text, bool första) {
        h.rå(QStringLiteral("<td><font face=\"Arial\"><font color=\"") +
             (första ? QStringLiteral("#CC0000") : QStringLiteral("#000000")) + QStringLiteral("\"><font size=-1>"))
            .text(text)
            .rad(QStringLiteral("</font></font></font></td>"));
    };
    auto rad = [&](const Rad& r) {
        h.rad(QStringLiteral("<tr>"));
        // Separator rows have no label; the dot gives the cell some content.
        cell(r.etikett.isEmpty() ? QStringLiteral(".") : r.etikett, true);
        cell(r.värde, false);
        cell(r.procent, false);
        h.rad(QStringLiteral("</tr>"));
    };
    for (int i = 0; i < allmänt.size(); ++i) {
        // Asked before each row with its position, the number of rows and which of the two parts
        // it is in; an empty function means no breaks.
        if (avbrott && avbrott(i, int(allmänt.size()), false))
            return std::nullopt;
        rad(allmänt[i]);
    }
    h.rad(QStringLiteral("<tr>"));
    cell(QStringLiteral("."), true);
    h.rad(QStringLiteral("</tr>"));
    for (int i = 0; i < kategorier.size(); ++i) {
        if (avbrott && avbrott(i, int(kategorier.size()), true))
            return std::nullopt;
        rad(kategorier[i]);
    }
    h.rad(QStringLiteral("</table>"));
    h.rad(QStringLiteral("</body>"));
    h.rad(QStringLiteral("</html>"));
    return h.rader();
}

QString html_avbruten(const QString& sökväg, bool utskrift)
{
    return (utskrift ? QStringLiteral("Utskriften avbröts, och ingen html-fil skrevs.\n")
                     : QStringLiteral("Html-filen skrevs inte, eftersom du avbröt.\n"))
        + QDir::toNativeSeparators(sökväg) + QStringLiteral(" är som förut.");
}

// The file holds six lines by position: folder, file name and start flag for text, then the same
// for HTML. A missing or unreadable file changes nothing, and a short one changes just the fields
// it reaches, so u should hold the defaults beforehand.
void läs_utdatainställningar(Utdatainställningar& u, const QString& sökväg)
{
    if (!QFileInfo::exists(sökväg))
        return;
    QStringList rader;
    try {
        rader = textfil::läs_rader(sökväg);
    } catch (const Fel&) {
        return;
    }
    auto flagga = [](const QString& s, bool& ut) {
        bool ok = false;
        const int n = s.trimmed().toInt(&ok);
        if (ok)
            ut = n != 0;
        return ok;
    };
    if (rader.size() < 1) return;
    u.mapp_text = rader[0];
    if (rader.size() < 2) return;
    u.filnamn_text = rader[1];
    // A flag that is no whole number ends the reading here, so the HTML fields keep their values
    // too.
    if (rader.size() < 3 || !flagga(rader[2], u.start_text)) return;
    if (rader.size() < 4) return;
    u.mapp_html = rader[3];
    if (rader.size() < 5) return;
    u.filnamn_html = rader[4];
    if (rader.size() < 6) return;
    flagga(rader[5], u.start_html);
}

// The order must match läs_utdatainställningar, which goes by position.
void skriv_utdatainställningar(const Utdatainställningar& u, const QString& sökväg)
{
    textfil::skriv_rader(sökväg, {u.mapp_text, u.filnamn_text, u.start_text ? QStringLiteral("1") : QStringLiteral("0"),
                                  u.mapp_html, u.filnamn_html, u.start_html ? QStringLiteral("1") : QStringLiteral("0")});
}

// Joins folder and file name, with the program folder and standardnamn standing in for empty ones:
// "ut" and an empty name with standard "stat.txt" give "ut/stat.txt" when the folder exists.
// programmapp gets no separator added, so it must already end with one.
QString utdatasökväg(const QString& mapp, const QString& namn, const QString& standardnamn, bool* saknas)
{
    QString m = mapp;
    if (saknas)
        *saknas = false;
    if (m.isEmpty())
        m = app().programmapp;
    else {
        if (!m.endsWith(u'/') && !m.endsWith(u'\\'))
            m += u'/';
        // An empty folder is not reported as missing; a named one that does not exist sets saknas,
        // if given, before the program folder is used.
        if (!QFileInfo(m).isDir()) {
            if (saknas)
                *saknas = true;
            m = app().programmapp;
        }
    }
    return m + (namn.isEmpty() ? standardnamn : namn);
}

// The result tells whether the file exists, not whether its content was usable; an unreadable file
// also gives true. The caller sizes the lists, since their length decides how many words are read.
bool läs_listval(const QString& sökväg, QList<bool>& val1, QList<bool>& val2)
{
    if (!QFileInfo::exists(sökväg))
        return false;
    QStringList rader;
    try {
        rader = textfil::läs_rader(sökväg);
    } catch (const Fel&) {
        return true;
    }
    auto tillämpa = [](const QString& rad, QList<bool>& val) {
        const QStringList ord = Module2::dela_text(rad, QStringLiteral("~"));
        // "True~False" for three flags gives true, false, true: missing words become true and
        // surplus ones are ignored. An unknown word stops the line, with the flags before it
        // already set.
        for (qsizetype i = 0; i < val.size(); ++i) {
            if (i >= ord.size()) {
                val[i] = true;
                continue;
            }
            if (ord[i] == u"True")
                val[i] = true;
            else if (ord[i] == u"False")
                val[i] = false;
            else
                return false;
        }
        return true;
    };
    // An unknown word in the first line also keeps the second from being read.
    if (rader.isEmpty() || !tillämpa(rader[0], val1))
        return true;
    if (rader.size() > 1)
        tillämpa(rader[1], val2);
    return true;
}

// Writes what läs_listval reads: one line per list, the words True and False joined by ~.
void skriv_listval(const QString& sökväg, const QList<bool>& val1, const QList<bool>& val2)
{
    auto rad = [](const QList<bool>& val) {
        QStringList ord;
        for (bool b : val)
            ord << (b ? QStringLiteral("True") : QStringLiteral("False"));
        return ord.join(u'~');
    };
    textfil::skriv_rader(sökväg, {rad(val1), rad(val2)});
}

} // namespace statistik
