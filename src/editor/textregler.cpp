/*
 * Applies the editor's text rules character by character; the functions keep no state, so what a
 * call does depends on its arguments alone.
 */
#include "textregler.h"

namespace editor {

bool ersätt_citattecken(QString& text, int& markör)
{
    if (markör == 0 || text.isEmpty())
        return false;
    bool ändrad = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == k_felbokstav) {
            text[i] = k_rättbokstav;
            // One character replaces one, so positions hold: a"b"c ends with the caret at 4.
            markör = int(i) + 1;
            ändrad = true;
        }
    }
    return ändrad;
}

QString utan_citattecken(const QString& text)
{
    QString t = text;
    t.replace(k_felbokstav, k_rättbokstav);
    return t;
}

QString inledande_versaler(const QString& text)
{
    QString t = text;
    bool ordstart = true;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == QChar(0)) {
            ordstart = true;
            continue;
        }
        // A sign uses up the word start and does not begin a new one: "sci-fi" gives "Sci-fi",
        // "(ny" stays "(ny".
        t[i] = ordstart ? c.toUpper() : c.toLower();
        ordstart = false;
    }
    return t;
}

bool inled_med_versal(QString& text, int markör, bool inställning_på)
{
    if (!inställning_på || markör == 0)
        return false;
    const QString ny = inledande_versaler(text);
    // An equal result leaves the text untouched and reports no change.
    if (ny == text)
        return false;
    text = ny;
    return true;
}

QString kostnadsfilter(const QString& text)
{
    QString t;
    QChar avskiljare;
    for (QChar c : text) {
        // "12,5.0 kr" gives "12,50": the comma sets avskiljare, so the later point falls away.
        if (c >= u'0' && c <= u'9') {
            t += c;
        } else if ((c == u',' || c == u'.') && avskiljare.isNull()) {
            avskiljare = c;
            t += c;
        }
    }
    return t;
}

QString lägg_till_nyckelord(const QString& nyckelord, const QString& valt)
{
    return nyckelord.isEmpty() ? valt : nyckelord + QStringLiteral(", ") + valt;
}

} // namespace editor
