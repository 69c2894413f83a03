// The main window's layout at a size, and the frames' switches and size handles.
#include "huvudlayout.h"
#include "frmmain.h"
#include "huvudmenyer.h"
#include "inforamar.h"
#include "personramsdel.h"
#include "statusrad.h"
#include "verktygsrader.h"

#include "core/app.h"
#include "settings/ui/inforuta_vy.h"
#include "core/kommandon.h"
#include "listview/ui/filmlistvy.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {
constexpr double k_steg = 195;
constexpr double k_toolbar2_bredd = 615;
// The list is never made smaller than this, so that its header and a row stay in
// view; the window's minimum size grows instead.
constexpr double k_min_listbredd = 1500;
constexpr double k_min_listhöjd = 600;
// The smallest thumbnails beside and under the list.
constexpr double k_min_bildhöjd_bredvid = 300;
constexpr double k_min_tumnagel_under = 300;
double bredd_tw(QWidget* w) { return twips::från_pixlar(w->sizeHint().width()); }
double höjd_tw(QWidget* w) { return twips::från_pixlar(w->sizeHint().height()); }
} // namespace

void Huvudlayout::resize_filmlistahöjd()
{
    const double w = W();
    const double h = H();
    const double t2 = Bw(m_v.Toolbar2);
    const bool full = m_v.Toolbar1_knapp25_tag == u"full";
    const bool ram = !m_i.bildframe->isHidden();
    const bool info = !m_i.lblInfo->isHidden();
    const bool bredvid = bocka("mnuvisabildram_bredvid");
    const bool under = bocka("mnuvisabildram_under");

    // The toolbars follow the window: the main one across the top, the volume
    // toolbar at the right edge.
    sätt_width(m_v.Toolbar1, w - 120);
    sätt_left(m_v.Toolbar2, w - 120 - t2);
    sätt_left(m_v.chkurval, L(m_v.Toolbar2));

    // 1. The progress bar lies over the status bar.
    m_f.ProgressBar->setGeometry(m_f.del<Statusrad>().StatusBar1->geometry());

    // 2.-4. List width and height, information box and person frame tops.
    const double reserv = full ? 1960 : 1600;
    double listbredd = w - t2 - 140;
    double listhöjd = ((ram && under) || info) ? h - (Hh(m_i.lblInfo) + reserv) : h - reserv;
    const double listtopp = T(m_f.filmlista2);
    const double listvänster = L(m_f.filmlista2);
    sätt_top(m_i.lblInfo, listtopp + listhöjd);
    sätt_top(m_p.persframe, listtopp);

    // 5. Without the picture frame the information box is as wide as the list.
    if (!ram)
        sätt_width(m_i.lblInfo, listbredd);

    // 6. Picture frame beside the list. It starts at the list's top; a column of
    // thumbnails that would reach under the status bar is made smaller so that
    // its links and size handle stay within the window.
    if (ram && bredvid) {
        sätt_top(m_i.bildframe, listtopp);
        const double bh = std::min(m_bredvid_bildhöjd, std::max(k_min_bildhöjd_bredvid, största_bildhöjd_bredvid()));
        if (bh != Hh(m_i.bildpic[0]))
            ordna_bredvid(bh * m_bredvid_bildbredd / m_bredvid_bildhöjd, bh);
        listbredd = w - t2 - Bw(m_i.bildframe) - 140;
        sätt_left(m_i.bildframe, listvänster + listbredd);
        sätt_width(m_i.lblInfo, listbredd);
    }

    // 7. Picture frame under the list: as high as the information box, which is
    // made high enough for the frame's links; the list gives up the difference.
    if (ram && under) {
        listbredd = w - t2 - 140;
        const double ramhöjd = std::max(Hh(m_i.lblInfo), minsta_ramhöjd_under());
        if (Hh(m_i.lblInfo) < ramhöjd) {
            listhöjd -= ramhöjd - Hh(m_i.lblInfo);
            sätt_height(m_i.lblInfo, ramhöjd);
            sätt_top(m_i.lblInfo, listtopp + listhöjd);
        }
        sätt_top(m_i.bildframe, T(m_i.lblInfo));
        sätt_height(m_i.bildframe, Hh(m_i.lblInfo));
        if (info) {
            sätt_width(m_i.lblInfo, listbredd / 2);
            sätt_left(m_i.bildframe, L(m_i.lblInfo) + Bw(m_i.lblInfo));
        } else {
            sätt_left(m_i.bildframe, listvänster);
        }
        ordna_under(listvänster + listbredd - L(m_i.bildframe));
    }

    // 8. The person frame stands between the list and a frame beside it.
    if (!m_p.persframe->isHidden()) {
        listbredd -= Bw(m_p.persframe);
        sätt_left(m_p.persframe, listbredd);
        if (bredvid)
            sätt_width(m_i.lblInfo, Bw(m_i.lblInfo) - Bw(m_p.persframe));
    }

    placera(m_f.filmlista2, listvänster, listtopp, listbredd, listhöjd);
    ordna_personram();

    // 9. Quick search at the right end of the row under the toolbar.
    m_f.txtsök->hide();
    m_f.cmdsöknästa->hide();
    sätt_width(m_f.txtsök, 2175);
    sätt_left(m_f.cmdsöknästa, listbredd - Bw(m_f.cmdsöknästa));
    sätt_left(m_f.txtsök, L(m_f.cmdsöknästa) - Bw(m_f.txtsök));
    const double r = (m_v.combokolumnval->isHidden() ? L(m_v.comboladda_sökning) + Bw(m_v.comboladda_sökning)
                                                 : L(m_v.combokolumnval) + Bw(m_v.combokolumnval))
                     + 175;
    bool visa = false;
    if (L(m_f.txtsök) > r) {
        visa = true;
    } else {
        const double smal = listbredd - (r + 375);
        if (smal > 0) {
            sätt_width(m_f.txtsök, smal);
            sätt_left(m_f.cmdsöknästa, listbredd - Bw(m_f.cmdsöknästa));
            sätt_left(m_f.txtsök, L(m_f.cmdsöknästa) - Bw(m_f.txtsök));
            visa = true;
        }
    }
    if (visa && full) {
        m_f.txtsök->show();
        m_f.cmdsöknästa->show();
    }
    håll_minsta_storlek();
}

