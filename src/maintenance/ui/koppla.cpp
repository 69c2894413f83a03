#include "koppla.h"
#include "frmandrakassettnr.h"
#include "frmklonakassett.h"
#include "frmkopierakassett.h"
#include "frmradera_kassett.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace maintenance {

void koppla()
{
    // The main list guards each command (a selected volume) before it runs here.
    Kommandon& k = app().kommandon();
    k.registrera(kommando::radera_volym, [] { frmradera_kassett::visa(); });
    k.registrera(kommando::ändra_volymnummer, [] { frmandrakassettnr::visa(); });
    k.registrera(kommando::kopiera_volym, [] { frmkopierakassett::visa(0); });
    k.registrera(kommando::flytta_volym, [] { frmkopierakassett::visa(1); });
    k.registrera(kommando::klona_volym, [] { frmklonakassett::visa(); });
}

} // namespace maintenance
