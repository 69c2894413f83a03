/*
 * Exercises the platform layer against real windows, a real local server, the clipboard and real
 * files. The window tests compare positions with the primary screen and row counts between combo
 * boxes. The download test plays both server and client. The trash tests point XDG_DATA_HOME into
 * the temporary folder before each group of moves, since that decides where the trash is made, and
 * then check the returned result against what lies on disk.
 */
#include "core/ui/fonster.h"
#include "platform/skal.h"
#include "platform/system.h"
#include "testmiljo.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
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
    // The second size gives negative offsets from the screen's edge: with no window frame, 200
    // pixels too wide puts the left edge at -100, and 100 too high puts the top at -50. The
    // position must not be clamped to the screen.
    for (const QSize storlek : {QSize(300, 200), QSize(skärm.width() + 200, skärm.height() + 100)}) {
        QWidget w;
        w.setFixedSize(storlek);
        Module1::centrera_fönster(&w);
        // The outer size, window frame included, is what gets centred, so the expected position is
        // worked out from it and not from `storlek`.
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
    // The layout's minimum has taken effect by now, so a position worked out from the size before
    // showing would be off. The two pixels allowed below take up the rounding of whole-pixel
    // centres.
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
    // The box inside the group box must keep exactly this value, whatever height is asked for.
    const int före = iram->maxVisibleItems();
    Module2::sätt_listhöjd(fri, 350);
    Module2::sätt_listhöjd(iram, 350);
    EXPECT_EQ(iram->maxVisibleItems(), före);
    const int lång = fri->maxVisibleItems();
    // A lower height must give fewer rows than 350 did, yet leave at least one to choose from.
    Module2::sätt_listhöjd(fri, 100);
    EXPECT_LT(fri->maxVisibleItems(), lång);
    EXPECT_GE(fri->maxVisibleItems(), 1);
}

TEST_F(Plattform, NedladdningFrånLokalServerOchFel)
{
    QTcpServer server;
    // No port is given, so the system picks a free one; the addresses below ask serverPort() for
    // it.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The server lives in the test's own thread, so it can answer only while ladda_ner lets events
    // run as it waits.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            // The request is read and dropped: whatever is asked for gets the same reply.
            // Content-Length must match the body, five bytes for "6.0.1".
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

    // A local file address is refused even though it is a well-formed URL.
    EXPECT_FALSE(systemtjanst::ladda_ner(QStringLiteral("file:///etc/passwd"), sökväg("x.txt"), 1000));
    // With the server closed nothing listens on the port, so the next call is refused a
    // connection; it must leave no target file behind.
    server.close();
    EXPECT_FALSE(systemtjanst::ladda_ner(QStringLiteral("http://127.0.0.1:%1/v.txt").arg(server.serverPort()), sökväg("y.txt"), 2000, &fel));
    EXPECT_FALSE(QFile::exists(sökväg("y.txt")));
    // Why, in the program's words.
    EXPECT_EQ(fel, QStringLiteral("Servern tog inte emot anslutningen"));
}

TEST_F(Plattform, UrklippTextOchBild)
{
    systemtjanst::sätt_urklipp_text(QStringLiteral("Sången om den eldröda blomman"));
    EXPECT_EQ(systemtjanst::urklipp_text(), QStringLiteral("Sången om den eldröda blomman"));
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(Qt::red);
    systemtjanst::sätt_urklipp_bild(bild);
    // Only the size is compared, so the pixel format may change on the way through the clipboard.
    EXPECT_EQ(systemtjanst::urklipp_bild().size(), QSize(4, 3));
}

