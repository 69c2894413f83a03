#pragma once
// "Spara/Skriv ut": the selected volume as an HTML page (the whole volume, a
// range of its films, or every volume of the film list or of the selection),
// one of its films as an HTML page, or its labels. The page is written whole
// first (exchange/volymutskrift.h), then opened or printed; the labels are laid
// out on the template frmedit_printform and printed. The lasting choices live
// in html_setup_kassett.ini (exchange/utskriftsval.h). Created for one opening:
// each opening reads the settings and the volume again, each closing saves the
// settings.
#include "core/volympost.h"
#include "exchange/utskriftsval.h"
#include "exchange/volymutskrift.h"
#include "upptagetfonster.h"

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

class frmedit_print : public Upptagetfonster {
    Q_OBJECT
public:
    // Opens over the volume whose number text ("0012") is given; laddad() tells
    // whether its file could be read.
    explicit frmedit_print(const QString& volymnummer, QWidget* förälder = nullptr);

    // ---- Controls --------------------------------------------------------------
    QCheckBox* chkhtmlstart = nullptr;              // "Starta med webbläsaren"
    std::array<QPushButton*, 2> cmdhtml{};          // "Skriv ut", "Spara som html"
    QPushButton* cmdavbryt = nullptr;               // "Avbryt", while a volume page is written
    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* Frame1 = nullptr;                    // "Typ av utskrift"
    QListWidget* List1 = nullptr;
    QStackedWidget* ramar = nullptr;                // Frame3 or frame_etikett in front
    QWidget* Frame3 = nullptr;                      // page options
    QCheckBox* chkautonamn = nullptr;
    QToolButton* Command3 = nullptr;                // "Välj mapp"
    QLineEdit* txtfilnamn = nullptr;
    QLineEdit* txtsökväg = nullptr;
    QCheckBox* chkimdb = nullptr;
    QLineEdit* txtkolumn1bredd = nullptr;
    QCheckBox* chkanvändbilder = nullptr;
    QComboBox* combofilm_från = nullptr;
    QComboBox* combofilm_till = nullptr;
    QCheckBox* chkhelafilmlistan = nullptr;
    QToolButton* cmdhelp = nullptr;
    QPushButton* Command2 = nullptr;                // "&Avbryt": closes
    QWidget* frame_etikett = nullptr;               // label options
    QCheckBox* chketikett_bild1 = nullptr;
    QCheckBox* chketikett_ledigtid = nullptr;
    QCheckBox* chketikett_speltid = nullptr;
    QString lblsparafil;                            // the page's full path, set before each command
    QString lblfilnamn;                             // the volume's number text

    // 1 once the user confirmed "Avbryt" during a volume page; 0 at each opening.
    int utskrift_avbruten = 0;

    // ---- Choices -----------------------------------------------------------------
    exchange::Utskriftsval val() const;
    void sätt_val(const exchange::Utskriftsval& v);
    exchange::Sidval sidval() const;
    const volympost& volym() const { return m_volym; }
    bool laddad() const { return m_laddad; }

    // ---- Handlers ----------------------------------------------------------------
    void List1_Click();
    void cmdhtml_Click(int index);
    void cmdavbryt_Click();
    void chkautonamn_Click();
    void chkhelafilmlistan_Click();
    void Command3_Click();
    void cmdhelp_Click();

    // ---- Public procedures -------------------------------------------------------
    void setup_load();
    void setup_save();
    // The output path into lblsparafil (a missing folder warns and gives the fallback).
    void fixa_sparasökväg_html();
    // The writers with their follow-up (index 0 print, 1 save); true when the
    // page was written whole and, when printed, the print finished.
    bool print_kassett(int index);
    bool print_film(int index);
    // Fills the label template and prints it; true when it was printed. A print
    // that did not start or finish is told ("Ett fel uppstod!").
    bool print_etiketter(int index);

    // The main window's command "Spara/Skriv ut markerad...".
    static void visa();

protected:
    void före_stängning() override;

private:
    void upptagen_på(int max);
    void upptagen_av();
    bool avsluta_sida(int index);
    int etikettindex() const;

    volympost m_volym;
    bool m_laddad = false;
    bool m_sparad = false;
};
