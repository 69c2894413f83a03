#include "koppla.h"
#include "frmbackup.h"
#include "frmbackup_zip.h"
#include "synkronisering_ui.h"
#include "backupram.h"

#include "backup_restore/sakerhetskopiefil.h"
#include "core/app.h"
#include "core/felruta.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"
#include "core/timglas.h"
#include "core/volymvandring.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace backup_restore {

namespace {

// A restore that was stopped part-way, run again from the same backup file into
// the same film list (the load that found it reloads the list afterwards). A
// progress window with "Avbryt" shows when it takes a while; the cancel is
// heard between volumes, and what failed is said once at the end.
void återställ_igen(const QString& fil, const QString& målmapp)
{
    using säkerhetskopiering::Återställning;
    const QString lista = QDir(målmapp).dirName();
    QProgressDialog förlopp(QStringLiteral("Återställer volymer till ''") + lista + QStringLiteral("''..."),
                            QStringLiteral("Avbryt"), 0, 0, app().kommandon().kör(kommando::huvudfönstret));
    förlopp.setWindowTitle(QStringLiteral("Återställ"));
    förlopp.setWindowModality(Qt::ApplicationModal);
    förlopp.setMinimumDuration(500);
    förlopp.setAutoClose(false);
    förlopp.setAutoReset(false);
    QObject::connect(&förlopp, &QProgressDialog::canceled, [] { app().avbryt_begärt = true; });
    app().avbryt_begärt = false;
    const Volymvandring::Framsteg vanlig = avbryt_vid_begäran();
    QElapsedTimer sedan;
    sedan.start();
    Återställning::Resultat r;
    try {
        Timglas timglas;
        r = Återställning::kör(fil, målmapp, [&](qint32 klara, qint32 totalt) {
            // The bar is moved a few times a second: a modal progress window
            // lets events run at every move.
            if (sedan.elapsed() >= 50) {
                förlopp.setMaximum(totalt);
                förlopp.setValue(klara);
                sedan.restart();
            }
            return vanlig(klara, totalt);
        });
    } catch (const Fel& fel) {
        app().avbryt_begärt = false;
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod under återställningen!"),
                                    QStringLiteral("Backup1, återställning"));
        return;
    }
    app().avbryt_begärt = false;
    förlopp.reset();
    säkerhetskopiering::rapportera_speglingar(r);
    const säkerhetskopiering::Slutmeddelande m = säkerhetskopiering::återställningens_meddelande(r, lista);
    backupram::slutmeddelande(m, m.varning);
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
