/*
 * Measures users' texts against the room a widget gives them, draws the cut form and answers
 * tooltip events with the whole text. The label and the check box each hold a Kapning, and
 * painting and tooltip both go through it, so the two agree on whether a text is cut. Drop-downs
 * and wrapped labels keep their own painting and get only the tooltip, from an event filter that
 * measures when the tooltip is asked for. Headers and menu entries are cut by number of characters
 * at the moment they are set, so a changed title has to be set again.
 */
#include "eliderande.h"

#include "core/namnregler.h"
#include "core/text.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

namespace elidering {

int standardbredd(const QFontMetrics& fm) { return fm.averageCharWidth() * 30; }

int Kapning::textbredd(const QString& text, const QFont& font) const
{
    // Text and font together are the key of the kept width. An empty text in the default font
    // matches the initial values and gets 0 without being measured.
    if (text != m_text || font != m_font) {
        m_text = text;
        m_font = font;
        m_textbredd = QFontMetrics(font).horizontalAdvance(namnregler::en_rad(text));
        // Marks the kept cut text as out of date. visad compares only widths, so without this a
        // new text at the same width would come back as the old one.
        m_bredd = -1;
    }
    return m_textbredd;
}

const QString& Kapning::visad(const QString& text, const QFont& font, int bredd) const
{
    // Called for its side effect: a new text or font resets m_bredd, so it has to run before the
    // width is compared. The reference returned is to the kept string, which a later call with
    // other arguments overwrites.
    textbredd(text, font);
    if (bredd != m_bredd) {
        m_bredd = bredd;
        m_visad = QFontMetrics(font).elidedText(namnregler::en_rad(text), Qt::ElideRight, bredd);
    }
    return m_visad;
}

int mallbredd(const QFontMetrics& fm, const QString& mall, int minst_tecken)
{
    // With a template 80 pixels wide, an average character of 7 and minst_tecken 15 the room is
    // 105; with minst_tecken 0 it is the template's own 80.
    return qMax(fm.horizontalAdvance(mall), fm.averageCharWidth() * minst_tecken);
}

namespace {

// A one-line text: line breaks are shown as spaces.
using namnregler::en_rad;

// The whole text as the tooltip when the event asks for a tooltip and the text
// is cut; a tooltip of the widget's own that says something else follows it on
// the next line. `cut` is asked only for a tooltip event: measuring a long text
// on every event a widget gets is not free.
bool visa_hela_texten(QWidget* w, QEvent* e, const std::function<bool()>& cut, const QString& text)
{
    if (e->type() != QEvent::ToolTip || !cut())
        return false;
    const QString egen = w->toolTip();
    // Both tests belong to the condition, since ?: binds looser than ||. An own tooltip equal to
    // the text is thus not shown twice.
    const QString tips = egen.isEmpty() || egen == text ? text : text + u'\n' + egen;
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tips, w);
    return true;
}

// Shows the text `hel` gives as a widget's tooltip when it is not empty (the
// widget's text does not fit); otherwise the widget's own tooltip as usual.
class Helatextvakt : public QObject {
public:
    // The widget is the filter's parent and deletes it, so callers keep no pointer to it, and the
    // widget captured in `hel` lives as long as the filter is in use.
    Helatextvakt(QWidget* w, std::function<QString()> hel) : QObject(w), m_hel(std::move(hel))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip || o != parent())
            return false;
        auto* w = static_cast<QWidget*>(o);
        // Asked once per tooltip event, and the answer serves both as the text and as the test:
        // empty means that everything fits, and the event goes on to the widget.
        const QString hel = m_hel();
        return visa_hela_texten(w, e, [&] { return !hel.isEmpty(); }, hel);
    }

private:
    std::function<QString()> m_hel;
};

} // namespace

void håll_bredden(QComboBox* ruta, int tecken)
{
    // With this policy the size hint follows the minimum contents length and not the longest
    // entry, so the next line alone sets the width.
    ruta->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ruta->setMinimumContentsLength(tecken);
    new Helatextvakt(ruta, [ruta] {
        const QString text = ruta->currentText();
        QStyleOptionComboBox opt;
        opt.initFrom(ruta);
        opt.editable = ruta->isEditable();
        // The style gives the rectangle of the edit field, so frame and arrow are not counted as
        // room for the text.
        const int plats =
            ruta->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, ruta).width();
        return ruta->fontMetrics().horizontalAdvance(en_rad(text)) > plats ? text : QString();
    });
}

