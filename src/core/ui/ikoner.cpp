/*
 * Paints the program's small pictures in code with QPainter, without loading image files. A key
 * handed to bild() is looked up in its cache first; on a miss some keys take a standard icon from
 * the current QStyle and the rest go to rita(), whose branches pass a drawing lambda to ritad().
 * ritad() supplies the transparent canvas and the painter, and several lambdas share the shapes
 * landskap(), person() and filmremsa(). The logo and the program icon bypass the cache and are
 * painted anew at each call. Everything here works on QPixmap, so the QApplication must exist
 * before the first call.
 */
#include "ikoner.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <cmath>
#include <functional>

namespace frmikoner {

// Painted back to front: gradient, strip, holes, text. The text box is 42 high from y = 54, so it
// fits exactly between the upper holes, which end at 54, and the lower ones, which start at 96.
QPixmap kvlogo()
{
    // A new QPixmap has undefined content; the gradient fill over the whole rectangle is what
    // initialises it.
    QPixmap bild(360, 200);
    QPainter p(&bild);
    QLinearGradient g(0, 0, 0, 200);
    g.setColorAt(0, QColor(30, 40, 70));
    g.setColorAt(1, QColor(10, 12, 25));
    p.fillRect(bild.rect(), g);
    // A film strip across the logo.
    p.fillRect(0, 40, 360, 70, QColor(20, 20, 20));
    p.setBrush(QColor(230, 230, 230));
    p.setPen(Qt::NoPen);
    // Holes start at x = 8, 32 and so on up to 344, fifteen in a row; the last one ends at 356,
    // inside the width of 360.
    for (int x = 8; x < 360; x += 24) {
        p.drawRect(x, 46, 12, 8);
        p.drawRect(x, 96, 12, 8);
    }
    p.setPen(QColor(255, 215, 120));
    QFont f(QStringLiteral("Sans Serif"), 26, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(0, 54, 360, 42), Qt::AlignCenter, QStringLiteral("Kinovalvet"));
    p.end();
    return bild;
}

namespace {

// The toolbar pictures are drawn on a 24 x 24 grid; the toolbars scale them.
constexpr int k_sida = 24;

// A blank canvas. Without the fill the pixels would be undefined; with it, whatever a drawing
// leaves untouched lets the toolbar's background through.
QPixmap duk()
{
    QPixmap bild(k_sida, k_sida);
    bild.fill(Qt::transparent);
    return bild;
}

// Sets the pen and leaves the brush as it was. After a Qt::NoPen this has to be called again
// before lines or outlines show.
void penna(QPainter& p, QColor färg, double bredd = 1.5)
{
    p.setPen(QPen(färg, bredd, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A framed landscape: sky, a sun and a hill. `färg` false draws it in greys.
void landskap(QPainter& p, const QRectF& r, bool färg)
{
    p.setBrush(färg ? QColor(170, 210, 245) : QColor(215, 215, 215));
    penna(p, färg ? QColor(40, 70, 120) : QColor(90, 90, 90), 1.2);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(färg ? QColor(250, 200, 40) : QColor(160, 160, 160));
    // Sun and hill are placed by fractions of `r`, so the same scene fits a 9 x 9 thumbnail and a
    // larger picture. In a 19 x 15 frame at (2.5, 4.5) the sun's centre falls at about (16.2, 9)
    // with radius 2.1.
    p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.3), r.height() * 0.14,
                  r.height() * 0.14);
    QPainterPath kulle;
    // The inset of 0.6 is half the frame's pen width of 1.2, which keeps the hill from painting
    // over the frame. The ridge peaks at 38 % of the width, dips at 62 % and has a lower peak at
    // 78 %.
    kulle.moveTo(r.left() + 0.6, r.bottom() - 0.6);
    kulle.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.45);
    kulle.lineTo(r.left() + r.width() * 0.62, r.top() + r.height() * 0.7);
    kulle.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.55);
    kulle.lineTo(r.right() - 0.6, r.bottom() - 0.6);
    kulle.closeSubpath();
    p.setBrush(färg ? QColor(60, 150, 70) : QColor(120, 120, 120));
    p.drawPath(kulle);
}

// A person: head and shoulders.
void person(QPainter& p, QPointF mitt, double skala, QColor färg)
{
    p.setPen(Qt::NoPen);
    p.setBrush(färg);
    // At scale 1 the figure reaches from 7.9 above `mitt` (4.5 + 3.4) to 7 below it and 6.5 to
    // each side. At scale 1.2 around (12, 13) that is y 3.5 to 21.4, still inside the grid.
    p.drawEllipse(mitt + QPointF(0, -4.5 * skala), 3.4 * skala, 3.4 * skala);
    QPainterPath kropp;
    kropp.moveTo(mitt + QPointF(-6.5 * skala, 7 * skala));
    // The curve does not reach its control points: its top lies about 1.4 below `mitt`, which
    // leaves a gap to the head, whose lower edge is 1.1 above it.
    kropp.cubicTo(mitt + QPointF(-6.5 * skala, -0.5 * skala), mitt + QPointF(6.5 * skala, -0.5 * skala),
                  mitt + QPointF(6.5 * skala, 7 * skala));
    kropp.closeSubpath();
    p.drawPath(kropp);
}

// A strip of film with its sprocket holes.
void filmremsa(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(QColor(235, 235, 235));
    // Hole width and spacing derive from a seventh of the strip's width, so four pairs fit
    // whatever the width. At width 20 they start about 1.4, 5.7, 10 and 14.3 from the left edge; a
    // fifth would pass the right one.
    const double hål = r.width() / 7;
    for (double x = r.left() + hål * 0.5; x + hål * 0.8 <= r.right(); x += hål * 1.5) {
        p.drawRect(QRectF(x, r.top() + 1, hål * 0.8, 2));
        p.drawRect(QRectF(x, r.bottom() - 3, hål * 0.8, 2));
    }
    // The picture between the hole rows loses 4.5 at top and bottom, so `r` must be higher than 9;
    // a strip 14 high leaves 5.
    p.setBrush(QColor(120, 170, 220));
    p.drawRect(QRectF(r.left() + 2, r.top() + 4.5, r.width() - 4, r.height() - 9));
}

// Calls `rita` before returning and does not keep it, so a lambda's captures need to live no
// longer than this call.
QIcon ritad(const std::function<void(QPainter&)>& rita)
{
    QPixmap bild = duk();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    rita(p);
    // Painting must be finished before the pixmap is copied into the icon.
    p.end();
    return QIcon(bild);
}

// Keys are compared exactly, letter case included, and a key without a branch reaches the empty
// icon at the end. Within a lambda later shapes cover earlier ones, so the order of the drawing
// calls is part of the picture.
QIcon rita(const QString& nyckel)
{
    if (nyckel == u"print")  // a printer with a sheet coming out
        return ritad([](QPainter& p) {
            penna(p, QColor(60, 60, 60), 1.2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 7));
            p.setBrush(QColor(150, 155, 165));
            p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
            // Drawn after the body, so the printed sheet lies over the printer's lower edge.
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 14, 10, 7));
            penna(p, QColor(120, 120, 120), 1);
            p.drawLine(QPointF(9, 17), QPointF(15, 17));
            p.drawLine(QPointF(9, 19), QPointF(14, 19));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 180, 60));
            p.drawEllipse(QPointF(18, 11.5), 1, 1);
        });
    if (nyckel == u"statistik")  // a bar chart
        return ritad([](QPainter& p) {
            penna(p, QColor(60, 60, 60), 1.2);
            p.drawLine(QPointF(3, 3), QPointF(3, 21));
            p.drawLine(QPointF(3, 21), QPointF(21, 21));
            p.setPen(Qt::NoPen);
            const QColor färger[] = {QColor(70, 130, 200), QColor(220, 120, 40), QColor(60, 160, 80)};
            const double höjd[] = {8, 15, 11};
            for (int i = 0; i < 3; ++i) {
                p.setBrush(färger[i]);
                // y grows downwards, so a bar's top is 20 minus its height: height 15 spans y 5 to
                // 20, just clear of the axis at 21. The bars start at x = 5.5, 10.7 and 15.9.
                p.drawRect(QRectF(5.5 + i * 5.2, 20 - höjd[i], 4, höjd[i]));
            }
        });
    if (nyckel == u"kolumnväxla")  // columns of a list with a save arrow
        return ritad([](QPainter& p) {
            penna(p, QColor(70, 70, 110), 1.1);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 3.5, 19, 14));
            p.setBrush(QColor(170, 185, 220));
            p.drawRect(QRectF(2.5, 3.5, 19, 3.5));
            p.drawLine(QPointF(9, 3.5), QPointF(9, 17.5));
            p.drawLine(QPointF(15, 3.5), QPointF(15, 17.5));
            // The arrow comes last to lie over the columns, and runs out below the list's lower
            // edge at 17.5.
            penna(p, QColor(30, 130, 40), 2);
            p.drawLine(QPointF(12, 14), QPointF(12, 22));
            p.drawLine(QPointF(9, 19), QPointF(12, 22));
            p.drawLine(QPointF(15, 19), QPointF(12, 22));
        });
    if (nyckel == u"personlista")  // two persons, one behind the other
        return ritad([](QPainter& p) {
            // The rear person goes first so that the nearer one, a little larger and lower, covers
            // part of it.
            person(p, QPointF(15, 12), 1.0, QColor(150, 110, 70));
            person(p, QPointF(9, 14), 1.05, QColor(70, 100, 160));
        });
    if (nyckel == u"personbilder")  // a person in a picture frame
        return ritad([](QPainter& p) {
            penna(p, QColor(110, 80, 40), 2);
            p.setBrush(QColor(235, 225, 200));
            p.drawRect(QRectF(3, 2.5, 18, 19));
            p.save();
            // The clip is the area inside the frame's 2 wide pen. The shoulders would reach y =
            // 21.35 and paint over the frame, whose inner edge is at 20.5.
            p.setClipRect(QRectF(4, 3.5, 16, 17));
            person(p, QPointF(12, 14), 1.05, QColor(70, 100, 160));
            p.restore();
        });
    if (nyckel == u"bildbläddra")  // four small pictures side by side
        return ritad([](QPainter& p) {
            // `i % 2` gives the column and the integer division `i / 2` the row: i = 2 lands at
            // (2.5, 12.5), lower left. Side 9 at a step of 10 leaves a gap of 1.
            for (int i = 0; i < 4; ++i)
                landskap(p, QRectF(2.5 + (i % 2) * 10, 2.5 + (i / 2) * 10, 9, 9), true);
        });
    if (nyckel == u"notes")  // a yellow note with lines
        return ritad([](QPainter& p) {
            penna(p, QColor(150, 130, 40), 1.1);
            p.setBrush(QColor(255, 240, 140));
            QPolygonF lapp({QPointF(4, 3), QPointF(20, 3), QPointF(20, 16), QPointF(15, 21), QPointF(4, 21)});
            p.drawPolygon(lapp);
            // The folded corner: its slanting side coincides with the cut corner of the note.
            p.setBrush(QColor(230, 205, 90));
            p.drawPolygon(QPolygonF({QPointF(20, 16), QPointF(15, 16), QPointF(15, 21)}));
            penna(p, QColor(120, 120, 160), 1);
            for (double y = 7; y <= 16; y += 3)
                p.drawLine(QPointF(7, y), QPointF(17, y));
        });
    if (nyckel == u"slumpfilm")  // a film strip with a star: a film tip
        return ritad([](QPainter& p) {
            filmremsa(p, QRectF(1.5, 5, 17, 14));
            QPolygonF stjärna;
            // Ten points 36 degrees apart, alternating between radius 6 (tips) and 2.6 (notches),
            // make a five-pointed star. The angle starts at -90 degrees, which is straight up
            // since y grows downwards, so the first tip is at (17, 2).
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 ? 2.6 : 6;
                const double v = -M_PI / 2 + i * M_PI / 5;
                stjärna << QPointF(17 + r * std::cos(v), 8 + r * std::sin(v));
            }
            penna(p, QColor(170, 110, 0), 1);
            p.setBrush(QColor(255, 205, 40));
            p.drawPolygon(stjärna);
        });
    if (nyckel == u"visabild" || nyckel == u"visabild2")  // a picture; in colour when the volume has one
        return ritad([nyckel](QPainter& p) { landskap(p, QRectF(2.5, 4.5, 19, 15), nyckel == u"visabild2"); });
    if (nyckel == u"utlåning")  // a disc case handed out: a box with an arrow leaving it
        return ritad([](QPainter& p) {
            penna(p, QColor(60, 60, 60), 1.2);
            p.setBrush(QColor(200, 60, 60));
            p.drawRect(QRectF(2.5, 5.5, 10, 14));
            p.setBrush(QColor(240, 240, 240));
            p.drawEllipse(QPointF(7.5, 12.5), 3.3, 3.3);
            penna(p, QColor(30, 120, 40), 2.2);
            p.drawLine(QPointF(12, 12.5), QPointF(21, 12.5));
            p.drawLine(QPointF(17.5, 9), QPointF(21, 12.5));
            p.drawLine(QPointF(17.5, 16), QPointF(21, 12.5));
        });
    if (nyckel == u"epost")  // an envelope
        return ritad([](QPainter& p) {
            penna(p, QColor(60, 60, 60), 1.2);
            p.setBrush(QColor(250, 245, 225));
            p.drawRect(QRectF(3, 6, 18, 12));
            p.drawPolyline(QPolygonF({QPointF(3, 6), QPointF(12, 13), QPointF(21, 6)}));
        });
    if (nyckel == u"imdb" || nyckel == u"webb")  // a globe
        return ritad([](QPainter& p) {
            penna(p, QColor(30, 80, 140), 1.3);
            p.setBrush(QColor(150, 200, 240));
            p.drawEllipse(QPointF(12, 12), 9, 9);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(12, 12), 4, 9);
            p.drawLine(QPointF(3, 12), QPointF(21, 12));
            p.drawLine(QPointF(12, 3), QPointF(12, 21));
            // These two lines are shorter than the equator because the circle of radius 9 is only
            // about 7.8 wide to each side at 4.5 from its centre.
            p.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
            p.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
        });
    if (nyckel == u"om")  // the program's film strip with an "i"
        return ritad([](QPainter& p) {
            filmremsa(p, QRectF(2, 5, 20, 14));
            QFont f = QApplication::font();
            f.setBold(true);
            // Size in pixels, not points, so the letter keeps its proportion to the 24-pixel
            // canvas at any screen resolution.
            f.setPixelSize(11);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(2, 5, 20, 14), Qt::AlignCenter, QStringLiteral("i"));
        });
    if (nyckel == u"sök")  // a magnifying glass
        return ritad([](QPainter& p) {
            penna(p, QColor(50, 50, 50), 2);
            p.setBrush(QColor(200, 230, 250, 200));
            p.drawEllipse(QPointF(10, 10), 6, 6);
            penna(p, QColor(90, 60, 30), 3.5);
            // The handle starts at the lens rim, which at 45 degrees lies at about (14.2, 14.2).
            p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
        });
    if (nyckel == u"urval")  // a funnel: only the selection is shown
        return ritad([](QPainter& p) {
            penna(p, QColor(40, 70, 120), 1.2);
            p.setBrush(QColor(110, 160, 220));
            p.drawPolygon(QPolygonF({QPointF(3, 4), QPointF(21, 4), QPointF(14, 12), QPointF(14, 20),
                                     QPointF(10, 18), QPointF(10, 12)}));
        });
    if (nyckel == u"bildikonval0")  // the row marker of a volume with pictures: a small picture
        return ritad([](QPainter& p) { landskap(p, QRectF(3.5, 5.5, 17, 13), true); });
    if (nyckel == u"bildikonval1")  // the second marker: a camera
        return ritad([](QPainter& p) {
            penna(p, QColor(40, 40, 40), 1.2);
            p.setBrush(QColor(90, 90, 100));
            p.drawRoundedRect(QRectF(2.5, 7.5, 19, 12), 2, 2);
            p.drawRect(QRectF(8, 4.5, 7, 3));
            p.setBrush(QColor(150, 200, 240));
            p.drawEllipse(QPointF(12, 13.5), 4, 4);
        });
    if (nyckel == u"filmremsa")
        return ritad([](QPainter& p) { filmremsa(p, QRectF(2, 5, 20, 14)); });
    if (nyckel == u"imgperson")
        return ritad([](QPainter& p) { person(p, QPointF(12, 13), 1.2, QColor(70, 100, 160)); });
    // A transparent picture, not an empty QIcon: isNull() is false for it, unlike for an unknown
    // key.
    if (nyckel == u"bildikon2")  // the blank marker
        return QIcon(duk());
    return QIcon();
}

} // namespace

