#include "core/ui/bildruta.h"
#include "core/ui/helbild.h"
#include "platform/skal.h"
#include "platform/twips.h"
#include "testmiljo.h"
#include "core/installningar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>

class Helbild : public Testmiljo {
protected:
    void SetUp() override
    {
        Testmiljo::SetUp();
        skal::sätt_öppnare([this](const QUrl& u) { öppnade << u; return true; });
        inställningar().sätt_papperskorgen(0);
    }
    void TearDown() override
    {
        skal::sätt_öppnare([](const QUrl&) { return false; });
        Testmiljo::TearDown();
    }
    void bild(const QString& rel, int b, int h, const char* format = "BMP")
    {
        QImage img(b, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        QDir().mkpath(QFileInfo(sökväg(rel)).absolutePath());
        ASSERT_TRUE(img.save(sökväg(rel), format));
    }
    QList<QUrl> öppnade;
};

TEST_F(Helbild, SaknadFil)
{
    Module2::visa_helbild(sökväg("saknas.jpg"), QStringLiteral("Film"));
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, QStringLiteral("Kunde inte hitta bildfilen!\n") + sökväg("saknas.jpg"));
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Utrop);
    EXPECT_TRUE(svar().modala.isEmpty());
    EXPECT_TRUE(öppnade.isEmpty());
}

TEST_F(Helbild, EgetFönster)
{
    bild("a.gif", 200, 120, "PNG");  // the reader goes by content, not by name
    bild("b.jpg", 30, 40, "JPEG");
    QString rubrik;
    QSize bildstorlek, fönster;
    svar().hantera([&](QDialog& d) {
        auto& f = dynamic_cast<frmhelbild&>(d);
        rubrik = f.windowTitle();
        bildstorlek = f.bild->pixmap().size();
        fönster = f.size();
        d.accept();
    });
    Module2::visa_helbild(sökväg("a.gif"), QStringLiteral("Titel"));
    EXPECT_EQ(rubrik, QStringLiteral("Bild - Titel - ") + sökväg("a.gif"));
    EXPECT_EQ(bildstorlek, QSize(200, 120));
    EXPECT_GE(fönster.width(), 200);
    EXPECT_GE(fönster.height(), 120);
    EXPECT_LE(fönster.width(), 210);
    EXPECT_TRUE(svar().visade.isEmpty());
    // A second picture reuses the window at the new size.
    svar().hantera([&](QDialog& d) { bildstorlek = dynamic_cast<frmhelbild&>(d).bild->pixmap().size(); });
    Module2::visa_helbild(sökväg("b.jpg"), QString());
    EXPECT_EQ(bildstorlek, QSize(30, 40));
    EXPECT_EQ(svar().modala, (QStringList{"frmhelbild", "frmhelbild"}));
}

TEST_F(Helbild, FilSomInteÄrBild)
{
    skriv_fil("trasig.jpg", "inte en bild");
    Module2::visa_helbild(sökväg("trasig.jpg"), QString());
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_TRUE(svar().visade[0].text.contains(QStringLiteral("Ett fel uppstod när bilden skulle visas.")));
    EXPECT_TRUE(svar().visade[0].text.contains(QStringLiteral("Module2, visa helbild")));
    EXPECT_TRUE(svar().modala.isEmpty());
}

