#pragma once
// Volume numbers in the editor: the number a new volume gets, and what the volume
// number box makes of what is typed into it. Numbers that can be saved are 1 to
// 9999; 0 means "no number chosen".
#include <QString>
#include <QStringList>
#include <functional>

namespace editor {

constexpr int k_högsta_volymnummer = 9999;

// How a new volume is numbered (the setting "Vid Ny Volym").
enum class Nummerregel { Högsta = 0, FörstaLediga = 1 };

struct Nytt_nummer {
    int nummer = 1;
    bool listan_full = false;  // the number ran past 9999: 1 is proposed and the user told
};

// The number of a new volume.
// Högsta: one above the number in the first four characters of the last volume
// file name (the files in name order), 1 when the main list shows no rows or the
// name does not start with a number. FörstaLediga: the smallest number from 1 up
// whose file does not exist. Past 9999 either rule proposes 1 with listan_full.
Nytt_nummer nytt_volymnummer(Nummerregel regel, const QStringList& volymfiler, bool huvudlistan_tom,
                             const std::function<bool(int)>& filen_finns);

// What the volume number box keeps of a text: digits and "." only, leading zeros
// removed; the number is 0 for an empty text or one starting with ".". A "."
// after the first character is no whole number: `fel` is set and the caller puts
// back the number the volume was opened with.
struct Nummerruta {
    QString text;
    int nummer = 0;
    bool fel = false;
};
Nummerruta tolka_volymnummer(const QString& text);

// The message for a number that is no whole number.
QString volymnummer_felmeddelande();

} // namespace editor
