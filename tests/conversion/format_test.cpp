// The older formats' records: each writes back exactly what it read, keeps
// free-form values in their own form, and refuses files it cannot take whole.
#include "conversion/kinovalvet42.h"
#include "core/fel.h"
#include "qtutskrift.h"

#include <gtest/gtest.h>

using namespace konvertering;

namespace {

Kinovalvet42 exempel42()
{
    Kinovalvet42 p;
    p.arkivnr = QStringLiteral("A-12");
    p.köpfilm = {Värde::Typ::Sanning, QStringLiteral("#TRUE#")};
    p.filmantal = 3;
    p.bandtid = QStringLiteral("180");
    p.utlånad = -1;
    p.utlånad_till = QStringLiteral("Åsa Öberg");
    p.utlånaddatum = QStringLiteral("1999-05-01");
    p.anteckningar = QStringLiteral("Lånad, kommer tillbaka");
    p.kostnad = {Värde::Typ::Tal, QStringLiteral("248.5")};
    p.filmformat = QStringLiteral("VHS");
    for (int k = 0; k < Kinovalvet42::k_filmer; ++k) {
        Kinovalvet42::Film& f = p.film[k];
        f.filmtitel = QStringLiteral("Titel %1").arg(k + 1);
        f.skådespelare = QStringLiteral("Skådis %1").arg(k + 1);
        f.betyg = qint16(k - 1);
        f.hastighet = qint16(k % 3 - 1);
        f.nyckelord = QStringLiteral("nyckel, ord");
        f.länk1 = QStringLiteral("länk ett %1").arg(k + 1);
        f.länk2 = QStringLiteral("länk två %1").arg(k + 1);
    }
    p.filmövrigt = QStringLiteral("övrigt\r\nflera rader");
    return p;
}

QString skrivet(const Kinovalvet42& p)
{
    Postskrivare ut;
    p.skriv(ut);
    return ut.innehåll();
}

Kinovalvet42 läst(const QString& text)
{
    Postläsare in(text);
    EXPECT_EQ(in.läs_text(), Kinovalvet42::märke);
    return Kinovalvet42::läs(in);
}

} // namespace

TEST(Kinovalvet42, SkriverTillbakaDetLasteOchKolumnvis)
{
    const Kinovalvet42 p = exempel42();
    const QString text = skrivet(p);
    EXPECT_EQ(läst(text), p);
    EXPECT_EQ(text, skrivet(läst(text)));

    const QStringList rader = text.split(QStringLiteral("\r\n"));
    // The notes span two lines; every other value has one.
    EXPECT_EQ(rader.size() - 1, Kinovalvet42::k_värden + 1);
    EXPECT_EQ(rader[0], QStringLiteral("\"Kinovalvet42\""));
    EXPECT_EQ(rader[2], QStringLiteral("#TRUE#"));
    EXPECT_EQ(rader[9], QStringLiteral("248.5"));  // a bare cost stays bare
    // Column by column: titles are values 12 to 17, film 3's cast value 20.
    EXPECT_EQ(rader[11], QStringLiteral("\"Titel 1\""));
    EXPECT_EQ(rader[16], QStringLiteral("\"Titel 6\""));
    EXPECT_EQ(rader[19], QStringLiteral("\"Skådis 3\""));
    EXPECT_EQ(rader[53], QStringLiteral("-1"));  // film 1's rating
    EXPECT_EQ(rader[149], QStringLiteral("\"länk ett 1\""));
    EXPECT_EQ(rader[160], QStringLiteral("\"länk två 6\""));
}

TEST(Kinovalvet42, LaserVardenPaSammaRadOchTomtSomNoll)
{
    // Values may share a line; an empty value is the empty text or 0.
    QString text = QStringLiteral("\"Kinovalvet42\",\"1\",0,2,\"90\",,\"\",\"\",\"\",\"\",\"\"\r\n");
    for (int i = 12; i <= 162; ++i)
        text += QStringLiteral(",");
    text += QStringLiteral("\r\n");
    const Kinovalvet42 p = läst(text);
    EXPECT_EQ(p.filmantal, 2);
    EXPECT_EQ(p.utlånad, 0);
    EXPECT_EQ(p.film[0].betyg, 0);
    EXPECT_TRUE(p.filmövrigt.isEmpty());
}

TEST(Kinovalvet42, VagrarFilerDenInteKanTaHela)
{
    const QString hel = skrivet(exempel42());
    QStringList rader = hel.split(QStringLiteral("\r\n"));
    struct Fall { const char* namn; int rad; QString värde; int fel; };
    const Fall fall[] = {
        {"filmantal över sex", 3, QStringLiteral("7"), Fel::IndexUtanfor},
        {"negativt filmantal", 3, QStringLiteral("-1"), Fel::IndexUtanfor},
        {"text som betyg", 53, QStringLiteral("\"bra\""), Fel::TypFel},
        {"utlånad utanför 16 bitar", 5, QStringLiteral("40000"), Fel::Spill},
    };
    for (const Fall& f : fall) {
        QStringList r = rader;
        r[f.rad] = f.värde;
        try {
            läst(r.join(QStringLiteral("\r\n")));
            ADD_FAILURE() << f.namn;
        } catch (const Fel& e) {
            EXPECT_EQ(e.nummer, f.fel) << f.namn;
        }
    }
    // A file that ends before its last value.
    const QString kort = hel.left(hel.lastIndexOf(QStringLiteral("\"övrigt")));
    try {
        läst(kort);
        ADD_FAILURE() << "avkortad";
    } catch (const Fel& e) {
        EXPECT_EQ(e.nummer, Fel::EfterFilslut);
    }
}