TEST_F(Helbild, BildprogramOchShift)
{
    bild("a.bmp", 10, 10);
    inställningar().sätt_bildprogram(1);
    Module2::visa_helbild(sökväg("a.bmp"), QString());
    ASSERT_EQ(öppnade.size(), 1);
    EXPECT_TRUE(svar().modala.isEmpty());

    // Shift alone inverts the setting for one call, either way round.
    Module2::visa_helbild_vid_klick(sökväg("a.bmp"), QString(), Qt::ShiftModifier);
    EXPECT_EQ(svar().modala.size(), 1);
    EXPECT_EQ(app().inställningar.bildprogram, 1);
    inställningar().sätt_bildprogram(0);
    Module2::visa_helbild_vid_klick(sökväg("a.bmp"), QString(), Qt::ShiftModifier);
    EXPECT_EQ(öppnade.size(), 2);
    EXPECT_EQ(app().inställningar.bildprogram, 0);
    // Shift with Ctrl is no Shift click.
    Module2::visa_helbild_vid_klick(sökväg("a.bmp"), QString(), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(öppnade.size(), 2);
    EXPECT_EQ(svar().modala.size(), 2);
}

TEST_F(Helbild, TangenterFlyttarOchStänger)
{
    frmhelbild f;
    f.move(300, 300);
    const int steg = twips::till_pixlar(200);
    auto tryck = [&](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &e);
    };
    tryck(Qt::Key_Left);
    EXPECT_EQ(f.pos(), QPoint(300 - steg, 300));
    tryck(Qt::Key_Right);
    tryck(Qt::Key_Right);
    EXPECT_EQ(f.pos(), QPoint(300 + steg, 300));
    tryck(Qt::Key_Up);  // the vertical arrows move the window against the arrow
    EXPECT_EQ(f.pos(), QPoint(300 + steg, 300 + steg));
    tryck(Qt::Key_Down);
    tryck(Qt::Key_Down);
    EXPECT_EQ(f.pos(), QPoint(300 + steg, 300 - steg));
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        f.setResult(QDialog::Rejected);
        tryck(key);
        EXPECT_EQ(f.result(), QDialog::Accepted) << key;
    }
    f.setResult(QDialog::Rejected);
    QMouseEvent klick(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.bild, &klick);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(Helbild, SkalaBildIRuta)
{
    Bildruta ruta;
    ruta.resize(100, 80);
    QImage liten(50, 40, QImage::Format_RGB32);
    liten.fill(Qt::green);
    ruta.sätt_bild(liten);
    Module2::skala_bild(ruta, true);
    EXPECT_EQ(ruta.bild().size(), QSize(50, 40));  // untouched
    EXPECT_TRUE(ruta.yta().isNull());

    QImage hög(50, 160, QImage::Format_RGB32);
    hög.fill(Qt::green);
    ruta.sätt_bild(hög);
    Module2::skala_bild(ruta, true);
    EXPECT_TRUE(ruta.bild().isNull());
    const QImage& yta = ruta.yta();
    EXPECT_EQ(yta.pixelColor(50, 40), QColor(Qt::green));
    EXPECT_EQ(yta.pixelColor(30, 40).alpha(), 0);  // drawn 25 wide from x 37
    EXPECT_EQ(yta.pixelColor(70, 40).alpha(), 0);
}

TEST_F(Helbild, BildetikettKrymperMenFörstorarInte)
{
    // As skala_bild: a picture that fits keeps its size at the top left; a
    // larger one is shrunk to fit and centred.
    QLabel ruta;
    ruta.resize(100, 80);
    const struct {
        QSize bild;
        QPoint ritad;
        QPoint tom;
    } fall[] = {{{50, 40}, {49, 39}, {75, 40}}, {{400, 80}, {50, 40}, {50, 10}}, {{50, 160}, {50, 40}, {10, 40}}};
    for (const auto& f : fall) {
        QImage b(f.bild, QImage::Format_RGB32);
        b.fill(Qt::green);
        ASSERT_TRUE(b.save(sökväg("b.png")));
        visa_i_bildetikett(ruta, sökväg("b.png"));
        const QImage yta = ruta.pixmap().toImage();
        ASSERT_EQ(yta.size(), QSize(100, 80));
        EXPECT_EQ(yta.pixelColor(f.ritad), QColor(Qt::green));
        EXPECT_EQ(yta.pixelColor(f.tom).alpha(), 0);
    }
    // A missing file: the note as the box's text, from (1, 30).
    visa_i_bildetikett(ruta, sökväg("borta.png"));
    EXPECT_TRUE(ruta.pixmap().isNull());
    EXPECT_EQ(ruta.text(), QStringLiteral("Fil saknas!"));
    EXPECT_EQ(ruta.contentsRect().topLeft(), QPoint(1, 30));
    visa_i_bildetikett(ruta, QString());
    EXPECT_TRUE(ruta.pixmap().isNull());
    EXPECT_TRUE(ruta.text().isEmpty());
}

