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

void mnuny_Click();
void mnuedit_Click();
void mnuradera_Click();
void mnuexport_markerad_Click();
void mnuhoppatillfilm_Click();
void mnuhoppatillfilm_nästa_Click();
void mnuledigtkassettnr_Click();
void mnusök_Click();
void mnulånautkassett_Click();
void mnuvisabilder_Click();
void mnuändrakassettnummer_Click();
void mnucopy_kassett_Click();
void mnucopy_kassett2_Click();
void mnuklonakassett_Click();

// The menu entry (mnu...) whose command needs a check before the registry runs
// it, and that check with the run; nullptr for any other entry.
using Handler = void (*)();
Handler vakt_för_meny(const char* meny);

} // namespace volymkommandon
