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

void skriv_listrubrik(Htmlskrivare& h, const QString& slag, const QString& namn, const QString& datum,
                      const QString& rad2, const QString& rad3, const QString& hemsida, const Exportval& v)
{
    h.rad(QStringLiteral("<table WIDTH=\"100%\" >"));
    h.rad(QStringLiteral("<tr>"));
    h.rå(QStringLiteral("<td>") + k_liten_start).text(slag).rå(QStringLiteral(" - ")).text(namn).rå(QStringLiteral(" - "))
        .text(datum).rad(k_liten_slut);
    h.rå(QStringLiteral("<br>") + k_liten_start).text(rad2).rad(k_liten_slut);
    h.rå(QStringLiteral("<br>") + k_liten_start).text(rad3).rad(k_liten_slut + QStringLiteral("</td>"));
    h.rå(QStringLiteral("<td>") + k_liten_start + QStringLiteral("Lista skapad i <a href=\"")).text(hemsida)
        .rad(QStringLiteral("\">Kinovalvet</a>") + k_liten_slut + QStringLiteral("</td>"));
    h.rad(QStringLiteral("</tr>"));
    h.rad(QStringLiteral("</table>"));
    // The user's own text is the one piece written as typed: it may be HTML.
    if (!v.egentext.isEmpty())
        h.rad(QStringLiteral("<br>") + k_liten_start + v.egentext + k_liten_slut);
    h.rad(QStringLiteral("<p>"));
    h.rad(QStringLiteral("<p>"));
}

namespace {
QString fontstart(const Exportval& v, int färg)
{
    return QStringLiteral("<font face=\"") + html_escape(v.typsnitt) + QStringLiteral("\"><font color=")
        + färgvärde(v.färg[size_t(färg)]) + QStringLiteral("><font size=") + storlekstext(v.teckensize) + QStringLiteral(">");
}
const QString k_fontslut = QStringLiteral("</font></font></font>");
} // namespace

Listtabell::Listtabell(Htmlskrivare& h, const Exportval& v, const QStringList& rubriker)
    : m_h(h), m_cellstart(QStringLiteral("<td>") + fontstart(v, 2))
{
    QString öppning = QStringLiteral("<table") + (v.kantlinje ? QStringLiteral(" BORDER ") : QStringLiteral(" "));
    if (v.kolumn_likabredd)
        öppning += QStringLiteral("COLS=") + QString::number(rubriker.size()) + QStringLiteral(" WIDTH=\"100%\" BGCOLOR=");
    else
        öppning += QStringLiteral("WIDTH=\"100%\" BGCOLOR=");
    h.rad(öppning + färgvärde(v.färg[3]) + QStringLiteral(" >"));
    h.rad(QStringLiteral("<tr BGCOLOR=") + färgvärde(v.färg[0]) + QStringLiteral(">"));
    const QString start = (v.rubrikfet ? QStringLiteral("<td><b>") : QStringLiteral("<td>")) + fontstart(v, 1);
    const QString slut = k_fontslut + (v.rubrikfet ? QStringLiteral("</b></td>") : QStringLiteral("</td>"));
    for (const QString& r : rubriker)
        h.rå(start).text(r).rad(slut);
    h.rad(QStringLiteral("</tr>"));
}

void Listtabell::cell(QStringView text, const QString& länk)
{
    m_h.rå(m_cellstart);
    if (länk.isNull())
        m_h.text(text);
    else
        m_h.rå(QStringLiteral("<a href=\"")).text(länk).rå(QStringLiteral("\">")).text(text).rå(QStringLiteral("</a> "));
    m_h.rad(k_fontslut + QStringLiteral("</td>"));
}

void Listtabell::avsluta()
{
    m_h.rad(QStringLiteral("</table>"));
    m_h.rad(QStringLiteral("</body>"));
    m_h.rad(QStringLiteral("</html>"));
}

qint32 för_varje_rad(qint32 totalt, const Framsteg& framsteg, bool& avbruten, const std::function<void(qint32)>& rad)
{
    avbruten = false;
    qint32 n = 0;
    for (; n < totalt; ++n) {
        if (!fortsätt(framsteg, n, totalt)) {
            avbruten = true;
            return n;
        }
        rad(n);
    }
    if (framsteg)
        framsteg(n, totalt);
    return n;
}

void lägg_till_värde(QString& rad, QStringView värde, const QString& separator)
{
    if (värde.isEmpty())
        return;
    if (!rad.isEmpty())
        rad += separator;
    rad += värde;
}

static void bygg_filmlista_html(Htmlskrivare& h, const Listunderlag& u, const Exportval& v, const QString& hemsida,
                                const Framsteg& framsteg, bool* avbruten, qint32* antal)
{
    h.reservera(qsizetype(u.radantal()) * (u.rubriker.size() + 2) * 80 + 2000);
    skriv_htmlhuvud(h, QStringLiteral("Filmlista"));
    const Listhuvud& lh = u.huvud;
    skriv_listrubrik(h, QStringLiteral("Filmlista"), lh.filmlistnamn, lh.datum,
                     lh.urval ? QStringLiteral("Baserad på ") + lh.urvalstext : lh.antalstext,
                     lh.urval ? lh.antalstext : lh.sorteringstext, hemsida, v);
    Listtabell tabell(h, v, u.rubriker);
    const qsizetype kolumner = u.rubriker.size();
    bool stopp = false;
    const qint32 n = för_varje_rad(u.radantal(), framsteg, stopp, [&](qint32 r) {
        h.rad(QStringLiteral("<tr>"));
        for (qsizetype k = 0; k < kolumner; ++k) {
            const QStringView cell = u.cell(r, k);
            tabell.cell(cell, v.imdb && k == u.titelkolumn ? imdb_länk(cell.toString(), Länkslag::Titel) : QString());
        }
        h.rad(QStringLiteral("</tr>"));
    });
    tabell.avsluta();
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
    const qsizetype kolumner = u.rubriker.size();
    bool stopp = false;
    const qint32 n = för_varje_rad(u.radantal(), framsteg, stopp, [&](qint32 r) {
        QString rad_ut;
        for (qsizetype k = 0; k < kolumner; ++k)
            lägg_till_värde(rad_ut, u.cell(r, k), sep);
        if (!rad_ut.isEmpty())
            ut << rad_ut;
    });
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

Exportresultat skapa_htmlfil(const Listunderlag& u, const Exportval& v, const QString& hemsida,
                             const QString& sökväg, const Framsteg& framsteg)
{
    return skriv_listfil<Exportresultat>(sökväg, [&](Exportresultat& r) {
        Htmlskrivare h;
        bygg_filmlista_html(h, u, v, hemsida, framsteg, &r.avbruten, &r.rader);
        return QString(h.helt());
    });
}

Exportresultat text_enkel2(const Listunderlag& u, const Exportval& v, const QString& sökväg,
                           const Framsteg& framsteg)
{
    return skriv_listfil<Exportresultat>(
        sökväg, [&](Exportresultat& r) { return filmlista_text(u, v, framsteg, &r.avbruten, &r.rader); });
}

} // namespace exchange
