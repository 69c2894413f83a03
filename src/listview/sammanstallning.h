#pragma once
// The overview of all film lists: the rows every film list's volumes make, in
// the main list's mode, with one more column naming the film list, and the load
// that walks the film lists one after the other.
#include "listrader.h"

#include "core/volymvandring.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace listview {

// The rows of one volume, read with the current marker. They are the main
// list's rows (bygg_listrader) for every film of the volume, with these
// differences: an unset speed shows "SP"; a rating of 0 shown as digits is "0";
// a playing time shown as "h:mm" that comes out as no time, or a stored 0, is
// "0:00"; the own title keeps its stored form when leading articles are moved;
// an own-title row has no mean rating; the icon is never the lent one. The last
// column holds `filmlista`.
void bygg_sammanställningsrader(const volympost& v, const QString& volymtext, const Radinställningar& r,
                                const QString& filmlista, std::vector<Listrad>& rader,
                                const QLocale& locale = QLocale());

// The overview's speed, rating and playing-time texts.
QString sammanställningens_hastighet(int hastighet);
QString sammanställningens_betyg(int betyg, bool nummerbetyg);
QString sammanställningens_speltid(const QString& filmtid, bool tidformat_min);

// What one load of the overview gathered.
struct Sammanställning {
    std::vector<Listrad> rader;
    // Every ".flm" file of every film list the load began, also files of another
    // format and files left unread after a cancel.
    qint32 volymer = 0;
    // The film count of every volume read with the current marker.
    qint32 filmer = 0;
    bool avbruten = false;
    // One line per volume file that gave no rows or gave a warning: files that
    // could not be read, files of an older format, and volumes whose tape length
    // is not a number (their rows show, with "---" as free time).
    QStringList fel;

    // "1234 volymer med totalt 3456 filmer."
    QString antalsrad() const;
};

// Progress of a load: the film list being loaded, the files of that film list
// done and their number. Returns false to cancel the load.
using Sammanställningsframsteg = std::function<bool(const QString& filmlista, qint32 klara, qint32 totalt)>;

// Loads the film lists named, in that order, each from its folder under the
// program's "Filmer" (its "*.flm" files in name order). Each volume is read into
// the walk's own record; a file that cannot be read, or is of an older format,
// makes no rows and is named in `fel`.
Sammanställning ladda_sammanställning(const QStringList& filmlistor, const Radinställningar& r,
                                      const Sammanställningsframsteg& framsteg = {});

} // namespace listview
