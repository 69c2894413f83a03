#pragma once
// The thumbnail browser's grid: a framed, vertically scrolled canvas of
// thumbnail buttons in rows, each a picture with a caption that can be pressed
// in (checked) or out. The buttons are drawn, not widgets, so a list of
// thousands scrolls as lightly as one of ten; they are laid out again only when
// the frame changes size or buttons are added.
#include "pictures/miniatyr.h"

#include <QAbstractScrollArea>
#include <QPixmap>
#include <vector>

struct Miniatyrknapp {
    QPixmap bild;   // the thumbnail drawn for the picture area
    QString text;   // the caption as it fits the button
    QString tips;   // the whole caption
    QString tag;    // the picture's path; for films "*", volume number, "*", film number
    bool vald = false;
};

class Miniatyrrutnat : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit Miniatyrrutnat(QWidget* parent = nullptr);

    // The size of every button (the browser's thumbnail height and width).
    QSize tum() const { return m_tum; }
    void sätt_tum(QSize tum);
    // The picture area inside a button, for the font in use.
    QSize bildyta() const;
    // The height of a caption line.
    int texthöjd() const;

    int antal() const { return int(m_knappar.size()); }
    const Miniatyrknapp& knapp(int i) const { return m_knappar[size_t(i)]; }
    void lägg_till(Miniatyrknapp k);
    void töm();
    void sätt_vald(int i, bool vald);
    // The first checked button in grid order, -1 when none.
    int första_valda() const;

    // The grid as laid out for the present size.
    const bilder::Rutnät& rutnät() const { return m_rutnät; }
    // Lays the buttons out for the frame's size (columns, canvas, scroll range).
    void lägg_ut();
    // The button at a point of the viewport; -1 when none.
    int knapp_vid(QPoint punkt) const;
    // A button's rectangle in the viewport.
    QRect knapprektangel(int i) const;

Q_SIGNALS:
    // A mouse press on a button.
    void tryckt(int index, Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter, QPoint global);
    void tangent(QKeyEvent* e, bool ned);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void lägg_ut_utan_ritning();
    std::vector<Miniatyrknapp> m_knappar;
    QSize m_tum{bilder::k_minsta_tum, bilder::k_minsta_tum};
    bilder::Rutnät m_rutnät;
};
