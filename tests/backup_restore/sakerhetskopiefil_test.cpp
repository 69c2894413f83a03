// The backup file of a film list: its bytes, the restore into empty and filled
// lists, and the refusal of files that could write outside the list or hold
// volumes of another format.
#include "backup_restore/sakerhetskopiefil.h"
#include "core/backup.h"
#include "core/filmlistor.h"
#include "core/textfil.h"
#include "filmlistmiljo.h"
#include "qtutskrift.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace säkerhetskopiering;

namespace {

// The marker makes a file that is missing or cannot be opened differ from an empty one, and shows
// up as such in a failed comparison.
QByteArray läs(const QString& sökväg)
{
    QFile f(sökväg);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<saknas>");
}

} // namespace

class Sakerhetskopiefil : public Filmlistmiljo {
protected:
    // The base class goes first, since it provides the program folder that the backup folder is
    // made in.
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        backupmapp = m_programmapp + QStringLiteral("Backup/");
        QDir().mkpath(backupmapp);
    }
    // Without a date the backup is named after the list alone, as in Standard.flm; with one, the
    // date is added to the name.
    Sammanställning::Resultat sammanställ(const QStringList& listor, const QDate& datum = {})
    {
        return Sammanställning({listor, backupmapp, datum}).kör();
    }
    QString backupmapp;
};

TEST_F(Sakerhetskopiefil, EnVolymGerVolymfilensBytesEfterAntalOchNamn)
{
    volympost v = testvolym({"Alfa", "Beta", "Gamma"});
    v.film[0].filmtid = QStringLiteral("1:30");  // the reader gives minutes
    skriv_volym(7, v);
    // A change counter of 12 to start from, so that the 0 read at the end can only come from the
    // finished backup.
    skriv_fil("Filmer/Standard/backup_info.ini", "12\r\n");

    const auto res = sammanställ({QStringLiteral("Standard")});
    ASSERT_EQ(res.listor.size(), 1);
    EXPECT_TRUE(res.listor[0].skriven);
    EXPECT_EQ(res.listor[0].volymer, 1);

    // Built apart from v with the values the backup should hold: 1:30 is 1 x 60 + 30 = 90 minutes,
    // and the tape time is written as 0.
    volympost väntad = testvolym({"Alfa", "Beta", "Gamma"});
    väntad.film[0].filmtid = QStringLiteral("90");
    väntad.bandtid = QStringLiteral("0");
    // The backup is the number of volumes, then for each one its quoted file name on a line of its
    // own, followed by the same bytes as a volume file.
    const QByteArray förväntat =
        QByteArray("1\r\n\"0007.flm\"\r\n") + textfil::koda(Module3::volymfil_innehåll(väntad));
    EXPECT_EQ(läs(backupmapp + "Standard.flm"), förväntat);
    EXPECT_EQ(backup::läs_ändringsräknare(mapp), 0);
    EXPECT_EQ(läs_antal(backupmapp + "Standard.flm"), 1);
}

TEST_F(Sakerhetskopiefil, DatumINamnetOchTomListaOchSkrivskyddadFil)
{
    filmlista(QStringLiteral("Tom"));
    skriv_fil("Backup/Tom260102.flm", "gammal\r\n");
    // The old copy is write-protected, and the compile must replace it all the same.
    QFile::setPermissions(backupmapp + "Tom260102.flm", QFileDevice::ReadOwner);
    // 2 January 2026 becomes 260102 in the file name: year, month and day with two digits each. An
    // empty list still gives a file, holding just the count 0.
    const auto res = sammanställ({QStringLiteral("Tom")}, QDate(2026, 1, 2));
    ASSERT_TRUE(res.listor.value(0).skriven);
    EXPECT_EQ(läs(backupmapp + "Tom260102.flm"), QByteArray("0\r\n"));
    EXPECT_EQ(backupfiler(backupmapp), QStringList{"Tom260102"});
    const auto g = Återställning::granska(backupmapp + "Tom260102.flm");
    EXPECT_EQ(g.antal, 0);
}

