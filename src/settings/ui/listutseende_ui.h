#pragma once
// Gives list widgets the program's list look (settings/listutseende.h).
//
// A list that sets itself up calls ge_lista(view): font, size and bold (italics
// off), text and back colour, and the chosen background picture tiled behind the
// rows when its file exists. The main list, whose picture follows its own rules on
// OK and Verkställ, uses ge_teckensnitt_och_färger and sätt_bakgrundsbild apart.
#include "settings/listutseende.h"

#include <QFont>
#include <QPalette>

class QWidget;

namespace listutseende {

QFont teckensnitt(const Listutseende& u);
// The palette with the look's text colour (Text, WindowText) and back colour
// (Base, Window).
QPalette palett(const Listutseende& u, QPalette bas);

// Font and colours; a background picture the widget shows stays in place.
void ge_teckensnitt_och_färger(QWidget* lista, const Listutseende& u = aktuellt());
// Shows the picture tiled behind the rows; the empty path removes it (the back
// colour returns). A picture that cannot be loaded leaves the back colour.
void sätt_bakgrundsbild(QWidget* lista, const QString& sökväg);
// The background picture the widget shows, empty when none.
QString bakgrundsbild(const QWidget* lista);
// Both, for the lists that copy the look when they set themselves up.
void ge_lista(QWidget* lista, const Listutseende& u = aktuellt());

} // namespace listutseende
