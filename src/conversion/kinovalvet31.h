#pragma once
// Volume files of format 31: six film slots stored column by column, each film
// with its own recording speed, sound and medium format.
#include "kinovalvet31b.h"

#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet31 {
    static constexpr int k_filmer = 6;
    static constexpr int k_värden = 92;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet31");

    struct Film {
        Värde filmtitel, skådespelare, regissör, år, filmtid, kategori, betyg, övrigt;
        Värde hastighet, ljud, filmformat, bildformat, köpdatum, seddatum;
        bool operator==(const Film&) const = default;
    };

    Värde volymtyp;
    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till, utlånaddatum;
    std::array<Film, k_filmer> film;
    Värde filmövrigt;

    static Kinovalvet31 läs(Postläsare& in);
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet31&) const = default;
};

// Format 31b: the volume's medium format is film 1's, in the form it was read
// in, even when empty; the other films' medium formats are dropped.
Kinovalvet31b uppdatera(const Kinovalvet31& gammal);

} // namespace konvertering
