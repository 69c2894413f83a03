#include "kinovalvet31.h"
#include "kolumnformat.h"

namespace konvertering {

namespace {

using F = Kinovalvet31::Film;

const std::array<Fritt_fält<F>, 14> k_kolumner = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::år, &F::filmtid,
    &F::kategori, &F::betyg, &F::övrigt, &F::hastighet, &F::ljud,
    &F::filmformat, &F::bildformat, &F::köpdatum, &F::seddatum,
};

} // namespace

Kinovalvet31 Kinovalvet31::läs(Postläsare& in)
{
    Kinovalvet31 p;
    p.volymtyp = in.läs_värde();
    p.filmantal = in.läs_int16();
    p.bandtid = in.läs_text();
    p.utlånad = in.läs_int16();
    p.utlånad_till = in.läs_text();
    p.utlånaddatum = in.läs_text();
    läs_kolumner(in, p.film, k_kolumner);
    p.filmövrigt = in.läs_värde();
    return p;
}

void Kinovalvet31::skriv(Postskrivare& ut) const
{
    ut.text(märke).värde(volymtyp).heltal(filmantal).text(bandtid).heltal(utlånad)
        .text(utlånad_till).text(utlånaddatum);
    skriv_kolumner(ut, film, k_kolumner);
    ut.värde(filmövrigt);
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
