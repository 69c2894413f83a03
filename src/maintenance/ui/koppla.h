#pragma once
// How the rest of the program reaches the volume windows: the commands of the
// registry that the main window's menus and the main list run.
namespace maintenance {
void koppla();
} // namespace maintenance
