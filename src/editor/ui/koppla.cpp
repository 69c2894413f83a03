// How the rest of the program reaches the editor: the openers of the main window,
// the main list and the search window, registered as commands.
#include "frmedit.h"
#include "frmutlanad.h"
#include "frmutlanad_forsenad.h"

#include "core/app.h"
#include "core/filmlistor.h"
#include "core/kommandon.h"
#include "core/filmlistdata.h"
#include "listview/ui/filmlistvy.h"
#include "core/meddelanden.h"

#include <QWindow>

namespace editor {

// Yields a reference and takes the editor for granted; upptagen asks through finns instead, which
// may yield null.
frmedit& redigerare() { return app().del<frmedit>(); }

// The window title doubles as the editor's state: empty means free, any other text means taken.
// The three openers ask this first and return without a message when it is true, so the volume
// being edited is not replaced.
bool upptagen()
{
    const frmedit* f = app().finns<frmedit>();
    return f && !f->windowTitle().isEmpty();
}

namespace {

// Runs the prepared editor modally over the main window; reports a preparation
// that did not get past its first step.
void visa_förberedd(frmedit& f)
{
    // A title still at "..." after Activate_kod marks the failed first step, so the user gets a
    // message and no window. The empty title tested next ends quietly.
    if (f.windowTitle() == u"...") {
        app().meddelanden().msgbox(
            QStringLiteral("Initieringsfel! Vänligen prova igen. Om felet upprepas, starta om programmet!"));
        return;
    }
    if (f.windowTitle().isEmpty())
        return;
    if (QWidget* h = app().kommandon().kör(kommando::huvudfönstret)) {
        // Asking for winId makes Qt create the native window; before that windowHandle is null and
        // no transient parent could be set.
        f.winId();
        if (f.windowHandle())
            f.windowHandle()->setTransientParent(h->windowHandle());
    }
    app().meddelanden().kör_modalt(f);
}

} // namespace

void ny_volym_från_huvudlistan()
{
    if (upptagen())
        return;
    // The limit counts volume files, not rows: a detailed list has a row per film.
    Filmlistdata& d = app().del<Filmlistdata>();
    // The folder is set before the refresh, so the count below belongs to the current film list.
    // With 9998 files one more volume is let through, with 9999 it is refused.
    d.fillista.mapp = app().aktuell_filmlistmapp;
    d.fillista.uppdatera();
    if (d.fillista.antal() >= 9999) {
        app().meddelanden().msgbox(QStringLiteral("Filmlistan kan max innehålla 9.999 volymer!"), ui::Knappar::OK,
                                   ui::Ikon::Utrop, QStringLiteral("Filmlistan full"));
        return;
    }
    frmedit& f = redigerare();
    f.förbered_ny_volym(filmlistor::aktuellt_namn());
    f.sätt_källa(true, app().aktuell_filmlistmapp);
    f.Activate_kod();
    visa_förberedd(f);
}

void öppna_från_huvudlistan()
{
    if (upptagen())
        return;
    // The existence test comes first so that filmlistvy() is not called when there is no list
    // view.
    if (!finns_filmlistvy() || filmlistvy().modell->radantal() == 0) {
        app().meddelanden().msgbox(
            QStringLiteral("Du har inga filmer i listan att editera!\nVälj NY för att lägga till filmer."));
        return;
    }
    if (filmlistvy().markerad_rad_text().isEmpty()) {
        app().meddelanden().msgbox(QStringLiteral("Du har inte valt någon film i listan att editera!"),
                                   ui::Knappar::OK, ui::Ikon::Ingen, QStringLiteral("Inget att öppna"));
        return;
    }
    frmedit& f = redigerare();
    f.sätt_källa(true, app().aktuell_filmlistmapp);
    f.förbered_befintlig_volym();
    f.Activate_kod();
    visa_förberedd(f);
}

void öppna_sökträff(const QString& filmlista, const QString& nummertext, int film)
{
    if (upptagen())
        return;
    frmedit& f = redigerare();
    f.förbered_befintlig_volym();
    f.sätt_sökträff(nummertext, filmlista, film);
    // A film list named "Drama" gives the program folder followed by "Filmer/Drama/". The main
    // list's openers pass true and the current folder instead.
    f.sätt_källa(false, app().programmapp + QStringLiteral("Filmer/") + filmlista + u'/');
    f.Activate_kod();
    visa_förberedd(f);
}

// Registering opens nothing: each lambda captures nothing and does its work when its command is
// run.
void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::skapa_redigerare, [] { redigerare(); });
    k.registrera(kommando::redigerare_upptagen, [] { return upptagen(); });
    k.registrera(kommando::ny_volym, [] { ny_volym_från_huvudlistan(); });
    k.registrera(kommando::redigera_volym, [] { öppna_från_huvudlistan(); });
    k.registrera(kommando::låna_ut_volym, [] { låna_ut_markerad_volym(); });
    k.registrera(kommando::visa_utlånade_volymer, [] { visa_utlånade_volymer(); });
    k.registrera(kommando::visa_försenade_lån, [] { visa_försenade_lån(); });
}

} // namespace editor
