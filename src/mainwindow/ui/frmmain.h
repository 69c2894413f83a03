#pragma once
// The main window: the program's first window. It hosts the main list with its
// information box, picture frame and person frame, the two toolbars, the menus
// and the status bar, and a set of hidden controls that the rest of the program
// uses as shared state. Its start-up prepares the folders and applies the
// settings; its exit command saves them.
#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>
#include <QKeySequence>
#include <QList>

#include "core/kommandon.h"
#include "mainwindow/personram.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTableView;
class Bildram;
class Inforuta;

// A window's outer rectangle moved, and cut to size, as little as needed to lie
// inside `yta`.
QRect inom_ytan(const QRect& ram, const QRect& yta);

// Where a start-up ended.
enum class Startresultat { Klar, Avslutas };

class frmmain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmmain(QWidget* parent = nullptr);
    ~frmmain() override;
    // The main window built last while it exists (shown or not), for the shell's
    // small windows; other parts ask through kommando::huvudfönstret.
    static frmmain* fönstret();

    // ---- Start-up -----------------------------------------------------------
    // The start-up of the whole program; `kommandorad` is the command-line film
    // list name (empty without one).
    Startresultat Form_Load(const QString& kommandorad = QString());
    void flytta_standardmapp();
    // Applies the program settings and chooses and loads the start film list.
    void open_setup();
    // Shows the main toolbar buttons by the flag text ("1-1-0-..."); empty shows all.
    void tillämpa_knapprad(const QString& flaggor);

    // ---- Layout -------------------------------------------------------------
    void resize_filmlistahöjd();
    void mnuvisabildram_Click();
    void mnuvisabildram_bredvid_Click();
    void mnuvisabildram_under_Click();
    void mnuvisapersonram_Click();
    void mnuinforuta_Click();
    void mnutoolbarcaption_Click();
    void labelx_MouseDown(Qt::MouseButton knapp);
    void lblinfo_KeyUp(int tangent);

    // ---- Toolbars and commands ------------------------------------------------
    void Toolbar1_ButtonClick(int knapp);
    void Toolbar2_ButtonClick(int knapp);
    void mnuändrafilmlista_Click();
    void mnunyinstans_Click();
    void mnulänkar_redigera_Click();
    void mnuupdate_Click();
    void mnukolumnordning_spara_Click();
    void mnuredigeralistor_Click();
    void mnuinställningar_datafält_Click();
    void mnuinställningar_Click();
    void mnuinställningar_visaalla_Click();
    void mnusetup_import_Click();
    void mnuredigerainforuta_Click();
    void mnukolumner_Click();
    void mnukolumnordning_laddain_Click();
    void mnukolumnordning_standard_Click();
    void mnukolumnbredd_spara_Click();
    void mnukolumnbredd_laddain_Click();
    void mnufilmlista_egenskaper_Click();
    void mnufilmlista_enkel2_Click();
    void mnufilmlista_detaljerad_Click();
    void mnufilmlista_gridlines_Click();
    void mnufilmlista_trackselect_Click();
    void mnuensurevisible_Click();
    void mnuvisa_sökfält_Click();
    void mnuvisa_kolumnval_Click();
    void mnuhelp_innehåll_Click();
    void mnuhelp_index_Click();
    void mnuhelp_sök_Click();
    void mnuhjälp_Click();
    void mnufaq_Click();
    void mnunyheter_Click();
    void mnubesökhemsida_Click();
    void mnuskickaepost_Click();
    void chkurval_Click();
    void StatusBar1_PanelClick(int panel);

    // ---- Picture and person frames, links, lookups and reports ---------------
    // The person fill: the names credited in the selected row that have a person
    // file, into the person frame, or into the persons window when the
    // "Personbilder" label asked for it.
    void laddapersonbilder();
    void töm_personram();
    void cmdpersonbilder_MouseDown();
    void cmdpersonbilder_Click();
    void list_personer_Click();
    void list_personer_MouseUp(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter);
    void pic_person_MouseDown(Qt::KeyboardModifiers tangenter);
    // Shows a person's picture reference in pic_person: fitted, "Fil saknas!"
    // for a missing file, empty for no reference.
    void visa_personbild(const QString& värde);
    void lbllänkar_Click();
    // The lookup popup of the selected row's titles and names.
    void imdb_länkmeny();
    void mnuimdb_Click();
    void mnuimdb1_Click(int index);
    void mnuimdb2_Click(int index);
    // The link menu of the selected film.
    void länk_meny();
    void mnulänk_Click(int index);
    void mnuimdb_perslänk_Click();
    // The duplicate-title report and the slogan list.
    void mnudubletter_Click();
    void mnutaglines_Click();

    // "1": the next person fill opens the persons window instead of the frame.
    QString cmdpersonbilder_tag;
    // The reference of the person picture shown in pic_person (a file name in
    // the person picture folder or a full path); set by whoever draws it.
    QString pic_person_tag;
    // The items above 0 of the popups' entry arrays, as last built.
    QList<QAction*> mnuimdb1, mnuimdb2, mnulänk;
    // The person frame's entries: entry n of list_personer is person n.
    QList<personram::Träff> personramens_personer;

    // ---- Shut-down ----------------------------------------------------------
    void mnuavsluta_Click();
    void backup_automatik();
    // Busy: the hourglass pointer or the progress bar is showing.
    bool upptagen() const;
    bool avslutad() const { return m_avslutad; }

    // The menu entry or toolbar action of that name (mnu..., or a toolbar key).
    QAction* meny(const QString& namn) const { return m_meny.value(namn); }
    QAction* knapp1(int nr) const { return Toolbar1_knappar[nr]; }
    QAction* knapp2(int nr) const { return Toolbar2_knappar[nr]; }
    // The same control's place in twips (left, top, width, height).
    struct Ruta { double left = 0, top = 0, width = 0, height = 0; };
    Ruta ruta(const QWidget* w) const { return m_rutor.value(w); }
    // The window's outer width and height as the layout counts them, in twips.
    double W() const;
    double H() const;

    // ---- Visible controls -----------------------------------------------------
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    std::array<QAction*, 26> Toolbar1_knappar{};  // 1..25
    std::array<QAction*, 6> Toolbar2_knappar{};   // 1..5
    QString Toolbar1_knapp25_tag = QStringLiteral("full");
    QComboBox* combofilmlista = nullptr;
    QComboBox* comboladda_sökning = nullptr;
    QComboBox* combokolumnval = nullptr;
    QLineEdit* txtsök = nullptr;
    QToolButton* cmdsöknästa = nullptr;
    QTableView* filmlista2 = nullptr;
    Inforuta* lblInfo = nullptr;
    Bildram* bildframe = nullptr;
    std::array<QWidget*, 3> bildpic{};
    QLabel* lbllänkar = nullptr;
    QLabel* cmdpersonbilder = nullptr;
    QLabel* labelx = nullptr;
    QFrame* persframe = nullptr;
    QListWidget* list_personer = nullptr;
    QPlainTextEdit* txtmerit = nullptr;
    QLabel* pic_person = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 7> panel{};  // 1..6
    QProgressBar* ProgressBar = nullptr;

    // ---- Hidden controls with shared state ------------------------------------
    // The volume files, the selection, the counts and the status texts live in
    // Filmlistdata (core/filmlistdata.h); the main window shows them.
    QCheckBox* chkurval = nullptr;  // "Urval", mirrors Filmlistdata::chkurval
    QStringList list_kolumnorder;
    QStringList list_kolumnbredd;
    QComboBox* combosortering = nullptr;
    QFrame* framefilmlistainfo = nullptr;
    QString lblpersonlista_tag;
    QString lblbilderbläddra;
    QString lblvisabild_tag;
    QPushButton* cmdavbryt = nullptr;
    QString kommandorad;

    // Copies the list view's count, sort, selection and reminder texts into the
    // status bar (panels 1, 2, 3 and 6).
    void uppdatera_statusrad();
    // Puts the film lists into combofilmlista and selects the current one.
    void fyll_combofilmlista();
    // Refills the sort drop-down from the main list's column headers.
    void fyll_sorteringslista();
    // Locks (true) or frees the menus, toolbars and drop-downs while the list loads.
    void sätt_upptagen(bool upptagen);

