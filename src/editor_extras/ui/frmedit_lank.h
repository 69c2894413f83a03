#pragma once
// The film-link picker: every film of the editor's film list on the left, the
// shown film's links on the right. "Skapa länkar" gives the shown film the
// chosen list (in the editor, saved with the volume) and, by the mode, writes
// links back into the chosen films' volumes at once. The window is created for
// one opening and discarded afterwards.
//
// It never reads into the editor's record: the other volumes are read into
// records of their own. When it writes the editor's own volume file (a chosen
// film in the same volume), the film links written there are carried over to
// the editor's record, which otherwise equals that file while the picker is
// open (the editor saves before opening it).
//
// The removal of every film link runs under a progress box whose "Avbryt"
// stops it; while it runs nothing closes the window.
#include "editor_extras/filmlank_skrivning.h"

#include <QDialog>
#include <array>

class frmedit;
class Förloppsruta;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmedit_lank : public QDialog {
    Q_OBJECT
public:
    explicit frmedit_lank(frmedit& editor);

    // The editor's link command: refuses a volume of another film list, has a
    // changed volume saved first, then runs the picker modally.
    static void cmdfilmlänkedit_Click(frmedit& editor);

    QListWidget* List1 = nullptr;   // "Alla filmer"
    QLineEdit* Text1 = nullptr;
    QListWidget* List2 = nullptr;   // "Valda filmer", filled by the caller
    QLineEdit* Text2 = nullptr;
    QPushButton* Command3 = nullptr;  // add
    QPushButton* Command4 = nullptr;  // remove
    std::array<QRadioButton*, 3> optlänk{};
    QPushButton* Command1 = nullptr;  // "&Skapa länkar"
    QPushButton* Command2 = nullptr;  // "&Avbryt"
    QPushButton* Command6 = nullptr;  // remove every film link of the list
    QPushButton* cmdhelp = nullptr;
    QLabel* lblsökväg = nullptr;      // the film list's folder, set by the caller
    QListWidget* File1 = nullptr;     // the volume files listed at start, in name order
    Förloppsruta* förlopp = nullptr;  // the progress box while every link is removed

    void Form_Load();
    void Text1_Change();
    void Text2_Change();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command6_Click();
    void cmdhelp_Click();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The editor's volume file.
    QString egen_sökväg() const;
    int egen_filmnr() const;
    // The film links written into the editor's own file go into its record too.
    void överför_egna_länkar(const editor_extras::Länkskrivning& r);
    // Names the volumes of another format that were passed over.
    void visa_äldre_format(const QStringList& sökvägar);
    frmedit& m_editor;
};