TEST_F(Sakerhetskopiefil, OläsbarVolymErsätterIngenGammalKopiaOchRäknarenStår)
{
    skriv_titlar(1, {"Ett"});
    // The count promises 99 films but the file ends right after it, so reading this volume fails
    // while 0001.flm is fine.
    skriv_fil("Filmer/Standard/0002.flm", "\"Kinovalvet600\"\r\n\"2\"\r\n0\r\n99\r\n");  // film count 99
    skriv_fil("Filmer/Standard/backup_info.ini", "12\r\n");
    skriv_fil("Backup/Standard.flm", "1\r\n");
    const auto res = sammanställ({QStringLiteral("Standard")});
    ASSERT_EQ(res.listor.size(), 1);
    EXPECT_FALSE(res.listor[0].skriven);
    ASSERT_EQ(res.listor[0].fel.size(), 1);
    EXPECT_TRUE(res.listor[0].fel[0].startsWith("0002.flm")) << res.listor[0].fel[0].toStdString();
    // One unreadable volume holds back the whole list's backup: the old file keeps its bytes,
    // rather than being replaced by a copy that lacks a volume.
    EXPECT_EQ(läs(backupmapp + "Standard.flm"), QByteArray("1\r\n"));
    // The counter is cleared only when a backup has been written, so the list keeps its 12
    // changes.
    EXPECT_EQ(backup::läs_ändringsräknare(mapp), 12);
}

TEST_F(Sakerhetskopiefil, ÄldreFormatUtelämnasOchAntaletStämmer)
{
    skriv_titlar(1, {"Ett"});
    skriv_annat_format(2);
    skriv_titlar(3, {"Tre"});
    const auto res = sammanställ({QStringLiteral("Standard")});
    ASSERT_TRUE(res.listor.value(0).skriven);
    // The volume in the other format is left out and named, which is no error: the backup is still
    // written. The count must be 2 and not 3, since a count that disagrees with the blocks makes
    // the restore refuse the file.
    EXPECT_EQ(res.listor[0].volymer, 2);
    EXPECT_EQ(res.listor[0].äldre_format, QStringList{"0002.flm"});
    const auto g = Återställning::granska(backupmapp + "Standard.flm");
    EXPECT_EQ(g.antal, 2);
    EXPECT_EQ(g.volymer, (QStringList{"0001.flm", "0003.flm"}));
    EXPECT_TRUE(g.vägran.isEmpty());
}

TEST_F(Sakerhetskopiefil, AvbrytenSammanställningLämnarGamlaFilen)
{
    for (int nr = 1; nr <= 3; ++nr)
        skriv_titlar(nr, {"Film"});
    skriv_fil("Backup/Standard.flm", "7\r\n");
    // Returning false from the progress function cancels. It answers true below 2 and false from 2
    // on, so the run stops before the three volumes are finished.
    const auto res = Sammanställning({{QStringLiteral("Standard")}, backupmapp, {}}).kör(
        [](qint32 klara, qint32) { return klara < 2; });
    EXPECT_TRUE(res.avbruten);
    EXPECT_EQ(läs(backupmapp + "Standard.flm"), QByteArray("7\r\n"));
}

