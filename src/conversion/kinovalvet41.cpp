/*
 * Reads and writes format 41 and converts it to format 42. The shared column routines handle the
 * volume, while Som41 supplies what is special here: whole-number columns when reading and six
 * values to a line when writing. The conversion replaces the six film prices with one cost for the
 * volume, then carries the rest over in stricter types.
 */
#include "kinovalvet41.h"
#include "kolumnformat.h"
#include "overforing.h"

#include "core/fel.h"

#include "core/text.h"

#include <cmath>

namespace konvertering {

namespace {

using P = Kinovalvet41;
using F = Kinovalvet41::Film;

const std::array<Fält<P>, 8> k_huvud = {
    &P::volymtyp, &P::köpfilm, &P::filmantal, &P::bandtid, &P::utlånad, &P::utlånad_till,
    &P::utlånaddatum, &P::anteckningar,
};

const std::array<Fritt_fält<F>, 11> k_före_format = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::manus, &F::år, &F::filmtid,
    &F::kategori, &F::betyg, &F::övrigt, &F::hastighet, &F::ljud,
};
const std::array<Fritt_fält<F>, 15> k_efter_format = {
    &F::bildformat, &F::köpdatum, &F::seddatum, &F::orginaltitel, &F::studio, &F::land,
    &F::dialogspråk, &F::textspråk, &F::färgfilm, &F::starttid, &F::stopptid,
    &F::filmkostnad, &F::nyckelord, &F::länk1, &F::länk2,
};

// Compares which member is pointed to, not any film's value, so one answer holds for a whole
// column.
bool är_heltalsfält(Fritt_fält<F> fält) { return fält == &F::betyg || fält == &F::hastighet; }

// The integer columns hold bare whole numbers; every column is written with its
// six values on one line.
struct Som41 {
    template <std::size_t K>
    static void läs(Postläsare& in, std::array<F, Kinovalvet41::k_filmer>& film,
                    const std::array<Fritt_fält<F>, K>& fält)
    {
        for (auto f : fält) {
            if (!är_heltalsfält(f)) {
                läs_kolumn(in, film, f);
                continue;
            }
            // A rating or speed that is no whole number stops the reading in läs_int16. The number
            // is wrapped as a Värde again because the film keeps all its fields in that type.
            for (F& a : film)
                a.*f = Värde::tal(in.läs_int16());
        }
    }

    template <std::size_t K>
    static void skriv(Postskrivare& ut, const std::array<F, Kinovalvet41::k_filmer>& film,
                      const std::array<Fritt_fält<F>, K>& fält)
    {
        // No column is singled out when writing: a rating carried from an older format goes out in
        // the form it has.
        for (auto f : fält)
            skriv_kolumnrad(ut, film, f);
    }
};

} // namespace

Kinovalvet41 Kinovalvet41::läs(Postläsare& in)
{
    Kinovalvet41 p;
    läs_kolumnvolym<Som41>(in, p, k_huvud, k_före_format, k_efter_format);
    return p;
}

void Kinovalvet41::skriv(Postskrivare& ut) const
{
    skriv_kolumnvolym<Som41>(ut, *this, k_huvud, k_före_format, k_efter_format);
}

// Prices beginning with 149 and 99 and four empty ones give the bare number 248.
Värde kostnad_av_priser(const std::array<Värde, Kinovalvet41::k_filmer>& priser)
{
    double summa = 0;
    for (const Värde& pris : priser)
        summa += Module2::ledande_tal(pris.rå);
    // Tested before the zero case and the formatting, so an infinite sum never becomes a text in
    // the file.
    if (!std::isfinite(summa))
        throw Fel(Fel::Spill);
    // The sum decides, not the single prices: six empty prices and the pair 10 and -10 both give
    // an empty text.
    if (summa == 0)
        return Värde::text(QString());
    // Fifteen digits, as a sum of prices is shown: 0.1 + 0.2 is 0.3.
    return {Värde::Typ::Tal, QString::number(summa, 'g', 15)};
}

Kinovalvet42 uppdatera(const Kinovalvet41& g)
{
    Kinovalvet42 n;
    // The sum of the prices is refused before any value that is no number.
    std::array<Värde, Kinovalvet41::k_filmer> priser;
    for (int k = 0; k < Kinovalvet41::k_filmer; ++k)
        priser[k] = g.film[k].filmkostnad;
    n.kostnad = kostnad_av_priser(priser);
    överför_volym(n, g);  // values become texts, ratings and speeds whole numbers
    return n;
}

} // namespace konvertering
