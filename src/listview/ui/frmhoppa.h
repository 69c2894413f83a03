#pragma once
// "Hoppa till film...": jumps in the main list to a volume by its number or to a
// film by a piece of its title; several matching titles are listed to choose
// from. Created for one use and discarded when it closes.
#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmhoppa : public QDialog {
    Q_OBJECT
public:
    explicit frmhoppa(QWidget* förälder = nullptr);

    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtfilmnr = nullptr;
    QPushButton* Command1 = nullptr;  // "&Sök"
    QPushButton* Command2 = nullptr;  // "&Stäng"
    QListWidget* List1 = nullptr;     // the hits' titles
    // The main list's row of each hit, parallel to List1 (positions, 32-bit).
    QList<qint32> List2;

    void Command1_Click();
    void txtfilmnr_KeyPress(int tecken);
    void List1_Click();
    void List1_DblClick();
    void Command2_Click();

    // Opens the window modally over the main list.
    static void visa();

private:
    void visa_träfflistan(bool synlig);
};
