/*
 * Creates the controls for choosing a page: a top row with the film list and the page list, a
 * strip of numbered film buttons, and an empty page stack. Nothing is connected here, and the
 * parts have no parent until the window places them; the owner fills the page list and the stack
 * and wires the signals.
 */
#include "sidval.h"

#include "sidbygge.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace redigerarsidor;

Sidval::Sidval()
{
    överst = new QHBoxLayout;
    lblfilmlistarubrik = etikett(QStringLiteral("Filmlista:"), "lblfilmlistarubrik");
    QFont fet = lblfilmlistarubrik->font();
    fet.setBold(true);
    lblfilmlistarubrik->setFont(fet);
    txtfilmlista = ny<QLineEdit>("txtfilmlista");
    txtfilmlista->setReadOnly(true);
    txtfilmlista->setText(QStringLiteral("Standard"));
    txtfilmlista->setToolTip(txtfilmlista->text());
    txtfilmlista->setMinimumWidth(140);
    lblfilmnr = etikett(QStringLiteral("Filmnummer:"), "lblfilmnr");
    lblfilmnr->setFont(fet);
    combofilmnr = ny<QComboBox>("combofilmnr");
    combofilmnr->setMinimumContentsLength(26);
    combofilmnr->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combofilmnr->setMaxVisibleItems(21);
    cmdny = ny<QToolButton>("cmdny");
    cmdny->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon));
    cmdny->setToolTip(QStringLiteral("Lägg till film"));
    cmdtabort = ny<QToolButton>("cmdtabort");
    cmdtabort->setIcon(QApplication::style()->standardIcon(QStyle::SP_TrashIcon));
    cmdtabort->setToolTip(QStringLiteral("Ta bort film"));
    överst->addWidget(lblfilmlistarubrik);
    överst->addWidget(txtfilmlista, 1);
    överst->addSpacing(12);
    överst->addWidget(lblfilmnr);
    överst->addWidget(combofilmnr, 2);
    överst->addWidget(cmdny);
    överst->addWidget(cmdtabort);

    Picture4 = ny<QWidget>("Picture4");
    Picture4->setAutoFillBackground(true);
    QPalette grå = Picture4->palette();
    grå.setColor(QPalette::Window, QColor(192, 192, 192));
    Picture4->setPalette(grå);
    auto* knappar = new QVBoxLayout(Picture4);
    knappar->setContentsMargins(2, 2, 2, 2);
    knappar->setSpacing(1);
    for (int i = 1; i <= k_max_filmer; ++i) {
        // The name given here is a placeholder; the next line replaces it with a numbered one,
        // such as cmdfilmnr7.
        auto* b = knapp("cmdfilmnr", QString::number(i));
        b->setObjectName(QStringLiteral("cmdfilmnr%1").arg(i));
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("20")) + 16);
        b->setAutoFillBackground(true);
        // A click on the strip leaves the keyboard focus in the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        knappar->addWidget(b);
        // Indexed by film number, so slot 0 stays null and must be skipped in loops;
        // `k_max_filmer` may not exceed 20.
        cmdfilmnr[size_t(i)] = b;
    }
    knappar->addStretch(1);

    // Pages must be added with the volume page first, since the stack's index 0 means the volume
    // and 1 the film.
    sidor = ny<QStackedWidget>("sidor");
}
