#pragma once
// Volume files of format 3: six film slots stored column by column, a kind text
// and a loan date for the volume, a rating per film, and the recording speed and
// the sound of each film as two truth values.
#include "kinovalvet31.h"

#include "core/postfil.h"

#include <QString>
#include <array>

namespace konvertering {

struct Kinovalvet3 {
    static constexpr int k_filmer = 6;
    static constexpr int k_värden = 68;  // the marker included
    static inline const QString märke = QStringLiteral("Kinovalvet3");

    struct Film {
        Värde filmtitel, skådespelare, regissör, år, filmtid, kategori, betyg, övrigt;
        Värde lp_flagga, stereo_flagga;
        bool operator==(const Film&) const = default;
    };

    Värde volymtyp;
    qint16 filmantal = 0;
    QString bandtid;
    qint16 utlånad = 0;
    QString utlånad_till, utlånaddatum;
    std::array<Film, k_filmer> film;
    Värde filmövrigt;

    static Kinovalvet3 läs(Postläsare& in);
    void skriv(Postskrivare& ut) const;

    bool operator==(const Kinovalvet3&) const = default;
};

// Whether a flag of format 3 is set: the truth value true, the number -1, or a
// text that says either ("True", "#TRUE#", "-1", letter case aside). Anything
// else, nothing included, is not set.
bool flagga_satt(const Värde& flagga);

// Format 31: each film's speed is 1 (LP) or 0 (SP) and its sound "Stereo" or
// "Mono" from its flags; with 1 to 5 films in use the slots after them get -1
// and "". The four new film fields are empty texts.
Kinovalvet31 uppdatera(const Kinovalvet3& gammal);

} // namespace konvertering
