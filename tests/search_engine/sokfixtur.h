#pragma once
// Film lists of a few volumes for the search tests, written into Filmer/ of the
// temporary program folder, and a run of the engine over them.
#include "core/app.h"
#include "core/filmlistor.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "search_engine/kriterier.h"
#include "search_engine/sokmotor.h"
#include "testmiljo.h"

#include <QDir>
#include <functional>
#include <ostream>

inline QString u8(const char* s) { return QString::fromUtf8(s); }


// A volume of the current format with `filmer` films titled "Film 1", "Film 2"...
inline volympost ny_volym(int filmer)
{
    volympost v;
    Module1::töm_volympost(v);
    v.versionsmärke = k_volymmärke;
    v.filmantal = qint16(filmer);
    v.ledigtid = QStringLiteral("0");
    for (int i = 0; i < filmer; ++i) {
        v.film[size_t(i)].filmtitel = QStringLiteral("Film %1").arg(i + 1);
        v.film[size_t(i)].filmtid = QStringLiteral("90");
    }
    return v;
}

class Sökfixtur : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        // Pickers on their first entry: no extra criterion takes part.
        for (QString* ruta : {&p.combo2ljud, &p.combo2bildformat, &p.combo2studio, &p.combo2land,
                              &p.combo2nyckelord, &p.combo2videokvalitet, &p.combo2åldersgräns, &p.combo2färgfilm,
                              &p.combo2kategori, &p.combo2subkategori, &p.combo2format})
            *ruta = QStringLiteral("--Fält--");
        p.combofilmlista = QStringLiteral("Standard");
    }

    QString listmapp(const QString& lista = QStringLiteral("Standard")) const
    {
        return filmlistor::filmlistmapp(lista);
    }

    void skriv(int nr, const volympost& v, const QString& lista = QStringLiteral("Standard"))
    {
        QDir().mkpath(listmapp(lista));
        textfil::skriv(listmapp(lista) + volymfilnamn(nr), Module3::volymfil_innehåll(v));
    }

    // A volume file of an older format: another marker, then whatever follows.
    void skriv_äldre(int nr, const volympost& v, const QString& lista = QStringLiteral("Standard"))
    {
        QString text = Module3::volymfil_innehåll(v);
        text.replace(u'"' + k_volymmärke + u'"', QStringLiteral("\"Kinovalvet500\""));
        QDir().mkpath(listmapp(lista));
        textfil::skriv(listmapp(lista) + volymfilnamn(nr), text);
    }

    Sökresultat sök(const Sökmotor::Framsteg& framsteg = {}) { return motor.kör(p, framsteg); }

    // The rows as "nr/filmnr/value".
    static QStringList rader(const Sökresultat& r)
    {
        QStringList ut;
        for (const Träffrad& t : r.träffar)
            ut << t.nr + u'/' + QString::number(t.filmnr) + u'/' + t.värde;
        return ut;
    }

    Sökparametrar p;
    Sökmotor motor;
};

// Twenty flags from the digits given for the first films, the rest "0".
inline QString urvalsrad(const char* nr, const char* flaggor)
{
    QString rad = QString::fromLatin1(nr) + QString::fromLatin1(flaggor);
    return rad.leftJustified(24, u'0');
}
