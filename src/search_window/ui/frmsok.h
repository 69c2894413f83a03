#pragma once
// The search window ("Sökning"): the criterion row across the top, four pages
// (settings, hits, functions on the hits, saved searches), the command column
// on the right and the status line. It fills the search engine's parameters
// from its controls, runs the engine and shows the result; the work on the hit
// volumes, the reports, the field list and the saved searches live in the
// plain logic of this subsystem.
//
// One instance for the whole run (app().del<frmsok>()), shown modally; closing
// it hides it, and each opening prepares it again.
// moc reads no further than this class: the included names are not its own.
#ifndef Q_MOC_RUN
#include "core/filmlistdata.h"
#include "search_engine/sokmotor.h"
#endif

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;
class Traffmodell;
class frmsok_redigera;

class frmsok : public QDialog {
    Q_OBJECT
public:
    frmsok();
    ~frmsok() override;

    // ---- Criterion row --------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;            // "Sök efter:"
    QComboBox* lista = nullptr;          // the search field; item data: the field code
    QLabel* Label2 = nullptr;            // the prompt
    QStackedWidget* värdeplats = nullptr;  // the one place the value controls share
    QLineEdit* txtsöktext = nullptr;
    QComboBox* Combo1 = nullptr;         // value picker, takes typing
    QComboBox* combobetyg = nullptr;
    QLineEdit* txtfrån = nullptr;
    QLineEdit* txttill = nullptr;
    QComboBox* combosökegenskap = nullptr;
    QCheckBox* chklp = nullptr;
    QCheckBox* chkstannaförsta = nullptr;
    QPushButton* Command3 = nullptr;     // "&Sök"
    QLabel* lblkonverteradtid = nullptr; // hidden: the search time as "hh:mm"

    // ---- Command column ---------------------------------------------------------------
    QPushButton* cmdladdain_stäng = nullptr;
    QPushButton* Command2 = nullptr;     // "&Stäng"
    QPushButton* Command5 = nullptr;     // "Spara som textfil"
    QPushButton* Command9 = nullptr;     // "Spara som html"
    QPushButton* Command6 = nullptr;     // "Skriv ut..."
    QFrame* Picture1 = nullptr;
    QLabel* Label11 = nullptr;
    QToolButton* cmdhelp = nullptr;

    // ---- Pages ------------------------------------------------------------------------
    QTabWidget* SSTab1 = nullptr;
    // Page 0 "Sökinställningar"
    QGroupBox* Frame2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* combofilmlista = nullptr;
    QCheckBox* chkallafilmlistor = nullptr;
    QLabel* lblkassettantal = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* combo2format = nullptr;
    QComboBox* combo2bildformat = nullptr;
    QComboBox* combo2ljud = nullptr;
    QComboBox* combo2hastighet = nullptr;
    QComboBox* combo2kategori = nullptr;
    QComboBox* combo2subkategori = nullptr;
    QComboBox* combo2studio = nullptr;
    QComboBox* combo2land = nullptr;
    QComboBox* combo2nyckelord = nullptr;
    QComboBox* combo2videokvalitet = nullptr;
    QComboBox* combo2åldersgräns = nullptr;
    QComboBox* combo2färgfilm = nullptr;
    QCheckBox* chkallaförekomster = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* chksök_urval = nullptr;
    QLabel* Label9 = nullptr;
    // Page 1 "Sökträffar"
    QTableView* ListView1 = nullptr;
    Traffmodell* träffar = nullptr;
    QLabel* Label5 = nullptr;
    // Page 2 "Funktioner för sökresultat"
    QLabel* Label6 = nullptr;
    QComboBox* combosökfunktioner = nullptr;
    QStackedWidget* funktionsplats = nullptr;
    QFrame* framekopiera = nullptr;
    QLabel* lblkopieranot = nullptr;
    QLabel* lblkopieratill = nullptr;
    QComboBox* combo_kopieraresultat = nullptr;
    QPushButton* cmdskapafilmlista = nullptr;
    QPushButton* Command7 = nullptr;     // "Kopiera resultat"
    QCheckBox* chkkopierabilder = nullptr;
    QLabel* lblbildförklaring = nullptr;
    QLabel* lbltips1 = nullptr;
    QFrame* frameradera = nullptr;
    QLabel* lblraderanot = nullptr;
    std::array<QCheckBox*, 2> chkraderabilder{};  // 0 local, 1 linked pictures
    QPushButton* cmdraderasökresultat = nullptr;
    QPushButton* cmdladdabilder = nullptr;
    QListWidget* listlokala = nullptr;
    QListWidget* listlänkade = nullptr;
    // Page 3 "Spara/Ladda"
    QLabel* Label14 = nullptr;
    QListWidget* listsöksetup = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* txtsöksetup_filnamn = nullptr;
    QPushButton* cmdsöksetup_spara = nullptr;
    QPushButton* cmdsöksetup_radera = nullptr;

