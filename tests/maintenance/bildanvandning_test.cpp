// Pictures still in use are never removed: the rule that tells them, and every
// operation that deletes pictures or moves them out of their folder, on one
// scene where a picture is named by another volume, by a full path, by a film
// list and by a person list that keep their pictures in the same folder.
#include "core/bildmapp.h"
#include "core/filmlistor.h"
#include "filmlistmiljo.h"
#include "maintenance/bildanvandning.h"
#include "maintenance/bildverktyg.h"
#include "maintenance/volymoperationer.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

void fil(const QString& sökväg)
{
    QDir().mkpath(QFileInfo(sökväg).path());
    QFile f(sökväg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bild");
}

QStringList namn(const QStringList& sökvägar)
{
    QStringList ut;
    for (const QString& s : sökvägar)
        ut << QFileInfo(s).fileName();
    return ut;
}

} // namespace

class Bildanvandning : public Filmlistmiljo {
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
    QStringList bilder_kvar() const { return bildverktyg::bildfiler(s); }
    // The pictures any film of these lists or any person of P misses.
    QStringList saknade() const
    {
        using namespace bildverktyg;
        QStringList ut;
        for (const char* l : {"Standard", "Annan", "Mål"}) {
            const QString m = filmlistor::filmlistmapp(QString::fromUtf8(l));
            const Lista lista{QString::fromUtf8(l), m, bildanvändning::bildmapp_för(m)};
            ut << kontrollera_bilder(Listslag::Film, lista).saknade;
        }
        ut << kontrollera_bilder(Listslag::Person, {QStringLiteral("P"), p, s}).saknade;
        return ut;
    }
    QString s, mål, p;
};

TEST_F(Bildanvandning, TheRuleCountsEveryVolumeAndPersonOfTheFolderButTheRemovedOnes)
{
    scen();
    QStringList alla;
    for (const QString& n : bilder_kvar())
        alla << s + n;
    const bildanvändning::Lista standard{false, s, s};
    struct Fall {
        const char* vad;
        bildanvändning::Lista lista;
        QStringList utom;
        QStringList namngivna;
    };
    const QList<Fall> fall = {
        {"all of Standard",
         standard,
         {},
         {"annan.bmp", "bild1.bmp", "egen.bmp", "ensam.bmp", "länk.bmp", "person.bmp"}},
        {"without volume 1", standard, {s + "0001.flm"}, {"annan.bmp", "bild1.bmp", "länk.bmp", "person.bmp"}},
        {"without volumes 1 and 13",
         standard,
         {s + "0001.flm", s + "0013.flm"},
         {"annan.bmp", "länk.bmp", "person.bmp"}},
        // Asked from the person list, the film lists of the folder count.
        {"from P", {true, p, s}, {}, {"annan.bmp", "bild1.bmp", "egen.bmp", "ensam.bmp", "länk.bmp", "person.bmp"}},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(namn(bildanvändning::namngivna(alla, f.lista, f.utom)), f.namngivna) << f.vad;

    // Another spelling of the same file is the same file; a missing file is
    // never named.
    ASSERT_TRUE(QFile::link(QDir::cleanPath(s), m_tmp.path() + QStringLiteral("/genväg")));
    const QString genväg = m_tmp.path() + QStringLiteral("/genväg/bild1.bmp");
    EXPECT_EQ(bildanvändning::namngivna({genväg, s + "saknas.bmp", s + "lös.bmp"}, standard, {s + "0001.flm"}),
              QStringList({genväg}));
}

// Every operation that deletes pictures, or moves them out of their folder,
// removes only what nothing else names, says what it kept, and leaves no list
// missing a picture.
TEST_F(Bildanvandning, OperationsRemoveOnlyWhatNothingElseNames)
{
    using namespace volymoperationer;
    using namespace bildverktyg;
    struct Fall {
        const char* vad;
        std::function<QStringList()> kör;  // the pictures the result says it kept, by name
        QStringList kvar;
        QStringList borta;                  // the pictures gone from Standard's folder
    };
    const QList<Fall> fall = {
        {"move volume 1 with its pictures",
         [&] {
             Volymkopiering::Indata in;
             in.volymer = {{Volymplats{QStringLiteral("Standard"), s, QStringLiteral("0001.flm"), QString()}, {}}};
             in.målmapp = mål;
             in.bilder = true;
             in.flytta = true;
             const Volymkopiering::Resultat r = Volymkopiering(in).kör();
             EXPECT_TRUE(r.fel.isEmpty()) << r.fel.join('\n').toStdString();
             EXPECT_EQ(r.bilder, 6);
             return namn(r.kvar);
         },
         {"bild1.bmp", "länk.bmp", "annan.bmp", "person.bmp"},
         {"egen.bmp", "ensam.bmp"}},
        {"delete volume 1 with its pictures",
         [&] {
             Volymradering radering({s, s, {QStringLiteral("0001")}, true, true});
             EXPECT_TRUE(radering.förbered());
             EXPECT_EQ(radering.bilder(), QStringList({"egen.bmp", "ensam.bmp"}));
             const Volymradering::Resultat r = radering.kör();
             EXPECT_EQ(r.bilder, 2);
             return r.använda;
         },
         {"bild1.bmp", "länk.bmp", "annan.bmp", "person.bmp"},
         {"egen.bmp", "ensam.bmp"}},
        {"remove every picture reference of Standard, then delete what is left to delete",
         [&] {
             // Volumes 1, 2 and 13 lose their references; only the lists
             // sharing the folder still name a collected file.
             const Referensradering r = ta_bort_bildreferenser(Listslag::Film, {"Standard", s, s}, true, true);
             QStringList filer;
             for (const QString& f : r.insamlade)
                 if (!r.använda.contains(f) && !filer.contains(f))
                     filer << f;
             EXPECT_TRUE(radera_bildfiler(filer).fel.isEmpty());
             return namn(r.använda);
         },
         {"annan.bmp", "person.bmp"},
         {"bild1.bmp", "egen.bmp", "ensam.bmp", "länk.bmp"}},
        {"delete marked unused pictures",
         [&] {
             return radera_oanvända(Listslag::Film, {"Standard", s, s}, {"lös.bmp", "länk.bmp", "annan.bmp"}).används;
         },
         {"länk.bmp", "annan.bmp"},
         {"lös.bmp"}},
        {"move marked unused pictures aside",
         [&] {
             return flytta_oanvända(Listslag::Person, {"P", p, s}, {"lös.bmp", "person.bmp", "bild1.bmp"},
                                    app().programmapp + QStringLiteral("Filmbilder"))
                 .används;
         },
         {"person.bmp", "bild1.bmp"},
         {"lös.bmp"}},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.vad);
        scen();
        const QStringList före = bilder_kvar();
        EXPECT_EQ(f.kör(), f.kvar);
        QStringList borta;
        for (const QString& b : före)
            if (!bilder_kvar().contains(b))
                borta << b;
        EXPECT_EQ(borta, f.borta);
        EXPECT_EQ(saknade(), QStringList());
    }
}
