#pragma once
#include "meddelanden.h"

namespace ui {
// Real message and input boxes, owned by the active window.
class Dialogmeddelanden : public Meddelanden {
public:
    Svar visa(const Meddelande& m) override;
    std::optional<QString> fråga_text(const Inmatning& in) override;
    int kör_modalt(QDialog& dialog) override;
};
} // namespace ui
