#pragma once
// Candidates of the editor's web lookups: the names in a film's credit fields
// and its titles.
#include <QString>
#include <QStringList>

namespace editor {

// The names of the credit fields (cast, director, writer, music, producer, story,
// editor, in that order): every field split at ",", each part stripped of blanks
// at both ends, empty parts left out, repeated names kept.
QStringList samla_personnamn(const QStringList& fält);

// The title entries of the lookup menu: the title and then the original title,
// each only when not empty (equal texts give two entries).
QStringList titelposter(const QString& titel, const QString& originaltitel);

} // namespace editor
