#pragma once
// The count of volumes and films of the current film list or of the selection.
#include <QString>
#include <QStringList>

struct Volymräkning {
    qint32 volymer = 0;
    qint32 filmer = 0;
};

namespace Module2 {

// The count text of the status bar: "N volymer med totalt M filmer." for the
// film list, "Sökning: N volymer med M filmer." for the selection.
QString antalstext(const Volymräkning& r, bool urval);

// Films an urvalsrad adds for a volume of `filmantal` films: all of them for
// twenty "9", else the "1" flags of slots 1 to filmantal.
qint32 valda_filmer(const QString& urvalsrad, int filmantal);

// Counts the volume files of the current film list (Filmlistdata::volymfiler(),
// listed anew) or, while the main list shows
// the selection, the volumes of the selection, reading only the first four values
// of each file. Files that are missing, unreadable or of another format count for
// nothing. Yields to events before each file and stops at the cancel flag
// app().avbryt_begärt, resetting it. Writes the counts into Filmlistdata
// (sätt_antal: both labels, the count line and the signals) and returns them. The
// shared volume record is not touched.
Volymräkning räkna_volymer_och_filmer();

} // namespace Module2
