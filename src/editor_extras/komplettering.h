#pragma once
// Type-ahead completion of an editable drop-down field. The step keeps no state:
// it works from the field's text, selection and list at the moment of the key.
#include <QString>
#include <QStringList>

namespace editor_extras {

struct Komplettering {
    QString text;        // what the field shows afterwards
    int markering = 0;   // selection start
    int längd = 0;       // selection length (the completed part)
    int träff = -1;      // list entry that matched, -1 none
    bool visa_lista = false;
    int tecken = 0;      // the character passed on to the field: 0 dealt with, 13 Enter
};

// One typed character c (its code) in a field showing `text` with the selection
// start/length given, over the field's list in list order. A printable character
// is appended to the typed part (the selection and what follows it are dropped),
// and the first entry beginning with the result, letter case ignored, completes
// it with the rest selected. Backspace drops the selection or the last
// character; Enter is passed on; other control characters are swallowed.
Komplettering autokomplettera(const QString& text, int start, int längd, const QStringList& lista, int c);

} // namespace editor_extras
