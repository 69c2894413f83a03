#include "bevakning.h"
#include "core/textfil.h"
#include "testmiljo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>

using textfil::Kodning;

TEST(Textkodning, AllaByteVarvarGenom1252)
{
    QByteArray alla;
    for (int i = 0; i < 256; ++i) alla.append(char(i));
    const QString text = textfil::avkoda_1252(alla);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0xE5], QChar(u'å'));
    EXPECT_EQ(textfil::koda_1252(text), alla);
    Kodning k;
    EXPECT_EQ(textfil::koda(text, &k), alla);
    EXPECT_EQ(k, Kodning::Windows1252);
}

TEST(Textkodning, Utf8KännsIgenBaraMedIckeAsciiByte)
{
    Kodning k;
    EXPECT_EQ(textfil::avkoda(QByteArray("R\xC3\xA4ven"), &k), QStringLiteral("Räven"));
    EXPECT_EQ(k, Kodning::Utf8);
    EXPECT_EQ(textfil::avkoda(QByteArray("R\xE4ven"), &k), QStringLiteral("Räven"));
    EXPECT_EQ(k, Kodning::Windows1252);
    EXPECT_EQ(textfil::avkoda(QByteArray("abc"), &k), QStringLiteral("abc"));
    EXPECT_EQ(k, Kodning::Windows1252);
    // Overlong and truncated sequences are no UTF-8.
    EXPECT_EQ(textfil::avkoda(QByteArray("\xC0\xAF"), &k).size(), 2);
    EXPECT_EQ(k, Kodning::Windows1252);
    EXPECT_EQ(textfil::avkoda(QByteArray("\xEF\xBB\xBFx"), &k), QStringLiteral("x"));
}

TEST(Textkodning, TextSom1252InteRymmerSkrivsSomUtf8)
{
    Kodning k;
    const QString text = QStringLiteral("Ωmega – ä");
    const QByteArray b = textfil::koda(text, &k);
    EXPECT_EQ(k, Kodning::Utf8);
    EXPECT_EQ(textfil::avkoda(b), text);
}

// Every written text reads back unchanged: Windows-1252 only where its bytes
// cannot be taken for UTF-8 or for the UTF-8 mark.
TEST(Textkodning, SkrivenTextLäsesTillbakaOförändrad)
{
    const struct { QString text; Kodning kodning; } fall[] = {
        {QStringLiteral("Över"), Kodning::Windows1252},
        {QStringLiteral("abc"), Kodning::Windows1252},
        {QStringLiteral("Ã–ver"), Kodning::Utf8},           // its Windows-1252 bytes are the UTF-8 of "Över"
        {QStringLiteral("â‚¬ 10"), Kodning::Utf8},          // ... of "€ 10"
        {QStringLiteral("Ã¥r och Ã¤ven"), Kodning::Utf8},
        {QStringLiteral("Ã– och ö"), Kodning::Windows1252},  // the "ö" byte alone is no UTF-8
        {QStringLiteral("Ã"), Kodning::Windows1252},         // a cut-off sequence is no UTF-8
        {QStringLiteral("ï»¿Titel"), Kodning::Utf8},         // its bytes are the UTF-8 mark
        {QStringLiteral(u"\uFEFFTitel"), Kodning::Utf8},     // a leading U+FEFF is kept
        {QStringLiteral("Ωmega"), Kodning::Utf8},
    };
    for (const auto& f : fall) {
        Kodning k;
        const QByteArray b = textfil::koda(f.text, &k);
        EXPECT_EQ(k, f.kodning) << f.text.toStdString();
        EXPECT_EQ(textfil::avkoda(b), f.text) << f.text.toStdString();
    }
}

