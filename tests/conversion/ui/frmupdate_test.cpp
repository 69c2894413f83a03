// The conversion window driven through its controls, opened by the main list's
// loader as in the program, with message boxes answered from a script: the
// run and its report, the copy option's question, the answers that stop a run
// before it starts, and the reload of the main list.
#include "conversion/ui/frmupdate.h"
#include "conversion/ui/koppla.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/installningar.h"
#include "core/textfil.h"
#include "filmlistmiljo.h"
#include "listview/ui/filmlistvy.h"
#include "listview/ui/laddning.h"
#include "qtutskrift.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <functional>

namespace {

QByteArray data(const QString& namn)
{
    QFile f(QStringLiteral(KV_KONV_DATA "/") + namn);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "saknas: " << namn.toStdString();
    return f.readAll();
}

} // namespace

class Konverteringsfonster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        inställningar().sätt_listläge(2);
        listview::koppla();
        conversion::koppla();
    }
    void äldre(int nr, const char* format) const
    {
        textfil::skriv_atomiskt(mapp + volymfilnamn(nr), data(QString::fromLatin1(format) + QStringLiteral(".flm")));
    }
    QStringList titlar() const
    {
        QStringList ut;
        const auto& m = *filmlistvy().modell;
        for (int r = 0; r < m.radantal(); ++r)
            ut << m.rad(r).kolumntext(3);
        return ut;
    }
    Filmlistdata& data_() { return app().del<Filmlistdata>(); }
};