TEST_F(Sakerhetskopiefil, ÅterställningTillTomOchFylldLista)
{
    // Volumes 1 to 5 into a list holding 4 to 9: 1 to 9, with 4 and 5 replaced.
    for (int nr = 1; nr <= 5; ++nr)
        skriv_titlar(nr, {QStringLiteral("Kopia %1").arg(nr)});
    sammanställ({QStringLiteral("Standard")});
    // Indexed by volume number, so place 0 stays unused. The bytes are read before anything is
    // restored, to compare the restored files with.
    QByteArray original[6];
    for (int nr = 1; nr <= 5; ++nr)
        original[nr] = läs(mapp + volymfilnamn(nr));

    const QString tom = filmlista(QStringLiteral("Tom"));
    const auto r1 = Återställning::kör(backupmapp + "Standard.flm", tom);
    EXPECT_EQ(r1.skrivna.size(), 5);
    for (int nr = 1; nr <= 5; ++nr)
        EXPECT_EQ(läs(tom + volymfilnamn(nr)), original[nr]) << nr;

    const QString fylld = filmlista(QStringLiteral("Fylld"));
    // filmlista() has made Fylld the list that skriv_titlar writes to, so these six volumes land
    // there and not in Standard.
    for (int nr = 4; nr <= 9; ++nr)
        skriv_titlar(nr, {QStringLiteral("Egen %1").arg(nr)});
    // Volume 6 is not in the backup; its bytes are kept to show that the restore leaves it alone.
    const QByteArray sex = läs(fylld + volymfilnamn(6));
    const auto g = Återställning::granska(backupmapp + "Standard.flm");
    // The clash can be asked for before anything is written: the backup has 1 to 5 and the list 4
    // to 9, so 4 and 5 would be replaced.
    EXPECT_EQ(Återställning::befintliga(g, fylld), (QStringList{"0004.flm", "0005.flm"}));
    Återställning::kör(backupmapp + "Standard.flm", fylld);
    // 5 restored and 6 already there, less the 2 in common, make 9.
    EXPECT_EQ(filmlistor::volymfiler(fylld).size(), 9);
    EXPECT_EQ(läs(fylld + volymfilnamn(4)), original[4]);
    EXPECT_EQ(läs(fylld + volymfilnamn(5)), original[5]);
    EXPECT_EQ(läs(fylld + volymfilnamn(6)), sex);
}

TEST_F(Sakerhetskopiefil, FilerSomInteKanÅterställasSkriverIngenting)
{
    // The leading line break ends the line with the file name, so a case is put together as count,
    // quoted name and block.
    const QByteArray block = QByteArray("\r\n") + textfil::koda(Module3::volymfil_innehåll(testvolym({"X"})));
    struct Fall {
        const char* namn;
        QByteArray innehåll;
        bool äldre;
    };
    // Two kinds of files are turned down: those with a bad name, number, count or later block, and
    // those that are wholly of an older version. Just the last row is of the second kind; an older
    // block after a good one belongs to the first.
    const Fall fall[] = {
        {"uppåt", "1\r\n\"../../utanför.flm\"" + block, false},
        {"undermapp", "1\r\n\"a/0001.flm\"" + block, false},
        {"absolut", "1\r\n\"/tmp/0001.flm\"" + block, false},
        {"inget volymnamn", "1\r\n\"setup.ini\"" + block, false},
        {"andra namnet", "2\r\n\"0001.flm\"" + block + "\"..\\0002.flm\"" + block, false},
        {"volym 0", "2\r\n\"0001.flm\"" + block + "\"0000.flm\"" + block, false},
        {"för högt antal", "2\r\n\"0001.flm\"" + block, false},
        {"för lågt antal", "1\r\n\"0001.flm\"" + block + "\"0002.flm\"" + block, false},
        {"senare block äldre", "2\r\n\"0001.flm\"" + block + "\"0002.flm\"\r\n\"Kinovalvet500\"\r\n" , false},
        {"äldre version", "1\r\n\"0001.flm\"\r\n\"Kinovalvet530\"\r\n\"1\"\r\n", true},
    };
    const QString mål = filmlista(QStringLiteral("Mål"));
    for (const Fall& f : fall) {
        skriv_fil("Backup/fil.flm", f.innehåll);
        const auto g = Återställning::granska(backupmapp + "fil.flm");
        EXPECT_EQ(g.äldre_version, f.äldre) << f.namn;
        // A file gets either a refusal text or the older-version mark, not both, so vägran is
        // empty exactly when äldre is true.
        EXPECT_EQ(g.vägran.isEmpty(), f.äldre) << f.namn;
        // Restoring throws for both kinds, so a caller that skips granska still cannot restore
        // such a file.
        EXPECT_THROW(Återställning::kör(backupmapp + "fil.flm", mål), Fel) << f.namn;
        // Holds also where the first block is good and the second is not, as in "andra namnet":
        // the whole file has to be checked before the first volume is written. All cases share the
        // folder, so a stray file would fail the later ones too.
        EXPECT_TRUE(QDir(mål).entryList(QDir::Files).isEmpty()) << f.namn;
        // From the list's folder, two levels up is the program folder, which is where the first
        // case's name points.
        EXPECT_FALSE(QFileInfo::exists(m_programmapp + "utanför.flm")) << f.namn;
    }
    skriv_fil("Backup/fil.flm", "1\r\n\"0000.flm\"" + block);
    EXPECT_EQ(Återställning::granska(backupmapp + "fil.flm").vägran,
              "Säkerhetskopian innehåller volymen ''0000.flm'', vars nummer inte ligger mellan 1 och 9999. "
              "Ingenting har återställts.");
    // A volume file chosen in place of a backup file: its first value is no number.
    skriv_volym(1, testvolym({"X"}));
    // Here granska itself throws, unlike above, where it returns a result with the reason in it.
    EXPECT_THROW(Återställning::granska(mapp + "0001.flm"), Fel);
}

