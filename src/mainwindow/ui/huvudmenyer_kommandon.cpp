// The plain commands of the main window's menus: each opens another part's
// window or runs its logic.
#include "huvudmenyer.h"
#include "fonsterstod.h"
#include "frmmain.h"

#include "core/installningspost.h"
#include "core/app.h"
#include "core/felruta.h"
#include "core/meddelanden.h"
#include "core/ui/filmlista_egenskaper.h"
#include "core/ui/frmfilmlista.h"
#include "core/ui/openfile.h"
#include "listview/ui/filmlistvy.h"
#include "platform/system.h"
#include "settings/kolumner.h"
#include "settings/ui/import_fonster.h"
#include "settings/ui/inforuta_setup.h"
#include "settings/ui/frmsetuptab.h"
#include "settings/ui/installningar.h"
#include "settings/ui/kolumnfonster.h"
#include "settings/ui/kolumnvy.h"
#include "valuelists/ui/frmsetup_datafalt.h"
#include "valuelists/ui/frmsetup_listor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>

using fonsterstod::tyst;

// The handlers in this group only pass the call on, so the work, its dialogs and its failures
// belong to the function named in the body. A handler here grows longer when it has to ask first,
// report a failed start or bring the ticks up to date afterwards.
void Huvudmenyer::mnuändrafilmlista_Click() { frmfilmlista::visa(); }

void Huvudmenyer::mnunyinstans_Click()
{
    // The new instance is a second process started from the running executable's own path with no
    // arguments. A false return is turned into an error box and this instance carries on.
    if (!systemtjanst::starta_program(QCoreApplication::applicationFilePath(), {}))
        Module1::visa_felmeddelande(Fel(Fel::FilenSaknas),
                                    QStringLiteral("Ett fel uppstod då en ny instans av Kinovalvet skulle startas!"),
                                    QString());
}

void Huvudmenyer::mnulänkar_redigera_Click()
{
    // The folder and the file name are joined without a separator, so programmapp has to end in
    // one.
    const QString program = app().programmapp + QStringLiteral("forsprang.exe");
    // isFile() is false both for a missing path and for a folder of that name, and either gets the
    // plain message. The error box further down is left for a file that exists but cannot be
    // started.
    if (!QFileInfo(program).isFile()) {
        app().meddelanden().msgbox(QStringLiteral("Kunde inte hitta programmet ''Forsprang.exe'' i programmappen!"),
                                   ui::Knappar::OK, ui::Ikon::Utrop);
        return;
    }
    if (!systemtjanst::starta_program(program, {}, app().programmapp))
        Module1::visa_felmeddelande(Fel(Fel::SokvagsAtkomst), QStringLiteral("Ett fel uppstod vid start av 'Forsprang.exe'"),
                                    QString());
}

void Huvudmenyer::mnuupdate_Click() { filmlistvy().mnuupdate_Click(); }

void Huvudmenyer::mnukolumnordning_spara_Click() { Module2::spara_kolumnordning(); }

// This handler and the four after it share one order: the list view changes the setting first,
// then läs_menyval() reads the settings back into the ticks. The other way round, the ticks would
// show the state before the click.
void Huvudmenyer::mnufilmlista_enkel2_Click()
{
    filmlistvy().mnufilmlista_enkel2_Click();
    läs_menyval();
}

void Huvudmenyer::mnufilmlista_detaljerad_Click()
{
    filmlistvy().mnufilmlista_detaljerad_Click();
    // The tick refreshed here is more than display: Huvudrapporter reads the tick of
    // mnufilmlista_detaljerad to decide whether the duplicate check may run.
    läs_menyval();
}

void Huvudmenyer::mnufilmlista_gridlines_Click()
{
    filmlistvy().mnufilmlista_gridlines_Click();
    läs_menyval();
}

void Huvudmenyer::mnufilmlista_trackselect_Click()
{
    filmlistvy().mnufilmlista_trackselect_Click();
    läs_menyval();
}

void Huvudmenyer::mnuensurevisible_Click()
{
    filmlistvy().mnuensurevisible_Click();
    läs_menyval();
}

void Huvudmenyer::mnuinställningar_Click() { settings::visa_programinställningar(); }
void Huvudmenyer::mnuredigeralistor_Click() { valuelists::visa_listfönstret(); }
void Huvudmenyer::mnuinställningar_datafält_Click() { valuelists::visa_datafältfönstret(); }
void Huvudmenyer::mnukolumner_Click() { Module2::visa_kolumnfönstret(); }
void Huvudmenyer::mnuredigerainforuta_Click() { Module2::visa_inforutefönstret(); }
void Huvudmenyer::mnusetup_import_Click() { Module2::visa_importfönstret(); }
void Huvudmenyer::mnuinställningar_visaalla_Click() { settings::visa_alla_inställningar(); }
void Huvudmenyer::mnukolumnordning_laddain_Click() { Module2::laddain_kolumnordning(); }
void Huvudmenyer::mnukolumnordning_standard_Click()
{
    // Any answer but Ja leaves the columns as they are.
    if (app().meddelanden().msgbox(
            QStringLiteral("Detta ställer om ordningen på kolumnerna i filmlistan, som de var från början.\n"
                           "(ordningen sparas inte)\n\nVill du göra detta?"),
            ui::Knappar::JaNej, ui::Ikon::Fråga) != ui::Svar::Ja)
        return;
    // Without a main list there is nothing to reorder, and the command ends silently even after a
    // Ja.
    if (auto* h = Module2::huvudlista())
        Module2::standardordning(*h);
}
void Huvudmenyer::mnukolumnbredd_spara_Click() { Module2::spara_kolumnbredd(); }
void Huvudmenyer::mnukolumnbredd_laddain_Click() { Module2::laddain_kolumnbredd(); }
void Huvudmenyer::mnufilmlista_egenskaper_Click() { frmfilmlista_egenskaper::visa(&m_f); }

void Huvudmenyer::mnuhelp_innehåll_Click() { tyst([] { openfile::visa_hjälpsida(openfile::Hjälpsida::Innehåll); }); }
void Huvudmenyer::mnuhelp_index_Click() { tyst([] { openfile::visa_hjälpsida(openfile::Hjälpsida::Index); }); }
void Huvudmenyer::mnuhelp_sök_Click() { tyst([] { openfile::visa_hjälpsida(openfile::Hjälpsida::Sök); }); }
void Huvudmenyer::mnuhjälp_Click() { openfile::visa_hjälp(QStringLiteral("Börja här")); }
void Huvudmenyer::mnufaq_Click() { openfile::visa_hjälp(QStringLiteral("Frågor & Svar")); }
void Huvudmenyer::mnunyheter_Click() { openfile::visa_hjälp(QStringLiteral("Nyheter i Kinovalvet")); }
void Huvudmenyer::mnubesökhemsida_Click() { openfile::öppna_fil(app().inställningar.hemsida, &m_f); }
void Huvudmenyer::mnuskickaepost_Click()
{
    // The prefix turns the address from the settings into a mail URL, where the bare text would be
    // handed on like a file name.
    openfile::öppna_fil(QStringLiteral("mailto:") + app().inställningar.epost, &m_f);
}
