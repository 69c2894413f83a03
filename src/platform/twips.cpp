#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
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

} // namespace twips
