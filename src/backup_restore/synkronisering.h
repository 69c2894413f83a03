#pragma once
// The synchronisation of the automatic backup folder in one run: every data
// file of the program folder, of its subfolders and of every person list and
// film list copied into the backup folder as the automatic backup copy does
// it, or every picture of the picture folders that the lists name copied as
// the picture mirror copy does it. A copy is made when the mirror is missing
// or of another date; each file is counted as copied, already up to date, or
// failed with why.
#include "core/listtext.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace synkronisering {

// The folders of the data run, relative to the program folder and without a
// trailing "/": the subfolders of the program folder in name order, then
// "Pers/<list>" for every person list, then "Filmer/<list>" for every film
// list. Deeper folders are not taken.
QStringList datamappar();

// The picture folders stored for the film lists (in the program's order), then
// for the person lists (in name order), each with a trailing "/", each once
// (letter case and a final "/" ignored). Lists that keep their pictures in
// their own folder give none.
QStringList bildmappar();

// Why a run cannot copy anything with the settings as they are (the
// automatic backup off, or for pictures not included; no backup folder named,
// or one that cannot be reached); empty when it can.
QString vägran_data();
QString vägran_bilder();
// Why the picture run has nothing to do: no list names a picture folder of
// its own. Empty when `mappar` holds one.
QString vägran_utan_bildmappar(const QStringList& mappar);

struct Resultat {
    qint32 kopierade = 0;     // files copied into the backup folder
    qint32 aktuella = 0;      // files whose copy was already up to date
    qint32 misslyckade = 0;   // files that could not be copied
    // A line per failure, in the run's order: a file ("Filmer/Standard/0001.flm:
    // <why>"), or a folder of the backup that could not be made, with the
    // number of its files that were passed over.
    QStringList fel;
    QStringList saknade;      // folders that could not be listed (passed over)
    bool avbruten = false;
};

// The message that closes a run, made from its result: the text with the lines
// it announces (the failures, then the missing folders; a long list shortened,
// whole in the details), and whether it tells of a failure. A cancelled run
// says so.
struct Meddelande : ui::Listtext {
    bool varning = false;
};
Meddelande meddelande(const Resultat& r);

// Called before each folder (fil = -1) and before each file of it; returns
// false to stop the run. `mapp` counts from 0 in the run's order.
using Framsteg = std::function<bool(int mapp, int fil, int filer_i_mappen)>;

// The program folder itself, then each of `mappar` (relative, as datamappar()
// gives them): every file (not hidden) in name order into the backup folder.
// Reports every copy to backup::speglingsfel() without a message of its own
// (this run says its failures itself); main thread only.
Resultat synkronisera_data(const QStringList& mappar, const Framsteg& framsteg = {});
// Each of `mappar` (full paths): every file (not hidden) in name order to the
// picture mirror. Reported likewise.
Resultat synkronisera_bilder(const QStringList& mappar, const Framsteg& framsteg = {});

} // namespace synkronisering
