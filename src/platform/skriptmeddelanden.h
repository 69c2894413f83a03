#pragma once
// Message boxes answered from a script, for tests: every box shown is recorded,
// answers are taken in order, and an unscripted box gets its default button.
#include "core/meddelanden.h"
#include <QList>
#include <QStringList>
#include <deque>

namespace ui {

class Skriptmeddelanden : public Meddelanden {
public:
    Svar visa(const Meddelande& m) override;
    std::optional<QString> fråga_text(const Inmatning& in) override;
    int kör_modalt(QDialog& dialog) override;
    Svar_för_resten visa_för_resten(const Meddelande& m) override;

    // Answers for the next boxes, input boxes and modal dialogs, in order.
    void svara(Svar s) { svar.push_back(s); }
    void skriv(std::optional<QString> text) { texter.push_back(std::move(text)); }
    // Called with the dialog while it "runs"; it may set controls and call
    // accept() or reject(). Without one the dialog is rejected.
    void hantera(std::function<void(QDialog&)> f) { dialoger.push_back(std::move(f)); }
    // Whether the next boxes that carry a check box have it ticked, in order
    // (their answers come from svara() like any box's); unticked when none is left.
    void kryssa(bool för_resten) { kryss.push_back(för_resten); }

    QList<Meddelande> visade;
    QList<Inmatning> frågade;
    QStringList modala;  // object names (or class names) of modal dialogs run
    int oskriptade = 0;

    QStringList texter_visade() const;
    QString sista_text() const { return visade.isEmpty() ? QString() : visade.back().text; }

    std::deque<Svar> svar;
    std::deque<std::optional<QString>> texter;
    std::deque<std::function<void(QDialog&)>> dialoger;
    std::deque<bool> kryss;
};

} // namespace ui
