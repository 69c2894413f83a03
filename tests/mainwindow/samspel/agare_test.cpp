// The editor's windows open over the main window, which they reach through the
// registry: as the owner of the loan lists and as the window the editor stays
// on top of. Without a shown main window they open on their own.
#include "mainwindow/start.h"
#include "mainwindow/ui/frmmain.h"
#include "filmlistmiljo.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/kommandon.h"
#include "editor/ui/frmedit.h"
#include "settings/setupfil.h"

#include <QDialog>
#include <QWindow>
#include <memory>
#include <optional>

class Agare : public Filmlistmiljo {
protected:
    void SetUp() override
    {
        Filmlistmiljo::SetUp();
        koppla_alla();
        editor::koppla();
        skriv_titlar(1, {"Alien"});
        inställningspost p;
        p.visa_tips_vid_start = false;
        setupfil::skriv(sökväg("setup.ini"), p);
        m_fönster = std::make_unique<frmmain>();
        m_fönster->Form_Load();
        m_fönster->show();
    }
    void TearDown() override
    {
        m_fönster.reset();
        Filmlistmiljo::TearDown();
    }
    // The owner a loan list opened by `kommandot` had while it ran.
    QWidget* lånelistans_ägare(const Kommando<void()>& kommandot)
    {
        std::optional<QWidget*> ägare;
        svar().hantera([&](QDialog& d) { ägare = d.parentWidget(); });
        EXPECT_TRUE(app().kommandon().kör(kommandot));
        EXPECT_TRUE(ägare.has_value()) << "the list did not open";
        return ägare.value_or(nullptr);
    }
    std::unique_ptr<frmmain> m_fönster;
};

TEST_F(Agare, LånelistornaÄgsAvHuvudfönstretNärDetVisas)
{
    for (const auto* kommandot : {&kommando::visa_utlånade_volymer, &kommando::visa_försenade_lån}) {
        SCOPED_TRACE(kommandot->namn);
        m_fönster->show();
        EXPECT_EQ(lånelistans_ägare(*kommandot), m_fönster.get());
        m_fönster->hide();
        EXPECT_EQ(lånelistans_ägare(*kommandot), nullptr);
    }
}

TEST_F(Agare, RedigerarenLiggerÖverHuvudfönstret)
{
    QWindow* över = nullptr;
    svar().hantera([&](QDialog& d) {
        över = d.windowHandle() ? d.windowHandle()->transientParent() : nullptr;
        d.reject();
    });
    ASSERT_TRUE(app().kommandon().kör(kommando::ny_volym));
    ASSERT_TRUE(m_fönster->windowHandle());
    EXPECT_EQ(över, m_fönster->windowHandle());
}
