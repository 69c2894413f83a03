#pragma once
// The criteria of the search: one table row per field code saying what is
// tested, where the search value comes from, what the caption and the hit row
// show, and where the criterion departs from the common scan (a film-level test
// of every candidate film followed by the extra criteria). The comparison
// operators and the extra criteria live here too.
#include "core/volympost.h"
#include "sokmotor.h"

#include <QString>
#include <QStringView>
#include <array>

namespace sökmotor {

// Film: every candidate film is tested, the extra criteria follow, each hit film
// gives a row and the volume one entry with its film digits.
// Volym: each volume is tested once, the extra criteria never apply, a hit gives
// one row with film number 0 and an entry selecting the whole volume.
enum class Nivå { Film, Volym };

// Where the search value comes from.
enum class Indata { Söktext, Combo1, Betyg, Datum, Tid, Ingen };

enum class Test {
    Text,      // the operator on one text field, lower-cased; blank operator: containment
    Titel,     // as Text on title, a blank and original title joined
    Alla,      // every candidate passes; the extra criteria alone decide
    Betyg,     // the rating against the picked position, as numbers
    Datum,     // from-text < date < to-text, as texts; an empty date counts as "0"
    Kortare,   // playing time (rounded to whole minutes) < the search time
    Längre,    // playing time > the search time
    MedBild,   // at least one picture reference
    UtanBild,  // no picture reference and a title
    Utlånad,   // lent, and the borrower contains the picker's text
    Köpt,      // the bought flag is not 0
    LedigTid,  // the free tape time against the search time
};

enum class Rubrik {
    Standard,   // "Sökning: " + field + " " + operator + ": " + search text as entered
    Fast,       // the row's text as it stands
    ÖvrigText,  // "Sökning: Övrig text " + operator + ": " + search text
    Betyg,      // as Standard with the picked position as a number
    Datum,      // the row's text + from + " till " + to
    Tid,        // the row's text + minutes + " minuter (" + "hh:mm" + ")."
    LedigTid,   // "Sökning: Ledig tid " + operator + ": " + minutes + " minuter (hh:mm)."
    Fältnamn,   // "Sökning: " + field
};

enum class Titelkolumn {
    Film,              // the hit film's title
    Första,            // the title of the volume's first film
    FörstaMedPunkter,  // the same followed by "..."
};

enum class Värdekolumn {
    Fält,                 // the row's value field as stored (the film's, or the volume's)
    Betyg,                // "-" for 0, else the digits ("-1" unrated)
    Datum,                // the date as held ("0" when empty)
    Speltid,              // "hh:mm = m min."
    Bilder,               // the non-empty picture references, blank-separated
    Tom,                  // nothing
    Utlånad,              // borrower + " (" + loan date + ")"
    LedigTid,             // "hh:mm = F min." + " i SP" / " i LP"
    FörstaOriginaltitel,  // the original title of the volume's first film
};

using Filmfält = QString filmpost::*;
using Volymfält = QString volympost::*;

struct Kriterium {
    int kod;
    const char* procedur;  // the criterion's name in the search window's terms
    Nivå nivå;
    Indata indata;
    Rubrik rubrik;
    const char16_t* rubriktext;  // the caption (Fast) or its start (Datum, Tid)
    Test test;
    Filmfält filmfält;      // the film text tested (Text, Datum)
    Volymfält volymfält;    // the volume text tested (Text at volume level)
    Titelkolumn titel;
    Värdekolumn värde;
    Filmfält värdefält;     // Värdekolumn::Fält at film level
    bool extrakriterier;
};

// Rows for the field codes 0 to 46, row i for code i.
const std::array<Kriterium, k_antal_fältkoder>& kriterier();
// The criterion of a field code; nullptr outside 0 to 46.
const Kriterium* kriterium(int fältkod);
// The notes search of field code 17 when its text begins with "*": the volume's
// notes, tested once per volume.
const Kriterium& volymanteckningar();

// The operator test on two texts, both as the criterion prepared them (the field
// criteria lower-case both). Index 0 and indexes outside 1 to 10 test nothing.
bool jämför(int sökegenskap, QStringView värde, QStringView sök);
// The same with numbers: the comparisons are numeric, "innehåller" looks for the
// search number's text in the value's text, and "börjar/slutar med" compare a
// piece of text with a number, which never matches.
bool jämför(int sökegenskap, double värde, double sök);
// The test of the blank operator: containment; an empty search value matches
// only an empty value.
bool tom_operator(QStringView värde, QStringView sök);

// The extra criteria of a run.
class Extrakriterier {
public:
    explicit Extrakriterier(const Sökparametrar& p);
    // No picker takes part.
    bool inga() const { return m_antal == 0 && m_hastighet < 0 && !m_format; }
    bool film_klarar(const filmpost& f) const;
    // The film-format picker (a volume value).
    bool volym_klarar(const volympost& v) const;

private:
    struct Villkor { Filmfält fält; QString text; };
    std::array<Villkor, 10> m_villkor{};
    int m_antal = 0;
    int m_hastighet = -1;  // the stored speed required, -1 none
    std::optional<QString> m_format;
    bool m_alla_förekomster = false;
    bool klarar(const QString& fält, const QString& text) const;
};

// "hh:mm" of a number of minutes (whole hours and minutes, two digits each);
// 0 or less gives "00:00" unless `negativ` shows a negative time as "-hh:mm".
QString klocktext(double minuter, bool negativ = false);
// A number as the hit rows and captions write it: no decimals for a whole
// number, "." before the decimals otherwise.
QString taltext(double tal);
// Whether a film slot holds a picture reference.
bool har_bild(const filmpost& f);

} // namespace sökmotor
