/*
 * Text helpers without shared state: splitting, replacing, trimming, line breaks, shortening and
 * reading a leading number. They return a new value and leave the caller's text as it was.
 * Positions and lengths count UTF-16 units, which is why the shortening functions look for
 * surrogate pairs.
 */
#include "text.h"

#include <cmath>

namespace Module2 {

QStringList dela_text(const QString& text, const QString& separator)
{
    const QString sep = separator.isEmpty() ? QStringLiteral(" ") : separator;
    QStringList delar;
    qsizetype från = 0;
    for (;;) {
        const qsizetype pos = text.indexOf(sep, från, Qt::CaseSensitive);
        if (pos < 0) break;
        delar.append(text.mid(från, pos - från));
        från = pos + sep.size();
    }
    // "a,,b," split at "," gives "a", "" and "b": nothing is left after the last comma, so no
    // piece is added.
    if (från < text.size())
        delar.append(text.mid(från));
    if (delar.isEmpty())
        delar.append(QString());
    return delar;
}

QString ersätt_text(const QString& text, const QString& sökt, const QString& ersättning,
                    int start, int antal, int jämförelse)
{
    if (sökt.isEmpty()) return text;
    const Qt::CaseSensitivity cs = jämförelse == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString resultat = text;
    qsizetype från = qMax(0, start - 1);
    int gjorda = 0;
    for (;;) {
        const qsizetype pos = resultat.indexOf(sökt, från, cs);
        if (pos < 0) break;
        resultat.replace(pos, sökt.size(), ersättning);
        ++gjorda;
        // Tested after the replacement, which is why 0 still replaces one.
        if (antal != -1 && gjorda >= antal) break;
        från = pos + ersättning.size();
    }
    return resultat;
}

QString utan_blanksteg(const QString& text)
{
    qsizetype början = 0, slut = text.size();
    while (början < slut && text[början] == u' ')
        ++början;
    while (slut > början && text[slut - 1] == u' ')
        --slut;
    return text.mid(början, slut - början);
}

QString med_crlf(QString text)
{
    // CR LF is brought down to LF first; otherwise the next step would turn it into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString utan_snedstreck(QString mapp)
{
    while (mapp.size() > 1 && mapp.endsWith(u'/'))
        mapp.chop(1);
    return mapp;
}

QString utan_crlf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString vänster_hela(const QString& text, qsizetype n)
{
    if (n >= text.size())
        return text;
    n = qMax<qsizetype>(0, n);
    // A high surrogate as the last unit kept would lose its other half, so it goes too and the
    // result is n - 1 units long.
    if (n > 0 && text[n - 1].isHighSurrogate())
        --n;
    return text.left(n);
}

QString kortad_rubrik(const QString& text, int tecken)
{
    QString rad = text;
    // Each unit becomes one blank, so CR LF gives two and the length stays the same.
    for (QChar& c : rad)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    if (rad.size() <= tecken)
        return rad;
    // A surrogate pair is kept whole or left out.
    qsizetype n = qMax(0, tecken - 1);
    // With room for 30, 29 units stand before the ellipsis, or 28 when the 29th opens a pair.
    if (n > 0 && rad[n - 1].isHighSurrogate())
        --n;
    return rad.left(n) + u'…';
}

double ledande_tal(QStringView text, bool tabb_är_blank)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || (tabb_är_blank && text[i] == u'\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const auto siffra = [&](qsizetype j) { return j < n && text[j] >= u'0' && text[j] <= u'9'; };
    bool siffror = false;
    while (siffra(i)) { ++i; siffror = true; }
    if (i < n && text[i] == u'.') {
        ++i;
        while (siffra(i)) { ++i; siffror = true; }
    }
    // A sign or point without digits, as in "-" or ".", is no number.
    if (!siffror)
        return 0;
    bool ok = false;
    const double d = text.mid(start, i - start).toDouble(&ok);
    // A row of digits too large for a double counts as 0, not as infinity.
    return ok && std::isfinite(d) ? d : 0;
}

} // namespace Module2
