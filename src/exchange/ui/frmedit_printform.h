#pragma once
// The label template: two label boxes of fixed place and size (a long narrow one
// and a shorter, taller one) carrying the same text and, optionally, a picture
// in a square box. Never shown: it is filled and its image printed at its true
// size. One instance lives from its first use to the end of the run
// (app().del<frmedit_printform>()); each print overwrites both texts and pictures.
#include <QImage>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QPagedPaintDevice;

class frmedit_printform : public QWidget {
    Q_OBJECT
public:
    frmedit_printform();

    QFrame* frame_printetikett = nullptr;
    QFrame* Picture1 = nullptr;                 // label box 0, the long one
    QFrame* Picture2 = nullptr;                 // label box 1, the short one
    std::array<QLabel*, 2> lbletikett{};
    std::array<QLabel*, 2> pic_etikett{};

    // Both labels' text, and the picture (a null image: no picture and no border).
    void fyll(const QString& text, const QImage& bild);
    // The printed part of the template (the two label boxes) on one page at its
    // true size. Throws Fel when the device cannot be drawn on.
    void skriv_ut(QPagedPaintDevice& enhet);
};
