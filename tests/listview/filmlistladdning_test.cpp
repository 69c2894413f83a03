/*
 * Runs loads of volume files from start to finish, from what one record contributes up to whole
 * lists and selections, on files written into a folder for the purpose. A load is built from a
 * folder, file names or selection lines and a Laddningsval; kör() then reads, builds rows, counts
 * films and overdue volumes and renames three-digit names. When kör() returns with konvertera set,
 * the caller reports the outcome with konvertering_misslyckades() or gå_förbi_äldre() and calls
 * kör() again on the same object. The counts carry over between such calls, while the rows are
 * those of the latest step.
 */
#include "listview/filmlistladdning.h"
#include "filmlistmiljo.h"

#include "core/app.h"
#include "core/installningar.h"
#include "core/fel.h"

#include <QFile>

#include <functional>

using namespace listview;

namespace {

// A fixed day, so that the overdue counts do not depend on the clock. A return date equal to it
// already counts as overdue, the day after it does not.
const QString k_idag = QStringLiteral("2026-03-15");

// Mode 2 gives a row per film, mode 1 a row per volume. With `konvertering` true the load stops at
// an older file; with false it reports the file and goes on.
Laddningsval val(int listläge = 2, bool konvertering = false)
{
    Laddningsval v;
    v.rader.listläge = listläge;
    v.idag = k_idag;
    v.konvertering = konvertering;
    return v;
}

// Comparing a whole column at once checks the number and order of the rows along with their text.
QStringList kolumn(const std::vector<Listrad>& rader, int k)
{
    QStringList ut;
    for (const Listrad& r : rader)
        ut << r.kolumntext(k);
    return ut;
}

} // namespace

// Fixture whose helpers work in `mapp`, the folder handed to the loads. The name is put straight
// after `mapp`, so that path must end with a separator.
class Laddningsoperation : public Filmlistmiljo {
protected:
    // A volume file with these titles, due back on `återlämning`.
    void volym(const QString& namn, const QStringList& titlar, const QString& återlämning = {}) const
    {
        volympost v = testvolym(titlar);
        v.utlånad_återlämning = återlämning;
        skriv_volym(namn, v);
    }
    bool finns(const QString& namn) const { return QFile::exists(mapp + namn); }
};

// What one volume gives depends only on the record, its place and the settings
// handed over: the program's own settings say simple mode throughout.
TEST_F(Laddningsoperation, VolymensBidragAvGivnaInställningar)
{
    using Slag = Volymbidrag::Slag;
    struct Fall {
        const char* namn;
        // Empty for a whole volume, otherwise four digits of volume number followed by twenty
        // flags, one for each film place.
        QString urvalsrad;
        int listläge;
        QString märke;
        QString återlämning;
        Slag slag;
        QStringList titlar;  // column 3 of the rows
        qint32 filmer;
        bool försenad;
    };
    // A "9" in all twenty places selects every film, so this case must give the same rows as the
    // empty line.
    const QString alla = QStringLiteral("0007") + QString(20, u'9');
    const Fall fall[] = {
        {"hela volymen", {}, 2, k_volymmärke, {}, Slag::Rader, {"A", "B", "C"}, 3, false},
        {"alla flaggor", alla, 2, k_volymmärke, {}, Slag::Rader, {"A", "B", "C"}, 3, false},
        {"urvalets flaggor", "000701100000000000000000", 2, k_volymmärke, {}, Slag::Rader, {"B", "C"}, 2, false},
        {"enkelt läge", {}, 1, k_volymmärke, {}, Slag::Rader, {"[1] A... [2] B... [3] C"}, 3, false},
        {"återlämnas i går", {}, 2, k_volymmärke, "2026-03-14", Slag::Rader, {"A", "B", "C"}, 3, true},
        {"återlämnas i dag", {}, 2, k_volymmärke, "2026-03-15", Slag::Rader, {"A", "B", "C"}, 3, true},
        {"återlämnas i morgon", {}, 2, k_volymmärke, "2026-03-16", Slag::Rader, {"A", "B", "C"}, 3, false},
        {"äldre format", {}, 2, "Kinovalvet500", "2026-03-14", Slag::Äldre, {}, 0, false},
        {"tomt märke", {}, 2, "", {}, Slag::Äldre, {}, 0, false},
        {"okänt märke", {}, 2, "Annat", "2026-03-14", Slag::Annat, {}, 0, false},
    };
    // Differs from the mode 2 handed over in most cases: code that read the global setting would
    // give one joined row there instead of three.
    inställningar().sätt_listläge(1);
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        volympost v = testvolym({"A", "B", "C"});
        v.versionsmärke = f.märke;
        v.utlånad_återlämning = f.återlämning;
        // The record is handed over ready made, so the folder need not exist. With an empty
        // selection line the "0007" in column 0 comes from the file name.
        const Volymplats plats{"Standard", "/x/", "0007.flm", f.urvalsrad};
        // AnnatFormat covers two outcomes that the mark must tell apart: "Kinovalvet500" and an
        // empty mark give Äldre, "Annat" gives Annat. Neither is counted as overdue, even with a
        // return date in the past.
        const Volymstatus status = f.märke == k_volymmärke ? Volymstatus::Aktuell : Volymstatus::AnnatFormat;
        const Volymbidrag b = volymens_bidrag(plats, v, status, val(f.listläge));
        EXPECT_EQ(b.slag, f.slag);
        EXPECT_EQ(kolumn(b.rader, 3), f.titlar);
        EXPECT_EQ(b.filmer, f.filmer);
        EXPECT_EQ(b.försenad, f.försenad);
        // The Äldre and Annat cases have no first row to look at.
        if (!b.rader.empty())
            EXPECT_EQ(b.rader[0].kolumntext(0), "0007");
    }
}

