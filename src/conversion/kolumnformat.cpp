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

} // namespace konvertering
