#pragma once
// The window "Importera inställningar": copies chosen groups of another film
// list's settings files into the current film list and reloads them. Created
// afresh each time it is opened.
#include "settings/import.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

class frmsetup_import : public QDialog {
    Q_OBJECT
public:
    explicit frmsetup_import(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* combofilmlista = nullptr;  // the source film list
    QListWidget* list_setup = nullptr;    // the eight items, ticked
    QPushButton* cmdimport = nullptr;     // "Ladda in nu"
    QToolButton* cmdhelp = nullptr;
    QPushButton* cmdstäng = nullptr;

    void Form_Load();
    void cmdimport_Click();
    void cmdhelp_Click();
    void cmdstäng_Click();

    Importval valda() const;
};

namespace Module2 {
// Reloads the current film list's settings of the ticked items, in order:
// columns (presets, then the column set with order and widths), data fields,
// value lists, picture folder, information box. Throws Fel.
void ladda_om_importerade(const Importval& val);
// Shows the import window modally (main menu, settings hub).
void visa_importfönstret();
} // namespace Module2
