/*
 * Ties command identifiers to the value-list and data-field functions through lambdas that do
 * their work only when a command is run, so the registration itself loads no list and opens no
 * window.
 */
#include "koppla.h"

#include "core/app.h"
#include "core/kommandon.h"
#include "frmsetup_datafalt.h"
#include "frmsetup_listor.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

namespace valuelists {

void koppla()
{
    Kommandon& k = app().kommandon();
    k.registrera(kommando::fälttitel, [](int n) { return ::fälttitel(n); });
    k.registrera(kommando::ladda_filmlistans_listor, [] { Module2::ladda_filmlistans_listor(); });
    k.registrera(kommando::ladda_datafält, [] { ladda_datafält(); });
    k.registrera(kommando::visa_listfönster, [] { visa_listfönstret(); });
    k.registrera(kommando::visa_datafältfönster, [] { visa_datafältfönstret(); });
}

} // namespace valuelists
