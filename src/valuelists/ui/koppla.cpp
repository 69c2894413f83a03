#include "koppla.h"

#include "core/app.h"
#include "core/kopplingar.h"
#include "frmsetup_datafalt.h"
#include "frmsetup_listor.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

namespace valuelists {

void koppla()
{
    Kopplingar& k = kopplingar();
    k.fälttitel = [](int n) { return ::fälttitel(n); };
    k.ladda_filmlistans_listor = [] { Module2::ladda_filmlistans_listor(); };
    k.ladda_datafält = [] { ladda_datafält(); };
    // The windows are created hidden at start-up; their creation loads the lists
    // and the data-field settings of the start film list.
    k.skapa_listfönster = [] { app().del<frmsetup_listor>(); };
    k.skapa_datafältfönster = [] { app().del<frmsetup_datafalt>(); };
    k.visa_listfönster = [] { visa_listfönstret(); };
    k.visa_datafältfönster = [] { visa_datafältfönstret(); };
}

} // namespace valuelists
