/*
 * Formats a hit list as text lines or as an HTML page and leaves all file access to the caller.
 * Both builders ask the list's cell function for rows 0 to antal - 1, so that function must stay
 * valid during the call. The text report shows columns 0 to 2, the page all k_kolumner. On the
 * page each caption, header, cell, time and address passes through html_text, while the tags
 * around them are fixed text.
 */
#include "traffrapport.h"

namespace träffrapport {

namespace {

const QString k_crlf = QStringLiteral("\r\n");

} // namespace

QString titelfält(const QString& titel)
{
    QString t = titel;
    // The result is 40 characters wide for every title: 39 characters get one blank, and 40 are
    // cut to 38 plus "..". The cut is needed because leftJustified pads but does not shorten.
    if (t.size() > 39)
        t = t.left(38) + QStringLiteral("..");
    return t.leftJustified(40, u' ');
}

QStringList textrapport(const Träfflista& l)
{
    QStringList rader;
    // The five extra lines are the caption, the time line, the empty line, the header line and the
    // closing empty line.
    rader.reserve(l.antal + 5);
    rader << l.fönstertext << l.lbltid << QString();
    rader << l.rubriker[0].toUpper() + QStringLiteral("..") + QStringLiteral(" - ") + titelfält(l.rubriker[1].toUpper())
                 + QStringLiteral(" - ") + l.rubriker[2].toUpper();
    for (int r = 0; r < l.antal; ++r)
        rader << l.cell(r, 0) + QStringLiteral(" - ") + titelfält(l.cell(r, 1)) + QStringLiteral(" - ") + l.cell(r, 2);
    rader << QString();
    return rader;
}

QString html_text(const QString& text)
{
    QString ut;
    ut.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        // Here continue goes on with the next character of the text, so a replaced character never
        // reaches the code below the switch; the others leave through default.
        case u'&': ut += QStringLiteral("&amp;"); continue;
        case u'<': ut += QStringLiteral("&lt;"); continue;
        case u'>': ut += QStringLiteral("&gt;"); continue;
        case u'"': ut += QStringLiteral("&quot;"); continue;
        case u'\'': ut += QStringLiteral("&#39;"); continue;
        default: break;
        }
        if (c.unicode() < 0x80) {
            ut += c;
            continue;
        }
        // A pair of surrogates is one character.
        char32_t kod = c.unicode();
        // The test of i + 1 keeps a high half at the end of the text from reading past it; a half
        // without its partner is written with its own number. For the pair D83C DFAC the reference
        // is &#127916;, and the extra step over the low half keeps it from being written a second
        // time.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        }
        ut += QStringLiteral("&#") + QString::number(quint32(kod)) + u';';
    }
    return ut;
}

QString tidpunkt(const QDateTime& när) { return när.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString htmlrapport(const Träfflista& l, const QString& tidpunkt, const QString& hemsida)
{
    const QString liten = QStringLiteral("<font face=\"Arial,Helvetica\"><font size=-1>");
    const QString slut = QStringLiteral("</font></font>");
    QString s;
    auto rad = [&](const QString& t) { s += t + k_crlf; };
    rad(QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">"));
    rad(QStringLiteral("<html>"));
    rad(QStringLiteral("<head>"));
    rad(QStringLiteral("<meta name=\"Author\" content=\"Torvid Almeskog\">"));
    rad(QStringLiteral("<meta name=\"GENERATOR\" content=\"Kinovalvet/5.1 [sv] (Win98; I) [Kinovalvet]\">"));
    rad(QStringLiteral("<title>Filmlista</title>"));
    rad(QStringLiteral("</head>"));
    rad(QStringLiteral("<body>"));
    rad(QStringLiteral("<table WIDTH=\"100%\" >"));
    rad(QStringLiteral("<tr>"));
    // The cell opened here holds three lines, and its end tag comes with the time line, two calls
    // further down.
    rad(QStringLiteral("<td>") + liten + QStringLiteral("Filmlista - ") + html_text(tidpunkt) + slut);
    rad(QStringLiteral("<br>") + liten + html_text(l.fönstertext) + slut);
    rad(QStringLiteral("<br>") + liten + html_text(l.lbltid) + slut + QStringLiteral("</td>"));
    rad(QStringLiteral("<td>") + liten + QStringLiteral("Lista skapad i <a href=\"") + html_text(hemsida)
        + QStringLiteral("\">Kinovalvet</a>") + slut + QStringLiteral("</td>"));
    rad(QStringLiteral("</tr>"));
    rad(QStringLiteral("</table>"));
    rad(QStringLiteral("<table BORDER WIDTH=\"100%\" BGCOLOR=\"#FFFFFF\" >"));
    rad(QStringLiteral("<tr BGCOLOR=\"#000000\">"));
    for (const QString& rubrik : l.rubriker)
        rad(QStringLiteral("<td><b><font face=\"Arial\"><font color=\"#FFFF00\"><font size=-1>") + html_text(rubrik)
            + QStringLiteral("</font></font></font></b></td>"));
    rad(QStringLiteral("</tr>"));
    const QString cellstart = QStringLiteral("<td><font face=\"Arial\"><font color=\"#000000\"><font size=-1>");
    const QString cellslut = QStringLiteral("</font></font></font></td>");
    for (int r = 0; r < l.antal; ++r) {
        rad(QStringLiteral("<tr>"));
        for (int k = 0; k < k_kolumner; ++k)
            rad(cellstart + html_text(l.cell(r, k)) + cellslut);
        rad(QStringLiteral("</tr>"));
    }
    rad(QStringLiteral("</table>"));
    rad(QStringLiteral("</body>"));
    rad(QStringLiteral("</html>"));
    return s;
}

} // namespace träffrapport
