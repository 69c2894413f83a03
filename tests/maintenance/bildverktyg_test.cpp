// The picture tools on fixture folders: unused pictures with the multi-check
// over lists sharing a folder (also through a symbolic link), deleting and
// moving them with refusals and failures named.
#include "core/app.h"
#include "core/skrivbord.h"
#include "filmlistmiljo.h"
#include "lastskrivbord.h"
#include "maintenance/bildverktyg.h"
#include "persons/personpost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace bildverktyg;

namespace {

// Creates the folders on the way. The content is not picture data, so the tests rest on file names
// alone. A failed ASSERT leaves only this helper; the calling test goes on.
void fil(const QString& sökväg, const QByteArray& innehåll = "bild")
{
    QDir().mkpath(QFileInfo(sökväg).path());
    QFile f(sökväg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(innehåll);
}

// Builds a volume with one film; a reference left empty means that slot names no picture.
volympost bildvolym(const QString& titel, const QString& b1, const QString& b2 = {}, const QString& b3 = {})
{
    volympost v = testvolym({titel});
    v.film[0].bildsökväg1 = b1;
    v.film[0].bildsökväg2 = b2;
    v.film[0].bildsökväg3 = b3;
    return v;
}

} // namespace

class Bildverktyg : public Filmlistmiljo {
protected:
    QString rot() const { return m_tmp.path() + QStringLiteral("/"); }
    // The volume files lie in a folder named after the list, while the picture folder is given
    // freely, which lets several lists share one. Both paths need their final slash, because file
    // names are appended directly.
    Lista lista(const QString& namn, const QString& bildmapp) const
    {
        return {namn, rot() + namn + QStringLiteral("/"), bildmapp};
    }
    // Another marker than k_volymmärke writes a volume of an older format, which the tools treat
    // differently from a current one.
    void volym(const Lista& l, int nr, const volympost& v, const QString& märke = k_volymmärke) const
    {
        skriv_volymfil(l.mapp + volymfilnamn(nr), v, märke);
    }
};

TEST_F(Bildverktyg, PictureFilesAreTheFivePatternsWithoutHiddenFiles)
{
    const QString m = rot() + QStringLiteral("bilder/");
    // The names are out of order and mix letter case, so the expected list shows both the sorting
    // and a suffix match that ignores case. The last four must be left out: two other suffixes, a
    // hidden file and a picture suffix that is not the last one.
    for (const char* n : {"b.JPG", "a.jpe", "c.jpeg", "d.gif", "e.Bmp", "f.png", "g.ico", ".dold.jpg", "h.jpg.txt"})
        fil(m + QString::fromUtf8(n));
    // A folder with a picture's name is not a picture file.
    QDir().mkpath(m + QStringLiteral("mapp.jpg"));
    EXPECT_EQ(bildfiler(m), QStringList({"a.jpe", "b.JPG", "c.jpeg", "d.gif", "e.Bmp"}));
    EXPECT_TRUE(är_bildnamn("x.JPEG"));
    // Either kind of slash disqualifies a name, so a bare name joined to the picture folder cannot
    // lead out of it.
    for (const char* n : {"x.png", "../x.jpg", "a/x.jpg", "a\\x.jpg", ""})
        EXPECT_FALSE(är_bildnamn(QString::fromUtf8(n))) << n;
}

TEST_F(Bildverktyg, FoldersCompareAsRealPaths)
{
    const QString a = rot() + QStringLiteral("a/bilder");
    const QString b = rot() + QStringLiteral("b/bilder");
    QDir().mkpath(a);
    QDir().mkpath(b);
    ASSERT_TRUE(QFile::link(a, rot() + QStringLiteral("länk")));
    EXPECT_TRUE(samma_mapp(a + "/", rot() + QStringLiteral("länk/")));
    EXPECT_TRUE(samma_mapp(a, rot() + QStringLiteral("a/./bilder/")));
    EXPECT_FALSE(samma_mapp(a, b));  // the same last name, different folders
    // Holds on a file system that tells letter case apart, where this folder does not exist.
    EXPECT_FALSE(samma_mapp(a, rot() + QStringLiteral("a/BILDER")));
    // Neither folder exists. Qt gives an empty canonical path for a missing folder, so comparing
    // canonical paths alone would call these two the same.
    EXPECT_FALSE(samma_mapp(rot() + QStringLiteral("saknas/bilder"), rot() + QStringLiteral("saknas2/bilder")));
}

TEST_F(Bildverktyg, OrphansOfASharedFolderWithTheMultiCheck)
{
    const QString delad = rot() + QStringLiteral("delad/bilder/");
    for (const char* n : {"a.jpg", "b.jpg", "c.jpe", "d.jpeg", "e.gif", "f.png", "Stor.jpg", "länkad.jpg", "gammal.jpg"})
        fil(delad + QString::fromUtf8(n));
    // Another folder with the same last name: never taken for the shared one.
    const QString annan = rot() + QStringLiteral("annan/bilder/");
    QDir().mkpath(annan);

    const Lista a = lista("A", delad);
    const Lista b = lista("B", delad);
    const Lista c = lista("C", annan);
    volym(a, 1, bildvolym("Alien", "a.jpg", "stor.jpg", delad + "länkad.jpg"));
    volym(a, 2, bildvolym("Gammal", "gammal.jpg"), QStringLiteral("Kinovalvet500"));
    volym(b, 1, bildvolym("Brazil", "b.jpg", "c.jpe"));
    // C names d.jpeg, but in its own picture folder, so the file of that name in the shared folder
    // stays unused even with the multi-check.
    volym(c, 1, bildvolym("Casablanca", "d.jpeg"));

    // Without the multi-check only A's references count: a letter-case
    // difference, a full path into the folder and an older volume use nothing.
    const Oanvända ensam = Oanvändasökning(Listslag::Film, a, {b, c}, false).kör();
    // Of the nine files f.png is no picture, which leaves eight; A uses a.jpg, so seven remain.
    // Capitals sort before small letters.
    EXPECT_EQ(ensam.filer, QStringList({"Stor.jpg", "b.jpg", "c.jpe", "d.jpeg", "e.gif", "gammal.jpg", "länkad.jpg"}));
    EXPECT_TRUE(ensam.sökta.isEmpty());

    const Oanvända multi = Oanvändasökning(Listslag::Film, a, {b, c}, true).kör();
    // B's volume takes b.jpg and c.jpe off the seven, leaving five.
    EXPECT_EQ(multi.filer, QStringList({"Stor.jpg", "d.jpeg", "e.gif", "gammal.jpg", "länkad.jpg"}));
    // Only the other lists that share the folder are named: not A itself, and not C.
    EXPECT_EQ(multi.sökta, QStringList({"B"}));
    // Skipping the older volume is not reported as a failure.
    EXPECT_TRUE(multi.fel.isEmpty());
}

TEST_F(Bildverktyg, MultiCheckFindsAFolderReachedThroughALinkAndNamesUnreadableVolumes)
{
    const QString verklig = rot() + QStringLiteral("verklig/");
    fil(verklig + "a.jpg");
    fil(verklig + "b.jpg");
    ASSERT_TRUE(QFile::link(rot() + QStringLiteral("verklig"), rot() + QStringLiteral("genväg")));
    const Lista a = lista("A", verklig);
    // B reaches the same folder by the link's path, so a plain comparison of the two texts would
    // miss it and report b.jpg as unused.
    const Lista b = lista("B", rot() + QStringLiteral("genväg/"));
    volym(b, 1, bildvolym("Brazil", "b.jpg"));
    fil(a.mapp + "0001.flm", (QStringLiteral("\"") + k_volymmärke + QStringLiteral("\"\r\n")).toUtf8());  // ends after its marker

    const Oanvända o = Oanvändasökning(Listslag::Film, a, {b}, true).kör();
    EXPECT_EQ(o.filer, QStringList({"a.jpg"}));
    EXPECT_EQ(o.sökta, QStringList({"B"}));
    // The broken volume of A is named as a failure, but the search still goes on to B.
    ASSERT_EQ(o.fel.size(), 1);
    EXPECT_TRUE(o.fel[0].startsWith("0001.flm: [")) << o.fel[0].toStdString();
}

TEST_F(Bildverktyg, EmptyFolderAndCancelledFirstPass)
{
    const Lista tom = lista("T", rot() + QStringLiteral("tom/"));
    // The folder must exist and hold nothing; tom_mapp tells this apart from a folder where each
    // picture is in use.
    QDir().mkpath(tom.bildmapp);
    EXPECT_TRUE(Oanvändasökning(Listslag::Film, tom, {}, true).kör().tom_mapp);

    const QString m = rot() + QStringLiteral("m/");
    fil(m + "a.jpg");
    fil(m + "b.jpg");
    const Lista a = lista("A", m);
    volym(a, 1, bildvolym("Alien", "a.jpg"));
    volym(a, 2, bildvolym("Brazil", "b.jpg"));
    // Cancelled before the second volume: its picture counts as unused.
    const Oanvända o = Oanvändasökning(Listslag::Film, a, {}, false).kör([](qint32 klara, qint32) { return klara < 1; });
    // A cancelled search still returns a list, and here it holds b.jpg, which volume 2 uses. A
    // caller must look at avbruten before it acts on filer.
    EXPECT_TRUE(o.avbruten);
    EXPECT_EQ(o.filer, QStringList({"b.jpg"}));
}

TEST_F(Bildverktyg, PersonListsShareAFolder)
{
    const QString m = rot() + QStringLiteral("pbilder/");
    for (const char* n : {"anna.jpg", "bo.jpg", "lös.jpg"})
        fil(m + QString::fromUtf8(n));
    const Lista p1 = lista("P1", m);
    const Lista p2 = lista("P2", m);
    QDir().mkpath(p1.mapp);
    QDir().mkpath(p2.mapp);
    personpost anna;
    anna.namn = QStringLiteral("Anna");
    anna.bildsökväg[0] = QStringLiteral("anna.jpg");
    ASSERT_TRUE(Module4::spara_personfil(anna, p1.mapp + "anna.skd"));
    personpost bo;
    bo.namn = QStringLiteral("Bo");
    // Bo's picture sits in another slot than Anna's, so the search must look beyond the first one.
    bo.bildsökväg[1] = QStringLiteral("bo.jpg");
    ASSERT_TRUE(Module4::spara_personfil(bo, p2.mapp + "bo.skd"));
    fil(p2.mapp + "namnlös.skd", "\"Kinovalvet2\"\r\n");  // a name that reads empty adds nothing

    EXPECT_EQ(Oanvändasökning(Listslag::Person, p1, {p2}, false).kör().filer, QStringList({"bo.jpg", "lös.jpg"}));
    EXPECT_EQ(Oanvändasökning(Listslag::Person, p1, {p2}, true).kör().filer, QStringList({"lös.jpg"}));
}

TEST_F(Bildverktyg, DeletingUnusedPicturesRefusesAndNamesFailures)
{
    auto skrivbord = std::make_unique<LåstSkrivbord>();
    // The locked names are set before the move, since the pointer is empty once app() has taken
    // over the object.
    skrivbord->låsta = {QStringLiteral("låst.jpg")};
    app().sätt_skrivbord(std::move(skrivbord));
    const QString m = rot() + QStringLiteral("bilder/");
    fil(m + "bort.jpg");
    fil(m + "låst.jpg");
    fil(rot() + "utanför.jpg");
    fil(m + "text.txt");

    // One name for each outcome: deleted, locked, already gone, outside the folder and not a
    // picture. A file already gone goes to saknades, not to fel, and fel keeps the order of the
    // input.
    const Flyttresultat r =
        radera_oanvända(Listslag::Film, lista("A", m), {"bort.jpg", "låst.jpg", "borta.jpg", "../utanför.jpg", "text.txt"});
    EXPECT_EQ(r.klara, QStringList({"bort.jpg"}));
    EXPECT_EQ(r.saknades, QStringList({"borta.jpg"}));
    ASSERT_EQ(r.fel.size(), 3);
    EXPECT_TRUE(r.fel[0].startsWith("låst.jpg: [")) << r.fel[0].toStdString();
    EXPECT_TRUE(r.fel[1].startsWith("../utanför.jpg: ")) << r.fel[1].toStdString();
    EXPECT_TRUE(r.fel[2].startsWith("text.txt: ")) << r.fel[2].toStdString();
    EXPECT_FALSE(QFileInfo::exists(m + "bort.jpg"));
    for (const char* kvar : {"bilder/låst.jpg", "utanför.jpg", "bilder/text.txt"})
        EXPECT_TRUE(QFileInfo::exists(rot() + QString::fromUtf8(kvar))) << kvar;
}

// Both picture deletions are one run each: the trash question, answered for
// the rest of it, asks once; ended there, it leaves that file and the rest.
TEST_F(Bildverktyg, DeletingPicturesEndsOrGoesOnAtTheTrashQuestion)
{
    app().sätt_skrivbord(std::make_unique<KorglösSkrivbord>());
    const QString m = rot() + QStringLiteral("bilder/");
    const QStringList namn = {"a.jpg", "b.jpg", "c.jpg"};
    // svar holds the answers queued for one run, and its length is also the number of questions
    // expected. With JaTillAlla one question covers all three files; with Nej and Avbryt two
    // questions end in one failure and no deletion.
    const struct {
        const char* namn;
        std::vector<ui::Svar> svar;
        QStringList klara;
        int fel;
        bool avbruten;
    } fall[] = {
        {"nej, avbryt", {ui::Svar::Nej, ui::Svar::Avbryt}, {}, 1, true},
        {"ja till alla", {ui::Svar::JaTillAlla}, {"a.jpg", "b.jpg", "c.jpg"}, 0, false},
    };
    for (bool oanvända : {true, false})
        for (const auto& f : fall) {
            SCOPED_TRACE(std::string(f.namn) + (oanvända ? " (oanvända)" : " (insamlade)"));
            QStringList sökvägar;
            for (const QString& n : namn) {
                // The files are made anew each round, because an earlier round may have deleted
                // them.
                fil(m + n);
                sökvägar << m + n;
            }
            // The shown messages pile up across rounds, and the count below must cover this round
            // alone.
            svar().visade.clear();
            for (ui::Svar s : f.svar)
                svar().svara(s);
            const Flyttresultat r =
                oanvända ? radera_oanvända(Listslag::Film, lista("A", m), namn) : radera_bildfiler(sökvägar);
            EXPECT_EQ(svar().visade.size(), f.svar.size());
            // radera_bildfiler is given full paths and the other function bare names, so both
            // results are cut down to file names before they are compared.
            QStringList klara = r.klara;
            for (QString& k : klara)
                k = QFileInfo(k).fileName();
            EXPECT_EQ(klara, f.klara);
            EXPECT_EQ(r.fel.size(), f.fel);
            EXPECT_EQ(r.avbruten, f.avbruten);
            // Holds in both directions: a file reported as deleted is gone, and one not reported
            // is still there.
            for (const QString& n : namn)
                EXPECT_EQ(QFileInfo::exists(m + n), !f.klara.contains(n)) << n.toStdString();
        }
    Flyttresultat avbruten;
    avbruten.klara = {"a.jpg"};
    avbruten.avbruten = true;
    EXPECT_EQ(raderade_meddelande(avbruten).text,
              QStringLiteral("1 bilder är raderade. Raderingen avbröts; de övriga bilderna finns kvar."));
}

TEST_F(Bildverktyg, MovingAsideNeverReplacesAFile)
{
    const QString m = rot() + QStringLiteral("bilder/");
    const QString mål = rot() + QStringLiteral("Filmbilder/");
    fil(m + "ny.jpg", "ny");
    fil(m + "finns.jpg", "ny");
    // The two files of the same name differ in content, so the final read shows whether the older
    // one was replaced.
    fil(mål + "finns.jpg", "gammal");

    // A name already taken in the target goes to upptagna and its source stays. A missing source
    // counts as a failure here, unlike in the deletion, which has saknades for it.
    const Flyttresultat r = flytta_oanvända(Listslag::Film, lista("A", m), {"ny.jpg", "finns.jpg", "borta.jpg"}, mål);
    EXPECT_EQ(r.klara, QStringList({"ny.jpg"}));
    EXPECT_EQ(r.upptagna, QStringList({"finns.jpg"}));
    ASSERT_EQ(r.fel.size(), 1);
    EXPECT_TRUE(r.fel[0].startsWith("borta.jpg: [53]")) << r.fel[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(mål + "ny.jpg"));
    EXPECT_FALSE(QFileInfo::exists(m + "ny.jpg"));
    EXPECT_TRUE(QFileInfo::exists(m + "finns.jpg"));
    QFile f(mål + "finns.jpg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "gammal");
}

TEST_F(Bildverktyg, VerifyingCountsLocalAndLinkedAndListsTheMissing)
{
    const QString m = rot() + QStringLiteral("bilder/");
    fil(m + "finns.jpg");
    fil(m + ".dold.jpg");
    QDir().mkpath(m + "mapp.jpg");
    fil(rot() + "extern/länk.jpg");
    const Lista a = lista("A", m);
    volym(a, 1, bildvolym("Alien", "finns.jpg", rot() + "extern/länk.jpg", rot() + "extern/borta.jpg"));
    // The same missing picture in all three slots must be listed three times: the check counts
    // references, not files.
    volym(a, 12, bildvolym("Brazil", "saknas.jpg", "saknas.jpg", "saknas.jpg"));
    // The hidden file and the folder both exist on disk but count as missing pictures. The path
    // with a drive letter counts as linked, not local.
    volym(a, 13, bildvolym("Casablanca", ".dold.jpg", "mapp.jpg", "C:\\bilder\\x.jpg"));
    volym(a, 14, bildvolym("Gammal", "saknas.jpg"), QStringLiteral("Kinovalvet500"));
    volym(a, 15, bildvolym("Utan bilder", {}));

    const Bildkontroll k = kontrollera_bilder(Listslag::Film, a);
    EXPECT_EQ(k.saknade, QStringList({rot() + "extern/borta.jpg - (volym 1: Alien)", "saknas.jpg - (volym 12: Brazil)",
                                      "saknas.jpg - (volym 12: Brazil)", "saknas.jpg - (volym 12: Brazil)",
                                      ".dold.jpg - (volym 13: Casablanca)", "mapp.jpg - (volym 13: Casablanca)",
                                      "C:\\bilder\\x.jpg - (volym 13: Casablanca)"}));
    // Local: 1 in volume 1, 3 in volume 12 and 2 in volume 13. Linked: 2 in volume 1 and 1 in
    // volume 13. The older volume 14 and volume 15, which has no pictures, add nothing.
    EXPECT_EQ(k.lokala, 6);
    EXPECT_EQ(k.länkade, 3);
    EXPECT_EQ(k.summering(Listslag::Film), "7 st bilder saknas! [Totalt 6 lokala och 3 länkade bilder i filmlistan]");

    // Cancelled after the first volume: the counts so far.
    const Bildkontroll del = kontrollera_bilder(Listslag::Film, a, [](qint32 klara, qint32) { return klara < 1; });
    EXPECT_TRUE(del.avbruten);
    EXPECT_EQ(del.lokala, 1);
    EXPECT_EQ(del.länkade, 2);
    EXPECT_EQ(del.saknade.size(), 1);
}

TEST_F(Bildverktyg, VerifyingAPersonList)
{
    const QString m = rot() + QStringLiteral("pbilder/");
    fil(m + "anna.jpg");
    const Lista p = lista("P", m);
    QDir().mkpath(p.mapp);
    personpost anna;
    anna.namn = QStringLiteral("Anna");
    anna.bildsökväg[0] = QStringLiteral("anna.jpg");
    anna.bildsökväg[2] = QStringLiteral("borta.jpg");
    ASSERT_TRUE(Module4::spara_personfil(anna, p.mapp + "anna.skd"));
    // This person reads without a name, so its reference is not counted; otherwise the total would
    // be 3 and two pictures would be missing.
    fil(p.mapp + "namnlös.skd", "\"Kinovalvet2\"\r\n\"borta.jpg\"\r\n");
    const Bildkontroll k = kontrollera_bilder(Listslag::Person, p);
    EXPECT_EQ(k.saknade, QStringList({"borta.jpg - (Anna)"}));
    EXPECT_EQ(k.summering(Listslag::Person), "1 st bilder saknas! [Totalt 2 lokala och 0 länkade bilder i personlistan]");
}

TEST_F(Bildverktyg, RemovingReferencesCollectsTheKindsAskedFor)
{
    const QString m = rot() + QStringLiteral("bilder/");
    const QString ext = rot() + QStringLiteral("extern/länk.jpg");
    struct Fall {
        bool länkade, lokala;
        QStringList insamlade;
    };
    const QList<Fall> fall = {
        {true, true, {m + "a.jpg", ext, m + "b.jpg", m + "a.jpg"}},
        {true, false, {ext}},
        {false, true, {m + "a.jpg", m + "b.jpg", m + "a.jpg"}},
    };
    for (const Fall& f : fall) {
        const Lista a = lista("A", m);
        // Written again for each case, since the run before has emptied the references.
        volym(a, 1, bildvolym("Alien", "a.jpg", ext, "b.jpg"));
        volym(a, 2, bildvolym("Brazil", {}, "a.jpg"));
        volym(a, 3, testvolym({"Utan bilder"}));
        volym(a, 4, bildvolym("Gammal", "a.jpg"), QStringLiteral("Kinovalvet500"));
        // The older volume's bytes are kept from before the run, to show afterwards that the file
        // was not touched.
        const QByteArray gammal = [&] {
            QFile g(a.mapp + "0004.flm");
            return g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray();
        }();

        const Referensradering r = ta_bort_bildreferenser(Listslag::Film, a, f.länkade, f.lokala);
        EXPECT_EQ(r.insamlade, f.insamlade) << f.länkade << f.lokala;
        // Volume 3 has no pictures and is still written back. Volume 4 is only counted, in
        // äldre_format.
        EXPECT_EQ(r.skrivna, QStringList({a.mapp + "0001.flm", a.mapp + "0002.flm", a.mapp + "0003.flm"}));
        EXPECT_EQ(r.äldre_format, 1);
        EXPECT_TRUE(r.fel.isEmpty());
        for (int nr : {1, 2}) {
            volympost v;
            Module3::läs_volymfil(v, a.mapp + volymfilnamn(nr));
            // All three references are empty in each case, also when only linked or only local
            // ones were asked for. The two flags choose what is collected, not what is removed
            // from the volumes.
            EXPECT_TRUE(v.film[0].bildsökväg1.isEmpty() && v.film[0].bildsökväg2.isEmpty()
                        && v.film[0].bildsökväg3.isEmpty())
                << nr;
            EXPECT_EQ(v.film[0].filmtitel, nr == 1 ? "Alien" : "Brazil");
        }
        QFile g(a.mapp + "0004.flm");
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), gammal);
    }
}