void Huvudlayout::håll_minsta_storlek()
{
    const bool full = m_v.Toolbar1_knapp25_tag == u"full";
    const bool ram = !m_i.bildframe->isHidden();
    const bool bredvid = ram && bocka("mnuvisabildram_bredvid");
    const bool under = ram && bocka("mnuvisabildram_under");
    const bool info = !m_i.lblInfo->isHidden();
    const bool pers = !m_p.persframe->isHidden();
    const double listtopp = T(m_f.filmlista2);

    // Width of the client area: the row of drop-downs under the toolbar, and the
    // list at its narrowest with the frames beside it and the volume toolbar.
    double bredd = 0;
    if (full)
        for (QWidget* c : {static_cast<QWidget*>(m_v.combofilmlista), static_cast<QWidget*>(m_v.comboladda_sökning),
                           static_cast<QWidget*>(m_v.combokolumnval)})
            if (!c->isHidden())
                bredd = std::max(bredd, L(c) + Bw(c));
    double listrad = k_min_listbredd + (bredvid ? Bw(m_i.bildframe) : 0) + (pers ? Bw(m_p.persframe) : 0);
    // A frame under the list takes the right half of the row beside the
    // information box, or the whole row without it.
    if (under)
        listrad = std::max(listrad, info ? 2 * minsta_rambredd_under() : minsta_rambredd_under());
    bredd = std::max(bredd, listrad + Bw(m_v.Toolbar2) + 20);

    // Height: the volume toolbar with the selection box under it, and the list at
    // its lowest with what stands under it or beside it.
    double höjd = T(m_v.Toolbar2) + Hh(m_v.Toolbar2);
    if (!m_v.chkurval->isHidden())
        höjd = std::max(höjd, T(m_v.chkurval) + Hh(m_v.chkurval));
    double underdel = (info || under) ? Hh(m_i.lblInfo) : 0;
    if (under)
        underdel = std::max(underdel, Hh(m_i.bildframe));
    höjd = std::max(höjd, listtopp + k_min_listhöjd + underdel);
    if (bredvid)
        höjd = std::max(höjd, listtopp + 3 * k_min_bildhöjd_bredvid + 660 + höjd_tw(m_i.cmdpersonbilder));

    const QSize yta(int(std::ceil(bredd / twips::twips_per_pixel())), int(std::ceil(höjd / twips::twips_per_pixel())));
    if (m_f.yta()->minimumSize() != yta) {
        m_f.yta()->setMinimumSize(yta);
        m_f.layout()->invalidate();
    }
    // The menu bar and the status bar come on top of the client area.
    const QSize minst = m_designminimum.expandedTo(m_f.layout()->totalMinimumSize());
    if (m_f.minimumSize() != minst)
        m_f.setMinimumSize(minst);
}

