#pragma once
// Saved searches: one file per saved search in the folder Search of the program
// folder, named by the search and ".search", holding the search window's set-up
// value by value (strings quoted, numbers bare).
//
//     sökfil::Sökfil s = ...;                        // from the window
//     sökfil::skriv(sökfil::sökväg(namn), s);        // throws Fel
//     const sökfil::Läsning l = sökfil::läs(sökfil::sökväg(namn));
//     if (l.äldre_version) refuse; else apply the first l.lästa values of l.fil
#include "core/fel.h"
#include "core/namnregler.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sökfil {

inline const QString k_version = QStringLiteral("5.11");
inline const QString k_version_510 = QStringLiteral("5.10");
inline const QString& k_ändelse = namnregler::k_sökning_ändelse;
constexpr int k_antal_värden = 25;

// The messages of the saved-search commands.
inline const QString k_ange_namn = QStringLiteral("Du måste ange ett filnamn för denna inställning!");
inline const QString k_skriva_över = QStringLiteral("Namnet finns redan på en annan inställning. Vill du skriva över den?");
inline const QString k_skriva_över_titel = QStringLiteral("Spara inställning");
inline const QString k_sparad = QStringLiteral("Inställningarna sparade: ");
inline const QString k_spara_fel = QStringLiteral("Ett fel uppstod då sökinställningarna sparades.");
inline const QString k_spara_plats = QStringLiteral("Sök, spara inställningar");
inline const QString k_saknas = QStringLiteral("Sökfilen saknas, och kan därför inte laddas.");
inline const QString k_äldre = QStringLiteral("Inställningen är skapad med en äldre version av programmet och kan inte laddas.");
inline const QString k_ladda_fel = QStringLiteral("Ett fel uppstod vid inladdning av inställning.");
inline const QString k_ladda_plats = QStringLiteral("Sök, ladda inställning");
inline const QString k_radera_saknas = QStringLiteral("Filen saknas, och kan därför inte raderas.");
inline const QString k_radera_fråga = QStringLiteral("Radera inställningen: ");
inline const QString k_radera_titel = QStringLiteral("Radera inställning");
inline const QString k_radera_fel = QStringLiteral("Ett fel uppstod då inställningen togs bort.");
inline const QString k_radera_plats = QStringLiteral("Sök, radera inställning");
inline const QString& k_ogiltigt_namn = namnregler::k_sökning_ogiltigt;
inline const QString& k_för_långt_namn = namnregler::k_sökning_för_långt;

// The 25 values of a "5.11" file, in file order (the marker is value 1).
struct Sökfil {
    QString tidvärde = QStringLiteral("100");          // 2
    QString från_datum = QStringLiteral("1999-01-01"); // 3
    QString till_datum = QStringLiteral("2000-01-01"); // 4
    QString söktext;                                   // 5
    QString listvärde;                                 // 6
    int combobetyg = 0;                                // 7: rating index, -1 none
    qint32 sökfältskod = 0;                            // 8
    int combosökegenskap = 0;                          // 9: operator index
    QString combofilmlista;                            // 10: read and not used
    int chklp = 0;                                     // 11
    int chkallafilmlistor = 0;                         // 12: read and not used
    int chkallaförekomster = 0;                        // 13
    QString combo2format, combo2bildformat, combo2ljud; // 14, 15, 16
    int combo2hastighet = 0;                           // 17: 0 none, 1 "SP", 2 "LP"
    QString combo2kategori, combo2subkategori, combo2studio, combo2land, combo2nyckelord; // 18 to 22
    QString combo2videokvalitet, combo2åldersgräns, combo2färgfilm;                     // 23 to 25

    bool operator==(const Sökfil&) const = default;
};

// The folder of saved searches (with a trailing "/") and the file of a name.
QString mapp();
QString sökväg(const QString& namn);

// Why a typed name cannot name a saved search (namnregler, kind Sökning): it
// must stay one file name that the folder's listing shows (no "/", "\" or
// control characters, no leading dot, not too long). Empty when it can. An
// empty name is the caller's own refusal; a name of blanks is accepted.
inline QString namnfel(const QString& namn) { return namnregler::namnfel(namnregler::Namnslag::Sökning, namn); }

// The file's text: the 25 values, each on its own line.
QString innehåll(const Sökfil& s);
// Writes the file and makes the backup copy; throws Fel.
void skriv(const QString& sökväg, const Sökfil& s);

struct Läsning {
    QString version;          // the first value as read
    bool äldre_version = false;  // neither "5.11" nor "5.10": nothing is to be applied
    Sökfil fil;
    // How many values were read (the marker counted), in "5.11" numbering: a
    // "5.10" file has no values 6 and 7, so after its value 5 the count jumps
    // to 7. A file that ends early or holds a value of the wrong kind stops the
    // count there and sets `fel`.
    int lästa = 0;
    std::optional<Fel> fel;
};
// Reads a saved search; throws Fel when the file cannot be opened.
Läsning läs(const QString& sökväg);

// Prepares the folder: creates it when missing and moves "*.search" files lying
// in the program folder into it (a file whose name is taken there stays).
// Failures are silent.
void förbered_mapp();
// The names of the saved searches, in the folder listing's order (by name).
QStringList namn();

} // namespace sökfil
