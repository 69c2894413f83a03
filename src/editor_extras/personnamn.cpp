#include "personnamn.h"

namespace editor_extras {

namespace {

QString utan_blanksteg(const QString& t)
{
    qsizetype a = 0, b = t.size();
    while (a < b && t.at(a) == u' ')
        ++a;
    while (b > a && t.at(b - 1) == u' ')
        --b;
    return t.mid(a, b - a);
}

} // namespace

QStringList samla_namn(const QStringList& texter)
{
    QString allt = texter.value(0);
    for (qsizetype i = 1; i < texter.size(); ++i)
        if (!texter.at(i).isEmpty())
            allt += u',' + texter.at(i);
    QStringList namn;
    for (const QString& bit : allt.split(u',')) {
        const QString n = utan_blanksteg(bit);
        if (!n.isEmpty())
            namn << n;
    }
    return namn;
}

QStringList kredittexter(const filmpost& f)
{
    return {f.skådespelare, f.regissör, f.manus, f.musik, f.producent, f.historia, f.klippare};
}

QString personfilnamn(const QString& namn)
{
    const QString n = namn.toLower();
    if (n.isEmpty() || n == u"." || n == u".." || n.contains(u'/') || n.contains(u'\\'))
        return QString();
    for (QChar c : n)
        if (c.unicode() < 32)
            return QString();
    return n + QStringLiteral(".skd");
}

} // namespace editor_extras
