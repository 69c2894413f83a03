#pragma once
// "Filuppdatering": shown by the main list's loader when it meets a volume file
// of an older format. It shows the film list's folder and its number of volume
// files, and on "Uppdatera" converts every older file of the folder to the
// current format (with copies in OLD when asked), reports what it did and
// reloads the main list. The files it could not convert are named in its report
// and left out of the list's loads from then on, for as long as the program
// runs and they stay as they were. A fresh window each time it is opened.
#include "conversion/konvertering.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

class frmupdate : public QDialog {
    Q_OBJECT
public:
    frmupdate();
    ~frmupdate() override;

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblsökväg = nullptr;          // the film list's folder
    QLabel* lblantal = nullptr;           // "<n> st."
    QCheckBox* chkkopia = nullptr;        // copies into OLD
    QLabel* lblupdate_version = nullptr;  // the version converted to
    QPushButton* Command1 = nullptr;      // "&Uppdatera"
    QPushButton* Command2 = nullptr;      // "&Avbryt"
    QToolButton* cmdhelp = nullptr;
    QLabel* lbl = nullptr;                // "Uppdatering klar!" after a run
    QProgressBar* ProgressBar = nullptr;
    QStringList fillista;                 // the folder's volume files in name order

    void Form_Load();
    void Command1_Click();
    void cmdhelp_Click();

    // What the last run did; nothing before a run.
    const std::optional<konvertering::Konverteringsresultat>& resultat() const { return m_resultat; }

    // Whether the run loaded the main list anew.
    bool laddade_om() const { return m_laddade_om; }

    // Opens a new window modally on the current film list; true when a run
    // loaded the main list anew.
    static bool visa();

private:
    std::optional<konvertering::Konverteringsresultat> m_resultat;
    bool m_laddade_om = false;
};