// A picture too large to decode whole (here: beyond a lowered decoding limit,
// as a 20000 x 20000 JPEG is beyond the normal one) shows everywhere: each place
// reads it at the size it shows it.
TEST_F(Helbild, StorBildLäsesISinVisningsstorlek)
{
    const int gräns = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);  // MB; the picture below needs 48 whole
    struct Återställ {
        int gräns;
        ~Återställ() { QImageReader::setAllocationLimit(gräns); }
    } återställ{gräns};
    bild("stor.jpg", 4000, 3000, "JPEG");
    ASSERT_TRUE(ladda_bild(sökväg("stor.jpg")).isNull());  // what every place did before

    // A picture box: shrunk to its width and centred, as skala_bild draws it.
    Bildruta ruta;
    ruta.resize(100, 80);
    ASSERT_TRUE(ruta.läs_in(sökväg("stor.jpg")));
    EXPECT_EQ(ruta.naturlig_storlek(), QSize(4000, 3000));
    EXPECT_EQ(ruta.bild().size(), QSize(100, 75));
    Module2::skala_bild(ruta, true);
    EXPECT_GT(ruta.yta().pixelColor(50, 40).red(), 200);
    EXPECT_EQ(ruta.yta().pixelColor(50, 1).alpha(), 0);  // drawn 75 high from y 2

    // A label box.
    QLabel etikett;
    etikett.resize(100, 80);
    visa_i_bildetikett(etikett, sökväg("stor.jpg"));
    EXPECT_TRUE(etikett.text().isEmpty());
    ASSERT_FALSE(etikett.pixmap().isNull());
    EXPECT_GT(etikett.pixmap().toImage().pixelColor(50, 40).red(), 200);

    // The full-size view: the picture shrunk to twice the screen, not an error.
    QSize visad;
    svar().hantera([&](QDialog& d) { visad = dynamic_cast<frmhelbild&>(d).bild->pixmap().size(); });
    Module2::visa_helbild(sökväg("stor.jpg"), QString());
    EXPECT_TRUE(svar().visade.isEmpty()) << svar().sista_text().toStdString();
    EXPECT_EQ(visad, QSize(4000, 3000).scaled(största_visning(), Qt::KeepAspectRatio));

    // A file that is no picture still says so, in the box and in the view.
    skriv_fil("text.jpg", "inte en bild");
    visa_i_bildetikett(etikett, sökväg("text.jpg"));
    EXPECT_EQ(etikett.text(), QStringLiteral("Ogiltig bild!"));
    EXPECT_FALSE(ruta.läs_in(sökväg("text.jpg")));
}

TEST_F(Helbild, RaderaFörraBildfilen)
{
    const QString mapp = sökväg("bilder/");
    skriv_fil("bilder/gammal.jpg", "x");
    skriv_fil("bilder/anteckning.txt", "x");
    skriv_fil("bilder/under/u.jpg", "x");
    skriv_fil("utanför.jpg", "x");
    const QString frågan = QStringLiteral(
        "Den här bildplatsen hade redan en bildfil. Vill du radera den förra bildfilen från hårddisken?\n"
        "Välj ''Nej'' om du vill ha kvar filen (t.ex om den används för en annan person).\n\nBildfilen: ");

    // Nothing is asked for these.
    const struct { const char* gammal; const char* ny; } tysta[] = {
        {"", "ny.jpg"},
        {"GAMMAL.jpg", "gammal.JPG"},         // differs in letter case only
        {"borta.jpg", "ny.jpg"},              // missing from the folder
        {"anteckning.txt", "ny.jpg"},         // no picture file
        {"../utanför.jpg", "ny.jpg"},         // ".." does not lead out
        {"http://x/gammal.jpg", "ny.jpg"},
    };
    for (const auto& t : tysta)
        Module2::radera_förra_bildfilen(QString::fromUtf8(t.gammal), QString::fromUtf8(t.ny), mapp);
    // A full path is never offered, inside the folder or not.
    Module2::radera_förra_bildfilen(sökväg("utanför.jpg"), QStringLiteral("ny.jpg"), mapp);
    Module2::radera_förra_bildfilen(sökväg("bilder/gammal.jpg"), QStringLiteral("ny.jpg"), mapp);
    EXPECT_TRUE(svar().visade.isEmpty());
    EXPECT_TRUE(QFile::exists(sökväg("utanför.jpg")));
    EXPECT_TRUE(QFile::exists(sökväg("bilder/anteckning.txt")));

    // No (the default) keeps the file; Yes deletes it.
    Module2::radera_förra_bildfilen(QStringLiteral("gammal.jpg"), QStringLiteral("ny.jpg"), mapp);
    ASSERT_EQ(svar().visade.size(), 1);
    EXPECT_EQ(svar().visade[0].text, frågan + QStringLiteral("gammal.jpg"));
    EXPECT_EQ(svar().visade[0].titel, QStringLiteral("Radera förra bildfilen?"));
    EXPECT_EQ(svar().visade[0].knappar, ui::Knappar::JaNej);
    EXPECT_EQ(svar().visade[0].ikon, ui::Ikon::Fråga);
    EXPECT_EQ(svar().visade[0].standardknapp, 2);
    EXPECT_TRUE(QFile::exists(sökväg("bilder/gammal.jpg")));
    svar().svara(ui::Svar::Ja);
    Module2::radera_förra_bildfilen(QStringLiteral("gammal.jpg"), QStringLiteral("ny.jpg"), mapp);
    EXPECT_FALSE(QFile::exists(sökväg("bilder/gammal.jpg")));
    svar().svara(ui::Svar::Ja);
    Module2::radera_förra_bildfilen(QStringLiteral("under\\u.jpg"), QStringLiteral("ny.jpg"), mapp);
    EXPECT_FALSE(QFile::exists(sökväg("bilder/under/u.jpg")));
}
