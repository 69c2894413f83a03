#pragma once
// The bulk tools of the Special window, as plain operations over the volume
// walk: search and replace of one field, proper-case titles, swapping two text
// fields, link repair, the two-digit year fix, the free-time recompute, start
// and stop times, and the renumbering of volume files (a number gap, and the
// numbers put in the main list's order).
//
// Each tool reads every volume into the walk's record, changes a copy and
// writes it through the volume writer; it answers what it counted, which files
// it wrote, which it skipped as another format (never written) and which
// failed, each failure a line naming its file. A failure of one volume never
// ends the run: that volume is named and left as it was.
#include "core/listtext.h"
#include "core/textfalt.h"
#include "core/volympost.h"
#include "core/volymvandring.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace specialverktyg {

using Framsteg = Volymvandring::Framsteg;

// What a run goes over: every volume of a film list (every film), or the main
// window's selection, whose entries name volumes of the main window's list and
// mark their films.
struct Källa {
    QString mapp;             // the folder of the volumes, with a trailing "/"
    bool urval = false;       // walk the selection entries
    QStringList urvalsrader;  // the entries, when `urval`

    Volymvandring vandring() const;
    qint32 antal() const;
};

// The film slots a run visits in a volume: every slot in use, or, for a
// selection entry, the slots it marks ("1"); twenty "9" mark every slot.
QList<int> valda_filmer(const Volymplats& plats, const volympost& v);

struct Resultat {
    int antal = 0;           // what the tool counts (values, dates, films, titles or volumes)
    QStringList skrivna;     // the volume files written, in order
    int äldre_format = 0;    // volumes of another format: skipped, never written
    QStringList fel;         // volumes that could not be read, changed or written, with why
    bool avbruten = false;
    QString vägran;          // why the run was refused before any volume was read; nothing was written

    // "<count> volymfiler har ett annat format ..." and the failures, for the
    // end of a tool's message; empty when every volume was handled.
    ui::Listtext tillägg() const;
};

// ---- Search and replace -------------------------------------------------------------

// The 56 entries of the field list: what each changes and which suggestions it has.
enum class Fältslag { Ingen, VolymText, VolymKöpfilm, VolymFlagga, FilmText, FilmBetyg, FilmHastighet };
struct Ersättningsfält {
    Fältslag slag = Fältslag::Ingen;
    int titel = -1;               // the data-field title number shown; -1 for a fixed text
    const char* text = nullptr;   // the fixed text, when `titel` is -1
    const char* värdelista = nullptr;  // the value list whose items are suggested, or null
    QStringList förslag;          // fixed suggestions
    Textfält fält;                // the text it changes (a text entry)
};
const QList<Ersättningsfält>& ersättningsfält();
// The text the field list shows for an entry: its data-field title as the
// film list names it now, or its fixed text.
QString ersättningsfältets_namn(int index);

struct Ersättning {
    int fält = -1;            // index in ersättningsfält()
    QString gammalt;          // "Om värdet är..."
    QString nytt;             // "...ändra till:"
    bool ändra_alla = false;  // "Ändra alla värden"
    bool hela_ord = true;     // "Matcha hela ord"
};
// The value a text field is to hold, and whether it changed: whole-value mode
// compares ignoring letter case (or takes every value with "Ändra alla
// värden"); the partial mode replaces every exact occurrence, and an empty old
// text is found nowhere. A value that ends as it was is no change.
QString ersätt_värde(const Ersättning& e, const QString& nuvarande, bool& ändrad);

class Sökersätt {
public:
    Sökersätt(Källa källa, Ersättning e) : m_källa(std::move(källa)), m_e(std::move(e)) {}
    // Why the run cannot be made: the new value equal to the old one (to the
    // empty text with "Ändra alla värden"), or a new value that a flag or
    // number entry cannot store, naming the field and the values it holds:
    // one out of its range, or one with no number at its start (letters, a
    // sign alone, an empty text), which is never taken for 0. The rating
    // reads the number a value begins with ("4.6" gives 5). Empty when it can.
    QString vägran() const;
    // A refused run reads and writes nothing and answers the refusal. A volume
    // is written only when one of its values changed, and only changed values
    // are counted. An old value that a number entry cannot read is named once
    // and the run ends before the first volume is written.
    Resultat kör(const Framsteg& framsteg = {}) const;

private:
    Källa m_källa;
    Ersättning m_e;
};

// The message that closes a run: the refusal, or the number of values changed
// (a stopped run says so and counts what it changed before), with the request
// to reload the list after a change, and what was not handled (tillägg).
ui::Listtext sökersätt_meddelande(const Resultat& r);

// ---- Title tools ----------------------------------------------------------------------

// Each word (split at white space) gets an upper-case first character and
// lower-case other letters; punctuation starts no word.
QString versal_ord(const QString& text);
// Film titles and original titles of the visited films; a volume is written
// only when a title changed.
Resultat versala_titlar(const Källa& källa, const Framsteg& framsteg = {});

// ---- Swap text fields -------------------------------------------------------------------

inline constexpr int k_växlingsfält = 14;
// The data-field title number of a position in the first and the second list.
int växlingstitel(int position, bool andra);
// Exchanges the two fields of every visited film and writes every volume.
// The last positions are the plot (first list) and the notes (second list).
Resultat växla_textfält(const Källa& källa, int vänster, int höger, const Framsteg& framsteg = {});

// ---- Link repair ----------------------------------------------------------------------

