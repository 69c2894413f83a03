#pragma once
// The properties window of film and person lists: the picture folder of each list
// and, for film lists, whether person names may be saved automatically. Its
// fields fill on selection alone, so other windows may drive it without showing
// it.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class frmfilmlista_egenskaper : public QDialog {
    Q_OBJECT
public:
    explicit frmfilmlista_egenskaper(QWidget* parent = nullptr);

    // Shows the window modally (on the person page when asked), then looks up the
    // picture folders again, and destroys it.
    static void visa(QWidget* ägare = nullptr, bool personsida = false);

    QRadioButton* opt[2] = {nullptr, nullptr};
    QStackedWidget* sidor = nullptr;
    // Film page.
    QGroupBox* fraFilmlista = nullptr;
    QComboBox* combofilmlista = nullptr;
    QLineEdit* txtmapp = nullptr;
    QPushButton* cmdbläddra = nullptr;
    QLabel* lblInfo = nullptr;
    QCheckBox* chkautopersonnamn = nullptr;
    QPushButton* cmdspara = nullptr;
    // Person page.
    QGroupBox* fraPersonlista = nullptr;
    QComboBox* combopersonlista = nullptr;
    QLineEdit* txtmapp2 = nullptr;
    QPushButton* cmdbläddra2 = nullptr;
    QLabel* lblinfo2 = nullptr;
    QPushButton* cmdspara2 = nullptr;
    // Help and close.
    QPushButton* cmdhelp = nullptr;
    QPushButton* cmdstäng = nullptr;

    // Handlers.
    void opt_Click(int index);
    void ladda_personlistor();
    void combofilmlista_Click();
    void combopersonlista_Click();
    void txtmapp_Change();
    void txtmapp2_Change();
    void cmdbläddra_Click();
    void cmdbläddra2_Click();
    void cmdspara_Click();
    void cmdspara2_Click();
    void cmdhelp_Click();

    // The film list and person list folders of the chosen entries.
    QString vald_filmlistmapp() const;
    QString vald_personlistmapp() const;

private:
    // The folder checks and the write of egenskaper.ini shared by both pages;
    // false when the save ended early.
    bool spara_bildmapp(QLineEdit* fält, const QString& listmapp, const QString& skapaplats);
};
