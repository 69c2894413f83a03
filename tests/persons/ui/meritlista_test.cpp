#include "persons/personlistor.h"
#include "persons/personpost.h"
#include "persons/ui/frmpersoner.h"
#include "persons/ui/frmpersoner_import.h"
#include "persons/ui/frmpersoner_meritlista.h"
#include "core/app.h"
#include "core/kommandon.h"
#include "filmlistmiljo.h"
#include "testmiljo.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace persons;

class Meritlistfönster : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        QDir().mkpath(personlistmapp(QStringLiteral("Standard")));
        volympost v = testvolym({QStringLiteral("Alien"), QStringLiteral("Aliens")});
        v.film[0].skådespelare = QStringLiteral("Anna Berg");
        v.film[1].regissör = QStringLiteral("anna berg, Bo");
        skriv_volym(1, v);
    }
};

TEST_F(Meritlistfönster, SökningenVägrasNärRedigerarenHållerEnVolym)
{
    bool upptagen = true;
    QObject ägare;
    app().kommandon().registrera(kommando::redigerare_upptagen, [&] { return upptagen; }, &ägare);
    frmpersoner_meritlista f;
    f.txtnamn->setText(QStringLiteral("anna"));
    f.Command1_Click();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Denna funktion kan tyvärr inte användas då en volym är laddad i filmfönstret!"));
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(f.cmdaddmeritlista->isEnabled());

    upptagen = false;
    f.Command1_Click();
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(2), QStringLiteral("Aliens"));
    EXPECT_TRUE(f.cmdaddmeritlista->isEnabled());
}

TEST_F(Meritlistfönster, TräffarnaLäggsTillPersonensMeritlista)
{
    personpost p;
    p.namn = QStringLiteral("Anna Berg");
    p.meritlista = QStringLiteral("aliens");
    ASSERT_TRUE(Module4::spara_personfil(p, personlistmapp(QStringLiteral("Standard")) + QStringLiteral("anna berg.skd")));
    frmpersoner::instans().combopersonlista->setCurrentText(QStringLiteral("Standard"));
    frmpersoner::instans().combopersonlista_Click();

    frmpersoner_meritlista f;
    f.txtnamn->setText(QStringLiteral("ANNA BERG"));
    f.Command1_Click();
    EXPECT_TRUE(f.cmdaddmeritlista_Click());
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Meritlistan sparades."));
    personpost q;
    Module4::läs_personfil(q, personlistmapp(QStringLiteral("Standard")) + QStringLiteral("anna berg.skd"));
    EXPECT_EQ(q.meritlista, QStringLiteral("aliens||Alien"));

    // Nothing new: the three-line message, the file untouched.
    EXPECT_FALSE(f.cmdaddmeritlista_Click());
    EXPECT_TRUE(svar().sista_text().startsWith(QStringLiteral("Meritlistan sparades inte. Det kan bero på att...")));
}

TEST_F(Meritlistfönster, NamnimportenVisarResultatetOchStänger)
{
    frmpersoner_import f;
    f.lägg_till({QStringLiteral("Anna"), QStringLiteral("anna"), QStringLiteral("Bo?")});
    f.Form_Activate();
    EXPECT_EQ(f.comboperslista->currentText(), QStringLiteral("Standard"));
    EXPECT_FALSE(f.chkalias->isEnabled());
    svar().svara(ui::Svar::Ja);
    f.cmdimportera_Click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Totalt 1 namn importerade.\n2 namn nekade, av olika orsaker.\n"
                                                  "(Vissa namn kan redan finnas i listan, och importeras därför inte)"));
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_TRUE(QFileInfo::exists(personlistmapp(QStringLiteral("Standard")) + QStringLiteral("anna.skd")));
}

// The name import (the import window's "&Importera", also the end of Special's
// name collection) into a person list whose folder is gone: it stops at the
// first name it would write and says so in its one closing message.
TEST_F(Meritlistfönster, NamnimportenTillEnListaUtanMappSägerDetEnGång)
{
    frmpersoner_import f;
    f.lägg_till({QStringLiteral("Anna"), QStringLiteral("Bo?"), QStringLiteral("Cia"), QStringLiteral("Dan"),
                 QStringLiteral("Eva")});
    f.Form_Activate();
    ASSERT_EQ(f.comboperslista->currentText(), QStringLiteral("Standard"));
    ASSERT_TRUE(QDir(personlistmapp(QStringLiteral("Standard"))).removeRecursively());
    svar().svara(ui::Svar::Ja);
    f.cmdimportera_Click();
    ASSERT_EQ(svar().visade.size(), 2) << svar().texter_visade().join(u'|').toStdString();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Totalt 0 namn importerade.\n0 namn nekade, av olika orsaker.\n"
                             "(Vissa namn kan redan finnas i listan, och importeras därför inte)\n\n"
                             "Personlistan ''Standard'' kan inte ta emot några filer ([76] - Filen eller mappen finns "
                             "inte), så inga fler personer sparades där.\n\nDessa personer kunde inte sparas:\n"
                             "Anna: [76] - Sökvägen hittades inte\n\nImporten avbröts; 4 namn prövades aldrig."));
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
}

