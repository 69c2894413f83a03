#pragma once
// The text rules of the editor's fields, as plain functions on a text and its
// caret. The window applies them to the field whose text changed.
#include <QString>

namespace editor {

// A double quote may not be stored (record files quote texts without escaping);
// the editor puts an apostrophe in its place.
inline constexpr QChar k_felbokstav = u'"';
inline constexpr QChar k_rättbokstav = u'\'';

// The quote rule while typing: nothing happens with the caret at 0 (a text the
// program has just set) or an empty text; otherwise every double quote becomes an
// apostrophe, and the caret moves to just after the last one replaced. True when
// the text changed.
bool ersätt_citattecken(QString& text, int& markör);
// Replaces every double quote, whatever the caret (the note boxes, a list pick).
QString utan_citattecken(const QString& text);

// Initial capitals: the first letter of each word upper case and every other
// letter lower case ("nya FILMEN" gives "Nya Filmen"). A word begins at the
// start and after a blank, tab, CR, LF, vertical tab, form feed or NUL.
QString inledande_versaler(const QString& text);
// The capitals rule while typing: only when the setting is on and the caret is
// not at 0; the caret stays where it was. True when the text changed.
bool inled_med_versal(QString& text, int markör, bool inställning_på);

// The cost box keeps digits and one decimal separator: the first "," or "."
// of the text (a stored cost holds its own, "99.50" or "99,50"); any later
// separator and every other character is dropped, so adding a digit to a
// decimal cost never multiplies it.
QString kostnadsfilter(const QString& text);

// A keyword picked from the list is appended to the keywords after ", ", or
// becomes them when they were empty. No test for one already present.
QString lägg_till_nyckelord(const QString& nyckelord, const QString& valt);

} // namespace editor
