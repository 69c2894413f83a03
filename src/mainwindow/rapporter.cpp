/*
 * Builds two texts from film data, the groups of repeated titles and the slogan lines, and writes
 * a finished text to the report file. The duplicate report first gathers the row numbers under
 * each lower-case title, then scans the rows in order. Building a text does not touch the file;
 * only skriv_rapport does.
 */
#include "rapporter.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/textfil.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace rapporter {

namespace {
const QString k_crlf = QStringLiteral("\r\n");

int filmnummer(const QString& text)
{
    bool ok = false;
    const int nr = text.trimmed().toInt(&ok);
    if (!ok)
        throw Fel(Fel::TypFel);
    return nr;
}
} // namespace

QString rapportfil() { return app().programmapp + k_rapportfil; }

QString dublettrad(const QString& volym, int film, const QString& titel)
{
    return volym + QStringLiteral(", ") + QStringLiteral("%1").arg(film, 2, 10, QLatin1Char('0')) + QStringLiteral(" - ")
           + titel;
}

QString dubblettrapport(const QList<Rapportrad>& rader, const Framsteg& framsteg)
{
    const int n = int(rader.size());
    // The rows of each title, in display order.
    QHash<QString, std::vector<int>> per_titel;
    std::vector<QString> nycklar(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        nycklar[size_t(i)] = rader[i].titel.toLower();
        per_titel[nycklar[size_t(i)]].push_back(i);
    }
    QString rapport;
    for (int i = 0; i < n; ++i) {
        if (framsteg && !framsteg(i, n))
            break;
        // With equal titles in rows 2 and 5, the group is written at 2 and passed over at 5.
        const std::vector<int>& rad_nr = per_titel.value(nycklar[size_t(i)]);
        // A set is written at its first row; its later rows would only repeat it.
        if (rad_nr.size() < 2 || rad_nr.front() != i)
            continue;
        QString grupp;
        for (int j : rad_nr)
            grupp += dublettrad(rader[j].volym, filmnummer(rader[j].filmnr), rader[j].titel) + k_crlf;
        // The group already ends its last line, so these two line ends appear as two empty lines.
        rapport += grupp + k_crlf + k_crlf;
    }
    return rapport;
}

QString sloganrader(const volympost& v)
{
    QString t;
    // The stored count is not relied on as an index limit: a negative one reads no slot, a too
    // large one stops at k_max_filmer.
    const int antal = std::clamp<int>(v.filmantal, 0, k_max_filmer);
    for (int k = 0; k < antal; ++k) {
        const filmpost& f = v.film[size_t(k)];
        if (!f.slogan.isEmpty())
            t += f.slogan + QStringLiteral(" (") + f.filmtitel + QStringLiteral(")") + k_crlf;
    }
    return t;
}

void skriv_rapport(const QString& text) { textfil::skriv(rapportfil(), text + k_crlf); }

} // namespace rapporter
