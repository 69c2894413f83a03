/*
 * Rearranges the films of a volume record by copying whole slots within v.film. Both reordering
 * functions return the 0-based indexes they touched, and closing gaps relies on the title test to
 * tell a filled slot from an empty one.
 */
#include "filmordning.h"

#include <algorithm>

namespace editor_extras {

bool håller_film(const filmpost& f) { return !f.filmtitel.isEmpty() || !f.orginaltitel.isEmpty(); }

void töm_film(filmpost& f)
{
    f = filmpost{};
    f.betyg = -1;
    f.hastighet = -1;
}

std::vector<int> ta_bort_luckor(volympost& v)
{
    std::vector<int> ändrade;
    // Each round moves one film into the first gap and then searches afresh. With films at 0, 2
    // and 3, 2 moves to 1, then 3 to 2, and the result is {1, 2, 3}.
    for (;;) {
        int sista = -1;
        for (int k = k_max_filmer - 1; k >= 0; --k)
            if (håller_film(v.film[size_t(k)])) {
                sista = k;
                break;
            }
        int lucka = -1;
        for (int k = 0; k < sista; ++k)
            if (!håller_film(v.film[size_t(k)])) {
                lucka = k;
                break;
            }
        if (lucka < 0)
            return ändrade;
        int källa = lucka + 1;
        // Needs no bound: a gap is only sought below sista, so a film must follow it.
        while (!håller_film(v.film[size_t(källa)]))
            ++källa;
        v.film[size_t(lucka)] = v.film[size_t(källa)];
        töm_film(v.film[size_t(källa)]);
        for (int k : {lucka, källa})
            if (std::find(ändrade.begin(), ändrade.end(), k) == ändrade.end())
                ändrade.push_back(k);
    }
}

std::vector<int> ändra_ordning(volympost& v, const std::vector<int>& ordning)
{
    // Sources are read from this copy, since order {2, 1} would otherwise read slot 0 after it was
    // overwritten.
    const auto gamla = v.film;
    std::vector<int> ändrade;
    for (size_t p = 0; p < ordning.size() && p < size_t(k_max_filmer); ++p) {
        const int från = ordning[p] - 1;
        if (från < 0 || från >= k_max_filmer)
            continue;
        if (!(v.film[p] == gamla[size_t(från)]))
            ändrade.push_back(int(p));
        v.film[p] = gamla[size_t(från)];
    }
    return ändrade;
}

} // namespace editor_extras
