#pragma once
// A small film list for the checks of value lists: volume files written in the
// current format (or an older marker) into a film list folder.
#include "core/app.h"
#include "core/textfil.h"
#include "core/volympost.h"

#include <QDir>
#include <QStringList>

struct Fixturfilm {
    QString kategori;
    QString nyckelord;
};

// Writes volume nr into the current film list's folder with the given films and
// tape length.
inline void skriv_volym(int nr, const QList<Fixturfilm>& filmer, const QString& bandtid = QString(),
                        const QString& märke = k_volymmärke)
{
    volympost v;
    Module1::töm_volympost(v);
    v.versionsmärke = k_volymmärke;
    v.filmantal = qint16(filmer.size());
    v.bandtid = bandtid;
    for (int i = 0; i < filmer.size(); ++i) {
        v.film[i].filmtitel = QStringLiteral("Film %1").arg(i + 1);
        v.film[i].kategori = filmer[i].kategori;
        v.film[i].nyckelord = filmer[i].nyckelord;
    }
    QString text = Module3::volymfil_innehåll(v);
    if (märke != k_volymmärke)
        text.replace(QStringLiteral("\"") + k_volymmärke + u'"', u'"' + märke + u'"');
    QDir().mkpath(app().aktuell_filmlistmapp);
    textfil::skriv(app().aktuell_filmlistmapp + volymfilnamn(nr), text);
}
