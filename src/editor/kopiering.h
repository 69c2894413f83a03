#pragma once
// The editor's "Kopiera": a plain-text summary of the page shown, built from what
// the editor's fields hold (unsaved edits included). Line breaks are CR LF.
#include <QString>
#include <array>

namespace editor {

// A film page's fields as the editor shows them.
struct Filmkopia {
    QString titel, originaltitel, år;
    QString speltid, speltidsetikett;  // the playing-time box and its label ("= 02:05")
    QString hastighet;                 // the speed entry shown; empty when none is selected
    QString ljud;                      // the sound text, only when it is an entry of the sound list
    QString bildformat, kategori, handling;
    QString skådespelare, regi, manus, musik;
    QString betyg;                     // the rating entry shown; empty when none is selected
    QString köpdatum, seddatum;
};

// The film items' labels: data-field titles 16, 17, 18, 19, 22, 27 and 28.
struct Kopieringsrubriker {
    QString medverkande = QStringLiteral("Medverkande");
    QString regi = QStringLiteral("Regi");
    QString manus = QStringLiteral("Manus");
    QString musik = QStringLiteral("Musik");
    QString betyg = QStringLiteral("Betyg");
    QString köpdatum = QStringLiteral("Inspelad/köpt");
    QString seddatum = QStringLiteral("Senast sedd");
};

// The copy list's entries, by index: 0 title, 1 cast, 2 director, 3 writer,
// 4 music, 5 category, 6 playing time, 7 year, 8 sound, 9 speed, 10 rating,
// 11 picture format, 12 plot, 13 recorded/bought, 14 last seen.
using Kopieringsflaggor = std::array<bool, 15>;

// The text of a film page: the chosen items that are filled, in their fixed
// order; the title first, then ", "-separated values (a first line without the
// title starts with ", "), then the plot and the labelled lines. No line break at
// the end.
QString filmtext(const Filmkopia& f, const Kopieringsflaggor& val, const Kopieringsrubriker& rubriker);

// The volume page's fields and the captions of their labels.
struct Volymkopia {
    QString volymnr;                      // as typed in its box
    bool köpfilm = false;
    QString köpfilm_rubrik = QStringLiteral("Köpfilm");
    QString bandlängd_rubrik = QStringLiteral("Bandlängd"), bandtid;
    QString filmformat_rubrik = QStringLiteral("Filmformat"), filmformat;
    QString inköpsställe_rubrik = QStringLiteral("Inköpsställe"), inköpsställe;
    QString omslagstyp_rubrik = QStringLiteral("Omslagstyp"), omslagstyp;
    int filmantal = 1;
    QString ledigtid;                     // the free-time label as shown
    QString låntagare;
    QString anteckningar;                 // the volume notes
};
QString volymtext(const Volymkopia& v);

} // namespace editor
