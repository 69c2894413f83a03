#pragma once
// "Ta bort...": deletes the main list's selected volume, or every volume the
// main list shows (the film list, or the selection while "Urval" is on), with
// their pictures when asked. Created for one use.
#include <QDialog>
#include <QString>

class Bildruta;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frmradera_kassett : public QDialog {
    Q_OBJECT
public:
    explicit frmradera_kassett(QWidget* förälder = nullptr);

    QLabel* lblinfo = nullptr;
    QCheckBox* chkbildradera = nullptr;         // "Ta bort länkade bilder"
    QCheckBox* chkbildradera_lokala = nullptr;  // "Ta bort lokala bilder"
    QCheckBox* chkallakassetter = nullptr;      // "Ta bort alla volymer i filmlistan"
    QPushButton* cmdradera_kassett = nullptr;   // "Ta bort"
    QPushButton* cmdradera_allt = nullptr;      // "Ta bort alla..."
    QPushButton* cmdexit = nullptr;             // "&Avbryt"
    QPushButton* cmdavbryt = nullptr;           // the cancel request while all are deleted (Esc)
    QPushButton* cmdavancerat = nullptr;        // "Avancerat >>>" / "Avancerat <<<"
    QToolButton* cmdhelp = nullptr;
    QWidget* detaljer = nullptr;                // the details pane
    QPlainTextEdit* list_kassett = nullptr;     // the volume's titles
    QListWidget* bildlista = nullptr;           // its existing pictures, as stored
    Bildruta* Picture1 = nullptr;               // preview; its tooltip is the file's path

    void Form_Load();
    void objekt_lås();
    void objekt_öppna();
    void chkallakassetter_Click();
    void cmdavancerat_Click();
    void bildlista_Click();
    void Picture1_MouseDown(Qt::KeyboardModifiers tangenter);
    void cmdradera_kassett_Click();
    void cmdradera_allt_Click();
    void cmdavbryt_Click();
    void cmdhelp_Click();

    // True from the start of a deletion to its end: the dialog refuses to close.
    bool kör() const { return m_kör; }

    static void visa();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void sätt_info_en();
    QString m_nr;  // the selected row's volume number
    bool m_kör = false;
};
