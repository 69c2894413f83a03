#pragma once
// "Bläddra bilder": the pictures of a film list or a person list as a grid of
// thumbnails in a size the user chooses. The user picks the kind of list, the
// list, the picture slots and the source (one list, every list, or the rows the
// main list shows) and presses "Ladda in bilder". A click makes a thumbnail the
// current picture; the popup menu shows it full size, opens its film in the
// volume editor, or loads again.
//
// "Stäng" hides the window and keeps its thumbnails for the next opening; the
// close box unloads it. The browser never changes the program's picture folders:
// it works with the chosen list's folder on its own.
#include "core/bildmapp.h"
#include "pictures/samlare.h"

#include <QDialog>
#include <QList>
#include <array>
#include <optional>

class Miniatyrrutnat;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;

class frmThumbs : public QDialog {
    Q_OBJECT
public:
    explicit frmThumbs(QWidget* parent = nullptr);
    ~frmThumbs() override;

    // ---- Controls ------------------------------------------------------------
    QWidget* tbrMain = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QRadioButton*, 2> optlista{};  // "Filmlista", "Personlista"
    QComboBox* combolista = nullptr;
    QComboBox* comboval = nullptr;            // "Normal", "Alla listor", "Kopia av huvudlistan"
    QPushButton* cmdRitaBilder = nullptr;     // "Ladda in bilder"
    QPushButton* cmdtömbildlista = nullptr;   // "Töm bildlista"
    QWidget* tbrRight = nullptr;              // "Inställningar"
    QLineEdit* txtheight = nullptr;
    QLineEdit* txtwidth = nullptr;
    QCheckBox* chk1 = nullptr;
    QCheckBox* chk2 = nullptr;
    QCheckBox* chk3 = nullptr;
    QCheckBox* chkDrawLine = nullptr;         // "Linje runt bild"
    QCheckBox* chkklickmeny = nullptr;        // "Vänsterklick-meny"
    QPushButton* cmdsparasetup = nullptr;     // "Spara inställningar"
    QPushButton* cmdstäng = nullptr;          // "Stäng"
    QPushButton* cmdhelp = nullptr;
    Miniatyrrutnat* picFrame = nullptr;       // the grid
    QLabel* lblInfo = nullptr;
    QStatusBar* sbrMain = nullptr;
    QLabel* panel1 = nullptr;                 // the current picture's path
    QProgressBar* picProgress = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* mnuöppnafilm = nullptr;          // "&Öppna film"
    QAction* mnuvisabild = nullptr;           // "&Visa bild"
    QAction* mnuuppdatera = nullptr;          // "&Uppdatera"

    // ---- State -----------------------------------------------------------------
    bool avbryt_laddning = false;  // Esc: the load stops after the current picture
    bool ignorera_klick = false;
    bool skift_nere = false;
    bool bDrawLine = false;
    // The collected pictures of a load (cleared before and after it).
    QList<bilder::Bildpost> listbilder;
    // The current picture: its path, and for films its volume number and film number.
    QString listbilder_tag, listbilderinfo_tag, listbilderinfo2_tag;
    // The kind of the thumbnails loaded last ("film", "pers"), and the list they
    // came from (empty for every list).
    QString combolista_tag;
    QString picFrame_tag;
    // The chosen list's folder and picture folder.
    QString fillista_mapp;
    QString bildmapp;

    // ---- Handlers ------------------------------------------------------------
    void optlista_Click(int index);
    void combolista_Click();
    void comboval_Click();
    void cmdRitaBilder_Click();
    void cmdtömbildlista_Click();
    void cmdsparasetup_Click();
    void cmdstäng_Click();
    void cmdhelp_Click();
    void txtstorlek_Change(QLineEdit* fält);
    void optThumb_Click(int index, Qt::KeyboardModifiers tangenter = Qt::NoModifier);
    void optThumb_MouseDown(int index, Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter, QPoint global);
    void picFrame_KeyDown(int tangent);
    void picFrame_KeyUp();
    void mnuöppnafilm_Click();
    void mnuvisabild_Click();
    void mnuuppdatera_Click();

    // Settings of the chosen list (bildview.ini); `start` also restores the
    // window's state, size and place.
    void bläddersetup_open(bool start);
    void bläddersetup_save();
    // The collectors, into `listbilder`.
    void laddabild_film();
    void laddabild_film_copymainlista();
    void laddabild_person();
    // Makes the thumbnails of `listbilder`.
    void CreateThumbs();
    void starta_förlopp();
    void visa_förlopp(int procent, const QString& text);
    void Form_Resize();

    // Whether "Filmlista" is chosen.
    bool filmläge() const;
    // Whether a load is running.
    bool laddar() const { return m_laddar; }
    // The editor's first page while the browser is loaded: the current picture's
    // film when the browser shows with "Filmlista" chosen, else 0.
    int redigerarens_sida() const;

    // ---- Openers ---------------------------------------------------------------
    // The browser on film lists, the current film list chosen.
    static void visa_filmlistor();
    // The browser on person lists, the list at this position chosen.
    static void visa_personlistor(int index);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ladda();
    void visa_modalt();
    void lås(bool låst);
    bilder::Bildval vald_bilder() const;
    bilder::Samlingsframsteg framsteg();
    void samla_fel(const bilder::Samlingsresultat& r);

    bool m_laddar = false;
    bool m_stäng_efter = false;
    bool m_avslutad = false;
    QStringList m_felrapport;
    // While "Alla listor" loads, the lists whose stored picture folder is
    // missing, named together at the end rather than one box per list.
    std::optional<QList<::bildmapp::Uppslag>> m_saknade_bildmappar;
};
