// Windows on the screen: centred, restored and kept on the free area of their
// screen, made smaller when they are larger than it; labels of user text cut
// what does not fit.
#include "core/ui/eliderande.h"
#include "core/ui/fonster.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

QRect yta() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A window whose layout asks for the given size, fixed as a dialog's border is.
struct Fönster {
    QDialog d;
    explicit Fönster(QSize storlek, bool fast = true)
    {
        auto* l = new QHBoxLayout(&d);
        auto* w = new QWidget;
        w->setMinimumSize(storlek);
        l->addWidget(w);
        if (fast)
            l->setSizeConstraint(QLayout::SetFixedSize);
    }
};

} // namespace

TEST(Skärmplats, FönstretHamnarPåSkärmenOchKrymperNärDetÄrStörre)
{
    const QRect y = yta();
    struct Fall { QSize storlek; bool fast; QPoint plats; };
    const Fall fall[] = {
        {QSize(200, 100), true, QPoint(-1674, -50)},
        {QSize(200, 100), false, QPoint(y.right() + 400, y.bottom() + 400)},
        {QSize(y.width() * 4, 100), true, QPoint(-762, 10)},
        {QSize(y.width() + 50, y.height() + 50), false, QPoint(0, 0)},
        {QSize(32767, 300), true, QPoint(-1674, 0)},
    };
    for (const Fall& c : fall) {
        // Centred before it is shown, by the size its layout will give it.
        {
            Fönster f(c.storlek, c.fast);
            Module1::centrera_fönster(&f.d);
            f.d.show();
            EXPECT_TRUE(y.contains(f.d.frameGeometry())) << c.storlek.width() << " " << f.d.frameGeometry().x();
            if (c.storlek.width() < y.width()) {
                EXPECT_NEAR(f.d.frameGeometry().center().x(), y.center().x(), 3);
            }
        }
        // A stored place: restored onto the screen.
        {
            Fönster f(c.storlek, c.fast);
            f.d.adjustSize();
            Module1::placera_fönster(&f.d, c.plats);
            f.d.show();
            EXPECT_TRUE(y.contains(f.d.frameGeometry())) << c.plats.x() << "," << c.plats.y();
        }
        // Left off the screen: brought back when shown again.
        {
            Fönster f(c.storlek, c.fast);
            Module1::centrera_fönster(&f.d);
            f.d.show();
            f.d.move(c.plats);
            f.d.hide();
            f.d.show();
            EXPECT_TRUE(y.contains(f.d.frameGeometry())) << c.plats.x() << "," << c.plats.y();
            f.d.move(c.plats);
            Module1::håll_på_skärmen(&f.d);
            EXPECT_TRUE(y.contains(f.d.frameGeometry())) << c.plats.x() << "," << c.plats.y();
        }
    }
    // A place on the screen is kept as it is.
    Fönster f(QSize(100, 100));
    f.d.show();
    Module1::placera_fönster(&f.d, y.topLeft() + QPoint(30, 20));
    EXPECT_EQ(f.d.frameGeometry().topLeft(), y.topLeft() + QPoint(30, 20));
}

// A window that grows while shown (a pane shown beside or below what it
// showed) is moved, as little as needed, to stay with its frame on the screen,
// whichever way its size is fixed; one that shrinks stays where it is.
TEST(Skärmplats, EttFönsterSomVäxerStannarPåSkärmen)
{
    const QRect y = yta();
    enum Sätt { FastStorlek, FastLayout, FriLayout };
    struct Fall { Sätt sätt; QSize ruta; bool placerad; };
    const Fall fall[] = {
        {FastStorlek, QSize(400, 0), true},    // "Avancerat >>": a fixed width set anew
        {FastLayout, QSize(400, 0), true},     // a layout that fixes the window to its contents
        {FriLayout, QSize(0, 500), false},     // a pane below, the window's minimum grows
        {FastLayout, QSize(400, 300), false},  // both ways at once
    };
    for (const Fall& c : fall) {
        QDialog d;
        auto* l = new QGridLayout(&d);
        auto* inre = new QWidget;
        inre->setMinimumSize(200, 150);
        auto* ruta = new QWidget;
        ruta->setMinimumSize(c.ruta.expandedTo(QSize(1, 1)));
        ruta->hide();
        l->addWidget(inre, 0, 0);
        l->addWidget(ruta, c.ruta.height() > 0 ? 1 : 0, c.ruta.width() > 0 ? 1 : 0);
        if (c.sätt == FastLayout)
            l->setSizeConstraint(QLayout::SetFixedSize);
        auto väx = [&](bool visa) {
            ruta->setVisible(visa);
            if (c.sätt == FastStorlek)
                d.setFixedSize(d.sizeHint());
            QCoreApplication::processEvents();
        };
        väx(false);
        if (c.placerad)  // left near the bottom right corner
            Module1::placera_fönster(&d, y.bottomRight() - QPoint(250, 200));
        else
            Module1::centrera_fönster(&d);
        d.show();
        QCoreApplication::processEvents();
        const QSize smal = d.size();
        const QPoint förr = d.frameGeometry().topLeft();
        ASSERT_TRUE(y.contains(d.frameGeometry()));
        väx(true);
        const QRect ram = d.frameGeometry();
        EXPECT_TRUE(y.contains(ram)) << c.sätt << ": " << ram.x() << "," << ram.y() << " " << ram.width() << "x"
                                     << ram.height() << " of " << y.width() << "x" << y.height();
        // Grown whole, and moved only as far as its new size needs.
        EXPECT_GT(d.width() + d.height(), smal.width() + smal.height()) << c.sätt;
        if (ram.right() < y.right()) {
            EXPECT_EQ(ram.x(), förr.x()) << c.sätt;
        }
        if (ram.bottom() < y.bottom()) {
            EXPECT_EQ(ram.y(), förr.y()) << c.sätt;
        }
        // Shrunk again: it stays where it was put.
        const QPoint vuxen = ram.topLeft();
        väx(false);
        EXPECT_EQ(d.frameGeometry().topLeft(), vuxen) << c.sätt;
    }
}

TEST(Skärmplats, EtikettenKortarAvMenBehållerHelaTexten)
{
    const QString lång = QStringLiteral("Utlånad till ") + QString(5000, u'x') + QStringLiteral(" (2024-01-02)");
    QWidget w;
    auto* l = new QHBoxLayout(&w);
    auto* e = new Eliderandeetikett(lång);
    auto* k = new Eliderandekryssruta(lång);
    l->addWidget(e);
    l->addWidget(k);
    w.show();
    EXPECT_LE(w.width(), yta().width());
    EXPECT_EQ(e->text(), lång);
    EXPECT_EQ(k->text(), lång);
    EXPECT_TRUE(e->eliderad());
    EXPECT_TRUE(k->eliderad());
    EXPECT_TRUE(e->visad_text().endsWith(QStringLiteral("…")));
    EXPECT_EQ(e->visad_text().left(13), lång.left(13));
    // A short text is shown whole, the label as wide as it.
    Eliderandeetikett kort(QStringLiteral("Ej utlånad"));
    kort.show();
    EXPECT_FALSE(kort.eliderad());
    EXPECT_EQ(kort.visad_text(), QStringLiteral("Ej utlånad"));
    // Markup is shown as typed, not read as rich text.
    Eliderandeetikett märkt(QStringLiteral("<b>Bo</b>"));
    EXPECT_EQ(märkt.textFormat(), Qt::PlainText);
}
