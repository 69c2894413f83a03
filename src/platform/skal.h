#pragma once
// Handing documents, folders and addresses to the desktop, and deleting files.
#include <QString>
#include <QUrl>
#include <functional>

namespace skal {

enum class Beslut {
    Öppna,        // web and mail addresses, existing documents and folders
    FrågaFörst,   // other schemes, programs, scripts and desktop entries
    Saknas        // a local path that does not exist
};

// A local path made absolute (against the current folder), so that the check
// and the hand-over mean the same file; web, mail and other addresses, and
// absolute paths, are returned as they are.
QString absolut(const QString& adress);
// What to do with an address before handing it on (a relative path is checked
// as its absolute form).
Beslut bedöm(const QString& adress);
// The address as a URL for the desktop (a local path becomes the file URL of its
// absolute form).
QUrl som_url(const QString& adress);

// Hands a URL to the desktop; tests replace it to see what would be opened.
using Öppnare = std::function<bool(const QUrl&)>;
void sätt_öppnare(Öppnare f);
bool öppna_url(const QUrl& url);

// Deletes one file: to the trash when `papperskorgen` is set, else for good.
// Returns false when the file is still there afterwards; a file that cannot be
// moved to the trash is left where it is, never deleted for good instead.
bool radera(const QString& sökväg, bool papperskorgen);

// Moving a file to the trash the way the desktop keeps it (the freedesktop.org
// trash layout): a file on the same file system as the user's data folder goes
// to $XDG_DATA_HOME/Trash (~/.local/share/Trash without it), made when missing;
// a file on another file system goes to that file system's own trash at its top
// folder (.Trash/<uid> when an administrator made .Trash, else .Trash-<uid>).
// The file goes to files/ under a name free there, and info/ gets its
// .trashinfo with the original path and the time. Nothing is ever made in the
// current folder.
struct Papperskorgsflytt {
    bool flyttad = false;
    QString papperskorg;  // the trash folder used or tried; empty when none was found
    QString orsak;        // why the move failed, in the user's words
};
Papperskorgsflytt till_papperskorgen(const QString& sökväg);

} // namespace skal
