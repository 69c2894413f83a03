#include "huvudlistan.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"

namespace backup_restore {

bool ladda_om_efter_återställning()
{
    Filmlistdata& d = app().del<Filmlistdata>();
    try {
        d.peka_fillista(app().aktuell_filmlistmapp);
    } catch (const Fel&) {
    }
    if (d.fillista.antal() == 0)
        return false;
    if (d.urval_på())
        d.stäng_av_urval();
    Module1::ladda_om_från_mappen();
    return true;
}

} // namespace backup_restore
