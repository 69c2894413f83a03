/*
 * Turns the person window's stored texts into lists and back, and answers small questions about
 * them. Links and merits each have a splitting and a joining function, and their separators must
 * stay in step or saved values read back differently. Nothing is kept between calls, so callers
 * hold the lists themselves.
 */
#include "personfalt.h"

#include "core/text.h"
#include "valuelists/vardelistor.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace persons {

QStringList dela_länkar(const QString& värde)
{
    QStringList länkar;
    for (const QString& bit : Module2::dela_text(värde, QStringLiteral("|")))
        if (!bit.isEmpty())
            länkar << bit;
    return länkar;
}

QString foga_länkar(const QStringList& länkar)
{
    QString värde;
    for (const QString& l : länkar)
        värde += l + u'|';
    return värde;
}

QString länkmål(const QString& post)
{
    if (!post.contains(u';'))
        return post;
    const QStringList delar = Module2::dela_text(post, QStringLiteral(";"));
    // "Name;target;" gives "target", since the splitter yields no empty piece after a final
    // separator. "Name;;" does end in an empty piece, so the whole entry is returned.
    if (!delar.isEmpty() && !delar.last().isEmpty())
        return delar.last().trimmed();
    return post;
}

bool länk_finns(const QStringList& länkar, const QString& post)
{
    return std::any_of(länkar.begin(), länkar.end(),
                       [&](const QString& l) { return l.toLower() == post.toLower(); });
}

int sorterad_plats(const QStringList& lista, const QString& post)
{
    // The binary search needs a list already ordered by jämför_värden, as sorterade() leaves it.
    // The upper bound puts a new entry behind its equals.
    const auto it = std::upper_bound(lista.begin(), lista.end(), post,
                                     [](const QString& a, const QString& b) { return jämför_värden(a, b) < 0; });
    return int(it - lista.begin());
}

QStringList sorterade(QStringList lista)
{
    std::stable_sort(lista.begin(), lista.end(), [](const QString& a, const QString& b) { return jämför_värden(a, b) < 0; });
    return lista;
}

QStringList dela_meriter(const QString& värde)
{
    if (värde.isEmpty())
        return {};
    return Module2::dela_text(värde, QStringLiteral("||"));
}

QString foga_meriter(const QStringList& titlar)
{
    const QString text = titlar.join(QStringLiteral("||"));
    // Joining "A" and an empty title gives "A||", which would read back as "A" alone. With the
    // extra separator it is "A||||" and both titles return.
    return !titlar.isEmpty() && titlar.last().isEmpty() ? text + QStringLiteral("||") : text;
}

QString förläng_meriter(const QString& värde, const QStringList& titlar)
{
    return foga_meriter(dela_meriter(värde) + titlar);
}

QString merittext(const QStringList& titlar)
{
    QString text;
    for (const QString& t : titlar)
        text += QStringLiteral("» ") + t + u'\n';
    return text;
}

int snabbsök(const QStringList& namn, const QString& text)
{
    if (text.isEmpty())
        return -1;
    const QString sökt = text.toLower();
    for (int i = 0; i < namn.size(); ++i)
        if (namn[i].toLower().contains(sökt))
            return i;
    return -1;
}

QString lägg_till_namn(const QString& fält, const QString& namn)
{
    return fält.isEmpty() ? namn : fält + QStringLiteral(", ") + namn;
}

std::optional<QString> mailto(const QString& text)
{
    // One local part, one "@", a domain of dot-separated labels; nothing that
    // would add recipients, headers or another scheme.
    static const QRegularExpression adress(
        QStringLiteral(R"(^[^\s@,;:<>()\[\]\\"?&=%/]+@[^\s@,;:<>()\[\]\\"?&=%/.]+(\.[^\s@,;:<>()\[\]\\"?&=%/.]+)+$)"));
    const QString t = text.trimmed();
    if (!adress.match(t).hasMatch())
        return std::nullopt;
    // The pattern admits exactly one "@", so the first one found divides the address.
    const qsizetype snabel = t.indexOf(u'@');
    // Characters outside the listed ones become UTF-8 percent codes, "å" for instance "%C3%A5", so
    // the Latin-1 conversion below loses nothing.
    const QByteArray lokal = QUrl::toPercentEncoding(t.left(snabel), "!$'*+-._~");
    const QByteArray domän = QUrl::toPercentEncoding(t.mid(snabel + 1), "-.");
    return QStringLiteral("mailto:") + QString::fromLatin1(lokal) + u'@' + QString::fromLatin1(domän);
}

} // namespace persons
