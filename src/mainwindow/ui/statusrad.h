#pragma once
// The main window's status bar: the list's counts (1), sort (2) and search
// result (3), the date (4) and time (5), and the overdue-loan reminder (6).
#include <QObject>
#include <array>

class QLabel;
class QMainWindow;
class QStatusBar;

class Statusrad : public QObject {
    Q_OBJECT
public:
    // Builds the status bar into the window and follows the list data's texts
    // and the settings' panel choice.
    explicit Statusrad(QMainWindow& fönster);

    // Copies the list view's count, sort, selection and reminder texts into the
    // panels 1, 2, 3 and 6.
    void uppdatera();
    void StatusBar1_PanelClick(int panel);

    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 7> panel{};  // 1..6

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void visa_tiden();
};
