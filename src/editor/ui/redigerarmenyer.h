#pragma once
// The editor's commands as the user reaches them: the menu bar, the toolbar,
// and the pop-up of the internet lookups. Built and wired by the editor.
#include <QMenuBar>
#include <QToolBar>
#include <array>
#include <vector>

class QAction;
class QMenu;

struct Redigerarmenyer {
    QMenuBar* menyrad = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 11> Toolbar1_knappar{};  // positions 1..10, separators included

    QAction* mnusparastäng = nullptr;
    QAction* mnuspara = nullptr;
    QAction* mnugenerellt = nullptr;
    QAction* mnufilminfo = nullptr;
    std::array<QAction*, 2> mnuföregåendenästa{};
    QAction* mnuavbryt = nullptr;
    QAction* mnukopiera = nullptr;
    QAction* mnukopieraspecial = nullptr;
    QAction* mnuklistrainspecial = nullptr;
    QAction* mnutabortluckor = nullptr;
    QAction* mnufilmordning = nullptr;
    QAction* mnutabort = nullptr;
    QAction* mnuinledversal = nullptr;
    QAction* mnustorbokstav = nullptr;
    QAction* mnudatafält = nullptr;
    QAction* mnuautocomplete = nullptr;
    QAction* mnuautosparanamn = nullptr;
    QAction* mnuautouppdateranamn = nullptr;
    QAction* mnuredigera_datafält = nullptr;
    QAction* mnuhjälp2 = nullptr;

    QMenu* imdb = nullptr;  // pop-up menu, never in the menu bar
    QAction* mnuimdbfönstret = nullptr;
    QAction* mnuimdblinje = nullptr;
    // Entry 0 is hidden and names the kind ("film" or "pers"), entries 1 up the
    // candidates of the last popup.
    std::vector<QAction*> mnuimdb;
};
