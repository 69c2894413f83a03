#pragma once
// The person frame's names: the persons credited in a volume or a film, and the
// person files that exist for them in the person lists.
#include "core/volympost.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace personram {

// The names credited in these film slots (1 to 20), in slot order and, within a
// film, in the order cast, director, writer, composer, producer, story, editor:
// each value split at ",", spaces removed at both ends, empty pieces dropped, and
// a name equal to one already collected, letter case ignored, left out (the
// first form stays).
QStringList samla_namn(const volympost& v, const QList<int>& filmer);

// Whether a name can be a person file name: one path component, so no "/", "\"
// or control character, not empty and not "." or "..".
bool giltigt_filnamn(const QString& namn);

// The person lists: the real folders (no symbolic links) directly under `pers`,
// by name with letter case ignored.
QStringList personlistor(const QString& persmapp);

// A name with a person file in a person list.
struct Träff {
    QString lista;   // the person list's name
    int listindex = 0;  // its place among the person lists
    QString namn;    // the name as collected
    QString fil;     // the person file's full path
    bool operator==(const Träff&) const = default;
};
// For each person list in order and each name in order: a hit when the list's
// folder holds the file name + ".skd" (letter case ignored). A name that is no
// single path component is never looked up.
QList<Träff> hitta_personfiler(const QString& persmapp, const QStringList& listor, const QStringList& namn);

// The order of the frame's name list: alphabetical, letter case ignored, and a
// name found in two lists in the order of the lists.
void sortera(QList<Träff>& träffar);

} // namespace personram
