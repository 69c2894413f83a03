#pragma once
// Volume files of format 530: 24 volume values (eight optional texts and two
// optional check values among them), then twenty film slots of 39 values each,
// laid out as the current format but with two single link texts per film where
// it has one list of links. All twenty slots are always present.
#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet530 {
    static constexpr int k_filmer = 20;
    static constexpr int k_värden = 804;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet530");

    struct Film {
        QString filmtitel, skådespelare, regissör, manus, musik, producent, historia, klippare;
        QString år, filmtid, kategori, kategori2;
        qint16 betyg = -1;
        QString övrigt, slogan, övrigt2;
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
    QString valfri1, valfri2, valfri3, valfri4, valfri5, valfri6, valfri7, valfri8;
    qint16 valfri9 = 0;
    qint16 valfri10 = 0;
    std::array<Film, k_filmer> film;

    // Reads what follows the marker. Throws Fel as the codec does, and 9 for a
    // film count outside 0 to 20.
    static Kinovalvet530 läs(Postläsare& in);
    // The whole file, marker first, one value a line.
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet530&) const = default;
};

} // namespace konvertering
