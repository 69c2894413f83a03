#include "koppla.h"
#include "frmpersoner.h"

#include "core/app.h"
#include "core/kommandon.h"

#include <QApplication>
#include <QComboBox>

namespace persons {

void koppla()
{
    Kommandon& k = app().kommandon();
    // Shown over the window the command came from (the main window's "Personer").
    k.registrera(kommando::visa_personfönstret, [] { frmpersoner::instans().visa(QApplication::activeWindow()); });
    k.registrera(kommando::visa_personfönstret_för_redigeraren,
                 [] { frmpersoner::instans().visa_med_skickapanel(QApplication::activeWindow()); });
    k.registrera(kommando::personfönstrets_personlista, [] { return frmpersoner::instans().combopersonlista->currentText(); });
    k.registrera(kommando::personfönstret_synligt, [] {
        const frmpersoner* f = frmpersoner::skapad();
        return f && f->isVisible();
    });
    k.registrera(kommando::öppen_personlista, [] {
        const frmpersoner* f = frmpersoner::skapad();
        return f ? f->öppnad_personlista() : QString();
    });
}

} // namespace persons
