#pragma once
// The bar diagrams of the statistics window: the rows of one category (value
// text and row text) and where each bar lies in a drawing area. The window
// paints what this computes.
#include "statistik.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

namespace statistik {

struct Diagramrad {
    QString värde;    // the count as a whole number
    QString radtext;  // the percentage, " % " and the row's name
    bool operator==(const Diagramrad&) const = default;
};

// The rows of the table at index p (0..13): the values that occur in list
// order, "[ej angett]" last when `ej_angett` is ticked (for the ratings always
// then, else only when above 0). With no base counted the percentage is 0.
QList<Diagramrad> diagramrader(const Statistikräknare& r, int p, const Kategorivärden& värden, bool ej_angett,
                               bool nummerbetyg, const QLocale& locale = QLocale());

enum class Diagramläge { Liggande, Stående, Procent };

struct Stapel {
    QRectF ruta;
    quint32 färg = 0;  // 0xRRGGBB
    QString text;       // the caption drawn in the bar (or beside it, see `utanför`)
    QString tips;       // the tooltip: the row text
    bool utanför = false;  // a lying bar too short for its text: the text starts at the bar's end
};

// The standard 16-colour palette by number (1..15).
quint32 palettfärg(int nr);

// Bars of the rows in an area w × h. `marginal` is the space the standing bars
// keep at the bottom (20 on the page, 500 in the full-window view) and
// `liggande_höjd` the height that lying bars share. `textbredd` measures a
// caption. With every value 0 no bar has a size: the result is empty.
QList<Stapel> staplar(const QList<Diagramrad>& rader, Diagramläge läge, double w, double h,
                      const std::function<double(const QString&)>& textbredd, double marginal = 20,
                      double liggande_höjd = -1);
// The highest value of the rows ("Högsta antal: " follows it on the page).
double högsta_värde(const QList<Diagramrad>& rader);

} // namespace statistik
