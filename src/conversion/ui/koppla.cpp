#include "koppla.h"
#include "frmupdate.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace conversion {

void koppla()
{
    app().kommandon().registrera(kommando::visa_filuppdatering, [] { frmupdate::visa(); });
}

} // namespace conversion
