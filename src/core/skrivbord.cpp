/*
 * Keeps count of the open deletion runs and remembers what was answered at the trash question, so
 * that one reply can settle or end a whole run.
 */
#include "skrivbord.h"
#include "app.h"
#include "meddelanden.h"

Skrivbord::Omgång::Omgång() : m_skrivbord(app().skrivbord())
{
    // Only the outermost run clears the answers; a nested one, raising the count from 1 to 2,
    // keeps what was already chosen.
    if (m_skrivbord.m_omgångar++ == 0) {
        m_skrivbord.m_för_gott.reset();
        m_skrivbord.m_avbruten = false;
    }
}

Skrivbord::Omgång::~Omgång()
{
    if (--m_skrivbord.m_omgångar == 0) {
        m_skrivbord.m_för_gott.reset();
        m_skrivbord.m_avbruten = false;
    }
}

bool Skrivbord::radera_för_gott_ändå(const QString& orsak)
{
    const QString fråga = orsak + QStringLiteral("\n\nVill du radera filen för gott?");
    if (m_omgångar == 0)
        return app().meddelanden().msgbox(fråga, ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Papperskorgen"), 2)
               == ui::Svar::Ja;
    if (m_avbruten)
        throw Raderingen_avbruten();
    if (m_för_gott)
        return *m_för_gott;
    switch (app().meddelanden().msgbox(fråga + QStringLiteral("\n(Avbryt avslutar raderingen; det som återstår lämnas kvar.)"),
                                       ui::Knappar::JaNejFörAllaAvbryt, ui::Ikon::Fråga, QStringLiteral("Papperskorgen"), 3)) {
    // Ja holds for this file alone and stores nothing, so the next file asks again.
    case ui::Svar::Ja: return true;
    case ui::Svar::JaTillAlla: m_för_gott = true; return true;
    case ui::Svar::NejTillAlla: m_för_gott = false; return false;
    case ui::Svar::Avbryt:
        // Noted before the throw, so a caller that catches it and goes on to the next file meets
        // the same exception without a new question.
        m_avbruten = true;
        throw Raderingen_avbruten();
    default: return false;
    }
}
