#pragma once
// Placing windows and sizing drop-down lists.
class QComboBox;
class QWidget;

namespace Module1 {
// Centres a window on its screen (a window larger than the screen gets a
// negative position).
void centrera_fönster(QWidget* fönster);
} // namespace Module1

namespace Module2 {
// How far a drop-down opens, in pixels of the opened list's total height. A
// drop-down inside a frame keeps its height.
void sätt_listhöjd(QComboBox* combo, int höjd);
} // namespace Module2
