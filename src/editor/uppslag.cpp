#include "uppslag.h"

namespace editor {

namespace {
QString utan_blanksteg(const QString& text)
{
    qsizetype början = 0, slut = text.size();
    while (början < slut && text[början] == u' ')
        ++början;
    while (slut > början && text[slut - 1] == u' ')
        --slut;
    return text.mid(början, slut - början);
}
} // namespace

QStringList samla_personnamn(const QStringList& fält)
{
    QStringList namn;
    for (const QString& f : fält) {
        if (f.isEmpty())
            continue;
        for (const QString& del : f.split(u','))
            if (const QString n = utan_blanksteg(del); !n.isEmpty())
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
