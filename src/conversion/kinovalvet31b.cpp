#include "kinovalvet31b.h"
#include "kolumnformat.h"

namespace konvertering {

namespace {

using P = Kinovalvet31b;
using F = Kinovalvet31b::Film;

const std::array<Fält<P>, 6> k_huvud = {
    &P::volymtyp, &P::filmantal, &P::bandtid, &P::utlånad, &P::utlånad_till, &P::utlånaddatum,
};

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
    n.volymtyp = g.volymtyp;
    n.köpfilm = Värde::tal(0);
    n.filmantal = g.filmantal;
    n.bandtid = g.bandtid;
    n.utlånad = g.utlånad;
    n.utlånad_till = g.utlånad_till;
    n.utlånaddatum = g.utlånaddatum;
    n.anteckningar = QString();
    for (int k = 0; k < Kinovalvet31b::k_filmer; ++k) {
        const Kinovalvet31b::Film& a = g.film[k];
        Kinovalvet32::Film& f = n.film[k];
        f.filmtitel = a.filmtitel;
        f.skådespelare = a.skådespelare;
        f.regissör = a.regissör;
        f.manus = Värde::text(QString());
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
    n.filmformat = g.filmformat;
    n.filmövrigt = g.filmövrigt;
    return n;
}

} // namespace konvertering
