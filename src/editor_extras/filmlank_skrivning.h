#pragma once
// Film links across the volumes of one film list: the rows of every film to
// choose from, the links back from the chosen films to the film being edited,
// and the removal of every film link of the list.
//
// Every volume is read into a record of its own, never into the editor's
// app().aktuell_volympost. A volume of another format is passed over and named,
// never written back. Writes go through the volume writer (Module3), which
// reports its own failure; the work then stops at that file.
#include "core/fel.h"
#include "core/volympost.h"
#include "core/volymvandring.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace editor_extras {

// The films of a film list as link rows ("0007 - 3 - Title", no separator), in
// file-name order.
struct Filmrader {
    QStringList filer;         // the volume files found (file names), listed or not
    QStringList rader;
    QStringList äldre_format;  // files of another format: no rows
    Vandringsresultat vandring;  // a file that could not be read ends the listing
};
Filmrader lista_filmrader(const QString& mapp);

// The stored link text of the chosen rows: each row followed by "|"; no rows
// give the empty text, the one empty row of an empty list gives "|".
QString sammanfogad_länktext(const QStringList& rader);
// A film's own entry: "0007 - 3 - Title|".
QString egen_filmlänkrad(int volymnr, int filmnr, const QString& titel);
// A row may name a film to link back to only by four ASCII digits and a film
// number of 1 to 20; anything else could name a file outside the film list.
bool är_volymnummer(const QString& fyra);

enum class Länkläge { EndastDennaFilm = 0, TillDennaFilm = 1, SamtligaLänkar = 2 };

// How a run over volumes ended.
struct Länkskrivning {
    enum class Slut { Klar, Läsfel, Skrivfel, OgiltigRad };
    Slut slut = Slut::Klar;
    QString sökväg;            // the file at which it stopped
    QString rad;               // the refused row (OgiltigRad)
    Fel fel;                   // the read error (Läsfel)
    QStringList äldre_format;  // full paths passed over, once each
    QStringList skrivna;       // full paths written, in order (a file once per write)
    // The film links of `egen_sökväg` as last written, when it was written.
    std::optional<std::array<QString, k_max_filmer>> egna_länkar;
    bool avbruten = false;     // the progress callback stopped the run; what was written stays

    bool klar() const { return slut == Slut::Klar; }
};

// For each chosen row from the top (the empty row passed over): reads the
// row's volume from `mapp`, and unless the linked film's link text already
// holds the whole joined text, appends this film's entry (TillDennaFilm) or
// this entry and the joined text (SamtligaLänkar) and writes the volume back.
// Two rows in one volume read and write it twice, each time from the file.
// EndastDennaFilm touches no file. Stops at the first row, file or write that
// fails; what was written before stays written.
Länkskrivning skapa_tillbakalänkar(const QString& mapp, const QStringList& valda, Länkläge läge,
                                   const QString& sammanfogad, const QString& egen_rad,
                                   const QString& egen_sökväg);

// Empties the film links of every film slot in these volume files of `mapp`,
// in order. A volume without any film link is left as it is. Stops at the
// first file that cannot be read or written, or when `framsteg` (files done, in
// all) says so.
Länkskrivning radera_alla_filmlänkar(const QString& mapp, const QStringList& filer, const QString& egen_sökväg,
                                     const Volymvandring::Framsteg& framsteg = {});
// The closing message of a removal that met no failure: done, or cancelled
// with how many volumes lost their links.
QString radera_alla_meddelande(const Länkskrivning& r);

} // namespace editor_extras
