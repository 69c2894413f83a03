#pragma once
// The program settings window "Inställningar": seven pages chosen in a list at
// the left. It edits the settings record app().inställningar: showing the window
// loads its controls from the record, each control stores its setting into the
// record as it changes (so the setting is in force at once), and OK stores them
// all and applies what waits for it (the main list's look and toolbar, the status
// bar, the start list, the rebuild of the main list). The close box hides the
// window without applying; the changes made stay in the record.
//
// One instance lives from start-up to the end of the run: app().del<frmsetupTab>().
#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>

struct inställningspost;

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

class frmsetupTab : public QDialog {
    Q_OBJECT
public:
    frmsetupTab();
    ~frmsetupTab() override;

    // Shows the window modally (the menu command "Programinställningar..." and the
    // settings hub): the record is loaded into the controls and the activation
    // steps run first.
    void visa();

    // Puts the record's values into the controls and applies what their handlers
    // would: the preview, the enabling of the backup and person-list controls, the
    // person-list choice, and a toolbar choice the record holds that the toolbar
    // does not show yet. Run at start-up after setup.ini is read, and on showing.
    void ladda_från_post();
    // Stores every control's setting into the record.
    void spara_till_post();

    // The start list to save at exit: the entry of the start-list choice that
    // equals the start list in force, else the entry the choice shows when
    // setup.ini can hold its name, else the start list in force.
    QString startlista_att_spara();

    // The first path or name the window would store in setup.ini (the backup
    // folder, the start list, the person list for new names, the background
    // picture) that the file cannot hold as it is, as the message to show;
    // empty when every one can be stored. OK refuses while there is one.
    QString lagringsfel() const;

    // Handlers, named by control and event. A check box's handler runs after its
    // row of k_kryssrutor has stored the box into the record.
    void Form_Activate();
    void fixa_datafält();
    void fixa_listknapprad();
    void listmeny_Click();
    void Command1_Click();   // OK
    void cmdhelp_Click();
    void Command11_Click();  // Uppdatera (start lists)
    void chkedit_autosparanamn_Click();
    void chkedit_autouppdateranamn_Click();
    void cmduppdaterapersonlista_Click();
    void Command3_Click();   // "?"
    void Command2_Click();   // Markera alla (copy choices)
    void Command8_Click();   // Avmarkera alla
    void comboteckensize_Click();
    void comboteckensnitt_Click();
    void comboteckensnitt_Change();
    void chkfettext_Click();
    void combotextfärg_Click();
    void Combobakgrundsfärg_Click();
    void Command6_Click();   // Återställ
    void Command7_Click();   // Verkställ (look)
    void cmdmapp2_Click();
    void cmdknapprad_markera_Click(int index);
    void cmdknapprad_verkställ_Click();
    void txtknapprad_setup_Change();
    void chkautobackup_Click();
    void txtbackupmapp_Change();
    void txtbackupmapp_LostFocus();
    void cmdsökvägtext_Click();
    void cmdöppnabackupmapp_Click();
    void cmdbackup_synkronisera_Click();
    void cmdbackup_synkronisera2_Click();
    void cmdavbryt_backup_Click();

    // The check boxes that each hold one 0/1 setting, in page order. One row
    // creates the box with its caption and serves all three ways between box and
    // record: showing the window puts the setting into the box, a click stores
    // the box into the record at once (then runs the row's handler), and OK
    // stores every box.
    struct Kryssruta {
        QCheckBox* frmsetupTab::*ruta;
        const char* text;
        qint16 inställningspost::*fält;
        std::function<void(frmsetupTab&)> klick;  // after the store; may be empty
    };
    static const std::array<Kryssruta, 24> k_kryssrutor;

    // Set by "Avbryt" during a synchronisation; the synchronisation loops poll it.
    bool avbryt_synkronisering = false;

    // Controls, as the settings window names them.
    QListWidget* listmeny;
    QStackedWidget* sidor;
    QList<QFrame*> tabcontainer;
    QPushButton* Command1;
    QToolButton* cmdhelp;

