#include "core/installningar.h"
#include "testmiljo.h"

#include <functional>

namespace {

// What the settings object announced, in order.
struct Lyssnare {
    QList<Installning> ändrade;
    int ersättningar = 0;
    QObject kontext;

    Lyssnare()
    {
        Installningar& inst = inställningar();
        QObject::connect(&inst, &Installningar::andrad, &kontext, [this](Installning f) { ändrade << f; });
        QObject::connect(&inst, &Installningar::ersatt, &kontext, [this] { ++ersättningar; });
    }
};

// How many fields differ from a fresh record's.
int ändrade_fält(const inställningspost& p)
{
    const inställningspost standard;
    int n = 0;
#define KV_OLIKA(typ, namn, std, regel) n += p.namn == standard.namn ? 0 : 1;
    KV_INSTALLNINGAR(KV_OLIKA)
    KV_BYGGINSTALLNINGAR(KV_OLIKA)
#undef KV_OLIKA
    return n;
}

} // namespace

class Installningsobjekt : public Testmiljo {};

// A field of each type, set through its named setter and through its member
// pointer: the record takes the value, the change is announced once with the
// field's name, and setting the value it already has says nothing.
TEST_F(Installningsobjekt, VarjeSättareLagrarOchMeddelarEnGång)
{
    struct Fall {
        const char* namn;
        Installning fält;
        std::function<void()> sätt;          // through the named setter
        std::function<void()> sätt_pekare;   // the same value through the member pointer
        std::function<bool()> lagrat;
    };
    // Each case starts from a fresh application object, so the lambdas reach it anew.
    auto inst = []() -> Installningar& { return inställningar(); };
    auto p = []() -> const inställningspost& { return app().inställningar; };
    const Fall fall[] = {
        {"kryssruta", Installning::fettext, [&] { inst().sätt_fettext(1); },
         [&] { inst().sätt(&inställningspost::fettext, qint16(1)); }, [&] { return p().fettext == 1; }},
        {"sanning", Installning::visa_kolumnval, [&] { inst().sätt_visa_kolumnval(true); },
         [&] { inst().sätt(&inställningspost::visa_kolumnval, true); }, [&] { return p().visa_kolumnval; }},
        {"text", Installning::backupmapp, [&] { inst().sätt_backupmapp(QStringLiteral("/b/")); },
         [&] { inst().sätt(&inställningspost::backupmapp, QStringLiteral("/b/")); },
         [&] { return p().backupmapp == QStringLiteral("/b/"); }},
        {"tal", Installning::inforuta_höjd, [&] { inst().sätt_inforuta_höjd(1200.5f); },
         [&] { inst().sätt(&inställningspost::inforuta_höjd, 1200.5f); }, [&] { return p().inforuta_höjd == 1200.5f; }},
        {"32 bitar", Installning::bildram_under, [&] { inst().sätt_bildram_under(0); },
         [&] { inst().sätt(&inställningspost::bildram_under, qint32(0)); }, [&] { return p().bildram_under == 0; }},
        {"byggets", Installning::webbplats, [&] { inst().sätt_webbplats(QStringLiteral("http://x")); },
         [&] { inst().sätt(&inställningspost::webbplats, QStringLiteral("http://x")); },
         [&] { return p().webbplats == QStringLiteral("http://x"); }},
    };
    for (const Fall& f : fall) {
        for (const auto& sätt : {f.sätt, f.sätt_pekare}) {
            Applikation::ny_instans(m_programmapp);
            Lyssnare l;
            sätt();
            EXPECT_TRUE(f.lagrat()) << f.namn;
            EXPECT_EQ(l.ändrade, QList<Installning>{f.fält}) << f.namn;
            sätt();
            EXPECT_EQ(l.ändrade.size(), 1) << f.namn << ": the same value again";
            EXPECT_EQ(l.ersättningar, 0) << f.namn;
            EXPECT_EQ(ändrade_fält(app().inställningar), 1) << f.namn << ": no other field changed";
        }
    }
}

// Replacing the record announces it once, whatever changed, and no single field.
TEST_F(Installningsobjekt, ErsättningMeddelasEnGång)
{
    Lyssnare l;
    inställningspost ny;
    ny.fettext = 1;
    ny.listläge = 1;
    ny.backupmapp = QStringLiteral("/b/");
    inställningar().ersätt(ny);
    EXPECT_EQ(app().inställningar, ny);
    EXPECT_EQ(l.ersättningar, 1);
    EXPECT_TRUE(l.ändrade.isEmpty());
}
