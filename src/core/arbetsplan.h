#pragma once
// The plan of an operation over many volume files: every step it will take,
// written whole into each folder it works in before the first file changes, and
// removed after the last step. An operation stopped part-way (the program
// killed, the machine switched off) leaves its plan behind, and whoever finds it
// (the load of a film list, a renumbering tool before it starts) finishes it.
// Every step is safe to repeat, so a plan is run again from its start however
// far it had come:
// - a renumbering renames each volume to a temporary name ("0012.tmp") and then
//   to its new name; a rename is made only when its source exists and its
//   target does not, and the plan records when every volume holds its
//   temporary name (the second pass), so a name is never taken for another;
// - a move copies each volume whole into the target (when the target lacks it,
//   or may be replaced and differs), brings the local pictures the target's
//   picture folder lacks, and deletes the source only when the target holds the
//   same bytes; pictures left in the source are never deleted here;
// - a restore of a backup file is not finished by itself: the user is asked
//   whether to run it again.
//
// A plan is a text file "plan-<time>-<kind>.kvplan" through the text-file
// module; no volume listing ("*.flm") takes it for a volume, and its paths are
// kept relative to the folder it lies in.
#include "fel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace arbetsplan {

inline const QString k_ändelse = QStringLiteral(".kvplan");

enum class Slag { Omnumrering, Flytt, Återställning };

struct Steg {
    QString från;      // full paths: a renumbering's old and new volume file, a
    QString till;      // move's source and target file, a restore's backup file
                       // and the volume file it writes
    QString bildmapp;  // a move: the picture folder of the source's film list
};

struct Plan {
    Slag slag = Slag::Omnumrering;
    QList<Steg> steg;
    // A renumbering: 1 while volumes get their temporary names, 2 once every
    // volume holds its temporary name.
    int fas = 1;
    // A move: the target film list's folder; a restore: the backup file.
    QString mål;
    // A move: the target's picture folder when the local pictures go along.
    QString målbilder;
    // A move: a volume the target holds under the same name may be replaced.
    bool ersätt = false;
    // The plan's file name, the same in every folder; set by skriv().
    QString namn;

    // The folders the plan works in (each holds a copy), with a trailing "/".
    QStringList mappar() const;
};

// The temporary name of a renumbered volume: "0012.flm" gives "0012.tmp".
QString tillfällig(const QString& volymfil);

// Writes the plan whole into every folder it works in (again, with what has
// changed, when it was written before). Throws Fel; a copy already written then
// stays and is finished like any other.
void skriv(Plan& plan);
// Removes every copy of the plan; what cannot be removed is left.
void ta_bort(const Plan& plan);

// The plans lying in a folder, oldest first; a plan file that cannot be read is
// named in `fel` and left where it is.
struct Fynd {
    QList<Plan> planer;
    QStringList fel;
};
Fynd hitta(const QString& mapp);

// What finishing a renumbering or a move did.
struct Slutförande {
    Slag slag = Slag::Omnumrering;
    QString mål;          // a move: the target folder
    QStringList klara;    // "0009 --> 0003" per renumbered volume, the file name per moved volume
    QStringList fel;      // steps that could not be finished, with why
    bool kvar = false;    // something is left to do: the plan stays for the next time
};
// Runs the plan from its start, step by step, and removes it when nothing is
// left to do. A restore is not run here (kvar, nothing done).
Slutförande slutför(Plan& plan);

// Everything left in a folder: the renumberings and moves finished, the
// restores that were stopped (each still lying there, for the caller to offer
// again and remove), and the volume files under a temporary name that no plan
// accounts for.
struct Mappslutförande {
    QList<Slutförande> slutförda;
    QList<Plan> återställningar;
    QStringList oläsbara;  // plan files that could not be read
    QStringList lösa;      // "0012.tmp" files with no plan
    // The one message telling the user what was finished and what was found;
    // empty when there was nothing.
    QString meddelande() const;
    bool ändrat() const { return !slutförda.isEmpty(); }
};
Mappslutförande slutför_i(const QString& mapp);

// The "NNNN.tmp" files of a folder that no plan lying there will rename.
QStringList lösa_tillfälliga(const QString& mapp);

// The question when a restore into a film list was stopped part-way.
QString fråga_om_återställning(const Plan& plan);

// For tests: called by the operations once their plan is written and after
// every step that changed a file. A test makes it throw to stop the operation
// there, as if the program had been killed.
void sätt_stopp(std::function<void()> stopp);
void stopp();

} // namespace arbetsplan
