#pragma once
// Window measures stored in twips (1440 to the inch) and the screen's pixels.
#include <QRect>

class QWidget;

namespace twips {
constexpr double k_per_tum = 1440.0;
// Pixels for twips at the screen's logical resolution (15 twips a pixel at 96 dpi).
int till_pixlar(double tw);
// The same, short, for windows laid out from their twips measures.
inline int tw(double t) { return till_pixlar(t); }
double från_pixlar(int px);
double twips_per_pixel();
// A place and size given in twips, in pixels (sizes never below 0).
QRect rektangel(double vänster, double topp, double bredd, double höjd);
} // namespace twips
