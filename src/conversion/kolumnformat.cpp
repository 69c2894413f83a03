#include "kolumnformat.h"

#include <cmath>

namespace konvertering {

QString värde_på_rad(const Värde& v)
{
    Postskrivare ut;
    ut.värde(v);
    return ut.innehåll().chopped(2);  // the CR LF the writer ends every value with
}

qint16 som_heltal(const Värde& v)
{
    // Written and read back through the codec, so its rules of form, rounding
    // and range are the ones that apply.
    Postskrivare ut;
    ut.värde(v);
    Postläsare in(ut.innehåll());
    return in.läs_int16();
}

double inledande_tal(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const auto siffra = [&](qsizetype j) { return j < n && text[j] >= u'0' && text[j] <= u'9'; };
    bool siffror = false;
    while (siffra(i)) { ++i; siffror = true; }
    if (i < n && text[i] == u'.') {
        ++i;
        while (siffra(i)) { ++i; siffror = true; }
    }
    if (!siffror)
        return 0;
    bool ok = false;
    const double d = QStringView(text).mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

} // namespace konvertering