TEST_F(Bildverktyg, RemovingReferencesOfPersonsAndStoppingAtACancel)
{
    const QString m = rot() + QStringLiteral("pbilder/");
    const Lista p = lista("P", m);
    QDir().mkpath(p.mapp);
    personpost anna;
    anna.namn = QStringLiteral("Anna");
    anna.bildsökväg[1] = QStringLiteral("anna.jpg");
    ASSERT_TRUE(Module4::spara_personfil(anna, p.mapp + "anna.skd"));
    // A person file without a name must be neither collected from nor rewritten, so its bytes are
    // compared at the end.
    const QByteArray namnlös = "\"Kinovalvet2\"\r\n\"x.jpg\"\r\n";
    fil(p.mapp + "namnlös.skd", namnlös);
    const Referensradering r = ta_bort_bildreferenser(Listslag::Person, p, false, true);
    EXPECT_EQ(r.insamlade, QStringList({m + "anna.jpg"}));
    EXPECT_EQ(r.skrivna, QStringList({p.mapp + "anna.skd"}));
    personpost läst;
    Module4::läs_personfil(läst, p.mapp + "anna.skd");
    EXPECT_EQ(läst.namn, "Anna");
    EXPECT_TRUE(läst.bildsökväg[1].isEmpty());
    QFile g(p.mapp + "namnlös.skd");
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), namnlös);

    // A cancel after the first volume leaves the second as it was.
    const Lista a = lista("A", m);
    volym(a, 1, bildvolym("Alien", "a.jpg"));
    volym(a, 2, bildvolym("Brazil", "b.jpg"));
    const Referensradering c =
        ta_bort_bildreferenser(Listslag::Film, a, true, true, [](qint32 klara, qint32) { return klara < 1; });
    // The cancel undoes nothing: volume 1 has been handled and its picture collected, while volume
    // 2 still names b.jpg.
    EXPECT_TRUE(c.avbruten);
    EXPECT_EQ(c.insamlade, QStringList({m + "a.jpg"}));
    volympost v;
    Module3::läs_volymfil(v, a.mapp + "0002.flm");
    EXPECT_EQ(v.film[0].bildsökväg1, "b.jpg");
}

