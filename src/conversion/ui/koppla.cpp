/*
 * Binds a command name to frmupdate::visa, so callers need not know the window.
 */
#include "koppla.h"
#include "frmupdate.h"

#include "core/app.h"
#include "core/kommandon.h"

namespace conversion {

void koppla()
{
    app().kommandon().registrera(kommando::visa_filuppdatering, [] { return frmupdate::visa(); });
}

} // namespace conversion
