#pragma once
// Search addresses of the film database for a title or a person's name: the
// words of the text with each space a "+", the first letter and every letter
// after a "+" in upper case. Every other character that is not a plain letter,
// digit or "-._~" is percent-encoded (UTF-8), a "+" of the text itself included,
// so a title such as "Rock & Roll" stays one search word list and can never add
// a parameter or a path to the address.
#include <QString>

namespace exchange {

enum class Länkslag { Titel, Namn };

// The base address of the film database's site (scheme and host, no "/").
QString filmdatabasadress();

// The link words of a text.
QString länkord(const QString& text);
// The whole address: the title form ends in "&tv=both".
QString imdb_länk(const QString& text, Länkslag slag, const QString& bas = filmdatabasadress());

} // namespace exchange
