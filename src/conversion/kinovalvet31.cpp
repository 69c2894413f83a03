#include "kinovalvet31.h"
#include "kolumnformat.h"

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

Kinovalvet31b uppdatera(const Kinovalvet31& g)
{
    Kinovalvet31b n;
    n.volymtyp = g.volymtyp;
    n.filmantal = g.filmantal;
    n.bandtid = g.bandtid;
    n.utlånad = g.utlånad;
    n.utlånad_till = g.utlånad_till;
    n.utlånaddatum = g.utlånaddatum;
    for (int k = 0; k < Kinovalvet31::k_filmer; ++k) {
        const Kinovalvet31::Film& a = g.film[k];
        Kinovalvet31b::Film& f = n.film[k];
        f.filmtitel = a.filmtitel;
        f.skådespelare = a.skådespelare;
        f.regissör = a.regissör;
        f.år = a.år;
        f.filmtid = a.filmtid;
        f.kategori = a.kategori;
        f.betyg = a.betyg;
        f.övrigt = a.övrigt;
        f.hastighet = a.hastighet;
        f.ljud = a.ljud;
        f.bildformat = a.bildformat;
        f.köpdatum = a.köpdatum;
        f.seddatum = a.seddatum;
    }
    n.filmformat = g.film[0].filmformat;
    n.filmövrigt = g.filmövrigt;
    return n;
}

} // namespace konvertering
