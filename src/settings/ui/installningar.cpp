#include "installningar.h"

#include "frmsetup_alla.h"
#include "frmsetuptab.h"
#include "settings/setupfil.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/meddelanden.h"

namespace settings {

bool läs_inställningar()
{
    // The file is read into a copy, which replaces the record in one step.
    inställningspost p = app().inställningar;
    const bool läst = setupfil::läs(setupfil::sökväg(), p);
    if (läst)
        inställningar().ersätt(p);
    app().del<frmsetupTab>().ladda_från_post();
    return läst;
}

bool spara_inställningar()
{
    if (frmsetupTab* f = app().finns<frmsetupTab>())
        inställningar().sätt_uppstart_lista(f->startlista_att_spara());
    return setupfil::spara(app().inställningar);
}

void visa_alla_inställningar()
{
    frmsetup_alla hub;
    app().meddelanden().kör_modalt(hub);
}

} // namespace settings
