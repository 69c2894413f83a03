/*
 * Reads and writes format 32, with the medium format between two groups of film columns, and
 * converts it to format 41 by adding empty film fields.
 */
#include "kinovalvet32.h"
#include "kolumnformat.h"
#include "overforing.h"

namespace konvertering {

namespace {

using P = Kinovalvet32;
using F = Kinovalvet32::Film;

const std::array<Fält<P>, 8> k_huvud = {
    &P::volymtyp, &P::köpfilm, &P::filmantal, &P::bandtid, &P::utlånad, &P::utlånad_till,
    &P::utlånaddatum, &P::anteckningar,
};

// Each film has manus between regissör and år. Eleven columns here and three after the medium
// format give 84 film values; with the marker, eight head values, filmformat and filmövrigt that
// is k_värden, 95.
const std::array<Fritt_fält<F>, 11> k_före_format = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::manus, &F::år, &F::filmtid,
    &F::kategori, &F::betyg, &F::övrigt, &F::hastighet, &F::ljud,
};
const std::array<Fritt_fält<F>, 3> k_efter_format = {&F::bildformat, &F::köpdatum, &F::seddatum};

} // namespace

Kinovalvet32 Kinovalvet32::läs(Postläsare& in)
{
    Kinovalvet32 p;
    läs_kolumnvolym(in, p, k_huvud, k_före_format, k_efter_format);
    return p;
}

void Kinovalvet32::skriv(Postskrivare& ut) const
{
    skriv_kolumnvolym(ut, *this, k_huvud, k_före_format, k_efter_format);
}

Kinovalvet41 uppdatera(const Kinovalvet32& g)
{
    Kinovalvet41 n;
    överför_volym(n, g);
    const Värde tom = Värde::text(QString());
    for (Kinovalvet41::Film& f : n.film) {
        // All six slots are filled, used or not. The empty prices later add up to 0, so a volume
        // coming from this format gets an empty cost in format 42.
        f.orginaltitel = f.studio = f.land = f.dialogspråk = f.textspråk = f.färgfilm = tom;
        f.starttid = f.stopptid = f.filmkostnad = f.nyckelord = f.länk1 = f.länk2 = tom;
    }
    return n;
}

} // namespace konvertering
