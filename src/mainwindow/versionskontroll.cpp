/*
 * Builds the version texts shown to the user and decides whether a published version is newer than
 * the running one. The downloaded text goes through läs_värde, which returns digits only or
 * throws; är_nyare then compares that value as a number, and resultattext puts it into the result
 * line. är_nyare and visningstext check nothing themselves, so they rely on läs_värde having run
 * first.
 */
#include "versionskontroll.h"

#include "core/app.h"
#include "core/fel.h"

#include <QRegularExpression>

#ifndef KV_VERSION_MAJOR
// One guard covers all three numbers, so a build that sets the major number must set the other two
// as well.
#define KV_VERSION_MAJOR 6
#define KV_VERSION_MINOR 0
#define KV_VERSION_REVISION 0
#endif
#ifndef KV_UTGIVNINGSDATUM
#define KV_UTGIVNINGSDATUM "2007-02-24"
#endif

namespace programversion {

int major() { return KV_VERSION_MAJOR; }
int minor() { return KV_VERSION_MINOR; }
int revision() { return KV_VERSION_REVISION; }
QString utgivningsdatum() { return QStringLiteral(KV_UTGIVNINGSDATUM); }

QString versionstext(int major, int minor, int revision)
{
    return QString::number(major) + QString::number(minor) + QString::number(revision);
}

QString visad_version(int major, int minor, int revision)
{
    return QString::number(major) + u'.' + QString::number(minor) + QString::number(revision);
}

QString om_text(int major, int minor, int revision, const QString& datum)
{
    return QStringLiteral("\nVersion: ") + visad_version(major, minor, revision) + QStringLiteral("\nDatum: ") + datum;
}

} // namespace programversion

namespace versionskontroll {

namespace {
// The digits without leading zeros ("0" for zero).
QString utan_nollor(const QString& tal)
{
    qsizetype i = 0;
    // Stops before the last character, so "000" becomes "0" and an empty text stays empty.
    while (i + 1 < tal.size() && tal[i] == u'0')
        ++i;
    return tal.mid(i);
}
} // namespace

QString tmpfil() { return app().programmapp + k_tmpfil; }

QString versionsfil_adress(const QString& webbplats)
{
    return webbplats + QStringLiteral("/program/kinovalvet_version.txt");
}

QString infosida_adress(const QString& webbplats) { return webbplats + QStringLiteral("/info_kv.html"); }

QString aktuell_text(int major, int minor, int revision)
{
    return QStringLiteral("Aktuell version: ") + programversion::visad_version(major, minor, revision);
}

QString läs_värde(const QString& text)
{
    QString rad = text;
    const qsizetype slut = rad.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (slut >= 0)
        rad.truncate(slut);
    // The comma is cut before the quotes are stripped: a quoted 6,10 leaves a lone quote before
    // the 6, which the digit test below refuses.
    const qsizetype komma = rad.indexOf(u',');
    if (komma >= 0)
        rad.truncate(komma);
    rad = rad.trimmed();
    if (rad.size() >= 2 && rad.startsWith(u'"') && rad.endsWith(u'"'))
        rad = rad.mid(1, rad.size() - 2).trimmed();
    if (rad.isEmpty())
        throw Fel(Fel::EfterFilslut);
    for (QChar c : rad)
        if (c < u'0' || c > u'9')
            throw Fel(Fel::TypFel);
    return rad;
}

bool är_nyare(const QString& publicerad, const QString& aktuell)
{
    const QString a = utan_nollor(publicerad), b = utan_nollor(aktuell);
    // Without leading zeros the longer number is the larger, so no conversion can overflow: 1000
    // beats 610 on length, while 611 beats 610 in the character comparison below.
    if (a.size() != b.size())
        return a.size() > b.size();
    return a > b;
}

QString visningstext(const QString& värde)
{
    if (värde.size() >= 3)
        return värde.left(värde.size() - 2) + u'.' + värde.right(2);
    return värde.left(1) + u'.' + värde.right(2);
}

QString resultattext(const QString& värde, bool nyare)
{
    QString t = QStringLiteral("Nyaste version: ") + visningstext(värde);
    if (!nyare)
        t += QStringLiteral(" (du har den senaste versionen)");
    return t;
}

QString misslyckad_text()
{
    return QStringLiteral("Nyaste version: ?\n(kunde inte hämta versionsuppgiften)");
}

} // namespace versionskontroll
