#include "kinovalvet421.h"

#include "falt.h"

namespace konvertering {

namespace {
using P = Kinovalvet421;
using F = Kinovalvet421::Film;

const std::array<Fält<P>, 10> k_huvud = {
    &P::arkivnr, &P::köpfilm, &P::filmantal, &P::bandtid, &P::utlånad, &P::utlånad_till,
    &P::utlånaddatum, &P::anteckningar, &P::kostnad, &P::filmformat,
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
    p.arkivnr = in.läs_text();
    p.köpfilm = in.läs_värde();
    p.filmantal = läs_filmantal(in, k_filmer);
    läs_fält(in, p, std::array<Fält<P>, 7>{&P::bandtid, &P::utlånad, &P::utlånad_till, &P::utlånaddatum,
                                           &P::anteckningar, &P::kostnad, &P::filmformat});
    for (Film& f : p.film)
        in.läs_text(f.filmtitel);
    for (Film& f : p.film)
        läs_fält(in, f, k_film);
    in.läs_text(p.filmövrigt);
    return p;
}

void Kinovalvet421::skriv(Postskrivare& ut) const
{
    ut.text(märke);
    skriv_fält(ut, *this, k_huvud);
    for (const Film& f : film)
        ut.text(f.filmtitel);
    for (const Film& f : film)
        skriv_fält(ut, f, k_film);
    ut.text(filmövrigt);
}

} // namespace konvertering
