#pragma once
// Labels and check boxes that show a user's text in a fixed layout. What does
// not fit is cut with an ellipsis and the whole text is in the tooltip, so a
// long name never makes its window wider than the screen. text() stays the
// whole text.
#include <QCheckBox>
#include <QFont>
#include <QLabel>

class QAction;
class QComboBox;
class QTableWidget;
class QTreeWidget;

namespace elidering {
// A text drawn on one line and cut with an ellipsis to a width, kept for the
// last text, font and width asked: a repaint or a tooltip does not measure a
// long text again.
class Kapning {
public:
    // The width of the whole text on one line.
    int textbredd(const QString& text, const QFont& font) const;
    bool kapad(const QString& text, const QFont& font, int bredd) const { return textbredd(text, font) > bredd; }
    const QString& visad(const QString& text, const QFont& font, int bredd) const;

private:
    mutable QString m_text;
    mutable QFont m_font;
    mutable int m_textbredd = 0;
    mutable int m_bredd = -1;
    mutable QString m_visad;
};
} // namespace elidering

// A one-line label of plain text. It asks for at most `önskad_bredd` pixels
// (0: about 30 characters of its font) and can be made as narrow as an
// ellipsis.
class Eliderandeetikett : public QLabel {
    Q_OBJECT
public:
    explicit Eliderandeetikett(const QString& text = QString(), QWidget* förälder = nullptr, int önskad_bredd = 0);

    // True when the text is cut at the label's present width.
    bool eliderad() const;
    // The text as it is drawn at the label's present width.
    QString visad_text() const;
    // From now on the label asks for the room `mall` takes, and at least
    // `minst_tecken` average characters, whatever text it is given: a layout of
    // such labels keeps the width it was designed with (the labels of the
    // data-field titles, which the user may make of any length).
    void sätt_mall(const QString& mall, int minst_tecken = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QRect textyta() const;
    int m_önskad_bredd;
    QString m_mall;
    int m_minst_tecken = 0;
    elidering::Kapning m_kapning;
};

// A check box whose caption is a user's text (a data-field title): cut with an
// ellipsis like the label above, the whole caption in the tooltip.
class Eliderandekryssruta : public QCheckBox {
    Q_OBJECT
public:
    explicit Eliderandekryssruta(const QString& text = QString(), QWidget* förälder = nullptr, int önskad_bredd = 0);

    bool eliderad() const;
    // As the label's: the caption's room is that of `mall`, whatever the caption.
    void sätt_mall(const QString& mall, int minst_tecken = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    int textbredd() const;
    int m_önskad_bredd;
    QString m_mall;
    int m_minst_tecken = 0;
    elidering::Kapning m_kapning;
};

namespace elidering {
// The width asked for when none is given: about 30 average characters.
int standardbredd(const QFontMetrics& fm);
// The room of a template text: its width, and at least `minst_tecken` average
// characters.
int mallbredd(const QFontMetrics& fm, const QString& mall, int minst_tecken);

// A drop-down whose entries are users' texts (data-field titles): as wide as
// `tecken` average characters whatever its entries hold; an entry shown that
// does not fit is whole in the tooltip (after the drop-down's own tooltip).
void håll_bredden(QComboBox* ruta, int tecken);
// A label of plain text wrapped at its blanks that holds a user's text: as wide
// as the rest of its window makes it, so that a word longer than a line (a text
// without blanks) never widens the window; such a word is cut at the edge and
// the whole text is the tooltip.
void radbryt_inom_fönstret(QLabel* etikett);
// Column headers that name data fields: each cut to a line of
// Module2::k_rubriktecken characters, so that no column is sized to a long
// title, and whole in its tooltip.
void sätt_rubriker(QTreeWidget* lista, const QStringList& rubriker);
void sätt_rubriker(QTableWidget* tabell, const QStringList& rubriker);
// A menu entry whose caption names a data field: `före`, the title cut to a
// line of Module2::k_rubriktecken characters, `efter`; the whole caption is its
// tooltip when the title was cut.
void sätt_titelpost(QAction* post, const QString& före, const QString& titel, const QString& efter = QString());
} // namespace elidering
