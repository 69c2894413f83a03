#pragma once
// The synchronisation of the automatic backup folder in one run: every data
// file of the program folder, of its subfolders and of every person list and
// film list handed to the automatic backup copy, or every picture of the
// picture folders that the lists name handed to the picture mirror copy. The
// copies themselves decide whether anything is copied (automatic backup on,
// folder present, copy missing or of another date); a run counts every file it
// hands over.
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

struct Resultat {
    qint32 filer = 0;         // files handed to the mirror copy
    bool avbruten = false;
    QStringList saknade;      // folders that could not be listed (passed over)
};

// The message that closes a run: the files copied, and the folders passed
// over because they do not exist.
ui::Listtext meddelande(const Resultat& r);

// Called before each folder (fil = -1) and before each file of it; returns
// false to stop the run. `mapp` counts from 0 in the run's order.
using Framsteg = std::function<bool(int mapp, int fil, int filer_i_mappen)>;

// The program folder itself, then each of `mappar` (relative, as datamappar()
// gives them): every file (not hidden) in name order to the automatic backup copy.
Resultat synkronisera_data(const QStringList& mappar, const Framsteg& framsteg = {});
// Each of `mappar` (full paths): every file (not hidden) in name order to the
// picture mirror copy.
Resultat synkronisera_bilder(const QStringList& mappar, const Framsteg& framsteg = {});

} // namespace synkronisering
