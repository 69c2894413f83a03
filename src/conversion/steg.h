#pragma once
// The conversion steps as the driver runs them: an ordered table, one row per
// older format, each carrying a file's bytes one format further. The driver
// applies, in memory, every row from the file's own marker on until the current
// format is reached, so a step never sees a file on disk.
#include "core/postfil.h"

#include <QLocale>
#include <QString>
#include <functional>

namespace konvertering {

// What a step may know of the file besides its values. Some formats name files
// that lie beside the volume files (pictures), found through these.
struct Stegfil {
    QString mapp;     // the folder of the volume files, ending in "/"
    QString filnamn;  // the volume file's name as the folder lists it ("0012.flm")
    // Numbers the user types and reads (free tape time) are in this format.
    QLocale locale;
    // The name of the ordinary (not hidden) file of `mapp` whose name equals
    // `namn` without regard to case, or an empty text. When not set, the folder
    // is looked at on each call; a run over many files sets it to a listing
    // taken once.
    std::function<QString(const QString& namn)> hitta_fil;

    QString fil_i_mappen(const QString& namn) const;
};

// Reads the rest of a file whose marker was just read (`resten` stands after
// it) and returns the whole file in the next format, marker included. Throws
// Fel as the record codec does when the file ends early or a value does not
// convert; nothing is written by a step.
using Stegfunktion = QString (*)(Postläsare& resten, const Stegfil& fil);

struct Steg {
    const char* in;   // the marker the step reads
    const char* ut;   // the marker it writes
    Stegfunktion kör;
};

} // namespace konvertering
