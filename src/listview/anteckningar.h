#pragma once
// The texts of the notes window: its headings, the notes of all films of a
// volume, and the rule that gives a sentence its capital while the user types.
#include "core/volympost.h"

#include <QString>

namespace listview {

// "Anteckningar - Volym #0012"
QString volymens_anteckningsrubrik(const QString& volymnummer);
// "Anteckningar - Volym #0012, Film #2: <title>"
QString filmens_anteckningsrubrik(const QString& volymnummer, int filmnummer, const QString& titel);
// The notes of films 1 to filmantal: each opened by a line of 48 underscores,
// then "<n>. <TITLE>", an empty line, the film's notes and an empty line.
QString alla_filmers_anteckningar(const volympost& v);

// Capital after a full stop in a note box, run when a character is typed, before
// it enters the box: `text` is the box's text (line breaks CR LF), `markör` the
// caret. Only with the setting on, the caret at the end and a typed letter
// (codes 97 "a" to 246 "ö" in the single-byte encoding of the data files, so
// capitals with accents and the braces, bar and tilde count too, capitals A to Z
// do not): a text of one character becomes upper case, and the last
// character becomes upper case when ". ", "? " or "! " stands just before it.
// True when the text changed; the typed character itself is never changed.
bool stor_bokstav_efter_punkt(QString& text, int markör, QChar tecken, bool inställning_på);

} // namespace listview
