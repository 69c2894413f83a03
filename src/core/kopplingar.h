#pragma once
// Links to procedures that later parts of the program provide. A caller calls
// through the hook; the part that provides the procedure installs it at start-up.
// A hook that is not installed yet does nothing (and says so where noted), so the
// list below is also the list of what is still to be wired.
#include <QString>
#include <functional>

struct Kopplingar {
    // Reloads the main list (list view).
    std::function<void()> ladda_filmlista;
    // Reloads the main list keeping the selected row (list view).
    std::function<void()> uppdatera_filmlista;
};

// The program's one table of hooks, owned by the application object.
Kopplingar& kopplingar();