// A text encoded piece by piece, the pieces split wherever a caller may split
// them, gives the bytes and the encoding of the whole text encoded at once,
// joined in memory or written to a file piece by piece.
TEST(Textkodning, StyckvisKodningGerSammaSomHelText)
{
    QTemporaryDir mapp;
    ASSERT_TRUE(mapp.isValid());
    const QString fil = mapp.filePath(QStringLiteral("stycken.txt"));
    const struct {
        const char* namn;
        QStringList stycken;
    } fall[] = {
        {"bara ascii", {"abc\r\n", "def\r\n", ""}},
        {"svenska bokstäver", {"Åsa\r\n", "Öberg\r\n", "slut"}},
        {"1252 som läses som utf-8", {"A\r\n", QString::fromUtf8("Ã–\r\n"), "B"}},
        {"1252 som utf-8 bara i ett stycke", {QString::fromUtf8("Ã–\r\n"), QString::fromUtf8("Å\r\n")}},
        {"utanför 1252 i andra stycket", {"Åsa\r\n", QString::fromUtf8("日本\r\n"), "€"}},
        {"markering först", {QString(QChar(0xFEFF)) + "a\r\n", "Å"}},
        {"tomt första stycke och markering", {"", QString(QChar(0xFEFF)) + "a\r\n"}},
        {"1252-byte som är markeringen", {QString::fromUtf8("ï»¿x\r\n"), "y"}},
        {"delad mitt i en följd", {QString::fromUtf8("Ã"), QString::fromUtf8("–\r\n")}},
        {"delad mellan två bokstäver", {"Å", "Ö"}},
        {"inga stycken", {}},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.namn);
        std::vector<textfil::Kodstycke> stycken;
        for (const QString& t : f.stycken)
            stycken.push_back(textfil::koda_stycke(t));
        Kodning hel = Kodning::Windows1252, fogad = Kodning::Utf8;
        const QByteArray väntat = textfil::koda(f.stycken.join(QString()), &hel);
        std::vector<textfil::Kodstycke> att_skriva = stycken;
        EXPECT_EQ(textfil::foga_stycken(stycken, &fogad), väntat);
        EXPECT_EQ(fogad, hel);
        textfil::skriv_stycken_atomiskt(fil, att_skriva);
        EXPECT_EQ(textfil::läs_binärt(fil), väntat);
        EXPECT_TRUE(att_skriva.empty());
    }
}

TEST(Textrader, AllaRadslutDelas)
{
    const struct { const char* text; QStringList rader; } fall[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
    };
    for (const auto& f : fall)
        EXPECT_EQ(textfil::dela_rader(QString::fromLatin1(f.text)), f.rader) << f.text;
}

class Textfil : public Testmiljo {};

TEST_F(Textfil, SkrivRaderGerCrLfOchErsätterSkrivskyddadFil)
{
    const QString p = sökväg(QStringLiteral("a.ini"));
    textfil::skriv_rader(p, {QStringLiteral("ett"), QStringLiteral("två")});
    EXPECT_EQ(läs_fil("a.ini"), QByteArray("ett\r\ntv\xE5\r\n"));
    QFile::setPermissions(p, QFileDevice::ReadOwner);
    textfil::skriv_rader(p, {QStringLiteral("tre")});
    EXPECT_EQ(läs_fil("a.ini"), QByteArray("tre\r\n"));
    EXPECT_EQ(textfil::läs_rader(p), QStringList{QStringLiteral("tre")});
}

