/*
 * Checks the runs that fill a person list from the credits of a film list: the synchronisation of
 * credit lists, the search for one name, the collecting and import of names, and the lookup of the
 * persons in a film. The fixture's helpers write volumes and person files to disk, the function
 * under test walks the volumes, and the test reads the person files back or compares the returned
 * counts. The closing messages are checked apart from that, on results put together by hand.
 * Titles and names are mostly compared without regard to letter case, and many fixtures spell one
 * name in several ways to show it.
 */
#include "persons/meriter.h"
#include "persons/personfalt.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"
#include "filmlistmiljo.h"
#include "testmiljo.h"

#include <QDir>
#include <QFileInfo>

using namespace persons;

namespace {

// The credits come before the original title, so a film with an original title but no director has
// to pass an empty QString() in between.
filmpost film(const QString& titel, const QString& skådespelare, const QString& regissör = QString(),
              const QString& original = QString())
{
    filmpost f;
    f.filmtitel = titel;
    f.skådespelare = skådespelare;
    f.regissör = regissör;
    f.orginaltitel = original;
    return f;
}

// Puts the given films first in an ordinary test volume and sets the film count to match. The list
// must fit in v.film, as the size is not checked here.
volympost volym(const QList<filmpost>& filmer)
{
    volympost v = testvolym();
    // The count decides which entries are in use; a film placed beyond it is in the record but
    // must not be read, which the test of the name collecting relies on.
    v.filmantal = qint16(filmer.size());
    for (int i = 0; i < filmer.size(); ++i)
        v.film[size_t(i)] = filmer[i];
    return v;
}

} // namespace

// Joins a film list, whose folder mapp comes from the base class, with a person list folder of its
// own. Tests write volumes and persons first and then run the function, since the results depend
// on what lies on disk at that moment.
class Meriter : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        personmapp = personlistmapp(QStringLiteral("Standard"));
        // The folder has to exist before person() saves into it.
        QDir().mkpath(personmapp);
    }
    // Saves a person under the file name made from the name, which is in lower case: "Bo Ek"
    // becomes "bo ek.skd". A failed ASSERT_TRUE leaves only this helper, not the test that called
    // it.
    void person(const QString& namn, const QString& meriter = QString(), const QString& alias = QString())
    {
        personpost p;
        p.namn = namn;
        p.meritlista = meriter;
        p.alias = alias;
        ASSERT_TRUE(Module4::spara_personfil(p, personmapp + personfilnamn(namn)));
    }
    // Makes the file name the same way as person() does, so another letter case reaches the same
    // file: the import test saves "Anna" and reads it back as "anna".
    personpost läs(const QString& namn) const
    {
        personpost p;
        Module4::läs_personfil(p, personmapp + personfilnamn(namn));
        return p;
    }
    // Two volumes naming Anna Berg in three films, one of them twice, and Bo once;
    // a file of another format between them, whose films are never read.
    void fixturlista()
    {
        // Anna Berg is both actor and director of "Aliens", in different letter case, which must
        // still give one title. The same title returns in volume 3, so duplicates are tried within
        // a film and across volumes.
        skriv_volym(1, volym({film(QStringLiteral("Aliens"), QStringLiteral("Anna Berg, Bo Ek"),
                                   QStringLiteral("anna berg")),
                              film(QStringLiteral("Alien"), QStringLiteral("ANNA BERG"))}));
        skriv_annat_format(2);
        // "Solaris" is the one film here with an original title, so it alone changes when original
        // titles are asked for.
        skriv_volym(3, volym({film(QStringLiteral("Aliens"), QStringLiteral("Anna Berg")),
                              film(QStringLiteral("Solaris"), QStringLiteral("Cecilia"), QString(),
                                   QStringLiteral("Solyaris"))}));
    }
    // With töm set, the list of a person with finds is built anew instead of being added to. With
    // original set, a film's original title is used where it has one, otherwise its ordinary
    // title.
    Synkresultat synka(bool töm, bool original = false)
    {
        return synkronisera_meritlistor(personmapp, Volymvandring::filmlista(mapp), töm, original);
    }
    QString personmapp;
};

