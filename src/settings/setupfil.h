#pragma once
// setup.ini: the program settings file in the program folder. It is read once at
// start-up into app().inställningar and written once at exit from it.
//
// One value a line (CR LF): texts in double quotes, numbers bare, truth values
// #TRUE#/#FALSE#, in the 62-field order of inställningspost. The first value is
// the format marker "4.0"; a file without it is not used.
#include <QString>
#include <array>

struct inställningspost;

namespace setupfil {

inline const QString k_filnamn = QStringLiteral("setup.ini");
inline const QString k_märke = QStringLiteral("4.0");

// Full path of setup.ini in the program folder.
QString sökväg();

// Reads a settings file into the record by the tolerant rules: each value is
// converted to its field's type and a value that does not convert, or that its
// field refuses (an option or list index that does not exist), leaves that field
// as it was; fields past the end of a short file keep their values, except
// bildram_under, which counts as 0 when the file ends before it. Empty values at
// fields 46, 47 and 51 to 59 keep the field. Returns false, and changes nothing,
// when the file cannot be read or its first value is not "4.0".
bool läs(const QString& sökväg, inställningspost& post);
bool läs_innehåll(const QString& innehåll, inställningspost& post);

// The whole file for a record, 62 lines each ending in CR LF.
QString innehåll(const inställningspost& post);

// Writes the file atomically (the old file stays whole when the write fails).
// Throws Fel.
void skriv(const QString& sökväg, const inställningspost& post);

// Writes setup.ini in the program folder and makes the automatic backup copy of
// it. A failed write is reported in the common error box, no backup copy is made
// and the old file stays as it was; returns false then.
bool spara(const inställningspost& post);

} // namespace setupfil

// The copy choices (kopieringsval): which fields the editor's copy button puts on
// the clipboard, one flag per entry of the settings window's copy list.
namespace kopieringsval {

constexpr int k_antal = 15;
using Flaggor = std::array<bool, k_antal>;

// "True" or "False" per entry, joined by "-".
QString text(const Flaggor& flaggor);
// Every entry chosen, then entry i takes flag i of the text split at "-": entries
// without a flag stay chosen, extra flags are ignored, and a flag that is not a
// truth value ("True"/"False", #TRUE#/#FALSE#, a number) leaves its entry chosen.
Flaggor flaggor(const QString& text);
// The same, normalised to fifteen flags.
QString normalisera(const QString& text);

} // namespace kopieringsval
