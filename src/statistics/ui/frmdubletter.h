#pragma once
// The report window: the duplicate-title report or the slogan list the main
// window has just written to dublett-check.txt. Modeless over the main window;
// a row of the duplicate report selects that film in the main list.
#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmdubletter : public QDialog {
    Q_OBJECT
public:
    explicit frmdubletter(QWidget* förälder = nullptr);

    QRadioButton* opt[2] = {};  // hidden: "dublett", "taglines"
    QLabel* lblrubrik1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* list_dublett = nullptr;
    QLabel* lblrubrik2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdtextfil = nullptr;
    QPushButton* cmdstäng = nullptr;
    QString slogantitel;

    void opt_Click(int index);
    void list_dublett_Click();
    void cmdtextfil_Click();
    void save_dublett();
    void save_taglines();

    // Selects a mode and shows the window (the command behind both reports).
    static void visa(int läge);
    // The open report window, null when none.
    static frmdubletter* öppet();
};
