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

} // namespace konvertering
