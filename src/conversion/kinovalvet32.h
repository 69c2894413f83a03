#pragma once
// Volume files of format 32: six film slots stored column by column, with the
// bought flag and the loan notes of the volume and the screenplay of each film.
#include "kinovalvet41.h"

#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet32 {
    static constexpr int k_filmer = 6;
    static constexpr int k_värden = 95;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet32");

    struct Film {
        Värde filmtitel, skådespelare, regissör, manus, år, filmtid, kategori, betyg, övrigt;
        Värde hastighet, ljud, bildformat, köpdatum, seddatum;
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

    static Kinovalvet32 läs(Postläsare& in);
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet32&) const = default;
};

// Format 41: every value kept in its place and form, twelve new film fields
// (original title to the two links, the price among them) empty in every slot.
Kinovalvet41 uppdatera(const Kinovalvet32& gammal);

} // namespace konvertering
