#pragma once
// Fitting a picture into a picture box, keeping its proportions.
#include <QRect>
#include <QSize>

namespace Module2 {

// Where a picture of natural size `bild` is drawn in a box of size `ruta`:
// nothing (the picture stays as loaded, at the top-left corner) when it already
// fits; otherwise a too-wide picture is first brought to the box's width and a
// (still) too-tall one then to the box's height, rounded to whole units, and
// placed centred or at the top-left corner.
struct Skalning {
    bool oförändrad = true;
    QRect mål;  // the drawn rectangle when not unchanged
};
Skalning beräkna_skalning(QSize bild, QSize ruta, bool centrera);

} // namespace Module2
