#pragma once
// A person list as an HTML document or a text file: one row or line per person
// file of the list, in the list's order, with the columns the export window
// chose. Pictures become small thumbnails linked to their files; a missing picture
// leaves its cell empty, so the columns stay under their headings.
#include "listexport.h"

#include <QSize>
#include <array>
#include <functional>

namespace exchange {

// The nine columns, in the order they are written.
const QStringList& personkolumner();

struct Personunderlag {
    QString listnamn;
    QString listmapp;                // the person files' folder, with "/"
    QString bildmapp;                // the list's picture folder, with "/"
    QStringList filer;               // the person files' names, in order
    QString datum;
    std::array<bool, 9> valda{};     // chosen columns, personkolumner() order
    // The natural size of a picture file; an invalid size when it cannot be read.
    std::function<QSize(const QString&)> bildstorlek;
};

// What the writers found besides the rows: pictures that were named but missing
// or unreadable, as "<person>: <path>".
struct Personexportresultat : Exportresultat {
    QStringList saknade_bilder;
};

// Thumbnail height for a picture 100 wide (halves to even); 0 for no width.
int tumnagelhöjd(QSize bild);

QStringList personlista_html(const Personunderlag& u, const Exportval& v, const QString& hemsida,
                             const Framsteg& framsteg, Personexportresultat& r);
QStringList personlista_text(const Personunderlag& u, const Exportval& v, const Framsteg& framsteg,
                             Personexportresultat& r);

Personexportresultat skapa_htmlfil_pers(const Personunderlag& u, const Exportval& v, const QString& hemsida,
                                        const QString& sökväg, const Framsteg& framsteg);
Personexportresultat text_enkel2_pers(const Personunderlag& u, const Exportval& v, const QString& sökväg,
                                      const Framsteg& framsteg);

} // namespace exchange