TEST_F(Laddningsoperation, RaderAntalFelOchNamnbyten)
{
    // Two films but one overdue volume: with 012.flm below, försenade becomes 2, not 3.
    volym("0001.flm", {"Alien", "Aliens"}, k_idag);
    skriv_annat_format(2);
    // An unknown mark gives no row and no line in the report, unlike the older format of 0002.flm
    // and the broken 0004.flm.
    skriv_volym("0003.flm", testvolym({"Okänd"}), QStringLiteral("Annat"));
    skriv_fil("Filmer/Standard/0004.flm", "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n");  // cut short
    volym("012.flm", {"Brazil"}, "2026-01-01");
    volym("abc.flm", {"Bokstäver"});
    // Renaming this one would need the name 0456.flm, which the next line takes. The rename fails
    // with error 58, but the film is still listed, under the number 0456.
    volym("456.flm", {"Fyra"});
    volym("0456.flm", {"Fyra igen"});
    const QStringList filer = {"0001.flm", "0002.flm", "0003.flm", "0004.flm", "012.flm",
                               "abc.flm",  "0456.flm", "456.flm"};

    Filmlistladdning laddning = Filmlistladdning::filmlista(mapp, filer, val());
    EXPECT_EQ(laddning.antal(), 8);
    const Laddningsresultat r = laddning.kör();
    EXPECT_EQ(kolumn(r.rader, 3), QStringList({"Alien", "Aliens", "Brazil", "Bokstäver", "Fyra igen", "Fyra"}));
    EXPECT_EQ(kolumn(r.rader, 0), QStringList({"0001", "0001", "0012", "abc", "0456", "0456"}));
    // Counts every name handed over, also the three files that gave no rows. The films are counted
    // from the rest: 2 + 1 + 1 + 1 + 1 = 6.
    EXPECT_EQ(r.antal, 8);
    EXPECT_EQ(r.filmer, 6);
    EXPECT_EQ(r.försenade, 2);
    EXPECT_FALSE(r.avbruten);
    EXPECT_TRUE(r.konvertera.isEmpty());
    // Read failures first, then the load's own steps in the order met: the older
    // file during the walk, the renames after it.
    EXPECT_EQ(r.felrapport(), "0004.flm: [62] - Indata efter filslut\n"
                              "Volymfilen ''0002.flm'' har ett äldre filformat och måste uppdateras.\n"
                              "456.flm: [58] - Filen finns redan");
    // Only a name of three digits is renamed, and never over another file.
    EXPECT_TRUE(finns("0012.flm"));
    EXPECT_FALSE(finns("012.flm"));
    EXPECT_TRUE(finns("abc.flm"));
    EXPECT_TRUE(finns("456.flm"));
    // An empty list: nothing read, nothing failed.
    const Laddningsresultat tom = Filmlistladdning::filmlista(mapp, {}, val()).kör();
    EXPECT_TRUE(tom.rader.empty());
    EXPECT_EQ(tom.antal, 0);
    EXPECT_TRUE(tom.felrapport().isEmpty());
}

