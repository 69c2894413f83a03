/*
 * Shrinks pictures to thumbnails and works out the captions and the scrolling grid around them.
 * miniatyrmål gives both the size asked for when a picture is read and the place where it is
 * drawn, so the two agree. Miniatyrkö runs reading and drawing on worker threads, while nästa
 * hands the results out in list order. m_lås guards the positions m_start and m_ut, the finished
 * pictures and the cancel flag.
 */
#include "miniatyr.h"

#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace bilder {

QSize miniatyryta(QSize knapp, int texthöjd)
{
    return QSize(std::max(0, knapp.width() - 20), std::max(0, knapp.height() - texthöjd - 17));
}

QRect miniatyrmål(QSize bild, QSize yta)
{
    const int w = bild.width(), h = bild.height();
    const int W = yta.width(), H = yta.height();
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return QRect();
    double f = 1.0;
    // Two pixels are held back for the frame, and small pictures are not enlarged. A 400 x 300
    // picture on 78 x 78 gets the factor 76/400 = 0.19, so it becomes 76 x 57 and lands at (1,
    // 10).
    if (w > W - 2 || h > H - 2) {
        const double fw = double(std::max(1, W - 2)) / w;
        const double fh = double(std::max(1, H - 2)) / h;
        f = std::min(fw, fh);
    }
    // Halves to even, as the drawing rounds; never below one pixel.
    const int ww = std::max(1, int(std::nearbyint(w * f)));
    const int hh = std::max(1, int(std::nearbyint(h * f)));
    const int x = int(std::floor((W - ww) / 2.0));
    const int y = int(std::floor((H - hh) / 2.0));
    return QRect(x, y, ww, hh);
}

Nedskalad läs_nedskalad(const QString& sökväg, QSize yta)
{
    return läs_bild_skalad(sökväg, [yta](QSize naturlig) -> std::optional<QSize> {
        const QRect mål = miniatyrmål(naturlig, yta);
        if (mål.isEmpty() || (mål.width() >= naturlig.width() && mål.height() >= naturlig.height()))
            return std::nullopt;
        return mål.size();
    });
}

