#include "lankflik.h"

#include "sidbygge.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace redigerarsidor;

Lankflik::Lankflik()
{
    setObjectName(QStringLiteral("tabcontainer2_6"));
    m_rad = new QHBoxLayout(this);
    listlänkar = ny<QListWidget>("listlänkar");
    m_rad->addWidget(listlänkar, 1);
    auto* k = new QVBoxLayout;
    // The buttons share their pictures with the editor's other buttons of the same kind.
    QStyle* stil = QApplication::style();
    cmdlänkar_läggtill = knapp("cmdlänkar_läggtill", QStringLiteral("Lägg till"), QStringLiteral("Lägg till i listan"));
    cmdlänkar_läggtill->setIcon(stil->standardIcon(QStyle::SP_FileIcon));
    cmdlänkar_öppna = knapp("cmdlänkar_öppna", QStringLiteral("Öppna"));
    cmdlänkar_öppna->setIcon(stil->standardIcon(QStyle::SP_ArrowForward));
    cmdlänk_ändra = knapp("cmdlänk_ändra", QStringLiteral("Ändra"));
    cmdlänk_tabort = knapp("cmdlänk_tabort", QStringLiteral("Radera"), QStringLiteral("Ta bort markerad"));
    cmdlänk_tabort->setIcon(stil->standardIcon(QStyle::SP_TrashIcon));
    cmdlänk_hämta = knapp("cmdlänk_hämta", QStringLiteral("Hämta fil"), QStringLiteral("Hämta fil"));
    cmdlänk_hämta->setIcon(stil->standardIcon(QStyle::SP_DirOpenIcon));
    for (QPushButton* b : {cmdlänkar_läggtill, cmdlänkar_öppna, cmdlänk_ändra, cmdlänk_tabort, cmdlänk_hämta})
        k->addWidget(b);
    k->addStretch(1);
    m_rad->addLayout(k);
    lbllänkar = ny<QLineEdit>("lbllänkar", this);
    lbllänkar->hide();
}

void Lankflik::lägg_under_listan(std::initializer_list<QWidget*> under)
{
    auto* v = new QVBoxLayout;
    m_rad->removeWidget(listlänkar);
    v->addWidget(listlänkar, 1);
    for (QWidget* w : under)
        v->addWidget(w);
    m_rad->insertLayout(0, v, 1);
}
