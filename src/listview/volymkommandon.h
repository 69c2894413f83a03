#pragma once
// The commands on the selected volume of the main list: what each needs before it
// may open its window, and the refusal it gives otherwise. The list view's
// handlers (listview/ui/volymkommandon_ui.h) gather the state, ask here, and then
// show the refusal or run the command.
#include <QString>
#include <array>

namespace listview {

enum class Volymkommando {
    Ny,            // "Ny": a new volume in the editor
    Öppna,         // "Öppna": the selected volume in the editor
    TaBort,        // "Ta bort..."
    SkrivUt,       // "Spara/Skriv ut markerad..."
    HoppaTillFilm, // "Hoppa till film"
    NästaFilm,     // "Hoppa till nästa film på volymen"
    LedigtNummer,  // "Hitta ledigt volymnr..."
    Sök,           // "Sök..."
    LånaUt,        // "Låna ut volym..."
    VisaBilder,    // "Visa bilder"
    ÄndraNummer,   // "Ändra volymnummer..."
    Kopiera,       // "Kopiera volym till filmlista..."
    Flytta,        // "Flytta volym till filmlista..."
    Klona,         // "Klona volym..."
};
inline constexpr int k_antal_volymkommandon = 14;
inline constexpr std::array<Volymkommando, k_antal_volymkommandon> k_volymkommandon = {
    Volymkommando::Ny,         Volymkommando::Öppna,        Volymkommando::TaBort,
    Volymkommando::SkrivUt,    Volymkommando::HoppaTillFilm, Volymkommando::NästaFilm,
    Volymkommando::LedigtNummer, Volymkommando::Sök,        Volymkommando::LånaUt,
    Volymkommando::VisaBilder, Volymkommando::ÄndraNummer,  Volymkommando::Kopiera,
    Volymkommando::Flytta,     Volymkommando::Klona};

// The state the guards read.
struct Listläget {
    bool redigerare_upptagen = false;  // the editor's caption is not empty
    qint32 rader = 0;                  // rows of the main list
    bool har_aktuell = false;          // the list has a current row
    bool aktuell_markerad = false;     // ... and it is selected
    QString aktuell_text;              // the current row's item text
    bool detaljerad = false;           // "Lista - Detaljerad"
    qint32 volymfiler = 0;             // volume files of the current film list, listed anew
};

struct Vaktbeslut {
    enum class Utfall { Kör, Ingenting, Vägra };
    Utfall utfall = Utfall::Kör;
    // A refusal: an exclamation box with this text and title (an empty title is
    // the program's own).
    QString text;
    QString titel;

    bool kör() const { return utfall == Utfall::Kör; }
};

// Whether the command may run in that state. "Ingenting" (the editor is in use,
// for the two editor commands) runs nothing and shows nothing.
Vaktbeslut volymkommandots_vakt(Volymkommando k, const Listläget& l);

// A film list holds at most this many volumes.
inline constexpr qint32 k_max_volymer = 9999;

} // namespace listview
