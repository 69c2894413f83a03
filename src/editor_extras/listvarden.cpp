#include "listvarden.h"

#include "core/backup.h"
#include "core/fel.h"
#include "valuelists/listkontroll.h"
#include "valuelists/vardelistor.h"

namespace editor_extras {

bool tar_listtangenter(int nr) { return nr >= 0 && nr <= 15; }

bool säkerhetskopieras(int nr) { return tar_listtangenter(nr) && nr != 3 && nr != 5 && nr != 14 && nr != 15; }

namespace {

// The list in memory and its file change through the value lists' own file
// steps, which keep every value the file holds. The fields follow the list
// before the file is tried; a written file gets its backup copy.
template <class F> void ändra_lista(int nr, F&& ändring)
{
    try {
        ändring();
    } catch (const Fel&) {
        värdelistor().meddela_ändring();
        throw;
    }
    värdelistor().meddela_ändring();
    if (säkerhetskopieras(nr))
        Module1::kopiera_till_backup(valuelists::listfil(nr));
}

} // namespace

void lägg_till_värde(int nr, const QString& text)
{
    ändra_lista(nr, [&] { valuelists::lägg_till_från_editorn(nr, text); });
}

void ta_bort_värde(int nr, const QString& text)
{
    ändra_lista(nr, [&] { valuelists::ta_bort_från_editorn(nr, text); });
}

} // namespace editor_extras
