/*
 * Composes note headings and a volume's combined notes, and corrects the letter before the caret
 * during typing. The film heading extends the volume heading, so rewording the latter changes
 * both. Only the capital rule writes to an argument, and only when it returns true.
 */
#include "anteckningar.h"

#include "core/textfil.h"

namespace listview {

QString volymens_anteckningsrubrik(const QString& volymnummer)
{
    return QStringLiteral("Anteckningar - Volym #") + volymnummer;
}

QString filmens_anteckningsrubrik(const QString& volymnummer, int filmnummer, const QString& titel)
{
    return volymens_anteckningsrubrik(volymnummer) + QStringLiteral(", Film #") + QString::number(filmnummer) +
           QStringLiteral(": ") + titel;
}

QString alla_filmers_anteckningar(const volympost& v)
{
    static const QString linje(48, u'_');
    QString text;
    // A stored count outside 0 to k_max_filmer is clamped, so a negative one gives empty text.
    const int antal = qBound(0, int(v.filmantal), k_max_filmer);
    for (int i = 1; i <= antal; ++i) {
        const filmpost& f = v.film[i - 1];
        text += linje + u'\n' + QString::number(i) + QStringLiteral(". ") + f.filmtitel.toUpper() + u'\n' + u'\n' +
                f.övrigt + u'\n' + u'\n';
    }
    return text;
}

bool stor_bokstav_efter_punkt(QString& text, int markör, QChar tecken, bool inställning_på)
{
    if (!inställning_på || markör != text.size())
        return false;
    const QByteArray kod = textfil::koda_1252(QString(tecken));
    if (kod.size() != 1)
        return false;
    // An unmappable character comes back as "?", which is below "a" anyway.
    const int c = static_cast<unsigned char>(kod[0]);
    if (c < 97 || c > 246)
        return false;
    const qsizetype n = text.size();
    QString ny = text;
    if (n == 1) {
        ny = text.toUpper();
    } else if (n >= 3) {
        // With "Ja. n", n is 5 and the two characters from index 2 are ". ", giving "Ja. N"; a
        // two-character text matches neither branch.
        const QStringView före = QStringView(text).mid(n - 3, 2);
        if (före == u". " || före == u"? " || före == u"! ")
            ny = text.left(n - 1) + text.mid(n - 1).toUpper();
    }
    if (ny == text)
        return false;
    text = ny;
    return true;
}

} // namespace listview
