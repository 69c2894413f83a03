#pragma once
// The main window's menus: the menu bar and the popup menus, built from one
// table, with the ticks they carry and the plain commands the entries run.
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <vector>

#include "core/kommandon.h"

class QAction;
class QMenu;
class frmmain;

class Huvudmenyer : public QObject {
    Q_OBJECT
public:
    // Builds the menus into the window's menu bar; their entries are bound by
    // koppla() once every part of the window stands.
    explicit Huvudmenyer(frmmain& f);
    void koppla();

    // The entry (or menu) of that key; null for none.
    QAction* meny(const QString& namn) const { return m_meny.value(namn); }
    // The popup or sub-menu of that key; null for none.
    QMenu* undermeny(const QString& namn) const;
    bool bocka(const QString& namn) const;
    void sätt_bock(const QString& namn, bool på);
    // Sets the ticks the list view owns from the settings.
    void läs_menyval();
    // Shows the picture-frame menu at the pointer (a right click on the window).
    void visa_bildrammenyn();
    // Shows the backup menu at the pointer (its toolbar button).
    void visa_backupmenyn();

    // ---- Commands of the entries ----------------------------------------------
    void mnuändrafilmlista_Click();
    void mnunyinstans_Click();
    void mnulänkar_redigera_Click();
    void mnuupdate_Click();
    void mnukolumnordning_spara_Click();
    void mnuredigeralistor_Click();
    void mnuinställningar_datafält_Click();
    void mnuinställningar_Click();
    void mnuinställningar_visaalla_Click();
    void mnusetup_import_Click();
    void mnuredigerainforuta_Click();
    void mnukolumner_Click();
    void mnukolumnordning_laddain_Click();
    void mnukolumnordning_standard_Click();
    void mnukolumnbredd_spara_Click();
    void mnukolumnbredd_laddain_Click();
    void mnufilmlista_egenskaper_Click();
    void mnufilmlista_enkel2_Click();
    void mnufilmlista_detaljerad_Click();
    void mnufilmlista_gridlines_Click();
    void mnufilmlista_trackselect_Click();
    void mnuensurevisible_Click();
    void mnuhelp_innehåll_Click();
    void mnuhelp_index_Click();
    void mnuhelp_sök_Click();
    void mnuhjälp_Click();
    void mnufaq_Click();
    void mnunyheter_Click();
    void mnubesökhemsida_Click();
    void mnuskickaepost_Click();

private:
    QAction* lägg_till(QMenu* meny, const QString& namn, const QString& text, const QKeySequence& tangent);
    // Binds the menu entries that run a command of the registry to it.
    void koppla_registrets_kommandon();

    frmmain& m_f;
    QHash<QString, QAction*> m_meny;
    QMenu* m_bildrammeny = nullptr;
    QMenu* m_backupmeny = nullptr;
};

// One row of the main window's menus, in menu order: the menu bar's menus with
// their entries and sub-menus, then the popup-only menus. A key is written once,
// here; its caption, shortcut, tick and what it runs all come from its row.
struct Menypost {
    enum class Slag {
        Meny,      // a menu of the menu bar; the entries after it go into it
        Undermeny, // a sub-menu of the current menu, filled until Slut
        Popup,     // a menu shown only at the pointer
        Slut,      // ends the sub-menu
        Post,      // an entry
        Linje,     // a separator line
    };
    Slag slag;
    const char* meny;          // the key, which is the action's object name
    const char* text = "";     // the caption ("&" marks the access key)
    const char* tangent = "";  // the shortcut as portable text ("Ctrl+N", "F2")
    bool bock = false;         // carries a tick, which the handler sets itself
    bool bockad = false;       // ticked from the start
    // What the entry runs: the handler of a part of the window, or a command of
    // the registry (the entry is enabled exactly while the command, and `sedan`
    // when given, are registered). Neither: another part connects it.
    void (*handler)(frmmain&) = nullptr;
    const Kommando<void()>* kommando = nullptr;
    // Another part's command the entry's work ends in, when any.
    const Kommando<void(int)>* sedan = nullptr;
};
const std::vector<Menypost>& menyposter();
// The registry command an entry of the table runs; empty for none.
QString menyns_kommando(const char* meny);
