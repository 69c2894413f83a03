/*
 * Reads the main list's selected row as numbers and throws Fel::TypFel for text that is not one,
 * so a failed conversion cannot pass for a real 0.
 */
#include "markerad.h"

#include "core/app.h"
#include "core/felruta.h"
#include "listview/ui/filmlistvy.h"

namespace markerad {

// Any stored value other than 1 counts as detailed mode.
bool detaljerat_läge() { return app().inställningar.listläge != 1; }

int filmnummer()
{
    if (!detaljerat_läge())
        return 0;
    bool ok = false;
    const int nr = filmlistvy().markerad_rad_filmnummer().toInt(&ok);
    if (!ok)
        throw Fel(Fel::TypFel);
    return nr;
}

int volym()
{
    bool ok = false;
    const int nr = filmlistvy().markerad_rad_text().toInt(&ok);
    if (!ok)
        throw Fel(Fel::TypFel);
    return nr;
}

} // namespace markerad
