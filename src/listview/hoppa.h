#pragma once
// Jumping in the main list: to a volume by its number or to a film by a piece of
// its title, and to the next film row of the same volume. The rows are taken as
// the list shows them, in their current order; positions are 0-based here and
// 32-bit, so a detailed list of more than 9,999 rows is covered.
#include "listmodell.h"

#include <QList>
#include <QString>

namespace listview {

enum class Hoppsökning { Nummer, Titel };

// What the typed text looks for: a volume number when it has at most four
// characters and lies between "1" and "9999" compared as text by character code
// (so "7", "12" and "1984", but also "1a"), a title otherwise ("0012", "(500)",
// " 12", "Heat", any text of five or more characters).
Hoppsökning hoppsökningens_art(const QString& text);

// The item text a number search looks for: the number in four digits ("7" gives
// "0007"); a text that is not a whole number stays as typed.
QString hoppnummer(const QString& text);

// The first row whose item text equals `nummertext`; -1 when none.
qint32 hitta_volymrad(const Listmodell& m, const QString& nummertext);

// One hit of a title search: the row's title as shown, and its position.
struct Hoppträff {
    QString titel;
    qint32 rad = -1;
};

// The rows whose title column holds `text` anywhere, letter case ignored, in row
// order. The title column is column 3 in both list modes.
QList<Hoppträff> hitta_titlar(const Listmodell& m, const QString& text);

// The volume number of a row's item text, read as a number (0 when it is none).
int radens_volymnummer(const Listmodell& m, qint32 rad);

// The first row after `rad` with the same volume number; -1 when none.
qint32 nästa_rad_för_volym(const Listmodell& m, qint32 rad);
// The first row of the list with that volume number (may be `rad` itself); -1
// when none.
qint32 första_rad_för_volym(const Listmodell& m, qint32 rad);

} // namespace listview
