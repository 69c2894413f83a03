#pragma once
// The about box "Om Kinovalvet": the program's name, version and release date,
// and links to the home page and for writing an e-mail to the maker. Modal; made
// at its first opening and kept for the run, so closing only hides it.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class frmom : public QDialog {
    Q_OBJECT
public:
    explicit frmom(QWidget* parent = nullptr);

    QLabel* Image3 = nullptr;   // the program's icon
    QLabel* Label2 = nullptr;   // "Kinovalvet"
    QLabel* lbltext = nullptr;  // the version text
    QLabel* Image1 = nullptr;   // web picture
    QLabel* Label5 = nullptr;   // "Hemsida"
    QLabel* Image2 = nullptr;   // e-mail picture
    QLabel* Label4 = nullptr;   // "E-post"
    QLabel* Label1 = nullptr;   // credit line
    QFrame* Label3 = nullptr;   // separator line
    QPushButton* Command1 = nullptr;  // "&Stäng"

    // The "&Om..." command: the window shown modally over the main window.
    static void visa();

    void Form_Activate();
    void Label5_Click();
    void Label4_Click();
    void Command1_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
