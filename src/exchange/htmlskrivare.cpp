#include "htmlskrivare.h"

namespace exchange {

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

const QStringList& Htmlskrivare::rader()
{
    if (!m_rad.isEmpty())
        rad();
    return m_rader;
}

} // namespace exchange
