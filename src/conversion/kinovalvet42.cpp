/*
 * Reads and writes format 42, with its own column table and loops. The head is handled value by
 * value in a fixed order, then the table drives the films column by column, and filmövrigt comes
 * last. The two methods must keep the same order, since values are told apart only by their
 * position. Reading starts after the marker, while writing puts the marker first.
 */
#include "kinovalvet42.h"

#include "core/fel.h"

#include <variant>

namespace konvertering {

namespace {

using Kolumn = std::variant<QString Kinovalvet42::Film::*, qint16 Kinovalvet42::Film::*>;
using F = Kinovalvet42::Film;

// The 25 columns in file order.
const std::array<Kolumn, 25> k_kolumner = {
    &F::filmtitel, &F::skådespelare, &F::regissör, &F::manus, &F::år, &F::filmtid,
    &F::kategori, &F::betyg, &F::övrigt, &F::hastighet, &F::ljud, &F::bildformat,
    &F::köpdatum, &F::seddatum, &F::orginaltitel, &F::studio, &F::land, &F::dialogspråk,
    &F::textspråk, &F::färgfilm, &F::starttid, &F::stopptid, &F::nyckelord, &F::länk1,
    &F::länk2,
};

} // namespace

Kinovalvet42 Kinovalvet42::läs(Postläsare& in)
{
    Kinovalvet42 p;
    p.arkivnr = in.läs_text();
    p.köpfilm = in.läs_värde();
    p.filmantal = in.läs_int16();
    // Only six slots exist: a larger count could not be carried forward.
    if (p.filmantal < 0 || p.filmantal > k_filmer)
        throw Fel(Fel::IndexUtanfor);
    // The count has been checked by now, so a refused file fails before the rest of its head is
    // read.
    p.bandtid = in.läs_text();
    p.utlånad = in.läs_int16();
    p.utlånad_till = in.läs_text();
    p.utlånaddatum = in.läs_text();
    p.anteckningar = in.läs_text();
    p.kostnad = in.läs_värde();
    p.filmformat = in.läs_text();
    // The column is the outer loop, so six titles come before the first cast. With 25 columns that
    // is 150 values, which with the marker, ten head values and filmövrigt make k_värden, 162.
    for (const Kolumn& k : k_kolumner)
        for (Film& f : p.film)
            std::visit([&](auto fält) {
                // The member's type picks the reader, so betyg and hastighet must be whole numbers
                // while any text is accepted elsewhere.
                if constexpr (std::is_same_v<decltype(fält), QString Film::*>)
                    f.*fält = in.läs_text();
                else
                    f.*fält = in.läs_int16();
            }, k);
    p.filmövrigt = in.läs_text();
    return p;
}

void Kinovalvet42::skriv(Postskrivare& ut) const
{
    ut.text(märke).text(arkivnr).värde(köpfilm).heltal(filmantal).text(bandtid)
        .heltal(utlånad).text(utlånad_till).text(utlånaddatum).text(anteckningar)
        .värde(kostnad).text(filmformat);
    // All six slots are written whatever filmantal says, because the reader expects a full set in
    // each column.
    for (const Kolumn& k : k_kolumner)
        for (const Film& f : film)
            std::visit([&](auto fält) {
                if constexpr (std::is_same_v<decltype(fält), QString Film::*>)
                    ut.text(f.*fält);
                else
                    ut.heltal(f.*fält);
            }, k);
    ut.text(filmövrigt);
}

} // namespace konvertering
