#pragma once
// Volume files of the first format: four film slots stored column by column,
// the recording speed and the sound of each film as two truth values.
#include "kinovalvet3.h"

#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet {
    static constexpr int k_filmer = 4;
    static constexpr int k_värden = 42;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet");

    // Every film value is carried in the form it was read in.
    struct Film {
        Värde filmtitel, skådespelare, regissör, år, filmtid, kategori, övrigt;
        Värde lp_flagga, stereo_flagga;
        bool operator==(const Film&) const = default;
    };

    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till;
    std::array<Film, k_filmer> film;
    Värde filmövrigt;

    // Reads what follows the marker. Throws Fel as the codec does (62 when the
    // file ends early, 13 or 6 for a number that does not convert).
    static Kinovalvet läs(Postläsare& in);
    // The whole file, marker first, one value a line.
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet&) const = default;
};

// Format 3: six slots; the four old films keep their slots, the two new ones are
// empty with the category "(ingen)" and both flags false. Every film gets the
// rating -1 (none), the volume the kind "film" and an empty loan date.
Kinovalvet3 uppdatera(const Kinovalvet& gammal);

} // namespace konvertering
