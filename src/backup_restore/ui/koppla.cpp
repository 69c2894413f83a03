#include "koppla.h"
#include "frmbackup.h"
#include "frmbackup_zip.h"
#include "synkronisering_ui.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace backup_restore {

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::visa_säkerhetskopiering, [] { frmbackup::visa(); });
    k.registrera(kommando::visa_zip_säkerhetskopiering, [] { frmbackup_zip::visa(); });
    k.registrera(kommando::synkronisera_backup, [] { synkronisera_backup(); });
    k.registrera(kommando::synkronisera_bildmappar, [] { synkronisera_bildmappar(); });
}

} // namespace backup_restore
