// The question when the trash cannot take a file: one file alone is Ja or Nej;
// inside a run of many deletions it may be answered for the rest of the run, or
// end it.
#include "core/meddelanden.h"
#include "core/skrivbord.h"
#include "testmiljo.h"

#include <optional>

namespace {

class Papperskorgsfråga : public Testmiljo {};

// What one question gave: deleted for good, kept, or the run ended.
enum class Utfall { FörGott, Behåll, Avbruten };

Utfall fråga(const QString& fil)
{
    try {
        return app().skrivbord().radera_för_gott_ändå(fil) ? Utfall::FörGott : Utfall::Behåll;
    } catch (const Raderingen_avbruten& f) {
        EXPECT_EQ(f.beskrivning, QStringLiteral("Raderingen avbröts"));
        return Utfall::Avbruten;
    }
}

} // namespace

TEST_F(Papperskorgsfråga, EnFilUtanförEnOmgångÄrJaEllerNej)
{
    svar().svara(ui::Svar::Ja);
    EXPECT_EQ(fråga(QStringLiteral("a.jpg")), Utfall::FörGott);
    svar().svara(ui::Svar::Nej);
    EXPECT_EQ(fråga(QStringLiteral("b.jpg")), Utfall::Behåll);
    ASSERT_EQ(svar().visade.size(), 2);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("a.jpg\n\nVill du radera filen för gott?"));
    EXPECT_EQ(svar().visade[0].knappar, ui::Knappar::JaNej);
    EXPECT_EQ(svar().visade[0].standardknapp, 2);
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Papperskorgen"));
}

TEST_F(Papperskorgsfråga, IEnOmgångGällerSvaretFörRestenEllerAvslutarDen)
{
    using U = Utfall;
    const struct {
        const char* namn;
        std::vector<ui::Svar> svar;
        std::vector<Utfall> utfall;  // one per file of the run
        int frågor;                  // boxes shown
    } fall[] = {
        {"ja till alla", {ui::Svar::JaTillAlla}, {U::FörGott, U::FörGott, U::FörGott}, 1},
        {"nej till alla", {ui::Svar::Nej, ui::Svar::NejTillAlla}, {U::Behåll, U::Behåll, U::Behåll}, 2},
        {"avbryt", {ui::Svar::Ja, ui::Svar::Avbryt}, {U::FörGott, U::Avbruten, U::Avbruten}, 2},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.namn);
        svar().visade.clear();
        for (ui::Svar s : f.svar)
            svar().svara(s);
        {
            const Skrivbord::Omgång omgång;
            // A run inside the run is part of it: its end ends nothing.
            { const Skrivbord::Omgång inre; }
            for (size_t i = 0; i < f.utfall.size(); ++i)
                EXPECT_EQ(fråga(QStringLiteral("%1.flm").arg(i)), f.utfall[i]) << i;
        }
        EXPECT_EQ(svar().visade.size(), f.frågor);
        EXPECT_EQ(svar().oskriptade, 0);
        // After the run a file is asked about alone again.
        svar().svara(ui::Svar::Nej);
        EXPECT_EQ(fråga(QStringLiteral("efter.flm")), U::Behåll);
        EXPECT_EQ(svar().visade.back().knappar, ui::Knappar::JaNej);
    }
    const ui::Meddelande& m = svar().visade.front();
    EXPECT_EQ(m.text, QStringLiteral("0.flm\n\nVill du radera filen för gott?\n"
                                     "(Avbryt avslutar raderingen; det som återstår lämnas kvar.)"));
    EXPECT_EQ(m.knappar, ui::Knappar::JaNejFörAllaAvbryt);
    EXPECT_EQ(m.standardknapp, 3);  // Nej
}
