#include "koppla.h"
#include "frmbackup.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace backup_restore {

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::visa_säkerhetskopiering, [] { frmbackup::visa(); });
}

} // namespace backup_restore
