// The workbook of the main list: which columns it takes and in what order, and
// the workbook read back from its sheet (rows, header, bold, widths); a failed
// write; the place each workbook gets.
#include "arbetsbokslasare.h"
#include "exchange/kalkylblad.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace exchange;

namespace {

Listunderlag tre_rader()
{
    Listunderlag u;
    u.rubriker = QStringList{"Nr", "Titel", "År"};
    u.rader.push_back({"0012", "Alien", "1979"});
    u.rader.push_back({"0013", "", "1985"});                           // an empty middle value
    u.rader.push_back({"0014", "Tom & Jerry <\"x\"> åäö", "1940"});    // markup and Swedish letters
    return u;
}

} // namespace

TEST(Kalkylbladskolumner, Tabell)
{
    const struct {
        const char* namn;
        QStringList ordning;
        QList<int> bredder;
        bool alla;
        QList<int> kolumner;
    } fall[] = {
        {"lagrad ordning", {"0", "3", "1", "2"}, {50, 50, 50, 50}, false, {0, 3, 1, 2}},
        {"dold kolumn lämnas", {"0", "3", "1", "2"}, {50, 0, 50, 50}, false, {0, 3, 2}},
        {"samtliga kolumner", {"0", "3", "1", "2"}, {50, 0, 50, 0}, true, {0, 3, 1, 2}},
        {"ursprunglig ordning", ursprunglig_kolumnordning(3), {50, 50, 50}, false, {0, 1, 2}},
        // A place whose entry names no column of this list goes to the columns left.
        {"okänd kolumn", {"2", "9", "x", "0"}, {50, 50, 50, 50}, false, {2, 1, 3, 0}},
        {"kortare ordning", {"1"}, {50, 50, 50}, false, {1, 0, 2}},
        {"inga kolumner", {"0"}, {}, true, {}},
    };
    for (const auto& f : fall)
        EXPECT_EQ(kalkylbladskolumner(f.ordning, f.bredder, f.alla), f.kolumner) << f.namn;
    EXPECT_EQ(ursprunglig_kolumnordning(3), (QStringList{"0", "1", "2"}));
}

