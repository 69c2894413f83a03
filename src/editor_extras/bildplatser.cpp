/*
 * Resolves a picture value to its file and describes the result for display; of the two functions,
 * bildplats is the one that tests whether the file exists.
 */
#include "bildplatser.h"

#include "core/bildmapp.h"

#include <QFileInfo>

namespace editor_extras {

Bildplats bildplats(const QString& värde, const QString& bildmapp)
{
    Bildplats p;
    if (värde.isEmpty())
        return p;
    p.fil = bildmapp::bildsökväg(värde, bildmapp);
    // A path leading to a folder fails isFile and counts as missing.
    p.visning = !p.fil.isEmpty() && QFileInfo(p.fil).isFile() ? Bildvisning::Bild : Bildvisning::Saknas;
    return p;
}

QString bildens_läge(const QString& värde, const QString& bildmapp)
{
    if (värde.isEmpty())
        return QString();
    // The value's form alone decides the wording.
    if (bildmapp::är_fullständig(värde))
        return QStringLiteral("Bilden ligger INTE lokalt, i den valda filmlistan.\nSökväg: ") + värde;
    return QStringLiteral("Bilden ligger lokalt, i den valda bildmappen.\nFilnamn: ") + värde +
           QStringLiteral("\nHela sökvägen: ") + bildmapp::bildsökväg(värde, bildmapp);
}

} // namespace editor_extras
