#include "koppla.h"
#include "frmsok.h"
#include "traffmodell.h"

#include "core/app.h"
#include "core/kommandon.h"
#include "search_window/sokfil.h"

namespace search_window {

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::visa_sökfönstret, [] { app().del<frmsok>().visa(); });
    // The selection switch's offer of a new search starts from an empty hit list.
    k.registrera(kommando::töm_sökresultat, [] {
        if (frmsok* f = app().finns<frmsok>())
            f->töm_träfflistan();
    });
    k.registrera(kommando::sparade_sökningar, [] {
        sökfil::förbered_mapp();
        return sökfil::namn();
    });
    k.registrera(kommando::kör_sparad_sökning, [](int index) { app().del<frmsok>().kör_sparad_sökning(index); });
}

} // namespace search_window
