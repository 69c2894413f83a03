// The editor's caption with a title far longer than a caption can show.
#include "redigerarfixtur.h"

TEST_F(Redigerartest, EnLångTitelKortasIFönstretsRubrik)
{
    volympost v = tom_volym({"Kort"});
    v.filmantal = 2;
    v.film[1].filmtitel = QString(4400, u'L');
    skriv(7, v);
    ladda();
    bool kördes = false;
    öppna(7, [&](frmedit& e) {
        kördes = true;
        EXPECT_EQ(e.windowTitle(), QStringLiteral("0007 -  [1] Kort... [2] ") + QString(79, u'L') + QStringLiteral("…"));
    });
    EXPECT_TRUE(kördes);
}