void Huvudlayout::mnuvisabildram_Click()
{
    if (bocka("mnuvisabildram")) {
        sätt_width(m_i.lblInfo, Bw(m_f.filmlista2));
        sätt_bock("mnuvisabildram", false);
        m_i.bildframe->hide();
    } else {
        sätt_bock("mnuvisabildram", true);
        if (bocka("mnuvisabildram_under"))
            mnuvisabildram_under_Click();
        else
            mnuvisabildram_bredvid_Click();
        m_i.bildframe->show();
        filmlistvy().visa_volyminfo();
    }
    app().inställningar.visabildram = bocka("mnuvisabildram");
    resize_filmlistahöjd();
}

double Huvudlayout::ytans_botten() const { return twips::från_pixlar(m_f.yta()->height()); }

double Huvudlayout::minsta_rambredd_bredvid()
{
    return 20 + std::max(bredd_tw(m_i.lbllänkar), bredd_tw(m_i.cmdpersonbilder)) + bredd_tw(m_i.labelx);
}

double Huvudlayout::största_bildhöjd_bredvid()
{
    // Frame height: three thumbnails, 60, "Länkar" 300, "Personbilder" and 300.
    return (ytans_botten() - T(m_f.filmlista2) - 660 - höjd_tw(m_i.cmdpersonbilder)) / 3;
}

void Huvudlayout::ordna_bredvid(double bildbredd, double bildhöjd)
{
    for (int i = 0; i < 3; ++i)
        placera(m_i.bildpic[i], 0, i * bildhöjd, bildbredd, bildhöjd);
    // Small thumbnails still leave the links and the size handle room side by side.
    sätt_width(m_i.bildframe, std::max(Bw(m_i.bildpic[0]), minsta_rambredd_bredvid()));
    const double länkar = T(m_i.bildpic[2]) + Hh(m_i.bildpic[2]) + 60;
    placera(m_i.lbllänkar, 20, länkar, bredd_tw(m_i.lbllänkar), höjd_tw(m_i.lbllänkar));
    placera(m_i.cmdpersonbilder, 20, länkar + 300, bredd_tw(m_i.cmdpersonbilder), höjd_tw(m_i.cmdpersonbilder));
    sätt_height(m_i.bildframe, T(m_i.cmdpersonbilder) + Hh(m_i.cmdpersonbilder) + 300);
    placera(m_i.labelx, Bw(m_i.bildframe) - bredd_tw(m_i.labelx), Hh(m_i.bildframe) - höjd_tw(m_i.labelx), bredd_tw(m_i.labelx),
            höjd_tw(m_i.labelx));
}

void Huvudlayout::mnuvisabildram_bredvid_Click()
{
    sätt_bock("mnuvisabildram_bredvid", true);
    sätt_bock("mnuvisabildram_under", false);
    app().inställningar.bildram_under = 0;
    sätt_top(m_i.bildframe, T(m_f.filmlista2));
    // 1500 x 1725 thumbnails, smaller in the same proportion while the window is
    // too low for them.
    m_bredvid_bildbredd = 1500;
    m_bredvid_bildhöjd = 1725;
    const double bh = std::clamp(största_bildhöjd_bredvid(), k_min_bildhöjd_bredvid, 1725.0);
    ordna_bredvid(bh * 1500 / 1725, bh);
    resize_filmlistahöjd();
}

void Huvudlayout::ordna_personram()
{
    const bool bredvid = !m_i.bildframe->isHidden() && bocka("mnuvisabildram_bredvid");
    const double höjd = std::max(600.0, bredvid ? ytans_botten() - T(m_p.persframe) : Hh(m_f.filmlista2));
    const double bredd = Bw(m_p.persframe);
    sätt_height(m_p.persframe, höjd);
    const double lista = std::round(höjd * 0.42);
    const double merit = std::round(höjd * 0.24);
    placera(m_p.list_personer, 0, 0, bredd, lista);
    placera(m_p.txtmerit, 0, lista + 30, bredd, merit);
    placera(m_p.pic_person, 0, lista + merit + 60, bredd, std::max(0.0, höjd - (lista + merit + 60)));
}

