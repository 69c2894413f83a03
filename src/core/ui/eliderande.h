#pragma once
// Labels and check boxes that show a user's text in a fixed layout. What does
// not fit is cut with an ellipsis and the whole text is in the tooltip, so a
// long name never makes its window wider than the screen. text() stays the
// whole text.
#include <QCheckBox>
#include <QLabel>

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QRect textyta() const;
    int m_önskad_bredd;
};

// A check box whose caption is a user's text (a data-field title): cut with an
// ellipsis like the label above, the whole caption in the tooltip.
class Eliderandekryssruta : public QCheckBox {
    Q_OBJECT
public:
    explicit Eliderandekryssruta(const QString& text = QString(), QWidget* förälder = nullptr, int önskad_bredd = 0);

    bool eliderad() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    int textbredd() const;
    int m_önskad_bredd;
};

namespace elidering {
// The width asked for when none is given: about 30 average characters.
int standardbredd(const QFontMetrics& fm);
} // namespace elidering
