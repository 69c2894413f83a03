#include "core/filmlistdata.h"
#include "core/volympost.h"
#include "core/volymvandring.h"
#include "settings/raknare.h"
#include "filmlistmiljo.h"

#include <QCoreApplication>
#include <QFile>
#include <QEvent>
#include <QScopeGuard>
#include <chrono>

class Räknare : public Filmlistmiljo {
protected:
    // Counts and reads back what the counter wrote into the shared state.
    Volymräkning räkna()
    {
        Filmlistdata& d = data();
        d.chkurval = urval ? 1 : 0;
        d.fillista_urval = rader;
        const Volymräkning r = Module2::räkna_volymer_och_filmer();
        volymer = QString::number(d.lblantalkassett);
        filmer = QString::number(d.lblantalfilm);
        text = d.lblfilmlistainfo;
        return r;
    }
    Filmlistdata& data() { return app().del<Filmlistdata>(); }

    void volym(int nr, int filmantal)
    {
        QStringList titlar;
        for (int k = 0; k < filmantal; ++k)
            titlar << QStringLiteral("Film %1").arg(k + 1);
        volympost v = testvolym(titlar);
        v.filmantal = qint16(filmantal);
        skriv_volym(nr, v);
    }
    bool urval = false;
    QStringList rader;
    QString volymer, filmer, text;
};

TEST_F(Räknare, HelaFilmlistan)
{
    räkna();
    EXPECT_EQ(text, "0 volymer med totalt 0 filmer.");
    EXPECT_EQ(volymer, "0");

    volym(1, 3);
    volym(2, 20);
    volym(5, 0);
    skriv_annat_format(3);                                               // older format
    skriv_fil("Filmer/Standard/0004.flm", crlf({"\"Kinovalvet600\""}));  // cut short
    const Volymräkning r = räkna();
    EXPECT_EQ(r.volymer, 3);
    EXPECT_EQ(r.filmer, 23);
    EXPECT_EQ(volymer, "3");
    EXPECT_EQ(filmer, "23");
    EXPECT_EQ(text, "3 volymer med totalt 23 filmer.");
}

TEST_F(Räknare, Urvalet)
{
    volym(1, 6);
    volym(2, 4);
    volym(3, 2);
    urval = true;
    räkna();
    EXPECT_EQ(text, "Sökning: 0 volymer med 0 filmer.");

    rader = {
        "0001" + QString(20, u'9'),                  // the whole volume: 6
        "0002" + QStringLiteral("01001000000000000000"),  // slots 2 and 5 of 4 films: 1
        "0003" + QStringLiteral("11111111111111111111"),  // flags beyond the film count: 2
        "0009" + QString(20, u'9'),                  // missing file
    };
    const Volymräkning r = räkna();
    EXPECT_EQ(r.volymer, 3);
    EXPECT_EQ(r.filmer, 9);
    EXPECT_EQ(text, "Sökning: 3 volymer med 9 filmer.");
    EXPECT_EQ(Module2::valda_filmer("0002" + QStringLiteral("01001000000000000000"), 6), 2);
}

TEST_F(Räknare, RäknarÖver32767FilmerOchRörInteVolymposten)
{
    volym(1, 20);
    const QByteArray innehåll = läs_fil("Filmer/Standard/0001.flm");
    for (int nr = 2; nr <= 1700; ++nr) {
        QFile fil(mapp + volymfilnamn(nr));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(innehåll);
    }
    app().aktuell_volympost.arkivnr = "oförändrad";
    const Volymräkning r = räkna();
    EXPECT_EQ(r.volymer, 1700);
    EXPECT_EQ(r.filmer, 34000);
    EXPECT_EQ(filmer, "34000");
    EXPECT_EQ(app().aktuell_volympost.arkivnr, "oförändrad");
}

TEST_F(Räknare, AvbrytSparasOchÅterställs)
{
    for (int nr = 1; nr <= 5; ++nr)
        volym(nr, 1);
    // The cancel flag is set by an event the counter handles when it yields
    // before the fourth file; each event posts the next, handled at the next yield.
    // Events are let through before every file here (a walk lets them through
    // every few milliseconds), so that the n-th yield comes before the n-th file.
    const std::chrono::milliseconds förr = händelseintervall();
    sätt_händelseintervall(std::chrono::milliseconds(0));
    const auto återställ = qScopeGuard([&] { sätt_händelseintervall(förr); });
    struct Avbrytare : QObject {
        int n = 0;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            if (++n == 4)
                app().avbryt_begärt = true;
            else
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            return true;
        }
    } avbrytare;
    QCoreApplication::postEvent(&avbrytare, new QEvent(QEvent::User));
    const Volymräkning r = räkna();
    EXPECT_EQ(r.volymer, 3);
    EXPECT_EQ(text, "3 volymer med totalt 3 filmer.");
    EXPECT_FALSE(app().avbryt_begärt);
}
