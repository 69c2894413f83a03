#pragma once
// The print window's HTML pages: the volume page (the selected volume, or every
// volume of the film list or of the selection, one table row per film) and the
// film page (every field of one film with the user's field titles). Each writer
// builds the whole page and replaces the output at once (listexport.h), so a
// page it reports written is whole and may be opened or printed; a failure
// leaves what stood there before and is returned.
#include "listexport.h"

#include "core/volympost.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace exchange {

// The choices both pages take from the window.
struct Sidval {
    bool imdb = false;        // titles link to the film database's title search
    bool bilder = true;       // pictures of the films
    int kolumnbredd = 30;     // first column of the volume page, percent (1 to 99)
    bool ttmm = false;        // free tape time as "h:mm" (the time format setting)
};

// Where the pictures are and how large one is: its natural size, an invalid
// size when the file cannot be read as a picture.
struct Bildkälla {
    QString bildmapp;  // the film list's picture folder, with "/"
    std::function<QSize(const QString&)> bildstorlek;
};

// What the volume page covers.
struct Volymsidunderlag {
    // The selected volume, as the window read it, and its number text ("0012").
    volympost vald;
    QString valt_nummer;
    // Its film range (slot indexes, inclusive), used when one volume is written.
    int från = 0;
    int till = k_max_filmer - 1;
    // Every volume of the film list (the files in `volymfiler`) or, with
    // `urval`, of the selection entries, each read from `filmlistmapp`.
    bool hela_listan = false;
    QString filmlistmapp;
    QStringList volymfiler;
    bool urval = false;
    QStringList urvalsrader;
    Bildkälla bilder;
};

struct Utskriftsresultat : Exportresultat {
    qint32 volymer = 0;            // volume tables written
    QStringList saknade_bilder;    // named pictures missing or unreadable: "<title>: <path>"
};

// The free tape time as the pages show it: the stored minutes, or with `ttmm`
// "h:mm" when they round to 1 or more; a stored "0" is "0:00" in both forms;
// a negative, empty or other text stays as stored.
QString ledig_tid_text(const QString& lagrad, bool ttmm);

// Whether film slot i is marked by a selection entry: twenty "9" mark every film.
bool film_markerad(const QString& urvalsrad, int slot);

// The pages' lines without writing them. `framsteg` gets the volumes done and
// the volumes in all before each volume and before each film; false stops
// writing rows (the page is then finished with what it has).
QStringList volymsida_html(const Volymsidunderlag& u, const Sidval& s, const Framsteg& framsteg,
                           Utskriftsresultat& r);
// Film slot `slot` of `v`; `titlar` are the 56 data-field titles.
QStringList filmsida_html(const volympost& v, const QString& nummer, int slot, const Sidval& s,
                          const QStringList& titlar, const Bildkälla& bilder, Utskriftsresultat& r);

Utskriftsresultat print_kassett(const Volymsidunderlag& u, const Sidval& s, const QString& sökväg,
                                const Framsteg& framsteg);
Utskriftsresultat print_film(const volympost& v, const QString& nummer, int slot, const Sidval& s,
                             const QStringList& titlar, const Bildkälla& bilder, const QString& sökväg);

} // namespace exchange
