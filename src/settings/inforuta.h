#pragma once
// What the information box under the main list shows: 8 volume items and 10 film
// items, each on or off, per film list in setup_inforuta.ini. The choice in force
// is app().del<Inforuteval>(); the information-box settings window edits it.
#include "core/volympost.h"

#include <QString>
#include <QStringList>
#include <array>

constexpr int k_volymuppgifter = 8;
constexpr int k_filmuppgifter = 10;
inline const QString k_inforutefil = QStringLiteral("setup_inforuta.ini");
inline const QString k_inforutemärke = QStringLiteral("500");

struct inforutepost {
    std::array<bool, k_volymuppgifter> volymuppgifter{};
    std::array<bool, k_filmuppgifter> filmuppgifter{};

    // Every item ticked: the choice of a film list without a file.
    static inforutepost alla();
    bool operator==(const inforutepost&) const = default;
};

// The choice in force (every item ticked until a file is read).
struct Inforuteval {
    inforutepost post = inforutepost::alla();
};

namespace Module2 {

// Reads a setup_inforuta.ini. A missing file, a first value other than "500",
// a missing line or a flag that is not a truth value give every item ticked; a
// short flag line leaves its remaining items ticked; extra flags are ignored.
inforutepost läs_inforutefil(const QString& sökväg);
// The three lines of the file: "500" and the two flag lines joined by "~".
QStringList inforutefil_rader(const inforutepost& post);

// The reload switch: reads the current film list's file into the choice in force.
void ladda_inforuta();
// Writes the current film list's file (throws Fel), makes the backup copy and
// makes the choice the one in force.
void spara_inforuta(const inforutepost& post);

// Item labels before and after relabelling with the data-field titles.
QString volymuppgift_vid_start(int i);
QString filmuppgift_vid_start(int i);
QString volymuppgift_etikett(int i);
QString filmuppgift_etikett(int i);

// Minutes in h:mm form (95 -> "1:35", 45 -> "0:45", 0 -> "0:00").
QString timmar_minuter(qint64 minuter);
// The whole number a text starts with (blanks and a sign allowed before the
// digits); 0 when it starts with none.
qint64 ledande_tal(const QString& text);

// The information text of a volume: the volume line and one line per titled
// film slot, with the items of `val`. The text is appended to `text` as it is
// built, so after a Fel (a tape length that is not a number) `text` holds the
// part built so far.
void bygg_inforutetext(const volympost& v, const QString& radtext, const inforutepost& val,
                       bool ignorera_ledig_tid, QString& text);

// The information box's text after an error: "[Ett fel uppstod: ...]" and the
// part of the text built before it.
QString inforuta_feltext(const Fel& fel, const QString& byggd);

} // namespace Module2