// The compile's closing message: the first failure of the last list worked on,
// or what was compiled, with the older files left out named list by list.
TEST(Sakerhetskopiefilmeddelanden, Sammanställning)
{
    // The other lists are copies of this one with a few fields changed, so a case differs from the
    // plain successful one only in what is set below.
    Sammanställning::Lista standard;
    standard.filmlista = QStringLiteral("Standard");
    standard.sökväg = QStringLiteral("/backup/Standard.flm");
    standard.volymer = 12;
    standard.skriven = true;
    Sammanställning::Lista äldre = standard;
    äldre.filmlista = QStringLiteral("Gamla");
    äldre.sökväg = QStringLiteral("/backup/Gamla.flm");
    äldre.volymer = 1;
    äldre.äldre_format = {QStringLiteral("0003.flm"), QStringLiteral("0004.flm")};
    Sammanställning::Lista avbruten = standard;
    avbruten.skriven = false;
    avbruten.avbruten = true;
    Sammanställning::Lista oläslig = standard;
    oläslig.skriven = false;
    oläslig.fel = {QStringLiteral("0002.flm: [62] - Läsning efter filslut"), QStringLiteral("0005.flm: [53] - Filen saknas")};
    // An error for the run as a whole, kept beside the lists. Its list is marked as written, yet
    // the message must tell of the error.
    Sammanställning::Resultat skrivfel;
    skrivfel.listor = {standard};
    skrivfel.fel = Fel(Fel::DiskenFull, QStringLiteral("Disken är full"));

    struct Fall {
        Sammanställning::Resultat r;
        bool alla;
        qsizetype antal;
        QString text;
        bool varning;
    };
    // The flag chooses between the wording for one list and for all of them, and the number is the
    // count given in the latter. With standard first and avbruten last, the message tells of the
    // cancelled list alone. A result without lists still gives the closing text for all, but an
    // empty one for a single list.
    const Fall fall[] = {
        {skrivfel, false, 1, "Ett fel uppstod: Disken är full\nFelkod: 61", true},
        {{{standard, avbruten}}, true, 3,
         "Sammanställningen avbröts. Säkerhetskopian av ''Standard'' har inte ändrats.", true},
        {{{oläslig}}, false, 1,
         "Säkerhetskopian av ''Standard'' har inte ändrats, eftersom följande volymfiler inte kunde läsas:\n"
         "0002.flm: [62] - Läsning efter filslut\n0005.flm: [53] - Filen saknas",
         true},
        {{{standard}}, false, 1,
         "Klar med sammanställning av ''Standard''.\n" + QDir::toNativeSeparators("/backup/Standard.flm")
             + "\n\n12 st volymer sparade i säkerhetskopia.",
         false},
        {{{äldre}}, false, 1,
         "Klar med sammanställning av ''Gamla''.\n" + QDir::toNativeSeparators("/backup/Gamla.flm")
             + "\n\n1 st volymer sparade i säkerhetskopia.\n\nFöljande volymfiler har ett äldre format och kom inte "
               "med i säkerhetskopian (öppna filmlistan för att konvertera dem):\nGamla: 0003.flm\nGamla: 0004.flm",
         false},
        {{{standard, äldre}}, true, 2,
         "Klar med sammanställning av samtliga filmlistor (2 st).\n\nFöljande volymfiler har ett äldre format och kom "
         "inte med i säkerhetskopian (öppna filmlistan för att konvertera dem):\nGamla: 0003.flm\nGamla: 0004.flm",
         false},
        {{}, true, 4, "Klar med sammanställning av samtliga filmlistor (4 st).", false},
        {{}, false, 1, "", false},
    };
    for (const Fall& f : fall) {
        const Slutmeddelande m = sammanställningens_meddelande(f.r, f.alla, f.antal);
        EXPECT_EQ(m.text, f.text);
        EXPECT_EQ(m.varning, f.varning) << f.text.toStdString();
        EXPECT_TRUE(m.detaljer.isEmpty());
    }

    // Three hundred volume files that could not be read: the first fifteen and
    // the count, all of them in the details.
    Sammanställning::Lista många = oläslig;
    många.fel.clear();
    for (int nr = 1; nr <= 300; ++nr)
        många.fel << QStringLiteral("%1.flm: [62] - Läsning efter filslut").arg(nr, 4, 10, QChar(u'0'));
    const Slutmeddelande m = sammanställningens_meddelande({{många}}, false, 1);
    const QStringList rader = m.text.split(u'\n');
    // One heading, fifteen failures and one line with the rest: 1 + 15 + 1 = 17, and 300 - 15 =
    // 285 are left for the last line.
    ASSERT_EQ(rader.size(), 17);
    EXPECT_EQ(rader[0], "Säkerhetskopian av ''Standard'' har inte ändrats, eftersom följande volymfiler inte kunde läsas:");
    EXPECT_EQ(rader[16], "… och 285 till (300 i allt).");
    // The details repeat the heading and hold all 300 failures, including the fifteen already
    // shown in the text.
    EXPECT_EQ(m.detaljer, rader[0] + u'\n' + många.fel.join(u'\n'));
    EXPECT_TRUE(m.varning);
}

