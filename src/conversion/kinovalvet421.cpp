/*
 * Reads and writes a format 421 volume through two tables of member pointers; the order of their
 * entries is the order of the values in the file, in both directions.
 */
#include "kinovalvet421.h"

#include "falt.h"

namespace konvertering {

namespace {
using P = Kinovalvet421;
using F = Kinovalvet421::Film;

// The head after the film count.
const std::array<Fält<P>, 7> k_huvud = {
    &P::bandtid, &P::utlånad, &P::utlånad_till, &P::utlånaddatum, &P::anteckningar,
    &P::kostnad, &P::filmformat,
};

const std::array<Fält<F>, 28> k_film = {
    &F::skådespelare, &F::regissör, &F::manus, &F::år, &F::filmtid, &F::kategori, &F::kategori2,
    &F::betyg, &F::övrigt, &F::hastighet, &F::ljud, &F::bildformat, &F::köpdatum, &F::seddatum,
    &F::orginaltitel, &F::studio, &F::land, &F::dialogspråk, &F::textspråk, &F::färgfilm,
    &F::starttid, &F::stopptid, &F::nyckelord, &F::länk1, &F::länk2, &F::bildsökväg1,
    &F::bildsökväg2, &F::bildsökväg3,
};
} // namespace

Kinovalvet421 Kinovalvet421::läs(Postläsare& in)
{
    Kinovalvet421 p;
    läs_volym(in, p, k_huvud, k_film, Titlar::Block);
    // The notes stand after the last film record, outside both tables: 1 marker, 3 values, 7 head
    // values, 6 titles, 6 x 28 film values and this one make 186.
    in.läs_text(p.filmövrigt);
    return p;
}

void Kinovalvet421::skriv(Postskrivare& ut) const
{
    skriv_volym(ut, *this, k_huvud, k_film, Titlar::Block);
    ut.text(filmövrigt);
}

} // namespace konvertering
