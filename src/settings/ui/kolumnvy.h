#pragma once
// The column layout applied to the main list's header (a QHeaderView of a
// QTreeView or QTableView). A hidden column is a hidden section; its width reads
// as 0. Widths in the files are twips.
//
// The list view registers its header once with registrera_huvudlista(); the
// argument-less procedures then work on it in the list mode of the setting
// listläge. The forms taking a header work on any header.
#include "settings/kolumner.h"

class QHeaderView;

namespace Module2 {

// The main list's header (nullptr to forget it). The view is the header's parent.
void registrera_huvudlista(QHeaderView* huvud);
QHeaderView* huvudlista();

// A column's width in pixels, 0 when hidden; setting 0 hides it.
int kolumnbredd(const QHeaderView& h, int kolumn);
void sätt_kolumnbredd(QHeaderView& h, int kolumn, int pixlar);

// After the model's headers were rebuilt for a list mode (texts from
// kolumnrubriker()): creation order, every column shown and 400 twips wide.
void skapa_kolumnrubriker(QHeaderView& h);
void skapa_kolumnrubriker();

// Applies order, automatic widths, the column choice and, when automatic widths
// are off (detailed mode), the stored widths. Errors go to the common error box.
void fixa_valda_kolumner(QHeaderView& h, Listläge läge);
void fixa_valda_kolumner();

// kolumnordning.ini: apply (detailed mode only, when the file exists) and store.
void laddain_kolumnordning(QHeaderView& h, Listläge läge);
void laddain_kolumnordning();
void spara_kolumnordning(QHeaderView& h, Listläge läge);
void spara_kolumnordning();

// kolumnbredd.ini: apply (detailed mode only) and store.
void laddain_kolumnbredd(QHeaderView& h, Listläge läge);
void laddain_kolumnbredd();
void spara_kolumnbredd(QHeaderView& h, Listläge läge);
void spara_kolumnbredd();

// "Standardordning": every column back in creation order (nothing is stored).
void standardordning(QHeaderView& h);

} // namespace Module2
