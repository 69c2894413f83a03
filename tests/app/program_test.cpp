// The program started as main() starts it: every part registers its commands
// and the main window opens, after which no declared command waits for a part
// (but the one a window offers only while it is open).
#include "app/delar.h"
#include "core/kommandon.h"
#include "mainwindow/start.h"
#include "mainwindow/ui/frmmain.h"
#include "qtutskrift.h"
#include "testmiljo.h"

#include <memory>

class Program : public Testmiljo {};

TEST_F(Program, IngetKommandoVantarNarProgrammetHarStartat)
{
    qputenv("KV_DATA_DIR", KV_DATA_SOURCE);
    koppla_delarna();
    koppla_alla();
    auto fönster = std::make_unique<frmmain>();
    fönster->Form_Load(QString());
    // The picture browser answers for its page only while it is loaded.
    EXPECT_EQ(app().kommandon().väntande(), QStringList{QStringLiteral("bildbläddrarens_sida")});
}
