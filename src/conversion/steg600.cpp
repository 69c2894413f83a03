/*
 * Builds the current volume record from a format 530 one, joining each film's two links on the
 * way.
 */
#include "steg600.h"

#include "overforing.h"

namespace konvertering {

QString länkar_600(const QString& länk1, const QString& länk2)
{
    if (länk1.isEmpty())
        return länk2;
    if (länk2.isEmpty())
        return länk1;
    // The separator appears only between two non-empty links, so no list starts or ends with "||".
    return länk1 + QStringLiteral("||") + länk2;
}

volympost uppdatera(const Kinovalvet530& p)
{
    volympost u;
    u.versionsmärke = k_volymmärke;
    överför_volym(u, p);
    for (int k = 0; k < Kinovalvet530::k_filmer; ++k) {
        const Kinovalvet530::Film& f = p.film[size_t(k)];
        u.film[size_t(k)].länkar = länkar_600(f.länk1, f.länk2);
    }
    return u;
}

} // namespace konvertering
