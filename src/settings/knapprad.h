#pragma once
// The toolbar choice (knapprad_setup): which buttons of the main toolbar show, one
// digit per button in button order, "1" shown and "0" hidden, joined by "-".
#include <QList>
#include <QString>
#include <optional>

namespace knapprad {

// The text for these ticks; no buttons give the empty text.
QString text(const QList<bool>& visade);

// The parts of a stored text in order: shown for a number other than 0, hidden
// for 0, nothing for a part that is no number (it is skipped). The empty text
// has no parts, so every button stays shown.
QList<std::optional<bool>> delar(const QString& text);

// The caption of a button in the settings window's list: its tool tip, or "---"
// for a button without one (a separator).
QString listtext(const QString& verktygstips);

} // namespace knapprad
