#include "listexport.h"

#include "core/backup.h"
#include "core/textfil.h"
#include "filmdatabaslank.h"
#include "htmlskrivare.h"

namespace exchange {

namespace {
const QString k_liten_start = QStringLiteral("<font face=\"Arial,Helvetica\"><font size=-1>");
const QString k_liten_slut = QStringLiteral("</font></font>");

bool fortsätt(const Framsteg& f, qint32 klara, qint32 totalt) { return !f || f(klara, totalt); }
} // namespace

void skriv_htmlhuvud(Htmlskrivare& h, const QString& titel)
{
    h.rad(QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">"));
    h.rad(QStringLiteral("<html>"));
    h.rad(QStringLiteral("<head>"));
    h.rad(QStringLiteral("<meta name=\"Author\" content=\"Torvid Almeskog\">"));
    h.rad(QStringLiteral("<meta name=\"GENERATOR\" content=\"Kinovalvet/6 [sv] (Win98; I) [Kinovalvet]\">"));
    h.rå(QStringLiteral("<title>")).text(titel).rad(QStringLiteral("</title>"));
    h.rad(QStringLiteral("</head>"));
    h.rad(QStringLiteral("<body>"));
}

static void bygg_filmlista_html(Htmlskrivare& h, const Listunderlag& u, const Exportval& v, const QString& hemsida,
                                const Framsteg& framsteg, bool* avbruten, qint32* antal)
{
    h.reservera(qsizetype(u.radantal()) * (u.rubriker.size() + 2) * 80 + 2000);
    skriv_htmlhuvud(h, QStringLiteral("Filmlista"));
    const Listhuvud& lh = u.huvud;
    h.rad(QStringLiteral("<table WIDTH=\"100%\" >"));
    h.rad(QStringLiteral("<tr>"));
    h.rå(QStringLiteral("<td>") + k_liten_start + QStringLiteral("Filmlista - ")).text(lh.filmlistnamn).rå(QStringLiteral(" - "))
        .text(lh.datum).rad(k_liten_slut);
    h.rå(QStringLiteral("<br>") + k_liten_start);
    if (lh.urval)
        h.text(QStringLiteral("Baserad på ")).text(lh.urvalstext);
    else
        h.text(lh.antalstext);
    h.rad(k_liten_slut);
    h.rå(QStringLiteral("<br>") + k_liten_start).text(lh.urval ? lh.antalstext : lh.sorteringstext).rad(k_liten_slut + QStringLiteral("</td>"));
    h.rå(QStringLiteral("<td>") + k_liten_start + QStringLiteral("Lista skapad i <a href=\"")).text(hemsida)
        .rad(QStringLiteral("\">Kinovalvet</a>") + k_liten_slut + QStringLiteral("</td>"));
    h.rad(QStringLiteral("</tr>"));
    h.rad(QStringLiteral("</table>"));
    // The user's own text is the one piece written as typed: it may be HTML.
    if (!v.egentext.isEmpty())
        h.rad(QStringLiteral("<br>") + k_liten_start + v.egentext + k_liten_slut);
    h.rad(QStringLiteral("<p>"));
    h.rad(QStringLiteral("<p>"));

    const QString typsnitt = html_escape(v.typsnitt);
    const QString storlek = storlekstext(v.teckensize);
    QString öppning = QStringLiteral("<table") + (v.kantlinje ? QStringLiteral(" BORDER ") : QStringLiteral(" "));
    if (v.kolumn_likabredd)
        öppning += QStringLiteral("COLS=") + QString::number(u.rubriker.size()) + QStringLiteral(" WIDTH=\"100%\" BGCOLOR=");
    else
        öppning += QStringLiteral("WIDTH=\"100%\" BGCOLOR=");
    h.rad(öppning + färgvärde(v.färg[3]) + QStringLiteral(" >"));
    h.rad(QStringLiteral("<tr BGCOLOR=") + färgvärde(v.färg[0]) + QStringLiteral(">"));
    const QString rubrikstart = (v.rubrikfet ? QStringLiteral("<td><b><font face=\"") : QStringLiteral("<td><font face=\"")) + typsnitt
        + QStringLiteral("\"><font color=") + färgvärde(v.färg[1]) + QStringLiteral("><font size=") + storlek + QStringLiteral(">");
    const QString rubrikslut = v.rubrikfet ? QStringLiteral("</font></font></font></b></td>")
                                           : QStringLiteral("</font></font></font></td>");
    for (const QString& r : u.rubriker)
        h.rå(rubrikstart).text(r).rad(rubrikslut);
    h.rad(QStringLiteral("</tr>"));

    const QString cellstart = QStringLiteral("<td><font face=\"") + typsnitt + QStringLiteral("\"><font color=") + färgvärde(v.färg[2])
        + QStringLiteral("><font size=") + storlek + QStringLiteral(">");
    const QString cellslut = QStringLiteral("</font></font></font></td>");
    const qint32 totalt = u.radantal();
    const qsizetype kolumner = u.rubriker.size();
    qint32 n = 0;
    bool stopp = false;
    for (qint32 r = 0; r < totalt; ++r) {
        if (!fortsätt(framsteg, n, totalt)) {
            stopp = true;
            break;
        }
        h.rad(QStringLiteral("<tr>"));
        for (qsizetype k = 0; k < kolumner; ++k) {
            const QStringView cell = u.cell(r, k);
            h.rå(cellstart);
            if (v.imdb && k == u.titelkolumn)
                h.rå(QStringLiteral("<a href=\"")).text(imdb_länk(cell.toString(), Länkslag::Titel))
                    .rå(QStringLiteral("\">")).text(cell).rå(QStringLiteral("</a> "));
            else
                h.text(cell);
            h.rad(cellslut);
        }
        h.rad(QStringLiteral("</tr>"));
        ++n;
    }
    if (!stopp && framsteg)
        framsteg(n, totalt);
    h.rad(QStringLiteral("</table>"));
    h.rad(QStringLiteral("</body>"));
    h.rad(QStringLiteral("</html>"));
    if (avbruten)
        *avbruten = stopp;
    if (antal)
        *antal = n;
}

