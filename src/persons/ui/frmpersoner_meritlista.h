#pragma once
// "Meritlista": the search for a person's films over one film list (and the two
// batch buttons over every film list), adding their titles to the person's merit
// list in the person window; and, in edit mode, a small editor of the merit list
// of the person shown there. Created for one use.
#include "persons/meriter.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmpersoner_meritlista : public QDialog {
    Q_OBJECT
public:
    explicit frmpersoner_meritlista(QWidget* parent = nullptr);

    QLineEdit* txtnamn = nullptr;
    QComboBox* combolista = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdaddmeritlista = nullptr;
    QPushButton* Command2 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QGroupBox* frameavancerat = nullptr;
    QLabel* lblantal = nullptr;
    QPushButton* cmdavancerad[2] = {nullptr, nullptr};
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* framemerit = nullptr;
    QLabel* lblmeritändra = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* cmdläggtill2 = nullptr;
    QPushButton* cmdtabort2 = nullptr;
    QPushButton* cmdspara2 = nullptr;
    QPushButton* cmdavbryt2 = nullptr;
    // What the search mode shows (the search row, the hits and their buttons),
    // hidden in edit mode.
    QWidget* sökläge = nullptr;

    // Edit mode for a person and the entries of its merit list.
    void redigera(const QString& namn, const QStringList& meriter);

    void Form_Activate();
    void combolista_Click();
    void Command1_Click();
    void Command3_Click();
    void ListView1_ColumnClick(int kolumn);
    // Adds the hits to the person's merit list; true when the person was saved.
    bool cmdaddmeritlista_Click();
    void cmdavancerad_Click(int index);
    void cmdläggtill2_Click();
    void cmdtabort2_Click();
    void cmdspara2_Click();

    // The folder searched (the film list chosen), with a trailing "/".
    QString fillista_mapp;
    bool batch = false;
    QString söknamn;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void lås(bool ja);
    int m_sortering = 0;
    Qt::SortOrder m_ordning = Qt::AscendingOrder;
    bool m_sorterad = false;
    bool m_aktiverad = false;
    bool m_kör = false;
    persons::Meritinsamling m_insamling;  // what the running (or last) batch did
};
