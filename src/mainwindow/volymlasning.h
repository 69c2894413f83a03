#pragma once
// Reading a volume for one of the main window's own windows and menus: into a
// record of the caller's, never the shared record of the editor and the current
// volume.
#include "core/volympost.h"

#include <QString>

namespace huvudfonster {

// Reads the volume file into a cleared record. Throws Fel when the file cannot be
// read, and Fel 13 when it holds another format: such a record holds nothing of
// that volume, so nothing of it may be shown.
volympost läs_volym(const QString& sökväg);
// The file of a volume of the current film list.
QString volymsökväg(int volymnr);

} // namespace huvudfonster
