// The rule that tells which pictures are still in use, on a scene where a
// picture is named by another volume, by a full path, by a film list and by a
// person list that keep their pictures in the same folder.
#include "bildscen.h"
#include "persons/bildanvandning.h"

using bildscen::namn;

using Bildanvandning = Bildscen;

TEST_F(Bildanvandning, TheRuleCountsEveryVolumeAndPersonOfTheFolderButTheRemovedOnes)
{
    scen();
    QStringList alla;
    for (const QString& n : bilder_kvar())
        alla << s + n;
    const bildanvändning::Lista standard{false, s, s};
    const bildanvändning::Lista personer{true, p, s};
    struct Fall {
        const char* vad;
        bildanvändning::Lista lista;
        QStringList utom;
        QStringList värden;  // of a record in hand
        QStringList namngivna;
    };
    const QList<Fall> fall = {
        {"all of Standard",
         standard,
         {},
         {},
         {"annan.bmp", "bild1.bmp", "egen.bmp", "ensam.bmp", "länk.bmp", "person.bmp"}},
        {"without volume 1", standard, {s + "0001.flm"}, {}, {"annan.bmp", "bild1.bmp", "länk.bmp", "person.bmp"}},
        {"without volumes 1 and 13",
         standard,
         {s + "0001.flm", s + "0013.flm"},
         {},
         {"annan.bmp", "länk.bmp", "person.bmp"}},
        // Asked from the person list, the film lists of the folder count.
        {"from P", personer, {}, {}, {"annan.bmp", "bild1.bmp", "egen.bmp", "ensam.bmp", "länk.bmp", "person.bmp"}},
        // A person being deleted names nothing.
        {"without volume 1 and Anna",
         personer,
         {s + "0001.flm", p + "anna.skd"},
         {},
         {"annan.bmp", "bild1.bmp", "länk.bmp"}},
        // The values of a volume in hand count in place of its file: local
        // ones in the list's picture folder, full paths as they stand.
        {"volume 1 in hand",
         standard,
         {s + "0001.flm"},
         {"ensam.bmp", s + "lös.bmp", "saknas.bmp", ""},
         {"annan.bmp", "bild1.bmp", "ensam.bmp", "länk.bmp", "lös.bmp", "person.bmp"}},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(namn(bildanvändning::namngivna(alla, f.lista, f.utom, f.värden)), f.namngivna) << f.vad;

    // Another spelling of the same file is the same file; a missing file is
    // never named.
    ASSERT_TRUE(QFile::link(QDir::cleanPath(s), m_tmp.path() + QStringLiteral("/genväg")));
    const QString genväg = m_tmp.path() + QStringLiteral("/genväg/bild1.bmp");
    EXPECT_EQ(bildanvändning::namngivna({genväg, s + "saknas.bmp", s + "lös.bmp"}, standard, {s + "0001.flm"}),
              QStringList({genväg}));
}
