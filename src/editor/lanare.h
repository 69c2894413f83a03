#pragma once
// The borrower list loan.ini in the program folder: one name per line, at most
// 100 names, unique with letter case ignored. The editor's loan tab and the lend
// dialog both keep a copy on screen; every change starts from the file as it
// stands, so neither window drops a name the other has added or keeps one the
// other has removed.
#include "core/fel.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace editor::lånare {

inline const QString k_fil = QStringLiteral("loan.ini");
constexpr int k_max_namn = 100;

// The file in the program folder.
QString sökväg();

// The names of the file, empty lines left out. A missing or unreadable file is
// an empty list; nothing is reported.
QStringList läs(const QString& sökväg);

// How a window keeps its list: the editor's alphabetically, the lend dialog's in
// the file's order with new names at the end.
enum class Ordning { Alfabetisk, Filens };
// The order of the editor's list: letter case ignored, å, ä and ö after z.
void sortera(QStringList& namn);

enum class Utfall {
    Oförändrad,  // empty name, a name already listed, or no such name to remove
    Full,        // 100 names listed: nothing added
    Ändrad       // the file was written
};
struct Ändring {
    Utfall utfall = Utfall::Oförändrad;
    QStringList namn;        // the list to show: the file's names after the change
    int vald = -1;           // the entry to select afterwards (-1 none)
    std::optional<Fel> fel;  // the write failed; `namn` holds the change anyway
};

// Adds a name to the names of the file (letter case ignored when looking for it)
// and writes the file in the window's order, then makes its backup copy. A line
// break in the name is a space: one line is one name.
Ändring lägg_till(const QString& sökväg, const QString& namn, Ordning ordning);
// Removes the name from the file and writes it the same way; the entry before
// the removed one is to be selected (none when the first was removed).
Ändring ta_bort(const QString& sökväg, const QString& namn, Ordning ordning);

inline const QString k_listan_full =
    QStringLiteral("Listan är full (max 100 namn). Radera ett eller flera namn för att kunna lägga till nya.");
inline const QString k_markera_namn = QStringLiteral("Du måste först markera ett namn för att ta bort det.");
// "Ett fel uppstod.", an empty line and "[nr] - description".
QString felmeddelande(const Fel& fel);

} // namespace editor::lånare