TEST_F(Meriter, TitelLäggsTillEndastNärSammaTitelSaknas)
{
    QStringList lista{QStringLiteral("Aliens")};
    // Of the four titles one goes in: "Alien" is not equal to "Aliens", "ALIENS" is already held
    // but for letter case, the empty title is skipped, and "alien" equals the "Alien" just added.
    // The return value counts the titles added, not those offered.
    EXPECT_EQ(lägg_till_meriter(lista, {QStringLiteral("Alien"), QStringLiteral("ALIENS"), QStringLiteral(""),
                                        QStringLiteral("alien")}),
              1);
    EXPECT_EQ(lista, (QStringList{QStringLiteral("Aliens"), QStringLiteral("Alien")}));
}

TEST_F(Meriter, SynkroniseringLäggerTillNyaTitlarEnGång)
{
    fixturlista();
    // The old list already holds one of Anna's two titles in lower case, and a title that no film
    // has, which must survive a run that does not empty the lists.
    person(QStringLiteral("Anna Berg"), QStringLiteral("Tidigare||aliens"));
    person(QStringLiteral("Bo Ek"));
    person(QStringLiteral("Dan Ö"), QStringLiteral("Orörd"));

    const Synkresultat r = synka(false);
    // Dan is counted although no film names him; this is the number of persons gone through, not
    // of those changed.
    EXPECT_EQ(r.personer, 3);
    // "Aliens" is already held as "aliens"; "Alien" goes in although "Aliens" holds it.
    EXPECT_EQ(läs(QStringLiteral("Anna Berg")).meritlista, QStringLiteral("Tidigare||aliens||Alien"));
    EXPECT_EQ(läs(QStringLiteral("Bo Ek")).meritlista, QStringLiteral("Aliens"));
    EXPECT_EQ(läs(QStringLiteral("Dan Ö")).meritlista, QStringLiteral("Orörd"));
    // One new title for Anna, "Alien", and one for Bo, "Aliens". Both files are therefore written,
    // while Dan's is left alone.
    EXPECT_EQ(r.nya_meriter, 2);
    EXPECT_EQ(r.uppdaterade, 2);
    // The file of another format is counted by itself and does not stop the walk, as the titles
    // from volume 3 show in the emptying run.
    EXPECT_EQ(r.vandring.äldre_format, 1);
    EXPECT_EQ(synkresultat_text(QStringLiteral("Standard"), r).text,
              QStringLiteral("Personernas meritlistor i personlistan ''Standard'' har uppdaterats.\n"
                             "Antal nya meriter: 2"));

    // A second run finds nothing new and writes nothing.
    EXPECT_EQ(synka(false).uppdaterade, 0);
}

TEST_F(Meriter, TömningslägetByggerOmListanMenLämnarPersonerUtanFynd)
{
    fixturlista();
    person(QStringLiteral("Anna Berg"), QStringLiteral("Tidigare||Alien"));
    person(QStringLiteral("Dan Ö"), QStringLiteral("Orörd"));
    person(QStringLiteral("Cecilia"), QStringLiteral("Gammal"));

    const Synkresultat r = synka(true, true);
    // "Tidigare" is gone because no film has it, and the titles now stand in the order of the
    // walk, not that of the old list. Neither film has an original title, so the ordinary ones are
    // used.
    EXPECT_EQ(läs(QStringLiteral("Anna Berg")).meritlista, QStringLiteral("Aliens||Alien"));
    // Emptying takes place only for persons with finds; otherwise a person whose films are not in
    // this film list would lose the whole list.
    EXPECT_EQ(läs(QStringLiteral("Dan Ö")).meritlista, QStringLiteral("Orörd"));
    // The original title stands in when asked for.
    EXPECT_EQ(läs(QStringLiteral("Cecilia")).meritlista, QStringLiteral("Solyaris"));
    // Two titles for Anna and one for Cecilia. "Alien" counts as new although the old list held
    // it, since the rebuilt list starts empty.
    EXPECT_EQ(r.nya_meriter, 3);
    // Other values of the file stay as they were.
    EXPECT_EQ(läs(QStringLiteral("Anna Berg")).namn, QStringLiteral("Anna Berg"));
}

