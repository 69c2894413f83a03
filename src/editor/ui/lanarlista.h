#pragma once
// The borrower list as the editor's loan tab and the lend dialog both show it:
// every change goes through loan.ini (editor/lanare.h) and the list then shows
// the file as it stands, with the same messages in both windows.
#include "editor/lanare.h"

#include <QStringList>

class QListWidget;

namespace editor::lånarlista {

// Fills the list with these names and selects row `vald` (-1: none).
void visa(QListWidget* lista, const QStringList& namn, int vald);
// Adds a name to loan.ini; the list keeps its selected name.
void lägg_till(QListWidget* lista, const QString& namn, lånare::Ordning ordning);
// Removes the list's selected name from loan.ini.
void ta_bort(QListWidget* lista, lånare::Ordning ordning);

} // namespace editor::lånarlista
