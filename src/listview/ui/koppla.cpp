#include "filmlistvy.h"
#include "laddning.h"

#include "core/app.h"
#include "core/fel.h"
#include "core/kopplingar.h"

#include <QDir>

namespace listview {

void koppla()
{
    Kopplingar& k = kopplingar();
    k.ladda_filmlista = [] { Module1::ladda_filmlista(); };
    k.uppdatera_filmlista = [] {
        int volym = 0, film = 0;
        Module1::uppdatera_filmlista(volym, film);
    };
    k.välj_listläge = [](int läge) { filmlistvy().välj_listläge(läge); };
    k.sortera_filmlista = [](int kolumn, int ordning) { filmlistvy().sortera_filmlista(kolumn, ordning); };
    k.fixa_filmlista = [] { filmlistvy().fixa_filmlista(); };
    k.huvudlista_ta_utseende = [](bool kolumnbredd) { filmlistvy().ta_utseende(kolumnbredd); };
    k.huvudlista_bakgrundsbild = [](const QString& sökväg) { filmlistvy().sätt_bakgrundsbild(sökväg); };
    k.fyll_sorteringslista = [] { filmlistvy().fyll_sorteringslista(); };
    k.töm_huvudlistan = [] { filmlistvy().modell->töm(); };
    k.visa_huvudlista = [](bool synlig) { filmlistvy().filmlista2->setVisible(synlig); };
    k.markerad_rad_text = [] { return filmlistvy().markerad_rad_text(); };
    k.markerad_rad_filmnummer = [] { return filmlistvy().markerad_rad_filmnummer(); };

    k.peka_fillista = [](const QString& mapp) {
        if (!QDir(mapp).exists())
            throw Fel(Fel::SokvagSaknas);
        Fillista& f = app().del<Filmlistdata>().fillista;
        f.mapp = mapp;
        f.uppdatera();
    };
    k.volymfiler = [] { return app().del<Filmlistdata>().fillista.poster; };
    k.urvalsrader = [] { return app().del<Filmlistdata>().fillista_urval; };
    k.töm_urval = [] { app().del<Filmlistdata>().fillista_urval.clear(); };
    k.urval_visas = [] { return app().del<Filmlistdata>().chkurval == 1; };
    k.stäng_av_urval = [] {
        Filmlistdata& d = app().del<Filmlistdata>();
        if (d.chkurval == 1) {
            d.chkurval = 0;
            d.meddela_statusrad();
        }
    };
    k.laddning_uppskjuten = [] { return app().del<Filmlistdata>().laddning_uppskjuten != 0; };
    k.visa_antal = [](const QString& volymer, const QString& filmer, const QString& text) {
        Filmlistdata& d = app().del<Filmlistdata>();
        d.lblantalkassett = volymer.toInt();
        d.lblantalfilm = filmer.toInt();
        d.lblfilmlistainfo = text;
        d.meddela_statusrad();
    };
}

} // namespace listview
