#pragma once
// "Personer": the persons named in the credits of a film or volume who have a
// person file in some person list, with the chosen person's pictures, merit list,
// links and person list.
#include "core/kommandon.h"
#include "persons/meriter.h"

#include <QDialog>
#include <QList>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmedit_persbilder : public QDialog {
    Q_OBJECT
public:
    explicit frmedit_persbilder(QWidget* parent = nullptr);
    ~frmedit_persbilder() override;

    QListWidget* List1 = nullptr;         // names; item data: the person list's index
    QList<persons::Filmperson> List2;     // the full list, kept while "Med bild" is in force
    QRadioButton* optpers[2] = {nullptr, nullptr};
    QString lblfil;
    QPlainTextEdit* txtpersonlista = nullptr;
    QPlainTextEdit* txtmerit = nullptr;
    QLabel* lbllänkar = nullptr;
    std::array<QLabel*, 3> pic{};
    QLabel* lblimdblänk = nullptr;
    // Hidden: set by the picture dialog once it has put a new picture into a
    // slot (sätt_bildvärde); the person is then saved and shown again.
    QCheckBox* chksparaperson = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdhelp = nullptr;

    // Fills the name list; the entries keep their person list.
    void fyll(const QList<persons::Filmperson>& personer);
    const QList<persons::Filmperson>& personer() const { return m_personer; }
    const QString& lblmeritlista() const { return m_lblmeritlista; }
    // The picture reference of a slot (0 to 2) as shown; empty for an empty slot.
    QString bildvärde(int plats) const;
    void sätt_bildvärde(int plats, const QString& värde);

    // The window of this kind that a picture chosen for one of its slots goes
    // to: the modal one when there is one, else the one shown; null when none is
    // shown.
    static frmedit_persbilder* synligt();

    void List1_Click();
    void optpers_Click(int index);
    void lbllänkar_Click();
    void lblimdblänk_Click();
    void pic_Click(int slot, Qt::KeyboardModifiers tangenter);
    void pic_OLEDragDrop(int slot, const QStringList& filer);
    void chksparaperson_Click();

private:
    // Every window of this kind alive, in the order they were made.
    static QList<frmedit_persbilder*>& alla();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void sätt_meritlista(const QString& värde);
    void visa_lista(const QList<persons::Filmperson>& personer);
    void hämta_bild(int slot, const QString& fil);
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
