#pragma once
// The editor's choice of page: the film list the volume is saved in, the page
// list ("Generell info" and films 1..20) with the buttons to add and remove a
// film, the strip of film buttons 1..20 down the left, and the stack that shows
// the volume page or the film page.
#include "core/volympost.h"

#include <array>

class QHBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

class Sidval {
public:
    Sidval();

    // The top row and the film strip, for the window to place.
    QHBoxLayout* överst = nullptr;

    QLabel* lblfilmlistarubrik = nullptr;  // "Filmlista:"
    QLineEdit* txtfilmlista = nullptr;     // read-only, its tooltip its own text
    QLabel* lblfilmnr = nullptr;           // "Filmnummer:"
    QComboBox* combofilmnr = nullptr;      // page list: "Generell info" and films 1..20
    QToolButton* cmdny = nullptr;          // "Lägg till film"
    QToolButton* cmdtabort = nullptr;      // "Ta bort film"
    QWidget* Picture4 = nullptr;
    std::array<QPushButton*, 21> cmdfilmnr{};
    QStackedWidget* sidor = nullptr;       // 0 the volume page, 1 the film page
};