// With the conversion there the load stops at an older file; when the conversion
// fails it goes on past that file, with the progress counted for the whole load.
TEST_F(Laddningsoperation, KonverteringenTarÖverOchLaddningenGårVidareNärDenMisslyckas)
{
    volym("011.flm", {"Före"}, "2026-03-01");
    skriv_volym("012.flm", testvolym({"Gammal"}), QStringLiteral("Kinovalvet41"));
    volym("013.flm", {"Efter", "Sist"}, "2026-03-02");
    QList<qint32> klara;
    // Called before each file with the number of files already passed. Returning true lets the
    // load go on; the total must stay 3 in the second run too.
    auto framsteg = [&](qint32 k, qint32 totalt) {
        EXPECT_EQ(totalt, 3);
        klara << k;
        return true;
    };

    Filmlistladdning laddning = Filmlistladdning::filmlista(mapp, {"011.flm", "012.flm", "013.flm"}, val(2, true));
    Laddningsresultat r = laddning.kör(framsteg);
    // The load stops here and hands the name to the caller, so the report is still empty: nothing
    // has failed yet.
    EXPECT_EQ(r.konvertera, "012.flm");
    EXPECT_EQ(kolumn(r.rader, 3), QStringList({"Före"}));
    EXPECT_EQ(r.filmer, 1);
    EXPECT_EQ(r.försenade, 1);
    EXPECT_TRUE(r.felrapport().isEmpty());
    // 0 came before 011.flm and 1 before 012.flm, where the load stopped. 013.flm was not reached.
    EXPECT_EQ(klara, QList<qint32>({0, 1}));
    // The files before the older one are renamed; it and those after wait.
    EXPECT_TRUE(finns("0011.flm"));
    EXPECT_TRUE(finns("012.flm"));
    EXPECT_TRUE(finns("013.flm"));

    // The error is booked on the file the load stopped at, which is why the report below names
    // 012.flm although no name is passed here.
    laddning.konvertering_misslyckades(Fel(Fel::FilenSaknas));
    r = laddning.kör(framsteg);
    EXPECT_TRUE(r.konvertera.isEmpty());
    EXPECT_EQ(kolumn(r.rader, 3), QStringList({"Efter", "Sist"}));  // only the rows of this step
    EXPECT_EQ(r.antal, 3);
    // Carried over from the first run: 1 film there and 2 here. The overdue count likewise goes
    // from 1 to 2.
    EXPECT_EQ(r.filmer, 3);
    EXPECT_EQ(r.försenade, 2);
    // The second run starts at 2, so 012.flm is not tried again.
    EXPECT_EQ(klara, QList<qint32>({0, 1, 2}));
    EXPECT_EQ(r.felrapport(), "012.flm: [53] - Filen hittades inte");
    // The failed conversion does not keep the older file from being renamed once the load is
    // through.
    EXPECT_TRUE(finns("0012.flm"));
    EXPECT_TRUE(finns("0013.flm"));
}