QImage rita_miniatyrbild(const Nedskalad& bild, QSize yta, bool linje, QColor bakgrund)
{
    QImage ut(yta.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    ut.fill(bakgrund);
    // Placed by the natural size, so the result does not depend on how far the reading already
    // shrank the picture.
    const QRect mål = miniatyrmål(bild.naturlig, yta);
    if (mål.isEmpty() || bild.bild.isNull())
        return ut;
    QPainter p(&ut);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (bild.bild.size() == mål.size())
        p.drawImage(mål.topLeft(), bild.bild);
    else
        p.drawImage(mål, bild.bild.scaled(mål.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (linje) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        // drawRect covers one pixel more than the width and height given, so the line runs just
        // outside the picture: for 76 x 57 at (1, 10) it lies on columns 0 and 77 and rows 9 and
        // 67.
        p.drawRect(mål.x() - 1, mål.y() - 1, mål.width() + 1, mål.height() + 1);
    }
    return ut;
}

QImage rita_oläslig_miniatyr(QSize yta, QColor bakgrund, const QFont& font, const QString& text)
{
    QImage ut(yta.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    ut.fill(bakgrund);
    QPainter p(&ut);
    p.setFont(font);
    p.setPen(Qt::darkRed);
    p.drawText(QRect(QPoint(0, 0), ut.size()).adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
    return ut;
}

namespace {
// How far the workers may run ahead of the taker.
constexpr qsizetype k_fönster = 32;
} // namespace

Miniatyrkö::Miniatyrkö(QStringList filer, QSize yta, bool linje, QColor bakgrund, int trådar)
    : m_filer(std::move(filer)), m_yta(yta), m_linje(linje), m_bakgrund(bakgrund)
{
    // Must have its full size before the first thread starts, since the workers store by index. An
    // empty list starts no threads.
    m_klara.resize(size_t(m_filer.size()));
    if (trådar <= 0)
        trådar = std::clamp(QThread::idealThreadCount(), 1, 4);
    trådar = int(std::min<qsizetype>(trådar, m_filer.size()));
    for (int i = 0; i < trådar; ++i)
        m_trådar.emplace_back([this] { arbeta(); });
}

Miniatyrkö::~Miniatyrkö()
{
    avbryt();
    for (std::thread& t : m_trådar)
        t.join();
}

void Miniatyrkö::avbryt()
{
    {
        // Set under the lock so that a thread about to wait cannot miss it. Both conditions are
        // then signalled, as workers and taker wait on different ones.
        const std::lock_guard lås(m_lås);
        m_avbruten = true;
    }
    m_plats.notify_all();
    m_klar.notify_all();
}

void Miniatyrkö::arbeta()
{
    for (;;) {
        qsizetype i = 0;
        {
            std::unique_lock lås(m_lås);
            // With m_ut at 0 the workers may take files 0 to 31; file 32 waits until the first
            // picture is handed out. This bounds the finished pictures held in memory.
            m_plats.wait(lås, [this] { return m_avbruten || m_start >= m_filer.size() || m_start < m_ut + k_fönster; });
            if (m_avbruten || m_start >= m_filer.size())
                return;
            i = m_start++;
        }
        QImage bild;
        try {
            const Nedskalad n = läs_nedskalad(m_filer.at(i), m_yta);  // never a detaching access here
            if (n.ok())
                bild = rita_miniatyrbild(n, m_yta, m_linje, m_bakgrund);
        } catch (...) {
            // A picture that cannot be made is no thumbnail.
        }
        {
            const std::lock_guard lås(m_lås);
            // A failed picture is stored as a null image, so nästa still gets an entry for it and
            // does not wait forever.
            m_klara[size_t(i)] = std::move(bild);
        }
        m_klar.notify_all();
    }
}

// Nothing means the end of the list or a cancelled queue; a null image means one file failed.
// Calls must come from one thread at a time, since the wait indexes by the current m_ut.
std::optional<QImage> Miniatyrkö::nästa()
{
    std::unique_lock lås(m_lås);
    if (m_ut >= m_filer.size() || m_avbruten)
        return std::nullopt;
    m_klar.wait(lås, [this] { return m_avbruten || m_klara[size_t(m_ut)].has_value(); });
    if (m_avbruten)
        return std::nullopt;
    std::optional<QImage> ut = std::move(m_klara[size_t(m_ut)]);
    // A moved-from optional still holds a value, so it is emptied explicitly.
    m_klara[size_t(m_ut)].reset();
    ++m_ut;
    lås.unlock();
    m_plats.notify_all();
    return ut;
}

QString anpassa_bildtext(const QString& text, int knappbredd, const std::function<int(const QString&)>& bredd)
{
    const int full = knappbredd - 15;
    int gräns = full;
    QString t = text;
    if (bredd(t) > gräns)
        gräns -= bredd(QStringLiteral("..."));
    if (bredd(t) > gräns) {
        // The longest beginning within the limit; widths grow with the length.
        qsizetype lo = 0, hi = t.size() - 1;
        while (lo < hi) {
            // Rounded up so that lo moves on when only two candidates remain; rounded down, the
            // loop could stand still. If no beginning fits, only the dots are left.
            const qsizetype mitt = (lo + hi + 1) / 2;
            if (bredd(t.left(mitt)) <= gräns)
                lo = mitt;
            else
                hi = mitt - 1;
        }
        t.truncate(lo);
    }
    if (gräns < full)
        t += QStringLiteral("...");
    return t;
}

Rutnät beräkna_rutnät(QSize inre, int rullbredd, QSize tum, int antal)
{
    Rutnät r;
    const int W = std::max(1, tum.width()), H = std::max(1, tum.height());
    // Room for the scroll bar is always set aside, so the columns do not depend on whether it is
    // needed. A width of 500 with a bar of 17 and thumbnails of 98 gives 4 columns, and 10
    // pictures then take 3 rows.
    r.kolumner = std::max(1, (inre.width() - rullbredd) / W);
    r.rader = antal <= 0 ? 0 : (antal + r.kolumner - 1) / r.kolumner;
    r.duk = QSize(r.kolumner * W, r.rader * H);
    const int max = r.duk.height() - inre.height();
    if (max < 0) {
        r.rullmax = 0;
        r.rull_på = false;
    } else {
        r.rullmax = max;
        r.rull_på = true;
    }
    return r;
}

} // namespace bilder
