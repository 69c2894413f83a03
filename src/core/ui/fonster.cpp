#include "fonster.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace Module1 {

void centrera_fönster(QWidget* f)
{
    if (!f) return;
    QScreen* skärm = f->screen() ? f->screen() : QGuiApplication::primaryScreen();
    if (!skärm) return;
    const QRect yta = skärm->geometry();
    // A window laid out but not yet sized gets its layout's size when shown;
    // centre it by that, not by the placeholder size it has before.
    QSize storlek = f->frameGeometry().size();
    if (!f->testAttribute(Qt::WA_Resized) && f->layout())
        storlek = f->sizeHint();
    f->move(yta.x() + (yta.width() - storlek.width()) / 2, yta.y() + (yta.height() - storlek.height()) / 2);
}

} // namespace Module1

namespace Module2 {

void sätt_listhöjd(QComboBox* combo, int höjd)
{
    if (!combo) return;
    QWidget* behållare = combo->parentWidget();
    if (qobject_cast<QGroupBox*>(behållare) || (qobject_cast<QFrame*>(behållare) && behållare->parentWidget()))
        return;
    const int radhöjd = qMax(1, combo->fontMetrics().height() + 2);
    const int rader = qMax(1, (höjd - combo->height()) / radhöjd);
    combo->setMaxVisibleItems(rader);
}

} // namespace Module2

QIcon hjälpbild()
{
    static const QIcon bild = [] {
        QIcon ikon;
        for (const int sida : {16, 24, 32}) {
            QPixmap p(sida, sida);
            p.fill(Qt::transparent);
            QPainter m(&p);
            m.setRenderHint(QPainter::Antialiasing);
            m.setPen(Qt::NoPen);
            m.setBrush(QColor(30, 90, 170));
            m.drawEllipse(QRectF(0.5, 0.5, sida - 1.0, sida - 1.0));
            QFont f = m.font();
            f.setBold(true);
            f.setPixelSize(sida * 3 / 4);
            m.setFont(f);
            m.setPen(Qt::white);
            m.drawText(QRect(0, 0, sida, sida), Qt::AlignCenter, QStringLiteral("?"));
            m.end();
            ikon.addPixmap(p);
        }
        return ikon;
    }();
    return bild;
}

void lägg_till_hjälp(QBoxLayout& rad, QAbstractButton* knapp, bool fet_etikett)
{
    auto* etikett = new QLabel(QStringLiteral("Hjälp ->"));
    if (fet_etikett) {
        QFont f = etikett->font();
        f.setBold(true);
        etikett->setFont(f);
    }
    rad.addWidget(etikett);
    if (knapp->objectName().isEmpty())
        knapp->setObjectName(QStringLiteral("cmdhelp"));
    knapp->setIcon(hjälpbild());
    knapp->setToolTip(QStringLiteral("Hjälp"));
    rad.addWidget(knapp);
}
