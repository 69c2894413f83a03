#include "frmstart.h"
#include "core/ui/fonster.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace frmikoner {

QPixmap kvlogo()
{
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
// One picture drawn from a letter or two on a coloured tile, for keys that have
// no desktop icon.
QIcon ritad(const QString& tecken, QColor färg)
{
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(färg);
    p.setPen(färg.darker(140));
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    p.setPen(Qt::white);
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPixelSize(tecken.size() > 1 ? 10 : 14);
    p.setFont(f);
    p.drawText(bild.rect(), Qt::AlignCenter, tecken);
    p.end();
    return QIcon(bild);
}
} // namespace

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
    else if (nyckel == u"print") std(QStyle::SP_DialogSaveButton);
    else if (nyckel == u"uppdatera") std(QStyle::SP_BrowserReload);
    else if (nyckel == u"statistik") ikon = ritad(QStringLiteral("%"), QColor(60, 120, 60));
    else if (nyckel == u"kolumnväxla") ikon = ritad(QStringLiteral("||"), QColor(90, 90, 140));
    else if (nyckel == u"personlista") ikon = ritad(QStringLiteral("P"), QColor(140, 90, 40));
    else if (nyckel == u"personbilder") ikon = ritad(QStringLiteral("Pb"), QColor(160, 110, 60));
    else if (nyckel == u"bildbläddra") ikon = ritad(QStringLiteral("B"), QColor(40, 120, 150));
    else if (nyckel == u"notes") std(QStyle::SP_FileDialogContentsView);
    else if (nyckel == u"slumpfilm") ikon = ritad(QStringLiteral("?"), QColor(170, 60, 60));
    else if (nyckel == u"hoppafilm") std(QStyle::SP_ArrowRight);
    else if (nyckel == u"hoppafilmnästa") std(QStyle::SP_MediaSkipForward);
    else if (nyckel == u"visabild") ikon = ritad(QStringLiteral("Bi"), QColor(110, 110, 110));
    else if (nyckel == u"visabild2") ikon = ritad(QStringLiteral("Bi"), QColor(40, 140, 60));
    else if (nyckel == u"utlåning") ikon = ritad(QStringLiteral("U"), QColor(150, 100, 20));
    else if (nyckel == u"imdb") std(QStyle::SP_DriveNetIcon);
    else if (nyckel == u"tips") std(QStyle::SP_MessageBoxInformation);
    else if (nyckel == u"om") std(QStyle::SP_DialogHelpButton);
    else if (nyckel == u"piluppner") std(QStyle::SP_TitleBarShadeButton);
    else if (nyckel == u"pilnerner") std(QStyle::SP_TitleBarUnshadeButton);
    else if (nyckel == u"ny") std(QStyle::SP_FileIcon);
    else if (nyckel == u"editera") std(QStyle::SP_DialogOpenButton);
    else if (nyckel == u"sök") std(QStyle::SP_FileDialogDetailedView);
    else if (nyckel == u"urval") std(QStyle::SP_FileDialogListView);
    else if (nyckel == u"radera") std(QStyle::SP_TrashIcon);
    else if (nyckel == u"söknästa") std(QStyle::SP_ArrowForward);
    if (ikon.isNull())
        ikon = ritad(nyckel.left(1).toUpper(), QColor(100, 100, 100));
    minne.insert(nyckel, ikon);
    return ikon;
}

QIcon programikon()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.fillRect(2, 6, 28, 20, QColor(25, 25, 25));
    p.setBrush(QColor(230, 230, 230));
    for (int x = 4; x < 28; x += 6) {
        p.drawRect(x, 8, 3, 3);
        p.drawRect(x, 21, 3, 3);
    }
    p.fillRect(6, 13, 20, 6, QColor(255, 215, 120));
    p.end();
    return QIcon(bild);
}

} // namespace frmikoner

frmstart::frmstart(QWidget* ägare)
    : QWidget(ägare, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmstart"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    const QPixmap logo = frmikoner::kvlogo();
    Image2->setPixmap(logo);
    Image2->setGeometry(0, 0, logo.width(), logo.height());
    lblversion = new QLabel(this);
    lblversion->setObjectName(QStringLiteral("lblversion"));
    lblversion->setAlignment(Qt::AlignCenter);
    lblversion->setAttribute(Qt::WA_TranslucentBackground);
    lblversion->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The window takes the picture's size.
    resize(Image2->size());
    Module1::centrera_fönster(this);
}

void frmstart::sätt_version(const QString& text)
{
    lblversion->setText(text);
    const int topp = height() - twips::till_pixlar(500);
    lblversion->setGeometry(0, topp, width(), lblversion->sizeHint().height());
}
