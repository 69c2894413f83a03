/*
 * Checks how the editor passes the names in a volume's films on to the person lists: on saving,
 * through the button that stores names, and through the buttons that open the import and person
 * windows. A test writes a volume, sets the settings it needs, opens volume 1 and then compares
 * the person files under Pers, the messages shown and the film list's stored answer. Storing
 * depends on two things, the settings and that answer, which is asked for once and kept in the
 * film list's folder. Answers and dialog handlers are queued before the click that needs them.
 */
#include "core/installningar.h"
#include "core/bildmapp.h"
#include "editor_extras/ui/personnamn_ui.h"
#include "persons/personpost.h"
#include "persons/ui/frmedit_persbilder.h"
#include "persons/ui/frmpersoner_import.h"
#include "persons/ui/koppla.h"
#include "redigerarfixtur.h"

#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace editor_extras {
void koppla();
}

namespace {

// The literals hold å, ä and ö as UTF-8, which has to be decoded explicitly to become a QString.
QString u(const char* t) { return QString::fromUtf8(t); }

// Fixture with two person lists, each a folder under Pers with one .skd file per person. Standard
// is set to receive new names; Andra shows whether a list other than that one is updated or left
// alone.
class Personnamnstest : public Redigerartest {
protected:
    void SetUp() override
    {
        Redigerartest::SetUp();
        editor_extras::koppla();
        persons::koppla();
        for (const char* l : {"Pers/Standard", "Pers/Andra"})
            QDir().mkpath(sökväg(u(l)));
        // All three switches start at off, so a test stores only what it has turned on itself.
        inställningar().sätt_edit_autosparanamn(0);
        inställningar().sätt_edit_autouppdateranamn(0);
        inställningar().sätt_autosparanamn_original(0);
        inställningar().sätt_autospara_personlista(u("Standard"));
    }
    // Volume 1: Alien (Anna Berg and Bo Ek), Ran (original title "Ran orig.",
    // directed by Anna Berg) and a third film whose director only is named.
    void tre_filmer()
    {
        volympost v = tom_volym({"Alien", "Ran", "Ikiru"});
        v.film[0].skådespelare = u("Anna Berg, Bo Ek");
        v.film[1].orginaltitel = u("Ran orig.");
        v.film[1].regissör = u("Anna Berg");
        v.film[2].regissör = u("Cia Ek");
        skriv(1, v);
        ladda();
    }
    // Writes a person known before the editor opens, with merits in the stored form. A failed
    // ASSERT leaves just this helper; the calling test goes on.
    void person(const char* lista, const char* namn, const char* meriter)
    {
        personpost p;
        p.namn = u(namn);
        p.meritlista = u(meriter);
        ASSERT_TRUE(Module4::spara_personfil(p, sökväg(u("Pers/") + u(lista) + u("/")) + persons::personfilnamn(p.namn)));
    }
    // Uses the same file name rule as the writer, so "Anna Berg" and "anna berg" both reach "anna
    // berg.skd".
    personpost läs(const char* lista, const char* namn)
    {
        personpost p;
        Module4::läs_personfil(p, sökväg(u("Pers/") + u(lista) + u("/")) + persons::personfilnamn(u(namn)));
        return p;
    }
    // Lists the person files of all lists as paths below Pers/. They are sorted because
    // QDirIterator promises no order, and folders that bear a .skd name are left out by
    // QDir::Files.
    QStringList personfiler() const
    {
        QStringList filer;
        QDirIterator it(sökväg(u("Pers")), {u("*.skd")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            filer << it.next().mid(sökväg(u("Pers/")).size());
        filer.sort();
        return filer;
    }
    // Three outcomes: no value while the question has not been answered, otherwise the stored yes
    // or no.
    std::optional<bool> flagga() const { return bildmapp::läs_personnamnval(mapp); }
};

} // namespace

// The first save asks whether names may be stored for this film list, keeps the Yes and stores the
// names from all three films, not just those of the page in view.
TEST_F(Personnamnstest, SparandetFrågarEnGångOchLagrarVarjeFilmsNamn)
{
    tre_filmer();
    inställningar().sätt_edit_autosparanamn(1);
    inställningar().sätt_autosparanamn_original(1);
    öppna(1, [&](frmedit& e) {
        e.välj_sida(3);  // a page whose cast is empty: the record's films count
        svar().svara(ui::Svar::Ja);
        EXPECT_TRUE(e.mnuspara_Click());
        // Exactly one message, the question: a storing that succeeds during a save is not
        // reported.
        ASSERT_EQ(svar().visade.size(), 1);
        const ui::Meddelande& fråga = svar().visade[0];
        EXPECT_EQ(fråga.titel, u("Spara automatiskt nya namn/meriter till personlista"));
        EXPECT_EQ(fråga.knappar, ui::Knappar::JaNej);
        EXPECT_EQ(fråga.ikon, ui::Ikon::Fråga);
        EXPECT_TRUE(fråga.text.startsWith(u("Detta är första gången du sparar en film från denna filmlista.")));
        EXPECT_TRUE(fråga.text.endsWith(u("'')\n\nAktivera för denna filmlista?")));
        EXPECT_EQ(flagga(), std::optional<bool>(true));

        EXPECT_EQ(personfiler(), (QStringList{u("Standard/anna berg.skd"), u("Standard/bo ek.skd"), u("Standard/cia ek.skd")}));
        const personpost anna = läs("Standard", "anna berg");
        EXPECT_EQ(anna.namn, u("Anna Berg"));
        // "||" separates the merits. With the original-title setting on, Ran goes in as "Ran
        // orig.", while Alien has no original title and goes in under its ordinary one.
        EXPECT_EQ(anna.meritlista, u("Alien||Ran orig."));
        EXPECT_EQ(läs("Standard", "cia ek").meritlista, u("Ikiru"));
        // The hidden name list holds the last film's names.
        ASSERT_EQ(e.personer().namnlista_export->count(), 1);
        EXPECT_EQ(e.personer().namnlista_export->item(0)->text(), u("Cia Ek"));

        // Saving again asks nothing and adds nothing.
        const QByteArray före = läs_fil(u("Pers/Standard/anna berg.skd"));
        // The files are compared as bytes, so a title added a second time, or a merit list written
        // in another order, would show.
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(läs_fil(u("Pers/Standard/anna berg.skd")), före);
        e.mnuavbryt_Click();
    });
}

// Three stages on one open editor: both settings off (no question, no answer stored), updating
// turned on and answered with No, and then a save that must not ask again.
TEST_F(Personnamnstest, NejGällerFilmlistanOchAvslagnaInställningarFrågarInget)
{
    tre_filmer();
    öppna(1, [&](frmedit& e) {
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_TRUE(svar().visade.isEmpty());
        EXPECT_EQ(flagga(), std::nullopt);

        inställningar().sätt_edit_autouppdateranamn(1);
        // Anna's merits lack Alien, which she also plays in, so a permitted update would change
        // this file. Unchanged bytes therefore prove that the No was obeyed.
        person("Andra", "Anna Berg", "Ran");
        const QByteArray anna = läs_fil(u("Pers/Andra/anna berg.skd"));
        svar().svara(ui::Svar::Nej);
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(flagga(), std::optional<bool>(false));
        EXPECT_TRUE(e.mnuspara_Click());
        EXPECT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(läs_fil(u("Pers/Andra/anna berg.skd")), anna);
        EXPECT_EQ(personfiler(), QStringList{u("Andra/anna berg.skd")});
        e.mnuavbryt_Click();
    });
}

// A name that cannot be written must stop neither the other names nor the volume itself.
TEST_F(Personnamnstest, SparandetVisarEnPersonfilSomInteKanSkrivasOchSpararVolymen)
{
    tre_filmer();
    inställningar().sätt_edit_autosparanamn(1);
    // The answer is stored beforehand so that no question appears, and the one message counted
    // below is the failure report.
    bildmapp::skriv_personnamnval(mapp, true);
    // Folders in the way: two names whose files cannot be written, named in
    // one message.
    QDir().mkpath(sökväg(u("Pers/Standard/bo ek.skd")));
    QDir().mkpath(sökväg(u("Pers/Standard/cia ek.skd")));
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        skriv_text(e.film().txtfilmtitel, u(" 2"));
        EXPECT_TRUE(e.mnuspara_Click());
        ASSERT_EQ(svar().visade.size(), 1) << svar().texter_visade().join(u'|').toStdString();
        // The comparison stops at the bracket, because the reason inside it is not fixed by the
        // test.
        EXPECT_TRUE(svar().visade[0].text.startsWith(
            u("Namnen i volymens filmer kunde inte lagras helt i personlistorna.\n\n"
              "Dessa personer kunde inte sparas:\nBo Ek (Standard): [")))
            << svar().visade[0].text.toStdString();
        EXPECT_TRUE(svar().visade[0].text.contains(u("\nCia Ek (Standard): [")));
        EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
        // Anna is stored although the two others failed. The title typed just before the save is
        // the one used, and Ran keeps its ordinary title since the original-title setting is off.
        EXPECT_EQ(läs("Standard", "anna berg").meritlista, u("Alien 2||Ran"));
        e.mnuavbryt_Click();
    });
    volympost v;
    Module3::läs_volymfil(v, mapp + volymfilnamn(1));
    EXPECT_EQ(v.film[0].filmtitel, u("Alien 2"));
}

