#pragma once
// The Special window's picture tools as plain operations: the picture files of
// a list's picture folder that nothing of the list (and, with the multi-check,
// of the other lists sharing that folder) refers to, moving or deleting them,
// the check that every referred picture exists, and removing every picture
// reference of a list with, on request, the files they named.
//
// A film has three picture values, a person three. A value that is a full path
// (bildmapp::är_fullständig) is a linked picture; any other non-empty value is a
// local picture, a file in the list's picture folder. A linked picture never
// makes a file of the folder count as used, even when its path points there.
//
// The operations only read what they are given and touch no shared record:
// volumes go through the volume walk, persons are read into an own record.
// Every file that could not be read, moved or deleted is named in the result.
#include "core/listtext.h"
#include "core/volymvandring.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace bildverktyg {

using Framsteg = Volymvandring::Framsteg;

enum class Listslag { Film, Person };

// A film list or a person list as a tool sees it.
struct Lista {
    QString namn;
    QString mapp;      // the list's folder (volume or person files), with a trailing "/"
    QString bildmapp;  // its picture folder, with a trailing "/"
};

// The names of the picture files directly in a folder (JPEG with the suffixes
// jpeg, jpe and jpg, GIF, BMP; letter case ignored), hidden files and
// everything that is not an ordinary file left out, sorted by name.
QStringList bildfiler(const QString& mapp);
// Whether a name is one such picture file name (no folder part).
bool är_bildnamn(const QString& namn);

// Whether two folders are the same folder: compared as real paths, symbolic
// links resolved, so two names of one folder are one, and two folders whose
// paths differ (also only in their last name's letter case, on a file system
// that tells them apart) are never one.
bool samma_mapp(const QString& a, const QString& b);

// The local picture values of a list, in file order, one per use: the films of
// every volume of the current format, or the persons whose name reads non-empty.
// `fel` gets a line per file that could not be read.
struct Referenser {
    QStringList värden;
    QStringList fel;
    bool avbruten = false;
};
Referenser lokala_bilder(Listslag slag, const QString& listmapp, const Framsteg& framsteg = {});

// ---- Unused pictures -------------------------------------------------------------------

struct Oanvända {
    QStringList filer;   // the unused picture files, bare names in the folder's order
    QStringList sökta;   // the other lists searched by the multi-check, in order
    QStringList fel;     // files that could not be read (their references are missing)
    bool tom_mapp = false;  // the picture folder holds no picture file at all
    bool avbruten = false;  // the first pass was cancelled (later volumes not read)
};

class Oanvändasökning {
public:
    // `andra`: the other lists of the same kind, in the chooser's order; those
    // whose picture folder is the chosen list's (samma_mapp) are searched when
    // `multikontroll` is set.
    Oanvändasökning(Listslag slag, Lista vald, QList<Lista> andra, bool multikontroll)
        : m_slag(slag), m_vald(std::move(vald)), m_andra(std::move(andra)), m_multi(multikontroll)
    {
    }
    // The progress callback is told the files done and the total of the list
    // being read; a cancel ends that list only (within the multi-check the next
    // list is still searched). Reading stops as soon as nothing is left unused.
    Oanvända kör(const Framsteg& framsteg = {}) const;

private:
    Listslag m_slag;
    Lista m_vald;
    QList<Lista> m_andra;
    bool m_multi;
};

// Deleting or moving unused pictures: the names handled, those that were
// missing, and every failure with its name.
struct Flyttresultat {
    QStringList klara;      // deleted or moved
    QStringList saknades;   // no such file any more (a delete drops it from the list)
    QStringList upptagna;   // a move whose name is taken in the target: left where it was
    // Still named by a film or a person (bildanvandning.h): left where it was.
    QStringList används;
    QStringList fel;        // "<name>: <why>"
    // A deletion ended at the trash question: the file asked about and the
    // rest stay, in none of the lists above.
    bool avbruten = false;
};

