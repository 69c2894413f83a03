#pragma once
// Film order of a volume record: gaps closed up and films reordered by moving
// whole slots in memory, so every value (multi-line ones included) moves
// unchanged and nothing is written to disk.
#include "core/volympost.h"

#include <vector>

namespace editor_extras {

// A slot holds a film when its title or original title is not empty.
bool håller_film(const filmpost& f);
// Every string value empty, rating and speed -1.
void töm_film(filmpost& f);
// Closes the gaps towards slot 1, films keeping their order. Returns the slots
// (0-based) whose contents changed; empty when the volume had no gap.
std::vector<int> ta_bort_luckor(volympost& v);
// Puts the films of the given slots (1-based film numbers, in the new order)
// into slots 1..n; later slots keep what they held. Returns the changed slots.
std::vector<int> ändra_ordning(volympost& v, const std::vector<int>& ordning);

} // namespace editor_extras
