#include "raknare.h"
#include "core/timglas.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/postfil.h"
#include "core/volympost.h"

#include <QCoreApplication>
#include <QDir>

namespace {

Filmlistdata& data() { return app().del<Filmlistdata>(); }

bool urval_på() { return data().urval_på(); }

QStringList volymfilerna() { return data().volymfiler(); }

// The film count of a volume file of the current format, or -1.
int filmantal(const QString& sökväg)
{
    try {
        Postläsare in = Postläsare::från_fil(sökväg);
        if (in.läs_text() != k_volymmärke)
            return -1;
        in.läs_värde();  // archive number
        in.läs_värde();  // bought flag
        const int n = in.läs_int16();
        return n >= 0 && n <= k_max_filmer ? n : -1;
    } catch (const Fel&) {
        return -1;
    }
}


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
    if (urvalsrad.mid(4, 20) == QString(20, u'9'))
        return filmantal;
    qint32 n = 0;
    for (int slot = 1; slot <= filmantal; ++slot)
        if (urvalsrad.size() > 3 + slot && urvalsrad[3 + slot] == u'1')
            ++n;
    return n;
}

Volymräkning räkna_volymer_och_filmer()
{
    Timglas timglas;
    const bool urval_vid_start = urval_på();
    const QStringList poster = urval_vid_start
        ? data().fillista_urval
        : volymfilerna();
    Volymräkning r;
    for (const QString& post : poster) {
        QCoreApplication::processEvents();
        if (app().avbryt_begärt) {
            app().avbryt_begärt = false;
            break;
        }
        const bool urval = urval_på();
        const QString fil = app().aktuell_filmlistmapp + (urval ? post.left(4) + QStringLiteral(".flm") : post);
        const int n = filmantal(fil);
        if (n < 0)
            continue;
        r.volymer += 1;
        r.filmer += urval ? valda_filmer(post, n) : n;
    }
    data().sätt_antal(r.volymer, r.filmer, antalstext(r, urval_på()));
    return r;
}

} // namespace Module2
