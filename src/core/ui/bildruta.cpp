/*
 * Paints a picture box from two layers, the picture and a transparent drawing surface above it,
 * and loads pictures for such boxes and for labels. The box and label loaders hand läs_bild_skalad
 * a function that picks the size to decode from the natural size, so a large picture can arrive
 * already shrunk. Placement is therefore worked out from the natural size, not from the decoded
 * pixels. The label functions have no layers: they paint a pixmap and set it on the label.
 */
#include "bildruta.h"
#include "core/bildskala.h"
#include "core/fel.h"
#include "core/felruta.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <functional>
#include <optional>

Bildruta::Bildruta(QWidget* parent) : QWidget(parent)
{
    ritfont = font();
}

void Bildruta::sätt_bild(const QImage& bild)
{
    m_bild = bild;
    // The old natural size belongs to the picture just replaced. läs_in must therefore store its
    // own after this call, not before.
    m_naturlig = QSize();
    update();
}

bool Bildruta::läs_in(const QString& sökväg)
{
    const Lästbild b = ladda_bild_för_ruta(sökväg, size());
    sätt_bild(b.bild);
    if (b.ok())
        m_naturlig = b.naturlig;
    return b.ok();
}

void Bildruta::töm()
{
    m_bild = QImage();
    m_naturlig = QSize();
    m_yta = QImage();
    update();
}

// Gives the drawing layer the size of the box, at least 1 by 1 so that a painter can open on it.
// Earlier drawing stays at the top left; what falls outside a smaller box is lost.
void Bildruta::säkra_yta()
{
    const QSize s = size().expandedTo(QSize(1, 1));
    if (m_yta.size() == s)
        return;
    QImage ny(s, QImage::Format_ARGB32_Premultiplied);
    ny.fill(Qt::transparent);
    if (!m_yta.isNull()) {
        QPainter p(&ny);
        p.drawImage(0, 0, m_yta);
    }
    m_yta = ny;
}

void Bildruta::rita_bild(const QImage& bild, const QRect& mål)
{
    säkra_yta();
    QPainter p(&m_yta);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(mål, bild);
    update();
}

void Bildruta::rita_text(const QString& text, const QPoint& punkt)
{
    säkra_yta();
    QPainter p(&m_yta);
    p.setFont(ritfont);
    p.setPen(ritfärg);
    const QFontMetrics fm(ritfont);
    // drawText places the baseline, so the ascent is added to make `punkt` the top of the line.
    p.drawText(punkt.x(), punkt.y() + fm.ascent(), text);
    update();
}

void Bildruta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_bild.isNull())
        p.drawImage(0, 0, m_bild);
    if (!m_yta.isNull())
        p.drawImage(0, 0, m_yta);
    if (kant)
        qDrawShadePanel(&p, rect(), palette(), true, 1);
}

void Bildruta::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A box that has not been drawn on keeps a null layer until the first drawing needs one.
    if (!m_yta.isNull())
        säkra_yta();
}

void Bildruta::mousePressEvent(QMouseEvent* e)
{
    Q_EMIT musnedtryck(e->button(), e->modifiers());
    QWidget::mousePressEvent(e);
}

QImage ladda_bild(const QString& sökväg)
{
    if (sökväg.isEmpty())
        return QImage();
    QImageReader läsare(sökväg);
    läsare.setAutoTransform(true);
    QImage b;
    try {
        b = läsare.read();
    } catch (...) {
        return QImage();
    }
    return b;
}

