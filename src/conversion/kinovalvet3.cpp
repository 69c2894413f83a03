/*
 * Reads and writes format 3 through one shared pair of tables, and converts it to format 31. The
 * conversion carries the common values over, then turns each film's two flags into a speed and a
 * sound text. Both go through flagga_satt, so the form a flag was read in does not matter.
 */
#include "kinovalvet3.h"
#include "kolumnformat.h"
#include "overforing.h"

namespace konvertering {

namespace {

using P = Kinovalvet3;
using F = Kinovalvet3::Film;

const std::array<Fält<P>, 6> k_huvud = {
    &P::volymtyp, &P::filmantal, &P::bandtid, &P::utlånad, &P::utlånad_till, &P::utlånaddatum,
};

const std::array<Fritt_fält<F>, 10> k_kolumner = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::år, &F::filmtid,
    &F::kategori, &F::betyg, &F::övrigt, &F::lp_flagga, &F::stereo_flagga,
};

} // namespace

Kinovalvet3 Kinovalvet3::läs(Postläsare& in)
{
    Kinovalvet3 p;
    läs_kolumnvolym(in, p, k_huvud, k_kolumner);
    return p;
}

void Kinovalvet3::skriv(Postskrivare& ut) const
{
    skriv_kolumnvolym(ut, *this, k_huvud, k_kolumner);
}

bool flagga_satt(const Värde& flagga)
{
    // The raw text is tested whatever the value's type, so a bare -1 and a text "-1" give the same
    // answer.
    const QString t = flagga.rå.trimmed();
    if (t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    double d = 0;
    // A text that is no number fails here and counts as not set, as do the numbers 0 and 1.
    return tolka_tal(t, &d) && d == -1;
}

Kinovalvet31 uppdatera(const Kinovalvet3& g)
{
    Kinovalvet31 n;
    överför_volym(n, g);
    // Slots after those in use have no speed and no sound, but only when the
    // count says one to five; any other count leaves every slot as its flags say.
    const bool räkna = g.filmantal >= 1 && g.filmantal < Kinovalvet3::k_filmer;
    const Värde tom = Värde::text(QString());
    for (int k = 0; k < Kinovalvet3::k_filmer; ++k) {
        const Kinovalvet3::Film& a = g.film[k];
        Kinovalvet31::Film& f = n.film[k];
        // With filmantal 2, slots 0 and 1 follow their flags and slots 2 to 5 get -1 and an empty
        // text; with 0 or 6 all six follow their flags.
        if (räkna && k >= g.filmantal) {
            f.hastighet = Värde::tal(-1);
            f.ljud = tom;
        } else {
            f.hastighet = Värde::tal(flagga_satt(a.lp_flagga) ? 1 : 0);
            f.ljud = Värde::text(flagga_satt(a.stereo_flagga) ? QStringLiteral("Stereo")
                                                             : QStringLiteral("Mono"));
        }
        f.filmformat = f.bildformat = f.köpdatum = f.seddatum = tom;
    }
    return n;
}

} // namespace konvertering
