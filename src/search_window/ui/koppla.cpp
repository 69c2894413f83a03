/*
 * Puts the search window's commands into the program's registry as lambdas. Window and
 * saved-search objects are looked up when a command runs, not when it is registered.
 */
#include "koppla.h"
#include "frmsok.h"
#include "sparade_sokningar.h"
#include "traffmodell.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace search_window {

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::visa_sökfönstret, [] { app().del<frmsok>().visa(); });
    // The selection switch's offer of a new search starts from an empty hit list.
    k.registrera(kommando::töm_sökresultat, [] {
        // Without a search window there is no hit list to empty, so the command then does nothing.
        if (frmsok* f = app().finns<frmsok>())
            f->töm_träfflistan();
    });
    k.registrera(kommando::sparade_sökningar, [] { return Sparade_sokningar::namn(); });
    k.registrera(kommando::följ_sparade_sökningar,
                 [](QObject* följare, std::function<void(QStringList)> lista, std::function<void(int)> borttagen) {
                     Sparade_sokningar& s = app().del<Sparade_sokningar>();
                     // With följare as context Qt drops both connections when it is destroyed.
                     // Following twice connects twice.
                     QObject::connect(&s, &Sparade_sokningar::lista_andrad, följare, std::move(lista));
                     QObject::connect(&s, &Sparade_sokningar::post_borttagen, följare, std::move(borttagen));
                 });
    k.registrera(kommando::kör_sparad_sökning, [](int index) { return app().del<frmsok>().kör_sparad_sökning(index); });
}

} // namespace search_window
