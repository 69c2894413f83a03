#pragma once
// A picture box: a picture shown at its natural size from the top-left corner,
// and a drawing surface over it that keeps what is drawn into it (scaled
// pictures, text) until it is emptied.
#include "core/bildlasning.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

class Bildruta : public QWidget {
    Q_OBJECT
public:
    explicit Bildruta(QWidget* parent = nullptr);

    // The box's own picture (may be null).
    const QImage& bild() const { return m_bild; }
    void sätt_bild(const QImage& bild);
    // Loads a picture file into the box, decoded at the size skala_bild shows it
    // in the box as it is now: whole when it fits, else straight at the shrunk
    // size, so a picture of any size loads. False (and the box's picture emptied)
    // when the file cannot be read as a picture.
    bool läs_in(const QString& sökväg);
    // The size of the picture as its file holds it; the size of bild() for a
    // picture set directly.
    QSize naturlig_storlek() const { return m_naturlig.isValid() ? m_naturlig : m_bild.size(); }

    // Empties the drawing surface and the picture.
    void töm();
    // Draws into the surface.
    void rita_bild(const QImage& bild, const QRect& mål);
    void rita_text(const QString& text, const QPoint& punkt);

    // Font and text colour for drawn text.
    QFont ritfont;
    QColor ritfärg = Qt::black;
    // A sunken edge around the box, so an empty box still shows where it is.
    bool kant = false;

    // What has been drawn (for tests and printing).
    const QImage& yta() const { return m_yta; }

Q_SIGNALS:
    void musnedtryck(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void säkra_yta();
    QImage m_bild;
    QImage m_yta;
    QSize m_naturlig;
};

// Loads a picture file (BMP, GIF, JPEG, ICO and whatever else the image reader
// knows) at its own size; a null image when it cannot be loaded, also when it is
// too large to decode whole.
QImage ladda_bild(const QString& sökväg);

// Reads a picture file at most `högst` large, proportions kept: at its own size
// when it fits, else decoded straight at the shrunk size, so that a large JPEG
// is never decoded whole. An empty `högst` sets no limit.
Lästbild ladda_bild_högst(const QString& sökväg, QSize högst);
// Reads a picture file at the size skala_bild draws it in a box of this size:
// whole when it fits the box, else at the shrunk size.
Lästbild ladda_bild_för_ruta(const QString& sökväg, QSize ruta);
// The largest a picture is shown or handed on whole (the full-size view, the
// clipboard): twice the screen each way, so a picture larger than the screen is
// still shown larger than it, and never so large that it cannot be decoded.
QSize största_visning();

class QLabel;
// A label used as a picture box keeps what is drawn into it as its pixmap, the
// size of its inside; each draw starts from it, so text is written over what
// the box shows.
// Draws a picture file as skala_bild shows a picture: at its natural size from
// the top-left corner, or shrunk to fit and centred when it is larger. False
// when the file does not load as a picture (the box stays as it was).
bool rita_bild_i_etikett(QLabel& ruta, const QString& fil);
// Writes text in black Arial 10 with its top left at `punkt`.
void rita_text_i_etikett(QLabel& ruta, const QString& text, QPoint punkt);
// Empties the box and shows a picture file in it as rita_bild_i_etikett does;
// for a missing file the box's text is "Fil saknas!", for a file that is no
// picture "Ogiltig bild!", placed at (1, 30); an empty path leaves the box empty.
void visa_i_bildetikett(QLabel& ruta, const QString& fil);

namespace Module2 {
// Shrinks the box's picture to fit the box, keeping its proportions; a picture
// that fits is left as it is. Errors go to the common error box.
void skala_bild(Bildruta& ruta, bool centrera);
} // namespace Module2