TEST_F(Konverteringsfonster, LaddningenOppnarFonstretSomKonverterarOchLaddarOm)
{
    EXPECT_FALSE(app().kommandon().väntande().contains(QStringLiteral("visa_filuppdatering")));
    skriv_titlar(1, {QStringLiteral("Aktuell")});
    äldre(2, "Kinovalvet500");
    äldre(3, "Kinovalvet42");
    skriv_fil(QStringLiteral("Filmer/Standard/0004.flm"), "\"Kinovalvet421\"\r\n\"kort\"\r\n");
    skriv_titlar(5, {QStringLiteral("Efter")});
    const QByteArray aktuell = läs_fil(QStringLiteral("Filmer/Standard/0001.flm"));

    bool visad = false;
    svar().hantera([&](QDialog& d) {
        visad = true;
        auto& f = static_cast<frmupdate&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Filuppdatering"));
        EXPECT_EQ(f.lblsökväg->text(), QDir::toNativeSeparators(mapp));
        EXPECT_EQ(f.lblantal->text(), QStringLiteral("5 st."));
        EXPECT_EQ(f.lblupdate_version->text(), QStringLiteral("Kinovalvet v6.0"));
        EXPECT_TRUE(f.chkkopia->isChecked());
        EXPECT_EQ(f.chkkopia->text(), QStringLiteral("Flytta originalfilerna till undermappen OLD"));
        EXPECT_EQ(f.chkkopia->toolTip(), mapp + QStringLiteral("OLD"));
        EXPECT_TRUE(f.ProgressBar->isHidden());
        svar().svara(ui::Svar::Ja);  // "Vill du fortsätta?"
        svar().svara(ui::Svar::OK);
        f.Command1->click();
        EXPECT_EQ(f.lbl->text(), QStringLiteral("Uppdatering klar!"));
        EXPECT_TRUE(f.ProgressBar->isHidden());
        EXPECT_EQ(f.ProgressBar->value(), 55);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    data_().laddning_uppskjuten = 1;
    Module1::ladda_filmlista();
    ASSERT_TRUE(visad);

    const auto& visade = svar().visade;
    ASSERT_GE(visade.size(), 2);
    EXPECT_EQ(visade[0].titel, QStringLiteral("Uppdatering"));
    EXPECT_EQ(visade[0].text, QStringLiteral("Detta kommer att uppdatera de filer som finns i den valda katalogen.\n\n"
                                             "Vill du fortsätta?"));
    EXPECT_EQ(visade[1].titel, QStringLiteral("Uppdatering klar"));
    // Only the files converted count; the one that failed is named.
    EXPECT_EQ(visade[1].text, QStringLiteral("2 filer har uppdaterats och kan nu köras med Kinovalvet v6.0\n\n"
                                             "Dessa filer kunde inte uppdateras och är oförändrade:\n"
                                             "0004.flm: [62] - Indata efter filslut"));
    EXPECT_EQ(visade[1].ikon, ui::Ikon::Utrop);

    EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("0002.flm")), data(QStringLiteral("Kinovalvet500_600.flm")));
    EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("0003.flm")), data(QStringLiteral("Kinovalvet42_600.flm")));
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/0001.flm")), aktuell);
    EXPECT_EQ(QDir(mapp + QStringLiteral("OLD")).entryList(QDir::Files),
              QStringList({QStringLiteral("0002.flm"), QStringLiteral("0003.flm")}));
    EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("OLD/0002.flm")), data(QStringLiteral("Kinovalvet500.flm")));
    EXPECT_EQ(data_().laddning_uppskjuten, 0);
    // The reload passed the file that could not be converted over without a
    // word (the report named it) and loaded the volumes after it.
    const QStringList alla = {QStringLiteral("Aktuell"), QStringLiteral("Första"), QStringLiteral("Andra"),
                              QStringLiteral("Tredje"), QStringLiteral("Vägen hem"), QStringLiteral("Rött och blått"),
                              QStringLiteral("Efter")};
    EXPECT_EQ(svar().modala.size(), 1);
    EXPECT_EQ(visade.size(), 2);
    EXPECT_EQ(titlar(), alla);
    EXPECT_EQ(data_().lblfilmlistainfo, QStringLiteral("5 volymer med totalt 7 filmer."));

    // Nor does F5 offer the window again for it, while it stays as it was.
    int volym = 0, film = 0;
    Module1::uppdatera_filmlista(volym, film);
    EXPECT_EQ(svar().modala.size(), 1);
    EXPECT_EQ(visade.size(), 2);
    EXPECT_EQ(titlar(), alla);

    // Changed, it is an older file to convert again: the window is offered, and
    // closed without a run the list is loaded all the same.
    skriv_fil(QStringLiteral("Filmer/Standard/0004.flm"), "\"Kinovalvet421\"\r\n\"kortare\"\r\n");
    Module1::uppdatera_filmlista(volym, film);
    EXPECT_EQ(svar().modala.size(), 2);
    EXPECT_EQ(titlar(), alla);
    EXPECT_EQ(data_().lblfilmlistainfo, QStringLiteral("5 volymer med totalt 7 filmer."));
}

