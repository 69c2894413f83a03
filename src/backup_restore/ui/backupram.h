#pragma once
// The frame the two backup windows share: their pages as tabs at the left,
// "&Stäng", the backup folder's button and help at the right, the status line
// below, and "Avbryt", shown while a run goes on. A run keeps the window open:
// the close box does nothing and Esc asks to cancel the run. The backup folder
// in use is lblpath's text; the settings page types it into txtpath, which a
// window checks when it loses the focus.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
namespace ui {
struct Listtext;
}

class Backupram : public QDialog {
public:
    QTabWidget* SSTab1 = nullptr;
    QPushButton* Command3 = nullptr;           // "&Stäng"
    QPushButton* cmdopenbackupmapp = nullptr;  // "Öppna backup-mappen"
    QToolButton* cmdhelp = nullptr;
    QLabel* lbltext = nullptr;                 // the status line
    QLabel* lblpath = nullptr;                 // hidden: the backup folder in use, with a trailing "/"
    QLineEdit* txtpath = nullptr;              // the settings page's backup folder
    QToolButton* cmdmapp = nullptr;            // chooses it

    // A restore wrote into the film lists: the main list is reloaded when the window closes.
    bool chkåterställning = false;
    // The folder that stands in for the diskette; empty until one is chosen.
    QString diskettmapp;

    void cmdopenbackupmapp_Click();
    void cmdhelp_Click();
    virtual void txtpath_Change() = 0;
    virtual void txtpath_LostFocus() = 0;
    virtual void cmdmapp_Click() = 0;

protected:
    Backupram(const QString& titel, const QString& hjälpämne);

    // Whether a run goes on, and the cancel that Esc and "Avbryt" ask for.
    virtual bool upptagen() const = 0;
    virtual void avbryt_körningen() = 0;

    // The settings page's row with the backup folder and its folder button.
    QHBoxLayout* mapprad();
    // Lays the window out once the pages are in SSTab1: "Avbryt" at the foot of
    // the right column (`i_kolumnen`) or beside the status line, and `förlopp`
    // (when given) under the status line.
    void lägg_ut(bool i_kolumnen, QWidget* förlopp = nullptr);
    // Centres the window, makes the standard backup folder and shows it in
    // lblpath, and moves the files that older versions left in the program
    // folder into it (unless it holds them already).
    void förbered(std::initializer_list<QString> gamla_filer);
    // The standard backup folder, "Backup/" in the program folder.
    static QString standardmapp();

    QPushButton* m_avbryt = nullptr;  // "Avbryt", hidden but while a run goes on

    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString m_hjälpämne;
};

namespace backupram {
// The large number of a step on a page.
QLabel* stegsiffra(const QString& siffra);
// A text that wraps.
QLabel* text(const QString& t);
// A message with the exclamation icon.
void utrop(const QString& text, const QString& titel = QString());
void utrop(const ui::Listtext& text, const QString& titel = QString());
// The message that closes a run, with the exclamation icon when it tells of a
// failure and the information icon otherwise.
void slutmeddelande(const ui::Listtext& text, bool varning, const QString& titel = QString());
}
