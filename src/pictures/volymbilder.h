#pragma once
// The pictures of one volume as the volume pictures window shows them, and the
// writing of a film's new picture values into its volume file.
#include "core/volympost.h"

#include <QString>
#include <array>
#include <optional>

namespace bilder {

// Whether any of the film's three picture values is set.
bool har_bild(const filmpost& f);

// The film chooser's entry for film n of k: when the window opens
// "n/k - title", when it follows a new selection "n - title"; either followed by
// " - (Bild finns)" when the film has a picture.
QString filmval_text(int n, int k, const filmpost& f, bool vid_öppning);

// Whether a volume has pictures for the main list's row icon: with a film
// number above 0 (a detailed list's row) that film's, otherwise any film 1 to
// the film count.
bool volym_har_bilder(const volympost& v, int filmnr);

// New picture values for a film: a slot without a value keeps what it holds.
using Bildvärden = std::array<std::optional<QString>, 3>;

enum class Skrivning { Klar, Läsfel, AnnatFormat, AnnanVolym, Skrivfel };

// Writes new picture values of film slot `filmindex` (0 = film 1) into the
// volume file. The file is read into a record of its own; nothing is written
// unless it is of the current format and still holds the film the caller showed
// (a film slot in use with the title `titel`). The writer's own failures are
// reported by the writer; the other refusals are shown here with their message.
// On success `ut`, when given, gets the volume as written.
Skrivning skriv_filmbilder(const QString& volymfil, int filmindex, const QString& titel, const Bildvärden& värden,
                           volympost* ut = nullptr);

} // namespace bilder
