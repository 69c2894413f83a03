#include "listvarden.h"

#include "core/backup.h"
#include "core/textfil.h"
#include "valuelists/vardelistor.h"

namespace editor_extras {

bool tar_listtangenter(int nr) { return nr >= 0 && nr <= 15; }

bool säkerhetskopieras(int nr) { return tar_listtangenter(nr) && nr != 3 && nr != 5 && nr != 14 && nr != 15; }

namespace {

void skriv_lista(int nr)
{
    Vardelistor& l = värdelistor();
    l.meddela_ändring();  // the fields follow the list before the file is tried
    const QString fil = valuelists::listfil(nr);
    textfil::skriv(fil, valuelists::listfil_innehåll(l.listor[size_t(nr)].värden()));
    if (säkerhetskopieras(nr))
        Module1::kopiera_till_backup(fil);
}

} // namespace

void lägg_till_värde(int nr, const QString& text)
{
    värdelistor().listor[size_t(nr)].lägg_till(text);
    skriv_lista(nr);
}

void ta_bort_värde(int nr, const QString& text)
{
    värdelista& l = värdelistor().listor[size_t(nr)];
    for (int i = 0; i < l.antal(); ++i)
        if (l.värde(i) == text) {
            l.ta_bort(i);
            break;
        }
    skriv_lista(nr);
}

} // namespace editor_extras
