/*
 * Turns the print window's choices into ten text lines and back, checks the column width and the
 * film range, and works out where a page is saved. Writing and reading share one fixed line order,
 * so a change to one needs the same change in the other. The checks return the message to show, or
 * an empty string when the value can be used.
 */
#include "utskriftsval.h"

#include "core/namnregler.h"
#include "core/text.h"

#include <QFileInfo>

namespace exchange {

namespace {
QString kryss(int v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// Leaves `ut` untouched when the line is neither 0 nor 1, so the caller's earlier value survives.
bool läs_kryss(const QString& rad, int& ut)
{
    const QString t = rad.trimmed();
    if (t == u"0" || t == u"1") {
        ut = t == u"1" ? 1 : 0;
        return true;
    }
    return false;
}
} // namespace

QStringList utskriftsrader(const Utskriftsval& v)
{
    return {kryss(v.använd_bilder), kryss(v.imdb),     kryss(v.hela_filmlistan),  v.kolumnbredd,
            v.sökväg,               v.filnamn,         kryss(v.autonamn),         kryss(v.etikett_speltid),
            kryss(v.etikett_ledigtid), kryss(v.etikett_bild)};
}

int tillämpa_utskriftsrader(const QStringList& rader, Utskriftsval& v)
{
    int n = 0;
    for (int i = 0; i < 10 && i < rader.size(); ++i) {
        const QString& r = rader.at(i);
        bool ok = true;
        switch (i) {
        case 0: ok = läs_kryss(r, v.använd_bilder); break;
        case 1: ok = läs_kryss(r, v.imdb); break;
        case 2: ok = läs_kryss(r, v.hela_filmlistan); break;
        // Each text is read as its one-line field shows it: a line break in
        // the line (a vertical tab, a form feed) is a space. The width's field
        // holds at most two characters; a longer line is cut as it would cut it.
        case 3: v.kolumnbredd = Module2::vänster_hela(namnregler::en_rad(r), 2); break;
        case 4: v.sökväg = namnregler::en_rad(r); break;
        case 5: v.filnamn = namnregler::en_rad(r); break;
        case 6:
            ok = läs_kryss(r, v.autonamn);
            if (ok && v.autonamn)
                v.filnamn.clear();
            break;
        case 7: ok = läs_kryss(r, v.etikett_speltid); break;
        case 8: ok = läs_kryss(r, v.etikett_ledigtid); break;
        case 9: ok = läs_kryss(r, v.etikett_bild); break;
        }
        if (!ok)
            break;
        ++n;
    }
    return n;
}

int kolumnbredd_värde(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    int värde = 0;
    bool siffra = false;
    // The limit on `värde` stops long input before it can overflow: "123456" ends at 1234, which
    // is still refused. " 45%" gives 45.
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9' && värde < 1000; ++i) {
        värde = värde * 10 + (text.at(i).unicode() - u'0');
        siffra = true;
    }
    return siffra ? värde : 0;
}

QString kolumnbredd_vägran(const QString& text)
{
    const int bredd = kolumnbredd_värde(text);
    if (bredd >= 1 && bredd <= 99)
        return {};
    return QStringLiteral("Kolumnbredden ''") + text
           + QStringLiteral("'' verkar inte vara giltigt.\nAnge ett värde mellan 1-99 procent!");
}

QString filmintervall_vägran(int från, int till, const QString& från_text, const QString& till_text)
{
    if (från <= till)
        return {};
    return QStringLiteral("Du kan inte välja film från ") + från_text + QStringLiteral(" till ") + till_text + u'!';
}

Sparasökväg utskriftssökväg(const Utskriftsval& v, const QString& programmapp, const QString& filmlistnamn)
{
    QString pm = programmapp;
    if (!pm.endsWith(u'/'))
        pm += u'/';
    Sparasökväg s;
    QString mapp = v.sökväg.isEmpty() ? pm : v.sökväg;
    if (!mapp.endsWith(u'/') && !mapp.endsWith(u'\\'))
        mapp += u'/';
    s.mapp = mapp;
    // The fallback returns before the names are looked at, so neither `filnamn` nor `autonamn`
    // affects it.
    if (!QFileInfo(mapp).isDir()) {
        s.mapp_saknas = true;
        s.sökväg = pm + QStringLiteral("filmlist_html-kassett.htm");
        return s;
    }
    QString namn = v.filnamn.isEmpty() ? QStringLiteral("filmlist_html.htm") : v.filnamn;
    if (!namn.endsWith(u".htm") && !namn.endsWith(u".html"))
        namn += QStringLiteral(".htm");
    // Replaces whatever was typed. Without it, the folder "sidor" and the name "lista" give
    // "sidor/lista.htm".
    if (v.autonamn)
        namn = filmlistnamn + QStringLiteral(".htm");
    s.sökväg = mapp + namn;
    return s;
}

} // namespace exchange
