/*
 * Refreshes the volume list first, since its new count decides whether a reload follows, and lifts
 * an active selection before that reload.
 */
#include "huvudlistan.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"

namespace backup_restore {

bool ladda_om_efter_återställning()
{
    Module1::lista_mappen_om();
    Filmlistdata& d = app().del<Filmlistdata>();
    if (d.fillista.antal() == 0)
        return false;
    if (d.urval_på())
        d.stäng_av_urval();
    Module1::ladda_om_listad();
    return true;
}

} // namespace backup_restore
