#pragma once
// "Namnimport": a list of collected names becomes new person files of one person
// list. The caller fills List1 and shows the dialog modally; it closes itself
// after an import.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmpersoner_import : public QDialog {
    Q_OBJECT
public:
    explicit frmpersoner_import(QWidget* parent = nullptr);

    QLabel* lblinfo = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* comboperslista = nullptr;
    QCheckBox* chkalias = nullptr;
    QPushButton* cmdimportera = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmddelete = nullptr;
    QPushButton* cmdadd = nullptr;
    QPushButton* cmdhelp = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* cmdstop = nullptr;

    // Adds the names in the list's sorted order.
    void lägg_till(const QStringList& namn);

    void Form_Activate();
    void ladda_personlistor();
    void comboperslista_Click();
    void cmdadd_Click();
    void cmddelete_Click();
    void cmdimportera_Click();
    void cmdstop_Click();

    // The target folder of the list chosen; empty when there is none.
    QString målmapp() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_importerar = false;
};