    // ---- Status line -------------------------------------------------------------------
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lbltid = nullptr;
    QPushButton* cmdavbryt = nullptr;    // shown while a long loop runs

    // ---- Menus -----------------------------------------------------------------------
    QMenuBar* menyrad = nullptr;
    QMenu* mnuarkiv = nullptr;
    QAction* mnuladdain = nullptr;
    QAction* mnusparatext = nullptr;
    QAction* mnusparahtml = nullptr;
    QAction* mnuprint = nullptr;
    QAction* mnuredigera = nullptr;
    QAction* mnustäng = nullptr;
    QMenu* mnuhjälpa = nullptr;
    QAction* mnuhjälp = nullptr;

    // ---- Hidden state --------------------------------------------------------------------
    Fillista fillista;              // the volume files of the film list searched
    QStringList List22;             // the selection entries of the last one-list search
    QString lblförvaldfilmlista;    // the main window's film-list index at preparation
    int optprint = 0;               // the HTML report's purpose: 0 save ("html"), 1 print

    // ---- Values kept between openings ---------------------------------------------------
    QString tidvärde = QStringLiteral("100");
    QString från_datum = QStringLiteral("1999-01-01");
    QString till_datum = QStringLiteral("2000-01-01");
    QString söktext;
    QString listvärde;
    bool förberett = false;
    bool flera_filmlistor = false;

    // ---- Public procedures ---------------------------------------------------------------
    // The preparation of an opening.
    void Activate_kod();
    // "&Sök": runs the search with the window's criteria.
    void Command3_Click();
    // "Ladda in och Stäng": the hits as the main window's selection.
    void cmdladdain_stäng_Click();
    // Empties the hit list, and with it the caption and the time line that
    // described it.
    void töm_träfflistan();
    // The main window's search command: shows the window modally.
    void visa();
    // The main window's saved-search drop-down: runs the saved search at an
    // index of listsöksetup on the main window's film list and loads its hits,
    // without showing the window.
    // Runs saved search `index`; false when it could not be loaded and nothing ran.
    bool kör_sparad_sökning(int index);

    // ---- Own procedures and handlers -------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void ladda_sökfiler();
    void datafält_setup();
    void listview_bakgrund();
    void combofilmlista_Click();
    void chkallafilmlistor_Click();
    void combosökfunktioner_Click();
    void SSTab1_Click();
    void Command2_Click();  // closes (hides) the window
    void mnuredigera_Click();
    void cmdhelp_Click();

    // Criterion row.
    void lista_Click();
    void Combo1_Change();
    void txtsöktext_Change();
    void txtfrån_LostFocus();
    void txttill_LostFocus();
    void Command1_Click();
    void cmdavbryt_Click();
    // The field list: refills "Sök efter:" with these table indexes and chooses
    // the first (the field-list window's rebuild and "OK").
    void fyll_lista(const QList<int>& index);

    // Saved searches.
    void cmdsöksetup_spara_Click();
    void listsöksetup_Click();
    // Loads the saved search chosen in listsöksetup; false when it was refused
    // (missing, of an older version, or not readable to its end), after the
    // refusal was shown.
    bool ladda_sökning();
    void cmdsöksetup_radera_Click();

    // Hit list and reports.
    void ListView1_ColumnClick(int kolumn);
    void ListView1_DblClick();
    void Command5_Click();
    void Command9_Click();
    void Command6_Click();
    void Command8_Click();

    // Functions on the hits.
    void cmdraderasökresultat_Click();
    void chkraderabilder_Click(int index);
    void cmdladdabilder_Click();
    void Command7_Click();
    void cmdskapafilmlista_Click();
    void combo_kopieraresultat_Click();

    // The field-list window (created with this window's first preparation).
    frmsok_redigera& redigera();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void bygg();
    void koppla_händelser();
    void fyll_extrakriterier();
    void fyll_betyg();
    void visa_volymantal();
    // The search engine's parameters from the controls.
    Sökparametrar parametrar() const;
    // A long loop runs: the cancel button and the progress bar show, the
    // commands are disabled. The progress callback moves the bar.
    void upptagen(bool ja, int max = 0);
    // `varje_steg`: events run before every step (a deletion), not only every few ms.
    Volymvandring::Framsteg framsteg(bool varje_steg = false);
    // The picture folder of a film list (the current one's for the empty name).
    static QString bildmapp_för(const QString& filmlista);
    // The rows' film list and its folder, for the work on the hit volumes.
    QString träffarnas_filmlista() const;
    // Hides the window after the closing steps (not those of a load).
    void dölj();
    // Writes the HTML report; returns whether the whole file was written.
    bool skriv_html(QString& sökväg);

    bool m_stänger = false;  // the window hides itself (no closing steps again)
    bool m_upptagen = false;
    bool m_ikoner_satta = false;
};
