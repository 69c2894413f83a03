#pragma once
// "Bilder": the three pictures of one film of the volume selected in the main
// list, with a chooser of the volume's films. Modeless and owned by the main
// window, it follows the main list's selection while it is open. Pictures are
// added and edited through the picture slot dialog, which writes the volume file
// and hands the new values back here.
//
// The window keeps its own copy of the volume it shows, so it never draws from a
// volume that another part of the program has read meanwhile.
#include "pictures/volymbilder.h"

#include <QDialog>
#include <QPointer>
#include <array>

class Bildruta;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmvisabilder : public QDialog {
    Q_OBJECT
public:
    explicit frmvisabilder(QWidget* parent = nullptr);
    ~frmvisabilder() override;

    QComboBox* combofilmnr = nullptr;
    std::array<Bildruta*, 3> Picture10{};
    std::array<QLineEdit*, 3> txtsökväg{};
    std::array<QToolButton*, 3> cmdhämtabild{};
    QPushButton* cmdeditbilder = nullptr;  // "Bildegenskaper..."
    QPushButton* Command1 = nullptr;       // "&Stäng"
    QPushButton* cmdhelp = nullptr;
    QLabel* Label2 = nullptr;

    // ---- Handlers ------------------------------------------------------------
    // Reads the selected row's volume and fills the window (opening form).
    void Form_Load();
    // The main list selected another row: reload in the following form.
    void chknykassett_Click();
    // Redraws the chosen film's three pictures.
    void RitaBilder();
    void combofilmnr_Click();
    void Picture10_MouseDown(int i, Qt::KeyboardModifiers tangenter);
    void Picture10_OLEDragDrop(int i, const QStringList& filer);
    void cmdhämtabild_Click(int i);
    void cmdeditbilder_Click();
    void cmdhelp_Click();

    // New picture values for the chosen film from the picture slot dialog: the
    // volume file is written (bilder::skriv_filmbilder), and on success the
    // window takes the values and redraws. False when nothing was written.
    bool ta_emot_bilder(const bilder::Bildvärden& värden);

    // The volume shown, its file and its number text ("0012").
    const volympost& volym() const { return m_volym; }
    const QString& volymfil() const { return m_fil; }
    const QString& volymnummer() const { return m_nummer; }
    // The film chosen (0 = film 1); -1 when the volume shows no film.
    int vald_film() const;

    // Opens the window over the main window, or brings the open one forward.
    static void visa(QWidget* ägare);
    // The open window; null when none is open.
    static frmvisabilder* öppet();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void läs_markerad(bool vid_öppning);
    void töm();
    void välj_film();
    void lägg_till_bild(int i, const QString& fil);
    void avsluta();
    QString bildsökväg(int i) const;

    volympost m_volym;
    QString m_fil;
    QString m_nummer;
    bool m_avslutad = false;
};
