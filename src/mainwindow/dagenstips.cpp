/*
 * Loads the tips into a list and moves through it by number. The placeholder at entry 0 makes a
 * tip's number its index in the list, so the count passed to the stepping and drawing functions is
 * the list size less one.
 */
#include "dagenstips.h"

#include "core/app.h"
#include "core/textfil.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace dagenstips {

QString tipsfil() { return app().programmapp + k_filnamn; }

QStringList läs_tips(const QString& sökväg)
{
    QStringList tips{QStringLiteral("---")};
    if (!QFileInfo::exists(sökväg))
        return tips;
    for (const QString& rad : textfil::läs_rader(sökväg))
        if (!rad.isEmpty())
            tips << rad;
    return tips;
}

int nästa(int nr, int antal)
{
    ++nr;
    return nr > antal ? 1 : nr;
}

int föregående(int nr, int antal)
{
    --nr;
    return nr < 1 ? antal : nr;
}

int slumpa(int antal, double r)
{
    // A draw that rounds up to 1 still gives a tip of the file.
    const int nr = int(std::floor(double(antal) * r + 1.0));
    // With 7 tips and r = 0.5 the draw is 4.5, floored to 4.
    return std::clamp(nr, 1, std::max(antal, 1));
}

bool kopiera_tipsfil(const QString& källmapp)
{
    const QString mål = tipsfil();
    const QString källa = källmapp + k_filnamn;
    if (källmapp.isEmpty() || QFileInfo::exists(mål) || !QFileInfo(källa).isFile())
        return false;
    if (!QFile::copy(källa, mål))
        return false;
    // QFile::copy carries the source's permissions over, so a read-only source would otherwise
    // leave the user a file that can't be edited.
    QFile::setPermissions(mål, QFile::permissions(mål) | QFile::WriteOwner);
    return true;
}

} // namespace dagenstips
