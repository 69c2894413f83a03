#pragma once
// Printing HTML and text documents.
#include <QString>

class QPrinter;
class QWidget;

namespace skrivare {
// Loads an HTML file (by its ending) or a text file into a document.
bool skriv_ut(const QString& sökväg, QPrinter& skrivare);
// Asks for a printer with the print dialog, then prints. False when cancelled
// or the file cannot be read.
bool skriv_ut_med_dialog(const QString& sökväg, QWidget* ägare);
// Prints to a PDF file (tests and "print to file").
bool skriv_ut_pdf(const QString& sökväg, const QString& pdf);
} // namespace skrivare
