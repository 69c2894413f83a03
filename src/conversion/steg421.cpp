/*
 * Lifts a format 42 volume to 421 by carrying over its values and then looking up one picture name
 * per film slot.
 */
#include "steg421.h"

#include "overforing.h"

namespace konvertering {

QString bildnamn_421(const Stegfil& fil, int k)
{
    // "0012.flm" with k = 2 tries "001_2.bmp", then ".gif" and ".jpg".
    const QString bas = fil.filnamn.left(3) + u'_' + QString::number(k);
    for (const char* ändelse : {".bmp", ".gif", ".jpg"}) {
        const QString namn = fil.fil_i_mappen(bas + QLatin1String(ändelse));
        if (!namn.isEmpty())
            return namn;
    }
    return {};
}

Kinovalvet421 uppdatera(const Kinovalvet42& p, const Stegfil& fil)
{
    Kinovalvet421 u;
    överför_volym(u, p);  // a bare cost becomes its text
    for (int k = 0; k < Kinovalvet42::k_filmer; ++k)
        u.film[size_t(k)].bildsökväg1 = bildnamn_421(fil, k + 1);
    return u;
}

} // namespace konvertering
