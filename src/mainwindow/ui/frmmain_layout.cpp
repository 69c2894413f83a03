// The main window's layout: list, information box, picture and person frames,
// quick search and progress bar, in twips.
#include "frmmain.h"

#include "core/app.h"
#include "core/installningar.h"
#include "settings/ui/inforuta_vy.h"
#include "core/kommandon.h"
#include "listview/ui/filmlistvy.h"
#include "platform/twips.h"

#include <QAction>
#include <QMenuBar>
#include <QLineEdit>
#include <QToolButton>
#include <QTableView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QCheckBox>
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

void frmmain::resize_filmlistahöjd()
{
    const double w = W();
    const double h = H();
    const double t2 = Bw(Toolbar2);
    const bool full = Toolbar1_knapp25_tag == u"full";
    const bool ram = !bildframe->isHidden();
    const bool info = !lblInfo->isHidden();
    const bool bredvid = bocka(QStringLiteral("mnuvisabildram_bredvid"));
    const bool under = bocka(QStringLiteral("mnuvisabildram_under"));

    // The toolbars follow the window: the main one across the top, the volume
    // toolbar at the right edge.
    sätt_width(Toolbar1, w - 120);
    sätt_left(Toolbar2, w - 120 - t2);
    sätt_left(chkurval, L(Toolbar2));

    // 1. The progress bar lies over the status bar.
    ProgressBar->setGeometry(StatusBar1->geometry());

    // 2.-4. List width and height, information box and person frame tops.
    const double reserv = full ? 1960 : 1600;
    double listbredd = w - t2 - 140;
    double listhöjd = ((ram && under) || info) ? h - (Hh(lblInfo) + reserv) : h - reserv;
    const double listtopp = T(filmlista2);
    const double listvänster = L(filmlista2);
    sätt_top(lblInfo, listtopp + listhöjd);
    sätt_top(persframe, listtopp);

    // 5. Without the picture frame the information box is as wide as the list.
    if (!ram)
        sätt_width(lblInfo, listbredd);

    // 6. Picture frame beside the list. It starts at the list's top; a column of
    // thumbnails that would reach under the status bar is made smaller so that
    // its links and size handle stay within the window.
    if (ram && bredvid) {
        sätt_top(bildframe, listtopp);
        const double bh = std::min(m_bredvid_bildhöjd, std::max(k_min_bildhöjd_bredvid, största_bildhöjd_bredvid()));
        if (bh != Hh(bildpic[0]))
            ordna_bredvid(bh * m_bredvid_bildbredd / m_bredvid_bildhöjd, bh);
        listbredd = w - t2 - Bw(bildframe) - 140;
        sätt_left(bildframe, listvänster + listbredd);
        sätt_width(lblInfo, listbredd);
    }

    // 7. Picture frame under the list: as high as the information box, which is
    // made high enough for the frame's links; the list gives up the difference.
    if (ram && under) {
        listbredd = w - t2 - 140;
        const double ramhöjd = std::max(Hh(lblInfo), minsta_ramhöjd_under());
        if (Hh(lblInfo) < ramhöjd) {
            listhöjd -= ramhöjd - Hh(lblInfo);
            sätt_height(lblInfo, ramhöjd);
            sätt_top(lblInfo, listtopp + listhöjd);
        }
        sätt_top(bildframe, T(lblInfo));
        sätt_height(bildframe, Hh(lblInfo));
        if (info) {
            sätt_width(lblInfo, listbredd / 2);
            sätt_left(bildframe, L(lblInfo) + Bw(lblInfo));
        } else {
            sätt_left(bildframe, listvänster);
        }
        ordna_under(listvänster + listbredd - L(bildframe));
    }

    // 8. The person frame stands between the list and a frame beside it.
    if (!persframe->isHidden()) {
        listbredd -= Bw(persframe);
        sätt_left(persframe, listbredd);
        if (bredvid)
            sätt_width(lblInfo, Bw(lblInfo) - Bw(persframe));
    }

    placera(filmlista2, listvänster, listtopp, listbredd, listhöjd);
    ordna_personram();

    // 9. Quick search at the right end of the row under the toolbar.
    txtsök->hide();
    cmdsöknästa->hide();
    sätt_width(txtsök, 2175);
    sätt_left(cmdsöknästa, listbredd - Bw(cmdsöknästa));
    sätt_left(txtsök, L(cmdsöknästa) - Bw(txtsök));
    const double r = (combokolumnval->isHidden() ? L(comboladda_sökning) + Bw(comboladda_sökning)
                                                 : L(combokolumnval) + Bw(combokolumnval))
                     + 175;
    bool visa = false;
    if (L(txtsök) > r) {
        visa = true;
    } else {
        const double smal = listbredd - (r + 375);
        if (smal > 0) {
            sätt_width(txtsök, smal);
            sätt_left(cmdsöknästa, listbredd - Bw(cmdsöknästa));
            sätt_left(txtsök, L(cmdsöknästa) - Bw(txtsök));
            visa = true;
        }
    }
    if (visa && full) {
        txtsök->show();
        cmdsöknästa->show();
    }
    håll_minsta_storlek();
}

