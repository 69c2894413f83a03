/*
 * Turns a time with a colon into a text of minutes, and returns it unchanged when that fails.
 */
#include "speltid.h"

#include "core/postfil.h"
#include "core/text.h"

#include <cmath>

namespace konvertering {

QString speltid_i_minuter(const QString& tid)
{
    if (!tid.contains(u':'))
        return tid;
    const QStringList delar = Module2::dela_text(tid, QStringLiteral(":"));
    double timmar = 0, minuter = 0;
    if (!tolka_tal(delar[0], &timmar))
        return tid;
    if (delar.size() >= 2 && !tolka_tal(delar[1], &minuter))
        return tid;
    const double summa = 60 * timmar + minuter;
    // Very large hours can overflow to infinity, which must not be written as a time.
    if (!std::isfinite(summa))
        return tid;
    return QString::number(summa, 'g', 15);
}

} // namespace konvertering