// "Samla in meritlistor: Sök alla namn i alla listor..." over a person list
// whose folder takes no file: no box per person, the batch stops at the first
// merit list it cannot save and its one closing message says why.
TEST_F(Meritlistfönster, InsamlingenÖverEnSkrivskyddadListaStopparMedEttMeddelande)
{
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    const QString mapp = personlistmapp(QStringLiteral("Standard"));
    for (const char* namn : {"Anna Berg", "Bo"}) {
        personpost p;
        p.namn = QString::fromUtf8(namn);
        ASSERT_TRUE(Module4::spara_personfil(p, mapp + personfilnamn(p.namn)));
    }
    frmpersoner::instans().combopersonlista->setCurrentText(QStringLiteral("Standard"));
    frmpersoner::instans().combopersonlista_Click();
    frmpersoner_meritlista f;
    f.Form_Activate();
    const qsizetype före = svar().visade.size();
    QFile::setPermissions(mapp, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    f.cmdavancerad[1]->click();
    QFile::setPermissions(mapp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(svar().visade.size(), före + 1) << svar().texter_visade().join(u'|').toStdString();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Avancerad sökning stoppades.\nMeritlistor som sparades: 0\n\n"
                             "Personlistan ''Standard'' kan inte ta emot några filer ([75] - Åtkomst nekad), så inga "
                             "fler personer sparades där.\n\nDessa personer kunde inte sparas:\n"
                             "Anna Berg: [75] - Fel vid åtkomst till sökväg/fil"));
    EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
    // The window shows the person as stored, not the merits that were not saved.
    EXPECT_EQ(frmpersoner::instans().person_ändrad, 0);
}

// The batch cancelled with "Avbryt" says it was cancelled and how many merit
// lists it had saved, not that it is done.
TEST_F(Meritlistfönster, AvbrutenInsamlingSägerAttDenAvbröts)
{
    personpost p;
    p.namn = QStringLiteral("Anna Berg");
    ASSERT_TRUE(Module4::spara_personfil(p, personlistmapp(QStringLiteral("Standard")) + QStringLiteral("anna berg.skd")));
    frmpersoner::instans().combopersonlista->setCurrentText(QStringLiteral("Standard"));
    frmpersoner::instans().combopersonlista_Click();
    frmpersoner_meritlista f;
    f.Form_Activate();
    svar().svara(ui::Svar::Ja);  // "Vill du avbryta sökningen?"
    QTimer::singleShot(0, f.Command3, &QPushButton::click);
    f.cmdavancerad[1]->click();
    EXPECT_EQ(svar().sista_text(), QStringLiteral("Avancerad sökning avbröts.\nMeritlistor som hann sparas: 0"));
    personpost q;
    Module4::läs_personfil(q, personlistmapp(QStringLiteral("Standard")) + QStringLiteral("anna berg.skd"));
    EXPECT_EQ(q.meritlista, QString());
}

#include "persons/ui/frmedit_persbilder.h"
#include <QPlainTextEdit>
#include <QRadioButton>

TEST_F(Meritlistfönster, PersonernaIFilmenMedFilterOchMeriter)
{
    const QString mapp = personlistmapp(QStringLiteral("Standard"));
    personpost p;
    p.namn = QStringLiteral("Anna Berg");
    p.meritlista = QStringLiteral("B||A");
    p.bildsökväg[0] = QStringLiteral("saknas.jpg");
    ASSERT_TRUE(Module4::spara_personfil(p, mapp + QStringLiteral("anna berg.skd")));
    personpost q;
    q.namn = QStringLiteral("Bo");
    ASSERT_TRUE(Module4::spara_personfil(q, mapp + QStringLiteral("bo.skd")));

    filmpost f;
    f.skådespelare = QStringLiteral("Bo, anna berg, Okänd");
    f.regissör = QStringLiteral("ANNA BERG");
    frmedit_persbilder w;
    w.fyll(personer_i_film({f}, personlistnamn()));
    ASSERT_EQ(w.List1->count(), 2);
    w.List1->setCurrentRow(0);
    EXPECT_EQ(w.List1->currentItem()->text(), QStringLiteral("anna berg"));
    EXPECT_EQ(w.txtmerit->toPlainText(), QStringLiteral("» A\n» B\n"));
    EXPECT_EQ(w.pic[0]->text(), QStringLiteral("Fil saknas!"));
    EXPECT_EQ(w.pic[1]->toolTip(), QStringLiteral("Klicka för att hämta bild"));

    w.optpers_Click(0);
    ASSERT_EQ(w.List1->count(), 1);
    w.optpers_Click(1);
    EXPECT_EQ(w.List1->count(), 2);
    w.List1->setCurrentRow(1);
    EXPECT_EQ(w.txtmerit->toPlainText(), QStringLiteral("» \n"));
}

