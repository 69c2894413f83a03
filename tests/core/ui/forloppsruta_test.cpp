// The progress box of a run without a cancel button of its own: it opens only
// from its callback once the run has taken a while, never while a question is
// open, and its Avbryt, Esc, close box, and Esc in its window before it opens
// all stop the run.
#include "core/app.h"
#include "core/ui/forloppsruta.h"
#include "testmiljo.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>

TEST_F(Testmiljo, FörloppsrutanAvbrytsPåVarjeSätt)
{
    const struct {
        const char* sätt;
        bool öppen;  // whether the box has opened when the user cancels
        void (*avbryt)(Förloppsruta&);
    } fall[] = {
        {"Avbryt", true, [](Förloppsruta& r) { r.cmdavbryt->click(); }},
        // Esc as the window system gives it, through the shortcuts.
        {"Esc", true, [](Förloppsruta& r) { QTest::keyClick(r.windowHandle(), Qt::Key_Escape); }},
        {"stängningsrutan", true, [](Förloppsruta& r) { r.close(); }},
        {"Esc i fönstret", false,
         [](Förloppsruta& r) { QTest::keyClick(r.parentWidget()->windowHandle(), Qt::Key_Escape); }},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.sätt);
        QDialog fönster;
        fönster.show();
        Förloppsruta ruta(&fönster, QStringLiteral("Arbetar..."));
        const auto steg = ruta.framsteg();
        EXPECT_TRUE(steg(0, 10));
        EXPECT_FALSE(ruta.isVisible());  // not before a second has passed
        if (c.öppen) {
            QThread::msleep(1100);
            {
                const Förloppsruta::Undan undan(&ruta);
                EXPECT_TRUE(steg(1, 10));
                EXPECT_FALSE(ruta.isVisible());  // not over a question
            }
            EXPECT_TRUE(steg(2, 10));
            EXPECT_TRUE(ruta.isVisible());
        }
        c.avbryt(ruta);
        EXPECT_FALSE(steg(3, 10));
        EXPECT_TRUE(fönster.isVisible());
    }
    EXPECT_FALSE(app().avbryt_begärt);
}
