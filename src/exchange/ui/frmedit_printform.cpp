/*
 * Lays out, fills and prints a page part with two label boxes. All places and sizes are given in
 * twips and turned into pixels by tw(). The constructor builds the boxes, fyll puts the same text
 * and picture into both, and skriv_ut paints them on a paged device, scaled from pixels back to
 * real size. fyll has to run before skriv_ut: until then the labels are empty, and afterwards they
 * keep what the latest call gave them.
 */
#include "frmedit_printform.h"

#include "core/fel.h"
#include "exchange/etiketter.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPagedPaintDevice>

using twips::tw;

namespace {
QRect ruta(double vänster, double topp, double bredd, double höjd)
{
    return {tw(vänster), tw(topp), tw(bredd), tw(höjd)};
}
} // namespace

frmedit_printform::frmedit_printform()
{
    setObjectName(QStringLiteral("frmedit_printform"));
    setWindowTitle(QStringLiteral("Förhandsgranskning - Utskrift - Film"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DontShowOnScreen);
    setAutoFillBackground(true);
    QPalette p = palette();
    // Black on white is set by hand, because render also paints the window background and a dark
    // desktop theme would otherwise end up on the paper.
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    resize(tw(9870), tw(5505));

    frame_printetikett = new QFrame(this);
    frame_printetikett->setObjectName(QStringLiteral("frame_printetikett"));
    // The frame starts 30 twips above the widget, so the lower box ends at -30 + 1440 + 1965 =
    // 3375 twips, inside the 3885 that are printed.
    frame_printetikett->setGeometry(ruta(0, -30, 9855, 5175));
    frame_printetikett->setFrameShape(QFrame::NoFrame);
    frame_printetikett->setAutoFillBackground(true);

    Picture1 = new QFrame(frame_printetikett);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(ruta(1560, 360, 6285, 840));
    Picture2 = new QFrame(frame_printetikett);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(ruta(3000, 1440, 3330, 1965));
    const std::array<QFrame*, 2> lådor{Picture1, Picture2};
    const std::array<QRect, 2> texter{ruta(0, 0, 6255, 855), ruta(0, 0, 3375, 1935)};
    const std::array<QRect, 2> bilder{ruta(5400, 0, 855, 855), ruta(2400, 1080, 855, 855)};
    for (size_t j = 0; j < 2; ++j) {
        // A thin outline shows where to cut.
        lådor[j]->setFrameShape(QFrame::Box);
        lådor[j]->setLineWidth(1);
        lådor[j]->setAutoFillBackground(true);
        lbletikett[j] = new QLabel(lådor[j]);
        lbletikett[j]->setObjectName(QStringLiteral("lbletikett%1").arg(j));
        lbletikett[j]->setGeometry(texter[j]);
        lbletikett[j]->setWordWrap(true);
        lbletikett[j]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbletikett[j]->setTextFormat(Qt::PlainText);
        lbletikett[j]->setContentsMargins(4, 3, 4, 3);
        pic_etikett[j] = new QLabel(lådor[j]);
        pic_etikett[j]->setObjectName(QStringLiteral("pic_etikett%1").arg(j));
        pic_etikett[j]->setGeometry(bilder[j]);
        pic_etikett[j]->setScaledContents(true);
        pic_etikett[j]->raise();
    }
}

void frmedit_printform::fyll(const QString& text, const QImage& bild)
{
    // The long label's text stops short of its picture; the short label's
    // picture sits below the first lines.
    lbletikett[0]->resize(tw(bild.isNull() ? 6255 : 5400), lbletikett[0]->height());
    for (size_t j = 0; j < 2; ++j) {
        lbletikett[j]->setText(text);
        QLabel* p = pic_etikett[j];
        // The old picture is cleared as well as hidden, so nothing from an earlier print is left
        // in the label.
        if (bild.isNull()) {
            p->clear();
            p->setFrameShape(QFrame::NoFrame);
            p->hide();
            continue;
        }
        // Natural size in twips, fitted into the square box; the box keeps its
        // corner and shrinks to the fitted size.
        const double tpp = twips::twips_per_pixel();
        const QSizeF passad = exchange::passa_etikettbild(QSizeF(bild.width() * tpp, bild.height() * tpp));
        const QPoint hörn = p->geometry().topLeft();
        // A very narrow picture could round down to no width at all, hence at least one pixel each
        // way. The corner is read back unchanged, so repeated calls do not move the box.
        p->setGeometry(QRect(hörn, QSize(qMax(1, tw(passad.width())), qMax(1, tw(passad.height())))));
        p->setFrameShape(QFrame::Box);
        p->setLineWidth(1);
        p->setPixmap(QPixmap::fromImage(bild));
        p->show();
    }
    // Only the part holding the two label boxes is printed.
    resize(width(), tw(3885));
}

void frmedit_printform::skriv_ut(QPagedPaintDevice& enhet)
{
    QPainter målare;
    if (!målare.begin(&enhet))
        throw Fel(Fel::IOFel, QStringLiteral("Utskriften kunde inte startas"));
    // The template at its true size: its pixels are 1/96 inch apart.
    const double skala = double(enhet.logicalDpiX()) * twips::twips_per_pixel() / 1440.0;
    // With 15 twips to the pixel and a 600 dpi device the factor is 600 * 15 / 1440 = 6.25 device
    // dots per template pixel, the same as 600 / 96.
    målare.scale(skala, skala);
    render(&målare, QPoint(), QRegion(QRect(0, 0, width(), tw(3885))), QWidget::DrawChildren | QWidget::DrawWindowBackground);
    målare.end();
}
