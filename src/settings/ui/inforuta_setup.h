#pragma once
// The window "Redigera inforutan": what the information box shows for the
// current film list. It edits a copy of the choice in force
// (app().del<Inforuteval>()): "OK" writes setup_inforuta.ini and puts the copy in
// force, "Avbryt" and the close box leave the choice as it was. One instance for
// the run (app().del<frmsetup_inforuta>()); closing it hides it.
#include "settings/inforuta.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmsetup_inforuta : public QDialog {
    Q_OBJECT
public:
    explicit frmsetup_inforuta(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QListWidget* list1 = nullptr;  // the 8 volume items
    QListWidget* list2 = nullptr;  // the 10 film items
    QPushButton* cmdok = nullptr;
    QPushButton* cmdavbryt = nullptr;
    QPushButton* cmdmarkera1 = nullptr;
    QPushButton* cmdmarkera2 = nullptr;
    QCheckBox* chkuppdatera = nullptr;  // never visible: the reload switch

    void Form_Load();
    void Form_Activate();
    void fixa_listinforuta();
    void fixa_datafält();
    // The ticks as a choice, and a choice shown as ticks.
    inforutepost valt() const;
    void visa(const inforutepost& post);

    void chkuppdatera_Click();
    void cmdok_Click();
    void cmdavbryt_Click();
    void cmdmarkera1_Click();
    void cmdmarkera2_Click();

protected:
    void showEvent(QShowEvent* e) override;
};

namespace Module2 {
// Shows the window modally (main menu "Redigera inforutan...", settings hub).
void visa_inforutefönstret();
} // namespace Module2
