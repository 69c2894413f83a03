#pragma once
// The loan tab of the editor's volume page: whom the volume is lent to, when,
// when it comes back, notes, and the borrower list of loan.ini with its buttons.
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
public:
    Utlaningsflik();

    // The borrower list's names, as shown.
    QStringList lånare() const;
    // Binds the loan's fields to the volume.
    void bind(Postbindning& b);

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
};
