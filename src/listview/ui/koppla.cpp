#include "laddning.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace listview {

void koppla()
{
    // The settings window's "reload after OK".
    app().kommandon().registrera(kommando::uppdatera_filmlista, [] {
        int volym = 0, film = 0;
        Module1::uppdatera_filmlista(volym, film);
    });
}

} // namespace listview
