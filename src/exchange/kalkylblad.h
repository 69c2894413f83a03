#pragma once
// The main list as a spreadsheet workbook (.xlsx): one sheet, the rows in the
// list's order, the columns in the stored column order, optionally a bold
// header row, a value that is a plain number as a number and every other as
// text, and each column as wide as its widest text.
// The workbook is built in a private temporary folder and moved into place
// whole, so a workbook reported written is complete and a failed one leaves
// nothing at the path.
#include "listexport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace exchange {

// The columns the sheet takes, in sheet order: position i of the stored order
// names the column shown there (the order is applied as the main list applies
// it: an entry that names no column, or one already placed, leaves its place to
// the columns not yet placed). A column is taken when its width (`bredder`, by
// column number) is above 0, or every column when `alla`.
QList<int> kalkylbladskolumner(const QStringList& kolumnorder, const QList<int>& bredder, bool alla);

// The stored order of a list whose order is empty: "0" up to antal - 1.
QStringList ursprunglig_kolumnordning(int antal);

// The number a cell's text is, when it is a plain number as a spreadsheet
// program reads a typed one: an optional minus, digits, and decimals after one
// "," or "." (the main list shows decimals with the locale's separator, the
// volume files with a point). A number that begins with a needless zero
// ("0001", the volume numbers) or has more digits than a sheet keeps exactly
// stays text: as a number it would not show as it does in the list.
std::optional<double> celltal(QStringView text);

// Writes the workbook of `u` (its headings and rows) at `sökväg`, the header row
// first and bold when `rubrikrad`. An empty text leaves its cell blank. The
// The header row is text throughout; a data cell whose text is a number
// (celltal) is written as that number. The result's `rader` counts the data
// rows; `fel` is set when nothing was written.
Exportresultat skriv_arbetsbok(const Listunderlag& u, bool rubrikrad, const QString& sökväg);

// A new place for a workbook shown once: `namn` + ".xlsx" in a folder of its own
// under the system's temporary folder, made for this workbook and readable by
// the user alone, so no earlier workbook (which the user may have changed and
// saved) is ever replaced. Throws Fel when the folder cannot be made.
QString ny_kalkylbladsplats(const QString& namn);

} // namespace exchange
