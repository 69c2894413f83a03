#include "steg500.h"

#include "overforing.h"
#include "speltid.h"

#include "core/text.h"

#include <cmath>
#include <optional>

namespace konvertering {

namespace {

// A text read as a number in the user's format: the whole text must be one.
std::optional<double> som_tal(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double d = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// The number as the user's format writes it: no decimals when whole, the
// locale's decimal separator otherwise, a plain "-" and no group separators.
QString taltext(double d, const QLocale& locale)
{
    QString t = QString::number(d, 'g', 15);
    t.replace(u'.', locale.decimalPoint());
    return t;
}

} // namespace

QString ledig_tid_500(const Kinovalvet421& p, const QLocale& locale)
{
    const QString noll = QStringLiteral("0");
    if (!(Module2::ledande_tal(p.bandtid) > 0))
        return noll;
    for (int k = 0; k < p.filmantal; ++k)
        if (p.film[size_t(k)].filmtid.isEmpty())
            return noll;
    const std::optional<double> band = som_tal(p.bandtid, locale);
    if (!band)
        return noll;
    double använt = 0;
    for (int k = 0; k < p.filmantal; ++k) {
        const Kinovalvet421::Film& f = p.film[size_t(k)];
        const std::optional<double> tid = som_tal(f.filmtid, locale);
        if (!tid)
            return noll;
        använt += f.hastighet == 1 ? *tid / 2 : *tid;
    }
    const double fri = *band - använt;
    return std::isfinite(fri) ? taltext(fri, locale) : noll;
}

Kinovalvet500 uppdatera(const Kinovalvet421& in, const QLocale& locale)
{
    Kinovalvet421 p = in;
    if (p.bandtid.isEmpty())
        p.bandtid = QStringLiteral("0");
    for (Kinovalvet421::Film& f : p.film)
        f.filmtid = speltid_i_minuter(f.filmtid);

    Kinovalvet500 u;
    u.ledigtid = ledig_tid_500(p, locale);
    // Films in use without a playing time get "0" (after the free time saw them missing).
    for (int k = 0; k < p.filmantal; ++k)
        if (p.film[size_t(k)].filmtid.isEmpty())
            p.film[size_t(k)].filmtid = QStringLiteral("0");

    // Slots 7 to 20 hold no film: they stay as a cleared record holds them.
    överför_volym(u, p);
    u.kostnad = Module2::ledande_tal(p.kostnad) == 0 ? QString() : p.kostnad;
    return u;
}

} // namespace konvertering
