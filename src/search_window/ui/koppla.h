#pragma once
// The search window's commands in the program's registry (core/kommandon.h):
// the main window's search command, its saved-search drop-down and the list
// view's selection switch reach the window through them.
namespace search_window {
void koppla();
} // namespace search_window
