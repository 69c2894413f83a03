/*
 * Turns a row of button flags into digits joined by dashes and back again, matching parts to
 * buttons by position alone.
 */
#include "knapprad.h"

#include "core/postfil.h"
#include "core/text.h"

namespace knapprad {

QString text(const QList<bool>& visade)
{
    QString t;
    for (bool v : visade) {
        t += u'-';
        t += v ? u'1' : u'0';
    }
    // Each flag puts a dash before its digit, so shown, hidden builds "-1-0" and dropping the
    // first character leaves "1-0".
    return t.mid(1);
}

QList<std::optional<bool>> delar(const QString& text)
{
    QList<std::optional<bool>> ut;
    if (text.isEmpty()) return ut;
    for (const QString& del : Module2::dela_text(text, QStringLiteral("-"))) {
        double d = 0;
        if (tolka_tal(del, &d))
            ut << std::optional<bool>(d != 0);
        else
            ut << std::nullopt;
    }
    return ut;
}

QString listtext(const QString& verktygstips)
{
    return verktygstips.isEmpty() ? QStringLiteral("---") : verktygstips;
}

} // namespace knapprad
