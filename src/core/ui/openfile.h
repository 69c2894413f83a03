#pragma once
// Help topics, opening and printing documents, and deleting files.
#include "platform/skrivare.h"

#include <QString>

class QWidget;

namespace openfile {

// Opens the help topic with this keyword in the program's help viewer. A missing
// help folder gives "Programmets hjälpfil saknas!".
void visa_hjälp(const QString& nyckelord);
// The help viewer at its contents, index or search page (the Help menu).
enum class Hjälpsida { Innehåll, Index, Sök };
void visa_hjälpsida(Hjälpsida sida);

// Opens a document, folder, web or mail address with the desktop: the one safe
// way every link and address of the program is opened. A relative path is taken
// as its absolute form (against the current folder). Web and mail addresses and
// existing documents and folders open at once; programs, scripts and unknown
// schemes are opened only after the user agrees; a missing path gives
// "Sökvägen saknas!" and the path, and is not passed on. When the desktop cannot
// open it the user is told so. Returns whether the address was handed on and the
// desktop took it.
bool öppna_fil(const QString& adress, QWidget* ägare = nullptr);
// The message when the desktop could not open an address or a folder.
QString kunde_inte_öppna_text(const QString& adress);

// The print dialog, then the job on the printer chosen (skrivare::skriv_ut).
// A cancelled dialog is `avbruten`; a job that did not start or finish comes
// back with its error, for the caller to report with its own message.
skrivare::Utskrift skriv_ut(const skrivare::Sidritare& rita, QWidget* ägare = nullptr);
// An HTML or text file printed the same way. A missing file gives "Sökvägen
// saknas!" and the path, and is `avbruten`.
skrivare::Utskrift skriv_ut_fil(const QString& sökväg, QWidget* ägare = nullptr);

// Deletes one file, to the trash when the setting papperskorgen is on. When the
// trash cannot take it the user is told why and asked whether to delete it for
// good (Skrivbord::radera_för_gott_ändå: inside a run of many deletions the
// answer may hold for the rest of it, or end it). Throws Fel (53 missing, 75
// could not delete or the user kept it, Raderingen_avbruten) so the caller
// reports it.
void radera_fil(const QString& sökväg);

} // namespace openfile
