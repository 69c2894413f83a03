#pragma once
// The main window's information box and picture frame (settings/ui/inforuta_vy.h
// fills them for the selected row), with the frame's "Personbilder" link and its
// size handle. The layout places them; their clicks and keys leave as signals.
#include <QObject>
#include <array>

class Bildram;
class Inforuta;
class QLabel;
class QWidget;

class Inforamar : public QObject {
    Q_OBJECT
public:
    // Builds both on the window's client area, hidden, and registers them as the
    // widgets the selected row is shown in, for as long as they exist.
    explicit Inforamar(QWidget* yta);
    ~Inforamar() override;

    Inforuta* lblInfo = nullptr;
    Bildram* bildframe = nullptr;
    std::array<QWidget*, 3> bildpic{};
    QLabel* lbllänkar = nullptr;
    QLabel* cmdpersonbilder = nullptr;
    QLabel* labelx = nullptr;

Q_SIGNALS:
    // The size handle was pressed with this button.
    void handtag_klickat(Qt::MouseButton knapp);
    // Keypad + (107) or - (109) let go in the information box.
    void inforuta_tangent(int tangent);
    // "Personbilder" pressed, and clicked (let go over it with the left button).
    void personbilder_tryckt();
    void personbilder_klickat();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
