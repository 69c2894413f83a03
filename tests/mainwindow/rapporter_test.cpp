#include "mainwindow/personram.h"
#include "mainwindow/rapporter.h"
#include "filmlistmiljo.h"

#include "core/fel.h"

#include <QDir>
#include <QFile>

using rapporter::Rapportrad;

namespace {
QString rapport(const QList<Rapportrad>& rader) { return rapporter::dubblettrapport(rader); }
} // namespace

class RapportTest : public Testmiljo {};

TEST_F(RapportTest, DubblettexempletsBytes)
{
    // Volume 12 film 3 and volume 40 film 1, both titled Alien.
    const QList<Rapportrad> rader = {{"0012", "3", "Alien"}, {"0020", "1", "Ensam"}, {"0040", "1", "Alien"}};
    rapporter::skriv_rapport(rapport(rader));
    EXPECT_EQ(läs_fil("dublett-check.txt"), QByteArray("0012, 03 - Alien\r\n"
                                                       "0040, 01 - Alien\r\n"
                                                       "\r\n"
                                                       "\r\n"
                                                       "\r\n"));
}

TEST(Rapporter, GrupperIRadernasOrdning)
{
    // Letter case is ignored, a trailing space is not.
    EXPECT_EQ(rapport({{"0001", "1", "Alien"}, {"0002", "2", "ALIEN"}, {"0003", "1", "Alien "}}),
              QStringLiteral("0001, 01 - Alien\r\n0002, 02 - ALIEN\r\n\r\n\r\n"));
    // Three rows of a title make one group, written at the first of them; two
    // sets follow the order of their first rows.
    const QList<Rapportrad> rader = {{"0005", "1", "Bamse"}, {"0001", "2", "Alien"}, {"0009", "12", "bamse"},
                                     {"0003", "1", "Cobra"}, {"0002", "4", "Bamse"}, {"0004", "1", "alien"}};
    EXPECT_EQ(rapport(rader), QStringLiteral("0005, 01 - Bamse\r\n0009, 12 - bamse\r\n0002, 04 - Bamse\r\n\r\n\r\n"
                                             "0001, 02 - Alien\r\n0004, 01 - alien\r\n\r\n\r\n"));
    EXPECT_TRUE(rapport({{"0001", "1", "A"}, {"0002", "1", "B"}}).isEmpty());

    // Cancelled after the first row: what was found until then.
    int anrop = 0;
    const QString avbruten = rapporter::dubblettrapport(rader, [&](int klara, int totalt) {
        EXPECT_EQ(totalt, 6);
        EXPECT_EQ(klara, anrop);
        return ++anrop <= 1;
    });
    EXPECT_EQ(avbruten, QStringLiteral("0005, 01 - Bamse\r\n0009, 12 - bamse\r\n0002, 04 - Bamse\r\n\r\n\r\n"));

    // A film number that is no number fails the report.
    EXPECT_THROW(rapport({{"0001", "x", "A"}, {"0002", "1", "a"}}), Fel);
}

TEST(Rapporter, SloganraderIFilmordning)
{
    volympost v = testvolym({QStringLiteral("Ett"), QStringLiteral("Två"), QStringLiteral("Tre")});
    v.film[0].slogan = QStringLiteral("Första");
    v.film[2].slogan = QStringLiteral("Rad ett\r\nrad två");
    v.film[3].slogan = QStringLiteral("Utanför filmantalet");
    EXPECT_EQ(rapporter::sloganrader(v), QStringLiteral("Första (Ett)\r\nRad ett\r\nrad två (Tre)\r\n"));
}

class PersonramTest : public Testmiljo {
protected:
    void person(const QString& lista, const QString& fil) { skriv_fil(QStringLiteral("Pers/") + lista + u'/' + fil, "x"); }
};

TEST_F(PersonramTest, NamnenUrKrediteringarna)
{
    volympost v = testvolym({QStringLiteral("Ett"), QStringLiteral("Två")});
    v.film[0].skådespelare = QStringLiteral("Anna Ek, Bo Lind");
    v.film[0].klippare = QStringLiteral("Cia Berg");
    v.film[0].regissör = QStringLiteral(" ,, Dan Ås ");
    v.film[1].skådespelare = QStringLiteral("anna ek");
    v.film[1].producent = QStringLiteral("Eva\r\nFalk");
    // The volume: each name once, the first form kept, in field order per film.
    EXPECT_EQ(personram::samla_namn(v, {1, 2}),
              (QStringList{"Anna Ek", "Bo Lind", "Dan Ås", "Cia Berg", "Eva\r\nFalk"}));
    // One film.
    EXPECT_EQ(personram::samla_namn(v, {2}), (QStringList{"anna ek", "Eva\r\nFalk"}));
}

TEST_F(PersonramTest, PersonfilerPerPersonlista)
{
    person("Standard", "anna ek.skd");
    person("Standard", "Bo Lind.SKD");
    person("Skådisar", "Anna Ek.skd");
    person("Skådisar", "annan.txt");
    skriv_fil("Pers/hemlig.skd", "x");
    // A folder that links elsewhere is no person list.
    ASSERT_TRUE(QFile::link(sökväg("Pers/Standard"), sökväg("Pers/Länk")));
    const QString pers = sökväg("Pers/");
    const QStringList listor = personram::personlistor(pers);
    EXPECT_EQ(listor, (QStringList{"Skådisar", "Standard"}));

    const QStringList namn{"Bo Lind", "Anna Ek", "Okänd", "../hemlig", "Standard/anna ek", "..", "Eva\nAs"};
    QList<personram::Träff> träffar = personram::hitta_personfiler(pers, listor, namn);
    ASSERT_EQ(träffar.size(), 3);
    EXPECT_EQ(träffar[0], (personram::Träff{"Skådisar", 0, "Anna Ek", pers + "Skådisar/Anna Ek.skd"}));
    EXPECT_EQ(träffar[1], (personram::Träff{"Standard", 1, "Bo Lind", pers + "Standard/Bo Lind.SKD"}));
    EXPECT_EQ(träffar[2], (personram::Träff{"Standard", 1, "Anna Ek", pers + "Standard/anna ek.skd"}));
    // The frame lists them by name; a name of two lists in the lists' order.
    personram::sortera(träffar);
    EXPECT_EQ(träffar[0].lista + träffar[0].namn, QStringLiteral("SkådisarAnna Ek"));
    EXPECT_EQ(träffar[1].lista + träffar[1].namn, QStringLiteral("StandardAnna Ek"));
    EXPECT_EQ(träffar[2].namn, QStringLiteral("Bo Lind"));

    for (const char* n : {"", ".", "..", "a/b", "a\\b", "a\nb", "../x"})
        EXPECT_FALSE(personram::giltigt_filnamn(QString::fromUtf8(n))) << n;
    EXPECT_TRUE(personram::giltigt_filnamn(QStringLiteral("Anna-Lena O'Brien")));
}
