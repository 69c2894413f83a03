#include "koppla.h"
#include "frmbackup.h"
#include "frmbackup_zip.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace backup_restore {

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::visa_säkerhetskopiering, [] { frmbackup::visa(); });
    k.registrera(kommando::visa_zip_säkerhetskopiering, [] { frmbackup_zip::visa(); });
}

} // namespace backup_restore
