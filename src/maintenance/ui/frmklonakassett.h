#pragma once
// "Klona volym": copies of the main list's selected volume in its film list,
// one under a number of the user's choice or several under the lowest free
// numbers. Created for one use.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class frmklonakassett : public QDialog {
    Q_OBJECT
public:
    explicit frmklonakassett(QWidget* förälder = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* lblkassett = nullptr;        // the volume to clone
    QRadioButton* optkloning1 = nullptr; // "Gör en kloning"
    QComboBox* txtkassett = nullptr;     // the clone's number; entries are the free numbers
    QRadioButton* optkloning2 = nullptr; // several clones
    QLineEdit* txtkloning = nullptr;     // the number of clones
    QPushButton* Command1 = nullptr;     // "&OK"
    QPushButton* Command2 = nullptr;     // "&Avbryt"
    QToolButton* cmdhelp = nullptr;

    void Form_Load();
    void Command1_Click();
    void cmdhelp_Click();

    static void visa();
};
