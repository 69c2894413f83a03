/*
 * Answers a name lookup with the spelling the folder itself uses, through a ready lookup function
 * or a fresh listing.
 */
#include "steg.h"

#include <QDir>

namespace konvertering {

QString Stegfil::fil_i_mappen(const QString& namn) const
{
    if (hitta_fil)
        return hitta_fil(namn);
    const QStringList filer = QDir(mapp).entryList(QDir::Files);
    for (const QString& f : filer)
        if (f.compare(namn, Qt::CaseInsensitive) == 0)
            return f;
    return {};
}

} // namespace konvertering
