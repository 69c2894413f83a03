#pragma once
// One-line fields take a line break as a space. A box of one line shows a pasted
// or inserted line break as a blank but keeps it in its text, so the value would
// reach a file of one value per line, or a record, split in two. enradsfält()
// makes a field turn each line break (CR LF counted once) into one space,
// whether it was pasted, dropped, inserted or set by the program, with the caret
// after what arrived. A validator the field had already is asked after that.
//
// A field whose text names a file is not made one here: the name rules
// (core/namnregler.h) refuse a line break there.
class QComboBox;
class QLineEdit;
class QWidget;

void enradsfält(QLineEdit* fält);
// The drop-down's line, when it is editable.
void enradsfält(QComboBox* fält);
// Every one-line field of a window, editable drop-downs included, except the
// spin boxes' own lines and the fields marked as file names below. A window
// placed by Module1::centrera_fönster or placera_fönster (core/ui/fonster.h)
// has its fields made so there.
void enradiga_fält(QWidget* fönster);
// Marks a field whose text names a file: it keeps a line break, for the name
// rules to refuse the name. Marked before the window is placed.
void filnamnsfält(QLineEdit* fält);
