/*
 * Keeps the lists of search sites and turns a site and a search text into a web address. A search
 * text first goes through a spacing rule, is then percent-encoded and is put between the site's
 * two texts; the host is determined before and after this, and an empty string is returned when
 * the two differ. The site files are read and written whole, and their meaning rests on line
 * position alone. The remaining functions parse a load request and collect the titles and names of
 * the requested films.
 */
#include "internetsok.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/textfil.h"

#include <QFileInfo>
#include <QUrl>

namespace internetsok {

namespace {

// Fixed ids of the web shops' search pages.
const QString k_webbutik1_id = QStringLiteral("5e0c7a1f93d2b6480f7ca5e1d39b2c64");
const QString k_webbutik2_id = QStringLiteral("7r8Wx%3AjbTNs");

QString webbutik1_sök()
{
    return k_webbutik1 + QStringLiteral("/LIVE/shop/sokresultat.php?ref=&lang=&DISCSHOPID=") + k_webbutik1_id
           + QStringLiteral("&soktext=");
}

bool är_säkert(QChar c)
{
    // The plus sign has to pass unencoded because the search-text rules have already turned spaces
    // into it; as "%2B" it would mean a literal plus.
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-'
           || u == u'.' || u == u'_' || u == u'~' || u == u'+';
}

} // namespace

QString listfil(Slag slag) { return app().programmapp + (slag == Titel ? k_titelfil : k_personfil); }

QString standardfil() { return app().programmapp + k_standardfil; }

QList<söksidepost> inbyggda_sidor(Slag slag)
{
    // The search text goes between the second and third text of a site, so "The+Big" at the first
    // title site gives "/M/title-substring?title=The+Big&tv=both" after the host.
    if (slag == Titel)
        return {
            {QStringLiteral("IMDb"), k_filmdatabasen + QStringLiteral("/M/title-substring?title="),
             QStringLiteral("&tv=both")},
            {QStringLiteral("Discshop"), webbutik1_sök(), QStringLiteral("&sok_typ=titel")},
            {QStringLiteral("EzyDVD"),
             k_webbutik2 + QStringLiteral("/mech/search.zml?id=") + k_webbutik2_id + QStringLiteral("&f=title&q="),
             QString()},
            {QStringLiteral("Filmdelta"), k_filmsajt + QStringLiteral("/search_all.jsp?searchStr="), QString()},
        };
    return {
        {QStringLiteral("IMDb"), k_filmdatabasen + QStringLiteral("/Nsearch?name="), QString()},
        {QStringLiteral("Discshop"), webbutik1_sök(), QStringLiteral("&sok_typ=personer")},
        {QStringLiteral("Filmdelta"), k_filmsajt + QStringLiteral("/search_all.jsp?searchStr="), QString()},
    };
}

Sidlista läs_sidor(const QString& sökväg)
{
    if (!QFileInfo(sökväg).isFile())
        throw textfil::läsfel(sökväg);
    const QStringList rader = textfil::läs_rader(sökväg);
    Sidlista lista;
    for (qsizetype i = 0; i < rader.size(); i += 3) {
        söksidepost s;
        s.namn = rader[i];
        // With five lines in the file, the second round has i = 3: the name comes from index 3,
        // the text before from index 4, and the text after stays empty.
        if (i + 2 >= rader.size()) {
            // The file ends inside this site: its name is read, the rest fails.
            if (i + 1 < rader.size())
                s.text_före = rader[i + 1];
            lista.sidor << s;
            lista.hel = false;
            break;
        }
        s.text_före = rader[i + 1];
        s.text_efter = rader[i + 2];
        lista.sidor << s;
    }
    return lista;
}

QString sidtext(const QList<söksidepost>& sidor)
{
    // A line break inside a text would start a line of its own and move every
    // later site by one line: it becomes a blank.
    auto rad = [](QString t) {
        // The pair must be replaced first; taken singly, its two characters would give two blanks.
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        t.replace(u'\r', u' ');
        t.replace(u'\n', u' ');
        return t + QStringLiteral("\r\n");
    };
    QString t;
    for (const söksidepost& s : sidor)
        t += rad(s.namn) + rad(s.text_före) + rad(s.text_efter);
    return t;
}

void skriv_sidor(const QString& sökväg, const QList<söksidepost>& sidor) { textfil::skriv(sökväg, sidtext(sidor)); }

void lägg_till_sida(const QString& sökväg, const söksidepost& sida)
{
    // The file is written afresh from the sites read: a file that ended inside a
    // site gets that site's missing lines (empty) before the new one.
    QList<söksidepost> sidor;
    // A missing file means starting from an empty list; läs_sidor would throw for it.
    if (QFileInfo(sökväg).isFile())
        sidor = läs_sidor(sökväg).sidor;
    sidor << sida;
    skriv_sidor(sökväg, sidor);
}

Standardsidor läs_standard(const QString& sökväg)
{
    if (!QFileInfo(sökväg).isFile())
        throw textfil::läsfel(sökväg);
    const QStringList rader = textfil::läs_rader(sökväg);
    Standardsidor s;
    // Lines after the second are ignored, and a name whose line is missing stays empty.
    s.rader = int(std::min<qsizetype>(rader.size(), 2));
    for (int i = 0; i < s.rader; ++i)
        s.namn[size_t(i)] = rader[i];
    return s;
}

void skriv_standard(const QString& sökväg, const std::array<QString, 2>& namn)
{
    textfil::skriv_rader(sökväg, {namn[0], namn[1]});
}

bool sidordning(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Names that differ only in letter case, such as "IMDb" and "imdb", are decided by the exact
    // comparison, so two names tie only when they are identical.
    return c != 0 ? c < 0 : a < b;
}

bool är_imdb(const QString& namn) { return namn.compare(QStringLiteral("imdb"), Qt::CaseInsensitive) == 0; }

QString söktext_regel(const QString& text)
{
    QString t = text;
    t.replace(u' ', u'+');
    // The spaces are already plus signs here, so one test finds every word start. The test for i
    // == 0 comes first to keep t[i - 1] inside the string.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (i == 0 || t[i - 1] == u'+')
            t[i] = t[i].toUpper();
    return t;
}

QString citat_regel(const QString& text)
{
    QString t = text;
    t.replace(u' ', u'+');
    return t;
}

QString koda_söktext(const QString& text)
{
    QString ut;
    ut.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (är_säkert(c)) {
            ut += c;
            continue;
        }
        // A surrogate pair is one character of UTF-8.
        const qsizetype längd = (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QByteArray bytes = text.mid(i, längd).toUtf8();
        // Each byte becomes a percent sign and two hex digits: "ö" is the bytes C3 B6 and gives
        // "%C3%B6". Without the cast to uchar, bytes above 127 would be negative where char is
        // signed.
        for (char b : bytes)
            ut += QStringLiteral("%%1").arg(uchar(b), 2, 16, QLatin1Char('0')).toUpper();
        // The loop adds one itself, so this skips the second half of a surrogate pair.
        i += längd - 1;
    }
    return ut;
}

namespace {

// The host of a template: the text before the search text must be an http or
// https address whose host ends inside it, with a path, query or fragment after
// the host. Otherwise the search text would continue the host (or its port),
// and a title could lead to another site. Empty for any other text.
QString mallens_värd(const QString& text_före)
{
    const qsizetype kolon = text_före.indexOf(u':');
    if (kolon < 0)
        return QString();
    const QString schema = text_före.left(kolon).toLower();
    if ((schema != u"http" && schema != u"https") || text_före.mid(kolon + 1, 2) != u"//")
        return QString();
    qsizetype slut = kolon + 3;
    while (slut < text_före.size() && !QStringView(u"/?#\\").contains(text_före[slut]))
        ++slut;
    if (slut == text_före.size())
        return QString();
    const QUrl url(text_före.left(slut), QUrl::StrictMode);
    // QUrl returns the host in normalised form, for example in lower case, so it may only be
    // compared with another host taken from QUrl, as sökadress does.
    return url.isValid() ? url.host() : QString();
}

} // namespace

bool giltig_mall(const QString& text_före) { return !mallens_värd(text_före).isEmpty(); }

QString sökadress(const QString& text_före, const QString& söktext, const QString& text_efter)
{
    const QString värd = mallens_värd(text_före);
    if (värd.isEmpty())
        return QString();
    // Only the search text is encoded; the two site texts go in as they are stored, which is why
    // the finished address is parsed again as a whole.
    const QString adress = text_före + koda_söktext(söktext) + text_efter;
    // Whatever follows, the address leads to the template's host.
    const QUrl url(adress);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != u"http" && schema != u"https") || url.host() != värd)
        return QString();
    return adress;
}

