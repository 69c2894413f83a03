#pragma once
// The popups of the main list's selected row: the lookup popup of its titles and
// names (each searched in the internet search window) and the menu of its film's
// links. The window's "Sök på Internet" commands are registered here too.
#include <QList>
#include <QObject>

class QAction;
class frmmain;

class Uppslagsmenyer : public QObject {
    Q_OBJECT
public:
    explicit Uppslagsmenyer(frmmain& f);
    // Registers the internet search commands and binds the "Länkar" label.
    void koppla();

    // The lookup popup of the selected row's titles and names.
    void imdb_länkmeny();
    void mnuimdb_Click();
    void mnuimdb1_Click(int index);
    void mnuimdb2_Click(int index);
    // The link menu of the selected film.
    void länk_meny();
    void mnulänk_Click(int index);
    void lbllänkar_Click();

    // The items above 0 of the popups' entry arrays, as last built.
    QList<QAction*> mnuimdb1, mnuimdb2, mnulänk;

private:
    frmmain& m_f;
};