void frmmain::håll_minsta_storlek()
{
    const bool full = Toolbar1_knapp25_tag == u"full";
    const bool ram = !bildframe->isHidden();
    const bool bredvid = ram && bocka(QStringLiteral("mnuvisabildram_bredvid"));
    const bool under = ram && bocka(QStringLiteral("mnuvisabildram_under"));
    const bool info = !lblInfo->isHidden();
    const bool pers = !persframe->isHidden();
    const double listtopp = T(filmlista2);

    // Width of the client area: the row of drop-downs under the toolbar, and the
    // list at its narrowest with the frames beside it and the volume toolbar.
    double bredd = 0;
    if (full)
        for (QWidget* c : {static_cast<QWidget*>(combofilmlista), static_cast<QWidget*>(comboladda_sökning),
                           static_cast<QWidget*>(combokolumnval)})
            if (!c->isHidden())
                bredd = std::max(bredd, L(c) + Bw(c));
    double listrad = k_min_listbredd + (bredvid ? Bw(bildframe) : 0) + (pers ? Bw(persframe) : 0);
    // A frame under the list takes the right half of the row beside the
    // information box, or the whole row without it.
    if (under)
        listrad = std::max(listrad, info ? 2 * minsta_rambredd_under() : minsta_rambredd_under());
    bredd = std::max(bredd, listrad + Bw(Toolbar2) + 20);

    // Height: the volume toolbar with the selection box under it, and the list at
    // its lowest with what stands under it or beside it.
    double höjd = T(Toolbar2) + Hh(Toolbar2);
    if (!chkurval->isHidden())
        höjd = std::max(höjd, T(chkurval) + Hh(chkurval));
    double underdel = (info || under) ? Hh(lblInfo) : 0;
    if (under)
        underdel = std::max(underdel, Hh(bildframe));
    höjd = std::max(höjd, listtopp + k_min_listhöjd + underdel);
    if (bredvid)
        höjd = std::max(höjd, listtopp + 3 * k_min_bildhöjd_bredvid + 660 + höjd_tw(cmdpersonbilder));

    const QSize yta(int(std::ceil(bredd / twips::twips_per_pixel())), int(std::ceil(höjd / twips::twips_per_pixel())));
    if (m_yta->minimumSize() != yta) {
        m_yta->setMinimumSize(yta);
        layout()->invalidate();
    }
    // The menu bar and the status bar come on top of the client area.
    const QSize minst = m_designminimum.expandedTo(layout()->totalMinimumSize());
    if (minimumSize() != minst)
        setMinimumSize(minst);
}

void frmmain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (isMinimized())
        return;
    // The window's minimum size keeps it at 6400 x 5200 twips or more.
    filmlista2->hide();
    resize_filmlistahöjd();
    filmlista2->show();
}

void frmmain::mnuvisabildram_Click()
{
    if (bocka(QStringLiteral("mnuvisabildram"))) {
        sätt_width(lblInfo, Bw(filmlista2));
        sätt_bock(QStringLiteral("mnuvisabildram"), false);
        bildframe->hide();
    } else {
        sätt_bock(QStringLiteral("mnuvisabildram"), true);
        if (bocka(QStringLiteral("mnuvisabildram_under")))
            mnuvisabildram_under_Click();
        else
            mnuvisabildram_bredvid_Click();
        bildframe->show();
        filmlistvy().visa_volyminfo();
    }
    inställningar().sätt_visabildram(bocka(QStringLiteral("mnuvisabildram")));
    resize_filmlistahöjd();
}

