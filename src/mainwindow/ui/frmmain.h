#pragma once
// The main window: the program's first window. It hosts the main list with its
// information box, picture frame and person frame, the two toolbars, the menus
// and the status bar. Each of those is a part of its own (below), owning its
// controls and its state; the window composes them, hosts the list view's
// controls, and owns its own start and end: the start-up prepares the folders
// and applies the settings, the exit command saves them.
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <memory>

#include "core/ui/fonster.h"
#include "mainwindow/ui/huvudmenyer.h"

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QToolButton;

class Huvudlayout;
class Inforamar;
class Personramsdel;
class Statusrad;
class Startsekvens;
class Uppslagsmenyer;
class Verktygsrader;
class Huvudrapporter;

// A window's outer rectangle moved, and cut to size, as little as needed to lie
// inside `yta`.
using Module1::inom_ytan;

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

    // The window's parts, each for the life of the window:
    //   Huvudmenyer     the menus of menyposter(), their ticks and plain commands
    //   Verktygsrader   the two toolbars, the row of drop-downs and "Urval"
    //   Statusrad       the status bar and its panels
    //   Inforamar       the information box and the picture frame
    //   Personramsdel   the person frame and its fill
    //   Uppslagsmenyer  the link and lookup popups of the selected row
    //   Huvudlayout     where everything lies, in twips, and the frames' switches
    //   Startsekvens    the start-up and the window's place on the screen
    //   Huvudrapporter  the duplicate-title report and the slogan list
    template <class Del> Del& del() const;

    // The start-up of the whole program; `kommandorad` is the command-line film
    // list name (empty without one).
    Startresultat Form_Load(const QString& kommandorad = QString());

    // The menu entry or toolbar action of that name (mnu..., or a toolbar key).
    QAction* meny(const QString& namn) const;
    QAction* knapp1(int nr) const;
    QAction* knapp2(int nr) const;
    // The client area below the menu bar, where the parts' controls lie.
    QWidget* yta() const { return m_yta; }
    void sätt_titel(const QString& listnamn);

    // ---- Shut-down ----------------------------------------------------------
    void mnuavsluta_Click();
    void backup_automatik();
    // Busy: the hourglass pointer or the progress bar is showing.
    bool upptagen() const;
    bool avslutad() const { return m_avslutad; }

    // ---- The list view's controls, placed in this window ----------------------
    // The main list with its quick search, progress bar, cancel button and sort
    // drop-down come from the list view (listview/ui/filmlistvy.h).
    QTableView* filmlista2 = nullptr;
    QLineEdit* txtsök = nullptr;
    QToolButton* cmdsöknästa = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* cmdavbryt = nullptr;
    QComboBox* combosortering = nullptr;
    QFrame* framefilmlistainfo = nullptr;  // hidden

Q_SIGNALS:
    void avslutas();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ta_listvyns_kontroller();
    // Registers the commands of the shell's own small windows.
    void koppla_skalets_fönster();
    void Form_Unload();

    QWidget* m_yta = nullptr;  // client area below the menu bar
    // Built in this order, which is also the order of their controls.
    std::unique_ptr<Huvudmenyer> m_menyer;
    std::unique_ptr<Verktygsrader> m_verktyg;
    std::unique_ptr<Inforamar> m_inforamar;
    std::unique_ptr<Personramsdel> m_personram;
    std::unique_ptr<Statusrad> m_statusrad;
    std::unique_ptr<Uppslagsmenyer> m_uppslag;
    std::unique_ptr<Huvudrapporter> m_rapporter;
    std::unique_ptr<Huvudlayout> m_layout;
    std::unique_ptr<Startsekvens> m_start;
    bool m_avslutad = false;
    bool m_i_avslut = false;
    bool m_visad = false;
    friend class Startsekvens;
};

template <> Huvudmenyer& frmmain::del<Huvudmenyer>() const;
template <> Verktygsrader& frmmain::del<Verktygsrader>() const;
template <> Inforamar& frmmain::del<Inforamar>() const;
template <> Personramsdel& frmmain::del<Personramsdel>() const;
template <> Statusrad& frmmain::del<Statusrad>() const;
template <> Uppslagsmenyer& frmmain::del<Uppslagsmenyer>() const;
template <> Huvudrapporter& frmmain::del<Huvudrapporter>() const;
template <> Huvudlayout& frmmain::del<Huvudlayout>() const;
template <> Startsekvens& frmmain::del<Startsekvens>() const;
