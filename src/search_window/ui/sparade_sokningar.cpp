/*
 * Reads the saved-search names, preparing their folder before each reading.
 */
#include "sparade_sokningar.h"

#include "search_window/sokfil.h"

QStringList Sparade_sokningar::namn()
{
    sökfil::förbered_mapp();
    return sökfil::namn();
}
