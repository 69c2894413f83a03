#pragma once
// The duplicate-title report and the slogan list of the main list, and the file
// dublett-check.txt they are written to in the program folder.
//
// The duplicate report (form A of the file) has one group per set of rows whose
// titles are equal when letter case is ignored: one line per row, "0012, 03 -
// Alien" (volume number, ", ", film number in two digits, " - ", the title as
// the row shows it), each group followed by two empty lines, and one more empty
// line at the end of the file. Characters 1 to 4 and 7 to 8 of a line are read
// back by the report window. The slogan list (form B) has one line per film with
// a slogan: the slogan, " (", the film's title and ")".
#include "core/volympost.h"

#include <QList>
#include <QString>
#include <functional>

namespace rapporter {

inline const QString k_rapportfil = QStringLiteral("dublett-check.txt");
QString rapportfil();

// A row of the main list in detailed mode.
struct Rapportrad {
    QString volym;   // the row's text, the volume number in four digits
    QString filmnr;  // the film-number column
    QString titel;   // the title column
};

// One line of form A.
QString dublettrad(const QString& volym, int film, const QString& titel);

// Called before each row with the rows done and their number; false ends the
// scan, and what was found until then is the report.
using Framsteg = std::function<bool(int klara, int totalt)>;

// The duplicate report of the rows in their display order: every set of two or
// more rows with equal titles, written once as a group of all its rows in
// display order when the scan meets the set's first row; the groups follow the
// order of their first rows. Empty when no title repeats. Throws Fel 13 when a
// film-number column of a repeated title holds no number.
QString dubblettrapport(const QList<Rapportrad>& rader, const Framsteg& framsteg = {});

// The slogan lines of a volume: films 1 to filmantal with a slogan, in slot
// order, each line ended by CR LF.
QString sloganrader(const volympost& v);

// Writes a report and a last CR LF to dublett-check.txt, replacing it. Throws Fel.
void skriv_rapport(const QString& text);

} // namespace rapporter
