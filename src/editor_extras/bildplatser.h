#pragma once
// The three picture slots of a film as the editor shows them: what a slot's
// picture value shows in its box, the box's tooltip and where the picture lies.
// A value names its file by the one rule of core/bildmapp.h (a full path as it
// stands, anything else inside the film list's picture folder).
#include <QSize>
#include <QString>

namespace editor_extras {

// A picture box of the editor's pictures page, in pixels.
inline constexpr QSize k_bildrutestorlek{153, 169};

inline const QString k_klicka_för_bild = QStringLiteral("Klicka för att hämta bild");
inline const QString k_fil_saknas = QStringLiteral("Fil saknas!");

// What a slot's box is to show.
enum class Bildvisning {
    Tom,     // no picture value: the box is emptied
    Bild,    // the file exists: it is loaded and fitted
    Saknas,  // the value names no existing file: "Fil saknas!" is written
};
struct Bildplats {
    Bildvisning visning = Bildvisning::Tom;
    QString fil;  // the file the value names (empty for an empty value)
};
Bildplats bildplats(const QString& värde, const QString& bildmapp);

// The box's tooltip: the value, or the invitation to fetch a picture.
inline QString bildtips(const QString& värde) { return värde.isEmpty() ? k_klicka_för_bild : värde; }

// What a click on a slot's name label tells: whether the picture lies in the
// picture folder, with its name and full path, or elsewhere, with its path.
// Empty for an empty value (nothing is shown then).
QString bildens_läge(const QString& värde, const QString& bildmapp);

} // namespace editor_extras
