#include "koppla.h"
#include "frmbackup.h"
#include "frmbackup_zip.h"
#include "synkronisering_ui.h"

#include "backup_restore/sakerhetskopiefil.h"
#include "core/app.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/timglas.h"

#include <QDir>

namespace backup_restore {

namespace {

// A restore that was stopped part-way, run again from the same backup file into
// the same film list (the load that found it reloads the list afterwards).
void återställ_igen(const QString& fil, const QString& målmapp)
{
    using säkerhetskopiering::Återställning;
    Återställning::Resultat r;
    try {
        Timglas timglas;
        r = Återställning::kör(fil, målmapp);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under återställningen!"),
                                    QStringLiteral("Backup1, återställning"));
        return;
    }
    app().meddelanden().msgbox(säkerhetskopiering::återställningens_meddelande(r, QDir(målmapp).dirName(), 0),
                               ui::Knappar::OK, ui::Ikon::Information);
}

} // namespace

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::visa_säkerhetskopiering, [] { frmbackup::visa(); });
    k.registrera(kommando::visa_zip_säkerhetskopiering, [] { frmbackup_zip::visa(); });
    k.registrera(kommando::synkronisera_backup, [] { synkronisera_backup(); });
    k.registrera(kommando::synkronisera_bildmappar, [] { synkronisera_bildmappar(); });
    k.registrera(kommando::återställ_igen, [](QString fil, QString mapp) { återställ_igen(fil, mapp); });
}

} // namespace backup_restore
