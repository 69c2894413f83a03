#include "core/kommandon.h"
#include "testmiljo.h"

#include <QObject>
#include <memory>

// Warnings of the registry are counted, and kept out of the test's output.
class Kommandoregister : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        s_varningar.clear();
        m_förra = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
            if (typ == QtWarningMsg)
                s_varningar << text;
        });
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_förra);
        Testmiljo::TearDown();
    }
    Kommandon& k() { return app().kommandon(); }
    static inline QStringList s_varningar;
    QtMessageHandler m_förra = nullptr;
};

TEST_F(Kommandoregister, EnRegistreringPerNamn)
{
    QStringList registrerade;
    QObject::connect(&k(), &Kommandon::registrerat, [&](const QString& n) { registrerade << n; });
    int första = 0, andra = 0;
    EXPECT_TRUE(k().registrera(kommando::visa_statistik, [&] { ++första; }));
    EXPECT_EQ(registrerade, QStringList{QStringLiteral("visa_statistik")});

    // A second registration of the name is refused and said so; the first stays.
    EXPECT_FALSE(k().registrera(kommando::visa_statistik, [&] { ++andra; }));
    EXPECT_EQ(registrerade.count(), 1);
    ASSERT_EQ(s_varningar.size(), 1);
    EXPECT_TRUE(s_varningar[0].contains(QStringLiteral("visa_statistik"))) << s_varningar[0].toStdString();
    EXPECT_TRUE(k().kör(kommando::visa_statistik));
    EXPECT_EQ(första, 1);
    EXPECT_EQ(andra, 0);

    // An empty function is no registration.
    EXPECT_FALSE(k().registrera(kommando::visa_om, std::function<void()>()));
    EXPECT_FALSE(k().finns(kommando::visa_om));
}

TEST_F(Kommandoregister, OregistreratAnropRapporteras)
{
    // Nothing runs, the caller gets false or the empty value, and the log names
    // the command and what is to provide it.
    EXPECT_FALSE(k().kör(kommando::visa_säkerhetskopiering));
    EXPECT_EQ(k().kör(kommando::fälttitel, 3), QString());
    EXPECT_FALSE(k().kör(kommando::redigerare_upptagen));
    ASSERT_EQ(s_varningar.size(), 3);
    EXPECT_TRUE(s_varningar[0].contains(QStringLiteral("visa_säkerhetskopiering")));
    EXPECT_TRUE(s_varningar[0].contains(QStringLiteral("säkerhetskopieringen (frmbackup)")));

    // Arguments and results pass through once registered.
    k().registrera(kommando::fälttitel, [](int n) { return QStringLiteral("Titel %1").arg(n); });
    EXPECT_EQ(k().kör(kommando::fälttitel, 3), QStringLiteral("Titel 3"));
}

TEST_F(Kommandoregister, VäntandeÄrDeklareradeSomIngenRegistrerat)
{
    const QStringList alla = kommando::deklarerade();
    EXPECT_EQ(k().väntande(), alla);
    EXPECT_TRUE(alla.contains(QStringLiteral("visa_filuppdatering")));
    EXPECT_EQ(QStringList(alla).removeDuplicates(), 0);
    k().registrera(kommando::visa_filuppdatering, [] { return false; });
    k().registrera(kommando::knapprad_tips, [] { return QStringList(); });
    QStringList väntat = alla;
    väntat.removeAll(QStringLiteral("visa_filuppdatering"));
    väntat.removeAll(QStringLiteral("knapprad_tips"));
    EXPECT_EQ(k().väntande(), väntat);
    EXPECT_EQ(kommando::leverantör(QStringLiteral("visa_om")), QStringLiteral("om-rutan (frmom)"));
}

TEST_F(Kommandoregister, RegistreringenSlutarMedSinÄgare)
{
    QStringList avregistrerade;
    QObject::connect(&k(), &Kommandon::avregistrerat, [&](const QString& n) { avregistrerade << n; });
    auto ägare = std::make_unique<QObject>();
    int gamla = 0, nya = 0;
    ASSERT_TRUE(k().registrera(kommando::visa_om, [&] { ++gamla; }, ägare.get()));
    ägare.reset();
    EXPECT_FALSE(k().finns(kommando::visa_om));
    EXPECT_EQ(avregistrerade.count(), 1);

    // A new owner registers the name anew; the old owner's end does not touch it.
    auto ny = std::make_unique<QObject>();
    auto gammal = std::make_unique<QObject>();
    ASSERT_TRUE(k().registrera(kommando::visa_om, [&] { ++nya; }, ny.get()));
    EXPECT_FALSE(k().registrera(kommando::visa_om, [&] { ++gamla; }, gammal.get()));
    gammal.reset();
    EXPECT_TRUE(k().kör(kommando::visa_om));
    EXPECT_EQ(nya, 1);
    EXPECT_EQ(gamla, 0);

    // A command that ends its own registration while it runs finishes its run.
    QObject* egen = ny.release();
    k().avregistrera(kommando::visa_om.namnet());
    ASSERT_TRUE(k().registrera(kommando::visa_om, [&, egen] { delete egen; ++nya; }, egen));
    EXPECT_TRUE(k().kör(kommando::visa_om));
    EXPECT_EQ(nya, 2);
    EXPECT_FALSE(k().finns(kommando::visa_om));
}
