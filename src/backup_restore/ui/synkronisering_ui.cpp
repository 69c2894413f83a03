/*
 * Runs the two synchronisation commands behind a progress panel in the settings window. Each
 * command first asks the synchronisation code for a reason to refuse, then prepares the panel and
 * asks the user to confirm. The copying gets a callback that moves the bars and reports back
 * whether to go on. Both commands share the window's list, bars and cancel flag, and a run that
 * was carried out ends in the same closing step.
 */
#include "synkronisering_ui.h"
#include "backupram.h"

#include "backup_restore/synkronisering.h"
#include "core/app.h"
#include "core/bildmapp.h"
#include "core/meddelanden.h"
#include "core/skrivbord.h"
#include "settings/ui/frmsetuptab.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

namespace backup_restore {

namespace {

void status(frmsetupTab& f, const QString& text)
{
    // The box is drawn only around a text, so an empty text makes the label look absent.
    f.lblautobackup_info->setFrameShape(text.isEmpty() ? QFrame::NoFrame : QFrame::Box);
    f.lblautobackup_info->setText(text);
}

bool fråga(const QString& text)
{
    return app().meddelanden().msgbox(text, ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Synkronisera"))
           == ui::Svar::Ja;
}

// Progress over the folders and the current folder's files; cancel through the
// window's own flag.
synkronisering::Framsteg framsteg(frmsetupTab& f, int första_rad)
{
    // The callback holds the window by reference, so the window must outlive the run. A negative
    // `fil` announces a new folder; other values are progress within the current one.
    return [&f, första_rad](int mapp, int fil, int filer) {
        if (fil < 0) {
            // QProgressBar ignores a value above its maximum, so the clamp is what lets the bar
            // reach its end.
            f.progress1->setValue(qMin(mapp, f.progress1->maximum()));
            const int rad = mapp + första_rad;
            if (rad >= 0 && rad < f.listsynkronisering->count())
                f.listsynkronisering->setCurrentRow(rad);
            f.progress2->setMaximum(1);
            f.progress2->setValue(0);
        } else {
            // The extra step keeps the maximum above 0 for an empty folder; a range of 0 to 0
            // would show a busy indicator.
            f.progress2->setMaximum(filer + 1);
            f.progress2->setValue(fil);
        }
        // Lets the panel repaint and a click on cancel be handled before the flag is read.
        QCoreApplication::processEvents();
        return !f.avbryt_synkronisering;
    };
}

void avsluta(frmsetupTab& f, const synkronisering::Resultat& r)
{
    // A cancelled run never claims to be finished.
    if (!r.avbruten)
        status(f, QStringLiteral("Synkronisering klar"));
    app().skrivbord().timglas(false);
    f.framesynkronisering->hide();
    const synkronisering::Meddelande m = synkronisering::meddelande(r);
    backupram::slutmeddelande(m, m.varning);
    status(f, QString());
}

// A run that could copy nothing is not started: why, with the exclamation icon.
bool vägrad(const QString& vägran)
{
    if (vägran.isEmpty())
        return false;
    backupram::utrop(vägran, QStringLiteral("Synkronisera"));
    return true;
}

} // namespace

void synkronisera_backup()
{
    if (vägrad(synkronisering::vägran_data()))
        return;
    frmsetupTab& f = app().del<frmsetupTab>();
    f.listsynkronisering->clear();
    // A flag left from a cancelled run would stop this one at its first callback.
    f.avbryt_synkronisering = false;
    status(f, QStringLiteral("Steg 1/2: Samlar in mappar för film- och personlistor"));
    const QStringList mappar = synkronisering::datamappar();
    // The program folder takes row 0 and is not in `mappar`, hence the + 1 below: 3 data folders
    // give 4 rows and a maximum of 4.
    f.listsynkronisering->addItem(QDir::toNativeSeparators(app().programmapp));
    for (const QString& m : mappar)
        f.listsynkronisering->addItem(m);
    f.progress1->setMaximum(int(mappar.size()) + 1);
    f.progress1->setValue(0);
    f.progress2->setValue(0);
    f.framesynkronisering->show();
    if (!fråga(QString::number(mappar.size() + 1) + QStringLiteral(" mappar att synkronisera. Vill du fortsätta?"))) {
        f.framesynkronisering->hide();
        status(f, QString());
        return;
    }
    status(f, QStringLiteral("Steg 2/2: Synkroniserar filer för film- och personlistor"));
    app().skrivbord().timglas(true);
    const auto r = synkronisering::synkronisera_data(mappar, framsteg(f, 0));
    avsluta(f, r);
}

void synkronisera_bildmappar()
{
    if (vägrad(synkronisering::vägran_bilder()))
        return;
    frmsetupTab& f = app().del<frmsetupTab>();
    f.listsynkronisering->clear();
    f.avbryt_synkronisering = false;
    f.progress1->setValue(0);
    f.progress2->setValue(0);
    f.framesynkronisering->show();
    if (!fråga(QStringLiteral("Synkroniseringen av bildmappar för film- och personlistorna kommer att göras i två "
                              "steg. Vill du fortsätta?"))) {
        f.framesynkronisering->hide();
        return;
    }
    app().skrivbord().timglas(true);
    status(f, QStringLiteral("Steg 1/2: Samlar in bildmappar för film- och personlistor"));
    const QStringList mappar = synkronisering::bildmappar();
    // This refusal needs the collected list, so the hourglass, panel and status text are already
    // set and must be undone here.
    if (const QString vägran = synkronisering::vägran_utan_bildmappar(mappar); !vägran.isEmpty()) {
        app().skrivbord().timglas(false);
        f.framesynkronisering->hide();
        status(f, QString());
        vägrad(vägran);
        return;
    }
    for (const QString& m : mappar)
        f.listsynkronisering->addItem(QDir::toNativeSeparators(m));
    status(f, QStringLiteral("Steg 2/2: Synkroniserar bildfiler för film- och personlistor"));
    // No + 1 here: the rows are exactly the collected folders.
    f.progress1->setMaximum(int(mappar.size()));
    const auto r = synkronisering::synkronisera_bilder(mappar, framsteg(f, 0));
    // Runs after a cancelled synchronisation too, before the closing message.
    Module2::hämta_bildmapp();
    avsluta(f, r);
}

} // namespace backup_restore
