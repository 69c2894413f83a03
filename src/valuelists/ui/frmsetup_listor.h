#pragma once
#include <functional>
#include <optional>
// The value-list window "Listor": edits the 20 value lists of the store, shares
// them between film lists or keeps them per film list, copies and pastes whole
// list files, and checks and trims lists against the current film list's data.
// Created once and kept; its buttons hide it. Closing it through the title bar
// discards its unsaved edits: the next use loads the lists from the files again.
#include "core/fyllningsvakt.h"
#include "valuelists/listkontroll.h"
#include "valuelists/vardelistor.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

class frmsetup_listor : public QDialog {
    Q_OBJECT
public:
    explicit frmsetup_listor(QWidget* parent = nullptr);

    // Controls, named as the window's design names them.
    QLabel* Label4 = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtkategori = nullptr;
    QStackedWidget* listrutor = nullptr;              // the 20 list boxes stacked at one place
    std::array<QListWidget*, k_antal_värdelistor> lista{};  // listkategori .. listvalfri8
    QPushButton* cmdläggtill = nullptr;
    QPushButton* cmdtabort = nullptr;
    QPushButton* cmdtömlista = nullptr;
    QPushButton* cmdtömalla = nullptr;
    QPushButton* cmdstandard = nullptr;
    QPushButton* cmdstandard_alla = nullptr;
    QPushButton* cmdtrimmalista = nullptr;
    QPushButton* cmdlistkontroll = nullptr;
    QPushButton* cmdlistkontroll2 = nullptr;
    QCheckBox* chkallalistor = nullptr;
    QToolButton* cmdkopieralista = nullptr;    // picture buttons: picture above caption
    QToolButton* cmdklistrainlista = nullptr;
    QFrame* Label3 = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* cmdhelp = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QString lblsavepath;                              // path of the shown list's file
    const QString lblfelbokstav = QStringLiteral("\"");
    const QString lblrättbokstav = QStringLiteral("'");
    QString kopierad_fil;                             // the tag of cmdkopieralista

    // The check panel.
    QFrame* frame_listkontroll = nullptr;
    QLabel* lbllistkontroll = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* listkontroll = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* cmdlistkontroll_läggtill = nullptr;
    QPushButton* cmdlistkontroll_tabort = nullptr;
    QPushButton* Command6 = nullptr;
    QString lbllistkontroll_fil;

    // Handlers.
    void Form_Load();
    void Form_Activate();
    void List1_Click();
    void lista_Click(int värdelistnummer);  // the click of each of the 20 list boxes
    void txtkategori_Change();
    void cmdläggtill_Click();
    void cmdtabort_Click();
    void cmdtömlista_Click();
    void cmdtömalla_Click();
    void cmdstandard_Click();
    void cmdstandard_alla_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdhelp_Click();
    void chkallalistor_Click();
    void chkallalistor_MouseUp();
    void cmdkopieralista_Click();
    void cmdklistrainlista_Click();
    // The check panel's scans (a list's check, every list's, the trim) let events
    // run while they read the volumes; one asked for meanwhile runs after the
    // running one, never inside it.
    void cmdlistkontroll_Click();
    void cmdlistkontroll2_Click();
    bool cmdlistkontroll_läggtill_Click();
    void cmdlistkontroll_tabort_Click();
    void cmdtrimmalista_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // The list box contents follow the store.
    void visa_listorna();
    // The selected row of List1 (the shown list), 0 when none.
    int vald_lista() const;
    QString listnamn() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void visa_panel();
    std::optional<valuelists::Kontrollresultat> kör_kontroll(
        bool läggtill, const QString& fil, const QString& plats,
        const std::function<valuelists::Kontrollresultat(int, const QString&, const valuelists::Framsteg&)>& skanna);
    QStringList markerade_värden() const;
    valuelists::Framsteg framsteg();
    void lista_saknade_värden();
    void lista_oanvända_värden();
    void kontrollera_alla_listor();
    double m_skala = 1.0;  // the window's growth with a large font
    bool m_laddad = false;
    bool m_mussläpp = false;
    // The check panel's list is filled by one scan at a time.
    Fyllningsvakt m_kontroll;
};

namespace valuelists {
// Shows the value-list window modally (menu "Redigera listor..." and the settings hub).
void visa_listfönstret();
} // namespace valuelists
