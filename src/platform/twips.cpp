#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace twips {

double twips_per_pixel()
{
    double dpi = 96.0;
    if (auto* s = QGuiApplication::primaryScreen())
        dpi = s->logicalDotsPerInch();
    if (dpi <= 0) dpi = 96.0;
    return k_per_tum / dpi;
}

int till_pixlar(double tw) { return int(std::lround(tw / twips_per_pixel())); }

double från_pixlar(int px) { return px * twips_per_pixel(); }

QRect rektangel(double vänster, double topp, double bredd, double höjd)
{
    // The edges are rounded, not the sizes, so that controls placed edge to edge
    // in twips neither overlap nor leave a gap in pixels.
    const int x = till_pixlar(vänster), y = till_pixlar(topp);
    const int h = till_pixlar(vänster + std::max(0.0, bredd)), b = till_pixlar(topp + std::max(0.0, höjd));
    return QRect(x, y, std::max(0, h - x), std::max(0, b - y));
}

} // namespace twips
