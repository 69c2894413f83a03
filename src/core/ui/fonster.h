#pragma once
// Placing windows, sizing drop-down lists and the help buttons' picture.
class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QIcon;
class QPoint;
class QRect;
class QWidget;

namespace Module1 {
// Centres a window on the free area of its screen; a window larger than that
// area is made smaller to fit it. A window placed here or by placera_fönster
// is kept on its screen (håll_på_skärmen) each time it is shown and each time
// its size changes while shown (a pane shown, a longer text), so no window has
// to remember to.
void centrera_fönster(QWidget* fönster);
// Moves a window, and makes it smaller, as little as needed to keep it with its
// frame on the free area of its screen. A window not shown yet is measured by
// the size its layout will give it.
void håll_på_skärmen(QWidget* fönster);
// Places a window with its frame's top left corner at `hörn` (a place read back
// from a file), kept on the free area of the screen that holds that point, or
// of the window's own screen when no screen does.
void placera_fönster(QWidget* fönster, const QPoint& hörn);
// A frame of this size and place moved, and made smaller, as little as needed to
// lie within `yta`.
QRect inom_ytan(const QRect& ram, const QRect& yta);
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
