/*
 * Reads and writes format 31b, whose film columns are split in two around the volume's medium
 * format, and converts it to format 32.
 */
#include "kinovalvet31b.h"
#include "kolumnformat.h"
#include "overforing.h"

namespace konvertering {

namespace {

using P = Kinovalvet31b;
using F = Kinovalvet31b::Film;

const std::array<Fält<P>, 6> k_huvud = {
    &P::volymtyp, &P::filmantal, &P::bandtid, &P::utlånad, &P::utlånad_till, &P::utlånaddatum,
};

// The split marks where filmformat stands: after the sixth ljud value and before the first
// bildformat. Moving a column between the two tables shifts every value from there on.
const std::array<Fritt_fält<F>, 10> k_före_format = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::år, &F::filmtid,
    &F::kategori, &F::betyg, &F::övrigt, &F::hastighet, &F::ljud,
};
const std::array<Fritt_fält<F>, 3> k_efter_format = {&F::bildformat, &F::köpdatum, &F::seddatum};

} // namespace

Kinovalvet31b Kinovalvet31b::läs(Postläsare& in)
{
    Kinovalvet31b p;
    läs_kolumnvolym(in, p, k_huvud, k_före_format, k_efter_format);
    return p;
}

void Kinovalvet31b::skriv(Postskrivare& ut) const
{
    skriv_kolumnvolym(ut, *this, k_huvud, k_före_format, k_efter_format);
}

Kinovalvet32 uppdatera(const Kinovalvet31b& g)
{
    Kinovalvet32 n;
    överför_volym(n, g);
    // The loan notes are not set here, since anteckningar starts out as an empty text.
    n.köpfilm = Värde::tal(0);
    for (Kinovalvet32::Film& f : n.film)
        f.manus = Värde::text(QString());
    return n;
}

} // namespace konvertering
