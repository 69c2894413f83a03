#pragma once
// New volumes from lines of text: each line that is neither empty nor refused
// becomes a volume of one film in a film list's folder. Quick entry takes the
// whole line as the film's title; the mapped import splits the line at a
// separator and fills the values its field list names, column by column.
//
// The operation lists the folder once, numbers every line from what stands
// there and what it wrote itself, and writes each volume whole through the
// volume writer (the old file stays until the new one is complete). It never
// replaces a volume file without asking its caller first, goes on past a line
// it cannot write, and returns what it wrote and every line it did not, each
// with its line number. Volumes are built in the operation's own record.
#include "core/fel.h"
#include "listexport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace exchange {

// ---- The field list ---------------------------------------------------------------

inline constexpr int k_antal_importfält = 45;
inline const QString k_importlistfil = QStringLiteral("setup_importlista.ini");

// The title of a data field (0 to 55) as the film list names it now.
using Fälttitlar = std::function<QString(int datafältsnummer)>;

// An entry of the field list: the field's number, a blank and its title; the
// title of field 1 is "Nr", of every other field its data field's title.
QString importfältpost(int fält, const Fälttitlar& titlar);
// The 45 entries in their default order.
QStringList standardfält(const Fälttitlar& titlar);
// The field (1 to 45) an entry names with today's titles; 0 for none. An entry
// made under an older title names nothing.
int importfält(const QString& post, const Fälttitlar& titlar);
// Whether an entry is the film title's, which the list never loses alone.
bool är_titelfält(const QString& post, const Fälttitlar& titlar);

// The separator and the field list as a film list keeps them in
// setup_importlista.ini: the separator on the first line, then one entry a line.
struct Importlista {
    QString skiljetecken;
    QStringList fält;
    bool operator==(const Importlista&) const = default;
};
// Throws Fel (53 when the file is missing).
Importlista läs_importlista(const QString& sökväg);
// Replaces the file whole; throws Fel and leaves the old file when it cannot.
void spara_importlista(const QString& sökväg, const Importlista& lista);

// ---- The import ---------------------------------------------------------------------

enum class Numrering {
    FörstaLediga,  // the lowest number no volume file of the folder has
    Högsta         // one above the highest volume number of the folder
};

// What to do with a line whose volume number names a file that already exists:
// replace it, pass the line over, or end the import there. ErsättAlla and
// HoppaAlla answer for that line and every later one whose volume exists: the
// import asks no more.
enum class Befintlig { Ersätt, Hoppa, Avbryt, ErsättAlla, HoppaAlla };

struct Importval {
    QString mapp;  // the film list's folder, with a trailing "/"
    Numrering numrering = Numrering::FörstaLediga;
    bool avancerad = false;   // split the lines and fill the mapped fields
    QString skiljetecken;     // the separator (avancerad): not empty
    QStringList fält;         // the field list (avancerad)
    Fälttitlar titlar;        // the film list's data-field titles at the time of the import
    // Asked before a line replaces an existing volume file (its number and full
    // path), until it answers for the rest; without it such a line is passed over.
    std::function<Befintlig(int nummer, const QString& fil)> befintlig;
};

struct Importresultat {
    struct Rad {
        qint32 rad = 0;     // the input line's number, from 1
        QString text;       // why it was not imported (and the file, for a write)
    };
    QStringList skrivna;        // the volume files written, full paths in line order
    QList<qint32> skrivna_rader;  // the input line of each file of `skrivna`
    // Written lines whose number column gave no number a volume can take: the
    // volume got the numbering option's number, and the note says which.
    QList<Rad> anmärkningar;
    QList<Rad> avvisade;        // lines refused or passed over (nothing written)
    QList<Rad> misslyckade;     // volumes that could not be written
    // Set when the import stopped at a line: the volume-number limit (with its
    // message) or the caller's cancel; the lines before it stand.
    qint32 stopprad = 0;
    QString stopptext;
    bool avbruten = false;
    bool helt_klar() const { return stopprad == 0 && !avbruten; }
};

// The messages of the two numbering limits.
QString gränstext(Numrering n);
// The entry of a line refused for a double quote (which the volume file cannot hold).
QString citattecken_text();
// The entry of a line whose playing time has a colon but is no time: the
// volume reader would refuse the whole volume.
QString ogiltig_speltid_text(const QString& tid);
// The note of a line whose number column could not be used.
QString oanvänt_nummer_text(const QString& kolumn, int nummer);
// The message that ends an import that ran to its end or was cancelled: how
// many volumes were written, how many lines could not be, and at which line a
// cancelled import stopped.
QString klartext(const Importresultat& r);
// The window's two logs, each line ending in CR LF. The information log names
// each file written and under it why its line's own number was not used; the
// error log names every line refused or not written, in line order.
QString infologg(const Importresultat& r);
QString fellogg(const Importresultat& r);

class Import {
public:
    explicit Import(Importval val) : m_val(std::move(val)) {}
    // The lines of a text box (its line breaks).
    static QStringList rader_ur_text(const QString& text);
    // The lines of a file (Windows-1252 or UTF-8), or why it is no text to
    // import from: it holds a NUL byte, control characters other than tab,
    // CR and LF in more than a few places, or bytes that are neither UTF-8
    // nor Windows-1252 text. Throws Fel when the file cannot be read.
    struct Filrader {
        QStringList rader;
        QString vägran;  // empty when the file is text
    };
    static Filrader rader_ur_fil(const QString& sökväg);

    // Why what the window was given cannot be imported, each empty when it
    // can: the typed titles of quick entry (none, or a double quote, which a
    // volume file cannot hold); the input file's path (none, or no file
    // there); the file's lines (only empty ones); the separator of the mapped
    // import (none).
    static QString vägran_titlar(const QString& text);
    static QString vägran_fil(const QString& sökväg);
    static QString vägran_rader(const QStringList& rader);
    static QString vägran_skiljetecken(const QString& skiljetecken);

    // Line by line, in order; `framsteg` (lines done, lines in all) may cancel
    // before the next line.
    Importresultat kör(const QStringList& rader, const Framsteg& framsteg = {}) const;

private:
    Importval m_val;
};

} // namespace exchange
