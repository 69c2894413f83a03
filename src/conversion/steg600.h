#pragma once
// Format 530 to the current volume file: the volume gains an empty return
// date, place of purchase and cover type, and each film's two single links
// become one list of links.
#include "core/volympost.h"
#include "kinovalvet530.h"

namespace konvertering {

// The two links as one list: "a||b" with both, the one alone, or empty.
QString länkar_600(const QString& länk1, const QString& länk2);

volympost uppdatera(const Kinovalvet530& p);

} // namespace konvertering
