#pragma once
// "Ny person": one name, or several names one per line, for the person window to
// create. The dialog hands the names back in memory (namn()) when it ends with
// "&OK"; it is created for one use.
#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmpersoner_add : public QDialog {
    Q_OBJECT
public:
    explicit frmpersoner_add(QWidget* parent = nullptr);

    QRadioButton* opt[2] = {nullptr, nullptr};
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtperson = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* txtpersoner = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdavbryt1 = nullptr;

    void opt_Click(int index);
    void cmdok_Click();

    // The names given, one a line with blank lines left out; empty unless the
    // dialog ended with "&OK".
    QStringList namn() const;

private:
    QString m_text;
};
