#pragma once
// "Kopiera kassett till annan filmlista...": copies or moves the selected volume
// of the main list (under a number of the user's choice) or several volumes
// (each keeping its number) into another film list, with their local pictures
// when asked. Created at first use and kept hidden between uses, so the chosen
// target stays; a move unloads it, since the main list changed under it.
// A run stands under a progress box whose "Avbryt" (or the window's own, or
// Esc) stops it between volumes; nothing closes the window meanwhile, and a
// stopped run says what came over.
#include "maintenance/volymoperationer.h"

#include <QDialog>
#include <QString>

class Förloppsruta;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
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
    QPushButton* Command2 = nullptr;      // "&Avbryt": closes the window, or stops a run
    QToolButton* cmdhelp = nullptr;
    Förloppsruta* förlopp = nullptr;      // the progress box while a copy or move runs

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

    // Whether the panel is shown.
    bool panel_visas() const;
    void reject() override;
    void done(int r) override;

    // Opens the window modally with the method 0 (copy) or 1 (move).
    static void visa(int metod);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void kopiera_en();
    // Copies (or moves, as chosen) the volumes into the chosen film list under
    // a progress box whose "Avbryt" stops it between volumes; the main list is
    // reloaded when volumes were moved out.
    volymoperationer::Volymkopiering::Resultat kör_kopiering(const QList<volymoperationer::Volymkopiering::Volym>& volymer,
                                                             volymoperationer::Volymkopiering::Befintlig befintlig);
    // After a run that copied something, or was cancelled: names what failed
    // and the pictures left out (after a cancel, in one message that says so),
    // then closes (and after a move, unloads).
    void avsluta(const volymoperationer::Volymkopiering::Resultat& r, bool flytta);
    // After a move: the window hides, the main list is reloaded, and the
    // window is unloaded once its modal run ended.
    void efter_flytt();
    // The window while a run goes on: every control but "Avbryt" locked.
    void lås(bool på);
    bool m_avlasta = false;
};