// Whether a link value holds separators ("||") but no link.
bool utan_länkar(const QString& länkar);
// Empties such values; `antal` counts them, and a volume is written only when
// one of its values changed.
Resultat länkfix(const QString& mapp, const Framsteg& framsteg = {});
// The message that closes it: the number of values emptied, with the request
// to reload the list after a change, and what was not handled (tillägg).
ui::Listtext länkfix_meddelande(const Resultat& r);

// ---- Year and free-time fixes -------------------------------------------------------------

// A purchase or seen date of 1 to 8 characters that does not begin "19" gets
// "19" in front, unless it holds four digits in a row: such a date has its
// whole year already ("2004-1-2", "1/2/2004"). `antal` counts the dates.
Resultat årtalsfix(const QString& mapp, const Framsteg& framsteg = {});
// The free tape time of a volume from its tape length and films; nothing when
// a playing time is no number.
std::optional<qint64> ledig_tid(const volympost& v);
// Recomputes every volume's free time and writes those where it differs;
// `antal` counts the volumes written. A playing time or stored free time that
// is no number (an empty free time included) names the volume and skips it.
Resultat ledigtid(const QString& mapp, const Framsteg& framsteg = {});

// ---- Start and stop times -------------------------------------------------------------

// A playing time in minutes as "hh:mm"; 1440 minutes and more give hours
// beyond 24 ("25:00"), never a time of the next day.
QString stopptid(double minuter);
// Films with a title and a playing time get the start "00:00" and their
// playing time as stop time: when a time is missing, or every film with
// `ändra_befintliga`. `antal` counts the films.
Resultat start_stopptider(const Källa& källa, bool ändra_befintliga, const Framsteg& framsteg = {});

// ---- Closing messages ------------------------------------------------------------------

// The tools whose run closes with "Proceduren gick fint!" when it went through
// every volume: the year fix, the free-time recompute, start and stop times,
// the title tool, and the swap of text fields with its own words.
enum class Verktyg { Årtal, LedigTid, Tider, Titlar, Växla };
// The message that closes a run of such a tool, made from its result: the
// success text only for a run that handled every volume; a stopped run and
// one where volumes could not be changed say so, with what was counted and the
// volumes that failed (tillägg).
ui::Listtext verktygets_meddelande(Verktyg v, const Resultat& r);

// ---- Renumbering --------------------------------------------------------------------------

// Renames volume files of one folder as planned, through temporary names that
// no file of the folder holds, in two passes, so that volumes can exchange
// numbers and no file is ever overwritten. Before anything is renamed the plan
// is checked (every source exists once, no target is taken by a volume that
// keeps its name, no temporary name exists); after it the set of volume files
// must be the set planned. A rename that fails part-way puts back, in reverse
// order, everything renamed so far. The pairs are written as a plan into the
// folder before the first rename and removed after the last
// (core/arbetsplan.h): a run that is stopped is finished from the plan.
class Omdöpning {
public:
    using Namnbyte = std::function<bool(const QString& från, const QString& till)>;

    struct Resultat {
        QStringList bytta;     // "<old> --> <new>" for every volume renamed, in plan order
        QStringList fel;       // why nothing, or not everything, was renamed
        bool återställd = false;  // a failure part-way was rolled back completely
        bool klar() const { return fel.isEmpty(); }
    };
    // The message after a run that did not finish: whether the numbers were
    // put back, then why. Empty after one that finished.
    static ui::Listtext felmeddelande(const Resultat& r);

    // Pairs of volume numbers (old, new).
    Omdöpning(QString mapp, QList<QPair<int, int>> plan) : m_mapp(std::move(mapp)), m_plan(std::move(plan)) {}
    // The rename used; tests inject failures here. QFile::rename by default,
    // which never replaces an existing file.
    void sätt_namnbyte(Namnbyte f) { m_byt = std::move(f); }

    Resultat kör(const Framsteg& framsteg = {}) const;

private:
    QString m_mapp;
    QList<QPair<int, int>> m_plan;
    Namnbyte m_byt;
};

// The volume numbers of a folder's "NNNN.flm" files, ascending.
QList<int> volymnummer_i(const QString& mapp);

// A number gap at `n`: every volume numbered n or higher moves up by one.
struct Lucka {
    enum class Vägran { Ingen, Ledigt, Fullt };
    Vägran vägran = Vägran::Ingen;
    QList<QPair<int, int>> plan;
    // The refusal in words, for a gap asked at `n`; empty when none.
    QString vägrans_text(int n) const;
};
Lucka planera_lucka(const QList<int>& nummer, int n);

// The volumes in the order the main list shows them (each once, at its first
// row) get the numbers in use in ascending order, or with `utan_luckor`
// consecutive numbers from `start`.
struct Organisering {
    enum class Vägran { Ingen, Antal, Över9999 };
    Vägran vägran = Vägran::Ingen;
    QList<QPair<int, int>> plan;
    QStringList rader() const;  // "<old> --> <new>" per pair
    // The refusal in words; empty when none.
    QString vägrans_text() const;
};
// `rader`: the volume number of each row of the main list, in display order.
// `på_disk`: the volume numbers of the film list's files. The rows must name
// exactly the volumes on disk (the same set, not only as many).
Organisering planera_organisering(const QList<int>& rader, const QList<int>& på_disk, bool utan_luckor,
                                  std::optional<int> start);

} // namespace specialverktyg