    // Page 0, Program.
    QRadioButton* optnummerbetyg;
    QRadioButton* opttextbetyg;
    QCheckBox* chkljud;
    QCheckBox* chkledigtid;
    QList<QRadioButton*> optuppstart;
    QComboBox* combofilmlista;
    QPushButton* Command11;
    QCheckBox* chkstatusbardatum;
    QCheckBox* chkstatusbartid;
    QCheckBox* chkbackup_automatik;
    QRadioButton* opttidformat_min;
    QRadioButton* opttidformat_ttmm;
    QCheckBox* chkavslut_sparahtml;
    QCheckBox* chkbildprogram;
    QCheckBox* chkpapperskorgen;
    QCheckBox* chkcombohöjd;

    // Page 1, Filmlistan.
    QCheckBox* chkoriginaltitel;
    QCheckBox* chkegentitel;
    QCheckBox* chkthe_a;
    QCheckBox* chkautokolumnbredd;
    QList<QRadioButton*> optbildikonval;
    QList<QLabel*> bildikon;
    QList<QRadioButton*> optdubbelklick;

    // Page 2, Filmfönstret.
    QCheckBox* chkstorbokstav;
    QCheckBox* chkinledande_versal;
    QCheckBox* chkautocomplete;
    QCheckBox* chkritabildauto;
    QCheckBox* chkhoppatillrättfilm;
    QList<QRadioButton*> optnykassettnr;
    QCheckBox* chkedit_autosparanamn;
    QComboBox* combopersonlista;
    QToolButton* cmduppdaterapersonlista;
    QPushButton* Command3;
    QCheckBox* chkedit_autouppdateranamn;
    QCheckBox* chkautosparanamn_original;

    // Page 3, Kopiering.
    QListWidget* listkopiera;
    QPushButton* Command2;
    QPushButton* Command8;

    // Page 4, Utseende.
    QComboBox* comboteckensize;
    QComboBox* comboteckensnitt;
    QCheckBox* chkfettext;
    QComboBox* combotextfärg;
    QComboBox* Combobakgrundsfärg;
    QComboBox* combobakgrundsbild;
    QToolButton* cmdmapp2;
    QLabel* lblexempel;
    QPushButton* Command6;
    QPushButton* Command7;

    // Page 5, Knappraden.
    QListWidget* listknapprad;
    QPushButton* cmdknapprad_verkställ;
    QList<QPushButton*> cmdknapprad_markera;
    QLineEdit* txtknapprad_setup;

    // Page 6, Backup.
    QCheckBox* chkautobackup;
    QLineEdit* txtbackupmapp;
    QToolButton* cmdsökvägtext;
    QCheckBox* chkautobackup_bilder;
    QLabel* lblautobackup;
    // Red: the files whose automatic backup copy failed in this run.
    QLabel* lblautobackup_fel;
    QPushButton* cmdbackup_synkronisera;
    QPushButton* cmdbackup_synkronisera2;
    QPushButton* cmdöppnabackupmapp;
    QGroupBox* framesynkronisering;  // shown while synchronising
    QListWidget* listsynkronisering;
    QProgressBar* progress1;
    QProgressBar* progress2;
    QPushButton* cmdavbryt_backup;
    QLabel* lblautobackup_info;

    // Hidden controls.
    QCheckBox* chkuppdatera;        // rebuild the main list on OK
    QLabel* lbluppstart_lista;      // the start list in force
    QLabel* lbluppstart_sökväg;
    QPushButton* Command9;
    QLabel* lblbackup_automatik;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void bygg_fönstret();
    void skapa_kontroller();
    void koppla_handlare();
    void fyll_startlistor();
    void uppdatera_exempel();
    void tillämpa_knapprad(const QString& text);
    void välj_startlista_i_listan();
    void sätt_ombyggnad(bool bara_detaljerat);
    QList<bool> knappradens_kryss() const;
    void tillämpa_huvudlistans_bakgrund(bool tom_tar_bort);

    bool m_laddar = false;          // controls being set from the record
    bool m_öppen = false;           // shown (modal run in progress)
    QString m_tillämpad_knapprad;   // the toolbar choice the toolbar shows
    QString m_personlista_tag;      // the person list to select at the next filling
    // The backup folder and the background picture as the record held them when
    // the window was loaded: what the record keeps while the field holds a text
    // setup.ini cannot.
    QString m_laddad_backupmapp;
    QString m_laddad_bakgrundsbild;
    // A choice of start list or person list made by the user: refused, with the
    // reason, when setup.ini cannot hold the list's name.
    void combofilmlista_Click();
    void combopersonlista_Click();
};

namespace settings {
// Shows the settings window (creating it hidden at first use).
void visa_programinställningar();
}
