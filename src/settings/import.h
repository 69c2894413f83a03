#pragma once
// Import of settings from another film list: chosen groups of the per-list
// settings files are copied from that list's folder into the current one.
#include <QString>
#include <QStringList>
#include <array>

constexpr int k_importposter = 8;

struct Importpost {
    QString namn;        // the item as the import window lists it
    QStringList filer;   // the files it copies, in order
};

// The eight items in list order: Kolumnval, Kolumnbredd, Kolumnordning,
// Datafält, Redigerbara listor (all 20 value-list files), Bildmapp,
// Statistikinställningar, Inforutan.
const std::array<Importpost, k_importposter>& importposter();

using Importval = std::array<bool, k_importposter>;

namespace Module2 {

// Copies the files of the ticked items from `källmapp` into `målmapp` (both end
// with "/"), replacing files of the same name; a file missing in the source is
// skipped, so the target keeps its own. Returns the names copied. Throws Fel on
// the first file that cannot be read or written; the files before it stay copied.
QStringList kopiera_inställningar(const QString& källmapp, const QString& målmapp, const Importval& val);

} // namespace Module2

// The message after the copy from the film list `källa`, made from the ticked
// items and the files copied: an item counts as imported when any of its files
// was copied. Empty `kopierade`: nothing was imported, and the message says so.
QString importens_meddelande(const Importval& val, const QStringList& kopierade, const QString& källa);
