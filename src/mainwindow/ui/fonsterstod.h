#pragma once
// What the main window's small windows and parts share: the main window as
// owner and its focus, and the quiet running of a step. (The icon is the
// application's, which every window takes.)
#include <functional>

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

// Runs one step of a handler (a menu command, a toolbar click, a step of the
// exit): a failure ends that step only, and is not shown.
void tyst(const std::function<void()>& steg);

} // namespace fonsterstod
