#pragma once
// The steps from the first format up to format 42, each reading one format and
// writing the next as the driver's table expects them.
#include "kinovalvet.h"
#include "kinovalvet3.h"
#include "kinovalvet31.h"
#include "kinovalvet31b.h"
#include "kinovalvet32.h"
#include "kinovalvet41.h"
#include "steg.h"

namespace konvertering {

// Reads a file of `Format` after its marker and returns it whole in the next
// format. These formats name no other file, so the file's place is not used.
template <class Format>
QString steg_från(Postläsare& resten, const Stegfil&)
{
    Postskrivare ut;
    uppdatera(Format::läs(resten)).skriv(ut);
    return ut.innehåll();
}

} // namespace konvertering