double frmmain::ytans_botten() const { return twips::från_pixlar(m_yta->height()); }

double frmmain::minsta_rambredd_bredvid()
{
    return 20 + std::max(bredd_tw(lbllänkar), bredd_tw(cmdpersonbilder)) + bredd_tw(labelx);
}

double frmmain::största_bildhöjd_bredvid()
{
    // Frame height: three thumbnails, 60, "Länkar" 300, "Personbilder" and 300.
    return (ytans_botten() - T(filmlista2) - 660 - höjd_tw(cmdpersonbilder)) / 3;
}

void frmmain::ordna_bredvid(double bildbredd, double bildhöjd)
{
    for (int i = 0; i < 3; ++i)
        placera(bildpic[i], 0, i * bildhöjd, bildbredd, bildhöjd);
    // Small thumbnails still leave the links and the size handle room side by side.
    sätt_width(bildframe, std::max(Bw(bildpic[0]), minsta_rambredd_bredvid()));
    const double länkar = T(bildpic[2]) + Hh(bildpic[2]) + 60;
    placera(lbllänkar, 20, länkar, bredd_tw(lbllänkar), höjd_tw(lbllänkar));
    placera(cmdpersonbilder, 20, länkar + 300, bredd_tw(cmdpersonbilder), höjd_tw(cmdpersonbilder));
    sätt_height(bildframe, T(cmdpersonbilder) + Hh(cmdpersonbilder) + 300);
    placera(labelx, Bw(bildframe) - bredd_tw(labelx), Hh(bildframe) - höjd_tw(labelx), bredd_tw(labelx),
            höjd_tw(labelx));
}

void frmmain::mnuvisabildram_bredvid_Click()
{
    sätt_bock(QStringLiteral("mnuvisabildram_bredvid"), true);
    sätt_bock(QStringLiteral("mnuvisabildram_under"), false);
    inställningar().sätt_bildram_under(0);
    sätt_top(bildframe, T(filmlista2));
    // 1500 x 1725 thumbnails, smaller in the same proportion while the window is
    // too low for them.
    m_bredvid_bildbredd = 1500;
    m_bredvid_bildhöjd = 1725;
    const double bh = std::clamp(största_bildhöjd_bredvid(), k_min_bildhöjd_bredvid, 1725.0);
    ordna_bredvid(bh * 1500 / 1725, bh);
    resize_filmlistahöjd();
}

void frmmain::ordna_personram()
{
    const bool bredvid = !bildframe->isHidden() && bocka(QStringLiteral("mnuvisabildram_bredvid"));
    const double höjd = std::max(600.0, bredvid ? ytans_botten() - T(persframe) : Hh(filmlista2));
    const double bredd = Bw(persframe);
    sätt_height(persframe, höjd);
    const double lista = std::round(höjd * 0.42);
    const double merit = std::round(höjd * 0.24);
    placera(list_personer, 0, 0, bredd, lista);
    placera(txtmerit, 0, lista + 30, bredd, merit);
    placera(pic_person, 0, lista + merit + 60, bredd, std::max(0.0, höjd - (lista + merit + 60)));
}

void frmmain::mnuvisabildram_under_Click()
{
    sätt_bock(QStringLiteral("mnuvisabildram_bredvid"), false);
    sätt_bock(QStringLiteral("mnuvisabildram_under"), true);
    inställningar().sätt_bildram_under(1);
    // Square thumbnails as high as the information box; 1095 x 975 without it,
    // which height the box keeps for when it is shown again.
    double tb = 1095, th = 975;
    if (!lblInfo->isHidden())
        tb = th = Hh(lblInfo);
    else
        sätt_height(lblInfo, th);
    m_under_bildbredd = tb;
    sätt_height(bildframe, th);
    sätt_width(bildframe, 3 * tb + fasta_rambredd_under());
    resize_filmlistahöjd();
}

