#pragma once
// Names collected from a film's seven credit values (cast, director, writer,
// music, producer, story, editing) for the person lists.
#include "core/volympost.h"

#include <QString>
#include <QStringList>

namespace editor_extras {

// The credit texts are joined by commas (empty ones left out) and split on the
// commas; each piece stripped of leading and trailing blanks is a name when not
// empty. Order kept, duplicates kept; a line break stays inside its name.
QStringList samla_namn(const QStringList& kredittexter);
// The seven credit values of a film, in collection order.
QStringList kredittexter(const filmpost& f);
// A person's file name (lower case + ".skd"), or empty when the name cannot be
// one file name in the person list's folder (a path separator, "." / "..",
// a control character); such a name is skipped, never written elsewhere.
QString personfilnamn(const QString& namn);

} // namespace editor_extras
