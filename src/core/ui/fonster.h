#pragma once
// Placing windows, sizing drop-down lists and the help buttons' picture.
class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QIcon;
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

// The picture of every help button: a small drawn question mark, the same in
// each window and on every desktop.
QIcon hjälpbild();

// Adds the start of a window's help row to `rad`: the label "Hjälp ->" (bold
// when asked) and after it the help button, which gets the name cmdhelp, the
// help picture and the tooltip "Hjälp". The window connects the button.
void lägg_till_hjälp(QBoxLayout& rad, QAbstractButton* knapp, bool fet_etikett = false);
