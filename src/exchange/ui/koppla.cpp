/*
 * Binds seven menu commands to the static functions that open or run the exchange windows, so code
 * that issues a command needs only its key. Nothing is opened here: each lambda captures nothing
 * and calls its function when its command runs.
 */
#include "koppla.h"
#include "frmexport.h"
#include "frmexport_excel.h"
#include "frmexport_textfil.h"
#include "frmedit_print.h"
#include "frmimport1.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace exchange {

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::visa_export, [] { frmexport::visa(); });
    k.registrera(kommando::exportera_personlista, [] { frmexport::visa_personlista(); });
    k.registrera(kommando::spara_html_vid_avslut, [] { frmexport::spara_vid_avslut(); });
    k.registrera(kommando::visa_textexport, [] { frmexport_textfil::visa(); });
    k.registrera(kommando::visa_kalkylbladsexport, [] { frmexport_excel::visa(); });
    k.registrera(kommando::skriv_ut_markerad_volym, [] { frmedit_print::visa(); });
    k.registrera(kommando::visa_import, [] { frmimport1::visa(); });
}

} // namespace exchange
