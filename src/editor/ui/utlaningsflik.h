#pragma once
// The loan tab of the editor's volume page: whom the volume is lent to, when,
// when it comes back, notes, and the borrower list of loan.ini with its buttons.
// The tab binds its fields to the volume and keeps the loan's rules.
#include <QWidget>

class Postbindning;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Utlaningsflik : public QWidget {
    Q_OBJECT
public:
    Utlaningsflik();

    // The borrower list's names, as shown.
    QStringList lånare() const;
    // Binds the loan's fields to the volume, with the loan's rules: a borrower's
    // name lends the volume, the return date is completed and shown red when
    // overdue, emptying the check box empties the loan.
    void bind(Postbindning& b);
    // Fills the borrower list from loan.ini, alphabetically.
    void ladda_lånare();

    // The tab's buttons and list.
    void chkutlånad_Click();
    void Command3d1_Click();     // "Idag"
    void cmdåterlämnas_Click();  // "+7 dar"
    void Command7_Click();       // "Tips"
    void cmdläggtilllånare_Click();
    void cmdtabortlånare_Click();
    void temp_lista_Click(int rad);

Q_SIGNALS:
    // The caption of the loan label the fields give (empty: not lent).
    void lanetikett_andrad(const QString& text);

public:

    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkutlånad = nullptr;
    QLineEdit* txtutlånad_till = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* txtutlånaddatum = nullptr;
    QPushButton* Command3d1 = nullptr;  // "Idag"
    QLineEdit* txtutlånad_återlämning = nullptr;
    QPushButton* cmdåterlämnas = nullptr;  // "+7 dar"
    QPlainTextEdit* txtanteckningar = nullptr;
    QListWidget* temp_lista = nullptr;
    QPushButton* cmdläggtilllånare = nullptr;
    QPushButton* cmdtabortlånare = nullptr;
    QPushButton* Command7 = nullptr;  // "Tips"

private:
    void txtutlånad_till_Change();
    void txtutlånaddatum_Change();
    void txtutlånad_återlämning_Change();
    void sätt_lånefält_aktiva(bool på);
    Postbindning* m_bindning = nullptr;
};