#include "core/ui/valj_fil.h"

// A picture for an empty slot is chosen here and handed to the picture dialog;
// what the dialog puts into the slot is saved into the person's own file, every
// other value kept, and the person is shown again.
TEST_F(Meritlistfönster, BildTillTomPlatsSparasIPersonfilen)
{
    const QString fil = personlistmapp(QStringLiteral("Standard")) + QStringLiteral("anna berg.skd");
    personpost p;
    p.namn = QStringLiteral("Anna Berg");
    p.meritlista = QStringLiteral("B||A");
    p.länkar = QStringLiteral("Hem;http://example.org|");
    p.bildsökväg[0] = QStringLiteral("a.jpg");
    ASSERT_TRUE(Module4::spara_personfil(p, fil));

    // The picture dialog as the pictures part provides it: the new reference into
    // the slot, then the save request.
    QList<QPair<int, QString>> anrop;
    QObject ägare;
    app().kommandon().registrera(
        kommando::visa_personbild,
        [&](int plats, QString vald) {
            anrop.append({plats, vald});
            frmedit_persbilder* w = frmedit_persbilder::synligt();
            ASSERT_NE(w, nullptr);
            w->sätt_bildvärde(plats, QStringLiteral("ny.jpg"));
            w->chksparaperson->setChecked(true);
        },
        &ägare);

    filmpost f;
    f.skådespelare = QStringLiteral("Anna Berg");
    frmedit_persbilder w;
    w.fyll(personer_i_film({f}, personlistnamn()));
    w.show();
    w.List1->setCurrentRow(0);

    // Cancelling the file dialog asks nothing more.
    svar().hantera([](QDialog& d) { d.reject(); });
    w.pic_Click(1, Qt::NoModifier);
    EXPECT_TRUE(anrop.isEmpty());

    svar().hantera([](QDialog& d) {
        openfile::vald_fil() = QStringLiteral("/hämtat/ny.jpg");
        d.accept();
    });
    w.pic_Click(1, Qt::NoModifier);
    ASSERT_EQ(anrop.size(), 1);
    EXPECT_EQ(anrop[0], qMakePair(1, QStringLiteral("/hämtat/ny.jpg")));
    personpost q;
    Module4::läs_personfil(q, fil);
    EXPECT_EQ(q.bildsökväg, (std::array<QString, 3>{"a.jpg", "ny.jpg", ""}));
    EXPECT_EQ(q.meritlista, QStringLiteral("B||A"));
    EXPECT_EQ(q.länkar, p.länkar);
    EXPECT_FALSE(w.chksparaperson->isChecked());
    // Shown again from the file.
    EXPECT_EQ(w.pic[1]->toolTip(), QStringLiteral("ny.jpg"));
    EXPECT_EQ(w.pic[1]->text(), QStringLiteral("Fil saknas!"));
    EXPECT_EQ(w.txtmerit->toPlainText(), QStringLiteral("» A\n» B\n"));

    // A dropped file goes to its slot even when the slot holds a picture.
    w.pic_OLEDragDrop(0, {QStringLiteral("/hämtat/släppt.jpg"), QStringLiteral("/hämtat/annan.jpg")});
    ASSERT_EQ(anrop.size(), 2);
    EXPECT_EQ(anrop[1], qMakePair(0, QStringLiteral("/hämtat/släppt.jpg")));

    // A file that no longer reads as a person is not written over with only
    // the pictures.
    QFile::remove(fil);
    w.sätt_bildvärde(2, QStringLiteral("c.jpg"));
    w.chksparaperson->setChecked(true);
    EXPECT_TRUE(svar().sista_text().contains(QStringLiteral("Ett fel uppstod när personfilen skulle sparas.")));
    EXPECT_FALSE(QFileInfo::exists(fil));
    w.hide();
}
