/*
 * Connects the program's hook table to the procedures for columns, information box, counter and
 * import, so that callers elsewhere need not include these windows. The hooks must be installed
 * before they are called.
 */
#include "kolumnkoppla.h"
#include "import_fonster.h"
#include "inforuta_setup.h"
#include "inforuta_vy.h"
#include "kolumnfonster.h"
#include "kolumnvy.h"

#include "core/kopplingar.h"
#include "settings/inforuta.h"
#include "settings/raknare.h"

namespace settings {

void koppla_kolumner_och_inforuta()
{
    Kopplingar& k = kopplingar();
    k.ladda_kolumnval = [] { Module2::ladda_kolumnval(); };
    // The lambda selects the form without arguments and drops the result; whoever needs to know if
    // the save succeeded calls Module2::spara_kolumnval() directly.
    k.spara_kolumnval = [] { Module2::spara_kolumnval(); };
    k.spara_kolumnordning = [] { Module2::spara_kolumnordning(); };
    k.ladda_inforutainställningar = [] { Module2::ladda_inforuta(); };
    k.visa_volyminfo = [] { Module2::visa_volyminfo(); };
    k.räkna_volymer_och_filmer = [] { Module2::räkna_volymer_och_filmer(); };
    k.visa_kolumnfönster = [] { Module2::visa_kolumnfönstret(); };
    k.visa_inforutefönster = [] { Module2::visa_inforutefönstret(); };
    k.visa_importfönster = [] { Module2::visa_importfönstret(); };
}

} // namespace settings