void radbryt_inom_fönstret(QLabel* etikett)
{
    etikett->setTextFormat(Qt::PlainText);
    etikett->setWordWrap(true);
    QSizePolicy p = etikett->sizePolicy();
    // The layout disregards the width the label would ask for. Height for width lets it ask
    // instead how tall the wrapped text becomes at the width given.
    p.setHorizontalPolicy(QSizePolicy::Ignored);
    p.setHeightForWidth(true);
    etikett->setSizePolicy(p);
    new Helatextvakt(etikett, [etikett] {
        const QString text = etikett->text();
        const int plats = etikett->contentsRect().width() - 2 * etikett->margin();
        static const QRegularExpression blanka(QStringLiteral("\\s+"));
        // Wrapping takes care of texts of several words, so only a single word wider than the line
        // counts as cut. With 200 pixels of room, ten words of 60 give no extra tooltip, one word
        // of 260 does.
        for (const QString& ord : text.split(blanka, Qt::SkipEmptyParts))
            if (etikett->fontMetrics().horizontalAdvance(ord) > plats)
                return text;
        return QString();
    });
}

void sätt_titelpost(QAction* post, const QString& före, const QString& titel, const QString& efter)
{
    const QString kort = Module2::kortad_rubrik(titel);
    post->setText(före + kort + efter);
    // Set in both cases, so that a title changed from long to short loses its earlier tooltip.
    post->setToolTip(kort == titel ? QString() : före + titel + efter);
    // A menu does not show its entries' tooltips unless told to. Only menus that already hold the
    // entry are found here, so it has to be added to its menu before this call.
    for (QObject* o : post->associatedObjects())
        if (auto* meny = qobject_cast<QMenu*>(o))
            meny->setToolTipsVisible(true);
}

void sätt_rubriker(QTableWidget* tabell, const QStringList& rubriker)
{
    // Columns are added but never removed: three titles in a table of five columns leave five.
    // They must exist before a header item can be placed in them.
    tabell->setColumnCount(qMax(tabell->columnCount(), int(rubriker.size())));
    for (int i = 0; i < rubriker.size(); ++i) {
        auto* post = new QTableWidgetItem(Module2::kortad_rubrik(rubriker[i]));
        if (post->text() != rubriker[i])
            post->setToolTip(rubriker[i]);
        tabell->setHorizontalHeaderItem(i, post);
    }
}

void sätt_rubriker(QTreeWidget* lista, const QStringList& rubriker)
{
    QStringList korta;
    for (const QString& r : rubriker)
        korta << Module2::kortad_rubrik(r);
    lista->setHeaderLabels(korta);
    for (int i = 0; i < rubriker.size(); ++i)
        lista->headerItem()->setToolTip(i, korta[i] == rubriker[i] ? QString() : rubriker[i]);
}

} // namespace elidering

// ---------------------------------------------------------------------------

