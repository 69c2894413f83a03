#pragma once
// Boxes that take a number keep what was typed: a number box refuses what it
// cannot hold, and never cuts or completes it into another number, so the
// window's checks run on what the user typed.
class QComboBox;
class QLineEdit;

// An editable drop-down whose entries are proposals. Qt gives every editable
// drop-down an inline completer, which fills a typed "0" out to a listed
// "0003" (or "1" to "180") and keeps the filled-out text when the field is
// left or the window confirmed; this takes it away. An entry becomes the text
// only when it is chosen from the list.
void utan_komplettering(QComboBox* val);

// A box of at most `tecken` characters that refuses a longer text whole: a
// keystroke past the end is refused, and so is a paste or a drop that would
// not fit, which a plain length limit would cut to fit. A validator the box
// had already is asked after the length.
void högst_tecken(QLineEdit* fält, int tecken);
