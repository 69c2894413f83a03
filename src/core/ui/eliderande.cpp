#include "eliderande.h"

#include "core/namnregler.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>
#include <functional>

namespace elidering {

int standardbredd(const QFontMetrics& fm) { return fm.averageCharWidth() * 30; }

namespace {

// A one-line text: line breaks are shown as spaces.
using namnregler::en_rad;

// The whole text as the tooltip when the event asks for a tooltip, the
// widget's own tooltip is empty and the text is cut. `cut` is asked only for a
// tooltip event: measuring a long text on every event a widget gets is not free.
bool visa_hela_texten(QWidget* w, QEvent* e, const std::function<bool()>& cut, const QString& text)
{
    if (e->type() != QEvent::ToolTip || !w->toolTip().isEmpty() || !cut())
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text, w);
    return true;
}

} // namespace
} // namespace elidering

// ---------------------------------------------------------------------------

Eliderandeetikett::Eliderandeetikett(const QString& text, QWidget* förälder, int önskad_bredd)
    : QLabel(förälder), m_önskad_bredd(önskad_bredd)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QRect Eliderandeetikett::textyta() const
{
    const int m = margin();
    QRect r = contentsRect().adjusted(m, m, -m, -m);
    const int indrag = indent() < 0 ? (frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0) : indent();
    if (indrag > 0) {
        if (alignment() & Qt::AlignLeft) r.setLeft(r.left() + indrag);
        else if (alignment() & Qt::AlignRight) r.setRight(r.right() - indrag);
    }
    return r;
}

bool Eliderandeetikett::eliderad() const
{
    return fontMetrics().horizontalAdvance(elidering::en_rad(text())) > textyta().width();
}

QString Eliderandeetikett::visad_text() const
{
    return fontMetrics().elidedText(elidering::en_rad(text()), Qt::ElideRight, textyta().width());
}

QSize Eliderandeetikett::sizeHint() const
{
    QSize s = QLabel::sizeHint();
    const int tak = m_önskad_bredd > 0 ? m_önskad_bredd : elidering::standardbredd(fontMetrics());
    const int ram = width() - textyta().width();
    // A label with line breaks is drawn on one line: its height is one line's.
    s.setHeight(qMin(s.height(), fontMetrics().height() + 2 * (margin() + frameWidth())));
    s.setWidth(qMin(s.width(), tak + qMax(0, ram)));
    return s;
}

QSize Eliderandeetikett::minimumSizeHint() const
{
    QSize s = sizeHint();
    const int ram = 2 * (margin() + frameWidth());
    s.setWidth(qMin(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + ram));
    return s;
}

void Eliderandeetikett::paintEvent(QPaintEvent* e)
{
    if (!eliderad() && !std::any_of(text().cbegin(), text().cend(), namnregler::radbrytning)) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect r = textyta();
    const Qt::Alignment just = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&p, r, int(just), palette(), isEnabled(), visad_text(), foregroundRole());
}

bool Eliderandeetikett::event(QEvent* e)
{
    if (elidering::visa_hela_texten(this, e, [this] { return eliderad(); }, text()))
        return true;
    return QLabel::event(e);
}

// ---------------------------------------------------------------------------

Eliderandekryssruta::Eliderandekryssruta(const QString& text, QWidget* förälder, int önskad_bredd)
    : QCheckBox(text, förälder), m_önskad_bredd(önskad_bredd)
{
}

int Eliderandekryssruta::textbredd() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this).width();
}

bool Eliderandekryssruta::eliderad() const
{
    return fontMetrics().horizontalAdvance(elidering::en_rad(text())) > textbredd();
}

QSize Eliderandekryssruta::sizeHint() const
{
    QSize s = QCheckBox::sizeHint();
    const int tak = m_önskad_bredd > 0 ? m_önskad_bredd : elidering::standardbredd(fontMetrics());
    const int text = fontMetrics().horizontalAdvance(elidering::en_rad(this->text()));
    if (text > tak)
        s.setWidth(s.width() - (text - tak));
    return s;
}

QSize Eliderandekryssruta::minimumSizeHint() const
{
    QSize s = sizeHint();
    const int text = qMin(fontMetrics().horizontalAdvance(elidering::en_rad(this->text())),
                          fontMetrics().horizontalAdvance(QStringLiteral("…")));
    const int utan_text = QCheckBox::sizeHint().width() - fontMetrics().horizontalAdvance(elidering::en_rad(this->text()));
    s.setWidth(qMin(s.width(), utan_text + text));
    return s;
}

void Eliderandekryssruta::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect yta = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    opt.text = fontMetrics().elidedText(elidering::en_rad(text()), Qt::ElideRight, yta.width());
    p.drawControl(QStyle::CE_CheckBox, opt);
}

bool Eliderandekryssruta::event(QEvent* e)
{
    if (elidering::visa_hela_texten(this, e, [this] { return eliderad(); }, text()))
        return true;
    return QCheckBox::event(e);
}
