#pragma once
// "Säkerhetskopiera": the backup files of film lists. Compiles one list or every
// list into backup files, restores a list from one, keeps the backup folder and
// the date option (backup-mapp.ini), and copies backup files to and from a
// folder the user chooses (the copy on removable media). Created at first use
// and kept hidden between uses, so its fields keep their values; a restore into
// the current film list reloads the main list when the window closes.
#include "backupram.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

class frmbackup : public Backupram {
    Q_OBJECT
public:
    frmbackup();

    QPushButton* Command4 = nullptr;           // "Avbryt", shown while a compile or restore runs
    QProgressBar* ProgressBar1 = nullptr;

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

    // "Inställningar" (and the folder in txtpath)
    QCheckBox* chkbackupdatum = nullptr;
    QPushButton* cmdsparabackupmapp = nullptr;

    void Form_Load();
    void Form_Activate();
    void load_savepath();
    void combo1filmlista_Click();
    void combo2filmlista_Click();
    void combo1filtilldiskett_Click();
    void combo2återställfil_Click();
    void chkbackup_alla_Click();
    void txtpath_Change() override;
    void txtpath_LostFocus() override;
    void cmdmapp_Click() override;
    void cmdsparabackupmapp_Click();
    void cmdupdate2_Click();
    void Command5_Click();
    void Command8_Click();
    void Command7_Click();
    void Command6_Click();
    void Command4_Click();
    void knappar_false();
    void knappar_true();

    // Opens the window modally (creating it at first use); after a restore into
    // the current film list the main list is reloaded.
    static void visa();

protected:
    bool upptagen() const override { return m_kör; }
    void avbryt_körningen() override { Command4_Click(); }
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fyll_backupfiler();
    void visa_körning(bool på, int max);
    // The entry equal to `namn` (letter case ignored) is selected; when none,
    // `namn` is inserted first and selected.
    static void välj_eller_lägg_till(QComboBox* box, const QString& namn);
    bool m_kör = false;
};
