// The editor on the screen: a long borrower or data-field title is cut in its
// label rather than widening the window, and the window opens on the screen
// wherever it was left.
#include "redigerarfixtur.h"

#include "core/postfil.h"
#include "platform/twips.h"
#include "valuelists/datafalt.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

namespace {

QRect skärmyta() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The editor as the user gets it: shown, laid out, its events run.
void visa(frmedit& e)
{
    e.show();
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(Redigerartest, LångaTexterHållerRedigerarenPåSkärmen)
{
    struct Fall { int lånarlängd; int titellängd; };
    const Fall fall[] = {{300, 0}, {5000, 0}, {0, 400}, {5000, 400}};
    for (const Fall& c : fall) {
        const QString namn = QString(c.lånarlängd, u'x').replace(0, qMin(4, c.lånarlängd), QStringLiteral("Bo B"));
        const QString titel = QString(c.titellängd, u't');
        volympost v = tom_volym({"Ett"});
        if (c.lånarlängd > 0) {
            v.utlånad = -1;
            v.utlånad_till = namn;
            v.utlånaddatum = QStringLiteral("2024-01-02");
        }
        skriv(1, v);
        ladda();
        Datafalt& d = app().del<Datafalt>();
        if (c.titellängd > 0)
            for (int n : {4, 34, 35, 41, 49})  // a check box, labels, a film tab
                d.sätt_titel(n, titel);
        öppna(1, [&](frmedit& e) {
            visa(e);
            const QRect yta = skärmyta();
            EXPECT_TRUE(yta.contains(e.frameGeometry())) << c.lånarlängd << " " << c.titellängd << ": "
                                                          << e.frameGeometry().x() << " " << e.frameGeometry().width()
                                                          << " of " << yta.width();
            QLabel* lån = e.volym().lblutlånadtill;
            if (c.lånarlängd > 0) {
                // The whole name stays in the label's text and its tooltip.
                EXPECT_TRUE(lån->toolTip().contains(namn)) << c.lånarlängd;
                EXPECT_TRUE(lån->text().contains(namn));
                EXPECT_LE(lån->width(), yta.width());
                // Narrower than its text: what does not fit is cut.
                EXPECT_LT(lån->width(), lån->fontMetrics().horizontalAdvance(lån->text()));
            }
            if (c.titellängd > 0) {
                EXPECT_EQ(e.volym().chkköpfilm->text(), titel);
                EXPECT_LE(e.volym().chkköpfilm->width(), yta.width() / 2);
                // The film page with its titled labels and tab fits as well.
                e.mnufilminfo_Click();
                QCoreApplication::processEvents();
                EXPECT_TRUE(e.film().isVisible());
                EXPECT_TRUE(yta.contains(e.frameGeometry())) << e.frameGeometry().width();
                EXPECT_EQ(e.etikett(33)->text(), titel);
                EXPECT_LE(e.etikett(33)->width(), yta.width() / 2);
                EXPECT_LT(e.etikett(33)->width(), e.etikett(33)->fontMetrics().horizontalAdvance(titel));
                // A titled tab is cut so that the others keep their captions.
                EXPECT_EQ(e.film().SSTab_film->tabToolTip(0), titel);
                EXPECT_LT(e.film().SSTab_film->tabText(0).size(), titel.size());
                EXPECT_EQ(e.film().SSTab_film->tabText(1), QStringLiteral("Personer"));
                EXPECT_GE(e.film().SSTab_film->tabBar()->tabRect(1).width(),
                          e.film().SSTab_film->tabBar()->fontMetrics().horizontalAdvance(QStringLiteral("Personer")));
            }
            e.mnuavbryt_Click();
        });
        if (c.titellängd > 0)
            for (int n : {4, 34, 35, 41, 49})
                d.sätt_titel(n, QStringLiteral("Fält %1").arg(n));
    }
}

// A place stored off every screen, or left there during the run, is brought
// back onto the screen when the editor opens.
TEST_F(Redigerartest, RedigerarenÖppnasPåSkärmenVarDenÄnLämnades)
{
    skriv(1, tom_volym({"Ett"}));
    ladda();
    const QRect yta = skärmyta();
    // The stored place: top then left, in twips, far to the left and above.
    Postskrivare ut;
    ut.heltal(qRound(twips::från_pixlar(-900))).heltal(qRound(twips::från_pixlar(-1674)));
    ut.spara(sökväg("edit_position.ini"));
    öppna(1, [&](frmedit& e) {
        visa(e);
        EXPECT_TRUE(yta.contains(e.frameGeometry())) << e.frameGeometry().x() << "," << e.frameGeometry().y();
        // Left beyond the right and bottom edges while open.
        e.move(yta.right() + 500, yta.bottom() + 500);
        e.mnuavbryt_Click();
    });
    öppna(1, [&](frmedit& e) {
        visa(e);
        EXPECT_TRUE(yta.contains(e.frameGeometry())) << e.frameGeometry().x() << "," << e.frameGeometry().y();
        e.move(-762, 40);
        e.mnuavbryt_Click();
    });
    öppna(1, [&](frmedit& e) {
        visa(e);
        EXPECT_EQ(e.frameGeometry().x(), yta.x());
        EXPECT_EQ(e.frameGeometry().y(), 40);
        e.mnuavbryt_Click();
    });
}
