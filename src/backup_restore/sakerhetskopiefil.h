#pragma once
// The backup file of a film list: one file in the backup folder that holds every
// volume of the list, and the restore of a film list from one.
//
// The file is a record file: the number of volumes, then per volume its file
// name ("0012.flm") and its 807 values exactly as the volume file writer writes
// them (all 20 film slots, the unused ones cleared). The count at its head always
// equals the number of volume blocks that follow: a compile that cannot take
// every volume, or is stopped, replaces nothing.
//
// The operations are objects like the volume operations: set up with what the
// window holds, run with a progress callback that may cancel, answering what
// was done and what failed. Questions (replace existing volumes?) are the
// window's.
#include "core/backup.h"
#include "core/fel.h"
#include "core/listtext.h"
#include "core/volymvandring.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace säkerhetskopiering {

using Framsteg = Volymvandring::Framsteg;

inline const QString k_filändelse = QStringLiteral(".flm");

// The backup file's name without ".flm": the film list's name, followed by the
// date as "yymmdd" when one is given.
QString filnamn(const QString& filmlista, const QDate& datum = {});

// The backup files of a folder as the drop-downs list them: the *.flm files in
// name order, without ".flm".
QStringList backupfiler(const QString& mapp);

// The count at the head of a backup file, as the window's labels show it: 0 for
// an empty file or a first value that is no number; nothing when the file is
// missing or cannot be read.
std::optional<qint32> läs_antal(const QString& sökväg);

// Whether a name in a backup file names a single volume file: four digits and
// ".flm", nothing else (no folder, no "..").
bool är_volymfilnamn(const QString& namn);

// The compile of one or more film lists, one backup file each.
class Sammanställning {
public:
    struct Indata {
        QStringList filmlistor;  // the film lists' names, in the order to compile them
        QString backupmapp;      // the backup folder, with a trailing "/"
        QDate datum;             // when valid, added to each file's name
    };
    struct Lista {
        QString filmlista;
        QString sökväg;          // the backup file
        qint32 volymer = 0;      // volume blocks written (the count at its head)
        // Volumes left out: unreadable files (with why) and files of an older
        // format, which must be converted before they can be backed up. A list
        // with an unreadable volume gets no new backup file.
        QStringList fel;
        QStringList äldre_format;
        bool skriven = false;    // the file was written whole
        bool avbruten = false;
    };
    struct Resultat {
        QList<Lista> listor;     // the lists worked on, in order; the compile stops at the first not written
        bool avbruten = false;
        std::optional<Fel> fel;  // the backup file could not be written
        QString felfil;
    };

    explicit Sammanställning(Indata in) : m_in(std::move(in)) {}

    // Per list: walks its volumes, builds the file and writes it atomically, then
    // resets the list's change counter (backup_info.ini, mirrored to the
    // automatic backup) when every volume went in. A cancel, an unreadable volume
    // or a failed write leaves the old backup file as it was and ends the
    // compile. `framsteg` gets the volumes done and the total of the list in
    // progress.
    Resultat kör(const Framsteg& framsteg = {}) const;

private:
    Indata m_in;
};

// "Ett fel uppstod: <description>\nFelkod: <number>": the compile's message
// for an error that names no file.
QString felmeddelande(const Fel& fel);

// A message that closes a run (its text empty: nothing to say), and whether it
// tells of a failure.
struct Slutmeddelande : ui::Listtext {
    bool varning = false;
};
// The message that closes a compile of `antal` film lists (`alla`: the
// program's every list): the failed write, or for the last list worked on a
// cancel or the volumes it could not read (its backup file left as it was);
// otherwise what was compiled, with the volume files of an older format that
// were left out, list by list.
Slutmeddelande sammanställningens_meddelande(const Sammanställning::Resultat& r, bool alla, qsizetype antal);

// The change counter reset after a compile: backup_info.ini in the list's folder
// (with a trailing "/") becomes the single number 0, then is mirrored. Errors are
// ignored: the counter keeps its old value.
void spara_backupinfo(const QString& listmapp);

// The restore of a film list from a backup file.
class Återställning {
public:
    // What a backup file holds, read before anything is written.
    struct Granskning {
        qint32 antal = 0;         // the count at its head
        QString märke;            // the marker of the first volume
        bool äldre_version = false;  // written by an older program version: the add-on's
        QStringList volymer;      // the volume file names, in file order
        // Why the file cannot be restored as it is: a name that is no volume
        // file name, a volume number outside 1 to 9999, a volume of another
        // format, a count that does not match the blocks. Empty when it can.
        QString vägran;
    };
    // Reads the whole file. Throws Fel when it cannot be read or a value does
    // not convert (a volume file chosen in place of a backup file).
    static Granskning granska(const QString& sökväg);

    // The volume files of a granska() that the target folder already holds
    // (files, not a folder of that name, which cannot be replaced).
    static QStringList befintliga(const Granskning& g, const QString& målmapp);

    struct Resultat {
        qint32 antal = 0;        // the volumes of the file
        QStringList skrivna;     // the volume file names written, in order
        // The volumes that could not be written, in order, each as a report
        // line that says why ("0003.flm: [75] - ..."); nothing is shown while
        // the run goes on.
        QStringList fel;
        bool avbruten = false;
        // What the automatic backup copy of each volume written did (copies
        // that had nothing to do left out), for backup::speglingsfel() once
        // the run is over.
        QList<std::pair<QString, backup::Utfall>> speglingar;
    };
    // Writes every volume of the file into `målmapp` (with a trailing "/")
    // through the volume file writer. The file is checked first (granska); a file
    // that cannot be restored throws Fel 13 with the refusal as its text, before
    // anything is written. While it writes, its plan lies in the target folder
    // (core/arbetsplan.h), so a restore that is stopped is offered again; once
    // it is written, the plan of an earlier stopped restore from the same file
    // into the same folder is removed (this run does it again). The
    // file is read in order; the volumes are written a batch at a time on the
    // walk's threads and reported in the file's order. `framsteg` gets the
    // volumes done and the total (asked again, with the same numbers, while a
    // batch is read or waited for); a stop writes nothing more, but a volume
    // already being written is finished and reported.
    static Resultat kör(const QString& sökväg, const QString& målmapp, const Framsteg& framsteg = {});
};

// The message that closes a restore into the film list `lista`: how many of
// the file's volumes were written and whether the run was stopped; the
// volumes that could not be written, with why, as its list and a warning.
Slutmeddelande återställningens_meddelande(const Återställning::Resultat& r, const QString& lista);

// Hands a restore's automatic backup copies to backup::speglingsfel(), which
// says the first failure; on the main thread, once the run is over.
void rapportera_speglingar(const Återställning::Resultat& r);

// The markers of the program versions whose backup files the add-on reads.
bool är_äldre_backupmärke(const QString& märke);

} // namespace säkerhetskopiering
