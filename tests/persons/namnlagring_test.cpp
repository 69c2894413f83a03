#include "persons/namnlagring.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"
#include "testmiljo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace persons;

namespace {

class Namnlagringstest : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        for (const char* l : {"Standard", "Andra"})
            QDir().mkpath(personlistmapp(QString::fromUtf8(l)));
    }
    static QString u(const char* t) { return QString::fromUtf8(t); }
    void person(const QString& lista, const QString& namn, const QString& meriter,
                const QString& filnamn = QString())
    {
        personpost p;
        p.namn = namn;
        p.meritlista = meriter;
        p.kommentarer = QStringLiteral("rad 1\r\nrad 2");
        ASSERT_TRUE(Module4::spara_personfil(p, personlistmapp(lista) + (filnamn.isEmpty() ? personfilnamn(namn) : filnamn)));
    }
    personpost läs(const QString& lista, const QString& filnamn) const
    {
        personpost p;
        Module4::läs_personfil(p, personlistmapp(lista) + filnamn);
        return p;
    }
    // Every file under the program folder with its bytes.
    QMap<QString, QByteArray> alla_filer() const
    {
        QMap<QString, QByteArray> m;
        QDirIterator it(m_programmapp, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            m.insert(f, läs_fil(f.mid(m_programmapp.size())));
        }
        return m;
    }
    static Namnlagringsval val(bool spara_nya, bool uppdatera, const char* lista = "Standard")
    {
        return {spara_nya, uppdatera, QString::fromUtf8(lista)};
    }
};

} // namespace

TEST(Meritlista, TitelLäggsTillBaraNärDenSaknas)
{
    const struct {
        const char* före;
        const char* titel;
        const char* efter;
        bool ändrad;
    } fall[] = {
        {"", "Alien", "Alien", true},
        {"Ran||Alien", "ALIEN", "Ran||Alien", false},    // letter case ignored
        {"Aliens", "Alien", "Aliens||Alien", true},       // a whole entry, not a part
        {"Ran||", "Alien", "Ran||Alien", true},           // no empty entry between
        {"Ran", "", "Ran", false},                        // an empty title adds nothing
    };
    for (const auto& f : fall) {
        QString lista = QString::fromUtf8(f.före);
        EXPECT_EQ(lägg_till_merit(lista, QString::fromUtf8(f.titel)), f.ändrad) << f.före << " + " << f.titel;
        EXPECT_EQ(lista, QString::fromUtf8(f.efter));
    }
}

TEST_F(Namnlagringstest, NyaNamnFårEnPersonfilOchKändaNamnMeritenEnGång)
{
    person(u("Standard"), u("Dan Ö"), u("Ran"));
    person(u("Standard"), u("Cecilia"), u("ALIEN||Ran"));
    person(u("Standard"), u("Fia"), u("Ran"), u("Fia.skd"));  // an older file name in other letter case
    skriv_fil("Pers/Standard/eva.skd", crlf({"\"Kinovalvet2\"", "\"Eva\""}));
    const QByteArray cecilia = läs_fil("Pers/Standard/cecilia.skd");

    // An actor who also directs comes twice; the second time the file is there.
    const QList<QStringList> namn{{u("Anna Berg"), u("Dan Ö"), u("Cecilia"), u("fia"), u("Eva"), u("Anna Berg")}};
    Namnlagring r = lagra_namn(namn, {u("Alien")}, val(true, false));
    EXPECT_EQ(r.nya, 1);
    EXPECT_EQ(r.uppdaterade, 2);
    EXPECT_EQ(r.hoppade, 0);
    EXPECT_EQ(r.skrivfel, 0);

    const personpost anna = läs(u("Standard"), u("anna berg.skd"));
    EXPECT_EQ(anna.versionsmärke, u("Kinovalvet3"));
    EXPECT_EQ(anna.namn, u("Anna Berg"));
    EXPECT_EQ(anna.meritlista, u("Alien"));
    EXPECT_EQ(läs(u("Standard"), u("dan ö.skd")).meritlista, u("Ran||Alien"));
    EXPECT_EQ(läs(u("Standard"), u("dan ö.skd")).kommentarer, u("rad 1\r\nrad 2"));  // the rest stays
    EXPECT_EQ(läs_fil("Pers/Standard/cecilia.skd"), cecilia);
    EXPECT_EQ(läs(u("Standard"), u("Fia.skd")).meritlista, u("Ran||Alien"));
    EXPECT_FALSE(QFileInfo::exists(personlistmapp(u("Standard")) + u("fia.skd")));
    EXPECT_EQ(läs_fil("Pers/Standard/eva.skd"), crlf({"\"Kinovalvet2\"", "\"Eva\""}));

    // The same volume again changes nothing.
    const auto före = alla_filer();
    r = lagra_namn(namn, {u("Alien")}, val(true, false));
    EXPECT_EQ(r.nya + r.uppdaterade, 0);
    EXPECT_EQ(alla_filer(), före);
}

