#pragma once
// What a run over many person files could not write. The run writes each file
// with persons::skriv_personfil, which shows nothing, hands every failure to a
// Skrivfelrapport and shows the report once, in its closing message.
//
// A failure may say that the person list's folder takes no file at all (the
// folder is missing or no folder, the program may not create files in it, the
// disk is full): every later write there would fail the same way, so the run
// writes nothing more into that folder and its message says so once, rather
// than naming the same failure for every person.
#include "core/fel.h"
#include "core/listtext.h"

#include <QList>
#include <QString>
#include <optional>

namespace persons {

// Why no file can be written into the folder, when a write into it failed with
// `fel` for that reason; nothing when the failure was the file's own (a folder
// of the file's name in the way, say). `mapp` ends with "/".
std::optional<Fel> mappens_skrivfel(const QString& mapp, const Fel& fel);

class Skrivfelrapport {
public:
    struct Post {
        QString namn;  // the person, or for a folder the person list
        Fel fel;
    };

    // Records that the file of `namn` in the person list folder `mapp` could not
    // be written. Returns true when the folder takes no file at all; it is then
    // recorded (once) as closed, and the run writes nothing more there.
    bool lägg_till(const QString& namn, const QString& mapp, const Fel& fel);
    // Whether an earlier failure closed that folder.
    bool stängd(const QString& mapp) const;

    bool isEmpty() const { return m_personer.isEmpty(); }
    // The persons not written, in the order they failed.
    const QList<Post>& personer() const { return m_personer; }
    // The person lists that took no file, by name.
    const QList<Post>& listor() const { return m_listor; }

    // The report as a closing message carries it: each closed person list with
    // why, and each person not written with why, one a line ("Anna Berg: [75] -
    // Åtkomst nekad"); empty when nothing failed.
    ui::Listtext text() const;

private:
    QList<Post> m_personer;
    QList<Post> m_listor;
    QStringList m_stängda;  // the closed folders
};

} // namespace persons
