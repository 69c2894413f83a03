#pragma once
// The editor's volume page ("Generell info"): the free-time and loan labels,
// the volume's fields, and its tabs "Översikt", "Utlåning" (its own class),
// "Anteckningar" and "Mer...". The page lays out its controls and binds them
// to the volume (the cost and the tape length filtered as typed, the loan label
// following the loan tab).
#include "sidbygge.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Postbindning;
class Utlaningsflik;

class Volymsida : public QWidget {
public:
    explicit Volymsida(redigerarsidor::Etiketter& lbl);

    Utlaningsflik& utlåning() const { return *m_utlåning; }
    // Binds the page's fields, its loan tab's included, to the volume.
    void bind(Postbindning& b);
    // The loan label takes a new caption: its tooltip follows, the volume counts
    // as changed when the caption differs.
    void visa_lånetikett(const QString& text);

    QLabel* lblledigtid = nullptr;
    QLabel* lblutlånadtill = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* txtkassettnr = nullptr;
    QPushButton* Command2 = nullptr;  // "..." free numbers
    QLabel* lblkassettnrrubrik = nullptr;
    QLabel* lblfilmantal = nullptr;
    QComboBox* combofilmantal = nullptr;
    QLineEdit* txtarkivnr = nullptr;
    QComboBox* txtbandtid = nullptr;
    QComboBox* combofilmformat = nullptr;
    QLineEdit* txtkostnad = nullptr;
    QCheckBox* chkköpfilm = nullptr;
    QComboBox* txtinköpsställe = nullptr;
    QComboBox* txtomslagstyp = nullptr;
    QLabel* lblegen_titel = nullptr;
    QLineEdit* txtegen_titel = nullptr;
    QPushButton* cmdtips_kassett = nullptr;
    QTabWidget* SSTab1 = nullptr;
    // tab 0 "Översikt"
    QGroupBox* framefilm = nullptr;
    QPlainTextEdit* txtgenerell_sammanfattning = nullptr;
    QLineEdit* comboaktuell_filmlista = nullptr;  // "Sparas i filmlista:"
    QLabel* lblfildatum = nullptr;
    // tab 2 "Anteckningar"
    QGroupBox* Frame4 = nullptr;
    QPlainTextEdit* txtfilmövrigt = nullptr;
    // tab 3 "Mer..."
    QGroupBox* Frame9 = nullptr;
    std::array<QLineEdit*, 5> txtvalfri_text{};   // 1..4
    std::array<QComboBox*, 9> txtvalfri_lista{};  // 5..8
    QCheckBox* chkvalfri1 = nullptr;  // "Valfri 9"
    QCheckBox* chkvalfri2 = nullptr;  // "Valfri 10"

private:
    Utlaningsflik* m_utlåning = nullptr;
    Postbindning* m_bindning = nullptr;
};