TEST_F(Bildverktyg, DeletingCollectedFilesOnlyPicturesEachOnceFailuresNamed)
{
    auto skrivbord = std::make_unique<LåstSkrivbord>();
    skrivbord->låsta = {QStringLiteral("låst.jpg")};
    app().sätt_skrivbord(std::move(skrivbord));
    const QString m = rot() + QStringLiteral("bilder/");
    for (const char* n : {"bilder/a.jpg", "bilder/låst.jpg", "extern/b.gif", "extern/dokument.txt"})
        fil(rot() + QString::fromUtf8(n));
    QDir().mkpath(rot() + "extern/mapp.jpg");
    ASSERT_TRUE(QFile::link(m, rot() + "genväg"));

    // a.jpg comes twice, and its second mention must show up neither as a missing file nor as a
    // failure. låst.jpg also comes by two paths, directly and through the link, and each path
    // fails on its own.
    const QStringList insamlade = {m + "a.jpg", m + "a.jpg", rot() + "extern/b.gif", rot() + "extern/dokument.txt",
                                   m + "låst.jpg", m + "borta.jpg", rot() + "extern/mapp.jpg", "C:\\bilder\\x.jpg",
                                   rot() + "genväg/låst.jpg"};
    // The path through the link resolves into the picture folder and is therefore not outside.
    // borta.jpg does not exist, yet it counts as inside because of its folder.
    EXPECT_EQ(utanför_bildmappen(insamlade, m),
              QStringList({rot() + "extern/b.gif", rot() + "extern/dokument.txt", rot() + "extern/mapp.jpg",
                           "C:\\bilder\\x.jpg"}));

    const Flyttresultat r = radera_bildfiler(insamlade);
    EXPECT_EQ(r.klara, QStringList({m + "a.jpg", rot() + "extern/b.gif"}));
    EXPECT_EQ(r.saknades, QStringList({m + "borta.jpg"}));
    // The five are the text file, låst.jpg by both its paths, the folder named like a picture and
    // the path with a drive letter.
    EXPECT_EQ(r.fel.size(), 5) << r.fel.join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(rot() + "extern/dokument.txt"));
    EXPECT_TRUE(QFileInfo::exists(m + "låst.jpg"));
}

