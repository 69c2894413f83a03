#pragma once
// The main list's selected row as the person frame and the link and lookup
// menus read it.

namespace markerad {

// The list shows one row per film (detailed mode), not one per volume.
bool detaljerat_läge();
// The selected row's film-number column as a number; 0 in simple mode. Throws
// Fel 13 when the column holds no number.
int filmnummer();
// The volume number of the selected row's text; throws Fel 13 for none.
int volym();

} // namespace markerad
