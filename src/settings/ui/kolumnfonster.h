#pragma once
// The column window "Redigera kolumner": ticks the columns of the detailed main
// list and keeps the named column presets of the current film list. It shows and
// edits the column state app().del<Kolumnval>(); the ticks are the live column
// choice whether the window is open or not. One instance for the run
// (app().del<frmsetup_kolumner>()); closing it hides it.
#include "settings/kolumner.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

class frmsetup_kolumner : public QDialog {
    Q_OBJECT
public:
    explicit frmsetup_kolumner(QWidget* parent = nullptr);

    QLabel* Label25 = nullptr;
    QFrame* Label24 = nullptr;
    QListWidget* listkolumn = nullptr;
    QPushButton* cmdkolumn_markeraalla = nullptr;
    QPushButton* cmdkolumn_avmarkeraalla = nullptr;
    QPushButton* cmdverkställ = nullptr;
    QPushButton* cmdstäng = nullptr;
    QLabel* Label4 = nullptr;
    QToolButton* cmdhelp = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Label2 = nullptr;
    QPushButton* cmdkolumn_spara1 = nullptr;
    QPushButton* cmdkolumn_spara = nullptr;
    QPushButton* cmdkolumn_radera = nullptr;
    QComboBox* combokolumner = nullptr;
    QLabel* Label3 = nullptr;

    void Form_Load();
    void Form_Activate();
    void fixa_datafält();
    // Refills the main window's preset drop-down from the presets.
    void update_mainlista();
    // Shows the presets and ticks of the column state.
    void visa_tillstånd();

    void cmdkolumn_markeraalla_Click();
    void cmdkolumn_avmarkeraalla_Click();
    void combokolumner_Click();
    void cmdkolumn_spara1_Click();
    void cmdkolumn_spara_Click();
    void cmdkolumn_radera_Click();
    void cmdverkställ_Click();
    void cmdstäng_Click();
    void cmdhelp_Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Verkställ's work; false when the choice could not be saved (reported).
    bool verkställ();
    void listkolumn_itemChanged(QListWidgetItem* rad);
    void visa_ticks();
    bool m_fyller = false;
};

namespace Module2 {
// Shows the column window modally (main menu "Redigera kolumner...", settings hub).
void visa_kolumnfönstret();
} // namespace Module2
