#include "synkronisering.h"

#include "core/app.h"
#include "core/backup.h"
#include "core/bildmapp.h"
#include "core/filmlistor.h"

#include <QDir>
#include <QFileInfo>

namespace synkronisering {

namespace {

QStringList undermappar(const QString& mapp)
{
    return QDir(mapp).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList filer(const QString& mapp)
{
    return QDir(mapp).entryList(QDir::Files, QDir::Name);
}

// Runs over folders, handing each file with its folder (trailing "/") to `kopiera`.
template <class K>
Resultat kör(const QStringList& mappar, const Framsteg& framsteg, K&& kopiera)
{
    Resultat r;
    for (int m = 0; m < mappar.size(); ++m) {
        if (framsteg && !framsteg(m, -1, 0)) {
            r.avbruten = true;
            return r;
        }
        const QString mapp = mappar[m];
        if (!QFileInfo(mapp).isDir()) {
            r.saknade.append(QDir::toNativeSeparators(mapp));
            continue;
        }
        const QStringList lista = filer(mapp);
        for (int f = 0; f < lista.size(); ++f) {
            if (framsteg && !framsteg(m, f, int(lista.size()))) {
                r.avbruten = true;
                return r;
            }
            kopiera(mapp, lista[f]);
            ++r.filer;
        }
    }
    return r;
}

} // namespace

QStringList datamappar()
{
    const QString p = app().programmapp;
    QStringList ut = undermappar(p);
    for (const QString& n : undermappar(p + QStringLiteral("Pers")))
        ut.append(QStringLiteral("Pers/") + n);
    for (const QString& n : filmlistor::filmlistnamn())
        ut.append(QStringLiteral("Filmer/") + n);
    return ut;
}

QStringList bildmappar()
{
    QStringList listmappar;
    for (const QString& n : filmlistor::filmlistnamn())
        listmappar.append(filmlistor::filmlistmapp(n));
    for (const QString& n : undermappar(app().programmapp + QStringLiteral("Pers")))
        listmappar.append(bildmapp::personlistmapp(n));
    QStringList ut;
    for (const QString& lm : listmappar) {
        QString m = bildmapp::läs_egenskaper(lm);
        if (m.isEmpty())
            continue;
        if (!m.endsWith(u'/'))
            m += u'/';
        if (!ut.contains(m, Qt::CaseInsensitive))
            ut.append(m);
    }
    return ut;
}

Resultat synkronisera_data(const QStringList& mappar, const Framsteg& framsteg)
{
    QStringList fulla{app().programmapp};
    for (const QString& m : mappar)
        fulla.append(app().programmapp + m + u'/');
    return kör(fulla, framsteg, [](const QString& mapp, const QString& fil) {
        Module1::kopiera_till_backup(mapp + fil);
    });
}

Resultat synkronisera_bilder(const QStringList& mappar, const Framsteg& framsteg)
{
    return kör(mappar, framsteg, [](const QString& mapp, const QString& fil) {
        QString m = mapp;
        Module1::kopiera_bild_till_backup(fil, m);
    });
}

ui::Listtext meddelande(const Resultat& r)
{
    ui::Listtext t(QStringLiteral("Synkronisering klar!\n") + QString::number(r.filer) + QStringLiteral(" filer kopierade."));
    if (!r.saknade.isEmpty())
        t.lista(QStringLiteral("\n\nFöljande mappar finns inte och hoppades över:\n"), r.saknade);
    return t;
}

} // namespace synkronisering
