#pragma once
// "Excel-export": copies what the main list shows into a spreadsheet workbook
// (exchange/kalkylblad.h) and opens it in the user's spreadsheet program: the
// rows in the list's order, the columns in the stored column order, those the
// user shows or every one, with a bold header row when asked. The options are
// not kept. Created for one use.
#include "exchange/listexport.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class frmexport_excel : public QDialog {
    Q_OBJECT
public:
    explicit frmexport_excel(QWidget* förälder = nullptr);

    // ---- Controls --------------------------------------------------------------
    QLabel* Label3 = nullptr;                 // the banner
    QGroupBox* Frame1 = nullptr;              // "Alternativ"
    QCheckBox* chkallakolumner = nullptr;     // "Ta med samtliga kolumner"
    QCheckBox* chkrubriker = nullptr;         // "Skriv även kolumnrubriker"
    QPushButton* cmdexport = nullptr;         // "Exportera..."
    QPushButton* Command1 = nullptr;          // "&Stäng"
    QToolButton* cmdhelp = nullptr;
    // The workbook the last export wrote.
    QString lblsparafil;

    // ---- Handlers --------------------------------------------------------------
    void Form_Load();
    void cmdexport_Click();
    void Command1_Click();
    void cmdhelp_Click();

    // The main list's columns the sheet takes and its rows, read in place.
    exchange::Listunderlag underlag() const;

    // The main menu's and the overview's command: opens the window when the main
    // list has something to export.
    static void visa();
};
