#pragma once
// The editor's film dialog: remove the shown film, remove the gaps, change the
// film order, save the shown film as a named copy, paste a copy into it. One
// panel shows per opening; the dialog is created anew for every opening.
#include <QDialog>

class frmedit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

class frmedit_tabort : public QDialog {
    Q_OBJECT
public:
    enum Läge { optfilm, optlucka, optordning, optkopiera_special, optklistrain_special };
    frmedit_tabort(frmedit& editor, Läge läge);

    QStackedWidget* paneler = nullptr;
    // Removing the film.
    QLabel* lbltitel = nullptr;
    QCheckBox* chktabortbilder = nullptr;
    QCheckBox* chkluckor = nullptr;
    QPushButton* cmdtabort = nullptr;
    // Gaps.
    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    QPushButton* cmdtabortluckor = nullptr;
    // Order.
    QListWidget* listordning = nullptr;
    QPushButton* cmdordningupp = nullptr;
    QPushButton* cmdordningner = nullptr;
    QPushButton* cmdok_ordning = nullptr;
    bool omordnad = false;
    // Copy.
    QLineEdit* txtkopieraspecial = nullptr;
    QPushButton* cmdkopieraspecial = nullptr;
    // Paste.
    QListWidget* list_klistrainspecial = nullptr;
    QPushButton* cmdklistrain_radera = nullptr;
    QPushButton* cmdklistrain_clear = nullptr;
    QCheckBox* chkklistrainspecial_skrivöver = nullptr;
    QCheckBox* chkklistrainspecial_tabort = nullptr;
    QPushButton* cmdklistrainspecial = nullptr;

    void cmdtabort_Click();
    void tabort_luckor();
    void cmdordningupp_Click();
    void cmdordningner_Click();
    void cmdok_ordning_Click();
    void cmdkopieraspecial_Click();
    void cmdklistrainspecial_Click();
    void cmdklistrain_radera_Click();
    void cmdklistrain_clear_Click();
    void ladda_klistrainfiler();

private:
    QWidget* panel_film();
    QWidget* panel_lucka();
    QWidget* panel_ordning();
    QWidget* panel_kopiera();
    QWidget* panel_klistra();
    QPushButton* avbryt(const char* namn);
    frmedit& m_editor;
    Läge m_läge;
};

namespace editor_extras {
// Hooks the value-list keys, completion, "Tips!" and the film dialog into the
// editor when it is created.
void koppla();
// The picture files a film removal may delete: picture-type files only.
bool är_bildfil(const QString& sökväg);
} // namespace editor_extras
