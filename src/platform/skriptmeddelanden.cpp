/*
 * Answers message boxes, input boxes and modal dialogs from queues filled beforehand, without
 * waiting for a user. Each call is recorded first and then takes the front entry of its own queue;
 * with the queue empty it counts in oskriptade and falls back to a fixed reply.
 */
#include "skriptmeddelanden.h"

#include <QDialog>

#include <array>

namespace ui {

Svar Skriptmeddelanden::visa(const Meddelande& m)
{
    visade.append(m);
    if (!svar.empty()) {
        const Svar s = svar.front();
        svar.pop_front();
        return s;
    }
    ++oskriptade;
    switch (m.knappar) {
    case Knappar::OK: return Svar::OK;
    case Knappar::OKAvbryt: return m.standardknapp == 2 ? Svar::Avbryt : Svar::OK;
    case Knappar::JaNej: return m.standardknapp == 2 ? Svar::Nej : Svar::Ja;
    case Knappar::JaNejAvbryt: return m.standardknapp == 1 ? Svar::Ja : m.standardknapp == 2 ? Svar::Nej : Svar::Avbryt;
    case Knappar::FörsökIgenAvbryt: return Svar::Avbryt;
    case Knappar::JaNejFörAllaAvbryt:
        // The button number is clamped to 1 to 5 and made an index: 4 gives NejTillAlla, 0 gives
        // Ja.
        return std::array{Svar::Ja, Svar::JaTillAlla, Svar::Nej, Svar::NejTillAlla, Svar::Avbryt}[qBound(1, m.standardknapp, 5) - 1];
    }
    return Svar::OK;
}

std::optional<QString> Skriptmeddelanden::fråga_text(const Inmatning& in)
{
    frågade.append(in);
    if (!texter.empty()) {
        auto t = texter.front();
        texter.pop_front();
        return t;
    }
    ++oskriptade;
    return std::nullopt;
}

int Skriptmeddelanden::kör_modalt(QDialog& dialog)
{
    modala.append(dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className()) : dialog.objectName());
    // Set beforehand so that a handler which calls neither accept() nor reject() leaves the dialog
    // rejected.
    dialog.setResult(QDialog::Rejected);
    if (!dialoger.empty()) {
        auto f = std::move(dialoger.front());
        dialoger.pop_front();
        f(dialog);
    } else {
        ++oskriptade;
    }
    dialog.hide();
    return dialog.result();
}

QStringList Skriptmeddelanden::texter_visade() const
{
    QStringList t;
    for (const auto& m : visade) t.append(m.text);
    return t;
}

} // namespace ui
