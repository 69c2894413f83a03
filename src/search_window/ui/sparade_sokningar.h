#pragma once
// The saved searches as the search window lists them. Whoever shows them
// elsewhere (the main window's drop-down) follows these signals, connected with
// itself as context through kommando::följ_sparade_sökningar.
#include <QObject>
#include <QStringList>

class Sparade_sokningar : public QObject {
    Q_OBJECT
public:
    // The names in the folder of saved searches (made when missing), in the
    // order the search window lists them.
    static QStringList namn();

Q_SIGNALS:
    // The search window has read the names anew.
    void lista_andrad(const QStringList& namn);
    // The search on row `rad` of the last list is deleted.
    void post_borttagen(int rad);
};
