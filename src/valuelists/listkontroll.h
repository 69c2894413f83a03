#pragma once
// Value lists against the data of the current film list: the values the volumes
// use that a list file lacks (check), the values of a list file that no volume
// uses (trim), and the file operations that follow: appending values to a list
// file, removing values from it, and appending one list file to another (paste).
// They work on the list FILES, not on the store, and then reload the store.
#include "core/fel.h"
#include "core/listtext.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace valuelists {

// Called after each volume file with the number done and the total; a scan stops
// when the shared cancel flag app().avbryt_begärt is set afterwards (and resets it).
using Framsteg = std::function<void(int gjorda, int totalt)>;

struct Skanning {
    int överhoppade = 0;   // volume files not in the current format, skipped
    bool avbruten = false; // stopped by the cancel flag
};

// The volume files of the current film list, "NNNN.flm", in name order.
QStringList volymfiler();

// Reads every volume of the current film list and hands over, per film slot in
// use, the value of the data field that list k feeds (the volume's own value for
// a volume-level list); for the keyword list each keyword of ", "-joined
// keywords, empty ones skipped. A file in another format is skipped and counted.
// A file that cannot be read throws Fel.
Skanning skanna_data(int värdelistnummer, const std::function<void(const QString&)>& ge,
                     const Framsteg& framsteg = {});

// The values of a list file behind its first value (the marker). Throws Fel 53
// when the file is missing.
QStringList listfilens_värden(const QString& sökväg);

// The note that volume files of another format were not read; empty when none.
QString överhoppade_text(const Skanning& s);

struct Kontrollresultat {
    QStringList värden;
    Skanning skanning;
};
// Values the data uses that the list file lacks (compared ignoring letter case,
// blanks counting), each once, spelled as first met. Throws Fel.
Kontrollresultat saknade_värden(int värdelistnummer, const QString& listfil, const Framsteg& framsteg = {});
// Entries of the list file that no volume uses: each value met in the data takes
// away the first entry equal to it ignoring letter case. Throws Fel.
Kontrollresultat oanvända_värden(int värdelistnummer, const QString& listfil, const Framsteg& framsteg = {});

// Appends values at the end of a list file, each as one value line (a double
// quote becomes an apostrophe, a line break a blank). Every value the file held
// is kept as it was read, and a file without a marker gets "4.3" first. The
// file is rewritten atomically. Throws Fel (53 when the file is missing).
void lägg_till_i_listfil(const QString& listfil, const QStringList& värden);
// Rewrites a list file without every value exactly equal to one of `bort`;
// every other value is kept as it was read, the marker too ("4.3" when the file
// had none or an empty one). Atomic. Throws Fel.
void ta_bort_ur_listfil(const QString& listfil, const QStringList& bort);
// Appends the values of `från` (behind its marker) to the end of `till`. Throws
// Fel (62 when `från` is empty, 53 when a file is missing).
void klistra_in_listfil(const QString& från, const QString& till);

// The automatic check of every list: for each of the 20 lists in turn, the
// values the data uses that its file in `mapp` lacks are appended to that file.
// A list whose file cannot be changed is named and the run goes on with the
// next; a scan that fails (a volume or the list file that cannot be read) or a
// cancel ends the run, and what was added before stays. The store is not
// reloaded: the caller does that once afterwards.
struct Automatisk_kontroll {
    int hittade = 0;          // values found missing, in every list checked
    int tillagda = 0;         // of them, appended to their files
    QStringList ej_ändrade;   // "''<list>'': [n] - text", each list whose file could not be changed
    int överhoppade = 0;      // volume files of another format, passed over by each scan
    int lista = 0;            // the list the run ended at
    bool avbruten = false;    // cancelled during the scan of `lista`
    bool läsfel = false;      // the scan of `lista` failed with `fel`
    Fel fel;
};
Automatisk_kontroll kontrollera_alla_listor(const QString& mapp, const Framsteg& framsteg = {});
// The closing message of a run that ran to its end or was cancelled.
ui::Listtext automatiska_kontrollens_meddelande(const Automatisk_kontroll& r);

// The editor's list-backed drop-down fields (lists 0..15) change the store
// directly: a value added there takes its sorted place and is appended to the
// list's file (a missing file is written whole, marker first); a value removed
// there leaves the list (its first exactly equal entry) and the file is
// rewritten without its first exactly equal value, every other value kept as
// read, as ta_bort_ur_listfil() keeps them (a missing file is written whole
// from the list). Throws Fel.
void lägg_till_från_editorn(int värdelistnummer, const QString& värde);
// `värde` is taken as a copy: the caller may name it by the list's own entry,
// which the removal moves on to the next value.
void ta_bort_från_editorn(int värdelistnummer, QString värde);

// Reloads the store from the files in effect: the shared lists when the lists
// are shared, else the current film list's own lists.
void ladda_om_listor();

} // namespace valuelists