Lästbild ladda_bild_högst(const QString& sökväg, QSize högst)
{
    return läs_bild_skalad(sökväg, [högst](QSize naturlig) -> std::optional<QSize> {
        if (högst.isEmpty() || (naturlig.width() <= högst.width() && naturlig.height() <= högst.height()))
            return std::nullopt;
        // With `högst` 1000 x 500, a picture of 4000 x 1000 becomes 1000 x 250. One of 10000 x 2
        // would get height 0, which expandedTo raises to 1.
        return naturlig.scaled(högst, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    });
}

Lästbild ladda_bild_för_ruta(const QString& sökväg, QSize ruta)
{
    // A box not laid out yet shows nothing; its picture is still read at a size
    // that can be decoded.
    if (ruta.isEmpty())
        return ladda_bild_högst(sökväg, största_visning());
    return läs_bild_skalad(sökväg, [ruta](QSize naturlig) -> std::optional<QSize> {
        // Only the size of the target is used here, so centring does not matter.
        const Module2::Skalning s = Module2::beräkna_skalning(naturlig, ruta, false);
        if (s.oförändrad)
            return std::nullopt;
        return s.mål.size();
    });
}

QSize största_visning()
{
    QSize skärm(1920, 1080);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        skärm = s->availableGeometry().size().expandedTo(QSize(640, 480));
    return skärm * 2;
}

namespace Module2 {

void skala_bild(Bildruta& ruta, bool centrera)
{
    try {
        // The box may hold the picture already shrunk as läs_in reads it; where it
        // goes follows from the picture's own size.
        const QImage bild = ruta.bild();
        const Skalning s = beräkna_skalning(ruta.naturlig_storlek(), ruta.size(), centrera);
        if (s.oförändrad)
            return;
        // The copy and the scaling are taken before this call, which drops both the picture and
        // its natural size. Left in place, the unscaled picture would show beneath the drawing
        // layer.
        ruta.sätt_bild(QImage());
        ruta.rita_bild(bild, s.mål);
    } catch (const Fel& fel) {
        Module1::visa_felmeddelande(fel, QStringLiteral("Ett fel uppstod då bilden skulle skalas om."),
                                    QStringLiteral("Module2, skala bild"));
    } catch (const std::exception&) {
        Module1::visa_felmeddelande(Fel(Fel::SlutPaMinne), QStringLiteral("Ett fel uppstod då bilden skulle skalas om."),
                                    QStringLiteral("Module2, skala bild"));
    }
}

} // namespace Module2

namespace {

QPixmap yta_för(const QLabel& ruta)
{
    const QSize storlek = ruta.contentsRect().size().expandedTo(QSize(1, 1));
    QPixmap yta = ruta.pixmap();
    // A pixmap of another size is dropped, not scaled, and drawing starts on an empty surface.
    if (yta.size() != storlek) {
        yta = QPixmap(storlek);
        yta.fill(Qt::transparent);
    }
    return yta;
}

} // namespace

bool rita_bild_i_etikett(QLabel& ruta, const QString& fil)
{
    // Only the size is taken over: a new picture covers nothing old, and a failed read leaves the
    // label as it was.
    QPixmap yta(yta_för(ruta).size());
    const Lästbild läst = ladda_bild_för_ruta(fil, yta.size());
    if (!läst.ok())
        return false;
    const QImage& bild = läst.bild;
    yta.fill(Qt::transparent);
    const Module2::Skalning s = Module2::beräkna_skalning(läst.naturlig, yta.size(), true);
    QPainter p(&yta);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(s.oförändrad ? QRect(QPoint(0, 0), bild.size()) : s.mål, bild);
    p.end();
    ruta.setPixmap(yta);
    return true;
}

void rita_text_i_etikett(QLabel& ruta, const QString& text, QPoint punkt)
{
    QPixmap yta = yta_för(ruta);
    const QFont font(QStringLiteral("Arial"), 10, QFont::Thin);
    QPainter p(&yta);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(punkt.x(), punkt.y() + QFontMetrics(font).ascent(), text);
    p.end();
    ruta.setPixmap(yta);
}

void visa_i_bildetikett(QLabel& ruta, const QString& fil)
{
    ruta.clear();
    // An earlier note leaves margins of 1 and 30, which would shrink the contentsRect() that
    // yta_för measures, so they go before any drawing.
    ruta.setContentsMargins(0, 0, 0, 0);
    ruta.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (fil.isEmpty())
        return;
    const bool finns = QFileInfo(fil).isFile();
    if (finns && rita_bild_i_etikett(ruta, fil))
        return;
    // The note is the label's text, at the place rita_text_i_etikett would draw it.
    ruta.setContentsMargins(1, 30, 0, 0);
    ruta.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Thin));
    QPalette svart = ruta.palette();
    svart.setColor(QPalette::WindowText, Qt::black);
    ruta.setPalette(svart);
    ruta.setText(finns ? QStringLiteral("Ogiltig bild!") : QStringLiteral("Fil saknas!"));
}
