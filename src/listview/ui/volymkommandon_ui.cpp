#include "volymkommandon_ui.h"
#include "filmlistvy.h"
#include "frmhoppa.h"
#include "frmkassettnr.h"

#include "listview/hoppa.h"

#include "core/app.h"
#include "core/installningspost.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

using namespace listview;

namespace volymkommandon {

namespace {

bool redigerare_upptagen() { return app().kommandon().kör(kommando::redigerare_upptagen); }

} // namespace

Listläget listläget(bool räkna_volymfiler)
{
    Listläget l;
    l.redigerare_upptagen = redigerare_upptagen();
    l.detaljerad = app().inställningar.listläge != 1;
    if (Filmlistvy* vy = finns_filmlistvy()) {
        l.rader = vy->modell->radantal();
        const int aktuell = vy->aktuell_rad();
        l.har_aktuell = aktuell >= 0;
        l.aktuell_markerad = l.har_aktuell && vy->vald_rad() == aktuell;
        if (l.har_aktuell)
            l.aktuell_text = vy->modell->rad(aktuell).kolumntext(0);
    }
    if (räkna_volymfiler)
        l.volymfiler = qint32(app().del<Filmlistdata>().volymfiler().size());
    return l;
}

bool får_köra(Volymkommando k)
{
    // Only a new volume needs the fresh count of volume files (and only while
    // the editor is free).
    const bool räkna = k == Volymkommando::Ny && !redigerare_upptagen();
    const Vaktbeslut b = volymkommandots_vakt(k, listläget(räkna));
    if (b.utfall == Vaktbeslut::Utfall::Vägra)
        app().meddelanden().msgbox(b.text, ui::Knappar::OK, ui::Ikon::Utrop, b.titel);
    return b.kör();
}

namespace {

// "Hoppa till nästa film på volymen": the next row of the current row's volume,
// or with the user's leave the first one.
void hoppa_till_nästa_film()
{
    Filmlistvy* vy = finns_filmlistvy();
    if (!vy)
        return;
    const int p = vy->aktuell_rad();
    if (p < 0)
        return;  // an empty list has no film to go on from
    qint32 mål = nästa_rad_för_volym(*vy->modell, p);
    if (mål < 0) {
        if (app().meddelanden().msgbox(
                QStringLiteral("Sökningen har nått slutet av filmlistan. Vill du söka från början?"),
                ui::Knappar::JaNej, ui::Ikon::Fråga, QStringLiteral("Sökning - nästa film"))
            != ui::Svar::Ja)
            return;
        mål = första_rad_för_volym(*vy->modell, p);
    }
    if (mål >= 0) {
        vy->välj_rad(mål);
        vy->visa_rad(mål);
    }
}

// A command on the selected volume: what runs once its guard lets it through,
// and where the main window's menus reach it.
struct Vaktat {
    Volymkommando vakt;
    // The command the guard hands over to (another part provides it), or, with
    // `eget`, the command the list view registers for its own work.
    const Kommando<void()>* kommando;
    void (*eget)();
    // The main-window menu entries that run it through vakt_för_meny().
    std::array<const char*, 2> menyer;
};

const Vaktat k_vaktade[] = {
    {Volymkommando::Ny, &kommando::ny_volym, nullptr, {"mnuny"}},
    {Volymkommando::Öppna, &kommando::redigera_volym, nullptr, {"mnuedit"}},
    {Volymkommando::TaBort, &kommando::radera_volym, nullptr, {"mnuradera", "mnumarkerad_tabort"}},
    {Volymkommando::SkrivUt, &kommando::skriv_ut_markerad_volym, nullptr, {"mnuexport_markerad"}},
    {Volymkommando::HoppaTillFilm, &kommando::hoppa_till_film, &frmhoppa::visa, {}},
    {Volymkommando::NästaFilm, &kommando::hoppa_till_nästa_film, &hoppa_till_nästa_film, {}},
    {Volymkommando::LedigtNummer, &kommando::visa_lediga_volymnummer, &frmkassettnr::visa, {}},
    {Volymkommando::Sök, &kommando::visa_sökfönstret, nullptr, {"mnusök"}},
    {Volymkommando::LånaUt, &kommando::låna_ut_volym, nullptr, {"mnulånautkassett"}},
    {Volymkommando::VisaBilder, &kommando::visa_volymens_bilder, nullptr, {"mnuvisabilder"}},
    {Volymkommando::ÄndraNummer, &kommando::ändra_volymnummer, nullptr, {"mnuändrakassettnummer"}},
    {Volymkommando::Kopiera, &kommando::kopiera_volym, nullptr, {"mnucopy_kassett"}},
    {Volymkommando::Flytta, &kommando::flytta_volym, nullptr, {"mnucopy_kassett2"}},
    {Volymkommando::Klona, &kommando::klona_volym, nullptr, {"mnuklonakassett"}},
};

const Vaktat& vaktat(Volymkommando k)
{
    for (const Vaktat& v : k_vaktade)
        if (v.vakt == k)
            return v;
    Q_UNREACHABLE();
}

// One plain function per command, for the menus that keep a function pointer.
template <Volymkommando K> void vaktad() { kör(K); }
template <size_t... I> constexpr std::array<Handler, k_antal_volymkommandon> vaktade(std::index_sequence<I...>)
{
    return {&vaktad<k_volymkommandon[I]>...};
}
constexpr std::array<Handler, k_antal_volymkommandon> k_handlare =
    vaktade(std::make_index_sequence<k_antal_volymkommandon>());

} // namespace

void kör(Volymkommando k)
{
    if (!får_köra(k))
        return;
    const Vaktat& v = vaktat(k);
    if (v.eget)
        v.eget();
    else
        app().kommandon().kör(*v.kommando);
}

void registrera_egna()
{
    for (const Vaktat& v : k_vaktade)
        if (v.eget)
            app().kommandon().registrera(*v.kommando, [k = v.vakt] { kör(k); });
}

Handler vakt_för_meny(const char* meny)
{
    for (const Vaktat& v : k_vaktade)
        for (const char* m : v.menyer)
            if (m && std::strcmp(m, meny) == 0)
                return k_handlare[size_t(std::find(k_volymkommandon.begin(), k_volymkommandon.end(), v.vakt) -
                                         k_volymkommandon.begin())];
    return nullptr;
}

} // namespace volymkommandon
