#pragma once
// The notes window "Anteckningar": the user's notepad of four pages kept in
// notes.txt, independent of any film list. Modeless over the main window; created
// at its first opening and kept for the whole run, so closing only hides it, and
// it reads the file again whenever it is shown after having been closed.
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

class frmnotes : public QDialog {
    Q_OBJECT
public:
    explicit frmnotes(QWidget* parent = nullptr);

    QLabel* lblbanner = nullptr;
    QLabel* lblväljsida = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* frametips = nullptr;
    QStackedWidget* sidor = nullptr;
    std::array<QPlainTextEdit*, 4> Text{};  // Text1 .. Text4
    QPushButton* Command1 = nullptr;        // "&OK"
    QPushButton* Command2 = nullptr;        // "&Avbryt"
    // 1 while a page text has changed since the last load or save.
    int chkändrat = 0;
    // The pages show the file's contents; false after OK, Avbryt and closing.
    bool laddad = false;

    // Shows the window modeless over the main window (the "Anteckningar" command).
    static void visa();

    void notes();         // loads notes.txt
    void tecken_byte();   // double quotes of the page texts become apostrophes
    void Command1_Click();
    void Command2_Click();
    void List1_Click();
    void List1_DblClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // Saves the pages; false (the window stays open) when the write failed.
    bool spara();
    void stäng_dold();
};
