// A film list's older volume files converted to the current format: each
// format's hand-written file gives its expected bytes, a folder of every
// format converts in one run, and a file that cannot be converted is named
// and left whole.
#include "conversion/konvertering.h"
#include "conversion/stegtabell.h"
#include "core/fel.h"
#include "core/textfil.h"
#include "core/volympost.h"
#include "filmlistmiljo.h"
#include "qtutskrift.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace konvertering;

namespace {

QByteArray data(const QString& namn)
{
    QFile f(QStringLiteral(KV_KONV_DATA "/") + namn);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "saknas: " << namn.toStdString();
    return f.readAll();
}

// Each format's file and the current file it converts to. The expected file of
// a format is written from its own values, mapping by mapping; it is never the
// output of a step fed back.
const char* const k_format[] = {
    "Kinovalvet", "Kinovalvet3", "Kinovalvet31", "Kinovalvet31b", "Kinovalvet32", "Kinovalvet41",
    "Kinovalvet42", "Kinovalvet421", "Kinovalvet500", "Kinovalvet520", "Kinovalvet530",
};

Konverteringsval svenska(bool kopiera = true)
{
    Konverteringsval v;
    v.kopiera_till_old = kopiera;
    v.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    return v;
}

} // namespace

class Konvertering : public Filmlistmiljo {};

TEST_F(Konvertering, VarjeFormatBlirDenForvantadeFilen)
{
    for (const char* märke : k_format) {
        SCOPED_TRACE(märke);
        const QString m = QString::fromLatin1(märke);
        const QString mapp = filmlista(m);
        const QByteArray före = data(m + QStringLiteral(".flm"));
        textfil::skriv_atomiskt(mapp + QStringLiteral("0001.flm"), före);

        const Konverteringsresultat r = Filuppdatering(mapp, {}, svenska()).kör();
        EXPECT_EQ(r.konverterade, QStringList{QStringLiteral("0001.flm")});
        EXPECT_TRUE(r.fel.isEmpty()) << r.felrapport().toStdString();
        const QByteArray efter = textfil::läs_binärt(mapp + QStringLiteral("0001.flm"));
        EXPECT_EQ(efter, data(m + QStringLiteral("_600.flm")));
        // The copy in OLD is the file as it was.
        EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("OLD/0001.flm")), före);
        // The program reads the result.
        volympost v;
        EXPECT_EQ(Module3::läs_volymfil(v, mapp + QStringLiteral("0001.flm")), Volymstatus::Aktuell);
    }
}

TEST_F(Konvertering, EnMappMedAllaFormatIEnKorning)
{
    // Every format, a current file, a file of no known format, an empty file
    // and a file cut short.
    QStringList äldre;
    int nr = 1;
    for (const char* märke : k_format) {
        const QString namn = volymfilnamn(nr++);
        textfil::skriv_atomiskt(mapp + namn, data(QString::fromLatin1(märke) + QStringLiteral(".flm")));
        äldre << namn;
    }
    skriv_titlar(20, {QStringLiteral("Aktuell")});
    const QByteArray aktuell = läs_fil(QStringLiteral("Filmer/Standard/0020.flm"));
    const QByteArray okänd = crlf({"\"Kinovalvet700\"", "\"x\""});
    const QByteArray hel42 = data(QStringLiteral("Kinovalvet42.flm"));
    const QByteArray kort42 = hel42.left(hel42.size() / 2);
    textfil::skriv_atomiskt(mapp + QStringLiteral("0021.flm"), okänd);
    textfil::skriv_atomiskt(mapp + QStringLiteral("0022.flm"), QByteArray());
    textfil::skriv_atomiskt(mapp + QStringLiteral("0023.flm"), kort42);

    const int filer = int(std::size(k_format)) + 4;
    int anrop = 0;
    const Konverteringsresultat r = Filuppdatering(mapp, {}, svenska()).kör([&](qint32 klara, qint32 totalt) {
        EXPECT_EQ(klara, anrop++);
        EXPECT_EQ(totalt, filer);
        return true;
    });
    EXPECT_EQ(anrop, filer);
    EXPECT_EQ(r.konverterade, äldre);
    EXPECT_EQ(r.aktuella, 1);
    ASSERT_EQ(r.fel.size(), 3);
    EXPECT_EQ(r.fel[0].namn(), QStringLiteral("0021.flm"));
    EXPECT_EQ(r.fel[1].namn(), QStringLiteral("0022.flm"));
    EXPECT_EQ(r.fel[2].namn(), QStringLiteral("0023.flm"));
    EXPECT_EQ(r.fel[2].nummer, Fel::EfterFilslut);
    EXPECT_TRUE(r.felrapport().contains(QStringLiteral("0023.flm: [62]")));
    // Each failed for what the file holds.
    for (const Konverteringsfel& f : r.fel)
        EXPECT_TRUE(f.i_innehållet) << f.namn().toStdString();

    for (int i = 0; i < äldre.size(); ++i)
        EXPECT_EQ(textfil::läs_binärt(mapp + äldre[i]),
                  data(QString::fromLatin1(k_format[i]) + QStringLiteral("_600.flm")));
    // What was not converted is as it was, and only converted files are in OLD.
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/0020.flm")), aktuell);
    EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("0021.flm")), okänd);
    EXPECT_TRUE(textfil::läs_binärt(mapp + QStringLiteral("0022.flm")).isEmpty());
    EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("0023.flm")), kort42);
    EXPECT_EQ(QDir(mapp + QStringLiteral("OLD")).entryList(QDir::Files), äldre);
}

