#include "installningar.h"

#include "frmsetup_alla.h"
#include "frmsetuptab.h"
#include "settings/listutseende.h"
#include "settings/setupfil.h"

#include "core/app.h"
#include "settings/programinstallningar.h"
#include "core/meddelanden.h"

namespace settings {

bool läs_inställningar()
{
    inställningspost& p = app().inställningar;
    const bool läst = setupfil::läs(setupfil::sökväg(), p);
    app().del<frmsetupTab>().ladda_från_post();
    // Long lists take effect as the box is ticked.
    if (läst && p.combohöjd)
        programinställningar().sätt_listhöjd(listutseende::listhöjd(p));
    return läst;
}

bool spara_inställningar()
{
    inställningspost& p = app().inställningar;
    if (frmsetupTab* f = app().finns<frmsetupTab>())
        p.uppstart_lista = f->startlista_att_spara();
    return setupfil::spara(p);
}

void visa_alla_inställningar()
{
    frmsetup_alla hub;
    app().meddelanden().kör_modalt(hub);
}

} // namespace settings
