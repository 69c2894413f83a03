#pragma once
// "Spara/Skriv ut...": saves the list the main window shows, or a person list, as
// an HTML document or a text file, or prints the HTML. The window holds the
// choices (columns, style, colours, own text, paths), keeps the lasting ones in
// html_setup.ini, works out the output path before each run and starts the
// writers of exchange/listexport.h and exchange/personexport.h with them.
// Created for one use; one opening serves one run.
#include "exchange/exportval.h"
#include "exchange/listexport.h"
#include "exchange/personexport.h"
#include "upptagetfonster.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

class frmexport : public Upptagetfonster {
    Q_OBJECT
public:
    explicit frmexport(QWidget* förälder = nullptr);

    // ---- Controls --------------------------------------------------------------
    std::array<QRadioButton*, 2> optlista{};   // "Aktuell filmlista", "Personlista"
    QComboBox* combopersonlista = nullptr;
    QPushButton* Command4 = nullptr;           // "Skriv ut"
    QPushButton* Command6 = nullptr;           // "Spara som html"
    QCheckBox* chkhtmlstart = nullptr;         // "Starta med webbläsaren"
    QPushButton* Command1 = nullptr;           // "Spara som textfil"
    QLineEdit* txtskiljetecken = nullptr;
    QPushButton* Command2 = nullptr;           // "&Avbryt" (Esc)
    QToolButton* cmdhelp = nullptr;
    QPushButton* cmdavbryt = nullptr;          // "Avbryt", during a run
    QProgressBar* ProgressBar = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QListWidget* enkel_lista = nullptr;        // the columns, with check boxes
    QPushButton* Command5 = nullptr;           // "Markera alla"
    QPushButton* Command7 = nullptr;           // "Avmarkera alla"
    QCheckBox* chkrubrikfet = nullptr;
    QCheckBox* chkkolumn_likabredd = nullptr;
    QCheckBox* chkkantlinje = nullptr;
    QCheckBox* chkimdb = nullptr;
    QComboBox* comboteckensize = nullptr;
    QComboBox* combotypsnitt = nullptr;
    QLabel* lblexempel = nullptr;
    std::array<QComboBox*, 4> combofärg{};
    std::array<QLabel*, 4> lblfärg{};
    QPushButton* cmdtips = nullptr;
    QPlainTextEdit* txtegentext = nullptr;
    QLineEdit* txtsökvägtext = nullptr;
    QToolButton* cmdsökvägtext = nullptr;
    QLineEdit* txtfilnamntext = nullptr;
    QLineEdit* txtsökväghtml = nullptr;
    QToolButton* cmdsökväghtml = nullptr;
    QLineEdit* txtfilnamnhtml = nullptr;
    QCheckBox* chkautonamn = nullptr;
    QPushButton* cmdsetup_spara = nullptr;
    QPushButton* cmdsetup_radera = nullptr;
    QPushButton* cmdsetup_ladda = nullptr;
    QCheckBox* chkautosparasetup = nullptr;
    // The path the next run writes, opens or prints.
    QString lblsparafil;

    // ---- Choices ---------------------------------------------------------------
    exchange::Exportval val() const;
    void sätt_val(const exchange::Exportval& v);
    bool personläge() const;

    // ---- Handlers --------------------------------------------------------------
    void optlista_Click(int index);
    void combopersonlista_Click();
    void Command1_Click();
    void Command4_Click();
    void Command6_Click();
    void Command5_Click();
    void Command7_Click();
    void cmdavbryt_Click();
    void cmdhelp_Click();
    void cmdtips_Click();
    void cmdsökväghtml_Click();
    void cmdsökvägtext_Click();
    void chkautonamn_Click();
    void txtegentext_Change();
    void txtegentext_LostFocus();
    void SSTab1_Click();
    void cmdsetup_spara_Click();
    void cmdsetup_radera_Click();
    void cmdsetup_ladda_Click();

    // ---- Public procedures -----------------------------------------------------
    // Work out the output path into lblsparafil (a missing folder warns and gives
    // the fallback). False when it could not be worked out: nothing is written then.
    bool fixa_sparasökväg_html();
    bool fixa_sparasökväg_text();
    void ladda_inställningar();
    // How an HTML writer's run ended: the file written and followed up; the file
    // not written (told, and the window closes as after a page); or the file
    // written and its print failed (told, and the window stays open for another
    // try).
    enum class Körning { Klar, Ej_skriven, Ej_utskriven };
    // The writers with their follow-up: läge 0 save, 1 print, 2 at exit. The
    // text writers give true when the file was written whole.
    Körning skapa_htmlfil(int läge);
    bool text_enkel2();
    Körning skapa_htmlfil_pers(int läge);
    bool text_enkel2_pers();
    // The end of a text export: the window freed, a failed write reported, a
    // written file opened.
    bool öppna_textfil(const exchange::Exportresultat& r);
    // What the film list's writers take from the main list and the window.
    exchange::Listunderlag filmunderlag() const;
    exchange::Personunderlag personunderlag() const;

    // The main menu's command: opens the window when the film list has volumes.
    static void visa();
    // The person window's command: opens it on "Personlista".
    static void visa_personlista();
    // The exit command: the HTML list written unattended into the saved path.
    static void spara_vid_avslut();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void före_stängning() override;

private:
    void bygg_kolumnval_film();
    void bygg_kolumnval_person();
    void sätt_färg(int i);
    void upptagen_på(int max);
    void upptagen_av();
    exchange::Framsteg framsteg();
    void stäng();

    QList<int> m_kolumner;  // film mode: entry i is main-list column m_kolumner[i]
    bool m_ändrar_text = false;
};
