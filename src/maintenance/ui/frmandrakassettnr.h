#pragma once
// "Ändra volymens nummer": gives the main list's selected volume another number
// in its film list. Created for one use.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmandrakassettnr : public QDialog {
    Q_OBJECT
public:
    explicit frmandrakassettnr(QWidget* förälder = nullptr);

    QLabel* Label3 = nullptr;
    QLabel* lblnummer = nullptr;       // the volume's number
    QLineEdit* txtnynummer = nullptr;  // the new number
    QPushButton* Command1 = nullptr;   // "&OK"
    QPushButton* Command2 = nullptr;   // "&Avbryt"
    QToolButton* cmdhelp = nullptr;

    void Command1_Click();
    void cmdhelp_Click();

    static void visa();
};
