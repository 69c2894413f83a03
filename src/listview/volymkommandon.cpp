/*
 * Decides, from a snapshot of the main list and the editor, whether a volume command runs, is
 * dropped silently or is refused with a message. It reads only its two arguments and shows nothing
 * itself, so the caller must gather the state first and put up the box for a refusal. Refusals are
 * built by one helper, and the answer comes from a single switch over the command.
 */
#include "volymkommandon.h"

namespace listview {

namespace {

Vaktbeslut vägra(const char* text, const char* titel = "")
{
    return {Vaktbeslut::Utfall::Vägra, QString::fromUtf8(text), QString::fromUtf8(titel)};
}

} // namespace

Vaktbeslut volymkommandots_vakt(Volymkommando k, const Listläget& l)
{
    // "selected": a row, and the current one is selected. "numbered": a row, and
    // the current one has a text (it need not be selected).
    const bool markerad = l.rader > 0 && l.har_aktuell && l.aktuell_markerad;
    const bool numrerad = l.rader > 0 && l.har_aktuell && !l.aktuell_text.isEmpty();
    // Inside a case the first failing check decides the answer, so a busy editor silences the
    // command before any refusal text is considered.
    switch (k) {
    case Volymkommando::Ny:
        if (l.redigerare_upptagen)
            return {Vaktbeslut::Utfall::Ingenting, {}, {}};
        // The count must have been filled in by the caller, since it defaults to 0. With 9998
        // files one more volume is let through, with 9999 it is refused.
        if (l.volymfiler >= k_max_volymer)
            return vägra("Filmlistan kan max innehålla 9.999 volymer!", "Filmlistan full");
        // An empty initializer is a go-ahead, because utfall defaults to Kör.
        return {};
    case Volymkommando::Öppna:
        if (l.redigerare_upptagen)
            return {Vaktbeslut::Utfall::Ingenting, {}, {}};
        if (l.rader <= 0)
            return vägra("Du har inga filmer i listan att editera!\nVälj NY för att lägga till filmer.");
        if (!numrerad)
            return vägra("Du har inte valt någon film i listan att editera!", "Inget att öppna");
        return {};
    case Volymkommando::TaBort:
        if (!markerad)
            return vägra("Du har inte markerat någon volym i filmlistan att ta bort!", "Inget att ta bort");
        return {};
    case Volymkommando::SkrivUt:
        if (!markerad)
            return vägra("Ingen volym markerad.\nDu måste markera en volym först!");
        return {};
    case Volymkommando::LånaUt:
        if (!markerad)
            return vägra("Ingen volym markerad.\nDu måste markera en volym för att låna ut den!");
        return {};
    case Volymkommando::VisaBilder:
        if (!markerad)
            return vägra("Ingen volym markerad.\nDu måste markera en volym för att visa bilder!");
        return {};
    case Volymkommando::ÄndraNummer:
        if (!markerad)
            return vägra("Ingen volym markerad.\nDu måste markera en volym för att ändra dess nummer!");
        return {};
    case Volymkommando::Kopiera:
    case Volymkommando::Flytta:
        // Copying, moving and cloning need only a current row with text, so an unselected current
        // row is accepted here.
        if (!numrerad)
            return vägra("Ingen volym markerad.\nDu måste markera en volym för att kopiera den.");
        return {};
    case Volymkommando::Klona:
        if (!numrerad)
            return vägra("Ingen volym markerad.\nDu måste markera en volym för att klona den.");
        return {};
    case Volymkommando::NästaFilm:
        if (!l.detaljerad)
            return vägra("Denna funktion fungerar bara med filmlistan i Detaljerat läge!", "Sökning - nästa film");
        return {};
    case Volymkommando::HoppaTillFilm:
    case Volymkommando::LedigtNummer:
    case Volymkommando::Sök:
        return {};
    }
    return {};
}

} // namespace listview
