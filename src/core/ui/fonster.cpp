#include "fonster.h"
#include "enradsfalt.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

namespace Module1 {

namespace {

QScreen* skärm_för(const QWidget* f, const QPoint* punkt = nullptr)
{
    if (punkt)
        if (QScreen* s = QGuiApplication::screenAt(*punkt))
            return s;
    if (f && f->screen())
        return f->screen();
    return QGuiApplication::primaryScreen();
}

// The window's outer size as it is, or, laid out but not yet sized, as its
// layout will make it when shown; and the frame around its client area as far
// as the desktop has told it.
QSize yttre_storlek(const QWidget* f, QSize* kant)
{
    *kant = f->frameGeometry().size() - f->size();
    if (kant->width() < 0 || kant->height() < 0)
        *kant = QSize(0, 0);
    QSize storlek = f->size();
    if (!f->testAttribute(Qt::WA_Resized) && f->layout())
        storlek = f->sizeHint().expandedTo(f->minimumSizeHint()).expandedTo(f->minimumSize());
    return storlek + *kant;
}

// Gives the window this outer frame: its client area made smaller when the
// frame is smaller than the window's, then moved.
void sätt_ram(QWidget* f, const QRect& ram, const QSize& kant, const QSize& förr)
{
    if (ram.size() != förr) {
        // A window made smaller than its layout's minimum keeps the smaller size:
        // what it shows is cut rather than lying off the screen. A layout that
        // fixes the window's size gives way to it.
        const QSize klient = (ram.size() - kant).expandedTo(QSize(1, 1));
        if (QLayout* l = f->layout(); l && l->sizeConstraint() == QLayout::SetFixedSize) {
            l->setSizeConstraint(QLayout::SetDefaultConstraint);
            f->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        if (f->minimumWidth() > klient.width() || f->minimumHeight() > klient.height())
            f->setMinimumSize(f->minimumSize().boundedTo(klient));
        f->resize(klient);
    }
    f->move(ram.topLeft());
}

// Keeps a window placed by this module on its screen: each time it is shown (a
// window keeps its place between showings, and what it shows may have grown),
// and each time its size changes while shown (a pane shown, a longer text): the
// one rule that placed it when it opened. Its one-line fields, those it has now
// and those it adds before a showing, take a line break as a space
// (core/ui/enradsfalt.h).
class Skarmvakt : public QObject {
public:
    explicit Skarmvakt(QWidget* fönster) : QObject(fönster)
    {
        enradiga_fält(fönster);
        fönster->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != parent() || m_håller)
            return false;
        auto* f = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::Show:
            enradiga_fält(f);
            håll(f);
            break;
        case QEvent::Resize:
            // While shown; a window not shown yet is placed when it is. A size
            // the window sets itself may reach it through the desktop (a fixed
            // size is the desktop's to apply), so the desktop's resizes count.
            if (f->isVisible())
                håll(f);
            break;
        case QEvent::Move:
            // The desktop puts its frame around a window only after it is first
            // shown: a window placed before that was measured without it.
            if (f->isVisible() && ram(f) != m_ram)
                håll(f);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QSize ram(const QWidget* f) { return f->frameGeometry().size() - f->size(); }
    void håll(QWidget* f)
    {
        const QScopedValueRollback<bool> vakt(m_håller, true);
        håll_på_skärmen(f);
        m_ram = ram(f);
    }
    bool m_håller = false;
    QSize m_ram;
};

void vakta(QWidget* f)
{
    for (QObject* barn : f->children())
        if (dynamic_cast<Skarmvakt*>(barn))
            return;
    new Skarmvakt(f);
}

} // namespace

QRect inom_ytan(const QRect& ram, const QRect& yta)
{
    QRect r(ram.topLeft(), ram.size().boundedTo(yta.size()));
    r.moveLeft(std::clamp(r.left(), yta.left(), yta.left() + yta.width() - r.width()));
    r.moveTop(std::clamp(r.top(), yta.top(), yta.top() + yta.height() - r.height()));
    return r;
}

void centrera_fönster(QWidget* f)
{
    if (!f) return;
    vakta(f);
    QScreen* skärm = skärm_för(f);
    if (!skärm) return;
    const QRect yta = skärm->availableGeometry();
    QSize kant;
    const QSize storlek = yttre_storlek(f, &kant);
    const QSize ny = storlek.boundedTo(yta.size());
    const QPoint hörn(yta.x() + (yta.width() - ny.width()) / 2, yta.y() + (yta.height() - ny.height()) / 2);
    sätt_ram(f, QRect(hörn, ny), kant, storlek);
}

void håll_på_skärmen(QWidget* f)
{
    if (!f || f->isMaximized() || f->isFullScreen() || f->isMinimized()) return;
    const QPoint hörn = f->frameGeometry().topLeft();
    QScreen* skärm = skärm_för(f, &hörn);
    if (!skärm) return;
    QSize kant;
    const QSize storlek = yttre_storlek(f, &kant);
    sätt_ram(f, inom_ytan(QRect(hörn, storlek), skärm->availableGeometry()), kant, storlek);
}

void placera_fönster(QWidget* f, const QPoint& hörn)
{
    if (!f) return;
    vakta(f);
    QScreen* skärm = skärm_för(f, &hörn);
    if (!skärm) {
        f->move(hörn);
        return;
    }
    QSize kant;
    const QSize storlek = yttre_storlek(f, &kant);
    sätt_ram(f, inom_ytan(QRect(hörn, storlek), skärm->availableGeometry()), kant, storlek);
}

} // namespace Module1

namespace Module2 {

void sätt_listhöjd(QComboBox* combo, int höjd)
{
    if (!combo) return;
    QWidget* behållare = combo->parentWidget();
    if (qobject_cast<QGroupBox*>(behållare) || (qobject_cast<QFrame*>(behållare) && behållare->parentWidget()))
        return;
    const int radhöjd = qMax(1, combo->fontMetrics().height() + 2);
    const int rader = qMax(1, (höjd - combo->height()) / radhöjd);
    combo->setMaxVisibleItems(rader);
}

} // namespace Module2

QIcon hjälpbild()
{
    static const QIcon bild = [] {
        QIcon ikon;
        for (const int sida : {16, 24, 32}) {
            QPixmap p(sida, sida);
            p.fill(Qt::transparent);
            QPainter m(&p);
            m.setRenderHint(QPainter::Antialiasing);
            m.setPen(Qt::NoPen);
            m.setBrush(QColor(30, 90, 170));
            m.drawEllipse(QRectF(0.5, 0.5, sida - 1.0, sida - 1.0));
            QFont f = m.font();
            f.setBold(true);
            f.setPixelSize(sida * 3 / 4);
            m.setFont(f);
            m.setPen(Qt::white);
            m.drawText(QRect(0, 0, sida, sida), Qt::AlignCenter, QStringLiteral("?"));
            m.end();
            ikon.addPixmap(p);
        }
        return ikon;
    }();
    return bild;
}

void lägg_till_hjälp(QBoxLayout& rad, QAbstractButton* knapp, bool fet_etikett)
{
    auto* etikett = new QLabel(QStringLiteral("Hjälp ->"));
    if (fet_etikett) {
        QFont f = etikett->font();
        f.setBold(true);
        etikett->setFont(f);
    }
    rad.addWidget(etikett);
    if (knapp->objectName().isEmpty())
        knapp->setObjectName(QStringLiteral("cmdhelp"));
    knapp->setIcon(hjälpbild());
    knapp->setToolTip(QStringLiteral("Hjälp"));
    rad.addWidget(knapp);
}
