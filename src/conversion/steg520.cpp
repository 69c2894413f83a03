/*
 * Copies the volume into the next record, then fills in tape length and playing times on that
 * copy.
 */
#include "steg520.h"

#include "overforing.h"
#include "speltid.h"

namespace konvertering {

Kinovalvet520 uppdatera(const Kinovalvet500& p)
{
    Kinovalvet520 u;
    överför_volym(u, p);
    if (u.bandtid.isEmpty())
        u.bandtid = QStringLiteral("0");
    for (Kinovalvet520::Film& g : u.film)
        g.filmtid = speltid_i_minuter(g.filmtid);
    return u;
}

} // namespace konvertering
