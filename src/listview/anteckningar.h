#pragma once
// The texts of the notes window opened by a double click in the main list: its
// headings and the notes of all films of a volume.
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

} // namespace listview
