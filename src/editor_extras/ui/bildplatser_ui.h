#pragma once
// The editor's pictures page: three picture boxes, the name labels that carry
// the film's picture values, the fetch buttons, "Bildegenskaper..." and
// "Visa/Uppdatera bilder". The files themselves are handled by the picture
// dialog, reached through the command registry; it writes its result into the
// name labels, which store it into the film shown.
class frmedit;

namespace editor_extras {

// Wires the page's controls (once per editor window).
void koppla_bildplatser(frmedit& f);

// Draws the three slots of the film shown from its name labels: a picture that
// exists is loaded and, when larger than its box, shrunk to fit and centred; a
// value whose file is missing writes "Fil saknas!" into the box; an empty value
// empties the box. Sets the boxes' tooltips. Reports nothing.
void skala_editbilder(frmedit& f);

} // namespace editor_extras