// An older file the conversion failed on is passed over while it stays as it
// was; after a declined conversion every later older file is passed over too.
// Neither gives a row or a line in the report.
TEST_F(Laddningsoperation, MisslyckadeOchAvböjdaÄldreFilerPasserasÖver)
{
    volym("0001.flm", {"Först"});
    skriv_volym("0002.flm", testvolym({"Misslyckad"}), QStringLiteral("Kinovalvet41"));
    skriv_volym("0003.flm", testvolym({"Gammal"}), QStringLiteral("Kinovalvet500"));
    volym("0004.flm", {"Mitt"});
    skriv_volym("0005.flm", testvolym({"Gammal igen"}), QStringLiteral("Kinovalvet530"));
    volym("0006.flm", {"Sist"});
    const QStringList filer = {"0001.flm", "0002.flm", "0003.flm", "0004.flm", "0005.flm", "0006.flm"};

    Laddningsval v = val(2, true);
    // Must come after the file is written, since what is remembered is its state at this moment.
    v.misslyckade.minns(mapp + "0002.flm");
    Filmlistladdning laddning = Filmlistladdning::filmlista(mapp, filer, v);
    Laddningsresultat r = laddning.kör();
    // 0002.flm did not stop the load, as it is unchanged since it was remembered; 0003.flm is the
    // first older file not known.
    EXPECT_EQ(r.konvertera, "0003.flm");
    EXPECT_EQ(kolumn(r.rader, 3), QStringList({"Först"}));

    // Covers 0003.flm, where the load stands, and also 0005.flm further on, so the next run
    // reaches the end without stopping.
    laddning.gå_förbi_äldre();
    r = laddning.kör();
    EXPECT_TRUE(r.konvertera.isEmpty());
    EXPECT_EQ(kolumn(r.rader, 3), QStringList({"Mitt", "Sist"}));
    EXPECT_EQ(r.antal, 6);
    EXPECT_EQ(r.filmer, 3);
    EXPECT_TRUE(r.felrapport().isEmpty());

    // A file remembered is known only while it is there and as it was.
    const QString fil = mapp + "0002.flm";
    const struct {
        const char* namn;
        std::function<void()> ändra;
        bool känd;
    } fall[] = {
        {"orörd", [] {}, true},
        {"ny tid", [&] {
             QFile f(fil);
             // The file has to be open before its time can be set.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // A whole minute back, well beyond the resolution of file times. The size stays the
             // same, so the time alone must give the change away.
             f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                           QFileDevice::FileModificationTime);
         }, false},
        {"ny storlek", [&] { skriv_volym("0002.flm", testvolym({"Längre titel"}), QStringLiteral("Kinovalvet41")); },
         false},
        {"borta", [&] { QFile::remove(fil); }, false},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        // Written anew for each case, because the case before may have altered or removed it. The
        // memory is new each time as well.
        skriv_volym("0002.flm", testvolym({"Misslyckad"}), QStringLiteral("Kinovalvet41"));
        Konverteringsminne minne;
        minne.minns(fil);
        c.ändra();
        EXPECT_EQ(minne.känner_igen(fil), c.känd);
        EXPECT_FALSE(minne.känner_igen(mapp + "0003.flm"));
    }
}

TEST_F(Laddningsoperation, AvbrytLämnarDetSomInteNåddesOrört)
{
    for (const char* namn : {"001.flm", "002.flm", "003.flm"})
        volym(namn, {QString::fromUtf8(namn).left(3)});
    Filmlistladdning laddning = Filmlistladdning::filmlista(mapp, {"001.flm", "002.flm", "003.flm"}, val());
    // The callback gets 0, 1 and then 2, where it returns false, so the third file is neither read
    // nor renamed. The two already read keep their rows and get their new names.
    const Laddningsresultat r = laddning.kör([](qint32 klara, qint32) { return klara < 2; });
    EXPECT_TRUE(r.avbruten);
    EXPECT_EQ(kolumn(r.rader, 3), QStringList({"001", "002"}));
    // The size of the whole load, not the number of files reached.
    EXPECT_EQ(r.antal, 3);
    EXPECT_EQ(r.filmer, 2);
    EXPECT_TRUE(finns("0001.flm"));
    EXPECT_TRUE(finns("0002.flm"));
    EXPECT_TRUE(finns("003.flm"));
}

