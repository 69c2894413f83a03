#pragma once
// Numbers as the older formats' steps read them from texts.
#include <QString>

namespace konvertering {

// A playing time written as hours and minutes, in minutes: split at every
// colon ("1:45" 105, "2:" 120, "1:30:15" 90). A time without a colon, or whose
// hours or minutes are no number, is returned unchanged: the current volume
// reader refuses such a time in a slot in use, so it is caught when the
// converted file is checked, and it does no harm in a slot not in use.
QString speltid_i_minuter(const QString& tid);

} // namespace konvertering
