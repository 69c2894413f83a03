#pragma once
// The data-field window "Redigera datafält": the titles of the 56 data fields and
// the editor's field and element flags of the current film list, on eleven pages.
// It edits the store app().del<Datafalt>() and follows it when a load or a reset
// changes it. Created once and kept; closing it hides it.
#include "valuelists/datafalt.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class frmsetup_datafalt : public QDialog {
    Q_OBJECT
public:
    explicit frmsetup_datafalt(QWidget* parent = nullptr);
    ~frmsetup_datafalt() override;

    QListWidget* Combo1 = nullptr;       // the page list
    QStackedWidget* sidor = nullptr;     // the page frames, one at a time
    std::array<QGroupBox*, 11> Frame{};
    std::array<QLineEdit*, k_antal_fälttitlar> txt{};
    std::array<QCheckBox*, k_antal_fältflaggor> chk{};
    std::array<QCheckBox*, k_antal_elementflaggor> chk2{};
    QCheckBox* chkfilmtitel = nullptr;   // title 34: always shown, checked and greyed
    std::array<QRadioButton*, 2> Option1{};  // 0 "Enkel", 1 "Avancerad"
    QPushButton* Command3 = nullptr;     // "Sätt standard..."
    QPushButton* Command4 = nullptr;     // "&Spara && Stäng"
    QPushButton* cmdhelp = nullptr;
    QStringList List1;                   // numbers of the title fields locked in the simple mode

    void Form_Load();
    // The reload switch: loads the current film list's settings.
    void chkuppdatera_Click();
    void cmdstandard_Click();
    void Command3_Click();
    void Command4_Click();
    void Combo1_Click();
    void Option1_Click(int index);
    void cmdhelp_Click();
    void txt_Change(int n);
    void chk_Click(int k);
    void chk2_Click(int k);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Controls follow a change of the store.
    void följ(Datafältändring slag, int nr);
    bool m_följer = false;
};

namespace valuelists {
// Shows the data-field window modally (main menu, editor menu, settings hub).
void visa_datafältfönstret();
} // namespace valuelists
