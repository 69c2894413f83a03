/*
 * Scans the list from the top on each call. hitta_volymrad compares column 0 exactly, so a typed
 * number finds its row only in the zero-filled form hoppnummer gives, while hitta_titlar gathers
 * hits instead of stopping at the first. The two volume walks compare the numbers read by
 * radens_volymnummer, so "7" and "0007" count as the same volume.
 */
#include "hoppa.h"

#include <QStringMatcher>

namespace listview {

Hoppsökning hoppsökningens_art(const QString& text)
{
    // Plain comparison by character code, as the text compares with "1" and "9999".
    if (text.size() <= 4 && QString::compare(text, QStringLiteral("1"), Qt::CaseSensitive) >= 0 &&
        QString::compare(text, QStringLiteral("9999"), Qt::CaseSensitive) <= 0)
        return Hoppsökning::Nummer;
    return Hoppsökning::Titel;
}

QString hoppnummer(const QString& text)
{
    // Without this an empty text would pass the digit loop and come out as "0000".
    if (text.isEmpty())
        return text;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return text;
    return QStringLiteral("%1").arg(text.toInt(), 4, 10, QLatin1Char('0'));
}

qint32 hitta_volymrad(const Listmodell& m, const QString& nummertext)
{
    for (qint32 r = 0; r < m.radantal(); ++r)
        if (m.rad(r).kolumn(0) == nummertext)
            return r;
    return -1;
}

QList<Hoppträff> hitta_titlar(const Listmodell& m, const QString& text)
{
    QList<Hoppträff> träffar;
    const QStringMatcher matchare(text, Qt::CaseInsensitive);
    for (qint32 r = 0; r < m.radantal(); ++r) {
        // A view into the row's own text, so a hit takes a copy that outlives changes to the list.
        const QStringView titel = m.rad(r).kolumn(k_titelkolumn_enkel);
        if (matchare.indexIn(titel) >= 0)
            träffar.append({titel.toString(), r});
    }
    return träffar;
}

int radens_volymnummer(const Listmodell& m, qint32 rad)
{
    if (rad < 0 || rad >= m.radantal())
        return 0;
    return int(ledande_tal(m.rad(rad).kolumntext(0)));
}

qint32 nästa_rad_för_volym(const Listmodell& m, qint32 rad)
{
    if (rad < 0 || rad >= m.radantal())
        return -1;
    // Rows without a number read as 0 and so count as one volume.
    const int n = radens_volymnummer(m, rad);
    for (qint32 r = rad + 1; r < m.radantal(); ++r)
        if (radens_volymnummer(m, r) == n)
            return r;
    return -1;
}

qint32 första_rad_för_volym(const Listmodell& m, qint32 rad)
{
    if (rad < 0 || rad >= m.radantal())
        return -1;
    const int n = radens_volymnummer(m, rad);
    for (qint32 r = 0; r < m.radantal(); ++r)
        if (radens_volymnummer(m, r) == n)
            return r;
    return -1;
}

} // namespace listview
