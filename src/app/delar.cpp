/*
 * Gathers the registration of the program's parts in one function, so main needs a single call;
 * each part supplies a koppla() in its own namespace, and a new part needs its include and call
 * here.
 */
#include "delar.h"

#include "backup_restore/ui/koppla.h"
#include "conversion/ui/koppla.h"
#include "editor/ui/frmedit.h"
#include "editor_extras/ui/frmedit_tabort.h"
#include "exchange/ui/koppla.h"
#include "maintenance/ui/koppla.h"
#include "persons/ui/koppla.h"
#include "pictures/ui/koppla.h"
#include "search_window/ui/koppla.h"
#include "statistics/ui/koppla.h"

void koppla_delarna()
{
    editor::koppla();
    editor_extras::koppla();
    search_window::koppla();
    persons::koppla();
    pictures::koppla();
    maintenance::koppla();
    statistics::koppla();
    backup_restore::koppla();
    exchange::koppla();
    conversion::koppla();
}
