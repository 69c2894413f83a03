/*
 * Collects the picture files of films or persons into one flat list. Film sources go through
 * Volymvandring, which hands over one volume record at a time; persons are read in a loop of their
 * own. Both ways end in samla_bilder(), which appends to the caller's list, so several calls can
 * fill the same one. A false answer from the progress callback ends the collecting, and files that
 * could not be read come back in the result.
 */
#include "samlare.h"

#include "core/bildmapp.h"
#include "core/fel.h"
#include "core/volympost.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace bilder {

namespace {

// A total of zero or less gives 0 instead of a division by zero; otherwise 1 of 3 gives 33 and 2
// of 3 gives 67.
int procent(qint32 klara, qint32 totalt)
{
    return totalt <= 0 ? 0 : int(std::lround(100.0 * klara / totalt));
}

// Turns the walk's counts into a percentage for the caller. With `index` it also notes the current
// count, which samla_huvudlistan() uses as the position of the row being visited, so that variable
// must outlive the walk. Without a callback the walk goes on.
Volymvandring::Framsteg som_framsteg(const Samlingsframsteg& framsteg, qint32* index = nullptr)
{
    return [framsteg, index](qint32 klara, qint32 totalt) {
        if (index)
            *index = klara;
        return !framsteg || framsteg(procent(klara, totalt));
    };
}

void samla_film(const filmpost& f, const QString& bildmapp, const Bildval& val, const QString& volymtext, int nr,
                QList<Bildpost>& ut)
{
    samla_bilder({&f.bildsökväg1, &f.bildsökväg2, &f.bildsökväg3}, bildmapp, val, f.filmtitel,
                 volymtext + u'*' + QString::number(nr), ut);
}

Samlingsresultat resultat(const Vandringsresultat& v)
{
    return Samlingsresultat{v.fel, v.avbruten};
}

} // namespace

void samla_bilder(const std::array<const QString*, 3>& värden, const QString& bildmapp, const Bildval& val,
                  const QString& text, const QString& filmref, QList<Bildpost>& ut)
{
    const bool vald[3] = {val.bild1, val.bild2, val.bild3};
    for (int i = 0; i < 3; ++i) {
        if (!vald[i] || värden[size_t(i)]->isEmpty())
            continue;
        const QString fil = bildmapp::bildsökväg(*värden[size_t(i)], bildmapp);
        if (!fil.isEmpty() && QFileInfo(fil).isFile())
            ut.append(Bildpost{fil, text, filmref});
    }
}

Samlingsresultat samla_filmlista(const QString& listmapp, const QString& bildmapp, const Bildval& val,
                                 QList<Bildpost>& ut, const Samlingsframsteg& framsteg)
{
    const Vandringsresultat r = Volymvandring::filmlista(listmapp).kör(
        [&](const Volymplats& plats, const volympost& v, Volymstatus) {
            const QString nummer = volymnummer_text(plats.volymnr());
            // The count comes from the file, so it is held to 0..k_max_filmer before it decides
            // which elements of the film array are read.
            const int antal = qBound(0, int(v.filmantal), k_max_filmer);
            for (int k = 1; k <= antal; ++k)
                samla_film(v.film[size_t(k - 1)], bildmapp, val, nummer, k, ut);
            return true;
        },
        som_framsteg(framsteg));
    return resultat(r);
}

Samlingsresultat samla_huvudlistan(const QString& listmapp, const QString& bildmapp, const Bildval& val,
                                   const QList<Huvudlisterad>& rader, QList<Bildpost>& ut,
                                   const Samlingsframsteg& framsteg)
{
    QList<Volymplats> platser;
    platser.reserve(rader.size());
    const QString mapp = listmapp.endsWith(u'/') ? listmapp : listmapp + u'/';
    // cleanPath() drops the trailing slash, after which fileName() would otherwise find an empty
    // name.
    const QString lista = QFileInfo(QDir::cleanPath(mapp)).fileName();
    for (const Huvudlisterad& rad : rader) {
        bool ok = false;
        const int nr = rad.volymtext.trimmed().toInt(&ok);
        // A row whose text is no volume number names no file; the walk reports it.
        const QString fil = ok && nr >= 1 && nr <= 9999 ? volymfilnamn(nr) : QString();
        // One place is appended per row, valid or not, so that a place and its row share an index.
        platser.append(Volymplats{lista, mapp, fil, fil.isEmpty() ? rad.volymtext : QString()});
    }
    qint32 index = 0;
    const Vandringsresultat r = Volymvandring::platser(platser).kör(
        [&](const Volymplats& plats, const volympost& v, Volymstatus) {
            const QString nummer = volymnummer_text(plats.volymnr());
            const int antal = qBound(0, int(v.filmantal), k_max_filmer);
            const int film = rader[index].filmnr;
            // A film number picks that single film; film 5 of a volume with 3 adds nothing. Zero
            // takes films 1 to the count.
            if (film > 0) {
                if (film <= antal)
                    samla_film(v.film[size_t(film - 1)], bildmapp, val, nummer, film, ut);
            } else {
                for (int k = 1; k <= antal; ++k)
                    samla_film(v.film[size_t(k - 1)], bildmapp, val, nummer, k, ut);
            }
            return true;
        },
        som_framsteg(framsteg, &index));
    return resultat(r);
}

Samlingsresultat samla_personlista(const QString& listmapp, const QString& bildmapp, const Bildval& val,
                                   QList<Bildpost>& ut, const Samlingsframsteg& framsteg)
{
    Samlingsresultat r;
    const QString mapp = listmapp.endsWith(u'/') ? listmapp : listmapp + u'/';
    const QStringList filer = persons::personfiler(mapp);
    const qint32 totalt = qint32(filer.size());
    personpost p;
    for (qint32 i = 0; i < totalt; ++i) {
        if (framsteg && !framsteg(procent(i, totalt))) {
            r.avbruten = true;
            break;
        }
        const QString fil = mapp + filer[i];
        QFile f(fil);
        // Opening is a test: a failure is recorded as refused or not found and the loop goes on.
        // The file is closed again before läs_personfil() gets the path.
        if (!f.open(QIODevice::ReadOnly)) {
            const int nr = f.exists() ? Fel::SokvagsAtkomst : Fel::FilenSaknas;
            r.fel.append({fil, nr, Fel::standardtext(nr), QString()});
            continue;
        }
        f.close();
        // A record of its own, emptied first: nothing of one person shows in the next.
        Module4::töm_personpost(p);
        Module4::läs_personfil(p, fil);
        if (p.versionsmärke != k_personmärke)
            continue;
        samla_bilder({&p.bildsökväg[0], &p.bildsökväg[1], &p.bildsökväg[2]}, bildmapp, val, p.namn, QString(), ut);
    }
    return r;
}

} // namespace bilder
