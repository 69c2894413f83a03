#pragma once
// "Sök ledigt volymnummer": the unused volume numbers between 1 and the highest
// number of a film list. Opened from the main window for the current film list,
// and from the editor for the film list of the volume it edits; there a double
// click (or Enter) on a number hands it to the editor and closes the window.
// Created for one use and discarded when it closes.
#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

class frmkassettnr : public QDialog {
    Q_OBJECT
public:
    // `mapp`: the folder searched. `ta_nummer`: set when the editor opened the
    // window; it receives the chosen number.
    frmkassettnr(QString mapp, std::function<void(int)> ta_nummer, QWidget* förälder = nullptr);

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;  // "&Stäng"
    QLabel* Label7 = nullptr;         // "Hjälp ->"
    QToolButton* cmdhelp = nullptr;
    QLabel* lbltips = nullptr;
    QLabel* lblinfo = nullptr;
    QString lblhögstanummer;

    void Form_Load();
    void leta_nummer();
    void List1_DblClick();
    void List1_KeyPress(int tecken);
    void cmdhelp_Click();
    void Command1_Click();

    // From the main window: the current film list's numbers, nothing handed on.
    static void visa();
    // From the editor: the numbers of the film list in `mapp`; a chosen number goes
    // to `ta_nummer`.
    static void visa_för_redigeraren(const QString& mapp, std::function<void(int)> ta_nummer);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString m_mapp;
    std::function<void(int)> m_ta_nummer;
};
