#pragma once
// The 47 search fields in their fixed order, each with its field code, and the
// choice of fields a film list offers, kept in the film list's söklista.ini.
//
//     const auto marks = sökfält::läs_söklista(mapp);   // which fields are offered
//     for (int pos : sökfält::erbjudna(marks.markerade)) ... sökfält::rubrik(pos) ...
#include "core/fel.h"

#include <QList>
#include <QString>
#include <array>

namespace sökfält {

constexpr int k_antal = 47;
inline const QString k_söklista = QStringLiteral("söklista.ini");

// One entry of the table: the field code, and its caption, either the user's
// title of a data field (titel >= 0) or a fixed text.
struct Sökfält {
    int kod;
    int titel;              // data-field number, -1 for a fixed caption
    const char16_t* fast;   // the fixed caption, nullptr when titel is used
};

// The table in its fixed order (position 1 is index 0).
const std::array<Sökfält, k_antal>& tabell();
// The caption of the entry at an index, with the data-field titles in force.
QString rubrik(int index);
// The index of a field code in the table; -1 outside 0 to 46.
int index_för_kod(int kod);

// A film list's choice: one mark per entry of the table.
using Markeringar = std::array<bool, k_antal>;
inline Markeringar alla() { Markeringar m; m.fill(true); return m; }

struct Läst {
    Markeringar markerade = alla();
    // The file ended in a value that is no truth value: the entries before it
    // have their values, the rest stay marked, and the search window keeps the
    // fields it offered before.
    bool fel = false;
};

// Reads söklista.ini of a film list folder (with a trailing "/"). A missing file
// offers every field; a short file marks the entries it has values for and
// leaves the rest marked; values beyond the 47th are not read.
Läst läs_söklista(const QString& mapp);
// The file's text: one "#TRUE#" or "#FALSE#" line per entry.
QString söklista_innehåll(const Markeringar& m);
// Writes the file and makes the backup copy; throws Fel.
void skriv_söklista(const QString& mapp, const Markeringar& m);

// The table indexes the search field drop-down offers: the marked ones in
// order, or the first entry alone when none is marked.
QList<int> erbjudna(const Markeringar& m);

} // namespace sökfält
