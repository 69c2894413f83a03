#include "core/textfil.h"
#include "testmiljo.h"

#include <QFile>
#include <QFileInfo>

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