QString titeladress(const söksidepost& sida, const QString& text)
{
    // The rule must run before the encoding: encoded first, "the big" would become "the%20big",
    // and the second word would get neither its plus nor its capital.
    return sökadress(sida.text_före, söktext_regel(text), sida.text_efter);
}

QString citatadress(const QString& text)
{
    return sökadress(k_filmdatabasen + QStringLiteral("/Find?select=Quotes&for="), citat_regel(text), QString());
}

Laddbegäran tolka_laddbegäran(const QString& text)
{
    bool ok1 = false, ok2 = false;
    Laddbegäran b;
    // The two parts are cut from opposite ends: "012305" gives volume 123 and film 5. In a text
    // shorter than six characters they overlap, so "0012" gives 12 for both.
    b.volym = text.left(4).toInt(&ok1);
    b.film = text.right(2).toInt(&ok2);
    // toInt gives 0 on failure, which is also a valid film number, so the flags are needed to tell
    // them apart. A negative volume counts as a type error, a negative film as an index error.
    if (text.size() < 4 || !ok1 || !ok2 || b.volym < 0)
        throw Fel(Fel::TypFel);
    if (b.film < 0 || b.film > k_max_filmer)
        throw Fel(Fel::IndexUtanfor);
    return b;
}

QString trimma_blanksteg(const QString& text)
{
    // Other white space, such as tabs, stays. For a text of spaces only, the first loop runs to
    // the end and the result is empty.
    qsizetype början = 0, slut = text.size();
    while (början < slut && text[början] == u' ')
        ++början;
    while (slut > början && text[slut - 1] == u' ')
        --slut;
    return text.mid(början, slut - början);
}

