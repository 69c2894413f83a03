#include "bildflik.h"

#include "sidbygge.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace redigerarsidor;

Bildflik::Bildflik()
{
    setObjectName(QStringLiteral("tabcontainer2_2"));
    auto* g = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        QLabel*& bild = filmbild[size_t(i)];
        bild = ny<QLabel>("filmbild");
        bild->setObjectName(QStringLiteral("filmbild%1").arg(i + 1));
        bild->setFrameShape(QFrame::Box);
        bild->setFixedSize(153, 169);
        bild->setAlignment(Qt::AlignCenter);
        bild->setCursor(Qt::PointingHandCursor);
        QLineEdit*& namn = lblbildsökväg[size_t(i)];
        namn = ny<QLineEdit>("lblbildsökväg");
        namn->setObjectName(QStringLiteral("lblbildsökväg%1").arg(i + 1));
        namn->setReadOnly(true);
        namn->setFrame(false);
        namn->setFocusPolicy(Qt::NoFocus);
        namn->setFixedWidth(153);
        namn->setAlignment(Qt::AlignHCenter);
        namn->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
        QPushButton*& hämta = cmdhämtabild[size_t(i)];
        hämta = bildknapp("cmdhämtabild", QStyle::SP_DirOpenIcon, QStringLiteral("Hämta bild..."));
        hämta->setObjectName(QStringLiteral("cmdhämtabild%1").arg(i));
        g->addWidget(bild, 0, i, Qt::AlignHCenter);
        g->addWidget(namn, 1, i, Qt::AlignHCenter);
        g->addWidget(hämta, 2, i, Qt::AlignHCenter);
    }
    auto* b = new QHBoxLayout;
    Command8 = knapp("Command8", QStringLiteral("Bildegenskaper..."), QStringLiteral("Bildegenskaper..."));
    cmdvisabilder =
        knapp("cmdvisabilder", QStringLiteral("Visa/Uppdatera bilder"), QStringLiteral("Visa/Uppdatera bilder"));
    b->addWidget(Command8);
    b->addStretch(1);
    b->addWidget(cmdvisabilder);
    g->addLayout(b, 3, 0, 1, 3);
    g->setRowStretch(4, 1);
}

std::array<QString, 3> Bildflik::värden() const
{
    return {lblbildsökväg[0]->text(), lblbildsökväg[1]->text(), lblbildsökväg[2]->text()};
}

void Bildflik::sätt_värde(int i, const QString& värde) { lblbildsökväg[size_t(i)]->setText(värde); }

void Bildflik::töm_rutor()
{
    for (QLabel* b : filmbild)
        b->clear();
}
