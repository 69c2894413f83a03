#include "miniatyr.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bilder {

QSize miniatyryta(QSize knapp, int texthöjd)
{
    return QSize(std::max(0, knapp.width() - 20), std::max(0, knapp.height() - texthöjd - 17));
}

QRect miniatyrmål(QSize bild, QSize yta)
{
    const int w = bild.width(), h = bild.height();
    const int W = yta.width(), H = yta.height();
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return QRect();
    double f = 1.0;
    if (w > W - 2 || h > H - 2) {
        const double fw = double(std::max(1, W - 2)) / w;
        const double fh = double(std::max(1, H - 2)) / h;
        f = std::min(fw, fh);
    }
    // Halves to even, as the drawing rounds; never below one pixel.
    const int ww = std::max(1, int(std::nearbyint(w * f)));
    const int hh = std::max(1, int(std::nearbyint(h * f)));
    const int x = int(std::floor((W - ww) / 2.0));
    const int y = int(std::floor((H - hh) / 2.0));
    return QRect(x, y, ww, hh);
}

Nedskalad läs_nedskalad(const QString& sökväg, QSize yta)
{
    Nedskalad n;
    QImageReader läsare(sökväg);
    läsare.setAutoTransform(true);
    QSize rå = läsare.size();
    if (!rå.isValid()) {
        // A format that does not tell its size without reading: read it whole.
        n.bild = läsare.read();
        n.naturlig = n.bild.size();
        return n;
    }
    const bool vänd = läsare.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    n.naturlig = vänd ? rå.transposed() : rå;
    const QRect mål = miniatyrmål(n.naturlig, yta);
    if (!mål.isEmpty() && (mål.width() < n.naturlig.width() || mål.height() < n.naturlig.height())) {
        const QSize skala = vänd ? mål.size().transposed() : mål.size();
        läsare.setScaledSize(skala);
    }
    n.bild = läsare.read();
    return n;
}

QImage rita_miniatyrbild(const Nedskalad& bild, QSize yta, bool linje, QColor bakgrund)
{
    QImage ut(yta.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    ut.fill(bakgrund);
    const QRect mål = miniatyrmål(bild.naturlig, yta);
    if (mål.isEmpty() || bild.bild.isNull())
        return ut;
    QPainter p(&ut);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (bild.bild.size() == mål.size())
        p.drawImage(mål.topLeft(), bild.bild);
    else
        p.drawImage(mål, bild.bild.scaled(mål.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (linje) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(mål.x() - 1, mål.y() - 1, mål.width() + 1, mål.height() + 1);
    }
    return ut;
}

QString anpassa_bildtext(const QString& text, int knappbredd, const std::function<int(const QString&)>& bredd)
{
    const int full = knappbredd - 15;
    int gräns = full;
    QString t = text;
    if (bredd(t) > gräns)
        gräns -= bredd(QStringLiteral("..."));
    if (bredd(t) > gräns) {
        // The longest beginning within the limit; widths grow with the length.
        qsizetype lo = 0, hi = t.size() - 1;
        while (lo < hi) {
            const qsizetype mitt = (lo + hi + 1) / 2;
            if (bredd(t.left(mitt)) <= gräns)
                lo = mitt;
            else
                hi = mitt - 1;
        }
        t.truncate(lo);
    }
    if (gräns < full)
        t += QStringLiteral("...");
    return t;
}

Rutnät beräkna_rutnät(QSize inre, int rullbredd, QSize tum, int antal)
{
    Rutnät r;
    const int W = std::max(1, tum.width()), H = std::max(1, tum.height());
    r.kolumner = std::max(1, (inre.width() - rullbredd) / W);
    r.rader = antal <= 0 ? 0 : (antal + r.kolumner - 1) / r.kolumner;
    r.duk = QSize(r.kolumner * W, r.rader * H);
    const int max = r.duk.height() - inre.height();
    if (max < 0) {
        r.rullmax = 0;
        r.rull_på = false;
    } else {
        r.rullmax = max;
        r.rull_på = true;
    }
    return r;
}

} // namespace bilder