void Huvudlayout::mnuvisabildram_under_Click()
{
    sätt_bock("mnuvisabildram_bredvid", false);
    sätt_bock("mnuvisabildram_under", true);
    app().inställningar.bildram_under = 1;
    // Square thumbnails as high as the information box; 1095 x 975 without it,
    // which height the box keeps for when it is shown again.
    double tb = 1095, th = 975;
    if (!m_i.lblInfo->isHidden())
        tb = th = Hh(m_i.lblInfo);
    else
        sätt_height(m_i.lblInfo, th);
    m_under_bildbredd = tb;
    sätt_height(m_i.bildframe, th);
    sätt_width(m_i.bildframe, 3 * tb + fasta_rambredd_under());
    resize_filmlistahöjd();
}

double Huvudlayout::fasta_rambredd_under()
{
    return 100 + std::max(bredd_tw(m_i.lbllänkar), bredd_tw(m_i.cmdpersonbilder)) + 20 + bredd_tw(m_i.labelx);
}

double Huvudlayout::minsta_rambredd_under() { return 3 * k_min_tumnagel_under + fasta_rambredd_under(); }

double Huvudlayout::minsta_ramhöjd_under()
{
    return std::max(360 + höjd_tw(m_i.cmdpersonbilder), höjd_tw(m_i.labelx)) + 60;
}

void Huvudlayout::ordna_under(double största_bredd)
{
    // Narrowed to the room it has; the thumbnails give way, never the links.
    sätt_width(m_i.bildframe, std::clamp(Bw(m_i.bildframe), minsta_rambredd_under(), std::max(största_bredd, minsta_rambredd_under())));
    const double bredd = std::max(0.0, std::min(m_under_bildbredd, (Bw(m_i.bildframe) - fasta_rambredd_under()) / 3));
    for (int i = 0; i < 3; ++i)
        placera(m_i.bildpic[i], i * bredd, 0, bredd, Hh(m_i.bildframe));
    // The links in a column after the thumbnails, the size handle in the corner.
    const double x = 3 * bredd + 100;
    placera(m_i.lbllänkar, x, 60, bredd_tw(m_i.lbllänkar), höjd_tw(m_i.lbllänkar));
    placera(m_i.cmdpersonbilder, x, 360, bredd_tw(m_i.cmdpersonbilder), höjd_tw(m_i.cmdpersonbilder));
    placera(m_i.labelx, Bw(m_i.bildframe) - bredd_tw(m_i.labelx), Hh(m_i.bildframe) - höjd_tw(m_i.labelx), bredd_tw(m_i.labelx),
            höjd_tw(m_i.labelx));
}

void Huvudlayout::lblinfo_KeyUp(int tangent)
{
    double d = 0;
    if (tangent == 107) {
        if (Hh(m_i.lblInfo) > 2995)
            return;
        d = k_steg;
    } else if (tangent == 109) {
        if (Hh(m_i.lblInfo) < 395)
            return;
        d = -k_steg;
    } else {
        return;
    }
    // A step that would make the list too low, or a frame under the list too low
    // for its links, is refused.
    const bool under = !m_i.bildframe->isHidden() && bocka("mnuvisabildram_under");
    if (Hh(m_f.filmlista2) - d < k_min_listhöjd || (under && Hh(m_i.lblInfo) + d < minsta_ramhöjd_under()))
        return;
    sätt_height(m_f.filmlista2, Hh(m_f.filmlista2) - d);
    sätt_height(m_i.lblInfo, Hh(m_i.lblInfo) + d);
    sätt_top(m_i.lblInfo, T(m_i.lblInfo) - d);
    app().inställningar.inforuta_höjd = float(Hh(m_i.lblInfo));
    if (bocka("mnuvisabildram_under")) {
        sätt_width(m_i.bildframe, Bw(m_f.filmlista2) / 2);
        m_under_bildbredd = Hh(m_i.lblInfo) - 60;
    }
    resize_filmlistahöjd();
}

void Huvudlayout::mnuvisapersonram_Click()
{
    if (bocka("mnuvisapersonram")) {
        sätt_bock("mnuvisapersonram", false);
        m_p.persframe->hide();
        resize_filmlistahöjd();
    } else {
        m_p.persframe->show();
        m_p.list_personer->clear();
        m_p.txtmerit->clear();
        m_p.pic_person->clear();
        app().kommandon().kör(kommando::ladda_personbilder);
        resize_filmlistahöjd();
        sätt_bock("mnuvisapersonram", true);
    }
    app().inställningar.visapersonram = bocka("mnuvisapersonram");
}

