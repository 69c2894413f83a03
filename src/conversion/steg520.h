#pragma once
// Format 500 to 520: each title moves into its film's record, every film gains
// an empty producer and the volume eight empty optional texts and two optional
// check values 0; playing times in hours and minutes become minutes.
#include "kinovalvet500.h"
#include "kinovalvet520.h"

namespace konvertering {

Kinovalvet520 uppdatera(const Kinovalvet500& p);

} // namespace konvertering
