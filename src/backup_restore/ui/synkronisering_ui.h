#pragma once
// The two synchronisation commands of the settings window's page "Backup": the
// run shown in the page's progress panel, cancelled by its "Avbryt".
namespace backup_restore {
void synkronisera_backup();
void synkronisera_bildmappar();
} // namespace backup_restore
