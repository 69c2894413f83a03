/*
 * Checks the error box's text, title, icon and button, and the default title of a plain message
 * box, through the boxes svar() records.
 */
#include "core/felruta.h"
#include "testmiljo.h"

class Felruta : public Testmiljo {};

TEST_F(Felruta, TextTitelIkonOchKnapp)
{
    Module1::visa_felmeddelande(Fel(53), QStringLiteral("X"), QStringLiteral("Y"));
    // Must be an ASSERT: with no box recorded, taking element 0 below would be out of range.
    ASSERT_EQ(svar().visade.size(), 1);
    const auto& m = svar().visade[0];
    EXPECT_EQ(m.text, QStringLiteral("[53] - Filen hittades inte\n\nX\n\nPlats: Y"));
    EXPECT_EQ(m.titel, QStringLiteral("Felmeddelande"));
    EXPECT_EQ(m.ikon, ui::Ikon::Utrop);
    EXPECT_EQ(m.knappar, ui::Knappar::OK);
}

TEST_F(Felruta, MeddelandeUtanTitelFårProgrammetsNamn)
{
    app().meddelanden().msgbox(QStringLiteral("hej"));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Kinovalvet"));
}
