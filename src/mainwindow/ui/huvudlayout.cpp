// The main window's design places and the twips geometry of its controls.
#include "huvudlayout.h"
#include "frmmain.h"
#include "huvudmenyer.h"
#include "inforamar.h"
#include "personramsdel.h"
#include "verktygsrader.h"

#include "core/app.h"
#include "platform/twips.h"
#include "settings/ui/inforuta_vy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace {

// Heights and places of the window's design, in twips.
constexpr double k_toolbar_höjd = 420;
constexpr double k_rad2_topp = 480;
// With the second row shown the list starts below it: the row ends at 480 + 315 = 795, which
// leaves 45 twips of air. With the row hidden the list moves up 360 twips to the row's own top.
constexpr double k_lista_topp_full = 840;
constexpr double k_lista_topp_halv = 480;
constexpr double k_toolbar2_bredd = 615;
constexpr double k_combo_bredd = 2415;
constexpr double k_combo_höjd = 315;
constexpr double k_söktext_bredd = 2175;
constexpr double k_söknästa_bredd = 375;
// The layout counts in the window's outer size; the client area below the menu
// bar is that size less the frame, title and menu bar (and the status bar below).
constexpr double k_ram_bredd = 120;
// Added to the client area's height by H(), as k_ram_bredd is to its width by W().
constexpr double k_ram_höjd = 1120;
constexpr double k_min_bredd = 6400;
constexpr double k_min_höjd = 5200;

} // namespace

// The parts are fetched from the main window and kept as references. Their controls must already
// exist, since placera uses each pointer in the table without a test.
Huvudlayout::Huvudlayout(frmmain& f)
    : m_f(f), m_v(f.del<Verktygsrader>()), m_i(f.del<Inforamar>()), m_p(f.del<Personramsdel>())
{
    // Design places, in twips.
    struct Plats { QWidget* w; double left, top, width, height; };
    // Places are relative to each control's parent, so the three pictures start from 0 inside
    // their frame. Neighbours depend on each other's numbers: txtsök ends at 8000 + 2175 = 10175,
    // just where cmdsöknästa begins.
    const Plats platser[] = {
        {m_v.Toolbar1, 0, 0, 12000, k_toolbar_höjd},
        {m_v.combofilmlista, 20, k_rad2_topp, k_combo_bredd, k_combo_höjd},
        {m_v.comboladda_sökning, 2640, k_rad2_topp, k_combo_bredd, k_combo_höjd},
        {m_v.combokolumnval, 5280, k_rad2_topp, k_combo_bredd, k_combo_höjd},
        {f.txtsök, 8000, k_rad2_topp, k_söktext_bredd, k_combo_höjd},
        {f.cmdsöknästa, 10175, k_rad2_topp, k_söknästa_bredd, k_combo_höjd},
        {m_v.Toolbar2, 11400, k_lista_topp_full, k_toolbar2_bredd, 3300},
        {m_v.chkurval, 11400, k_lista_topp_full + 3350, k_toolbar2_bredd, 255},
        {f.filmlista2, 0, k_lista_topp_full, 11000, 4000},
        {m_i.lblInfo, 0, 4840, 11000, app().inställningar.inforuta_höjd},
        {m_i.bildframe, 0, 4840, 3600, 975},
        {m_i.bildpic[0], 0, 0, 1095, 975},
        {m_i.bildpic[1], 1095, 0, 1095, 975},
        {m_i.bildpic[2], 2190, 0, 1095, 975},
        {m_i.lbllänkar, 3300, 60, 900, 255},
        {m_i.cmdpersonbilder, 3300, 360, 1200, 255},
        {m_i.labelx, 3400, 700, 200, 255},
        {m_p.persframe, 9000, k_lista_topp_full, 1815, 5175},
        {m_p.list_personer, 0, 0, 1815, 2200},
        {m_p.txtmerit, 0, 2230, 1815, 1200},
        {m_p.pic_person, 0, 3460, 1815, 1700},
        {f.cmdavbryt, 0, 0, 1000, 375},
    };
    for (const Plats& p : platser)
        placera(p.w, p.left, p.top, p.width, p.height);

    connect(&m_v, &Verktygsrader::knapprad_vaxlad, this, &Huvudlayout::knapprad_växlad);
    connect(&m_v, &Verktygsrader::volymknappar_andrade, this, &Huvudlayout::volymknappar_ändrade);
    connect(&m_v, &Verktygsrader::faltrad_andrad, this, &Huvudlayout::resize_filmlistahöjd);
    connect(&m_i, &Inforamar::handtag_klickat, this, &Huvudlayout::labelx_MouseDown);
    // Qt does not support exceptions leaving a slot, so they are stopped here instead of passing
    // through the signal's delivery.
    connect(&m_i, &Inforamar::inforuta_tangent, this, [this](int tangent) {
        try {
            lblinfo_KeyUp(tangent);
        } catch (...) {
        }
    });
}

