#pragma once
// "Spara som textfil": writes any film list as a readable text file (the
// writer in exchange/textlista.h), opens it and closes. The window keeps only
// the automatic-naming choice (textfil_setup.ini in the program folder); the
// folder, the name and the separator start empty at every opening. Created for
// one use.
#include "exchange/textlista.h"
#include "upptagetfonster.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class frmexport_textfil : public Upptagetfonster {
    Q_OBJECT
public:
    explicit frmexport_textfil(QWidget* förälder = nullptr);

    // ---- Controls --------------------------------------------------------------
    QLabel* Label1 = nullptr;                  // the banner
    QLabel* Image1 = nullptr;
    QComboBox* combofilmlista = nullptr;       // "Filmlista att spara"
    QLabel* lblfilminfo = nullptr;             // "(n volymer i listan)"
    QCheckBox* chkskiljelinje = nullptr;
    QLineEdit* txtsökvägtext = nullptr;
    QToolButton* cmdsökvägtext = nullptr;
    QLineEdit* txtfilnamntext = nullptr;
    QCheckBox* chkautonamn = nullptr;
    QPushButton* cmdsparatextfil = nullptr;    // "Spara textfil"
    QPushButton* cmdstäng = nullptr;           // "&Avbryt"
    QPushButton* cmdavbryt = nullptr;          // "Avbryt", while a list is compiled
    QToolButton* cmdhelp = nullptr;
    QProgressBar* ProgressBar = nullptr;
    // The file the next save writes, and the count line of the last one.
    QString lblsparafil;
    QString lblfilmlistainfo;

    // ---- Handlers --------------------------------------------------------------
    void combofilmlista_Click();
    void chkautonamn_Click();
    void cmdsökvägtext_Click();
    void cmdsparatextfil_Click();
    void cmdavbryt_Click();
    void cmdstäng_Click();
    void cmdhelp_Click();

    // ---- Procedures ------------------------------------------------------------
    void setup_load();
    // Writes textfil_setup.ini; a failure is shown and the save goes on.
    void setup_save();
    // Works out lblsparafil; a folder that does not exist warns and gives
    // "filmlist.txt" in the program folder.
    void fixa_sparasökväg_text();
    // The chosen film list's folder, with a trailing "/".
    QString vald_mapp() const;

    // The main menu's command.
    static void visa();

private:
    void upptagen_på(int max);
    void upptagen_av();
};
