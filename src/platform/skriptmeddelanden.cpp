#include "skriptmeddelanden.h"

#include <QDialog>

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
    }
    return Svar::OK;
}

Svar_för_resten Skriptmeddelanden::visa_för_resten(const Meddelande& m)
{
    Svar_för_resten s{visa(m), false};
    if (!m.för_resten.isEmpty() && !kryss.empty()) {
        s.för_resten = kryss.front();
        kryss.pop_front();
    }
    return s;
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
