#pragma once
// Volume files of format 31b: six film slots stored column by column and one
// medium format for the whole volume.
#include "kinovalvet32.h"

#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet31b {
    static constexpr int k_filmer = 6;
    static constexpr int k_värden = 87;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet31b");

    struct Film {
        Värde filmtitel, skådespelare, regissör, år, filmtid, kategori, betyg, övrigt;
        Värde hastighet, ljud, bildformat, köpdatum, seddatum;
        bool operator==(const Film&) const = default;
    };

    Värde volymtyp;
    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till, utlånaddatum;
    std::array<Film, k_filmer> film;  // up to the sound, then the medium format
    Värde filmformat;
    Värde filmövrigt;

    static Kinovalvet31b läs(Postläsare& in);
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet31b&) const = default;
};

// Format 32: not bought (the bare number 0), empty loan notes and an empty
// screenplay for every film; everything else carried as it stood.
Kinovalvet32 uppdatera(const Kinovalvet31b& gammal);

} // namespace konvertering