// A file whose conversion failed only because it could not be written (its
// folder, or its copy in OLD) is fine in itself: the reload after the run
// passes it over, since the report named it, but the next load offers the
// conversion again, and once the folder can be written every volume is shown.
class Konverteringsfonster_skrivfel : public Konverteringsfonster {
protected:
    void prova(const std::function<void()>& hindra, const std::function<void()>& släpp)
    {
        skriv_titlar(1, {QStringLiteral("Aktuell")});
        äldre(2, "Kinovalvet500");
        äldre(3, "Kinovalvet42");
        const QByteArray två = läs_fil(QStringLiteral("Filmer/Standard/0002.flm"));
        const QByteArray tre = läs_fil(QStringLiteral("Filmer/Standard/0003.flm"));
        hindra();
        int körningar = 0;
        const auto kör = [&](QDialog& d) {
            ++körningar;
            auto& f = static_cast<frmupdate&>(d);
            svar().svara(ui::Svar::Ja);  // "Vill du fortsätta?"
            svar().svara(ui::Svar::OK);
            f.Command1->click();
        };
        svar().hantera(kör);
        Module1::ladda_filmlista();
        släpp();
        ASSERT_EQ(körningar, 1);
        const QString rapport = svar().sista_text();
        EXPECT_TRUE(rapport.startsWith(QStringLiteral("0 filer har uppdaterats"))) << rapport.toStdString();
        EXPECT_TRUE(rapport.contains(QStringLiteral("\n0002.flm: ["))) << rapport.toStdString();
        EXPECT_TRUE(rapport.contains(QStringLiteral("\n0003.flm: ["))) << rapport.toStdString();
        EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/0002.flm")), två);
        EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/0003.flm")), tre);
        // The reload after the run did not ask again.
        EXPECT_EQ(svar().modala.size(), 1);
        EXPECT_EQ(titlar(), QStringList({QStringLiteral("Aktuell")}));

        // F5: the conversion is offered again and now converts both.
        svar().hantera(kör);
        int volym = 0, film = 0;
        Module1::uppdatera_filmlista(volym, film);
        EXPECT_EQ(svar().modala.size(), 2);
        EXPECT_EQ(körningar, 2);
        EXPECT_EQ(svar().sista_text(), QStringLiteral("2 filer har uppdaterats och kan nu köras med Kinovalvet v6.0"));
        EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("0002.flm")), data(QStringLiteral("Kinovalvet500_600.flm")));
        EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("0003.flm")), data(QStringLiteral("Kinovalvet42_600.flm")));
        EXPECT_EQ(titlar(), QStringList({QStringLiteral("Aktuell"), QStringLiteral("Första"), QStringLiteral("Andra"),
                                         QStringLiteral("Tredje"), QStringLiteral("Vägen hem"),
                                         QStringLiteral("Rött och blått")}));
        EXPECT_EQ(data_().lblfilmlistainfo, QStringLiteral("3 volymer med totalt 6 filmer."));
    }
};

TEST_F(Konverteringsfonster_skrivfel, OldÄrEnFil)
{
    // A plain file where the folder OLD should be: no copy can be made there.
    const QString old = mapp + QStringLiteral("OLD");
    prova([&] { skriv_fil(QStringLiteral("Filmer/Standard/OLD"), "ingen mapp"); },
          [&] { ASSERT_TRUE(QFile::remove(old)); });
}

TEST_F(Konverteringsfonster_skrivfel, MappenÄrSkrivskyddad)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    const auto rättigheter = QFile::permissions(mapp);
    prova([&] { ASSERT_TRUE(QFile::setPermissions(mapp, QFileDevice::ReadOwner | QFileDevice::ExeOwner)); },
          [&] { ASSERT_TRUE(QFile::setPermissions(mapp, rättigheter)); });
    QFile::setPermissions(mapp, rättigheter);
}

// Three hundred files that cannot be converted (no copy can be made in OLD):
// the closing message names the first and counts the rest, and holds them
// all in its details.
TEST_F(Konverteringsfonster, MångaFilerSomInteUppdateradesNämnsDeFörstaAv)
{
    for (int nr = 1; nr <= 300; ++nr)
        äldre(nr, "Kinovalvet520");
    skriv_fil(QStringLiteral("Filmer/Standard/OLD"), "ingen mapp");
    svar().hantera([&](QDialog& d) {
        svar().svara(ui::Svar::Ja);  // "Vill du fortsätta?"
        svar().svara(ui::Svar::OK);
        static_cast<frmupdate&>(d).Command1->click();
    });
    Module1::ladda_filmlista();
    ASSERT_EQ(svar().modala.size(), 1);
    const ui::Meddelande* klar = nullptr;
    for (const ui::Meddelande& m : svar().visade)
        if (m.titel == QStringLiteral("Uppdatering klar"))
            klar = &m;
    ASSERT_TRUE(klar);
    const QStringList rader = klar->text.split(u'\n');
    ASSERT_EQ(rader.size(), 3 + 15 + 1);
    EXPECT_EQ(rader[0], QStringLiteral("0 filer har uppdaterats och kan nu köras med Kinovalvet v6.0"));
    EXPECT_EQ(rader[2], QStringLiteral("Dessa filer kunde inte uppdateras och är oförändrade:"));
    EXPECT_TRUE(rader[3].startsWith(QStringLiteral("0001.flm: ["))) << rader[3].toStdString();
    EXPECT_EQ(rader.last(), QStringLiteral("… och 285 till (300 i allt)."));
    const QStringList detaljer = klar->detaljer.split(u'\n');
    ASSERT_EQ(detaljer.size(), 301);
    EXPECT_EQ(detaljer[0], rader[2]);
    EXPECT_TRUE(detaljer.last().startsWith(QStringLiteral("0300.flm: ["))) << detaljer.last().toStdString();
}

