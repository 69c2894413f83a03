/*
 * Builds search addresses in two steps: länkord capitalises and percent-encodes the text, and
 * imdb_länk sets the result into the path for a title or a name.
 */
#include "filmdatabaslank.h"

#include <QLocale>

namespace exchange {

QString filmdatabasadress() { return QStringLiteral("https://www.imdb.com"); }

namespace {
bool oreserverad(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}
} // namespace

// "rock & roll" gives "Rock+%26+Roll", and "åsa" gives "%C3%85sa". Capitalising comes before
// encoding, so the bytes written are those of the upper-case letter.
QString länkord(const QString& text)
{
    static const QLocale svenska(QLocale::Swedish, QLocale::Sweden);
    QString ut;
    ut.reserve(text.size() * 2);
    bool versal = true;  // the first character, and each after a "+"
    for (qsizetype i = 0; i < text.size();) {
        // One whole character (a surrogate pair stays together).
        const qsizetype längd = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QString tecken = text.mid(i, längd);
        i += längd;
        if (tecken == u" ") {
            ut += u'+';
            versal = true;
            continue;
        }
        const bool plus = tecken == u"+";
        if (versal)
            tecken = svenska.toUpper(tecken);
        // Whatever character comes first uses up the capital: in "(the" the bracket takes it and
        // the t stays small.
        versal = plus;
        const QByteArray utf8 = tecken.toUtf8();
        for (char c : utf8) {
            if (oreserverad(c))
                ut += QLatin1Char(c);
            else
                ut += QStringLiteral("%%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return ut;
}

QString imdb_länk(const QString& text, Länkslag slag, const QString& bas)
{
    if (slag == Länkslag::Titel)
        return bas + QStringLiteral("/M/title-substring?title=") + länkord(text) + QStringLiteral("&tv=both");
    return bas + QStringLiteral("/Nsearch?name=") + länkord(text);
}

} // namespace exchange
