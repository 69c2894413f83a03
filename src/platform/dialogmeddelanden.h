#pragma once
#include "core/meddelanden.h"

namespace ui {
// Real message and input boxes, owned by the active window.
class Dialogmeddelanden : public Meddelanden {
public:
    // Opens a help topic for a box's Help button.
    explicit Dialogmeddelanden(std::function<void(const QString&)> visa_hjälp = {}) : m_visa_hjälp(std::move(visa_hjälp)) {}
    Svar visa(const Meddelande& m) override;
    std::optional<QString> fråga_text(const Inmatning& in) override;
    int kör_modalt(QDialog& dialog) override;
    Svar_för_resten visa_för_resten(const Meddelande& m) override;

private:
    std::function<void(const QString&)> m_visa_hjälp;
};
} // namespace ui
