#pragma once
// Adding and removing a value list's values from the editor's fields: the list
// in memory and its file change together, and the editor's fields refill.
#include <QString>

namespace editor_extras {

// Lists 0..15 take Insert / Shift+Insert in their fields; the free lists do not.
bool tar_listtangenter(int värdelistnummer);
// Lists whose file gets the automatic backup copy after a write.
bool säkerhetskopieras(int värdelistnummer);

// Adds the text (duplicates allowed) to the list and appends it to the list's
// file in the folder of the list files (a missing file is written whole).
// Throws Fel when the file cannot be written; the list in memory keeps the
// value then.
void lägg_till_värde(int värdelistnummer, const QString& text);
// Removes the first value equal to the text (letter case counts), if any, from
// the list and from the file, and rewrites the file in every case, keeping
// every other value it holds. Throws Fel as above.
void ta_bort_värde(int värdelistnummer, const QString& text);

} // namespace editor_extras
