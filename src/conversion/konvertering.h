#pragma once
// The conversion of a film list's older volume files to the current format.
//
// Each file is read once; every step from its own marker on is applied in
// memory, and the result, checked by the current volume reader, replaces the
// file in one atomic write, so a failure at any point leaves the old file whole.
// With the copy option on, the file's bytes as they were go first into the
// subfolder "OLD"; the copy is read back and compared, an earlier copy of the
// same name is never replaced (the new one gets a name of its own), and a copy
// that fails stops that file's conversion.
#include "core/volymvandring.h"
#include "steg.h"

#include "core/filmlistor.h"
#include "core/listtext.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace konvertering {

inline const QString& k_oldmapp = filmlistor::k_oldmapp;

// A whole file's text (the marker first) in the current format, through every
// step from its marker on. Returns the text unchanged when it already is
// current. Throws Fel 13 for a marker that no step reads, and whatever a step
// or the current reader throws: the result is always a file the current volume
// reader takes.
QString till_aktuellt_format(const QString& text, const Stegfil& fil);

// The volume's marker (its first value), or an empty text for an empty file.
QString märke_i(const QString& text);

// Whether the loader should hand a file with this marker to the conversion: an
// older format's marker or an empty one.
bool är_äldre_märke(const QString& märke);

struct Konverteringsval {
    bool kopiera_till_old = true;
    QLocale locale;  // the free tape times are written in its number format
};

// A file not converted, left as it was, and why.
struct Konverteringsfel : Vandringsfel {
    // The file's own content could not be converted: an unknown or damaged
    // format, or a result the current reader refuses. Converting it again
    // gives the same failure until the file changes. False when the file is
    // fine but could not be read, or its copy in OLD or the file itself could
    // not be written (the folder read-only, OLD not a folder, the disk full):
    // a later run may take it.
    bool i_innehållet = false;
};

struct Konverteringsresultat {
    QStringList konverterade;     // file names, in walk order
    QStringList kopior;           // the copies made in OLD (full paths)
    qint32 aktuella = 0;          // files that already were current, left alone
    QList<Konverteringsfel> fel;  // files not converted, each left as it was

    // One line per failed file, "<file name>: [<nummer>] - <text>"; empty
    // when nothing failed.
    QString felrapport() const;
    QStringList felrader() const;
    // The message that closes the run: the files converted, for the version
    // named, and the files that were not (the first of them, and all in the
    // details).
    ui::Listtext meddelande(const QString& version) const;
};

class Filuppdatering {
public:
    // `mapp` the film list's folder (with or without a trailing "/"); `filer`
    // the volume files to convert, in order (all "*.flm" when empty).
    Filuppdatering(QString mapp, QStringList filer, Konverteringsval val);
    // The *.flm files of a folder in name order, as the window lists them.
    static QStringList volymfiler(const QString& mapp);

    // Converts the files. The progress callback sees the files done and the
    // total before each file; a run cannot be cancelled part way through a
    // file, and its answer is ignored (a run once started goes to the end).
    Konverteringsresultat kör(const Volymvandring::Framsteg& framsteg = {}) const;

private:
    QString m_mapp;
    QStringList m_filer;
    Konverteringsval m_val;
};

// The name under which a file goes into OLD: its own, or, when OLD already
// holds a file of that name, "<name> (2).<ext>", "(3)" and so on.
QString ledigt_oldnamn(const QString& oldmapp, const QString& filnamn);

} // namespace konvertering