// The messages of the picture pages, from their results: CR LF between lines,
// failures and pictures still in use at the end.
TEST(Bildmeddelanden, OanvändaBilder)
{
    const QString fel = QStringLiteral("\r\n\r\nFöljande filer kunde inte hanteras:\r\n0002.flm: [62] - Läsning efter filslut");
    const QString inga_filmer = QStringLiteral("Det finns 0 icke associerade bilder.\r\n"
                                               "Alla bilder i filmlistan används alltså av någon film.");
    const QString rubrik = QStringLiteral("Följande filmlistor har sökts igenom eftersom de använder samma bildmapp:"
                                          "\r\n\r\nStandard\r\nAndra\r\nTredje\r\n");
    struct Fall {
        QStringList filer, sökta, fel;
        Listslag slag;
        QString text;
    };
    const QStringList läsfel = {QStringLiteral("0002.flm: [62] - Läsning efter filslut")};
    // Pictures found with nothing else to say give an empty text. When the failures stand alone,
    // mid(4) drops the two CR LF pairs that otherwise separate them from the text before.
    const Fall fall[] = {
        {{"a.jpg"}, {}, {}, Listslag::Film, ""},
        {{"a.jpg"}, {}, läsfel, Listslag::Film, fel.mid(4)},
        {{}, {}, {}, Listslag::Film, inga_filmer},
        {{}, {}, läsfel, Listslag::Film, inga_filmer + fel},
        {{}, {}, {}, Listslag::Person,
         "Det finns 0 icke associerade bilder.\r\nAlla bilder i personlistan används alltså av någon personfil."},
        {{"a.jpg"}, {"Andra", "Tredje"}, {}, Listslag::Film, rubrik},
        {{}, {"Andra", "Tredje"}, läsfel, Listslag::Film, inga_filmer + "\r\n" + rubrik + fel},
        {{"a.jpg"}, {"Andra"}, {}, Listslag::Person,
         "Följande personlistor har sökts igenom eftersom de använder samma bildmapp:\r\n\r\nStandard\r\nAndra\r\n"},
    };
    for (const Fall& f : fall) {
        Oanvända o;
        o.filer = f.filer;
        o.sökta = f.sökta;
        o.fel = f.fel;
        // The name passed here is the searched list's own; it heads the names in the message,
        // ahead of those in sökta.
        EXPECT_EQ(oanvända_meddelande(o, f.slag, QStringLiteral("Standard")).text, f.text);
    }
}

