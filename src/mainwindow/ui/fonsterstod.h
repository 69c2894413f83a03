#pragma once
// What the main window's small windows share: the main window as owner, its icon
// and its focus.
class QWidget;

namespace fonsterstod {

// The program's main window, or the active window while there is none.
QWidget* huvudfönstret();
// Whether the main window is ending the program (every window then closes for good).
bool programmet_avslutas();
// Shows `fönster` over its owner (on top of it, without being its child).
void sätt_ägare(QWidget* fönster, QWidget* ägare);
// The main window's icon.
void ta_ikon(QWidget* fönster);
// Gives the main window the focus.
void fokusera_huvudfönstret();

} // namespace fonsterstod