Q_SIGNALS:
    void avslutas();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bygg_kontroller();
    void bygg_menyer();
    void bygg_verktygsrader();
    void koppla_kommandon();
    // Binds the menu entries that run a command of the registry, and their
    // toolbar buttons, to it.
    void koppla_registrets_kommandon();
    // Registers the commands of the shell's own windows, menus and frames, and
    // binds the frames' controls.
    void koppla_skalets_kommandon();
    // Lets comboladda_sökning follow the saved searches' owner (now, or when it
    // registers): a new list fills it, with an empty entry (no search) first when
    // there are names; a deleted search leaves it. Nothing is chosen after a new list.
    void följ_sparade_sökningar();
    // The main list's busy state of a report: cancel button, progress bar and
    // hourglass on (with the bar's maximum) or off.
    void visa_rapportförlopp(bool på, int maximum = 0);
    bool m_rapport_pågår = false;
    void välj_startlista();
    // Gives the window the place and outer size in twips (a negative or missing
    // place centres it), kept on the free area of the screen it lands on.
    void placera_fönstret(double vänster, double topp, double bredd, double höjd);
    // Moves the window, and makes it smaller, as little as needed to keep it with
    // its frame on the free area of its screen.
    void håll_på_skärmen();
    void öppna_startlista(const QString& namn);
    void sätt_titel(const QString& listnamn);
    void Form_Unload();
    // Sets the ticks the list view owns from the settings.
    void läs_menyval();
    // The main list's row pictures by the marker choice bildikontyp (0 to 3):
    // pictures, none, lent.
    void sätt_radikoner(int bildikontyp);

    // Twips geometry: the stored values are the truth; pixels follow.
    void placera(QWidget* w, double left, double top, double width, double height);
    void sätt_left(QWidget* w, double v);
    void sätt_top(QWidget* w, double v);
    void sätt_width(QWidget* w, double v);
    void sätt_height(QWidget* w, double v);
    double L(QWidget* w) const { return m_rutor.value(w).left; }
    double T(QWidget* w) const { return m_rutor.value(w).top; }
    double Bw(QWidget* w) const { return m_rutor.value(w).width; }
    double Hh(QWidget* w) const { return m_rutor.value(w).height; }
    // The picture frame under the list, at most `största_bredd` wide: the
    // thumbnails side by side as high as the frame, then the links, then the size
    // handle in the corner.
    void ordna_under(double största_bredd);
    // Its width apart from the thumbnails, its narrowest and its lowest.
    double fasta_rambredd_under();
    double minsta_rambredd_under();
    double minsta_ramhöjd_under();
    // The bottom of the client area above the status bar, in twips.
    double ytans_botten() const;
    // The picture frame beside the list: three thumbnails of this size in one
    // column, the two links under them and the size handle in the corner.
    void ordna_bredvid(double bildbredd, double bildhöjd);
    // The highest thumbnail for which that column still ends above the status bar.
    double största_bildhöjd_bredvid();
    // The narrowest picture frame beside the list: its links and size handle side by side.
    double minsta_rambredd_bredvid();
    // The person frame's height and its three parts: as high as the list, or down
    // to the status bar when a picture frame beside the list narrows the
    // information box instead.
    void ordna_personram();
    // The window's minimum size: the design's, or more while the controls shown
    // need more room, so that none of them is cut off or pushed over another.
    void håll_minsta_storlek();

    QAction* lägg_till(QMenu* meny, const QString& namn, const QString& text,
                       const QKeySequence& tangent = {});
    void koppla(const QString& namn, void (frmmain::*handler)());
    bool bocka(const QString& namn) const;
    void sätt_bock(const QString& namn, bool på);

    QWidget* m_yta = nullptr;  // client area below the menu bar
    QHash<QString, QAction*> m_meny;
    QHash<const QWidget*, Ruta> m_rutor;
    QMenu* m_bildrammeny = nullptr;
    QMenu* m_backupmeny = nullptr;
    // The thumbnail size of the picture frame beside the list, as last chosen
    // (width, height in twips); the layout uses less while the window is too low.
    double m_bredvid_bildbredd = 1500, m_bredvid_bildhöjd = 1725;
    // The thumbnail width under the list, as last chosen (they are as high as
    // the frame); narrower while the frame has less room.
    double m_under_bildbredd = 1095;
    QSize m_designminimum;
    bool m_avslutad = false;
    bool m_i_avslut = false;
    bool m_visad = false;
};

