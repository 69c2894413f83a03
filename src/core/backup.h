#pragma once
// The automatic backup copy that follows a write of a data or settings file.
#include <QString>

namespace Module1 {
// Mirrors a file that lies inside the program folder into the backup folder at the
// same relative path, when automatic backup is on and the folder exists.
void kopiera_till_backup(const QString& sökväg);
} // namespace Module1
