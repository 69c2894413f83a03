#pragma once
// The tips of the day: tips.ini in the program folder, one tip per non-empty
// line. The program never writes the file; the user may edit it, and a first
// start copies the program's own tip file there.
#include <QString>
#include <QStringList>

namespace dagenstips {

inline const QString k_filnamn = QStringLiteral("tips.ini");
QString tipsfil();

// Entry 0 is "---", entries 1 to N the tips in file order. A missing file gives
// only "---"; a file that cannot be read throws Fel.
QStringList läs_tips(const QString& sökväg);

// The tip numbers form a ring 1 to N: after N comes 1, before 1 comes N. With no
// tips (N = 0) the next number is 1 and the previous one 0.
int nästa(int nr, int antal);
int föregående(int nr, int antal);
// The tip to start with for a draw r in [0, 1): the integer part of N * r + 1.
int slumpa(int antal, double r);

// Copies the shipped tip file into the program folder when none lies there.
// True when it copied.
bool kopiera_tipsfil(const QString& källmapp);

} // namespace dagenstips
