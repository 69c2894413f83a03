#pragma once
// The persons tab of the editor's film page: the cast and the six credit
// fields, and the buttons to the person lists and the internet lookup.
#include "sidbygge.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class Personflik : public QWidget {
public:
    explicit Personflik(redigerarsidor::Etiketter& lbl);

    // The seven credit fields as shown (cast first), line breaks as stored.
    QStringList kreditfält() const;

    QPlainTextEdit* txtskådespelare = nullptr;
    QLineEdit* txtregissör = nullptr;
    QLineEdit* txtmanus = nullptr;
    QLineEdit* txtmusik = nullptr;
    QLineEdit* txtproducent = nullptr;
    QLineEdit* txthistoria = nullptr;
    QLineEdit* txtklippare = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* cmdläggtillnamn = nullptr;
    QPushButton* cmdläggtillnamn_auto = nullptr;
    QPushButton* cmdpersbilder = nullptr;
    QPushButton* cmdimdb = nullptr;
    QListWidget* namnlista_export = nullptr;  // hidden: the names last collected
};
