#pragma once
// Thumbnails: where a picture is drawn in a thumbnail button, reading a picture
// file straight at that size, drawing the thumbnail, fitting its caption, and
// laying the buttons out in the browser's grid.
#include "core/bildlasning.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace bilder {

// The thumbnail size the browser accepts, in pixels.
inline constexpr int k_minsta_tum = 78;
inline constexpr int k_största_tum = 500;

// The picture area of a button: 20 pixels narrower than the button, and lower
// by the caption's line height and 17.
QSize miniatyryta(QSize knapp, int texthöjd);

// Where a picture of this size is drawn in the area: never enlarged, shrunk with
// its proportions kept so that it lies inside the area less one pixel on every
// side, and centred (positions rounded down). An empty picture or area gives an
// empty rectangle.
QRect miniatyrmål(QSize bild, QSize yta);

// A picture read for a thumbnail: the picture at (about) its drawn size, and its
// natural size.
using Nedskalad = Lästbild;
// Reads a picture file straight at the size it is drawn in the area, so that a
// large JPEG is never decoded whole. A file that is no readable picture gives a
// null picture.
Nedskalad läs_nedskalad(const QString& sökväg, QSize yta);

// The thumbnail: the area filled with the background and the picture drawn
// centred at miniatyrmål(); with `linje` a black frame one pixel outside it.
QImage rita_miniatyrbild(const Nedskalad& bild, QSize yta, bool linje, QColor bakgrund);

// The thumbnail of a file that is no readable picture: the area filled with the
// background and `text` written centred in it, so the file still has its place
// in the grid.
QImage rita_oläslig_miniatyr(QSize yta, QColor bakgrund, const QFont& font, const QString& text);

// Makes the thumbnails of a list of picture files on a few worker threads and
// hands them back in list order, each as soon as it and those before it are
// made. The workers run at most a window of pictures ahead of the taker, so a
// list of thousands holds only a handful of decoded pictures at a time.
// Destroying the queue (or avbryt()) drops the pictures not yet started and
// waits for the ones being made.
class Miniatyrkö {
public:
    Miniatyrkö(QStringList filer, QSize yta, bool linje, QColor bakgrund, int trådar = 0);
    ~Miniatyrkö();
    Miniatyrkö(const Miniatyrkö&) = delete;
    Miniatyrkö& operator=(const Miniatyrkö&) = delete;

    // The next thumbnail in list order: a null image for a file that is no
    // readable picture; nothing when the list is done or the queue was stopped.
    std::optional<QImage> nästa();
    void avbryt();

private:
    void arbeta();
    const QStringList m_filer;  // read by every worker: const, so nothing detaches it
    QSize m_yta;
    bool m_linje;
    QColor m_bakgrund;
    std::vector<std::optional<QImage>> m_klara;
    qsizetype m_start = 0;  // the next picture a worker takes
    qsizetype m_ut = 0;     // the next picture handed out
    bool m_avbruten = false;
    std::mutex m_lås;
    std::condition_variable m_klar;
    std::condition_variable m_plats;
    std::vector<std::thread> m_trådar;
};

// The caption for a button of this width: the whole text when it fits in the
// width less 15, otherwise its longest beginning that leaves room for "...",
// followed by "...". `bredd` measures a text in the buttons' font.
QString anpassa_bildtext(const QString& text, int knappbredd, const std::function<int(const QString&)>& bredd);

// The grid of `antal` thumbnails of size `tum` in a frame whose inner size is
// given, with a vertical scroll bar of width `rullbredd` inside the frame.
struct Rutnät {
    int kolumner = 1;   // at least one, also when no whole thumbnail fits
    int rader = 0;
    QSize duk;          // the canvas holding every thumbnail
    int rullmax = 0;    // the scroll bar's maximum
    bool rull_på = false;
    QPoint plats(int i, QSize tum) const
    {
        return QPoint(tum.width() * (i % kolumner), tum.height() * (i / kolumner));
    }
};
Rutnät beräkna_rutnät(QSize inre, int rullbredd, QSize tum, int antal);

} // namespace bilder
