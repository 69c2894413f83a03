#pragma once
// What the column-ordered older formats share: each film field takes one value
// per film slot, in slot order, before the next field follows. Values these
// formats only carry keep the form they were read in (quoted text, bare number,
// truth value or nothing), so a file is written back as it stood.
#include "core/postfil.h"
#include "falt.h"

#include <QString>
#include <array>
#include <cstddef>

namespace konvertering {

// A value as the writer puts it on a line, without the line end.
QString värde_på_rad(const Värde& v);

// A carried value read as a whole number, exactly as the codec reads the value
// written in its form: a truth value or nothing gives -1 or 0, a text that is no
// number throws Fel 13 and a number outside 16 bits Fel 6.
qint16 som_heltal(const Värde& v);

template <class Film>
using Fritt_fält = Värde Film::*;

// One film field of every slot, in slot order.
template <class Film, std::size_t N>
void läs_kolumn(Postläsare& in, std::array<Film, N>& film, Fritt_fält<Film> fält)
{
    for (Film& f : film)
        f.*fält = in.läs_värde();
}

template <class Film, std::size_t N>
void skriv_kolumn(Postskrivare& ut, const std::array<Film, N>& film, Fritt_fält<Film> fält)
{
    for (const Film& f : film)
        ut.värde(f.*fält);
}

// The fields in file order, each a column of every slot.
template <class Film, std::size_t N, std::size_t K>
void läs_kolumner(Postläsare& in, std::array<Film, N>& film,
                  const std::array<Fritt_fält<Film>, K>& fält)
{
    for (auto f : fält)
        läs_kolumn(in, film, f);
}

template <class Film, std::size_t N, std::size_t K>
void skriv_kolumner(Postskrivare& ut, const std::array<Film, N>& film,
                    const std::array<Fritt_fält<Film>, K>& fält)
{
    for (auto f : fält)
        skriv_kolumn(ut, film, f);
}

// One field of every slot on one line, the values separated by commas, each in
// the form it has alone on a line.
template <class Film, std::size_t N>
void skriv_kolumnrad(Postskrivare& ut, const std::array<Film, N>& film, Fritt_fält<Film> fält)
{
    QString rad;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            rad += u',';
        rad += värde_på_rad(film[i].*fält);
    }
    ut.rad(rad);
}

// How a run of film columns is read and written: each value alone on a line.
struct Kolumnvis {
    template <class Film, std::size_t N, std::size_t K>
    static void läs(Postläsare& in, std::array<Film, N>& film,
                    const std::array<Fritt_fält<Film>, K>& fält)
    {
        läs_kolumner(in, film, fält);
    }
    template <class Film, std::size_t N, std::size_t K>
    static void skriv(Postskrivare& ut, const std::array<Film, N>& film,
                      const std::array<Fritt_fält<Film>, K>& fält)
    {
        skriv_kolumner(ut, film, fält);
    }
};

// The layout the column-ordered formats share: the head by `huvud`, the film
// columns, and the volume's notes last.
template <class P, std::size_t H, std::size_t K>
void läs_kolumnvolym(Postläsare& in, P& p, const std::array<Fält<P>, H>& huvud,
                     const std::array<Fritt_fält<typename P::Film>, K>& kolumner)
{
    läs_fält(in, p, huvud);
    läs_kolumner(in, p.film, kolumner);
    p.filmövrigt = in.läs_värde();
}

// The same layout written, the format's marker first.
template <class P, std::size_t H, std::size_t K>
void skriv_kolumnvolym(Postskrivare& ut, const P& p, const std::array<Fält<P>, H>& huvud,
                       const std::array<Fritt_fält<typename P::Film>, K>& kolumner)
{
    ut.text(P::märke);
    skriv_fält(ut, p, huvud);
    skriv_kolumner(ut, p.film, kolumner);
    ut.värde(p.filmövrigt);
}

// The layout of the formats whose volume keeps one film format: as above, with
// that value between the columns `före` and `efter`. `Sätt` says how a run of
// columns stands in the file.
template <class Sätt = Kolumnvis, class P, std::size_t H, std::size_t K1, std::size_t K2>
void läs_kolumnvolym(Postläsare& in, P& p, const std::array<Fält<P>, H>& huvud,
                     const std::array<Fritt_fält<typename P::Film>, K1>& före,
                     const std::array<Fritt_fält<typename P::Film>, K2>& efter)
{
    läs_fält(in, p, huvud);
    Sätt::läs(in, p.film, före);
    p.filmformat = in.läs_värde();
    Sätt::läs(in, p.film, efter);
    p.filmövrigt = in.läs_värde();
}

template <class Sätt = Kolumnvis, class P, std::size_t H, std::size_t K1, std::size_t K2>
void skriv_kolumnvolym(Postskrivare& ut, const P& p, const std::array<Fält<P>, H>& huvud,
                       const std::array<Fritt_fält<typename P::Film>, K1>& före,
                       const std::array<Fritt_fält<typename P::Film>, K2>& efter)
{
    ut.text(P::märke);
    skriv_fält(ut, p, huvud);
    Sätt::skriv(ut, p.film, före);
    ut.värde(p.filmformat);
    Sätt::skriv(ut, p.film, efter);
    ut.värde(p.filmövrigt);
}

} // namespace konvertering
