/*
 * Checks the messages made from the outcome of storing person names. A set of outcomes is built
 * first, and a table then pairs them with an order and the expected texts. The loop sends each row
 * through three functions: the button's message, which depends on both order and outcome, and the
 * button's icon and the save's message, which depend on the outcome alone. The save stays silent
 * in several cases where the button has something to tell.
 */
#include "editor_extras/personnamn.h"

#include <gtest/gtest.h>

using namespace editor_extras;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

// Sets only the three counts. Failures are added by the cases themselves, so an outcome differs
// from a plain success just where its case says so.
kommandotyp::Namnlagring lagring(qint32 nya, qint32 uppdaterade, qint32 hoppade = 0)
{
    kommandotyp::Namnlagring l;
    l.nya = nya;
    l.uppdaterade = uppdaterade;
    l.hoppade = hoppade;
    return l;
}

} // namespace

// What the persons page's button and the editor's save say of a storing, made
// from its outcome: "har uppdaterats" only where files were written and nothing
// failed; what was not stored and why otherwise.
TEST(Namnlagringsmeddelanden, SägerVadSomLagradesOchInte)
{
    // The flags decide which actions the button's text lists. The second one brings the line about
    // updating existing names, which inställt therefore lacks; knappen, with the first and third
    // off, gets no line about adding new ones.
    const Namnlagringsbeställning inställt{true, false, true};
    const Namnlagringsbeställning båda{true, true, true};
    const Namnlagringsbeställning knappen{false, true, false};

    Namnlagringsutfall klar;
    // Two new, one updated and one skipped. The skipped name is mentioned at the end of the
    // button's text but is no failure: the icon stays Information and the save says nothing.
    klar.lagring = lagring(2, 1, 1);
    Namnlagringsutfall inget;
    inget.lagring = lagring(0, 0);
    Namnlagringsutfall skrivfel;
    skrivfel.lagring = lagring(1, 0);
    // The count has to be assigned before this, since the arrow reaches into the value held by
    // lagring. One name was stored here, yet a single write error is enough to turn the message
    // into "inte uppdateras helt".
    skrivfel.lagring->skrivfel = 1;
    skrivfel.lagring->skrivfeltext = ui::Listtext(u("Dessa personer kunde inte sparas:\nBo Ek (Standard): [57] - Fel"));
    Namnlagringsutfall saknas;
    saknas.lagring = lagring(0, 1);
    // One person was updated although the chosen list is gone. The button reports this with an
    // exclamation icon, while the save keeps quiet about it.
    saknas.lagring->vald_lista_saknas = true;
    Namnlagringsutfall stopp;
    // Only the error is set and lagring stays unset: the storing was broken off, so there are no
    // counts to tell of.
    stopp.fel = Fel(Fel::IOFel);
    Namnlagringsutfall avstängd;
    avstängd.avstängd = true;
    Namnlagringsutfall ingen_lista;
    ingen_lista.ingen_filmlista = true;
    // Starts as a copy of the successful outcome, so the failure to save the answer is the only
    // difference. That alone changes the icon to Utrop and makes the otherwise silent save speak.
    Namnlagringsutfall valfel = klar;
    valfel.valfel = Fel(Fel::SokvagsAtkomst);
    valfel.valfil = u("egenskaper_personnamn.ini");
    // The same failure on top of a storing that was turned off: the button gives both messages,
    // the save only the one about the answer.
    Namnlagringsutfall nej_ej_sparat = avstängd;
    nej_ej_sparat.valfel = valfel.valfel;
    nej_ej_sparat.valfil = valfel.valfil;

    // Shared because the button appends this paragraph to its own text, while the save shows it
    // alone. The file name from valfil comes before the error's number and text.
    const char* const k_valfel = "Svaret för denna filmlista kunde inte sparas, så frågan kommer igen nästa gång:\n"
                                 "egenskaper_personnamn.ini: [75] - Fel vid åtkomst till sökväg/fil";
    // The button text is a std::string because two rows join a literal with k_valfel, and two
    // plain character pointers cannot be added.
    const struct {
        Namnlagringsbeställning b;
        Namnlagringsutfall u;
        std::string knapp;
        ui::Ikon ikon;
        std::string sparande;  // empty: the save says nothing
    } fall[] = {
        {båda, klar,
         "Personlistan har uppdaterats enligt dina inställningar:\n* Lägg till nya namn och meritlistor\n"
         "* Uppdatera befintliga namns meritlistor i alla personlistor\n\n"
         "1 namn kan inte bli filnamn och hoppades över.",
         ui::Ikon::Information, ""},
        {knappen, inget,
         "Personlistan var redan uppdaterad enligt följande:\n"
         "* Uppdatera befintliga namns meritlistor i alla personlistor",
         ui::Ikon::Information, ""},
        {inställt, skrivfel,
         "Personlistan kunde inte uppdateras helt enligt dina inställningar:\n* Lägg till nya namn och meritlistor\n\n"
         "Dessa personer kunde inte sparas:\nBo Ek (Standard): [57] - Fel",
         ui::Ikon::Utrop,
         "Namnen i volymens filmer kunde inte lagras helt i personlistorna.\n\n"
         "Dessa personer kunde inte sparas:\nBo Ek (Standard): [57] - Fel"},
        {båda, saknas,
         "Personlistan kunde inte uppdateras helt enligt dina inställningar:\n* Lägg till nya namn och meritlistor\n"
         "* Uppdatera befintliga namns meritlistor i alla personlistor\n\n"
         "Inga nya namn lades till: den personlista som är vald för nya namn finns inte.",
         ui::Ikon::Utrop, ""},
        {inställt, stopp,
         "Personlistan kunde inte uppdateras helt enligt dina inställningar:\n* Lägg till nya namn och meritlistor\n\n"
         "Ett fel uppstod, och lagringen avbröts: [57] - In-/utmatningsfel på enheten",
         ui::Ikon::Utrop,
         "Namnen i volymens filmer kunde inte lagras helt i personlistorna.\n\n"
         "Ett fel uppstod, och lagringen avbröts: [57] - In-/utmatningsfel på enheten"},
        {inställt, avstängd,
         "Personlistan uppdaterades inte: funktionen ''Spara automatiskt nya namn/meriter till personlista'' är "
         "avstängd för denna filmlista.\n\n(Du kan ställa in detta under huvudfönstrets meny ''Inställningar - "
         "Egenskaper för filmlista'')",
         ui::Ikon::Information, ""},
        {inställt, ingen_lista, "Personlistan uppdaterades inte: filmlistan som visas i huvudfönstret finns inte.",
         ui::Ikon::Utrop, ""},
        {båda, valfel,
         "Personlistan har uppdaterats enligt dina inställningar:\n* Lägg till nya namn och meritlistor\n"
         "* Uppdatera befintliga namns meritlistor i alla personlistor\n\n"
         "1 namn kan inte bli filnamn och hoppades över.\n\n"
             + std::string(k_valfel),
         ui::Ikon::Utrop, k_valfel},
        {inställt, nej_ej_sparat,
         "Personlistan uppdaterades inte: funktionen ''Spara automatiskt nya namn/meriter till personlista'' är "
         "avstängd för denna filmlista.\n\n(Du kan ställa in detta under huvudfönstrets meny ''Inställningar - "
         "Egenskaper för filmlista'')\n\n"
             + std::string(k_valfel),
         ui::Ikon::Utrop, k_valfel},
    };
    // The button's text identifies the failing row in the later checks, as the rows have no names
    // of their own.
    for (const auto& f : fall) {
        EXPECT_EQ(namnknappens_meddelande(f.b, f.u).text, QString::fromStdString(f.knapp));
        EXPECT_EQ(namnknappens_ikon(f.u), f.ikon) << f.knapp;
        EXPECT_EQ(sparandets_namnmeddelande(f.u).text, QString::fromStdString(f.sparande)) << f.knapp;
    }
}
