#pragma once
// Named copies of one film in the program folder's Klippbok folder: one file
// "<name>.copy" per copy, 38 entries ending in CR LF. The first entry is the
// marker "kv600"; the rating and the speed are numbers written " 3 " / "-1 ";
// plot and notes are quoted and may span lines (a double quote in them becomes
// an apostrophe). A single-line entry never holds CR LF: its value's line
// breaks are written so that it reads back into its own field as it was.
#include "core/fel.h"
#include "core/volympost.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace editor_extras {

inline const QString k_kopiamärke = QStringLiteral("kv600");
constexpr int k_max_kopior = 100;

// The folder, ending with "/".
QString klippboksmapp();
void skapa_klippboksmapp();
// "<folder><name>.copy".
QString kopiafil(const QString& namn);
// The copy names in the folder, sorted, without ".copy".
QStringList kopianamn();
// Deletes a copy's file, directly (never to the trash). Nothing when it is gone
// (or never was); the reason in words when it could not be deleted.
std::optional<QString> ta_bort_kopia(const QString& namn);

// A copy name is one path component: not empty, none of \ / : * ? " < > | and
// not "." or "..".
bool giltigt_kopienamn(const QString& namn);
// Where the first character a copy's name may not hold stands; -1 when none.
qsizetype otillåtet_kopietecken(const QString& namn);
inline const QString k_förbjudna_tecken = QStringLiteral("\\ / : * ? \" < > |");

// The file's text for a film (the slogan is not carried).
QString kopia_innehåll(const filmpost& f);
// Reads a copy's text. Nothing when the marker is wrong; throws Fel when the
// text ends early (62), or a number is not one (13) or lies outside the 16-bit
// range (6), as the volume reader refuses such a number.
std::optional<filmpost> läs_kopia(const QString& text);

// Puts a read copy into a film: replace mode takes every value, fill mode only
// into empty values (rating and speed when they are -1). The slogan stays.
void klistra_in(filmpost& mål, const filmpost& kopia, bool skriv_över);

} // namespace editor_extras
