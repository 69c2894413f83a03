// The send panel with the editor: names collected in the person window go into
// the credit fields of the film being edited.
#include "../../editor/ui/redigerarfixtur.h"
#include "core/kommandon.h"
#include "persons/ui/frmpersoner.h"
#include "persons/ui/koppla.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

class Skickapanel : public Redigerartest {};

TEST_F(Skickapanel, NamnSkickasTillFilmensFält)
{
    skriv_fil("Pers/Standard/anna berg.skd", crlf({"\"Kinovalvet3\"", "\"Anna Berg\""}));
    skriv_fil("Pers/Standard/bo ek.skd", crlf({"\"Kinovalvet3\"", "\"Bo Ek\""}));
    volympost v = tom_volym({"Sommarnatt"});
    v.film[0].regissör = QStringLiteral("Cecilia");
    skriv(1, v);
    ladda();
    persons::koppla();

    öppna(1, [&](frmedit& e) {
        e.välj_sida(1);  // the first film
        EXPECT_EQ(e.personer().txtregissör->text(), QStringLiteral("Cecilia"));
        svar().hantera([&](QDialog& d) {  // the person window, modal over the editor
            d.show();
            auto& p = static_cast<frmpersoner&>(d);
            EXPECT_FALSE(p.txtskickanamn->isHidden());
            for (int rad : {0, 1}) {
                p.ListView1->setCurrentItem(p.ListView1->topLevelItem(rad));
                p.cmdläggtillnamn_Click();
            }
            p.menypost(QStringLiteral("mnusend_medverkande"))->trigger();
            p.menypost(QStringLiteral("mnusend_regissör"))->trigger();
            p.close();
        });
        e.personer().Command19->click();
        EXPECT_EQ(e.personer().txtskådespelare->toPlainText(), QStringLiteral("Anna Berg, Bo Ek"));
        EXPECT_EQ(e.personer().txtregissör->text(), QStringLiteral("Cecilia, Anna Berg, Bo Ek"));
        EXPECT_EQ(app().aktuell_volympost.film[0].skådespelare, QStringLiteral("Anna Berg, Bo Ek"));
        e.mnuavbryt_Click();
    });
    frmpersoner& p = frmpersoner::instans();
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.chkskickanamn->isEnabled());
    EXPECT_TRUE(p.txtskickanamn->isHidden());
    // The collection box keeps its names for the next opening.
    EXPECT_EQ(p.txtskickanamn->toPlainText(), QStringLiteral("Anna Berg, Bo Ek"));

    // While the window is open from the main window the editor does not open it.
    p.visa();
    editor::redigerare().Command19_Click();
    EXPECT_EQ(svar().sista_text(),
              QStringLiteral("Personfönstret är redan öppet.\nDu måste stänga det innan du kan öppna det från detta fönster."));
    EXPECT_TRUE(p.txtskickanamn->isHidden());
    p.close();
}
