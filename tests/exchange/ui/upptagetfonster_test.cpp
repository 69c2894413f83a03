// The rule of the windows that write while they are shown (print, export,
// text list): no way of closing closes them while they write, and a close let
// through keeps the window's settings once.
#include "exchange/ui/upptagetfonster.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

class Provfonster : public Upptagetfonster {
public:
    void sätt_upptagen(bool på) { m_upptagen = på; }
    int sparningar = 0;

protected:
    void före_stängning() override { ++sparningar; }
};

} // namespace

TEST(Upptagetfonster, IngetStängerFönstretMedanDetSkriver)
{
    const std::pair<const char*, std::function<void(Provfonster&)>> sätt[] = {
        {"stängningsrutan", [](Provfonster& f) { f.close(); }},
        {"Esc",
         [](Provfonster& f) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&f, &esc);
         }},
        {"reject", [](Provfonster& f) { f.reject(); }},
        {"accept", [](Provfonster& f) { f.accept(); }},
    };
    for (const auto& [namn, stäng] : sätt) {
        Provfonster f;
        f.show();
        f.sätt_upptagen(true);
        stäng(f);
        EXPECT_TRUE(f.isVisible()) << namn;
        EXPECT_EQ(f.sparningar, 0) << namn;
        f.sätt_upptagen(false);
        stäng(f);
        EXPECT_FALSE(f.isVisible()) << namn;
        EXPECT_EQ(f.sparningar, 1) << namn;
    }
}
