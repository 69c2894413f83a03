/*
 * Reads and writes format 31 through one shared pair of tables, and converts it to format 31b by
 * moving the medium format from the films to the volume.
 */
#include "kinovalvet31.h"
#include "kolumnformat.h"
#include "overforing.h"

namespace konvertering {

namespace {

using P = Kinovalvet31;
using F = Kinovalvet31::Film;

const std::array<Fält<P>, 6> k_huvud = {
    &P::volymtyp, &P::filmantal, &P::bandtid, &P::utlånad, &P::utlånad_till, &P::utlånaddatum,
};

const std::array<Fritt_fält<F>, 14> k_kolumner = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::år, &F::filmtid,
    &F::kategori, &F::betyg, &F::övrigt, &F::hastighet, &F::ljud,
    &F::filmformat, &F::bildformat, &F::köpdatum, &F::seddatum,
};

} // namespace

Kinovalvet31 Kinovalvet31::läs(Postläsare& in)
{
    Kinovalvet31 p;
    läs_kolumnvolym(in, p, k_huvud, k_kolumner);
    return p;
}

void Kinovalvet31::skriv(Postskrivare& ut) const
{
    skriv_kolumnvolym(ut, *this, k_huvud, k_kolumner);
}

// The film array has a fixed size, so slot 0 can be read even when filmantal is 0. Differing
// formats in slots 1 to 5 are lost here and cannot be restored from the result.
Kinovalvet31b uppdatera(const Kinovalvet31& g)
{
    Kinovalvet31b n;
    överför_volym(n, g);
    // The volume keeps the first slot's film format.
    n.filmformat = g.film[0].filmformat;
    return n;
}

} // namespace konvertering
