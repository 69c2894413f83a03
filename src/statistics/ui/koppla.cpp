/*
 * Ties three menu commands to the windows they open. The handlers run at each command, not at
 * registration, so the test for an empty catalogue looks at the film list current at that moment.
 */
#include "koppla.h"
#include "frmdubletter.h"
#include "frmfilmtips.h"
#include "frmstatistik.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"

namespace statistics {

namespace {
// The current film list's volume files, listed anew.
bool tom_katalog(const QString& text, const QString& titel)
{
    if (!app().del<Filmlistdata>().volymfiler().isEmpty())
        return false;
    // The message is shown here, so a caller that gets true has only to leave its window unopened.
    app().meddelanden().msgbox(text, ui::Knappar::OK, ui::Ikon::Utrop, titel);
    return true;
}
} // namespace

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::visa_statistik, [] {
        if (!tom_katalog(QStringLiteral("Filmkatalogen är tom. Kan inte visa statistik!"), QStringLiteral("Statistik")))
            frmstatistik::visa();
    });
    k.registrera(kommando::visa_filmtips, [] {
        if (!tom_katalog(QStringLiteral("Filmkatalogen är tom. Kan inte ge filmtips!"), QStringLiteral("Filmtips")))
            frmfilmtips::visa();
    });
    // No catalogue check here; the mode number goes on unchanged.
    k.registrera(kommando::visa_rapportfönster, [](int läge) { frmdubletter::visa(läge); });
}

} // namespace statistics
