#include "volymkommandon_ui.h"
#include "filmlistvy.h"
#include "frmhoppa.h"
#include "frmkassettnr.h"

#include "listview/hoppa.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "core/meddelanden.h"

#include <cstring>

using namespace listview;

namespace volymkommandon {

namespace {

bool redigerare_upptagen() { return app().kommandon().kör(kommando::redigerare_upptagen); }

void kör(const Kommando<void()>& k) { app().kommandon().kör(k); }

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

void mnuny_Click()
{
    if (får_köra(Volymkommando::Ny))
        kör(kommando::ny_volym);
}

void mnuedit_Click()
{
    if (får_köra(Volymkommando::Öppna))
        kör(kommando::redigera_volym);
}

void mnuradera_Click()
{
    if (får_köra(Volymkommando::TaBort))
        kör(kommando::radera_volym);
}

void mnuexport_markerad_Click()
{
    if (får_köra(Volymkommando::SkrivUt))
        kör(kommando::skriv_ut_markerad_volym);
}

void mnuhoppatillfilm_Click()
{
    if (får_köra(Volymkommando::HoppaTillFilm))
        frmhoppa::visa();
}

void mnuhoppatillfilm_nästa_Click()
{
    if (!får_köra(Volymkommando::NästaFilm))
        return;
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

void mnuledigtkassettnr_Click()
{
    if (får_köra(Volymkommando::LedigtNummer))
        frmkassettnr::visa();
}

void mnusök_Click()
{
    if (får_köra(Volymkommando::Sök))
        kör(kommando::visa_sökfönstret);
}

void mnulånautkassett_Click()
{
    if (får_köra(Volymkommando::LånaUt))
        kör(kommando::låna_ut_volym);
}

void mnuvisabilder_Click()
{
    if (får_köra(Volymkommando::VisaBilder))
        kör(kommando::visa_volymens_bilder);
}

void mnuändrakassettnummer_Click()
{
    if (får_köra(Volymkommando::ÄndraNummer))
        kör(kommando::ändra_volymnummer);
}

void mnucopy_kassett_Click()
{
    if (får_köra(Volymkommando::Kopiera))
        kör(kommando::kopiera_volym);
}

void mnucopy_kassett2_Click()
{
    if (får_köra(Volymkommando::Flytta))
        kör(kommando::flytta_volym);
}

void mnuklonakassett_Click()
{
    if (får_köra(Volymkommando::Klona))
        kör(kommando::klona_volym);
}

Handler vakt_för_meny(const char* meny)
{
    static const struct {
        const char* meny;
        Handler handler;
    } tabell[] = {
        {"mnuny", &mnuny_Click},
        {"mnuedit", &mnuedit_Click},
        {"mnuradera", &mnuradera_Click},
        {"mnumarkerad_tabort", &mnuradera_Click},
        {"mnuexport_markerad", &mnuexport_markerad_Click},
        {"mnusök", &mnusök_Click},
        {"mnulånautkassett", &mnulånautkassett_Click},
        {"mnuvisabilder", &mnuvisabilder_Click},
        {"mnuändrakassettnummer", &mnuändrakassettnummer_Click},
        {"mnucopy_kassett", &mnucopy_kassett_Click},
        {"mnucopy_kassett2", &mnucopy_kassett2_Click},
        {"mnuklonakassett", &mnuklonakassett_Click},
    };
    for (const auto& t : tabell)
        if (std::strcmp(t.meny, meny) == 0)
            return t.handler;
    return nullptr;
}

} // namespace volymkommandon
