#pragma once
// The pictures tab of the editor's film page: three picture boxes, the name
// labels beneath them that hold the film's picture values, the fetch buttons,
// "Bildegenskaper..." and "Visa/Uppdatera bilder".
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class Bildflik : public QWidget {
public:
    Bildflik();

    // The film's three picture values, as the name labels hold them.
    std::array<QString, 3> värden() const;
    // Writes slot i's value; the editor stores it into the film shown.
    void sätt_värde(int i, const QString& värde);
    // Empties the three boxes (the values stay).
    void töm_rutor();

    std::array<QLabel*, 3> filmbild{};
    std::array<QLineEdit*, 3> lblbildsökväg{};
    std::array<QPushButton*, 3> cmdhämtabild{};
    QPushButton* Command8 = nullptr;       // "Bildegenskaper..."
    QPushButton* cmdvisabilder = nullptr;  // "Visa/Uppdatera bilder"
};
