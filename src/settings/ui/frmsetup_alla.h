#pragma once
// The settings hub "Inställningar": nine picture buttons, each opening one of the
// program's settings or tools windows modally. It keeps nothing: it is created
// when opened and ends when closed ("Stäng", Esc or the close box).
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

class frmsetup_alla : public QDialog {
    Q_OBJECT
public:
    explicit frmsetup_alla(QWidget* ägare = nullptr);

    void Form_Load();
    void Command1_Click();  // the settings window
    void Command2_Click();  // data fields
    void Command3_Click();  // value lists
    void Command4_Click();  // columns
    void Command5_Click();  // info box
    void Command6_Click();  // list properties
    void Command7_Click();  // special tools
    void Command8_Click();  // settings import
    void Command9_Click();  // film lists
    void Command10_Click(); // Stäng

    QLabel* Label17;
    QLabel* Image1;
    // Command[1] to Command[9] are the picture buttons, Command[10] "Stäng";
    // Command[0] is unused.
    QList<QPushButton*> Command;
};
