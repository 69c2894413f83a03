#pragma once
// The labels of a volume: the text both label boxes carry (the volume's own
// title, or its films with their playing times, then the free tape time) and
// the fitting of the first film's first picture into a label's picture box.
// The window lays them out on its template and prints it (ui/frmedit_printform.h).
#include "core/text.h"
#include "core/volympost.h"

#include <QSizeF>
#include <QString>

namespace exchange {

struct Etikettval {
    bool speltid = true;    // "Speltid för varje film"
    bool ledigtid = true;   // "Ledig tid på kassett"
    bool bild = true;       // "Bild"
};

// The number a text begins with (blanks passed over, "." the decimal point);
// 0 when it begins with none. Labels and printed pages read stored times so.
inline double ledande_tal(const QString& text) { return Module2::ledande_tal(text, false); }

// The free tape time of the labels: the tape length less the films' playing
// times (an LP film counts half its time); 0 when the films add up to nothing.
// Texts are read by the number they begin with (none counts 0).
double etikett_ledig_tid(const volympost& v);

// A number in its shortest decimal form ("45", "92.5").
QString kort_tal(double tal);

// The text of both labels.
QString etikettext(const volympost& v, const Etikettval& val);

// The picture box of a label, in twips (square).
constexpr double k_etikettbild = 855;

// A picture of natural size `bild` (twips) fitted into the box keeping its
// proportions: first brought down to the box's height, then to its width; a
// picture that fits keeps its size.
QSizeF passa_etikettbild(QSizeF bild);

} // namespace exchange