TEST_F(Textfil, MisslyckadSkrivningRapporterasOchLämnarGamlaFilen)
{
    try {
        textfil::skriv(sökväg(QStringLiteral("saknas/x.ini")), QStringLiteral("x"));
        FAIL();
    } catch (const Fel& f) {
        EXPECT_EQ(f.nummer, 76);
    }
    skriv_fil("mapp/x.ini", "gammal");
    QFile::setPermissions(sökväg("mapp"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(sökväg("mapp")).isWritable()) GTEST_SKIP() << "running as a user who may write anywhere";
    EXPECT_THROW(textfil::skriv(sökväg(QStringLiteral("mapp/x.ini")), QStringLiteral("ny")), Fel);
    QFile::setPermissions(sökväg("mapp"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(läs_fil("mapp/x.ini"), QByteArray("gammal"));
}

TEST_F(Textfil, LäsningAvSaknadFilGer53Eller76)
{
    try { textfil::läs(sökväg("finnsinte.txt")); FAIL(); } catch (const Fel& f) { EXPECT_EQ(f.nummer, 53); }
    try { textfil::läs(sökväg("ingen/mapp.txt")); FAIL(); } catch (const Fel& f) { EXPECT_EQ(f.nummer, 76); }
    try { textfil::läs(m_programmapp); FAIL(); } catch (const Fel& f) { EXPECT_EQ(f.nummer, 75); }
}

TEST_F(Textfil, LäsningGerHelaFilenOchTomFilSomTomText)
{
    // A name with letters beyond ASCII, a file larger than one read buffer,
    // and an empty file, which reads as a null text.
    QByteArray stor;
    for (int i = 0; i < 20000; ++i)
        stor += "rad \xE5\xE4\xF6 " + QByteArray::number(i) + "\r\n";
    skriv_fil("Filmer/Åsa Öberg/0001.flm", stor);
    const QString text = textfil::läs(sökväg("Filmer/Åsa Öberg/0001.flm"));
    EXPECT_EQ(text, textfil::avkoda_1252(stor));
    skriv_fil("tom.txt", QByteArray());
    EXPECT_TRUE(textfil::läs(sökväg("tom.txt")).isNull());
    EXPECT_TRUE(textfil::läs_rader(sökväg("tom.txt")).isEmpty());
}

// A file is replaced in one step: its temporary file appears beside it under
// the writers' own name and is renamed over it; the old file is never removed
// first, so a kill at any moment leaves the old file or the new one.
TEST_F(Textfil, ErsättningÄrEttNamnbyte)
{
    // Both ways: the file unnamed until complete, and named from the start.
    for (const bool namnlös : {true, false}) {
        textfil::använd_namnlösa_filer(namnlös);
        skriv_fil("Filmer/A/0012.flm", "gammal");
        Mappbevakning bevakning(sökväg("Filmer/A"));
        ASSERT_TRUE(bevakning.fungerar());
        textfil::skriv(sökväg("Filmer/A/0012.flm"), QStringLiteral("ny"));
        textfil::använd_namnlösa_filer(true);
        const QStringList h = bevakning.händelser();
        ASSERT_EQ(h.size(), 3) << h.join(" | ").toStdString();
        const QString tillfällig = h[0].mid(QStringLiteral("skapad ").size());
        EXPECT_TRUE(tillfällig.startsWith(".0012.flm.kvtmp-")) << tillfällig.toStdString();
        EXPECT_TRUE(textfil::är_tillfällig_fil(tillfällig)) << tillfällig.toStdString();
        EXPECT_EQ(h[1], "flyttad från " + tillfällig);
        EXPECT_EQ(h[2], QStringLiteral("flyttad till 0012.flm"));
        EXPECT_EQ(läs_fil("Filmer/A/0012.flm"), QByteArray("ny"));
        EXPECT_EQ(QDir(sökväg("Filmer/A")).entryList(QDir::Files | QDir::Hidden), QStringList{"0012.flm"});
    }
}

TEST_F(Textfil, SkrivningBehållerRättigheterTidOchLänk)
{
    skriv_fil("a/x.ini", "gammal");
    QFile::setPermissions(sökväg("a/x.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QDateTime tid = QDateTime::fromMSecsSinceEpoch(1700000000250);
    textfil::skriv_atomiskt(sökväg("a/x.ini"), "ny", tid);
    EXPECT_EQ(läs_fil("a/x.ini"), QByteArray("ny"));
    const QFileDevice::Permissions ägare_grupp_andra(0x7777 & ~0x0700);  // not the bits of the user running
    EXPECT_EQ(QFileInfo(sökväg("a/x.ini")).permissions() & ägare_grupp_andra,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(QFileInfo(sökväg("a/x.ini")).lastModified(), tid);
    // A time before 1970 as well.
    const QDateTime förr = QDateTime::fromMSecsSinceEpoch(-86400250);
    textfil::skriv_atomiskt(sökväg("a/x.ini"), "förr", förr);
    EXPECT_EQ(QFileInfo(sökväg("a/x.ini")).lastModified(), förr);

    // A path that is a link replaces the file it names; the link stays.
    ASSERT_TRUE(QFile::link(sökväg("a/x.ini"), sökväg("a/länk.ini")));
    textfil::skriv(sökväg("a/länk.ini"), QStringLiteral("genom"));
    EXPECT_TRUE(QFileInfo(sökväg("a/länk.ini")).isSymLink());
    EXPECT_EQ(läs_fil("a/x.ini"), QByteArray("genom"));
}

// What a killed write left behind is removed; nothing else is, however like it
// it looks, and never a temporary file a running write still holds.
TEST_F(Textfil, KvarlämnadeTillfälligaFilerRensas)
{
    const QString mapp = sökväg("Filmer/A/");
    struct Fall { const char* namn; bool rensas; };
    const Fall fall[] = {
        {".0012.flm.kvtmp-aFEofv", true},
        {".setup.ini.kvtmp-ABCDEF", true},
        {".Åsa Öberg.txt.kvtmp-zzzzzz", true},
        {"0012.flm", false},
        {"0012.flm.aFEofv", false},          // another program's temporary, or a user's name
        {"0012.flm.backup", false},
        {"0012.flm.kvtmp-aFEofv", false},    // no leading dot
        {".kvtmp-aFEofv", false},            // names no file
        {"..kvtmp-aFEofv", false},
        {".0012.flm.kvtmp-aFEof", false},    // five letters
        {".0012.flm.kvtmp-aFEofvx", false},  // seven
        {".0012.flm.kvtmp-aFEof1", false},
        {".0012.flm.kvtmp-aFEöfv", false},
        {".0012.flm.KVTMP-aFEofv", false},
        {".0012.flm.kvtmp_aFEofv", false},
    };
    for (const Fall& f : fall) {
        skriv_fil("Filmer/A/" + QString::fromUtf8(f.namn), "innehåll");
        EXPECT_EQ(textfil::är_tillfällig_fil(QString::fromUtf8(f.namn)), f.rensas) << f.namn;
    }
    // A folder and a link with the temporary name, and one a running write holds.
    QDir().mkpath(mapp + ".mapp.kvtmp-aFEofv");
    skriv_fil("användarens.txt", "behålls");
    ASSERT_TRUE(QFile::link(sökväg("användarens.txt"), mapp + ".länk.kvtmp-aFEofv"));
    skriv_fil("Filmer/A/.pågår.flm.kvtmp-QwErTy", "skrivs");
    const int hållen = ::open(QFile::encodeName(mapp + ".pågår.flm.kvtmp-QwErTy").constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(hållen, 0);
    ASSERT_EQ(::flock(hållen, LOCK_EX), 0);

    EXPECT_EQ(textfil::rensa_tillfälliga_filer(mapp), 3);
    for (const Fall& f : fall)
        EXPECT_EQ(QFileInfo::exists(mapp + QString::fromUtf8(f.namn)), !f.rensas) << f.namn;
    EXPECT_TRUE(QFileInfo(mapp + ".mapp.kvtmp-aFEofv").isDir());
    EXPECT_TRUE(QFileInfo(mapp + ".länk.kvtmp-aFEofv").isSymLink());
    EXPECT_EQ(läs_fil("användarens.txt"), QByteArray("behålls"));
    EXPECT_TRUE(QFileInfo::exists(mapp + ".pågår.flm.kvtmp-QwErTy"));

    // Once the write is gone (killed: its lock goes with it), its file goes too.
    ::close(hållen);
    EXPECT_EQ(textfil::rensa_tillfälliga_filer(mapp), 1);
    EXPECT_FALSE(QFileInfo::exists(mapp + ".pågår.flm.kvtmp-QwErTy"));
    EXPECT_EQ(textfil::rensa_tillfälliga_filer(sökväg("finns/inte")), 0);
}

// The next save into a folder removes what a killed save left there.
TEST_F(Textfil, NästaSparningIMappenRensar)
{
    skriv_fil("Filmer/B/0012.flm", "volym");
    skriv_fil("Filmer/B/.0012.flm.kvtmp-aFEofv", "halv");
    skriv_fil("Filmer/B/0012.flm.backup", "användarens");
    textfil::skriv(sökväg("Filmer/B/0003.flm"), QStringLiteral("ny"));
    EXPECT_EQ(QDir(sökväg("Filmer/B")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"0003.flm", "0012.flm", "0012.flm.backup"}));
}
