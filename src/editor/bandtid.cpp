/*
 * Turns times between the text held in the volume record, minutes as numbers and the strings the
 * editor shows. Two ways of reading exist side by side: läs_minuter takes a leading number and is
 * used for sums, while strikt_tal wants the whole text to be a number and throws Fel otherwise.
 * beräkna_ledigtid stores the free time as text, and ledigtidsetikett later reads that text back
 * instead of summing again. Entries such as "1:30" have to pass tolka_speltid or
 * speltider_i_minuter before any sum, because a leading-number reading stops at the colon.
 */
#include "bandtid.h"

#include "core/fel.h"
#include "core/postfil.h"
#include "core/text.h"
#include "listview/listrader.h"

#include <cmath>

namespace editor {

namespace {

// Two is the least width, not the greatest: 5 gives "05" and 125 stays "125", so long hour counts
// are not cut.
QString två_siffror(qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A time text that must be a number as a whole (blanks around allowed).
double strikt_tal(const QString& text)
{
    double d = 0;
    if (!tolka_tal(text, &d))
        throw Fel(Fel::TypFel);
    return d;
}

// The test is a plain function pointer, so a lambda passed here cannot capture anything.
QString behåll(const QString& text, bool (*tillåten)(QChar))
{
    QString ut;
    ut.reserve(text.size());
    for (QChar c : text)
        if (tillåten(c))
            ut += c;
    return ut;
}

bool siffra(QChar c) { return c >= u'0' && c <= u'9'; }

// The count comes from the record and may lie outside the film slots; the clamp keeps every loop
// that uses it inside v.film.
int antal_filmer(const volympost& v) { return qBound(0, int(v.filmantal), k_max_filmer); }

} // namespace

QString timmar_och_minuter(double minuter)
{
    if (!std::isfinite(minuter))
        return QStringLiteral("00:00");
    // The split below works on a size without sign, so the sign is set apart first: -90 gives
    // "-01:30".
    if (minuter < 0)
        return u'-' + timmar_och_minuter(-minuter);
    // Rounding to whole seconds comes before the division that drops them: 1.999 minutes is 119.94
    // s, becomes 120 s and shows "00:02" rather than "00:01".
    const double sekunder = std::nearbyint(minuter * 60.0);  // halves to even
    const qint64 s = qint64(sekunder);
    const qint64 h = s / 3600;
    const qint64 m = (s - 3600 * h) / 60;
    return två_siffror(h) + u':' + två_siffror(m);
}

double läs_minuter(const QString& text) { return listview::ledande_tal(text); }

bool köpfilm_ikryssad(const Värde& köpfilm)
{
    switch (köpfilm.typ) {
    case Värde::Typ::Tom: return false;
    case Värde::Typ::Sanning:
    case Värde::Typ::Tal: return köpfilm.som_tal() != 0;
    case Värde::Typ::Text: {
        double d = 0;
        // A text counts as unset only when it reads as the number 0; a text that is no number
        // counts as set.
        return !(tolka_tal(köpfilm.rå, &d) && d == 0);
    }
    }
    return false;
}

QString minuttext(double minuter)
{
    if (minuter == 0 || !std::isfinite(minuter))
        return QStringLiteral("0");  // never "-0"; a sum past every number is not computed
    // The bound keeps the cast within qint64; larger whole numbers take the general format below.
    if (minuter == std::trunc(minuter) && std::fabs(minuter) < 1e15)
        return QString::number(qint64(minuter));
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written "0.3".
    return QString::number(minuter, 'g', 15);
}

double räkna_ledigtid(volympost& v)
{
    // Every empty time is filled in before any return, so the record changes even when the result
    // is 0. The flag remembers the gap, since afterwards the "0" looks like an entered time. A
    // later call therefore does compute the sum, but ledigtidsetikett still treats a film of 0
    // minutes as not computed.
    bool beräkningsbar = true;
    const int n = antal_filmer(v);
    for (int i = 0; i < n; ++i) {
        if (v.film[i].filmtid.isEmpty()) {
            v.film[i].filmtid = QStringLiteral("0");
            beräkningsbar = false;
        }
    }
    const double band = läs_minuter(v.bandtid);
    if (band <= 0 || !beräkningsbar)
        return 0;
    double summa = 0;
    for (int i = 0; i < n; ++i) {
        const double tid = läs_minuter(v.film[i].filmtid);
        // With a tape of 240, a film of 120 at normal speed and one of 90 at speed 1, the free
        // time is 240 - 120 - 45 = 75. The result may go below zero.
        summa += v.film[i].hastighet == 1 ? tid / 2 : tid;
    }
    return band - summa;
}

void beräkna_ledigtid(volympost& v) { v.ledigtid = minuttext(räkna_ledigtid(v)); }

Ledigtidsetikett ledigtidsetikett(const volympost& v, bool ignorera_köpfilm)
{
    static const QString ej = QStringLiteral("Ej beräknat");
    Ledigtidsetikett e;
    QString tidtext;
    QString värde;
    double ledig = 0;
    if (läs_minuter(v.bandtid) <= 0 || !tolka_tal(v.ledigtid, &ledig)) {
        värde = ej;
    } else {
        tidtext = timmar_och_minuter(ledig);
        // This can stay true although the value is replaced by the "not computed" text further
        // down, so readers must look at ej_beräknat first, as ledigtid_förklaring does.
        e.röd = ledig < 0;
        värde = v.ledigtid;
        for (int i = 0; i < antal_filmer(v); ++i)
            if (v.film[i].filmtid.isEmpty() || läs_minuter(v.film[i].filmtid) == 0)
                värde = ej;
    }
    if (köpfilm_ikryssad(v.köpfilm) && ignorera_köpfilm)
        värde = ej;
    // Comparing texts is enough here: any other value has passed tolka_tal as a number and cannot
    // equal the words in `ej`.
    e.ej_beräknat = värde == ej;
    if (e.ej_beräknat)
        e.text = QStringLiteral("Ledig tid: ") + ej;
    else
        e.text = QStringLiteral("Ledig tid: ") + tidtext + QStringLiteral("  =  ") + värde + QStringLiteral(" min. i SP.");
    return e;
}

QString ledigtid_förklaring(const Ledigtidsetikett& etikett, const volympost& v, bool ignorera_köpfilm)
{
    // The reason is worked out anew from the volume and the setting, so pass the same ones that
    // built the label.
    if (etikett.ej_beräknat) {
        const QString orsak = köpfilm_ikryssad(v.köpfilm) && ignorera_köpfilm
                                  ? QStringLiteral("Du har valt att ignorera ledig tid på köpfilmer.")
                                  : QStringLiteral("En eller flera filmer på volymen har inte någon angiven filmlängd.");
        return orsak + QStringLiteral("\nBeräkning av ledig tid är därför inte gjord.");
    }
    if (etikett.röd)
        return QStringLiteral("Ledig tid är under noll!\nKanske har du angett fel total filmlängd?");
    return QString();
}

std::optional<Start_stopp> start_stopp_förslag(const volympost& v, int slot)
{
    if (slot < 0 || slot >= k_max_filmer)
        return std::nullopt;
    double start = 0;
    // The film itself is included so that its own time is checked too, but only earlier films add
    // to the start. With times 90 and 45, slot 1 gives "01:30" and "02:15".
    for (int i = 0; i <= slot; ++i) {
        const QString& tid = v.film[i].filmtid;
        if (tid.isEmpty() || läs_minuter(tid) == 0)
            return std::nullopt;
        if (i < slot)
            start += läs_minuter(tid);
    }
    return Start_stopp{timmar_och_minuter(start), timmar_och_minuter(start + läs_minuter(v.film[slot].filmtid))};
}

QString speltid_filter(const QString& text)
{
    return behåll(text, [](QChar c) { return siffra(c) || c == u':' || c == u','; });
}

QString start_stopp_filter(const QString& text)
{
    return behåll(text, [](QChar c) { return siffra(c) || c == u':'; });
}

QString bandlängd_filter(const QString& text)
{
    QString ut;
    bool punkt = false;
    // The cut to four characters comes before the filtering, so removed characters use up room:
    // "1a2345" gives "123".
    for (QChar c : QStringView(text).left(4)) {
        if (siffra(c)) {
            ut += c;
        } else if (c == u'.' && !punkt) {
            punkt = true;
            ut += c;
        }
    }
    return ut;
}

QString bandlängd_värde(const QString& filtrerad)
{
    // This compares text, not numbers: an empty text and ".5" sort before "0" and become "0",
    // while "180" is kept.
    return filtrerad > QStringLiteral("0") ? filtrerad : QStringLiteral("0");
}

QString tolka_speltid(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    QString t = text;
    // A colon is handled first. Its result comes from minuttext, which writes no comma, so the
    // second round leaves it alone. "2,15" skips the first round and becomes 15 + 60 * 2 = 135.
    for (const QString& sep : {QStringLiteral(":"), QStringLiteral(",")}) {
        if (!t.contains(sep))
            continue;
        const QStringList delar = Module2::dela_text(t, sep);
        if (delar.size() >= 2)
            t = minuttext(strikt_tal(delar[1]) + 60 * strikt_tal(delar[0]));
    }
    strikt_tal(t);  // the label needs a number
    return t;
}

QString speltidsetikett(const QString& filmtid)
{
    if (filmtid.isEmpty())
        return QStringLiteral("= 00:00");
    return QStringLiteral("= ") + timmar_och_minuter(strikt_tal(filmtid));
}

namespace {
// A time as a message quotes it: a very long one is cut.
QString citerad_tid(const QString& speltid)
{
    constexpr int k_längst = 40;
    return speltid.size() <= k_längst ? speltid : speltid.left(k_längst) + QStringLiteral("...");
}
} // namespace

QString speltid_felmeddelande(const QString& speltid, const Fel& fel)
{
    return QStringLiteral("Speltiden '") + citerad_tid(speltid) + QStringLiteral("' kan inte läsas som minuter.\n\n[") +
           QString::number(fel.nummer) + QStringLiteral("] - ") + fel.beskrivning;
}

std::optional<int> speltider_i_minuter(volympost& v)
{
    std::optional<int> oläslig;
    // All slots are visited, not just the first filmantal, and the loop goes on after a failure:
    // later times are still converted while the first bad slot is the one returned.
    for (int i = 0; i < k_max_filmer; ++i) {
        QString& tid = v.film[size_t(i)].filmtid;
        if (!tid.contains(u':') && !tid.contains(u','))
            continue;
        try {
            // The assignment happens only after tolka_speltid has returned, so a throw leaves the
            // typed text untouched.
            tid = tolka_speltid(tid);
        } catch (const Fel&) {
            if (!oläslig)
                oläslig = i;
        }
    }
    return oläslig;
}

QString oläslig_speltid_meddelande(int slot, const filmpost& f)
{
    QString film = QStringLiteral("film ") + QString::number(slot + 1);
    if (!f.filmtitel.isEmpty())
        film += QStringLiteral(" (''") + f.filmtitel + QStringLiteral("'')");
    return QStringLiteral("Speltiden '") + citerad_tid(f.filmtid) + QStringLiteral("' i ") + film +
           QStringLiteral(" kan inte läsas som minuter.\n\nSkriv speltiden i minuter (90) eller i timmar och minuter "
                          "(1:30). Volymen har inte sparats.");
}

} // namespace editor
