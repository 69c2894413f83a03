#pragma once
// Carrying a volume from one format to the next: every value the two records
// share by name goes over unchanged, so a step only says what differs. A value
// kept in the form it was read in becomes a text as it stood (a bare cost "12"
// is the text "12") and a whole number as the codec reads it (Fel 13 or 6 when
// it is none). Two members of one name and other kinds do not compile.
#include "kolumnformat.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

namespace konvertering {

template <class Ut, class In>
void överför_värde(Ut& ut, const In& in)
{
    if constexpr (std::is_same_v<Ut, In>)
        ut = in;
    else if constexpr (std::is_same_v<In, Värde> && std::is_same_v<Ut, QString>)
        ut = in.rå;
    else if constexpr (std::is_same_v<In, Värde> && std::is_same_v<Ut, qint16>)
        ut = som_heltal(in);
    else
        static_assert(std::is_same_v<Ut, In>, "a shared value of a kind no step carries");
}

// Every member name any format's film or volume has, in file order; a name
// only some formats have is passed over for the others.
#define KV_ÖVERFÖR(namn)                                                            \
    if constexpr (requires { ut.namn; in.namn; })                                   \
        överför_värde(ut.namn, in.namn);

// The values a film slot of `In` shares with one of `Ut`.
template <class Ut, class In>
void överför_film(Ut& ut, const In& in)
{
    KV_ÖVERFÖR(filmtitel) KV_ÖVERFÖR(skådespelare) KV_ÖVERFÖR(regissör) KV_ÖVERFÖR(manus)
    KV_ÖVERFÖR(musik) KV_ÖVERFÖR(producent) KV_ÖVERFÖR(historia) KV_ÖVERFÖR(klippare)
    KV_ÖVERFÖR(år) KV_ÖVERFÖR(filmtid) KV_ÖVERFÖR(kategori) KV_ÖVERFÖR(kategori2)
    KV_ÖVERFÖR(betyg) KV_ÖVERFÖR(övrigt) KV_ÖVERFÖR(slogan) KV_ÖVERFÖR(övrigt2)
    KV_ÖVERFÖR(lp_flagga) KV_ÖVERFÖR(stereo_flagga) KV_ÖVERFÖR(hastighet) KV_ÖVERFÖR(ljud)
    KV_ÖVERFÖR(filmformat) KV_ÖVERFÖR(bildformat) KV_ÖVERFÖR(köpdatum) KV_ÖVERFÖR(seddatum)
    KV_ÖVERFÖR(orginaltitel) KV_ÖVERFÖR(studio) KV_ÖVERFÖR(land) KV_ÖVERFÖR(dialogspråk)
    KV_ÖVERFÖR(textspråk) KV_ÖVERFÖR(färgfilm) KV_ÖVERFÖR(starttid) KV_ÖVERFÖR(stopptid)
    KV_ÖVERFÖR(filmkostnad) KV_ÖVERFÖR(nyckelord) KV_ÖVERFÖR(länk1) KV_ÖVERFÖR(länk2)
    KV_ÖVERFÖR(bildsökväg1) KV_ÖVERFÖR(bildsökväg2) KV_ÖVERFÖR(bildsökväg3)
    KV_ÖVERFÖR(videokvalitet) KV_ÖVERFÖR(åldersgräns) KV_ÖVERFÖR(artikelnr) KV_ÖVERFÖR(filmlänk)
}

// The volume values `In` shares with `Ut`, then every film slot both have
// (slots only `Ut` has stay as a cleared record holds them).
template <class Ut, class In>
void överför_volym(Ut& ut, const In& in)
{
    KV_ÖVERFÖR(arkivnr) KV_ÖVERFÖR(volymtyp) KV_ÖVERFÖR(köpfilm) KV_ÖVERFÖR(filmantal)
    KV_ÖVERFÖR(bandtid) KV_ÖVERFÖR(utlånad) KV_ÖVERFÖR(utlånad_till) KV_ÖVERFÖR(utlånaddatum)
    KV_ÖVERFÖR(anteckningar) KV_ÖVERFÖR(kostnad) KV_ÖVERFÖR(filmformat) KV_ÖVERFÖR(filmövrigt)
    KV_ÖVERFÖR(egen_titel) KV_ÖVERFÖR(ledigtid)
    KV_ÖVERFÖR(valfri1) KV_ÖVERFÖR(valfri2) KV_ÖVERFÖR(valfri3) KV_ÖVERFÖR(valfri4)
    KV_ÖVERFÖR(valfri5) KV_ÖVERFÖR(valfri6) KV_ÖVERFÖR(valfri7) KV_ÖVERFÖR(valfri8)
    KV_ÖVERFÖR(valfri9) KV_ÖVERFÖR(valfri10)
    const std::size_t n = std::min(ut.film.size(), in.film.size());
    for (std::size_t k = 0; k < n; ++k)
        överför_film(ut.film[k], in.film[k]);
}

#undef KV_ÖVERFÖR

} // namespace konvertering
