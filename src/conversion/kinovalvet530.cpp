/*
 * Reads and writes a format 530 volume through two tables of member pointers, shared by both
 * directions, so a changed entry moves the value in reading and writing alike.
 */
#include "kinovalvet530.h"

#include "falt.h"

namespace konvertering {

namespace {
using P = Kinovalvet530;
using F = Kinovalvet530::Film;

// The head after the film count.
const std::array<Fält<P>, 20> k_huvud = {
    &P::bandtid, &P::utlånad, &P::utlånad_till, &P::utlånaddatum, &P::anteckningar,
    &P::kostnad, &P::filmformat, &P::filmövrigt, &P::egen_titel, &P::ledigtid,
    &P::valfri1, &P::valfri2, &P::valfri3, &P::valfri4, &P::valfri5, &P::valfri6,
    &P::valfri7, &P::valfri8, &P::valfri9, &P::valfri10,
};

// filmtitel leads the record here, which is why both calls below pass Titlar::IFilmen; the table
// and that choice must change together. With no titles block the sum is 1 marker, 3 values, 20
// head values and 20 x 39, or 804.
const std::array<Fält<F>, 39> k_film = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::manus, &F::musik, &F::producent, &F::historia,
    &F::klippare, &F::år, &F::filmtid, &F::kategori, &F::kategori2, &F::betyg, &F::övrigt, &F::slogan,
    &F::övrigt2, &F::hastighet, &F::ljud, &F::bildformat, &F::köpdatum, &F::seddatum,
    &F::orginaltitel, &F::studio, &F::land, &F::dialogspråk, &F::textspråk, &F::färgfilm,
    &F::starttid, &F::stopptid, &F::nyckelord, &F::länk1, &F::länk2, &F::bildsökväg1,
    &F::bildsökväg2, &F::bildsökväg3, &F::videokvalitet, &F::åldersgräns, &F::artikelnr,
    &F::filmlänk,
};
} // namespace

Kinovalvet530 Kinovalvet530::läs(Postläsare& in)
{
    Kinovalvet530 p;
    läs_volym(in, p, k_huvud, k_film, Titlar::IFilmen);
    return p;
}

void Kinovalvet530::skriv(Postskrivare& ut) const
{
    skriv_volym(ut, *this, k_huvud, k_film, Titlar::IFilmen);
}

} // namespace konvertering
