/*
 * Works out where an oversized picture is drawn in a box: the width is limited first and then the
 * height of that result, so the proportions hold up to rounding.
 */
#include "bildskala.h"

#include <cmath>

namespace Module2 {

Skalning beräkna_skalning(QSize bild, QSize ruta, bool centrera)
{
    Skalning s;
    const long long w0 = bild.width(), h0 = bild.height();
    const long long W = ruta.width(), H = ruta.height();
    if (w0 <= W && h0 <= H)
        return s;
    if (W <= 0 || H <= 0 || w0 <= 0 || h0 <= 0)
        return s;  // nothing sensible to draw into
    long long w = w0, h = h0;
    // A 400 x 300 picture in a 200 x 100 box becomes 200 x 150 here and 133 x 100 in the height
    // step.
    if (w0 > W) {
        w = W;
        h = std::llround(double(h0) * double(W) / double(w0));
    }
    if (h > H) {
        w = std::llround(double(w) * double(H) / double(h));
        h = H;
    }
    s.oförändrad = false;
    if (centrera)
        s.mål = QRect(int(W / 2.0 - w / 2.0), int(H / 2.0 - h / 2.0), int(w), int(h));
    else
        s.mål = QRect(0, 0, int(w), int(h));
    return s;
}

} // namespace Module2
