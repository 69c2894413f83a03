#pragma once
// "Personer": the persons named in the credits of a film or volume who have a
// person file in some person list, with the chosen person's pictures, merit list,
// links and person list.
#include "core/kommandon.h"
#include "persons/meriter.h"

#include <QDialog>
#include <QList>
#include <array>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmedit_persbilder : public QDialog {
    Q_OBJECT
public:
    explicit frmedit_persbilder(QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;         // names; item data: the person list's index
    QList<persons::Filmperson> List2;     // the full list, kept while "Med bild" is in force
    QRadioButton* optpers[2] = {nullptr, nullptr};
    QString lblfil;
    QPlainTextEdit* txtpersonlista = nullptr;
    QPlainTextEdit* txtmerit = nullptr;
    QLabel* lbllänkar = nullptr;
    std::array<QLabel*, 3> pic{};
    QLabel* lblimdblänk = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdhelp = nullptr;

    // Fills the name list; the entries keep their person list.
    void fyll(const QList<persons::Filmperson>& personer);
    const QList<persons::Filmperson>& personer() const { return m_personer; }
    const QString& lblmeritlista() const { return m_lblmeritlista; }
    // The shown person's picture references as stored in the person file.
    const QString& bildvärde(int slot) const { return m_bild[size_t(slot)]; }

    void List1_Click();
    void optpers_Click(int index);
    void lbllänkar_Click();
    void lblimdblänk_Click();
    void pic_Click(int slot, Qt::KeyboardModifiers tangenter);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void sätt_meritlista(const QString& värde);
    void visa_lista(const QList<persons::Filmperson>& personer);
    QList<persons::Filmperson> m_personer;
    QString m_lblmeritlista;
    QString m_länkar;
    std::array<QString, 3> m_bild;
    int m_filter = -1;
};

namespace persons {
// Collects the persons of the credits (each entry the texts of one film's credit
// fields, any number of them) over the person lists and shows them: modally while
// the editor holds a volume, else modeless. Refuses while the person window is
// shown; with no person found says so.
void visa_personer_i_film(const QString& titel, const QStringList& kreditfält);
// The window kept for the main window's person frame: filled with names and
// their person lists, shown modeless, and asked for one person's merit text.
frmedit_persbilder& ramfönster();
void fyll_ramfönster(const QStringList& namn, const QStringList& listor);
void visa_ramfönster(const QString& rubrik);
// Shows one person in the kept window and hands back its merit text and first
// picture reference; empty when the window does not list that person.
kommandotyp::Personramsperson visa_person_i_ramfönster(const QString& lista, const QString& namn);
} // namespace persons
