#pragma once
// Reading and writing a record's values by a table of its members in file
// order, for the older formats' records: a text, a bare whole number, or a
// value kept in the form it was read in.
#include "core/fel.h"
#include "core/postfil.h"

#include <QString>
#include <array>
#include <variant>

namespace konvertering {

template <class P>
using Fält = std::variant<QString P::*, qint16 P::*, Värde P::*>;

template <class P, size_t N>
void läs_fält(Postläsare& in, P& p, const std::array<Fält<P>, N>& tabell)
{
    for (const Fält<P>& f : tabell)
        std::visit([&](auto m) {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, QString P::*>)
                in.läs_text(p.*m);
            else if constexpr (std::is_same_v<M, qint16 P::*>)
                p.*m = in.läs_int16();
            else
                p.*m = in.läs_värde();
        }, f);
}

template <class P, size_t N>
void skriv_fält(Postskrivare& ut, const P& p, const std::array<Fält<P>, N>& tabell)
{
    for (const Fält<P>& f : tabell)
        std::visit([&](auto m) {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, QString P::*>)
                ut.text(p.*m);
            else if constexpr (std::is_same_v<M, qint16 P::*>)
                ut.heltal(p.*m);
            else
                ut.värde(p.*m);
        }, f);
}

// A film count read from a file with `slots` slots: refused (Fel 9) when the
// format cannot hold it, so no later format is handed a count it cannot hold.
inline qint16 läs_filmantal(Postläsare& in, int slots)
{
    const qint16 n = in.läs_int16();
    if (n < 0 || n > slots)
        throw Fel(Fel::IndexUtanfor);
    return n;
}

// Where a format with one record per film keeps the titles: all together
// before the first film's record, or each first in its film's record.
enum class Titlar { Block, IFilmen };

// The layout the formats with one record per film share: the archive number,
// the bought-film value and the film count (refused past the format's slots),
// the rest of the head by `huvud`, the titles when they stand as one block,
// then every slot's record by `film`. What follows the films is the format's.
template <class P, size_t H, size_t K>
void läs_volym(Postläsare& in, P& p, const std::array<Fält<P>, H>& huvud,
               const std::array<Fält<typename P::Film>, K>& film, Titlar titlar)
{
    in.läs_text(p.arkivnr);
    p.köpfilm = in.läs_värde();
    p.filmantal = läs_filmantal(in, P::k_filmer);
    läs_fält(in, p, huvud);
    if (titlar == Titlar::Block)
        for (auto& f : p.film)
            in.läs_text(f.filmtitel);
    for (auto& f : p.film)
        läs_fält(in, f, film);
}

// The same layout written, the format's marker first.
template <class P, size_t H, size_t K>
void skriv_volym(Postskrivare& ut, const P& p, const std::array<Fält<P>, H>& huvud,
                 const std::array<Fält<typename P::Film>, K>& film, Titlar titlar)
{
    ut.text(P::märke).text(p.arkivnr).värde(p.köpfilm).heltal(p.filmantal);
    skriv_fält(ut, p, huvud);
    if (titlar == Titlar::Block)
        for (const auto& f : p.film)
            ut.text(f.filmtitel);
    for (const auto& f : p.film)
        skriv_fält(ut, f, film);
}

} // namespace konvertering
