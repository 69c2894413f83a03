/*
 * Holds the main list's data and tells listeners when it changes. Setters store their values
 * before they emit, so a listener that reads the fields sees the new ones. The list of volume
 * files is a snapshot of a folder and follows changes on disk only when it is listed anew.
 */
#include "filmlistdata.h"
#include "app.h"
#include "fel.h"
#include "filmlistor.h"

#include <QDir>

void Fillista::sätt_mapp(const QString& ny_mapp)
{
    if (ny_mapp == mapp)
        return;
    mapp = ny_mapp;
    uppdatera();
}

void Fillista::uppdatera()
{
    poster.clear();
    if (mapp.isEmpty())
        return;
    // Hidden volume files are listed too.
    poster = filmlistor::volymfiler(mapp, true);
}

bool äldre_versionsmärke(const QString& märke)
{
    static const QStringList äldre = {
        QStringLiteral("Kinovalvet"), QStringLiteral("Kinovalvet3"), QStringLiteral("Kinovalvet31"),
        QStringLiteral("Kinovalvet31b"), QStringLiteral("Kinovalvet32"), QStringLiteral("Kinovalvet41"),
        QStringLiteral("Kinovalvet42"), QStringLiteral("Kinovalvet421"), QString(),
        QStringLiteral("Kinovalvet500"), QStringLiteral("Kinovalvet520"), QStringLiteral("Kinovalvet530")};
    // The comparison is exact, letter case included.
    return märke.isEmpty() || äldre.contains(märke);
}

Filmlistdata::Filmlistdata() = default;

QString Filmlistdata::antalsrad(bool urval, qint32 volymer, qint32 filmer)
{
    if (urval)
        return QStringLiteral("Sökning: %1 volymer med %2 filmer.").arg(volymer).arg(filmer);
    return QStringLiteral("%1 volymer med totalt %2 filmer.").arg(volymer).arg(filmer);
}

void Filmlistdata::sätt_antal(qint32 volymer, qint32 filmer)
{
    sätt_antal(volymer, filmer, antalsrad(chkurval == 1, volymer, filmer));
}

void Filmlistdata::sätt_antal(qint32 volymer, qint32 filmer, const QString& text)
{
    lblantalkassett = volymer;
    lblantalfilm = filmer;
    lblfilmlistainfo = text;
    Q_EMIT antal_andrat(volymer, filmer);
    meddela_statusrad();
}

void Filmlistdata::peka_fillista(const QString& mapp)
{
    if (!QDir(mapp).exists())
        throw Fel(Fel::SokvagSaknas);
    // The folder is set directly and not through sätt_mapp(), which would skip the listing when
    // the folder is the same.
    fillista.mapp = mapp;
    fillista.uppdatera();
}

QStringList Filmlistdata::volymfiler()
{
    fillista.mapp = app().aktuell_filmlistmapp;
    fillista.uppdatera();
    // The caller gets its own copy, so a later listing does not change the names a walk is going
    // through.
    return fillista.poster;
}

void Filmlistdata::stäng_av_urval()
{
    // Already off means no signal. The selection entries stay in any case; töm_urval() empties
    // those.
    if (chkurval != 1)
        return;
    chkurval = 0;
    meddela_statusrad();
}

void Filmlistdata::sätt_markerad_har_bilder(bool bilder)
{
    markerad_har_bilder = bilder;
    Q_EMIT bilder_andrade(bilder);
}
