#pragma once
// "Redigera bilder": the one dialog through which a film or a person gets a
// picture in one of its three slots, and through which the three slots of one
// owner are looked after. Two panels in the same place, one of them shown: the
// add panel puts one file into one slot (copied or moved into the owner's
// picture folder, or referred to where it lies); the edit panel holds the three
// references, each with rename, delete and copy to the clipboard.
//
// On OK the dialog writes the result into the first visible window of its kind:
// for a film the volume editor (the film it shows; saved with the volume), else
// the volume pictures window (written into the volume file at once); for a
// person the person window (saved with the person).
#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class Bildruta;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

class frmedit_bilder : public QDialog {
    Q_OBJECT
public:
    explicit frmedit_bilder(QWidget* parent = nullptr);

    // ---- Add panel -----------------------------------------------------------
    QGroupBox* Frame1 = nullptr;            // "Lägg till bild"
    QLabel* lblsökväg = nullptr;            // the picture's folder (or, before set-up, its path)
    QLabel* lblfilnamn = nullptr;
    QLineEdit* txtfilnamn = nullptr;        // "Nytt filnamn:"
    QToolButton* cmdhämtaannanbild = nullptr;
    QListWidget* listladdain = nullptr;     // the add mode, bilder::Sätt
    QComboBox* listbild = nullptr;          // the slot, "1" to "3"
    Bildruta* Picture1 = nullptr;           // the preview
    QLabel* lblbildmapp = nullptr;

    // ---- Edit panel ----------------------------------------------------------
    QGroupBox* Frame2 = nullptr;            // "Redigera bilder"
    std::array<QLineEdit*, 3> txtsökväg{};
    std::array<QPushButton*, 3> cmdradera{};
    std::array<QPushButton*, 3> cmdbytnamn{};
    std::array<QPushButton*, 3> cmdkopieraklippbok{};
    QLabel* lblbildmapp2 = nullptr;

    QPushButton* cmdhelp = nullptr;
    QPushButton* Command2 = nullptr;        // "&Avbryt"
    QPushButton* Command1 = nullptr;        // "&OK"

    // Hidden: the owner kind ("film" or "pers") and the value the slot receives.
    QString lblfilm_pers;
    QString lblfilen;

    // ---- Handlers ------------------------------------------------------------
    void Form_Activate();
    void listladdain_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdbytnamn_Click(int i);
    void cmdradera_Click(int i);
    void cmdkopieraklippbok_Click(int i);
    void cmdhämtaannanbild_Click();
    void Picture1_MouseDown(Qt::KeyboardModifiers tangenter);
    void Picture1_OLEDragDrop(const QStringList& filer);
    void cmdhelp_Click();
    void RitaBild();

    // Puts the add panel's picture into its slot and writes it back.
    void spara_filmbild();
    void spara_persbild();
    // Writes the edit panel's three references back.
    void spara_egenskaper();

    // The owner's picture folder (film or person list), with a trailing "/".
    QString bildmapp() const;
    // Whether the edit panel is the one shown.
    bool redigerar() const;

    // ---- Openers ---------------------------------------------------------------
    // The add panel for `plats` (0 to 2) with the chosen file; `typ` "film" or "pers".
    static void lägg_till(const QString& typ, int plats, const QString& sökväg);
    // The edit panel with the owner's three references.
    static void egenskaper(const QString& typ, const std::array<QString, 3>& referenser);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sätt_bildmapp_text();
    void visa_sökväg(const QString& sökväg);
    void spara_bild(bool film);
    void uppdatera_bildminne(bool backup);
    // The value the slot held before, from the window that receives the result;
    // nothing when no window of the kind is open.
    std::optional<QString> gammalt_värde(int plats) const;
    // Writes a value back into the slot; false when nothing received it.
    bool skriv_tillbaka(int plats, const QString& värde);

    QStackedWidget* m_paneler = nullptr;
    bool m_uppsatt = false;
};
