/*
 * Checks one busy flag in reject, done and closeEvent, so a running write cannot lose the window
 * it reads.
 */
#include "upptagetfonster.h"

#include <QCloseEvent>

void Upptagetfonster::reject()
{
    if (!m_upptagen)
        QDialog::reject();
}

void Upptagetfonster::done(int r)
{
    if (m_upptagen)
        return;
    före_stängning();
    QDialog::done(r);
}

void Upptagetfonster::closeEvent(QCloseEvent* e)
{
    if (m_upptagen) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
