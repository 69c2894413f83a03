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
// Copies `källa` to `mål` when the target is missing or its modification time to
// the second differs; the copy keeps the source's time and replaces the target
// only when complete. Returns false on failure.
bool kopiera_om_ändrad(const QString& källa, const QString& mål);
} // namespace backup
