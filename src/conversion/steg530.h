#pragma once
// Format 520 to 530: every film gains an empty story, editing, slogan and
// notes, every rating is raised by one (none stays none), and playing times in
// hours and minutes become minutes.
#include "kinovalvet520.h"
#include "kinovalvet530.h"

namespace konvertering {

// Throws Fel 6 for a rating that the raise would carry past the largest whole
// number a file holds.
Kinovalvet530 uppdatera(const Kinovalvet520& p);

} // namespace konvertering