TEST_F(Konvertering, KopianIOldErsatterAldrigEnTidigare)
{
    const QByteArray fil500 = data(QStringLiteral("Kinovalvet500.flm"));
    const QByteArray tidigare = crlf({"\"en tidigare kopia\""});
    skriv_fil(QStringLiteral("Filmer/Standard/OLD/0007.flm"), tidigare);
    skriv_fil(QStringLiteral("Filmer/Standard/OLD/0007 (2).flm"), tidigare);
    textfil::skriv_atomiskt(mapp + QStringLiteral("0007.flm"), fil500);

    const Konverteringsresultat r = Filuppdatering(mapp, {}, svenska()).kör();
    EXPECT_EQ(r.kopior, QStringList{mapp + QStringLiteral("OLD/0007 (3).flm")});
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/OLD/0007.flm")), tidigare);
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/OLD/0007 (2).flm")), tidigare);
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/OLD/0007 (3).flm")), fil500);
}

TEST_F(Konvertering, KopieringsvaletOchEnKopiaSomInteGarAttGora)
{
    const QByteArray fil530 = data(QStringLiteral("Kinovalvet530.flm"));
    textfil::skriv_atomiskt(mapp + QStringLiteral("0001.flm"), fil530);
    // Without copies nothing goes into OLD.
    Konverteringsresultat r = Filuppdatering(mapp, {}, svenska(false)).kör();
    EXPECT_EQ(r.konverterade.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(mapp + QStringLiteral("OLD")));

    // OLD that is a file, not a folder: the copy fails and the volume stays as it was.
    textfil::skriv_atomiskt(mapp + QStringLiteral("0001.flm"), fil530);
    skriv_fil(QStringLiteral("Filmer/Standard/OLD"), "inte en mapp");
    r = Filuppdatering(mapp, {}, svenska()).kör();
    EXPECT_TRUE(r.konverterade.isEmpty());
    ASSERT_EQ(r.fel.size(), 1);
    EXPECT_TRUE(r.fel[0].text.contains(QStringLiteral("OLD"))) << r.fel[0].text.toStdString();
    // The file itself is fine: a later run may convert it.
    EXPECT_FALSE(r.fel[0].i_innehållet);
    EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("0001.flm")), fil530);
}

TEST_F(Konvertering, SkrivskyddadFilKonverteras)
{
    const QString fil = mapp + QStringLiteral("0003.flm");
    textfil::skriv_atomiskt(fil, data(QStringLiteral("Kinovalvet520.flm")));
    QFile::setPermissions(fil, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const Konverteringsresultat r = Filuppdatering(mapp, {}, svenska()).kör();
    EXPECT_EQ(r.konverterade, QStringList{QStringLiteral("0003.flm")});
    EXPECT_EQ(textfil::läs_binärt(fil), data(QStringLiteral("Kinovalvet520_600.flm")));
}

TEST_F(Konvertering, TabellenGarFranAldstaTillAktuellt)
{
    // Each row reads what the row before writes, and the last writes the
    // current marker.
    const auto tabell = stegtabell();
    ASSERT_EQ(tabell.size(), 11u);
    EXPECT_STREQ(tabell.front().in, "Kinovalvet");
    for (size_t i = 1; i < tabell.size(); ++i)
        EXPECT_STREQ(tabell[i].in, tabell[i - 1].ut);
    EXPECT_EQ(QString::fromLatin1(tabell.back().ut), k_volymmärke);
    EXPECT_TRUE(är_äldre_märke(QString()));
    EXPECT_TRUE(är_äldre_märke(QStringLiteral("Kinovalvet42")));
    EXPECT_FALSE(är_äldre_märke(k_volymmärke));
    EXPECT_FALSE(är_äldre_märke(QStringLiteral("kinovalvet42")));
}

TEST_F(Konvertering, BilderBredvidVolymfilernaFinnsIEnKorning)
{
    // Format 42 names each film's picture after the first three characters of
    // the volume file's name; the run looks in the folder as it was at its start.
    textfil::skriv_atomiskt(mapp + QStringLiteral("0001.flm"), data(QStringLiteral("Kinovalvet42.flm")));
    skriv_fil(QStringLiteral("Filmer/Standard/000_1.JPG"), "bild");
    skriv_fil(QStringLiteral("Filmer/Standard/000_2.gif"), "bild");
    skriv_fil(QStringLiteral("Filmer/Standard/000_2.bmp"), "bild");
    const Konverteringsresultat r = Filuppdatering(mapp, {}, svenska()).kör();
    ASSERT_EQ(r.konverterade.size(), 1);
    volympost v;
    ASSERT_EQ(Module3::läs_volymfil(v, mapp + QStringLiteral("0001.flm")), Volymstatus::Aktuell);
    EXPECT_EQ(v.film[0].bildsökväg1, QStringLiteral("000_1.JPG"));
    EXPECT_EQ(v.film[1].bildsökväg1, QStringLiteral("000_2.bmp"));
    EXPECT_TRUE(v.film[0].bildsökväg2.isEmpty());
}
