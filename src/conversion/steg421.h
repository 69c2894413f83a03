#pragma once
// Format 42 to 421: the film values move from columns into one record per
// film; each film gains an empty sub-category and three picture values, the
// first naming the film's picture file beside the volume files when one exists.
#include "kinovalvet42.h"
#include "kinovalvet421.h"
#include "steg.h"

namespace konvertering {

// The picture of film slot k (1 to 6): the first three characters of the volume
// file's name, "_" and k, with the extension ".bmp", ".gif" or ".jpg", in this
// order of preference, of an ordinary file of the folder (any letter case; the
// name is given as the folder holds it). Empty when there is none.
QString bildnamn_421(const Stegfil& fil, int k);

Kinovalvet421 uppdatera(const Kinovalvet42& p, const Stegfil& fil);

} // namespace konvertering
