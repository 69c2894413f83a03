#pragma once
// The rows of the main list: how the volume just read becomes one row per volume
// (simple mode, 7 columns) or one row per film (detailed mode, 28 columns), with
// every column text shaped by the display settings.
#include "core/text.h"
#include "core/volympost.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

struct inställningspost;

namespace listview {

constexpr int k_enkla_kolumner = 7;
constexpr int k_detaljerade_kolumner = 28;
constexpr int k_filmnrkolumn = 25;  // detailed mode: film number, "0" for an own-title row
constexpr int k_titelkolumn_enkel = 3;
constexpr int k_titelkolumn_detaljerad = 3;
// The most columns a row holds: the detailed list's, and one more for the
// overview of all film lists ("Filmlista").
constexpr int k_max_kolumner = k_detaljerade_kolumner + 1;

// A cell holds at most this many characters of a value: enough for any column
// width, while a value of megabytes costs neither the row's memory nor minutes
// of text layout when the column is drawn or sized to its contents.
constexpr qsizetype k_max_celltecken = 4000;
// The part of a value a cell holds: the first k_max_celltecken characters, one
// fewer when the cut would split a surrogate pair.
QStringView celltext(QStringView värde);

// Small icons of the rows, numbered as in the list's image list.
enum Radikon : int { IkonBilder = 1, IkonNeutral = 2, IkonUtlanad = 3 };

// One row: its column texts (column 0 is the item text, the volume number) and
// its icon. The texts are kept in one string, each column from 1 on preceded by
// one blank, which is also the text the quick search looks through. Each column
// keeps its celltext().
class Listrad {
public:
    Listrad() = default;
    Listrad(const QStringView* kolumner, int antal, int ikon);
    Listrad(const QString* kolumner, int antal, int ikon);
    explicit Listrad(const QStringList& kolumner, int ikon = IkonNeutral);

    int kolumnantal() const { return m_antal; }
    QStringView kolumn(int i) const;
    QString kolumntext(int i) const { return kolumn(i).toString(); }
    QStringList kolumner() const;
    // " " + column 1 + " " + column 2 ... up to the last column.
    QStringView söktext() const;
    int ikon() const { return m_ikon; }

private:
    QString m_text;
    std::array<quint32, k_max_kolumner + 1> m_start{};  // start of each column, then the end
    qint8 m_antal = 0;
    qint8 m_ikon = IkonNeutral;
};

// The display settings the row rules read, taken from the program settings at
// the moment of the build.
struct Radinställningar {
    int listläge = 2;                    // 1 simple, any other value detailed
    bool nummerbetyg = true;             // ratings as digits (else words)
    bool tidformat_min = true;           // times as stored minutes (else "h:mm")
    bool the_a = false;                  // move a leading "the "/"a " to the end
    bool använd_originaltitel = false;   // detailed rows show the original title
    bool använd_egentitel = false;       // detailed mode: one row for a volume with own title
    bool ignorera_ledig_tid = false;     // bought volumes show no free time

    static Radinställningar från(const inställningspost& s);
    bool enkel() const { return listläge == 1; }
};

using Filmflaggor = std::array<int, k_max_filmer>;

// Every slot from 0 to filmantal - 1 shown.
Filmflaggor alla_filmer(const volympost& v);
// Whether a selection entry has the form the search writes: four digits and
// twenty flag digits.
bool giltig_urvalsrad(const QString& urvalsrad);
// The flags of a valid selection entry: twenty "9" show the whole volume,
// otherwise slot j shows when flag character j is "1".
Filmflaggor filmflaggor_från_urval(const volympost& v, const QString& urvalsrad);

// The rules one by one (exposed for the refresh after a save, the overview of all
// film lists and the tests).
QString hastighetstext(int hastighet);
QString betygstext(int betyg, bool nummerbetyg);
// Minutes as "h:mm", hours without leading zero; `tom_vid_noll` gives "" when
// both parts come out 0.
QString minuter_till_ttmm(double minuter, bool tom_vid_noll = false);
QString speltidstext(const QString& filmtid, bool tidformat_min);
QString fritidstext(const volympost& v, const Radinställningar& r);
QString flytta_artikel(const QString& titel);
// Mean of the ratings 0 and up over every slot in use, divided by the film count,
// to two decimals (halves to even) without trailing zeros, with the locale's
// decimal separator.
QString medelbetyg(const volympost& v, const QLocale& locale = QLocale());
QString volymnummer_formaterat(const QString& volymtext);
// The leading number of a text ("12 min" 12, "abc" 0).
using Module2::ledande_tal;

// Builds the rows of the volume `v` (read with the current marker) and appends
// them to `rader`. The record is not changed.
void bygg_listrader(const volympost& v, const QString& volymtext, const Filmflaggor& filmflaggor,
                    const Radinställningar& r, std::vector<Listrad>& rader,
                    const QLocale& locale = QLocale());

// ---- The rows of a volume just saved in the editor --------------------------
// They are made from the record in memory, for every film in use (no selection
// flags), and differ from a full load in a few places, listed with each rule.

// What the editor holds beside the record: its bought box and the texts of its
// rating list (entries 0 to 5, in the style the list was last filled with).
struct Redigerarvärden {
    bool köpfilm_ikryssad = false;
    std::array<QString, 6> betygstexter;
};

// Free time from the stored value alone: "---" for a bought volume when bought
// volumes are ignored, or below 0; the tape length plays no part and 0 stays "0"
// ("0:00" in hours and minutes).
QString fritidstext_efter_sparande(const volympost& v, bool köpfilm_ikryssad, const Radinställningar& r);
// Playing time in hours and minutes: only a time above 0 shows.
QString speltidstext_efter_sparande(const QString& filmtid, bool tidformat_min);
// The rows of the saved volume. Simple mode: always one row, the title line
// made of every film ("[1] " before the first title even when it is empty), the
// titles as stored, and the lent icon. Detailed mode: the own-title row as stored,
// else one row per film with the article moved in the film titles when asked.
void bygg_listrader_efter_sparande(const volympost& v, const QString& volymtext, const Redigerarvärden& e,
                                   const Radinställningar& r, std::vector<Listrad>& rader,
                                   const QLocale& locale = QLocale());

} // namespace listview