QStringList filmlista_html(const Listunderlag& u, const Exportval& v, const QString& hemsida,
                           const Framsteg& framsteg, bool* avbruten, qint32* antal)
{
    Htmlskrivare h;
    bygg_filmlista_html(h, u, v, hemsida, framsteg, avbruten, antal);
    return h.rader();
}

QString textseparator(const Exportval& v) { return v.skiljetecken.left(1) + u' '; }

QStringList filmlista_text(const Listunderlag& u, const Exportval& v, const Framsteg& framsteg, bool* avbruten,
                           qint32* antal)
{
    const Listhuvud& lh = u.huvud;
    QStringList ut;
    ut.reserve(qsizetype(u.radantal()) + 5);
    ut << QStringLiteral("Filmlista - ") + lh.filmlistnamn + QStringLiteral(" - ") + lh.datum;
    if (lh.urval)
        ut << QStringLiteral("Baserad på ") + lh.urvalstext << lh.antalstext;
    else
        ut << lh.antalstext << lh.sorteringstext;
    ut << QString() << QString();
    const QString sep = textseparator(v);
    const qint32 totalt = u.radantal();
    const qsizetype kolumner = u.rubriker.size();
    qint32 n = 0;
    bool stopp = false;
    for (qint32 r = 0; r < totalt; ++r) {
        if (!fortsätt(framsteg, n, totalt)) {
            stopp = true;
            break;
        }
        QString rad_ut;
        for (qsizetype k = 0; k < kolumner; ++k) {
            const QStringView t = u.cell(r, k);
            if (t.isEmpty())
                continue;
            if (!rad_ut.isEmpty())
                rad_ut += sep;
            rad_ut += t;
        }
        if (!rad_ut.isEmpty())
            ut << rad_ut;
        ++n;
    }
    if (!stopp && framsteg)
        framsteg(n, totalt);
    if (avbruten)
        *avbruten = stopp;
    if (antal)
        *antal = n;
    return ut;
}

void skriv_exportfil(const QString& sökväg, const QStringList& rader)
{
    textfil::skriv_rader(sökväg, rader);
    Module1::kopiera_till_backup(sökväg);
}

void skriv_exporttext(const QString& sökväg, const QString& text)
{
    textfil::skriv(sökväg, text);
    Module1::kopiera_till_backup(sökväg);
}

namespace {
template <class Bygg> Exportresultat skriv(const QString& sökväg, Bygg bygg)
{
    Exportresultat r;
    r.fil = sökväg;
    try {
        const QStringList rader = bygg(&r.avbruten, &r.rader);
        skriv_exportfil(sökväg, rader);
    } catch (const Fel& f) {
        r.fel = f;
    }
    return r;
}
} // namespace

Exportresultat skapa_htmlfil(const Listunderlag& u, const Exportval& v, const QString& hemsida,
                             const QString& sökväg, const Framsteg& framsteg)
{
    Exportresultat r;
    r.fil = sökväg;
    try {
        Htmlskrivare h;
        bygg_filmlista_html(h, u, v, hemsida, framsteg, &r.avbruten, &r.rader);
        skriv_exporttext(sökväg, h.helt());
    } catch (const Fel& f) {
        r.fel = f;
    }
    return r;
}

Exportresultat text_enkel2(const Listunderlag& u, const Exportval& v, const QString& sökväg,
                           const Framsteg& framsteg)
{
    return skriv(sökväg, [&](bool* a, qint32* n) { return filmlista_text(u, v, framsteg, a, n); });
}

} // namespace exchange
