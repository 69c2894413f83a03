#pragma once
// How the rest of the program reaches the backup windows: the commands of the
// registry that the main window's menus, the backup reminder and the settings
// window run.
namespace backup_restore {
void koppla();
} // namespace backup_restore