Eliderandeetikett::Eliderandeetikett(const QString& text, QWidget* förälder, int önskad_bredd)
    : QLabel(förälder), m_önskad_bredd(önskad_bredd)
{
    // Users' texts may hold characters that look like markup; as plain text they are shown as
    // typed, and the measured width is that of what is drawn.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QRect Eliderandeetikett::textyta() const
{
    const int m = margin();
    QRect r = contentsRect().adjusted(m, m, -m, -m);
    // Follows QLabel's rule for an indent that is not set: half an x when there is a frame,
    // otherwise none. With frame 1, margin 2 and an x of 8 pixels, a left-aligned label 100 wide
    // has 100 - 2 - 4 - 4 = 90 pixels for text.
    const int indrag = indent() < 0 ? (frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0) : indent();
    if (indrag > 0) {
        if (alignment() & Qt::AlignLeft) r.setLeft(r.left() + indrag);
        else if (alignment() & Qt::AlignRight) r.setRight(r.right() - indrag);
    }
    return r;
}

// A text exactly as wide as the room is not cut: 120 in 120 is whole, 121 is cut.
bool Eliderandeetikett::eliderad() const { return m_kapning.kapad(text(), font(), textyta().width()); }

QString Eliderandeetikett::visad_text() const { return m_kapning.visad(text(), font(), textyta().width()); }

void Eliderandeetikett::sätt_mall(const QString& mall, int minst_tecken)
{
    m_mall = mall;
    m_minst_tecken = minst_tecken;
    updateGeometry();
}

QSize Eliderandeetikett::sizeHint() const
{
    QSize s = QLabel::sizeHint();
    const int tak = m_önskad_bredd > 0 ? m_önskad_bredd : elidering::standardbredd(fontMetrics());
    // What the label's present width loses to frame, margin and indent; added to the text's room
    // so that the text itself gets the width asked for.
    const int ram = qMax(0, width() - textyta().width());
    // A label with line breaks is drawn on one line: its height is one line's.
    s.setHeight(qMin(s.height(), fontMetrics().height() + 2 * (margin() + frameWidth())));
    // A template overrides both the text and the cap. Without one, a text of 400 with a cap of 210
    // and 6 around it asks for 216, and a text of 50 for 56.
    if (!m_mall.isNull())
        s.setWidth(elidering::mallbredd(fontMetrics(), m_mall, m_minst_tecken) + ram);
    else
        s.setWidth(qMin(s.width(), tak + ram));
    return s;
}

QSize Eliderandeetikett::minimumSizeHint() const
{
    QSize s = sizeHint();
    const int ram = 2 * (margin() + frameWidth());
    // The smaller of the two, so a text shorter than an ellipsis does not ask for more than it
    // needs.
    s.setWidth(qMin(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + ram));
    return s;
}

void Eliderandeetikett::paintEvent(QPaintEvent* e)
{
    // QLabel can draw a text that fits and has no line break. One with a break goes the other way
    // even when it fits, since QLabel would draw it on several lines.
    if (!eliderad() && !std::any_of(text().cbegin(), text().cend(), namnregler::radbrytning)) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    // QLabel's own painting is skipped on this path, so the frame has to be drawn here.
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

// The room the style leaves for the caption beside the box, not the width of the caption as in
// Kapning::textbredd.
int Eliderandekryssruta::textbredd() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this).width();
}

bool Eliderandekryssruta::eliderad() const { return m_kapning.kapad(text(), font(), textbredd()); }

void Eliderandekryssruta::sätt_mall(const QString& mall, int minst_tecken)
{
    m_mall = mall;
    m_minst_tecken = minst_tecken;
    updateGeometry();
}

QSize Eliderandekryssruta::sizeHint() const
{
    QSize s = QCheckBox::sizeHint();
    const int tak = m_önskad_bredd > 0 ? m_önskad_bredd : elidering::standardbredd(fontMetrics());
    // QCheckBox's hint covers the whole caption, so its width is exchanged for the one wanted.
    // With a hint of 424, a caption of 400 and a cap of 210 the result is 424 - 190 = 234; a
    // template of 150 gives 174.
    const int text = m_kapning.textbredd(this->text(), font());
    if (!m_mall.isNull())
        s.setWidth(s.width() - text + elidering::mallbredd(fontMetrics(), m_mall, m_minst_tecken));
    else if (text > tak)
        s.setWidth(s.width() - (text - tak));
    return s;
}

QSize Eliderandekryssruta::minimumSizeHint() const
{
    QSize s = sizeHint();
    const int hel = m_kapning.textbredd(this->text(), font());
    const int text = qMin(hel, fontMetrics().horizontalAdvance(QStringLiteral("…")));
    // Taken from QCheckBox's hint, which holds the whole caption; the class's own hint may already
    // be shortened, and subtracting the whole caption from it would give too little.
    const int utan_text = QCheckBox::sizeHint().width() - hel;
    s.setWidth(qMin(s.width(), utan_text + text));
    return s;
}

void Eliderandekryssruta::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect yta = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    // Only the style option gets the cut caption. text() stays whole for the tooltip and for the
    // next measurement.
    opt.text = m_kapning.visad(text(), font(), yta.width());
    p.drawControl(QStyle::CE_CheckBox, opt);
}

bool Eliderandekryssruta::event(QEvent* e)
{
    if (elidering::visa_hela_texten(this, e, [this] { return eliderad(); }, text()))
        return true;
    return QCheckBox::event(e);
}
