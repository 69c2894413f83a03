#pragma once
// A film's file and web links: entries joined by "||" in filmpost::länkar. An
// entry is a bare link or "<description>   ;   <link>".
#include <QString>
#include <QStringList>

namespace editor_extras {

inline const QString k_länkskiljare = QStringLiteral("||");
inline const QString k_beskrivningsskiljare = QStringLiteral("   ;   ");

// The non-empty entries of a stored value, in order.
QStringList länkrader(const QString& värde);
// The stored value of the entries.
inline QString länkvärde(const QStringList& rader) { return rader.join(k_länkskiljare); }
// What an entry opens: the part after its last ";" (blanks trimmed), or the whole
// entry when that part is empty or there is no ";".
QString länk_att_öppna(const QString& rad);

// Adds a link with an optional description. Returns the refusal message, or
// the empty text when the entry was appended.
QString lägg_till_länk(QStringList& rader, const QString& länk, const QString& beskrivning);
// Changes entry i to the answer; returns the refusal message or the empty text
// (also when nothing changed: same text or empty answer).
QString ändra_länk(QStringList& rader, int i, const QString& svar);

inline const QString k_citattecken_i_länk = QStringLiteral("Länken innehåller citattecken!");
inline const QString k_länk_finns = QStringLiteral("Länken finns redan i listan!");

// Film-to-film links: entries each followed by "|"; an empty value gives one
// empty entry.
QStringList filmlänkrader(const QString& värde);
// An entry's volume number (characters 1-4) and film number (from character 8,
// its leading digits). Not valid when the volume part is not a number.
struct Filmlänk {
    int volym = 0;
    int film = 0;
    bool giltig = false;
};
Filmlänk tolka_filmlänk(const QString& rad);

} // namespace editor_extras
