#pragma once
// The main list as a spreadsheet workbook (.xlsx): one sheet, the rows in the
// list's order, the columns in the stored column order, optionally a bold
// header row, every value as text and each column as wide as its widest text.
// The workbook is built in a private temporary folder and moved into place
// whole, so a workbook reported written is complete and a failed one leaves
// nothing at the path.
#include "listexport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace exchange {

// The columns the sheet takes, in sheet order: position i of the stored order
// names the column shown there (the order is applied as the main list applies
// it: an entry that names no column, or one already placed, leaves its place to
// the columns not yet placed). A column is taken when its width (`bredder`, by
// column number) is above 0, or every column when `alla`.
QList<int> kalkylbladskolumner(const QStringList& kolumnorder, const QList<int>& bredder, bool alla);

// The stored order of a list whose order is empty: "0" up to antal - 1.
QStringList ursprunglig_kolumnordning(int antal);

// Writes the workbook of `u` (its headings and rows) at `sökväg`, the header row
// first and bold when `rubrikrad`. An empty text leaves its cell blank. The
// result's `rader` counts the data rows; `fel` is set when nothing was written.
Exportresultat skriv_arbetsbok(const Listunderlag& u, bool rubrikrad, const QString& sökväg);

// A new place for a workbook shown once: `namn` + ".xlsx" in a folder of its own
// under the system's temporary folder, made for this workbook and readable by
// the user alone, so no earlier workbook (which the user may have changed and
// saved) is ever replaced. Throws Fel when the folder cannot be made.
QString ny_kalkylbladsplats(const QString& namn);

} // namespace exchange