// One row of the main window's menus, in menu order: the menu bar's menus with
// their entries and sub-menus, then the popup-only menus. A key is written once,
// here; its caption, shortcut, tick and what it runs all come from its row.
struct Menypost {
    enum class Slag {
        Meny,      // a menu of the menu bar; the entries after it go into it
        Undermeny, // a sub-menu of the current menu, filled until Slut
        Popup,     // a menu shown only at the pointer
        Slut,      // ends the sub-menu
        Post,      // an entry
        Linje,     // a separator line
    };
    Slag slag;
    const char* meny;          // the key, which is the action's object name
    const char* text = "";     // the caption ("&" marks the access key)
    const char* tangent = "";  // the shortcut as portable text ("Ctrl+N", "F2")
    bool bock = false;         // carries a tick, which the handler sets itself
    bool bockad = false;       // ticked from the start
    // What the entry runs: the window's own handler, or a command of the
    // registry (the entry is enabled exactly while the command, and `sedan`
    // when given, are registered). Neither: another part connects it.
    void (frmmain::*handler)() = nullptr;
    const Kommando<void()>* kommando = nullptr;
    // Another part's command the entry's work ends in, when any.
    const Kommando<void(int)>* sedan = nullptr;
};
const std::vector<Menypost>& menyposter();
