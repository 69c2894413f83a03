#pragma once
// A film's seven credit values (cast, director, writer, music, producer, story,
// editing), from which names are collected for the person lists, and what the
// storing of a volume's names into the person lists came to.
#include "core/fel.h"
#include "core/kommandon.h"
#include "core/listtext.h"
#include "core/meddelanden.h"
#include "core/volympost.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace editor_extras {

// The seven credit values of a film, in collection order (names are collected
// from them by editor::samla_personnamn).
QStringList kredittexter(const filmpost& f);

// What one storing of the editor's names came to.
struct Namnlagringsutfall {
    bool ingen_filmlista = false;  // the main window's film list is not there: nothing was asked or stored
    bool avstängd = false;         // the film list does not allow the storing (answered No, now or before)
    // The film list's answer to the first-time question could not be kept (the
    // answer still held for this storing), with the file's name.
    std::optional<Fel> valfel;
    QString valfil;
    std::optional<kommandotyp::Namnlagring> lagring;  // what the storing did, when it ran to its end
    std::optional<Fel> fel;                           // the storing stopped at a failure of its own
};

// What the storing was asked to do: new names into the chosen person list, the
// known names' merit lists in every list; `enligt_inställningar` when the
// settings asked it (else the button updates the merit lists alone).
struct Namnlagringsbeställning {
    bool spara_nya = false;
    bool uppdatera = false;
    bool enligt_inställningar = true;
};

// The message of the persons page's button: "Personlistan har uppdaterats …"
// with what was asked, only when it was done and a file was written ("…var
// redan uppdaterad…" when nothing needed writing); otherwise what was not done
// and why. With the icon the box takes.
ui::Listtext namnknappens_meddelande(const Namnlagringsbeställning& b, const Namnlagringsutfall& u);
ui::Ikon namnknappens_ikon(const Namnlagringsutfall& u);

// What the editor's save says of its storing: empty when everything asked was
// stored (the save is quiet then), else what could not be stored and why.
ui::Listtext sparandets_namnmeddelande(const Namnlagringsutfall& u);

} // namespace editor_extras
