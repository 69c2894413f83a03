/*
 * Carries the volume over first and then adjusts lengths, times and ratings in the new record.
 */
#include "steg530.h"

#include "core/fel.h"
#include "overforing.h"
#include "speltid.h"

#include <limits>

namespace konvertering {

Kinovalvet530 uppdatera(const Kinovalvet520& p)
{
    Kinovalvet530 u;
    överför_volym(u, p);
    if (u.bandtid.isEmpty())
        u.bandtid = QStringLiteral("0");
    for (Kinovalvet530::Film& g : u.film) {
        g.filmtid = speltid_i_minuter(g.filmtid);
        if (g.betyg == std::numeric_limits<qint16>::max())
            throw Fel(Fel::Spill);
        // A negative rating is left alone; 0 becomes 1 and 4 becomes 5.
        if (g.betyg >= 0)
            ++g.betyg;
    }
    return u;
}

} // namespace konvertering
