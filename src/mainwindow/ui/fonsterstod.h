#pragma once
// What the main window's small windows share: the main window as owner and its
// focus. (The icon is the application's, which every window takes.)
class QWidget;

namespace fonsterstod {

// The program's main window, or the active window while there is none.
QWidget* huvudfönstret();
// Whether the main window is ending the program (every window then closes for good).
bool programmet_avslutas();
// Shows `fönster` over its owner (on top of it, without being its child).
void sätt_ägare(QWidget* fönster, QWidget* ägare);
// Gives the main window the focus.
void fokusera_huvudfönstret();

} // namespace fonsterstod
