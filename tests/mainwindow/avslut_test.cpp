/*
 * Lays out small folder trees with skriv_fil and checks what the Module1 helpers make of them: the
 * backup reminder, the start list's name, the first start's folders and the loose files. The
 * helpers look at the disk themselves, so a test writes its files before the call, then compares
 * the returned text or what lies on disk afterwards. Program title and root folder need no files.
 */
#include "mainwindow/avslut.h"
#include "mainwindow/uppstart.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>

class AvslutTest : public Testmiljo {};

TEST_F(AvslutTest, PåminnelseNämnerListorMedTioÄndringarEllerFler)
{
    // 12 and 25 reach the limit and 9 falls short. Delta's counter is no number and Epsilon has a
    // folder but no counter file; both are left out without failing the text.
    skriv_fil("Filmer/Alfa/backup_info.ini", "12\r\n");
    skriv_fil("Filmer/Beta/backup_info.ini", "9\r\n");
    skriv_fil("Filmer/Gamma/backup_info.ini", "25\r\n");
    skriv_fil("Filmer/Delta/backup_info.ini", "inget tal\r\n");
    QDir().mkpath(sökväg("Filmer/Epsilon"));
    const QString text = Module1::påminnelse_text({"Alfa", "Beta", "Gamma", "Delta", "Epsilon"}).text;
    EXPECT_EQ(text,
              QStringLiteral("Följande filmlistor bör säkerhetskopieras nu:\n\nAlfa (*12)\nGamma (*25)\n\n"
                             "[* = antal ändringar]\n\nVill du köra säkerhetskopieringen nu?\n"
                             "(du väljer själv vilka listor du vill säkerhetskopiera)"));
}

TEST_F(AvslutTest, IngenPåminnelseUnderTio)
{
    skriv_fil("Filmer/Alfa/backup_info.ini", "9\r\n");
    EXPECT_TRUE(Module1::påminnelse_text({"Alfa", "Saknas"}).isEmpty());
    skriv_fil("Filmer/Alfa/backup_info.ini", "10\r\n");
    // Part 2 of the split is the first list line, after the heading and a blank line. Ten itself
    // counts, as 9 gave no text.
    EXPECT_EQ(Module1::påminnelse_text({"Alfa"}).text.split(u'\n').at(2), QStringLiteral("Alfa (*10)"));
    // A counter beyond its 16 bits is as many changes as it can hold: the
    // reminder names the list, as the editor's count goes on from there.
    skriv_fil("Filmer/Alfa/backup_info.ini", "40000\r\n");
    EXPECT_EQ(Module1::läs_ändringsräknare(sökväg("Filmer/Alfa/")), 32767);
    EXPECT_EQ(Module1::påminnelse_text({"Alfa"}).text.split(u'\n').at(2), QStringLiteral("Alfa (*32767)"));
}

TEST_F(AvslutTest, Programtitel)
{
    EXPECT_EQ(Module1::bygg_programtitel(6, 1, 0), QStringLiteral("Kinovalvet v6.10"));
    EXPECT_EQ(Module1::bygg_programtitel(6, 0, 0), QStringLiteral("Kinovalvet v6.00"));
    // The last two numbers are joined after the point without padding or separator: 12 and 3 give
    // 123.
    EXPECT_EQ(Module1::bygg_programtitel(7, 12, 3), QStringLiteral("Kinovalvet v7.123"));
}

TEST_F(AvslutTest, StartlistansNamnGodtasBaraSomEnMapp)
{
    QDir().mkpath(sökväg("Filmer/Mina filmer"));
    QDir().mkpath(sökväg("Filmer/Standard"));
    skriv_fil("Filmer/Lös.flm", "x");
    // Asserted because without the link the last two cases would come out empty merely for want of
    // such a name.
    ASSERT_TRUE(QFile::link(sökväg("Filmer/Standard"), sökväg("Filmer/Länk")));  // no film list of its own
    struct Fall { const char* namn; const char* väntat; };
    // Letter case is ignored and the folder's own spelling returned, so standard gives Standard. A
    // name with a path in it gives nothing even where it leads to a real folder, as ../Filmer
    // does.
    const Fall fall[] = {
        {"Mina filmer", "Mina filmer"}, {"standard", "Standard"}, {"Standard", "Standard"},
        {"", ""}, {".", ""}, {"..", ""}, {"../Filmer", ""}, {"Standard/..", ""}, {"/tmp", ""},
        {"Mina\\filmer", ""}, {"\"Mina filmer\"", ""}, {"Lös.flm", ""}, {"Saknas", ""}, {"Stan\ndard", ""},
        {"Länk", ""}, {"länk", ""},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(Module1::hitta_filmlista(QString::fromUtf8(f.namn)), QString::fromUtf8(f.väntat)) << f.namn;
}

TEST_F(AvslutTest, RotmappenVägras)
{
    EXPECT_TRUE(Module1::är_rotmapp(QStringLiteral("/")));
    EXPECT_FALSE(Module1::är_rotmapp(m_programmapp));
    EXPECT_EQ(Module1::rotmapp_text(QStringLiteral("/")),
              QStringLiteral("Programmet måste ligga i en egen underkatalog till /.\nProgrammet kommer att avslutas!"));
}

TEST_F(AvslutTest, FörstaStartensMapparOchExempel)
{
    skriv_fil("0001.flm", "ett");
    skriv_fil("0002.flm", "två");
    Module1::skapa_filmermapp();
    Module1::skapa_persmapp();
    // The contents tell which sample went where: 0001.flm keeps its name, 0002.flm arrives as
    // 0010.flm.
    EXPECT_EQ(läs_fil("Filmer/Standard/0001.flm"), QByteArray("ett"));
    EXPECT_EQ(läs_fil("Filmer/Standard/0010.flm"), QByteArray("två"));
    EXPECT_TRUE(QDir(sökväg("Pers")).exists());
    EXPECT_EQ(app().aktuell_filmlistmapp, sökväg("Filmer/Standard/"));

    // A sample whose target exists stays where it is.
    skriv_fil("0001.flm", "nytt");
    Module1::skapa_filmermapp();
    EXPECT_EQ(läs_fil("0001.flm"), QByteArray("nytt"));
    EXPECT_EQ(läs_fil("Filmer/Standard/0001.flm"), QByteArray("ett"));
}

TEST_F(AvslutTest, LösaFilerFlyttasTillStandard)
{
    QDir().mkpath(sökväg("Filmer/Annan"));
    skriv_fil("Filmer/0005.flm", "fem");
    skriv_fil("Filmer/info.txt", "ny");
    skriv_fil("Filmer/Standard/info.txt", "gammal");
    // Only what lies directly in Filmer is moved. The info.txt already in Standard gives way to
    // the loose one, and the folder Annan stays.
    Module1::flytta_lösa_filer(Module1::lösa_filer_i_filmer());
    EXPECT_EQ(läs_fil("Filmer/Standard/0005.flm"), QByteArray("fem"));
    EXPECT_EQ(läs_fil("Filmer/Standard/info.txt"), QByteArray("ny"));
    EXPECT_TRUE(Module1::lösa_filer_i_filmer().isEmpty());
    EXPECT_TRUE(QDir(sökväg("Filmer/Annan")).exists());
}
