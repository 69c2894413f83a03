/*
 * Works out what a save must settle before it writes, and counts the saves of a film list; nothing
 * here asks the user.
 */
#include "sparande.h"

#include "core/backup.h"
#include "core/fel.h"
#include "core/textfil.h"
#include "redigerartext.h"

#include <QFileInfo>

namespace editor {

Filmantalskontroll kontrollera_filmantal(const volympost& v)
{
    Filmantalskontroll k;
    k.ifyllda = sista_ifyllda_film(v, k_max_filmer);
    // With titles up to film 5, a count of 3 gives Höjs and a count of 8 gives Fråga.
    if (k.ifyllda > 0 && k.ifyllda > v.filmantal)
        k.beslut = Filmantalsbeslut::Höjs;
    else if (k.ifyllda > 0 && k.ifyllda != v.filmantal)
        k.beslut = Filmantalsbeslut::Fråga;
    return k;
}

bool kan_skriva_över_annan_volym(const Sparmål& m)
{
    return m.ny_volym || m.nummer != m.öppnat_nummer || (m.från_huvudlistan && m.målmapp != m.aktuell_mapp);
}

void öka_ändringsräknare(const QString& listmapp)
{
    const QString fil = listmapp + k_ändringsfil;
    // A missing file counts as 0, so the first save writes 1.
    const int n = QFileInfo::exists(fil) ? läs_ändringsräknare(listmapp) : 0;
    try {
        textfil::skriv_rader(fil, {QString::number(n < 32767 ? n + 1 : 32767)});
    } catch (const Fel&) {
        return;
    }
    Module1::kopiera_till_backup(fil);
}

} // namespace editor
