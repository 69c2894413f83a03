/*
 * Puts the main window together from its parts and passes events and look-ups on to them. The
 * constructor makes the client area, then the parts in stacking order, and connects them only when
 * all exist; other code reaches a part through del() and a named action through meny(). The list
 * with its search field, sort drop-down, cancel button and progress bar is taken over from the
 * list view. A resize lays out the client area again through Huvudlayout, and a lone right click
 * opens the picture-frame menu.
 */
#include "frmmain.h"
#include "frmnotes.h"
#include "frmom.h"
#include "frmuppdatera_version.h"
#include "frmuppstarttips.h"
#include "huvudlayout.h"
#include "huvudmenyer.h"
#include "huvudrapporter.h"
#include "inforamar.h"
#include "personramsdel.h"
#include "startsekvens.h"
#include "statusrad.h"
#include "uppslagsmenyer.h"
#include "verktygsrader.h"
#include "mainwindow/uppstart.h"

#include "core/app.h"
#include "core/filmlistdata.h"
#include "core/kommandon.h"
#include "listview/ui/filmlistvy.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
frmmain* g_fönstret = nullptr;
} // namespace

frmmain* frmmain::fönstret() { return g_fönstret; }

// Each part type has its own specialisation, as the template has no general body. A part can be
// asked for only after the constructor has made it: while Verktygsrader is being built, Inforamar
// isn't there yet.
template <> Huvudmenyer& frmmain::del<Huvudmenyer>() const { return *m_menyer; }
template <> Verktygsrader& frmmain::del<Verktygsrader>() const { return *m_verktyg; }
template <> Inforamar& frmmain::del<Inforamar>() const { return *m_inforamar; }
template <> Personramsdel& frmmain::del<Personramsdel>() const { return *m_personram; }
template <> Statusrad& frmmain::del<Statusrad>() const { return *m_statusrad; }
template <> Uppslagsmenyer& frmmain::del<Uppslagsmenyer>() const { return *m_uppslag; }
template <> Huvudrapporter& frmmain::del<Huvudrapporter>() const { return *m_rapporter; }
template <> Huvudlayout& frmmain::del<Huvudlayout>() const { return *m_layout; }
template <> Startsekvens& frmmain::del<Startsekvens>() const { return *m_start; }

frmmain::frmmain(QWidget* parent) : QMainWindow(parent)
{
    g_fönstret = this;
    setObjectName(QStringLiteral("frmmain"));
    m_yta = new QWidget(this);
    m_yta->setObjectName(QStringLiteral("yta"));
    m_yta->installEventFilter(this);
    setCentralWidget(m_yta);

    // The controls are made in the order they stack on the client area: the
    // toolbars under the list, the frames over it and "Urval" over them.
    m_verktyg = std::make_unique<Verktygsrader>(*this, m_yta);
    m_verktyg->Toolbar1->installEventFilter(this);
    ta_listvyns_kontroller();
    m_inforamar = std::make_unique<Inforamar>(m_yta);
    m_personram = std::make_unique<Personramsdel>(*this, m_yta);
    m_verktyg->bygg_urval(m_yta);
    framefilmlistainfo = new QFrame(m_yta);
    framefilmlistainfo->setObjectName(QStringLiteral("framefilmlistainfo"));
    framefilmlistainfo->hide();
    m_statusrad = std::make_unique<Statusrad>(*this);
    m_menyer = std::make_unique<Huvudmenyer>(*this);
    m_uppslag = std::make_unique<Uppslagsmenyer>(*this);
    m_rapporter = std::make_unique<Huvudrapporter>(*this);
    m_layout = std::make_unique<Huvudlayout>(*this);
    m_start = std::make_unique<Startsekvens>(*this);

    // The connecting starts when all nine parts exist, so a part can find another through del()
    // whatever order they were made in.
    m_menyer->koppla();
    m_verktyg->koppla();
    m_personram->koppla();
    m_uppslag->koppla();
    koppla_skalets_fönster();
    m_layout->sätt_designstorlek();

    connect(&app().del<Filmlistdata>(), &Filmlistdata::filmlista_vald, this,
            [this](const QString& namn) { sätt_titel(namn); });
    app().kommandon().registrera(
        kommando::huvudfönstret, [this]() -> QWidget* { return isVisible() ? this : nullptr; }, this);
}

