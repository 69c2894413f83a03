/*
 * Lists the folder's names once into a set, takes the upper bound from the last volume name, and
 * tests each number up to it against the set instead of asking the disk per number. A Fel raised
 * on the way is caught here and becomes the info line, so a caller learns of it through the fel
 * flag.
 */
#include "lediga.h"
#include "listrader.h"

#include "core/fel.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace listview {

QString lediga_sammanfattning(int antal, int högsta)
{
    return QStringLiteral("%1 lediga nummer mellan 1 - %2.").arg(antal).arg(högsta);
}

Lediga_nummer leta_lediga_nummer(QString mapp)
{
    Lediga_nummer r;
    if (!mapp.endsWith(u'/'))
        mapp += u'/';
    try {
        QDir d(mapp);
        if (!QFileInfo(mapp).isDir() || !d.isReadable())
            throw Fel(Fel::SokvagSaknas);
        // One listing of the folder answers every "does NNNN.flm exist".
        const QStringList alla = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
        const QSet<QString> finns(alla.begin(), alla.end());
        QStringList volymfiler = d.entryList({QStringLiteral("*.flm")}, QDir::Files | QDir::Hidden,
                                             QDir::Name | QDir::IgnoreCase);
        // A last name "0120.flm" gives 120, and the bounds hold the value within 0 to 9999. At 0
        // the loop below does not run.
        if (!volymfiler.isEmpty())
            r.högsta = int(qBound(0.0, ledande_tal(volymfiler.last().left(4)), 9999.0));
        for (int n = 1; n <= r.högsta; ++n)
            if (!finns.contains(QStringLiteral("%1.flm").arg(n, 4, 10, QLatin1Char('0'))))
                r.nummer.append(n);
        r.info = lediga_sammanfattning(int(r.nummer.size()), r.högsta);
    } catch (const Fel& fel) {
        r.fel = true;
        r.info = QStringLiteral("Felkod %1. %2").arg(fel.nummer).arg(fel.beskrivning);
    }
    return r;
}

} // namespace listview
