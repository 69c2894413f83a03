/*
 * Builds volume records in memory, writes them as volume files and keeps a current film list for
 * the fixture. The fixture's writers all end in skriv_volymfil, which makes the folder first. The
 * folder in mapp and the application's current one are set together, so test and program use the
 * same place.
 */
#include "filmlistmiljo.h"
#include "core/filmlistor.h"
#include "core/textfil.h"

#include <QDir>
#include <QFileInfo>

volympost testvolym(const QStringList& titlar)
{
    volympost v;
    Module1::töm_volympost(v);
    v.versionsmärke = k_volymmärke;
    if (!titlar.isEmpty())
        v.filmantal = qint16(titlar.size());
    for (int i = 0; i < titlar.size() && i < k_max_filmer; ++i)
        v.film[i].filmtitel = titlar[i];
    return v;
}

volympost värdevolym(const QList<Testfilm>& filmer, const QString& bandtid)
{
    QStringList titlar;
    for (qsizetype i = 0; i < filmer.size(); ++i)
        titlar << QStringLiteral("Film %1").arg(i + 1);
    volympost v = testvolym(titlar);
    // Set again because testvolym keeps the emptied volume's own count when there are no titles;
    // here an empty list gives 0.
    v.filmantal = qint16(filmer.size());
    v.bandtid = bandtid;
    for (int i = 0; i < filmer.size() && i < k_max_filmer; ++i) {
        v.film[i].kategori = filmer[i].kategori;
        v.film[i].nyckelord = filmer[i].nyckelord;
    }
    return v;
}

void skriv_volymfil(const QString& sökväg, const volympost& v, const QString& märke)
{
    QString text = Module3::volymfil_innehåll(v);
    // Cuts the current marker and its two quotes off the start, so the volume must carry
    // k_volymmärke as its first value.
    if (märke != k_volymmärke)
        text.replace(0, k_volymmärke.size() + 2, u'"' + märke + u'"');
    QDir().mkpath(QFileInfo(sökväg).absolutePath());
    textfil::skriv(sökväg, text);
}

Vandringstrådar::Vandringstrådar(int antal)
    : m_förut(qgetenv("KINOVALVET_THREADS")), m_fanns(qEnvironmentVariableIsSet("KINOVALVET_THREADS"))
{
    qputenv("KINOVALVET_THREADS", QByteArray::number(antal));
}

Vandringstrådar::~Vandringstrådar()
{
    // qgetenv returns an empty array for both an unset and an empty variable, so m_fanns decides
    // between restoring and removing.
    if (m_fanns)
        qputenv("KINOVALVET_THREADS", m_förut);
    else
        qunsetenv("KINOVALVET_THREADS");
}

void Filmlistmiljo::SetUp()
{
    // Must come first: it creates the application instance in which filmlista stores the current
    // folder.
    Testmiljo::SetUp();
    filmlista(QStringLiteral("Standard"));
}

QString Filmlistmiljo::filmlista(const QString& namn)
{
    mapp = filmlistor::filmlistmapp(namn);
    QDir().mkpath(mapp);
    app().aktuell_filmlistmapp = mapp;
    return mapp;
}

void Filmlistmiljo::skriv_volym(int nr, const volympost& v, const QString& märke) const
{
    skriv_volym(volymfilnamn(nr), v, märke);
}

void Filmlistmiljo::skriv_volym(const QString& filnamn, const volympost& v, const QString& märke) const
{
    skriv_volymfil(mapp + filnamn, v, märke);
}

void Filmlistmiljo::skriv_annat_format(int nr, const QString& märke) const
{
    skriv_volymfil(mapp + volymfilnamn(nr), testvolym(), märke);
}
