/*
 * Turns the export choices into settings lines and back, supplies the colour and size tables they
 * index, and works out where an export is written. inställningsrader and tillämpa_rader share one
 * fixed line order, so a change to either must be matched in the other. sparasökväg then combines
 * the folder and name fields with the kind of file and list, and saknad_mapp_text words the
 * message for its fallback result.
 */
#include "exportval.h"

#include <QDir>
#include <QFileInfo>

namespace exchange {

const std::array<Färg, 8>& färgtabell()
{
    // Settings store positions in this table, so reordering it would change the colours of saved
    // settings: the default färg 1, 0, 0, 1 means Vit, Svart, Svart, Vit. The upper limit 7 in
    // tillämpa_rader follows its size.
    static const std::array<Färg, 8> t{{
        {u"Svart", 0, 0, 0, "#000000"},
        {u"Vit", 255, 255, 255, "#FFFFFF"},
        {u"Blå", 0, 0, 255, "#3333FF"},
        {u"Gul", 255, 255, 0, "#FFFF00"},
        {u"Grön", 0, 255, 0, "#33FF33"},
        {u"Cyan", 0, 255, 255, "#66FFFF"},
        {u"Röd", 255, 0, 0, "#FF0000"},
        {u"Magenta", 255, 0, 255, "#CC33CC"},
    }};
    return t;
}

QString färgvärde(int index)
{
    const auto& t = färgtabell();
    const char* v = (index >= 0 && index < int(t.size())) ? t[size_t(index)].html : t[0].html;
    return u'"' + QLatin1String(v) + u'"';
}

const QStringList& teckenstorlekar()
{
    static const QStringList s{QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                               QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("24"),
                               QStringLiteral("36")};
    return s;
}

QString storlekstext(int index)
{
    // Runs parallel to teckenstorlekar(): index 1 is "10" there and "-1" here. A further size
    // needs an entry in both, a higher bound below and a higher limit in tillämpa_rader.
    static const char* const t[] = {"-2", "-1", "+0", "+1", "+2", "+3", "+4"};
    return index >= 0 && index < 7 ? QString::fromLatin1(t[index]) : QString();
}

namespace {
// A blank stands where a minus sign would, and another follows the number: 1 gives " 1 " and -1
// gives "-1 ". läs_tal trims them off again.
QString tal(int v) { return v >= 0 ? QStringLiteral(" %1 ").arg(v) : QStringLiteral("%1 ").arg(v); }

// Leaves ut untouched on failure, as do the two readers below, so an unusable line keeps the
// field's earlier value.
bool läs_tal(const QString& rad, int& ut)
{
    bool ok = false;
    const int v = rad.trimmed().toInt(&ok);
    if (ok)
        ut = v;
    return ok;
}
bool läs_kryss(const QString& rad, int& ut)
{
    int v = 0;
    if (!läs_tal(rad, v) || v < 0 || v > 2)
        return false;
    ut = v;
    return true;
}
bool läs_index(const QString& rad, int största, int& ut)
{
    int v = 0;
    if (!läs_tal(rad, v) || v < 0 || v > största)
        return false;
    ut = v;
    return true;
}
} // namespace

QStringList inställningsrader(const Exportval& v)
{
    return {tal(v.rubrikfet), tal(v.kolumn_likabredd), tal(v.kantlinje), tal(v.teckensize), v.typsnitt,
            tal(v.färg[0]), tal(v.färg[1]), tal(v.färg[2]), tal(v.färg[3]), v.egentext, tal(v.imdb),
            tal(v.htmlstart), tal(v.autosparasetup), tal(v.autonamn), v.sökvägtext, v.filnamntext,
            v.sökväghtml, v.filnamnhtml, v.skiljetecken};
}

// The result counts the lines before the first unusable one: if the fourth line holds 9, above the
// limit 6, three lines are applied and 3 is returned.
int tillämpa_rader(const QStringList& rader, Exportval& v)
{
    int n = 0;
    auto rad = [&](int i) { return rader.at(i); };
    for (int i = 0; i < rader.size() && i < 19; ++i) {
        bool ok = true;
        switch (i) {
        case 0: ok = läs_kryss(rad(i), v.rubrikfet); break;
        case 1: ok = läs_kryss(rad(i), v.kolumn_likabredd); break;
        case 2: ok = läs_kryss(rad(i), v.kantlinje); break;
        case 3: ok = läs_index(rad(i), 6, v.teckensize); break;
        case 4: v.typsnitt = rad(i); break;
        case 5: case 6: case 7: case 8: ok = läs_index(rad(i), 7, v.färg[size_t(i - 5)]); break;
        case 9: v.egentext = utan_radbrytningar(rad(i)); break;
        case 10: ok = läs_kryss(rad(i), v.imdb); break;
        case 11: ok = läs_kryss(rad(i), v.htmlstart); break;
        case 12: ok = läs_kryss(rad(i), v.autosparasetup); break;
        case 13:
            ok = läs_kryss(rad(i), v.autonamn);
            if (ok && v.autonamn) {
                v.filnamntext.clear();
                v.filnamnhtml.clear();
            }
            break;
        case 14: v.sökvägtext = rad(i); break;
        case 15: if (!v.autonamn) v.filnamntext = rad(i); break;
        case 16: v.sökväghtml = rad(i); break;
        case 17: if (!v.autonamn) v.filnamnhtml = rad(i); break;
        case 18: v.skiljetecken = rad(i).left(1); break;
        }
        // Stands outside the switch, so this break ends the loop.
        if (!ok)
            break;
        ++n;
    }
    return n;
}

QString utan_radbrytningar(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString t = text;
    // The pair must go first; otherwise "\r\n" would become two breaks instead of one. Own text
    // has to stay on one line because the settings are recognised by line position, and a break
    // would shift all that follow.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" <br> "));
    t.replace(u'\n', QStringLiteral(" <br> "));
    t.replace(u'\r', QStringLiteral(" <br> "));
    return t;
}

Sparasökväg sparasökväg(const Exportval& v, Filtyp typ, Listslag lista, const QString& programmapp,
                        const QString& listnamn)
{
    const bool html = typ == Filtyp::Html;
    QString pm = programmapp;
    if (!pm.endsWith(u'/'))
        pm += u'/';
    Sparasökväg s;
    // Fixed by file type alone: the name fields, autonamn and lista play no part in the fallback.
    const QString reserv = pm + (html ? QStringLiteral("filmlist_html.htm") : QStringLiteral("filmlist.txt"));
    QString mapp = html ? v.sökväghtml : v.sökvägtext;
    if (mapp.isEmpty())
        mapp = pm;
    if (!mapp.endsWith(u'/') && !mapp.endsWith(u'\\'))
        mapp += u'/';
    // Set before the folder is checked, so that saknad_mapp_text can still name the folder asked
    // for.
    s.mapp = mapp;
    if (!QFileInfo(mapp).isDir()) {
        s.mapp_saknas = true;
        s.sökväg = reserv;
        return s;
    }
    const bool film = lista == Listslag::Filmlista;
    QString namn = html ? v.filnamnhtml : v.filnamntext;
    if (v.autonamn) {
        namn = listnamn + (html ? QStringLiteral(".htm") : QStringLiteral(".txt"));
    } else if (namn.isEmpty()) {
        namn = html ? (film ? QStringLiteral("filmlist_html.htm") : QStringLiteral("personlist_html.htm"))
                    : (film ? QStringLiteral("filmlist.txt") : QStringLiteral("personlist.txt"));
    } else if (html ? !(namn.endsWith(u".htm") || namn.endsWith(u".html")) : !namn.endsWith(u".txt")) {
        // Only a name without a fitting ending gets one: for HTML, "lista" becomes "lista.htm"
        // while "lista.html" stays.
        namn += html ? QStringLiteral(".htm") : QStringLiteral(".txt");
    }
    s.sökväg = mapp + namn;
    return s;
}

// Meant for a result with mapp_saknas set, since only then does sökväg hold the fallback.
QString saknad_mapp_text(const Sparasökväg& s)
{
    return QStringLiteral("Den valda sökvägen existerar inte:\n") + QDir::toNativeSeparators(s.mapp)
        + QStringLiteral("\n\nStandardsökvägen kommer att användas istället:\n") + QDir::toNativeSeparators(s.sökväg);
}

} // namespace exchange
