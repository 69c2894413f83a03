#pragma once
// The automatic backup copy that follows a write of a data or settings file.
#include <QString>

namespace Module1 {
// Mirrors a file that lies inside the program folder into the backup folder at the
// same relative path, when automatic backup is on and the folder exists. A mirror
// whose modification time (to the second) equals the file's is left alone; a copy
// takes over the file's modification time. Failures are silent.
void kopiera_till_backup(const QString& sökväg);

// Copies a picture of a picture folder outside the list folders into
// "-Bildmappar-/<last folder name>/" of the backup folder, when pictures are
// included in the backup. `mapp` gets a trailing "/" when it lacks one.
// Failures are silent.
void kopiera_bild_till_backup(const QString& filnamn, QString& mapp);
} // namespace Module1

namespace backup {
// The backup folder of the settings with a trailing "/", or empty when automatic
// backup names no existing folder.
QString backupmapp();

// The automatic backup copy as values taken once on the calling thread, for
// work on other threads: kopiera() does what Module1::kopiera_till_backup does
// with the settings as they were then, and reads no settings itself.
struct Spegling {
    QString backupmapp;   // empty when automatic backup is off or has no folder
    QString programmapp;
    static Spegling nu();
    void kopiera(const QString& sökväg) const;
};
// Copies `källa` to `mål` when the target is missing or its modification time to
// the second differs; the copy keeps the source's time and replaces the target
// by one rename when complete, so the old copy stands until then. Returns false
// on failure.
bool kopiera_om_ändrad(const QString& källa, const QString& mål);

// The mirror folder of a picture folder inside `bildmappar` ("-Bildmappar-/" of
// the backup folder), with a trailing "/", created when missing: named after
// the folder's last name, or "<name> (2)" and up when another picture folder of
// that last name has it (the file k_bildspegelns_källa in each mirror names the
// folder it mirrors). Empty when it cannot be made.
inline const QString k_bildspegelns_källa = QStringLiteral(".bildmapp");
QString bildspegel(const QString& bildmappar, const QString& källa);

// backup_info.ini in a film list's folder: its first line is the number of
// editor saves into the list since its last backup.
inline const QString k_ändringsfil = QStringLiteral("backup_info.ini");
// The change counter of the film list in `listmapp` (with a trailing "/"), the
// one reading for the editor that counts and the reminder at exit. The first
// line, blanks around it dropped, is a decimal integer with an optional sign;
// the counter is a 16-bit number, so one beyond that range reads as the nearest
// end of it (40000 as 32767: at least as many changes as the counter can
// hold). A missing file, an empty one or a first line that is no such number
// counts as 0.
int läs_ändringsräknare(const QString& listmapp);
} // namespace backup
