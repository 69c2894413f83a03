#pragma once
// "Säkerhetskopiera - ZIP": the folder Filmer packed into backup.zip by an
// external zip tool and unpacked from it by an external unzip tool, copies of
// the archive to and from a folder the user chooses, and the tools' paths and
// the zip backup folder (zip.ini). Created at first use and kept hidden between
// uses; a restore reloads the main list when the window closes.
#include "backup_restore/zipbackup.h"
#include "backupram.h"

#include <QString>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;

class frmbackup_zip : public Backupram {
    Q_OBJECT
public:
    frmbackup_zip();
    ~frmbackup_zip() override;

    QRadioButton* optallalistor = nullptr;
    QPushButton* cmdsammanställ = nullptr;
    QPushButton* cmdtilldiskett = nullptr;
    QCheckBox* chkskrivöver = nullptr;
    QPushButton* cmdfråndiskett = nullptr;
    QPushButton* cmdåterställ = nullptr;
    QLineEdit* txtwzzip = nullptr;
    QLineEdit* txtwzunzip = nullptr;
    QPushButton* Command4 = nullptr;   // "..." of the zip tool
    QPushButton* Command5 = nullptr;   // "..." of the unzip tool
    QLabel* lblfilerfunna = nullptr;
    QPushButton* Command8 = nullptr;   // checks both paths
    QPushButton* Command2 = nullptr;   // saves zip.ini (with the folder in txtpath)
    QPushButton* cmdavbryt = nullptr;  // shown while a tool runs
    QTimer* Timer1 = nullptr;          // the status line's dots while a tool runs

    void Form_Load();
    void txtpath_Change() override;
    void txtpath_LostFocus() override;
    void cmdmapp_Click() override;
    void Command4_Click();
    void Command8_Click();
    void Command2_Click();
    void cmdsammanställ_Click();
    void Timer1_Timer();
    void cmdavbryt_Click();
    void cmdåterställ_Click();
    void cmdtilldiskett_Click();
    void cmdfråndiskett_Click();

    // Whether a tool is running.
    bool kör() const;

    static void visa();

protected:
    bool upptagen() const override { return kör(); }
    void avbryt_körningen() override { cmdavbryt_Click(); }

private:
    void starta(zipbackup::Zipjobb::Slag slag, const QString& verktyg, const zipbackup::Granskning& g = {});
    void jobb_klart(bool ok, const ui::Listtext& fel);
    void låst(bool på);
    std::unique_ptr<zipbackup::Zipjobb> m_jobb;
    zipbackup::Zipjobb::Slag m_slag = zipbackup::Zipjobb::Slag::Zip;
};