// One button is pressed under changing settings, and each time the message must say what was done,
// what was left out, and why.
TEST_F(Personnamnstest, KnappenLagrarEfterInställningarnaOchSägerVadSomInteGjordes)
{
    volympost v = tom_volym({"Alien"});
    // "AC/DC" holds a slash and so cannot be a file name; it is the one skipped name in the
    // messages below. "Okänd" is an ordinary name as far as storing goes.
    v.film[0].skådespelare = u("Anna Berg, AC/DC, Okänd");
    skriv(1, v);
    ladda();
    bildmapp::skriv_personnamnval(mapp, true);
    person("Andra", "Anna Berg", "Ran");
    // A reference, so the check after the click reads the settings as they are then.
    const auto& s = app().inställningar;
    öppna(1, [&](frmedit& e) {
        // Both settings off: only the known names' merits, and the settings stay off.
        ASSERT_TRUE(e.personer().cmdläggtillnamn_auto->isEnabled());
        e.personer().cmdläggtillnamn_auto->click();
        ASSERT_EQ(svar().visade.size(), 1);
        EXPECT_EQ(svar().visade[0].text, u("Personlistan har uppdaterats enligt följande:\n"
                                           "* Uppdatera befintliga namns meritlistor i alla personlistor\n\n"
                                           "1 namn kan inte bli filnamn och hoppades över."));
        EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Information);
        // The new title goes after the merits already there: "Ran" becomes "Ran||Alien".
        EXPECT_EQ(läs("Andra", "Anna Berg").meritlista, u("Ran||Alien"));
        EXPECT_EQ(personfiler(), QStringList{u("Andra/anna berg.skd")});
        EXPECT_EQ(s.edit_autouppdateranamn, 0);

        // With adding turned on, Anna gets a file in Standard although Andra already has her, and
        // "Okänd" gets his first one.
        inställningar().sätt_edit_autosparanamn(1);
        e.personer().cmdläggtillnamn_auto->click();
        EXPECT_EQ(svar().sista_text(), u("Personlistan har uppdaterats enligt dina inställningar:\n"
                                         "* Lägg till nya namn och meritlistor\n\n"
                                         "1 namn kan inte bli filnamn och hoppades över."));
        EXPECT_EQ(personfiler(), (QStringList{u("Andra/anna berg.skd"), u("Standard/anna berg.skd"), u("Standard/okänd.skd")}));

        // Nothing new to store: said as such.
        e.personer().cmdläggtillnamn_auto->click();
        EXPECT_EQ(svar().sista_text(), u("Personlistan var redan uppdaterad enligt dina inställningar:\n"
                                         "* Lägg till nya namn och meritlistor\n\n"
                                         "1 namn kan inte bli filnamn och hoppades över."));

        // A message comes also when the film list does not allow the storing,
        // and it says that nothing was stored.
        bildmapp::skriv_personnamnval(mapp, false);
        // A setting is on, so what holds the storing back now is the No stored for the film list.
        inställningar().sätt_edit_autouppdateranamn(1);
        e.personer().cmdläggtillnamn_auto->click();
        EXPECT_EQ(svar().sista_text(), u("Personlistan uppdaterades inte: funktionen ''Spara automatiskt nya "
                                         "namn/meriter till personlista'' är avstängd för denna filmlista.\n\n"
                                         "(Du kan ställa in detta under huvudfönstrets meny ''Inställningar - "
                                         "Egenskaper för filmlista'')"));
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Information);
        e.mnuavbryt_Click();
    });
}

