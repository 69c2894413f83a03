#pragma once
// "Säkerhetskopiera": the backup files of film lists. Compiles one list or every
// list into backup files, restores a list from one, keeps the backup folder and
// the date option (backup-mapp.ini), and copies backup files to and from a
// folder the user chooses (the copy on removable media). Created at first use
// and kept hidden between uses, so its fields keep their values; a restore into
// the current film list reloads the main list when the window closes.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

class frmbackup : public QDialog {
    Q_OBJECT
public:
    frmbackup();

    QTabWidget* SSTab1 = nullptr;
    QPushButton* Command3 = nullptr;           // "&Stäng"
    QToolButton* cmdhelp = nullptr;
    QPushButton* cmdopenbackupmapp = nullptr;  // "Öppna backup-mappen"
    QPushButton* Command4 = nullptr;           // "Avbryt", shown while a compile or restore runs
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lbltext = nullptr;                 // the copy's status line
    QLabel* lblpath = nullptr;                 // hidden: the backup folder in use, with a trailing "/"

    // "Säkerhetskopiera"
    QCheckBox* chkbackup_alla = nullptr;
    QComboBox* combo1filmlista = nullptr;
    QLabel* lblcombo1 = nullptr;
    QPushButton* Command7 = nullptr;           // "Sammanställ fil"
    QComboBox* combo1filtilldiskett = nullptr;
    QLabel* lbl1antalkassetter = nullptr;
    QPushButton* Command8 = nullptr;           // "Kopiera fil till diskett"

    // "Återställ"
    QComboBox* combo2filmlista = nullptr;
    QLabel* lblcombo2 = nullptr;
    QToolButton* cmdupdate2 = nullptr;         // chooses the copy folder and lists it
    QComboBox* combo2filfråndiskett = nullptr;
    QPushButton* Command5 = nullptr;           // "Kopiera fil från diskett"
    QComboBox* combo2återställfil = nullptr;
    QLabel* lbl2antalkassetter = nullptr;
    QPushButton* Command6 = nullptr;           // "Återställ från fil"

    // "Inställningar"
    QLineEdit* txtpath = nullptr;
    QToolButton* cmdmapp = nullptr;
    QCheckBox* chkbackupdatum = nullptr;
    QPushButton* cmdsparabackupmapp = nullptr;

    // The restore flag: a restore wrote into the current film list.
    bool chkåterställning = false;
    // The folder that stands in for the diskette; empty until one is chosen.
    QString diskettmapp;

    void Form_Load();
    void Form_Activate();
    void load_savepath();
    void combo1filmlista_Click();
    void combo2filmlista_Click();
    void combo1filtilldiskett_Click();
    void combo2återställfil_Click();
    void chkbackup_alla_Click();
    void txtpath_Change();
    void txtpath_LostFocus();
    void cmdmapp_Click();
    void cmdsparabackupmapp_Click();
    void cmdopenbackupmapp_Click();
    void cmdupdate2_Click();
    void Command5_Click();
    void Command8_Click();
    void Command7_Click();
    void Command6_Click();
    void Command4_Click();
    void cmdhelp_Click();
    void knappar_false();
    void knappar_true();

    // Opens the window modally (creating it at first use); after a restore into
    // the current film list the main list is reloaded.
    static void visa();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fyll_backupfiler();
    void visa_körning(bool på, int max);
    // The entry equal to `namn` (letter case ignored) is selected; when none,
    // `namn` is inserted first and selected.
    static void välj_eller_lägg_till(QComboBox* box, const QString& namn);
    bool m_kör = false;
};
