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
//   or may be replaced and still holds what the plan found there), brings the
//   local pictures the target's picture folder lacks, and deletes the source
//   only when the target holds the same bytes; pictures left in the source are
//   never deleted here. A target that is no longer what the plan found (a file
//   came where there was none, or the file there changed) is never replaced:
//   the step is left out and named, its volume stays in the source;
// - a restore of a backup file is not finished by itself: the user is asked
//   whether to run it again.
//
// A plan is a text file "plan-<time>-<kind>.kvplan" through the text-file
// module; no volume listing ("*.flm") takes it for a volume, and its paths are
// kept relative to the folder it lies in. It is in force only while a copy of
// it lies in every folder it works in: an operation whose plan could not be
// written whole removes the copies it wrote and changes nothing, and a copy
// found alone is removed and never acted on.
#include "listtext.h"
#include "fel.h"
#include "volympost.h"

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
    // A move: what the target held when the plan was written: no file
    // (målstorlek -1), or a file of that size whose bytes have that hash
    // (SHA-256). A plan written before these were kept reads as "no file".
    qint64 målstorlek = -1;
    QByteArray målhash{};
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

// Records in a move's step what its target holds now (målstorlek, målhash).
void notera_mål(Steg& steg);

// Writes the plan whole into every folder it works in (again, with what has
// changed, when it was written before). Throws Fel naming, in words, the film
// list whose folder could not be written ("Filmlistan ''X'' kan inte skrivas
// till: <why>"). A first write that fails removes the copies it had written,
// so nothing is left that a load would act on; a failed rewrite leaves the
// copies in force as they were.
void skriv(Plan& plan);
// Removes every copy of the plan; what cannot be removed is left.
void ta_bort(const Plan& plan);

// The plans lying in a folder, oldest first; a plan file that cannot be read is
// named in `fel` and left where it is. A plan that does not lie in every folder
// it works in was never in force (its write failed, or it was being removed):
// its copies are removed and it is named in `ofullständiga`, never returned.
struct Fynd {
    QList<Plan> planer;
    QStringList fel;
    QStringList ofullständiga;  // full paths of the lone copies found here
};
Fynd hitta(const QString& mapp);

// What finishing a renumbering or a move did.
struct Slutförande {
    Slag slag = Slag::Omnumrering;
    QString mål;          // a move: the target folder
    QStringList klara;    // "0009 --> 0003" per renumbered volume, the file name per moved volume
    QStringList fel;      // steps that could not be finished, with why
    // A move's steps left out because their target is no longer what the plan
    // found there: the volume stays in its source.
    QStringList hoppade;
    bool kvar = false;    // something is left to do: the plan stays for the next time
};
// Runs the plan from its start, step by step, and removes it when nothing is
// left to do. A restore is not run here (kvar, nothing done).
Slutförande slutför(Plan& plan);

// A restore into a film list that was stopped part-way: the plans found there
// of one backup file, oldest first. There are two when a run again was stopped
// after it had written its own plan and before it had removed the stopped
// one; they are one restore, offered once.
struct Avbruten_återställning {
    QList<Plan> planer;
    const QString& backupfil() const { return planer.first().mål; }
    // Whether one of its plans still lies in every folder it works in. A plan
    // removed after it was found (a run again of the same backup file takes
    // over the plans of the stopped one) is nothing to ask about.
    bool ligger_kvar() const;
    void ta_bort() const;
};

// Everything left in a folder: the renumberings and moves finished, the
// restores that were stopped (each still lying there, for the caller to offer
// again and remove), and the volume files under a temporary name that no plan
// accounts for.
struct Mappslutförande {
    QList<Slutförande> slutförda;
    QList<Avbruten_återställning> återställningar;
    QStringList oläsbara;  // plan files that could not be read
    QStringList lösa;      // "0012.tmp" files with no plan
    // The one message telling the user what was finished and what was found;
    // empty when there was nothing.
    ui::Listtext meddelande() const;
    bool ändrat() const { return !slutförda.isEmpty(); }
};
Mappslutförande slutför_i(const QString& mapp);

// One volume of a move into another film list (or of a copy, which keeps its
// source), as the move runs it and as the finishing of a stopped move runs it
// again, so both refuse the same things. The volume file is copied whole (the
// target's old file stands until the copy is complete) and mirrored to the
// backup, unless the target already holds the same bytes. A target of the
// same name is replaced only when `ersätt`, and with `enligt_plan` only while
// it is still what the plan found (Steg::målstorlek, målhash); a target that
// is not (one came where the plan found none, or another file stands there,
// or the planned one is gone) is left, and so is the source (`ändrat_mål`).
// Then, with `målbilder`, the local pictures the target's picture folder
// lacks are copied from the step's picture folder: only picture files, never
// over another file; a volume whose pictures cannot be read (another format)
// or a picture that could not be copied keeps the source where it is. Last,
// with `flytta`, the source is deleted for good through the desktop
// (app().skrivbord()). Pictures are never deleted here. Calls stopp() after
// each file it changes.
struct Flyttsteg {
    Steg steg;
    QString målbilder;         // the pictures go along into this folder; empty: they stay
    bool flytta = true;
    bool ersätt = false;
    bool enligt_plan = true;
    // Finishing a stopped move: a source that is gone while its target stands
    // was moved before.
    bool fortsättning = false;
};
struct Flyttutfall {
    bool kopierad = false;     // the target holds the volume
    bool raderad = false;      // ... and the source is gone
    bool ändrat_mål = false;   // the target was not what the plan found: nothing done
    bool försök_igen = false;  // a copy or a delete failed that may go another time
    int bilder = 0;            // pictures copied
    QStringList flyttade_bilder;  // the source pictures copied
    QStringList bilder_finns;  // target pictures of another file kept: the target path
    QStringList fel;           // what could not be done, with why
    QStringList originalet_kvar;  // the source that could not be deleted, with why
};
// `läst`: the source volume as already read with its status; read here when
// the pictures go along and it is not given.
Flyttutfall flytta_volym(const Flyttsteg& steg, const volympost* läst = nullptr,
                         Volymstatus status = Volymstatus::Aktuell);

// The "NNNN.tmp" files of a folder that no plan lying there will rename.
QStringList lösa_tillfälliga(const QString& mapp);

// The question when a restore into a film list was stopped part-way.
QString fråga_om_återställning(const Plan& plan);

// For tests: called by the operations once their plan is written and after
// every step that changed a file, and by the load when it is about to run a
// stopped restore again. A test makes it throw to stop the operation there, as
// if the program had been killed.
void sätt_stopp(std::function<void()> stopp);
void stopp();

} // namespace arbetsplan
