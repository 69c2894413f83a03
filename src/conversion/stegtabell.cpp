/*
 * Ties each older format's marker to the function that takes a file one format further. A till_
 * function reads the old record from the reader, passes it to uppdatera and returns the new file
 * as text. A caller finds its first row with steg_för and can go on from there to the end of the
 * table.
 */
#include "stegtabell.h"

#include "aldre_steg.h"
#include "core/volympost.h"
#include "steg421.h"
#include "steg500.h"
#include "steg520.h"
#include "steg530.h"
#include "steg600.h"

#include <array>

namespace konvertering {

namespace {

template <class Post>
QString som_text(const Post& p)
{
    Postskrivare ut;
    p.skriv(ut);
    return ut.innehåll();
}

QString till_421(Postläsare& in, const Stegfil& fil) { return som_text(uppdatera(Kinovalvet42::läs(in), fil)); }
QString till_500(Postläsare& in, const Stegfil& fil) { return som_text(uppdatera(Kinovalvet421::läs(in), fil.locale)); }
QString till_520(Postläsare& in, const Stegfil&) { return som_text(uppdatera(Kinovalvet500::läs(in))); }
QString till_530(Postläsare& in, const Stegfil&) { return som_text(uppdatera(Kinovalvet520::läs(in))); }
QString till_600(Postläsare& in, const Stegfil&) { return Module3::volymfil_innehåll(uppdatera(Kinovalvet530::läs(in))); }

// Each row's output marker is the next row's input marker; a new row must keep this chain and the
// order unbroken.
const auto k_steg = std::to_array<Steg>({
    // --- the steps of the older formats, up to format 42, go here ---
    {"Kinovalvet", "Kinovalvet3", steg_från<Kinovalvet>},
    {"Kinovalvet3", "Kinovalvet31", steg_från<Kinovalvet3>},
    {"Kinovalvet31", "Kinovalvet31b", steg_från<Kinovalvet31>},
    {"Kinovalvet31b", "Kinovalvet32", steg_från<Kinovalvet31b>},
    {"Kinovalvet32", "Kinovalvet41", steg_från<Kinovalvet32>},
    {"Kinovalvet41", "Kinovalvet42", steg_från<Kinovalvet41>},
    // --- end of the older formats' steps ---
    {"Kinovalvet42", "Kinovalvet421", till_421},
    {"Kinovalvet421", "Kinovalvet500", till_500},
    {"Kinovalvet500", "Kinovalvet520", till_520},
    {"Kinovalvet520", "Kinovalvet530", till_530},
    {"Kinovalvet530", "Kinovalvet600", till_600},
});

} // namespace

std::span<const Steg> stegtabell() { return k_steg; }

const Steg* steg_för(const QString& märke)
{
    // The match is exact, including case. "Kinovalvet600" is no row's input, so the current format
    // gives nullptr.
    for (const Steg& s : k_steg)
        if (märke == QLatin1String(s.in))
            return &s;
    return nullptr;
}

} // namespace konvertering
