/*
 * Splits a stored link text into posts, each with a display text and a link.
 */
#include "lankar.h"
#include "internetsok.h"

#include "core/text.h"

namespace lankar {

QList<Länkpost> länkposter(const QString& länkar)
{
    QList<Länkpost> poster;
    if (länkar.isEmpty())
        return poster;
    const QStringList delar = Module2::dela_text(länkar, QStringLiteral("||"));
    for (int j = 0; j < delar.size(); ++j) {
        const QString& del = delar[j];
        if (del.isEmpty())
            continue;
        Länkpost p;
        // Empty parts still use up a number, so an empty part between two links gives them 0 and
        // 2.
        p.nummer = j;
        if (del.contains(u';')) {
            const QStringList bitar = Module2::dela_text(del, QStringLiteral(";"));
            // With several semicolons only the first and last pieces count.
            p.text = Module2::utan_blanksteg(bitar.first());
            p.länk = Module2::utan_blanksteg(bitar.last());
        } else {
            p.text = del;
            p.länk = del;
        }
        poster << p;
    }
    return poster;
}

} // namespace lankar
