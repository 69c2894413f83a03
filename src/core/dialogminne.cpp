/*
 * Keeps the dialog's memory in two files of the program folder, reading and writing them whole at
 * each call and caching nothing. Each read first lets a leftover temporary file replace a missing
 * ini file and then swallows Fel, so the caller gets defaults or what was read up to then, while
 * the writers let Fel through. picpath.ini is taken line by line by position, shortcut.ini as a
 * run of texts.
 */
#include "dialogminne.h"
#include "app.h"
#include "postfil.h"
#include "textfil.h"

#include <QFile>
#include <QFileInfo>

namespace dialogminne {

QString picpath_fil() { return app().programmapp + QStringLiteral("picpath.ini"); }

QString shortcut_fil() { return app().programmapp + QStringLiteral("shortcut.ini"); }

void byt_in_tempfil(const QString& ini_namn)
{
    const QString ini = app().programmapp + ini_namn;
    QString bas = ini_namn;
    if (bas.endsWith(QLatin1String(".ini")))
        bas.chop(4);
    const QString tmp = app().programmapp + QStringLiteral("temp_") + bas + QStringLiteral(".tmp");
    if (QFileInfo::exists(tmp) && !QFileInfo::exists(ini))
        QFile::rename(tmp, ini);
}

int tolka_sätt(const QString& rad)
{
    bool ok = false;
    const int n = rad.trimmed().toInt(&ok, 10);
    // " 2 " gives 2, while "2x" and an empty line give 0.
    return ok ? n : 0;
}

Bildminne läs_bildminne()
{
    Bildminne m;
    byt_in_tempfil(QStringLiteral("picpath.ini"));
    try {
        if (!QFileInfo(picpath_fil()).isFile())
            return m;
        const QStringList rader = textfil::läs_rader(picpath_fil());
        // Each line is taken only if it is there: a file of one line sets the folder and leaves 0
        // and an empty name.
        if (rader.size() > 0) m.mapp = rader[0];
        if (rader.size() > 1) m.sätt = tolka_sätt(rader[1]);
        if (rader.size() > 2) m.fil = rader[2];
    } catch (const Fel&) {
    }
    return m;
}

void skriv_bildminne(const Bildminne& m)
{
    textfil::skriv_rader(picpath_fil(), {m.mapp, QString::number(m.sätt), m.fil});
}

QStringList läs_genvägar()
{
    QStringList mappar;
    byt_in_tempfil(QStringLiteral("shortcut.ini"));
    try {
        if (!QFileInfo(shortcut_fil()).isFile())
            return mappar;
        auto läsare = Postläsare::från_fil(shortcut_fil());
        while (!läsare.slut()) {
            const QString m = läsare.läs_text();
            if (!m.isEmpty())
                mappar << m;
        }
    } catch (const Fel&) {
    }
    return mappar;
}

void lägg_till_genväg(const QString& mapp)
{
    // Every value stays, empty ones included, and the new one follows them.
    Postskrivare s;
    // The old values are read in full before anything is saved, so a read error throws while the
    // file is still as it was.
    if (QFileInfo(shortcut_fil()).isFile()) {
        auto läsare = Postläsare::från_fil(shortcut_fil());
        while (!läsare.slut())
            s.text(läsare.läs_text());
    }
    s.text(mapp);
    s.spara(shortcut_fil());
}

void skriv_genvägar(const QStringList& mappar)
{
    Postskrivare s;
    for (const auto& m : mappar)
        s.text(m);
    s.spara(shortcut_fil());
}

} // namespace dialogminne
