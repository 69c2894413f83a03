#pragma once
// Volume files of format 421: six film slots, the six titles in one block and
// then one record of 28 values per film, with two single link texts and three
// picture values per film.
#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet421 {
    static constexpr int k_filmer = 6;
    static constexpr int k_värden = 186;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet421");

    struct Film {
        QString filmtitel;  // stands in the titles block, not in the film's record
        QString skådespelare, regissör, manus, år, filmtid, kategori, kategori2;
        qint16 betyg = -1;
        QString övrigt;
        qint16 hastighet = -1;
        QString ljud, bildformat, köpdatum, seddatum, orginaltitel, studio, land;
        QString dialogspråk, textspråk, färgfilm, starttid, stopptid, nyckelord;
        QString länk1, länk2, bildsökväg1, bildsökväg2, bildsökväg3;
        bool operator==(const Film&) const = default;
    };

    QString arkivnr;
    Värde köpfilm;  // kept in the form it was read in
    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till, utlånaddatum, anteckningar, kostnad, filmformat;
    std::array<Film, k_filmer> film;
    QString filmövrigt;

    // Reads what follows the marker. Throws Fel as the codec does, and 9 for a
    // film count outside 0 to 6.
    static Kinovalvet421 läs(Postläsare& in);
    // The whole file, marker first, one value a line.
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet421&) const = default;
};

} // namespace konvertering
