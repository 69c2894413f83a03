#pragma once
// The common error box.
#include "fel.h"
#include <QString>

namespace Module1 {
// The box's text: "[nr] - description", a blank line, the message, a blank line,
// "Plats: " and the place.
QString felmeddelande_text(const Fel& fel, const QString& meddelande, const QString& plats);
// Shows it with the title "Felmeddelande", the exclamation icon and one OK button.
void visa_felmeddelande(const Fel& fel, const QString& meddelande, const QString& plats);
} // namespace Module1
