#pragma once
// The handlers of the commands on the selected volume (menus "&Arkiv",
// "&Redigera" and "&Markerad", the toolbars, the list's double click and Enter):
// each checks what it needs (listview/volymkommandon.h), shows its refusal, or
// runs the window that does the work. Windows not in this library are reached through
// the command registry; until they register, their handlers do nothing.
#include "listview/volymkommandon.h"

namespace volymkommandon {

// The main list's state as the guards read it.
listview::Listläget listläget(bool räkna_volymfiler = false);
// Checks the guard of a command and shows its refusal; true when it may run.
bool får_köra(listview::Volymkommando k);

// Checks the guard of the command, shows its refusal, and otherwise runs it:
// another part's window through the command registry, or the list view's own
// window or step.
void kör(listview::Volymkommando k);

// Registers the commands whose work the list view does itself, each behind its
// guard (hoppa_till_film, hoppa_till_nästa_film, visa_lediga_volymnummer).
void registrera_egna();

// The menu entry (mnu...) whose command needs a check before the registry runs
// it, and that check with the run; nullptr for any other entry.
using Handler = void (*)();
Handler vakt_för_meny(const char* meny);

} // namespace volymkommandon
