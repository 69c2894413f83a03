/*
 * Gathers a film's credit values and turns the outcome of storing names into message texts and an
 * icon. The button's message and the save's message share one collector of failure texts, so both
 * word a failure alike. The button always gets a text, while the save gets an empty one when the
 * collector found nothing.
 */
#include "personnamn.h"

namespace editor_extras {

QStringList kredittexter(const filmpost& f)
{
    return {f.skådespelare, f.regissör, f.manus, f.musik, f.producent, f.historia, f.klippare};
}

namespace {

// Decides both the head of the button's message and its icon. Skipped names (hoppade) and a failed
// saving of the answer (valfel) do not count against it.
bool helt_lagrad(const Namnlagringsutfall& u)
{
    return u.lagring && !u.fel && u.lagring->skrivfel == 0 && !u.lagring->vald_lista_saknas;
}

// What the storing did not do that a message names after its head.
ui::Listtext ej_lagrat(const Namnlagringsutfall& u)
{
    // Stays empty when there is nothing to report; both callers depend on that to add no paragraph
    // or to keep quiet.
    ui::Listtext t;
    if (u.fel)
        t.stycke(ui::Listtext(QStringLiteral("Ett fel uppstod, och lagringen avbröts: [") + QString::number(u.fel->nummer)
                            + QStringLiteral("] - ") + u.fel->beskrivning));
    if (u.lagring && !u.lagring->skrivfeltext.isEmpty())
        t.stycke(u.lagring->skrivfeltext);
    if (u.valfel)
        t.stycke(ui::Listtext(QStringLiteral("Svaret för denna filmlista kunde inte sparas, så frågan kommer igen nästa "
                                           "gång:\n")
                            + u.valfel->felrad(u.valfil)));
    return t;
}

} // namespace

ui::Listtext namnknappens_meddelande(const Namnlagringsbeställning& b, const Namnlagringsutfall& u)
{
    ui::Listtext t;
    const auto tillägg = [&t](const ui::Listtext& rad) {
        if (rad.isEmpty())
            return;
        // The head ends with a line break only in some cases, so one is added when missing. The
        // second break then always leaves exactly one blank line before the paragraph.
        if (!t.text.endsWith(u'\n'))
            t += QStringLiteral("\n");
        t += QStringLiteral("\n");
        t += rad;
    };
    // A failure without a result also comes here: helt_lagrad is then false, so the head says the
    // update was incomplete and ej_lagrat adds the reason.
    if (u.lagring || u.fel) {
        const bool helt = helt_lagrad(u);
        const bool lagrat = u.lagring && u.lagring->nya + u.lagring->uppdaterade > 0;
        // Incompleteness is tested first, so a run that wrote some files and failed on others is
        // not announced as an update.
        QString huvud = !helt    ? QStringLiteral("Personlistan kunde inte uppdateras helt ")
                        : lagrat ? QStringLiteral("Personlistan har uppdaterats ")
                                 : QStringLiteral("Personlistan var redan uppdaterad ");
        if (b.enligt_inställningar) {
            huvud += QStringLiteral("enligt dina inställningar:\n");
            if (b.spara_nya)
                huvud += QStringLiteral("* Lägg till nya namn och meritlistor\n");
            if (b.uppdatera)
                huvud += QStringLiteral("* Uppdatera befintliga namns meritlistor i alla personlistor");
        } else {
            huvud += QStringLiteral("enligt följande:\n* Uppdatera befintliga namns meritlistor i alla personlistor");
        }
        t += huvud;
        if (u.lagring && u.lagring->vald_lista_saknas)
            tillägg(ui::Listtext(QStringLiteral("Inga nya namn lades till: den personlista som är vald för nya namn "
                                                "finns inte.")));
        if (u.lagring && u.lagring->hoppade > 0)
            tillägg(ui::Listtext(QString::number(u.lagring->hoppade)
                                 + QStringLiteral(" namn kan inte bli filnamn och hoppades över.")));
        tillägg(ej_lagrat(u));
        return t;
    }
    // Reached only when no storing ran and none failed, so the reason has to come from the two
    // flags; without either, the plain sentence stands.
    if (u.avstängd) {
        t += QStringLiteral("Personlistan uppdaterades inte: funktionen ''Spara automatiskt nya namn/meriter till "
                            "personlista'' är avstängd för denna filmlista.\n\n(Du kan ställa in detta under "
                            "huvudfönstrets meny ''Inställningar - Egenskaper för filmlista'')");
    } else if (u.ingen_filmlista) {
        t += QStringLiteral("Personlistan uppdaterades inte: filmlistan som visas i huvudfönstret finns inte.");
    } else {
        t += QStringLiteral("Personlistan uppdaterades inte.");
    }
    tillägg(ej_lagrat(u));
    return t;
}

ui::Ikon namnknappens_ikon(const Namnlagringsutfall& u)
{
    // The failed saving of the answer is tested before the result, so the icon warns even when the
    // names themselves were stored completely.
    if (u.valfel || u.fel || u.ingen_filmlista)
        return ui::Ikon::Utrop;
    if (u.lagring)
        return helt_lagrad(u) ? ui::Ikon::Information : ui::Ikon::Utrop;
    return ui::Ikon::Information;
}

ui::Listtext sparandets_namnmeddelande(const Namnlagringsutfall& u)
{
    const ui::Listtext rest = ej_lagrat(u);
    if (rest.isEmpty())
        return rest;
    ui::Listtext t;
    // This head speaks of names that were not stored. When only the answer could not be saved, it
    // is left out and the collected text stands alone.
    if (u.fel || (u.lagring && u.lagring->skrivfel > 0))
        t += QStringLiteral("Namnen i volymens filmer kunde inte lagras helt i personlistorna.\n\n");
    t += rest;
    return t;
}

} // namespace editor_extras
