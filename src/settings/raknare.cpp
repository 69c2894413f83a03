/*
 * Counts volumes and films by walking the volume files of the film list or of the selection. The
 * walk calls back per volume, the callback sums into one Volymräkning, and the sums go with their
 * text to Filmlistdata and back to the caller.
 */
#include "raknare.h"
#include "core/timglas.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/volympost.h"
#include "core/volymvandring.h"

#include <QDir>

namespace {

Filmlistdata& data() { return app().del<Filmlistdata>(); }

bool urval_på() { return data().urval_på(); }

QStringList volymfilerna() { return data().volymfiler(); }

} // namespace

namespace Module2 {

QString antalstext(const Volymräkning& r, bool urval)
{
    if (urval)
        return QStringLiteral("Sökning: ") + QString::number(r.volymer) + QStringLiteral(" volymer med ") +
               QString::number(r.filmer) + QStringLiteral(" filmer.");
    return QString::number(r.volymer) + QStringLiteral(" volymer med totalt ") + QString::number(r.filmer) +
           QStringLiteral(" filmer.");
}

qint32 valda_filmer(const QString& urvalsrad, int filmantal)
{
    // Tested before the flags, since a "9" is not "1" and such a row would otherwise count as no
    // films.
    if (urvalsrad.mid(4, 20) == QString(20, u'9'))
        return filmantal;
    qint32 n = 0;
    // Slot 1 is at index 4: "101" from there with filmantal 3 gives 2. The size test makes slots
    // beyond a short row count as not chosen.
    for (int slot = 1; slot <= filmantal; ++slot)
        if (urvalsrad.size() > 3 + slot && urvalsrad[3 + slot] == u'1')
            ++n;
    return n;
}

Volymräkning räkna_volymer_och_filmer()
{
    Timglas timglas;
    const bool urval_vid_start = urval_på();
    const QString mapp = app().aktuell_filmlistmapp;
    // Only the head of each file is read, into the walk's own record; a file
    // that is missing, unreadable or of another format counts for nothing.
    Volymvandring vandring = urval_vid_start ? Volymvandring::urval(mapp, data().fillista_urval)
                                             : Volymvandring::filer(mapp, volymfilerna());
    vandring.läsning(Volymvandring::Läsning::Huvud);
    Volymräkning r;
    vandring.kör(
        [&](const Volymplats& plats, const volympost& v, Volymstatus) {
            r.volymer += 1;
            r.filmer += urval_på() ? valda_filmer(plats.urvalsrad, v.filmantal) : v.filmantal;
            return true;
        },
        avbryt_vid_begäran());
    // Reached after a cancelled walk too, so the counts may then cover only the volumes visited so
    // far.
    data().sätt_antal(r.volymer, r.filmer, antalstext(r, urval_på()));
    return r;
}

} // namespace Module2
