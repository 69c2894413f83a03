/*
 * Builds a frameless window around a logo picture and lays a version text over its lower part. The
 * constructor's resize must come before the text is placed, since its position and width are taken
 * from the window.
 */
#include "frmstart.h"
#include "core/ui/ikoner.h"
#include "core/ui/fonster.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPixmap>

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
    // At 96 dpi 500 twips are about 33 pixels, so in a window 300 pixels high the text starts near
    // pixel 267.
    const int topp = height() - twips::till_pixlar(500);
    lblversion->setGeometry(0, topp, width(), lblversion->sizeHint().height());
}
