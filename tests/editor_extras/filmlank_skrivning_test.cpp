/*
 * Runs the writing of back links, the erasing of all links and the listing of film rows against
 * real volume files, and compares the bytes on disk with what the program would write for the
 * expected record. The fixture keeps the records it wrote, so a test copies them, makes the
 * expected change in the copy and compares. Rows are handled one at a time in the order given: a
 * failure stops the run there, and files already written keep their change.
 */
#include "editor_extras/filmlank_skrivning.h"
#include "core/textfil.h"
#include "filmlistmiljo.h"

#include <QDateTime>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

using namespace editor_extras;

namespace {

// While alive, no file the process writes may grow past `gräns` bytes: a way to
// make a write fail also for a user whom file permissions do not stop.
class Filstorleksgräns {
public:
    // Only the soft limit is lowered. The hard limit stays, which is what allows the destructor to
    // raise the soft one again without special rights.
    explicit Filstorleksgräns(rlim_t gräns)
    {
        getrlimit(RLIMIT_FSIZE, &m_förr);
        // By default this signal ends the process when a write passes the limit. Ignored, the
        // write fails with an error instead, which is what the tests need. It has to be in place
        // before the limit is.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit ny = m_förr;
        ny.rlim_cur = gräns;
        setrlimit(RLIMIT_FSIZE, &ny);
    }
    // Lifts the limit before the old signal handler returns, so that there is no moment when a
    // large write could end the process.
    ~Filstorleksgräns()
    {
        setrlimit(RLIMIT_FSIZE, &m_förr);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_förr{};
    void (*m_signal)(int) = nullptr;
};

class Filmlänkskrivning : public Filmlistmiljo {
protected:
    // Volume 1 holds the edited film ("Två", film 2); 2 and 3 are linked from it,
    // 3 with links of its own already.
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        skriv_fixtur();
    }
    // Builds the records anew as well as the files, so calling it again in a loop undoes both what
    // the tested code wrote and what a test changed in the records.
    void skriv_fixtur()
    {
        volymer[1] = testvolym({QStringLiteral("Ett"), QStringLiteral("Två")});
        // Volumes 1 and 3 start with links so that appending can be told from replacing.
        volymer[1].film[0].filmlänk = QStringLiteral("0003 - 1 - Fyra|");
        volymer[2] = testvolym({QStringLiteral("Tre")});
        // A text with a line break inside must survive being read and written back byte for byte.
        volymer[2].film[0].övrigt = QStringLiteral("Rad ett\r\nRad två");
        volymer[3] = testvolym({QStringLiteral("Fyra"), QStringLiteral("Fem")});
        volymer[3].film[1].filmlänk = QStringLiteral("0002 - 1 - Tre|");
        for (int nr = 1; nr <= 3; ++nr)
            skriv_volym(nr, volymer[nr]);
    }
    // The folder and the file name are joined directly, so the folder text must end with a
    // separator.
    QString fil(int nr) const { return mapp + volymfilnamn(nr); }
    QByteArray bytes(int nr) const { return läs_fil("Filmer/Standard/" + volymfilnamn(nr)); }
    // What the program writes for a record.
    static QByteArray som_fil(const volympost& v) { return textfil::koda(Module3::volymfil_innehåll(v)); }
    void förvänta_filer(const std::array<volympost, 4>& v) const
    {
        for (int nr = 1; nr <= 3; ++nr)
            EXPECT_EQ(bytes(nr), som_fil(v[size_t(nr)])) << "volume " << nr;
    }

    // Indexed by volume number; place 0 is unused.
    std::array<volympost, 4> volymer{};
    // The entry that points back to the edited film, with its closing bar: volume 1, film 2.
    const QString egen = QStringLiteral("0001 - 2 - Två|");
};

} // namespace

