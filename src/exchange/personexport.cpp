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
    if (bild.width() <= 0 || bild.height() < 0)
        return 0;
    const float h = float(bild.height()) * 100.0f / float(bild.width());
    return int(std::nearbyint(h));  // the default rounding mode: halves to even
}

namespace {
const QString k_liten_start = QStringLiteral("<font face=\"Arial,Helvetica\"><font size=-1>");
const QString k_liten_slut = QStringLiteral("</font></font>");

QString värde(const personpost& p, int kolumn)
{
    switch (kolumn) {
    case 0: return p.namn;
    case 1: return p.alias;
    case 2: return p.hemland;
    case 3: return p.epostadress;
    case 4: return p.länkar;
    case 5: return p.kommentarer;
    default: return p.bildsökväg[size_t(kolumn - 6)];
    }
}

// Reads one person; an unreadable file or another format gives empty values.
personpost läs(const Personunderlag& u, int n)
{
    personpost p;
    Module4::läs_personfil(p, u.listmapp + u.filer.at(n));
    if (p.versionsmärke != k_personmärke)
        p = personpost{};
    return p;
}

template <class Rad>
void personslinga(const Personunderlag& u, const Framsteg& framsteg, Personexportresultat& r, Rad rad)
{
    const qint32 totalt = qint32(u.filer.size());
    qint32 n = 0;
    for (; n < totalt; ++n) {
        if (framsteg && !framsteg(n, totalt)) {
            r.avbruten = true;
            break;
        }
        rad(läs(u, n));
    }
    if (!r.avbruten && framsteg)
        framsteg(n, totalt);
    r.rader = n;
}
} // namespace

