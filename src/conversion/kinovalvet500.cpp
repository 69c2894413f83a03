/*
 * Reads and writes a format 500 volume through two tables of member pointers, whose order is the
 * file's own, so reading and writing cannot drift apart.
 */
#include "kinovalvet500.h"

#include "falt.h"

namespace konvertering {

namespace {
using P = Kinovalvet500;
using F = Kinovalvet500::Film;

// The head after the film count.
const std::array<Fält<P>, 10> k_huvud = {
    &P::bandtid, &P::utlånad, &P::utlånad_till, &P::utlånaddatum, &P::anteckningar,
    &P::kostnad, &P::filmformat, &P::filmövrigt, &P::egen_titel, &P::ledigtid,
};

// filmtitel is left out, since Titlar::Block keeps the titles ahead of the records. The sum must
// stay at k_värden: 1 marker, 3 values, 10 head values, 20 titles and 20 x 33 make 694.
const std::array<Fält<F>, 33> k_film = {
    &F::skådespelare, &F::regissör, &F::manus, &F::musik, &F::år, &F::filmtid, &F::kategori,
    &F::kategori2, &F::betyg, &F::övrigt, &F::hastighet, &F::ljud, &F::bildformat, &F::köpdatum,
    &F::seddatum, &F::orginaltitel, &F::studio, &F::land, &F::dialogspråk, &F::textspråk,
    &F::färgfilm, &F::starttid, &F::stopptid, &F::nyckelord, &F::länk1, &F::länk2,
    &F::bildsökväg1, &F::bildsökväg2, &F::bildsökväg3, &F::videokvalitet, &F::åldersgräns,
    &F::artikelnr, &F::filmlänk,
};
} // namespace

Kinovalvet500 Kinovalvet500::läs(Postläsare& in)
{
    Kinovalvet500 p;
    läs_volym(in, p, k_huvud, k_film, Titlar::Block);
    return p;
}

void Kinovalvet500::skriv(Postskrivare& ut) const
{
    skriv_volym(ut, *this, k_huvud, k_film, Titlar::Block);
}

} // namespace konvertering
