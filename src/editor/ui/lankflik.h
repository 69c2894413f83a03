#pragma once
// The links tab of the editor's film page: the list of the film's links, the
// hidden holder of their value, and the buttons to add, open, change, remove
// and fetch a file.
#include <QWidget>
#include <initializer_list>

class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

class Lankflik : public QWidget {
public:
    Lankflik();

    // Puts controls beneath the list, top to bottom; the list keeps the room left.
    void lägg_under_listan(std::initializer_list<QWidget*> under);

    QListWidget* listlänkar = nullptr;
    QLineEdit* lbllänkar = nullptr;  // hidden holder of the links
    QPushButton* cmdlänkar_läggtill = nullptr;
    QPushButton* cmdlänkar_öppna = nullptr;
    QPushButton* cmdlänk_ändra = nullptr;
    QPushButton* cmdlänk_tabort = nullptr;
    QPushButton* cmdlänk_hämta = nullptr;

private:
    QHBoxLayout* m_rad = nullptr;
};
