/*
 * Composes the text of a volume's labels and scales a picture to their box. etikettext takes the
 * volume's own title or else its numbered films, then appends the result of etikett_ledig_tid.
 * Both walk the films through the same clamped count.
 */
#include "etiketter.h"

#include <cmath>

namespace exchange {

namespace {
// Keeps the loops below from indexing film past k_max_filmer; a negative count reads as no films.
int filmer(const volympost& v) { return qBound(0, int(v.filmantal), k_max_filmer); }
} // namespace

double etikett_ledig_tid(const volympost& v)
{
    double summa = 0;
    for (int i = 0; i < filmer(v); ++i) {
        const filmpost& f = v.film[size_t(i)];
        const double tid = ledande_tal(f.filmtid);
        // Tape 240 with films of 90 and 120 (LP) leaves 240 - (90 + 60) = 90.
        summa += f.hastighet == 1 ? tid / 2 : tid;
    }
    return summa > 0 ? ledande_tal(v.bandtid) - summa : 0;
}

QString kort_tal(double tal)
{
    if (tal == 0)
        return QStringLiteral("0");
    return QString::number(tal, 'g', 15);
}

QString etikettext(const volympost& v, const Etikettval& val)
{
    QString text;
    if (!v.egen_titel.isEmpty()) {
        text = v.egen_titel;
    } else {
        for (int i = 0; i < filmer(v); ++i) {
            const filmpost& f = v.film[size_t(i)];
            text += u'[' + QString::number(i + 1) + QStringLiteral("] ") + f.filmtitel;
            if (val.speltid)
                text += QStringLiteral(" (") + kort_tal(ledande_tal(f.filmtid)) + QStringLiteral(" min) ");
            else
                text += u' ';
        }
    }
    if (val.ledigtid)
        text += QStringLiteral("Ledig tid: ") + kort_tal(etikett_ledig_tid(v)) + QStringLiteral(" min");
    return text;
}

QSizeF passa_etikettbild(QSizeF bild)
{
    double b = bild.width();
    double h = bild.height();
    if (h > k_etikettbild) {
        b = b * k_etikettbild / h;
        h = k_etikettbild;
    }
    // 3420 by 1710 arrives here as 1710 by 855 and leaves as 855 by 427.5. This step only lowers
    // the height, so the first limit still holds.
    if (b > k_etikettbild) {
        h = h * k_etikettbild / b;
        b = k_etikettbild;
    }
    return {b, h};
}

} // namespace exchange
