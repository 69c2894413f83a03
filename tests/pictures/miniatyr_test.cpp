/*
 * Checks the way from picture file to thumbnail grid. The arithmetic is tested with plain numbers:
 * the target rectangle, the caption cut to a width and the grid with its scroll range. Reading and
 * drawing use real JPEG files made by the tests, and the expected positions come from the same
 * rectangle function that is checked first. The queue test last puts it together, with one damaged
 * file among forty.
 */
#include "pictures/miniatyr.h"

#include "testmiljo.h"

#include <QFile>
#include <QImage>

using namespace bilder;

class Miniatyr : public Testmiljo {};

TEST_F(Miniatyr, BildytaIKnappen) { EXPECT_EQ(miniatyryta(QSize(78, 78), 13), QSize(58, 48)); }

// Every shape lies inside the area less one pixel on each side, keeps its
// proportions and is centred; a small picture keeps its own size.
TEST_F(Miniatyr, StorlekerEfterForm)
{
    const QSize yta(58, 48);
    struct Fall {
        const char* form;
        QSize bild;
        QRect mål;
    };
    // The usable area is 56x46. For 1000x500 the width decides: 56 gives height 28, and the top is
    // 1 + (46 - 28) / 2 = 10. For 5000x10 the height would round to 0 but is held at 1.
    const Fall fall[] = {
        {"kvadratisk", {1000, 1000}, {6, 1, 46, 46}},
        {"nästan kvadratisk", {1000, 990}, {6, 1, 46, 46}},
        {"bred", {1000, 500}, {1, 10, 56, 28}},
        {"hög", {500, 1000}, {17, 1, 23, 46}},
        {"liten", {40, 30}, {9, 9, 40, 30}},
        {"precis inom", {56, 46}, {1, 1, 56, 46}},
        {"smal rand", {5000, 10}, {1, 23, 56, 1}},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(miniatyrmål(f.bild, yta), f.mål) << f.form;
    EXPECT_TRUE(miniatyrmål(QSize(0, 0), yta).isEmpty());
    EXPECT_TRUE(miniatyrmål(QSize(10, 10), QSize(0, 0)).isEmpty());

    // A sweep of shapes in several boxes.
    for (QSize y : {QSize(58, 48), QSize(480, 120), QSize(100, 400)})
        for (int w = 1; w <= 3000; w += 137)
            for (int h = 1; h <= 3000; h += 173) {
                const QRect r = miniatyrmål(QSize(w, h), y);
                ASSERT_LE(r.width(), std::max(w, 1)) << w << "x" << h;
                ASSERT_LE(r.height(), std::max(h, 1)) << w << "x" << h;
                ASSERT_GE(r.left(), 0);
                ASSERT_GE(r.top(), 0);
                // QRect::right() is left + width - 1, so the last allowed column is width - 1.
                ASSERT_LE(r.right(), y.width() - 1);
                ASSERT_LE(r.bottom(), y.height() - 1);
                // Sides are whole pixels, so tiny results can't keep the proportions. From 21
                // pixels up, one pixel is under 5 percent, which is the tolerance.
                if (r.width() > 20 && r.height() > 20) {
                    ASSERT_NEAR(double(r.width()) / r.height(), double(w) / h, 0.05 * double(w) / h) << w << "x" << h;
                }
            }
}

TEST_F(Miniatyr, LäsesIRittStorlek)
{
    QImage stor(1600, 1200, QImage::Format_RGB32);
    stor.fill(Qt::darkGreen);
    const QString fil = sökväg("stor.jpg");
    ASSERT_TRUE(stor.save(fil, "JPG"));
    const QSize yta(98, 88);
    const Nedskalad n = läs_nedskalad(fil, yta);
    ASSERT_TRUE(n.ok());
    // The size of the file's picture is kept beside the reduced image, since the target rectangle
    // is calculated from it: 1600x1200 in 98x88 gives 96x72 at (1, 8).
    EXPECT_EQ(n.naturlig, QSize(1600, 1200));
    EXPECT_EQ(n.bild.size(), miniatyrmål(n.naturlig, yta).size());
    const QImage t = rita_miniatyrbild(n, yta, true, Qt::white);
    EXPECT_EQ(t.size(), yta);
    const QRect m = miniatyrmål(n.naturlig, yta);
    // The frame lies one pixel outside the picture.
    EXPECT_EQ(QColor(t.pixel(m.left() - 1, m.top() + 5)), QColor(Qt::black));
    EXPECT_EQ(QColor(t.pixel(m.right() + 1, m.bottom())), QColor(Qt::black));
    // The frame's top edge is at y = 7, so the corner still shows the background.
    EXPECT_EQ(QColor(t.pixel(0, 0)), QColor(Qt::white));

    skriv_fil("trasig.jpg", "ingen bild");
    EXPECT_FALSE(läs_nedskalad(sökväg("trasig.jpg"), yta).ok());
    EXPECT_FALSE(läs_nedskalad(sökväg("saknas.jpg"), yta).ok());
}

TEST_F(Miniatyr, Bildtext)
{
    const auto tio = [](const QString& t) { return int(t.size()) * 10; };
    EXPECT_EQ(anpassa_bildtext("Abcdef", 78, tio), "Abcdef");
    // Seven characters are 70 pixels, less than 78, yet the text is cut: some of the width is kept
    // as margin.
    EXPECT_EQ(anpassa_bildtext("Abcdefg", 78, tio), "Abc...");
    EXPECT_EQ(anpassa_bildtext("", 78, tio), "");
    EXPECT_EQ(anpassa_bildtext(QString(5000, u'x'), 500, tio), QString(45, u'x') + "...");
}

TEST_F(Miniatyr, Rutnät)
{
    const QSize tum(78, 78);
    // 400 pixels less the scroll bar hold five columns; eleven make three rows.
    Rutnät r = beräkna_rutnät(QSize(415, 235), 15, tum, 11);
    EXPECT_EQ(r.kolumner, 5);
    EXPECT_EQ(r.rader, 3);
    EXPECT_EQ(r.duk, QSize(390, 234));
    EXPECT_FALSE(r.rull_på);
    EXPECT_EQ(r.rullmax, 0);
    // One pixel lower, the area is exactly as high as the canvas (3 * 78 = 234): the bar is on,
    // with nothing to scroll.
    r = beräkna_rutnät(QSize(415, 234), 15, tum, 11);
    EXPECT_TRUE(r.rull_på);
    EXPECT_EQ(r.rullmax, 0);
    r = beräkna_rutnät(QSize(415, 100), 15, tum, 11);
    EXPECT_EQ(r.rullmax, 134);
    // Index 7 counts from zero: 7 % 5 = 2 columns in (156) and 7 / 5 = 1 row down (78).
    EXPECT_EQ(r.plats(7, tum), QPoint(156, 78));
    // No whole thumbnail fits: one column all the same.
    r = beräkna_rutnät(QSize(115, 300), 15, QSize(500, 500), 3);
    EXPECT_EQ(r.kolumner, 1);
    EXPECT_EQ(r.rader, 3);
    EXPECT_EQ(beräkna_rutnät(QSize(415, 300), 15, tum, 0).rader, 0);
}

TEST_F(Miniatyr, KöLämnarIOrdning)
{
    QStringList filer;
    for (int i = 0; i < 40; ++i) {
        QImage b(200 + i, 100, QImage::Format_RGB32);
        b.fill(Qt::red);
        const QString fil = sökväg(QStringLiteral("b%1.jpg").arg(i));
        if (i == 5)
            skriv_fil(QStringLiteral("b%1.jpg").arg(i), "trasig");
        else
            ASSERT_TRUE(b.save(fil, "JPG"));
        filer << fil;
    }
    const QSize yta(58, 48);
    Miniatyrkö kö(filer, yta, false, Qt::white, 3);
    for (int i = 0; i < 40; ++i) {
        // An empty optional means the queue has ended; a null image means this file was damaged.
        // The damaged one keeps its turn, so results still match the file list by position.
        const auto b = kö.nästa();
        ASSERT_TRUE(b.has_value()) << i;
        EXPECT_EQ(b->isNull(), i == 5) << i;
        if (i != 5) {
            // Each one is its own picture: the drawn width follows the source's.
            const QRect m = miniatyrmål(QSize(200 + i, 100), yta);
            EXPECT_EQ(QColor(b->pixel(m.left(), m.center().y())).red() > 200, true) << i;
        }
    }
    EXPECT_FALSE(kö.nästa().has_value());
    // Stopped early, the queue ends without waiting for the rest.
    Miniatyrkö avbruten(filer, yta, false, Qt::white, 2);
    ASSERT_TRUE(avbruten.nästa().has_value());
    avbruten.avbryt();
    EXPECT_FALSE(avbruten.nästa().has_value());
}
