#include "core/felruta.h"
#include "core/listtext.h"
#include "core/meddelanden.h"
#include "testmiljo.h"

namespace {

QStringList namn(int n)
{
    QStringList ut;
    for (int i = 1; i <= n; ++i)
        ut << QStringLiteral("Standard/%1.flm").arg(i, 4, 10, QChar(u'0'));
    return ut;
}

} // namespace

class Listtexter : public Testmiljo {};

// However many names a list has, the text shows at most fifteen and counts the
// rest; the details hold the whole list under its lead only when the text
// leaves names out.
TEST_F(Listtexter, VisarFemtonOchRäknarResten)
{
    const QString inledning = QStringLiteral("Dessa volymer kunde inte ändras:\n");
    const struct {
        int antal;
        int rader;           // lines of the text, the lead's included
        const char* sista;   // the text's last line
        int detaljrader;     // lines of the details (0: none)
    } fall[] = {
        {0, 2, "", 0},
        {1, 2, "Standard/0001.flm", 0},
        {15, 16, "Standard/0015.flm", 0},
        {16, 17, "… och 1 till (16 i allt).", 17},
        {3000, 17, "… och 2985 till (3000 i allt).", 3001},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.antal);
        const QStringList lista = namn(f.antal);
        const ui::Listtext t = ui::listtext(inledning, lista);
        const QStringList rader = t.text.split(u'\n');
        EXPECT_EQ(rader.size(), f.rader);
        EXPECT_EQ(rader.first(), QStringLiteral("Dessa volymer kunde inte ändras:"));
        EXPECT_EQ(rader.last(), QString::fromUtf8(f.sista));
        if (f.antal > 0)
            EXPECT_EQ(rader.mid(1, 15), lista.mid(0, 15));
        if (f.detaljrader == 0) {
            EXPECT_TRUE(t.detaljer.isEmpty());
        } else {
            EXPECT_EQ(t.detaljer, QStringLiteral("Dessa volymer kunde inte ändras:\n") + lista.join(u'\n'));
            EXPECT_EQ(t.detaljer.split(u'\n').size(), f.detaljrader);
        }
    }
}

// A message with text around two lists: the text keeps its order, and the
// details hold each list cut in it, apart by a blank line.
TEST_F(Listtexter, FleraListorIEttMeddelande)
{
    ui::Listtext t(QStringLiteral("Klart."));
    t.lista(QStringLiteral("\n\nHoppades över:\n"), namn(2));
    t.lista(QStringLiteral("\n\nKunde inte kopieras:\n"), namn(20));
    t += QStringLiteral("\n\nSlut.");
    EXPECT_EQ(t.text.split(u'\n').size(), 1 + 1 + 3 + 1 + 17 + 2);
    EXPECT_TRUE(t.text.startsWith(QStringLiteral("Klart.\n\nHoppades över:\nStandard/0001.flm\nStandard/0002.flm\n\n"
                                                 "Kunde inte kopieras:\nStandard/0001.flm\n")));
    EXPECT_TRUE(t.text.endsWith(QStringLiteral("Standard/0015.flm\n… och 5 till (20 i allt).\n\nSlut.")));
    EXPECT_EQ(t.detaljer, QStringLiteral("Kunde inte kopieras:\n") + namn(20).join(u'\n'));

    ui::Listtext båda;
    båda += ui::listtext(QStringLiteral("A:\n"), namn(16));
    båda += ui::listtext(QStringLiteral("\nB:\n"), namn(17));
    EXPECT_EQ(båda.detaljer, QStringLiteral("A:\n") + namn(16).join(u'\n') + QStringLiteral("\n\nB:\n")
                                 + namn(17).join(u'\n'));
}

// The box and the common error box carry the whole list as their details.
TEST_F(Listtexter, RutanFårHelaListanSomDetaljer)
{
    const ui::Listtext t = ui::listtext(QStringLiteral("Dessa filer kunde inte läsas:\n"), namn(3000));
    app().meddelanden().msgbox(t, ui::Knappar::OK, ui::Ikon::Utrop, QStringLiteral("Titel"));
    Module1::visa_felmeddelande(Fel(Fel::AtkomstNekad), t, QStringLiteral("Plats"));
    ASSERT_EQ(svar().visade.size(), 2);
    const ui::Meddelande& m = svar().visade[0];
    EXPECT_EQ(m.text, t.text);
    EXPECT_EQ(m.titel, QStringLiteral("Titel"));
    EXPECT_EQ(m.ikon, ui::Ikon::Utrop);
    EXPECT_EQ(m.detaljer.split(u'\n').mid(1), namn(3000));
    const ui::Meddelande& f = svar().visade[1];
    EXPECT_EQ(f.text, QStringLiteral("[70] - Åtkomst nekad\n\n") + t.text + QStringLiteral("\n\nPlats: Plats"));
    EXPECT_EQ(f.titel, QStringLiteral("Felmeddelande"));
    EXPECT_EQ(f.detaljer, t.detaljer);
}