double frmmain::fasta_rambredd_under()
{
    return 100 + std::max(bredd_tw(lbllänkar), bredd_tw(cmdpersonbilder)) + 20 + bredd_tw(labelx);
}

double frmmain::minsta_rambredd_under() { return 3 * k_min_tumnagel_under + fasta_rambredd_under(); }

double frmmain::minsta_ramhöjd_under()
{
    return std::max(360 + höjd_tw(cmdpersonbilder), höjd_tw(labelx)) + 60;
}

void frmmain::ordna_under(double största_bredd)
{
    // Narrowed to the room it has; the thumbnails give way, never the links.
    sätt_width(bildframe, std::clamp(Bw(bildframe), minsta_rambredd_under(), std::max(största_bredd, minsta_rambredd_under())));
    const double bredd = std::max(0.0, std::min(m_under_bildbredd, (Bw(bildframe) - fasta_rambredd_under()) / 3));
    for (int i = 0; i < 3; ++i)
        placera(bildpic[i], i * bredd, 0, bredd, Hh(bildframe));
    // The links in a column after the thumbnails, the size handle in the corner.
    const double x = 3 * bredd + 100;
    placera(lbllänkar, x, 60, bredd_tw(lbllänkar), höjd_tw(lbllänkar));
    placera(cmdpersonbilder, x, 360, bredd_tw(cmdpersonbilder), höjd_tw(cmdpersonbilder));
    placera(labelx, Bw(bildframe) - bredd_tw(labelx), Hh(bildframe) - höjd_tw(labelx), bredd_tw(labelx),
            höjd_tw(labelx));
}

void frmmain::lblinfo_KeyUp(int tangent)
{
    double d = 0;
    if (tangent == 107) {
        if (Hh(lblInfo) > 2995)
            return;
        d = k_steg;
    } else if (tangent == 109) {
        if (Hh(lblInfo) < 395)
            return;
        d = -k_steg;
    } else {
        return;
    }
    // A step that would make the list too low, or a frame under the list too low
    // for its links, is refused.
    const bool under = !bildframe->isHidden() && bocka(QStringLiteral("mnuvisabildram_under"));
    if (Hh(filmlista2) - d < k_min_listhöjd || (under && Hh(lblInfo) + d < minsta_ramhöjd_under()))
        return;
    sätt_height(filmlista2, Hh(filmlista2) - d);
    sätt_height(lblInfo, Hh(lblInfo) + d);
    sätt_top(lblInfo, T(lblInfo) - d);
    inställningar().sätt_inforuta_höjd(float(Hh(lblInfo)));
    if (bocka(QStringLiteral("mnuvisabildram_under"))) {
        sätt_width(bildframe, Bw(filmlista2) / 2);
        m_under_bildbredd = Hh(lblInfo) - 60;
    }
    resize_filmlistahöjd();
}

void frmmain::mnuvisapersonram_Click()
{
    if (bocka(QStringLiteral("mnuvisapersonram"))) {
        sätt_bock(QStringLiteral("mnuvisapersonram"), false);
        persframe->hide();
        resize_filmlistahöjd();
    } else {
        persframe->show();
        list_personer->clear();
        txtmerit->clear();
        pic_person->clear();
        app().kommandon().kör(kommando::ladda_personbilder);
        resize_filmlistahöjd();
        sätt_bock(QStringLiteral("mnuvisapersonram"), true);
    }
    inställningar().sätt_visapersonram(bocka(QStringLiteral("mnuvisapersonram")));
}

void frmmain::mnuinforuta_Click()
{
    if (bocka(QStringLiteral("mnuinforuta"))) {
        sätt_bock(QStringLiteral("mnuinforuta"), false);
        lblInfo->hide();
    } else {
        sätt_bock(QStringLiteral("mnuinforuta"), true);
        filmlistvy().visa_volyminfo();
        lblInfo->show();
    }
    inställningar().sätt_visa_inforuta(bocka(QStringLiteral("mnuinforuta")));
    resize_filmlistahöjd();
}

