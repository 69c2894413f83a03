/*
 * Binds operations on persons to command identifiers, so that callers can reach them through
 * app().kommandon() without knowing the windows behind them. The handlers capture nothing: they
 * fetch the person window, or build a dialog, when the command is run. Dialogs live on the
 * handler's stack for one modal run and are gone when it returns.
 */
#include "koppla.h"
#include "frmpersoner.h"
#include "frmedit_persbilder.h"
#include "frmpersoner_import.h"
#include "frmpersoner_meritlista.h"
#include "persons/namnlagring.h"
#include "core/meddelanden.h"

#include "core/app.h"
#include "core/kommandon.h"

#include <QApplication>
#include <QComboBox>

namespace persons {

// Needs a working app(), whose command table it fills. Registering opens no window by itself.
void koppla()
{
    Kommandon& k = app().kommandon();
    // Shown over the window the command came from (the main window's "Personer").
    k.registrera(kommando::visa_personfönstret, [] { frmpersoner::instans().visa(QApplication::activeWindow()); });
    k.registrera(kommando::visa_personfönstret_för_redigeraren,
                 [] { frmpersoner::instans().visa_med_skickapanel(QApplication::activeWindow()); });
    k.registrera(kommando::personfönstrets_personlista, [] { return frmpersoner::instans().combopersonlista->currentText(); });
    // A mere question, so it goes through skapad(), which may be null; no person window counts as
    // not visible.
    k.registrera(kommando::personfönstret_synligt, [] {
        const frmpersoner* f = frmpersoner::skapad();
        return f && f->isVisible();
    });
    // Gives an empty string while there is no person window.
    k.registrera(kommando::öppen_personlista, [] {
        const frmpersoner* f = frmpersoner::skapad();
        return f ? f->öppnad_personlista() : QString();
    });

    // The merit-list window, in edit mode and in search mode, over the window the
    // command came from.
    k.registrera(kommando::redigera_meritlista, [](const QString& namn, const QStringList& meriter) {
        // redigera() has to come before the modal run, since the dialog starts a search on its
        // first show unless edit mode is already on.
        frmpersoner_meritlista f(QApplication::activeWindow());
        f.redigera(namn, meriter);
        app().meddelanden().kör_modalt(f);
    });
    // Without redigera() the dialog searches as soon as it is shown.
    k.registrera(kommando::sök_meritlista, [] {
        frmpersoner_meritlista f(QApplication::activeWindow());
        app().meddelanden().kör_modalt(f);
    });
    k.registrera(kommando::visa_personer_för_redigeraren,
                 [](const QString& titel, const QStringList& krediter) { visa_personer_i_film(titel, krediter); });
    k.registrera(kommando::fyll_personer_i_film,
                 [](const QStringList& namn, const QStringList& listor) { fyll_ramfönster(namn, listor); });
    k.registrera(kommando::visa_personer_i_film, [](const QString& rubrik) { visa_ramfönster(rubrik); });
    k.registrera(kommando::visa_person_i_personramen,
                 [](const QString& lista, const QString& namn) { return visa_person_i_ramfönster(lista, namn); });
    // The editor's storing of a volume's names; the chosen person list is the
    // settings' one.
    k.registrera(kommando::spara_namn_i_personlistor, [](const QList<QStringList>& namn, const QStringList& titlar,
                                                          bool spara_nya, bool uppdatera) {
        // The person list is read from the settings at each call, so a changed setting applies
        // without registering again.
        return lagra_namn(namn, titlar, {spara_nya, uppdatera, app().inställningar.autospara_personlista});
    });
    k.registrera(kommando::visa_namnimport, [](const QStringList& namn) {
        if (namn.isEmpty()) {
            app().meddelanden().msgbox(QStringLiteral("Inga namn insamlade."), ui::Knappar::OK, ui::Ikon::Information);
            return;
        }
        frmpersoner_import f(QApplication::activeWindow());
        f.lägg_till(namn);
        app().meddelanden().kör_modalt(f);
    });
}

} // namespace persons
