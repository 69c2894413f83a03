/*
 * Turns a list of person files into HTML lines or text lines and hands them to skriv_listfil,
 * which writes the file. Both builders run the same loop: personslinga reads one person at a time
 * through läs and passes the record to a lambda, which takes the chosen columns from värde. The
 * column numbers 0 to 8 tie personkolumner, värde and u.valda together, so the three must keep one
 * order. Row count, stop flag and missing pictures gather in the Personexportresultat that is
 * passed along by reference.
 */
#include "personexport.h"

#include "core/bildmapp.h"
#include "filmdatabaslank.h"
#include "htmlskrivare.h"
#include "persons/personpost.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cmath>

namespace exchange {

const QStringList& personkolumner()
{
    static const QStringList k{QStringLiteral("Namn"), QStringLiteral("Alias"), QStringLiteral("Land"),
                               QStringLiteral("E-post"), QStringLiteral("WWW"), QStringLiteral("Anteckningar"),
                               QStringLiteral("Bild 1"), QStringLiteral("Bild 2"), QStringLiteral("Bild 3")};
    return k;
}

int tumnagelhöjd(QSize bild)
{
    // Stops a division by zero, and takes an invalid QSize (-1 by -1) along with it.
    if (bild.width() <= 0 || bild.height() < 0)
        return 0;
    // 300 x 200 gives 66.67 and so 67; 200 x 125 gives exactly 62.5 and so 62, the even neighbour.
    const float h = float(bild.height()) * 100.0f / float(bild.width());
    return int(std::nearbyint(h));  // the default rounding mode: halves to even
}

namespace {
QString värde(const personpost& p, int kolumn)
{
    switch (kolumn) {
    case 0: return p.namn;
    case 1: return p.alias;
    case 2: return p.hemland;
    case 3: return p.epostadress;
    case 4: return p.länkar;
    case 5: return p.kommentarer;
    // Columns 6, 7 and 8 become picture 0, 1 and 2. The callers' loops end at 8, so the index is
    // not checked here.
    default: return p.bildsökväg[size_t(kolumn - 6)];
    }
}

// Reads one person; an unreadable file or another format gives empty values.
personpost läs(const Personunderlag& u, int n)
{
    personpost p;
    Module4::läs_personfil(p, u.listmapp + u.filer.at(n));
    // What was read from a file with another mark is dropped whole, so no half-understood values
    // reach the list; the person still counts in r.rader.
    if (p.versionsmärke != k_personmärke)
        p = personpost{};
    return p;
}

template <class Rad>
void personslinga(const Personunderlag& u, const Framsteg& framsteg, Personexportresultat& r, Rad rad)
{
    r.rader = för_varje_rad(qint32(u.filer.size()), framsteg, r.avbruten, [&](qint32 n) { rad(läs(u, n)); });
}
} // namespace

QStringList personlista_html(const Personunderlag& u, const Exportval& v, const QString& hemsida,
                             const Framsteg& framsteg, Personexportresultat& r)
{
    Htmlskrivare h;
    skriv_htmlhuvud(h, QStringLiteral("Personlista"));
    // The count is taken from the list's files before the first is read, so it does not depend on
    // how many rows follow.
    skriv_listrubrik(h, QStringLiteral("Personlista"), u.listnamn, u.datum,
                     QString::number(u.filer.size()) + QStringLiteral(" personer"), QString(), hemsida, v);
    QStringList rubriker;
    for (int k = 0; k < 9; ++k)
        if (u.valda[size_t(k)])
            rubriker << personkolumner().at(k);
    Listtabell tabell(h, v, rubriker);
    personslinga(u, framsteg, r, [&](const personpost& p) {
        h.rad(QStringLiteral("<tr>"));
        for (int k = 0; k < 9; ++k) {
            if (!u.valda[size_t(k)])
                continue;
            const QString t = värde(p, k);
            if (k < 6) {
                // Only the name column can be a link; the empty string makes the other cells plain
                // text.
                tabell.cell(t, k == 0 && v.imdb ? imdb_länk(t, Länkslag::Namn) : QString());
                continue;
            }
            // A picture: an empty reference, a missing or unreadable file all keep
            // an empty cell, so the following columns stay under their headings.
            const QString fil = t.isEmpty() ? QString() : bildmapp::bildsökväg(t, u.bildmapp);
            QSize storlek_bild;
            // Without a bildstorlek function the size stays invalid, and the picture is then
            // handled as a missing one.
            if (!fil.isEmpty() && QFileInfo(fil).isFile() && u.bildstorlek)
                storlek_bild = u.bildstorlek(fil);
            if (fil.isEmpty() || !storlek_bild.isValid() || storlek_bild.width() <= 0) {
                // An empty reference is no loss and is not reported. When no path could be made,
                // the stored reference is reported instead.
                if (!t.isEmpty())
                    r.saknade_bilder << p.namn + QStringLiteral(": ") + QDir::toNativeSeparators(fil.isEmpty() ? t : fil);
                h.rad(QStringLiteral("<td valign=\"top\" width=\"100\"></td>"));
                continue;
            }
            // A web address cannot hold a blank or å as they stand: "Mina bilder" becomes
            // "Mina%20bilder".
            const QString adress = QUrl::fromLocalFile(fil).toString(QUrl::FullyEncoded);
            h.rå(QStringLiteral("<td valign=\"top\" width=\"100\"><a href=\"")).text(adress)
                .rå(QStringLiteral("\"><img border=\"0\" src=\"")).text(adress)
                .rå(QStringLiteral("\" width=\"100\" height=\"")).rå(QString::number(tumnagelhöjd(storlek_bild)))
                .rad(QStringLiteral("\"></a></td>"));
        }
        h.rad(QStringLiteral("</tr>"));
    });
    // Reached after a stopped run too, so a shortened list still ends as a complete document.
    tabell.avsluta();
    return h.rader();
}

QStringList personlista_text(const Personunderlag& u, const Exportval& v, const Framsteg& framsteg,
                             Personexportresultat& r)
{
    QStringList ut;
    ut << QStringLiteral("Personlista - ") + u.listnamn + QStringLiteral(" - ") + u.datum;
    ut << QString::number(u.filer.size()) + QStringLiteral(" personer");
    ut << QString() << QString();
    const QString sep = textseparator(v);
    personslinga(u, framsteg, r, [&](const personpost& p) {
        QString rad;
        for (int k = 0; k < 9; ++k) {
            if (!u.valda[size_t(k)])
                continue;
            // Picture columns give the stored reference here; no file is looked up, so
            // saknade_bilder gets nothing from a text file.
            lägg_till_värde(rad, värde(p, k), sep);
        }
        // A comment's line breaks continue the person's line on the next lines.
        if (!rad.isEmpty())
            ut << rad.split(QStringLiteral("\r\n"));
    });
    return ut;
}

Personexportresultat skapa_htmlfil_pers(const Personunderlag& u, const Exportval& v, const QString& hemsida,
                                        const QString& sökväg, const Framsteg& framsteg)
{
    return skriv_listfil<Personexportresultat>(sökväg, [&](Personexportresultat& r) { return personlista_html(u, v, hemsida, framsteg, r); });
}

Personexportresultat text_enkel2_pers(const Personunderlag& u, const Exportval& v, const QString& sökväg,
                                      const Framsteg& framsteg)
{
    return skriv_listfil<Personexportresultat>(sökväg, [&](Personexportresultat& r) { return personlista_text(u, v, framsteg, r); });
}

} // namespace exchange
