#pragma once
// The user's notes: four pages of free text with a title each, kept in notes.txt
// in the program folder as eight record values (the four texts, then the four
// titles). The titles are optional when reading; the writer writes all eight.
#include <QString>
#include <array>

namespace anteckningar {

inline const QString k_filnamn = QStringLiteral("notes.txt");
QString anteckningsfil();

struct Anteckningar {
    std::array<QString, 4> texter;
    std::array<QString, 4> titlar{QStringLiteral("Sida 1"), QStringLiteral("Sida 2"), QStringLiteral("Sida 3"),
                                  QStringLiteral("Sida 4")};
    bool operator==(const Anteckningar&) const = default;
};

// Reads the file: the four texts, then each title while the file has values.
// False, with `ut` unchanged, when the file is missing or holds fewer than four
// readable values.
bool läs(const QString& sökväg, Anteckningar& ut);
// Writes all eight values; a double quote in any of them is stored as an
// apostrophe. Throws Fel.
void skriv(const QString& sökväg, const Anteckningar& a);

// A double quote may not be stored: each becomes an apostrophe.
QString byt_citattecken(const QString& text);
// A page title as the page list holds it, typed or read: one line (each line
// break a space) without a double quote.
QString sidtitel(const QString& text);

} // namespace anteckningar
