/*
 * Turns text fields into plain lists, keeping the order of the input and dropping empty entries.
 */
#include "uppslag.h"
#include "core/text.h"

namespace editor {

QStringList samla_personnamn(const QStringList& fält)
{
    QStringList namn;
    for (const QString& f : fält) {
        if (f.isEmpty())
            continue;
        // Emptiness is tested after stripping: "A, ,B" gives A and B.
        for (const QString& del : f.split(u','))
            if (const QString n = Module2::utan_blanksteg(del); !n.isEmpty())
                namn.append(n);
    }
    return namn;
}

QStringList titelposter(const QString& titel, const QString& originaltitel)
{
    QStringList poster;
    if (!titel.isEmpty())
        poster.append(titel);
    if (!originaltitel.isEmpty())
        poster.append(originaltitel);
    return poster;
}

} // namespace editor
