#pragma once
// One scene of pictures in a film list's folder, each named by something
// else as well, for the picture-use rule and the operations that ask it.
#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "filmlistmiljo.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bildscen {

inline void fil(const QString& sökväg)
{
    QDir().mkpath(QFileInfo(sökväg).path());
    QFile f(sökväg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bild");
}

inline QStringList namn(const QStringList& sökvägar)
{
    QStringList ut;
    for (const QString& s : sökvägar)
        ut << QFileInfo(s).fileName();
    return ut;
}

} // namespace bildscen

class Bildscen : public Filmlistmiljo {
protected:
    // Standard's volume 1 names six pictures of its folder; each of five is
    // named by something else too:
    //   bild1.bmp   volume 13 of Standard
    //   länk.bmp    volume 2 of Standard, by its full path
    //   annan.bmp   the film list Annan, whose pictures lie in Standard's folder
    //   person.bmp  Anna of the person list P, whose pictures lie there too
    //   egen.bmp    nothing that counts: the film list Egen names a file of
    //               that name in its own folder, volume 3 of Standard is of
    //               another format
    //   ensam.bmp   nothing at all
    // lös.bmp is named by nothing and lies in the folder besides.
    void scen()
    {
        using bildscen::fil;
        QDir(filmlistor::filmermapp()).removeRecursively();
        QDir(persons::persmapp()).removeRecursively();
        s = filmlista(QStringLiteral("Standard"));
        for (const char* n : {"bild1.bmp", "länk.bmp", "annan.bmp", "person.bmp", "egen.bmp", "ensam.bmp", "lös.bmp"})
            fil(s + QString::fromUtf8(n));
        volympost v = testvolym({"Alien", "Aliens"});
        v.film[0].bildsökväg1 = QStringLiteral("bild1.bmp");
        v.film[0].bildsökväg2 = QStringLiteral("länk.bmp");
        v.film[0].bildsökväg3 = QStringLiteral("annan.bmp");
        v.film[1].bildsökväg1 = QStringLiteral("person.bmp");
        v.film[1].bildsökväg2 = QStringLiteral("egen.bmp");
        v.film[1].bildsökväg3 = QStringLiteral("ensam.bmp");
        skriv_volym(1, v);
        volympost klon = testvolym({"Alien"});
        klon.film[0].bildsökväg1 = QStringLiteral("bild1.bmp");
        skriv_volym(13, klon);
        volympost länkad = testvolym({"Brazil"});
        länkad.film[0].bildsökväg1 = s + QStringLiteral("länk.bmp");
        skriv_volym(2, länkad);
        volympost gammal = testvolym({"Gammal"});
        gammal.film[0].bildsökväg1 = QStringLiteral("egen.bmp");
        skriv_volym(3, gammal, QStringLiteral("Kinovalvet500"));

        const QString annan = filmlista(QStringLiteral("Annan"));
        volympost a = testvolym({"Casablanca"});
        a.film[0].bildsökväg1 = QStringLiteral("annan.bmp");
        skriv_volym(1, a);
        bildmapp::skriv_egenskaper(annan, s);
        const QString egen = filmlista(QStringLiteral("Egen"));
        volympost e = testvolym({"Dune"});
        e.film[0].bildsökväg1 = QStringLiteral("egen.bmp");
        skriv_volym(1, e);
        fil(egen + QStringLiteral("egen.bmp"));
        mål = filmlista(QStringLiteral("Mål"));

        p = persons::personlistmapp(QStringLiteral("P"));
        QDir().mkpath(p);
        bildmapp::skriv_egenskaper(p, s);
        personpost anna;
        anna.namn = QStringLiteral("Anna");
        anna.bildsökväg[2] = QStringLiteral("person.bmp");
        ASSERT_TRUE(Module4::spara_personfil(anna, p + QStringLiteral("anna.skd")));

        filmlista(QStringLiteral("Standard"));
    }
    // The picture files in Standard's folder, by name.
    QStringList bilder_kvar() const { return QDir(s).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name); }
    QString s, mål, p;
};
