#pragma once
// Volume files of format 41: six film slots stored column by column, with a
// price and two single link texts per film. A file of this format stands six
// values to a line, one line per film field.
#include "kinovalvet42.h"

#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet41 {
    static constexpr int k_filmer = 6;
    static constexpr int k_värden = 167;  // the marker included
    static constexpr int k_rader = 37;    // as the writer lays the values out
    static inline const QString märke = QStringLiteral("Kinovalvet41");

    // Film values are kept in the form they came in, so a file made from an
    // older one carries its values as they stood. The reader takes the rating
    // and the speed as whole numbers and refuses any that is not.
    struct Film {
        Värde filmtitel, skådespelare, regissör, manus, år, filmtid, kategori, betyg, övrigt;
        Värde hastighet, ljud, bildformat, köpdatum, seddatum, orginaltitel, studio, land;
        Värde dialogspråk, textspråk, färgfilm, starttid, stopptid, filmkostnad, nyckelord;
        Värde länk1, länk2;
        bool operator==(const Film&) const = default;
    };

    Värde volymtyp;
    Värde köpfilm;
    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till, utlånaddatum, anteckningar;
    std::array<Film, k_filmer> film;  // up to the sound, then the medium format
    Värde filmformat;
    Värde filmövrigt;

    // Reads what follows the marker, values one to a line or several to a line
    // alike. Throws Fel as the codec does (62 when the file ends early, 13 or 6
    // for a number that does not convert).
    static Kinovalvet41 läs(Postläsare& in);
    // The whole file: the marker and the eight volume values one to a line,
    // each film field on a line of its own with its six values separated by
    // commas, the medium format and the notes each alone on a line.
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet41&) const = default;
};

// The volume's cost of six film prices: the sum of the numbers the prices
// begin with ("149,50" counts 149, a text without a number 0), every slot
// counted; an empty text when the sum is 0, else the sum as a bare number with
// "." as the decimal point, without decimals when whole. Throws Fel 6 when the
// sum is too large to be a number.
Värde kostnad_av_priser(const std::array<Värde, Kinovalvet41::k_filmer>& priser);

// Format 42: the prices summed into the volume's cost, the medium format moved
// into the head, an empty archive number in place of the kind text, and every
// carried value taken as a text (the rating and the speed as whole numbers).
// Throws Fel 13 or 6 for a rating or speed that is no whole number.
Kinovalvet42 uppdatera(const Kinovalvet41& gammal);

} // namespace konvertering
