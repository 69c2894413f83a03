#include "editor/lanare.h"

#include "core/textfil.h"
#include "testmiljo.h"

#include <QDir>
#include <QFile>

using namespace editor::lånare;

namespace {

class Lanare : public Testmiljo {
protected:
    QString fil() const { return sökväg(QStringLiteral("loan.ini")); }
};

} // namespace

TEST_F(Lanare, LäsningHopparÖverTommaRaderOchSaknadFilÄrTom)
{
    EXPECT_TRUE(läs(fil()).isEmpty());
    skriv_fil(QStringLiteral("loan.ini"), QByteArray("Eva\r\n\r\n Bo \r\nAnna"));
    EXPECT_EQ(läs(fil()), (QStringList{"Eva", " Bo ", "Anna"}));  // names are not trimmed
}

TEST_F(Lanare, FönstretsOrdningOchSammanslagningMedFilen)
{
    // The lend dialog adds to the end, in the file's order.
    EXPECT_EQ(lägg_till(fil(), QStringLiteral("Örjan"), Ordning::Filens).utfall, Utfall::Ändrad);
    Ändring ä = lägg_till(fil(), QStringLiteral("Bo"), Ordning::Filens);
    EXPECT_EQ(ä.namn, utf8_lista({"Örjan", "Bo"}));
    EXPECT_EQ(ä.vald, 1);
    EXPECT_EQ(läs_fil(QStringLiteral("loan.ini")), textfil::koda_1252(QString::fromUtf8("Örjan\r\nBo\r\n")));

    // The editor, which loaded its list before, starts from the file as it stands:
    // both names stay, and its write is alphabetical again (å, ä, ö after z).
    ä = lägg_till(fil(), QStringLiteral("anna"), Ordning::Alfabetisk);
    EXPECT_EQ(ä.utfall, Utfall::Ändrad);
    EXPECT_EQ(ä.namn, utf8_lista({"anna", "Bo", "Örjan"}));
    EXPECT_EQ(läs(fil()), ä.namn);

    // Letter case does not make another name.
    ä = lägg_till(fil(), QStringLiteral("BO"), Ordning::Alfabetisk);
    EXPECT_EQ(ä.utfall, Utfall::Oförändrad);
    EXPECT_EQ(ä.vald, 1);
    EXPECT_EQ(lägg_till(fil(), QString(), Ordning::Filens).utfall, Utfall::Oförändrad);

    // A name removed elsewhere is not brought back by the next write.
    QStringList utan_bo = läs(fil());
    utan_bo.removeAll(QStringLiteral("Bo"));
    textfil::skriv_rader(fil(), utan_bo);
    ä = lägg_till(fil(), QStringLiteral("Cecilia"), Ordning::Filens);
    EXPECT_EQ(ä.namn, utf8_lista({"anna", "Örjan", "Cecilia"}));
}

TEST_F(Lanare, BorttagningVäljerNamnetFöre)
{
    textfil::skriv_rader(fil(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Ändring ä = ta_bort(fil(), QStringLiteral("B"), Ordning::Filens);
    EXPECT_EQ(ä.utfall, Utfall::Ändrad);
    EXPECT_EQ(ä.namn, (QStringList{"A", "C"}));
    EXPECT_EQ(ä.vald, 0);
    ä = ta_bort(fil(), QStringLiteral("A"), Ordning::Filens);
    EXPECT_EQ(ä.vald, -1);  // the first one removed: nothing selected
    EXPECT_EQ(läs_fil(QStringLiteral("loan.ini")), QByteArray("C\r\n"));
    // A name no longer in the file changes nothing.
    EXPECT_EQ(ta_bort(fil(), QStringLiteral("B"), Ordning::Filens).utfall, Utfall::Oförändrad);
}

TEST_F(Lanare, HögstHundraNamn)
{
    QStringList namn;
    for (int i = 0; i < 100; ++i)
        namn.append(QStringLiteral("Namn %1").arg(i, 3, 10, QChar(u'0')));
    textfil::skriv_rader(fil(), namn);
    const QByteArray före = läs_fil(QStringLiteral("loan.ini"));
    Ändring ä = lägg_till(fil(), QStringLiteral("Ny"), Ordning::Alfabetisk);
    EXPECT_EQ(ä.utfall, Utfall::Full);
    EXPECT_EQ(läs_fil(QStringLiteral("loan.ini")), före);
    EXPECT_EQ(ta_bort(fil(), QStringLiteral("Namn 050"), Ordning::Alfabetisk).namn.size(), 99);
    EXPECT_EQ(lägg_till(fil(), QStringLiteral("Ny"), Ordning::Alfabetisk).utfall, Utfall::Ändrad);
}

TEST_F(Lanare, MisslyckadSkrivningBehållerÄndringenOchRapporteras)
{
    // loan.ini is a folder here: the write fails, the change is still shown.
    QDir().mkpath(fil());
    const Ändring ä = lägg_till(fil(), QStringLiteral("Eva"), Ordning::Filens);
    EXPECT_EQ(ä.namn, QStringList{QStringLiteral("Eva")});
    ASSERT_TRUE(ä.fel);
    EXPECT_TRUE(felmeddelande(*ä.fel).startsWith(QStringLiteral("Ett fel uppstod.\n\n[")));
}

TEST_F(Lanare, EnRadbrytningÄrEttBlankstegOchEttNamn)
{
    Ändring ä = lägg_till(fil(), QStringLiteral("Rad1\r\nRad2"), Ordning::Alfabetisk);
    EXPECT_EQ(ä.utfall, Utfall::Ändrad);
    EXPECT_EQ(ä.namn, QStringList{"Rad1 Rad2"});
    EXPECT_EQ(läs(fil()), QStringList{"Rad1 Rad2"});
    // The same name typed on one line is the name already listed.
    ä = lägg_till(fil(), QStringLiteral("rad1 rad2"), Ordning::Filens);
    EXPECT_EQ(ä.utfall, Utfall::Oförändrad);
    EXPECT_EQ(ä.vald, 0);
}
