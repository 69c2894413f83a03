#pragma once
// Choosing a file or a folder through the program's own file and folder dialog.
#include <QString>

namespace openfile {

// Shows the file and folder dialog modally and returns the chosen path:
// - empty when the user cancelled;
// - in folders-only mode the chosen folder followed by "/" ("/" alone for the root);
// - otherwise the file list's folder, "/" and the selected file's name, or the
//   folder and "/" alone when no file is selected.
// `mönster` is one or more wildcard patterns separated by ";" (empty: the picture
// pattern); `rubrik` the caption (empty: "Öppna").
QString välj_fil(const QString& mönster = QString(), bool förhandsvisning = false,
                 bool endast_mappar = false, const QString& rubrik = QString());

// The chosen path between the dialog's OK and the return of välj_fil; empty
// otherwise.
QString& vald_fil();

} // namespace openfile
