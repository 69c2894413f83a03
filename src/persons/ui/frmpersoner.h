#pragma once
// The person window "Personer": one person list at a time, its persons in the list
// on the left, the shown person's pictures, fields, links and merit list on the
// right. One instance for the whole run (frmpersoner::instans()), created at the
// first touch and hidden, not destroyed, when closed.
//
// The shown person is the person loaded last (visad_fil()). The arrow keys and
// the quick-find box may move the selection away from it; saving always writes
// the shown person into its own file, and deleting offers the pictures of the
// person being deleted.
#include "core/fyllningsvakt.h"
#include "persons/personlistor.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

class Bildruta;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmpersoner : public QDialog {
    Q_OBJECT
public:
    explicit frmpersoner(QWidget* parent = nullptr);
    ~frmpersoner() override;

    // The one window, created (hidden, with its first list open) at first use.
    static frmpersoner& instans();
    // Whether the window exists already, without creating it.
    static frmpersoner* skapad();

    // Shown modeless over `ägare` (the main window's "Personer").
    void visa(QWidget* ägare = nullptr);
    // Shown modally with the send panel on (the editor's persons button).
    void visa_med_skickapanel(QWidget* ägare = nullptr);

    // ---- Controls -----------------------------------------------------------
    QMenuBar* meny = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 15> Toolbar1_knappar{};  // 1..14; 4 and 9 are separators
    QToolBar* Toolbar2 = nullptr;
    std::array<QAction*, 3> Toolbar2_knappar{};   // 1..2
    QComboBox* combopersonlista = nullptr;
    QLineEdit* txtpersonfält = nullptr;
    QTreeWidget* ListView1 = nullptr;             // columns "nummer" (file name), "namn"
    QCheckBox* chkskickanamn = nullptr;           // never shown
    QPlainTextEdit* txtskickanamn = nullptr;
    QPushButton* cmdläggtillnamn = nullptr;
    QPushButton* cmdskickanamn = nullptr;
    QPushButton* cmdtöm = nullptr;
    QToolButton* Command16 = nullptr;             // previous person
    QToolButton* Command15 = nullptr;             // next person
    std::array<Bildruta*, 3> picPersonbild{};
    QLineEdit* txtnamn = nullptr;
    QLineEdit* txtalias = nullptr;
    QComboBox* txtland = nullptr;
    QLineEdit* txtepost = nullptr;
    QToolButton* Command4 = nullptr;              // send e-mail
    QTabWidget* SSTab1 = nullptr;                 // "Anteckningar", "Länkar", "Meriter"
    QPlainTextEdit* txtkommentarer = nullptr;
    QLineEdit* txtwww = nullptr;
    QListWidget* listlänkar = nullptr;
    QToolButton* cmdhämtalänk = nullptr;
    QToolButton* cmdlänkadd = nullptr;
    QToolButton* cmdöppnalänk = nullptr;
    QToolButton* cmdlänk_ändra = nullptr;
    QToolButton* cmdtabortlänk = nullptr;
    QPlainTextEdit* txtmeritlista = nullptr;
    QCheckBox* chkautospara = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* popmeny = nullptr;                     // the seven send commands
    QMenu* mnuimdbmeny = nullptr;

    // Menu entries by name (mnunyperson, mnusave, mnusortera0 ...).
    QAction* menypost(const QString& namn) const;

    // ---- Hidden values of the shown person --------------------------------
    const QString& bildsökväg(int i) const { return m_bildsökväg[i]; }
    // A slot's new value (the picture dialog); marks the person changed.
    void sätt_bildsökväg(int i, const QString& värde);
    const QString& lbllänkar() const { return m_lbllänkar; }
    void sätt_lbllänkar(const QString& värde);
    const QString& lblmeritlista() const { return m_lblmeritlista; }
    // Shows the merit list in its tab; a non-empty value marks the person changed.
    void sätt_lblmeritlista(const QString& värde);
    const QStringList& listmeritlista() const { return m_listmeritlista; }

    // ---- State ----------------------------------------------------------------
    QString aktuell_personlistmapp;
    int person_ändrad = 0;
    // The file (name inside aktuell_personlistmapp) of the person shown; empty
    // when none is.
    const QString& visad_fil() const { return m_visad_fil; }
    // The list last opened here; empty until the first list is opened.
    const QString& öppnad_personlista() const { return m_öppnad_lista; }
    // The selected row's file name and name; empty when none.
    QString markerad_fil() const;
    QString markerat_namn() const;

