#include "koppla.h"
#include "frmandrakassettnr.h"
#include "frmklonakassett.h"
#include "frmkopierakassett.h"
#include "frmradera_kassett.h"
#include "frmspecial1.h"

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
    // The Special window: from the menu and the settings hub on its first page,
    // from the person window on the collection of names.
    k.registrera(kommando::visa_specialfönster, [] { frmspecial1::visa(); });
    k.registrera(kommando::visa_namninsamling, [] { frmspecial1::visa(frmspecial1::Namnimport); });
}

} // namespace maintenance