TEST_F(Laddningsoperation, UrvaletsFlaggorOchRaderSomInteNämnerNågonVolym)
{
    volym("0001.flm", {"A1", "A2"});
    volym("0002.flm", {"B1", "B2", "B3"});
    // The flags 011 pick the second and third film of 0002. "0003xyz" is no valid line, and 0009
    // is valid but has no file; the two give different errors.
    const QStringList urval = {"0001" + QString(20, u'9'), "000201100000000000000000", "0003xyz",
                               "0009" + QString(20, u'9')};
    Filmlistladdning laddning = Filmlistladdning::urval(mapp, urval, val());
    const Laddningsresultat r = laddning.kör();
    EXPECT_EQ(kolumn(r.rader, 3), QStringList({"A1", "A2", "B2", "B3"}));
    EXPECT_EQ(r.antal, 4);
    // Films selected, not films on the volumes: 2 from 0001 and 2 of the 3 on 0002.
    EXPECT_EQ(r.filmer, 4);
    EXPECT_EQ(r.felrapport(), "Felaktig urvalsrad ''0003xyz'': [13] - Typerna stämmer inte överens\n"
                              "0009.flm: [53] - Filen hittades inte");
}

// The rows are built on the walk's readers when it has several: the load gives
// the same rows, counts and failures as on one thread, for a whole list and for
// a selection, in both modes.
TEST_F(Laddningsoperation, FleraTrådarGerSammaLaddningSomEn)
{
    QStringList filer, urval;
    for (int nr = 1; nr <= 70; ++nr) {
        filer << volymfilnamn(nr);
        // Broken files and older files end their turn before `urval` is extended, so the selection
        // names just the volumes written whole.
        if (nr % 13 == 0) {
            skriv_fil("Filmer/Standard/" + volymfilnamn(nr), "\"Kinovalvet600\"\r\n\"A\"\r\n0\r\n");
            continue;
        }
        if (nr % 11 == 0) {
            skriv_annat_format(nr);
            continue;
        }
        QStringList titlar;
        // Gives one to four films: volume 4 gets one, volume 7 gets four.
        for (int k = 0; k <= nr % 4; ++k)
            titlar << QStringLiteral("Film %1.%2").arg(nr).arg(k + 1);
        volympost v = testvolym(titlar);
        // Every fifth volume has a return date, kept within 1 to 28 January and so before k_idag.
        // Volume 30 gives 30 % 28 + 1 = 3, "2026-01-03".
        v.utlånad_återlämning = nr % 5 ? QString() : QStringLiteral("2026-01-%1").arg(nr % 28 + 1, 2, 10, QChar(u'0'));
        v.egen_titel = nr % 6 ? QString() : QStringLiteral("Egen %1").arg(nr);
        skriv_volym(nr, v);
        // Odd volumes are selected whole, even ones by their second film alone. Volume 4 has one
        // film, so there the flag points beyond the film count.
        urval << volymnummer_text(nr) + (nr % 2 ? QString(20, u'9') : "01" + QString(18, u'0'));
    }
    // The selection holds no failing files, so this line is what puts something in its report.
    urval.insert(3, "bad");

    struct Utfall {
        QList<QStringList> rader;
        qint32 antal = 0, filmer = 0, försenade = 0;
        QString rapport;
        // Compares rows, counts and report together; a field added to the struct is compared too.
        bool operator==(const Utfall&) const = default;
    };
    auto ladda = [&](int trådar, bool med_urval, int listläge) {
        // Not used by name below, but it must live until the load has run, as it sets the number
        // of threads.
        Vandringstrådar t(trådar);
        Filmlistladdning l = med_urval ? Filmlistladdning::urval(mapp, urval, val(listläge))
                                       : Filmlistladdning::filmlista(mapp, filer, val(listläge));
        const Laddningsresultat r = l.kör();
        Utfall u{{}, r.antal, r.filmer, r.försenade, r.felrapport()};
        for (const Listrad& rad : r.rader)
            u.rader << rad.kolumner();
        return u;
    };
    for (const bool med_urval : {false, true}) {
        for (const int listläge : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("urval %1, läge %2").arg(med_urval).arg(listläge).toStdString());
            const Utfall en = ladda(1, med_urval, listläge);
            // Two empty loads would also be equal, so the single-thread result must first be shown
            // to hold rows and failures.
            EXPECT_GT(en.rader.size(), 40);
            EXPECT_FALSE(en.rapport.isEmpty());
            EXPECT_EQ(ladda(4, med_urval, listläge), en);
        }
    }
}
