/*
 * Assembles HTML in one growing string and notes where each line ends. Values enter through text()
 * and ready markup through rå(), while rad() closes a line. helt() and rader() both finish a
 * started line before handing out the result.
 */
#include "htmlskrivare.h"

namespace exchange {

// Unlike Htmlskrivare::text, this leaves characters beyond ASCII as they are. Text with nothing to
// escape is returned unchanged without building a new string.
QString html_escape(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'')
            break;
        ++i;
    }
    if (i == n)
        return text;
    QString ut;
    ut.reserve(n + 16);
    ut += QStringView(text).left(i);
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'&': ut += QStringLiteral("&amp;"); break;
        case u'<': ut += QStringLiteral("&lt;"); break;
        case u'>': ut += QStringLiteral("&gt;"); break;
        case u'"': ut += QStringLiteral("&quot;"); break;
        case u'\'': ut += QStringLiteral("&#39;"); break;
        default: ut += c;
        }
    }
    return ut;
}

Htmlskrivare& Htmlskrivare::text(QStringView värde)
{
    // Runs without a markup character go in whole.
    qsizetype från = 0;
    for (qsizetype i = 0; i < värde.size(); ++i) {
        const char16_t c = värde[i].unicode();
        const char* ref = nullptr;
        switch (c) {
        case u'&': ref = "&amp;"; break;
        case u'<': ref = "&lt;"; break;
        case u'>': ref = "&gt;"; break;
        case u'"': ref = "&quot;"; break;
        case u'\'': ref = "&#39;"; break;
        default:
            if (c < 0x80)
                continue;
        }
        m_text += värde.mid(från, i - från);
        if (ref) {
            m_text += QLatin1String(ref);
        } else {
            // Beyond ASCII as a character reference: the document declares no
            // character set, and a reference reads the same in any of them.
            char32_t kod = c;
            if (QChar::isHighSurrogate(c) && i + 1 < värde.size() && värde[i + 1].isLowSurrogate())
                kod = QChar::surrogateToUcs4(c, värde[++i].unicode());
            m_text += QLatin1String("&#") + QString::number(uint(kod)) + u';';
        }
        från = i + 1;
    }
    m_text += värde.mid(från);
    return *this;
}

const QString& Htmlskrivare::helt()
{
    // True only when something follows the last line end, so repeated calls add nothing and an
    // empty document stays empty.
    if (m_text.size() > (m_slut.isEmpty() ? 0 : m_slut.last()))
        rad();
    return m_text;
}

QStringList Htmlskrivare::rader()
{
    // Closes the last line first; without its end in m_slut it would be left out.
    helt();
    QStringList ut;
    ut.reserve(m_slut.size());
    qsizetype start = 0;
    for (qsizetype slut : m_slut) {
        // The 2 drops CR LF: "a" and "bc" end at 3 and 7, so the second line is 7 - 3 - 2 = 2
        // characters from 3.
        ut.append(m_text.mid(start, slut - start - 2));
        start = slut;
    }
    return ut;
}

} // namespace exchange
