#pragma once
// Splitting and replacing text.
#include <QString>
#include <QStringList>

namespace Module2 {

// Splits at every occurrence of the separator (exact comparison). Each separator
// ends one element, empty elements between separators stay, an empty last piece
// is dropped; the result always has at least one element.
QStringList dela_text(const QString& text, const QString& separator = QStringLiteral(" "));

// Replaces occurrences of `sökt` from position `start` (counted from 1).
// `antal` -1 replaces all; any other number allows at least one replacement.
// `jämförelse` 0 compares exactly, 1 ignores letter case. The search goes on
// after the inserted replacement, so a replacement that holds the sought text
// cannot loop.
QString ersätt_text(const QString& text, const QString& sökt, const QString& ersättning,
                    int start = 1, int antal = -1, int jämförelse = 0);

} // namespace Module2
