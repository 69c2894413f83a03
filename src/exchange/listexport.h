#pragma once
// The film list's HTML document and text file: the rows and columns the main
// list shows, as the export window chose them. Each writer builds the whole file
// and replaces the output at once (core/textfil.h), so a file it reports written
// is whole; a failed write leaves what stood there before and reports the error.
#include "core/fel.h"
#include "core/textfil.h"
#include "exportval.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace exchange {

// Progress and cancel: rows done and rows in all; false stops before the next row
// (the file is then finished as after its last row).
using Framsteg = std::function<bool(qint32 klara, qint32 totalt)>;

// What the heading of a film-list export tells.
struct Listhuvud {
    QString filmlistnamn;
    QString datum;             // today's date as the program writes it
    bool urval = false;        // the main list shows the selection
    QString urvalstext;        // its description
    QString antalstext;        // the count line
    QString sorteringstext;    // "Sortering: ..."
};

// The chosen columns and the rows' texts for them, in the main list's order.
struct Listunderlag {
    Listhuvud huvud;
    QStringList rubriker;                  // headings of the chosen columns
    std::vector<QStringList> rader;        // per row, one text per chosen column
    int titelkolumn = -1;                  // the chosen column that is the title column, -1 none
    // Instead of `rader`: the rows read in place (row, chosen column), so a large
    // list is not copied; the texts must stay valid while the writer runs.
    std::function<QStringView(qint32, qsizetype)> källa;
    qint32 källrader = 0;

    qint32 radantal() const { return källa ? källrader : qint32(rader.size()); }
    QStringView cell(qint32 rad, qsizetype kolumn) const
    {
        return källa ? källa(rad, kolumn) : QStringView(rader[size_t(rad)].at(kolumn));
    }
};

struct Exportresultat {
    QString fil;                 // the file written (whole)
    bool avbruten = false;       // the user stopped it; the file holds the rows before
    qint32 rader = 0;            // rows written
    std::optional<Fel> fel;      // set when nothing was written
    bool klar() const { return !fel.has_value(); }
};

// The HTML lines of the film list (without writing them).
QStringList filmlista_html(const Listunderlag& u, const Exportval& v, const QString& hemsida,
                           const Framsteg& framsteg, bool* avbruten = nullptr, qint32* rader = nullptr);
// The text lines of the film list.
QStringList filmlista_text(const Listunderlag& u, const Exportval& v, const Framsteg& framsteg,
                           bool* avbruten = nullptr, qint32* rader = nullptr);

// The separator of the text files: the character and a blank, or one blank.
QString textseparator(const Exportval& v);

// Writes lines with CR LF, replacing the file at once; the backup copy follows a
// whole write.
void skriv_exportfil(const QString& sökväg, const QStringList& rader);
// The same for a text encoded in pieces (consumed), as textfil joins them.
void skriv_exportstycken(const QString& sökväg, std::vector<textfil::Kodstycke>& stycken);
// The same for a whole text whose lines already end in CR LF.
void skriv_exporttext(const QString& sökväg, const QString& text);

// The files of filmlista_html() and filmlista_text(), byte for byte. The rows
// are built and encoded in blocks on the walk's threads (as many as a walk
// takes) and the file is written once; `framsteg` is asked before each block,
// with the rows done, and a stop there ends the file after the blocks before.
Exportresultat skapa_htmlfil(const Listunderlag& u, const Exportval& v, const QString& hemsida,
                             const QString& sökväg, const Framsteg& framsteg);
Exportresultat text_enkel2(const Listunderlag& u, const Exportval& v, const QString& sökväg,
                           const Framsteg& framsteg);

// The head lines every HTML output begins with, up to "<body>".
void skriv_htmlhuvud(class Htmlskrivare& h, const QString& titel);

// ---- What the film and person list writers share --------------------------------------

// The top of a list document after its head: "<slag> - <name> - <date>" over
// two lines of its own, the link to the program's home page, and the user's own
// text (written as typed: it may be HTML).
void skriv_listrubrik(Htmlskrivare& h, const QString& slag, const QString& namn, const QString& datum,
                      const QString& rad2, const QString& rad3, const QString& hemsida, const Exportval& v);
// The list's table: opened with its heading row in the chosen look, then its
// cells, then closed with the document.
class Listtabell {
public:
    Listtabell(Htmlskrivare& h, const Exportval& v, const QStringList& rubriker);
    // One cell; with a link, the text is that link.
    void cell(QStringView text, const QString& länk = QString());
    // Ends the table and the document.
    void avsluta();
    // The same table going on in another writer (a block of its rows built
    // apart); the heading is not written again.
    Listtabell på(Htmlskrivare& h) const { return Listtabell(h, m_cellstart); }

private:
    Listtabell(Htmlskrivare& h, QString cellstart) : m_h(h), m_cellstart(std::move(cellstart)) {}
    Htmlskrivare& m_h;
    QString m_cellstart;
};

// Calls `rad(i)` for each row in order, asking `framsteg` before each; a
// stopped run sets `avbruten`, a whole one reports all rows done. Returns the
// rows done.
qint32 för_varje_rad(qint32 totalt, const Framsteg& framsteg, bool& avbruten,
                     const std::function<void(qint32)>& rad);
// A text file's line: the values joined by the separator, empty ones left out.
void lägg_till_värde(QString& rad, QStringView värde, const QString& separator);

// Builds a file's lines (or whole text) with `bygg(result)` and writes them;
// an error leaves the old file and is the result's `fel`.
template <class Resultat, class Bygg> Resultat skriv_listfil(const QString& sökväg, Bygg bygg)
{
    Resultat r;
    r.fil = sökväg;
    try {
        const auto innehåll = bygg(r);
        if constexpr (std::is_same_v<std::decay_t<decltype(innehåll)>, QString>)
            skriv_exporttext(sökväg, innehåll);
        else
            skriv_exportfil(sökväg, innehåll);
    } catch (const Fel& f) {
        r.fel = f;
    }
    return r;
}

} // namespace exchange
