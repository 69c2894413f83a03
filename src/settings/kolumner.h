#pragma once
// The columns of the main list: the 28 columns of the detailed list
// (kolumnnummer 0 to 27), their headers in both list modes, the column choice,
// the named column presets of the current film list (kolumnval.ini) and the
// stored display order (kolumnordning.ini) and widths (kolumnbredd.ini).
//
// This file holds the plain logic. Applying order and widths to the main list's
// QHeaderView is in settings/ui/kolumnvy.h.
#include "kolumntitlar.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

constexpr int k_antal_kolumner = 28;      // columns of the detailed list
constexpr int k_antal_enkla_kolumner = 7; // columns of the simple list
constexpr int k_kolumn_filmtitel = 3;     // always shown
constexpr int k_kolumn_filmnr = 25;       // the film's number within its volume

// kolumnnummer of the simple list's headers 1 to 7 (index 0 to 6).
inline constexpr std::array<int, k_antal_enkla_kolumner> k_enkla_kolumnnummer = {0, 1, 2, 3, 7, 15, 16};

// The column choice: one flag per kolumnnummer, set for a shown column.
using kolumnurval = std::array<bool, k_antal_kolumner>;

// A named column preset.
struct kolumnvalspost {
    QString inställningsnamn;
    kolumnurval urval{};
};

// The list mode of the main list ("Lista - Enkel" / "Lista - Detaljerad"); the
// numbers are those of the setting listläge.
enum class Listläge { Enkel = 1, Detaljerad = 2 };

// The list mode in force (the setting listläge: 1 simple, anything else detailed).
Listläge aktuellt_listläge();

// The column state of the current film list, reached by app().del<Kolumnval>().
// The column window shows and edits it; the main list's preset drop-down mirrors
// `namn` and `valt`.
class Kolumnval : public QObject {
    Q_OBJECT
public:
    Kolumnval();

    // The live column choice (the ticks of the column window).
    kolumnurval urval{};
    // The lines of kolumnval.ini in file order: flags line, name line, ...
    QStringList listkolumner;
    // The current line of listkolumner: the chosen preset's flags line, or -1.
    int aktuell_rad = -1;
    // The preset names, sorted without regard to case (the preset drop-downs).
    QStringList namn;
    // The chosen entry of `namn`, or -1.
    int valt = -1;

    // The main window's hidden buffers: display order (kolumnnummer per display
    // position, as text) and the lines of the width file.
    QStringList kolumnorder;
    QStringList kolumnbredd;

    // The chosen preset's name, or empty.
    QString valt_namn() const { return valt >= 0 && valt < namn.size() ? namn[valt] : QString(); }

    // Tells the preset drop-downs that `namn` or `valt` changed.
    void meddela_förinställningar() { Q_EMIT forinstallningar_andrade(namn, valt); }

Q_SIGNALS:
    // The preset names or the chosen entry changed; the main window's drop-down
    // of presets mirrors them (without choosing a preset itself).
    void forinstallningar_andrade(const QStringList& namn, int valt);
};

namespace Module2 {

// The choice of a fresh column window: "Nr", film title, rating, category,
// "Ledig tid" and playing time.
kolumnurval standard_kolumnurval();

// The data field whose title heads a column, or -1 for the fixed headers
// ("Nr", "Utlånad", "Ledig tid", "Filmnr").
int kolumnens_datafält(int kolumnnummer);
// The header of a column in the detailed list (reads the data-field titles now).
QString kolumnrubrik(int kolumnnummer);
// The headers of a list mode in creation order: 7 or 28 texts.
QStringList kolumnrubriker(Listläge läge);
// The kolumnnummer shown by header index `kolumn` (0-based) in a list mode.
int kolumnnummer_för(Listläge läge, int kolumn);
// The column window's row labels: the built-in label before relabelling, and the
// label after it (a data-field title, or the fixed label).
QString kolumnetikett_vid_start(int kolumnnummer);
QString kolumnetikett(int kolumnnummer);

// A flags line: the 28 flags "True"/"False" joined by "-".
QString flaggrad(const kolumnurval& urval);
// Sets the flags a flags line holds; flags beyond its parts keep their state.
// Returns false (having set the flags before it) on a part that is neither
// "True" nor "False", or on more parts than columns.
bool tillämpa_flaggrad(const QString& rad, kolumnurval& urval);

// The lines of an order or width file: the entries, one empty line, then
// 50 minus the number of entries empty lines (51 lines for 28 entries).
QStringList kolumnfil_rader(const QStringList& poster);

// The display order of an order buffer for `antal` columns: position p holds a
// kolumnnummer. An entry that is not a column number, or names a column already
// placed, leaves its position open; open positions take the columns not yet
// placed in ascending order, so no column shows twice and none is lost.
// A buffer of exactly 26 entries first gets the entry 26.
std::vector<int> kolumnordning_från(QStringList buffert, int antal);

// Preset handling on the state of the current film list; all files lie in
// aktuell_filmlistmapp. The file writers make the automatic backup copy except
// where noted.

// Reads kolumnval.ini and chooses the alphabetically first preset (ticking its
// flags). Without the file the film list has no presets and the choice stays.
void ladda_kolumnval();
// Stores the choice (film title forced on) into the chosen preset and rewrites
// kolumnval.ini. Without a chosen preset nothing is stored. A failed write is
// shown in the common error box (the memory keeps the new choice); returns false
// then.
bool spara_kolumnval();
// Chooses the preset at `index` of the sorted names and ticks its flags. Shows
// "Ett fel uppstod" when its flags line is not found. Returns false when
// nothing was chosen.
bool välj_kolumnval(int index);

// "Spara som...": outcome of storing the choice as a new preset.
enum class Nytt_kolumnval { Sparat, Ogiltigt, Finns, Tomt };
// Appends the choice (film title forced on) as a new preset named `namn` to
// kolumnval.ini and to the state, and chooses it. Refuses a name that cannot be
// a preset's name line (Ogiltigt: a "-" or a line break; the message is
// namnregler::namnfel(Namnslag::Kolumnval, namn)) or that equals an existing
// name regardless of case. Throws Fel when the file cannot
// be written (nothing is added then).
Nytt_kolumnval spara_kolumnval_som(const QString& namn);
// "Ta bort...": removes the preset named `namn` (the first name line equal to
// it) and its flags line, rewrites kolumnval.ini and makes the backup copy,
// then chooses the first remaining preset. Returns false when no such preset
// exists (nothing is written then). Throws Fel when writing fails.
bool ta_bort_kolumnval(const QString& namn);

} // namespace Module2
