/*
 * Keeps the choice of which volume and film details the info box shows, and builds its text. The
 * choice is stored per film list as three rows: a marker, the volume flags and the film flags.
 * Loading puts it in the shared Inforuteval, and saving updates the file and then that object.
 * bygg_inforutetext does not read the shared choice but takes one as an argument. Flags, labels
 * and field numbers are matched by position, so their orders must agree.
 */
#include "inforuta.h"
#include "kolumntitlar.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/text.h"
#include "core/textfil.h"

#include <QFileInfo>

namespace {

// The data field whose title labels each item (-1: fixed label).
constexpr std::array<int, k_volymuppgifter> k_volymfält = {4, 1, -1, -1, -1, 2, 32, 33};
// No item here has a fixed label, so filmuppgift_etikett can look up each field number without
// testing for -1.
constexpr std::array<int, k_filmuppgifter> k_filmfält = {34, 5, 20, 6, 7, 12, 13, 31, 22, 14};

// The first value of a line read as a record value: a quoted text, or a bare
// value up to a comma.
QString första_värde(const QString& rad)
{
    const QString s = rad.trimmed();
    if (s.startsWith(u'"')) {
        // A comma inside the quotes belongs to the value: "a,b",c gives a,b. Without a closing
        // quote the rest of the line is taken.
        const qsizetype slut = s.indexOf(u'"', 1);
        return slut < 0 ? s.mid(1) : s.mid(1, slut - 1);
    }
    const qsizetype komma = s.indexOf(u',');
    return (komma < 0 ? s : s.left(komma)).trimmed();
}

// A flag as the file writes it; numbers are read as truth values too.
bool läs_flagga(const QString& del, bool* värde)
{
    const QString s = del.trimmed();
    if (s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || s == QStringLiteral("#TRUE#")) {
        *värde = true;
        return true;
    }
    if (s.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0 || s == QStringLiteral("#FALSE#")) {
        *värde = false;
        return true;
    }
    bool ok = false;
    // "1" and "-1" give true and "0" gives false. Text that is no number returns false and leaves
    // *värde untouched.
    const double d = s.toDouble(&ok);
    if (ok)
        *värde = d != 0;
    return ok;
}

// Parts missing at the end count as shown: "False~True" read for eight items turns off the first
// and leaves the other seven on. Parts beyond N are ignored.
template <size_t N> bool läs_flaggrad(const QString& rad, std::array<bool, N>& flaggor)
{
    const QStringList delar = Module2::dela_text(rad, QStringLiteral("~"));
    for (size_t i = 0; i < N; ++i) {
        if (i >= size_t(delar.size())) {
            flaggor[i] = true;
            continue;
        }
        // One unreadable part fails the whole row. The array is then only partly filled, so the
        // caller must discard it.
        if (!läs_flagga(delar[int(i)], &flaggor[i]))
            return false;
    }
    return true;
}

template <size_t N> QString flaggrad(const std::array<bool, N>& flaggor)
{
    QStringList delar;
    for (bool b : flaggor)
        delar << (b ? QStringLiteral("True") : QStringLiteral("False"));
    return delar.join(u'~');
}

// Put together at each call, so it follows a change of the current film list.
QString filmlistans_fil() { return app().aktuell_filmlistmapp + k_inforutefil; }

} // namespace

inforutepost inforutepost::alla()
{
    inforutepost p;
    p.volymuppgifter.fill(true);
    p.filmuppgifter.fill(true);
    return p;
}

