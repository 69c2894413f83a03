#pragma once
// Splitting and replacing text.
#include <QString>
#include <QStringList>
#include <QStringView>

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

// The text without the spaces (U+0020 only) at its two ends; tabs and other
// white space stay.
QString utan_blanksteg(const QString& text);

// Line breaks as the program's files hold them: every LF, alone or after a CR,
// becomes CR LF. A lone CR stays as it is.
QString med_crlf(QString text);
// Line breaks as a text box holds them: every CR LF becomes LF.
QString utan_crlf(QString text);

// A folder's path without its trailing "/" ("/" alone stays).
QString utan_snedstreck(QString mapp);

// The first `n` UTF-16 units of a text, as a field of that length holds it: a
// character of two units (a surrogate pair) is kept whole or left out, never
// cut in half.
QString vänster_hela(const QString& text, qsizetype n);

// A user's text where room is counted in characters (a column header, a menu
// entry): at most `tecken` characters on one line, cut with an ellipsis when
// longer; the caller shows the whole text in a tooltip.
constexpr int k_rubriktecken = 30;
QString kortad_rubrik(const QString& text, int tecken = k_rubriktecken);

// The number a text begins with, as a number conversion that stops at the first
// character that cannot continue it reads it: leading blanks (and tabs, unless
// `tabb_är_blank` is false) are passed over, then a sign, ASCII digits and "."
// as the decimal point. A text that begins with no number counts 0 ("12 min" is
// 12, "149,50" is 149, "abc" is 0).
double ledande_tal(QStringView text, bool tabb_är_blank = true);

} // namespace Module2
