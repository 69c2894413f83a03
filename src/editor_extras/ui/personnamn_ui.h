#pragma once
// The editor's persons page and the person lists: the names of the volume's
// credits stored into the person lists at save and on demand, the names of the
// shown film sent to the name import, and the window of the film's persons.
#include "core/kommandon.h"
#include "editor_extras/personnamn.h"

#include <optional>

class frmedit;

namespace editor_extras {

// Stores the names of every film the editor's record counts into the person
// lists: new names into the chosen person list (`spara_nya`), the film into the
// merit lists of known names in the other lists (`uppdatera`). The first time for
// a film list it asks whether that film list allows it, and keeps the answer in
// the film list's folder. Nothing when both are off, the film list does not
// allow it, or the person lists are not there to take the names. Shows nothing
// itself: what it did and what failed is the outcome.
Namnlagringsutfall SparaPersoneriPersonlista_automatik(frmedit& f, bool spara_nya, bool uppdatera);

// The persons page's buttons.
void cmdläggtillnamn_auto_Click(frmedit& f);
void cmdläggtillnamn_Click(frmedit& f);
void cmdpersbilder_Click(frmedit& f);
// A click on any field label: the line breaks of the cast field become ", ".
void lbl_Click(frmedit& f);

// Connects the buttons of one editor window.
void koppla_personnamn(frmedit& f);
// Registers the storing that the editor's save runs.
void registrera_personnamn();

} // namespace editor_extras