    // ---- Procedures -----------------------------------------------------------
    bool autospara();
    void imdb_meny();
    void ladda_personlistor();
    void RitaBilder();
    // Writes the fields into that file of the list; a failure is shown (the
    // writer's box and that the changes stay in the window) and gives false.
    bool spara_person(const QString& filnamn);
    // The same write for a run over many persons: shows nothing, throws Fel on
    // failure and leaves the person marked as changed.
    void skriv_person(const QString& filnamn);
    void töm_personfält();
    void editera_namn();
    // Fills the list from the list's folder. Asked while a fill runs (events run
    // between the files), it fills again once that fill has ended, never inside it.
    void hämta_namn();
    void listview_bakgrund();
    void flytta_standardmapp();
    void Form_Activate();
    void sätt_rubrik();

    // ---- Handlers -------------------------------------------------------------
    void combopersonlista_Click();
    void mnunypersonlista_Click();
    void mnubytnamnpersonlista_Click();
    void mnuraderapersonlista_Click();
    void mnuperslista_egenskaper_Click();
    void mnusparaskrivut_Click();
    void mnuhjälpa_Click();
    bool mnusave_Click();
    void mnuupdatelista_Click();
    void mnusortera_Click(int index);
    void mnuvisafilnamn_Click();
    void mnunyperson_Click();
    void mnuraderapers_Click();
    void Command15_Click();
    void Command16_Click();
    void ListView1_Click();
    void txtpersonfält_Change();
    void txtpersonfält_KeyUp(int tangent);
    void txtpersonfält_KeyPress(int tangent);
    void Timer1_Timer();
    void picPersonbild_MouseDown(int index, Qt::KeyboardModifiers tangenter);
    void mnuhämtabild_Click(int index);
    void mnubläddrabilder_Click();
    void cmdlänkadd_Click();
    void cmdhämtalänk_Click();
    void cmdlänk_ändra_Click();
    void cmdtabortlänk_Click();
    void cmdöppnalänk_Click();
    void Command4_Click();
    void mnuimdb_Click();
    void mnuimdb1_Click();
    void mnuraderameritlista_Click();
    void mnuredigerameritlista_Click();
    void mnusökmeritlista_Click();
    void mnu_namnimport_Click();
    void chkskickanamn_Click();
    void cmdläggtillnamn_Click();
    void cmdtöm_Click();
    void cmdskickanamn_Click();
    // Sends the collection box into editor credit field `datafält` (16, 17, 18,
    // 19, 40, 51 or 52).
    void mnusend_Click(int datafält);


protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bygg_kontroller();
    void bygg_menyer();
    // Entries that open other windows follow the command registry: disabled
    // until the window that provides the command has registered it.
    void bind_kommandon();
    void Form_Load();
    void Form_Unload();
    // The quote guard of the one-line fields.
    void ersätt_citattecken(QLineEdit* fält);
    void fält_ändrat(QLineEdit* fält);
    void markera_flikar();
    void välj_rad(QTreeWidgetItem* rad);
    QTreeWidgetItem* rad_för_fil(const QString& filnamn) const;
    void sortera_rader();
    void anpassa_kolumner();
    void öppna_bilddialog(int index);
    QStringList radnamn() const;
    void stega(int steg);
    // The fill of the list itself; hämta_namn() runs it through m_fyllning.
    void fyll_listan();
    // The activation's reload: when the folder holds another number of person
    // files than the list has rows.
    void fyll_om_filerna_ändrats();
    // Whether the focus is in one of the fields of the person shown.
    bool personfält_har_fokus() const;

    std::array<QString, 3> m_bildsökväg;
    QString m_lbllänkar;
    QString m_lblmeritlista;
    QStringList m_listmeritlista;
    QString m_visad_fil;
    QString m_visad_namn;
    QString m_visad_mapp;  // the list folder the person shown was read from
    QString m_öppnad_lista;
    persons::Visning m_visning = persons::Visning::Alla;
    QHash<QString, QAction*> m_meny;
    std::array<QAction*, 3> m_sortera{};
    QAction* m_imdb_person = nullptr;
    bool m_i_snabbsök = false;
    bool m_aktiveras = false;
    bool m_frågar = false;                // the save question is open
    bool m_aktivera_efter_fråga = false;  // an activation came while it was
    // The list is filled once at a time: the fill lets events run, and an
    // activation or a command run meanwhile must not fill it inside the fill.
    Fyllningsvakt m_fyllning;
};
