#pragma once
// Choosing a file or a folder through the program's own file and folder dialog.
#include "core/namnregler.h"

#include <QString>
#include <optional>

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

// Whether a settings file of that form can hold `sökväg` as it is; when it
// cannot, the user is told why (namnregler::lagringsfel, the path named as
// `vad`) with an exclamation icon, and nothing may be stored.
bool sökväg_kan_sparas(const QString& sökväg, namnregler::Lagring form,
                       const QString& vad = QStringLiteral("Sökvägen"));

// A folder to be stored in a settings file: the dialog in folders-only mode.
// Empty when the user cancelled; nothing when the folder was chosen but the
// file cannot hold its path (the user has been told why), so the caller keeps
// the field as it was rather than showing another folder.
std::optional<QString> välj_mapp_att_spara(const QString& rubrik, namnregler::Lagring form,
                                           const QString& vad = QStringLiteral("Sökvägen"));

} // namespace openfile
