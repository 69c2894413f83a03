#pragma once
// The data-field titles as the column headers, the column window and the
// information box read them.
#include <QString>

namespace Module2 {
// The user's title of a data field (datafältsnummer 0 to 55) in force now; the
// default title while the value-list part has not registered fälttitel
// (core/kommandon.h).
QString datafältstitel(int datafältsnummer);
// The default title of a data field (empty for numbers without a default here).
QString standard_datafältstitel(int datafältsnummer);
} // namespace Module2
