#pragma once
// The names credited in a volume's films, stored into the person lists when the
// editor saves: new names get a person file in the chosen person list, and known
// names, in every other person list, get the film added to their merit lists.
#include "core/kommandon.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace persons {

using Namnlagring = kommandotyp::Namnlagring;

struct Namnlagringsval {
    bool spara_nya = false;  // new names into `personlista`
    bool uppdatera = false;  // merit lists of known names in the other person lists
    QString personlista;     // the chosen person list; empty when none is chosen
};

// For each film in order (its names and its merit title, the lists taken pairwise):
// first the new names, then the merit update, as `val` asks.
//
// A name is used only when it can be a file name of its own in a person list's
// folder (giltigt_namn()); any other name is counted in `hoppade`, once per film,
// and nothing is written for it anywhere. A person file is found by its file name
// with letter case ignored, so an existing file is never doubled by one differing
// in case. A file whose marker is not the current one is never written. A title
// already in the merit list (letter case ignored) is not added again; an empty
// title adds nothing. A file that cannot be written is shown by no one here: it
// is counted in `skrivfel` and named in `skrivfeltext`, not as done, and a
// person list that takes no file at all is written no more in this storing. The
// chosen person list must be an existing folder under Pers, else no new name is
// stored (`vald_lista_saknas`).
Namnlagring lagra_namn(const QList<QStringList>& namn_per_film, const QStringList& merittitlar,
                       const Namnlagringsval& val);

// Adds a title to a merit list value unless it is there already (letter case
// ignored); false when nothing changed. The stored text is kept as it is and the
// title appended after "||".
bool lägg_till_merit(QString& meritlista, const QString& titel);

} // namespace persons
