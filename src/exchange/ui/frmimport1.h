#pragma once
// "Import/snabbinmatning": new volumes in the current film list from titles typed
// into the window or read from a text file, one volume of one film a line. In the
// wide window the mapped import splits each line at a separator into the fields
// of its field list, which a film list can keep in setup_importlista.ini. The
// work is the import operation (exchange/import.h); the window checks the input,
// asks before a volume is replaced, keeps the two logs and reloads the main list
// when it closes after an import. While an import runs, a progress box with
// "Avbryt" stands over the window and nothing closes the window. Created for one
// opening.
#include "upptagetfonster.h"

#include <QList>
#include <QString>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class Förloppsruta;

class frmimport1 : public Upptagetfonster {
    Q_OBJECT
public:
    explicit frmimport1(QWidget* förälder = nullptr);

    // ---- Controls of the left part ---------------------------------------------
    std::array<QRadioButton*, 2> optval{};  // typed titles, a text file
    QPlainTextEdit* txtfilmer = nullptr;
    QLineEdit* txtfil = nullptr;
    QToolButton* cmdfil = nullptr;
    QRadioButton* optnr_första = nullptr;
    QRadioButton* optnr_högsta = nullptr;
    QFrame* Picture1 = nullptr;
    QToolButton* cmdhelp = nullptr;
    QPushButton* cmdavancerat = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* cmdavbryt = nullptr;       // "&Stäng"
    QPushButton* cmdok = nullptr;           // "Utför"

    // ---- Controls of the right part --------------------------------------------
    QCheckBox* chkavancerad = nullptr;
    QGroupBox* frame_avancerad = nullptr;
    QListWidget* listfält = nullptr;
    QPushButton* cmdordningupp = nullptr;
    QPushButton* cmdordningner = nullptr;
    QPushButton* cmdtabort = nullptr;
    QPushButton* cmdåterställ = nullptr;
    QLineEdit* txtskiljetecken = nullptr;
    QPushButton* cmdavanceradspara = nullptr;
    QPushButton* cmdavanceradladda = nullptr;
    QPlainTextEdit* logfel = nullptr;
    QPlainTextEdit* loginfo = nullptr;
    QPushButton* cmdsparalogg = nullptr;
    // The progress box of the import that runs; null between imports.
    Förloppsruta* förlopp = nullptr;

    // ---- Handlers --------------------------------------------------------------
    void optval_Click(int index);
    void cmdfil_Click();
    void cmdhelp_Click();
    void cmdavancerat_Click();
    void cmdok_Click();
    void cmdsparalogg_Click();
    void cmdavbryt_Click();
    void chkavancerad_Click();
    void cmdåterställ_Click();
    void cmdordningupp_Click();
    void cmdordningner_Click();
    void cmdtabort_Click();
    void cmdavanceradspara_Click();
    void cmdavanceradladda_Click();

    // The logs as they are copied (entries ended by CR LF).
    const QString& fellogg() const { return m_fellogg; }
    const QString& infologg() const { return m_infologg; }
    // Set once an import wrote volumes or ran to its end: closing then reloads
    // the main list.
    bool importerat() const { return m_importerat; }
    bool bred() const;

    // The main menu's command.
    static void visa();

    // However the window closes, a main list that an import changed is reloaded.
    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sätt_bredd(bool bred);
    void visa_loggar();
    QString importlistfil() const;
    void flytta(int steg);

    QWidget* m_höger = nullptr;
    std::array<QLabel*, 2> m_valetiketter{};
    QString m_fellogg;
    QString m_infologg;
    bool m_importerat = false;
    bool m_laddad = false;
};
