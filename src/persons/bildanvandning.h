#pragma once
// Which picture files are still in use: the one rule every operation asks
// before it deletes a picture or moves it out of its folder (moving and
// deleting volumes, deleting search hits, removing a list's pictures, the
// unused pictures, removing a film with its pictures in the editor, deleting a
// person with theirs). A picture that something still names stays where it is.
//
// A picture file is named when a value of a film of some volume, or of some
// person, resolves to it: a local value inside its list's picture folder, a
// linked value (a full path) as it stands. The lists asked are the one given
// and every other film list and person list whose picture folder is the same
// folder, since their local values name the same files. Files compare as real
// paths (symbolic links resolved), so two spellings of one file are one.
//
// Only what can be read counts, as with the picture tools: a volume of another
// format, a file that cannot be read and a person whose name reads empty name
// nothing (the operations name those files themselves).
#include <QString>
#include <QStringList>

namespace bildanvändning {

// A film list or a person list whose values name pictures.
struct Lista {
    bool personer = false;  // a person list; else a film list
    QString mapp;           // its folder (volume or person files), with a trailing "/"
    QString bildmapp;       // the folder its local values name files in
};

// Of the existing files asked about (full paths), those some volume or person
// of the list, or of a list sharing its picture folder, still names, in the
// order asked, each once. The volume and person files in `utom` (full paths) do
// not count: what the caller is removing, or holds in hand. `värden` are
// picture values that count besides, read in the list's picture folder: those
// of the record in hand, whose file the caller leaves out.
QStringList namngivna(const QStringList& filer, const Lista& lista, const QStringList& utom = {},
                      const QStringList& värden = {});

// A path as the rule compares it: the real path of an existing file or
// folder, the cleaned absolute path of anything else; empty for empty.
QString nyckel(const QString& sökväg);

// The picture folder of a list folder: its egenskaper.ini's folder when that
// is set and exists, else the list's own folder (the lookup's rule, without its
// warning), with a trailing "/".
QString bildmapp_för(const QString& listmapp);

} // namespace bildanvändning