namespace Module2 {

// Does not pass a Fel on: a missing file, a wrong marker, too few rows, an unreadable flag or a
// failed read all give the choice with everything shown.
inforutepost läs_inforutefil(const QString& sökväg)
{
    try {
        if (!QFileInfo::exists(sökväg))
            return inforutepost::alla();
        const QStringList rader = textfil::läs_rader(sökväg);
        if (rader.size() < 3 || första_värde(rader[0]) != k_inforutemärke)
            return inforutepost::alla();
        inforutepost p;
        // A failure in the second row also discards the first, so a half-read choice is never
        // returned.
        if (!läs_flaggrad(rader[1], p.volymuppgifter) || !läs_flaggrad(rader[2], p.filmuppgifter))
            return inforutepost::alla();
        return p;
    } catch (const Fel&) {
        return inforutepost::alla();
    }
}

QStringList inforutefil_rader(const inforutepost& post)
{
    return {k_inforutemärke, flaggrad(post.volymuppgifter), flaggrad(post.filmuppgifter)};
}

void ladda_inforuta() { app().del<Inforuteval>().post = läs_inforutefil(filmlistans_fil()); }

void spara_inforuta(const inforutepost& post)
{
    // Written first: if this throws, the shared choice stays as it was and no backup is made.
    textfil::skriv_rader(filmlistans_fil(), inforutefil_rader(post));
    app().del<Inforuteval>().post = post;
    Module1::kopiera_till_backup(filmlistans_fil());
}

QString volymuppgift_vid_start(int i)
{
    static const QStringList e = {
        QStringLiteral("Köpfilm"),    QStringLiteral("Bandtid"),    QStringLiteral("Totaltid"),
        QStringLiteral("Ledig tid"),  QStringLiteral("Utlånad"),    QStringLiteral("Filmformat"),
        QStringLiteral("Inköpsställe"), QStringLiteral("Omslagstyp")};
    // value() gives an empty text for an index outside the list.
    return e.value(i);
}

QString filmuppgift_vid_start(int i)
{
    static const QStringList e = {
        QStringLiteral("Filmtitel"), QStringLiteral("Originaltitel"), QStringLiteral("Kategori"),
        QStringLiteral("Speltid"),   QStringLiteral("År"),            QStringLiteral("Ljud"),
        QStringLiteral("Bild"),      QStringLiteral("SP/LP"),         QStringLiteral("Betyg"),
        QStringLiteral("Färg")};
    return e.value(i);
}

QString volymuppgift_etikett(int i)
{
    if (i < 0 || i >= k_volymuppgifter)
        return QString();
    // Items 2, 3 and 4 have no data field and take the fixed label; the others show the field's
    // present title.
    return k_volymfält[i] < 0 ? volymuppgift_vid_start(i) : datafältstitel(k_volymfält[i]);
}

QString filmuppgift_etikett(int i)
{
    if (i < 0 || i >= k_filmuppgifter)
        return QString();
    return datafältstitel(k_filmfält[i]);
}

// 65 gives 1:05 and 1500 gives 25:00, as hours are not turned into days. Negative minutes give
// 0:00.
QString timmar_minuter(qint64 minuter)
{
    if (minuter < 0)
        minuter = 0;
    return QString::number(minuter / 60) + u':' + QStringLiteral("%1").arg(minuter % 60, 2, 10, QLatin1Char('0'));
}

// Reads the whole number a text starts with and ignores what follows: "95 min" gives 95, "-5"
// gives -5, and a text without leading digits gives 0.
qint64 ledande_tal(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negativ = text[i] == u'-';
        ++i;
    }
    qint64 tal = 0;
    // Digits past the limit are still stepped over but no longer added, so the result stays below
    // 1,000,000,000,000.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        if (tal < 100000000000LL)  // far beyond any playing time; no overflow
            tal = tal * 10 + (text[i].unicode() - u'0');
    return negativ ? -tal : tal;
}

