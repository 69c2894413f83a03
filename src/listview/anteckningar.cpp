#include "anteckningar.h"

namespace listview {

QString volymens_anteckningsrubrik(const QString& volymnummer)
{
    return QStringLiteral("Anteckningar - Volym #") + volymnummer;
}

QString filmens_anteckningsrubrik(const QString& volymnummer, int filmnummer, const QString& titel)
{
    return volymens_anteckningsrubrik(volymnummer) + QStringLiteral(", Film #") + QString::number(filmnummer) +
           QStringLiteral(": ") + titel;
}

QString alla_filmers_anteckningar(const volympost& v)
{
    static const QString linje(48, u'_');
    QString text;
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    for (int i = 1; i <= antal; ++i) {
        const filmpost& f = v.film[i - 1];
        text += linje + u'\n' + QString::number(i) + QStringLiteral(". ") + f.filmtitel.toUpper() + u'\n' + u'\n' +
                f.övrigt + u'\n' + u'\n';
    }
    return text;
}

} // namespace listview