// The cache lives as long as the program, so a standard icon stays the one the style gave at the
// first request, even if the application's style changes later.
QIcon bild(const QString& nyckel)
{
    static QHash<QString, QIcon> minne;
    if (auto it = minne.constFind(nyckel); it != minne.constEnd())
        return *it;
    QStyle* s = QApplication::style();
    QIcon ikon;
    auto std = [&](QStyle::StandardPixmap sp) { ikon = s->standardIcon(sp); };
    if (nyckel == u"öppnafilmlista") std(QStyle::SP_DirOpenIcon);
    else if (nyckel == u"backup") std(QStyle::SP_DriveFDIcon);
    else if (nyckel == u"uppdatera" || nyckel == u"konvertera") std(QStyle::SP_BrowserReload);
    else if (nyckel == u"hoppafilm") std(QStyle::SP_ArrowRight);
    else if (nyckel == u"hoppafilmnästa") std(QStyle::SP_MediaSkipForward);
    else if (nyckel == u"tips") std(QStyle::SP_MessageBoxInformation);
    else if (nyckel == u"piluppner") std(QStyle::SP_TitleBarShadeButton);
    else if (nyckel == u"pilnerner") std(QStyle::SP_TitleBarUnshadeButton);
    else if (nyckel == u"ny") std(QStyle::SP_FileIcon);
    else if (nyckel == u"editera") std(QStyle::SP_DialogOpenButton);
    else if (nyckel == u"radera") std(QStyle::SP_TrashIcon);
    else if (nyckel == u"söknästa") std(QStyle::SP_ArrowForward);
    else ikon = rita(nyckel);
    // Empty icons are stored too, so an unknown key runs through the comparisons just once.
    minne.insert(nyckel, ikon);
    return ikon;
}

QIcon programikon()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.fillRect(2, 6, 28, 20, QColor(25, 25, 25));
    // The pen is left at its default here, so each hole gets a thin black outline, unlike the
    // holes in the logo.
    p.setBrush(QColor(230, 230, 230));
    // Four holes per row, at x = 4, 10, 16 and 22.
    for (int x = 4; x < 28; x += 6) {
        p.drawRect(x, 8, 3, 3);
        p.drawRect(x, 21, 3, 3);
    }
    p.fillRect(6, 13, 20, 6, QColor(255, 215, 120));
    p.end();
    return QIcon(bild);
}

} // namespace frmikoner
