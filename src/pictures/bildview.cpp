/*
 * Turns the lines of a bildview.ini into a Bildview and back. Reading is all or nothing: heltal,
 * sanning and kryss each give nothing for a line they cannot accept, and one such line makes
 * läs_bildview reject the whole file, so a caller never gets half-read settings. Writing uses the
 * same line order, which the two functions must keep in step.
 */
#include "bildview.h"

#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/textfil.h"

#include <QFileInfo>

namespace bilder {

namespace {

// Both limits are included. The 32-bit limits passed by läs_bildview are what make its later casts
// to qint32 lossless.
std::optional<qint64> heltal(const QString& rad, qint64 minst, qint64 högst)
{
    bool ok = false;
    const qint64 v = rad.trimmed().toLongLong(&ok);
    if (!ok || v < minst || v > högst)
        return std::nullopt;
    return v;
}

std::optional<bool> sanning(const QString& rad)
{
    const QString t = rad.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Numbers pass as truth values too: "0" is false, and "-1" or "1" is true.
    if (const auto v = heltal(t, INT32_MIN, INT32_MAX))
        return *v != 0;
    return std::nullopt;
}

std::optional<qint16> kryss(const QString& rad)
{
    const auto v = heltal(rad, 0, 2);
    return v ? std::optional<qint16>(qint16(*v)) : std::nullopt;
}

} // namespace

QString bildview_fil(const QString& listmapp) { return bildmapp::foga(listmapp, k_bildview); }

std::optional<Bildview> läs_bildview(const QString& sökväg)
{
    if (!QFileInfo(sökväg).isFile())
        return std::nullopt;
    QStringList rader;
    try {
        rader = textfil::läs_rader(sökväg);
    } catch (const Fel&) {
        return std::nullopt;
    }
    if (rader.size() < 11)
        return std::nullopt;
    Bildview b;
    const auto max = sanning(rader[0]);
    const auto h = heltal(rader[1], INT32_MIN, INT32_MAX);
    const auto w = heltal(rader[2], INT32_MIN, INT32_MAX);
    const auto t = heltal(rader[3], INT32_MIN, INT32_MAX);
    const auto v = heltal(rader[4], INT32_MIN, INT32_MAX);
    const auto k = kryss(rader[7]);
    const auto b1 = kryss(rader[8]);
    const auto b2 = kryss(rader[9]);
    const auto b3 = kryss(rader[10]);
    if (!max || !h || !w || !t || !v || !k || !b1 || !b2 || !b3)
        return std::nullopt;
    b.maximerad = *max;
    b.höjd = qint32(*h);
    b.bredd = qint32(*w);
    b.topp = qint32(*t);
    b.vänster = qint32(*v);
    // The thumbnail measures are kept as typed, without a number check or trimming.
    b.tumhöjd = rader[5];
    b.tumbredd = rader[6];
    b.klickmeny = *k;
    b.bild1 = *b1;
    b.bild2 = *b2;
    b.bild3 = *b3;
    // A missing twelfth line leaves linje empty, but one that is present must be valid. Lines
    // after it are ignored.
    if (rader.size() > 11) {
        const auto l = kryss(rader[11]);
        if (!l)
            return std::nullopt;
        b.linje = *l;
    }
    return b;
}

void skriv_bildview(const QString& sökväg, const Bildview& b)
{
    // Values are not checked here: a check value of 3 would be written, and läs_bildview would
    // then refuse the file. An empty linje is written as 0, so it reads back as 0 and not as
    // nothing.
    const QStringList rader = {b.maximerad ? QStringLiteral("True") : QStringLiteral("False"),
                               QString::number(b.höjd),
                               QString::number(b.bredd),
                               QString::number(b.topp),
                               QString::number(b.vänster),
                               b.tumhöjd,
                               b.tumbredd,
                               QString::number(b.klickmeny),
                               QString::number(b.bild1),
                               QString::number(b.bild2),
                               QString::number(b.bild3),
                               QString::number(b.linje.value_or(0))};
    textfil::skriv_rader(sökväg, rader);
    Module1::kopiera_till_backup(sökväg);
}

} // namespace bilder