TEST(Bildmeddelanden, RaderadeFlyttadeOchKontrollerade)
{
    Flyttresultat klar;
    klar.klara = {"a.jpg", "b.jpg"};
    EXPECT_EQ(raderade_meddelande(klar).text, "2 bilder är raderade.");
    EXPECT_EQ(flyttade_meddelande(klar).text, "2 bilder är flyttade (0 ej flyttade bilder).\r\nVill du öppna mappen med bilder nu?");

    Flyttresultat delvis = klar;
    delvis.upptagna = {"c.jpg"};
    delvis.används = {"d.jpg", "e.jpg"};
    delvis.fel = {"f.jpg: [70] - Åtkomst nekad"};
    const QString fel = "\r\n\r\nFöljande filer kunde inte hanteras:\r\nf.jpg: [70] - Åtkomst nekad";
    EXPECT_EQ(raderade_meddelande(delvis).text,
              "2 bilder är raderade.\r\n\r\nDessa bilder används av en film eller en person och raderades inte:\r\n"
              "d.jpg\r\ne.jpg"
                  + fel);
    // The 4 not moved are one name already taken, two pictures in use and one failure. The
    // deletion message above leaves out upptagna.
    EXPECT_EQ(flyttade_meddelande(delvis).text,
              "2 bilder är flyttade (4 ej flyttade bilder).\r\nAtt vissa bilder inte är flyttade kan bero på att en fil"
              "\r\nmed samma namn redan finns i mappen med bilder.\r\n\r\n\r\nDessa bilder används av en film eller en "
              "person och flyttades inte:\r\nd.jpg\r\ne.jpg"
                  + fel + "\r\nVill du öppna mappen med bilder nu?");

    Bildkontroll k;
    // A check without failures has no message; with failures, the text begins directly with their
    // heading and no blank lines.
    EXPECT_EQ(kontrollens_meddelande(k).text, "");
    k.fel = {"0002.flm: [62] - Läsning efter filslut", "0003.flm: [53] - Filen saknas"};
    EXPECT_EQ(kontrollens_meddelande(k).text,
              "Följande filer kunde inte hanteras:\r\n0002.flm: [62] - Läsning efter filslut\r\n0003.flm: [53] - Filen saknas");
}
