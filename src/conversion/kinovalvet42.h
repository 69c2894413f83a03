#pragma once
// Volume files of format 42: six film slots stored column by column (the six
// titles, then the six casts, and so on), two single link texts per film and a
// cost that stands either as a text or as a bare number.
#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet42 {
    static constexpr int k_filmer = 6;
    static constexpr int k_värden = 162;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet42");

    struct Film {
        QString filmtitel, skådespelare, regissör, manus, år, filmtid, kategori;
        qint16 betyg = -1;
        QString övrigt;
        qint16 hastighet = -1;
        QString ljud, bildformat, köpdatum, seddatum, orginaltitel, studio, land;
        QString dialogspråk, textspråk, färgfilm, starttid, stopptid, nyckelord;
        QString länk1, länk2;
        bool operator==(const Film&) const = default;
    };

    QString arkivnr;
    Värde köpfilm;  // kept in the form it was read in
    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till, utlånaddatum, anteckningar;
    Värde kostnad;  // a text, or a bare number with "." as decimal point
    QString filmformat;
    std::array<Film, k_filmer> film;
    QString filmövrigt;

    // Reads what follows the marker. Throws Fel as the codec does (62 when the
    // file ends early, 13 or 6 for a number that does not convert) and 9 for
    // a film count outside 0 to 6.
    static Kinovalvet42 läs(Postläsare& in);
    // The whole file, marker first, one value a line.
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet42&) const = default;
};

} // namespace konvertering
