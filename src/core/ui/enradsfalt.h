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

void enradsfält(QLineEdit* fält);
// The drop-down's line, when it is editable.
void enradsfält(QComboBox* fält);