// A home without a trash folder: the trash is made where the desktop looks for
// it, each file keeps its place in files/ with its note in info/, and nothing
// is made in the folder the program runs in.
TEST_F(Plattform, PapperskorgenSkapasDärSkrivbordetVäntarSig)
{
    const QString data = m_tmp.path() + QStringLiteral("/hem/.local/share");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    const QString arbete = m_tmp.path() + QStringLiteral("/arbete");
    QDir().mkpath(arbete);
    const QString förra = QDir::currentPath();
    // Anything made by a relative path would now land in this empty folder, where the check after
    // the loop finds it.
    ASSERT_TRUE(QDir::setCurrent(arbete));
    const QString korg = data + QStringLiteral("/Trash");

    // The cases share one trash and must run in this order. The number goes before the suffix and
    // counts on: the trash is flat, so a.jpg from the folder under/ meets a.jpg and a.2.jpg and
    // becomes a.3.jpg.
    const struct {
        const char* fil;
        const char* namn_i_korgen;
    } fall[] = {
        {"a.jpg", "a.jpg"},
        {"a.jpg", "a.2.jpg"},  // a second file of the same name
        {"under/a.jpg", "a.3.jpg"},
        {"Två ord & 100%.jpg", "Två ord & 100%.jpg"},
        {"utan_ändelse", "utan_ändelse"},
        {".dold", ".dold"},
    };
    for (const auto& f : fall) {
        const QString fil = sökväg(QString::fromUtf8(f.fil));
        // Written anew each round, since the round before moved its file away.
        skriv_fil(QString::fromUtf8(f.fil), "x");
        const skal::Papperskorgsflytt r = skal::till_papperskorgen(fil);
        const QString namn = QString::fromUtf8(f.namn_i_korgen);
        EXPECT_TRUE(r.flyttad) << f.fil << ": " << r.orsak.toStdString();
        EXPECT_EQ(r.papperskorg, korg);
        EXPECT_FALSE(QFileInfo::exists(fil)) << f.fil;
        EXPECT_TRUE(QFileInfo(korg + "/files/" + namn).isFile()) << f.namn_i_korgen;
        QFile info(korg + "/info/" + namn + ".trashinfo");
        ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << f.namn_i_korgen;
        const QList<QByteArray> rader = info.readAll().split('\n');
        ASSERT_GE(rader.size(), 3);
        EXPECT_EQ(rader[0], "[Trash Info]");
        // The note holds the full original path, percent-encoded as UTF-8 with the slashes kept:
        // "Två ord & 100%.jpg" ends as Tv%C3%A5%20ord%20%26%20100%25.jpg.
        EXPECT_EQ(rader[1], "Path=" + QUrl::toPercentEncoding(fil, "/"));
        // Compared only up to the T, as the time of day cannot be known beforehand.
        EXPECT_TRUE(rader[2].startsWith("DeletionDate=" + QDate::currentDate().toString(Qt::ISODate).toUtf8() + "T"))
            << rader[2].toStdString();
    }
    // Neither the group nor others may read the trash folder.
    EXPECT_EQ(QFileInfo(korg).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_TRUE(QDir(arbete).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QDir::setCurrent(förra);

    // Where no trash can be made, the file stays and the reason is given.
    skriv_fil("hinder", "ingen mapp");
    // `hinder` is an ordinary file, so no folder can be made beneath it.
    qputenv("XDG_DATA_HOME", sökväg("hinder/data").toUtf8());
    skriv_fil("b.jpg", "b");
    const skal::Papperskorgsflytt r = skal::till_papperskorgen(sökväg("b.jpg"));
    EXPECT_FALSE(r.flyttad);
    EXPECT_EQ(r.orsak, QStringLiteral("Papperskorgen ''") + sökväg("hinder/data/Trash") + QStringLiteral("'' kunde inte skapas."));
    EXPECT_TRUE(QFileInfo::exists(sökväg("b.jpg")));
    // A failed move to the trash must not turn into a permanent deletion: radera answers false and
    // the file is still there.
    EXPECT_FALSE(skal::radera(sökväg("b.jpg"), true));
    EXPECT_TRUE(QFileInfo::exists(sökväg("b.jpg")));
}

// Where the trash cannot take a file, the reason is said in the program's
// words, never in the system's English. The first two fail as root too; the
// third needs a folder its user cannot write.
TEST_F(Plattform, PapperskorgensHinderSägsPåSvenska)
{
    const QString data = m_tmp.path() + QStringLiteral("/hinderhem");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    const QString korg = data + QStringLiteral("/Trash");

    // files/ is a file: the trash cannot be made whole.
    QDir().mkpath(korg + QStringLiteral("/info"));
    {
        // An ordinary file takes the name the trash needs for its files/ folder, while info/
        // already exists.
        QFile f(korg + QStringLiteral("/files"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    skriv_fil("a.jpg", "a");
    skal::Papperskorgsflytt r = skal::till_papperskorgen(sökväg("a.jpg"));
    EXPECT_FALSE(r.flyttad);
    EXPECT_EQ(r.orsak, QStringLiteral("Mappen ''") + korg + QStringLiteral("/files'' kunde inte skapas: Filen finns redan"));
    EXPECT_TRUE(QFileInfo::exists(sökväg("a.jpg")));
    // Cleared away so that the following cases get past the making of the trash and fail for their
    // own reasons.
    ASSERT_TRUE(QFile::remove(korg + QStringLiteral("/files")));

    // A name the trash's note cannot carry (its own name and ".trashinfo").
    const QString lång = QString(250, u'x') + QStringLiteral(".jpg");
    // 250 + 4 = 254 bytes fit the usual limit of 255 for a file name, but the note's ten more, 264
    // in all, do not. The file itself can therefore be created while its note cannot.
    skriv_fil(lång, "x");
    r = skal::till_papperskorgen(sökväg(lång));
    EXPECT_FALSE(r.flyttad);
    EXPECT_EQ(r.orsak, QStringLiteral("Papperskorgens info-fil kunde inte skrivas: Namnet är för långt"));
    EXPECT_TRUE(QFileInfo::exists(sökväg(lång)));

    // Placed after the two cases that need no write protection, so they have run whatever it
    // decides.
    HOPPA_ÖVER_UTAN_SKRIVSKYDD();
    // The file's own folder cannot be written: the file cannot leave it.
    skriv_fil("skyddad/b.jpg", "b");
    const QString skyddad = sökväg("skyddad");
    // Moving a file out changes the folder it leaves, which takes write permission there; reading
    // and entering are still allowed, so the file can be found.
    ASSERT_TRUE(QFile::setPermissions(skyddad, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    r = skal::till_papperskorgen(sökväg("skyddad/b.jpg"));
    // Given back before the checks, so the folder's content can be removed again even if one of
    // them fails.
    QFile::setPermissions(skyddad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(r.flyttad);
    EXPECT_EQ(r.orsak, QStringLiteral("Filen kunde inte flyttas dit: Åtkomst nekad"));
    EXPECT_TRUE(QFileInfo::exists(sökväg("skyddad/b.jpg")));
    // The note of a move that failed must not stay behind, or the trash would list a file it does
    // not hold.
    EXPECT_TRUE(QDir(korg + QStringLiteral("/info")).isEmpty());
}
