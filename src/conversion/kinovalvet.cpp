/*
 * Reads and writes the first format through one shared pair of tables, and fills in what format 3
 * needs beyond the values carried over.
 */
#include "kinovalvet.h"
#include "kolumnformat.h"
#include "overforing.h"

namespace konvertering {

namespace {

using P = Kinovalvet;
using F = Kinovalvet::Film;

const std::array<Fält<P>, 4> k_huvud = {&P::filmantal, &P::bandtid, &P::utlånad, &P::utlånad_till};

// Nine columns of four slots are 36 values; with the marker, the four head values and filmövrigt
// they make up k_värden, 42.
const std::array<Fritt_fält<F>, 9> k_kolumner = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::år, &F::filmtid,
    &F::kategori, &F::övrigt, &F::lp_flagga, &F::stereo_flagga,
};

} // namespace

Kinovalvet Kinovalvet::läs(Postläsare& in)
{
    Kinovalvet p;
    läs_kolumnvolym(in, p, k_huvud, k_kolumner);
    return p;
}

void Kinovalvet::skriv(Postskrivare& ut) const
{
    skriv_kolumnvolym(ut, *this, k_huvud, k_kolumner);
}

Kinovalvet3 uppdatera(const Kinovalvet& g)
{
    Kinovalvet3 n;
    överför_volym(n, g);
    n.volymtyp = Värde::text(QStringLiteral("film"));
    const Värde tom = Värde::text(QString());
    const Värde falskt{Värde::Typ::Sanning, QStringLiteral("#FALSE#")};
    for (int k = 0; k < Kinovalvet3::k_filmer; ++k) {
        Kinovalvet3::Film& f = n.film[k];
        // Slots 4 and 5 have no film in the old format, so each of their values is set here; the
        // rating below goes to all six slots.
        if (k >= Kinovalvet::k_filmer) {
            f.filmtitel = f.skådespelare = f.regissör = f.år = f.filmtid = f.övrigt = tom;
            f.kategori = Värde::text(QStringLiteral("(ingen)"));
            f.lp_flagga = f.stereo_flagga = falskt;
        }
        f.betyg = Värde::tal(-1);
    }
    return n;
}

} // namespace konvertering
