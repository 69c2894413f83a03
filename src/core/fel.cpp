/*
 * Gives an error its texts: the constructor from a bare number looks up the Swedish standard
 * description, and the report line and what() are put together from number and description.
 */
#include "fel.h"

Fel::Fel(int nr) : nummer(nr), beskrivning(standardtext(nr)) {}

QString Fel::standardtext(int nr)
{
    switch (nr) {
    case OgiltigtAnrop: return QStringLiteral("Ogiltigt proceduranrop eller argument");
    case Spill: return QStringLiteral("Spill");
    case SlutPaMinne: return QStringLiteral("Slut på minne");
    case IndexUtanfor: return QStringLiteral("Index utanför intervallet");
    case DivisionMedNoll: return QStringLiteral("Division med noll");
    case TypFel: return QStringLiteral("Typerna stämmer inte överens");
    case FelaktigtFilnamn: return QStringLiteral("Felaktigt filnamn eller nummer");
    case FilenSaknas: return QStringLiteral("Filen hittades inte");
    case FilenRedanOppen: return QStringLiteral("Filen är redan öppen");
    case IOFel: return QStringLiteral("In-/utmatningsfel på enheten");
    case FilenFinns: return QStringLiteral("Filen finns redan");
    case DiskenFull: return QStringLiteral("Disken är full");
    case EfterFilslut: return QStringLiteral("Indata efter filslut");
    case AtkomstNekad: return QStringLiteral("Åtkomst nekad");
    case DiskenInteKlar: return QStringLiteral("Disken är inte klar");
    case AnnanEnhet: return QStringLiteral("Kan inte byta namn till en annan enhet");
    case SokvagsAtkomst: return QStringLiteral("Fel vid åtkomst till sökväg/fil");
    case SokvagSaknas: return QStringLiteral("Sökvägen hittades inte");
    // A number outside the list still gets a text, so a box built from it is not left without a
    // description.
    default: return QStringLiteral("Programdefinierat fel eller programfel");
    }
}

// For "0012.flm", 53 and "Filen hittades inte" the line reads "0012.flm: [53] - Filen hittades
// inte".
QString Fel::felrad(const QString& fil, int nummer, const QString& text)
{
    return fil + QStringLiteral(": [") + QString::number(nummer) + QStringLiteral("] - ") + text;
}

const char* Fel::what() const noexcept
{
    // The bytes are kept in the object because the returned pointer must outlive the call; it
    // holds until the next what() on the same object or the object's end. The description goes in
    // last, so a "%1" inside it stays as it is.
    m_what = QStringLiteral("[%1] - %2").arg(nummer).arg(beskrivning).toUtf8();
    return m_what.constData();
}
