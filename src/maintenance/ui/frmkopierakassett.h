#pragma once
// "Kopiera kassett till annan filmlista...": copies or moves the selected volume
// of the main list (under a number of the user's choice) or several volumes
// (each keeping its number) into another film list, with their local pictures
// when asked. Created at first use and kept hidden between uses, so the chosen
// target stays; a move unloads it, since the main list changed under it.
#include "maintenance/volymoperationer.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

class frmkopierakassett : public QDialog {
    Q_OBJECT
public:
    frmkopierakassett();

    QLabel* Label1 = nullptr;             // the heading
    QComboBox* combometod = nullptr;      // "Kopiera", "Flytta"
    QLabel* Label7 = nullptr;             // "Till": a click reloads the targets
    QComboBox* combofilmlista = nullptr;  // the target film list
    QLabel* Label2 = nullptr;             // the target's volume count
    QPushButton* Label4 = nullptr;        // the volume to copy, or "[multi]"
    QComboBox* txtkassettnr = nullptr;    // the target number; entries are proposals
    QCheckBox* chkbilder = nullptr;
    QStackedWidget* ramar = nullptr;      // the main frame, and the panel over it
    QWidget* Frame2 = nullptr;            // the several-volumes panel
    QListWidget* combonummer = nullptr;   // "Hela listan"
    QListWidget* listnr = nullptr;        // "Kassetter att flytta/kopiera"
    QPushButton* cmdläggtillnummer = nullptr;  // "-->"
    QPushButton* cmdtabortnummer = nullptr;    // "<--"
    QPushButton* cmdokej = nullptr;            // the panel's "OK"
    QPushButton* Command1 = nullptr;      // "&OK"
    QPushButton* Command2 = nullptr;      // "&Avbryt": closes the window, or asks to cancel a run
    QToolButton* cmdhelp = nullptr;
    QProgressBar* ProgressBar1 = nullptr; // the volumes done, shown while a run goes on

    // The target list's folder and picture folder, set when a target is chosen.
    QString målmapp;
    QString målbildmapp;

    void Form_Load();
    void Form_Activate();
    void combometod_Click();
    void combofilmlista_Click();
    void Label7_Click();
    void Label4_Click();
    void cmdläggtillnummer_Click();
    void cmdtabortnummer_Click();
    void cmdokej_Click();
    void Command1_Click();
    void kopiera_multi();
    void cmdhelp_Click();
    // "Avbryt" while a run goes on: asks, and a Ja stops the run before the
    // next volume.
    void cmdavbryt_Click();

    // Whether the panel is shown.
    bool panel_visas() const;
    // Whether a copy or move runs.
    bool kör() const { return m_kör; }

    void reject() override;
    void done(int r) override;

    // Opens the window modally with the method 0 (copy) or 1 (move).
    static void visa(int metod);

private:
    void kopiera_en();
    // Copies (or moves, as chosen) the volumes into the chosen film list, the
    // progress shown and "Avbryt" able to stop it between volumes; the main
    // list is reloaded when volumes were moved out.
    volymoperationer::Volymkopiering::Resultat kör_kopiering(const QList<volymoperationer::Volymkopiering::Volym>& volymer,
                                                             volymoperationer::Volymkopiering::Befintlig befintlig);
    // After a run that copied something, or was cancelled: names what failed
    // and the pictures left out (after a cancel, in one message that says so),
    // then closes (and after a move, unloads).
    void avsluta(const volymoperationer::Volymkopiering::Resultat& r, bool flytta);
    // After a move: the window hides, the main list is reloaded, and the
    // window is unloaded once its modal run ended.
    void efter_flytt();
    // The window while a run goes on: every control but "Avbryt" locked, the
    // progress shown.
    void lås(bool på, int antal = 0);
    bool m_avlasta = false;
    bool m_kör = false;
};
