// Every operation that deletes pictures or moves them out of their folder
// asks the picture-use rule, on the rule's own scene (tests/persons/bildscen.h).
#include "bildscen.h"
#include "core/app.h"
#include "maintenance/bildverktyg.h"
#include "maintenance/volymoperationer.h"
#include "persons/bildanvandning.h"

#include <functional>

using bildscen::namn;

class Bildanvandning : public Bildscen {
protected:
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
};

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