frmmain::~frmmain()
{
    // A window built later has put itself here, and its pointer must survive the end of this older
    // one.
    if (g_fönstret == this)
        g_fönstret = nullptr;
}

void frmmain::ta_listvyns_kontroller()
{
    // The view itself stays hidden inside the window and is destroyed before its
    // controls.
    Filmlistvy& vy = filmlistvy();
    // Joins the client area before its controls do, because a parent deletes its children in list
    // order. The controls are then moved out one by one, as inside the hidden view they would stay
    // hidden too.
    vy.setParent(m_yta);
    vy.hide();
    filmlista2 = vy.filmlista2;
    filmlista2->setParent(m_yta);
    txtsök = vy.txtsök;
    txtsök->setParent(m_yta);
    cmdsöknästa = vy.cmdsöknästa;
    cmdsöknästa->setParent(m_yta);
    ProgressBar = vy.ProgressBar;
    ProgressBar->setParent(this);
    // upptagen() counts a bar that isn't hidden as busy, and the exit command does nothing while
    // busy.
    ProgressBar->hide();
    cmdavbryt = vy.cmdavbryt;
    cmdavbryt->setParent(m_yta);
    cmdavbryt->hide();
    combosortering = vy.combosortering;
    combosortering->setParent(m_yta);
    combosortering->hide();
}

void frmmain::koppla_skalets_fönster()
{
    using namespace kommando;
    Kommandon& k = app().kommandon();
    k.registrera(visa_anteckningar, [] { frmnotes::visa(); }, this);
    k.registrera(visa_dagens_tips, [] { frmuppstarttips::visa_modalt(); }, this);
    k.registrera(visa_om, [] { frmom::visa(); }, this);
    k.registrera(visa_versionskontroll, [] { frmuppdatera_version::visa(); }, this);
}

Startresultat frmmain::Form_Load(const QString& kommandorad) { return m_start->Form_Load(kommandorad); }

QAction* frmmain::meny(const QString& namn) const
{
    if (QAction* a = m_menyer->meny(namn))
        return a;
    return m_verktyg->knapp(namn);
}

QAction* frmmain::knapp1(int nr) const { return m_verktyg->Toolbar1_knappar[nr]; }
QAction* frmmain::knapp2(int nr) const { return m_verktyg->Toolbar2_knappar[nr]; }

void frmmain::sätt_titel(const QString& listnamn)
{
    const QString titel = app().del<Skalstatus>().programtitel;
    setWindowTitle(listnamn.isEmpty() ? titel : titel + QStringLiteral(" - ") + listnamn);
}

// ---------------------------------------------------------------------------
// Events

void frmmain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (isMinimized())
        return;
    // The window's minimum size keeps it at 6400 x 5200 twips or more.
    filmlista2->hide();
    m_layout->resize_filmlistahöjd();
    filmlista2->show();
}

void frmmain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The desktop's frame around the window is known once the window shows; the
    // window is then kept on the screen with it.
    if (!m_visad) {
        m_visad = true;
        // The zero timer runs once control is back in the event loop, and not at all if the window
        // is gone by then.
        QTimer::singleShot(0, this, [this] { m_start->håll_på_skärmen(); });
    }
}

bool frmmain::eventFilter(QObject* o, QEvent* e)
{
    // A right click on the main toolbar or the client area: the picture-frame menu.
    if (e->type() == QEvent::MouseButtonPress && (o == m_verktyg->Toolbar1 || o == m_yta)) {
        auto* me = static_cast<QMouseEvent*>(e);
        // buttons() holds all the buttons that are down, this one included: with the left one held
        // it is left plus right, so the press goes on as usual.
        if (me->button() == Qt::RightButton && me->buttons() == Qt::RightButton) {
            try {
                m_menyer->visa_bildrammenyn();
            } catch (...) {
            }
            // Taken here, the press doesn't travel up to mousePressEvent, which would open the
            // menu again.
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void frmmain::mousePressEvent(QMouseEvent* e)
{
    // Presses that no child took end up here. An exception from the menu must not pass out through
    // Qt's event handling.
    if (e->button() == Qt::RightButton && e->buttons() == Qt::RightButton) {
        try {
            m_menyer->visa_bildrammenyn();
        } catch (...) {
        }
    }
    QMainWindow::mousePressEvent(e);
}