TEST(Celltal, Tabell)
{
    const struct {
        const char* text;
        std::optional<double> tal;
    } fall[] = {
        {"117", 117},
        {"0", 0},
        {"-9", -9},
        {"3,5", 3.5},    // the main list's decimal comma
        {"12.25", 12.25}, // a point, as the volume files write it
        {"0,5", 0.5},
        {"2001", 2001},   // a title that is a number is one in the sheet too
        {"0001", std::nullopt},  // the volume number keeps its zeros
        {"007", std::nullopt},
        {"01:35", std::nullopt},  // a time of the hh:mm format
        {"1.2.3", std::nullopt},
        {"1,234.5", std::nullopt},
        {"3,", std::nullopt},
        {",5", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 min", std::nullopt},
        {"---", std::nullopt},
        {"1e5", std::nullopt},
        {"\u0665", std::nullopt},  // a digit of another script
        {"123456789012345", 123456789012345.0},
        {"1234567890123456", std::nullopt},  // more digits than a sheet keeps
    };
    for (const auto& f : fall)
        EXPECT_EQ(celltal(QString::fromUtf8(f.text)), f.tal) << f.text;
}

class Arbetsbok : public Testmiljo {};

TEST_F(Arbetsbok, TalSkrivsSomTalOchVolymnumretSomText)
{
    Listunderlag u;
    u.rubriker = QStringList{"Nr", "Betyg", "Ledig tid", "Speltid", "Titel", "2001"};
    u.rader.push_back({"0001", "3,5", "12.5", "01:35", "2001", "117"});
    u.rader.push_back({"0002", "4", "-9", "117", "Alien", ""});
    const QString fil = sökväg(QStringLiteral("tal.xlsx"));
    ASSERT_TRUE(skriv_arbetsbok(u, true, fil).klar());
    const Arbetsblad b = läs_arbetsblad(fil);
    ASSERT_TRUE(b.läst);
    // The header row stays text, a heading that is a number included; the
    // volume numbers and the time stay text; every plain number is a number.
    const QList<QPoint> tal = {{1, 1}, {2, 1}, {4, 1}, {5, 1}, {1, 2}, {2, 2}, {3, 2}};
    EXPECT_EQ(b.tal, tal);
    EXPECT_EQ(b.rader, (QList<QStringList>{{"Nr", "Betyg", "Ledig tid", "Speltid", "Titel", "2001"},
                                           {"0001", "3.5", "12.5", "01:35", "2001", "117"},
                                           {"0002", "4", "-9", "117", "Alien"}}));
}

TEST_F(Arbetsbok, RaderOchRubrikerLäsesTillbaka)
{
    for (const bool rubrikrad : {true, false}) {
        const QString fil = sökväg(rubrikrad ? QStringLiteral("med.xlsx") : QStringLiteral("utan.xlsx"));
        const Exportresultat r = skriv_arbetsbok(tre_rader(), rubrikrad, fil);
        ASSERT_TRUE(r.klar()) << r.fel->beskrivning.toStdString();
        EXPECT_EQ(r.rader, 3);
        const Arbetsblad b = läs_arbetsblad(fil);
        ASSERT_TRUE(b.läst) << rubrikrad;
        QList<QStringList> väntat = {
            {"0012", "Alien", "1979"},
            {"0013", "", "1985"},  // the blank cell keeps the next value in its column
            {"0014", QString::fromUtf8("Tom & Jerry <\"x\"> åäö"), "1940"},
        };
        if (rubrikrad)
            väntat.prepend(utf8_lista({"Nr", "Titel", "År"}));
        EXPECT_EQ(b.rader, väntat) << rubrikrad;
        // Only the header is bold.
        const QList<QPoint> feta = rubrikrad ? QList<QPoint>{{0, 0}, {1, 0}, {2, 0}} : QList<QPoint>{};
        EXPECT_EQ(b.feta, feta) << rubrikrad;
        // Each column fits its widest text: the title column is the widest.
        ASSERT_EQ(b.bredder.size(), 3);
        EXPECT_GT(b.bredder.value(1), b.bredder.value(0));
        EXPECT_GE(b.bredder.value(1), 22.0);  // its 21 characters and a little room
    }
}

TEST_F(Arbetsbok, TomListaGerBaraRubrikraden)
{
    Listunderlag u;
    u.rubriker = QStringList{"Nr", "Titel"};
    ASSERT_TRUE(skriv_arbetsbok(u, true, sökväg(QStringLiteral("a.xlsx"))).klar());
    const Arbetsblad a = läs_arbetsblad(sökväg(QStringLiteral("a.xlsx")));
    ASSERT_TRUE(a.läst);
    EXPECT_EQ(a.rader, (QList<QStringList>{{"Nr", "Titel"}}));
    ASSERT_TRUE(skriv_arbetsbok(u, false, sökväg(QStringLiteral("b.xlsx"))).klar());
    const Arbetsblad b = läs_arbetsblad(sökväg(QStringLiteral("b.xlsx")));
    ASSERT_TRUE(b.läst);
    EXPECT_TRUE(b.rader.isEmpty());
}

TEST_F(Arbetsbok, RaderLästaPåPlats)
{
    // The main list's rows are read in place through the source.
    const QList<QStringList> källa = {{"1", "a"}, {"2", "b"}};
    Listunderlag u;
    u.rubriker = QStringList{"Nr", "Titel"};
    u.källrader = 2;
    u.källa = [&](qint32 r, qsizetype k) { return QStringView(källa.at(r).at(k)); };
    ASSERT_TRUE(skriv_arbetsbok(u, false, sökväg(QStringLiteral("k.xlsx"))).klar());
    EXPECT_EQ(läs_arbetsblad(sökväg(QStringLiteral("k.xlsx"))).rader, källa);
}

TEST_F(Arbetsbok, MisslyckadSkrivningLämnarIngetEfterSig)
{
    const QString mapp = sökväg(QStringLiteral("upptagen.xlsx"));
    QDir().mkpath(mapp);  // a folder where the workbook should go
    const Exportresultat r = skriv_arbetsbok(tre_rader(), true, mapp);
    EXPECT_FALSE(r.klar());
    EXPECT_TRUE(QFileInfo(mapp).isDir());
    const Exportresultat saknas = skriv_arbetsbok(tre_rader(), true, sökväg(QStringLiteral("finns/inte/a.xlsx")));
    ASSERT_FALSE(saknas.klar());
    EXPECT_EQ(saknas.fel->nummer, Fel::SokvagSaknas);
    // Only the program's own files: no half workbook, no working files.
    EXPECT_EQ(QDir(m_programmapp).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Arbetsbok, VarjeArbetsbokFårEgenPlats)
{
    const QByteArray förut = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_tmp.path().toUtf8());
    QSet<QString> mappar;
    for (const char* namn : {"Standard", "Standard", "", ".dold", "a/b"}) {
        const QString plats = ny_kalkylbladsplats(QString::fromUtf8(namn));
        const QFileInfo fi(plats);
        EXPECT_TRUE(plats.startsWith(m_tmp.path() + u'/')) << plats.toStdString();
        EXPECT_TRUE(fi.dir().exists());
        EXPECT_FALSE(fi.exists());
        // The folder is the user's alone.
        EXPECT_EQ(QFile::permissions(fi.absolutePath()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
        mappar << fi.absolutePath();
        const QString väntat = QString::fromUtf8(namn) == u"Standard" ? QStringLiteral("Standard.xlsx")
                             : QString::fromUtf8(namn) == u"a/b"      ? QStringLiteral("a_b.xlsx")
                                                                       : QStringLiteral("Filmlista.xlsx");
        EXPECT_EQ(fi.fileName(), väntat) << namn;
    }
    EXPECT_EQ(mappar.size(), 5);
    // A temporary folder that is missing is an error, never the root folder.
    qputenv("TMPDIR", (m_tmp.path() + QStringLiteral("/finns_inte")).toUtf8());
    EXPECT_THROW(ny_kalkylbladsplats(QStringLiteral("Standard")), Fel);
    EXPECT_FALSE(skriv_arbetsbok(tre_rader(), true, sökväg(QStringLiteral("a.xlsx"))).klar());
    EXPECT_FALSE(QFileInfo::exists(sökväg(QStringLiteral("a.xlsx"))));
    qputenv("TMPDIR", förut);
}