void Huvudlayout::sätt_designstorlek()
{
    // Design size 12120 x 7185 twips, outer size.
    m_f.resize(twips::till_pixlar(inställningspost::k_designbredd) - 16,
               twips::till_pixlar(inställningspost::k_designhöjd) - 60);
    // At 96 dpi, with 15 twips to a pixel, 6400 twips are about 427 pixels, less 16 about 411;
    // 5200 are about 347, less 60 about 287.
    m_designminimum = QSize(twips::till_pixlar(k_min_bredd) - 16, twips::till_pixlar(k_min_höjd) - 60);
    m_f.setMinimumSize(m_designminimum);
}

// The check box is placed last, because its top is read from the stored place of Toolbar2, after
// that toolbar has been moved and the layout redone. With a toolbar 3300 twips high its top is 840
// + 3300 + 50 = 4190 when the row is shown, and 480 + 3300 + 50 = 3830 when it is hidden.
void Huvudlayout::knapprad_växlad(bool hel)
{
    const double topp = hel ? k_lista_topp_full : k_lista_topp_halv;
    sätt_top(m_v.Toolbar2, topp);
    sätt_top(m_f.filmlista2, topp);
    resize_filmlistahöjd();
    sätt_top(m_v.chkurval, T(m_v.Toolbar2) + Hh(m_v.Toolbar2) + 50);
}

// The menu name is read as UTF-8, so names with å, ä or ö need UTF-8 literals at the call.
bool Huvudlayout::bocka(const char* meny) const { return m_f.del<Huvudmenyer>().bocka(QString::fromUtf8(meny)); }

void Huvudlayout::sätt_bock(const char* meny, bool på) { m_f.del<Huvudmenyer>().sätt_bock(QString::fromUtf8(meny), på); }

// ---------------------------------------------------------------------------
// Twips geometry

void Huvudlayout::placera(QWidget* w, double left, double top, double width, double height)
{
    // The twips are stored as given, before any conversion to pixels. Later moves start from these
    // values, so rounding does not add up over repeated layouts; a setGeometry that bypasses
    // placera would leave the stored place out of date.
    m_rutor[w] = {left, top, width, height};
    w->setGeometry(twips::rektangel(left, top, width, height));
}

// These four change one value and take the other three from the stored place. A control that was
// never placed yields zeros, so it must go through placera first or it ends up without size.
void Huvudlayout::sätt_left(QWidget* w, double v) { Ruta r = m_rutor.value(w); placera(w, v, r.top, r.width, r.height); }
void Huvudlayout::sätt_top(QWidget* w, double v) { Ruta r = m_rutor.value(w); placera(w, r.left, v, r.width, r.height); }
void Huvudlayout::sätt_width(QWidget* w, double v) { Ruta r = m_rutor.value(w); placera(w, r.left, r.top, v, r.height); }
void Huvudlayout::sätt_height(QWidget* w, double v) { Ruta r = m_rutor.value(w); placera(w, r.left, r.top, r.width, v); }

// At 96 dpi a client area 800 pixels wide gives 12000 + 120 = 12120 twips, the design width.
double Huvudlayout::W() const { return twips::från_pixlar(m_f.yta()->width()) + k_ram_bredd; }
double Huvudlayout::H() const { return twips::från_pixlar(m_f.yta()->height()) + k_ram_höjd; }