TEST_F(Namnlagringstest, NamnSomInteKanBliEttFilnamnHoppasÖverOchRäknas)
{
    // A person file just outside the list, which a name with "../" would reach.
    person(u("Standard"), u("Ute"), u("Ran"));
    QDir().rename(personlistmapp(u("Standard")) + u("ute.skd"), persmapp() + u("ute.skd"));
    const auto före = alla_filer();

    const QStringList osäkra{u("../Ute"), u("AC/DC"), u("a\\b"), u("x:y"), u("Vem?"), u(".."), u(".dold"),
                             u("Anna\r\nBo"), u("Bo\tEk")};
    const Namnlagring r = lagra_namn({osäkra, osäkra}, {u("Alien"), u("Ran")}, val(true, true));
    EXPECT_EQ(r.hoppade, 2 * osäkra.size());
    EXPECT_EQ(r.nya + r.uppdaterade + r.skrivfel, 0);
    EXPECT_EQ(alla_filer(), före);
}

TEST_F(Namnlagringstest, MeriternaUppdaterasIAndraListorUtanNyaFiler)
{
    QDir().mkpath(personlistmapp(u("Tredje")));
    person(u("Standard"), u("Anna Berg"), u("Ran"));
    person(u("Andra"), u("Anna Berg"), u("Ran"));
    person(u("Tredje"), u("Anna Berg"), QString());

    // Only the merit update: every list, no new file for an unknown name.
    Namnlagring r = lagra_namn({{u("Anna Berg"), u("Okänd")}}, {u("Alien")}, val(false, true));
    EXPECT_EQ(r.uppdaterade, 3);
    EXPECT_EQ(r.nya, 0);
    for (const char* l : {"Standard", "Andra"})
        EXPECT_EQ(läs(u(l), u("anna berg.skd")).meritlista, u("Ran||Alien")) << l;
    EXPECT_EQ(läs(u("Tredje"), u("anna berg.skd")).meritlista, u("Alien"));
    for (const char* l : {"Standard", "Andra", "Tredje"})
        EXPECT_FALSE(QFileInfo::exists(personlistmapp(u(l)) + u("okänd.skd"))) << l;

    // Both: the chosen list gets the new name, the others only merits of known
    // names; the chosen list is handled once.
    r = lagra_namn({{u("Anna Berg"), u("Okänd")}, {u("Anna Berg")}}, {u("Ran 2"), u("Ikiru")}, val(true, true, "Andra"));
    EXPECT_EQ(r.nya, 1);
    EXPECT_EQ(r.uppdaterade, 6);
    EXPECT_EQ(läs(u("Andra"), u("anna berg.skd")).meritlista, u("Ran||Alien||Ran 2||Ikiru"));
    EXPECT_EQ(läs(u("Andra"), u("okänd.skd")).meritlista, u("Ran 2"));
    EXPECT_EQ(läs(u("Standard"), u("anna berg.skd")).meritlista, u("Ran||Alien||Ran 2||Ikiru"));
    EXPECT_FALSE(QFileInfo::exists(personlistmapp(u("Standard")) + u("okänd.skd")));

    // A chosen person list that is not there, or not a list, stores no new name.
    for (const char* lista : {"Saknas", "", "../Standard"}) {
        r = lagra_namn({{u("Ny Person")}}, {u("Alien")}, val(true, false, lista));
        EXPECT_EQ(r.nya, 0) << lista;
    }
    for (const QString& f : alla_filer().keys())
        EXPECT_FALSE(f.endsWith(u("ny person.skd"))) << qPrintable(f);
}

TEST_F(Namnlagringstest, EnPersonfilSomInteKanSkrivasRapporterasOchRäknas)
{
    // A folder where the new person's file would go.
    QDir().mkpath(personlistmapp(u("Standard")) + u("anna berg.skd"));
    const Namnlagring r = lagra_namn({{u("Anna Berg"), u("Bo Ek")}}, {u("Alien")}, val(true, false));
    EXPECT_EQ(r.skrivfel, 1);
    EXPECT_EQ(r.nya, 1);  // the storing goes on with the next name
    EXPECT_EQ(läs(u("Standard"), u("bo ek.skd")).meritlista, u("Alien"));
    // Named for the caller's one message, never shown here.
    EXPECT_TRUE(svar().visade.isEmpty());
    EXPECT_EQ(r.skrivfeltext.text,
              u("Dessa personer kunde inte sparas:\nAnna Berg (Standard): [75] - Fel vid åtkomst till sökväg/fil"));
}

// A person list that takes no file is tried once; the other lists go on.
TEST_F(Namnlagringstest, EnSkrivskyddadPersonlistaPrövasEnGång)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    QDir().mkpath(personlistmapp(u("Tredje")));
    for (const char* lista : {"Andra", "Tredje"})
        for (const char* namn : {"Anna Berg", "Bo Ek"})
            person(u(lista), u(namn), u("Ran"));
    const QString andra = personlistmapp(u("Andra"));
    QFile::setPermissions(andra, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Namnlagring r = lagra_namn({{u("Anna Berg"), u("Bo Ek")}}, {u("Alien")}, val(false, true));
    QFile::setPermissions(andra, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(r.skrivfel, 1);
    EXPECT_EQ(r.uppdaterade, 2);
    EXPECT_EQ(läs(u("Tredje"), u("bo ek.skd")).meritlista, u("Ran||Alien"));
    EXPECT_EQ(r.skrivfeltext.text,
              u("Personlistan ''Andra'' kan inte ta emot några filer ([75] - Åtkomst nekad), så inga fler personer "
                "sparades där.\n\nDessa personer kunde inte sparas:\n"
                "Anna Berg (Andra): [75] - Fel vid åtkomst till sökväg/fil"));
    EXPECT_TRUE(svar().visade.isEmpty());
}
