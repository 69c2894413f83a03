#pragma once
// Format 421 to 500: six slots become twenty, playing times in hours and
// minutes become minutes, empty tape lengths and playing times "0", the free
// tape time is computed and a cost of no value emptied.
#include "kinovalvet421.h"
#include "kinovalvet500.h"

#include <QLocale>

namespace konvertering {

// The free tape time of a volume as this step computes it: the tape length
// minus each film's playing time in use (half of it in LP), in `locale`'s
// number format ("132,5" in Swedish). "0" when the tape length has no value, a
// film in use has no playing time, or a length or time is not a number.
QString ledig_tid_500(const Kinovalvet421& p, const QLocale& locale);

// `p` as read, playing times already in minutes.
Kinovalvet500 uppdatera(const Kinovalvet421& p, const QLocale& locale);

} // namespace konvertering
