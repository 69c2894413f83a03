// The editor's loan tab (its behaviour is the tab's own, Utlaningsflik): the
// handlers the window offers, and the volume file's date.
#include "frmedit.h"

#include "utlaningsflik.h"
#include "volymsida.h"

#include "core/app.h"
#include "core/meddelanden.h"

#include <QLabel>

void frmedit::ladda_lånare() { m_utlåning->ladda_lånare(); }

void frmedit::Command3d1_Click() { m_utlåning->Command3d1_Click(); }

void frmedit::cmdåterlämnas_Click() { m_utlåning->cmdåterlämnas_Click(); }

void frmedit::Command7_Click() { m_utlåning->Command7_Click(); }

void frmedit::cmdläggtilllånare_Click() { m_utlåning->cmdläggtilllånare_Click(); }

void frmedit::cmdtabortlånare_Click() { m_utlåning->cmdtabortlånare_Click(); }

void frmedit::temp_lista_Click(int rad) { m_utlåning->temp_lista_Click(rad); }

void frmedit::lblfildatum_Click()
{
    app().meddelanden().msgbox(QStringLiteral("Innehållet på volymen ändrades senast ") + m_volym->lblfildatum->text() +
                                   QStringLiteral("."),
                               ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Datum"));
}
