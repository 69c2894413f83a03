#pragma once
// A picture box: a picture shown at its natural size from the top-left corner,
// and a drawing surface over it that keeps what is drawn into it (scaled
// pictures, text) until it is emptied.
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
    // Loads a picture file into the box; false (and the box's picture emptied)
    // when the file cannot be read as a picture.
    bool läs_in(const QString& sökväg);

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
};

// Loads a picture file (BMP, GIF, JPEG, ICO and whatever else the image reader
// knows); a null image when it cannot be loaded.
QImage ladda_bild(const QString& sökväg);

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
// for a file that is missing or cannot be read the box's text is "Fil saknas!",
// placed at (1, 30); an empty path leaves the box empty.
void visa_i_bildetikett(QLabel& ruta, const QString& fil);

namespace Module2 {
// Shrinks the box's picture to fit the box, keeping its proportions; a picture
// that fits is left as it is. Errors go to the common error box.
void skala_bild(Bildruta& ruta, bool centrera);
} // namespace Module2
