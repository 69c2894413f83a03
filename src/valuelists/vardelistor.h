#pragma once
// The 20 value lists (värdelistor) that feed the editor's drop-down fields and the
// value pickers of search, statistics and the maintenance tools, with their files.
//
// The lists live in one application-owned store reached by värdelistor(): the
// first use creates it and loads it from the files (legacy import, shared lists,
// defaults, the sharing setting and the current film list's own lists). Readers
// take a list by number:
//     const värdelista& l = värdelistor().listor[0];   // categories
//     for (int i = 0; i < l.antal(); ++i) use(l.värde(i));
// Each list is kept sorted ignoring letter case, in Swedish order.
//
// When the current film list changes, the main list's reload calls
// Module2::ladda_filmlistans_listor(), which reads the new list's own files when
// the lists are kept per film list and does nothing when they are shared.
#include "core/fel.h"
#include "core/listtext.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

constexpr int k_antal_värdelistor = 20;
constexpr int k_max_värden_för_hand = 100;
inline const QString k_listmärke = QStringLiteral("4.3");
inline const QString k_gammal_listfil = QStringLiteral("setup2.ini");
inline const QString k_delningsfil = QStringLiteral("setup_listor_allafilmlistor.ini");

// What each list is: its list box in the window, its file, the data field whose
// title names it, and whether it feeds a volume-level or a film-level field.
struct värdelistbeskrivning {
    const char* listruta;
    QString filnamn;
    int titelnummer;
    bool volymnivå;
};
const std::array<värdelistbeskrivning, k_antal_värdelistor>& värdelistbeskrivningar();
// The list's name: the title in effect of its data field.
QString värdelistnamn(int värdelistnummer);

// Compares two values ignoring letter case, in Swedish order (å, ä, ö after z).
int jämför_värden(const QString& a, const QString& b);

// One value list, always sorted. A value added takes its sorted place, after the
// values that compare equal to it. The list applies no limit and no duplicate test.
class värdelista {
public:
    int antal() const { return int(m_värden.size()); }
    const QString& värde(int i) const { return m_värden.at(i); }
    const QStringList& värden() const { return m_värden; }
    int lägg_till(const QString& v);  // returns the position
    void ta_bort(int i) { m_värden.removeAt(i); }
    void töm() { m_värden.clear(); }
    void sätt(const QStringList& värden);  // replaces, sorted
    bool innehåller_exakt(const QString& v) const { return m_värden.contains(v); }

private:
    QStringList m_värden;
};

class Vardelistor : public QObject {
    Q_OBJECT
public:
    std::array<värdelista, k_antal_värdelistor> listor;
    // On: one set of files in the program folder serves every film list. Off: each
    // film list keeps its own files. The window's check box "Använd samma listor
    // för alla filmlistor" shows it; the setting file is written by "&OK/Spara".
    bool allalistor = true;
    // The store has been loaded from the files (set by skapa(); cleared when the
    // window is closed through its title bar, so the next use loads again).
    bool skapad = false;

    void meddela_ändring() { Q_EMIT listor_andrade(); }

Q_SIGNALS:
    // The lists were loaded or saved anew: the editor's list-backed drop-down
    // fields refill themselves.
    void listor_andrade();
};

// The store, loaded from the files at its first use.
Vardelistor& värdelistor();

namespace valuelists {

// The folder of the list files in effect: the program folder when the lists are
// shared, else the current film list's folder. Ends with "/".
QString listmapp();
// The full path of list n's file in that folder.
QString listfil(int värdelistnummer);

// Loads the store from the files, as the value-list window's creation does: the
// legacy setup2.ini (imported, then deleted once the imported values are saved in
// the new files), the shared lists, the defaults, the sharing setting and, when
// the lists are kept per film list, the current film list's own lists; then the
// editor's drop-down fields are refilled.
void skapa();

// Reads all 20 list files of the program folder (the shared lists). A missing
// file or one with another marker leaves its list as it is; an unreadable file
// leaves its list with its own values, and the files that could not be read
// are named together in one message.
void open_listor();
// That message: every file that could not be read, one "file: [n] - text" a line.
ui::Listtext läsfel_text(const QStringList& felrader);
// Writes all 20 list files into the folder of the list files, atomically, each
// followed by the automatic backup copy. A failure shows the common error box and
// stops; returns false then.
bool save_listor();
// Imports the legacy setup2.ini into lists 0, 2, 3, 4 and 5; returns true when
// the file carried the right marker and was read.
bool open_old_listor();
// Fills every empty list that has defaults with them.
void kategori_sätt_standard();
// The default values of list n (empty for the lists without defaults).
const QStringList& standardvärden(int värdelistnummer);
bool har_standardvärden(int värdelistnummer);

// Reads the sharing setting file: true (shared) when it is missing or its leading
// number is not zero; an unreadable file counts as zero.
bool läs_delningsinställning();
// "&OK/Spara": defaults into empty lists, all lists saved, the legacy file
// deleted once the lists are saved, the sharing setting written, the editor's
// drop-down fields refilled. Each step runs; a failed write is shown in the
// common error box, and the result is false when any write failed.
bool ok_spara();

// One list file: the values after the marker, or nothing when the file is missing
// (*finns = false) or carries another marker (*giltig = false). Throws Fel on a
// file that cannot be read.
QStringList läs_listfil(const QString& sökväg, bool* finns = nullptr, bool* giltig = nullptr);
// The bytes of a list file: the marker and every value in double quotes, CR LF.
QString listfil_innehåll(const QStringList& värden);
// A value as it may stand in a list file: no double quote (it becomes an
// apostrophe) and no line break (it becomes a blank).
QString listvärde(const QString& v);

} // namespace valuelists

namespace Module2 {
// When the lists are kept per film list, reads the current film list's 20 list
// files into the store and refills the editor's drop-down fields; when they are
// shared, does nothing.
void ladda_filmlistans_listor();
} // namespace Module2