// The synchronisation matches all persons at once; it must find exactly what the
// one-person credit match finds, also for names inside other names, letter case,
// text outside the Latin-1 range and names that would run across two fields.
TEST_F(Meriter, SynkroniseringenHittarSammaSomKreditmatchningen)
{
    // "Två" ends one field with "Anna" and begins the next with "Berg", which must not make an
    // Anna Berg. The two Greek titles differ only in letter case, "Straße" has another spelling as
    // original title, and the last film has no title, so its credit for Bo adds nothing.
    const QList<filmpost> filmer{
        film(QStringLiteral("Ett"), QStringLiteral("ANNA BERGMAN, Bo"), QStringLiteral("Åsa Öst")),
        film(QStringLiteral("Två"), QStringLiteral("Bo Anna"), QStringLiteral("Berg")),
        film(QStringLiteral("ΑΛΦΑ"), QStringLiteral("Ζωή Παππά"), QStringLiteral("anna berg")),
        film(QStringLiteral("αλφα"), QStringLiteral("ζωή παππά, ÅSA ÖST")),
        film(QStringLiteral("Straße"), QStringLiteral("Jürgen Groß, İlker"), QString(), QStringLiteral("Strasse")),
        film(QString(), QStringLiteral("Bo")),
    };
    // The split keeps the order of filmer, so the walk meets the films in the same order as the
    // loop that builds the expected lists.
    skriv_volym(1, volym(filmer.mid(0, 3)));
    skriv_volym(2, volym(filmer.mid(3)));
    // "a" is found inside many longer names, the no-break space tells whether it is taken for an
    // ordinary one, and "Ingen" stands in no credit at all. İ is there because its full lower-case
    // form is longer than one character.
    const QStringList namn{"Anna Berg", "Anna Bergman", "Bo", "Åsa Öst", "Ζωή Παππά", "Jürgen Groß",
                           "İlker",     "a",            "Anna\u00A0Berg", "Ingen"};
    for (const QString& n : namn)
        person(n);

    // On one thread and on several (the names are matched on the walk's readers).
    for (const auto& [original, trådar] : {std::pair(false, 1), std::pair(false, 4), std::pair(true, 1),
                                            std::pair(true, 4)}) {
        SCOPED_TRACE(QStringLiteral("original %1, trådar %2").arg(original).arg(trådar).toStdString());
        Vandringstrådar t(trådar);
        // The lists must be emptied, as the four passes share the person files. Otherwise Jürgen
        // Groß would keep "Straße" from the first passes when the later ones expect only
        // "Strasse".
        synka(true, original);
        for (const QString& n : namn) {
            QStringList väntat;
            // The reference takes one person and one film at a time, and adds through
            // lägg_till_meriter so that repeated and empty titles fall away by the same rule as in
            // the run.
            for (const filmpost& f : filmer)
                if (kreditträff(f, n))
                    lägg_till_meriter(väntat, {merittitel(f, original)});
            EXPECT_EQ(dela_meriter(läs(n).meritlista), väntat) << n.toStdString();
        }
    }
    // Spot checks of the reference itself: a name inside a longer one counts,
    // a name never runs from one field into the next, and titles equal but for
    // letter case go in once, as first spelled.
    EXPECT_EQ(läs(QStringLiteral("Anna Berg")).meritlista, QStringLiteral("Ett||ΑΛΦΑ"));
    EXPECT_EQ(läs(QStringLiteral("Ζωή Παππά")).meritlista, QStringLiteral("ΑΛΦΑ"));
    EXPECT_EQ(läs(QStringLiteral("Bo")).meritlista, QStringLiteral("Ett||Två"));
    EXPECT_EQ(läs(QStringLiteral("Ingen")).meritlista, QString());
}

