#pragma once
// What the volume windows share: the number field's behaviour, the main list's
// selected volume, and the reload of the main list after volume files changed.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace volymfönster {

// Makes a line edit (or an editable drop-down's) a volume number field: every
// character other than the digits and "." is removed as it is typed, getting
// the focus selects the whole text, and leaving it writes a non-empty text as
// its number with at least four digits. `vid_tomt`, when set, gives the text an
// emptied field takes when left.
void gör_nummerfält(QLineEdit* fält, std::function<QString()> vid_tomt = {});

// An editable drop-down for a volume number whose entries are proposals
// ("Listan visar lediga kassettnummer"); a typed text is not added to them,
// and is never completed to one of them (core/ui/talfalt.h).
QComboBox* nytt_nummerval(const QString& namn);
// Replaces a number drop-down's entries: `först`, then the numbers no volume
// file of the folder uses (`nästa`: one above the highest too), four digits each.
void föreslå_nummer(QComboBox* val, const QString& mapp, bool nästa, const QStringList& först = {});

// The row at the foot of a volume window: the help button at the left, OK and
// Cancel at the right; Cancel closes the window.
QHBoxLayout* knapprad(QDialog* fönster, QToolButton* hjälp, QPushButton* ok, QPushButton* avbryt);

// The text of the main list's current row, the four-digit volume number;
// empty when the list has no current row.
QString vald_volym();
// The position of the main list's selected row, from 0; -1 when none.
int vald_position();

// The window the volume windows open over.
QWidget* huvudfönster();

// Selects and shows the row at a position of the reloaded list, when it has one.
void välj_position(int rad);

} // namespace volymfönster