// Each row is followed by a bar, an empty one too, so a list holding one empty row gives "|" while
// an empty list gives nothing. The volume number is padded to four digits, the film number is not.
TEST(Filmlänktext, SammanfogningOchEgenRad)
{
    const struct {
        QStringList rader;
        const char* text;
    } fall[] = {
        {{}, ""},
        {{QString()}, "|"},
        {{QString(), QStringLiteral("0002 - 1 - Tre")}, "|0002 - 1 - Tre|"},
        {{QStringLiteral("0002 - 1 - Tre"), QStringLiteral("0012 - 14 - A - B")}, "0002 - 1 - Tre|0012 - 14 - A - B|"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(sammanfogad_länktext(f.rader), QString::fromUtf8(f.text));
    EXPECT_EQ(egen_filmlänkrad(7, 3, QStringLiteral("Vinterresa")), QStringLiteral("0007 - 3 - Vinterresa|"));
    EXPECT_EQ(egen_filmlänkrad(12, 14, QString()), QStringLiteral("0012 - 14 - |"));
}

TEST_F(Filmlänkskrivning, LägenaSkriverTillbakalänkarByteFörByte)
{
    // The empty row of an empty list first; two films of volume 3, so that it is
    // read and written twice.
    const QStringList valda = {QString(), QStringLiteral("0002 - 1 - Tre"), QStringLiteral("0003 - 2 - Fem"),
                               QStringLiteral("0003 - 1 - Fyra")};
    const QString sammanfogad = sammanfogad_länktext(valda);
    // The first mode leaves the other volumes alone, the second appends just the edited film's
    // entry, and the third appends that entry followed by the whole chosen list.
    for (Länkläge läge : {Länkläge::EndastDennaFilm, Länkläge::TillDennaFilm, Länkläge::SamtligaLänkar}) {
        SCOPED_TRACE(int(läge));
        // Each mode appends to the files, so they must be fresh or the previous mode's links would
        // remain.
        skriv_fixtur();
        const QString tillägg = läge == Länkläge::TillDennaFilm ? egen : egen + sammanfogad;
        std::array<volympost, 4> väntat = volymer;
        if (läge != Länkläge::EndastDennaFilm) {
            väntat[2].film[0].filmlänk += tillägg;
            väntat[3].film[1].filmlänk += tillägg;
            väntat[3].film[0].filmlänk += tillägg;
        }
        const Länkskrivning r = skapa_tillbakalänkar(mapp, valda, läge, sammanfogad, egen, fil(1));
        EXPECT_TRUE(r.klar());
        förvänta_filer(väntat);
        // One path for each write, in the order of the rows: volume 3 appears twice because two of
        // its films were chosen, and the empty row gives no path.
        EXPECT_EQ(r.skrivna, läge == Länkläge::EndastDennaFilm ? QStringList()
                                                               : QStringList({fil(2), fil(3), fil(3)}));
        // Links are handed back only when the edited volume's own file was written, and volume 1
        // is not among the chosen rows.
        EXPECT_FALSE(r.egna_länkar);
        EXPECT_TRUE(r.äldre_format.isEmpty());
    }
}

TEST_F(Filmlänkskrivning, EnFilmSomRedanHarHelaListanFårIngetNytt)
{
    const QStringList valda = {QStringLiteral("0002 - 1 - Tre"), QStringLiteral("0003 - 2 - Fem")};
    const QString sammanfogad = sammanfogad_länktext(valda);
    skapa_tillbakalänkar(mapp, valda, Länkläge::SamtligaLänkar, sammanfogad, egen, fil(1));
    const QByteArray två = bytes(2), tre = bytes(3);
    // After the first run each film's text contains the joined list, which is how the second run
    // knows to leave it. The test is for the whole list: film 2 of volume 3 held "0002 - 1 - Tre|"
    // from the start and was still written the first time.
    const Länkskrivning andra = skapa_tillbakalänkar(mapp, valda, Länkläge::SamtligaLänkar, sammanfogad, egen, fil(1));
    EXPECT_TRUE(andra.skrivna.isEmpty());
    EXPECT_EQ(bytes(2), två);
    EXPECT_EQ(bytes(3), tre);

    // Mode 1 run twice appends the entry twice: the film's text never holds the list.
    skriv_fixtur();
    for (int i = 0; i < 2; ++i)
        skapa_tillbakalänkar(mapp, valda, Länkläge::TillDennaFilm, sammanfogad, egen, fil(1));
    volympost v;
    Module3::läs_volymfil(v, fil(2));
    // This film had no links before, so the two appended entries are its whole text.
    EXPECT_EQ(v.film[0].filmlänk, egen + egen);
}

TEST_F(Filmlänkskrivning, DenRedigeradeVolymensLänkarLämnasTillbaka)
{
    // Film 1 of the edited volume itself is chosen: its file is written and
    // the links written there are handed back for the editor's record.
    const QStringList valda = {QStringLiteral("0001 - 1 - Ett")};
    // The last argument is the path of the edited volume, by which its own file is recognised
    // among those written.
    const Länkskrivning r =
        skapa_tillbakalänkar(mapp, valda, Länkläge::TillDennaFilm, sammanfogad_länktext(valda), egen, fil(1));
    ASSERT_TRUE(r.egna_länkar);
    // Handed back by film position: the old text with the new entry after it for film 1, and the
    // untouched empty text for film 2.
    EXPECT_EQ((*r.egna_länkar)[0], QStringLiteral("0003 - 1 - Fyra|") + egen);
    EXPECT_EQ((*r.egna_länkar)[1], QString());
    volympost väntat = volymer[1];
    väntat.film[0].filmlänk += egen;
    EXPECT_EQ(bytes(1), som_fil(väntat));
}

TEST_F(Filmlänkskrivning, ÄldreFormatHoppasÖverOchSkrivsAldrig)
{
    skriv_annat_format(4);
    const QByteArray gammal = bytes(4);
    const QStringList valda = {QStringLiteral("0004 - 1 - Gammal"), QStringLiteral("0002 - 1 - Tre"),
                               QStringLiteral("0004 - 2 - Gammal 2")};
    const Länkskrivning r =
        skapa_tillbakalänkar(mapp, valda, Länkläge::TillDennaFilm, sammanfogad_länktext(valda), egen, fil(1));
    // Skipping an older file is not a failure; the run goes on to the rows after it and still
    // counts as finished.
    EXPECT_TRUE(r.klar());
    EXPECT_EQ(bytes(4), gammal);
    // Two rows name volume 4, yet it is reported once.
    EXPECT_EQ(r.äldre_format, QStringList{fil(4)});
    EXPECT_EQ(r.skrivna, QStringList{fil(2)});

    const Länkskrivning radering = radera_alla_filmlänkar(mapp, {volymfilnamn(4), volymfilnamn(3)}, fil(1));
    EXPECT_TRUE(radering.klar());
    EXPECT_EQ(bytes(4), gammal);
    EXPECT_EQ(radering.äldre_format, QStringList{fil(4)});
    EXPECT_EQ(radering.skrivna, QStringList{fil(3)});

    const Filmrader lista = lista_filmrader(mapp);
    // The listing reports bare file names here, where the writing functions report full paths. The
    // older file gives no rows but is still among the four files found.
    EXPECT_EQ(lista.äldre_format, QStringList{volymfilnamn(4)});
    EXPECT_EQ(lista.filer.size(), 4);
    EXPECT_EQ(lista.rader, (QStringList{QStringLiteral("0001 - 1 - Ett"), QStringLiteral("0001 - 2 - Två"),
                                        QStringLiteral("0002 - 1 - Tre"), QStringLiteral("0003 - 1 - Fyra"),
                                        QStringLiteral("0003 - 2 - Fem")}));
}

// Puts each bad row between two good ones to show where the run stops. Film numbers start at 1 and
// may not pass the number of films in the volume, so "0002 - 2" fails on a volume with one film.
TEST_F(Filmlänkskrivning, RaderSomInteNamnerEnFilmIListanStoppar)
{
    const struct {
        const char* rad;
        Länkskrivning::Slut slut;
    } fall[] = {
        {"../0 - 1 - Utanför", Länkskrivning::Slut::OgiltigRad},
        {"abcd - 1 - Text", Länkskrivning::Slut::OgiltigRad},
        {"0002 - 0 - Noll", Länkskrivning::Slut::OgiltigRad},
        {"0002 - 21 - För högt", Länkskrivning::Slut::OgiltigRad},
        {"0002 - 2 - Bortom volymens filmer", Länkskrivning::Slut::OgiltigRad},
        {"0009 - 1 - Borttagen volym", Länkskrivning::Slut::Läsfel},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.rad);
        skriv_fixtur();
        const QStringList valda = {QStringLiteral("0002 - 1 - Tre"), QString::fromUtf8(f.rad),
                                   QStringLiteral("0003 - 1 - Fyra")};
        const Länkskrivning r =
            skapa_tillbakalänkar(mapp, valda, Länkläge::TillDennaFilm, sammanfogad_länktext(valda), egen, fil(1));
        EXPECT_EQ(r.slut, f.slut);
        // The volume before the row keeps its new link; the one after is untouched.
        EXPECT_EQ(r.skrivna, QStringList{fil(2)});
        EXPECT_EQ(bytes(3), som_fil(volymer[3]));
        // A well-formed row whose file is gone is a read error, told by path and error number. The
        // other cases are faults in the row itself, and the row is returned as it was given.
        if (f.slut == Länkskrivning::Slut::Läsfel) {
            EXPECT_EQ(r.sökväg, fil(9));
            EXPECT_EQ(r.fel.nummer, int(Fel::FilenSaknas));
        } else {
            EXPECT_EQ(r.rad, QString::fromUtf8(f.rad));
        }
    }
    // Used as a file name, the start of the row "../0 - 1" would lead to this place, one folder
    // above the list. Nothing may be created there.
    EXPECT_FALSE(QFileInfo::exists(sökväg("Filmer/0 .flm")));
}

TEST_F(Filmlänkskrivning, EttSkrivfelStopparVidFilenOchRapporteras)
{
    // Volume 3 is larger than the limit, volume 2 is not: 2 is written, 3 fails.
    volymer[3].filmövrigt = QString(20000, u'x');
    skriv_volym(3, volymer[3]);
    const QByteArray tre = bytes(3);
    const QStringList valda = {QStringLiteral("0002 - 1 - Tre"), QStringLiteral("0003 - 1 - Fyra"),
                               QStringLiteral("0001 - 1 - Ett")};
    Länkskrivning r;
    {
        // The 4096 bytes leave room for volume 2 to grow by its new link, but stay far below the
        // 20000 characters in volume 3. The limit covers the whole process, so the block ends
        // before the checks write any output.
        Filstorleksgräns gräns(rlim_t(bytes(2).size() + 4096));
        r = skapa_tillbakalänkar(mapp, valda, Länkläge::TillDennaFilm, sammanfogad_länktext(valda), egen, fil(1));
    }
    EXPECT_EQ(r.slut, Länkskrivning::Slut::Skrivfel);
    EXPECT_EQ(r.sökväg, fil(3));
    EXPECT_EQ(r.skrivna, QStringList{fil(2)});
    // The failed write leaves the earlier content whole, and volume 1, whose row comes later, is
    // not reached.
    EXPECT_EQ(bytes(3), tre);
    EXPECT_EQ(bytes(1), som_fil(volymer[1]));
    // The writer reported the failure itself.
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Plats: Module3, spara hel fil")));

    Länkskrivning radering;
    {
        Filstorleksgräns gräns(rlim_t(bytes(2).size() + 4096));
        // Volume 3 still fails with its links removed, since the long text alone exceeds the
        // limit. Volume 1 is last in the list and keeps its link.
        radering = radera_alla_filmlänkar(mapp, {volymfilnamn(2), volymfilnamn(3), volymfilnamn(1)}, fil(1));
    }
    EXPECT_EQ(radering.slut, Länkskrivning::Slut::Skrivfel);
    EXPECT_EQ(radering.sökväg, fil(3));
    EXPECT_EQ(bytes(1), som_fil(volymer[1]));
}

TEST_F(Filmlänkskrivning, RaderingTömmerVarjeFilmlänkOchRörInteVolymerUtanLänkar)
{
    volymer[2].film[0].filmlänk.clear();
    skriv_volym(2, volymer[2]);
    // The time stamp shows what a comparison of bytes could not: that the file was not rewritten
    // with the same content.
    const QDateTime tvåsÅlder = QFileInfo(fil(2)).lastModified();
    const Länkskrivning r = radera_alla_filmlänkar(mapp, lista_filmrader(mapp).filer, fil(1));
    EXPECT_TRUE(r.klar());
    std::array<volympost, 4> väntat = volymer;
    for (volympost& v : väntat)
        for (filmpost& f : v.film)
            f.filmlänk.clear();
    förvänta_filer(väntat);
    EXPECT_EQ(r.skrivna, (QStringList{fil(1), fil(3)}));
    EXPECT_EQ(QFileInfo(fil(2)).lastModified(), tvåsÅlder);
    // The edited volume was among those erased, so its links come back, all empty, for the
    // editor's record to take over.
    ASSERT_TRUE(r.egna_länkar);
    for (const QString& l : *r.egna_länkar)
        EXPECT_TRUE(l.isEmpty());
}

TEST_F(Filmlänkskrivning, ListningenStopparVidEnOläsligFil)
{
    // A file that ends after two lines, too early to be read as a volume.
    skriv_fil("Filmer/Standard/0002.flm", QByteArray("\"Kinovalvet600\"\r\n\"arkiv\"\r\n"));
    const Filmrader r = lista_filmrader(mapp);
    EXPECT_EQ(r.rader, (QStringList{QStringLiteral("0001 - 1 - Ett"), QStringLiteral("0001 - 2 - Två")}));
    ASSERT_EQ(r.vandring.fel.size(), 1);
    EXPECT_EQ(r.vandring.fel.front().sökväg, fil(2));
    // All three files are still named although the rows stop before volume 2, so the number of
    // files does not tell whether the listing was complete; the error list does.
    EXPECT_EQ(r.filer.size(), 3);
}
