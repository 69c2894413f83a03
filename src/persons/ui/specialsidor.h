#pragma once
// Two tool pages for the Special tools window: the collection of names over a
// film list ("Namnimport") and the synchronisation of merit lists ("Synkronisera
// meritlistor"). The window that hosts them supplies the film list and person
// list chosen, the progress bar and the locking through a Specialvärd.
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// What a tool page needs from its window.
struct Specialvärd {
    std::function<QString()> filmlista;         // "Kör i filmlista:"
    std::function<QStringList()> filmlistor;    // its entries, in order
    std::function<QString()> personlista;       // "Kör i personlista:"
    std::function<void()> lås_knappar;           // also resets the cancel flag
    std::function<void()> låsupp_knappar;        // hides the progress bar and cancel button
    std::function<QProgressBar*()> förlopp;
};

class namninsamling_sida : public QWidget {
    Q_OBJECT
public:
    explicit namninsamling_sida(Specialvärd värd, QWidget* parent = nullptr);

    std::array<QCheckBox*, 7> chk{};  // chkskådespelare .. chkklippare
    QCheckBox*& chkskådespelare = chk[0];
    QCheckBox*& chkregissörer = chk[1];
    QCheckBox*& chkmanusförfattare = chk[2];
    QCheckBox*& chkmusikkompositör = chk[3];
    QCheckBox*& chkproducent = chk[4];
    QCheckBox*& chkhistoria = chk[5];
    QCheckBox*& chkklippare = chk[6];
    QLineEdit* txtavskiljare = nullptr;
    QPushButton* Command5 = nullptr;
    QStringList listan11;  // the names of the last run

    void Command5_Click();

private:
    Specialvärd m_värd;
};

class meritsynk_sida : public QWidget {
    Q_OBJECT
public:
    explicit meritsynk_sida(Specialvärd värd, QWidget* parent = nullptr);

    QRadioButton* opt_pers_merit[2] = {nullptr, nullptr};
    QCheckBox* chkpers_meritradera = nullptr;
    QPushButton* cmdperson_merit = nullptr;
    QLabel* lblantal = nullptr;
    QLabel* lblpersmerit_filmlista = nullptr;

    void cmdperson_merit_Click();

private:
    Specialvärd m_värd;
};