// The Ja to the first-time question cannot be kept: the names are stored all
// the same, and the message says the answer was not kept.
TEST_F(Personnamnstest, EttJaSomInteKanSparasSägsOchNamnenLagras)
{
    volympost v = tom_volym({"Alien"});
    v.film[0].skådespelare = u("Anna Berg");
    skriv(1, v);
    ladda();
    QDir().mkpath(mapp + u("egenskaper_personnamn.ini"));  // a folder in the way
    inställningar().sätt_edit_autosparanamn(1);
    öppna(1, [&](frmedit& e) {
        svar().svara(ui::Svar::Ja);
        e.personer().cmdläggtillnamn_auto->click();
        // The question comes first and the report second. The report carries the exclamation icon
        // because the answer was lost, even though the names were stored.
        ASSERT_EQ(svar().visade.size(), 2);
        EXPECT_TRUE(svar().sista_text().startsWith(
            u("Personlistan har uppdaterats enligt dina inställningar:\n* Lägg till nya namn och meritlistor\n\n"
              "Svaret för denna filmlista kunde inte sparas, så frågan kommer igen nästa gång:\n"
              "egenskaper_personnamn.ini: [")))
            << svar().sista_text().toStdString();
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Utrop);
        EXPECT_EQ(personfiler(), QStringList{u("Standard/anna berg.skd")});
        e.mnuavbryt_Click();
    });
}