// A read-only person list takes no file: the run stops at the first person
// instead of failing once for every person, and says so once.
TEST_F(Meriter, SkrivskyddadPersonlistaStopparSynkroniseringenVidFörstaPersonen)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    fixturlista();
    person(QStringLiteral("Anna Berg"));
    person(QStringLiteral("Bo Ek"));
    person(QStringLiteral("Cecilia"));
    // Reading and searching the folder stay allowed, so the persons can still be found and read;
    // it is the saving that fails.
    QFile::setPermissions(personmapp, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Synkresultat r = synka(false);
    // Restored before the first ASSERT, which could otherwise leave the test with the folder still
    // locked.
    QFile::setPermissions(personmapp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(r.skrivfel.personer().size(), 1);
    EXPECT_EQ(r.skrivfel.personer()[0].namn, QStringLiteral("Anna Berg"));
    EXPECT_EQ(r.uppdaterade, 0);
    // Anna had two titles to add, but titles that did not reach her file are not counted.
    EXPECT_EQ(r.nya_meriter, 0);
    EXPECT_EQ(läs(QStringLiteral("Bo Ek")).meritlista, QString());
    EXPECT_EQ(synkresultat_text(QStringLiteral("Standard"), r).text,
              QStringLiteral("Alla meritlistor i personlistan ''Standard'' kunde inte uppdateras.\n"
                             "Antal nya meriter: 0\n\n"
                             "Personlistan ''Standard'' kan inte ta emot några filer ([75] - Åtkomst nekad), så inga "
                             "fler personer sparades där.\n\n"
                             "Dessa personer kunde inte sparas:\n"
                             "Anna Berg: [75] - Fel vid åtkomst till sökväg/fil"));
}

// The files are written after the walk; a cancel asked for then stops the
// writing at the next person, and what was written stays.
TEST_F(Meriter, AvbrottUnderSkrivningenStopparVidNästaPerson)
{
    fixturlista();
    person(QStringLiteral("Anna Berg"));
    person(QStringLiteral("Bo Ek"));
    person(QStringLiteral("Cecilia"));
    int efter_vandringen = 0;
    const Synkresultat r = synkronisera_meritlistor(personmapp, Volymvandring::filmlista(mapp), false, false,
                                                    [&](qint32 klara, qint32 totalt) {
                                                        // Returning false asks for the cancel. While klara
                                                        // is below totalt the counter is not touched; after
                                                        // that the first call gives 1 < 2 and goes on, the
                                                        // second 2 < 2 and stops. That leaves time for one
                                                        // person.
                                                        return klara < totalt || ++efter_vandringen < 2;
                                                    });
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(r.uppdaterade, 1);
    EXPECT_EQ(läs(QStringLiteral("Anna Berg")).meritlista, QStringLiteral("Aliens||Alien"));
    EXPECT_EQ(läs(QStringLiteral("Bo Ek")).meritlista, QString());
    // Bo and Cecilia both have finds in the volumes, so their empty lists show that the writing
    // stopped, not that there was nothing to write.
    EXPECT_EQ(läs(QStringLiteral("Cecilia")).meritlista, QString());

    // A cancel while the volumes are read writes nothing, in either mode.
    for (bool töm : {false, true}) {
        // Stops at the second of the three volume files, when volume 1 has already given finds.
        // They must not be written, since a list built from part of the volumes would replace a
        // full one in the emptying mode.
        const Synkresultat a = synkronisera_meritlistor(personmapp, Volymvandring::filmlista(mapp), töm, false,
                                                        [](qint32 klara, qint32) { return klara < 2; });
        EXPECT_TRUE(a.avbruten);
        EXPECT_EQ(a.uppdaterade, 0);
        EXPECT_EQ(läs(QStringLiteral("Bo Ek")).meritlista, QString());
    }
}

// The closing messages of the runs over a person list, made from their results.
TEST_F(Meriter, SlutmeddelandenaSägerVadSomGjordesOchInte)
{
    // The folder does not exist, which is what makes the error concern the whole list. Its last
    // part is "Standard", the list name that the import message shows although importresultat_text
    // is given no name.
    const QString saknas = sökväg(QStringLiteral("Saknas/Standard/"));
    const auto fel_i = [&](const QString& namn, const QString& mapp, int nr) {
        Skrivfelrapport s;
        s.lägg_till(namn, mapp, Fel(nr));
        return s;
    };
    const QString lista = QStringLiteral("Standard");

    struct Synkfall {
        Synkresultat r;
        const char* text;
    };
    Synkresultat klar;
    klar.personer = 3;
    klar.nya_meriter = 2;
    klar.uppdaterade = 2;
    Synkresultat inget_att_skriva;
    // Persons but no updates gives "behövde" in the text; the default result further down, with no
    // persons, gives the sentence about an empty list instead.
    inget_att_skriva.personer = 3;
    Synkresultat under_läsningen;
    // Both flags are set when the cancel came during the reading, and the message then adds that
    // no list is changed before all volumes are read. With the outer flag alone, as in the next
    // case, that line is left out.
    under_läsningen.avbruten = under_läsningen.vandring.avbruten = true;
    Synkresultat under_skrivningen;
    under_skrivningen.avbruten = true;
    under_skrivningen.nya_meriter = 3;
    under_skrivningen.uppdaterade = 1;
    Synkresultat en_fil = klar;
    en_fil.nya_meriter = 1;
    // An error on one file in an existing folder lists the person but does not say that the list
    // takes no files, unlike the missing folder in the next case.
    en_fil.skrivfel = fel_i(QStringLiteral("Bo Ek"), personmapp, Fel::IOFel);
    Synkresultat mappen;
    mappen.skrivfel = fel_i(QStringLiteral("Anna Berg"), saknas, Fel::SokvagSaknas);
    Synkresultat oläst = klar;
    // A volume that could not be read leaves the heading as for a successful run and is added
    // below it, with the file name without its folder.
    oläst.vandring.fel.append({mapp + QStringLiteral("0002.flm"), Fel::EfterFilslut, QStringLiteral("Indata efter filslut")});
    const Synkfall synk[] = {
        {klar, "Personernas meritlistor i personlistan ''Standard'' har uppdaterats.\nAntal nya meriter: 2"},
        {inget_att_skriva, "Ingen meritlista i personlistan ''Standard'' behövde uppdateras.\nAntal nya meriter: 0"},
        {Synkresultat{}, "Personlistan ''Standard'' har inga personer att uppdatera."},
        {under_läsningen, "Synkroniseringen av meritlistorna i personlistan ''Standard'' avbröts.\n"
                          "Antal nya meriter innan dess: 0\nPersonfiler som hann sparas: 0\n"
                          "(Ingen meritlista ändras förrän alla volymer har lästs.)"},
        {under_skrivningen, "Synkroniseringen av meritlistorna i personlistan ''Standard'' avbröts.\n"
                            "Antal nya meriter innan dess: 3\nPersonfiler som hann sparas: 1"},
        {en_fil, "Alla meritlistor i personlistan ''Standard'' kunde inte uppdateras.\nAntal nya meriter: 1\n\n"
                 "Dessa personer kunde inte sparas:\nBo Ek: [57] - In-/utmatningsfel på enheten"},
        {mappen, "Alla meritlistor i personlistan ''Standard'' kunde inte uppdateras.\nAntal nya meriter: 0\n\n"
                 "Personlistan ''Standard'' kan inte ta emot några filer ([76] - Filen eller mappen finns inte), så "
                 "inga fler personer sparades där.\n\n"
                 "Dessa personer kunde inte sparas:\nAnna Berg: [76] - Sökvägen hittades inte"},
        {oläst, "Personernas meritlistor i personlistan ''Standard'' har uppdaterats.\nAntal nya meriter: 2\n\n"
                "Filer som inte kunde läsas:\n0002.flm: [62] - Indata efter filslut"},
    };
    for (const Synkfall& f : synk)
        EXPECT_EQ(synkresultat_text(lista, f.r).text, QString::fromUtf8(f.text));

    struct Batchfall {
        Meritinsamling r;
        const char* text;
    };
    Meritinsamling avbruten;
    avbruten.avbruten = true;
    avbruten.sparade = 2;
    Meritinsamling misslyckad;
    misslyckad.sparade = 1;
    misslyckad.skrivfel = fel_i(QStringLiteral("Bo Ek"), personmapp, Fel::IOFel);
    Meritinsamling oläslig;
    // Here the read errors are finished lines of text, while the synchronisation keeps them as
    // records and words them in its message.
    oläslig.läsfel << QStringLiteral("0002.flm: [62] - Indata efter filslut");
    const Batchfall batch[] = {
        {Meritinsamling{}, "Avancerad sökning klar."},
        {avbruten, "Avancerad sökning avbröts.\nMeritlistor som hann sparas: 2"},
        {misslyckad, "Avancerad sökning klar, men alla meritlistor kunde inte sparas.\nMeritlistor som sparades: 1\n\n"
                     "Dessa personer kunde inte sparas:\nBo Ek: [57] - In-/utmatningsfel på enheten"},
        {oläslig, "Avancerad sökning klar.\n\nDessa filer kunde inte läsas:\n0002.flm: [62] - Indata efter filslut"},
    };
    for (const Batchfall& f : batch)
        EXPECT_EQ(meritinsamlingens_meddelande(f.r).text, QString::fromUtf8(f.text));

    struct Importfall {
        Importresultat r;
        const char* text;
    };
    // The beginning shared by the three import messages; the other two cases hold just what
    // follows it.
    const char* const k_import = "Totalt 2 namn importerade.\n1 namn nekade, av olika orsaker.\n"
                                 "(Vissa namn kan redan finnas i listan, och importeras därför inte)";
    Importresultat importerad;
    importerad.importerade = 2;
    importerad.nekade = 1;
    Importresultat import_avbruten = importerad;
    import_avbruten.avbruten = true;
    Importresultat stoppad = importerad;
    stoppad.skrivfel = fel_i(QStringLiteral("Cia"), saknas, Fel::SokvagSaknas);
    // The number appears in the last line when a write error ended the import; a cancel by the
    // user gets a sentence without a number.
    stoppad.ej_prövade = 7;
    const Importfall import[] = {
        {importerad, k_import},
        {import_avbruten, "\n\nImporten avbröts innan alla namn hade prövats."},
        {stoppad, "\n\nPersonlistan ''Standard'' kan inte ta emot några filer ([76] - Filen eller mappen finns inte), "
                  "så inga fler personer sparades där.\n\nDessa personer kunde inte sparas:\n"
                  "Cia: [76] - Sökvägen hittades inte\n\nImporten avbröts; 7 namn prövades aldrig."},
    };
    for (const Importfall& f : import) {
        // Compares the pointers, not the texts. It works because the first case stores k_import
        // itself; a copy of the same text would be taken for an ending and added twice.
        const QString väntat = f.text == k_import ? QString::fromUtf8(k_import)
                                                  : QString::fromUtf8(k_import) + QString::fromUtf8(f.text);
        EXPECT_EQ(importresultat_text(f.r).text, väntat);
    }
}

TEST_F(Meriter, MeritsökningenGerEnRadPerFilm)
{
    fixturlista();
    const Meritsökning s = sök_meriter(Volymvandring::filmlista(mapp), QStringLiteral("anna"), false);
    // "Aliens" and "Alien" in volume 1 and "Aliens" in volume 3. The film that names Anna as both
    // actor and director gives one row, and the same title in two volumes gives two.
    ASSERT_EQ(s.träffar.size(), 3);
    EXPECT_EQ(s.träffar[0].nr, QStringLiteral("0001"));
    EXPECT_EQ(s.träffar[1].titel, QStringLiteral("Alien"));
    EXPECT_EQ(s.träffar[2].nr, QStringLiteral("0003"));
    // An empty name finds nothing, instead of matching every film.
    EXPECT_TRUE(sök_meriter(Volymvandring::filmlista(mapp), QString(), false).träffar.isEmpty());
}

TEST_F(Meriter, NamnDelasVidSkiljetecknet)
{
    struct Fall { QString fält, skilj; QStringList väntat; };
    // Names are trimmed and empty ones dropped, so "Anna,,Bo," gives two. The separator is matched
    // with its letter case, which keeps "Bo OCH Cilla" whole, and a line break does not separate
    // unless it is the separator.
    const Fall fall[] = {
        {QStringLiteral("Anna, Bo ,  Cilla"), QStringLiteral(","), {"Anna", "Bo", "Cilla"}},
        {QStringLiteral("Anna,,Bo,"), QStringLiteral(","), {"Anna", "Bo"}},
        {QStringLiteral("Anna och Bo OCH Cilla"), QStringLiteral(" och "), {"Anna", "Bo OCH Cilla"}},
        {QStringLiteral("Anna\r\nBo"), QStringLiteral(","), {"Anna\r\nBo"}},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(dela_namn(f.fält, f.skilj), f.väntat) << f.fält.toStdString();
}

TEST_F(Meriter, InsamlingLäserValdaFältOchBaraFilmerIBruk)
{
    volympost v = volym({film(QStringLiteral("A"), QStringLiteral("Anna, Bo"), QStringLiteral("Cilla"))});
    // Lies after the single film that the count covers, so "Dold" must not be among the names.
    v.film[1] = film(QStringLiteral("Utanför"), QStringLiteral("Dold"));
    skriv_volym(1, v);
    skriv_volym(2, volym({film(QStringLiteral("B"), QStringLiteral("anna")), film(QStringLiteral("C"), QStringLiteral("Bo, Bo"), QStringLiteral("BO"))}));
    std::array<bool, 7> alla;
    alla.fill(true);
    // Each name once, whatever its letter case and however often it appears: one
    // person file serves them all.
    EXPECT_EQ(samla_namn(Volymvandring::filmlista(mapp), alla, QStringLiteral(",")).namn,
              (QStringList{"Anna", "Bo", "Cilla"}));
    // The braces set the seven choices to false, so no credit field is read.
    std::array<bool, 7> ingen{};
    EXPECT_TRUE(samla_namn(Volymvandring::filmlista(mapp), ingen, QStringLiteral(",")).namn.isEmpty());
}

TEST_F(Meriter, NamnimportensRegler)
{
    person(QStringLiteral("Finns"), QStringLiteral("Behålls"));
    person(QStringLiteral("Med Alias"), QString(), QStringLiteral("ANNA"));
    const QStringList namn{"Anna",   "anna", "Finns",  "Anna/Bo", "Bo?",   "C:Anna", "   ",
                           " Blank", "..",   "a\\b",   "Ann",     "Cit\"at"};
    // Without the alias comparison Anna is imported once.
    const Importresultat r = importera_namn(namn, personmapp, false);
    EXPECT_EQ(r.importerade, 3);  // Anna, " Blank", Ann
    // "anna" and "Finns" already have files, "anna" since the name just before it. "   " is blank,
    // and the other six, such as "Bo?" and "..", cannot serve as file names.
    EXPECT_EQ(r.nekade, 9);
    EXPECT_EQ(läs(QStringLiteral("anna")).namn, QStringLiteral("Anna"));
    EXPECT_EQ(läs(QStringLiteral(" Blank")).namn, QStringLiteral(" Blank"));
    EXPECT_EQ(läs(QStringLiteral("Finns")).meritlista, QStringLiteral("Behålls"));
    EXPECT_EQ(importresultat_text(r).text, QStringLiteral("Totalt 3 namn importerade.\n9 namn nekade, av olika orsaker.\n"
                                                     "(Vissa namn kan redan finnas i listan, och importeras därför inte)"));
    // Nothing was written outside the list's folder.
    EXPECT_FALSE(QFileInfo::exists(personlistmapp(QStringLiteral("Standard")) + QStringLiteral("../bo.skd")));

    // With it, a name equal to an alias is refused; a part of one is not.
    const Importresultat a = importera_namn({"anna2", "ANNA", "Anni"}, personmapp, true);
    EXPECT_EQ(a.importerade, 2);
    EXPECT_EQ(a.nekade, 1);
}

TEST_F(Meriter, ImportenKanAvbrytas)
{
    // The import goes on after the first name and stops when klara reaches 2, so A and B are saved
    // and stay, while C is not tried.
    const Importresultat r = importera_namn({"A", "B", "C"}, personmapp, false, [](qint32 klara) { return klara < 2; });
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(r.importerade, 2);
    EXPECT_FALSE(QFileInfo::exists(personmapp + QStringLiteral("c.skd")));
}

TEST_F(Meriter, PersonfilMedAnnanBokstavsstorlekHittas)
{
    // A file named by hand or by an older program, not in lower case.
    personpost p;
    p.namn = QStringLiteral("Cia Lund");
    // Saved directly, as person() would put the file name in lower case.
    ASSERT_TRUE(Module4::spara_personfil(p, personmapp + QStringLiteral("Cia Lund.skd")));
    QDir().mkpath(personmapp + QStringLiteral("dag ek.skd"));  // a folder is no person file
    const QList<Filmperson> pers =
        personer_i_film({film(QStringLiteral("X"), QStringLiteral("cia lund, Dag Ek"))}, {QStringLiteral("Standard")});
    ASSERT_EQ(pers.size(), 1);
    // The name is spelled as in the credit, while the path is that of the file as it stands on
    // disk.
    EXPECT_EQ(pers[0].namn, QStringLiteral("cia lund"));
    EXPECT_EQ(pers[0].fil, personmapp + QStringLiteral("Cia Lund.skd"));
}

TEST_F(Meriter, PersonerIFilmenUrKrediterna)
{
    QDir().mkpath(personlistmapp(QStringLiteral("Andra")));
    person(QStringLiteral("Anna Berg"));
    person(QStringLiteral("Bo Ek"));
    personpost p;
    p.namn = QStringLiteral("Bo Ek");
    ASSERT_TRUE(Module4::spara_personfil(p, personlistmapp(QStringLiteral("Andra")) + QStringLiteral("bo ek.skd")));

    const QList<filmpost> filmer{film(QStringLiteral("X"), QStringLiteral("Bo Ek, anna berg, Okänd"),
                                      QStringLiteral("ANNA BERG")),
                                 film(QStringLiteral("Y"), QStringLiteral("../Bo Ek, Bo Ek"))};
    // Gathers the names from the credits alone, without looking for files: first spelling kept,
    // repeats dropped whatever their letter case. "Okänd" and "../Bo Ek" are therefore still here.
    EXPECT_EQ(kreditnamn(filmer), (QStringList{"Bo Ek", "anna berg", "Okänd", "../Bo Ek"}));
    const QList<Filmperson> pers = personer_i_film(filmer, {QStringLiteral("Andra"), QStringLiteral("Standard")});
    // Bo Ek has a file in both lists and gives two entries, Anna one; "Okänd" and "../Bo Ek" give
    // none. Andra comes first because it is first in the argument, and lista is the position
    // there. Within Standard, Anna stands before Bo although the credits name Bo first.
    ASSERT_EQ(pers.size(), 3);
    EXPECT_EQ(pers[0].namn, QStringLiteral("Bo Ek"));
    EXPECT_EQ(pers[0].lista, 0);
    EXPECT_EQ(pers[1].namn, QStringLiteral("anna berg"));
    EXPECT_EQ(pers[1].personlista, QStringLiteral("Standard"));
    EXPECT_EQ(pers[2].fil, personmapp + QStringLiteral("bo ek.skd"));
}