QStringList personlista_html(const Personunderlag& u, const Exportval& v, const QString& hemsida,
                             const Framsteg& framsteg, Personexportresultat& r)
{
    Htmlskrivare h;
    skriv_htmlhuvud(h, QStringLiteral("Personlista"));
    h.rad(QStringLiteral("<table WIDTH=\"100%\" >"));
    h.rad(QStringLiteral("<tr>"));
    h.rå(QStringLiteral("<td>") + k_liten_start + QStringLiteral("Personlista - ")).text(u.listnamn).rå(QStringLiteral(" - ")).text(u.datum)
        .rad(k_liten_slut);
    h.rad(QStringLiteral("<br>") + k_liten_start + QString::number(u.filer.size()) + QStringLiteral(" personer") + k_liten_slut);
    h.rad(QStringLiteral("<br>") + k_liten_start + k_liten_slut + QStringLiteral("</td>"));
    h.rå(QStringLiteral("<td>") + k_liten_start + QStringLiteral("Lista skapad i <a href=\"")).text(hemsida)
        .rad(QStringLiteral("\">Kinovalvet</a>") + k_liten_slut + QStringLiteral("</td>"));
    h.rad(QStringLiteral("</tr>"));
    h.rad(QStringLiteral("</table>"));
    if (!v.egentext.isEmpty())
        h.rad(QStringLiteral("<br>") + k_liten_start + v.egentext + k_liten_slut);
    h.rad(QStringLiteral("<p>"));
    h.rad(QStringLiteral("<p>"));

    int antal_valda = 0;
    for (bool b : u.valda)
        antal_valda += b ? 1 : 0;
    const QString typsnitt = html_escape(v.typsnitt);
    const QString storlek = storlekstext(v.teckensize);
    QString öppning = QStringLiteral("<table") + (v.kantlinje ? QStringLiteral(" BORDER ") : QStringLiteral(" "));
    if (v.kolumn_likabredd)
        öppning += QStringLiteral("COLS=") + QString::number(antal_valda) + QStringLiteral(" WIDTH=\"100%\" BGCOLOR=");
    else
        öppning += QStringLiteral("WIDTH=\"100%\" BGCOLOR=");
    h.rad(öppning + färgvärde(v.färg[3]) + QStringLiteral(" >"));
    h.rad(QStringLiteral("<tr BGCOLOR=") + färgvärde(v.färg[0]) + QStringLiteral(">"));
    const QString rubrikstart = (v.rubrikfet ? QStringLiteral("<td><b><font face=\"") : QStringLiteral("<td><font face=\"")) + typsnitt
        + QStringLiteral("\"><font color=") + färgvärde(v.färg[1]) + QStringLiteral("><font size=") + storlek + QStringLiteral(">");
    const QString rubrikslut = v.rubrikfet ? QStringLiteral("</font></font></font></b></td>")
                                           : QStringLiteral("</font></font></font></td>");
    for (int k = 0; k < 9; ++k)
        if (u.valda[size_t(k)])
            h.rå(rubrikstart).text(personkolumner().at(k)).rad(rubrikslut);
    h.rad(QStringLiteral("</tr>"));

    const QString cellstart = QStringLiteral("<td><font face=\"") + typsnitt + QStringLiteral("\"><font color=") + färgvärde(v.färg[2])
        + QStringLiteral("><font size=") + storlek + QStringLiteral(">");
    const QString cellslut = QStringLiteral("</font></font></font></td>");
    personslinga(u, framsteg, r, [&](const personpost& p) {
        h.rad(QStringLiteral("<tr>"));
        for (int k = 0; k < 9; ++k) {
            if (!u.valda[size_t(k)])
                continue;
            const QString t = värde(p, k);
            if (k < 6) {
                h.rå(cellstart);
                if (k == 0 && v.imdb)
                    h.rå(QStringLiteral("<a href=\"")).text(imdb_länk(t, Länkslag::Namn)).rå(QStringLiteral("\">"))
                        .text(t).rå(QStringLiteral("</a> "));
                else
                    h.text(t);
                h.rad(cellslut);
                continue;
            }
            // A picture: an empty reference, a missing or unreadable file all keep
            // an empty cell, so the following columns stay under their headings.
            const QString fil = t.isEmpty() ? QString() : bildmapp::bildsökväg(t, u.bildmapp);
            QSize storlek_bild;
            if (!fil.isEmpty() && QFileInfo(fil).isFile() && u.bildstorlek)
                storlek_bild = u.bildstorlek(fil);
            if (fil.isEmpty() || !storlek_bild.isValid() || storlek_bild.width() <= 0) {
                if (!t.isEmpty())
                    r.saknade_bilder << p.namn + QStringLiteral(": ") + QDir::toNativeSeparators(fil.isEmpty() ? t : fil);
                h.rad(QStringLiteral("<td valign=\"top\" width=\"100\"></td>"));
                continue;
            }
            const QString adress = QUrl::fromLocalFile(fil).toString(QUrl::FullyEncoded);
            h.rå(QStringLiteral("<td valign=\"top\" width=\"100\"><a href=\"")).text(adress)
                .rå(QStringLiteral("\"><img border=\"0\" src=\"")).text(adress)
                .rå(QStringLiteral("\" width=\"100\" height=\"")).rå(QString::number(tumnagelhöjd(storlek_bild)))
                .rad(QStringLiteral("\"></a></td>"));
        }
        h.rad(QStringLiteral("</tr>"));
    });
    h.rad(QStringLiteral("</table>"));
    h.rad(QStringLiteral("</body>"));
    h.rad(QStringLiteral("</html>"));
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
            const QString t = värde(p, k);
            if (t.isEmpty())
                continue;
            if (!rad.isEmpty())
                rad += sep;
            rad += t;
        }
        // A comment's line breaks continue the person's line on the next lines.
        if (!rad.isEmpty())
            ut << rad.split(QStringLiteral("\r\n"));
    });
    return ut;
}

namespace {
template <class Bygg> Personexportresultat skriv_pers(const QString& sökväg, Bygg bygg)
{
    Personexportresultat r;
    r.fil = sökväg;
    try {
        const QStringList rader = bygg(r);
        skriv_exportfil(sökväg, rader);
    } catch (const Fel& f) {
        r.fel = f;
    }
    return r;
}
} // namespace

Personexportresultat skapa_htmlfil_pers(const Personunderlag& u, const Exportval& v, const QString& hemsida,
                                        const QString& sökväg, const Framsteg& framsteg)
{
    return skriv_pers(sökväg, [&](Personexportresultat& r) { return personlista_html(u, v, hemsida, framsteg, r); });
}

Personexportresultat text_enkel2_pers(const Personunderlag& u, const Exportval& v, const QString& sökväg,
                                      const Framsteg& framsteg)
{
    return skriv_pers(sökväg, [&](Personexportresultat& r) { return personlista_text(u, v, framsteg, r); });
}

} // namespace exchange
