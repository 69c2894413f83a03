#include "core/ui/fonster.h"
#include "platform/system.h"
#include "testmiljo.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVBoxLayout>
#include <QWidget>

class Plattform : public Testmiljo {};

TEST_F(Plattform, FönsterCentrerasÄvenNärDetÄrStörreÄnSkärmen)
{
    const QRect skärm = QGuiApplication::primaryScreen()->geometry();
    for (const QSize storlek : {QSize(300, 200), QSize(skärm.width() + 200, skärm.height() + 100)}) {
        QWidget w;
        w.setFixedSize(storlek);
        Module1::centrera_fönster(&w);
        const QSize yttre = w.frameGeometry().size();
        EXPECT_EQ(w.frameGeometry().left(), skärm.x() + (skärm.width() - yttre.width()) / 2);
        EXPECT_EQ(w.frameGeometry().top(), skärm.y() + (skärm.height() - yttre.height()) / 2);
    }
}

TEST_F(Plattform, FönsterMedLayoutCentrerasEfterSinSlutligaStorlek)
{
    // Centred in its constructor, before it is shown and sized by its layout.
    const QRect skärm = QGuiApplication::primaryScreen()->geometry();
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* innehåll = new QWidget;
    innehåll->setMinimumSize(400, 300);
    l->addWidget(innehåll);
    Module1::centrera_fönster(&w);
    w.show();
    const QRect yta = w.geometry();
    EXPECT_GE(yta.width(), 400);
    EXPECT_NEAR(yta.center().x(), skärm.center().x(), 2);
    EXPECT_NEAR(yta.center().y(), skärm.center().y(), 2);
}

TEST_F(Plattform, ListhöjdGällerInteIRam)
{
    QWidget fönster;
    auto* fri = new QComboBox(&fönster);
    auto* ram = new QGroupBox(&fönster);
    auto* iram = new QComboBox(ram);
    const int före = iram->maxVisibleItems();
    Module2::sätt_listhöjd(fri, 350);
    Module2::sätt_listhöjd(iram, 350);
    EXPECT_EQ(iram->maxVisibleItems(), före);
    const int lång = fri->maxVisibleItems();
    Module2::sätt_listhöjd(fri, 100);
    EXPECT_LT(fri->maxVisibleItems(), lång);
    EXPECT_GE(fri->maxVisibleItems(), 1);
}

TEST_F(Plattform, NedladdningFrånLokalServerOchFel)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            s->write("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n6.0.1");
            s->disconnectFromHost();
        });
    });
    const QString fil = sökväg("version.txt");
    QString fel;
    ASSERT_TRUE(systemtjanst::ladda_ner(QStringLiteral("http://127.0.0.1:%1/v.txt").arg(server.serverPort()), fil, 5000, &fel))
        << fel.toStdString();
    EXPECT_EQ(läs_fil("version.txt"), QByteArray("6.0.1"));

    EXPECT_FALSE(systemtjanst::ladda_ner(QStringLiteral("file:///etc/passwd"), sökväg("x.txt"), 1000));
    server.close();
    EXPECT_FALSE(systemtjanst::ladda_ner(QStringLiteral("http://127.0.0.1:%1/v.txt").arg(server.serverPort()), sökväg("y.txt"), 2000));
    EXPECT_FALSE(QFile::exists(sökväg("y.txt")));
}

TEST_F(Plattform, UrklippTextOchBild)
{
    systemtjanst::sätt_urklipp_text(QStringLiteral("Sången om den eldröda blomman"));
    EXPECT_EQ(systemtjanst::urklipp_text(), QStringLiteral("Sången om den eldröda blomman"));
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(Qt::red);
    systemtjanst::sätt_urklipp_bild(bild);
    EXPECT_EQ(systemtjanst::urklipp_bild().size(), QSize(4, 3));
}
