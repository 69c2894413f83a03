#pragma once
// The export window's lasting choices (html_setup.ini in the program folder), the
// colour and size tables the HTML writers use, and the rules that turn the
// folder and file-name fields into the path a run writes.
#include <QString>
#include <QStringList>
#include <array>

namespace exchange {

inline const QString k_inställningsfil = QStringLiteral("html_setup.ini");

struct Färg {
    const char16_t* namn;
    int r, g, b;           // the swatch
    const char* html;      // the value written to the document
};
// "Svart", "Vit", "Blå", "Gul", "Grön", "Cyan", "Röd", "Magenta".
const std::array<Färg, 8>& färgtabell();
// The HTML value of colour index i between double quotes ("#FFFFFF" with its
// quotes); an index outside the table gives black.
QString färgvärde(int index);

// The font sizes offered, index 0 to 6, and the HTML size text of an index
// ("-2" to "+4"; empty for -1 or any other index).
const QStringList& teckenstorlekar();
QString storlekstext(int index);

struct Exportval {
    int rubrikfet = 1;            // line 1
    int kolumn_likabredd = 0;     // 2
    int kantlinje = 1;            // 3
    int teckensize = 1;           // 4, index into teckenstorlekar()
    QString typsnitt = QStringLiteral("Arial");  // 5
    std::array<int, 4> färg{1, 0, 0, 1};         // 6 to 9: heading background, heading text, text, table
    QString egentext;             // 10, never holds a line break
    int imdb = 0;                 // 11
    int htmlstart = 1;            // 12
    int autosparasetup = 0;       // 13
    int autonamn = 0;             // 14
    QString sökvägtext, filnamntext;  // 15, 16
    QString sökväghtml, filnamnhtml;  // 17, 18
    QString skiljetecken = QStringLiteral(",");  // 19

    bool operator==(const Exportval&) const = default;
};

// The 19 lines of the settings file.
QStringList inställningsrader(const Exportval& v);
// Applies lines in order onto `v`, as far as they go: the first missing line or
// unusable value ends it, leaving what was applied. Returns the lines applied.
int tillämpa_rader(const QStringList& rader, Exportval& v);

// Own text: every CR LF (and lone LF or CR) becomes " <br> ".
QString utan_radbrytningar(const QString& text);

enum class Listslag { Filmlista, Personlista };
enum class Filtyp { Html, Text };

struct Sparasökväg {
    QString sökväg;            // the file a run writes
    bool mapp_saknas = false;  // the chosen folder does not exist: `sökväg` is the fallback
    QString mapp;              // the folder that was asked for (with its trailing "/")
};
// `listnamn` is the film list's or the person list's name (for "autonamn").
Sparasökväg sparasökväg(const Exportval& v, Filtyp typ, Listslag lista, const QString& programmapp,
                        const QString& listnamn);
// The text of the message shown when the folder does not exist.
QString saknad_mapp_text(const Sparasökväg& s);

} // namespace exchange