void frmmain::mnutoolbarcaption_Click()
{
    sätt_bock(QStringLiteral("mnutoolbarcaption"), !bocka(QStringLiteral("mnutoolbarcaption")));
    inställningar().sätt_toolbarcaption(bocka(QStringLiteral("mnutoolbarcaption")));
    bool text = false;
    for (int i = 1; i <= 5; ++i) {
        QAction* a = Toolbar2_knappar[i];
        const QString tag = a->data().toString();
        // The caption is the icon text (an action's text falls back on it when empty).
        const QString rubrik = a->iconText() == tag ? QString() : tag;
        a->setText(rubrik);
        a->setIconText(rubrik);
        text = text || !rubrik.isEmpty();
    }
    Toolbar2->setToolButtonStyle(text ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    sätt_height(Toolbar2, twips::från_pixlar(Toolbar2->sizeHint().height()));
    // 615 twips wide; wider while the captions need it, so that none is cut short.
    const double bredd = text ? std::max(k_toolbar2_bredd, twips::från_pixlar(Toolbar2->sizeHint().width()))
                              : k_toolbar2_bredd;
    sätt_left(Toolbar2, L(Toolbar2) + Bw(Toolbar2) - bredd);
    sätt_width(Toolbar2, bredd);
    sätt_width(chkurval, bredd);
    sätt_top(chkurval, T(Toolbar2) + Hh(Toolbar2) + 50);
    resize_filmlistahöjd();
}

void frmmain::labelx_MouseDown(Qt::MouseButton knapp)
{
    double d = 0;
    if (knapp == Qt::RightButton)
        d = k_steg;
    else if (knapp == Qt::LeftButton)
        d = -k_steg;
    if (d != 0) {
        if (bocka(QStringLiteral("mnuvisabildram_bredvid"))) {
            // A step that would make the list too narrow, the frame too narrow for
            // its links and size handle, or push the handle under the status bar,
            // is refused.
            const double sida = Bw(bildframe) - d - 60;
            if (Bw(filmlista2) + d < k_min_listbredd || Bw(bildframe) - d < minsta_rambredd_bredvid() || sida <= 0
                || T(bildframe) + 3 * sida + 200 + höjd_tw(lbllänkar) + höjd_tw(cmdpersonbilder) + 100 > ytans_botten())
                return;
            sätt_width(filmlista2, Bw(filmlista2) + d);
            sätt_width(lblInfo, Bw(filmlista2));
            sätt_width(bildframe, Bw(bildframe) - d);
            sätt_left(bildframe, L(bildframe) + d);
            double topp = 0;
            for (QWidget* b : bildpic) {
                placera(b, L(b), topp, sida, sida);
                topp += sida;
            }
            sätt_top(lbllänkar, T(bildpic[2]) + Hh(bildpic[2]) + 100);
            sätt_top(cmdpersonbilder, T(lbllänkar) + Hh(lbllänkar) + 100);
            sätt_height(bildframe, T(cmdpersonbilder) + Hh(cmdpersonbilder) + 100);
            m_bredvid_bildbredd = m_bredvid_bildhöjd = sida;
        } else {
            // Under the list: refused when the list or the frame would get too low.
            if (Hh(filmlista2) + d < k_min_listhöjd || Hh(lblInfo) - d < minsta_ramhöjd_under())
                return;
            sätt_height(filmlista2, Hh(filmlista2) + d);
            sätt_height(lblInfo, Hh(lblInfo) - d);
            sätt_top(lblInfo, T(lblInfo) + d);
            sätt_top(bildframe, T(bildframe) + d);
            sätt_height(bildframe, Hh(lblInfo));
            sätt_width(bildframe, lblInfo->isHidden() ? Bw(filmlista2) : Bw(filmlista2) / 2);
            m_under_bildbredd = Hh(lblInfo) - 60;
            inställningar().sätt_inforuta_höjd(float(Hh(lblInfo)));
        }
    }
    sätt_left(persframe, Bw(filmlista2));
    ordna_personram();
    placera(labelx, Bw(bildframe) - Bw(labelx), Hh(bildframe) - Hh(labelx), Bw(labelx), Hh(labelx));
    if (d != 0)
        resize_filmlistahöjd();
}
