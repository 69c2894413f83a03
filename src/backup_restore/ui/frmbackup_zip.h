#pragma once
// "Säkerhetskopiera - ZIP": the folder Filmer packed into backup.zip by an
// external zip tool and unpacked from it by an external unzip tool, copies of
// the archive to and from a folder the user chooses, and the tools' paths and
// the zip backup folder (zip.ini). Created at first use and kept hidden between
// uses; a restore reloads the main list when the window closes.
#include "backup_restore/zipbackup.h"

#include <QDialog>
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

class frmbackup_zip : public QDialog {
    Q_OBJECT
public:
    frmbackup_zip();
    ~frmbackup_zip() override;

    QTabWidget* SSTab1 = nullptr;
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
    QLineEdit* txtpath = nullptr;
    QToolButton* cmdmapp = nullptr;
    QPushButton* Command2 = nullptr;   // saves zip.ini
    QPushButton* Command3 = nullptr;   // "&Stäng"
    QPushButton* cmdopenbackupmapp = nullptr;
    QToolButton* cmdhelp = nullptr;
    QLabel* lbltext = nullptr;         // the status line
    QPushButton* cmdavbryt = nullptr;  // shown while a tool runs
    QLabel* lblpath = nullptr;         // hidden: the zip backup folder in effect, with a trailing "/"
    QTimer* Timer1 = nullptr;          // the status line's dots while a tool runs

    bool chkåterställning = false;
    QString diskettmapp;  // the folder that stands in for the diskette

    void Form_Load();
    void txtpath_Change();
    void txtpath_LostFocus();
    void cmdmapp_Click();
    void Command4_Click();
    void Command8_Click();
    void Command2_Click();
    void cmdopenbackupmapp_Click();
    void cmdhelp_Click();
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
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void starta(zipbackup::Zipjobb::Slag slag, const QString& verktyg);
    void jobb_klart(bool ok, const QString& fel);
    void låst(bool på);
    std::unique_ptr<zipbackup::Zipjobb> m_jobb;
    zipbackup::Zipjobb::Slag m_slag = zipbackup::Zipjobb::Slag::Zip;
};
