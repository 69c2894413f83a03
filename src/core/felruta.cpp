/*
 * Puts an error's number, description, message and place into one text and shows it through
 * app().meddelanden(). Both ways of showing an error build their text in the same function, and a
 * failed write only picks its message by error number before taking the same path.
 */
#include "felruta.h"
#include "app.h"
#include "core/meddelanden.h"

namespace Module1 {

QString felmeddelande_text(const Fel& fel, const QString& meddelande, const QString& plats)
{
    // The three texts go in with one arg() call, so a "%3" inside a path or message is not taken
    // for a place to fill.
    return QStringLiteral("[%1] - %2\n\n%3\n\nPlats: %4").arg(fel.nummer).arg(fel.beskrivning, meddelande, plats);
}

void visa_felmeddelande(const Fel& fel, const QString& meddelande, const QString& plats)
{
    app().meddelanden().msgbox(felmeddelande_text(fel, meddelande, plats), ui::Knappar::OK,
                               ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
}

void visa_felmeddelande(const Fel& fel, const ui::Listtext& meddelande, const QString& plats)
{
    // The new text is built from the message's short form alone, so the details have to be carried
    // over separately.
    ui::Listtext t(felmeddelande_text(fel, meddelande.text, plats));
    t.detaljer = meddelande.detaljer;
    app().meddelanden().msgbox(t, ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Felmeddelande"));
}

QString skrivfel_text(const Fel& fel, const QString& sökväg)
{
    if (fel.nummer == Fel::SokvagSaknas)
        return QStringLiteral("Hittar inte sökvägen: ") + u'\n' + sökväg;
    if (fel.nummer == Fel::SokvagsAtkomst)
        return QStringLiteral("Kan inte skriva till fil. Kontrollera om filerna är skrivskyddade!");
    return QStringLiteral("Fel vid skrivning till fil!");
}

void visa_skrivfel(const Fel& fel, const QString& sökväg, const QString& plats)
{
    visa_felmeddelande(fel, skrivfel_text(fel, sökväg), plats);
}

} // namespace Module1
