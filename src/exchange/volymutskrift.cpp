/*
 * Builds HTML pages, either volumes with a table of films each or one film in full, and writes
 * them to disk. print_kassett and print_film both go through skriv_sida, which lets a page builder
 * return all its lines before the file is written, so a Fel thrown while building means that
 * nothing is written. The builders note volumes, missing pictures and a stop in the same
 * Utskriftsresultat that the caller gets back. A page that the user stops still gets its closing
 * tags and is written, with `avbruten` set.
 */
#include "volymutskrift.h"

#include "core/bildmapp.h"
#include "core/volymvandring.h"
#include "etiketter.h"
#include "filmdatabaslank.h"
#include "htmlskrivare.h"
#include "personexport.h"

#include <QFileInfo>
#include <QUrl>
#include <cmath>

namespace exchange {

namespace {

// A picture of a film: the file when it exists and reads as a picture.
struct Bild {
    // Can be set while `storlek` is invalid; the path then goes into the report of missing
    // pictures.
    QString fil;
    QSize storlek;
    // The width must be above zero because the full film page divides by it to get the picture's
    // height.
    bool finns() const { return storlek.isValid() && storlek.width() > 0; }
};

// The size stays at QSize's invalid default unless the file exists and `bildstorlek` is set and
// can measure it. Without a `bildstorlek` function every picture therefore counts as missing.
Bild hitta_bild(const QString& referens, const Bildkälla& k)
{
    Bild b;
    if (referens.isEmpty())
        return b;
    b.fil = bildmapp::bildsökväg(referens, k.bildmapp);
    if (!b.fil.isEmpty() && QFileInfo(b.fil).isFile() && k.bildstorlek)
        b.storlek = k.bildstorlek(b.fil);
    return b;
}

void notera_saknad(Utskriftsresultat& r, const filmpost& f, const QString& referens, const Bild& b)
{
    // Names the path that was tried, or the reference as stored when no path came out of it.
    r.saknade_bilder << f.filmtitel + QStringLiteral(": ") + (b.fil.isEmpty() ? referens : b.fil);
}

// Percent-encodes spaces and letters such as å, so that a path with them works as a link and as an
// image source.
QString bildadress(const Bild& b) { return QUrl::fromLocalFile(b.fil).toString(QUrl::FullyEncoded); }

void skriv_länk(Htmlskrivare& h, const QString& titel)
{
    h.rå(QStringLiteral("<a href=\"")).text(imdb_länk(titel, Länkslag::Titel)).rå(QStringLiteral("\">")).text(titel)
        .rå(QStringLiteral("</a>"));
}

// The title text of a film, with its original title.
void skriv_titel(Htmlskrivare& h, const filmpost& f, bool imdb)
{
    if (!imdb) {
        h.text(f.filmtitel);
        if (!f.orginaltitel.isEmpty())
            h.rå(QStringLiteral(" (")).text(f.orginaltitel).rå(QStringLiteral(")"));
        return;
    }
    skriv_länk(h, f.filmtitel);
    h.rå(QStringLiteral(" "));
    if (!f.orginaltitel.isEmpty()) {
        h.rå(QStringLiteral("("));
        skriv_länk(h, f.orginaltitel);
        h.rå(QStringLiteral(")"));
    }
}

// Writes one table row; `nr` is the film's number counted from 1. The two text cells share the
// full width, so a `kolumnbredd` of 30 gives 30% and 70%; the value must already lie within 1 to
// 99. The picture cell comes on top of that with a fixed width.
void skriv_filmrad(Htmlskrivare& h, const filmpost& f, int nr, const Sidval& s, const Bildkälla& k,
                   Utskriftsresultat& r)
{
    const QString vänster = QString::number(s.kolumnbredd);
    const QString höger = QString::number(100 - s.kolumnbredd);
    h.rad(QStringLiteral("<tr>"));
    h.rå(QStringLiteral("<td valign=\"top\" width=\"") + vänster + QStringLiteral("%\"><font size=\"2\" face=\"Arial\">")
         + QString::number(nr) + QStringLiteral(". <b>"));
    skriv_titel(h, f, s.imdb);
    h.rad(QStringLiteral("</b><br>"));
    h.text(f.år).rå(f.hastighet == 1 ? QStringLiteral(", LP") : QStringLiteral(", SP")).rå(QStringLiteral(", "))
        .text(f.filmtid).rå(QStringLiteral(" min. ")).text(f.bildformat).rå(QStringLiteral(", ")).text(f.kategori)
        .rad(QStringLiteral("</font></td>"));
    h.rå(QStringLiteral("<td valign=\"top\" width=\"") + höger + QStringLiteral("%\"><font size=\"2\" face=\"Arial\">"))
        .text(f.övrigt);
    if (!f.skådespelare.isEmpty())
        h.rå(QStringLiteral("<br>(")).text(f.skådespelare).rå(QStringLiteral(")"));
    h.rad(QStringLiteral("</font></td>"));
    if (s.bilder) {
        // With pictures every row has its picture cell, empty when the film has
        // none or its file is missing, so the table keeps its columns.
        const Bild b = hitta_bild(f.bildsökväg1, k);
        if (b.finns()) {
            const QString adress = bildadress(b);
            h.rå(QStringLiteral("<td valign=\"top\" width=\"100\"><a href=\"")).text(adress)
                .rå(QStringLiteral("\"><img border=\"0\" src=\"")).text(adress)
                .rå(QStringLiteral("\" width=\"100\" height=\"") + QString::number(tumnagelhöjd(b.storlek)))
                .rad(QStringLiteral("\"></a></td>"));
        } else {
            if (!f.bildsökväg1.isEmpty())
                notera_saknad(r, f, f.bildsökväg1, b);
            h.rad(QStringLiteral("<td valign=\"top\" width=\"100\"></td>"));
        }
    }
    h.rad(QStringLiteral("</tr>"));
}

// One volume's heading and table; false when `framsteg` stopped it.
bool skriv_volym(Htmlskrivare& h, const volympost& v, int nummer, const QString& urvalsrad, bool urval, int från,
                 int till, const Sidval& s, const Bildkälla& k, const std::function<bool()>& fortsätt,
                 Utskriftsresultat& r)
{
    h.rad(QStringLiteral("<b><font face=\"Arial\" size=\"2\"><font color=\"#FF0000\"><b>Volym #") + QString::number(nummer)
          + QStringLiteral("</font></b></font>"));
    h.rå(QStringLiteral("<b><font face=\"Arial\" size=\"0\"><font color=\"#FF0000\"><b>Ledig tid: "))
        .text(ledig_tid_text(v.ledigtid, s.ttmm)).rad(QStringLiteral("</font></b></font></p>"));
    h.rad(QStringLiteral("<table border=\"1\"  width=\"100%\">"));
    // `till` is a slot index and may lie past the last film: with 3 films the loop ends at slot 2.
    // A volume without films gives -1, so the loop never runs and the table stays empty under its
    // heading.
    const int sista = qMin(till, int(v.filmantal) - 1);
    bool vidare = true;
    for (int i = qMax(0, från); i <= sista; ++i) {
        // Asked before each film, so a stop takes effect between rows. The loop is left with
        // break, not return, so that the table is still closed.
        if (!fortsätt()) {
            vidare = false;
            break;
        }
        // Films outside the selection are skipped but still counted: the third film is numbered 3
        // even when it is the only one listed.
        if (!urval || film_markerad(urvalsrad, i))
            skriv_filmrad(h, v.film[size_t(i)], i + 1, s, k, r);
    }
    h.rad(QStringLiteral("</table>"));
    // Counts a volume that was stopped partway too, since its heading is on the page.
    ++r.volymer;
    return vidare;
}

} // namespace

// Takes the stored free time as minutes and gives hours and minutes when `ttmm` is set. "1505"
// becomes 90300 seconds, which is 25 hours with 300 seconds left, so the result is "25:05".
// Without `ttmm` the stored text is returned as it is, except that "0" becomes "0:00".
QString ledig_tid_text(const QString& lagrad, bool ttmm)
{
    QString f = lagrad;
    const double värde = ledande_tal(lagrad);
    // A time that rounds to 0 minutes skips the conversion and keeps its stored text.
    if (ttmm && std::nearbyint(värde) > 0) {
        // Hours go on past 24 ("25:05"): a tape's free time is no time of day.
        const float sekunder = float(värde) * 60.0f;
        const qint64 timmar = qint64(std::nearbyint(double(sekunder))) / 3600;
        const qint64 minuter = qint64(std::nearbyint(double(sekunder) - double(timmar) * 3600)) / 60;
        // 0.6 minutes rounds to 1 and so gets this far, but its 36 seconds hold no whole minute,
        // which gives "0:00".
        if (timmar > 0 || minuter > 0)
            f = QString::number(timmar) + u':' + QStringLiteral("%1").arg(minuter, 2, 10, QLatin1Char('0'));
        else
            f = QStringLiteral("0:00");
    }
    if (f == u"0")
        f = QStringLiteral("0:00");
    return f;
}

// A selection row begins with four characters of volume number, followed by one character for each
// film slot, "1" meaning chosen. Slot 2 is thus read at position 6. Twenty nines after the number
// stand for the whole volume. A row too short for the slot gives an empty string, which counts as
// not chosen.
bool film_markerad(const QString& urvalsrad, int slot)
{
    if (urvalsrad.mid(4, 20) == QStringLiteral("99999999999999999999"))
        return true;
    return slot >= 0 && slot < k_max_filmer && urvalsrad.mid(4 + slot, 1) == u"1";
}

QStringList volymsida_html(const Volymsidunderlag& u, const Sidval& s, const Framsteg& framsteg,
                           Utskriftsresultat& r)
{
    Htmlskrivare h;
    skriv_htmlhuvud(h, QStringLiteral("Filmlista - genererad av Kinovalvet"));
    bool stopp = false;
    if (!u.hela_listan) {
        // This starting row marks the whole volume; its "0000" only fills the place of the number.
        // It stays in use when no selection is active, and also when no selection row begins with
        // `valt_nummer`.
        QString urvalsrad = QStringLiteral("0000") + QString(20, u'9');
        if (u.urval)
            for (const QString& rad : u.urvalsrader)
                if (rad.left(4) == u.valt_nummer) {
                    urvalsrad = rad;
                    break;
                }
        auto fortsätt = [&] { return !framsteg || framsteg(0, 1); };
        // Asked once before the heading is written, so a stop here gives a page without any
        // volume.
        if (!fortsätt())
            stopp = true;
        else
            stopp = !skriv_volym(h, u.vald, u.valt_nummer.toInt(), urvalsrad, u.urval, u.från, u.till, s, u.bilder,
                                 fortsätt, r);
        // Reports the work as complete; the answer is ignored because nothing is left to stop.
        if (!stopp && framsteg)
            framsteg(1, 1);
    } else {
        // With a selection the walk follows the selection rows, and each place brings the row that
        // decides which of its films are listed. Otherwise it follows the volume files.
        const Volymvandring vandring = u.urval ? Volymvandring::urval(u.filmlistmapp, u.urvalsrader)
                                               : Volymvandring::filer(u.filmlistmapp, u.volymfiler);
        const qint32 totalt = vandring.antal();
        qint32 klara = 0;
        // A volume that cannot be read ends the page: it is reported, and the
        // file is not written.
        const Vandringsresultat vr = Volymvandring(vandring).stanna_vid_fel().kör(
            [&](const Volymplats& p, const volympost& v, Volymstatus) {
                // Within a volume the count stands still: while the third volume is written, each
                // film reports 2 done. The calls are there so that a long volume can be stopped.
                auto fortsätt = [&] { return !framsteg || framsteg(klara, totalt); };
                const bool vidare = skriv_volym(h, v, p.volymnr(), p.urvalsrad, u.urval, 0, k_max_filmer - 1, s,
                                                u.bilder, fortsätt, r);
                ++klara;
                return vidare;
            },
            [&](qint32 k, qint32 t) { return !framsteg || framsteg(k, t); });
        if (!vr.fel.isEmpty()) {
            const Vandringsfel& f = vr.fel.first();
            // Thrown rather than noted in `r`, so that skriv_sida leaves its try block ahead of
            // the writing. The text begins with the name of the volume that failed.
            throw Fel(f.nummer, f.namn() + QStringLiteral(": ") + f.text);
        }
        stopp = vr.avbruten || vr.stoppad;
        if (!stopp && framsteg)
            framsteg(klara, totalt);
    }
    h.rad(QStringLiteral("</body>"));
    h.rad(QStringLiteral("</html>"));
    r.avbruten = stopp;
    // For a volume page the row count is the number of volumes, not of films or HTML lines.
    r.rader = r.volymer;
    return h.rader();
}

QStringList filmsida_html(const volympost& v, const QString& nummer, int slot, const Sidval& s,
                          const QStringList& titlar, const Bildkälla& bilder, Utskriftsresultat& r)
{
    // `slot` counts from 0 and is checked before it indexes the film array; the page shows it as
    // slot + 1.
    if (slot < 0 || slot >= k_max_filmer)
        throw Fel(Fel::IndexUtanfor);
    const filmpost& f = v.film[size_t(slot)];
    // value() gives an empty string for an index the list lacks, so a short list of titles leaves
    // labels blank instead of failing.
    auto t = [&](int n) { return titlar.value(n); };
    Htmlskrivare h;
    skriv_htmlhuvud(h, QStringLiteral("Filmlista - genererad av Kinovalvet"));
    // Going through a number drops leading zeros: "0012" is shown as 12.
    h.rå(QStringLiteral("<p><font size=\"2\" face=\"Arial\">Volym #") + QString::number(nummer.toInt())
         + QStringLiteral(", filmnummer #") + QString::number(slot + 1) + QStringLiteral(", Ledig tid: "))
        .text(ledig_tid_text(v.ledigtid, s.ttmm)).rad(QStringLiteral("</font></p>"));
    h.rå(QStringLiteral("<p><font face=\"Arial\" size=\"3\" color=\"#0000FF\"><b>"));
    skriv_titel(h, f, s.imdb);
    h.rad(QStringLiteral("</b></font></p>"));

    const QString etikettstart = QStringLiteral("    <td><b><font color=\"#FF0000\" size=\"2\" face=\"Arial\">");
    const QString etikettslut = QStringLiteral("</font></b></td>");
    const QString värdestart = QStringLiteral("    <td><font size=\"2\" face=\"Arial\">");
    const QString värdeslut = QStringLiteral("</font></td>");
    auto etikett = [&](const QString& titel) { h.rå(etikettstart).text(titel).rad(etikettslut); };
    auto värde = [&](const QString& text, const QString& start, const QString& slut) {
        h.rå(start).text(text).rad(slut);
    };
    // Writes two cells, a label and its value. Two such pairs fill a table row of four columns,
    // which is why the cast's value spans three.
    auto par = [&](int titel, const QString& text) {
        etikett(t(titel));
        värde(text, värdestart, värdeslut);
    };
    h.rad(QStringLiteral("<table border=\"0\">"));
    h.rad(QStringLiteral("  <tr>"));
    etikett(t(16));
    värde(f.skådespelare, QStringLiteral("    <td colspan=\"3\"><font size=\"2\" face=\"Arial\">"), värdeslut);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    par(17, f.regissör);
    par(18, f.manus);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    etikett(t(19));
    värde(f.musik, QStringLiteral("   <td><font size=\"2\" face=\"Arial\">"), värdeslut);
    par(7, f.år);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    etikett(t(6));
    // Uses an ending of its own to place the unit inside the cell, after the escaped value.
    värde(f.filmtid, värdestart, QStringLiteral(" min.</font></td>"));
    par(12, f.ljud);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    par(22, QString::number(f.betyg));
    par(31, f.hastighet == 1 ? QStringLiteral("LP") : QStringLiteral("SP"));
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    par(20, f.kategori);
    par(21, f.kategori2);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    par(13, f.bildformat);
    etikett(t(29) + QStringLiteral(" - ") + t(30));
    värde(f.starttid + QStringLiteral(" - ") + f.stopptid, värdestart, värdeslut);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    h.rå(QStringLiteral("    <td><font size=\"2\" face=\"Arial\" color=\"#FF0000\"><b>")).text(t(14))
        .rad(QStringLiteral("</b></font></td>"));
    värde(f.färgfilm, värdestart, värdeslut);
    par(23, f.artikelnr);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    par(8, f.studio);
    par(9, f.land);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("  <tr>"));
    par(24, f.videokvalitet);
    par(25, f.åldersgräns);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("</table>"));

    h.rad(QStringLiteral("<table border=\"0\">"));
    h.rad(QStringLiteral("  <tr>"));
    värde(f.övrigt, värdestart, värdeslut);
    h.rad(QStringLiteral("  </tr>"));
    h.rad(QStringLiteral("</table>"));

    if (s.bilder) {
        h.rad(QStringLiteral("<table border=\"0\">"));
        h.rad(QStringLiteral("<tr>"));
        for (const QString* ref : {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3}) {
            // An empty reference gets no cell at all, unlike a picture that is named but missing.
            if (ref->isEmpty())
                continue;
            const Bild b = hitta_bild(*ref, bilder);
            if (!b.finns()) {
                // The missing picture keeps its place: the others stay where they were.
                notera_saknad(r, f, *ref, b);
                h.rad(QStringLiteral("<td valign=\"top\"></td>"));
                continue;
            }
            // Scales to a width of 200 with the proportions kept: 640 by 480 gives 150, and 300 by
            // 200 gives 133.3333.
            const float höjd = 200.0f * float(b.storlek.height()) / float(b.storlek.width());
            const QString adress = bildadress(b);
            h.rå(QStringLiteral("<td valign=\"top\"><a href=\"")).text(adress)
                .rå(QStringLiteral("\"><img border=\"0\" src=\"")).text(adress)
                .rå(QStringLiteral("\" width=\"200\" height=\"") + QString::number(double(höjd), 'g', 7))
                .rad(QStringLiteral("\"></a></td>"));
        }
        h.rad(QStringLiteral("</tr>"));
        h.rad(QStringLiteral("</table>"));
    }
    h.rad(QStringLiteral("</body>"));
    h.rad(QStringLiteral("</html>"));
    r.rader = 1;
    return h.rader();
}

namespace {
// Runs `bygg` and the writing in one try block, so a Fel from either ends up in `fel`; other
// exceptions pass through. `bygg` fills `r` by reference, so missing pictures and volumes noted
// before a failure are still returned. `fil` is set even when nothing was written, so callers must
// look at `fel` first.
template <class Bygg> Utskriftsresultat skriv_sida(const QString& sökväg, Bygg bygg)
{
    Utskriftsresultat r;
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

Utskriftsresultat print_kassett(const Volymsidunderlag& u, const Sidval& s, const QString& sökväg,
                                const Framsteg& framsteg)
{
    return skriv_sida(sökväg, [&](Utskriftsresultat& r) { return volymsida_html(u, s, framsteg, r); });
}

Utskriftsresultat print_film(const volympost& v, const QString& nummer, int slot, const Sidval& s,
                             const QStringList& titlar, const Bildkälla& bilder, const QString& sökväg)
{
    return skriv_sida(sökväg, [&](Utskriftsresultat& r) { return filmsida_html(v, nummer, slot, s, titlar, bilder, r); });
}

} // namespace exchange
