#include "frmfilmlista_alla.h"
#include "laddning.h"
#include "volymkommandon_ui.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace listview {

void koppla()
{
    Kommandon& k = app().kommandon();
    // The settings window's "reload after OK".
    k.registrera(kommando::uppdatera_filmlista, [] {
        int volym = 0, film = 0;
        Module1::uppdatera_filmlista(volym, film);
    });
    // The windows of the list view that the main window's menus open.
    volymkommandon::registrera_egna();
    k.registrera(kommando::visa_sammanställning, [] { frmfilmlista_alla::visa(); });
}

} // namespace listview
