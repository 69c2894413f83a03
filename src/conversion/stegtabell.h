#pragma once
// The steps in the order a run applies them, from the oldest format to the
// current one.
#include "steg.h"

#include <span>

namespace konvertering {

std::span<const Steg> stegtabell();
// The row that reads `märke`, or nullptr when no step reads it.
const Steg* steg_för(const QString& märke);

} // namespace konvertering