// Deletes the named files of the list's picture folder through the desktop
// (app().skrivbord(): to the trash when the settings say so). A name that is no
// bare picture file name is refused and named in `fel`, never deleted. A file
// that a film or a person of the list, or of a list sharing its picture
// folder, still names stays, and is named in `används`: the search may have
// left those lists out, or counted a full path as no use. The deletion is one
// run (Skrivbord::Omgång): the trash question may be answered for the rest of
// it, or end it (`avbruten`).
Flyttresultat radera_oanvända(Listslag slag, const Lista& lista, const QStringList& namn);
// Moves the named files into `mål` (created when missing) under their own
// names. A file of that name in `mål` is never replaced: the picture stays and
// is named in `upptagna`; a file still named stays as with deleting.
Flyttresultat flytta_oanvända(Listslag slag, const Lista& lista, const QStringList& namn, const QString& mål);

// ---- Verifying pictures ------------------------------------------------------------------

// Whether a picture exists: an ordinary file that is not hidden (a folder or a
// hidden file does not count).
bool bild_finns(const QString& sökväg);

struct Bildkontroll {
    // One line per missing picture, in file order: the value as stored, then
    // " - (volym <number>: <title>)" (the number without leading zeros) or, for
    // a person, " - (<name>)".
    QStringList saknade;
    int lokala = 0;    // local pictures, present or missing, each use counted
    int länkade = 0;   // linked pictures likewise
    QStringList fel;   // files that could not be read; the run went on past them
    bool avbruten = false;

    // "<n> st bilder saknas! [Totalt <l> lokala och <k> länkade bilder i filmlistan]"
    // (or "i personlistan]").
    QString summering(Listslag slag) const;
};
// Checks every picture value of the list's films (persons): linked ones at
// their own path, local ones in the list's picture folder.
Bildkontroll kontrollera_bilder(Listslag slag, const Lista& lista, const Framsteg& framsteg = {});

// ---- Deleting pictures --------------------------------------------------------------------

struct Referensradering {
    // The picture files the removed references named, in the order met, for
    // the kinds asked for: a linked value as it stands, a local one inside the
    // list's picture folder. A file two films used stands twice.
    QStringList insamlade;
    // The collected files that something still names once the references are
    // gone (a file not written, a volume of another format, a list sharing the
    // picture folder: bildanvandning.h), each once: never to be deleted.
    QStringList använda;
    QStringList skrivna;    // the volume or person files written
    QStringList fel;        // files that could not be read or written: left as they were
    int äldre_format = 0;   // volumes of another format: never written
    bool avbruten = false;  // the files after the cancel keep their references
};
// Empties the three picture values of every film of every current-format
// volume (of every person whose name reads non-empty) and writes each such
// file, also one without pictures (atomically, with its backup copy). The two
// flags choose only what is collected; every reference is removed.
Referensradering ta_bort_bildreferenser(Listslag slag, const Lista& lista, bool länkade, bool lokala,
                                        const Framsteg& framsteg = {});

// The collected paths that lie outside the list's picture folder (real paths
// compared), each once: what the user is to see before anything is deleted.
QStringList utanför_bildmappen(const QStringList& sökvägar, const QString& bildmapp);

// Deletes collected picture files through the desktop (to the trash when the
// settings say so), each path once, as one run like radera_oanvända. Only
// files of a picture type are deleted; anything else is refused and named. A
// file already gone is named in `saknades`, not taken for a failure.
Flyttresultat radera_bildfiler(const QStringList& sökvägar);

// ---- Messages ------------------------------------------------------------------------
// The pages' messages use CR LF between their lines.

// The failures of a run, for the end of its message; empty when none.
ui::Listtext felrader(const QStringList& fel);
// The pictures left because a film or a person still uses them (`inte_gjort`
// says what was not done to them), for the end of a message; empty when none.
ui::Listtext använda_rader(const QStringList& använda, const QString& inte_gjort);
// The message after the search for unused pictures of the list `namn`: the
// lists the multi-check searched (or, with nothing found and none searched,
// that every picture is used), then the files that could not be read. Empty
// when pictures were found and nothing else is to be said.
ui::Listtext oanvända_meddelande(const Oanvända& o, Listslag slag, const QString& namn);
// The message after unused pictures were deleted (or the deletion ended).
ui::Listtext raderade_meddelande(const Flyttresultat& r);
// The message after unused pictures were moved into `mål`, ending in the
// question whether to open that folder.
ui::Listtext flyttade_meddelande(const Flyttresultat& r);
// The message after a picture check: the files it could not read; empty when none.
ui::Listtext kontrollens_meddelande(const Bildkontroll& k);

} // namespace bildverktyg