TEST_F(Konverteringsfonster, AvbrytOchNejAndrarIngenting)
{
    äldre(1, "Kinovalvet530");
    const QByteArray före = läs_fil(QStringLiteral("Filmer/Standard/0001.flm"));
    // "Avbryt" closes the window.
    svar().hantera([&](QDialog& d) { static_cast<frmupdate&>(d).Command2->click(); });
    Module1::ladda_filmlista();
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/0001.flm")), före);
    EXPECT_TRUE(svar().visade.isEmpty());

    // No to "Vill du fortsätta?": the window stays with the bar at 0.
    frmupdate f;
    svar().svara(ui::Svar::Nej);
    f.Command1->click();
    EXPECT_FALSE(f.ProgressBar->isHidden());
    EXPECT_EQ(f.ProgressBar->value(), 0);
    EXPECT_FALSE(f.resultat().has_value());
    EXPECT_EQ(läs_fil(QStringLiteral("Filmer/Standard/0001.flm")), före);
    EXPECT_FALSE(QFileInfo::exists(mapp + QStringLiteral("OLD")));
}

TEST_F(Konverteringsfonster, TomMappGerMeddelande)
{
    frmupdate f;
    EXPECT_EQ(f.lblantal->text(), QStringLiteral("0 st."));
    f.Command1->click();
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Det finns inga filer i den aktuella katalogen att uppdatera!"));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Uppdatering"));
    EXPECT_FALSE(f.resultat().has_value());
}

TEST_F(Konverteringsfonster, KopieringsfraganNarValetArAv)
{
    // Yes keeps the option off; No turns it on and the copies are made.
    const struct { ui::Svar svar; bool kopior; } fall[] = {{ui::Svar::Ja, false}, {ui::Svar::Nej, true}};
    for (const auto& c : fall) {
        QDir(mapp + QStringLiteral("OLD")).removeRecursively();
        äldre(1, "Kinovalvet520");
        frmupdate f;
        f.chkkopia->setChecked(false);
        svar().svara(c.svar);
        svar().svara(ui::Svar::Ja);
        svar().svara(ui::Svar::OK);
        f.Command1->click();
        const auto& frågan = svar().visade[svar().visade.size() - 3];
        EXPECT_EQ(frågan.titel, QStringLiteral("Säkerhetskopiera"));
        EXPECT_EQ(frågan.text,
                  "Du har valt att inte säkerhetskopiera filmfilerna till undermappen " + mapp + "OLD.\n"
                  "Är du säker på att du inte vill ta en kopia på filerna? (för säkerhets skull)\n\n"
                  "Klicka JA om du vill fortsätta, NEJ om du vill välja att kopiera filerna.");
        EXPECT_EQ(f.chkkopia->isChecked(), c.kopior);
        EXPECT_EQ(QFileInfo::exists(mapp + QStringLiteral("OLD/0001.flm")), c.kopior);
        EXPECT_EQ(textfil::läs_binärt(mapp + QStringLiteral("0001.flm")), data(QStringLiteral("Kinovalvet520_600.flm")));
        EXPECT_EQ(svar().sista_text(),
                  QStringLiteral("1 filer har uppdaterats och kan nu köras med Kinovalvet v6.0"));
    }
}
