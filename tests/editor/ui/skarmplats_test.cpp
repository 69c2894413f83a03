// The editor on the screen: a long borrower or data-field title is cut in its
// label rather than widening the window, and the window opens on the screen
// wherever it was left.
#include "redigerarfixtur.h"

#include "core/postfil.h"
#include "platform/twips.h"
#include "core/ui/eliderande.h"
#include "editor/ui/sidbygge.h"
#include "valuelists/datafalt.h"
#include "valuelists/ui/frmsetup_datafalt.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <functional>
#include <set>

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

// Every data-field title at the longest the data-field window takes: the editor
// keeps the size it has with the default titles and fits a 1,024 x 768 screen,
// and each place of it that shows a title (the labels of the volume and film
// pages and their tabs, the three check boxes, the film tabs) cuts the title
// and shows it whole in its tooltip.
TEST_F(Redigerartest, DatafältensTitlarGörAldrigRedigerarenStörre)
{
    // Shows each page of the editor and each tab of its pages in turn; a tab
    // shown for the first time may change what its controls ask for, so the
    // editor is then laid out anew, as a later event would.
    auto gå_igenom = [](frmedit& e, const std::function<void(const char*)>& sida) {
        e.mnugenerellt_Click();
        for (int flik = 0; flik < e.volym().SSTab1->count(); ++flik) {
            e.volym().SSTab1->setCurrentIndex(flik);
            QCoreApplication::processEvents();
            sida("volume page");
        }
        e.mnufilminfo_Click();
        for (int flik = 0; flik < e.film().SSTab_film->count(); ++flik) {
            e.film().SSTab_film->setCurrentIndex(flik);
            QCoreApplication::processEvents();
            sida("film page");
        }
        for (QLayout* l : e.findChildren<QLayout*>())
            l->invalidate();
        e.layout()->activate();
        QCoreApplication::processEvents();
    };
    skriv(1, tom_volym({"Ett"}));
    ladda();
    QSize standard;
    öppna(1, [&](frmedit& e) {
        visa(e);
        gå_igenom(e, [](const char*) {});
        standard = e.sizeHint();
        e.mnuavbryt_Click();
    });
    const int gräns = app().del<frmsetup_datafalt>().txt[0]->maxLength();
    Datafalt& d = app().del<Datafalt>();
    auto titel = [&](int n) { return QStringLiteral("Titel %1 ").arg(n).leftJustified(gräns, u'x'); };
    for (int n = 0; n < k_antal_fälttitlar; ++n)
        ASSERT_TRUE(d.sätt_titel(n, titel(n)) == titel(n)) << n;

    // The whole title in the tooltip (a tip of the control's own may follow it).
    auto tips = [](QWidget* w) {
        QToolTip::hideText();
        QHelpEvent h(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(w, &h);
        const QString text = QToolTip::text().section(u'\n', 0, 0);
        QToolTip::hideText();
        return text;
    };
    öppna(1, [&](frmedit& e) {
        visa(e);
        const QRect yta = skärmyta();
        const QSize kant = e.frameGeometry().size() - e.size();
        auto på_skärmen = [&](const char* sida) {
            EXPECT_TRUE(yta.contains(e.frameGeometry())) << sida;
            // On a screen that holds it, the editor is shown whole.
            const QSize ram = e.sizeHint() + kant;
            if (yta.width() >= ram.width() && yta.height() >= ram.height()) {
                EXPECT_EQ(e.size(), e.sizeHint()) << sida;
            }
        };
        std::set<int> sedda;
        gå_igenom(e, [&](const char* sida) {
            på_skärmen(sida);
            for (int nr = 0; nr < int(redigerarsidor::Etiketter().size()); ++nr) {
                auto* l = dynamic_cast<Eliderandeetikett*>(e.etikett(nr));
                if (!l || !l->isVisible())
                    continue;
                sedda.insert(nr);
                EXPECT_TRUE(l->text().startsWith(QStringLiteral("Titel "))) << nr;
                EXPECT_EQ(l->text().size(), gräns) << nr;
                EXPECT_TRUE(l->eliderad()) << nr;
                EXPECT_TRUE(l->visad_text().endsWith(u'…')) << nr;
                EXPECT_TRUE(tips(l) == l->text()) << nr;  // as a truth: a failure would print the title
            }
            const std::pair<QCheckBox*, int> rutor[] = {
                {e.volym().chkköpfilm, 4}, {e.volym().chkvalfri1, 49}, {e.volym().chkvalfri2, 50}};
            for (auto [ruta, n] : rutor) {
                auto* k = dynamic_cast<Eliderandekryssruta*>(ruta);
                ASSERT_TRUE(k) << n;
                EXPECT_TRUE(k->text() == titel(n)) << n;
                if (!k->isVisible())
                    continue;
                sedda.insert(1000 + n);
                EXPECT_TRUE(k->eliderad()) << n;
                EXPECT_TRUE(tips(k) == titel(n)) << n;
            }
        });
        // The titles never made it larger, and it fits a 1,024 x 768 screen.
        EXPECT_EQ(e.sizeHint(), standard);
        EXPECT_LE(e.sizeHint().width() + kant.width(), 1024);
        EXPECT_LE(e.sizeHint().height() + kant.height(), 768);
        på_skärmen("laid out anew");
        // Every label and titled check box of the editor was among them.
        std::set<int> alla = {1004, 1049, 1050};
        for (int nr = 0; nr < int(redigerarsidor::Etiketter().size()); ++nr)
            if (e.etikett(nr))
                alla.insert(nr);
        EXPECT_EQ(sedda, alla);
        // The film tabs: each cut, the whole title its tooltip.
        QTabWidget* flikar = e.film().SSTab_film;
        const int flikens_titel[] = {35, 36, 37, 38, 55, 39, 53};
        for (int flik = 0; flik < flikar->count(); ++flik) {
            EXPECT_TRUE(flikar->tabToolTip(flik) == titel(flikens_titel[flik])) << flik;
            EXPECT_TRUE(flikar->tabText(flik).endsWith(u'…')) << flik;
            EXPECT_LT(flikar->tabBar()->tabRect(flik).width(), yta.width() / 4) << flik;
        }
        e.mnuavbryt_Click();
    });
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