Kandidater samla_kandidater(const volympost& v, int film)
{
    if (film < 0 || film > k_max_filmer)
        throw Fel(Fel::IndexUtanfor);
    Kandidater k;
    const int första = film == 0 ? 1 : film;
    // filmantal is clamped because it bounds the index into v.film. A film requested by number is
    // read without regard to filmantal.
    const int sista = film == 0 ? std::clamp<int>(v.filmantal, 0, k_max_filmer) : film;
    for (int nr = första; nr <= sista; ++nr) {
        const filmpost& f = v.film[size_t(nr - 1)];
        QStringList delar;
        for (const QString* fält : {&f.skådespelare, &f.regissör, &f.manus, &f.musik, &f.producent})
            if (!fält->isEmpty())
                delar << *fält;
        // Joining the fields with commas lets one split handle both several names in a field and
        // the borders between fields. Pieces that are empty after trimming, as in "A, ,B", are
        // dropped.
        for (const QString& del : delar.join(u',').split(u','))
            if (const QString namn = trimma_blanksteg(del); !namn.isEmpty())
                k.personer << namn;
        if (!f.filmtitel.isEmpty())
            k.titlar << f.filmtitel;
        if (!f.orginaltitel.isEmpty())
            k.titlar << f.orginaltitel;
    }
    return k;
}

} // namespace internetsok
