#pragma once
// Registers what the person window provides for the rest of the program: opening
// it (modeless, and modally with the send panel for the editor), its current
// person list, whether it is shown, and the list opened last.
namespace persons {
void koppla();
} // namespace persons
