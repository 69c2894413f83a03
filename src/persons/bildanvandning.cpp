/*
 * Finds which of the given picture files are still named by a film or a person. namngivna turns
 * the files into keys with nyckel, resolves each picture value it reads to the same kind of key
 * and marks the matches. It tries the values in hand first, then the given list, then the lists
 * sharing its picture folder, and stops early once every sought file is found.
 */
#include "bildanvandning.h"

#include "personlistor.h"
#include "personpost.h"

#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "core/volymvandring.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>

namespace bildanvändning {

namespace {

bool finns(const QString& sökväg)
{
    // exists() follows a symbolic link, so a link whose target is gone needs isSymLink() to count
    // as a file.
    const QFileInfo fi(sökväg);
    return fi.exists() || fi.isSymLink();
}

// The given list first, then every other film list and person list whose
// picture folder is the given list's.
QList<Lista> listor_med_samma_bildmapp(const Lista& egen)
{
    QList<Lista> ut{egen};
    const QString bildmapp = nyckel(egen.bildmapp);
    const QString egen_mapp = nyckel(egen.mapp);
    auto pröva = [&](bool personer, const QString& listmapp) {
        // The given list is already first in ut. The kind is compared too, so a list of the other
        // kind in the same folder is not skipped.
        if (personer == egen.personer && nyckel(listmapp) == egen_mapp)
            return;
        const QString b = bildmapp_för(listmapp);
        if (nyckel(b) == bildmapp)
            ut.append(Lista{personer, listmapp, b});
    };
    for (const QString& namn : filmlistor::filmlistnamn())
        pröva(false, filmlistor::filmlistmapp(namn));
    for (const QString& namn : persons::personlistnamn())
        pröva(true, persons::personlistmapp(namn));
    return ut;
}

} // namespace

QString nyckel(const QString& sökväg)
{
    if (sökväg.isEmpty())
        return QString();
    const QFileInfo fi(sökväg);
    // canonicalFilePath() is empty for a path that does not exist, hence the fallback, which
    // resolves no links.
    const QString verklig = fi.canonicalFilePath();
    return verklig.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : verklig;
}

QString bildmapp_för(const QString& listmapp)
{
    const QString lagrad = bildmapp::läs_egenskaper(listmapp);
    const QString mapp = lagrad.isEmpty() || !QFileInfo(lagrad).isDir() ? listmapp : lagrad;
    return mapp.endsWith(u'/') ? mapp : mapp + u'/';
}

QStringList namngivna(const QStringList& filer, const Lista& lista, const QStringList& utom,
                      const QStringList& värden)
{
    QSet<QString> sökta;
    for (const QString& f : filer)
        if (finns(f))
            sökta.insert(nyckel(f));
    // With no existing file to ask about, no list is opened at all.
    if (sökta.isEmpty())
        return {};
    QSet<QString> bortsedda;
    for (const QString& u : utom)
        bortsedda.insert(nyckel(u));

    QSet<QString> hittade;
    // Only sought keys enter hittade, so equal sizes mean that every file has been found.
    auto alla_hittade = [&] { return hittade.size() == sökta.size(); };
    auto pröva = [&](const QString& värde, const QString& bildmapp) {
        if (värde.isEmpty())
            return;
        const QString k = nyckel(bildmapp::bildsökväg(värde, bildmapp));
        if (sökta.contains(k))
            hittade.insert(k);
    };

    for (const QString& v : värden)
        pröva(v, lista.bildmapp);

    for (const Lista& l : listor_med_samma_bildmapp(lista)) {
        if (alla_hittade())
            break;
        if (!l.personer) {
            // The volumes being removed are not even read.
            QList<Volymplats> platser = Volymvandring::filmlista(l.mapp).platserna();
            if (!bortsedda.isEmpty())
                platser.removeIf([&](const Volymplats& plats) { return bortsedda.contains(nyckel(plats.sökväg())); });
            Volymvandring::platser(platser).kör([&](const Volymplats&, const volympost& v, Volymstatus) {
                // The count comes from the record read, so it is held within 0 and k_max_filmer
                // before it bounds the index into film.
                const int antal = qBound(0, int(v.filmantal), k_max_filmer);
                for (int i = 0; i < antal; ++i) {
                    const filmpost& f = v.film[size_t(i)];
                    for (const QString* b : {&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3})
                        pröva(*b, l.bildmapp);
                }
                return !alla_hittade();
            });
            continue;
        }
        for (const QString& fil : persons::personfiler(l.mapp)) {
            const QString sökväg = l.mapp + fil;
            if (!QFileInfo(sökväg).isReadable() || bortsedda.contains(nyckel(sökväg)))
                continue;
            // A record of its own for each person: the reader leaves what a
            // short file does not hold as it was.
            personpost p;
            Module4::läs_personfil(p, sökväg);
            if (p.namn.isEmpty())
                continue;
            for (const QString& b : p.bildsökväg)
                pröva(b, l.bildmapp);
            if (alla_hittade())
                break;
        }
    }

    QStringList ut;
    QSet<QString> med;
    // Walks filer again because a QSet keeps no order. Two spellings of one file share a key, and
    // med lets only the first of them into the answer.
    for (const QString& f : filer) {
        const QString k = nyckel(f);
        if (hittade.contains(k) && !med.contains(k)) {
            med.insert(k);
            ut << f;
        }
    }
    return ut;
}

} // namespace bildanvändning
