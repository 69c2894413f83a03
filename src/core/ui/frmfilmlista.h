#pragma once
// The film list window "Ändra/Lägg till filmlista": the chooser of the current film
// list and the place where film lists are created, renamed, deleted, described,
// unlocked and looked through. One instance for the whole run; closing hides it.
#include <QDialog>
#include <QStringList>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QToolButton;

class frmfilmlista : public QDialog {
    Q_OBJECT
public:
    explicit frmfilmlista(QWidget* parent = nullptr);
    ~frmfilmlista() override;

    // Controls.
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    QToolButton* cmduppdatera = nullptr;
    QToolButton* Command9 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblinfo2 = nullptr;
    // The description's place: a few lines high, scrolled when it holds more.
    QScrollArea* beskrivningsyta = nullptr;
    QPushButton* cmdbytbeskrivning = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdbytnamn = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdegenskaper = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdavbryt = nullptr;
    QLabel* Label11 = nullptr;
    QToolButton* cmdhelp = nullptr;
    QPushButton* cmdinnehåll = nullptr;
    QPushButton* Command7 = nullptr;
    // The quick look panel.
    QFrame* Frame3 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtsök = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* cmdsparatextfil = nullptr;

    // Handlers.
    void Form_Activate();
    void List1_Click();
    void cmdok_Click();
    void cmdavbryt_Click();
    void Command1_Click();          // "&Ny..."
    void cmdbytnamn_Click();        // "Byt namn..."
    void Command2_Click();          // "&Radera..."
    void cmdbytbeskrivning_Click(); // "..."
    void cmduppdatera_Click();      // refresh
    void cmdegenskaper_Click();     // "Egenskaper..."
    void cmdhelp_Click();
    void Command9_Click();          // unlock
    void cmdinnehåll_Click();       // quick look
    void txtsök_Change();
    void cmdsparatextfil_Click();
    void Command10_Click();         // "Stäng" of the quick look
    void Command7_Click();          // "Fixa gamla listor"

    // Shows the window modally (menu, toolbar, settings hub, start-up chooser);
    // QDialog::Accepted when a film list was confirmed with OK.
    static int visa();

public:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void följ_mängden();
    // Shows a description as read from its file or as typed.
    void visa_beskrivning(const QString& text);
    void List1_rad(int rad);
    void visa_panel(bool synlig);
};

// The help topic of the window.
inline const QString k_hjälp_filmlista = QStringLiteral("Lägg till/Ta bort filmlista");

namespace core {
// Sets the desktop's services for plain logic (app().skrivbord()): the hourglass
// pointer, deleting and opening files.
void koppla();
} // namespace core
