#pragma once
// Printing HTML and text documents.
#include <QString>

class QPrinter;
class QWidget;

namespace skrivare {
// Loads an HTML file (by its ending) or a text file into a document.
bool skriv_ut(const QString& sökväg, QPrinter& skrivare);
// Prints to a PDF file (tests and "print to file").
bool skriv_ut_pdf(const QString& sökväg, const QString& pdf);
} // namespace skrivare
