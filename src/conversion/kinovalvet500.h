#pragma once
// Volume files of format 500: twenty film slots, the twenty titles in one block
// and then one record of 33 values per film, with two single link texts per
// film. All twenty slots are always present.
#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet500 {
    static constexpr int k_filmer = 20;
    static constexpr int k_värden = 694;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet500");

    struct Film {
        QString filmtitel;  // stands in the titles block, not in the film's record
        QString skådespelare, regissör, manus, musik, år, filmtid, kategori, kategori2;
        qint16 betyg = -1;
        QString övrigt;
        qint16 hastighet = -1;
        QString ljud, bildformat, köpdatum, seddatum, orginaltitel, studio, land;
        QString dialogspråk, textspråk, färgfilm, starttid, stopptid, nyckelord;
        QString länk1, länk2, bildsökväg1, bildsökväg2, bildsökväg3;
        QString videokvalitet, åldersgräns, artikelnr, filmlänk;
        bool operator==(const Film&) const = default;
    };

    QString arkivnr;
    Värde köpfilm;  // kept in the form it was read in
    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till, utlånaddatum, anteckningar, kostnad, filmformat;
    QString filmövrigt, egen_titel, ledigtid;
    std::array<Film, k_filmer> film;

    // Reads what follows the marker. Throws Fel as the codec does, and 9 for a
    // film count outside 0 to 20.
    static Kinovalvet500 läs(Postläsare& in);
    // The whole file, marker first, one value a line.
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet500&) const = default;
};

} // namespace konvertering
