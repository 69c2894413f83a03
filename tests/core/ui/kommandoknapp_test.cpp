#include "core/kommandon.h"
#include "core/ui/kommandoknapp.h"
#include "testmiljo.h"

#include <QAction>
#include <QPushButton>

// A control bound to a command waits, disabled, until the command registers,
// and follows its condition.
TEST_F(Testmiljo, KnappenAktiverasNärKommandotRegistreras)
{
    Kommandon& k = app().kommandon();
    QPushButton knapp;
    QAction åtgärd(nullptr);
    bool villkor = true;
    kommandoknapp::följ_kommando(&knapp, kommando::visa_statistik.namnet(), [&] { return villkor; });
    kommandoknapp::följ_kommando(&åtgärd, kommando::visa_statistik.namnet());
    EXPECT_FALSE(knapp.isEnabled());
    EXPECT_FALSE(åtgärd.isEnabled());

    auto ägare = std::make_unique<QObject>();
    k.registrera(kommando::visa_om, [] {});  // another name changes nothing
    EXPECT_FALSE(knapp.isEnabled());
    k.registrera(kommando::visa_statistik, [] {}, ägare.get());
    EXPECT_TRUE(knapp.isEnabled());
    EXPECT_TRUE(åtgärd.isEnabled());

    villkor = false;
    kommandoknapp::uppdatera(&knapp);
    EXPECT_FALSE(knapp.isEnabled());
    villkor = true;
    kommandoknapp::uppdatera(&knapp);
    EXPECT_TRUE(knapp.isEnabled());

    // The provider goes: the controls wait again.
    ägare.reset();
    EXPECT_FALSE(knapp.isEnabled());
    EXPECT_FALSE(åtgärd.isEnabled());
}