// Appends to text and does not clear it. The numbers are read before the first append, so a
// bandtid that is not a number throws with text unchanged.
void bygg_inforutetext(const volympost& v, const QString& radtext, const inforutepost& val,
                       bool ignorera_ledig_tid, QString& text)
{
    // Kept within 0 and k_max_filmer, so a wrong count in the record cannot lead the loops outside
    // v.film.
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);

    qint64 total = 0;
    // Films without a title count towards the total, though the list further down leaves them out.
    for (int k = 0; k < antal; ++k)
        total += ledande_tal(v.film[k].filmtid);
    const QString totaltid = total > 0 ? timmar_minuter(total) : QStringLiteral("0:00");

    const qint64 ledig = ledande_tal(v.ledigtid);
    const QString ledigtid = ledig > 0 ? timmar_minuter(ledig) : QStringLiteral("0:00");
    double bandtid = 0;
    if (!tolka_tal(v.bandtid, &bandtid))
        throw Fel(Fel::TypFel);
    const bool köpt = v.köpfilm.som_tal() != 0;
    // Free time is left out when the tape length is below one whole minute, or for a bought film
    // when the caller asks for that.
    const bool ledig_beräknad = !((ignorera_ledig_tid && köpt) || qint64(bandtid) == 0);

    const QString streck = QStringLiteral(" - ");
    text += radtext;
    const auto& vu = val.volymuppgifter;
    if (vu[0] && köpt)
        text += streck + datafältstitel(4);
    if (vu[1])
        text += streck + datafältstitel(1) + QStringLiteral(": ") + v.bandtid + QStringLiteral(" min");
    if (vu[2])
        text += QStringLiteral(" - totaltid: ") + totaltid + QStringLiteral(" = ") + QString::number(total) +
                QStringLiteral(" min");
    // The clock form never goes below zero, but the minutes are the record's own text: "90" gives
    // "1:30 = 90 min" and "-5" gives "0:00 = -5 min".
    if (vu[3] && ledig_beräknad)
        text += QStringLiteral(" - Ledig tid: ") + ledigtid + QStringLiteral(" = ") + v.ledigtid + QStringLiteral(" min");
    if (vu[4] && v.utlånad != 0)
        text += streck + QStringLiteral("Utlånad till ") + v.utlånad_till;
    if (vu[5] && !v.filmformat.isEmpty())
        text += streck + v.filmformat;
    if (vu[6] && !v.inköpsställe.isEmpty())
        text += streck + datafältstitel(32) + QStringLiteral(": ") + v.inköpsställe;
    if (vu[7] && !v.omslagstyp.isEmpty())
        text += streck + datafältstitel(33) + QStringLiteral(": ") + v.omslagstyp;

    const auto& fu = val.filmuppgifter;
    const QString komma = QStringLiteral(", ");
    for (int k = 0; k < antal; ++k) {
        const filmpost& f = v.film[k];
        if (f.filmtitel.isEmpty())
            continue;
        // The number is the film's place in the record, not a running count: if the second of
        // three has no title, the lines are [1] and [3]. Each detail after it brings its own
        // comma, so a line with details ends in one.
        text += QStringLiteral("\r\n[") + QString::number(k + 1) + QStringLiteral("] ");
        if (fu[0])
            text += f.filmtitel.toUpper() + komma;
        if (fu[1] && !f.orginaltitel.isEmpty())
            text += f.orginaltitel.toUpper() + komma;
        if (fu[2] && !f.kategori.isEmpty())
            text += f.kategori + komma;
        // Unlike the text details, the length is shown even when it is empty, as 0:00.
        if (fu[3]) {
            const qint64 tid = ledande_tal(f.filmtid);
            text += QStringLiteral("längd: ") + (tid > 0 ? timmar_minuter(tid) : QStringLiteral("0:00")) + komma;
        }
        if (fu[4] && !f.år.isEmpty())
            text += f.år + komma;
        if (fu[5] && !f.ljud.isEmpty())
            text += f.ljud + komma;
        if (fu[6] && !f.bildformat.isEmpty())
            text += f.bildformat + komma;
        // Any speed other than 0 or 1 prints nothing.
        if (fu[7] && (f.hastighet == 0 || f.hastighet == 1))
            text += (f.hastighet == 0 ? QStringLiteral("SP") : QStringLiteral("LP")) + komma;
        // A negative rating is left out, while 0 is a rating and is shown.
        if (fu[8] && f.betyg >= 0)
            text += datafältstitel(22) + QStringLiteral(": ") + QString::number(f.betyg) + komma;
        if (fu[9] && !f.färgfilm.isEmpty())
            text += datafältstitel(14) + QStringLiteral(": ") + f.färgfilm + komma;
    }
}

// The error comes first and the text built so far follows it, so finished parts can still be read.
QString inforuta_feltext(const Fel& fel, const QString& byggd)
{
    return QStringLiteral("[Ett fel uppstod: ") + fel.beskrivning + QStringLiteral(".\r\nFelkod: ") +
           QString::number(fel.nummer) + QStringLiteral("]\r\n") + byggd;
}

} // namespace Module2
