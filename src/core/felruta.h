#pragma once
// The common error box.
#include "fel.h"
#include "listtext.h"
#include <QString>

namespace Module1 {
// The box's text: "[nr] - description", a blank line, the message, a blank line,
// "Plats: " and the place.
QString felmeddelande_text(const Fel& fel, const QString& meddelande, const QString& plats);
// Shows it with the title "Felmeddelande", the exclamation icon and one OK button.
void visa_felmeddelande(const Fel& fel, const QString& meddelande, const QString& plats);
// The same with a message that names files or volumes: the whole lists are the
// box's details.
void visa_felmeddelande(const Fel& fel, const ui::Listtext& meddelande, const QString& plats);
// The message of a file that could not be written, by the error: the path when its
// folder is missing (76), the write-protection hint when access is denied (75),
// else "Fel vid skrivning till fil!".
QString skrivfel_text(const Fel& fel, const QString& sökväg);
// Shows a failed write in the common error box with that message.
void visa_skrivfel(const Fel& fel, const QString& sökväg, const QString& plats);
} // namespace Module1
