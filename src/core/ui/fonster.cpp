#include "fonster.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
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
