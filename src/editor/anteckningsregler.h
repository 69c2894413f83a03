#pragma once
// The note boxes of volumes and films: the rule that gives a sentence its
// capital while the user types, and the texts of the notes window.
#include "core/volympost.h"

#include <QChar>
#include <QString>

namespace editor {

// Capital after a full stop, run when a character is typed, before it enters the
// box: `text` is the box's text, `markör` the caret. Only with the setting on,
// the caret at the end and a typed letter (Windows-1252 codes "a" to "ö", so
// capitals with accents and the braces, bar and tilde count too): a text of one
// character becomes upper case, and the last character becomes upper case when
// ". ", "? " or "! " stands just before it. True when the text changed; the typed
// character itself is never changed.
bool stor_bokstav_efter_punkt(QString& text, int markör, QChar tecken, bool inställning_på);

// Headings of the notes window opened from the main list.
QString volymens_anteckningsrubrik(const QString& volymnummer);
QString filmens_anteckningsrubrik(const QString& volymnummer, int filmnummer, const QString& titel);
// The read-only text of all films of a volume: for each film in use a line of
// 48 underscores, the film number, ". " and the title in upper case, an empty
// line, the plot text and an empty line. Line breaks are CR LF.
QString alla_filmers_handling(const volympost& v);

} // namespace editor
