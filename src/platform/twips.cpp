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
    return QRect(till_pixlar(vänster), till_pixlar(topp), std::max(0, till_pixlar(bredd)), std::max(0, till_pixlar(höjd)));
}

} // namespace twips
