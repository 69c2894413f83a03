#pragma once
// The lend dialog "Låna ut volym...": records or ends the loan of one volume
// without the editor. The opener names the volume file (lblsavepath) and its
// number (lblfilnummer) and calls Form_Activate(), which reads the volume into the
// dialog's own record; only a volume read whole in the current format is shown.
// OK writes the record back to that same file and sets the loan column and icon of
// the main list's rows of that volume, found by number, when the main list shows
// its film list. Avbryt changes nothing.
//
// Created for each showing and destroyed when it closes.
#include "core/volympost.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class frmutlanad : public QDialog {
    Q_OBJECT
public:
    explicit frmutlanad(QWidget* förälder = nullptr);

    // Set by the opener.
    QLabel* lblsavepath = nullptr;   // full path of the volume file (hidden)
    QLabel* lblfilnummer = nullptr;  // the volume number, four digits (hidden)

    QGroupBox* Frame1 = nullptr;     // "Volymnummer: " + the number
    QCheckBox* chkutlånad = nullptr;
    QLineEdit* txtutlånad_till = nullptr;
    QLineEdit* txtutlånaddatum = nullptr;
    QPushButton* Command3d1 = nullptr;  // "Idag"
    QLineEdit* txtåterlämnas = nullptr;
    QPushButton* cmdåterlämnas = nullptr;  // "+7 dar"
    QPlainTextEdit* txtanteckningar = nullptr;
    QListWidget* temp_lista = nullptr;     // in the file's order
    QPushButton* cmdläggtilllånare = nullptr;
    QPushButton* cmdtabortlånare = nullptr;
    QComboBox* combofilmer = nullptr;      // the volume's films, for information
    QPushButton* cmdtips = nullptr;
    QPushButton* cmdhelp = nullptr;
    QPushButton* Command1 = nullptr;       // "&OK"
    QPushButton* Command2 = nullptr;       // "&Avbryt"

    // Fills the dialog for the volume the parameters name. False, after telling
    // the user, when the volume cannot be read or is of another format: the
    // dialog is then not to be shown.
    bool Form_Activate();

    void chkutlånad_Click();
    void txtutlånad_till_Change();
    void txtutlånaddatum_Change();
    void txtåterlämnas_Change();
    void txtanteckningar_Change();
    void Command3d1_Click();
    void cmdåterlämnas_Click();
    void cmdtips_Click();
    void cmdhelp_Click();
    void cmdläggtilllånare_Click();
    void cmdtabortlånare_Click();
    void temp_lista_Click(int rad);
    // OK: true when the volume was written and the dialog closed.
    bool Command1_Click();
    void Command2_Click();

    // The record the dialog edits.
    const volympost& volym() const { return m_volym; }

private:
    void sätt_fält_aktiva(bool på);
    void visa_lånarlista(const QStringList& namn, int vald);
    // A double quote typed into a box becomes an apostrophe; true when the text changed.
    bool utan_citat(QLineEdit* ruta);

    volympost m_volym;
    bool m_läst = false;
};

namespace editor {
// The main window's "Låna ut volym...": the dialog for the volume selected in
// the main list, or a message when no row is selected.
void låna_ut_markerad_volym();
// The dialog for a volume file of any film list; true when it wrote the volume.
bool visa_lånedialog(const QString& sökväg, const QString& volymnr);
// Sets the "Utlånad" column and the icon of every main-list row of volume `nr`
// from the record, when `mapp` is the folder of the film list the main list shows.
void uppdatera_lånerader(const QString& mapp, int nr, const volympost& v);
} // namespace editor
