#pragma once
namespace backup_restore {
// After a restore into the current film list: the list of volume files is
// listed anew and, when the list holds volumes, "Urval" is switched off and
// the main list reloaded. Returns false when the list holds no volume files
// (nothing reloaded).
bool ladda_om_efter_återställning();
} // namespace backup_restore
