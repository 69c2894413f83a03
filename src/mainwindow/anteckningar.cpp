/*
 * Loads and saves the user's notes as a fixed sequence of text records. Reading fills a local
 * value and hands it over only at the end, so an error halfway leaves the caller's notes
 * untouched. Both directions rely on the same order of values.
 */
#include "anteckningar.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/namnregler.h"
#include "core/postfil.h"

#include <QFileInfo>

namespace anteckningar {

QString anteckningsfil() { return app().programmapp + k_filnamn; }

bool läs(const QString& sökväg, Anteckningar& ut)
{
    try {
        if (!QFileInfo(sökväg).isFile())
            return false;
        Postläsare in = Postläsare::från_fil(sökväg);
        Anteckningar a;
        for (QString& t : a.texter)
            t = in.läs_text();
        // Pages without a stored title keep the struct's default: a file of five values replaces
        // only "Sida 1".
        for (QString& t : a.titlar) {
            if (in.slut())
                break;
            t = in.läs_text();
        }
        ut = a;
        return true;
    } catch (const Fel&) {
        return false;
    }
}

void skriv(const QString& sökväg, const Anteckningar& a)
{
    Postskrivare ut;
    for (const QString& t : a.texter)
        ut.text(byt_citattecken(t));
    for (const QString& t : a.titlar)
        ut.text(byt_citattecken(t));
    ut.spara(sökväg);
}

QString byt_citattecken(const QString& text)
{
    QString t = text;
    t.replace(u'"', u'\'');
    return t;
}

QString sidtitel(const QString& text) { return byt_citattecken(namnregler::en_rad(text)); }

} // namespace anteckningar
