#pragma once
// The window "Utlånade": the volumes of one film list that are lent, that were
// lent before a date, or that should have been returned by today, with the
// borrower, the loan date and the days since, the due date and the days past it.
// A double click opens the lend dialog for the row's volume. The search walks the
// film list's volume files with its own record; files that cannot be read are
// named afterwards, and Esc or "Stäng" stops a search under way.
//
// Created for each showing and destroyed when it closes.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class frmutlanad_forsenad : public QDialog {
    Q_OBJECT
public:
    explicit frmutlanad_forsenad(QWidget* förälder = nullptr);
    ~frmutlanad_forsenad() override;

    QGroupBox* Frame1 = nullptr;                 // "Inställningar"
    std::array<QRadioButton*, 3> opt{};
    QLineEdit* txtdatum = nullptr;
    QComboBox* combofilmlista = nullptr;
    QPushButton* cmdresultat = nullptr;          // "Visa resultat"
    // Columns: 0 "Nr", 1 the title, 2 "Utlånad till", 3 "Utlånad", 4 "Återlämnas",
    // 5 "Försenad".
    QTableWidget* ListView1 = nullptr;
    QLabel* lblantal = nullptr;
    QPushButton* cmdstäng = nullptr;

    // Selects option `index` and searches, as a click on it does.
    void välj(int index);
    void opt_Click(int index);
    void combofilmlista_Click();
    void cmdresultat_Click();
    void ListView1_ColumnClick(int kolumn);
    void ListView1_DblClick();
    void cmdstäng_Click();
    // The list look of the settings.
    void listview_bakgrund();

    // The folder of the film list chosen, with a trailing "/".
    QString mapp() const;
    // The text of a cell (empty outside the list).
    QString cell(int rad, int kolumn) const;
    // True while a search runs.
    bool söker() const { return m_söker; }

protected:
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sortera();

    int m_senaste_kolumn = 0;  // "Nr" until a column is clicked
    Qt::SortOrder m_ordning = Qt::AscendingOrder;
    bool m_sorterad = false;
    bool m_söker = false;
};

namespace editor {
// The main window's "Hitta utlånade filmer..." (every lent volume) and the
// reminder of overdue loans (volumes due today or earlier).
void visa_utlånade_volymer();
void visa_försenade_lån();
} // namespace editor
