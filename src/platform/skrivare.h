#pragma once
// Printing: one print job on the printer the print dialog set up, and the HTML
// and text documents the program prints. Every print of the program runs
// through skriv_ut(), so each learns in the same way whether its pages reached
// the printer or the file.
#include "core/fel.h"

#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPrinter;

namespace skrivare {

// What became of a print.
struct Utskrift {
    // Nothing was printed and nothing is left to tell: the print dialog was
    // cancelled, or the file to print was missing and the user was told.
    bool avbruten = false;
    // Why the job did not start or did not finish, in the program's words.
    std::optional<Fel> fel;
    bool klar() const { return !avbruten && !fel; }
};

// Draws every page of a job on the device it is given, with a painter of its
// own. May throw Fel.
using Sidritare = std::function<void(QPagedPaintDevice&)>;

// Runs one job on `skrivare` as the print dialog left it.
// - A printer that writes a file (the dialog's PDF file) gets the whole file
//   or none: the pages are made in memory and the file written only once they
//   are complete, through the text-file module's atomic replace, so a failed
//   print leaves neither an empty nor a partial file, and a file of that name
//   from before stays as it was. A write-protected file is not replaced.
// - A printer that is not there, that cannot be started, or that is in its
//   error state when the job ends has failed.
Utskrift skriv_ut(QPrinter& skrivare, const Sidritare& rita);

// An HTML file (by its ending) or a text file printed as a document. A file
// that cannot be read fails with the reader's error.
Utskrift skriv_ut(const QString& sökväg, QPrinter& skrivare);

// Prints a file to a PDF file, as the print dialog's PDF choice does.
Utskrift skriv_ut_pdf(const QString& sökväg, const QString& pdf);

} // namespace skrivare