// The button hands the names of the current page to the import window as they stand, with doubles
// kept.
TEST_F(Personnamnstest, NamnknappenSkickarSidansNamnTillImporten)
{
    volympost v = tom_volym({"Alien"});
    // The empty part, the spaces around Bo Ek and the comma at the end must yield no names of
    // their own: the cast gives two names and the director one more.
    v.film[0].skådespelare = u("Anna Berg,, Bo Ek ,");
    v.film[0].regissör = u("Anna Berg");
    skriv(1, v);
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        QStringList i_listan;
        QString fönster;
        svar().hantera([&](QDialog& d) {
            // The class name is recorded for whichever dialog opens, so a wrong one fails with its
            // name instead of being cast to the import window.
            fönster = QString::fromUtf8(d.metaObject()->className());
            if (auto* imp = qobject_cast<frmpersoner_import*>(&d))
                for (int i = 0; i < imp->List1->count(); ++i)
                    i_listan << imp->List1->item(i)->text();
        });
        ASSERT_TRUE(e.personer().cmdläggtillnamn->isEnabled());
        e.personer().cmdläggtillnamn->click();
        EXPECT_EQ(fönster, u("frmpersoner_import"));
        // Sorted because the order of the rows is not what is being checked.
        i_listan.sort();
        EXPECT_EQ(i_listan, (QStringList{u("Anna Berg"), u("Anna Berg"), u("Bo Ek")}));

        e.välj_sida(2);  // an empty film page
        e.personer().cmdläggtillnamn->click();
        EXPECT_EQ(svar().sista_text(), u("Inga namn insamlade."));
        EXPECT_EQ(svar().visade.back().ikon, ui::Ikon::Ingen);
        e.mnuavbryt_Click();
    });
}

TEST_F(Personnamnstest, PersonknappenVisarFilmensKändaPersoner)
{
    volympost v = tom_volym({"Alien"});
    v.film[0].skådespelare = u("Anna Berg, Bo Ek");
    // Written in lower case to show that the name is matched with the actor's regardless of case
    // and not listed a second time.
    v.film[0].regissör = u("anna berg");
    skriv(1, v);
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        ASSERT_TRUE(e.personer().cmdpersbilder->isEnabled());
        e.personer().cmdpersbilder->click();
        EXPECT_EQ(svar().sista_text(), u("Inga namn funna i personlistan."));

        // The person is added while the editor is open, and the next click must find it. Bo Ek is
        // in no list and so does not appear in the window.
        person("Andra", "Anna Berg", "Alien");
        QString rubrik;
        QStringList namn;
        svar().hantera([&](QDialog& d) {
            rubrik = d.windowTitle();
            if (auto* p = qobject_cast<frmedit_persbilder*>(&d))
                for (int i = 0; i < p->List1->count(); ++i)
                    namn << p->List1->item(i)->text();
        });
        e.personer().cmdpersbilder->click();
        EXPECT_EQ(rubrik, u("Personer (Alien)"));
        EXPECT_EQ(namn, QStringList{u("Anna Berg")});  // the actor who also directs, once
        e.mnuavbryt_Click();
    });
}

TEST_F(Personnamnstest, EttKlickPåEnFältetikettGörRadbrytningarnaIRollistanTillKommatecken)
{
    volympost v = tom_volym({"Alien"});
    // Line breaks stand where the commas between names should be, so the cast is collected as a
    // single name until the breaks are replaced.
    v.film[0].skådespelare = u("Anna Berg\r\nBo Ek\r\nCia Ek");
    skriv(1, v);
    ladda();
    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);
        e.samla_in_personnamn();
        EXPECT_EQ(e.personer().namnlista_export->count(), 1);  // one name holding the line breaks
        EXPECT_EQ(e.etikett(15)->toolTip(), u("Klicka för att rätta till radbrytningar"));
        EXPECT_FALSE(e.ändrad());

        // The click lands on another label than the one whose tip was read, since the correction
        // is tied to the field labels in general.
        QTest::mouseClick(e.etikett(16), Qt::LeftButton);  // any field label
        EXPECT_EQ(app().aktuell_volympost.film[0].skådespelare, u("Anna Berg, Bo Ek, Cia Ek"));
        EXPECT_TRUE(e.ändrad());
        // The names are collected again, because the list still holds the result from before the
        // correction.
        e.samla_in_personnamn();
        EXPECT_EQ(e.personer().namnlista_export->count(), 3);
        e.mnuavbryt_Click();
    });
}
