// The editor's loan tab lives in Utlaningsflik (utlåning()); here the volume
// file's date.
#include "frmedit.h"

#include "utlaningsflik.h"
#include "volymsida.h"

#include "core/app.h"
#include "core/meddelanden.h"

#include <QLabel>

void frmedit::lblfildatum_Click()
{
    app().meddelanden().msgbox(QStringLiteral("Innehållet på volymen ändrades senast ") + m_volym->lblfildatum->text() +
                                   QStringLiteral("."),
                               ui::Knappar::OK, ui::Ikon::Information, QStringLiteral("Datum"));
}
