#include "koppla.h"

#include "core/kopplingar.h"
#include "valuelists/datafalt.h"
#include "valuelists/vardelistor.h"

namespace valuelists {

void koppla()
{
    Kopplingar& k = kopplingar();
    k.fälttitel = [](int n) { return ::fälttitel(n); };
    k.ladda_filmlistans_listor = [] { Module2::ladda_filmlistans_listor(); };
    k.ladda_datafält = [] { ladda_datafält(); };
}

} // namespace valuelists
