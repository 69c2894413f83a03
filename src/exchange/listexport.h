#pragma once
// The film list's HTML document and text file: the rows and columns the main
// list shows, as the export window chose them. Each writer builds the whole file
// and replaces the output at once (core/textfil.h), so a file it reports written
// is whole; a failed write leaves what stood there before and reports the error.
#include "core/fel.h"
#include "exportval.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>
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
// The same for a whole text whose lines already end in CR LF.
void skriv_exporttext(const QString& sökväg, const QString& text);

Exportresultat skapa_htmlfil(const Listunderlag& u, const Exportval& v, const QString& hemsida,
                             const QString& sökväg, const Framsteg& framsteg);
Exportresultat text_enkel2(const Listunderlag& u, const Exportval& v, const QString& sökväg,
                           const Framsteg& framsteg);

// The head lines every HTML output begins with, up to "<body>".
void skriv_htmlhuvud(class Htmlskrivare& h, const QString& titel);

} // namespace exchange