// The restore's closing message: how many of the file's volumes were written,
// a cancel, and the volumes that could not be written, with why, as its list.
TEST(Sakerhetskopiefilmeddelanden, Återställning)
{
    struct Fall {
        Återställning::Resultat r;
        QString text;
        bool varning;
    };
    const QString klar = QStringLiteral("Klar med återställning av filer till ''Mål''.\n");
    const QStringList fel = {"0002.flm: [75] - Fel vid åtkomst till sökväg/fil", "0004.flm: [61] - Disken är full"};
    // The first number is how many volumes the file holds and is used only in the line about a
    // cancel; the restored count comes from the list of names. In the last row, 4 volumes with
    // none written and 1 failed leave 3 that were never reached. Failures make the message a
    // warning, a cancel alone does not, unlike in the compile's message.
    const Fall fall[] = {
        {{3, {"0001.flm", "0002.flm", "0003.flm"}, {}, false, {}}, klar + "3 volymer återställdes från fil.", false},
        {{5, {"0001.flm"}, {}, true, {}},
         klar + "1 volymer återställdes från fil.\nÅterställningen avbröts innan alla 5 volymer var återställda.",
         false},
        {{3, {"0001.flm"}, fel, false, {}},
         klar + "1 volymer återställdes från fil.\n\n2 volymer kunde inte skrivas:", true},
        {{4, {}, fel.mid(0, 1), true, {}},
         klar + "0 volymer återställdes från fil.\nÅterställningen avbröts innan alla 4 volymer var återställda."
             "\n\n1 volymer kunde inte skrivas:",
         true},
    };
    for (const Fall& f : fall) {
        // The failures follow the text one a line.
        const Slutmeddelande m = återställningens_meddelande(f.r, QStringLiteral("Mål"));
        // Without failures nothing is added, not even a line break, so the text must end exactly
        // where the table's does.
        EXPECT_EQ(m.text, f.text + (f.r.fel.isEmpty() ? QString() : u'\n' + f.r.fel.join(u'\n')));
        EXPECT_TRUE(m.detaljer.isEmpty());
        EXPECT_EQ(m.varning, f.varning) << f.text.toStdString();
    }
}