void Huvudlayout::mnuinforuta_Click()
{
    if (bocka("mnuinforuta")) {
        sätt_bock("mnuinforuta", false);
        m_i.lblInfo->hide();
    } else {
        sätt_bock("mnuinforuta", true);
        filmlistvy().visa_volyminfo();
        m_i.lblInfo->show();
    }
    app().inställningar.visa_inforuta = bocka("mnuinforuta");
    resize_filmlistahöjd();
}

void Huvudlayout::volymknappar_ändrade()
{
    const bool text = m_v.Toolbar2->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
    sätt_height(m_v.Toolbar2, twips::från_pixlar(m_v.Toolbar2->sizeHint().height()));
    // 615 twips wide; wider while the captions need it, so that none is cut short.
    const double bredd = text ? std::max(k_toolbar2_bredd, twips::från_pixlar(m_v.Toolbar2->sizeHint().width()))
                              : k_toolbar2_bredd;
    sätt_left(m_v.Toolbar2, L(m_v.Toolbar2) + Bw(m_v.Toolbar2) - bredd);
    sätt_width(m_v.Toolbar2, bredd);
    sätt_width(m_v.chkurval, bredd);
    sätt_top(m_v.chkurval, T(m_v.Toolbar2) + Hh(m_v.Toolbar2) + 50);
    resize_filmlistahöjd();
}

void Huvudlayout::labelx_MouseDown(Qt::MouseButton knapp)
{
    double d = 0;
    if (knapp == Qt::RightButton)
        d = k_steg;
    else if (knapp == Qt::LeftButton)
        d = -k_steg;
    if (d != 0) {
        if (bocka("mnuvisabildram_bredvid")) {
            // A step that would make the list too narrow, the frame too narrow for
            // its links and size handle, or push the handle under the status bar,
            // is refused.
            const double sida = Bw(m_i.bildframe) - d - 60;
            if (Bw(m_f.filmlista2) + d < k_min_listbredd || Bw(m_i.bildframe) - d < minsta_rambredd_bredvid() || sida <= 0
                || T(m_i.bildframe) + 3 * sida + 200 + höjd_tw(m_i.lbllänkar) + höjd_tw(m_i.cmdpersonbilder) + 100 > ytans_botten())
                return;
            sätt_width(m_f.filmlista2, Bw(m_f.filmlista2) + d);
            sätt_width(m_i.lblInfo, Bw(m_f.filmlista2));
            sätt_width(m_i.bildframe, Bw(m_i.bildframe) - d);
            sätt_left(m_i.bildframe, L(m_i.bildframe) + d);
            double topp = 0;
            for (QWidget* b : m_i.bildpic) {
                placera(b, L(b), topp, sida, sida);
                topp += sida;
            }
            sätt_top(m_i.lbllänkar, T(m_i.bildpic[2]) + Hh(m_i.bildpic[2]) + 100);
            sätt_top(m_i.cmdpersonbilder, T(m_i.lbllänkar) + Hh(m_i.lbllänkar) + 100);
            sätt_height(m_i.bildframe, T(m_i.cmdpersonbilder) + Hh(m_i.cmdpersonbilder) + 100);
            m_bredvid_bildbredd = m_bredvid_bildhöjd = sida;
        } else {
            // Under the list: refused when the list or the frame would get too low.
            if (Hh(m_f.filmlista2) + d < k_min_listhöjd || Hh(m_i.lblInfo) - d < minsta_ramhöjd_under())
                return;
            sätt_height(m_f.filmlista2, Hh(m_f.filmlista2) + d);
            sätt_height(m_i.lblInfo, Hh(m_i.lblInfo) - d);
            sätt_top(m_i.lblInfo, T(m_i.lblInfo) + d);
            sätt_top(m_i.bildframe, T(m_i.bildframe) + d);
            sätt_height(m_i.bildframe, Hh(m_i.lblInfo));
            sätt_width(m_i.bildframe, m_i.lblInfo->isHidden() ? Bw(m_f.filmlista2) : Bw(m_f.filmlista2) / 2);
            m_under_bildbredd = Hh(m_i.lblInfo) - 60;
            app().inställningar.inforuta_höjd = float(Hh(m_i.lblInfo));
        }
    }
    sätt_left(m_p.persframe, Bw(m_f.filmlista2));
    ordna_personram();
    placera(m_i.labelx, Bw(m_i.bildframe) - Bw(m_i.labelx), Hh(m_i.bildframe) - Hh(m_i.labelx), Bw(m_i.labelx), Hh(m_i.labelx));
    if (d != 0)
        resize_filmlistahöjd();
}
