#pragma once
// How the rest of the program reaches the picture windows: the commands of the
// registry that the main window, the main list, the editor and the person window
// run.
namespace pictures {
void koppla();
} // namespace pictures
