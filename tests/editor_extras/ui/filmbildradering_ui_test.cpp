// Removing a film with its pictures in the editor deletes only the pictures
// nothing else names: another film of the volume as it stands in the editor,
// another volume, or a person of a list keeping its pictures in the folder.
#include "core/bildmapp.h"
#include "core/installningar.h"
#include "core/volympost.h"
#include "editor_extras/ui/frmedit_tabort.h"
#include "persons/personlistor.h"
#include "persons/personpost.h"
#include "redigerarfixtur.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

const QString k_används = QStringLiteral("Dessa bilder används av en film eller en person och raderades inte:\n");

class Filmbildradering : public Redigerartest {
protected:
    void SetUp() override
    {
        Redigerartest::SetUp();
        editor_extras::koppla();
        inställningar().sätt_ritabildauto(0);
    }
    // Volume 1: film 1 names egen.bmp, delad.bmp and klon.bmp; film 2
    // delad.bmp; film 3 person.bmp and ensam.bmp. Volume 2 names klon.bmp,
    // Anna of the person list P (pictures in this folder) person.bmp.
    void scen()
    {
        for (const char* n : {"egen.bmp", "delad.bmp", "klon.bmp", "person.bmp", "ensam.bmp"})
            skriv_fil("Filmer/Standard/" + QString::fromUtf8(n), "bild");
        volympost v = tom_volym({"Alien", "Aliens", "Alien 3"});
        v.film[0].bildsökväg1 = QStringLiteral("egen.bmp");
        v.film[0].bildsökväg2 = QStringLiteral("delad.bmp");
        v.film[0].bildsökväg3 = QStringLiteral("klon.bmp");
        v.film[1].bildsökväg1 = QStringLiteral("delad.bmp");
        v.film[2].bildsökväg1 = QStringLiteral("person.bmp");
        v.film[2].bildsökväg2 = QStringLiteral("ensam.bmp");
        skriv(1, v);
        volympost klon = tom_volym({"Alien"});
        klon.film[0].bildsökväg1 = QStringLiteral("klon.bmp");
        skriv(2, klon);
        const QString p = persons::personlistmapp(QStringLiteral("P"));
        QDir().mkpath(p);
        bildmapp::skriv_egenskaper(p, mapp);
        personpost anna;
        anna.namn = QStringLiteral("Anna");
        anna.bildsökväg[1] = QStringLiteral("person.bmp");
        ASSERT_TRUE(Module4::spara_personfil(anna, p + QStringLiteral("anna.skd")));
        ladda();
        app().filmbildmapp = mapp;
    }
    QStringList bilder() const { return QDir(mapp).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name); }
};

} // namespace

TEST_F(Filmbildradering, TaBortFilmMedBilderBehållerBilderSomAnnatNamnger)
{
    struct Fall {
        int film;
        QStringList borta;
        QStringList används;  // named in the message after the deletion
    };
    const QList<Fall> fall = {
        {1, {"egen.bmp"}, {"delad.bmp", "klon.bmp"}},
        {2, {}, {"delad.bmp"}},
        {3, {"ensam.bmp"}, {"person.bmp"}},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.film);
        scen();
        const QStringList före = bilder();
        const qsizetype visade = svar().visade.size();
        öppna(1, [&](frmedit& e) {
            e.välj_sida(f.film);
            svar().hantera([](QDialog& d) {
                auto& t = static_cast<frmedit_tabort&>(d);
                ASSERT_TRUE(t.chktabortbilder->isEnabled());
                t.chktabortbilder->setChecked(true);
                t.cmdtabort->click();
            });
            e.menyer().mnutabort->trigger();
            e.mnuavbryt_Click();
        });
        QStringList borta;
        for (const QString& b : före)
            if (!bilder().contains(b))
                borta << b;
        EXPECT_EQ(borta, f.borta);
        QStringList texter;
        for (qsizetype i = visade; i < svar().visade.size(); ++i)
            if (svar().visade[i].text.startsWith(k_används))
                texter << svar().visade[i].text;
        QStringList sökvägar;
        for (const QString& b : f.används)
            sökvägar << mapp + b;
        EXPECT_EQ(texter, QStringList{k_används + sökvägar.join(u'\n')});
    }
}
