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
    if (!std::isfinite(summa))
        return tid;
    return QString::number(summa, 'g', 15);
}

double numeriskt_värde(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool siffror = false;
    auto siffra = [&](qsizetype j) { return text[j] >= u'0' && text[j] <= u'9'; };
    while (i < n && siffra(i)) { ++i; siffror = true; }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && siffra(i)) { ++i; siffror = true; }
    }
    if (!siffror)
        return 0;
    bool ok = false;
    const double d = QStringView(text).mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

} // namespace konvertering
