/*
 * Draws a scrolled grid of thumbnail buttons and reports presses and keys on it as signals. The
 * button list, the button size and the scroll value are the shared state: the layout step turns
 * the viewport size, button size and count into columns and a scroll range, and painting and hit
 * testing both read that layout. It must therefore be redone when a size changes or the list is
 * emptied, before a position is asked for. A press reports an index and leaves the checked state
 * alone; the receiver decides and calls sätt_vald.
 */
#include "miniatyrrutnat.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QToolTip>

Miniatyrrutnat::Miniatyrrutnat(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("picFrame"));
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setObjectName(QStringLiteral("vsbSlide"));
    viewport()->setObjectName(QStringLiteral("picSlide"));
    // The canvas has the colour of the buttons, as the thumbnails' own background.
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Button);
    QFont f = font();
    f.setPointSizeF(8.25);
    setFont(f);
    lägg_ut();
}

// The pictures already in the buttons are not rescaled here, only the layout is. A caller that
// changes the size has to supply thumbnails made for the new bildyta.
void Miniatyrrutnat::sätt_tum(QSize tum)
{
    if (tum == m_tum)
        return;
    m_tum = tum;
    lägg_ut();
}

int Miniatyrrutnat::texthöjd() const { return fontMetrics().height(); }

QSize Miniatyrrutnat::bildyta() const { return bilder::miniatyryta(m_tum, texthöjd()); }

// With 4 columns, buttons 0, 4 and 8 each start a row and cause a new layout; the others only need
// their own rectangle painted, and only when it is in view. The modulo needs a layout with at
// least one column.
void Miniatyrrutnat::lägg_till(Miniatyrknapp k)
{
    m_knappar.push_back(std::move(k));
    const int i = antal() - 1;
    // A new row changes the canvas and the scroll range; the buttons already
    // placed stay where they are.
    if (i % m_rutnät.kolumner == 0)
        lägg_ut_utan_ritning();
    if (knapprektangel(i).intersects(viewport()->rect()))
        viewport()->update(knapprektangel(i));
}

void Miniatyrrutnat::töm()
{
    m_knappar.clear();
    lägg_ut();
    verticalScrollBar()->setValue(0);
}

// An index outside the grid and a state the button already has are ignored, so callers may repeat
// a call without causing a repaint.
void Miniatyrrutnat::sätt_vald(int i, bool vald)
{
    if (i < 0 || i >= antal() || m_knappar[size_t(i)].vald == vald)
        return;
    m_knappar[size_t(i)].vald = vald;
    viewport()->update(knapprektangel(i));
}

int Miniatyrrutnat::första_valda() const
{
    for (int i = 0; i < antal(); ++i)
        if (m_knappar[size_t(i)].vald)
            return i;
    return -1;
}

void Miniatyrrutnat::lägg_ut()
{
    lägg_ut_utan_ritning();
    viewport()->update();
}

void Miniatyrrutnat::lägg_ut_utan_ritning()
{
    // The columns are counted in the frame's inner width less the scroll bar,
    // which always stands at the right edge.
    const int rull = verticalScrollBar()->sizeHint().width();
    m_rutnät = bilder::beräkna_rutnät(viewport()->size() + QSize(rull, 0), rull, m_tum, antal());
    QScrollBar* s = verticalScrollBar();
    s->setRange(0, m_rutnät.rullmax);
    s->setSingleStep(m_tum.height());
    // The page step is kept at 1 or more even while the viewport has no height.
    s->setPageStep(std::max(1, viewport()->height()));
    s->setEnabled(m_rutnät.rull_på);
}

QRect Miniatyrrutnat::knapprektangel(int i) const
{
    return QRect(m_rutnät.plats(i, m_tum) - QPoint(0, verticalScrollBar()->value()), m_tum);
}

// The inverse of knapprektangel: the scroll value is added back before dividing. With 4 columns of
// 100 x 100 buttons scrolled by 200, the point (250, 30) gives y = 230, row 2, column 2 and so
// button 10. The x test keeps the empty strip right of the last column from counting as the next
// row.
int Miniatyrrutnat::knapp_vid(QPoint punkt) const
{
    const int y = punkt.y() + verticalScrollBar()->value();
    if (punkt.x() < 0 || y < 0 || punkt.x() >= m_rutnät.kolumner * m_tum.width())
        return -1;
    const int i = (y / m_tum.height()) * m_rutnät.kolumner + punkt.x() / m_tum.width();
    return i < antal() ? i : -1;
}

void Miniatyrrutnat::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    const QRect synligt = e->rect();
    const int topp = verticalScrollBar()->value();
    const int W = m_tum.width(), H = m_tum.height();
    const int första = std::max(0, (synligt.top() + topp) / H) * m_rutnät.kolumner;
    const int sista = std::min(antal() - 1, ((synligt.bottom() + topp) / H + 1) * m_rutnät.kolumner - 1);
    const QSize yta = bildyta();
    const int th = texthöjd();
    p.setFont(font());
    for (int i = första; i <= sista; ++i) {
        const Miniatyrknapp& k = m_knappar[size_t(i)];
        const QRect r = knapprektangel(i);
        if (!r.intersects(synligt))
            continue;
        QStyleOptionButton opt;
        opt.initFrom(this);
        // initFrom has filled in the whole widget's rectangle and state, so both are replaced by
        // the button's own.
        opt.rect = r;
        opt.state = QStyle::State_Enabled | (k.vald ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised);
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
        if (k.vald) {
            // A pressed thumbnail is marked plainly, whatever the style's pressed look.
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
        const int skjut = k.vald ? 1 : 0;
        // The pixmap is drawn at its own size but centred by the width of bildyta, so it is
        // expected to be exactly that wide.
        p.drawPixmap(r.left() + (W - yta.width()) / 2 + skjut, r.top() + 6 + skjut, k.bild);
        const QRect text(r.left() + 4 + skjut, r.bottom() - th - 5 + skjut, W - 8, th);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, k.text);
    }
}

void Miniatyrrutnat::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    lägg_ut();
}

// Positions are worked out from the scroll value when drawing, so scrolling needs a repaint but no
// new layout.
void Miniatyrrutnat::scrollContentsBy(int, int) { viewport()->update(); }

void Miniatyrrutnat::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    const int i = knapp_vid(e->position().toPoint());
    if (i >= 0)
        Q_EMIT tryckt(i, e->button(), e->modifiers(), e->globalPosition().toPoint());
}

// Keys go to the receiver instead of the base class, so the scroll area's own arrow and page
// scrolling does not run. The event pointer is valid only during the emit.
void Miniatyrrutnat::keyPressEvent(QKeyEvent* e) { Q_EMIT tangent(e, true); }

void Miniatyrrutnat::keyReleaseEvent(QKeyEvent* e) { Q_EMIT tangent(e, false); }

bool Miniatyrrutnat::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int i = knapp_vid(h->pos());
        if (i >= 0)
            QToolTip::showText(h->globalPos(), m_knappar[size_t(i)].tips, viewport(), knapprektangel(i));
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}
